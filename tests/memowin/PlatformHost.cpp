/*
 * Builds a shown test form under a chosen look and provides the pixel and geometry helpers the
 * tests share. The constructor registers the background painters, installs or removes the current
 * theme, then places, colours, shows, raises and flushes the form. The destructor hides the form
 * and removes the theme, so the current theme is global state that each host sets and clears in
 * turn. Rendered paints into a memory surface. The rectangle helpers convert between screen,
 * window and client coordinates for a window and its platform scroll bars.
 */
#include "tests/memowin/PlatformHost.h"

#include "controls/win/ParentBackground.h"
#include "engine/ThemeManager.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune::testing {

const char* LookName(TLook look) { return look == TLook::RevUdavi ? "RevUdavi" : "no theme"; }

TPlatformHost::TPlatformHost(TLook look) {
  RegisterStandardBackgroundPainters();
  if (look == TLook::RevUdavi) {
    SetCurrentTheme(RevUdaviTheme());
  } else {
    RemoveCurrentTheme();
  }
  form_.SetBounds(40, 40, 460, 340);
  form_.SetColor(kHostColor);
  form_.Show();
  ::SetForegroundWindow(form_.Handle());
  // Flushing once after Show means the first paint has finished before any test reads pixels.
  Flush();
}

TPlatformHost::~TPlatformHost() {
  form_.Hide();
  RemoveCurrentTheme();
}

void TPlatformHost::Flush() {
  ::RedrawWindow(form_.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME);
  testing::Flush(form_.Handle());
}

TPixels Rendered(int width, int height, const std::function<void(TCanvas&)>& paint) {
  // The surface starts out in RGB(0xC8, 0, 0), the same red as kHostColor. Any pixel the paint
  // leaves untouched therefore reads like the form's colour showing through.
  TMemorySurface surface(width, height, RGB(0xC8, 0, 0));
  TCanvas canvas;
  canvas.SetHandle(surface.DC());
  paint(canvas);
  // The handle is detached before the surface's pixels are read, so the canvas no longer holds the
  // surface's DC when the function returns.
  canvas.SetHandle(nullptr);
  return surface.Pixels();
}

TRect ScreenRectOf(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return Rect(r.left, r.top, r.right, r.bottom);
}

TRect WholeOf(HWND window) {
  const TRect r = ScreenRectOf(window);
  // This keeps only the size. A window at screen (100, 50)-(300, 200) gives (0, 0, 200, 150).
  return Rect(0, 0, r.Width(), r.Height());
}

TRect ClientInWindow(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  const TRect whole = ScreenRectOf(window);
  // Example: a client origin at screen (102, 52) in a window whose top-left is (100, 50) gives
  // left 2 and top 2. GetClientRect's right and bottom are the client width and height, so they
  // are added to that offset.
  const int left = origin.x - whole.Left;
  const int top = origin.y - whole.Top;
  return Rect(left, top, left + client.right, top + client.bottom);
}

TRect PlatformBarRect(HWND window, LONG which) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  // A failed query and an invisible bar both give an empty rectangle, which callers treat as "no
  // bar shown".
  if (!::GetScrollBarInfo(window, which, &info)) return {};
  if (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) return {};
  const RECT& r = info.rcScrollBar;
  return Rect(r.left, r.top, r.right, r.bottom);
}

}  // namespace kestrune::testing
