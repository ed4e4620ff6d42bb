// The base theme's window frame: a bordered frame with a caption band,
// platform caption glyphs on bevelled buttons, and its hit test.
#include <windows.h>

#include <array>
#include <optional>

#include "bitmap/TteColor.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "bitmap/win/CanvasShapes.h"
#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"
#include "engine/WindowFrameLayout.h"
#include "engine/win/ClipRectScope.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemePlainLooks.h"

namespace kestrune {
namespace {

// How far the frame's bevels are brightened and darkened from their face.
constexpr int kBevelShift = 100;
// The platform's caption buttons have edges of this width round their symbol.
constexpr std::int32_t kCaptionButtonEdge = 2;

void DrawBevel(TCanvas& Canvas, const TRect& Rect, TColor Face, bool Sunken) {
  // The light and dark edges are Face shifted up and down by the same amount.
  const TColor light = ShiftSysColor(Face, kBevelShift);
  const TColor dark = ShiftSysColor(Face, -kBevelShift);
  if (Sunken) {
    // Sunken swaps the two colours passed to EdgeRect3D.
    EdgeRect3D(Canvas, Rect, dark, light);
  } else {
    EdgeRect3D(Canvas, Rect, light, dark);
  }
}


// Three pairs of diagonal strokes in the bottom-right corner, grey beside black.
void DrawGripStrokes(TCanvas& Canvas, const TRect& Rect) {
  // The last pixel column and row inside Rect.
  const std::int32_t right = Rect.Right - 1;
  const std::int32_t bottom = Rect.Bottom - 1;
  for (std::int32_t step : std::array<std::int32_t, 3>{3, 7, 11}) {
    // The loop stops at the first step that no longer fits; an 8 x 8 rectangle gets only steps 3
    // and 7.
    if (step >= Rect.Width() || step >= Rect.Height()) break;
    Canvas.MoveTo(right - step, bottom);
    // The end lies one past the edge because the line's last point is not drawn, so the grey
    // diagonal reaches column right.
    LineToColor(Canvas, right + 1, bottom - step - 1, clGray);
    Canvas.MoveTo(right - step + 1, bottom);
    // The black diagonal is one pixel shorter, lying just inside the grey one toward the corner.
    LineToColor(Canvas, right + 1, bottom - step, clBlack);
  }
}

}  // namespace

// The base theme names no window objects, whatever the kind or name.
bool TteTheme::HasWindowObject(TteWindowSubclass, const std::string&) { return false; }

// Every kind and name get a default-constructed region handle.
TRegionHandle TteTheme::GetWindowRegion(TteWindowSubclass, const TRect&, const std::string&) { return {}; }

TteHitCode TteTheme::HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X,
                                   std::int32_t Y, const std::string& ObjectName) {
  const TRect client = GetWindowClientRect(Kind, Info.Rect, ObjectName);
  const TRect caption = GetWindowCaptionRect(Kind, Info, ObjectName);
  // Button rectangles are asked for only through the lambda, which captures by reference and is
  // valid only during this call.
  return HitTestWindowFrame(Kind, Info.Rect, client, caption, {X, Y}, [&](TteWindowButton Button) {
    return GetWindowButtonRect(Kind, Info, Button, ObjectName);
  });
}

TRect TteTheme::GetWindowClientRect(TteWindowSubclass, const TRect& Rect, const std::string&) {
  // Kind and object name are ignored; the client rectangle comes from the window rectangle alone.
  return BaseWindowClientRect(Rect);
}

TRect TteTheme::GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                                     const std::string& ObjectName) {
  // The caption is derived from the client rectangle, so it follows any change to
  // GetWindowClientRect.
  return BaseWindowCaptionRect(Info.Rect, GetWindowClientRect(Kind, Info.Rect, ObjectName));
}

TRect TteTheme::GetWindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                                    const std::string& ObjectName) {
  // Which buttons are present, in Info.Buttons, decides where each button falls.
  return BaseWindowButtonRect(Info.Rect, GetWindowClientRect(Kind, Info.Rect, ObjectName), Info.Buttons, Button);
}

void TteTheme::DrawWindow(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowInfo& Info,
                          const std::string& ObjectName) {
  const TRect& window = Info.Rect;
  // An empty window draws nothing.
  if (window.IsEmpty()) return;
  const TRect client = GetWindowClientRect(Kind, window, ObjectName);
  // All frame drawing is clipped to PaintRect for the lifetime of the scope.
  TClipRectScope clip(Canvas.Handle(), Info.PaintRect);
  FrameRectColor(Canvas, window, clBlack);
  DrawBevel(Canvas, Inset(window, 1, 1), Colors().Colors(TteThemeColors::ButtonNormal), false);
  const TRect border = Inset(window, 2, 2);
  const TColor borderColor = Colors().Colors(TteThemeColors::WindowBorder);
  // The four bands fill the ring between the border and the client: top and bottom span the full
  // width, left and right only the client's height, so they never overlap.
  FillRectColor(Canvas, {border.Left, border.Top, border.Right, client.Top}, borderColor);
  FillRectColor(Canvas, {border.Left, client.Bottom, border.Right, border.Bottom}, borderColor);
  FillRectColor(Canvas, {border.Left, client.Top, client.Left, client.Bottom}, borderColor);
  FillRectColor(Canvas, {client.Right, client.Top, border.Right, client.Bottom}, borderColor);
  const int captionColor = Info.Active ? TteThemeColors::CaptionNormal : TteThemeColors::CaptionInactive;
  // The caption is filled last, over the border colour, in the active or inactive caption colour;
  // the client area is left to DrawWindowClient.
  FillRectColor(Canvas, GetWindowCaptionRect(Kind, Info, ObjectName), Colors().Colors(captionColor));
}

void TteTheme::DrawWindowClient(TteWindowSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillRectColor(Canvas, Rect, Colors().Colors(TteThemeColors::Window));
}

void TteTheme::DrawWindowCaption(TteWindowSubclass, TCanvas& Canvas, const TRect& Rect, const TteWindowInfo& Info,
                                 const std::string& ObjectName) {
  const int font = Info.Active ? TteThemeFonts::CaptionTextNormal : TteThemeFonts::CaptionTextInactive;
  TThemeFontScope scope(Canvas, Fonts().GetFont(font, ObjectName));
  // A centred single line goes through DrawText, which leaves it to the platform only when the
  // line fits the caption width.
  TteTextInfo text{Rect, Info.Caption, TteTextAlignment::ktaCenter, {TteTextFlag::ktfSingleLine}};
  DrawText(Canvas, text);
}

void TteTheme::DrawWindowButton(TteWindowSubclass, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                                const std::string&) {
  if (Info.Rect.IsEmpty()) return;
  if (Info.Button == TteWindowButton::kwbSysMenu) {
    // The system-menu button draws only its icon, centred, with no face or bevel.
    DrawGlyphBitmapCentred(Canvas, GlyphInfo(Info.Rect, Info.Icon, Info.State, kgmBitmap));
    return;
  }
  // State 1 picks the hot face, and state 2 sinks the bevel.
  const TColor face = Colors().Colors(Info.State == 1 ? TteThemeColors::ButtonHot : TteThemeColors::ButtonNormal);
  FillRectColor(Canvas, Info.Rect, face);
  DrawBevel(Canvas, Info.Rect, face, Info.State == 2);
  // The symbol keeps the platform glyph clear of the 2-pixel button edges, and roll arrows are
  // inset 4 across and 5 down.
  DrawCaptionButtonSymbol(Canvas, Info, kCaptionButtonEdge, {4, 5});
}

void TteTheme::DrawWindowGripper(TteWindowSubclass, TCanvas& Canvas, const TteGripperInfo& Info,
                                 const std::string&) {
  FillRectColor(Canvas, Info.Rect, Colors().Colors(TteThemeColors::WindowBorder));
  // The border fill is always drawn; the grip strokes only when Visible.
  if (Info.Visible) DrawGripStrokes(Canvas, Info.Rect);
}

}  // namespace kestrune
