#pragma once
// TTeSkinFile: the theme whose look comes from a skin file. Every operation
// finds a skin object (the control's ObjectName looked up in the skin, else
// the table's well-known object), gives it the rectangle and state asked for
// and lets it draw itself. The skins, the table and every answer that is
// geometry or pixels are portable (themes/skin/SkinThemeSkins.h,
// SkinTheme.h); this class brings canvases, regions and the platform's
// text over to them.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/win/Theme.h"
#include "themes/skin/SkinThemeSkins.h"

namespace kestrune {

class TTeSkinFile : public TteTheme {
  KESTRUNE_THEME_CLASS(TTeSkinFile, TteTheme)
public:
  TTeSkinFile();
  ~TTeSkinFile() override;

  TSeSkinThemeSkins& Skins() { return skins_; }
  TSeSkinThemeCore& Core() { return skins_.Core(); }

  // --- Class-level and life-cycle operations.
  static std::string GetFormatName() { return "DiruVorudo 3 theme"; }
  static TteThemeConfig GetConfig();
  static bool CanLoadFromStream(TStream& Stream);
  // From another skin-file theme also its skin; from itself nothing.
  void Assign(const TPersistent& Source) override;
  // False (nothing raised, skins, table and FileName kept) unless a skin
  // with at least one object was read.
  bool LoadFromStream(TStream& Stream) override;
  bool LoadFromFile(const std::string& FileName) override;
  // Fonts and Colors go into the loaded skin only while both shifts are 0,
  // so that shifted colours are never stored. False when nothing was written.
  bool SaveToStream(TStream& Stream) override;
  bool SaveToFile(const std::string& FileName) override;
  void UpdateAll() override;
  void UpdateColors() override;
  void UpdateSysColors() override;
  void UpdateFonts() override;
  // Static text fonts (4 to 7) take the named object's current font.
  void AssignFont(TteFont& Target, int FontIndex, const std::string& ObjectName) override;
  // The working skin made anew and the table filled (UpdateAll runs it).
  virtual void Prepare();

  // --- Drawing operations.
  bool HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) override;
  TRegionHandle GetWindowRegion(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) override;
  TteHitCode HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X, std::int32_t Y,
                           const std::string& ObjectName) override;
  TRect GetWindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) override;
  TRect GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info, const std::string& ObjectName) override;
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
  void DrawWindowGripper(TteWindowSubclass Kind, TCanvas& Canvas, const TteGripperInfo& Info,
                         const std::string& ObjectName) override;
  bool HasHintObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetHintClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawHint(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  bool HasLabelObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool HasPanelObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetPanelClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawPanel(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  bool HasButtonObject(TteButtonSubclass Kind, const std::string& ObjectName) override;
  bool IsButtonTransparent(TteButtonSubclass Kind, const std::string& ObjectName) override;
  void DrawButton(TteButtonSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                  const std::string& ObjectName) override;
  void DrawButtonText(TteButtonSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text, const TteStateRect& Rect,
                      const std::string& ObjectName) override;
  bool HasCheckBoxObject(TteCheckBoxSubclass Kind, const std::string& ObjectName) override;
  bool IsCheckBoxTransparent(TteCheckBoxSubclass Kind, const std::string& ObjectName) override;
  void DrawCheckBox(TteCheckBoxSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;
  TPoint GetCheckBoxSize(TteCheckBoxSubclass Kind, const std::string& ObjectName) override;
  bool HasSplitterObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawSplitter(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  bool HasScrollBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsScrollBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawScrollBarFrame(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawScrollBarButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;
  void DrawScrollBarTrack(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                          const std::string& ObjectName) override;
  bool HasProgressBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsProgressBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawProgressBarPart(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;
  bool HasTrackBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool IsTrackBarTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawTrackBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawTrackBarTrack(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;
  void DrawTrackBarThumb(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;
  bool HasHeaderObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawHeader(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawHeaderSection(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                         const std::string& ObjectName) override;
  bool HasStatusBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawStatusBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawStatusPanel(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                       const std::string& ObjectName) override;
  void DrawStatusPanelText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text, const TteStateRect& Rect,
                           const std::string& ObjectName) override;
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
  TRect GetMemoClientRect(TteSubclass Kind, const TteStateRect& Rect, const std::string& ObjectName) override;
  void DrawMemo(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) override;
  bool HasBoxObject(TteSubclass Kind, const std::string& ObjectName) override;
  bool HasMenuObject(TteMenuSubclass Kind, const std::string& ObjectName) override;
  TRect GetMenuClientRect(TteMenuSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawMenu(TteMenuSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawMenuItem(TteMenuSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                    const std::string& ObjectName) override;
  void DrawMenuItemGlyph(TteMenuSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect& Part,
                         const std::string& ObjectName) override;
  bool HasControlBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawControlBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  bool HasToolBarObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawToolBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawToolButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                      const std::string& ObjectName) override;
  bool HasScrollBoxObject(TteSubclass Kind, const std::string& ObjectName) override;
  void DrawScrollBox(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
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
  bool IsTabTransparent(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetTabClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawTabPane(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawTab(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) override;
  void DrawTabScrollButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                           const std::string& ObjectName) override;
  void DrawTabText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect& Part,
                   const std::string& ObjectName) override;
  bool HasListObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetListClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawList(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawListItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;
  void DrawListItemCheck(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect& Rect,
                         const std::string& ObjectName) override;
  bool HasTreeObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetTreeClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawTree(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawTreeItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName) override;
  void DrawTreeItemGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect& Rect,
                         const std::string& ObjectName) override;
  bool HasGridObject(TteSubclass Kind, const std::string& ObjectName) override;
  TRect GetGridClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName) override;
  void DrawGrid(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) override;
  void DrawGridCell(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) override;
  TRect GetObjectBounds(const std::string& ObjectName) override;
  TColor GetCustomColor(const std::string& ObjectName) override;

  // Object painted as it is laid out, nothing outside Area of Canvas (device
  // coordinates): for controls that draw a named object themselves.
  static bool PaintObject(TCanvas& Canvas, TSeSkinObject& Object, const TRect& Area);

private:
  // How PaintSkin comes by what lies under the paint: read from the device
  // context first, or only when a first paint over nothing shows it is
  // needed (for paints that are mostly opaque; others would paint twice).
  enum class TSkinUnderlay { Read, Probe };
  // Paint with a skin canvas over Area of Canvas (logical coordinates).
  // Onto a bitmap's device context the skin paints straight into its
  // pixels; elsewhere through PaintThroughScratch. Answers what Paint
  // answered.
  static bool PaintSkin(TCanvas& Canvas, const TRect& Area, const std::function<bool(TSeCanvas&)>& Paint,
                        TSkinUnderlay Underlay = TSkinUnderlay::Read);
  // The pixels of Area are read into a scratch bitmap, painted over and
  // written back (Underlay: when they are read).
  static bool PaintThroughScratch(HDC DC, const TRect& Area, const std::function<bool(TSeCanvas&)>& Paint,
                                  TSkinUnderlay Underlay);
  bool SavesSets() const { return DeltaHue() == 0 && DeltaBrightness() == 0; }

  TSeSkinThemeSkins skins_;
};

// Registers the class with the theme manager (once); call it after the
// engine started and before the visual-styles theme is registered.
void RegisterSkinFileTheme();

} // namespace kestrune
