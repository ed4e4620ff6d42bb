/*
 * Exercises the msstyles theme class on small styles built in memory: INI text plus images of
 * solid-colour frames, written out through TMsStylesData::WriteData and read back with
 * LoadFromStream. Every frame and section has its own colour, so drawing into a white 120 x 90
 * bitmap and reading one pixel shows which section, frame or fill a call chose. The fixture loads
 * the base style in SetUp; tests reload with extra sections through Load, and
 * ThemeMsStylesControlTest adds the control sections. Pixels are read through At or CountOf, which
 * flush GDI first. The last test covers registration with the theme manager.
 */
#include "themes/msstyles/win/ThemeMsStyles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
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

// Backdrop of every test. A probe that reads it back means nothing was drawn there.
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Key colour put into caption and thumb images. The tests expect pixels of this colour to leave
// what lies beneath visible.
constexpr std::uint32_t kMagenta = 0xFF00FF;

// 0x00RRGGBB of a pixel value.
std::uint32_t Rgb(TteColor Pixel) { return Pixel & 0xFFFFFFu; }
// Sets alpha to 0xFF. Probes compare only the RGB part through Rgb.
TteColor Opaque(std::uint32_t RgbValue) { return 0xFF000000u | RgbValue; }

// Frames of one solid colour each, stacked top to bottom.
std::unique_ptr<TteBitmap> Strip(const std::string& Name, std::int32_t Width, std::int32_t FrameHeight,
                                 const std::vector<std::uint32_t>& Colors) {
  // Frame i covers rows FrameHeight * i up to FrameHeight * (i + 1). For example, five colours
  // with 10-pixel frames give a 10 x 50 image whose third frame is rows 20 to 29.
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetName(Name);
  bitmap->SetSize(Width, FrameHeight * static_cast<std::int32_t>(Colors.size()));
  for (std::size_t i = 0; i < Colors.size(); ++i) {
    const std::int32_t top = FrameHeight * static_cast<std::int32_t>(i);
    bitmap->FillRect({0, top, Width, top + FrameHeight}, Opaque(Colors[i]));
  }
  return bitmap;
}

// Frames 1 to 5 of Button.Pushbutton. The same colours also fill the five track-bar thumb frames.
const std::vector<std::uint32_t> kButtonColors{0x101010, 0x202020, 0x303030, 0x404040, 0x505050};
// Four Window.CloseButton frames. CaptionButtonsByState expects caption-button state n to draw
// frame n + 1.
const std::vector<std::uint32_t> kCloseColors{0xA00000, 0xB00000, 0xC00000, 0xD00000};

// Images of the control sections below, present in every test style.
const std::vector<std::uint32_t> kToolColors{0x110000, 0x220000, 0x330000, 0x440000, 0x550000, 0x660000};
// Tab item frames: four colours, one per frame.
const std::vector<std::uint32_t> kTabColors{0x001100, 0x002200, 0x003300, 0x004400};
const std::vector<std::uint32_t> kHeaderColors{0x000011, 0x000022, 0x000033};
const std::vector<std::uint32_t> kGripColors{0x010203, 0x040506};
constexpr std::uint32_t kPaneColor = 0x0A0B0C;
constexpr std::uint32_t kStatusGripColor = 0x0D0E0F;
// Scroll-bar thumbs: per frame a cap, a middle and a foot, 4 pixels each
// along the thumb; the frame's middle tells the frames apart.
constexpr std::uint32_t kCap = 0xC0C000, kFoot = 0x00C0C0;
// One middle colour per thumb frame. The middle is what shows which frame a thumb state chose.
const std::vector<std::uint32_t> kThumbMiddles{0x800000, 0x008000, 0x000080, 0x808080};
// Single colour of every scroll-bar gripper frame, so any state shows the same gripper.
constexpr std::uint32_t kThumbGripColor = 0xFF8000;

// A thumb strip of four frames, stacked top to bottom, each Across pixels
// wide (vertical thumbs) or high (horizontal ones) and 12 pixels long.
std::unique_ptr<TteBitmap> ThumbStrip(const std::string& Name, bool Vertical, std::int32_t Across) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetName(Name);
  // Vertical frames are Across wide and 12 high; horizontal ones are 12 wide and Across high. Both
  // kinds stack four frames downward. With Across 8, that gives 8 x 48 and 12 x 32.
  const std::int32_t frameHeight = Vertical ? 12 : Across;
  bitmap->SetSize(Vertical ? Across : 12, frameHeight * 4);
  for (std::int32_t frame = 0; frame < 4; ++frame) {
    const std::int32_t top = frame * frameHeight;
    const std::uint32_t bands[3] = {kCap, kThumbMiddles[static_cast<std::size_t>(frame)], kFoot};
    for (std::int32_t band = 0; band < 3; ++band) {
      // Band b covers pixels 4b to 4b + 3 along the thumb: cap, then the frame's middle, then the
      // foot.
      const TRect rect = Vertical ? TRect{0, top + 4 * band, Across, top + 4 * band + 4}
                                  : TRect{4 * band, top, 4 * band + 4, top + frameHeight};
      bitmap->FillRect(rect, Opaque(bands[band]));
    }
    // Horizontal thumbs start with two keyed columns: a see-through notch.
    if (!Vertical) bitmap->FillRect({0, top, 2, top + frameHeight}, Opaque(kMagenta));
  }
  return bitmap;
}

// Each name pairs with an ImageFile entry of the test styles, for example tool.bmp with TOOL_BMP.
void AddControlImages(TteBitmapList& Bitmaps) {
  Bitmaps.Add(Strip("TOOL_BMP", 6, 6, kToolColors));
  Bitmaps.Add(Strip("TAB_BMP", 6, 6, kTabColors));
  Bitmaps.Add(Strip("HEADER_BMP", 6, 6, kHeaderColors));
  Bitmaps.Add(Strip("GRIP_BMP", 6, 6, kGripColors));
  Bitmaps.Add(Strip("PANE_BMP", 6, 6, {kPaneColor}));
  Bitmaps.Add(Strip("STATUSGRIP_BMP", 6, 6, {kStatusGripColor}));
  Bitmaps.Add(ThumbStrip("VTHUMB_BMP", true, 8));
  Bitmaps.Add(ThumbStrip("HTHUMB_BMP", false, 8));
  // Four 4 x 8 frames of one colour. This is the size the long-thumb case centres: rows 16 to 23
  // of a 40-pixel thumb.
  Bitmaps.Add(Strip("THUMBGRIP_BMP", 4, 8, {kThumbGripColor, kThumbGripColor, kThumbGripColor, kThumbGripColor}));
  // Track-bar thumbs: 55 x 100, so a frame is 55 x 20 stacked and 11 x 100 side by side.
  Bitmaps.Add(Strip("TRACKTHUMB_BMP", 55, 20, kButtonColors));
}

// The base style. CaptionBarHeight 20 and BorderWidth 3 give the frame metrics and client
// rectangle the tests check. Extra is appended after all of it, so a test can add sections or
// repeat one such as SysMetrics.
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

// Serialises Text together with the images every test style uses. WithButton false leaves out
// BUTTON_BMP.
std::vector<std::uint8_t> StyleStream(const std::string& Text, bool WithButton = true) {
  TMsStylesData data;
  data.SetThemeName("Sample");
  data.Ini().SetText(Text);
  // Caption: red when active, blue when inactive, its top-left pixel keyed.
  auto caption = Strip("CAPTION_BMP", 40, 10, {0xFF0000, 0x0000FF});
  // Keys the top-left pixel of both caption frames, at rows 0 and 10.
  caption->SetPixels(0, 0, Opaque(kMagenta));
  caption->SetPixels(0, 10, Opaque(kMagenta));
  data.Bitmaps().Add(std::move(caption));
  data.Bitmaps().Add(Strip("FRAME_BMP", 4, 4, {0x00FF00, 0x008000}));
  data.Bitmaps().Add(Strip("CLOSE_BMP", 10, 10, kCloseColors));
  if (WithButton) data.Bitmaps().Add(Strip("BUTTON_BMP", 10, 10, kButtonColors));
  AddControlImages(data.Bitmaps());
  TMemoryStream stream;
  data.WriteData(stream);
  return stream.Bytes();
}

class ThemeMsStylesTest : public ::testing::Test {
protected:
  void SetUp() override {
    theme_ = CreateTheme<TTeThemeMsStyles>();
    Load(*theme_, StyleText());
    // Same size as the window rectangle from Window, so a whole frame fits on the target.
    target_.SetSize(120, 90);
    target_.Fill(Opaque(kWhite));
  }
  static void Load(TTeThemeMsStyles& Theme, const std::string& Text, bool WithButton = true) {
    TMemoryStream stream(StyleStream(Text, WithButton));
    ASSERT_TRUE(Theme.LoadFromStream(stream));
  }
  // Flushes GDI before reading, because the theme draws through a GDI canvas on the bitmap.
  std::uint32_t At(int X, int Y) {
    ::GdiFlush();
    return Rgb(target_.Pixels(X, Y));
  }
  TteWindowInfo Window(bool Active) {
    TteWindowInfo info;
    info.Rect = {0, 0, 120, 90};
    info.Active = Active;
    // Close and system-menu buttons only. Tests that need more buttons replace this list.
    info.Buttons = {kwbClose, kwbSysMenu};
    return info;
  }

  std::unique_ptr<TTeThemeMsStyles> theme_;
  TteBitmap target_;
};

TEST_F(ThemeMsStylesTest, BuildReadsNameAndMetrics) {
  EXPECT_EQ(theme_->Name(), "Sample");
  EXPECT_EQ(theme_->FrameMetrics(), (TmsuxFrameMetrics{20, 17, 3, 3}));
  // Worked from the style: left 3 and right 120 - 3 = 117 from BorderWidth; top 3 + 20 = 23 from
  // border plus CaptionBarHeight; bottom 90 - 3 = 87.
  EXPECT_EQ(theme_->GetWindowClientRect(TteWindowSubclass::kwscNormal, {0, 0, 120, 90}, "default"),
            (TRect{3, 23, 117, 87}));
  ASSERT_NE(theme_->Objects(), nullptr);
  // Every known section gets an object even when the style omits it. So listview is not defined,
  // yet Section still returns an object for it.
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
  // With neither CaptionBarHeight nor BorderWidth in the style, the top comes from the class's
  // defaults.
  EXPECT_EQ(theme->GetWindowClientRect(TteWindowSubclass::kwscNormal, {0, 0, 300, 200}, "default").Top, 29);
}

TEST_F(ThemeMsStylesTest, StreamWithoutSignatureLeavesTheThemeAsItWas) {
  const TmsuxObjectSet* before = theme_->Objects();
  // Bytes without the stored-style signature. The load must report false and touch nothing.
  TMemoryStream stream(std::vector<std::uint8_t>{'N', 'O', 'T', 'A', 'S', 'T', 'Y', 'L', 'E'});
  EXPECT_FALSE(theme_->LoadFromStream(stream));
  EXPECT_EQ(theme_->Objects(), before);
  EXPECT_EQ(theme_->Name(), "Sample");
  EXPECT_TRUE(theme_->IsDefined("Button.Pushbutton"));
}

TEST_F(ThemeMsStylesTest, ConversionErrorFailsTheLoadAndKeepsTheTheme) {
  const TmsuxObjectSet* before = theme_->Objects();
  // "many" is not a number, so reading ImageCount throws EConvertError. The objects from SetUp
  // must survive.
  TMemoryStream stream(StyleStream(StyleText("[Spin.Up]\r\nImageCount=many\r\n")));
  EXPECT_THROW(theme_->LoadFromStream(stream), EConvertError);
  EXPECT_EQ(theme_->Objects(), before);
  // Still drawable: the objects point at live images.
  theme_->DrawButton(TteButtonSubclass::kbscPushButton, GetCanvas(target_), {{0, 0, 20, 20}, 1}, "default");
  // State 1 draws the second frame, as in ButtonStatesPickTheirFrames. That shows the kept objects
  // still reach their images.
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
    // x = 1, x = 118 and y = 88 each fall inside a 3-pixel border: left, right and bottom.
    EXPECT_EQ(At(1, 50), c.Border);
    EXPECT_EQ(At(118, 50), c.Border);
    EXPECT_EQ(At(60, 88), c.Border);
    EXPECT_EQ(At(60, 50), kWhite) << "the client area is not drawn";
  }
}

TEST_F(ThemeMsStylesTest, RegionLeavesOutKeyedCorners) {
  const TRegionHandle region = theme_->GetWindowRegion(TteWindowSubclass::kwscNormal, {0, 0, 120, 90}, "default");
  ASSERT_TRUE(region);
  // Only the keyed caption pixel at (0, 0) is cut out. Its neighbour (1, 0) stays in the region.
  EXPECT_FALSE(::PtInRegion(region.get(), 0, 0));
  EXPECT_TRUE(::PtInRegion(region.get(), 1, 0));
  EXPECT_TRUE(::PtInRegion(region.get(), 60, 10));
  EXPECT_TRUE(::PtInRegion(region.get(), 60, 50));
  EXPECT_TRUE(::PtInRegion(region.get(), 119, 89));
  // x = 120 lies just past the 0 to 119 columns of the window.
  EXPECT_FALSE(::PtInRegion(region.get(), 120, 50));
  // The border subclass yields no region at all.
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
    // Column 4 is just left of the button rectangle, which starts at x = 5.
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
  // The tray button has no section in the style, so nothing is drawn.
  EXPECT_EQ(At(90, 10), kWhite);
}

// Setting 30 and then 60 must equal setting 60 once. This shows each shift starts from the loaded
// data and does not add up. Setting 0 must restore the original pixel and menu colour.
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
  // TColor keeps red in the low byte, so "10 20 30" becomes 10 + (20 << 8) + (30 << 16).
  EXPECT_EQ(theme_->SysColors().GetColor(clBtnFace), TColor{10 + (20 << 8) + (30 << 16)});
  // Comes from FillColorHint=1 2 3 of Button.Pushbutton.
  EXPECT_EQ(theme_->Colors().Colors(TteThemeColors::ButtonNormal), TColor{1 + (2 << 8) + (3 << 16)});
  const TteFont& caption = theme_->Fonts().Fonts(TteThemeFonts::CaptionTextNormal);
  EXPECT_EQ(caption.Name(), "Tahoma");
  EXPECT_EQ(caption.Size(), 9);
  EXPECT_EQ(caption.Color(), TColor{0xFFFFFF});
  // TextColor=0 0 128 of Button.Pushbutton puts 128 into the blue byte: 128 << 16.
  EXPECT_EQ(theme_->Fonts().Fonts(TteThemeFonts::ButtonTextNormal).Color(), TColor{128 << 16});
}

TEST_F(ThemeMsStylesTest, EmptyThemeKeepsTheBaseColours) {
  auto base = CreateTheme<TteTheme>();
  auto theme = CreateTheme<TTeThemeMsStyles>();
  // Without BUTTON_BMP and with no pushbutton section, the theme counts as empty. Its SysMetrics
  // colours must not replace the base theme's.
  Load(*theme, "[SysMetrics]\r\nBtnFace=10 20 30\r\n[Window.Caption]\r\nImageFile=caption.bmp\r\n", false);
  EXPECT_TRUE(theme->IsEmptyTheme());
  EXPECT_EQ(theme->SysColors().GetColor(clBtnFace), base->SysColors().GetColor(clBtnFace));
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::ButtonNormal), base->Colors().Colors(TteThemeColors::ButtonNormal));
}

TEST_F(ThemeMsStylesTest, GroupBoxKeepsThePixelsUnderItsCaption) {
  // Box 10 to 100 by 10 to 80 with caption 20 to 60 by 5 to 15. Row 10 is the top border. Column
  // 30 lies under the caption and column 70 beside it.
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
  // The close button rectangle that the next hit test probes at (105, 10).
  EXPECT_EQ(close, (TRect{99, 4, 116, 21}));
  EXPECT_EQ(theme_->HitTestWindow(TteWindowSubclass::kwscNormal, info, 105, 10, "default"), TteHitCode::khtClose);
}

TEST_F(ThemeMsStylesTest, SaveAndLoadThroughAThemeFile) {
  // Uses TEMP if set, otherwise the current directory.
  const std::string path = (std::string(std::getenv("TEMP") ? std::getenv("TEMP") : ".")) + "\\kestrune_msdraw.theme";
  ASSERT_TRUE(theme_->SaveToFile(path));
  // A directory that does not exist makes SaveToFile return false instead of throwing.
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
  // Worked centring of the 8 x 8 glyph in the 40 x 20 item: left 20 + (40 - 8) / 2 = 36, top 20 +
  // (20 - 8) / 2 = 26.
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
      // (44, 34) lies just outside the unlifted glyph, which covers 36 to 43 by 26 to 33.
      EXPECT_NE(At(44, 34), kWhite) << "the shadow below and right";
      EXPECT_NE(At(44, 34), 0x00C0FFu);
    }
  }
}

TEST_F(ThemeMsStylesTest, MenuItemsFillInTheMenuColours) {
  // The alpha argument does not matter, because probes compare RGB only.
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
  // Compares RGB only, like At, after the same GDI flush.
  int n = 0;
  for (int y = Rect.Top; y < Rect.Bottom; ++y)
    for (int x = Rect.Left; x < Rect.Right; ++x) n += Rgb(Target.Pixels(x, y)) == Color ? 1 : 0;
  return n;
}

TEST_F(ThemeMsStylesTest, ActiveCaptionTextHasItsShadowAndStaysInItsRoom) {
  // Shadow type and offset are set only on the active caption section; the shadow colour is set on
  // the plain one. So only the active case should show red.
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
    // White caption text must appear inside the room left of x = 54.
    EXPECT_GT(CountOf(target_, {3, 3, 54, 23}, kWhite), 0);
    EXPECT_EQ(CountOf(target_, {54, 0, 120, 30}, kWhite), 0) << "nothing beyond the room";
    EXPECT_EQ(CountOf(target_, {3, 3, 60, 25}, 0xFF0000) > 0, c.Shadow) << "active " << c.Active;
  }
}

TEST_F(ThemeMsStylesTest, EditStatesTakeTheirFills) {
  Load(*theme_, StyleText("[edit]\r\nBgType=borderfill\r\nBorderSize=1\r\nBorderColor=0 0 0\r\nFillColor=255 255 255\r\n"
                          "[edit.edittext(disabled)]\r\nFillColor=200 200 200\r\n"
                          "[edit.edittext(readonly)]\r\nFillColor=230 230 200\r\n"
                          "[SysMetrics]\r\nHighlight=0 0 200\r\n"));
  struct Case {
    std::uint8_t State;
    std::uint32_t Middle;
  } cases[] = {{0, 0xFFFFFF}, {3, 0xFFFFFF}, {4, 0xC8C8C8}, {5, 0xE6E6C8}, {7, 0x123456}};
  for (const Case& c : cases) {
    target_.Fill(Opaque(0x123456));
    theme_->DrawEdit(TteEditSubclass::kescEdit, GetCanvas(target_), {{10, 10, 50, 30}, c.State}, "default");
    EXPECT_EQ(At(30, 20), c.Middle) << "state " << int(c.State);
  }
  // The disabled look borrows only the fill: the section keeps its own.
  EXPECT_EQ(theme_->Section("edit")->FillColor(), TColor{0xFFFFFF});
}

TEST_F(ThemeMsStylesTest, AStateWithoutAFillOfItsOwnKeepsTheSections) {
  // A combo box style with no disabled section, and a read-only one that
  // names no colour: neither may leave the box unpainted.
  Load(*theme_, StyleText("[combobox]\r\nBgType=borderfill\r\nBorderSize=1\r\nBorderColor=0 0 0\r\n"
                          "FillColor=255 255 255\r\n"
                          "[edit]\r\nBgType=borderfill\r\nBorderSize=1\r\nBorderColor=0 0 0\r\nFillColor=250 250 250\r\n"
                          "[edit.edittext(readonly)]\r\nTextColor=1 2 3\r\n"));
  struct Case {
    TteEditSubclass Kind;
    std::uint8_t State;
    std::uint32_t Middle;
  } cases[] = {{TteEditSubclass::kescComboBoxRight, 4, 0xFFFFFF}, {TteEditSubclass::kescEdit, 5, 0xFAFAFA}};
  for (const Case& c : cases) {
    target_.Fill(Opaque(0x123456));
    theme_->DrawEdit(c.Kind, GetCanvas(target_), {{10, 10, 50, 30}, c.State}, "default");
    EXPECT_EQ(At(30, 20), c.Middle) << "state " << int(c.State);
  }
}

// Sections of tool bars, tabs, headers and status bars, each told apart by
// its own image or fill colour.
std::string ControlText() {
  // Adds one section per control part on top of the base style. Images distinguish frames, and
  // plain fills distinguish sections.
  return StyleText(
      "[toolbar.button]\r\nImageFile=tool.bmp\r\nImageCount=6\r\nImageLayout=vertical\r\n"
      "[toolbar.separator]\r\nFillColor=0 160 0\r\n"
      "[toolbar.splitbutton]\r\nFillColor=0 0 160\r\n"
      "[toolbar.splitbuttondropdown]\r\nFillColor=160 160 0\r\n"
      "[toolbar.dropdownbutton]\r\nFillColor=0 160 160\r\n"
      "[rebar]\r\nFillColor=1 1 1\r\n"
      "[rebar.gripper]\r\nImageFile=grip.bmp\r\nImageCount=2\r\nImageLayout=vertical\r\n"
      "[rebar.grippervert]\r\nFillColor=160 0 160\r\n"
      "[tab]\r\nFillColor=2 2 2\r\n"
      "[tab.pane]\r\nFillColor=30 60 90\r\n"
      "[tab.toptabitem]\r\nImageFile=tab.bmp\r\nImageCount=4\r\nImageLayout=vertical\r\n"
      "[tab.toptabitemleftedge]\r\nFillColor=90 60 30\r\n"
      "[header]\r\nFillColor=70 80 90\r\n"
      "[header.headeritem]\r\nImageFile=header.bmp\r\nImageCount=3\r\nImageLayout=vertical\r\n"
      "[status]\r\nFillColor=100 110 120\r\n"
      "[status.pane]\r\nImageFile=pane.bmp\r\n"
      "[status.gripperpane]\r\nFillColor=130 140 150\r\n"
      "[status.gripper]\r\nImageFile=statusgrip.bmp\r\nSizingType=TrueSize\r\n");
}

class ThemeMsStylesControlTest : public ThemeMsStylesTest {
protected:
  void SetUp() override {
    ThemeMsStylesTest::SetUp();
    // The base SetUp runs first, so a theme already exists. The reload replaces its style with the
    // control sections.
    Load(*theme_, ControlText());
  }
};

TEST_F(ThemeMsStylesControlTest, ControlPartsPickTheirSectionAndFrame) {
  using TDraw = std::function<void(TTeThemeMsStyles&, TCanvas&, const TRect&)>;
  const auto tool = [](std::uint8_t Part, std::uint8_t State) -> TDraw {
    return [=](TTeThemeMsStyles& t, TCanvas& c, const TRect& r) { t.DrawToolButton(0, c, PartRect(r, Part, State), ""); };
  };
  const auto tab = [](std::uint8_t Part, std::uint8_t State) -> TDraw {
    return [=](TTeThemeMsStyles& t, TCanvas& c, const TRect& r) { t.DrawTab(0, c, PartRect(r, Part, State), ""); };
  };
  const auto header = [](std::uint8_t State) -> TDraw {
    return [=](TTeThemeMsStyles& t, TCanvas& c, const TRect& r) { t.DrawHeaderSection(0, c, PartRect(r, 0, State), ""); };
  };
  const auto panel = [](std::uint8_t State) -> TDraw {
    return [=](TTeThemeMsStyles& t, TCanvas& c, const TRect& r) { t.DrawStatusPanel(0, c, {r, State}, ""); };
  };
  struct Case {
    const char* Name;
    TDraw Draw;
    std::uint32_t Middle;  // kWhite: nothing drawn
  } cases[] = {
      {"tool button normal", tool(0, 0), kToolColors[0]},
      {"tool button hot", tool(0, 1), kToolColors[1]},
      {"tool button pressed", tool(0, 2), kToolColors[2]},
      {"tool button state 3", tool(0, 3), kToolColors[3]},
      {"tool button state 4", tool(0, 4), kToolColors[4]},
      {"tool button state 5", tool(0, 5), kToolColors[4]},
      {"tool button state 6", tool(0, 6), kToolColors[5]},
      {"tool button state 7", tool(0, 7), kToolColors[2]},
      {"tool button state 8", tool(0, 8), kWhite},
      {"tool part 6", tool(6, 1), kToolColors[1]},
      {"tool part 7", tool(7, 0), kToolColors[0]},
      {"tool part 8", tool(8, 6), kToolColors[5]},
      {"separator", tool(1, 0), 0x00A000},
      {"part 2", tool(2, 0), kWhite},
      {"split button", tool(3, 0), 0x0000A0},
      {"split button drop-down", tool(4, 0), 0xA0A000},
      {"drop-down button", tool(5, 0), 0x00A0A0},
      {"rebar gripper, any state", tool(13, 3), kGripColors[0]},
      {"vertical rebar gripper", tool(14, 0), 0xA000A0},
      {"tab normal", tab(0, 0), kTabColors[0]},
      {"tab hot", tab(0, 1), kTabColors[1]},
      {"tab state 2", tab(0, 2), kTabColors[3]},
      {"tab state 3", tab(0, 3), kTabColors[2]},
      {"tab state 4", tab(0, 4), kTabColors[2]},
      {"tab state 5", tab(2, 5), kTabColors[3]},
      {"tab state 6", tab(0, 6), kWhite},
      {"tab at the left edge", tab(1, 0), 0x5A3C1E},
      {"header item state 0", header(0), kHeaderColors[0]},
      {"header item state 1", header(1), kHeaderColors[2]},
      {"header item state 2", header(2), kHeaderColors[0]},
      {"header item state 3", header(3), kHeaderColors[1]},
      {"header item state 4", header(4), kHeaderColors[1]},
      {"header item state 5", header(5), kHeaderColors[2]},
      {"header item state 6", header(6), kHeaderColors[0]},
      {"header item state 7", header(7), kWhite},
      {"status pane", panel(0), kPaneColor},
      {"status pane, state 1", panel(1), kPaneColor},
      {"status gripper pane", panel(2), 0x828C96},
      {"status gripper", panel(3), kStatusGripColor},
      {"status state 4", panel(4), kWhite},
      {"tab pane",
       [](TTeThemeMsStyles& t, TCanvas& c, const TRect& r) { t.DrawTabPane(0, c, r, ""); }, 0x1E3C5A},
      {"header", [](TTeThemeMsStyles& t, TCanvas& c, const TRect& r) { t.DrawHeader(0, c, r, ""); }, 0x46505A},
      {"status bar", [](TTeThemeMsStyles& t, TCanvas& c, const TRect& r) { t.DrawStatusBar(0, c, r, ""); }, 0x646E78},
  };
  // Rectangle 10 to 30 on both axes with the right edge exclusive, so columns 9 and 30 lie just
  // outside it.
  for (const Case& c : cases) {
    target_.Fill(Opaque(kWhite));
    c.Draw(*theme_, GetCanvas(target_), {10, 10, 30, 30});
    EXPECT_EQ(At(20, 20), c.Middle) << c.Name;
    EXPECT_EQ(At(9, 20), kWhite) << c.Name << ": nothing outside the rectangle";
    EXPECT_EQ(At(30, 20), kWhite) << c.Name << ": nothing outside the rectangle";
  }
  // The tab pane client rectangle is inset by 1; the status bar's by 2.
  EXPECT_EQ(theme_->GetTabClientRect(0, {10, 10, 30, 30}, ""), (TRect{11, 11, 29, 29}));
  EXPECT_EQ(theme_->GetStatusBarClientRect(0, {10, 10, 30, 30}, ""), (TRect{12, 12, 28, 28}));
}

TEST_F(ThemeMsStylesControlTest, StatusGripperStandsUnscaledInTheMiddle) {
  theme_->DrawStatusPanel(0, GetCanvas(target_), {{10, 10, 30, 40}, 3}, "");
  // The 6 x 6 image centred in 20 x 30: columns 17 to 22, rows 22 to 27.
  EXPECT_EQ(At(17, 22), kStatusGripColor);
  EXPECT_EQ(At(22, 27), kStatusGripColor);
  EXPECT_EQ(At(16, 22), kWhite);
  EXPECT_EQ(At(17, 21), kWhite);
  EXPECT_EQ(At(23, 27), kWhite);
  EXPECT_EQ(At(22, 28), kWhite);
}

TEST_F(ThemeMsStylesTest, TrackBarThumbSizeIsTheFrameOfATrueSizeThumb) {
  // TRACKTHUMB_BMP is 55 x 100 with five frames. Vertical layout makes a frame 55 x 20. ThumbTop
  // names no layout and gets side-by-side frames of 11 x 100.
  Load(*theme_, StyleText("[TrackBar]\r\nFillColor=1 1 1\r\n"
                          "[TrackBar.Thumb]\r\nImageFile=trackthumb.bmp\r\nImageCount=5\r\nImageLayout=vertical\r\n"
                          "SizingType=TrueSize\r\n"
                          "[TrackBar.ThumbTop]\r\nImageFile=trackthumb.bmp\r\nImageCount=5\r\nSizingType=TrueSize\r\n"
                          "[TrackBar.ThumbVert]\r\nImageFile=trackthumb.bmp\r\nImageCount=5\r\nImageLayout=vertical\r\n"
                          "[TrackBar.ThumbLeft]\r\nSizingType=TrueSize\r\nFillColor=1 1 1\r\n"));
  struct Case {
    std::uint8_t Part;
    TPoint Size;
  } cases[] = {
      {3, {55, 20}},   // stacked frames, larger than the 10 x 10 probe
      {5, {11, 100}},  // side by side
      {0, {0, 0}},     // stretched, so no size of its own
      {2, {0, 0}},     // true size but no image
      {1, {0, 0}},     // not in the style
      {9, {0, 0}},     // no such part
  };
  for (const Case& c : cases) {
    EXPECT_EQ(theme_->GetTrackBarThumbSize(0, PartRect({0, 0, 40, 40}, c.Part, 2), ""), c.Size) << int(c.Part);
  }
}

// Scroll-bar thumbs with a cap and a foot of 4 pixels each: a thumb long
// enough gets them unscaled around a stretched middle; a thumb shorter than
// its image is drawn whole at the image's length and squeezed, so its middle
// still shows between cap and foot.
TEST_F(ThemeMsStylesTest, ScrollThumbsTooShortForTheirMarginsAreSqueezedWhole) {
  // Vertical thumbs keep 4-pixel top and bottom margins; horizontal ones keep 4-pixel left and
  // right margins.
  Load(*theme_, StyleText("[ScrollBar.ArrowBtn]\r\nFillColor=1 1 1\r\n"
                          "[ScrollBar.ThumbBtnVert]\r\nImageFile=vthumb.bmp\r\nImageCount=4\r\nImageLayout=vertical\r\n"
                          "SizingMargins=0, 0, 4, 4\r\n"
                          "[ScrollBar.ThumbBtnHorz]\r\nImageFile=hthumb.bmp\r\nImageCount=4\r\nImageLayout=vertical\r\n"
                          "SizingMargins=4, 4, 0, 0\r\n"
                          "[ScrollBar.GripperVert]\r\nImageFile=thumbgrip.bmp\r\nImageCount=4\r\nImageLayout=vertical\r\n"
                          "SizingType=TrueSize\r\n"));
  struct Probe {
    std::int32_t Along;  // pixels from the thumb's start
    std::uint32_t Color;
  };
  struct Case {
    const char* Name;
    bool Vertical;
    std::int32_t Length;
    std::uint8_t State;
    std::vector<Probe> Probes;
  } cases[] = {
      // 40 long: cap 0-3, middle 4-35 with the 4 x 8 gripper over rows 16-23, foot 36-39.
      {"vertical, long", true, 40, 0, {{0, kCap}, {3, kCap}, {4, kThumbMiddles[0]}, {15, kThumbMiddles[0]},
                                       {16, kThumbGripColor}, {23, kThumbGripColor}, {24, kThumbMiddles[0]},
                                       {35, kThumbMiddles[0]}, {36, kFoot}, {39, kFoot}}},
      {"vertical, long, state 2", true, 40, 2, {{10, kThumbMiddles[1]}, {36, kFoot}}},
      {"vertical, long, state 1", true, 40, 1, {{10, kThumbMiddles[2]}}},
      // 6 long: the 12 rows squeezed to 6, two of each band; the gripper
      // (8 long) does not fit.
      {"vertical, squeezed", true, 6, 0, {{0, kCap}, {1, kCap}, {2, kThumbMiddles[0]}, {3, kThumbMiddles[0]},
                                          {4, kFoot}, {5, kFoot}, {6, kWhite}}},
      {"vertical, squeezed, state 3", true, 6, 3, {{2, kThumbMiddles[3]}, {3, kThumbMiddles[3]}}},
      {"horizontal, long", false, 30, 0, {{0, kWhite}, {1, kWhite}, {2, kCap}, {3, kCap}, {4, kThumbMiddles[0]}, {25, kThumbMiddles[0]},
                                          {26, kFoot}, {29, kFoot}}},
      // Squeezed through a temporary cleared to nothing: the notch stays see-through.
      {"horizontal, squeezed", false, 6, 0, {{0, kWhite}, {1, kCap}, {2, kThumbMiddles[0]}, {3, kThumbMiddles[0]},
                                             {4, kFoot}, {5, kFoot}, {6, kWhite}}},
  };
  for (const Case& c : cases) {
    target_.Fill(Opaque(kWhite));
    // Eight pixels across, matching the 8-pixel thumb images, and Length along.
    const TRect rect = c.Vertical ? TRect{20, 10, 28, 10 + c.Length} : TRect{10, 20, 10 + c.Length, 28};
    // Part 9 is the vertical thumb and part 8 the horizontal one.
    theme_->DrawScrollBarButton(0, GetCanvas(target_), PartRect(rect, c.Vertical ? 9 : 8, c.State), "");
    for (const Probe& p : c.Probes) {
      // Column or row 24 is the middle of the 20 to 28 band across the thumb.
      const int x = c.Vertical ? 24 : rect.Left + p.Along;
      const int y = c.Vertical ? rect.Top + p.Along : 24;
      EXPECT_EQ(At(x, y), p.Color) << c.Name << " at " << p.Along;
    }
  }
}

// Registered after the built-in theme, the manager's stream loader hands the
// "KSMSSTL" data to this class, and a file of the extension to it too.
TEST(MsStylesRegistration, ManagerClaimsTheStoredStyle) {
  StartThemeEngine();
  RegisterMsStylesTheme();
  // The second registration must not add a second entry; the loop below checks this.
  RegisterMsStylesTheme();
  int position = -1;
  for (int i = 0; i < ClassCount(); ++i) {
    if (Classes(i) == ThemeClassOf<TTeThemeMsStyles>()) {
      EXPECT_EQ(position, -1) << "registered once";
      position = i;
    }
  }
  // Above 0 because the built-in theme class keeps position 0.
  ASSERT_GT(position, 0);
  EXPECT_EQ(Classes(0), ThemeClassOf<TteTheme>());
  TMemoryStream stream(StyleStream(StyleText()));
  std::unique_ptr<TteCustomTheme> theme = ThemeManager().LoadThemeFromStream(stream);
  auto* styles = dynamic_cast<TTeThemeMsStyles*>(theme.get());
  ASSERT_NE(styles, nullptr);
  EXPECT_EQ(styles->Name(), "Sample");
  // The extension is matched whatever its case.
  EXPECT_EQ(FindClassForFile("C:\\styles\\light.MSSTYLES"), ThemeClassOf<TTeThemeMsStyles>());
}

}  // namespace
}  // namespace kestrune
