#include "themes/skin/win/SkinTextGdi.h"

#include <windows.h>

#include "bitmap/win/BitmapCanvas.h"
#include "bitmap/win/CanvasText.h"
#include "engine/win/TextMeasure.h"
#include "framework/win/Canvas.h"

namespace kestrune {
namespace {

constexpr unsigned kSingleLine = DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP;

void ApplyFont(TCanvas& Canvas, const TSeFont& Font, TColor Color) {
  TFont& target = Canvas.Font();
  target.SetName(Font.Name());
  target.SetHeight(Font.Height());
  target.SetCharset(Font.Charset());
  target.SetStyle(Font.Style());
  target.SetColor(Color);
}

// Where texts are measured: a bitmap's device context, compatible with the screen's.
TCanvas& MeasuringCanvas() {
  static TteBitmap surface;
  if (surface.Empty()) surface.SetSize(1, 1);
  return GetCanvas(surface);
}

// Where texts are written: one canvas lent each target's DC in turn, so its
// font handle is made once for a run of texts in the same font.
TCanvas& WritingCanvas() {
  static TCanvas canvas;
  return canvas;
}

}  // namespace

TSize TSeGdiTextPainter::TextExtent(const TSeFont& Font, std::u16string_view Text) const {
  if (Text.empty()) return {};
  TCanvas& canvas = MeasuringCanvas();
  ApplyFont(canvas, Font, Font.Color());
  const TRect measured = MeasureText(canvas, {0, 0, 0, 0}, Text, kSingleLine | DT_CALCRECT);
  return {measured.Width(), measured.Height()};
}

void TSeGdiTextPainter::WriteText(TteBitmap& Target, std::int32_t X, std::int32_t Y, const TRect& Clip,
                                const TSeFont& Font, TColor Color, std::u16string_view Text) const {
  if (Text.empty() || Clip.IsEmpty() || Target.Empty()) return;
  auto dc = static_cast<HDC>(Target.DC());
  if (dc == nullptr) return;
  // The target may be a bitmap someone else is drawing on with its own
  // canvas (the theme paints straight into a frame buffer): its DC is only
  // borrowed, and handed back with the font, colours and clip it had.
  TCanvas& canvas = WritingCanvas();
  canvas.SetHandle(dc);
  const int saved = ::SaveDC(dc);
  ApplyFont(canvas, Font, Color);
  canvas.RequireFont();
  // Positions and Clip are the bitmap's pixels, whatever origin and clip its
  // DC was left with (Clip already lies inside what the caller may touch).
  ::SetViewportOrgEx(dc, 0, 0, nullptr);
  ::SetWindowOrgEx(dc, 0, 0, nullptr);
  ::SelectClipRgn(dc, nullptr);
  ::IntersectClipRect(dc, Clip.Left, Clip.Top, Clip.Right, Clip.Bottom);
  // Drawn from (X, Y) without wrapping; the clip region does the cutting.
  const TSize extent = TextExtent(Font, Text);
  DrawTextWide(canvas,
               {X, Y, SaturateToInt32(std::int64_t{X} + extent.Cx), SaturateToInt32(std::int64_t{Y} + extent.Cy)},
               Text, kSingleLine | DT_NOCLIP);
  ::RestoreDC(dc, saved);
  canvas.SetHandle(nullptr);
}

const TSeTextPainter& GdiTextPainter() {
  static const TSeGdiTextPainter painter;
  return painter;
}

}  // namespace kestrune
