/*
 * Draws a theme's frame in the non-client area of a platform control's window and places the
 * client area where that frame asks. TThemedPlatformFrame holds the host and a look source. Its
 * Dispatch lets only WM_NCCALCSIZE and WM_NCPAINT through, builds the look and passes both to
 * DispatchThemedFrame. That function shrinks the proposed rectangle in CalcSize, or lets the host
 * paint and then paints over the frame in PaintFrame. WindowCreated makes the in-place bars and
 * forces a new frame layout, and WindowDestroying drops the bars while the window still exists.
 */
#include "controls/win/ThemedPlatformFrame.h"

#include "controls/win/PaintSurface.h"
#include "controls/win/TeSubScrollBar.h"
#include "framework/win/Handles.h"

namespace kestrune {

namespace {

// Screen coordinates of the whole window, non-client area included.
TRect WindowRectOf(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return Rect(r.left, r.top, r.right, r.bottom);
}

// The client area in the window's own coordinates (origin at its corner).
TRect ClientInWindow(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  // The client origin goes to the screen and then back by the window's corner: a window at (100,
  // 50) whose client origin is (102, 52) and whose client is 200x100 gives (2, 2, 202, 102).
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  const TRect whole = WindowRectOf(window);
  const int left = origin.x - whole.Left;
  const int top = origin.y - whole.Top;
  return Rect(left, top, left + client.right, top + client.bottom);
}

void ExcludePlatformBar(HDC dc, HWND window, LONG which, const TRect& whole) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  if (!::GetScrollBarInfo(window, which, &info)) return;
  // rgstate[0] describes the bar as a whole; a hidden or off-screen bar leaves its area to the
  // frame.
  if (info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) return;
  // rcScrollBar is in screen coordinates, so it is shifted by the window's corner into the window
  // DC's space.
  const RECT& r = info.rcScrollBar;
  ::ExcludeClipRect(dc, r.left - whole.Left, r.top - whole.Top, r.right - whole.Left, r.bottom - whole.Top);
}

void PaintFrame(HWND window, const TThemedFrameLook& look) {
  const TRect screen = WindowRectOf(window);
  const int width = screen.Width();
  const int height = screen.Height();
  // With no area there is nothing to paint, and the surface below would be sized zero.
  if (width <= 0 || height <= 0) return;
  TWindowDC dc = TWindowDC::Whole(window);
  if (!dc) return;
  TSavedDC saved(dc.get());
  const TRect client = ClientInWindow(window);
  ::ExcludeClipRect(dc.get(), client.Left, client.Top, client.Right, client.Bottom);
  // The platform's bars stay the platform's: the in-place bars lie over them.
  ExcludePlatformBar(dc.get(), window, OBJID_VSCROLL, screen);
  ExcludePlatformBar(dc.get(), window, OBJID_HSCROLL, screen);
  // The surface spans the whole window; the client area and the platform's bars were clipped out
  // above, so only the border reaches the screen.
  TPaintSurface surface(dc.get(), TTePerformance::kspDoubleBuffer, width, height);
  TCanvas canvas;
  {
    // The loan ends with the inner scope, before Present, so the canvas lets go of the surface's
    // DC before it is shown.
    TCanvasLoan loan(canvas, surface.DC());
    look.Paint(canvas, Rect(0, 0, width, height));
  }
  surface.Present();
}

void CalcSize(HWND window, const TThemedFrameLook& look, TMessage& message,
              const std::function<void(TMessage&)>& inherited) {
  // With wParam TRUE the first of the three rectangles is the proposed one.
  auto* proposed = reinterpret_cast<RECT*>(message.LParam);
  // The look works in window-relative coordinates; without a ClientRect, or when it gives none,
  // the rectangle goes to the platform unchanged.
  const std::optional<TRect> client =
      proposed && look.ClientRect
          ? look.ClientRect(Rect(0, 0, proposed->right - proposed->left, proposed->bottom - proposed->top))
          : std::nullopt;
  if (client) {
    // The platform takes its border widths and its bars off what is left:
    // give it the theme's frame less the border it will take itself.
    const TRect border = PlatformBorderWidths(window);
    const int width = proposed->right - proposed->left;
    const int height = proposed->bottom - proposed->top;
    // Each side moves by the theme's inset less the platform's border: a 200x100 window, a theme
    // client of (3, 3, 197, 97) and a border of 2 give left += 1 and right -= 1, so after the
    // platform takes its 2 the client lies 3 in.
    proposed->left += client->Left - border.Left;
    proposed->top += client->Top - border.Top;
    proposed->right -= (width - client->Right) - border.Right;
    proposed->bottom -= (height - client->Bottom) - border.Bottom;
  }
  // The platform's own handling runs on the adjusted rectangle and takes off its borders and
  // scroll bars.
  inherited(message);
}

}  // namespace

void PaintStyleBorder(HWND window, TCanvas& canvas, const TRect& whole, const wchar_t* className, int part, int state) {
  if (DrawPlatformPart(window, canvas.Handle(), className, part, state, whole)) return;
  RECT r{whole.Left, whole.Top, whole.Right, whole.Bottom};
  ::DrawEdge(canvas.Handle(), &r, EDGE_SUNKEN, BF_RECT);
}

TRect PlatformBorderWidths(HWND window) {
  const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  const LONG_PTR exStyle = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
  int x = 0;
  int y = 0;
  // Each style present adds its width to every side: a client edge of 2 with a border of 1 gives 3
  // on each side.
  if (exStyle & WS_EX_CLIENTEDGE) x += ::GetSystemMetrics(SM_CXEDGE), y += ::GetSystemMetrics(SM_CYEDGE);
  if (exStyle & WS_EX_STATICEDGE) x += ::GetSystemMetrics(SM_CXBORDER), y += ::GetSystemMetrics(SM_CYBORDER);
  if (style & WS_BORDER) x += ::GetSystemMetrics(SM_CXBORDER), y += ::GetSystemMetrics(SM_CYBORDER);
  return Rect(x, y, x, y);
}

bool DispatchThemedFrame(HWND window, const TThemedFrameLook& look, TMessage& message,
                         const std::function<void(TMessage&)>& inherited) {
  // With no handle, or an undrawn look, both messages stay with the host.
  if (!look.Drawn || !window) return false;
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      CalcSize(window, look, message, inherited);
      return true;
    case WM_NCPAINT:
      // The host paints first, so its border and bars exist, and the frame is painted over them
      // afterwards.
      inherited(message);
      if (look.Paint) PaintFrame(window, look);
      return true;
    default: return false;
  }
}

void RefreshThemedFrame(HWND window) {
  // SWP_FRAMECHANGED sends WM_NCCALCSIZE, so a new ClientRect takes effect; RDW_FRAME then makes
  // the frame paint again. A handle that is no longer a window is skipped.
  if (!window || !::IsWindow(window)) return;
  ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN);
}

TThemedPlatformFrame::TThemedPlatformFrame(TWinControl& host, TLookSource look) : host_(host), look_(std::move(look)) {}

TThemedPlatformFrame::~TThemedPlatformFrame() = default;

void TThemedPlatformFrame::WindowCreated() {
  HWND window = host_.HandleIfAllocated();
  if (!window) return;
  // The bars need the window, so they are made only once a handle exists; the refresh that follows
  // lays out the frame with the current look.
  bars_ = std::make_unique<TTeSubScrollBar>(nullptr, window);
  RefreshThemedFrame(window);
}

// The bars go while the window they cover is still there.
void TThemedPlatformFrame::WindowDestroying() { bars_.reset(); }

void TThemedPlatformFrame::ParentChanged() {
  if (bars_) bars_->ParentChanged();
}

bool TThemedPlatformFrame::Dispatch(TMessage& message, const std::function<void(TMessage&)>& inherited) {
  // The look is built only for the messages it decides.
  if (message.Msg != WM_NCCALCSIZE && message.Msg != WM_NCPAINT) return false;
  // The look is asked for anew on each message, so it follows the current theme.
  return DispatchThemedFrame(host_.HandleIfAllocated(), look_(), message, inherited);
}

void TThemedPlatformFrame::Refresh() { RefreshThemedFrame(host_.HandleIfAllocated()); }

void TThemedPlatformFrame::Repaint() {
  // Repaints the frame but, unlike Refresh, does not lay out the client area again.
  if (HWND window = host_.HandleIfAllocated()) ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

}  // namespace kestrune
