#include "themes/flat/FlatFrame.h"

#include "engine/WindowFrameLayout.h"

namespace kestrune {
namespace {

constexpr std::int32_t kBorder = 3;
constexpr std::int32_t kButtonWidth = 22;
constexpr std::int32_t kSlotPitch = 24;

TRect InsideBorder(const TRect& Window) {
  return {Window.Left + kBorder, Window.Top + kBorder, Window.Right - kBorder, Window.Bottom - kBorder};
}

}  // namespace

TRect FlatWindowClientRect(TteWindowSubclass Kind, const TRect& Window) {
  TRect client = Window;
  switch (Kind) {
    case TteWindowSubclass::kwscNormal:
    case TteWindowSubclass::kwscDialog:
      client = InsideBorder(Window);
      client.Top += 20;
      break;
    case TteWindowSubclass::kwscBorder:
      client = InsideBorder(Window);
      break;
    case TteWindowSubclass::kwscToolWindow:
      client = InsideBorder(Window);
      client.Top += 16;
      break;
    default:
      break;
  }
  return client;
}

TRect FlatWindowCaptionRect(TteWindowSubclass Kind, const TRect& Window) {
  return BaseWindowCaptionRect(Window, FlatWindowClientRect(Kind, Window));
}

TRect FlatWindowButtonRect(TteWindowSubclass Kind, const TRect& Window, TteWindowButtons Shown,
                           TteWindowButton Button) {
  if (!Shown.Contains(Button)) return {};
  const TRect client = FlatWindowClientRect(Kind, Window);
  if (Button == TteWindowButton::kwbSysMenu)
    return {client.Left, Window.Top + 4, client.Left + kButtonWidth, client.Top - 1};
  const auto slot = SlotFromRight(Shown, Button);
  if (!slot) return {};
  const std::int32_t right = client.Right - *slot * kSlotPitch;
  return {right - kButtonWidth, Window.Top + kBorder, right, client.Top};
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
