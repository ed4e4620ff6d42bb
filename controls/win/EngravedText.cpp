/*
 * Draws a caption with the canvas font; a disabled caption gets a highlight copy offset by one
 * pixel, then a shadow copy in place.
 */
#include "controls/win/EngravedText.h"

namespace kestrune {

void DrawEngravedText(TCanvas& canvas, std::u16string_view text, const TRect& rect, UINT format, bool enabled) {
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  if (!enabled) {
    TRect engraved = Rect(rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1);
    canvas.Font().SetColor(clBtnHighlight);
    canvas.DrawText(text, engraved, format);
    // The shadow colour stays set for the pass in place below.
    canvas.Font().SetColor(clBtnShadow);
  }
  TRect place = rect;
  canvas.DrawText(text, place, format);
}

}  // namespace kestrune
