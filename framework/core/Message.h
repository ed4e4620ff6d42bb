#pragma once
// The message record every object can dispatch: window messages and the
// framework's own notices (theme changes and the like) share one shape.
#include <cstdint>

namespace kestrune {

struct TMessage {
  std::uint32_t Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

}  // namespace kestrune
