#include "controls/win/GlyphCells.h"

#include <cstdint>

#include "controls/ButtonLayout.h"
#include "framework/win/Graphics.h"

namespace kestrune {

void DrawGlyphCell(TCanvas& canvas, TBitmap& glyph, const TRect& cell, TPoint at, TGlyphCellLook look) {
  if (glyph.Empty()) return;
  TCanvas& source = glyph.Canvas();
  const TColor seeThrough = source.Pixels(0, glyph.Height() - 1);
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      const TColor pixel = source.Pixels(cell.Left + x, cell.Top + y);
      if (pixel == seeThrough) continue;
      TColor out = pixel;
      if (look.Grey) {
        const std::uint32_t rgb = (pixel & 0xFF) << 16 | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
        out = static_cast<TColor>(GreyGlyphPixel(rgb, look.DisabledSingle) & 0xFFFFFF);
      }
      canvas.SetPixels(at.X + x, at.Y + y, out);
    }
  }
}

}  // namespace kestrune
