#include "controls/win/KindGlyphBitmap.h"

#include <cstring>

#include "controls/ButtonKindGlyphs.h"

namespace kestrune {

void LoadKindGlyph(std::string_view Name, TBitmap& Glyph) {
  const std::vector<std::uint32_t> pixels = KindGlyphPixels(Name);
  if (pixels.empty()) {
    Glyph.SetSize(0, 0);
    return;
  }
  Glyph.SetPixelFormat(TPixelFormat::pf32bit);
  Glyph.SetSize(kKindGlyphWidth, kKindGlyphHeight);
  // 0x00RRGGBB is a 32-bit section's blue, green, red, pad in memory order.
  for (int y = 0; y < kKindGlyphHeight; ++y) {
    std::memcpy(Glyph.ScanLine(y), pixels.data() + static_cast<std::size_t>(y) * kKindGlyphWidth,
                kKindGlyphWidth * sizeof(std::uint32_t));
  }
}

}  // namespace kestrune
