/*
 * Lays out the large and small window frames of a visual-styles theme from four frame metrics.
 * FrameKindOf picks the frame for a window subclass, and every public function switches on it. The
 * client rect comes first, and the caption rect, button rects and caption hit band are all
 * measured against it. All arithmetic runs in 64 bits and is saturated back to 32 bits, so huge
 * rects or metrics clamp instead of wrapping.
 */
#include "themes/msstyles/MsStylesFrame.h"

namespace kestrune {
namespace {

using enum TteWindowButton;

std::int32_t Clamp32(std::int64_t Value) { return SaturateToInt32(Value); }

// Moves each edge inward: left and top grow by L and T, while right and bottom shrink by Rr and B.
TRect Inset(const TRect& R, std::int64_t L, std::int64_t T, std::int64_t Rr, std::int64_t B) {
  return {Clamp32(std::int64_t{R.Left} + L), Clamp32(std::int64_t{R.Top} + T), Clamp32(std::int64_t{R.Right} - Rr),
          Clamp32(std::int64_t{R.Bottom} - B)};
}

// Moves the rect left by Steps slots of Step pixels and keeps its height. Zero steps returns it
// unchanged.
TRect ShiftLeft(const TRect& R, std::int64_t Steps, std::int64_t Step) {
  const std::int64_t by = Steps * Step;
  return {Clamp32(R.Left - by), R.Top, Clamp32(R.Right - by), R.Bottom};
}

bool HasEither(const TteWindowButtons& Shown, TteWindowButton A, TteWindowButton B) {
  return Shown.Contains(A) || Shown.Contains(B);
}

// With CaptionBarHeight 25 and BorderWidth 4, size is 21 and step is 23. For a window whose Right
// is 800 and Top is 0, close is {774, 5, 795, 26}. Maximize is one step left of that, at {751, 5,
// 772, 26}, when close is shown.
TRect LargeButtonRect(const TteWindowInfo& Info, TteWindowButton Button, const TmsuxFrameMetrics& M,
                      const TRect& Client) {
  const TteWindowButtons& shown = Info.Buttons;
  if (!shown.Contains(Button)) return kNoRect;
  const std::int64_t cbh = M.CaptionBarHeight, bw = M.BorderWidth;
  const std::int64_t size = cbh - bw, step = size + 2;
  const TRect close{Clamp32(Info.Rect.Right - cbh - 1), Clamp32(bw + 1), Clamp32(Info.Rect.Right - bw - 1),
                    Clamp32(Info.Rect.Top + cbh + 1)};
  // Each flag counts a slot to the right only when that button is shown, so a hidden button leaves
  // no gap. For example, minimize sits one step left when close is shown but maximize is not.
  const std::int64_t afterClose = shown.Contains(kwbClose) ? 1 : 0;
  const std::int64_t afterMax = HasEither(shown, kwbMaximize, kwbRestoreMax) ? 1 : 0;
  const std::int64_t afterMin = HasEither(shown, kwbMinimize, kwbRestoreMin) ? 1 : 0;
  switch (Button) {
    case kwbSysMenu:
      return {Client.Left, 5, Clamp32(Client.Left + size), Clamp32(size + 5)};
    case kwbClose:
      return close;
    case kwbMaximize:
    case kwbRestoreMax:
      return ShiftLeft(close, afterClose, step);
    case kwbMinimize:
    case kwbRestoreMin:
      return ShiftLeft(close, afterClose + afterMax, step);
    case kwbHelp:
      return ShiftLeft(close, afterClose + afterMax + afterMin, step);
    default:
      return kNoRect;  // roll-up, roll-down, tray and the extra kinds have no place here
  }
}

// Only the close button has a place on the small frame. With SmallBorderWidth 3,
// SmallCaptionBarHeight 17 and Right 400, size is 15, right is 396, and the rect is {381, 4, 396,
// Top + 19}.
TRect SmallButtonRect(const TteWindowInfo& Info, TteWindowButton Button, const TmsuxFrameMetrics& M) {
  if (Button != kwbClose || !Info.Buttons.Contains(kwbClose)) return kNoRect;
  const std::int64_t sbw = M.SmallBorderWidth, size = std::int64_t{M.SmallCaptionBarHeight} - 2;
  const std::int64_t right = std::int64_t{Info.Rect.Right} - sbw - 1;
  return {Clamp32(right - size), Clamp32(sbw + 1), Clamp32(right),
          Clamp32(std::int64_t{Info.Rect.Top} + M.SmallCaptionBarHeight + sbw - 1)};
}

}  // namespace

TmsuxFrameKind FrameKindOf(TteWindowSubclass Kind) {
  switch (Kind) {
    case TteWindowSubclass::kwscNormal:
    case TteWindowSubclass::kwscDialog:
      return TmsuxFrameKind::fkLarge;
    case TteWindowSubclass::kwscToolWindow:
      return TmsuxFrameKind::fkSmall;
    default:
      return TmsuxFrameKind::fkNone;
  }
}

// A window of {0, 0, 800, 600} with metrics 25 and 4 gives a client area of {4, 29, 796, 596}.
// Unframed kinds get the window itself.
TRect MsFrameClientRect(TteWindowSubclass Kind, const TRect& Window, const TmsuxFrameMetrics& M) {
  switch (FrameKindOf(Kind)) {
    case TmsuxFrameKind::fkLarge:
      return Inset(Window, M.BorderWidth, std::int64_t{M.CaptionBarHeight} + M.BorderWidth, M.BorderWidth,
                   M.BorderWidth);
    case TmsuxFrameKind::fkSmall:
      return Inset(Window, M.SmallBorderWidth, std::int64_t{M.SmallCaptionBarHeight} + M.SmallBorderWidth,
                   M.SmallBorderWidth, M.SmallBorderWidth);
    case TmsuxFrameKind::fkNone:
      break;
  }
  return Window;
}

TRect MsFrameCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info, const TmsuxFrameMetrics& M,
                         const TmsuxMargins& CaptionMargins) {
  // The caption runs from Top plus the border down to the client top, between the client edges
  // less the margins. In the example above with zero margins this is {4, 4, 796, 29}, and a
  // system-menu button moves Left by 25 to 29.
  const TRect client = MsFrameClientRect(Kind, Info.Rect, M);
  const bool small = FrameKindOf(Kind) == TmsuxFrameKind::fkSmall;
  const std::int64_t border = small ? M.SmallBorderWidth : M.BorderWidth;
  TRect caption{Clamp32(std::int64_t{client.Left} + CaptionMargins.Left), Clamp32(Info.Rect.Top + border),
                Clamp32(std::int64_t{client.Right} - CaptionMargins.Right), client.Top};
  if (FrameKindOf(Kind) == TmsuxFrameKind::fkLarge && Info.Buttons.Contains(kwbSysMenu)) {
    caption.Left = Clamp32(std::int64_t{caption.Left} + M.CaptionBarHeight);
  }
  return caption;
}

TRect MsFrameButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                        const TmsuxFrameMetrics& M) {
  switch (FrameKindOf(Kind)) {
    case TmsuxFrameKind::fkLarge:
      return LargeButtonRect(Info, Button, M, MsFrameClientRect(Kind, Info.Rect, M));
    case TmsuxFrameKind::fkSmall:
      return SmallButtonRect(Info, Button, M);
    case TmsuxFrameKind::fkNone:
      break;
  }
  return kNoRect;
}

TteHitCode MsFrameHitTest(TteWindowSubclass Kind, const TteWindowInfo& Info, const TmsuxFrameMetrics& M,
                          std::int32_t X, std::int32_t Y, TteHitCode Base) {
  // Only a top-border or nowhere answer can become the caption; every other answer passes through.
  if (FrameKindOf(Kind) == TmsuxFrameKind::fkNone) return Base;
  if (Base != TteHitCode::khtTop && Base != TteHitCode::khtNowhere) return Base;
  const TRect client = MsFrameClientRect(Kind, Info.Rect, M);
  // The band spans the client width, from y equal to BorderWidth down to the client top. In the
  // example it is {4, 4, 796, 29}, so the point (100, 10) is inside it. BorderWidth is used even
  // for the small frame.
  const TRect band{client.Left, M.BorderWidth, client.Right, client.Top};
  return band.Contains({X, Y}) ? TteHitCode::khtCaption : Base;
}

TRect MsFrameCaptionTextRect(TteWindowSubclass Kind, const TteWindowInfo& Info, const TmsuxFrameMetrics& M,
                             TRect Caption) {
  if (FrameKindOf(Kind) != TmsuxFrameKind::fkLarge) return Caption;
  const TteWindowButtons& shown = Info.Buttons;
  // Counts kinds of buttons rather than buttons, so maximize and restore-max together take one
  // slot.
  const int taken = (shown.Contains(kwbClose) ? 1 : 0) + (HasEither(shown, kwbMaximize, kwbRestoreMax) ? 1 : 0) +
                    (HasEither(shown, kwbMinimize, kwbRestoreMin) ? 1 : 0) + (shown.Contains(kwbHelp) ? 1 : 0) +
                    (shown.Contains(kwbTray) ? 1 : 0) + (HasEither(shown, kwbRollup, kwbRolldown) ? 1 : 0);
  // Width 800, borders 4 and close, maximize and minimize shown give 800 - 8 - 3 × 25 = 717. A
  // caption 767 wide then gets Right 717, which is set as a width and not offset from Left.
  const std::int64_t room = Info.Rect.Width64() - 2 * std::int64_t{M.BorderWidth} - taken * std::int64_t{M.CaptionBarHeight};
  if (room < Caption.Width64()) Caption.Right = Clamp32(room);
  return Caption;
}

}  // namespace kestrune
