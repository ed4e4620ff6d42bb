#pragma once
// The glyphs a push button's Kind brings, drawn for the library: each is a
// strip of two 16 x 16 cells, the picture and its disabled (engraved grey)
// form, on a see-through ground, which is also its bottom-left pixel.
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrune {

inline constexpr int kKindGlyphCell = 16;
inline constexpr int kKindGlyphWidth = 2 * kKindGlyphCell;
inline constexpr int kKindGlyphHeight = kKindGlyphCell;
// The ground, 0x00RRGGBB.
inline constexpr std::uint32_t kKindGlyphGround = 0xFF00FF;
// The grey and the light of the disabled cell's engraving, 0x00RRGGBB.
inline constexpr std::uint32_t kKindGlyphShadow = 0x808080;
inline constexpr std::uint32_t kKindGlyphLight = 0xFFFFFF;

// The strip the glyph resource Name holds ("TE_BTN_OK" ... "TE_BTN_ALL",
// ignoring case), 32 x 16 pixels of 0x00RRGGBB row by row from the top; empty
// for any other name.
std::vector<std::uint32_t> KindGlyphPixels(std::string_view Name);

}  // namespace kestrune
