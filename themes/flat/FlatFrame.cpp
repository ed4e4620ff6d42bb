/*
 * Computes the flat theme's window frame. For each kind, InsetWithin cuts a client rectangle out
 * of the window, and the caption band and caption buttons follow from it. FlatHitTestWindow hands
 * those rectangles to the shared HitTestWindowFrame.
 */
#include "themes/flat/FlatFrame.h"

#include <algorithm>

#include "engine/WindowFrameLayout.h"

namespace kestrune {
namespace {

// Border thickness; the caption adds 20 above the client on normal windows and dialogs, 16 on tool
// windows.
constexpr std::int32_t kBorder = 3;
constexpr std::int32_t kButtonWidth = 22;
constexpr std::int32_t kSlotPitch = 24;

// Window rectangles come from anywhere (a window being resized, a caller's
// arithmetic): edges are moved in 64 bits and saturated, and an inset larger
// than the window collapses onto its far edge instead of turning inside out.
std::int32_t Moved(std::int32_t Edge, std::int64_t By) { return SaturateToInt32(std::int64_t{Edge} + By); }

// Example: a window 4 wide and 30 high at the origin, inset 3, 23, 3, 3, gives left 3, top 23,
// bottom 27, and right 1 raised to 3: an empty column instead of an inverted rectangle.
TRect InsetWithin(const TRect& Window, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  TRect r{Moved(Window.Left, Left), Moved(Window.Top, Top), Moved(Window.Right, -Right), Moved(Window.Bottom, -Bottom)};
  r.Left = std::min(r.Left, Window.Right);
  r.Top = std::min(r.Top, Window.Bottom);
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  return r;
}

}  // namespace

TRect FlatWindowClientRect(TteWindowSubclass Kind, const TRect& Window) {
  switch (Kind) {
    case TteWindowSubclass::kwscNormal:
    case TteWindowSubclass::kwscDialog:
      return InsetWithin(Window, kBorder, kBorder + 20, kBorder, kBorder);
    case TteWindowSubclass::kwscBorder:
      return InsetWithin(Window, kBorder, kBorder, kBorder, kBorder);
    case TteWindowSubclass::kwscToolWindow:
      return InsetWithin(Window, kBorder, kBorder + 16, kBorder, kBorder);
    default:
      return Window;
  }
}

TRect FlatWindowCaptionRect(TteWindowSubclass Kind, const TRect& Window) {
  const TRect client = FlatWindowClientRect(Kind, Window);
  // The band runs from 3 below the window top to the client top; the min keeps it from inverting
  // when the client top was clamped above that line.
  return {client.Left, std::min(Moved(Window.Top, kBorder), client.Top), client.Right, client.Top};
}

TRect FlatWindowButtonRect(TteWindowSubclass Kind, const TRect& Window, TteWindowButtons Shown,
                           TteWindowButton Button) {
  if (!Shown.Contains(Button)) return {};
  const TRect client = FlatWindowClientRect(Kind, Window);
  if (Button == TteWindowButton::kwbSysMenu)
    return {client.Left, Moved(Window.Top, 4), Moved(client.Left, kButtonWidth), Moved(client.Top, -1)};
  const auto slot = SlotFromRight(Shown, Button);
  if (!slot) return {};
  // Slot times pitch is taken in 64 bits: slot 0 ends at the client's right, slot 1 at 24 left of
  // it, and the button spans the 22 pixels before that end.
  const std::int32_t right = Moved(client.Right, -std::int64_t{*slot} * kSlotPitch);
  return {Moved(right, -kButtonWidth), Moved(Window.Top, kBorder), right, client.Top};
}

TteHitCode FlatHitTestWindow(TteWindowSubclass Kind, const TRect& Window, TteWindowButtons Shown, TPoint P) {
  return HitTestWindowFrame(Kind, Window, FlatWindowClientRect(Kind, Window), FlatWindowCaptionRect(Kind, Window), P,
                            [&](TteWindowButton Button) { return FlatWindowButtonRect(Kind, Window, Shown, Button); });
}

std::int32_t FlatCaptionTextIndent(TteWindowSubclass Kind) {
  switch (Kind) {
    case TteWindowSubclass::kwscNormal:
    case TteWindowSubclass::kwscDialog:
      return 20;
    case TteWindowSubclass::kwscToolWindow:
      return 5;
    default:
      return 0;
  }
}

}  // namespace kestrune
