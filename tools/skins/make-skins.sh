#!/usr/bin/env bash
# Regenerates resources/skins from tools/skins/make_skins.py. The output is
# committed, so neither the builds nor the tests run this.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! /usr/bin/python3 -c "import PIL" 2>/dev/null; then
  sudo_cmd=""; [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get install -y -qq python3-pil >/dev/null
fi
/usr/bin/python3 "$here/make_skins.py" "$here/../../resources/skins"
echo "skins written to resources/skins"
