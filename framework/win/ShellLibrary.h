#pragma once
// The shell, loaded the first time a tray icon or a shell launch needs it:
// importing it would load it and the libraries it stands on at every start.
#include "framework/win/LateBoundLibrary.h"

namespace kestrune {

TLateBoundLibrary& ShellLibrary();

}  // namespace kestrune
