/*
 * Draws the base theme's plain fallback looks: menu and check-list marks, caption button symbols,
 * filled arrow triangles and the fill colours for item and scroll-bar states. The private helpers
 * centre a square of fixed side in the caller's rectangle with CenterRect, and the public mark
 * drawers choose one of them by Glyph.Mark. DrawCaptionButtonSymbol first asks CaptionButtonGlyph
 * for a platform symbol and draws shapes by hand only when there is none. No state is kept between
 * calls; every colour and offset is fixed in the code or taken from the canvas font.
 */
#include "engine/win/ThemePlainLooks.h"

#include <windows.h>

#include <array>
#include <optional>
#include <span>

#include "bitmap/RectUtils.h"
#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "bitmap/win/CanvasShapes.h"

namespace kestrune {
namespace {

// The 16 x 16 square the menu marks are drawn in, centred in Rect.
TRect MarkSquare(const TRect& Rect, std::int32_t Side) { return CenterRect({0, 0, Side, Side}, Rect); }

// Through every point in turn, the last one excluded as lines are drawn.
void PolylineColor(TCanvas& Canvas, std::span<const TPoint> Points, TColor Color) {
  // An empty span returns before MoveTo, so the pen position is left as it was.
  if (Points.empty()) return;
  Canvas.MoveTo(Points.front().X, Points.front().Y);
  for (const TPoint& p : Points.subspan(1)) LineToColor(Canvas, p.X, p.Y, Color);
}

// Two strokes through fixed offsets from the square's centre, in the
// canvas's font colour.
void DrawCheckMark(TCanvas& Canvas, const TRect& Rect) {
  const TRect square = MarkSquare(Rect, 16);
  // The origin sits 2 left of and 1 below the square's centre; for a square {0, 0, 16, 16} that is
  // (6, 9).
  DrawCheckMarkAt(Canvas, {(square.Left + square.Right) / 2 - 2, (square.Top + square.Bottom) / 2 + 1},
                  Canvas.Font().Color());
}

// The radio dot uses a 6 x 6 square, rounded with 3 and always black rather than in the font
// colour.
void DrawRadioDot(TCanvas& Canvas, const TRect& Rect) { RoundRectFill(Canvas, MarkSquare(Rect, 6), 3, clBlack); }

void DrawSubMenuArrow(TCanvas& Canvas, const TRect& Rect) {
  // The sub-menu arrow is the platform's DFCS_MENUARROW frame glyph, drawn in the font colour.
  DrawFrameGlyph(Canvas, MarkSquare(Rect, 16), DFC_MENU, Canvas.Font().Color(), DFCS_MENUARROW);
}

}  // namespace

void DrawCheckMarkAt(TCanvas& Canvas, TPoint Origin, TColor Color) {
  const auto at = [Origin](std::int32_t dx, std::int32_t dy) { return TPoint{Origin.X + dx, Origin.Y + dy}; };
  // The outline ends on its starting point at (-2, -2), so the polyline closes the stroke's shape;
  // the shade strokes stay open.
  const std::array<TPoint, 7> outline{at(-2, -2), at(0, 0), at(4, -4), at(4, -3), at(0, 1), at(-2, -1), at(-2, -2)};
  const std::array<TPoint, 5> shade{at(-3, -2), at(-3, -1), at(0, 2), at(5, -3), at(5, -5)};
  PolylineColor(Canvas, outline, Color);
  PolylineColor(Canvas, shade, Color);
}

// Both restore buttons share DFCS_CAPTIONRESTORE; every button not listed gets nullopt and is
// drawn by hand below.
std::optional<unsigned> CaptionButtonGlyph(TteWindowButton Button) {
  switch (Button) {
    case TteWindowButton::kwbClose: return DFCS_CAPTIONCLOSE;
    case TteWindowButton::kwbHelp: return DFCS_CAPTIONHELP;
    case TteWindowButton::kwbMinimize: return DFCS_CAPTIONMIN;
    case TteWindowButton::kwbMaximize: return DFCS_CAPTIONMAX;
    case TteWindowButton::kwbRestoreMin:
    case TteWindowButton::kwbRestoreMax: return DFCS_CAPTIONRESTORE;
    default: return std::nullopt;
  }
}

void DrawCaptionButtonSymbol(TCanvas& Canvas, const TteWindowButtonInfo& Info, std::int32_t GlyphMargin,
                             TPoint RollInset) {
  // State 2 is taken as pressed; DrawWindowButton uses the same value for its sunken bevel.
  const bool pressed = Info.State == 2;
  const auto moved = [](const TRect& R, std::int32_t D) { return TRect{R.Left + D, R.Top + D, R.Right + D, R.Bottom + D}; };
  if (const auto glyph = CaptionButtonGlyph(Info.Button)) {
    // DFCS_PUSHED is added only when pressed, and GlyphMargin goes to DrawFrameGlyph with the
    // symbol.
    DrawFrameGlyph(Canvas, Info.Rect, DFC_CAPTION, clBlack, *glyph | (pressed ? DFCS_PUSHED : 0), GlyphMargin);
    return;
  }
  switch (Info.Button) {
    case TteWindowButton::kwbRollup:
    case TteWindowButton::kwbRolldown:
      // Moving by -1 shifts the inset rectangle one pixel up and left while the button is pressed.
      DrawArrowFigure(Canvas, moved(Inset(Info.Rect, RollInset.X, RollInset.Y), pressed ? -1 : 0),
                      Info.Button == TteWindowButton::kwbRollup ? TteArrowDirection::Up : TteArrowDirection::Down,
                      clBlack);
      break;
    case TteWindowButton::kwbTray: {
      const TRect inner = Inset(Info.Rect, 3, 3);
      // For Rect {0, 0, 20, 20}: inner is {3, 3, 17, 17} and the square {14, 14, 17, 17};
      // unpressed it is drawn at {15, 15, 18, 18}.
      const TRect square{inner.Right - 3, inner.Bottom - 3, inner.Right, inner.Bottom};
      FillRectColor(Canvas, moved(square, pressed ? 0 : 1), clBlack);
      break;
    }
    // Any other hand-drawn button gets no symbol.
    default: break;
  }
}

void FillAndFrame(TCanvas& Canvas, const TRect& Rect, TColor Fill, TColor Frame) {
  FillRectColor(Canvas, Rect, Fill);
  FrameRectColor(Canvas, Rect, Frame);
}

TRect Inset(const TRect& Rect, std::int32_t A, std::int32_t B) {
  // Negative A or B grows the rectangle; the result is not checked for being empty.
  return {Rect.Left + A, Rect.Top + B, Rect.Right - A, Rect.Bottom - B};
}

TColor ItemStateColor(std::uint8_t State) {
  switch (State) {
    case klsNormal: return clWhite;
    case klsHot: return clYellow;
    case klsSelected: return clNavy;
    case klsFocusedSelected: return clBlue;
    case klsDisabled: return clSilver;
    // Any state outside the five listed gives clNone.
    default: return clNone;
  }
}

TColor ScrollBarStateColor(std::uint8_t State) {
  switch (State) {
    case 1: return clBlue;
    case 2: return clRed;
    case 3: return clSilver;
    // State 0 and any state above 3 fall back to grey.
    default: return clGray;
  }
}

void DrawArrowFigure(TCanvas& Canvas, const TRect& Rect, TteArrowDirection Direction, TColor Color) {
  // An empty rectangle draws nothing.
  if (Rect.IsEmpty()) return;
  // The centre counts the last pixel inside Rect; for {0, 0, 9, 5}, midX is 4, right 8 and bottom
  // 4, so Up is (0, 4), (8, 4), (4, 0).
  const std::int32_t midX = Rect.Left + (Rect.Width() - 1) / 2;
  const std::int32_t midY = Rect.Top + (Rect.Height() - 1) / 2;
  const std::int32_t right = Rect.Right - 1;
  const std::int32_t bottom = Rect.Bottom - 1;
  std::array<TPoint, 3> points{};
  switch (Direction) {
    case TteArrowDirection::Up: points = {{{Rect.Left, bottom}, {right, bottom}, {midX, Rect.Top}}}; break;
    case TteArrowDirection::Down: points = {{{Rect.Left, Rect.Top}, {right, Rect.Top}, {midX, bottom}}}; break;
    case TteArrowDirection::Left: points = {{{right, Rect.Top}, {right, bottom}, {Rect.Left, midY}}}; break;
    case TteArrowDirection::Right: points = {{{Rect.Left, Rect.Top}, {Rect.Left, bottom}, {right, midY}}}; break;
  }
  PolygonFill(Canvas, points, Color);
}

void DrawGlyphBitmapCentred(TCanvas& Canvas, const TteGlyphInfo& Glyph) {
  // A null or empty bitmap draws nothing.
  if (Glyph.Bitmap == nullptr || Glyph.Bitmap->Empty()) return;
  // A rectangle of the bitmap's own size is centred in Glyph.Rect, and the bitmap is drawn at its
  // top-left corner.
  const TRect target = CenterRect({0, 0, Glyph.Bitmap->Width(), Glyph.Bitmap->Height()}, Glyph.Rect);
  Draw(*Glyph.Bitmap, Canvas, target.Left, target.Top);
}

void DrawMenuGlyphMark(TCanvas& Canvas, const TteGlyphInfo& Glyph) {
  switch (Glyph.Mark) {
    case kgmCheck: DrawCheckMark(Canvas, Glyph.Rect); break;
    case kgmRadio: DrawRadioDot(Canvas, Glyph.Rect); break;
    case kgmSubMenu: DrawSubMenuArrow(Canvas, Glyph.Rect); break;
    case kgmBitmap: DrawGlyphBitmapCentred(Canvas, Glyph); break;
    // Unknown marks draw nothing.
    default: break;
  }
}

void DrawCheckListMark(TCanvas& Canvas, const TteGlyphInfo& Glyph) {
  // The bitmap mark is tested before the range check below, so it is drawn whatever its value is
  // relative to kcmMixed.
  if (Glyph.Mark == kcmBitmap) {
    DrawGlyphBitmapCentred(Canvas, Glyph);
    return;
  }
  // Any mark past kcmMixed draws nothing.
  if (Glyph.Mark > kcmMixed) return;
  const TRect box = MarkSquare(Glyph.Rect, 16);
  FillAndFrame(Canvas, box, clRed, clBlack);
  // The 16-pixel box inset by 3 leaves a 10 x 10 inner fill; an unchecked mark keeps just the red
  // box.
  if (Glyph.Mark == kcmChecked) FillRectColor(Canvas, Inset(box, 3, 3), clBlack);
  if (Glyph.Mark == kcmMixed) FillRectColor(Canvas, Inset(box, 3, 3), clGray);
}

}  // namespace kestrune
