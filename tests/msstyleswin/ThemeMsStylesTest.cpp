#include "themes/msstyles/win/ThemeMsStyles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "bitmap/TteColor.h"
#include "bitmap/win/BitmapCanvas.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeEngineWin.h"
#include "framework/core/Exceptions.h"

namespace kestrune {
namespace {

using enum TteWindowButton;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kMagenta = 0xFF00FF;

// 0x00RRGGBB of a pixel value.
std::uint32_t Rgb(TteColor Pixel) { return Pixel & 0xFFFFFFu; }
TteColor Opaque(std::uint32_t RgbValue) { return 0xFF000000u | RgbValue; }

// Frames of one solid colour each, stacked top to bottom.
std::unique_ptr<TteBitmap> Strip(const std::string& Name, std::int32_t Width, std::int32_t FrameHeight,
                                 const std::vector<std::uint32_t>& Colors) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetName(Name);
  bitmap->SetSize(Width, FrameHeight * static_cast<std::int32_t>(Colors.size()));
  for (std::size_t i = 0; i < Colors.size(); ++i) {
    const std::int32_t top = FrameHeight * static_cast<std::int32_t>(i);
    bitmap->FillRect({0, top, Width, top + FrameHeight}, Opaque(Colors[i]));
  }
  return bitmap;
}

const std::vector<std::uint32_t> kButtonColors{0x101010, 0x202020, 0x303030, 0x404040, 0x505050};
const std::vector<std::uint32_t> kCloseColors{0xA00000, 0xB00000, 0xC00000, 0xD00000};

std::string StyleText(const std::string& Extra = {}) {
  return "[SysMetrics]\r\nCaptionBarHeight=20\r\nBorderWidth=3\r\nBtnFace=10 20 30\r\nWindow=250 250 240\r\n"
         "CaptionFont=Tahoma, 9, bold\r\nMenu=200 200 200\r\nMenuHilight=0 0 160\r\n"
         "[Window]\r\nTransparent=false\r\n"
         "[Window.Caption]\r\nImageFile=caption.bmp\r\nImageCount=2\r\nImageLayout=vertical\r\n"
         "SizingMargins=1,1,1,1\r\nContentAlignment=center\r\n"
         "[Window.FrameLeft]\r\nImageFile=frame.bmp\r\nImageCount=2\r\nImageLayout=vertical\r\n"
         "[Window.FrameRight]\r\nImageFile=frame.bmp\r\nImageCount=2\r\nImageLayout=vertical\r\n"
         "[Window.FrameBottom]\r\nImageFile=frame.bmp\r\nImageCount=2\r\nImageLayout=vertical\r\n"
         "[Window.CloseButton]\r\nImageFile=close.bmp\r\nImageCount=4\r\nImageLayout=vertical\r\n"
         "[Button.Pushbutton]\r\nImageFile=button.bmp\r\nImageCount=5\r\nImageLayout=vertical\r\n"
         "SizingMargins=2,2,2,2\r\nFillColorHint=1 2 3\r\nTextColor=0 0 128\r\n"
         "[button.groupbox]\r\nBgType=borderfill\r\nBorderSize=1\r\nBorderColor=255 0 0\r\nFillColor=0 255 0\r\n" +
         Extra;
}

std::vector<std::uint8_t> StyleStream(const std::string& Text, bool WithButton = true) {
  TMsStylesData data;
  data.SetThemeName("Sample");
  data.Ini().SetText(Text);
  // Caption: red when active, blue when inactive, its top-left pixel keyed.
  auto caption = Strip("CAPTION_BMP", 40, 10, {0xFF0000, 0x0000FF});
  caption->SetPixels(0, 0, Opaque(kMagenta));
  caption->SetPixels(0, 10, Opaque(kMagenta));
  data.Bitmaps().Add(std::move(caption));
  data.Bitmaps().Add(Strip("FRAME_BMP", 4, 4, {0x00FF00, 0x008000}));
  data.Bitmaps().Add(Strip("CLOSE_BMP", 10, 10, kCloseColors));
  if (WithButton) data.Bitmaps().Add(Strip("BUTTON_BMP", 10, 10, kButtonColors));
  TMemoryStream stream;
  data.WriteData(stream);
  return stream.Bytes();
}

class ThemeMsStylesTest : public ::testing::Test {
protected:
  void SetUp() override {
    theme_ = CreateTheme<TTeThemeMsStyles>();
    Load(*theme_, StyleText());
    target_.SetSize(120, 90);
    target_.Fill(Opaque(kWhite));
  }
  static void Load(TTeThemeMsStyles& Theme, const std::string& Text, bool WithButton = true) {
    TMemoryStream stream(StyleStream(Text, WithButton));
    ASSERT_TRUE(Theme.LoadFromStream(stream));
  }
  std::uint32_t At(int X, int Y) {
    ::GdiFlush();
    return Rgb(target_.Pixels(X, Y));
  }
  TteWindowInfo Window(bool Active) {
    TteWindowInfo info;
    info.Rect = {0, 0, 120, 90};
    info.Active = Active;
    info.Buttons = {kwbClose, kwbSysMenu};
    return info;
  }

  std::unique_ptr<TTeThemeMsStyles> theme_;
  TteBitmap target_;
};

TEST_F(ThemeMsStylesTest, BuildReadsNameAndMetrics) {
  EXPECT_EQ(theme_->Name(), "Sample");
  EXPECT_EQ(theme_->FrameMetrics(), (TmsuxFrameMetrics{20, 17, 3, 3}));
  EXPECT_EQ(theme_->GetWindowClientRect(TteWindowSubclass::kwscNormal, {0, 0, 120, 90}, "default"),
            (TRect{3, 23, 117, 87}));
  ASSERT_NE(theme_->Objects(), nullptr);
  EXPECT_EQ(theme_->Objects()->Objects().size(), kMsStylesSections.size());
  EXPECT_TRUE(theme_->IsDefined("Button.Pushbutton"));
  EXPECT_FALSE(theme_->IsDefined("listview"));
  EXPECT_NE(theme_->Section("listview"), nullptr);
  EXPECT_TRUE(theme_->HasWindowObject(TteWindowSubclass::kwscNormal, "default"));
  EXPECT_FALSE(theme_->IsEmptyTheme());
}

TEST_F(ThemeMsStylesTest, DefaultCaptionHeightWithoutTheKey) {
  auto theme = CreateTheme<TTeThemeMsStyles>();
  Load(*theme, "[Button.Pushbutton]\r\nImageFile=button.bmp\r\n");
  EXPECT_EQ(theme->GetWindowClientRect(TteWindowSubclass::kwscNormal, {0, 0, 300, 200}, "default").Top, 29);
}

TEST_F(ThemeMsStylesTest, StreamWithoutSignatureLeavesTheThemeAsItWas) {
  const TmsuxObjectSet* before = theme_->Objects();
  TMemoryStream stream(std::vector<std::uint8_t>{'N', 'O', 'T', 'A', 'S', 'T', 'Y', 'L', 'E'});
  EXPECT_FALSE(theme_->LoadFromStream(stream));
  EXPECT_EQ(theme_->Objects(), before);
  EXPECT_EQ(theme_->Name(), "Sample");
  EXPECT_TRUE(theme_->IsDefined("Button.Pushbutton"));
}

TEST_F(ThemeMsStylesTest, ConversionErrorFailsTheLoadAndKeepsTheTheme) {
  const TmsuxObjectSet* before = theme_->Objects();
  TMemoryStream stream(StyleStream(StyleText("[Spin.Up]\r\nImageCount=many\r\n")));
  EXPECT_THROW(theme_->LoadFromStream(stream), EConvertError);
  EXPECT_EQ(theme_->Objects(), before);
  // Still drawable: the objects point at live images.
  theme_->DrawButton(TteButtonSubclass::kbscPushButton, GetCanvas(target_), {{0, 0, 20, 20}, 1}, "default");
  EXPECT_EQ(At(10, 10), kButtonColors[1]);
}

TEST_F(ThemeMsStylesTest, WindowFrameUsesFrameOneWhenActiveAndTwoWhenNot) {
  struct Case {
    bool Active;
    std::uint32_t Caption, Border;
  } cases[] = {{true, 0xFF0000, 0x00FF00}, {false, 0x0000FF, 0x008000}};
  for (const Case& c : cases) {
    target_.Fill(Opaque(kWhite));
    theme_->DrawWindow(TteWindowSubclass::kwscNormal, GetCanvas(target_), Window(c.Active), "default");
    EXPECT_EQ(At(60, 10), c.Caption);
    EXPECT_EQ(At(0, 0), kWhite) << "the keyed corner shows what was there";
    EXPECT_EQ(At(1, 50), c.Border);
    EXPECT_EQ(At(118, 50), c.Border);
    EXPECT_EQ(At(60, 88), c.Border);
    EXPECT_EQ(At(60, 50), kWhite) << "the client area is not drawn";
  }
}

TEST_F(ThemeMsStylesTest, RegionLeavesOutKeyedCorners) {
  const TRegionHandle region = theme_->GetWindowRegion(TteWindowSubclass::kwscNormal, {0, 0, 120, 90}, "default");
  ASSERT_TRUE(region);
  EXPECT_FALSE(::PtInRegion(region.get(), 0, 0));
  EXPECT_TRUE(::PtInRegion(region.get(), 1, 0));
  EXPECT_TRUE(::PtInRegion(region.get(), 60, 10));
  EXPECT_TRUE(::PtInRegion(region.get(), 60, 50));
  EXPECT_TRUE(::PtInRegion(region.get(), 119, 89));
  EXPECT_FALSE(::PtInRegion(region.get(), 120, 50));
  EXPECT_FALSE(theme_->GetWindowRegion(TteWindowSubclass::kwscBorder, {0, 0, 120, 90}, "default"));
}

TEST_F(ThemeMsStylesTest, ButtonStatesPickTheirFrames) {
  struct Case {
    std::uint8_t State;
    int Frame;  // 0: nothing drawn
  } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 2}, {6, 5}, {9, 4}, {11, 3}, {12, 0}, {200, 0}};
  for (const Case& c : cases) {
    target_.Fill(Opaque(kWhite));
    theme_->DrawButton(TteButtonSubclass::kbscPushButton, GetCanvas(target_), {{5, 5, 45, 25}, c.State}, "default");
    const std::uint32_t expected = c.Frame == 0 ? kWhite : kButtonColors[c.Frame - 1];
    EXPECT_EQ(At(25, 15), expected) << "state " << int(c.State);
    EXPECT_EQ(At(4, 15), kWhite);
  }
}

TEST_F(ThemeMsStylesTest, CaptionButtonsByState) {
  for (std::uint8_t state = 0; state < 4; ++state) {
    target_.Fill(Opaque(kWhite));
    TteWindowButtonInfo info{{80, 2, 100, 20}, kwbClose, state, nullptr};
    theme_->DrawWindowButton(TteWindowSubclass::kwscNormal, GetCanvas(target_), info, "default");
    EXPECT_EQ(At(90, 10), kCloseColors[state]);
  }
  target_.Fill(Opaque(kWhite));
  theme_->DrawWindowButton(TteWindowSubclass::kwscNormal, GetCanvas(target_), {{80, 2, 100, 20}, kwbTray, 0, nullptr},
                           "default");
  EXPECT_EQ(At(90, 10), kWhite);
}

TEST_F(ThemeMsStylesTest, HueShiftsStartFromThePristineData) {
  const auto pixel = [](TTeThemeMsStyles& theme) {
    return theme.Data().Bitmaps().GetBitmapByName("BUTTON_BMP")->Pixels(5, 15);
  };
  const TteColor original = pixel(*theme_);
  const TColor menu = theme_->MenuColor();
  theme_->SetDeltaHue(30);
  theme_->SetDeltaHue(60);
  auto direct = CreateTheme<TTeThemeMsStyles>();
  Load(*direct, StyleText());
  direct->SetDeltaHue(60);
  EXPECT_EQ(pixel(*theme_), pixel(*direct));
  EXPECT_EQ(theme_->MenuColor(), direct->MenuColor());
  theme_->SetDeltaHue(0);
  EXPECT_EQ(pixel(*theme_), original);
  EXPECT_EQ(theme_->MenuColor(), menu);
}

TEST_F(ThemeMsStylesTest, SysMetricsColoursAndFontsApply) {
  EXPECT_EQ(theme_->SysColors().GetColor(clBtnFace), TColor{10 + (20 << 8) + (30 << 16)});
  EXPECT_EQ(theme_->Colors().Colors(TteThemeColors::ButtonNormal), TColor{1 + (2 << 8) + (3 << 16)});
  const TteFont& caption = theme_->Fonts().Fonts(TteThemeFonts::CaptionTextNormal);
  EXPECT_EQ(caption.Name(), "Tahoma");
  EXPECT_EQ(caption.Size(), 9);
  EXPECT_EQ(caption.Color(), TColor{0xFFFFFF});
  EXPECT_EQ(theme_->Fonts().Fonts(TteThemeFonts::ButtonTextNormal).Color(), TColor{128 << 16});
}

TEST_F(ThemeMsStylesTest, EmptyThemeKeepsTheBaseColours) {
  auto base = CreateTheme<TteTheme>();
  auto theme = CreateTheme<TTeThemeMsStyles>();
  Load(*theme, "[SysMetrics]\r\nBtnFace=10 20 30\r\n[Window.Caption]\r\nImageFile=caption.bmp\r\n", false);
  EXPECT_TRUE(theme->IsEmptyTheme());
  EXPECT_EQ(theme->SysColors().GetColor(clBtnFace), base->SysColors().GetColor(clBtnFace));
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::ButtonNormal), base->Colors().Colors(TteThemeColors::ButtonNormal));
}

TEST_F(ThemeMsStylesTest, GroupBoxKeepsThePixelsUnderItsCaption) {
  TteGroupBoxInfo info{{10, 10, 100, 80}, {20, 5, 60, 15}, 0};
  theme_->DrawGroupBox(0, GetCanvas(target_), info, "default");
  EXPECT_EQ(At(30, 10), kWhite) << "under the caption";
  EXPECT_EQ(At(70, 10), 0xFF0000u) << "the frame beside it";
  EXPECT_EQ(At(50, 50), 0x00FF00u);
}

TEST_F(ThemeMsStylesTest, CaptionBandHitsAsCaption) {
  const TteWindowInfo info = Window(true);
  EXPECT_EQ(theme_->HitTestWindow(TteWindowSubclass::kwscNormal, info, 60, 10, "default"), TteHitCode::khtCaption);
  EXPECT_EQ(theme_->HitTestWindow(TteWindowSubclass::kwscNormal, info, 60, 50, "default"), TteHitCode::khtNowhere);
  const TRect close = theme_->GetWindowButtonRect(TteWindowSubclass::kwscNormal, info, kwbClose, "default");
  EXPECT_EQ(close, (TRect{99, 4, 116, 21}));
  EXPECT_EQ(theme_->HitTestWindow(TteWindowSubclass::kwscNormal, info, 105, 10, "default"), TteHitCode::khtClose);
}

TEST_F(ThemeMsStylesTest, SaveAndLoadThroughAThemeFile) {
  const std::string path = (std::string(std::getenv("TEMP") ? std::getenv("TEMP") : ".")) + "\\kestrune_msdraw.theme";
  ASSERT_TRUE(theme_->SaveToFile(path));
  EXPECT_FALSE(theme_->SaveToFile("C:\\nowhere\\style.msstyles"));
  auto copy = CreateTheme<TTeThemeMsStyles>();
  ASSERT_TRUE(copy->LoadFromFile(path));
  EXPECT_EQ(copy->Name(), "Sample");
  EXPECT_EQ(copy->FrameMetrics(), theme_->FrameMetrics());
  std::remove(path.c_str());
}

TEST_F(ThemeMsStylesTest, LitMenuBitmapIsLiftedOverItsShadow) {
  TteBitmap glyph;
  glyph.SetSize(8, 8);
  glyph.Fill(Opaque(0x00C0FF));
  const TRect item{20, 20, 60, 40};  // the glyph centred at (36, 26)
  for (std::uint8_t state : {0, 1}) {
    target_.Fill(Opaque(kWhite));
    theme_->DrawMenuItemGlyph(TteMenuSubclass::kmscPopupMenu, GetCanvas(target_), {item, &glyph, state, kgmBitmap},
                              {item, 0}, "default");
    if (state == 0) {
      EXPECT_EQ(At(36, 26), 0x00C0FFu);
      EXPECT_EQ(At(35, 25), kWhite);
      EXPECT_EQ(At(44, 34), kWhite);
    } else {
      EXPECT_EQ(At(35, 25), 0x00C0FFu) << "lifted one pixel up and left";
      EXPECT_NE(At(44, 34), kWhite) << "the shadow below and right";
      EXPECT_NE(At(44, 34), 0x00C0FFu);
    }
  }
}

TEST_F(ThemeMsStylesTest, MenuItemsFillInTheMenuColours) {
  const std::uint32_t menu = Rgb(ColorToTeColor(theme_->MenuColor(), 0));
  const std::uint32_t hilight = Rgb(ColorToTeColor(theme_->MenuHilightColor(), 0));
  struct Case {
    std::uint16_t Part;
    std::uint32_t Middle;
  } cases[] = {{0x0000, menu}, {0x0100, hilight}, {0x0200, hilight}, {0x0300, menu}};
  for (const Case& c : cases) {
    target_.Fill(Opaque(kWhite));
    theme_->DrawMenuItem(TteMenuSubclass::kmscPopupMenu, GetCanvas(target_), {{10, 10, 50, 30}, c.Part}, "default");
    EXPECT_EQ(At(30, 20), c.Middle) << c.Part;
  }
}

// Count of pixels of Rect in a colour.
int CountOf(TteBitmap& Target, const TRect& Rect, std::uint32_t Color) {
  ::GdiFlush();
  int n = 0;
  for (int y = Rect.Top; y < Rect.Bottom; ++y)
    for (int x = Rect.Left; x < Rect.Right; ++x) n += Rgb(Target.Pixels(x, y)) == Color ? 1 : 0;
  return n;
}

TEST_F(ThemeMsStylesTest, ActiveCaptionTextHasItsShadowAndStaysInItsRoom) {
  Load(*theme_, StyleText("[Window.Caption(Active)]\r\nTextShadowType=single\r\nTextShadowOffset=1,1\r\n") +
                    "[Window.Caption]\r\nTextShadowColor=255 0 0\r\n");
  struct Case {
    bool Active;
    bool Shadow;
  } cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    target_.Fill(Opaque(0));
    TteWindowInfo info = Window(c.Active);
    info.Buttons = {kwbClose, kwbMinimize, kwbMaximize};
    info.Caption = u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    // Room: 120 - 2 x 3 - 3 x 20 = 54, so the text ends there.
    theme_->DrawWindowCaption(TteWindowSubclass::kwscNormal, GetCanvas(target_), {3, 3, 117, 23}, info, "default");
    EXPECT_GT(CountOf(target_, {3, 3, 54, 23}, kWhite), 0);
    EXPECT_EQ(CountOf(target_, {54, 0, 120, 30}, kWhite), 0) << "nothing beyond the room";
    EXPECT_EQ(CountOf(target_, {3, 3, 60, 25}, 0xFF0000) > 0, c.Shadow) << "active " << c.Active;
  }
}

// Registered after the built-in theme, the manager's stream loader hands the
// "KSMSSTL" data to this class, and a file of the extension to it too.
TEST(MsStylesRegistration, ManagerClaimsTheStoredStyle) {
  StartThemeEngine();
  RegisterMsStylesTheme();
  RegisterMsStylesTheme();
  int position = -1;
  for (int i = 0; i < ClassCount(); ++i) {
    if (Classes(i) == ThemeClassOf<TTeThemeMsStyles>()) {
      EXPECT_EQ(position, -1) << "registered once";
      position = i;
    }
  }
  ASSERT_GT(position, 0);
  EXPECT_EQ(Classes(0), ThemeClassOf<TteTheme>());
  TMemoryStream stream(StyleStream(StyleText()));
  std::unique_ptr<TteCustomTheme> theme = ThemeManager().LoadThemeFromStream(stream);
  auto* styles = dynamic_cast<TTeThemeMsStyles*>(theme.get());
  ASSERT_NE(styles, nullptr);
  EXPECT_EQ(styles->Name(), "Sample");
  EXPECT_EQ(FindClassForFile("C:\\styles\\light.MSSTYLES"), ThemeClassOf<TTeThemeMsStyles>());
}

}  // namespace
}  // namespace kestrune
