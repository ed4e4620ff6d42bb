// Kept apart from the canvas headers, which declare their own ColorToRGB.
#include "bitmap/win/SystemColours.h"

#include <windows.h>

#include "bitmap/SysColors.h"

namespace kestrune {
namespace {

TColor SystemColour(int Index) { return ::GetSysColor(Index); }

}  // namespace

void InstallSystemColours() { SetSysColorFunction(SystemColour); }

}  // namespace kestrune
