/*
 * Sets up the flat and Office XP looks of a theme. One shared table gives each palette index a
 * colour per look. Font tables give ranges of font indices a Tahoma size, colour and boldness.
 * UpdateFlatColors and UpdateFlatFonts write these tables into a theme, and FlatPaletteColor
 * answers for a single index.
 */
#include "themes/flat/FlatLook.h"

#include <array>

namespace kestrune {
namespace {

constexpr TColor Rgb(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue) {
  // Red sits in the low byte and blue in bits 16 to 23: Rgb(0, 0, 255) is 0xFF0000.
  return static_cast<TColor>(Red) | static_cast<TColor>(Green) << 8 | static_cast<TColor>(Blue) << 16;
}

struct TPaletteEntry {
  int Index;
  TColor Flat;
  TColor OfficeXP;
};

using C = TteThemeColors;

// Hint (17) and BarDock (21) belong to neither look.
constexpr std::array<TPaletteEntry, 20> kPalette{{
    {C::CaptionNormal, Rgb(247, 222, 156), Rgb(0, 0, 255)},
    {C::CaptionInactive, clBtnFace, clBtnFace},
    {C::WindowBorder, Rgb(128, 128, 128), Rgb(128, 128, 128)},
    {C::Window, clBtnFace, clBtnFace},
    {C::Border, Rgb(160, 150, 131), clHighlight},
    {C::PanelNormal, clBtnFace, clBtnFace},
    {C::PanelDisabled, clBtnFace, clBtnFace},
    {C::ButtonNormal, clBtnFace, clBtnFace},
    {C::ButtonHot, Rgb(235, 234, 225), Rgb(182, 189, 210)},
    {C::ButtonPressed, Rgb(51, 102, 153), Rgb(133, 146, 181)},
    {C::ButtonFocused, Rgb(51, 102, 153), Rgb(133, 146, 181)},
    {C::ButtonDisabled, clBtnFace, clBtnFace},
    {C::EditNormal, clWhite, clWhite},
    {C::EditHot, clWhite, clWhite},
    {C::EditFocused, clWhite, clWhite},
    {C::EditDisabled, clWhite, clWhite},
    {C::EditSelection, Rgb(133, 146, 181), Rgb(133, 146, 181)},
    {C::List, clWhite, clWhite},
    {C::Tree, clWhite, clWhite},
    {C::Grid, clWhite, clWhite},
}};

struct TFontEntry {
  int First;
  int Last;
  int Size;
  TColor Color;
  bool Bold;
};

// Applied in order: later rows override earlier ones where ranges meet.
constexpr std::array<TFontEntry, 10> kFlatFonts{{
    {0, 0, 10, clBlack, true},
    {1, 1, 10, clGray, true},
    {2, 2, 8, clWhite, true},
    {3, 3, 8, clSilver, true},
    {4, 7, 8, clBlack, false},
    {10, 13, 8, clBlack, false},
    {14, 14, 8, clGray, false},
    {15, 31, 8, clBlack, false},
    {33, 33, 8, clWhite, false},
    {42, 48, 8, clBlack, false},
}};

// Office XP leaves the static-text fonts (4 to 7) alone.
constexpr std::array<TFontEntry, 9> kOfficeXPFonts{{
    {0, 0, 10, clWhite, true},
    {1, 1, 10, clSilver, true},
    {2, 2, 8, clWhite, true},
    {3, 3, 8, clSilver, true},
    {10, 13, 8, clBlack, false},
    {14, 14, 8, clGray, false},
    {15, 31, 8, clBlack, false},
    {33, 33, 8, clWhite, false},
    {42, 48, 8, clBlack, false},
}};

// Disabled edit, menu, tool and popup-menu text: grey in both looks.
constexpr std::array<int, 4> kGreyTextFonts{32, 37, 41, 65};

void SetFont(TteFont& Font, int Size, TColor Color, bool Bold) {
  Font.SetName("Tahoma");
  Font.SetSize(Size);
  Font.SetColor(Color);
  TFontStyles style;
  if (Bold) style.Include(TFontStyle::fsBold);
  // The style is rebuilt from empty, so a non-bold entry clears any bold or other style the font
  // had.
  Font.SetStyle(style);
}

template <std::size_t N>
void ApplyFontTable(TteThemeFonts& Fonts, const std::array<TFontEntry, N>& Table) {
  // Each row sets every index from First to Last inclusive.
  for (const TFontEntry& entry : Table) {
    for (int index = entry.First; index <= entry.Last; ++index)
      SetFont(Fonts.Fonts(index), entry.Size, entry.Color, entry.Bold);
  }
}

}  // namespace

std::optional<TColor> FlatPaletteColor(TFlatLook Look, int Index) {
  for (const TPaletteEntry& entry : kPalette) {
    // Linear search over the 20 entries; an index not listed, such as 17 or 21, gives no colour.
    if (entry.Index == Index) return Look == TFlatLook::Flat ? entry.Flat : entry.OfficeXP;
  }
  return std::nullopt;
}

void UpdateFlatColors(TteThemeColors& Colors, TFlatLook Look, std::int32_t DeltaHue,
                      std::int32_t DeltaBrightness) {
  for (const TPaletteEntry& entry : kPalette)
    Colors.SetColors(entry.Index, Look == TFlatLook::Flat ? entry.Flat : entry.OfficeXP);
  // The Flat look keeps its table colours; only Office XP shifts them by the hue and brightness
  // deltas.
  if (Look == TFlatLook::Flat) return;
  Colors.ChangeHue(DeltaHue);
  Colors.ChangeBrightness(DeltaBrightness);
}

void UpdateFlatFonts(TteThemeFonts& Fonts, TFlatLook Look, std::int32_t DeltaHue, std::int32_t DeltaBrightness) {
  if (Look == TFlatLook::Flat)
    ApplyFontTable(Fonts, kFlatFonts);
  else
    ApplyFontTable(Fonts, kOfficeXPFonts);
  // These four indices lie outside both tables and are set here to grey, 8-point, plain, in either
  // look.
  for (int index : kGreyTextFonts) SetFont(Fonts.Fonts(index), 8, clGray, false);
  // Unlike the colours, the fonts take the hue and brightness deltas in both looks.
  Fonts.ChangeHue(DeltaHue);
  Fonts.ChangeBrightness(DeltaBrightness);
}

}  // namespace kestrune
