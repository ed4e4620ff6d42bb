/*
 * Maps a message-box button result to a tick, a cross or no glyph, and draws the glyph with
 * 2-pixel lines on a 12 x 12 bitmap that is first filled with the see-through colour, so every
 * pixel the lines miss stays see-through.
 */
#include "forms/win/MessageGlyphs.h"

#include <windows.h>

namespace kestrune {

namespace {

constexpr TColor kSeeThrough = 0x00FF00FF;
constexpr TColor kGoAhead = 0x00208020;  // green
constexpr TColor kStop = 0x002020C0;     // red

enum class TGlyphKind { None, Tick, Cross };

// Any result outside both lists, such as IDIGNORE or IDHELP, gets None, and DrawMessageGlyph then
// returns false.
TGlyphKind KindOf(int result) {
  switch (result) {
    case IDOK:
    case IDYES:
    case IDRETRY:
    case IDTRYAGAIN:
    case IDCONTINUE:
      return TGlyphKind::Tick;
    case IDCANCEL:
    case IDNO:
    case IDABORT:
      return TGlyphKind::Cross;
    default:
      return TGlyphKind::None;
  }
}

}  // namespace

bool DrawMessageGlyph(TBitmap& glyph, int result) {
  const TGlyphKind kind = KindOf(result);
  // This return comes before SetSize, so a result without a glyph leaves the bitmap untouched.
  if (kind == TGlyphKind::None) return false;
  glyph.SetSize(kMessageGlyphSize, kMessageGlyphSize);
  TCanvas& canvas = glyph.Canvas();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(kSeeThrough);
  canvas.FillRect(Rect(0, 0, kMessageGlyphSize, kMessageGlyphSize));
  canvas.Pen().SetWidth(2);
  if (kind == TGlyphKind::Tick) {
    canvas.Pen().SetColor(kGoAhead);
    canvas.MoveTo(2, 6);
    canvas.LineTo(5, 9);
    canvas.LineTo(10, 2);
  } else {
    canvas.Pen().SetColor(kStop);
    canvas.MoveTo(2, 2);
    canvas.LineTo(10, 10);
    canvas.MoveTo(10, 2);
    canvas.LineTo(2, 10);
  }
  return true;
}

}  // namespace kestrune
