#pragma once
// Pictures and description text made in code for the framework's tests; the
// shared helpers (pixels read back, pumping messages) come with them.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Colors.h"
#include "framework/win/Graphics.h"
#include "framework/win/Image.h"
#include "framework/win/WinControl.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {

// A bitmap of one colour.
std::unique_ptr<TBitmap> SolidBitmap(int width, int height, TColor color);
// A stretched picture control of one colour at bounds, owned by and inside parent.
TImage* SolidImage(TWinControl& parent, TRect bounds, TColor color);
// An .ico file with one 32-bit image per size, each filled with one colour.
std::vector<std::uint8_t> IconFile(const std::vector<int>& sizes, std::uint32_t argb);
// Bytes as the hex digits of a text description's binary value.
std::string HexDigits(const std::vector<std::uint8_t>& bytes);

// A 50 x 50 popup window made with the platform alone, as a popup menu or a
// dialog is: of a class whose procedure is proc, registered and made with the
// 8-bit calls, or with the wide ones when unicode is set.
HWND MakePlatformWindow(WNDPROC proc, bool unicode);

// Holds Ctrl and Shift down as given (Alt up) in this thread's keyboard
// state, as the platform sees it for the keys handled meanwhile.
class TModifiersHeld {
public:
  TModifiersHeld(bool ctrl, bool shift);
  ~TModifiersHeld();
  TModifiersHeld(const TModifiersHeld&) = delete;
  TModifiersHeld& operator=(const TModifiersHeld&) = delete;

private:
  BYTE saved_[256];
};

}  // namespace kestrune::testing
