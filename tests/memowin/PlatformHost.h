#pragma once
// A shown form for the themed platform controls, under RevUdavi or no
// theme (removed when the host goes), with the helpers the tests share:
// the frame a theme paints, read back from memory, and the platform's bars.
#include <windows.h>

#include <functional>

#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pixels.h"

namespace kestrune::testing {

enum class TLook { None, RevUdavi };
const char* LookName(TLook look);

class TPlatformHost {
public:
  explicit TPlatformHost(TLook look);
  ~TPlatformHost();
  TPlatformHost(const TPlatformHost&) = delete;
  TPlatformHost& operator=(const TPlatformHost&) = delete;

  TForm& Form() { return form_; }
  void Flush();

  TApplicationErrors errors;

private:
  TForm form_{nullptr};
};

// The form's colour (red), what shows through a frame's corners.
inline constexpr TColor kHostColor = 0x000000C8;

// What paint draws on a width x height memory surface over the form's colour.
TPixels Rendered(int width, int height, const std::function<void(TCanvas&)>& paint);
// The window's size.
TRect WholeOf(HWND window);
// The client area's place in the window's own coordinates.
TRect ClientInWindow(HWND window);
// The platform bar (OBJID_VSCROLL, OBJID_HSCROLL) on the screen; empty when hidden.
TRect PlatformBarRect(HWND window, LONG which);
TRect ScreenRectOf(HWND window);

}  // namespace kestrune::testing
