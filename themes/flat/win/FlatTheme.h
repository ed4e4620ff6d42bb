/*
 * Declares the two code-drawn themes and the helpers their drawing shares. TTeFlatTheme implements
 * every window and subject hook. TTeOfficeXPTheme changes only the look that the palette and font
 * updates apply; it also has a 21-pixel menu glyph column and answers false for window frames.
 * Drawing goes through the protected helpers: PaletteColor reads the current palette, and
 * FillColor and FillWith turn a TFlatFill from FlatStates into a colour or a filled rectangle.
 * Frame and FillAndFrame add the one-pixel Border outline.
 */
#pragma once
// TTeFlatTheme and TTeOfficeXPTheme: built-in themes that draw every subject
// in code with flat fills, one-pixel frames and platform glyphs from a small
// palette. They need no data: chosen by name ("Flat", "OfficeXP").
#include <cstdint>
#include <string>

#include "engine/win/Theme.h"
#include "themes/flat/FlatLook.h"
#include "themes/flat/FlatStates.h"

namespace kestrune {

// The extension points are Look and the virtual hooks; TTeOfficeXPTheme overrides only Look and
// HasWindowObject.
class TTeFlatTheme : public TteTheme {
  // Paired with KESTRUNE_IMPLEMENT_CLASS in FlatTheme.cpp; RegisterFlatThemes registers the class
  // through ThemeClassOf.
  KESTRUNE_THEME_CLASS(TTeFlatTheme, TteTheme)
public:
  // The Flat look; the default constructor leaves the menu glyph column at 0.
  TTeFlatTheme() = default;

  // The width of the glyph column at the left of popup menus.
  std::int32_t MenuGlyphWidth() const { return menuGlyphWidth_; }

  // The name the theme is chosen by; TTeOfficeXPTheme hides it with its own static.
  static std::string GetFormatName() { return "Flat"; }
  // Built in: neither saved nor loaded from files.
  static TteThemeConfig GetConfig();
  // Passes the palette, Look() and the current hue and brightness deltas to UpdateFlatColors, so a
  // subclass changes its palette by overriding Look alone.
  void UpdateColors() override;
  // The same for fonts through UpdateFlatFonts; font colours take both shifts whichever look is
  // active.
  void UpdateFonts() override;

  // --- Window frame (FlatThemeWindow.cpp).
  bool HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) override;
  // Delegates to FlatWindowClientRect; only Kind and Rect matter.
  TRect GetWindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) override;
  // Delegates to FlatWindowCaptionRect on Info.Rect. DrawWindow calls this to place the caption it
  // fills.
  TRect GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                             const std::string& ObjectName) override;
  // Delegates to FlatWindowButtonRect, which gets the window rectangle, Info.Buttons and the
  // button asked for.
  TRect GetWindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                            const std::string& ObjectName) override;
  // Returns at once for an empty window; otherwise it draws clipped to Info.PaintRect.
  void DrawWindow(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowInfo& Info,
                  const std::string& ObjectName) override;
  // Fills with the Window palette colour and adds no frame.
  void DrawWindowClient(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                        const std::string& ObjectName) override;
  // Indents the text by FlatCaptionTextIndent and draws it on a single line, middle-left, in the
  // active or inactive caption font.
  void DrawWindowCaption(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect, const TteWindowInfo& Info,
                         const std::string& ObjectName) override;
  // Caption buttons are a framed face with a shifted inner edge for states 1 and 2; the
  // system-menu button is drawn as its icon alone.
  void DrawWindowButton(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                        const std::string& ObjectName) override;

  // --- Subjects (FlatThemeControls.cpp).
  bool HasHintObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool HasLabelObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool HasPanelObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsPanelTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // The bounds inset by 2 and 2, inside the frame that DrawPanel draws.
  TRect GetPanelClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawPanel(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;

  bool HasButtonObject(TteButtonSubclass Kind, const std::string& ObjectName) override;
  // Buttons answer transparent; push-button kinds above 9 draw nothing at all.
  bool IsButtonTransparent(TteButtonSubclass Kind, const std::string& ObjectName) override;
  // Kinds 4 to 7 add an arrow in Border that moves by one pixel when pressed.
  void DrawButton(TteButtonSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                  const std::string& ObjectName) override;
  // Draws the glyph bitmap, when there is one, at the top-left corner of Glyph.Rect.
  void DrawButtonGlyph(TteButtonSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect& Rect,
                       const std::string& ObjectName) override;

  bool HasCheckBoxObject(TteCheckBoxSubclass Kind, const std::string& ObjectName) override;
  bool IsCheckBoxTransparent(TteCheckBoxSubclass Kind, const std::string& ObjectName) override;
  // Radio buttons draw as rounded shapes with a dot. Check boxes draw as a framed square holding a
  // check mark or, for mixed states, a filled inner square.
  void DrawCheckBox(TteCheckBoxSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;

  bool HasSplitterObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsSplitterTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // Filled with ButtonNormal and framed.
  void DrawSplitter(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;

  // Claimed only for kind 0; other scroll-bar kinds answer false.
  bool HasScrollBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsScrollBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // Draws nothing for any kind.
  void DrawScrollBarFrame(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                          const std::string& ObjectName) override;
  // The face comes from the part's high byte and the arrow from its low byte.
  void DrawScrollBarButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;
  // A checker of the fixed button-face and white colours, untouched by palette shifts.
  void DrawScrollBarTrack(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                          const std::string& ObjectName) override;

  bool HasProgressBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsProgressBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // Low-byte parts above 5 draw nothing; 0 and 1 use the button face, and 2 to 5 the hot colour.
  void DrawProgressBarPart(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;

  bool HasTrackBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsTrackBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // Draws nothing; only the track and thumb are painted.
  void DrawTrackBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  // The track is inset by 2 and 2 before it is filled and framed.
  void DrawTrackBarTrack(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;
  // Hot for high-byte states 1 and 2 and normal otherwise; always framed.
  void DrawTrackBarThumb(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;

  bool HasHeaderObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsHeaderTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // Fills with the button face and adds no frame.
  void DrawHeader(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  // The fill comes from the high byte through FlatHeaderSectionFill.
  void DrawHeaderSection(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;
  // The hot section's (state 4) text and glyph move 1 up and left.
  void DrawHeaderSectionText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect& Part,
                             const std::string& ObjectName) override;
  // Skips a missing or empty bitmap; for state 4 the glyph moves like the text.
  void DrawHeaderSectionGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect& Part,
                              const std::string& ObjectName) override;

  bool HasStatusBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsStatusBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // Inset by 5 and 2, unlike the 2 and 2 of panels, lists and grids.
  TRect GetStatusBarClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawStatusBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  // State 3 draws a grip, state 2 a plain face, and other states a dark separator column at the
  // right.
  void DrawStatusPanel(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                       const std::string& ObjectName) override;
  // Draws the bitmap into Glyph.Rect. A missing or empty bitmap, or an empty rectangle, draws
  // nothing.
  void DrawStatusPanelGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect& Rect,
                            const std::string& ObjectName) override;

  bool HasEditObject(TteEditSubclass Kind, const std::string& ObjectName) override;
  bool IsEditTransparent(TteEditSubclass Kind, const std::string& ObjectName) override;
  // The text area sits 4 and 4 inside the bounds.
  TRect GetEditClientRect(TteEditSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  // The selection state fills with EditSelection and no frame; every other state is an EditNormal
  // box.
  void DrawEdit(TteEditSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                const std::string& ObjectName) override;
  // Unlike scroll-bar buttons, the state comes from the low byte and the arrow from the high byte.
  void DrawEditButton(TteEditSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                      const std::string& ObjectName) override;

  bool HasGroupBoxObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsGroupBoxTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // Info.Rect inset by 6 and 6.
  TRect GetGroupBoxClientRect(TteSubclass Kind, const TteGroupBoxInfo& Info, const std::string& ObjectName) override;
  // A rounded Border outline, with the caption rectangle left clear.
  void DrawGroupBox(TteSubclass Kind, TCanvas& Canvas, const TteGroupBoxInfo& Info,
                    const std::string& ObjectName) override;

  bool HasMemoObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsMemoTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // The memo's client area is its whole rectangle, frame included.
  TRect GetMemoClientRect(TteSubclass Kind, const TteStateRect& Rect, const std::string& ObjectName) override;
  // An EditNormal fill with a Border frame.
  void DrawMemo(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) override;

  bool HasBoxObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetBoxClientRect(TteSubclass Kind, const TteStateRect& Rect, const std::string& ObjectName) override;
  // A ButtonNormal fill and frame; the client area is inset by 2 and 2.
  void DrawBox(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) override;

  bool HasControlBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  // The whole bounds; the bar is filled without a frame.
  TRect GetControlBarClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawControlBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;

  bool HasToolBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  // Kind 2 is white with a gray frame, in fixed colours. Other kinds use a lightened face with a
  // 3D edge.
  void DrawToolBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  // The low byte picks the part and the high byte the state.
  void DrawToolButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                      const std::string& ObjectName) override;
  // Hands the glyph and the high byte to DrawFlatGlyphMark.
  void DrawToolButtonGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect& Part,
                           const std::string& ObjectName) override;

  bool HasScrollBoxObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetScrollBoxClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawScrollBox(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;

  bool HasGroupPanelObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetGroupPanelClientRect(TteSubclass Kind, const TtePartRect& Part, const std::string& ObjectName) override;
  void DrawGroupPanel(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                      const std::string& ObjectName) override;
  // The caption is a framed button-face box, whatever its state.
  void DrawGroupPanelCaption(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const TtePartRect& Part,
                             const std::string& ObjectName) override;
  // Low byte 1 draws an up arrow, 2 a down arrow and 3 the close glyph. An empty rectangle draws
  // nothing.
  void DrawGroupPanelButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                            const std::string& ObjectName) override;

  bool HasTabObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsTabTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // The tab control's client area is its whole bounds.
  TRect GetTabClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawTabPane(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  // High byte 1 is hot. The frame leaves open the edge that FlatTabOpenEdge returns.
  void DrawTab(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) override;
  // Low byte 0 draws the close glyph, 1 a left arrow, 2 a down arrow, 3 an up arrow and 4 a right
  // arrow.
  void DrawTabScrollButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;
  // Tabs on the left read bottom to top, tabs on the right top to bottom.
  void DrawTabText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect& Part,
                   const std::string& ObjectName) override;

  bool HasListObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsListTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetListClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawList(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawListItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;
  // A 13-pixel square centred in the glyph rectangle, or the glyph's own bitmap for kcmBitmap.
  void DrawListItemCheck(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect& Rect,
                         const std::string& ObjectName) override;

  bool HasTreeObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsTreeTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetTreeClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawTree(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  // Unlike list items, every tree item is framed, whatever its state.
  void DrawTreeItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;

  bool HasGridObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsGridTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetGridClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawGrid(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  // High byte 1 marks a fixed cell; the low byte is the state.
  void DrawGridCell(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                    const std::string& ObjectName) override;

  // --- Menus (FlatThemeMenus.cpp): the glyph column is MenuGlyphWidth wide.
  bool HasMenuObject(TteMenuSubclass Kind, const std::string& ObjectName) override;
  bool IsMenuTransparent(TteMenuSubclass Kind, const std::string& ObjectName) override;
  TRect GetMenuClientRect(TteMenuSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  // The glyph column width is 0 for Flat and 21 for Office XP, as set by the constructors.
  void DrawMenu(TteMenuSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawMenuItem(TteMenuSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                    const std::string& ObjectName) override;
  void DrawMenuItemGlyph(TteMenuSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect& Part,
                         const std::string& ObjectName) override;

protected:
  // Sets the menu glyph column width; used by TTeOfficeXPTheme.
  explicit TTeFlatTheme(std::int32_t MenuGlyphWidth) : menuGlyphWidth_(MenuGlyphWidth) {}
  // The look whose palette and fonts the update operations apply.
  virtual TFlatLook Look() const { return TFlatLook::Flat; }

  // Reads the current palette, so colours follow the last UpdateColors.
  TColor PaletteColor(int Index) const { return Colors().Colors(Index); }
  // A shift of 0 keeps the palette colour as it is.
  TColor FillColor(const TFlatFill& Fill) const;
  // Resolves the fill through FillColor and hands it to FillIfAny.
  void FillWith(TCanvas& Canvas, const TRect& Rect, const TFlatFill& Fill) const;
  // A one-pixel outline in Border.
  void Frame(TCanvas& Canvas, const TRect& Rect) const;
  // Fill first, then the Border frame on top.
  void FillAndFrame(TCanvas& Canvas, const TRect& Rect, int ColorIndex) const;
  // The group-panel and tab scroll buttons' face by the high byte, framed;
  // false (nothing drawn) for an empty rectangle.
  bool DrawFourStateButton(TCanvas& Canvas, const TtePartRect& Part) const;

private:
  std::int32_t menuGlyphWidth_ = 0;
};

// Inherits all drawing. It differs only in its look, glyph column width, name and window-frame
// answer.
class TTeOfficeXPTheme : public TTeFlatTheme {
  KESTRUNE_THEME_CLASS(TTeOfficeXPTheme, TTeFlatTheme)
public:
  // A 21-pixel menu glyph column.
  TTeOfficeXPTheme() : TTeFlatTheme(21) {}

  static std::string GetFormatName() { return "OfficeXP"; }
  // No window frame of its own: windows keep the platform's.
  bool HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) override;

protected:
  // Selects the Office XP palette and fonts, the only look whose palette takes the hue and
  // brightness shifts.
  TFlatLook Look() const override { return TFlatLook::OfficeXP; }
};

// Registers both classes, after whatever is registered already: the
// start-up registers them after the visual-styles theme. Once per process.
void RegisterFlatThemes();

}  // namespace kestrune
