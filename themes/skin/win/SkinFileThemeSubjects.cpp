// The skin-file theme's subjects on Windows: each operation hands the
// portable answer a skin canvas over its rectangle; texts go through the
// base theme's text drawing with the rectangle or placement the skin gives.
#include "themes/skin/win/SkinFileTheme.h"

#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "engine/win/ThemePlainLooks.h"
#include "framework/win/Application.h"

namespace kestrune {
namespace {

constexpr TColor kHintFrameColor = 0x808080;

// Where a named text object puts a button's text.
TteTextAlignment TextAlignmentOf(TSeTextAlign Align) {
  // The nine alignments are in row order (top, middle, bottom), each row running left, centre,
  // right, matching the integer values of TSeTextAlign.
  static constexpr TteTextAlignment kAlignments[] = {
      TteTextAlignment::ktaTopLeft,    TteTextAlignment::ktaTopCenter, TteTextAlignment::ktaTopRight,
      TteTextAlignment::ktaMiddleLeft, TteTextAlignment::ktaCenter,    TteTextAlignment::ktaMiddleRight,
      TteTextAlignment::ktaBottomLeft, TteTextAlignment::ktaBottomCenter, TteTextAlignment::ktaBottomRight};
  // Align's integer value must lie in 0..8, the table's nine entries. For example, 4 gives
  // ktaCenter and 8 gives ktaBottomRight.
  return kAlignments[static_cast<int>(Align)];
}

// The platform's caption glyph of the MDI button a menu-item part (7
// minimize, 8 restore, 9 close) stands for; none for the other parts.
std::optional<unsigned> MdiButtonGlyph(std::uint8_t Part) {
  // The part numbers are the low value of a menu item's part rectangle, as DrawMenuItem passes it.
  // Any other part yields no glyph, so nothing is drawn in the fallback.
  switch (Part) {
    case 7: return CaptionButtonGlyph(TteWindowButton::kwbMinimize);
    case 8: return CaptionButtonGlyph(TteWindowButton::kwbRestoreMax);
    case 9: return CaptionButtonGlyph(TteWindowButton::kwbClose);
    default: return std::nullopt;
  }
}

}  // namespace

// Expands to a PaintSkin call over Rect_ whose lambda forwards to the same-named operation on
// Core(), with the skin canvas named canvas. A local TCanvas named Canvas must be in scope. The
// result is tested as a success flag only in DrawHint, DrawHeader and DrawMenuItem; every other
// caller discards it.
#define KESTRUNE_SKIN_PAINT(Rect_, Call_) PaintSkin(Canvas, Rect_, [&](TSeCanvas& canvas) { return Core().Call_; })

// --- Hint and label.

bool TTeSkinFile::HasHintObject(TteSubclass, const std::string&) { return true; }

// The client area depends only on Bounds; the subclass and object name are ignored, so every hint
// gets the same inset.
TRect TTeSkinFile::GetHintClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return TSeSkinThemeCore::HintClientRect(Bounds);
}

// The skin draws the hint if it can. Otherwise a plain hint is drawn in the application's hint
// colour with a frame.
void TTeSkinFile::DrawHint(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  // Returning here keeps the fallback fill from painting over what the skin drew.
  if (KESTRUNE_SKIN_PAINT(Rect, DrawHint(canvas, Rect, ObjectName))) return;
  // The brush is set to solid before filling, so the fill does not depend on whatever brush style
  // the canvas already had.
  Canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  Canvas.Brush().SetColor(Application().HintColor());
  Canvas.FillRect(Rect);
  // The fill comes first and the frame second, so the frame's one-pixel border stays on top of the
  // fill.
  Canvas.Brush().SetColor(kHintFrameColor);
  Canvas.FrameRect(Rect);
}

// Every label subclass and object name is reported as having a skin object.
bool TTeSkinFile::HasLabelObject(TteSubclass, const std::string&) { return true; }

// --- Panel.

bool TTeSkinFile::HasPanelObject(TteSubclass Kind, const std::string& ObjectName) {
  // Unlike the hint, the panel answer depends on both the subclass and the object name.
  return Core().HasPanelObject(Kind, ObjectName);
}

// The core derives the client rectangle from the object name. The subclass does not affect it.
TRect TTeSkinFile::GetPanelClientRect(TteSubclass, const TRect& Bounds, const std::string& ObjectName) {
  return Core().PanelClientRect(Bounds, ObjectName);
}

void TTeSkinFile::DrawPanel(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  // The skin canvas covers exactly the panel's rectangle.
  KESTRUNE_SKIN_PAINT(Rect, DrawPanel(canvas, Rect, ObjectName));
}

// --- Button.

bool TTeSkinFile::HasButtonObject(TteButtonSubclass Kind, const std::string& ObjectName) {
  return Core().HasButtonObject(Kind, ObjectName);
}

// Transparency is decided per subclass and object name by the core.
bool TTeSkinFile::IsButtonTransparent(TteButtonSubclass Kind, const std::string& ObjectName) {
  return Core().IsButtonTransparent(Kind, ObjectName);
}

void TTeSkinFile::DrawButton(TteButtonSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                             const std::string& ObjectName) {
  // The theme's border colour is read before painting and handed to the core as the colour for
  // button arrows.
  const TColor arrow = Colors().Colors(TteThemeColors::Border);
  KESTRUNE_SKIN_PAINT(Rect.Rect, DrawButton(Kind, canvas, Rect, ObjectName, arrow));
}

void TTeSkinFile::DrawButtonText(TteButtonSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                 const TteStateRect& Rect, const std::string& ObjectName) {
  // A skin that names no alignment for this object leaves the whole text drawing to the base
  // theme, rectangle included.
  const std::optional<TSeTextAlign> align = Core().ButtonTextAlign(ObjectName);
  if (!align) {
    inherited::DrawButtonText(Kind, Canvas, Text, Rect, ObjectName);
    return;
  }
  // Only the alignment of a copy is replaced. The caller's rectangle, font and other text settings
  // reach DrawText unchanged.
  TteTextInfo placed = Text;
  placed.Alignment = TextAlignmentOf(*align);
  DrawText(Canvas, placed);
}

// --- Check box.

bool TTeSkinFile::HasCheckBoxObject(TteCheckBoxSubclass Kind, const std::string& ObjectName) {
  // Whether a check box has a skin object depends on its subclass and object name.
  return Core().HasCheckBoxObject(Kind, ObjectName);
}

// Check boxes are reported transparent for every subclass and object name.
bool TTeSkinFile::IsCheckBoxTransparent(TteCheckBoxSubclass, const std::string&) { return true; }

void TTeSkinFile::DrawCheckBox(TteCheckBoxSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                               const std::string& ObjectName) {
  // The state rectangle is passed whole, so the core sees the state, while the canvas covers only
  // its Rect.
  KESTRUNE_SKIN_PAINT(Rect.Rect, DrawCheckBox(Kind, canvas, Rect, ObjectName));
}

// The size comes from the core for this subclass and object name, not from the platform's metrics.
TPoint TTeSkinFile::GetCheckBoxSize(TteCheckBoxSubclass Kind, const std::string& ObjectName) {
  return Core().CheckBoxSize(Kind, ObjectName);
}

// --- Splitter.

bool TTeSkinFile::HasSplitterObject(TteSubclass Kind, const std::string&) { return Core().HasSplitterObject(Kind); }

// The canvas and the core both get the splitter's rectangle; the subclass is not passed on.
void TTeSkinFile::DrawSplitter(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Rect, DrawSplitter(canvas, Rect, ObjectName));
}

// --- Scroll bar.

bool TTeSkinFile::HasScrollBarObject(TteSubclass Kind, const std::string& ObjectName) {
  // Scroll-bar objects are looked up per subclass and object name.
  return Core().HasScrollBarObject(Kind, ObjectName);
}

bool TTeSkinFile::IsScrollBarTransparent(TteSubclass Kind, const std::string& ObjectName) {
  return Core().IsScrollBarTransparent(Kind, ObjectName);
}

// The frame is painted over the whole scroll-bar rectangle.
void TTeSkinFile::DrawScrollBarFrame(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Rect, DrawScrollBarFrame(canvas, Rect, ObjectName));
}

// Buttons receive the full part rectangle, so the core can choose the image by part values.
void TTeSkinFile::DrawScrollBarButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                      const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawScrollBarButton(canvas, Part, ObjectName));
}

void TTeSkinFile::DrawScrollBarTrack(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                     const std::string& ObjectName) {
  // The canvas covers the track part only.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawScrollBarTrack(canvas, Part, ObjectName));
}

// --- Progress bar.

bool TTeSkinFile::HasProgressBarObject(TteSubclass Kind, const std::string& ObjectName) {
  return Core().HasProgressBarObject(Kind, ObjectName);
}

// Progress-bar transparency depends on the object name alone.
bool TTeSkinFile::IsProgressBarTransparent(TteSubclass, const std::string& ObjectName) {
  return Core().IsProgressBarTransparent(ObjectName);
}

void TTeSkinFile::DrawProgressBarPart(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                      const std::string& ObjectName) {
  // Each progress-bar part is painted separately on a canvas sized to that part.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawProgressBarPart(canvas, Part, ObjectName));
}

// --- Track bar.

bool TTeSkinFile::HasTrackBarObject(TteSubclass Kind, const std::string& ObjectName) {
  return Core().HasTrackBarObject(Kind, ObjectName);
}

// Track bars are reported transparent for every subclass and object name.
bool TTeSkinFile::IsTrackBarTransparent(TteSubclass, const std::string&) { return true; }

// Paints nothing for the whole track bar. Only the track and thumb calls below hand parts to the
// skin.
void TTeSkinFile::DrawTrackBar(TteSubclass, TCanvas&, const TRect&, const std::string&) {}

void TTeSkinFile::DrawTrackBarTrack(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                    const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawTrackBarTrack(canvas, Part, ObjectName));
}

void TTeSkinFile::DrawTrackBarThumb(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                    const std::string& ObjectName) {
  // The thumb gets its own canvas over its part rectangle.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawTrackBarThumb(canvas, Part, ObjectName));
}

// --- Header.

bool TTeSkinFile::HasHeaderObject(TteSubclass Kind, const std::string&) { return Core().HasHeaderObject(Kind); }

void TTeSkinFile::DrawHeader(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  // When the skin does not paint the header, the base theme draws it instead, over the same
  // rectangle.
  if (!KESTRUNE_SKIN_PAINT(Rect, DrawHeader(canvas, Rect, ObjectName))) {
    inherited::DrawHeader(Kind, Canvas, Rect, ObjectName);
  }
}

void TTeSkinFile::DrawHeaderSection(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                    const std::string& ObjectName) {
  // Each header section is painted on a canvas sized to the section.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawHeaderSection(canvas, Part, ObjectName));
}

// --- Status bar.

bool TTeSkinFile::HasStatusBarObject(TteSubclass Kind, const std::string&) { return Core().HasStatusBarObject(Kind); }

void TTeSkinFile::DrawStatusBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  // The status bar background covers its full rectangle.
  KESTRUNE_SKIN_PAINT(Rect, DrawStatusBar(canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawStatusPanel(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect,
                                  const std::string& ObjectName) {
  // The canvas is widened by 7 pixels to the right, but the core still receives the unwidened
  // Rect. For example, a panel from 0 to 100 gets a canvas from 0 to 107.
  TRect area = Rect.Rect;
  area.Right += 7;  // the last panel reaches 7 further
  KESTRUNE_SKIN_PAINT(area, DrawStatusPanel(canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawStatusPanelText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TteStateRect&,
                                      const std::string& ObjectName) {
  TteTextInfo placed = Text;
  // The skin moves the text rectangle for this object. Alignment and every other text setting stay
  // as given.
  placed.Rect = Core().StatusPanelTextRect(Text.Rect, ObjectName);
  DrawText(Canvas, placed);
}

// --- Edit and memo.

bool TTeSkinFile::HasEditObject(TteEditSubclass Kind, const std::string&) { return Core().HasEditObject(Kind); }

// Every edit gets the same client inset from its bounds, whatever its subclass or name.
TRect TTeSkinFile::GetEditClientRect(TteEditSubclass, const TRect& Bounds, const std::string&) {
  return TSeSkinThemeCore::EditClientRect(Bounds);
}

void TTeSkinFile::DrawEdit(TteEditSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) {
  // The theme's edit selection colour is read here and passed to the core with the state
  // rectangle.
  const TColor selection = Colors().Colors(TteThemeColors::EditSelection);
  KESTRUNE_SKIN_PAINT(Rect.Rect, DrawEdit(canvas, Rect, ObjectName, selection));
}

void TTeSkinFile::DrawEditButton(TteEditSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                 const std::string& ObjectName) {
  // The edit's button is painted on a canvas covering only that part.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawEditButton(canvas, Part, ObjectName));
}

bool TTeSkinFile::HasMemoObject(TteSubclass Kind, const std::string&) { return Core().HasMemoObject(Kind); }

// Memos take the edit inset, applied to the state rectangle's Rect.
TRect TTeSkinFile::GetMemoClientRect(TteSubclass, const TteStateRect& Rect, const std::string&) {
  return TSeSkinThemeCore::EditClientRect(Rect.Rect);
}

void TTeSkinFile::DrawMemo(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) {
  // The canvas covers the memo's rectangle.
  KESTRUNE_SKIN_PAINT(Rect.Rect, DrawMemo(canvas, Rect, ObjectName));
}

// --- Group box and box.

bool TTeSkinFile::HasGroupBoxObject(TteSubclass Kind, const std::string&) { return Core().HasGroupBoxObject(Kind); }

// Group-box transparency depends on the object name only.
bool TTeSkinFile::IsGroupBoxTransparent(TteSubclass, const std::string& ObjectName) {
  return Core().IsGroupBoxTransparent(ObjectName);
}

void TTeSkinFile::DrawGroupBox(TteSubclass, TCanvas& Canvas, const TteGroupBoxInfo& Info,
                               const std::string& ObjectName) {
  // The info's rectangle sizes the canvas, while the core receives the whole info.
  KESTRUNE_SKIN_PAINT(Info.Rect, DrawGroupBox(canvas, Info, ObjectName));
}

// No subclass or object name is ever reported as having a box object.
bool TTeSkinFile::HasBoxObject(TteSubclass, const std::string&) { return false; }

// --- Menus.

bool TTeSkinFile::HasMenuObject(TteMenuSubclass Kind, const std::string&) { return Core().HasMenuObject(Kind); }

// The menu client rectangle depends on the menu subclass; the object name is ignored.
TRect TTeSkinFile::GetMenuClientRect(TteMenuSubclass Kind, const TRect& Bounds, const std::string&) {
  return Core().MenuClientRect(Kind, Bounds);
}

// The object name is not passed to the core, so all menus of one subclass paint alike.
void TTeSkinFile::DrawMenu(TteMenuSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  KESTRUNE_SKIN_PAINT(Rect, DrawMenu(Kind, canvas, Rect));
}

void TTeSkinFile::DrawMenuItem(TteMenuSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                               const std::string& ObjectName) {
  // The four menu-item font colours, in the order normal, hot, selected and disabled, are passed
  // to the core as the arrow colours.
  const std::array<TColor, 4> arrows{Fonts().Fonts(TteThemeFonts::MenuItemTextNormal).Color(),
                                     Fonts().Fonts(TteThemeFonts::MenuItemTextHot).Color(),
                                     Fonts().Fonts(TteThemeFonts::MenuItemTextSelected).Color(),
                                     Fonts().Fonts(TteThemeFonts::MenuItemTextDisabled).Color()};
  // When the skin paints the item, nothing else is drawn. Otherwise only the three MDI button
  // parts get a platform caption glyph in black over the part.
  if (KESTRUNE_SKIN_PAINT(Part.Rect, DrawMenuItem(Kind, canvas, Part, ObjectName, arrows))) return;
  // A skin without the MDI buttons' children still shows the buttons.
  if (const auto glyph = MdiButtonGlyph(Part.Low())) DrawFrameGlyph(Canvas, Part.Rect, DFC_CAPTION, clBlack, *glyph);
}

void TTeSkinFile::DrawMenuItemGlyph(TteMenuSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                    const TtePartRect& Part, const std::string& ObjectName) {
  // The base theme draws the glyph first, so a plain bitmap drawn afterwards lands on top of it.
  inherited::DrawMenuItemGlyph(Kind, Canvas, Glyph, Part, ObjectName);
  // Only a plain-bitmap mark with a non-null, non-empty bitmap is drawn here. Every other glyph
  // keeps just the base drawing.
  if (Glyph.Mark != kgmBitmapPlain || Glyph.Bitmap == nullptr || Glyph.Bitmap->Empty()) return;
  const TteBitmap& bitmap = *Glyph.Bitmap;
  // Centres the bitmap in the glyph rectangle. For example, Left 10, Width 20 and a bitmap width
  // of 16 give x = 10 + 4 / 2 = 12. A bitmap wider than the rectangle gives a negative offset.
  const std::int32_t x = Glyph.Rect.Left + (Glyph.Rect.Width() - bitmap.Width()) / 2;
  const std::int32_t y = Glyph.Rect.Top + (Glyph.Rect.Height() - bitmap.Height()) / 2;
  Draw(bitmap, Canvas, x, y);
}

// --- Control bar, tool bar, scroll box.

bool TTeSkinFile::HasControlBarObject(TteSubclass, const std::string& ObjectName) {
  // Control-bar objects depend on the name only.
  return Core().HasControlBarObject(ObjectName);
}

void TTeSkinFile::DrawControlBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  // The canvas covers the whole control bar.
  KESTRUNE_SKIN_PAINT(Rect, DrawControlBar(canvas, Rect, ObjectName));
}

bool TTeSkinFile::HasToolBarObject(TteSubclass Kind, const std::string& ObjectName) {
  // The subclass is passed on for tool bars, unlike for control bars.
  return Core().HasToolBarObject(Kind, ObjectName);
}

void TTeSkinFile::DrawToolBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Rect, DrawToolBar(Kind, canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawToolButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                 const std::string& ObjectName) {
  // Each tool button is painted on a canvas over its part.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawToolButton(canvas, Part, ObjectName));
}

bool TTeSkinFile::HasScrollBoxObject(TteSubclass Kind, const std::string& ObjectName) {
  // Scroll-box objects are looked up per subclass and object name.
  return Core().HasScrollBoxObject(Kind, ObjectName);
}

void TTeSkinFile::DrawScrollBox(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Rect, DrawScrollBox(canvas, Rect, ObjectName));
}

// --- Group panel.

bool TTeSkinFile::HasGroupPanelObject(TteSubclass Kind, const std::string& ObjectName) {
  return Core().HasGroupPanelObject(Kind, ObjectName);
}

bool TTeSkinFile::IsGroupPanelTransparent(TteSubclass, const std::string& ObjectName) {
  return Core().IsGroupPanelTransparent(ObjectName);
}

TRect TTeSkinFile::GetGroupPanelClientRect(TteSubclass Kind, const TtePartRect& Part, const std::string& ObjectName) {
  // A skin that gives no client rectangle for this object leaves the answer to the base theme.
  if (auto client = Core().GroupPanelClientRect(Part, ObjectName)) return *client;
  return inherited::GetGroupPanelClientRect(Kind, Part, ObjectName);
}

void TTeSkinFile::DrawGroupPanel(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                 const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawGroupPanel(canvas, Part, ObjectName));
}

void TTeSkinFile::DrawGroupPanelCaption(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect,
                                        const TtePartRect& Part, const std::string& ObjectName) {
  // The caption gets the state rectangle's Rect, plus a flag that is true when the part's high
  // value is non-zero.
  KESTRUNE_SKIN_PAINT(Rect.Rect, DrawGroupPanelCaption(canvas, Rect.Rect, Part.High() != 0, ObjectName));
}

void TTeSkinFile::DrawGroupPanelButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                       const std::string& ObjectName) {
  // The group panel's button is painted over its own part rectangle.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawGroupPanelButton(canvas, Part, ObjectName));
}

// --- Tabs.

bool TTeSkinFile::HasTabObject(TteSubclass Kind, const std::string& ObjectName) {
  return Core().HasTabObject(Kind, ObjectName);
}

// Tabs are reported transparent for every subclass and object name.
bool TTeSkinFile::IsTabTransparent(TteSubclass, const std::string&) { return true; }

TRect TTeSkinFile::GetTabClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  // The tab client area is derived from the bounds alone.
  return TSeSkinThemeCore::TabClientRect(Bounds);
}

void TTeSkinFile::DrawTabPane(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Rect, DrawTabPane(canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawTab(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  // Each tab is painted on a canvas over its part rectangle.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawTab(canvas, Part, ObjectName));
}

void TTeSkinFile::DrawTabScrollButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part,
                                      const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawTabScrollButton(canvas, Part, ObjectName));
}

void TTeSkinFile::DrawTabText(TteSubclass, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect& Part,
                              const std::string&) {
  TteTextInfo turned = Text;
  // The text rotation comes from the part's low value. The rest of the text settings stay as
  // given.
  turned.Rotation = TSeSkinThemeCore::TabTextRotation(Part.Low());
  DrawText(Canvas, turned);
}

// --- Lists, trees and grids.

bool TTeSkinFile::HasListObject(TteSubclass Kind, const std::string& ObjectName) {
  return Core().HasListObject(Kind, ObjectName);
}

TRect TTeSkinFile::GetListClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) {
  // Falls back to the base theme when the skin gives no list client rectangle for this object.
  if (auto client = Core().ListClientRect(Bounds, ObjectName)) return *client;
  return inherited::GetListClientRect(Kind, Bounds, ObjectName);
}

void TTeSkinFile::DrawList(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Rect, DrawList(canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawListItem(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect,
                               const std::string& ObjectName) {
  // List items pass their state rectangle, so the core sees the item's state.
  KESTRUNE_SKIN_PAINT(Rect.Rect, DrawListItem(canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawListItemCheck(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect&,
                                    const std::string& ObjectName) {
  // The check is painted on a canvas over the glyph's rectangle, not over the item's.
  KESTRUNE_SKIN_PAINT(Glyph.Rect, DrawListItemCheck(canvas, Glyph, ObjectName));
}

bool TTeSkinFile::HasTreeObject(TteSubclass Kind, const std::string&) { return Core().HasTreeObject(Kind); }

// Trees use their full bounds as the client area.
TRect TTeSkinFile::GetTreeClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Bounds; }

void TTeSkinFile::DrawTree(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  // Trees are painted with the list drawing and the same object name, so a tree looks like a list
  // in the skin.
  KESTRUNE_SKIN_PAINT(Rect, DrawList(canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawTreeItem(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect,
                               const std::string& ObjectName) {
  // Tree items likewise reuse the list item drawing.
  KESTRUNE_SKIN_PAINT(Rect.Rect, DrawListItem(canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawTreeItemGlyph(TteSubclass, TCanvas&, const TteGlyphInfo&, const TteStateRect&,
                                    const std::string&) {}

bool TTeSkinFile::HasGridObject(TteSubclass Kind, const std::string&) { return Core().HasGridObject(Kind); }

// Grids use their full bounds as the client area.
TRect TTeSkinFile::GetGridClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Bounds; }

void TTeSkinFile::DrawGrid(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  KESTRUNE_SKIN_PAINT(Rect, DrawGrid(canvas, Rect, ObjectName));
}

void TTeSkinFile::DrawGridCell(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  // Each grid cell is painted on a canvas over its part rectangle.
  KESTRUNE_SKIN_PAINT(Part.Rect, DrawGridCell(canvas, Part, ObjectName));
}

// --- Per object.

TRect TTeSkinFile::GetObjectBounds(const std::string& ObjectName) {
  // The skin's bounds for the named object win. Otherwise the base theme's answer is used.
  if (auto bounds = Core().ObjectBounds(ObjectName)) return *bounds;
  return inherited::GetObjectBounds(ObjectName);
}

TColor TTeSkinFile::GetCustomColor(const std::string& ObjectName) {
  // A colour the skin defines for the object takes precedence over the base theme's.
  if (auto color = Core().CustomColor(ObjectName)) return *color;
  return inherited::GetCustomColor(ObjectName);
}

#undef KESTRUNE_SKIN_PAINT

}  // namespace kestrune
