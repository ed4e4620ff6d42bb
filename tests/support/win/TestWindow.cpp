/*
 * Registers a class with the default window procedure on first use, then creates a top-most popup
 * on it, drains its startup messages and paints its client area black; Fill paints directly
 * through a client DC.
 */
#include "tests/support/win/TestWindow.h"

namespace kestrune::testing {
namespace {

const char* TestWindowClass() {
  // The static's initializer registers the class only on the first call; later windows reuse the
  // name.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "KestruneTestWindow";
    ::RegisterClassA(&wc);
    return wc.lpszClassName;
  }();
  return name;
}

}  // namespace

TTestWindow::TTestWindow(int width, int height)
    : window_(::CreateWindowExA(WS_EX_TOPMOST, TestWindowClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                                nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr)) {
  ::UpdateWindow(window_.get());
  // Dispatches the messages queued by creating and showing the window before the black fill is
  // drawn.
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
  Fill(RGB(0, 0, 0));
}

void TTestWindow::Fill(COLORREF color) {
  TWindowDC dc = TWindowDC::Client(window_.get());
  TBrushHandle brush(::CreateSolidBrush(color));
  RECT client{};
  ::GetClientRect(window_.get(), &client);
  ::FillRect(dc.get(), &client, brush.get());
  ::GdiFlush();
}

}  // namespace kestrune::testing
