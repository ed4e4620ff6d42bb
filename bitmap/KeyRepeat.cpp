/*
 * Turns the platform's keyboard delay and speed settings into auto-repeat milliseconds.
 */
#include "bitmap/KeyRepeat.h"

#include <algorithm>

#include "framework/core/MathUtils.h"

namespace kestrune {

std::int32_t KeyRepeatDelayFromSetting(std::int32_t DelaySetting) {
  return (std::clamp(DelaySetting, 0, 3) + 1) * 200;
}

std::int32_t KeyRepeatIntervalFromSetting(std::int32_t SpeedSetting) {
  // Speed 0 gives 1000 / 2.3, which rounds to 435 ms. Speed 31 gives 1000 / 73.6, which rounds to
  // 14 ms.
  return static_cast<std::int32_t>(Round(1000.0 / ((std::clamp(SpeedSetting, 0, 31) + 1) * 2.3)));
}

}  // namespace kestrune
