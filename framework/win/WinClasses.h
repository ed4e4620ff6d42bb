#pragma once

namespace kestrune {

// Registers the window framework's classes that descriptions name, in a
// fixed order; the program calls it once at start-up, after the core's.
void RegisterWinClasses();

}  // namespace kestrune
