#pragma once
// Resolving platform system colours to plain ones. The portable core cannot
// ask the platform, so the lookup is injectable: the Win32 binding installs
// one that asks the system; the default answers the classic scheme.
#include "framework/core/Colors.h"

namespace kestrune {

// The plain colour (0x00BBGGRR) of a system-colour index.
using TSysColorFunction = TColor (*)(int Index);

// Installs the lookup and returns the one it replaces; null restores the
// classic scheme.
TSysColorFunction SetSysColorFunction(TSysColorFunction Function);

// The lookup installed now (ClassicSysColor when none is).
TSysColorFunction SysColorFunction();

// The classic scheme's colour of an index; black for an unknown index, as the
// platform answers.
TColor ClassicSysColor(int Index);

// A system colour resolved through the installed lookup; any other value as it is.
TColor ColorToRGB(TColor Color);

}  // namespace kestrune
