// The base theme's window frame: its geometry, hit test and painting.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ThemeDrawingTesting.h"
#include "bitmap/TteColor.h"
#include "engine/ThemeColors.h"
#include "framework/core/ClassInfo.h"

namespace kestrune::testing {
namespace {

using B = TteWindowButton;
using H = TteHitCode;
using K = TteWindowSubclass;

// This string is passed as the last argument to every theme call below.
const std::string kDefault = "default";

// The helper builds a window record with the caption "Kestrune"; the window is active unless
// stated.
TteWindowInfo Window(const TRect& Rect, TteWindowButtons Buttons, bool Active = true) {
  TteWindowInfo info;
  info.Rect = Rect;
  info.Buttons = Buttons;
  info.Active = Active;
  info.Caption = u"Kestrune";
  return info;
}

// A frame with its own client rectangle, as the code-drawn themes have: the
// hit test follows it.
class TWideFrameTheme : public TteTheme {
  KESTRUNE_THEME_CLASS(TWideFrameTheme, TteTheme)
public:
  // The client rectangle is inset 10 at the sides and bottom and 30 at the top, so a 200 by 100
  // window gets {10, 30, 190, 90}.
  TRect GetWindowClientRect(TteWindowSubclass, const TRect& Rect, const std::string&) override {
    return {Rect.Left + 10, Rect.Top + 30, Rect.Right - 10, Rect.Bottom - 10};
  }
};
KESTRUNE_IMPLEMENT_CLASS(TWideFrameTheme)

struct THitCase {
  K Kind;
  TPoint Point;
  H Expected;
};

TEST_F(ThemeDrawing, HitTestWindowTable) {
  const TteWindowInfo info =
      Window({0, 0, 200, 100}, {B::kwbSysMenu, B::kwbClose, B::kwbMaximize, B::kwbMinimize, B::kwbRollup});
  // Close (173, 4)-(195, 21), maximize (151, ...), minimize (129, ...), roll-up (107, ...), icon (4, 4)-(26, 21).
  const std::vector<THitCase> cases{
      {K::kwscNormal, {100, 50}, H::khtNowhere},   {K::kwscNormal, {1, 50}, H::khtLeft},
      {K::kwscNormal, {198, 50}, H::khtRight},     {K::kwscNormal, {100, 98}, H::khtBottom},
      {K::kwscNormal, {100, 1}, H::khtTop},        {K::kwscNormal, {1, 1}, H::khtTopLeft},
      {K::kwscNormal, {198, 1}, H::khtTopRight},   {K::kwscNormal, {1, 98}, H::khtBottomLeft},
      {K::kwscNormal, {198, 98}, H::khtBottomRight},
      {K::kwscNormal, {60, 12}, H::khtCaption},    {K::kwscNormal, {180, 12}, H::khtClose},
      {K::kwscNormal, {160, 12}, H::khtMaximize},  {K::kwscNormal, {140, 20}, H::khtMinimize},
      {K::kwscNormal, {107, 4}, H::khtRollup},     {K::kwscNormal, {10, 10}, H::khtSysMenu},
      {K::kwscNormal, {195, 12}, H::khtCaption},   // right of the close button
      {K::kwscDialog, {180, 12}, H::khtClose},     {K::kwscBorder, {1, 50}, H::khtLeft},
      {K::kwscToolWindow, {198, 98}, H::khtBottomRight},
      {K::kwscNone, {1, 50}, H::khtNowhere},       {K::kwscNone, {180, 12}, H::khtNowhere},
      {static_cast<K>(3), {60, 12}, H::khtNowhere}, {static_cast<K>(5), {1, 1}, H::khtNowhere},
      {K::kwscNormal, {250, 50}, H::khtNowhere},
  };
  for (const THitCase& c : cases) {
    EXPECT_EQ(theme_->HitTestWindow(c.Kind, info, c.Point.X, c.Point.Y, kDefault), c.Expected)
        << "kind " << static_cast<int>(c.Kind) << " at " << c.Point.X << "," << c.Point.Y;
  }
}

// The base frame's client area starts 4 pixels in below a 22-pixel caption. This class's wider
// frame moves the caption, the buttons and the hit test with it.
TEST_F(ThemeDrawing, HitTestFollowsTheClassOwnRectangles) {
  auto wide = CreateTheme<TWideFrameTheme>();
  const TteWindowInfo info = Window({0, 0, 200, 100}, {B::kwbClose});
  // The caption spans the client rectangle's width, from 10 to 190, and ends at the client top,
  // 30.
  EXPECT_EQ(wide->GetWindowCaptionRect(K::kwscNormal, info, kDefault), (TRect{10, 3, 190, 30}));
  // As with the base close button at (173, 4)-(195, 21), the button ends one pixel inside the
  // client's right edge and above its top: 190 - 1 = 189 and 30 - 1 = 29.
  EXPECT_EQ(wide->GetWindowButtonRect(K::kwscNormal, info, B::kwbClose, kDefault), (TRect{167, 4, 189, 29}));
  // x 8 lies inside this class's 10-pixel border but outside the base theme's 4-pixel border.
  EXPECT_EQ(wide->HitTestWindow(K::kwscNormal, info, 8, 50, kDefault), H::khtLeft);
  EXPECT_EQ(theme_->HitTestWindow(K::kwscNormal, info, 8, 50, kDefault), H::khtNowhere);
  // y 26 is below the base button's bottom of 21 but inside this button, which reaches 29.
  EXPECT_EQ(wide->HitTestWindow(K::kwscNormal, info, 170, 26, kDefault), H::khtClose);
  EXPECT_EQ(wide->HitTestWindow(K::kwscNormal, info, 100, 91, kDefault), H::khtBottom);
  // What the class leaves alone keeps the base answers.
  EXPECT_EQ(wide->GetCheckBoxSize(TteCheckBoxSubclass::kcscCheckBox, kDefault), (TPoint{13, 13}));
  EXPECT_EQ(wide->GetTrackBarThumbSize(0, PartRect({0, 0, 9, 9}, 0), kDefault), (TPoint{0, 0}));
}

TEST_F(ThemeDrawing, WindowFramePaint) {
  // Colours are set as 0x00BBGGRR and read back by At as 0xRRGGBB, so 0x00405060 reads 0x605040.
  // The face 0x80, which is 128, plus 100 gives 228, which is 0xE4; minus 100 gives 28, which is
  // 0x1C.
  theme_->Colors().SetColors(TteThemeColors::ButtonNormal, 0x00808080);
  theme_->Colors().SetColors(TteThemeColors::WindowBorder, 0x00405060);
  const TteWindowInfo active = Window({0, 0, 160, 100}, {B::kwbClose});
  theme_->DrawWindow(K::kwscNormal, Canvas(), active, kDefault);
  EXPECT_EQ(At(0, 0), 0x000000u);
  EXPECT_EQ(At(159, 99), 0x000000u);
  EXPECT_EQ(At(1, 1), 0xE4E4E4u);      // the face brightened by 100
  EXPECT_EQ(At(158, 98), 0x1C1C1Cu);   // and darkened by 100
  EXPECT_EQ(At(2, 50), 0x605040u);     // left strip
  EXPECT_EQ(At(157, 50), 0x605040u);   // right strip
  EXPECT_EQ(At(80, 97), 0x605040u);    // bottom strip
  EXPECT_EQ(At(80, 2), 0x605040u);     // top strip above the caption band
  EXPECT_EQ(At(80, 10), Rgb(clBlue));  // caption band, CaptionNormal
  // Row 21 is the last row of the caption band, and row 22 is the first row of the client area.
  EXPECT_EQ(At(4, 21), Rgb(clBlue));
  EXPECT_EQ(At(80, 50), kWhiteRgb);    // client area untouched
  EXPECT_EQ(At(4, 22), kWhiteRgb);

  const TteWindowInfo inactive = Window({0, 0, 160, 100}, {B::kwbClose}, false);
  theme_->DrawWindow(K::kwscNormal, Canvas(), inactive, kDefault);
  EXPECT_EQ(At(80, 10), Rgb(clSilver));

  theme_->Colors().SetColors(TteThemeColors::Window, 0x00112233);
  theme_->DrawWindowClient(K::kwscNormal, Canvas(), {4, 22, 156, 96}, kDefault);
  EXPECT_EQ(At(80, 50), 0x332211u);
  // x 3 is still border, because the client rectangle starts at 4.
  EXPECT_EQ(At(3, 50), 0x605040u);
}

TEST_F(ThemeDrawing, WindowFramePaintsOnlyItsPaintRect) {
  theme_->Colors().SetColors(TteThemeColors::WindowBorder, 0x00405060);
  TteWindowInfo info = Window({0, 0, 160, 100}, {B::kwbClose});
  info.PaintRect = {0, 50, 160, 100};
  theme_->DrawWindow(K::kwscNormal, Canvas(), info, kDefault);
  // Only the lower half, from y 50, may be painted.
  EXPECT_EQ(At(0, 0), kWhiteRgb);
  EXPECT_EQ(At(80, 10), kWhiteRgb);
  EXPECT_EQ(At(2, 49), kWhiteRgb);
  EXPECT_EQ(At(2, 50), 0x605040u);
  EXPECT_EQ(At(0, 99), 0x000000u);
  // The canvas draws everywhere again afterwards.
  theme_->DrawWindowClient(K::kwscNormal, Canvas(), {0, 0, 10, 10}, kDefault);
  EXPECT_EQ(At(0, 0), Rgb(theme_->Colors().Colors(TteThemeColors::Window)));
}

TEST_F(ThemeDrawing, CaptionButtons) {
  theme_->Colors().SetColors(TteThemeColors::ButtonNormal, 0x00808080);
  theme_->Colors().SetColors(TteThemeColors::ButtonHot, 0x00A0A0A0);
  // The button is 22 by 17; inner is the button inset 2 on each side.
  const TRect r{100, 4, 122, 21};
  const TRect inner{102, 6, 120, 19};
  const TRect all{0, 0, 160, 120};
  for (B button : {B::kwbClose, B::kwbHelp, B::kwbMinimize, B::kwbMaximize, B::kwbRestoreMax}) {
    SCOPED_TRACE(static_cast<int>(button));
    // The target is refilled for each button, so the counts cover that button alone.
    target_.Fill(0xFF000000u | kWhiteRgb);
    theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo(r, button, 0), kDefault);
    EXPECT_EQ(At(100, 4), 0xE4E4E4u);
    EXPECT_EQ(At(121, 20), 0x1C1C1Cu);
    // The platform's help symbol is smoothed text: few of its pixels are pure black.
    const int symbol = Count(all, 0);
    EXPECT_GE(symbol, button == B::kwbHelp ? 1 : 5);
    EXPECT_EQ(Count(inner, 0), symbol);  // the symbol only, in black; the platform's edges left out
    // Every pixel of the button is the face, the light bevel, the dark bevel or the symbol: 22 *
    // 17 = 374.
    EXPECT_EQ(Count(r, 0x808080) + Count(r, 0xE4E4E4) + Count(r, 0x1C1C1C) + symbol, r.Width() * r.Height());
  }
  // Hot: the hot face; pressed: the bevel turned round.
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo(r, B::kwbClose, 1), kDefault);
  EXPECT_EQ(At(101, 5), 0xA0A0A0u);
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo(r, B::kwbClose, 2), kDefault);
  EXPECT_EQ(At(100, 4), 0x1C1C1Cu);
  EXPECT_EQ(At(121, 20), 0xE4E4E4u);
  EXPECT_GE(Count(inner, 0), 8);
}

TEST_F(ThemeDrawing, RollAndTrayButtons) {
  const TRect r{100, 4, 122, 22};
  const TRect figure{104, 9, 118, 17};  // inset 4, 5
  const TRect upper{104, 9, 118, 13};
  const TRect lower{104, 13, 118, 17};
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo(r, B::kwbRollup, 0), kDefault);
  // All the black lies inside the figure, inset 4 across and 5 down.
  EXPECT_EQ(Count(figure, 0), Count(r, 0));
  EXPECT_GT(Count(lower, 0), Count(upper, 0));
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo(r, B::kwbRolldown, 0), kDefault);
  EXPECT_EQ(Count(figure, 0), Count(r, 0));
  EXPECT_GT(Count(upper, 0), Count(lower, 0));
  // Pressed: moved one up and left.
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo(r, B::kwbRolldown, 2), kDefault);
  // The pressed figure is counted in {103, 8, 117, 16}, the figure rectangle moved one up and one
  // left.
  EXPECT_EQ(Count({103, 8, 117, 16}, 0), Count(r, 0));
  EXPECT_GT(Count(r, 0), 0);

  // Tray: a 3 x 3 square at the bottom-right of the rectangle inset 3, moved
  // one right and down unless pressed.
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo(r, B::kwbTray, 0), kDefault);
  // Inset 3, the rectangle is {103, 7, 119, 19}. Its bottom-right 3 by 3 square is {116, 16, 119,
  // 19}, and moved one right and down that becomes {117, 17, 120, 20}.
  EXPECT_EQ(Count(r, 0), 9);
  EXPECT_EQ(Count({117, 17, 120, 20}, 0), 9);
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo(r, B::kwbTray, 2), kDefault);
  EXPECT_EQ(Count({116, 16, 119, 19}, 0), 9);
}

TEST_F(ThemeDrawing, WindowIconAndEmptyButtons) {
  TteBitmap icon;
  icon.SetSize(6, 4);
  icon.Fill(TeColor(0, 0, 255));
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo({4, 4, 26, 21}, B::kwbSysMenu, 0, &icon),
                           kDefault);
  // The 6 by 4 icon covers 24 pixels.
  EXPECT_EQ(Count({0, 0, 160, 120}, 0x0000FF), 24);
  // It is centred in the 22 by 17 button: (22 - 6) / 2 = 8 and (17 - 4) / 2 = 6.
  EXPECT_EQ(At(12, 10), 0x0000FFu);  // (4 + 8, 4 + 6)
  // This is the icon's last pixel: 12 + 5 and 10 + 3.
  EXPECT_EQ(At(17, 13), 0x0000FFu);
  target_.Fill(0xFF000000u | kWhiteRgb);
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo({}, B::kwbClose, 0), kDefault);
  theme_->DrawWindowButton(K::kwscNormal, Canvas(), WindowButtonInfo({4, 4, 26, 21}, B::kwbSysMenu, 0), kDefault);
  // An empty rectangle, or a system-menu button without an icon, draws nothing.
  EXPECT_TRUE(Untouched());
}

TEST_F(ThemeDrawing, Gripper) {
  theme_->Colors().SetColors(TteThemeColors::WindowBorder, 0x00405060);
  const TRect r{100, 60, 120, 80};
  theme_->DrawWindowGripper(K::kwscNormal, Canvas(), GripperInfo(r, false), kDefault);
  // Unpressed, the whole 20 by 20 gripper is filled with the border colour, which is 400 pixels.
  EXPECT_EQ(Count(r, 0x605040), 400);
  theme_->DrawWindowGripper(K::kwscNormal, Canvas(), GripperInfo(r, true), kDefault);
  EXPECT_GT(Count(r, 0x000000), 6);
  EXPECT_GT(Count(r, 0x808080), 6);
  EXPECT_EQ(Count({100, 60, 110, 70}, 0x605040), 100);  // the strokes keep to the corner
  // Nothing outside the gripper is touched on the 160 by 120 target.
  EXPECT_EQ(Count({0, 0, 160, 120}, kWhiteRgb), 160 * 120 - 400);
}

TEST_F(ThemeDrawing, CaptionTextInTheCaptionFonts) {
  const TRect band{4, 3, 156, 22};
  theme_->Fonts().Fonts(TteThemeFonts::CaptionTextNormal).SetColor(0x0000FF00);
  theme_->Fonts().Fonts(TteThemeFonts::CaptionTextInactive).SetColor(0x00FF00FF);
  // The canvas's own colour is distinct, so its return can be checked at the end.
  Canvas().Font().SetColor(0x00000001);
  // A black fill lets any non-black pixel count as caption ink.
  target_.Fill(0xFF000000u);
  theme_->DrawWindowCaption(K::kwscNormal, Canvas(), band, Window({0, 0, 160, 100}, {}, true), kDefault);
  const int green = Count(band, 0x00FF00);
  EXPECT_GT(green, 20);
  EXPECT_EQ(Count({0, 0, 160, 120}, 0x00FF00), green);
  // Centred by the width the platform measures for the caption font.
  TCanvas measuring;
  measuring.SetHandle(static_cast<HDC>(target_.DC()));
  measuring.Font().SetName("Tahoma");
  measuring.Font().SetSize(10);
  measuring.Font().SetStyle({TFontStyle::fsBold});
  TRect extent = band;
  measuring.DrawText(u"Kestrune", extent, DT_SINGLELINE | DT_CALCRECT);
  measuring.SetHandle(nullptr);
  // With the band's width of 152, a 60-wide extent gives start = 4 + 46 = 50.
  const int start = band.Left + (band.Width() - extent.Width()) / 2;
  int left = band.Right;
  int right = band.Left;
  for (int y = band.Top; y < band.Bottom; ++y)
    for (int x = band.Left; x < band.Right; ++x)
      if (At(x, y) != 0) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
  EXPECT_GE(left, start);
  // The allowance of 2 covers the first glyph's side bearing.
  EXPECT_LE(left, start + 2);
  EXPECT_LE(right, start + extent.Width());
  // The canvas's own font comes back.
  EXPECT_EQ(Canvas().Font().Color(), 0x00000001u);

  target_.Fill(0xFF000000u);
  theme_->DrawWindowCaption(K::kwscNormal, Canvas(), band, Window({0, 0, 160, 100}, {}, false), kDefault);
  EXPECT_GT(Count(band, 0xFF00FF), 20);
  // Inactive, only the inactive font's colour appears.
  EXPECT_EQ(Count(band, 0x00FF00), 0);
}

}  // namespace
}  // namespace kestrune::testing
