/*
 * Maps the flat theme's arrow and caption choices onto the platform's frame-control states and
 * draws them in one colour through DrawFrameGlyph. Every drawing function here skips an empty
 * rectangle. Glyph marks are dispatched by kind: the sub-menu mark goes to the shared menu drawing
 * and plain bitmaps are centred. In states 1 and 2 a bitmap mark is drawn from an opaque copy over
 * a grey silhouette.
 */
#include "themes/flat/win/FlatThemeGlyphs.h"

#include <windows.h>

#include "bitmap/RectUtils.h"
#include "bitmap/TteBitmap.h"
#include "bitmap/TteColor.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "bitmap/win/CanvasShapes.h"
#include "engine/win/ThemePlainLooks.h"

namespace kestrune {
namespace {

// The shadow silhouette's colour; its three channels are equal, so the result is grey whatever the
// channel order of TColor.
constexpr TColor kShadowColor = 0x808080;

UINT ArrowState(TFlatArrow Arrow) {
  switch (Arrow) {
    case TFlatArrow::Up: return DFCS_SCROLLUP;
    case TFlatArrow::Down: return DFCS_SCROLLDOWN;
    case TFlatArrow::Left: return DFCS_SCROLLLEFT;
    case TFlatArrow::Right: return DFCS_SCROLLRIGHT;
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer; it falls
  // back to the up arrow.
  return DFCS_SCROLLUP;
}

UINT CaptionState(TFlatCaptionGlyph Glyph) {
  switch (Glyph) {
    case TFlatCaptionGlyph::Minimize: return DFCS_CAPTIONMIN;
    case TFlatCaptionGlyph::Restore: return DFCS_CAPTIONRESTORE;
    case TFlatCaptionGlyph::Close: return DFCS_CAPTIONCLOSE;
  }
  // Reached only for a value outside the enumerators; it falls back to the close symbol.
  return DFCS_CAPTIONCLOSE;
}

// The bitmap made opaque, its grey shape 1 pixel right of and below the
// centred place and the bitmap 1 pixel left of and above it.
void DrawShadowedBitmap(TCanvas& Canvas, const TteBitmap& Bitmap, const TRect& Rect) {
  TteBitmap opaque;
  opaque.Assign(Bitmap);
  opaque.SetAlpha(255);
  // A keyed picture's holes stay the bare key: the platform's keyed copy
  // compares whole pixels, and an opaque key would show as a square.
  if (opaque.Transparent()) {
    TteColor* pixel = opaque.Bits();
    // The pixel count is widened to std::ptrdiff_t before multiplying, so width times height is
    // not computed in the narrower type.
    TteColor* const end = pixel + static_cast<std::ptrdiff_t>(opaque.Width()) * opaque.Height();
    for (; pixel != end; ++pixel) {
      if (IsTransparentKey(*pixel)) *pixel = kTransparentKey;
    }
  }
  const TRect place = CenterRect({0, 0, opaque.Width(), opaque.Height()}, Rect);
  // The silhouette sits 1 pixel down-right and the bitmap 1 pixel up-left, so the shadow shows 2
  // pixels away. The bitmap is drawn second so it covers the part of the shadow it overlaps.
  DrawSilhouette(Canvas, place.Left + 1, place.Top + 1, kShadowColor, opaque);
  Draw(opaque, Canvas, place.Left - 1, place.Top - 1);
}

}  // namespace

void FillIfAny(TCanvas& Canvas, const TRect& Rect, TColor Color) {
  if (!Rect.IsEmpty()) FillRectColor(Canvas, Rect, Color);
}

void FrameIfAny(TCanvas& Canvas, const TRect& Rect, TColor Color) {
  if (!Rect.IsEmpty()) FrameRectColor(Canvas, Rect, Color);
}

void DrawFlatArrow(TCanvas& Canvas, const TRect& Rect, TFlatArrow Arrow, TColor Color) {
  if (Rect.IsEmpty()) return;
  DrawFrameGlyph(Canvas, Rect, DFC_SCROLL, Color, ArrowState(Arrow));
}

void DrawFlatCaptionGlyph(TCanvas& Canvas, const TRect& Rect, TFlatCaptionGlyph Glyph, TColor Color) {
  if (Rect.IsEmpty()) return;
  DrawFrameGlyph(Canvas, Rect, DFC_CAPTION, Color, CaptionState(Glyph));
}

void DrawFlatGlyphMark(TCanvas& Canvas, const TteGlyphInfo& Glyph, std::uint8_t State) {
  if (Glyph.Rect.IsEmpty()) return;
  switch (Glyph.Mark) {
    case kgmSubMenu:
      DrawMenuGlyphMark(Canvas, Glyph);
      break;
    case kgmBitmap:
      // A missing or empty bitmap draws nothing.
      if (Glyph.Bitmap == nullptr || Glyph.Bitmap->Empty()) break;
      // States 1 and 2 get the shadowed look; any other state draws the bitmap centred as it is.
      if (State == 1 || State == 2)
        DrawShadowedBitmap(Canvas, *Glyph.Bitmap, Glyph.Rect);
      else
        DrawGlyphBitmapCentred(Canvas, Glyph);
      break;
    case kgmBitmapPlain:
      DrawGlyphBitmapCentred(Canvas, Glyph);
      break;
    default:
      break;
  }
}

}  // namespace kestrune
