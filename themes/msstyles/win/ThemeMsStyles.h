/*
 * Holds the visual-style theme's state and declares the draw target that puts its sections onto a
 * canvas. The theme owns the parsed style data and the section objects built from it as a pair,
 * taken in together by TakeBuild. Section and IsDefined look names up in that set. Each control
 * override turns its kind, part and state into a section name and a 1-based image index for
 * DrawSection, or falls back to a plain fill. Frame metrics, the menu and tab colours and the
 * fonts are cached fields that the build and update methods fill. scratch_ lets a section be drawn
 * off screen so that the size of the image it picked can be read back.
 */
#pragma once
// TTeThemeMsStyles: the theme that draws with a visual style. It keeps the
// style's data (name, text, images, pristine copy), builds one section
// object per section it draws with, reads its frame metrics, colours and
// fonts from [SysMetrics], and answers every theme operation by choosing a
// section and an image index.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/win/Theme.h"
#include "themes/msstyles/MsStylesData.h"
#include "themes/msstyles/MsStylesFrame.h"
#include "themes/msstyles/MsStylesObjects.h"
#include "themes/msstyles/PartDraw.h"

namespace kestrune {

// A forward declaration is enough because the class holds TteBitmap only through the scratch_
// unique_ptr.
class TteBitmap;

class TTeThemeMsStyles : public TteTheme {
  KESTRUNE_THEME_CLASS(TTeThemeMsStyles, TteTheme)
public:
  TTeThemeMsStyles();
  // Declared here and defined out of line, so the unique_ptr members are destroyed where their
  // types are complete.
  ~TTeThemeMsStyles() override;

  // --- Data and build (ThemeMsStyles.cpp).
  TMsStylesData& Data() { return *data_; }
  // Both overloads dereference data_ without a check, so they need a theme whose data_ has been
  // set.
  const TMsStylesData& Data() const { return *data_; }
  // The section objects of the last build; null before the first.
  const TmsuxObjectSet* Objects() const { return objects_.get(); }
  // The object of a built section, or null.
  TmsuxThemeObject* Section(std::string_view Name) const;
  // The control Has checks use this for whole groups ("TrackBar", "header", "status", "edit",
  // "rebar", "explorerbar", "tab"). Single sections are tested with Section instead.
  bool IsDefined(std::string_view Name) const;
  // Returns a reference to the cached field, valid for as long as the theme lives.
  const TmsuxFrameMetrics& FrameMetrics() const { return metrics_; }
  // DrawMenu fills every menu with this colour, and DrawMenuItem uses it behind plain items,
  // separators and scroll arrows.
  TColor MenuColor() const { return menuColor_; }
  TColor MenuBarColor() const { return menuBarColor_; }
  // DrawMenu frames popup menus with this colour. DrawMenuItem uses it for lit items, the
  // one-pixel separator line and the rounded frame of a lit scroll arrow.
  TColor MenuHilightColor() const { return menuHilightColor_; }
  TColor TabPaneColor() const { return tabPaneColor_; }
  const TteFont& MenuFont() const { return menuFont_; }
  const TteFont& StatusFont() const { return statusFont_; }
  const TteFont& MessageFont() const { return messageFont_; }
  // No images or no defined "Button.Pushbutton".
  bool IsEmptyTheme() const;

  // Static, so the format can be asked about without an instance.
  static std::string GetFormatName();
  static TteThemeConfig GetConfig();
  static bool CanLoadFromStream(TStream& Stream);
  // Data read and built aside, then taken whole: false (the theme as it
  // was) without the signature; a damaged payload or a value that is no
  // number throws and keeps the theme as it was.
  bool LoadFromStream(TStream& Stream) override;
  bool SaveToStream(TStream& Stream) override;
  // ".theme" files through LoadFromStream; any other name is imported as a
  // visual-style module.
  bool LoadFromFile(const std::string& FileName) override;
  bool SaveToFile(const std::string& FileName) override;
  void Assign(const TPersistent& Source) override;
  // Reloads the pristine data when shifted, builds the objects, applies the
  // hue and brightness shifts, then the base's colour and font updates. A
  // failing build keeps the earlier objects and data and throws.
  void UpdateAll() override;
  void UpdateColors() override;
  void UpdateSysColors() override;
  void UpdateFonts() override;

  // Draws a built section into Rect with a 1-based image index (nothing for
  // a name the theme does not build).
  void DrawSection(std::string_view Name, TCanvas& Canvas, const TRect& Rect, std::int32_t ImageIndex);
  // Fill replaces the section's own fill for this one draw. DrawEdit passes it only when the state
  // section has a colour. DrawMemo passes whatever the state section reports, or clNone when that
  // section is not built.
  void DrawSection(std::string_view Name, TCanvas& Canvas, const TRect& Rect, std::int32_t ImageIndex,
                   TColor Fill);

  // --- Window frame (ThemeMsStylesWindow.cpp).
  bool HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) override;
  TRegionHandle GetWindowRegion(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) override;
  TteHitCode HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X, std::int32_t Y,
                           const std::string& ObjectName) override;
  TRect GetWindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) override;
  TRect GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                             const std::string& ObjectName) override;
  TRect GetWindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                            const std::string& ObjectName) override;
  void DrawWindow(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowInfo& Info,
                  const std::string& ObjectName) override;
  void DrawWindowClient(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                        const std::string& ObjectName) override;
  void DrawWindowCaption(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect, const TteWindowInfo& Info,
                         const std::string& ObjectName) override;
  void DrawWindowButton(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                        const std::string& ObjectName) override;

  // --- Controls (ThemeMsStylesControls.cpp).
  bool HasPanelObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetPanelClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawPanel(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;

  // Spin kinds depend on their own Spin sections; every other kind depends on "Button.Pushbutton".
  bool HasButtonObject(TteButtonSubclass Kind, const std::string& ObjectName) override;
  // Asks "Button.Pushbutton" whatever the kind, so spin buttons get the push button's answer.
  bool IsButtonTransparent(TteButtonSubclass Kind, const std::string& ObjectName) override;
  void DrawButton(TteButtonSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                  const std::string& ObjectName) override;

  bool HasCheckBoxObject(TteCheckBoxSubclass Kind, const std::string& ObjectName) override;
  // Always true, for check boxes and radio buttons alike.
  bool IsCheckBoxTransparent(TteCheckBoxSubclass Kind, const std::string& ObjectName) override;
  void DrawCheckBox(TteCheckBoxSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;

  bool HasSplitterObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawSplitter(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;

  // Depends only on "ScrollBar.ArrowBtn". The thumb, gripper and track sections are looked up
  // separately when they are drawn.
  bool HasScrollBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsScrollBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  // Draws nothing for any kind.
  void DrawScrollBarFrame(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                          const std::string& ObjectName) override;
  void DrawScrollBarButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;
  void DrawScrollBarTrack(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                          const std::string& ObjectName) override;

  bool HasProgressBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsProgressBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawProgressBarPart(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;

  // Needs "TrackBar" to be defined. The bar itself draws nothing and reports itself transparent,
  // so only its track and thumb are painted.
  bool HasTrackBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsTrackBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawTrackBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawTrackBarTrack(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;
  void DrawTrackBarThumb(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;
  // Gives {0, 0} unless the thumb section has true-size sizing. Otherwise it gives the size of the
  // image the thumb would draw with image index 1.
  TPoint GetTrackBarThumbSize(TteSubclass Kind, const TtePartRect& Part, const std::string& ObjectName) override;

  bool HasHeaderObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawHeader(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawHeaderSection(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;

  bool HasStatusBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetStatusBarClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawStatusBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawStatusPanel(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                       const std::string& ObjectName) override;

  // Edits, memos, lists, trees and grids all depend on "edit" being defined, even though lists,
  // trees and grids draw the "listview" section.
  bool HasEditObject(TteEditSubclass Kind, const std::string& ObjectName) override;
  TRect GetEditClientRect(TteEditSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawEdit(TteEditSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                const std::string& ObjectName) override;
  void DrawEditButton(TteEditSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                      const std::string& ObjectName) override;

  bool HasGroupBoxObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsGroupBoxTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawGroupBox(TteSubclass Kind, TCanvas& Canvas, const TteGroupBoxInfo& Info,
                    const std::string& ObjectName) override;

  bool HasMemoObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsMemoTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetMemoClientRect(TteSubclass Kind, const TteStateRect& Rect, const std::string& ObjectName) override;
  void DrawMemo(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) override;

  bool HasBoxObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsBoxTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetBoxClientRect(TteSubclass Kind, const TteStateRect& Rect, const std::string& ObjectName) override;
  void DrawBox(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) override;

  bool HasMenuObject(TteMenuSubclass Kind, const std::string& ObjectName) override;
  bool IsMenuTransparent(TteMenuSubclass Kind, const std::string& ObjectName) override;
  TRect GetMenuClientRect(TteMenuSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawMenu(TteMenuSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawMenuItem(TteMenuSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                    const std::string& ObjectName) override;
  void DrawMenuItemGlyph(TteMenuSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect& Part,
                         const std::string& ObjectName) override;

  bool HasControlBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetControlBarClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawControlBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;

  // Tool bars depend on "rebar", the section their grippers are drawn from.
  bool HasToolBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawToolBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawToolButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                      const std::string& ObjectName) override;

  bool HasScrollBoxObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetScrollBoxClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawScrollBox(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;

  // Group panels depend on "explorerbar", and their transparency follows
  // "explorerbar.NormalGroupHead".
  bool HasGroupPanelObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsGroupPanelTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetGroupPanelClientRect(TteSubclass Kind, const TtePartRect& Part, const std::string& ObjectName) override;
  void DrawGroupPanel(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                      const std::string& ObjectName) override;
  void DrawGroupPanelCaption(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const TtePartRect& Part,
                             const std::string& ObjectName) override;
  void DrawGroupPanelButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                            const std::string& ObjectName) override;

  bool HasTabObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetTabClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawTabPane(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawTab(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) override;
  void DrawTabScrollButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;

  bool HasListObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawList(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawListItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;
  void DrawListItemCheck(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect& Rect,
                         const std::string& ObjectName) override;

  bool HasTreeObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawTree(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawTreeItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;

  bool HasGridObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawGrid(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawGridCell(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                    const std::string& ObjectName) override;

private:
  // The built objects and the data they point into, taken together.
  void TakeBuild(std::unique_ptr<TMsStylesData> Data, std::unique_ptr<TmsuxObjectSet> Objects);
  // Builds over Data (shifting it as the theme's deltas say) and takes both.
  void BuildFrom(std::unique_ptr<TMsStylesData> Data);
  // Index is a state base taken from the scroll-bar state table, the same value that arrow buttons
  // add their offsets to.
  void DrawScrollThumb(TCanvas& Canvas, const TRect& Rect, bool Horizontal, std::int32_t Index);
  // The plain fill used by the draws that take no image.
  void FillColor(TCanvas& Canvas, const TRect& Rect, TColor Color);

  std::unique_ptr<TMsStylesData> data_;
  // Declared after data_, so it is destroyed first; the objects point into data_ and must not
  // outlive it.
  std::unique_ptr<TmsuxObjectSet> objects_;
  // The images and colours of data_ carry a hue or brightness shift, so the
  // next build starts again from the pristine copy.
  bool shifted_ = false;
  // Returned by reference from FrameMetrics.
  TmsuxFrameMetrics metrics_;
  // These starting values of the four colours hold until the colours are read from the style.
  TColor menuColor_ = 0x646464;
  TColor menuBarColor_ = 0x646464;
  TColor menuHilightColor_ = 0x646464;
  TColor tabPaneColor_ = 0x646464;
  TteFont menuFont_;
  TteFont statusFont_;
  TteFont messageFont_;
  // The one-pixel canvas sections are drawn into only to learn their frame size.
  std::unique_ptr<TteBitmap> scratch_;
};

// Draws sections onto a canvas: pixel work when it belongs to a TteBitmap.
class TmsuxCanvasTarget final : public TmsuxDrawTarget {
public:
  // Keeps only a reference, so the canvas must outlive the target. The controls create one as a
  // temporary for a single FrameRect call.
  explicit TmsuxCanvasTarget(TCanvas& Canvas) : canvas_(Canvas) {}
  void FillRect(const TRect& Rect, TColor Color) override;
  void FrameRect(const TRect& Rect, TColor Color) override;
  void Stretch(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) override;
  void Tile(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) override;
  void DrawAt(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect) override;

private:
  TCanvas& canvas_;
};

// Registers the class with the theme manager (once), after the built-in
// theme and the skin-file theme.
void RegisterMsStylesTheme();

}  // namespace kestrune
