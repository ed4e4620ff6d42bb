/*
 * Maps each flat-look subject's numeric state to the palette fill it draws with, using plain
 * switches and no shared state. Each function returns a TFlatFill built by Fill, or nullopt where
 * that state gets no fill. The theme then resolves the index against the current palette through
 * FillColor. The companion predicates say whether the same states get a check mark, a mixed square
 * or an item frame.
 */
#include "themes/flat/FlatStates.h"

#include "engine/ThemeColors.h"

namespace kestrune {
namespace {

using C = TteThemeColors;

// Shift defaults to 0, which FillColor in the theme treats as the palette colour left untouched.
constexpr TFlatFill Fill(int Color, int Shift = 0) { return {Color, Shift}; }

}  // namespace

TFlatFill FlatButtonFill(std::uint8_t State) {
  switch (State) {
    case 1: return Fill(C::ButtonHot);
    case 2: return Fill(C::ButtonPressed);
    case 3: return Fill(C::ButtonDisabled);
    case 4:
    case 6: return Fill(C::ButtonFocused);
    default: return Fill(C::ButtonNormal);
  }
}

TFlatFill FlatCheckBoxFill(int Kind, std::uint8_t State) {
  // Only check boxes (kind 0) have the mixed row at 10 and up. State 11 of kind 0 is hot, while
  // state 11 of a radio button falls through to ButtonNormal.
  const bool mixedRow = Kind == 0 && State >= 10;
  if (State == 1 || State == 6 || (mixedRow && State == 11)) return Fill(C::ButtonHot);
  if (State == 2 || State == 7 || (mixedRow && State == 12)) return Fill(C::ButtonFocused);
  return Fill(C::ButtonNormal);
}

// Only states 0 to 3 count as checked, so the mixed states 10 to 13 draw the mixed square but no
// check mark.
bool FlatCheckBoxChecked(std::uint8_t State) { return State < 4; }

bool FlatCheckBoxMixed(int Kind, std::uint8_t State) { return Kind == 0 && State >= 10 && State <= 13; }

// Here state 1 maps to ButtonFocused and 2 to ButtonHot, the reverse of the push-button mapping.
TFlatFill FlatScrollBarButtonFill(std::uint8_t State) {
  switch (State) {
    case 1: return Fill(C::ButtonFocused);
    case 2: return Fill(C::ButtonHot);
    case 3: return Fill(C::ButtonDisabled);
    default: return Fill(C::ButtonNormal);
  }
}

TFlatFill FlatTrackBarThumbFill(std::uint8_t State) {
  return State == 1 || State == 2 ? Fill(C::ButtonHot) : Fill(C::ButtonNormal);
}

std::optional<TFlatFill> FlatHeaderSectionFill(std::uint8_t State) {
  switch (State) {
    case 0: return Fill(C::ButtonNormal);
    case 1:
    case 5: return Fill(C::ButtonFocused);
    case 2:
    case 6: return Fill(C::ButtonDisabled);
    case 3:
    case 4: return Fill(C::ButtonHot);
    default: return std::nullopt;
  }
}

TFlatFill FlatEditButtonFill(std::uint8_t State) {
  switch (State) {
    case 1: return Fill(C::ButtonHot);
    case 2: return Fill(C::ButtonPressed);
    case 4: return Fill(C::ButtonDisabled);
    default: return Fill(C::ButtonNormal);
  }
}

std::optional<TFlatFill> FlatFourStateFill(std::uint8_t State) {
  switch (State) {
    case 0: return Fill(C::ButtonNormal);
    case 1: return Fill(C::ButtonHot);
    case 2: return Fill(C::ButtonPressed);
    case 3: return Fill(C::ButtonDisabled);
    default: return std::nullopt;
  }
}

std::optional<TFlatFill> FlatToolButtonFill(std::uint8_t State) {
  switch (State) {
    case 1:
    case 6: return Fill(C::ButtonHot);
    case 2: return Fill(C::ButtonPressed);
    // State 5 uses the pressed colour with 10 added to each channel, one step lighter than state
    // 2.
    case 5: return Fill(C::ButtonPressed, 10);
    default: return std::nullopt;
  }
}

std::optional<TFlatFill> FlatListItemFill(std::uint8_t State) {
  switch (State) {
    case 0:
    case 1:
    case 4: return Fill(C::List);
    case 2:
    case 3: return Fill(C::ButtonHot);
    default: return std::nullopt;
  }
}

bool FlatListItemFramed(std::uint8_t State) { return State == 2 || State == 3; }

std::optional<TFlatFill> FlatTreeItemFill(std::uint8_t State) {
  switch (State) {
    case 0:
    case 1:
    case 4: return Fill(C::Tree);
    case 2:
    case 3: return Fill(C::ButtonHot);
    default: return std::nullopt;
  }
}

// Fixed cells ignore State and always get ButtonNormal; FlatGridCellFramed likewise never frames
// them.
std::optional<TFlatFill> FlatGridCellFill(bool Fixed, std::uint8_t State) {
  if (Fixed) return Fill(C::ButtonNormal);
  switch (State) {
    case 0:
    case 4: return Fill(C::Grid);
    case 1: return Fill(C::ButtonHot);
    case 2:
    case 3: return Fill(C::ButtonFocused);
    default: return std::nullopt;
  }
}

bool FlatGridCellFramed(bool Fixed, std::uint8_t State) { return !Fixed && (State == 2 || State == 3); }

TFlatFill FlatListItemCheckFill(std::uint8_t State) {
  switch (State) {
    case 1: return Fill(C::ButtonHot);
    case 2:
    case 3: return Fill(C::ButtonFocused);
    default: return Fill(C::ButtonNormal);
  }
}

}  // namespace kestrune
