/*
 * Moves pictures between TteBitmap and the framework's graphics, with AssignFromPlatform and
 * AssignToPlatform choosing a route by dynamic type. 32-bit bitmaps are copied row by row with
 * their alpha, and other bitmaps are copied and then made opaque. Any other graphic is drawn
 * through DrawGraphic onto a magenta ground, and the pixels it leaves untouched keep what the
 * target held. Outgoing copies always go through a 32-bit TBitmap that Draw paints onto.
 */
#include "bitmap/win/BitmapConversions.h"

#include <cstring>

#include "bitmap/win/BitmapDrawDC.h"
#include "framework/win/Clipboard.h"

namespace kestrune {
namespace {

// The ground colour in DrawGraphic; a pixel still of exactly this colour after drawing counts as
// undrawn.
constexpr TColor kMagenta = 0x00FF00FF;

// Picture rows as pixels: 32-bit rows as they are, 24-bit rows made opaque.
void CopyRows(TteBitmap& target, const TBitmap& source) {
  const std::int32_t width = target.Width();
  for (std::int32_t y = 0; y < target.Height(); ++y) {
    const std::uint8_t* row = source.ScanLine(y);
    TteColor* out = target.ScanLine(y);
    if (source.BitsPerPixel() == 32) {
      // The bytes go across unchanged, so the source's channel order and alpha are kept as stored.
      std::memcpy(out, row, static_cast<std::size_t>(width) * sizeof(TteColor));
    } else {
      // The row advances three bytes per pixel, and those bytes reach TeColor in reverse order.
      for (std::int32_t x = 0; x < width; ++x, row += 3) out[x] = TeColor(row[2], row[1], row[0]);
    }
  }
}

// Whatever the stored format, the result is opaque, as a plain blit would be.
void AssignOpaque(TteBitmap& target, const TBitmap& source) {
  if (source.Empty()) return;
  // Sizing comes first because CopyRows takes its width and row count from the target.
  target.SetSize(source.Width(), source.Height());
  CopyRows(target, source);
  // Needed after the copy because a 32-bit source reaching this point brings its stored alpha
  // along.
  target.SetAlpha(255);
}

void AssignFromPicture(TteBitmap& target, const TPicture& picture) {
  const TGraphic* graphic = picture.Graphic();
  if (!graphic) return;
  // A picture holding a TBitmap bypasses AssignFromBitmap, so even a 32-bit one comes out opaque.
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(graphic)) return AssignOpaque(target, *bitmap);
  AssignFromGraphic(target, *graphic);
}

void AssignFromClipboard(TteBitmap& target, const TClipboard& clipboard) {
  TBitmap pasted;
  // The exception leaves through AssignFromPlatform; the target is not touched.
  if (!clipboard.GetBitmap(pasted)) throw EConvertError("The clipboard holds no bitmap");
  AssignFromBitmap(target, pasted);
}

}  // namespace

void AssignFromBitmap(TteBitmap& Target, const TBitmap& Source) {
  if (Source.Empty()) return;
  // Any format other than 32-bit takes the opaque path, which reads three bytes per pixel.
  if (Source.PixelFormat() != TPixelFormat::pf32bit) return AssignOpaque(Target, Source);
  Target.SetSize(Source.Width(), Source.Height());
  CopyRows(Target, Source);
  Target.CheckingAlphaBlend();
}

void AssignFromGraphic(TteBitmap& Target, const TGraphic& Source) {
  if (Source.Empty()) return;
  Target.SetSize(Source.Width(), Source.Height());
  // Rect spans the whole target, so the graphic is stretched to its own size, a one-to-one draw.
  DrawGraphic(Target, Source, {0, 0, Target.Width(), Target.Height()});
  Target.SetAlpha(255);
}

void DrawGraphic(TteBitmap& Target, const TGraphic& Graphic, const TRect& Rect) {
  if (Target.Empty()) return;
  // The ground has the target's size and Rect is in target coordinates, so each drawn pixel maps
  // to the same place in Target.
  TBitmap ground(Target.Width(), Target.Height(), TPixelFormat::pf32bit);
  TCanvas& canvas = ground.Canvas();
  canvas.Pen().SetColor(kMagenta);
  canvas.Brush().SetColor(kMagenta);
  // The rectangle reaches one pixel past every edge so that its pen outline falls outside and the
  // whole ground is filled.
  canvas.Rectangle(-1, -1, Target.Width() + 1, Target.Height() + 1);
  // Drawing may make the graphic's platform handles on first use, which is
  // not a change of the picture itself.
  const_cast<TGraphic&>(Graphic).Draw(canvas, Rect);
  for (std::int32_t y = 0; y < Target.Height(); ++y) {
    const std::uint8_t* row = ground.ScanLine(y);
    TteColor* out = Target.ScanLine(y);
    for (std::int32_t x = 0; x < Target.Width(); ++x, row += 4) {
      // Bytes are blue, green, red. A graphic that paints this exact colour cannot be told from
      // the ground, and there Target stays unchanged.
      const bool magenta = row[0] == 0xFF && row[1] == 0 && row[2] == 0xFF;
      if (!magenta) out[x] = TeColor(row[2], row[1], row[0], row[3]);
    }
  }
}

void AssignToBitmap(const TteBitmap& Source, TBitmap& Dest) {
  Dest.SetPixelFormat(TPixelFormat::pf32bit);
  Dest.SetSize(Source.Width(), Source.Height());
  Draw(Source, Dest.Canvas(), 0, 0);
}

bool AssignFromPlatform(TteBitmap& Target, const TPersistent& Source) {
  // The order matters: TPicture first, then TBitmap before TGraphic, because a TBitmap is also a
  // TGraphic and would otherwise take the generic drawn path.
  if (const auto* picture = dynamic_cast<const TPicture*>(&Source)) {
    AssignFromPicture(Target, *picture);
  } else if (const auto* bitmap = dynamic_cast<const TBitmap*>(&Source)) {
    AssignFromBitmap(Target, *bitmap);
  } else if (const auto* graphic = dynamic_cast<const TGraphic*>(&Source)) {
    AssignFromGraphic(Target, *graphic);
  } else if (const auto* clipboard = dynamic_cast<const TClipboard*>(&Source)) {
    AssignFromClipboard(Target, *clipboard);
  } else {
    // False tells the caller that this source type is not handled here.
    return false;
  }
  return true;
}

bool AssignToPlatform(const TteBitmap& Source, TPersistent& Dest) {
  if (auto* picture = dynamic_cast<TPicture*>(&Dest)) {
    // The picture's own bitmap is filled in place.
    AssignToBitmap(Source, picture->Bitmap());
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(&Dest)) {
    AssignToBitmap(Source, *bitmap);
  } else if (auto* clipboard = dynamic_cast<TClipboard*>(&Dest)) {
    // The clipboard receives a temporary 32-bit copy through Assign.
    TBitmap copy;
    AssignToBitmap(Source, copy);
    clipboard->Assign(copy);
  } else {
    return false;
  }
  return true;
}

}  // namespace kestrune
