/*
 * Draws small pictures onto canvases. Glyphs and silhouettes are first built in a temporary
 * TteBitmap and then drawn with Draw; icons go straight onto the canvas's DC.
 */
#include "bitmap/win/CanvasGlyphs.h"

#include "bitmap/FrameGlyph.h"
#include "bitmap/RectUtils.h"
#include "bitmap/Silhouette.h"
#include "bitmap/win/BitmapDrawDC.h"

namespace kestrune {

void DrawFrameGlyph(TCanvas& Canvas, const TRect& Rect, unsigned Kind, TColor Color, unsigned State,
                    std::int32_t Margin) {
  if (Rect.IsEmpty()) return;
  TteBitmap glyph;
  glyph.SetSize(Rect.Width(), Rect.Height());
  // A light ground: only what the platform strokes in black may stay 0.
  glyph.Fill(0x00FFFFFFu);
  RECT area{0, 0, Rect.Width(), Rect.Height()};
  ::DrawFrameControl(static_cast<HDC>(glyph.DC()), &area, Kind, State);
  ::GdiFlush();
  RecolorFrameGlyph(glyph, Color);
  if (Margin <= 0) {
    Draw(glyph, Canvas, Rect.Left, Rect.Top);
    return;
  }
  // For example, a 16 by 16 Rect with Margin 3 gives inner (3,3)-(13,13), drawn at Rect's corner
  // plus 3; a margin of 8 or more empties it and nothing is drawn.
  const TRect inner{Margin, Margin, glyph.Width() - Margin, glyph.Height() - Margin};
  if (!inner.IsEmpty()) Draw(glyph, Canvas, Rect.Left + Margin, Rect.Top + Margin, inner);
}

void DrawSilhouette(TCanvas& Canvas, std::int32_t X, std::int32_t Y, TColor Color, const TteBitmap& Bitmap) {
  TteBitmap silhouette;
  MakeSilhouette(Bitmap, Color, silhouette);
  // An empty silhouette is not drawn.
  if (!silhouette.Empty()) Draw(silhouette, Canvas, X, Y);
}

void DrawSmallIcon(TCanvas& Canvas, const TRect& Rect, HICON Icon) {
  HDC dc = Canvas.Handle();
  if (!dc || !Icon) return;
  // The size is read from the system's small-icon metrics on every call, then centred in Rect.
  const TRect icon = CenterRect({0, 0, ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)}, Rect);
  ::DrawIconEx(dc, icon.Left, icon.Top, Icon, icon.Width(), icon.Height(), 0, nullptr, DI_NORMAL);
}

}  // namespace kestrune
