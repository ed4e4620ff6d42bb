#pragma once
// Auto-repeat timing of held buttons, from the platform's keyboard settings.
#include <cstdint>

namespace kestrune {

// Delay setting 0..3 (values outside are clamped): (setting + 1) * 200 ms.
std::int32_t KeyRepeatDelayFromSetting(std::int32_t DelaySetting);
// Speed setting 0..31 (values outside are clamped):
// 1000 / ((setting + 1) * 2.3) ms, rounded half to even.
std::int32_t KeyRepeatIntervalFromSetting(std::int32_t SpeedSetting);

}  // namespace kestrune
