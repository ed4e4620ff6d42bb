#pragma once
// One cell of a glyph strip onto a canvas, pixel by pixel: see-through
// pixels are skipped, and a grey cell goes through the button grey ramp.
// Buttons and spin parts draw their glyphs this way; for a theme the same
// cell becomes a picture on the transparency key. A glyph may also come from
// an image list: the image drawn over magenta, which is then see-through.
#include "framework/core/Geometry.h"
#include "framework/win/Graphics.h"

namespace kestrune {

class TCustomImageList;
class TteBitmap;

struct TGlyphCellLook {
  bool Grey = false;
  // The grey of a disabled strip that has no disabled cell of its own.
  bool DisabledSingle = false;
};

// The ground image-list glyphs are drawn on, and their see-through colour.
inline constexpr TColor kImageGlyphGround = 0xFF00FF;

// A strip's own see-through colour: its bottom-left pixel.
TColor GlyphSeeThrough(TBitmap& glyph);

void DrawGlyphCell(TCanvas& canvas, TBitmap& glyph, const TRect& cell, TPoint at, TGlyphCellLook look);
void DrawGlyphCell(TCanvas& canvas, TBitmap& glyph, const TRect& cell, TPoint at, TGlyphCellLook look,
                   TColor seeThrough);
// The cell as a picture of its own size for a theme to draw: filled with the
// transparency key, marked Transparent, the cell's other pixels copied in.
// Empty for an empty glyph or cell.
void GlyphCellPicture(TteBitmap& picture, TBitmap& glyph, const TRect& cell, TGlyphCellLook look,
                      TColor seeThrough);
// Image index of images drawn over kImageGlyphGround into glyph, sized to
// the list; false, and glyph emptied, without a list or for an index out of
// range.
bool ImageListGlyph(TCustomImageList* images, int index, TBitmap& glyph);

}  // namespace kestrune
