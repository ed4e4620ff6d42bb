#pragma once

namespace kestrune {

// Registers every class of the window framework that descriptions name
// (graphics, controls, forms, timers), in a fixed order; the program calls it
// once at start-up, after the core's.
void RegisterWinClasses();

}  // namespace kestrune
