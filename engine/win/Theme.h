#pragma once
// TteTheme: the one drawing interface of skinned windows and controls. A
// control describes what it wants drawn (a subject, a kind, a state, a
// rectangle, a text) and the theme draws it; the theme classes override what
// they draw. What TteTheme itself does is the plain look every class keeps
// for the operations it leaves alone: platform frame glyphs and edges for the
// window frame, placeholder fills and frames elsewhere.
//
// Argument order of the subject operations: Kind, then Canvas for every
// drawing, then the subject's record or rectangle, then ObjectName (the
// control's theme object, "default" unless set). Results that the interface
// hands back through out-parameters are return values here.
#include <windows.h>

#include <cstdint>
#include <string>

#include "engine/CustomTheme.h"
#include "engine/ThemeRecords.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"
#include "framework/win/Handles.h"

namespace kestrune {

class TteBitmap;
class TCustomImageList;

class TteTheme : public TteCustomTheme {
  KESTRUNE_THEME_CLASS(TteTheme, TteCustomTheme)
public:

  TteTheme();
  ~TteTheme() override;

  // Text laid out in Info.Rect by Info's alignment, flags and rotation with
  // the canvas's font and its background left alone. No theme class
  // overrides it: the text operations of every subject end here.
  virtual void DrawText(TCanvas& Canvas, const TteTextInfo& Info);

  // --- Window frame.
  virtual bool HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName);
  // None: the window keeps its rectangle.
  virtual TRegionHandle GetWindowRegion(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName);
  virtual TteHitCode HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X,
                                   std::int32_t Y, const std::string& ObjectName);
  virtual TRect GetWindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName);
  virtual TRect GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                                     const std::string& ObjectName);
  // Empty when the button is not shown.
  virtual TRect GetWindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                                    const std::string& ObjectName);
  virtual void DrawWindow(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowInfo& Info,
                          const std::string& ObjectName);
  virtual void DrawWindowClient(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                                const std::string& ObjectName);
  virtual void DrawWindowCaption(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                                 const TteWindowInfo& Info, const std::string& ObjectName);
  virtual void DrawWindowButton(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                                const std::string& ObjectName);
  virtual void DrawWindowGripper(TteWindowSubclass Kind, TCanvas& Canvas, const TteGripperInfo& Info,
                                 const std::string& ObjectName);

  // --- Hint window.
  virtual bool HasHintObject(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetHintClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawHint(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);

  // --- Label.
  virtual bool HasLabelObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsLabelTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual void DrawLabelText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                             const std::string& ObjectName);

  // --- Panel (Kind 0 raised, 1 lowered).
  virtual bool HasPanelObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsPanelTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetPanelClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawPanel(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawPanelExtra(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                              const std::string& ObjectName);
  virtual void DrawPanelText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text, const TRect& Rect,
                             const std::string& ObjectName);

  // --- Button.
  virtual bool HasButtonObject(TteButtonSubclass Kind, const std::string& ObjectName);
  virtual bool IsButtonTransparent(TteButtonSubclass Kind, const std::string& ObjectName);
  virtual void DrawButton(TteButtonSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                          const std::string& ObjectName);
  virtual void DrawButtonText(TteButtonSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                              const TteStateRect& Rect, const std::string& ObjectName);
  virtual void DrawButtonGlyph(TteButtonSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                               const TteStateRect& Rect, const std::string& ObjectName);

  // --- Check box and radio button.
  virtual bool HasCheckBoxObject(TteCheckBoxSubclass Kind, const std::string& ObjectName);
  virtual bool IsCheckBoxTransparent(TteCheckBoxSubclass Kind, const std::string& ObjectName);
  // The mark box.
  virtual void DrawCheckBox(TteCheckBoxSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                            const std::string& ObjectName);
  virtual void DrawCheckBoxText(TteCheckBoxSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                const TteStateRect& Rect, const std::string& ObjectName);
  virtual TPoint GetCheckBoxSize(TteCheckBoxSubclass Kind, const std::string& ObjectName);

  // --- Splitter.
  virtual bool HasSplitterObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsSplitterTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual void DrawSplitter(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);

  // --- Scroll bar.
  virtual bool HasScrollBarObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsScrollBarTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual void DrawScrollBarFrame(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                                  const std::string& ObjectName);
  virtual void DrawScrollBarButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                   const std::string& ObjectName);
  virtual void DrawScrollBarTrack(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                  const std::string& ObjectName);

  // --- Progress bar.
  virtual bool HasProgressBarObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsProgressBarTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetProgressBarClientRect(TteSubclass Kind, const TtePartRect& Part, const std::string& ObjectName);
  virtual void DrawProgressBarPart(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                   const std::string& ObjectName);

  // --- Track bar.
  virtual bool HasTrackBarObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsTrackBarTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual void DrawTrackBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawTrackBarTrack(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                 const std::string& ObjectName);
  virtual void DrawTrackBarThumb(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                 const std::string& ObjectName);
  // (0, 0): the control uses its own size.
  virtual TPoint GetTrackBarThumbSize(TteSubclass Kind, const TtePartRect& Part, const std::string& ObjectName);

  // --- Header.
  virtual bool HasHeaderObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsHeaderTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual void DrawHeader(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawHeaderSection(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                 const std::string& ObjectName);
  virtual void DrawHeaderSectionText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                     const TtePartRect& Part, const std::string& ObjectName);
  virtual void DrawHeaderSectionGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                      const TtePartRect& Part, const std::string& ObjectName);

  // --- Status bar.
  virtual bool HasStatusBarObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsStatusBarTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetStatusBarClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawStatusBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawStatusPanel(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                               const std::string& ObjectName);
  virtual void DrawStatusPanelText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                   const TteStateRect& Rect, const std::string& ObjectName);
  virtual void DrawStatusPanelGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                    const TteStateRect& Rect, const std::string& ObjectName);

  // --- Edit and combo box.
  virtual bool HasEditObject(TteEditSubclass Kind, const std::string& ObjectName);
  virtual bool IsEditTransparent(TteEditSubclass Kind, const std::string& ObjectName);
  virtual TRect GetEditClientRect(TteEditSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawEdit(TteEditSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                        const std::string& ObjectName);
  virtual void DrawEditButton(TteEditSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                              const std::string& ObjectName);

  // --- Group box.
  virtual bool HasGroupBoxObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsGroupBoxTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetGroupBoxClientRect(TteSubclass Kind, const TteGroupBoxInfo& Info, const std::string& ObjectName);
  virtual void DrawGroupBox(TteSubclass Kind, TCanvas& Canvas, const TteGroupBoxInfo& Info,
                            const std::string& ObjectName);
  virtual void DrawGroupBoxText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                const TteGroupBoxInfo& Info, const std::string& ObjectName);

  // --- Memo.
  virtual bool HasMemoObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsMemoTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetMemoClientRect(TteSubclass Kind, const TteStateRect& Rect, const std::string& ObjectName);
  virtual void DrawMemo(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName);

  // --- Box: a bordered container in the button colour.
  virtual bool HasBoxObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsBoxTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetBoxClientRect(TteSubclass Kind, const TteStateRect& Rect, const std::string& ObjectName);
  virtual void DrawBox(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName);

  // --- Menu bar and popup menu.
  virtual bool HasMenuObject(TteMenuSubclass Kind, const std::string& ObjectName);
  virtual bool IsMenuTransparent(TteMenuSubclass Kind, const std::string& ObjectName);
  virtual TRect GetMenuClientRect(TteMenuSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawMenu(TteMenuSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawMenuItem(TteMenuSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                            const std::string& ObjectName);
  virtual void DrawMenuItemText(TteMenuSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                const TtePartRect& Part, const std::string& ObjectName);
  virtual void DrawMenuItemGlyph(TteMenuSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                 const TtePartRect& Part, const std::string& ObjectName);

  // --- Control bar: the dock that holds tool bars.
  virtual bool HasControlBarObject(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetControlBarClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawControlBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);

  // --- Tool bar and tool button.
  virtual bool HasToolBarObject(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetToolBarClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawToolBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawToolButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                              const std::string& ObjectName);
  virtual void DrawToolButtonText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                  const TtePartRect& Part, const std::string& ObjectName);
  virtual void DrawToolButtonGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                   const TtePartRect& Part, const std::string& ObjectName);

  // --- Scroll box.
  virtual bool HasScrollBoxObject(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetScrollBoxClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawScrollBox(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);

  // --- Group panel: a captioned panel that rolls up and down.
  virtual bool HasGroupPanelObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsGroupPanelTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetGroupPanelClientRect(TteSubclass Kind, const TtePartRect& Part, const std::string& ObjectName);
  // Low byte 0: no caption; high byte 0: no border.
  virtual void DrawGroupPanel(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                              const std::string& ObjectName);
  virtual void DrawGroupPanelCaption(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                                     const TtePartRect& Part, const std::string& ObjectName);
  // Low byte 1 roll up, 2 roll down, 3 hide; high byte the state.
  virtual void DrawGroupPanelButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                    const std::string& ObjectName);
  virtual void DrawGroupPanelBackground(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                        const std::string& ObjectName);
  virtual void DrawGroupPanelText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                  const std::string& ObjectName);

  // --- Tab control.
  virtual bool HasTabObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsTabTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetTabClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawTabPane(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawTab(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);
  virtual void DrawTabScrollButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                   const std::string& ObjectName);
  virtual void DrawTabText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text, const TtePartRect& Part,
                           const std::string& ObjectName);
  virtual void DrawTabGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect& Part,
                            const std::string& ObjectName);

  // --- List box.
  virtual bool HasListObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsListTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetListClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawList(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawListExtra(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawListItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                            const std::string& ObjectName);
  virtual void DrawListItemText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                const TteStateRect& Rect, const std::string& ObjectName);
  virtual void DrawListItemCheck(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                 const TteStateRect& Rect, const std::string& ObjectName);

  // --- Tree view.
  virtual bool HasTreeObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsTreeTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetTreeClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawTree(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawTreeItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                            const std::string& ObjectName);
  virtual void DrawTreeItemText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                const TteStateRect& Rect, const std::string& ObjectName);
  virtual void DrawTreeItemGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                 const TteStateRect& Rect, const std::string& ObjectName);

  // --- Grid (cell part: low byte the state, high byte 1 for fixed cells).
  virtual bool HasGridObject(TteSubclass Kind, const std::string& ObjectName);
  virtual bool IsGridTransparent(TteSubclass Kind, const std::string& ObjectName);
  virtual TRect GetGridClientRect(TteSubclass Kind, const TRect& Bounds, const std::string& ObjectName);
  virtual void DrawGrid(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName);
  virtual void DrawGridCell(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                            const std::string& ObjectName);
  virtual void DrawGridCellText(TteSubclass Kind, TCanvas& Canvas, const TteTextInfo& Text,
                                const TtePartRect& Part, const std::string& ObjectName);
  virtual void DrawGridCellGlyph(TteSubclass Kind, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                 const TtePartRect& Part, const std::string& ObjectName);

  // --- Per object.
  // Empty: the theme prescribes no bounds for the object.
  virtual TRect GetObjectBounds(const std::string& ObjectName);
  // clNone: no colour.
  virtual TColor GetCustomColor(const std::string& ObjectName);
};

// The theme a TteCustomTheme is, when it is one (every theme class of the
// program is); null otherwise.
TteTheme* AsTheme(TteCustomTheme* Theme);

// Platform text-drawing flags (DT_*) as a text record: alignment from
// centre, right, vertical centre and bottom; right-to-left reading, no prefix,
// single line and word break; no rotation.
TteTextInfo BuildTextInfo(const TRect& Rect, std::u16string Text, UINT DrawFlags);

// Image Index of an image list drawn into a bitmap of the list's image size
// (disabled looks embossed). A masked or transparently drawn list gives a
// bitmap filled first with the transparency key and marked Transparent. There
// is one such bitmap: each call replaces the previous result. Null for a
// missing list or an index out of range.
const TteBitmap* ImageListBitmap(TCustomImageList* ImageList, int Index, bool Enabled);

}  // namespace kestrune
