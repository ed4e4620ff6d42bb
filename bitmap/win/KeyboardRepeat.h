#pragma once
// Auto-repeat timing of held buttons from the user's keyboard settings.
#include <cstdint>

namespace kestrune {

// Milliseconds before the first repeat.
std::int32_t KeyRepeatDelay();
// Milliseconds between repeats.
std::int32_t KeyRepeatInterval();

}  // namespace kestrune
