/*
 * Paints a tool bar's face in the first of four ways that applies. On a control bar with a theme
 * or platform styles, the parent's background shows through. With a theme, its control bar, tool
 * bar and gripper are drawn. With platform styles, the Rebar background and gripper are drawn with
 * a raised edge. Otherwise the bar is filled with its colour, with grip bars and the edge drawn by
 * code.
 */
#include "controls/win/ToolBarFace.h"

#include "bitmap/TteColor.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/ThemeRecords.h"
#include "engine/win/Theme.h"
#include "framework/win/Canvas.h"
#include "framework/win/WinControl.h"

namespace kestrune {

namespace {

// The bar gripper among the tool-button parts.
constexpr std::uint16_t kGripperPart = 13;
// Parts of the platform's "Rebar" visual-style class.
constexpr int kRebarBackground = 0;
constexpr int kRebarGripper = 1;
// How far the raised edge's colours lie from the bar's.
constexpr int kEdgeShift = 30;

// The top and left lines use the lighter shade (+30) and the right and bottom lines the darker one
// (-30), which makes the edge look raised.
void PaintRaisedEdge(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Pen().SetColor(ShiftSysColor(color, kEdgeShift));
  canvas.MoveTo(r.Left, r.Bottom - 2);
  canvas.LineTo(r.Left, r.Top);
  canvas.LineTo(r.Right - 1, r.Top);
  canvas.Pen().SetColor(ShiftSysColor(color, -kEdgeShift));
  canvas.MoveTo(r.Right - 1, r.Top);
  canvas.LineTo(r.Right - 1, r.Bottom - 1);
  canvas.LineTo(r.Left - 1, r.Bottom - 1);
}

void PaintGripBars(TCanvas& canvas, const TRect& whole) {
  // Two bars start at x 2 and 5, each 2 wide, running from y 3 to 4 above the bottom; on a bar 26
  // high each spans y 3..22.
  for (const int left : {2, 5}) {
    const TRect bar = Rect(left, 3, left + 2, whole.Bottom - 4);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(bar.Left + 2, bar.Top);
    canvas.LineTo(bar.Left, bar.Top);
    canvas.LineTo(bar.Left, bar.Bottom + 1);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.MoveTo(bar.Right, bar.Top);
    canvas.LineTo(bar.Right, bar.Bottom);
    canvas.LineTo(bar.Left, bar.Bottom);
  }
}

void PaintPlatformRebar(const TToolBarFace& face) {
  const HWND window = face.Bar.HandleIfAllocated();
  const HDC dc = face.Canvas.Handle();
  DrawPlatformPart(window, dc, L"Rebar", kRebarBackground, 0, face.Whole);
  PaintRaisedEdge(face.Canvas, face.Whole, face.Color);
  // The gripper sits in the strip 2..8 across, inset 2 from the top and bottom.
  DrawPlatformPart(window, dc, L"Rebar", kRebarGripper, 0, Rect(2, 2, 8, face.Whole.Bottom - 2));
}

}  // namespace

// The bar's windowless children are painted after the face by the themed
// control's own paint, never here (they would show twice).
void PaintToolBarFace(const TToolBarFace& face) {
  TCanvas& canvas = face.Canvas;
  // Here the parent's background is the whole face: no gripper or edge is drawn over it.
  if (face.OnControlBar && (face.Theme || PlatformStylesInForce())) {
    DrawParentBackground(face.Bar, canvas.Handle());
    return;
  }
  if (face.Theme) {
    face.Theme->DrawControlBar(0, canvas, face.Whole, face.Name);
    face.Theme->DrawToolBar(kToolBarSubclass, canvas, face.Whole, face.Name);
    // The gripper lies in the strip 2..8 across, inset 4 from the top and bottom, tagged with the
    // gripper part.
    face.Theme->DrawToolButton(kToolBarSubclass, canvas, PartRect(Rect(2, 4, 8, face.Whole.Bottom - 4), kGripperPart),
                               face.Name);
    return;
  }
  if (PlatformStylesInForce()) {
    PaintPlatformRebar(face);
    return;
  }
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(face.Color);
  canvas.FillRect(face.Whole);
  // On a control bar with neither theme nor styles, only the colour is painted.
  if (face.OnControlBar) return;
  PaintGripBars(canvas, face.Whole);
  PaintRaisedEdge(canvas, face.Whole, face.Color);
}

}  // namespace kestrune
