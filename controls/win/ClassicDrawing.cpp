/*
 * Classic code-drawn pieces: captions engraved when disabled, and one-pixel two-colour edges drawn
 * as four filled strips.
 */
#include "controls/win/ClassicDrawing.h"

namespace kestrune {

void DrawEngravedText(TCanvas& canvas, std::u16string_view text, const TRect& rect, UINT format, bool enabled) {
  // A clear brush keeps both text passes from painting a background over each other.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  if (!enabled) {
    TRect engraved = Rect(rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1);
    canvas.Font().SetColor(clBtnHighlight);
    canvas.DrawText(text, engraved, format);
    canvas.Font().SetColor(clBtnShadow);
  }
  // DrawText is passed a local copy because rect is const.
  TRect place = rect;
  canvas.DrawText(text, place, format);
}

void DrawEdge(TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight) {
  // An empty rectangle draws nothing.
  if (r.IsEmpty()) return;
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  const auto line = [&](const TRect& piece, TColor color) {
    canvas.Brush().SetColor(color);
    canvas.FillRect(piece);
  };
  line(Rect(r.Left, r.Top, r.Right, r.Top + 1), topLeft);
  line(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), topLeft);
  // The bottom and right strips are drawn last, so the top-right and bottom-left corner pixels end
  // up bottomRight.
  line(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), bottomRight);
  line(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), bottomRight);
}

}  // namespace kestrune
