/*
 * Routes system-colour lookups to GetSysColor by installing SystemColour as the core's colour
 * function.
 */
#include "bitmap/win/SystemColours.h"

#include <windows.h>

#include "framework/core/SysColors.h"

namespace kestrune {
namespace {

TColor SystemColour(int Index) { return ::GetSysColor(Index); }

}  // namespace

void InstallSystemColours() { SetSysColorFunction(SystemColour); }

}  // namespace kestrune
