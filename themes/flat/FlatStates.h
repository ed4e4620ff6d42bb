#pragma once
// Which palette colour the flat looks fill a subject with in each of its
// states. A fill is a palette index plus a shift added to each channel; none
// where the state draws no fill.
#include <cstdint>
#include <optional>

namespace kestrune {

struct TFlatFill {
  int Color = 0;   // a TteThemeColors index
  int Shift = 0;   // added to red, green and blue
  bool operator==(const TFlatFill&) const = default;
};

// Push button: 3 disabled, 2 pressed, 1 hot, 4 and 6 focused, others normal.
TFlatFill FlatButtonFill(std::uint8_t State);
// Check box (kind 0) and radio button (kind 1): hot and pressed states of
// each of the checked, unchecked and (check boxes only) mixed rows.
TFlatFill FlatCheckBoxFill(int Kind, std::uint8_t State);
bool FlatCheckBoxChecked(std::uint8_t State);
bool FlatCheckBoxMixed(int Kind, std::uint8_t State);
// Scroll-bar button: 3 disabled, 1 (pressed) focused, 2 (hot) hot.
TFlatFill FlatScrollBarButtonFill(std::uint8_t State);
TFlatFill FlatTrackBarThumbFill(std::uint8_t State);
// Header section: none for states 7 and above (the frame is still drawn).
std::optional<TFlatFill> FlatHeaderSectionFill(std::uint8_t State);
// Edit button by the low byte of its part.
TFlatFill FlatEditButtonFill(std::uint8_t State);
// Group-panel and tab scroll buttons by the high byte: 0 normal, 1 hot,
// 2 pressed, 3 disabled; none otherwise.
std::optional<TFlatFill> FlatFourStateFill(std::uint8_t State);
// Tool button: none (and no frame) for the states without a look.
std::optional<TFlatFill> FlatToolButtonFill(std::uint8_t State);
// List item: states 2 and 3 hot and framed, 0, 1 and 4 the list colour.
std::optional<TFlatFill> FlatListItemFill(std::uint8_t State);
bool FlatListItemFramed(std::uint8_t State);
std::optional<TFlatFill> FlatTreeItemFill(std::uint8_t State);
// Grid cell: fixed cells normal; others by state, 2 and 3 framed.
std::optional<TFlatFill> FlatGridCellFill(bool Fixed, std::uint8_t State);
bool FlatGridCellFramed(bool Fixed, std::uint8_t State);
TFlatFill FlatListItemCheckFill(std::uint8_t State);

}  // namespace kestrune
