#pragma once
// TTeListBox: the themed list box. It draws its items itself — text, images,
// separators, check boxes, owner-drawn rows, fonts and colours — in one
// column or several, and scrolls them with an embedded TTeScrollBar: down
// the right side item by item, or along the bottom column by column. Its
// lines (Items) carry their check and selection state with them; the current
// item and the anchor of a range selection follow the lines through edits.
#include <cstdint>
#include <functional>
#include <string>

#include "controls/ListItems.h"
#include "controls/ListLayout.h"
#include "controls/ListModel.h"
#include "controls/win/TeControl.h"
#include "framework/core/Event.h"

namespace kestrune {

class TCustomImageList;
class TteCustomThemeLink;
class TteTheme;

enum class TTeListBoxStyle {
  lbStandard,
  lbOwnerDrawFixed,
  lbOwnerDrawVariable,
  lbFonts,
  lbFontSamples,
  lbColors,
  lbColorNames
};
enum class TTeFontDevice { fdScreen, fdPrinter };
enum class TTeFontType { ftAll, ftTrueType, ftFixedPitch };
const TEnumInfo& EnumTypeInfo(TTeListBoxStyle);
const TEnumInfo& EnumTypeInfo(TTeFontDevice);
const TEnumInfo& EnumTypeInfo(TTeFontType);

// The state flags an owner-drawn item is drawn with.
enum class TTeOwnerDrawFlag { odSelected, odFocused, odHotLight };
using TTeOwnerDrawState = TSet<TTeOwnerDrawFlag>;

// (Control, Canvas, Index, Rect, State).
using TTeDrawItemEvent = TEvent<TObject*, TCanvas&, int, const TRect&, TTeOwnerDrawState>;
// (Control, Canvas, Index, var Height).
using TTeMeasureItemEvent = TEvent<TObject*, TCanvas&, int, int&>;
// (Sender, AIndex).
using TTeClickCheckEvent = TEvent<TObject*, int>;

class TTeListBox : public TTeControl {
  KESTRUNE_CLASS(TTeListBox, TTeControl)
public:
  static constexpr int kCheckColumnWidth = 15;
  static constexpr int kCheckSize = 13;

  explicit TTeListBox(TComponent* owner);
  ~TTeListBox() override;

  static void DescribeProperties(TPropertyList& list);

  TTeListItems& Items() { return items_; }
  const TTeListItems& Items() const { return items_; }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value);
  TTeListBoxStyle ListStyle() const { return listStyle_; }
  void SetListStyle(TTeListBoxStyle value);
  bool MultiSelect() const { return model_.MultiSelect(); }
  void SetMultiSelect(bool value);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool value) { items_.SetSorted(value); }
  int Columns() const { return columns_; }
  void SetColumns(int value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool ShowCheckBoxes() const { return showCheckBoxes_; }
  void SetShowCheckBoxes(bool value);
  bool AllowGrayed() const { return model_.AllowGrayed(); }
  void SetAllowGrayed(bool value);
  bool AlwaysShowScrlBar() const { return alwaysShowScrlBar_; }
  void SetAlwaysShowScrlBar(bool value);
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* value);
  TTeFontDevice FontDevice() const { return fontDevice_; }
  void SetFontDevice(TTeFontDevice value);
  TTeFontType FontType() const { return fontType_; }
  void SetFontType(TTeFontType value);
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool value) { defaultDrawing_ = value; }
  int SelCount() const { return model_.SelCount(); }
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  // The current item (-1: none) and the anchor of a range selection.
  int Current() const { return model_.Current(); }
  void SetCurrent(int index);
  int Anchor() const { return model_.Anchor(); }
  bool Selected(int index) const { return model_.ValidIndex(index) && items_.State(index).Selected; }
  void SetSelected(int index, bool value);
  TTeCheckState Checked(int index) const { return items_.State(index).Check; }
  void SetChecked(int index, TTeCheckState value);
  bool CheckEnabled(int index) const { return items_.State(index).CheckEnabled; }
  void SetCheckEnabled(int index, bool value);
  int HotItem() const { return hot_; }
  int HotCheck() const { return hotCheck_; }
  const TTeListVisible& VisibleRange() const { return visible_; }
  TTeScrollBar* ScrollBar() const { return bar_; }
  bool ScrollBarInUse() const { return barInUse_; }
  // The item whose row contains the point, or -1.
  int ItemAtPos(TPoint p);

  // One item drawn on another control's canvas (a combo box showing its
  // choice): selected as asked, without the list's focus rectangle.
  void DrawItemFor(TCanvas& canvas, int index, const TRect& rect, bool selected);

  virtual int GetItemTop(int index);
  // The row of an item on screen (empty when it is not shown).
  virtual TRect GetItemRect(int index);
  virtual int GetItemHeight(int index);
  virtual int GetCheckColumnWidth() const { return kCheckColumnWidth; }
  virtual TSize GetCheckSize() const { return {kCheckSize, kCheckSize}; }

  TTeDrawItemEvent OnDrawItem;
  TTeMeasureItemEvent OnMeasureItem;
  TTeClickCheckEvent OnClickCheck;

  void SetBounds(int left, int top, int width, int height) override;
  void Invalidate() override;
  void Loaded() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  virtual void DrawItem(TCanvas& canvas, int index, const TRect& rect);
  virtual void DrawCheck(int index, const TRect& rect);
  virtual bool InItem(int x, int y, TRect& rect, int& index);
  virtual bool InCheck(int x, int y, TRect& rect, int& index);
  TTeScrollBar* CreateScrollBar() override;
  virtual void DrawBackground();
  virtual void DrawItems();
  void PaintClient() override;
  TRect OpaqueClientRect() const override;

  void CreateWindowHandle(const TCreateParams& params) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseLeave() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;

private:
  // One shown row: the item, its whole row, its check box and text cells.
  struct TRow {
    int Index;
    TRect Row;
    TRect Check;
    TRect Item;
  };
  // Every shown row in order, until visit answers false.
  void ForEachShownRow(const std::function<bool(const TRow&)>& visit);
  TRow RowAt(int index, int columnLeft, int top, int height) const;
  TRect ListRect() const { return GetClientRect(); }
  int BarThickness() const;
  bool BarCounts() const;
  int TextWidth() const;
  // Whether items may differ in height (measured or wrapped).
  bool VariableHeights() const;
  TTeItemHeights Heights();
  int Position() const;
  int ColumnUsableHeight() const { return columnHeight_; }

  void LayoutScrollBar();
  void ReapplyHeight();
  void UpdateVisibleRange();
  void ScrollCurrentIntoView();
  // Hot item and hot check box from the last pointer position; repaints at
  // once when they changed.
  void UpdateHot(bool repaintNow);
  void ApplyAction(const TTeListAction& action, int index, bool raiseClickCheck);
  void EndPointerTracking();
  // With automatic drag mode and MultiSelect, a plain left press on a
  // selected item drags the selection.
  bool StartsDrag(int index, bool onCheck, TShiftState shift) const;
  void FillFontList();
  void FillColorList();
  void ItemsChanged(TObject*);
  void BarScroll(TObject*, TTeScrollCode code, std::int32_t& position);
  void BarChanged(TObject*);
  // Scrolls the window's rows from one top item to another, the uncovered
  // rows left to paint; false where a whole repaint is needed instead.
  bool ScrollShownRows(int from, int to);
  // The rows' part of the list: all of it but the bar.
  TRect ScrolledArea() const;

  // Item drawing by kind.
  void DrawItemState(TCanvas& canvas, int index, const TRect& rect);
  void DrawItemText(TCanvas& canvas, int index, TRect rect);
  void DrawFontItem(TCanvas& canvas, int index, const TRect& rect);
  void DrawColorItem(TCanvas& canvas, int index, const TRect& rect);
  TteTheme* ListTheme() const;

  // While a key is handled the list is invalidated once at the end, not at
  // every step (each is a round trip to the window system's server on some
  // platforms).
  class TInvalidationHold;
  int invalidationHeld_ = 0;
  bool invalidationPending_ = false;

  TTeListItems items_;
  TTeListModel model_{items_};
  int itemHeight_ = 16;
  TTeListBoxStyle listStyle_ = TTeListBoxStyle::lbStandard;
  int columns_ = 0;
  bool wordWrap_ = false;
  bool showCheckBoxes_ = false;
  bool alwaysShowScrlBar_ = false;
  bool flat_ = true;
  TCustomImageList* images_ = nullptr;
  TTeFontDevice fontDevice_ = TTeFontDevice::fdScreen;
  TTeFontType fontType_ = TTeFontType::ftAll;
  bool defaultDrawing_ = true;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;

  TTeScrollBar* bar_ = nullptr;
  bool barInUse_ = false;
  int columnHeight_ = 0;
  int hot_ = -1;
  int hotCheck_ = -1;
  TPoint lastPointer_{-1, -1};
  bool mouseDown_ = false;
  TTeListVisible visible_;
  // The top item (column) the window shows, or will once painted.
  int shownPosition_ = 0;
};

// Makes TTeListBox known to descriptions by its class name.
void RegisterListBoxClasses();

}  // namespace kestrune
