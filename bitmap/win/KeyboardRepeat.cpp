#include "bitmap/win/KeyboardRepeat.h"

#include <windows.h>

#include "bitmap/KeyRepeat.h"

namespace kestrune {
namespace {

// A setting the platform will not tell reads as the slowest, which is also
// what an unset keyboard panel gives.
std::int32_t KeyboardSetting(UINT action) {
  DWORD value = 0;
  if (!::SystemParametersInfoA(action, 0, &value, 0)) return 0;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t KeyRepeatDelay() { return KeyRepeatDelayFromSetting(KeyboardSetting(SPI_GETKEYBOARDDELAY)); }

std::int32_t KeyRepeatInterval() { return KeyRepeatIntervalFromSetting(KeyboardSetting(SPI_GETKEYBOARDSPEED)); }

}  // namespace kestrune
