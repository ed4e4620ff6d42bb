// Colours and fonts of a skin whose body carries none, taken from the
// objects a skin of that age was expected to have.
#include <initializer_list>

#include "themes/skin/SkinSource.h"

namespace kestrune {
namespace {

// Used for EditSelection below, and as the fallback for Hint when the skin has no "hint" object.
constexpr TColor kHighlight = static_cast<TColor>(0x8000000D);
constexpr TColor kTooltipBackground = static_cast<TColor>(0x80000018);
constexpr TColor kGrey = 0x00808080;

// One object path and two lists paired by position: the theme font indices to fill, and the state
// whose font each index takes.
struct TFontRow {
  const char* Object;  // "object\child"
  std::initializer_list<int> Fonts;
  std::initializer_list<TSeState> States;
};

// A missing object leaves the listed entries as they were; otherwise every listed index gets the
// object's one Color.
void SetColors(TteThemeColors& Colors, const TSeSkinObject* Object, std::initializer_list<int> Indices) {
  if (Object == nullptr) return;
  for (int index : Indices) Colors.SetColors(index, Object->Color());
}

void SetFonts(TteThemeFonts& Fonts, const TSeSkinObject* Object, std::initializer_list<int> Indices,
              std::initializer_list<TSeState> States) {
  if (Object == nullptr) return;
  // States is advanced once per index with no bound check, so it must have at least as many
  // entries as Indices.
  auto state = States.begin();
  for (int index : Indices) Object->FontForState(*state++).AssignToThemeFont(Fonts.Fonts(index));
}

}  // namespace

// Each entry is filled from an object the skin has; an absent object leaves its entries untouched,
// but Border and EditSelection are always set, and so is Hint, from the "hint" object or
// kTooltipBackground.
void TSeSkinSource::DeriveDefaults() {
  using C = TteThemeColors;
  TSeSkinObject* form = FindObject("form");
  // The title is looked up only when "form" exists; it feeds both caption colours and fonts 0 and
  // 1.
  TSeSkinObject* title = form != nullptr ? form->FindKind(TSeKind::skTitle) : nullptr;
  SetColors(colors_, form, {C::Window});
  SetColors(colors_, title, {C::CaptionNormal, C::CaptionInactive});
  SetColors(colors_, form != nullptr ? form->FindKind(TSeKind::skLeft) : nullptr, {C::WindowBorder});
  SetColors(colors_, FindObject("listbox"), {C::List, C::Tree});
  SetColors(colors_, FindObject("grid"), {C::Grid});
  colors_.SetColors(C::Border, clBlack);
  SetColors(colors_, FindObject("container"), {C::PanelNormal, C::PanelDisabled});
  SetColors(colors_, FindObject("button"),
            {C::ButtonNormal, C::ButtonHot, C::ButtonPressed, C::ButtonFocused, C::ButtonDisabled});
  SetColors(colors_, FindObject("edit"), {C::EditNormal, C::EditHot, C::EditFocused, C::EditDisabled});
  colors_.SetColors(C::EditSelection, kHighlight);
  const TSeSkinObject* hint = FindObject("hint");
  colors_.SetColors(C::Hint, hint != nullptr ? hint->Color() : kTooltipBackground);

  // Positions pair up: font 0 takes the title's focused font, font 1 its normal one.
  SetFonts(fonts_, title, {0, 1}, {kSeStateFocused, kSeStateNormal});
  const TFontRow rows[] = {
      {"button\\text", {10, 11, 12, 13, 14}, {0, 6, 5, 7, 8}},
      {"checkbox\\text", {15, 16, 17, 18, 19}, {0, 6, 5, 7, 8}},
      {"radiobutton\\text", {20, 21, 22, 23, 24}, {0, 6, 5, 7, 8}},
      {"groupbox\\caption", {25, 26}, {0, 8}},
      {"edit\\text", {29, 30, 31, 33, 32}, {0, 7, 5, 0, 8}},
      {"listbox\\item", {57, 58, 59, 60, 61}, {0, 0, 7, 0, 8}},
      {"menubar\\item", {34, 36, 35, 37}, {0, 5, 7, 8}},
      {"menubar\\toolbaritem", {38, 40, 39, 41}, {0, 5, 7, 8}},
      {"popupmenu\\item", {62, 64, 63, 65}, {0, 5, 7, 8}},
  };
  // For example the "groupbox\caption" row sets font 25 from state 0 and font 26 from state 8, or
  // neither if the object is missing.
  for (const TFontRow& row : rows) SetFonts(fonts_, FindObject(row.Object), row.Fonts, row.States);
  // No object feeds these two; only name and size are set, so their other attributes stay as they
  // were.
  for (int index : {27, 28}) {
    TteFont& font = fonts_.Fonts(index);
    font.SetName(kSeObjectFontName);
    font.SetSize(8);
  }
  // Runs after the rows, so these colours override what the "edit\text" and "popupmenu\item" rows
  // gave fonts 33 and 65.
  fonts_.Fonts(33).SetColor(clWhite);
  fonts_.Fonts(65).SetColor(kGrey);
}

}  // namespace kestrune
