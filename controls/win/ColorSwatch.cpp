/*
 * Paints a colour-list swatch: filled when the text parses to a real colour, and always framed
 * black.
 */
#include "controls/win/ColorSwatch.h"

#include "bitmap/win/CanvasShapes.h"
#include "controls/ColorText.h"

namespace kestrune {

void DrawColorSwatch(TCanvas& canvas, const TRect& rect, std::string_view colorText) {
  if (rect.IsEmpty()) return;
  // No fill for unparsable text, clNone or clDefault; the frame below is still drawn.
  if (const auto color = ParseColorText(colorText).Color; color && *color != clNone && *color != clDefault) {
    FillRectColor(canvas, rect, *color);
  }
  FrameRectColor(canvas, rect, clBlack);
}

}  // namespace kestrune
