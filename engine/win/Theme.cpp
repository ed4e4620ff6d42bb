// The base theme's answers for every subject but the window frame
// (ThemeWindowFrame.cpp) and text (ThemeText.cpp): it claims nothing, and
// what it draws when asked anyway are plain placeholder looks.
#include "engine/win/Theme.h"

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/CanvasShapes.h"
#include "engine/ThemeColors.h"
#include "engine/win/ThemePlainLooks.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteTheme)

namespace {

// Header section states 0 to 6 have a fill in HeaderSectionColor; DrawHeaderSection fills only
// below this count, so state 7 or higher gets its black frame and no fill.
constexpr std::uint8_t kHeaderStateCount = 7;

// Only state 5 reaches the default when called from DrawHeaderSection, since that caller stops at
// kHeaderStateCount; states 1 and 6 share gray.
TColor HeaderSectionColor(std::uint8_t State) {
  switch (State) {
    case 0: return clSilver;
    case 1:
    case 6: return clGray;
    case 2: return clGreen;
    case 3: return clBlue;
    case 4: return clYellow;
    default: return clRed;
  }
}

// State 0 and any state above 3 fall to silver; only 1, 2 and 3 get a colour of their own.
TColor MenuItemColor(std::uint8_t State) {
  switch (State) {
    case 3: return clWhite;
    case 2: return clGray;
    case 1: return clYellow;
    default: return clSilver;
  }
}

// A list, tree or grid item: its state's fill (none for unknown states)
// and a blue frame.
void DrawItem(TCanvas& Canvas, const TRect& Rect, std::uint8_t State) {
  // The fill goes down before the frame, so the blue frame stays whole on top of it; an unknown
  // state leaves the background under the frame as it was.
  const TColor fill = ItemStateColor(State);
  if (fill != clNone) FillRectColor(Canvas, Rect, fill);
  FrameRectColor(Canvas, Rect, clBlue);
}

// Draws into the whole of Glyph.Rect, so an empty rectangle is skipped along with a missing or
// empty bitmap; used where the glyph takes the size of its rectangle.
void DrawBitmapStretched(TCanvas& Canvas, const TteGlyphInfo& Glyph) {
  if (Glyph.Bitmap == nullptr || Glyph.Bitmap->Empty() || Glyph.Rect.IsEmpty()) return;
  Draw(*Glyph.Bitmap, Canvas, Glyph.Rect);
}

void DrawBitmapAtTopLeft(TCanvas& Canvas, const TteGlyphInfo& Glyph) {
  if (Glyph.Bitmap == nullptr || Glyph.Bitmap->Empty()) return;
  Draw(*Glyph.Bitmap, Canvas, Glyph.Rect.Left, Glyph.Rect.Top);
}

// The face colour of a button in a state.
TColor ButtonFaceColor(const TteThemeColors& Colors, std::uint8_t State) {
  // Focused and default buttons share one face colour; every other state, disabled included, takes
  // the normal colour, though DrawButton never paints a disabled face.
  switch (State) {
    case kbsHot: return Colors.Colors(TteThemeColors::ButtonHot);
    case kbsPressed: return Colors.Colors(TteThemeColors::ButtonPressed);
    case kbsFocused:
    case kbsDefault: return Colors.Colors(TteThemeColors::ButtonFocused);
    default: return Colors.Colors(TteThemeColors::ButtonNormal);
  }
}

}  // namespace

TteTheme::TteTheme() = default;
TteTheme::~TteTheme() = default;

// dynamic_cast gives null both for a theme of another class and for a null Theme, so callers test
// the result before use.
TteTheme* AsTheme(TteCustomTheme* Theme) { return dynamic_cast<TteTheme*>(Theme); }

// --- Hint window.
bool TteTheme::HasHintObject(TteSubclass, const std::string&) { return false; }
// A fixed margin taken off Bounds on each side, with the two amounts passed to Inset.
TRect TteTheme::GetHintClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 10, 13);
}
// Yellow fill with a red frame: a placeholder look, not meant to match any theme.
void TteTheme::DrawHint(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clYellow, clRed);
}

// --- Label.
bool TteTheme::HasLabelObject(TteSubclass, const std::string&) { return false; }
// Reports transparent, in step with DrawLabelText, which paints text only and leaves the
// background.
bool TteTheme::IsLabelTransparent(TteSubclass, const std::string&) { return true; }
void TteTheme::DrawLabelText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const std::string&) {
  DrawText(Canvas, Text);
}

// --- Panel.
bool TteTheme::HasPanelObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsPanelTransparent(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetPanelClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Bounds; }
// Kind 0 gets a silver face with highlight then shadow passed to EdgeRect3D; kind 1 swaps those
// two colours on a rectangle one pixel inside a black frame, so the frame stays visible round the
// edge. Any other kind draws nothing.
void TteTheme::DrawPanel(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  if (Kind == 0) {
    FillRectColor(Canvas, Rect, clSilver);
    EdgeRect3D(Canvas, Rect, clBtnHighlight, clBtnShadow);
  } else if (Kind == 1) {
    FillAndFrame(Canvas, Rect, clSilver, clBlack);
    EdgeRect3D(Canvas, Inset(Rect, 1, 1), clBtnShadow, clBtnHighlight);
  }
}
void TteTheme::DrawPanelExtra(TteSubclass, TCanvas&, const TtePartRect&, const std::string&) {}
void TteTheme::DrawPanelText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TRect&,
                             const std::string&) {
  DrawText(Canvas, Text);
}

// --- Button.
bool TteTheme::HasButtonObject(TteButtonSubclass, const std::string&) { return false; }
bool TteTheme::IsButtonTransparent(TteButtonSubclass, const std::string&) { return false; }
// A disabled button draws nothing at all. The face is filled before the edge; a pressed button
// passes shadow first and highlight second, the reverse of the other states.
void TteTheme::DrawButton(TteButtonSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  if (Rect.State == kbsDisabled) return;
  FillRectColor(Canvas, Rect.Rect, ButtonFaceColor(Colors(), Rect.State));
  if (Rect.State == kbsPressed) {
    EdgeRect3D(Canvas, Rect.Rect, clBtnShadow, clBtnHighlight);
  } else {
    EdgeRect3D(Canvas, Rect.Rect, clBtnHighlight, clBtnShadow);
  }
}
void TteTheme::DrawButtonText(TteButtonSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TteStateRect&,
                              const std::string&) {
  DrawText(Canvas, Text);
}
// The glyph keeps its bitmap size at the rectangle's top-left corner rather than being fitted to
// it.
void TteTheme::DrawButtonGlyph(TteButtonSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect&,
                               const std::string&) {
  DrawBitmapAtTopLeft(Canvas, Glyph);
}

// --- Check box and radio button.
bool TteTheme::HasCheckBoxObject(TteCheckBoxSubclass, const std::string&) { return false; }
// The mark box is left undrawn, while GetCheckBoxSize still reports 13 by 13 for every kind.
bool TteTheme::IsCheckBoxTransparent(TteCheckBoxSubclass, const std::string&) { return true; }
void TteTheme::DrawCheckBox(TteCheckBoxSubclass, TCanvas&, const TteStateRect&, const std::string&) {}
void TteTheme::DrawCheckBoxText(TteCheckBoxSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TteStateRect&,
                                const std::string&) {
  DrawText(Canvas, Text);
}
TPoint TteTheme::GetCheckBoxSize(TteCheckBoxSubclass, const std::string&) { return {13, 13}; }

// --- Splitter.
bool TteTheme::HasSplitterObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsSplitterTransparent(TteSubclass, const std::string&) { return false; }
void TteTheme::DrawSplitter(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clYellow, clRed);
}

// --- Scroll bar.
bool TteTheme::HasScrollBarObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsScrollBarTransparent(TteSubclass, const std::string&) { return false; }
void TteTheme::DrawScrollBarFrame(TteSubclass, TCanvas&, const TRect&, const std::string&) {}
// The high byte of the part picks the fill colour, the low byte the figure inside a rectangle
// inset by 5 and 4: low byte 0 up arrow, 1 down, 2 or 4 left, 3 or 5 right, 8 or 9 a navy square
// frame; any other value gets the fill and black frame only.
void TteTheme::DrawScrollBarButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FillAndFrame(Canvas, Part.Rect, ScrollBarStateColor(Part.High()), clBlack);
  const TRect inner = Inset(Part.Rect, 5, 4);
  switch (Part.Low()) {
    case 0: DrawArrowFigure(Canvas, inner, TteArrowDirection::Up, clNavy); break;
    case 1: DrawArrowFigure(Canvas, inner, TteArrowDirection::Down, clNavy); break;
    case 2:
    case 4: DrawArrowFigure(Canvas, inner, TteArrowDirection::Left, clNavy); break;
    case 3:
    case 5: DrawArrowFigure(Canvas, inner, TteArrowDirection::Right, clNavy); break;
    case 8:
    case 9: FrameRectColor(Canvas, inner, clNavy); break;
    default: break;
  }
}
// Same fill and frame as a button of that state, without a figure.
void TteTheme::DrawScrollBarTrack(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FillAndFrame(Canvas, Part.Rect, ScrollBarStateColor(Part.High()), clBlack);
}

// --- Progress bar.
bool TteTheme::HasProgressBarObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsProgressBarTransparent(TteSubclass, const std::string&) { return false; }
// The whole part is client area; DrawProgressBarPart below paints nothing, so the bar shows no
// look of its own.
TRect TteTheme::GetProgressBarClientRect(TteSubclass, const TtePartRect& Part, const std::string&) {
  return Part.Rect;
}
void TteTheme::DrawProgressBarPart(TteSubclass, TCanvas&, const TtePartRect&, const std::string&) {}

// --- Track bar.
bool TteTheme::HasTrackBarObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsTrackBarTransparent(TteSubclass, const std::string&) { return true; }
void TteTheme::DrawTrackBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  // Blue fill with a red frame over the whole control; the track itself draws nothing and the
  // thumb gets its own yellow and blue.
  FillAndFrame(Canvas, Rect, clBlue, clRed);
}
void TteTheme::DrawTrackBarTrack(TteSubclass, TCanvas&, const TtePartRect&, const std::string&) {}
void TteTheme::DrawTrackBarThumb(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FillAndFrame(Canvas, Part.Rect, clYellow, clBlue);
}
TPoint TteTheme::GetTrackBarThumbSize(TteSubclass, const TtePartRect&, const std::string&) { return {0, 0}; }

// --- Header.
bool TteTheme::HasHeaderObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsHeaderTransparent(TteSubclass, const std::string&) { return false; }
void TteTheme::DrawHeader(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clWhite, clBlack);
}
void TteTheme::DrawHeaderSection(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // For example state 3 fills blue and state 9 fills nothing; either way the black frame goes
  // round the section.
  if (Part.High() < kHeaderStateCount) FillRectColor(Canvas, Part.Rect, HeaderSectionColor(Part.High()));
  FrameRectColor(Canvas, Part.Rect, clBlack);
}
void TteTheme::DrawHeaderSectionText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect&,
                                     const std::string&) {
  DrawText(Canvas, Text);
}
void TteTheme::DrawHeaderSectionGlyph(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect&,
                                      const std::string&) {
  // Header section glyphs are drawn into their rectangle, not at its corner like button and tab
  // glyphs.
  DrawBitmapStretched(Canvas, Glyph);
}

// --- Status bar.
bool TteTheme::HasStatusBarObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsStatusBarTransparent(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetStatusBarClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  // The status bar keeps a margin of 5 and 2 off Bounds for its client area.
  return Inset(Bounds, 5, 2);
}
void TteTheme::DrawStatusBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clSilver, clBlack);
}
void TteTheme::DrawStatusPanel(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  // Every panel gets the same gray look, whatever its state.
  FillAndFrame(Canvas, Rect.Rect, clGray, clBlack);
}
void TteTheme::DrawStatusPanelText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TteStateRect&,
                                   const std::string&) {
  DrawText(Canvas, Text);
}
void TteTheme::DrawStatusPanelGlyph(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect&,
                                    const std::string&) {
  DrawBitmapStretched(Canvas, Glyph);
}

// --- Edit and combo box.
bool TteTheme::HasEditObject(TteEditSubclass, const std::string&) { return false; }
bool TteTheme::IsEditTransparent(TteEditSubclass, const std::string&) { return false; }
TRect TteTheme::GetEditClientRect(TteEditSubclass, const TRect& Bounds, const std::string&) {
  // A margin of 3 off each side of Bounds becomes the edit's client area.
  return Inset(Bounds, 3, 3);
}
void TteTheme::DrawEdit(TteEditSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect.Rect, clBlue, clRed);
}
// The drop-down or spin button part gets green with a yellow frame, regardless of its state byte.
void TteTheme::DrawEditButton(TteEditSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FillAndFrame(Canvas, Part.Rect, clGreen, clYellow);
}

// --- Group box.
bool TteTheme::HasGroupBoxObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsGroupBoxTransparent(TteSubclass, const std::string&) { return true; }
TRect TteTheme::GetGroupBoxClientRect(TteSubclass, const TteGroupBoxInfo& Info, const std::string&) {
  return Info.Rect;
}
void TteTheme::DrawGroupBox(TteSubclass, TCanvas& Canvas, const TteGroupBoxInfo& Info, const std::string&) {
  // Only a frame is drawn, with no fill, in keeping with IsGroupBoxTransparent answering true.
  TRect frame = Inset(Info.Rect, 5, 5);
  // The top edge moves 4 lower than Inset leaves it, so the frame sits further in at the top than
  // at the other three sides.
  frame.Top += 4;
  FrameRectColor(Canvas, frame, clBlack);
}
void TteTheme::DrawGroupBoxText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TteGroupBoxInfo&,
                                const std::string&) {
  DrawText(Canvas, Text);
}

// --- Memo.
bool TteTheme::HasMemoObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsMemoTransparent(TteSubclass, const std::string&) { return false; }
// The whole rectangle is client area; the memo's border is drawn inside it by DrawMemo.
TRect TteTheme::GetMemoClientRect(TteSubclass, const TteStateRect& Rect, const std::string&) { return Rect.Rect; }
void TteTheme::DrawMemo(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect.Rect, clBlue, clRed);
}

// --- Box.
bool TteTheme::HasBoxObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsBoxTransparent(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetBoxClientRect(TteSubclass, const TteStateRect& Rect, const std::string&) { return Rect.Rect; }
// No look for a box at all: nothing is painted and the client area is the full rectangle.
void TteTheme::DrawBox(TteSubclass, TCanvas&, const TteStateRect&, const std::string&) {}

// --- Menu bar and popup menu.
bool TteTheme::HasMenuObject(TteMenuSubclass, const std::string&) { return false; }
bool TteTheme::IsMenuTransparent(TteMenuSubclass, const std::string&) { return false; }
TRect TteTheme::GetMenuClientRect(TteMenuSubclass, const TRect& Bounds, const std::string&) {
  // Margins of 3 and 5 taken off Bounds for the menu's client area.
  return Inset(Bounds, 3, 5);
}
void TteTheme::DrawMenu(TteMenuSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clWhite, clRed);
}
// Low byte 0 is an ordinary item coloured by the high byte's state; low byte 1 is a separator; any
// other low byte draws nothing.
void TteTheme::DrawMenuItem(TteMenuSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const TRect& r = Part.Rect;
  if (Part.Low() == 0) {
    FillAndFrame(Canvas, r, MenuItemColor(Part.High()), clRed);
  } else if (Part.Low() == 1) {
    // A separator: one line across the middle, 3 pixels in from either side.
    const std::int32_t y = r.Top + r.Height() / 2;
    FillRectColor(Canvas, {r.Left + 3, y, r.Right - 3, y + 1}, clRed);
  }
}
void TteTheme::DrawMenuItemText(TteMenuSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect&,
                                const std::string&) {
  DrawText(Canvas, Text);
}
void TteTheme::DrawMenuItemGlyph(TteMenuSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect&,
                                 const std::string&) {
  // Menu item glyphs and tool button glyphs share DrawMenuGlyphMark, so both look alike.
  DrawMenuGlyphMark(Canvas, Glyph);
}

// --- Control bar.
bool TteTheme::HasControlBarObject(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetControlBarClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Bounds; }
// The dock paints nothing and gives its whole rectangle as client area.
void TteTheme::DrawControlBar(TteSubclass, TCanvas&, const TRect&, const std::string&) {}

// --- Tool bar and tool button.
bool TteTheme::HasToolBarObject(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetToolBarClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  TRect client = Inset(Bounds, 2, 2);
  // With Bounds.Left at 0 the client area starts at 11: 2 from the inset, 9 more for the gripper.
  client.Left += 9;  // room for the gripper
  return client;
}
void TteTheme::DrawToolBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clGreen, clBlue);
}
// The tool button face is left unpainted; only its text and glyph are drawn.
void TteTheme::DrawToolButton(TteSubclass, TCanvas&, const TtePartRect&, const std::string&) {}
void TteTheme::DrawToolButtonText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect&,
                                  const std::string&) {
  DrawText(Canvas, Text);
}
void TteTheme::DrawToolButtonGlyph(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect&,
                                   const std::string&) {
  DrawMenuGlyphMark(Canvas, Glyph);
}

// --- Scroll box.
bool TteTheme::HasScrollBoxObject(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetScrollBoxClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  // A margin of 3 on each side of the scroll box.
  return Inset(Bounds, 3, 3);
}
void TteTheme::DrawScrollBox(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clYellow, clRed);
}

// --- Group panel.
bool TteTheme::HasGroupPanelObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsGroupPanelTransparent(TteSubclass, const std::string&) { return false; }
// The whole part is client area; DrawGroupPanel paints no border or caption of its own.
TRect TteTheme::GetGroupPanelClientRect(TteSubclass, const TtePartRect& Part, const std::string&) {
  return Part.Rect;
}
void TteTheme::DrawGroupPanel(TteSubclass, TCanvas&, const TtePartRect&, const std::string&) {}
void TteTheme::DrawGroupPanelCaption(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const TtePartRect&,
                                     const std::string&) {
  // Only the caption's own rectangle is filled; the part record is not read.
  FillAndFrame(Canvas, Rect.Rect, clGreen, clBlack);
}
void TteTheme::DrawGroupPanelButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FillAndFrame(Canvas, Part.Rect, clRed, clBlue);
}
void TteTheme::DrawGroupPanelBackground(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FillAndFrame(Canvas, Part.Rect, clGreen, clYellow);
}
void TteTheme::DrawGroupPanelText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const std::string&) {
  DrawText(Canvas, Text);
}

// --- Tab control.
bool TteTheme::HasTabObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsTabTransparent(TteSubclass, const std::string&) { return true; }
TRect TteTheme::GetTabClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Bounds; }
// A silver pane with a yellow frame; the tabs above it get only a blue outline and no fill.
void TteTheme::DrawTabPane(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clSilver, clYellow);
}
void TteTheme::DrawTab(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FrameRectColor(Canvas, Part.Rect, clBlue);
}
void TteTheme::DrawTabScrollButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  FillAndFrame(Canvas, Part.Rect, clYellow, clRed);
}
void TteTheme::DrawTabText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect&,
                           const std::string&) {
  DrawText(Canvas, Text);
}
void TteTheme::DrawTabGlyph(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect&,
                            const std::string&) {
  DrawBitmapAtTopLeft(Canvas, Glyph);
}

// --- List box.
bool TteTheme::HasListObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsListTransparent(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetListClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 4, 5);
}
void TteTheme::DrawList(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  // Unlike the other placeholder fills, the list's fill comes from the theme's colour table, so it
  // follows the theme's List colour.
  FillAndFrame(Canvas, Rect, Colors().Colors(TteThemeColors::List), clRed);
}
void TteTheme::DrawListExtra(TteSubclass, TCanvas&, const TRect&, const std::string&) {}
// List and tree items go through the same DrawItem, so an item in a given state looks alike in
// both.
void TteTheme::DrawListItem(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  DrawItem(Canvas, Rect.Rect, Rect.State);
}
void TteTheme::DrawListItemText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TteStateRect&,
                                const std::string&) {
  DrawText(Canvas, Text);
}
void TteTheme::DrawListItemCheck(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect&,
                                 const std::string&) {
  // The check mark of a check list item comes from DrawCheckListMark, with no box drawn round it
  // here.
  DrawCheckListMark(Canvas, Glyph);
}

// --- Tree view.
bool TteTheme::HasTreeObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsTreeTransparent(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetTreeClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}
void TteTheme::DrawTree(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  // The tree's fill comes from the colour table's Tree entry, like the list's from its List entry.
  FillAndFrame(Canvas, Rect, Colors().Colors(TteThemeColors::Tree), clRed);
}
void TteTheme::DrawTreeItem(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  DrawItem(Canvas, Rect.Rect, Rect.State);
}
void TteTheme::DrawTreeItemText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TteStateRect&,
                                const std::string&) {
  DrawText(Canvas, Text);
}
// Tree glyphs (expand buttons and images) are not drawn by the base theme.
void TteTheme::DrawTreeItemGlyph(TteSubclass, TCanvas&, const TteGlyphInfo&, const TteStateRect&,
                                 const std::string&) {}

// --- Grid.
bool TteTheme::HasGridObject(TteSubclass, const std::string&) { return false; }
bool TteTheme::IsGridTransparent(TteSubclass, const std::string&) { return false; }
TRect TteTheme::GetGridClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}
void TteTheme::DrawGrid(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillAndFrame(Canvas, Rect, clWhite, clRed);
}
void TteTheme::DrawGridCell(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // A fixed cell (high byte 1) gets a gray frame with no fill; any other cell is drawn as an item
  // with its low byte as the state.
  if (Part.High() == 1) {
    FrameRectColor(Canvas, Part.Rect, clGray);
  } else {
    DrawItem(Canvas, Part.Rect, Part.Low());
  }
}
void TteTheme::DrawGridCellText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect&,
                                const std::string&) {
  DrawText(Canvas, Text);
}
// Grid cell glyphs are not drawn by the base theme.
void TteTheme::DrawGridCellGlyph(TteSubclass, TCanvas&, const TteGlyphInfo&, const TtePartRect&,
                                 const std::string&) {}

// --- Per object.
TRect TteTheme::GetObjectBounds(const std::string&) { return {}; }
// clNone for every name: the base theme has no per-object colours.
TColor TteTheme::GetCustomColor(const std::string&) { return clNone; }

}  // namespace kestrune
