/*
 * Copies one glyph cell pixel by pixel, either onto a canvas or into a theme picture. See-through
 * pixels are skipped, and the cell is optionally greyed. ForEachGlyphPixel is the shared walk; the
 * two outputs differ only in where each pixel goes. Image-list glyphs are first drawn onto a
 * magenta ground so that magenta can serve as their see-through colour.
 */
#include "controls/win/GlyphCells.h"

#include <cstdint>

#include "bitmap/TteBitmap.h"
#include "bitmap/TteColor.h"
#include "controls/ButtonLayout.h"
#include "framework/win/ImageList.h"

namespace kestrune {

namespace {

// Calls put(x, y, colour) for each pixel of the cell that is not see-through,
// in the cell's own coordinates, greyed as look says.
template <typename Put>
void ForEachGlyphPixel(TBitmap& glyph, const TRect& cell, TGlyphCellLook look, TColor seeThrough, Put put) {
  TCanvas& source = glyph.Canvas();
  // The coordinates are relative to the cell; the cell's Left and Top are added only when the
  // source is read.
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      const TColor pixel = source.Pixels(cell.Left + x, cell.Top + y);
      if (pixel == seeThrough) continue;
      TColor out = pixel;
      if (look.Grey) {
        // The red and blue bytes are swapped into an rgb value with red in bits 16 to 23 before
        // the grey ramp is applied.
        const std::uint32_t rgb = (pixel & 0xFF) << 16 | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
        out = static_cast<TColor>(GreyGlyphPixel(rgb, look.DisabledSingle) & 0xFFFFFF);
      }
      put(x, y, out);
    }
  }
}

}  // namespace

TColor GlyphSeeThrough(TBitmap& glyph) {
  // The bottom-left pixel is used; an empty strip has no see-through colour (clNone).
  return glyph.Empty() ? clNone : glyph.Canvas().Pixels(0, glyph.Height() - 1);
}

void DrawGlyphCell(TCanvas& canvas, TBitmap& glyph, const TRect& cell, TPoint at, TGlyphCellLook look) {
  DrawGlyphCell(canvas, glyph, cell, at, look, GlyphSeeThrough(glyph));
}

void DrawGlyphCell(TCanvas& canvas, TBitmap& glyph, const TRect& cell, TPoint at, TGlyphCellLook look,
                   TColor seeThrough) {
  // Nothing is drawn for an empty glyph.
  if (glyph.Empty()) return;
  ForEachGlyphPixel(glyph, cell, look, seeThrough,
                    [&](int x, int y, TColor c) { canvas.SetPixels(at.X + x, at.Y + y, c); });
}

void GlyphCellPicture(TteBitmap& picture, TBitmap& glyph, const TRect& cell, TGlyphCellLook look,
                      TColor seeThrough) {
  if (glyph.Empty() || cell.IsEmpty()) return;
  picture.SetSize(cell.Width(), cell.Height());
  // The picture is filled with the key first, so skipped see-through pixels stay transparent.
  picture.Fill(kTransparentKey);
  picture.SetTransparent(true);
  picture.SetAlphaBlend(false);
  ForEachGlyphPixel(glyph, cell, look, seeThrough,
                    [&](int x, int y, TColor c) { picture.SetPixels(x, y, ColorToTeColor(c, 255)); });
}

bool ImageListGlyph(TCustomImageList* images, int index, TBitmap& glyph) {
  // Without a list or with the index out of range, glyph is emptied so that no stale image is left
  // in it.
  if (!images || index < 0 || index >= images->Count()) {
    glyph.SetSize(0, 0);
    return false;
  }
  glyph.SetSize(images->Width(), images->Height());
  TCanvas& canvas = glyph.Canvas();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(kImageGlyphGround);
  // The whole bitmap is filled with magenta, so whatever the list image leaves uncovered becomes
  // see-through.
  canvas.FillRect(Rect(0, 0, glyph.Width(), glyph.Height()));
  images->Draw(canvas, 0, 0, index);
  return true;
}

}  // namespace kestrune
