/*
 * Draws wide text with a transparent background through DrawTextW, and vertical text by laying it
 * out on a scratch bitmap with swapped sides, then turning that bitmap upright into the target.
 */
#include "bitmap/win/CanvasText.h"

#include <windows.h>

#include "bitmap/VerticalText.h"
#include "bitmap/win/BitmapCanvas.h"
#include "bitmap/win/BitmapDrawDC.h"

namespace kestrune {

int DrawTextWide(TCanvas& Canvas, const TRect& Rect, std::u16string_view Text, unsigned Flags) {
  Canvas.RequireFont();
  HDC dc = Canvas.Handle();
  if (!dc || Text.empty()) return 0;
  // The earlier mode is put back only when SetBkMode succeeded, since it answers 0 on failure.
  const int previousMode = ::SetBkMode(dc, TRANSPARENT);
  RECT area{Rect.Left, Rect.Top, Rect.Right, Rect.Bottom};
  const int height =
      ::DrawTextW(dc, reinterpret_cast<const wchar_t*>(Text.data()), static_cast<int>(Text.size()), &area, Flags);
  if (previousMode) ::SetBkMode(dc, previousMode);
  return height;
}

void DrawVerticalText(TCanvas& Canvas, const TRect& Rect, std::u16string_view Text, bool Clockwise, unsigned Flags) {
  if (Rect.IsEmpty() || Text.empty()) return;
  TteBitmap turned;
  // Swapped sides: a Rect 20 wide and 100 tall gives a scratch 100 wide and 20 tall.
  turned.SetSize(Rect.Height(), Rect.Width());
  turned.Fill(kTransparentKey);
  TCanvas& scratch = GetCanvas(turned);
  // The scratch canvas has its own font, so the target's is copied before drawing.
  scratch.SetFont(Canvas.Font());
  DrawTextWide(scratch, {0, 0, turned.Width(), turned.Height()}, Text, Flags);
  TteBitmap upright;
  TurnVerticalText(turned, upright, Clockwise);
  Draw(upright, Canvas, Rect.Left, Rect.Top);
}

}  // namespace kestrune
