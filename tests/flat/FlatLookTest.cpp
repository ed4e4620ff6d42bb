/*
 * Checks how the flat theme fills a theme's colour and font tables for its two looks, Flat and
 * OfficeXP. Entries in the table get fixed values, and entries outside it keep what they held. Hue
 * and brightness shifts apply to OfficeXP colours and to the font colours of both looks. Each test
 * runs UpdateFlatColors or UpdateFlatFonts on fresh or prepared tables and compares entries.
 */
#include <gtest/gtest.h>

#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"
#include "themes/flat/FlatLook.h"

namespace kestrune {
namespace {

constexpr TColor Rgb(int Red, int Green, int Blue) {
  // Red goes in the low byte, green in the second and blue in the third, so Rgb(247, 222, 156) is
  // 0x009CDEF7.
  return static_cast<TColor>(Red | Green << 8 | Blue << 16);
}

using C = TteThemeColors;

struct TPaletteCase {
  int Index;
  TColor Flat;
  TColor OfficeXP;
};

TEST(FlatLook, PalettesFollowTheTable) {
  const TPaletteCase cases[] = {
      {C::CaptionNormal, Rgb(247, 222, 156), Rgb(0, 0, 255)},
      {C::CaptionInactive, clBtnFace, clBtnFace},
      {C::WindowBorder, Rgb(128, 128, 128), Rgb(128, 128, 128)},
      {C::Border, Rgb(160, 150, 131), clHighlight},
      {C::PanelDisabled, clBtnFace, clBtnFace},
      {C::ButtonHot, Rgb(235, 234, 225), Rgb(182, 189, 210)},
      {C::ButtonPressed, Rgb(51, 102, 153), Rgb(133, 146, 181)},
      {C::ButtonFocused, Rgb(51, 102, 153), Rgb(133, 146, 181)},
      {C::EditDisabled, clWhite, clWhite},
      {C::EditSelection, Rgb(133, 146, 181), Rgb(133, 146, 181)},
      {C::Grid, clWhite, clWhite},
  };
  for (const auto& c : cases) {
    // Fresh tables each round, so no entry carries over from an earlier case.
    TteThemeColors flat, officeXP;
    UpdateFlatColors(flat, TFlatLook::Flat, 0, 0);
    UpdateFlatColors(officeXP, TFlatLook::OfficeXP, 0, 0);
    EXPECT_EQ(flat.Colors(c.Index), c.Flat) << C::ColorName(c.Index);
    EXPECT_EQ(officeXP.Colors(c.Index), c.OfficeXP) << C::ColorName(c.Index);
  }
}

TEST(FlatLook, EntriesTheTableOmitsKeepTheirValue) {
  for (TFlatLook look : {TFlatLook::Flat, TFlatLook::OfficeXP}) {
    TteThemeColors fresh;
    UpdateFlatColors(fresh, look, 0, 0);
    // Entries the table omits stay 0 in a fresh table, and FlatPaletteColor gives no value for
    // them; BarDock set to red beforehand is still red afterwards.
    EXPECT_EQ(fresh.Colors(C::Hint), 0u);
    EXPECT_EQ(fresh.Colors(C::BarDock), 0u);
    EXPECT_FALSE(FlatPaletteColor(look, C::Hint));
    TteThemeColors kept;
    kept.SetColors(C::BarDock, clRed);
    UpdateFlatColors(kept, look, 0, 0);
    EXPECT_EQ(kept.Colors(C::BarDock), clRed);
  }
}

TEST(FlatLook, OnlyOfficeXPShiftsItsPalette) {
  TteThemeColors flat, officeXP;
  UpdateFlatColors(flat, TFlatLook::Flat, 40, 0);
  UpdateFlatColors(officeXP, TFlatLook::OfficeXP, 40, 0);
  // Flat ignores the hue shift of 40: its entries keep their table values.
  EXPECT_EQ(flat.Colors(C::ButtonHot), Rgb(235, 234, 225));
  EXPECT_EQ(flat.Colors(C::ButtonNormal), clBtnFace);
  const TColor shifted = ChangeColorHue(Rgb(182, 189, 210), 40);
  EXPECT_NE(shifted, Rgb(182, 189, 210));
  EXPECT_EQ(officeXP.Colors(C::ButtonHot), shifted);
  // Hue first, then brightness.
  TteThemeColors both;
  UpdateFlatColors(both, TFlatLook::OfficeXP, 40, 30);
  EXPECT_EQ(both.Colors(C::ButtonPressed), ChangeColorBrightness(ChangeColorHue(Rgb(133, 146, 181), 40), 30));
}

struct TFontCase {
  int Index;
  int Size;
  TColor Color;
  bool Bold;
};

void ExpectFont(const TteFont& Font, const TFontCase& Case, const char* Look) {
  // SCOPED_TRACE labels any failure with the look and the index; every checked font must be
  // Tahoma.
  SCOPED_TRACE(testing::Message() << Look << " font " << Case.Index);
  EXPECT_EQ(Font.Name(), "Tahoma");
  EXPECT_EQ(Font.Size(), Case.Size);
  EXPECT_EQ(Font.Color(), Case.Color);
  EXPECT_EQ(Font.Style().Contains(TFontStyle::fsBold), Case.Bold);
}

TEST(FlatLook, FontsFollowTheTable) {
  // Indexes 0 and 1 are 10-point bold and 2 and 3 are 8-point bold in both looks, with the colours
  // of 0 and 1 differing between looks; the other checked indexes are 8-point regular.
  const TFontCase flatCases[] = {
      {0, 10, clBlack, true},  {1, 10, clGray, true},  {2, 8, clWhite, true}, {3, 8, clSilver, true},
      {4, 8, clBlack, false},  {7, 8, clBlack, false}, {10, 8, clBlack, false}, {14, 8, clGray, false},
      {15, 8, clBlack, false}, {31, 8, clBlack, false}, {32, 8, clGray, false}, {33, 8, clWhite, false},
      {37, 8, clGray, false},  {41, 8, clGray, false}, {42, 8, clBlack, false}, {48, 8, clBlack, false},
      {65, 8, clGray, false},
  };
  const TFontCase officeXPCases[] = {
      {0, 10, clWhite, true}, {1, 10, clSilver, true}, {2, 8, clWhite, true}, {3, 8, clSilver, true},
      {12, 8, clBlack, false}, {14, 8, clGray, false}, {33, 8, clWhite, false}, {65, 8, clGray, false},
  };
  TteThemeFonts flat, officeXP;
  UpdateFlatFonts(flat, TFlatLook::Flat, 0, 0);
  UpdateFlatFonts(officeXP, TFlatLook::OfficeXP, 0, 0);
  for (const auto& c : flatCases) ExpectFont(flat.Fonts(c.Index), c, "flat");
  for (const auto& c : officeXPCases) ExpectFont(officeXP.Fonts(c.Index), c, "office xp");
}

TEST(FlatLook, FontsTheTableOmitsKeepTheirAttributes) {
  TteThemeFonts fonts;
  // These indexes lie outside the table: set to size 19 and red first, they must keep both after
  // OfficeXP is applied.
  for (int index : {5, 8, 9, 34, 49, 64}) {
    fonts.Fonts(index).SetSize(19);
    fonts.Fonts(index).SetColor(clRed);
  }
  UpdateFlatFonts(fonts, TFlatLook::OfficeXP, 0, 0);
  for (int index : {5, 8, 9, 34, 49, 64}) {
    EXPECT_EQ(fonts.Fonts(index).Size(), 19) << index;
    EXPECT_EQ(fonts.Fonts(index).Color(), clRed) << index;
  }
}

TEST(FlatLook, BothLooksShiftTheirFontColours) {
  for (TFlatLook look : {TFlatLook::Flat, TFlatLook::OfficeXP}) {
    TteThemeFonts fonts;
    // Font colours shift in both looks, unlike palette colours: index 14 goes from gray through
    // hue +40 and then brightness -50.
    UpdateFlatFonts(fonts, look, 40, -50);
    EXPECT_EQ(fonts.Fonts(14).Color(), ChangeColorBrightness(ChangeColorHue(clGray, 40), -50));
    EXPECT_NE(fonts.Fonts(14).Color(), clGray);
  }
}

}  // namespace
}  // namespace kestrune
