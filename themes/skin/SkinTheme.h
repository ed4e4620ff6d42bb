#pragma once
// The skin-file theme's portable half: the table of well-known objects a
// skin is prepared into, and every answer of the theme that is geometry or
// pixels: frame rectangles, hit tests, outlines, and the drawing of every
// subject onto a TSeCanvas. The Win32 theme class (themes/skin/win) owns the
// skins, forwards its operations here and brings canvases and regions over.
//
// Where each part lives:
//   SkinThemeTable.cpp     Prepare, the table, finding an operation's object
//   SkinThemeWindow.cpp    the window frame
//   SkinThemeSubjects.cpp  the other subjects
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ThemeRecords.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "themes/skin/SkinCanvas.h"
#include "themes/skin/SkinObject.h"
#include "themes/skin/SkinRegion.h"

namespace kestrune {

class TteFont;

// What the theme asks of the skin it works on (the working copy).
class TSeThemeSkin {
public:
  virtual ~TSeThemeSkin() = default;
  // Names ignore case; "Parent\Child" looks for Child below Parent.
  virtual TSeSkinObject* FindObject(std::string_view Name) = 0;
  virtual std::int32_t ObjectCount() const = 0;
  virtual TSeSkinObject* Objects(std::int32_t Index) const = 0;
};

// The well-known objects other than the two windows, in table order.
enum class TSeTableObject {
  stButton, stCheckBox, stRadioButton, stGroupBox, stScrollBar, stProgressBar, stEdit, stComboBox, stTrackBar,
  stMenuBar, stPopupMenu, stHeader, stStatusBar, stTabs, stContainer, stScrollBox, stSplitter, stSpinButton,
  stControlBar, stGrid, stListBox, stHint, stSpeedButton, stPanel
};
inline constexpr int kSeTableObjectCount = 24;
// The skin object name of a table entry ("Button", "Checkbox" ...).
std::string_view TableObjectName(TSeTableObject Entry);

// A window object of the skin and what Prepare makes of it: the object
// draws the frame without buttons, copy B draws the buttons, copy A measures
// and hit-tests them; Client is the skin's client object as loaded, drawn as
// the client background.
struct TSeWindowEntry {
  TSeSkinObject* Object = nullptr;
  TSeSkinObject* ClientPlaceholder = nullptr;
  std::unique_ptr<TSeSkinObject> CopyA;
  std::unique_ptr<TSeSkinObject> CopyB;
  std::unique_ptr<TSeSkinObject> Client;
};

// What the caption text is written with when the object keeps no state font
// of its own: the theme's caption font of the active or inactive window.
struct TSeCaptionFonts {
  const TteFont* Active = nullptr;
  const TteFont* Inactive = nullptr;
};

class TSeSkinThemeCore {
public:
  TSeSkinThemeCore();
  ~TSeSkinThemeCore();
  TSeSkinThemeCore(const TSeSkinThemeCore&) = delete;
  TSeSkinThemeCore& operator=(const TSeSkinThemeCore&) = delete;

  // --- The table (SkinThemeTable.cpp).
  // Frees the private copies and empties the table; the skin is let go.
  void Clear();
  // Clear, then fills the table from Skin (already shifted), replacing each
  // window's client by a placeholder. Skin must outlive the table; a skin
  // without objects leaves it empty.
  void Prepare(TSeThemeSkin* Skin);
  TSeThemeSkin* Skin() const { return skin_; }
  TSeSkinObject* Table(TSeTableObject Entry) const { return table_[static_cast<std::size_t>(Entry)]; }
  const TSeWindowEntry& Form() const { return form_; }
  const TSeWindowEntry& ToolWindow() const { return toolWindow_; }
  // The object of that name in the skin; none for "default" or no skin.
  TSeSkinObject* Named(const std::string& ObjectName) const;
  // The named object, else the table entry.
  TSeSkinObject* ObjectFor(const std::string& ObjectName, TSeTableObject Entry) const;

  // --- The window frame (SkinThemeWindow.cpp). An answer of none (nullopt)
  // means the base theme's answer.
  bool HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) const;
  // Empty: the window keeps its rectangle.
  TSeRegion WindowRegion(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName);
  std::optional<TRect> WindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName);
  std::optional<TRect> WindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                                         const std::string& ObjectName);
  // kNoRect when the skin has no such button or it is not shown; none
  // without a window object.
  std::optional<TRect> WindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                                        const std::string& ObjectName);
  TteHitCode HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X, std::int32_t Y,
                           const std::string& ObjectName);
  // False: no window object (the caller draws the base frame).
  bool DrawWindow(TteWindowSubclass Kind, TSeCanvas& Canvas, const TteWindowInfo& Info,
                  const std::string& ObjectName);
  // False: nothing of the skin to draw (the caller draws the base look).
  bool DrawWindowClient(TteWindowSubclass Kind, TSeCanvas& Canvas, const TRect& Rect,
                        const std::string& ObjectName);
  // False: no title object (the caller draws the base caption).
  bool DrawWindowCaption(TteWindowSubclass Kind, TSeCanvas& Canvas, const TRect& Rect, const TteWindowInfo& Info,
                         const std::string& ObjectName, const TSeCaptionFonts& Fonts);
  // False: the skin has no button of that kind (nothing drawn).
  bool DrawWindowButton(TteWindowSubclass Kind, TSeCanvas& Canvas, const TteWindowButtonInfo& Info,
                        const std::string& ObjectName);
  // Times the measuring copy was laid out anew (the layout cache's misses).
  std::uint64_t LayoutCount() const { return layoutCount_; }

  // --- The other subjects (SkinThemeSubjects.cpp). Has... answer as the
  // theme's Has<Subject>Object; a Draw... answering false drew nothing (no
  // object), and the caller may draw its base look.
  static TRect HintClientRect(const TRect& Bounds);
  bool DrawHint(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);

  bool HasPanelObject(TteSubclass Kind, const std::string& ObjectName) const;
  bool DrawPanel(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  // Bounds inset by the panel child's margins; unchanged without it.
  TRect PanelClientRect(const TRect& Bounds, const std::string& ObjectName);

  bool HasButtonObject(TteButtonSubclass Kind, const std::string& ObjectName) const;
  bool IsButtonTransparent(TteButtonSubclass Kind, const std::string& ObjectName) const;
  // Spin and scroll kinds add an arrow in ArrowColor.
  bool DrawButton(TteButtonSubclass Kind, TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName,
                  TColor ArrowColor);
  // The text placement of a named text object; none otherwise.
  std::optional<TSeTextAlign> ButtonTextAlign(const std::string& ObjectName) const;

  bool HasCheckBoxObject(TteCheckBoxSubclass Kind, const std::string& ObjectName) const;
  TPoint CheckBoxSize(TteCheckBoxSubclass Kind, const std::string& ObjectName) const;
  bool DrawCheckBox(TteCheckBoxSubclass Kind, TSeCanvas& Canvas, const TteStateRect& Rect,
                    const std::string& ObjectName);

  bool HasSplitterObject(TteSubclass Kind) const;
  bool DrawSplitter(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);

  bool HasScrollBarObject(TteSubclass Kind, const std::string& ObjectName) const;
  bool IsScrollBarTransparent(TteSubclass Kind, const std::string& ObjectName) const;
  bool DrawScrollBarFrame(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  bool DrawScrollBarButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);
  bool DrawScrollBarTrack(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);

  bool HasProgressBarObject(TteSubclass Kind, const std::string& ObjectName) const;
  bool IsProgressBarTransparent(const std::string& ObjectName) const;
  bool DrawProgressBarPart(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);

  bool HasTrackBarObject(TteSubclass Kind, const std::string& ObjectName) const;
  bool DrawTrackBarTrack(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);
  bool DrawTrackBarThumb(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);

  bool HasHeaderObject(TteSubclass Kind) const;
  bool DrawHeader(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  bool DrawHeaderSection(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);

  bool HasStatusBarObject(TteSubclass Kind) const;
  bool DrawStatusBar(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  bool DrawStatusPanel(TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName);
  TRect StatusPanelTextRect(const TRect& TextRect, const std::string& ObjectName) const;
  // The status bar's "Gripper" (the window gripper's second half).
  bool DrawStatusGripper(TSeCanvas& Canvas, const TRect& R);

  bool HasEditObject(TteEditSubclass Kind) const;
  static TRect EditClientRect(const TRect& Bounds);
  // The selection state fills Selection.
  bool DrawEdit(TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName, TColor Selection);
  bool DrawEditButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);
  bool HasMemoObject(TteSubclass Kind) const;
  bool DrawMemo(TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName);

  bool HasGroupBoxObject(TteSubclass Kind) const;
  bool IsGroupBoxTransparent(const std::string& ObjectName) const;
  // The pixels under the caption rectangle are kept.
  bool DrawGroupBox(TSeCanvas& Canvas, const TteGroupBoxInfo& Info, const std::string& ObjectName);

  bool HasMenuObject(TteMenuSubclass Kind) const;
  TRect MenuClientRect(TteMenuSubclass Kind, const TRect& Bounds) const;
  bool DrawMenu(TteMenuSubclass Kind, TSeCanvas& Canvas, const TRect& R);
  // ArrowColors: the item text colours normal, hot, selected, disabled (the
  // scroll arrows of popup menus). False for parts the skin lacks.
  bool DrawMenuItem(TteMenuSubclass Kind, TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName,
                    const std::array<TColor, 4>& ArrowColors);
  static TSeState MenuItemState(std::uint8_t High);

  bool HasControlBarObject(const std::string& ObjectName) const;
  bool DrawControlBar(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  bool HasToolBarObject(TteSubclass Kind, const std::string& ObjectName) const;
  bool DrawToolBar(TteSubclass Kind, TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  bool DrawToolButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);
  bool HasScrollBoxObject(TteSubclass Kind, const std::string& ObjectName) const;
  bool DrawScrollBox(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);

  bool HasGroupPanelObject(TteSubclass Kind, const std::string& ObjectName) const;
  bool IsGroupPanelTransparent(const std::string& ObjectName) const;
  bool DrawGroupPanel(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);
  // In the frame child's own coordinates, as the skin gives them.
  std::optional<TRect> GroupPanelClientRect(const TtePartRect& Part, const std::string& ObjectName);
  bool DrawGroupPanelCaption(TSeCanvas& Canvas, const TRect& R, bool Border, const std::string& ObjectName);
  bool DrawGroupPanelButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);

  bool HasTabObject(TteSubclass Kind, const std::string& ObjectName) const;
  static TRect TabClientRect(const TRect& Bounds);
  bool DrawTabPane(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  // Low byte the side and place (0-2 top, 3-5 left, 6-8 right, 9-11 bottom).
  bool DrawTab(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);
  bool DrawTabScrollButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);
  static TteTextRotation TabTextRotation(std::uint8_t Side);

  bool HasListObject(TteSubclass Kind, const std::string& ObjectName) const;
  std::optional<TRect> ListClientRect(const TRect& Bounds, const std::string& ObjectName) const;
  bool DrawList(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  bool DrawListItem(TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName);
  bool DrawListItemCheck(TSeCanvas& Canvas, const TteGlyphInfo& Glyph, const std::string& ObjectName);
  bool HasTreeObject(TteSubclass Kind) const;
  bool HasGridObject(TteSubclass Kind) const;
  bool DrawGrid(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName);
  bool DrawGridCell(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName);

  // The bounds of the named object's child "Bounds".
  std::optional<TRect> ObjectBounds(const std::string& ObjectName) const;
  std::optional<TColor> CustomColor(const std::string& ObjectName) const;

  // --- Drawing one object (the theme's "draw O in R").
  static void DrawObjectIn(TSeSkinObject& Object, TSeCanvas& Canvas, const TRect& R);
  // O keeps its size and is centred in R.
  static void DrawObjectCentered(TSeSkinObject& Object, TSeCanvas& Canvas, const TRect& R);

private:
  struct TLayoutKey {
    const TSeSkinObject* Object = nullptr;
    TSeState State = 0;
    std::uint64_t Buttons = 0;
    TRect Rect;
    bool operator==(const TLayoutKey&) const = default;
  };

  void PrepareWindow(TSeWindowEntry& Entry, std::string_view Name);
  const TSeWindowEntry* WindowEntryOf(TteWindowSubclass Kind) const;
  // The named object, else the window entry's object.
  TSeSkinObject* WindowObject(TteWindowSubclass Kind, const std::string& ObjectName) const;
  // The named object, else copy A, laid out for Info (state, buttons, rect);
  // copy A's layout is kept while the key stays the same.
  TSeSkinObject* MeasuringObject(TteWindowSubclass Kind, const TteWindowInfo& Info, const std::string& ObjectName);
  TteHitCode BaseHitTest(TteWindowSubclass Kind, const TteWindowInfo& Info, TPoint P, const std::string& ObjectName);
  TRect ButtonRectIn(TSeSkinObject& Window, TteWindowButtons Shown, TteWindowButton Button);
  TSeSkinObject* PanelChild(const std::string& ObjectName) const;
  TSeSkinObject* ButtonObject(TteButtonSubclass Kind, const std::string& ObjectName) const;
  TSeSkinObject* CheckObject(TteCheckBoxSubclass Kind, const std::string& ObjectName) const;
  TSeSkinObject* TrackBarThumb(std::uint8_t Part, const std::string& ObjectName) const;
  TSeSkinObject* MenuObject(TteMenuSubclass Kind) const;
  TSeSkinObject* GroupPanelFrame(const TtePartRect& Part, const std::string& ObjectName) const;

  TSeThemeSkin* skin_ = nullptr;
  std::array<TSeSkinObject*, kSeTableObjectCount> table_{};
  TSeWindowEntry form_;
  TSeWindowEntry toolWindow_;
  std::optional<TLayoutKey> measured_;
  std::uint64_t layoutCount_ = 0;
};

// The caption button action of a window button kind; none for the extras.
std::optional<TSeAction> ActionOfWindowButton(TteWindowButton Button);

}  // namespace kestrune
