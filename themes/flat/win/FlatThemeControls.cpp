// The flat looks of the control subjects: fills by state from the palette,
// one-pixel frames in Border, platform arrows and caption glyphs in one colour.
#include <windows.h>

#include <array>

#include "bitmap/RectUtils.h"
#include "bitmap/TteBitmap.h"
#include "bitmap/TteColor.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "bitmap/win/CanvasShapes.h"
#include "engine/win/ClipRectScope.h"
#include "engine/win/ThemePlainLooks.h"
#include "themes/flat/FlatGeometry.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/flat/win/FlatThemeGlyphs.h"

namespace kestrune {
namespace {

using C = TteThemeColors;

}  // namespace

// --- Subject answers.
bool TTeFlatTheme::HasHintObject(TteSubclass, const std::string&) { return false; }
// Each of these answers is a constant; only HasScrollBarObject below looks at its kind.
bool TTeFlatTheme::HasLabelObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasPanelObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsPanelTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasButtonObject(TteButtonSubclass, const std::string&) { return true; }
// Buttons and check boxes answer transparent; a radio button paints only a rounded shape inside
// its box.
bool TTeFlatTheme::IsButtonTransparent(TteButtonSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasCheckBoxObject(TteCheckBoxSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsCheckBoxTransparent(TteCheckBoxSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasSplitterObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsSplitterTransparent(TteSubclass, const std::string&) { return false; }
// Only scroll-bar kind 0 is drawn by this theme; other kinds get false.
bool TTeFlatTheme::HasScrollBarObject(TteSubclass Kind, const std::string&) { return Kind == 0; }
bool TTeFlatTheme::IsScrollBarTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasProgressBarObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsProgressBarTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasTrackBarObject(TteSubclass, const std::string&) { return true; }
// Track bars answer transparent, and DrawTrackBar itself paints nothing.
bool TTeFlatTheme::IsTrackBarTransparent(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasHeaderObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsHeaderTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasStatusBarObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsStatusBarTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasEditObject(TteEditSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsEditTransparent(TteEditSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasGroupBoxObject(TteSubclass, const std::string&) { return true; }
// DrawGroupBox only strokes an outline and adds no fill.
bool TTeFlatTheme::IsGroupBoxTransparent(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasMemoObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsMemoTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasBoxObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasControlBarObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasToolBarObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasScrollBoxObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasGroupPanelObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::HasTabObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsTabTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasListObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsListTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasTreeObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsTreeTransparent(TteSubclass, const std::string&) { return false; }
bool TTeFlatTheme::HasGridObject(TteSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsGridTransparent(TteSubclass, const std::string&) { return false; }

// --- Client rectangles.
TRect TTeFlatTheme::GetPanelClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  // Panel, box, scroll box, group panel, list, tree and grid client areas all use the same inset
  // of 2 and 2.
  return Inset(Bounds, 2, 2);
}
TRect TTeFlatTheme::GetStatusBarClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  // Status bars get a larger first inset: 5 against 2.
  return Inset(Bounds, 5, 2);
}
TRect TTeFlatTheme::GetEditClientRect(TteEditSubclass, const TRect& Bounds, const std::string&) {
  // Edits inset 4 and 4.
  return Inset(Bounds, 4, 4);
}
TRect TTeFlatTheme::GetGroupBoxClientRect(TteSubclass, const TteGroupBoxInfo& Info, const std::string&) {
  return Inset(Info.Rect, 6, 6);
}
TRect TTeFlatTheme::GetMemoClientRect(TteSubclass, const TteStateRect& Rect, const std::string&) {
  return Rect.Rect;
}
TRect TTeFlatTheme::GetBoxClientRect(TteSubclass, const TteStateRect& Rect, const std::string&) {
  return Inset(Rect.Rect, 2, 2);
}
// Control bars and tab controls return their bounds unchanged.
TRect TTeFlatTheme::GetControlBarClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Bounds; }
TRect TTeFlatTheme::GetScrollBoxClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}
TRect TTeFlatTheme::GetGroupPanelClientRect(TteSubclass, const TtePartRect& Part, const std::string&) {
  return Inset(Part.Rect, 2, 2);
}
TRect TTeFlatTheme::GetTabClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Bounds; }
TRect TTeFlatTheme::GetListClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}
TRect TTeFlatTheme::GetTreeClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}
TRect TTeFlatTheme::GetGridClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}

// --- Plain filled and framed subjects.
void TTeFlatTheme::DrawPanel(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  // Each of these fills with one palette colour and frames in Border on top; FillAndFrame skips
  // the frame of an empty rectangle.
  FillAndFrame(Canvas, Rect, C::PanelNormal);
}
void TTeFlatTheme::DrawSplitter(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, C::ButtonNormal);
}
void TTeFlatTheme::DrawMemo(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect.Rect, C::EditNormal);
}
void TTeFlatTheme::DrawBox(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect.Rect, C::ButtonNormal);
}
void TTeFlatTheme::DrawScrollBox(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, C::ButtonNormal);
}
void TTeFlatTheme::DrawGroupPanel(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FillAndFrame(Canvas, Part.Rect, C::ButtonNormal);
}
void TTeFlatTheme::DrawGroupPanelCaption(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const TtePartRect&,
                                         const std::string&) {
  FillAndFrame(Canvas, Rect.Rect, C::ButtonNormal);
}
void TTeFlatTheme::DrawTabPane(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, C::ButtonNormal);
}
void TTeFlatTheme::DrawList(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, C::List);
}
void TTeFlatTheme::DrawTree(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, C::Tree);
}
void TTeFlatTheme::DrawGrid(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, C::Grid);
}
// The header, status bar and control bar get the button face with no frame; their sections and
// panels draw their own.
void TTeFlatTheme::DrawHeader(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillIfAny(Canvas, Rect, PaletteColor(C::ButtonNormal));
}
void TTeFlatTheme::DrawStatusBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillIfAny(Canvas, Rect, PaletteColor(C::ButtonNormal));
}
void TTeFlatTheme::DrawControlBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillIfAny(Canvas, Rect, PaletteColor(C::ButtonNormal));
}
// The scroll-bar frame and the track-bar body draw nothing; their parts do all the painting.
void TTeFlatTheme::DrawScrollBarFrame(TteSubclass, TCanvas&, const TRect&, const std::string&) {}
void TTeFlatTheme::DrawTrackBar(TteSubclass, TCanvas&, const TRect&, const std::string&) {}

// --- Buttons and marks.
void TTeFlatTheme::DrawButton(TteButtonSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                              const std::string&) {
  // The kind is used as an int so that the range check and the arrow offset can work on it.
  const auto kind = static_cast<int>(Kind);
  // Kinds above 9 and empty rectangles draw nothing, not even a frame.
  if (kind > 9 || Rect.Rect.IsEmpty()) return;
  FillWith(Canvas, Rect.Rect, FlatButtonFill(Rect.State));
  Frame(Canvas, Rect.Rect);
  // kbscExtra2 adds a small red rounded 5 by 5 mark centred on the face, in a fixed colour that
  // palette shifts do not touch.
  if (Kind == TteButtonSubclass::kbscExtra2) RoundRectFill(Canvas, CenterRect({0, 0, 5, 5}, Rect.Rect), 3, clRed);
  // Kinds 4 to 7 map in order onto TFlatArrow values 0 to 3; for example, kind 6 gives value 2.
  if (kind >= 4 && kind <= 7) {
    // A pressed button moves its arrow one pixel right and down, while the face itself stays put.
    const bool pressed = Rect.State == kbsPressed;
    DrawFlatArrow(Canvas, MovedRect(Rect.Rect, pressed ? 1 : 0, pressed ? 1 : 0),
                  static_cast<TFlatArrow>(kind - 4), PaletteColor(C::Border));
  }
}

void TTeFlatTheme::DrawButtonGlyph(TteButtonSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect&,
                                   const std::string&) {
  // The bitmap is drawn at Glyph.Rect's top-left corner. A null bitmap draws nothing, and the
  // state is not used.
  if (Glyph.Bitmap) Draw(*Glyph.Bitmap, Canvas, Glyph.Rect.Left, Glyph.Rect.Top);
}

void TTeFlatTheme::DrawCheckBox(TteCheckBoxSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                                const std::string&) {
  const TRect& box = Rect.Rect;
  if (box.IsEmpty()) return;
  const int kind = static_cast<int>(Kind);
  // Both shapes share one face colour chosen by kind and state; for example, kind 0 with state 12
  // gives ButtonFocused.
  const TColor face = FillColor(FlatCheckBoxFill(kind, Rect.State));
  const TColor border = PaletteColor(C::Border);
  if (Kind == TteCheckBoxSubclass::kcscRadioButton) {
    // The radio button is a rounded fill and outline with radius 10 over the box.
    RoundRectFill(Canvas, box, 10, face);
    RoundRectFrame(Canvas, box, 10, border);
    // The checked dot is the box inset by 3 and 3, and it is skipped when that leaves an empty
    // rectangle.
    const TRect dot = Inset(box, 3, 3);
    if (FlatCheckBoxChecked(Rect.State) && !dot.IsEmpty()) RoundRectFill(Canvas, dot, 10, border);
    return;
  }
  FillIfAny(Canvas, box, face);
  Frame(Canvas, box);
  // The check mark is anchored one pixel left of and one pixel below the box centre. For a box
  // with Left and Top 10 and Right and Bottom 23, that gives x = 16 − 1 = 15 and y = 16 + 1 = 17.
  if (FlatCheckBoxChecked(Rect.State))
    DrawCheckMarkAt(Canvas, {(box.Left + box.Right) / 2 - 1, (box.Top + box.Bottom) / 2 + 1}, border);
  // Mixed states are never checked, so for them only this inner square is drawn, inset by 3 and 3
  // and filled in Border.
  if (FlatCheckBoxMixed(kind, Rect.State)) FillIfAny(Canvas, Inset(box, 3, 3), border);
}

// --- Scroll, progress and track bars.
void TTeFlatTheme::DrawScrollBarButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  if (Part.Rect.IsEmpty()) return;
  // The high byte picks the face state, and the low byte the part whose arrow, if any,
  // FlatScrollPartArrow returns.
  FillWith(Canvas, Part.Rect, FlatScrollBarButtonFill(Part.High()));
  Frame(Canvas, Part.Rect);
  if (const auto arrow = FlatScrollPartArrow(Part.Low())) DrawFlatArrow(Canvas, Part.Rect, *arrow, PaletteColor(C::Border));
}

void TTeFlatTheme::DrawScrollBarTrack(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // The track is a checker of the fixed clBtnFace and clWhite rather than palette entries, so hue
  // and brightness shifts leave it alone.
  CheckerFill(Canvas, Part.Rect, clBtnFace, clWhite);
}

void TTeFlatTheme::DrawProgressBarPart(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // Only the low byte matters: parts 0 and 1 take the button face, 2 to 5 the hot colour, and
  // higher parts are skipped.
  const std::uint8_t part = Part.Low();
  if (part > 5) return;
  FillAndFrame(Canvas, Part.Rect, part <= 1 ? C::ButtonNormal : C::ButtonHot);
}

void TTeFlatTheme::DrawTrackBarTrack(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  if (Part.Rect.IsEmpty()) return;
  // Filled and framed 2 in from the part rectangle on each axis.
  FillAndFrame(Canvas, Inset(Part.Rect, 2, 2), C::ButtonNormal);
}

void TTeFlatTheme::DrawTrackBarThumb(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // High-byte states 1 and 2 are hot and all others normal; the frame is drawn whatever the state.
  FillWith(Canvas, Part.Rect, FlatTrackBarThumbFill(Part.High()));
  Frame(Canvas, Part.Rect);
}

// --- Header.
void TTeFlatTheme::DrawHeaderSection(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // FillWith runs only when the state has a fill.
  if (const auto fill = FlatHeaderSectionFill(Part.High())) FillWith(Canvas, Part.Rect, *fill);
  Frame(Canvas, Part.Rect);
}

// --- Status panel: a fill, then a grip or a separator in a darker button colour.
void TTeFlatTheme::DrawStatusPanel(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  if (Rect.Rect.IsEmpty()) return;
  // Every panel starts with the plain button face.
  const TColor face = PaletteColor(C::ButtonNormal);
  FillIfAny(Canvas, Rect.Rect, face);
  // The grip and the separator share the face darkened by 40 on each channel.
  const TColor dark = ShiftSysColor(face, -40);
  if (Rect.State == 3) {
    // State 3 is the size grip: a band and a triangle from FlatStatusGripShapes, both filled dark,
    // with no separator.
    const TFlatGripShapes grip = FlatStatusGripShapes(Rect.Rect);
    PolygonFill(Canvas, grip.Band, dark);
    PolygonFill(Canvas, grip.Triangle, dark);
    return;
  }
  // State 2 keeps the plain face with no separator.
  if (Rect.State == 2) return;
  const TRect inner = Inset(Rect.Rect, 1, 1);
  // Other states get a one-pixel dark column along the inner rectangle's right edge, from its top
  // to its bottom.
  FillIfAny(Canvas, {inner.Right - 1, inner.Top, inner.Right, inner.Bottom}, dark);
}

void TTeFlatTheme::DrawStatusPanelGlyph(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect&,
                                        const std::string&) {
  // Unlike DrawButtonGlyph, the bitmap is drawn into the whole glyph rectangle, and empty bitmaps
  // or rectangles are skipped.
  if (Glyph.Bitmap && !Glyph.Bitmap->Empty() && !Glyph.Rect.IsEmpty()) Draw(*Glyph.Bitmap, Canvas, Glyph.Rect);
}

// --- Header texts and glyphs.
void TTeFlatTheme::DrawHeaderSectionText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text,
                                         const TtePartRect& Part, const std::string&) {
  if (Text.Rect.IsEmpty()) return;
  // The text is copied, so the caller's rectangle is left as it was.
  TteTextInfo text = Text;
  // High-byte state 4 moves the text one pixel up and left; for example, a rectangle whose
  // top-left is 20,4 is drawn at 19,3.
  if (Part.High() == 4) text.Rect = MovedRect(Text.Rect, -1, -1);
  DrawText(Canvas, text);
}

void TTeFlatTheme::DrawHeaderSectionGlyph(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                          const TtePartRect& Part, const std::string&) {
  if (Glyph.Bitmap == nullptr || Glyph.Bitmap->Empty() || Glyph.Rect.IsEmpty()) return;
  // The glyph takes the same one-pixel move as the text, so the two stay aligned.
  Draw(*Glyph.Bitmap, Canvas, Part.High() == 4 ? MovedRect(Glyph.Rect, -1, -1) : Glyph.Rect);
}

// --- Edit.
void TTeFlatTheme::DrawEdit(TteEditSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  // The selection state is a bare EditSelection fill with no frame, drawn instead of the box.
  if (Rect.State == kesSelection) {
    FillIfAny(Canvas, Rect.Rect, PaletteColor(C::EditSelection));
    return;
  }
  // Every other state draws the same EditNormal fill and Border frame.
  FillAndFrame(Canvas, Rect.Rect, C::EditNormal);
}

void TTeFlatTheme::DrawEditButton(TteEditSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  if (Part.Rect.IsEmpty()) return;
  // Here the low byte holds the state and the high byte the arrow, the reverse of the scroll-bar
  // buttons.
  FillWith(Canvas, Part.Rect, FlatEditButtonFill(Part.Low()));
  Frame(Canvas, Part.Rect);
  if (const auto arrow = FlatEditButtonArrow(Part.High())) DrawFlatArrow(Canvas, Part.Rect, *arrow, PaletteColor(C::Border));
}

// --- Group box: the caption stays clear of the outline.
void TTeFlatTheme::DrawGroupBox(TteSubclass, TCanvas& Canvas, const TteGroupBoxInfo& Info, const std::string&) {
  if (Info.Rect.IsEmpty()) return;
  const HDC dc = Canvas.Handle();
  // The device context is saved first so that RestoreDC can undo the caption exclusion below.
  const int saved = ::SaveDC(dc);
  // Removing the caption rectangle from the clip region leaves a gap in the outline where the
  // caption sits.
  if (!Info.CaptionRect.IsEmpty())
    ::ExcludeClipRect(dc, Info.CaptionRect.Left, Info.CaptionRect.Top, Info.CaptionRect.Right,
                      Info.CaptionRect.Bottom);
  // A rounded outline of radius 5 in Border; the group box has no fill.
  RoundRectFrame(Canvas, Info.Rect, 5, PaletteColor(C::Border));
  ::RestoreDC(dc, saved);
}

// --- Tool bar.
void TTeFlatTheme::DrawToolBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  if (Rect.IsEmpty()) return;
  // Kind 2 uses fixed white and gray, so it ignores the palette and its shifts.
  if (Kind == 2) {
    FillIfAny(Canvas, Rect, clWhite);
    FrameIfAny(Canvas, Rect, clGray);
    return;
  }
  const TColor face = PaletteColor(C::ButtonNormal);
  // Other kinds fill with the face lightened by 10 and draw an edge with the face shifted by plus
  // and minus 30.
  FillIfAny(Canvas, Rect, ShiftSysColor(face, 10));
  EdgeRect3D(Canvas, Rect, ShiftSysColor(face, 30), ShiftSysColor(face, -30));
}

void TTeFlatTheme::DrawToolButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const TRect& rect = Part.Rect;
  if (rect.IsEmpty()) return;
  // The low byte selects the part; the high byte, where used, is the state.
  const std::uint8_t part = Part.Low();
  switch (part) {
    case 0: case 3: case 4: case 5: case 8:
      // Parts 0, 3, 4, 5 and 8 share one look: fill and frame only when the state has a fill, so
      // states without one draw neither.
      if (const auto fill = FlatToolButtonFill(Part.High())) {
        FillWith(Canvas, rect, *fill);
        Frame(Canvas, rect);
      }
      // Part 4 also gets a down arrow, drawn even with no fill, in a rectangle widened by 2 on
      // each side.
      if (part == 4)
        DrawFlatArrow(Canvas, {rect.Left - 2, rect.Top, rect.Right + 2, rect.Bottom}, TFlatArrow::Down,
                      PaletteColor(C::Border));
      break;
    case 1: {
      const std::int32_t x = rect.Left + 5;
      const std::int32_t inset = rect.Width() / 2;
      Canvas.MoveTo(x, rect.Top + inset);
      LineToColor(Canvas, x, rect.Bottom - inset, clGray);
      break;
    }
    // Parts 10 to 12 map in order onto caption glyph values 0 to 2, drawn in black.
    case 10: case 11: case 12:
      DrawFlatCaptionGlyph(Canvas, rect, static_cast<TFlatCaptionGlyph>(part - 10), clBlack);
      break;
    case 13: case 14:
      // Parts 13 and 14 are a hot box, filled and framed, inset by 1 and 1.
      FillAndFrame(Canvas, Inset(rect, 1, 1), C::ButtonHot);
      break;
    // Any other part draws nothing.
    default: break;
  }
}

void TTeFlatTheme::DrawToolButtonGlyph(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                       const TtePartRect& Part, const std::string&) {
  // The mark depends on the high byte alone; the part's low byte is not consulted.
  DrawFlatGlyphMark(Canvas, Glyph, Part.High());
}

// --- Group panel and tabs.
bool TTeFlatTheme::DrawFourStateButton(TCanvas& Canvas, const TtePartRect& Part) const {
  if (Part.Rect.IsEmpty()) return false;
  // High-byte states above 3 draw no fill, yet the frame still goes on and the call still returns
  // true.
  if (const auto fill = FlatFourStateFill(Part.High())) FillWith(Canvas, Part.Rect, *fill);
  Frame(Canvas, Part.Rect);
  return true;
}

void TTeFlatTheme::DrawGroupPanelButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // A false answer means an empty rectangle, so the glyph is skipped too.
  if (!DrawFourStateButton(Canvas, Part)) return;
  const TColor border = PaletteColor(C::Border);
  // Low bytes 1 and 2 draw arrows and 3 the close glyph, all in Border; other values leave the
  // bare button.
  switch (Part.Low()) {
    case 1: DrawFlatArrow(Canvas, Part.Rect, TFlatArrow::Up, border); break;
    case 2: DrawFlatArrow(Canvas, Part.Rect, TFlatArrow::Down, border); break;
    case 3: DrawFlatCaptionGlyph(Canvas, Part.Rect, TFlatCaptionGlyph::Close, border); break;
    default: break;
  }
}

void TTeFlatTheme::DrawTab(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const TRect& rect = Part.Rect;
  if (rect.IsEmpty()) return;
  // Only high-byte state 1 gets the hot face; every other state uses the button face.
  FillIfAny(Canvas, rect, PaletteColor(Part.High() == 1 ? C::ButtonHot : C::ButtonNormal));
  const HDC dc = Canvas.Handle();
  // The DC state is saved so that excluding the open edge affects only this frame.
  const int saved = ::SaveDC(dc);
  // When FlatTabOpenEdge returns a rectangle, it is clipped out, so the frame is not drawn along
  // that edge of the tab.
  if (const auto open = FlatTabOpenEdge(rect, Part.Low(), Part.High()))
    ::ExcludeClipRect(dc, open->Left, open->Top, open->Right, open->Bottom);
  Frame(Canvas, rect);
  ::RestoreDC(dc, saved);
}

void TTeFlatTheme::DrawTabScrollButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  if (!DrawFourStateButton(Canvas, Part)) return;
  const TColor border = PaletteColor(C::Border);
  // Low byte 0 draws the close glyph and 1 to 4 the arrows; other values draw only the button.
  switch (Part.Low()) {
    case 0: DrawFlatCaptionGlyph(Canvas, Part.Rect, TFlatCaptionGlyph::Close, border); break;
    case 1: DrawFlatArrow(Canvas, Part.Rect, TFlatArrow::Left, border); break;
    case 2: DrawFlatArrow(Canvas, Part.Rect, TFlatArrow::Down, border); break;
    case 3: DrawFlatArrow(Canvas, Part.Rect, TFlatArrow::Up, border); break;
    case 4: DrawFlatArrow(Canvas, Part.Rect, TFlatArrow::Right, border); break;
    default: break;
  }
}

void TTeFlatTheme::DrawTabText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect& Part,
                               const std::string&) {
  if (Text.Rect.IsEmpty()) return;
  TteTextInfo text = Text;
  const std::uint8_t side = Part.Low();
  // Low-byte sides 3 to 5 rotate the text counter-clockwise and 6 to 8 clockwise; any other side
  // keeps the rotation the caller passed.
  if (side >= 3 && side <= 5) text.Rotation = TteTextRotation::ktrCounterClockwise;
  if (side >= 6 && side <= 8) text.Rotation = TteTextRotation::ktrClockwise;
  DrawText(Canvas, text);
}

// --- Items.
void TTeFlatTheme::DrawListItem(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  // The fill and the frame are decided separately, so a state can get a fill without a frame, as
  // 0, 1 and 4 do.
  if (const auto fill = FlatListItemFill(Rect.State)) FillWith(Canvas, Rect.Rect, *fill);
  if (FlatListItemFramed(Rect.State)) Frame(Canvas, Rect.Rect);
}

void TTeFlatTheme::DrawListItemCheck(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect& Rect,
                                     const std::string&) {
  // kcmBitmap draws the glyph's bitmap centred, with no box.
  if (Glyph.Mark == kcmBitmap) {
    DrawGlyphBitmapCentred(Canvas, Glyph);
    return;
  }
  // Marks past kcmMixed in enum order draw nothing, and so does an empty glyph rectangle.
  if (Glyph.Mark > kcmMixed || Glyph.Rect.IsEmpty()) return;
  // The box is always 13 by 13, centred in the glyph rectangle, whatever that rectangle's size.
  const TRect box = CenterRect({0, 0, 13, 13}, Glyph.Rect);
  FillWith(Canvas, box, FlatListItemCheckFill(Rect.State));
  Frame(Canvas, box);
  const TColor border = PaletteColor(C::Border);
  // The check mark uses the same centre offset as DrawCheckBox; kcmMixed gets the inner square
  // instead.
  if (Glyph.Mark == kcmChecked)
    DrawCheckMarkAt(Canvas, {(box.Left + box.Right) / 2 - 1, (box.Top + box.Bottom) / 2 + 1}, border);
  if (Glyph.Mark == kcmMixed) FillIfAny(Canvas, Inset(box, 3, 3), border);
}

void TTeFlatTheme::DrawTreeItem(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  // Unlike list items, tree items are framed in every state, including states with no fill.
  if (const auto fill = FlatTreeItemFill(Rect.State)) FillWith(Canvas, Rect.Rect, *fill);
  Frame(Canvas, Rect.Rect);
}

void TTeFlatTheme::DrawGridCell(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // High byte 1 marks a fixed cell, which always gets the button face and no frame; the low byte
  // is the state.
  const bool fixed = Part.High() == 1;
  if (const auto fill = FlatGridCellFill(fixed, Part.Low())) FillWith(Canvas, Part.Rect, *fill);
  if (FlatGridCellFramed(fixed, Part.Low())) Frame(Canvas, Part.Rect);
}

}  // namespace kestrune
