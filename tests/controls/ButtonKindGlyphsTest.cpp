// The push button's kind glyphs: every kind's resource gives a 32 x 16 strip
// on a see-through ground (its bottom-left pixel), a picture of its own and
// its disabled cell engraved in grey exactly where the picture has ink.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "controls/ButtonKindGlyphs.h"
#include "controls/ButtonTypes.h"

namespace kestrune {
namespace {

// Every kind that has a glyph resource is listed. bkCustom is left out because its resource yields
// no pixels.
constexpr TTeButtonKind kKinds[] = {TTeButtonKind::bkOK,    TTeButtonKind::bkCancel, TTeButtonKind::bkHelp,
                                    TTeButtonKind::bkYes,   TTeButtonKind::bkNo,     TTeButtonKind::bkClose,
                                    TTeButtonKind::bkAbort, TTeButtonKind::bkRetry,  TTeButtonKind::bkIgnore,
                                    TTeButtonKind::bkAll};

// The strip is row-major with kKindGlyphWidth pixels per row. y is widened to size_t before the
// multiply.
std::uint32_t At(const std::vector<std::uint32_t>& strip, int x, int y) {
  return strip[static_cast<std::size_t>(y) * kKindGlyphWidth + x];
}

// Each strip holds the picture in its left cell and the disabled version at x offset
// kKindGlyphCell. Inked pixels must become kKindGlyphShadow. A blank pixel becomes kKindGlyphLight
// exactly when its upper-left neighbour is inked, which offsets the highlight one pixel down and
// right. Each picture also needs at least 24 inked pixels.
TEST(ButtonKindGlyphs, EveryKindHasAStripWithAnEngravedDisabledCell) {
  std::set<std::vector<std::uint32_t>> pictures;
  for (TTeButtonKind kind : kKinds) {
    const std::string_view name = ButtonKindInfo(kind).GlyphResource;
    SCOPED_TRACE(std::string(name));
    const std::vector<std::uint32_t> strip = KindGlyphPixels(name);
    ASSERT_EQ(strip.size(), static_cast<std::size_t>(kKindGlyphWidth * kKindGlyphHeight));
    EXPECT_EQ(At(strip, 0, kKindGlyphHeight - 1), kKindGlyphGround);
    int ink = 0;
    std::vector<std::uint32_t> normal;
    for (int y = 0; y < kKindGlyphCell; ++y) {
      for (int x = 0; x < kKindGlyphCell; ++x) {
        const std::uint32_t picture = At(strip, x, y), disabled = At(strip, kKindGlyphCell + x, y);
        normal.push_back(picture);
        const bool inked = picture != kKindGlyphGround;
        ink += inked ? 1 : 0;
        if (inked) {
          EXPECT_EQ(disabled, kKindGlyphShadow) << x << "," << y;
        } else {
          // The x > 0 and y > 0 guard keeps the neighbour lookup inside the cell on the top row
          // and the left column.
          const bool lit = x > 0 && y > 0 && At(strip, x - 1, y - 1) != kKindGlyphGround;
          EXPECT_EQ(disabled, lit ? kKindGlyphLight : kKindGlyphGround) << x << "," << y;
        }
      }
    }
    EXPECT_GE(ink, 24);
    pictures.insert(normal);
  }
  // The set drops equal pictures, so its size matches the kind count only if no two kinds share a
  // picture.
  EXPECT_EQ(pictures.size(), std::size(kKinds));
}

// Lookup ignores case. An empty name, a bare prefix, an extra suffix, a trailing space or a
// missing prefix each yield an empty vector.
TEST(ButtonKindGlyphs, OnlyTheKindsResourcesExist) {
  EXPECT_EQ(KindGlyphPixels("te_btn_retry"), KindGlyphPixels("TE_BTN_RETRY"));
  for (std::string_view name : {"", "TE_BTN_", "TE_BTN_OKAY", "TE_BTN_OK ", "BTN_OK"}) {
    EXPECT_TRUE(KindGlyphPixels(name).empty()) << name;
  }
  EXPECT_TRUE(KindGlyphPixels(ButtonKindInfo(TTeButtonKind::bkCustom).GlyphResource).empty());
}

}  // namespace
}  // namespace kestrune
