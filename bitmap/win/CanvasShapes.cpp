#include "bitmap/win/CanvasShapes.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "bitmap/Checker.h"
#include "bitmap/Gradient.h"
#include "bitmap/TteBitmap.h"

namespace kestrune {
namespace {

// Pen of one solid colour for the life of one shape; the pen's style comes back.
class TSolidPen {
public:
  TSolidPen(TCanvas& canvas, TColor color) : pen_(canvas.Pen()), style_(pen_.Style()) {
    pen_.SetStyle(TPenStyle::psSolid);
    pen_.SetColor(color);
    canvas.RequirePen();
  }
  ~TSolidPen() { pen_.SetStyle(style_); }
  TSolidPen(const TSolidPen&) = delete;
  TSolidPen& operator=(const TSolidPen&) = delete;

private:
  TPen& pen_;
  TPenStyle style_;
};

// Brush for the inside of one shape: solid Color, or none for an outline.
class TShapeBrush {
public:
  TShapeBrush(TCanvas& canvas, TBrushStyle style, TColor color) : brush_(canvas.Brush()), style_(brush_.Style()) {
    brush_.SetColor(color);
    brush_.SetStyle(style);
    canvas.RequireBrush();
  }
  ~TShapeBrush() { brush_.SetStyle(style_); }
  TShapeBrush(const TShapeBrush&) = delete;
  TShapeBrush& operator=(const TShapeBrush&) = delete;

private:
  TBrush& brush_;
  TBrushStyle style_;
};

std::vector<POINT> PlatformPoints(std::span<const TPoint> points) {
  std::vector<POINT> out(points.size());
  std::transform(points.begin(), points.end(), out.begin(), [](const TPoint& p) { return POINT{p.X, p.Y}; });
  return out;
}

void RoundRectShape(TCanvas& canvas, const TRect& r, std::int32_t radius, TBrushStyle inside, TColor color) {
  TSolidPen pen(canvas, color);
  TShapeBrush brush(canvas, inside, color);
  if (HDC dc = canvas.Handle()) ::RoundRect(dc, r.Left, r.Top, r.Right, r.Bottom, radius, radius);
}

void PolygonShape(TCanvas& canvas, std::span<const TPoint> points, TBrushStyle inside, TColor color) {
  if (points.size() < 2) return;
  TSolidPen pen(canvas, color);
  TShapeBrush brush(canvas, inside, color);
  const std::vector<POINT> platform = PlatformPoints(points);
  if (HDC dc = canvas.Handle()) ::Polygon(dc, platform.data(), static_cast<int>(platform.size()));
}

// The bitmap whose pixels the canvas draws on, with the rectangle in its
// pixel coordinates; null for any other canvas.
TteBitmap* OwningBitmap(TCanvas& canvas, const TRect& rect, TRect& inBitmap) {
  HDC dc = canvas.Handle();
  TteBitmap* bitmap = FindBitmapByDC(dc);
  if (!bitmap) return nullptr;
  // Device pixels: a control painted inside its parent's buffer moves the
  // viewport origin, not the window origin, and both count.
  POINT corners[2]{{rect.Left, rect.Top}, {rect.Right, rect.Bottom}};
  if (!::LPtoDP(dc, corners, 2)) return nullptr;
  inBitmap = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  return bitmap;
}

}  // namespace

void FillRectColor(TCanvas& Canvas, const TRect& Rect, TColor Color) {
  TShapeBrush brush(Canvas, TBrushStyle::bsSolid, Color);
  Canvas.FillRect(Rect);
}

void FrameRectColor(TCanvas& Canvas, const TRect& Rect, TColor Color) {
  TShapeBrush brush(Canvas, TBrushStyle::bsSolid, Color);
  Canvas.FrameRect(Rect);
}

void EdgeRect3D(TCanvas& Canvas, const TRect& Rect, TColor TopLeft, TColor BottomRight) {
  {
    TSolidPen pen(Canvas, TopLeft);
    Canvas.MoveTo(Rect.Left, Rect.Bottom - 2);
    Canvas.LineTo(Rect.Left, Rect.Top);
    Canvas.LineTo(Rect.Right - 1, Rect.Top);
  }
  TSolidPen pen(Canvas, BottomRight);
  Canvas.LineTo(Rect.Right - 1, Rect.Bottom - 1);
  Canvas.LineTo(Rect.Left - 1, Rect.Bottom - 1);
}

void RoundRectFrame(TCanvas& Canvas, const TRect& Rect, std::int32_t Radius, TColor Color) {
  RoundRectShape(Canvas, Rect, Radius, TBrushStyle::bsClear, Color);
}

void RoundRectFill(TCanvas& Canvas, const TRect& Rect, std::int32_t Radius, TColor Color) {
  RoundRectShape(Canvas, Rect, Radius, TBrushStyle::bsSolid, Color);
}

void PolygonFrame(TCanvas& Canvas, std::span<const TPoint> Points, TColor Color) {
  PolygonShape(Canvas, Points, TBrushStyle::bsClear, Color);
}

void PolygonFill(TCanvas& Canvas, std::span<const TPoint> Points, TColor Color) {
  PolygonShape(Canvas, Points, TBrushStyle::bsSolid, Color);
}

void LineToColor(TCanvas& Canvas, std::int32_t X, std::int32_t Y, TColor Color) {
  TSolidPen pen(Canvas, Color);
  Canvas.LineTo(X, Y);
}

void FocusRectColor(TCanvas& Canvas, const TRect& Rect, TColor Color) {
  TShapeBrush brush(Canvas, TBrushStyle::bsSolid, Color);
  HDC dc = Canvas.Handle();
  if (!dc) return;
  const RECT r{Rect.Left, Rect.Top, Rect.Right, Rect.Bottom};
  ::DrawFocusRect(dc, &r);
}

// On a TteBitmap the pixel versions write opaque pixels; the platform's
// fills would leave alpha 0 in the section.
void FillGradient(TCanvas& Canvas, const TRect& Rect, TColor From, TColor To, bool Vertical) {
  TRect inBitmap;
  if (TteBitmap* bitmap = OwningBitmap(Canvas, Rect, inBitmap)) return FillGradient(*bitmap, inBitmap, From, To, Vertical);
  for (const TGradientBand& band : GradientBands(Rect, From, To, Vertical)) FillRectColor(Canvas, band.Rect, band.Color);
}

void CheckerFill(TCanvas& Canvas, const TRect& Rect, TColor ColorA, TColor ColorB) {
  TRect inBitmap;
  if (TteBitmap* bitmap = OwningBitmap(Canvas, Rect, inBitmap)) return CheckerFill(*bitmap, inBitmap, ColorA, ColorB);
  HDC dc = Canvas.Handle();
  if (!dc) return;
  const TRect area{std::max(Rect.Left, 0), std::max(Rect.Top, 0), Rect.Right, Rect.Bottom};
  if (area.IsEmpty()) return;
  // An 8 x 8 pattern brush anchored at the DC's origin, as the pixel version
  // anchors the pattern at the bitmap's.
  TteBitmap pattern;
  pattern.SetSize(8, 8);
  for (std::int32_t y = 0; y < 8; ++y)
    for (std::int32_t x = 0; x < 8; ++x) pattern.SetPixels(x, y, ColorToTeColor(CheckerColorAt(x, y, ColorA, ColorB), 255));
  TBrushHandle brush(::CreatePatternBrush(static_cast<HBITMAP>(pattern.Handle())));
  const RECT r{area.Left, area.Top, area.Right, area.Bottom};
  ::FillRect(dc, &r, brush.get());
}

}  // namespace kestrune
