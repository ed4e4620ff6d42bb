#!/usr/bin/env bash
# ctest's emulator for the Windows build: runs one program under the project's
# own Wine prefix and virtual display (see scripts/wine-env.sh).
source "$(dirname "$0")/wine-env.sh"
exec wine "$@"
