/*
 * Implements the hint pop-up. CalcHintRect measures the wrapped text with the window's own font on
 * a screen DC, then adds the margins and the border. ActivateHint pulls the given screen rectangle
 * onto the screen and shows the window topmost without activating it. Paint fills the client area
 * and draws the caption with the same format flags used for measuring, so the wrapping matches.
 * ReleaseHandle only hides the window.
 */
#include "framework/win/HintWindow.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Application.h"
#include "framework/win/Handles.h"
#include "framework/win/WideText.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(THintWindow)

namespace {
// Measuring and painting share these flags; DT_NOPREFIX keeps an ampersand in a hint from becoming
// an underline.
constexpr UINT kHintTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
// Room between the border and the text.
constexpr int kTextMarginX = 2;
constexpr int kTextMarginY = 1;
}  // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  // Starts hidden: only ActivateHint shows it, in the system's tooltip colours set here.
  SetVisible(false);
  SetColor(clInfoBk);
  Font().SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // Replaces the inherited styles outright with a bordered popup. The tool-window style keeps it
  // off the taskbar and topmost keeps it over other windows. CS_SAVEBITS lets the system restore
  // what lay beneath when it hides. The application's window owns it.
  params.Style = WS_POPUP | WS_BORDER;
  params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  params.ClassStyle |= CS_SAVEBITS;
  params.WndParent = Application().Handle();
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint) {
  // Right is the wrap width. DT_CALCRECT below grows bottom to the wrapped height and may pull
  // right in to the widest line.
  RECT r{0, 0, maxWidth, 0};
  TWindowDC screen = TWindowDC::Client(nullptr);
  TSelectedObject font(screen.get(), Font().Handle());
  const std::u16string text = AnsiToUtf16(hint);
  ::DrawTextW(screen.get(), WideChars(text), static_cast<int>(text.size()), &r, kHintTextFormat | DT_CALCRECT);
  // The border and the margins on both sides.
  return Rect(0, 0, r.right + 2 * kTextMarginX + 2 + 2, r.bottom + 2 * kTextMarginY + 2);
}

void THintWindow::ActivateHint(const TRect& rect, const std::string& hint) {
  SetCaption(hint);
  TRect placed = rect;
  // Keep the whole window on the screen.
  int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
  int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
  // Clamping example: on a 1920-pixel screen, Left 1850 with width 200 gives min(1850, 1720) =
  // 1720. A window wider than the screen goes to 0.
  int left = std::max(0, std::min(placed.Left, screenWidth - placed.Width()));
  int top = std::max(0, std::min(placed.Top, screenHeight - placed.Height()));
  placed = Bounds(left, top, placed.Width(), placed.Height());
  // Sets the control's bounds, then places the window topmost with SWP_NOACTIVATE, so the control
  // that holds the focus keeps it.
  SetBoundsRect(placed);
  ::SetWindowPos(Handle(), HWND_TOPMOST, placed.Left, placed.Top, placed.Width(), placed.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetVisible(true);
  Invalidate();
}

void THintWindow::ReleaseHandle() { SetVisible(false); }

void THintWindow::Paint() {
  TRect r = ClientRect();
  Canvas().Brush().SetColor(Color());
  Canvas().FillRect(r);
  // Inset by the same margins CalcHintRect adds, so the text wraps at the measured width.
  RECT text{r.Left + kTextMarginX, r.Top + kTextMarginY, r.Right - kTextMarginX, r.Bottom - kTextMarginY};
  Canvas().RequireFont();
  ::SetBkMode(Canvas().Handle(), TRANSPARENT);
  ::SetTextColor(Canvas().Handle(), PlatformColor(Font().Color()));
  const std::u16string caption = WideCaption();
  ::DrawTextW(Canvas().Handle(), WideChars(caption), static_cast<int>(caption.size()), &text, kHintTextFormat);
}

}  // namespace kestrune
