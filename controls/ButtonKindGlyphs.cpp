/*
 * Builds the small pictures for standard button kinds from character art: each named kind holds
 * kKindGlyphCell rows of letters, Ink maps each letter to a colour, and KindGlyphPixels lays out a
 * pixel buffer holding the coloured picture in its left cell and an engraved copy (shadow where
 * inked, light just below and right of the shape) in the cell to its right. Names match without
 * regard to case.
 */
#include "controls/ButtonKindGlyphs.h"

#include <array>
#include <cctype>

namespace kestrune {

namespace {

using TArt = std::array<std::string_view, kKindGlyphCell>;

// One kind: the name it is looked up by, and its rows of art.
struct TKindArt {
  std::string_view Name;
  TArt Rows;
};

// '.' is the ground; the other letters are the colours of Ink.
// clang-format off
constexpr std::array<TKindArt, 10> kArt = {{
  {"TE_BTN_OK", {
    "................",
    "................",
    "................",
    ".............gg.",
    "............gGg.",
    "...........gGg..",
    "..........gGg...",
    "..gg.....gGg....",
    ".gGGg...gGg.....",
    "..gGGg.gGg......",
    "...gGGgGg.......",
    "....gGGGg.......",
    ".....gGg........",
    "......g.........",
    "................",
    "................"}},
  {"TE_BTN_CANCEL", {
    "................",
    "................",
    "..rr........rr..",
    ".rRRr......rRRr.",
    "..rRRr....rRRr..",
    "...rRRr..rRRr...",
    "....rRRrrRRr....",
    ".....rRRRRr.....",
    ".....rRRRRr.....",
    "....rRRrrRRr....",
    "...rRRr..rRRr...",
    "..rRRr....rRRr..",
    ".rRRr......rRRr.",
    "..rr........rr..",
    "................",
    "................"}},
  {"TE_BTN_HELP", {
    "................",
    ".....bbbbbb.....",
    "....bBBBBBBb....",
    "...bBBbbbbBBb...",
    "...bBb....bBBb..",
    "...........bBb..",
    "..........bBBb..",
    ".........bBBb...",
    "........bBBb....",
    ".......bBBb.....",
    ".......bBb......",
    ".......bbb......",
    "................",
    ".......bBb......",
    ".......bBb......",
    "................"}},
  {"TE_BTN_YES", {
    "................",
    ".....gggggg.....",
    "....gGGGGGGg....",
    "...gGGGGGGWWg...",
    "..gGGGGGGWWWGg..",
    "..gGGGGGWWWGGg..",
    "..gGWGGWWWGGGg..",
    "..gGWWWWWGGGGg..",
    "..gGGWWWGGGGGg..",
    "..gGGGWGGGGGGg..",
    "...gGGGGGGGGg...",
    "....gGGGGGGg....",
    ".....gggggg.....",
    "................",
    "................",
    "................"}},
  {"TE_BTN_NO", {
    "................",
    ".....rrrrrr.....",
    "....rRRRRRRr....",
    "...rRRRRRRRRr...",
    "..rRRRRRRRRRRr..",
    "..rRRRRRRRRRRr..",
    "..rRWWWWWWWWRr..",
    "..rRWWWWWWWWRr..",
    "..rRRRRRRRRRRr..",
    "..rRRRRRRRRRRr..",
    "...rRRRRRRRRr...",
    "....rRRRRRRr....",
    ".....rrrrrr.....",
    "................",
    "................",
    "................"}},
  {"TE_BTN_CLOSE", {
    "................",
    ".KKKKKKKK.......",
    ".KYYYYYYK.......",
    ".KYYYYYYK.......",
    ".KYYYYYYK...g...",
    ".KYYYYYYK...gg..",
    ".KYYYYKYgggggGg.",
    ".KYYYYKYgGGGGGGg",
    ".KYYYYYYgggggGg.",
    ".KYYYYYYK...gg..",
    ".KYYYYYYK...g...",
    ".KYYYYYYK.......",
    ".KYYYYYYK.......",
    ".KKKKKKKK.......",
    "................",
    "................"}},
  {"TE_BTN_ABORT", {
    "................",
    ".....rrrrrr.....",
    "....rRRRRRRr....",
    "...rRRRRRRRRr...",
    "..rRRWRRRRWRRr..",
    "..rRRWWRRWWRRr..",
    "..rRRRWWWWRRRr..",
    "..rRRRRWWRRRRr..",
    "..rRRRWWWWRRRr..",
    "..rRRWWRRWWRRr..",
    "..rRRWRRRRWRRr..",
    "...rRRRRRRRRr...",
    "....rRRRRRRr....",
    ".....rrrrrr.....",
    "................",
    "................"}},
  {"TE_BTN_RETRY", {
    "................",
    ".....bbbbb..b...",
    "....bBBBBBbbBb..",
    "...bBBbbbbBBBb..",
    "..bBBb....bBBBb.",
    "..bBb....bBBBBb.",
    "..bBb.....bbbbb.",
    "..bBb...........",
    "..bBb.......bBb.",
    "..bBb.......bBb.",
    "..bBBb.....bBBb.",
    "...bBBbbbbbBBb..",
    "....bBBBBBBBb...",
    ".....bbbbbbb....",
    "................",
    "................"}},
  {"TE_BTN_IGNORE", {
    "................",
    "................",
    "................",
    ".....KKKKKK.....",
    "....KOOOOOOKK...",
    "...KOKKKKKKOOK..",
    "..KOK......KOOK.",
    "..KOK.....KOOOOK",
    "..KOK......KOOK.",
    "..KOK.......KK..",
    "..KOK...........",
    "..YYYYYYYYYYYY..",
    "..YYYYYYYYYYYY..",
    "................",
    "................",
    "................"}},
  {"TE_BTN_ALL", {
    "................",
    "................",
    "..............g.",
    ".............gGg",
    "............gGg.",
    ".......gg..gGg..",
    "......gGGggGg...",
    "..g..gGGggGg....",
    ".gGggGGgGGg.....",
    "..gGGGg.gg......",
    "...gGg..........",
    "....g...........",
    "................",
    "................",
    "................",
    "................"}},
}};
// clang-format on

std::uint32_t Ink(char c) {
  // Letters not listed fall to the ground colour; '.' never reaches here because Inked skips it.
  switch (c) {
    case 'g': return 0x006000;
    case 'G': return 0x20B020;
    case 'r': return 0x800000;
    case 'R': return 0xE02020;
    case 'b': return 0x000080;
    case 'B': return 0x2060E0;
    case 'K': return 0x000000;
    case 'O': return 0x808080;
    case 'Y': return 0xE0C040;
    case 'W': return 0xFFFFFF;
    default: return kKindGlyphGround;
  }
}

// Compares byte by byte through toupper, casting to unsigned char first because toupper is
// undefined for negative values other than EOF; names of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool Inked(const TArt& art, int x, int y) {
  // Out-of-range cells read as ground, so the x - 1 and y - 1 look-ups at the left and top edges
  // find ground, and a row shorter than the cell reads as ground past its end.
  if (x < 0 || y < 0 || x >= kKindGlyphCell || y >= kKindGlyphCell) return false;
  const std::string_view row = art[static_cast<std::size_t>(y)];
  return static_cast<std::size_t>(x) < row.size() && row[static_cast<std::size_t>(x)] != '.';
}

}  // namespace

std::vector<std::uint32_t> KindGlyphPixels(std::string_view Name) {
  // A linear search over the table: the first kind whose name matches wins, and a name matching
  // none gives an empty vector.
  for (const TKindArt& kind : kArt) {
    if (!SameName(kind.Name, Name)) continue;
    // Every pixel starts as ground; only the first kKindGlyphCell rows, in the columns of the two
    // cells, are written below.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kKindGlyphWidth) * kKindGlyphHeight, kKindGlyphGround);
    for (int y = 0; y < kKindGlyphCell; ++y) {
      for (int x = 0; x < kKindGlyphCell; ++x) {
        // Rows are kKindGlyphWidth apart, so the second cell of the same row starts at offset
        // kKindGlyphCell.
        std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * kKindGlyphWidth;
        // An inked cell at (3,4) gets its colour at column 3 and the shadow at column
        // kKindGlyphCell + 3 of row 4.
        if (Inked(kind.Rows, x, y)) {
          row[x] = Ink(kind.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
          // The shadow wins over the light: a cell inked itself never gets the light edge, even
          // when its up-left neighbour is inked.
          row[kKindGlyphCell + x] = kKindGlyphShadow;
        } else if (Inked(kind.Rows, x - 1, y - 1)) {
          // The light edge below and right of the shape: the engraving.
          row[kKindGlyphCell + x] = kKindGlyphLight;
        }
      }
    }
    return pixels;
  }
  // No kind by that name: an empty vector, which callers can tell from a drawn picture by its
  // size.
  return {};
}

}  // namespace kestrune
