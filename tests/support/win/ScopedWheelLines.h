#pragma once
// Sets the platform's wheel lines per notch for a scope and puts the old
// setting back, also when the test fails.
#include <windows.h>

namespace kestrune::testing {

class TScopedWheelLines {
public:
  explicit TScopedWheelLines(UINT lines) {
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &saved_, 0);
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
  }
  ~TScopedWheelLines() { ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, saved_, nullptr, 0); }
  TScopedWheelLines(const TScopedWheelLines&) = delete;
  TScopedWheelLines& operator=(const TScopedWheelLines&) = delete;

private:
  UINT saved_ = 3;
};

}  // namespace kestrune::testing
