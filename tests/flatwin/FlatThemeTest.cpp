/*
 * Tests the two code-drawn themes, Flat and OfficeXP: their class configuration, registration
 * order, selection by format name through the engine, and initial palette and fonts. Most tests
 * draw single operations through TFlatTarget, a theme plus a 200 x 100 white bitmap, and probe
 * chosen pixels. The probes read 0xRRGGBB colours with alpha masked, after a GdiFlush so that
 * pending GDI drawing has reached the bitmap. Tests that touch the global class list or current
 * theme start the engine and register classes first. The last test sweeps every drawing operation
 * with empty rectangles and bitmapless glyphs across many kinds, states and parts, and counts
 * changed pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bitmap/TteBitmap.h"
#include "bitmap/TteColor.h"
#include "bitmap/win/BitmapCanvas.h"
#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "framework/core/Component.h"
#include "engine/win/ThemeEngineWin.h"
#include "tests/support/win/Pixels.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

using testing::ScreenRgb;
using C = TteThemeColors;

// These colours are compared against At, which returns red in the high byte. TColor stores the
// reverse: kFlatBorder 0xA09683 is the palette's 0x8396A0.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kPressed = 0x336699;       // 51, 102, 153
constexpr std::uint32_t kFlatBorder = 0xA09683;    // 160, 150, 131
constexpr std::uint32_t kFlatCaption = 0xF7DE9C;   // 247, 222, 156
constexpr std::uint32_t kFlatHot = 0xEBEAE1;       // 235, 234, 225

// A theme of class T and a white bitmap to draw it into.
template <typename T>
class TFlatTarget {
public:
  // Owns the theme and the 200 x 100 bitmap it draws into; the constructor leaves the bitmap
  // opaque white.
  TFlatTarget() : theme(CreateTheme<T>()) {
    bitmap.SetSize(200, 100);
    Clear();
  }
  void Clear() { bitmap.Fill(0xFF000000u | kWhite); }
  TCanvas& Canvas() { return GetCanvas(bitmap); }
  // GdiFlush runs before the read, since GDI may batch drawing calls. The alpha byte is masked so
  // results compare with the 24-bit constants.
  std::uint32_t At(int X, int Y) {
    ::GdiFlush();
    return bitmap.Pixels(X, Y) & 0xFFFFFFu;
  }
  std::unique_ptr<T> theme;
  TteBitmap bitmap;
};

// Both themes are built in and can neither save nor load files. OfficeXP's class derives from
// Flat's.
TEST(FlatTheme, ClassesAreBuiltInUnderTheirFormatNames) {
  EXPECT_EQ(TTeFlatTheme::GetFormatName(), "Flat");
  EXPECT_EQ(TTeOfficeXPTheme::GetFormatName(), "OfficeXP");
  for (TteThemeClass themeClass : {ThemeClassOf<TTeFlatTheme>(), ThemeClassOf<TTeOfficeXPTheme>()}) {
    const TteThemeConfig config = themeClass->GetConfig();
    EXPECT_TRUE(config.Builtin);
    EXPECT_FALSE(config.CanSave);
    EXPECT_FALSE(config.CanLoadFile);
  }
  EXPECT_TRUE(ThemeClassOf<TTeOfficeXPTheme>()->InheritsFrom(*ThemeClassOf<TTeFlatTheme>()));
}

// RegisterFlatThemes is called twice, yet Flat must appear only once. It must come after the
// visual-styles class, with OfficeXP directly after it.
TEST(FlatTheme, RegisteredAfterTheVisualStylesClassOnce) {
  StartThemeEngine();
  RegisterMsStylesTheme();
  RegisterFlatThemes();
  RegisterFlatThemes();
  // The -1 defaults make a missing class fail the ordering checks.
  int styles = -1, flat = -1, officeXP = -1, flatCount = 0;
  for (int i = 0; i < ClassCount(); ++i) {
    if (Classes(i) == ThemeClassOf<TTeThemeMsStyles>()) styles = i;
    if (Classes(i) == ThemeClassOf<TTeFlatTheme>()) flat = i, ++flatCount;
    if (Classes(i) == ThemeClassOf<TTeOfficeXPTheme>()) officeXP = i;
  }
  EXPECT_EQ(flatCount, 1);
  EXPECT_LT(styles, flat);
  EXPECT_EQ(officeXP, flat + 1);
}

// RemoveCurrentTheme first, so the selection must come from SetThemeBuilding. The name is matched
// without regard to case and reported back in its registered spelling. A name that is no format
// name, such as "Office XP", leaves the current theme as it was.
TEST(FlatTheme, SelectedByFormatNameThroughTheEngine) {
  StartThemeEngine();
  RegisterMsStylesTheme();
  RegisterFlatThemes();
  RemoveCurrentTheme();
  {
    // The block ends root's lifetime before the final RemoveCurrentTheme.
    TComponent root(nullptr);
    auto* engine = new TTeThemeEngine(&root);
    engine->SetThemeBuilding("flat");
    EXPECT_EQ(engine->ThemeBuilding(), "Flat");
    ASSERT_NE(CurrentTheme(), nullptr);
    EXPECT_EQ(CurrentTheme()->ThemeClass(), ThemeClassOf<TTeFlatTheme>());
    TteCustomTheme* flat = CurrentTheme();
    engine->SetThemeBuilding("Office XP");  // not a format name: nothing changes
    EXPECT_EQ(CurrentTheme(), flat);
    engine->SetThemeBuilding("officexp");
    EXPECT_EQ(engine->ThemeBuilding(), "OfficeXP");
    ASSERT_NE(CurrentTheme(), nullptr);
    EXPECT_EQ(CurrentTheme()->ThemeClass(), ThemeClassOf<TTeOfficeXPTheme>());
    EXPECT_EQ(FindBuiltinClass("OFFICEXP"), ThemeClassOf<TTeOfficeXPTheme>());
    EXPECT_EQ(FindBuiltinClass("Office XP"), nullptr);
  }
  RemoveCurrentTheme();
}

// Only entries the theme tables set are filled. Hint and BarDock stay 0, Flat's menu glyph column
// is 0 against OfficeXP's 21, and OfficeXP's border is the system highlight colour rather than a
// fixed value.
TEST(FlatTheme, CreationFillsOnlyTheTablesEntries) {
  auto flat = CreateTheme<TTeFlatTheme>();
  auto officeXP = CreateTheme<TTeOfficeXPTheme>();
  EXPECT_EQ(flat->MenuGlyphWidth(), 0);
  EXPECT_EQ(officeXP->MenuGlyphWidth(), 21);
  for (TteTheme* theme : {static_cast<TteTheme*>(flat.get()), static_cast<TteTheme*>(officeXP.get())}) {
    EXPECT_EQ(theme->Colors().Colors(C::Hint), 0u);
    EXPECT_EQ(theme->Colors().Colors(C::BarDock), 0u);
  }
  EXPECT_EQ(flat->Colors().Colors(C::Border), 0x8396A0u);  // stored as TColor (blue, green, red)
  EXPECT_EQ(officeXP->Colors().Colors(C::Border), clHighlight);
  // Office XP leaves the static-text fonts as a new font has them.
  EXPECT_EQ(officeXP->Fonts().Fonts(TteThemeFonts::StaticTextNormal).Size(), TteFont().Size());
  EXPECT_EQ(flat->Fonts().Fonts(TteThemeFonts::StaticTextNormal).Size(), 8);
}

// A hue shift of 40 leaves Flat's ButtonHot at its fixed colour. OfficeXP's moves to exactly
// ChangeColorHue of its previous value, which must differ from it.
TEST(FlatTheme, HueShiftLeavesTheFlatPaletteAndMovesOfficeXPs) {
  auto flat = CreateTheme<TTeFlatTheme>();
  auto officeXP = CreateTheme<TTeOfficeXPTheme>();
  const TColor officeHot = officeXP->Colors().Colors(C::ButtonHot);
  flat->SetDeltaHue(40);
  officeXP->SetDeltaHue(40);
  EXPECT_EQ(ScreenRgb(flat->Colors().Colors(C::ButtonHot)), kFlatHot);
  EXPECT_EQ(officeXP->Colors().Colors(C::ButtonHot), ChangeColorHue(officeHot, 40));
  EXPECT_NE(officeXP->Colors().Colors(C::ButtonHot), officeHot);
}

// The frame runs on the rectangle's first and last pixels, (10, 10) and (59, 39). Right and bottom
// are exclusive, so (60, 40) stays white.
TEST(FlatTheme, PressedButtonIsFilledAndFramedInBorder) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawButton(TteButtonSubclass::kbscPushButton, t.Canvas(), {{10, 10, 60, 40}, kbsPressed}, "default");
  EXPECT_EQ(t.At(35, 25), kPressed);
  EXPECT_EQ(t.At(10, 10), kFlatBorder);
  EXPECT_EQ(t.At(59, 39), kFlatBorder);
  EXPECT_EQ(t.At(60, 40), kWhite);
  // Kinds above 9 and empty rectangles draw nothing.
  t.Clear();
  // Subclass 10 is out of range and the second rectangle has Left > Right; neither may paint
  // anything.
  t.theme->DrawButton(static_cast<TteButtonSubclass>(10), t.Canvas(), {{10, 10, 60, 40}, kbsPressed}, "default");
  t.theme->DrawButton(TteButtonSubclass::kbscPushButton, t.Canvas(), {{60, 10, 10, 40}, kbsPressed}, "default");
  EXPECT_EQ(t.At(35, 25), kWhite);
  EXPECT_EQ(t.At(10, 10), kWhite);
}

// State 12 is mixed and pressed: border frame, ButtonFocused fill and an inner square. State 5,
// unchecked and normal, has a face fill with no mark, checked both at the centre and near the
// corner.
TEST(FlatTheme, CheckBoxMixedPressedAndUncheckedNormal) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawCheckBox(TteCheckBoxSubclass::kcscCheckBox, t.Canvas(), {{10, 10, 23, 23}, 12}, "default");
  EXPECT_EQ(t.At(10, 10), kFlatBorder);                       // frame
  EXPECT_EQ(t.At(11, 11), kPressed);                          // ButtonFocused fill
  EXPECT_EQ(t.At(16, 16), kFlatBorder);                       // the inner mixed square
  t.theme->DrawCheckBox(TteCheckBoxSubclass::kcscCheckBox, t.Canvas(), {{30, 10, 43, 23}, 5}, "default");
  EXPECT_EQ(t.At(30, 10), kFlatBorder);
  EXPECT_EQ(t.At(36, 16), ScreenRgb(clBtnFace));              // no mark
  EXPECT_EQ(t.At(33, 13), ScreenRgb(clBtnFace));
}

// State 0 is checked in the normal state; the two probes lie on the check stroke.
TEST(FlatTheme, CheckMarkDrawnInBorderForCheckedStates) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawCheckBox(TteCheckBoxSubclass::kcscCheckBox, t.Canvas(), {{10, 10, 23, 23}, 0}, "default");
  // Origin (15, 17): the stroke passes through (origin) and (origin + (4, -4)).
  EXPECT_EQ(t.At(15, 17), kFlatBorder);
  EXPECT_EQ(t.At(19, 13), kFlatBorder);
}

// OfficeXP's 21-pixel glyph column is face from x 0 to 20, with white from 21. Flat has no column:
// over a black prefill the whole item turns white, proving it paints rather than leaves white
// untouched.
TEST(FlatTheme, PopupItemColumnIs21PixelsInOfficeXPAndAbsentInFlat) {
  TFlatTarget<TTeOfficeXPTheme> office;
  office.theme->DrawMenuItem(TteMenuSubclass::kmscPopupMenu, office.Canvas(), {{0, 0, 150, 20}, 0}, "default");
  EXPECT_EQ(office.At(0, 10), ScreenRgb(clBtnFace));
  EXPECT_EQ(office.At(20, 10), ScreenRgb(clBtnFace));
  EXPECT_EQ(office.At(21, 10), kWhite);
  TFlatTarget<TTeFlatTheme> flat;
  flat.bitmap.Fill(0xFF000000u);  // black: the item must paint white over it
  flat.theme->DrawMenuItem(TteMenuSubclass::kmscPopupMenu, flat.Canvas(), {{0, 0, 150, 20}, 0}, "default");
  EXPECT_EQ(flat.At(0, 10), kWhite);
  EXPECT_EQ(flat.At(100, 10), kWhite);
}

// Frame pixel (0, 0) is border, two face columns follow, and the caption has its own frame at (3,
// 3). For a tool window the client rectangle is inset 3 on the sides and bottom and 19 at the top.
// Hit tests find the close button near the right of the caption, the caption elsewhere on it, the
// left edge at x 1 and nothing in the client.
TEST(FlatTheme, WindowFrameCaptionAndClient) {
  TFlatTarget<TTeFlatTheme> t;
  TteWindowInfo info;
  info.Rect = {0, 0, 200, 100};
  info.Active = true;
  info.Buttons = TteWindowButtons{}.Include(TteWindowButton::kwbClose);
  t.theme->DrawWindow(TteWindowSubclass::kwscNormal, t.Canvas(), info, "default");
  EXPECT_EQ(t.At(0, 0), kFlatBorder);
  EXPECT_EQ(t.At(1, 50), ScreenRgb(clBtnFace));
  EXPECT_EQ(t.At(2, 50), ScreenRgb(clBtnFace));
  EXPECT_EQ(t.At(3, 3), kFlatBorder);  // the caption's frame
  EXPECT_EQ(t.At(100, 12), kFlatCaption);
  EXPECT_EQ(t.At(100, 60), kWhite);    // the client is left to DrawWindowClient
  EXPECT_EQ(t.theme->GetWindowClientRect(TteWindowSubclass::kwscToolWindow, {0, 0, 200, 100}, "default"),
            (TRect{3, 19, 197, 97}));
  EXPECT_EQ(t.theme->HitTestWindow(TteWindowSubclass::kwscNormal, info, 180, 10, "default"), TteHitCode::khtClose);
  EXPECT_EQ(t.theme->HitTestWindow(TteWindowSubclass::kwscNormal, info, 100, 10, "default"), TteHitCode::khtCaption);
  EXPECT_EQ(t.theme->HitTestWindow(TteWindowSubclass::kwscNormal, info, 1, 50, "default"), TteHitCode::khtLeft);
  EXPECT_EQ(t.theme->HitTestWindow(TteWindowSubclass::kwscNormal, info, 100, 50, "default"), TteHitCode::khtNowhere);
}

// OfficeXP reports no window object, so windows are not drawn by it, while Flat answers each query
// as shown.
TEST(FlatTheme, OfficeXPHasNoWindowObjectButTheFlatLooksOtherwise) {
  auto officeXP = CreateTheme<TTeOfficeXPTheme>();
  auto flat = CreateTheme<TTeFlatTheme>();
  EXPECT_FALSE(officeXP->HasWindowObject(TteWindowSubclass::kwscNormal, "default"));
  EXPECT_TRUE(flat->HasWindowObject(TteWindowSubclass::kwscToolWindow, "default"));
  EXPECT_FALSE(flat->HasHintObject(0, "default"));
  EXPECT_TRUE(flat->HasScrollBarObject(0, "default"));
  EXPECT_FALSE(flat->HasScrollBarObject(1, "default"));
  EXPECT_TRUE(flat->IsButtonTransparent(TteButtonSubclass::kbscPushButton, "default"));
  EXPECT_FALSE(flat->IsPanelTransparent(0, "default"));
  EXPECT_TRUE(flat->IsLabelTransparent(0, "default"));
}

// The 8 x 8 glyph centred in (20, 20, 40, 40) sits at (26, 26). The bitmap is drawn at (25, 25)
// and its shadow at (27, 27), covering up to (34, 34). So (33, 33) is shadow only and (35, 35) is
// untouched. The caller's glyph pixels must come back unchanged.
TEST(FlatTheme, ShadowedToolGlyphLeavesTheCallersBitmapAlone) {
  TFlatTarget<TTeFlatTheme> t;
  TteBitmap glyph;
  glyph.SetSize(8, 8);
  glyph.Fill(0x800000FFu);  // half-transparent blue
  t.theme->DrawToolButtonGlyph(0, t.Canvas(), GlyphInfo({20, 20, 40, 40}, &glyph, 0, kgmBitmap),
                               PartRect({20, 20, 40, 40}, 0, 1), "default");
  EXPECT_EQ(glyph.Pixels(3, 3), 0x800000FFu);
  // Centred place (26, 26): the bitmap 1 left and up, the shadow 1 right and down.
  EXPECT_EQ(t.At(25, 25), 0x0000FFu);
  // The shadow is grey at partial strength over the white below.
  const std::uint32_t shadow = t.At(33, 33);
  // Equal channels mean grey. Partial strength keeps it between 0x80 and white.
  EXPECT_EQ(shadow & 0xFF, (shadow >> 8) & 0xFF);
  EXPECT_EQ(shadow & 0xFF, shadow >> 16);
  EXPECT_GT(shadow & 0xFF, 0x80u);
  EXPECT_LT(shadow & 0xFF, 0xFFu);
  EXPECT_EQ(t.At(35, 35), kWhite);
}

// The top line of the outline is broken under the caption rectangle (x 20 to 60), so x 40 on the
// top edge is white and x 80 is border.
TEST(FlatTheme, GroupBoxOutlineSkipsTheCaption) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawGroupBox(0, t.Canvas(), GroupBoxInfo({10, 20, 110, 90}, {20, 15, 60, 25}, 0), "default");
  EXPECT_EQ(t.At(40, 20), kWhite);
  EXPECT_EQ(t.At(80, 20), kFlatBorder);
}

// Items have a 21-pixel column; the menu background's column runs two wider, face through x 22. A
// 0x808080 frame covers both the first and the last pixel, and the black prefill shows the
// interior is painted.
TEST(FlatTheme, PopupMenuBackgroundColumnIsTwoWiderThanTheItems) {
  TFlatTarget<TTeOfficeXPTheme> t;
  t.bitmap.Fill(0xFF000000u);
  t.theme->DrawMenu(TteMenuSubclass::kmscPopupMenu, t.Canvas(), {0, 0, 150, 80}, "default");
  EXPECT_EQ(t.At(0, 40), 0x808080u);  // grey frame round the whole
  EXPECT_EQ(t.At(22, 40), ScreenRgb(clBtnFace));
  EXPECT_EQ(t.At(23, 40), kWhite);
  EXPECT_EQ(t.At(149, 79), 0x808080u);
}

// State 3 is the selected top tab: border on the left and top, face on its bottom row so it opens
// into the page. Unselected state 0 closes that row in border.
TEST(FlatTheme, SelectedTabLeavesItsPageEdgeOpen) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawTab(0, t.Canvas(), PartRect({10, 10, 60, 30}, 0, 3), "default");   // top tabs, selected
  EXPECT_EQ(t.At(10, 20), kFlatBorder);
  EXPECT_EQ(t.At(35, 10), kFlatBorder);
  EXPECT_EQ(t.At(35, 29), ScreenRgb(clBtnFace));  // the bottom line is open
  t.theme->DrawTab(0, t.Canvas(), PartRect({80, 10, 130, 30}, 0, 0), "default");  // not selected
  EXPECT_EQ(t.At(105, 29), kFlatBorder);
}

// Tool bar kind 2 is white with a grey left edge. Tool button state 2 is filled pressed and
// framed, while state 0 paints nothing.
TEST(FlatTheme, ToolBarAndToolButtons) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawToolBar(2, t.Canvas(), {0, 0, 100, 30}, "default");
  EXPECT_EQ(t.At(50, 15), kWhite);
  EXPECT_EQ(t.At(0, 15), 0x808080u);
  t.theme->DrawToolButton(0, t.Canvas(), PartRect({10, 5, 30, 25}, 0, 2), "default");
  EXPECT_EQ(t.At(20, 15), kPressed);
  EXPECT_EQ(t.At(10, 5), kFlatBorder);
  t.theme->DrawToolButton(0, t.Canvas(), PartRect({40, 5, 60, 25}, 0, 0), "default");  // normal: nothing
  EXPECT_EQ(t.At(50, 15), kWhite);
  EXPECT_EQ(t.At(40, 5), kWhite);
  // Checked (5): the pressed colour lightened by 10.
  t.theme->DrawToolButton(0, t.Canvas(), PartRect({70, 5, 90, 25}, 0, 5), "default");
  // State 5 is 0x336699 with each channel raised by 10: 0x33 + 10 = 0x3D, 0x66 + 10 = 0x70, 0x99 +
  // 10 = 0xA3.
  EXPECT_EQ(t.At(80, 15), 0x3D70A3u);
}

// The black prefill makes any unpainted pixel fail. Horizontal neighbours must differ, one white
// and one face, and the diagonal neighbour must match the first.
TEST(FlatTheme, ScrollTrackIsACheckerOfFaceAndWhite) {
  TFlatTarget<TTeFlatTheme> t;
  t.bitmap.Fill(0xFF000000u);
  t.theme->DrawScrollBarTrack(0, t.Canvas(), PartRect({0, 0, 16, 16}, 2, 0), "default");
  const std::uint32_t a = t.At(0, 0), b = t.At(1, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE((a == kWhite && b == ScreenRgb(clBtnFace)) || (b == kWhite && a == ScreenRgb(clBtnFace)));
  EXPECT_EQ(t.At(1, 1), a);
}

// Selection fills to the corner pixel, so it has no frame. The normal state draws a border frame
// with a white interior.
TEST(FlatTheme, EditSelectionFillsWithoutFrame) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawEdit(TteEditSubclass::kescEdit, t.Canvas(), {{0, 0, 40, 20}, kesSelection}, "default");
  EXPECT_EQ(t.At(0, 0), 0x8592B5u);  // 133, 146, 181
  EXPECT_EQ(t.At(20, 10), 0x8592B5u);
  t.theme->DrawEdit(TteEditSubclass::kescEdit, t.Canvas(), {{50, 0, 90, 20}, kesNormal}, "default");
  EXPECT_EQ(t.At(50, 0), kFlatBorder);
  EXPECT_EQ(t.At(70, 10), kWhite);
}

// One probe per subject: the fill its state chooses, inside a 40 x 20 rectangle.
TEST(FlatTheme, FillsBySubjectAndState) {
  // Each case below draws into r and checks only the probe pixel.
  const std::uint32_t face = ScreenRgb(clBtnFace);
  // The probe (18, 14) lies 8 in from r's left and 4 down from its top, inside any frame drawn on
  // r's edges.
  const TRect r{10, 10, 50, 30};
  using TDraw = void (*)(TTeFlatTheme&, TCanvas&, const TRect&);
  const struct {
    const char* Name;
    TDraw Draw;
    std::uint32_t Centre;
  } cases[] = {
      {"button hot", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawButton(TteButtonSubclass::kbscPushButton, c, {r, 1}, "default"); }, kFlatHot},
      {"button default", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawButton(TteButtonSubclass::kbscPushButton, c, {r, 6}, "default"); }, kPressed},
      {"header section pressed", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawHeaderSection(0, c, PartRect(r, 0, 1), "default"); }, kPressed},
      {"header section hot", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawHeaderSection(0, c, PartRect(r, 0, 4), "default"); }, kFlatHot},
      {"header section 7", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawHeaderSection(0, c, PartRect(r, 0, 7), "default"); }, kWhite},
      {"scroll button pressed", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawScrollBarButton(0, c, PartRect(r, 2, 1), "default"); }, kPressed},
      {"progress bar", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawProgressBarPart(0, c, PartRect(r, 2, 0), "default"); }, kFlatHot},
      {"progress frame", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawProgressBarPart(0, c, PartRect(r, 0, 0), "default"); }, face},
      {"progress beyond the bars", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawProgressBarPart(0, c, PartRect(r, 6, 0), "default"); }, kWhite},
      {"edit button pressed", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawEditButton(TteEditSubclass::kescComboBox, c, PartRect(r, 2, 1), "default"); }, kPressed},
      {"list item selected", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawListItem(0, c, {r, 2}, "default"); }, kFlatHot},
      {"grid cell focused", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawGridCell(0, c, PartRect(r, 3, 0), "default"); }, kPressed},
      {"grid fixed cell", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawGridCell(0, c, PartRect(r, 3, 1), "default"); }, face},
      {"tree item", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawTreeItem(0, c, {r, 0}, "default"); }, kWhite},
      {"group panel button pressed", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawGroupPanelButton(0, c, PartRect(r, 0, 2), "default"); }, kPressed},
      {"tool button 13", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawToolButton(0, c, PartRect(r, 13, 0), "default"); }, kFlatHot},
      {"menu bar item hot", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawMenuItem(TteMenuSubclass::kmscMenuBar, c, PartRect(r, 0, 1), "default"); }, kFlatHot},
      {"panel", [](TTeFlatTheme& t, TCanvas& c, const TRect& r) { t.DrawPanel(0, c, r, "default"); }, face},
  };
  // Each case gets a fresh target so no earlier drawing shows through; the case name tags any
  // failure.
  for (const auto& c : cases) {
    TFlatTarget<TTeFlatTheme> t;
    t.bitmap.Fill(0xFF000000u | kWhite);
    c.Draw(*t.theme, t.Canvas(), r);
    EXPECT_EQ(t.At(18, 14), c.Centre) << c.Name;
  }
}

// State 2 (checked, pressed) draws the border dot with pressed fill around it. State 6 (unchecked,
// hot) draws a hot fill and no dot at the centre.
TEST(FlatTheme, RadioButtonDotOnlyWhenChecked) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawCheckBox(TteCheckBoxSubclass::kcscRadioButton, t.Canvas(), {{10, 10, 23, 23}, 2}, "default");
  EXPECT_EQ(t.At(16, 16), kFlatBorder);  // checked: the inner dot
  EXPECT_EQ(t.At(16, 11), kPressed);     // pressed fill between outline and dot
  t.theme->DrawCheckBox(TteCheckBoxSubclass::kcscRadioButton, t.Canvas(), {{30, 10, 43, 23}, 6}, "default");
  EXPECT_EQ(t.At(36, 16), kFlatHot);     // unchecked hot: no dot
}

TEST(FlatTheme, StatusPanelSeparatorAndGrip) {
  TFlatTarget<TTeFlatTheme> t;
  // The separator and grip colour is the face shifted by -40.
  const std::uint32_t dark = ScreenRgb(ShiftSysColor(clBtnFace, -40));
  // State 0 draws a separator 2 pixels inside the right edge. State 2 draws face only. State 3
  // puts the grip's triangle in the lower right, leaving the upper left face.
  t.theme->DrawStatusPanel(0, t.Canvas(), {{0, 0, 60, 20}, 0}, "default");
  EXPECT_EQ(t.At(58, 10), dark);  // the separator inside the right edge
  EXPECT_EQ(t.At(30, 10), ScreenRgb(clBtnFace));
  t.theme->DrawStatusPanel(0, t.Canvas(), {{70, 0, 130, 20}, 2}, "default");
  EXPECT_EQ(t.At(128, 10), ScreenRgb(clBtnFace));  // state 2: fill only
  t.theme->DrawStatusPanel(0, t.Canvas(), {{140, 0, 160, 20}, 3}, "default");
  EXPECT_EQ(t.At(156, 16), dark);  // inside the grip's triangle
  EXPECT_EQ(t.At(145, 5), ScreenRgb(clBtnFace));
}

TEST(FlatTheme, CheckListMarks) {
  TFlatTarget<TTeFlatTheme> t;
  // A 13 x 13 box centred in 21 x 21 starts at (21 - 13) / 2 = 4. State 2 selects the focused
  // fill, and the mixed mark draws an inner square.
  t.theme->DrawListItemCheck(0, t.Canvas(), GlyphInfo({0, 0, 21, 21}, nullptr, 0, kcmMixed), {{0, 0, 21, 21}, 2},
                             "default");
  EXPECT_EQ(t.At(4, 4), kFlatBorder);   // the 13 x 13 box from (4, 4)
  EXPECT_EQ(t.At(5, 5), kPressed);      // selected item: focused fill
  EXPECT_EQ(t.At(10, 10), kFlatBorder); // mixed: the inner square
  EXPECT_EQ(t.At(2, 2), kWhite);
}

// Caption text starts 20 pixels in on normal windows, 5 on tool windows,
// in the active or inactive caption font.
TEST(FlatTheme, CaptionTextIndentAndFont) {
  const struct {
    TteWindowSubclass Kind;
    bool Active;
    int Indent;
    std::uint32_t Ink;
  } cases[] = {
      {TteWindowSubclass::kwscNormal, true, 20, 0x000000},
      {TteWindowSubclass::kwscToolWindow, true, 5, 0x000000},
      {TteWindowSubclass::kwscNormal, false, 20, 0x808080},
  };
  // Columns are scanned left to right from x 10, each over the full height. The first column
  // holding the ink colour must fall within 4 pixels past the indent.
  for (const auto& c : cases) {
    TFlatTarget<TTeFlatTheme> t;
    TteWindowInfo info;
    info.Rect = {0, 0, 200, 100};
    info.Active = c.Active;
    info.Caption = u"MMMMMMMM";
    // The caption rectangle starts at x 10, so the expected start is 10 + indent.
    t.theme->DrawWindowCaption(c.Kind, t.Canvas(), {10, 0, 190, 20}, info, "default");
    int firstInk = -1;
    for (int x = 10; x < 190 && firstInk < 0; ++x)
      for (int y = 0; y < 20; ++y)
        if (t.At(x, y) == c.Ink) { firstInk = x; break; }
    EXPECT_GE(firstInk, 10 + c.Indent) << c.Indent;
    EXPECT_LT(firstInk, 10 + c.Indent + 4) << c.Indent;
  }
}

TEST(FlatTheme, CaptionButtonEdgesByState) {
  TFlatTarget<TTeFlatTheme> t;
  t.theme->DrawWindowButton(TteWindowSubclass::kwscNormal, t.Canvas(),
                            WindowButtonInfo({10, 10, 32, 30}, TteWindowButton::kwbClose, 1), "default");
  // State 1 is hot. The light side is 0xEBEAE1 plus 100 per channel, clamped to white. The dark
  // side is 0xEBEAE1 minus 100: 0xEB - 0x64 = 0x87, 0xEA - 0x64 = 0x86, 0xE1 - 0x64 = 0x7D.
  EXPECT_EQ(t.At(10, 10), kFlatBorder);
  EXPECT_EQ(t.At(11, 15), kWhite);     // hot + 100, clamped: the raised edge's light side
  EXPECT_EQ(t.At(30, 15), 0x87867Du);  // hot - 100: its dark side
  EXPECT_EQ(t.At(13, 13), kFlatHot);
  t.theme->DrawWindowButton(TteWindowSubclass::kwscNormal, t.Canvas(),
                            WindowButtonInfo({40, 10, 62, 30}, TteWindowButton::kwbClose, 2), "default");
  // State 2 (pressed) takes its edges from the face instead, with the dark side (face - 100) at
  // the left.
  EXPECT_EQ(t.At(41, 15), ScreenRgb(ShiftSysColor(clBtnFace, -100)));  // pressed: reversed on the face
}

// Every drawing operation, any state, part and kind, given an empty
// rectangle or a glyph without bitmap: nothing drawn, nothing thrown.
template <typename T>
void DrawEverythingEmpty(TFlatTarget<T>& t, std::uint8_t A, std::uint8_t B) {
  // e is a zero-area rectangle at (40, 40). Every call gets it, or a rectangle-bearing glyph with
  // no bitmap, so nothing may reach the bitmap.
  T& th = *t.theme;
  TCanvas& c = t.Canvas();
  const TRect e{40, 40, 40, 40};
  const TteStateRect sr{e, A};
  const TtePartRect pr = PartRect(e, A, B);
  const TteGlyphInfo g = GlyphInfo(e, nullptr, A, B);
  // Bitmap marks (3 for every glyph kind) with a rectangle but no bitmap.
  const TteGlyphInfo nb = GlyphInfo({40, 40, 60, 60}, nullptr, A, kgmBitmap);
  const TteTextInfo text{e, u"x"};
  const std::string o = "default";
  th.DrawPanel(A, c, e, o);
  // A and B are passed raw as kinds, states and parts, reaching values up to 255. Only the edit,
  // menu, check box and window button kinds are reduced with % or &.
  th.DrawButton(static_cast<TteButtonSubclass>(A), c, sr, o);
  th.DrawButtonGlyph(static_cast<TteButtonSubclass>(A), c, g, sr, o);
  th.DrawCheckBox(static_cast<TteCheckBoxSubclass>(A & 1), c, {e, B}, o);
  th.DrawSplitter(A, c, e, o);
  th.DrawScrollBarButton(A, c, pr, o);
  th.DrawScrollBarTrack(A, c, pr, o);
  th.DrawProgressBarPart(A, c, pr, o);
  th.DrawTrackBarTrack(A, c, pr, o);
  th.DrawTrackBarThumb(A, c, pr, o);
  th.DrawHeader(A, c, e, o);
  th.DrawHeaderSection(A, c, pr, o);
  th.DrawHeaderSectionGlyph(A, c, g, pr, o);
  th.DrawStatusBar(A, c, e, o);
  th.DrawStatusPanel(A, c, sr, o);
  th.DrawStatusPanelGlyph(A, c, g, sr, o);
  th.DrawEdit(static_cast<TteEditSubclass>(A % 7), c, sr, o);
  th.DrawEditButton(static_cast<TteEditSubclass>(A % 7), c, pr, o);
  th.DrawGroupBox(A, c, GroupBoxInfo(e, e, A), o);
  th.DrawMemo(A, c, sr, o);
  th.DrawBox(A, c, sr, o);
  th.DrawMenu(static_cast<TteMenuSubclass>(A & 1), c, e, o);
  th.DrawMenuItem(static_cast<TteMenuSubclass>(A & 1), c, pr, o);
  th.DrawMenuItemGlyph(static_cast<TteMenuSubclass>(A & 1), c, g, pr, o);
  // Both bitmap glyph kinds are given a real 20 x 20 rectangle but no bitmap, for every glyph
  // operation.
  for (const TteGlyphInfo& glyph : {nb, GlyphInfo({40, 40, 60, 60}, nullptr, A, kgmBitmapPlain)}) {
    th.DrawButtonGlyph(TteButtonSubclass::kbscPushButton, c, glyph, sr, o);
    th.DrawHeaderSectionGlyph(A, c, glyph, pr, o);
    th.DrawStatusPanelGlyph(A, c, glyph, sr, o);
    th.DrawMenuItemGlyph(static_cast<TteMenuSubclass>(A & 1), c, glyph, pr, o);
    th.DrawToolButtonGlyph(A, c, glyph, pr, o);
  }
  th.DrawListItemCheck(A, c, nb, sr, o);
  th.DrawControlBar(A, c, e, o);
  th.DrawToolBar(A, c, e, o);
  th.DrawToolButton(A, c, pr, o);
  th.DrawToolButtonGlyph(A, c, g, pr, o);
  th.DrawScrollBox(A, c, e, o);
  th.DrawGroupPanel(A, c, pr, o);
  th.DrawGroupPanelCaption(A, c, sr, pr, o);
  th.DrawGroupPanelButton(A, c, pr, o);
  th.DrawTabPane(A, c, e, o);
  th.DrawTab(A, c, pr, o);
  th.DrawTabScrollButton(A, c, pr, o);
  th.DrawTabText(A, c, text, pr, o);
  th.DrawHeaderSectionText(A, c, text, pr, o);
  th.DrawList(A, c, e, o);
  th.DrawListItem(A, c, sr, o);
  th.DrawListItemCheck(A, c, g, sr, o);
  th.DrawTree(A, c, e, o);
  th.DrawTreeItem(A, c, sr, o);
  th.DrawGrid(A, c, e, o);
  th.DrawGridCell(A, c, pr, o);
  th.DrawWindowButton(TteWindowSubclass::kwscNormal, c, WindowButtonInfo(e, static_cast<TteWindowButton>(A % 13), B),
                      o);
}

// A runs 0, 3, ..., 255 (86 values) against ten values of B, including 12 and 255. All 860 sweeps
// draw into one bitmap, so a single stray pixel from any call is counted at the end.
template <typename T>
void ExpectNothingDrawnForEmptyInput() {
  TFlatTarget<T> t;
  for (int a = 0; a < 256; a += 3)
    for (int b : {0, 1, 2, 3, 4, 5, 6, 7, 12, 255}) DrawEverythingEmpty(t, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b));
  int changed = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) changed += t.At(x, y) != kWhite ? 1 : 0;
  EXPECT_EQ(changed, 0);
}

// Run for both themes, since OfficeXP may override Flat's drawing.
TEST(FlatTheme, EmptyRectanglesAndMissingBitmapsDrawNothing) {
  ExpectNothingDrawnForEmptyInput<TTeFlatTheme>();
  ExpectNothingDrawnForEmptyInput<TTeOfficeXPTheme>();
}

}  // namespace
}  // namespace kestrune
