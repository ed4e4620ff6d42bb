/*
 * Builds a one-colour, partly transparent copy of a bitmap's shape and blends it onto a target.
 * DrawSilhouette builds a temporary silhouette through MakeSilhouette and draws it at once.
 */
#include "bitmap/Silhouette.h"

namespace kestrune {

void MakeSilhouette(const TteBitmap& Bitmap, TColor Color, TteBitmap& Silhouette) {
  if (Bitmap.Empty()) return;
  Silhouette.Assign(Bitmap);
  Silhouette.SetAlphaBlend(true);
  // Keying runs before the recolouring loop, so that loop's alpha test sees the keyed pixels.
  Silhouette.CheckingTransparent(kTransparentKey);
  const TteColor shade = ColorToTeColor(Color, kSilhouetteAlpha);
  TteColor* pixel = Silhouette.Bits();
  TteColor* const end = pixel + static_cast<std::ptrdiff_t>(Silhouette.Width()) * Silhouette.Height();
  for (; pixel != end; ++pixel) {
    if (TeAlpha(*pixel) > 0) *pixel = shade;
  }
}

void DrawSilhouette(TteBitmap& Target, std::int32_t X, std::int32_t Y, TColor Color, const TteBitmap& Bitmap) {
  if (Bitmap.Empty()) return;
  TteBitmap silhouette;
  MakeSilhouette(Bitmap, Color, silhouette);
  silhouette.Draw(Target, X, Y);
}

}  // namespace kestrune
