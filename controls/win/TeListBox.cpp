/*
 * Keeps its lines in items_ and leaves selection, checking and the current item to model_, which
 * turns each press or key into an action that the list applies by scrolling and repainting. Row
 * geometry comes from ForEachShownRow in one of two ways: a single column scrolled item by item by
 * a vertical bar, or items flowed into columns scrolled column by column by a horizontal bar.
 * LayoutScrollBar recomputes the bar's range, the reserved bar space and the visible range after
 * changes to items, size, style or wrapping, and it is deferred while loading until Loaded. A
 * scroll either moves the shown rows' pixels with ScrollWindowEx or repaints the list. A key's
 * work runs under an invalidation hold, so it ends in one repaint.
 */
#include "controls/win/TeListBox.h"

#include <algorithm>
#include <utility>

#include "controls/win/PaintSurface.h"
#include "controls/win/TeScrollBar.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeListBox)

const TEnumInfo& EnumTypeInfo(TTeListBoxStyle) {
  static const TEnumInfo info("TTeListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable", "lbFonts",
                                                  "lbFontSamples", "lbColors", "lbColorNames"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeFontDevice) {
  static const TEnumInfo info("TTeFontDevice", {"fdScreen", "fdPrinter"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeFontType) {
  static const TEnumInfo info("TTeFontType", {"ftAll", "ftTrueType", "ftFixedPitch"});
  return info;
}

void RegisterListBoxClasses() { RegisterClasses<TTeListBox>(); }

namespace {
// Row height given to font and color lists. SetListStyle writes it straight into itemHeight_, so
// the bar is laid out only once, after the handle check.
constexpr int kFontListItemHeight = 18;

bool FontKind(TTeListBoxStyle style) {
  return style == TTeListBoxStyle::lbFonts || style == TTeListBoxStyle::lbFontSamples;
}
bool ColorKind(TTeListBoxStyle style) {
  return style == TTeListBoxStyle::lbColors || style == TTeListBoxStyle::lbColorNames;
}
}  // namespace

TTeListBox::TTeListBox(TComponent* owner) : TTeControl(owner), themeObject_(kDefaultThemeObject) {
  SetPerformance(TTePerformance::kspDoubleBuffer);
  SetBevelKind(TTeBevelKind::kbkSingle);
  SetBevelWidth(1);
  SetBorderWidth(0);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(Left(), Top(), 121, 97);
  // Every change to the lines reaches ItemsChanged, which lays the list out again unless it is
  // loading or inside an update.
  items_.OnChange = TNotifyEvent::Bind<&TTeListBox::ItemsChanged>(this);
  AddClient(*this);
}

TTeListBox::~TTeListBox() {
  RemoveClient(*this);
  BeginDestruction();
}

void TTeListBox::DescribeProperties(TPropertyList& list) {
  // The cast picks the const overload of Items for the property system.
  list.Object("Items", static_cast<const TTeListItems& (TTeListBox::*)() const>(&TTeListBox::Items));
  // A new list box's items are 16 high: only other heights are written.
  list.Int("ItemHeight", &TTeListBox::ItemHeight, &TTeListBox::SetItemHeight).Default(16);
  list.Enum("ListStyle", &TTeListBox::ListStyle, &TTeListBox::SetListStyle).Default(TTeListBoxStyle::lbStandard);
  list.Bool("MultiSelect", &TTeListBox::MultiSelect, &TTeListBox::SetMultiSelect).Default(false);
  list.Bool("Sorted", &TTeListBox::Sorted, &TTeListBox::SetSorted).Default(false);
  list.Int("Columns", &TTeListBox::Columns, &TTeListBox::SetColumns).Default(0);
  list.Bool("WordWrap", &TTeListBox::WordWrap, &TTeListBox::SetWordWrap).Default(false);
  list.Bool("ShowCheckBoxes", &TTeListBox::ShowCheckBoxes, &TTeListBox::SetShowCheckBoxes).Default(false);
  list.Bool("AllowGrayed", &TTeListBox::AllowGrayed, &TTeListBox::SetAllowGrayed).Default(false);
  list.Bool("AlwaysShowScrlBar", &TTeListBox::AlwaysShowScrlBar, &TTeListBox::SetAlwaysShowScrlBar).Default(false);
  list.Bool("Flat", &TTeListBox::Flat, &TTeListBox::SetFlat).Default(true);
  list.Enum("FontDevice", &TTeListBox::FontDevice, &TTeListBox::SetFontDevice).Default(TTeFontDevice::fdScreen);
  list.Enum("FontType", &TTeListBox::FontType, &TTeListBox::SetFontType).Default(TTeFontType::ftAll);
  list.Bool("DefaultDrawing", &TTeListBox::DefaultDrawing, &TTeListBox::SetDefaultDrawing).Default(true);
  // The default matches the constructor's initial theme object, so an unchanged one is not
  // written.
  list.String("ThemeObject", &TTeListBox::ThemeObject, &TTeListBox::SetThemeObject).Default(kDefaultThemeObject);
  list.Enum("Performance", &TTeListBox::Performance, &TTeListBox::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
  list.Bool("TabStop", &TTeListBox::TabStop, &TTeListBox::SetTabStop).Default(true);
}

// --- Properties.

void TTeListBox::SetItemHeight(int value) {
  // A height of 0 or less also turns off the whole-row height snapping in SetBounds.
  if (itemHeight_ == value) return;
  itemHeight_ = value;
  LayoutScrollBar();
  Invalidate();
}

void TTeListBox::SetListStyle(TTeListBoxStyle value) {
  if (listStyle_ == value) return;
  // Font and color styles fill the list before the height changes. Going back to another style
  // keeps those lines and the height of 18.
  listStyle_ = value;
  if (FontKind(value)) {
    FillFontList();
    itemHeight_ = kFontListItemHeight;
  } else if (ColorKind(value)) {
    FillColorList();
    itemHeight_ = kFontListItemHeight;
  }
  // Without a window there is no bar yet. CreateWindowHandle lays it out when the window is
  // created.
  if (!HandleAllocated()) return;
  LayoutScrollBar();
  // Snaps the control's height again to the new row height.
  ReapplyHeight();
  Invalidate();
}

void TTeListBox::SetMultiSelect(bool value) {
  // Has no equality check: the list repaints on every call.
  model_.SetMultiSelect(value);
  Invalidate();
}

void TTeListBox::SetColumns(int value) {
  // A negative count means the same as 0: one vertical list.
  value = std::max(value, 0);
  if (columns_ == value) return;
  columns_ = value;
  LayoutScrollBar();
  Invalidate();
}

void TTeListBox::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  LayoutScrollBar();
  // SetBounds snaps only while wrapping is off, so the height is applied again either way.
  ReapplyHeight();
  Invalidate();
}

void TTeListBox::SetShowCheckBoxes(bool value) {
  if (showCheckBoxes_ == value) return;
  showCheckBoxes_ = value;
  LayoutScrollBar();
  Invalidate();
}

void TTeListBox::SetAllowGrayed(bool value) {
  model_.SetAllowGrayed(value);
  Invalidate();
}

void TTeListBox::SetAlwaysShowScrlBar(bool value) {
  if (alwaysShowScrlBar_ == value) return;
  alwaysShowScrlBar_ = value;
  LayoutScrollBar();
  Invalidate();
}

void TTeListBox::SetFlat(bool value) {
  if (flat_ == value) return;
  flat_ = value;
  Invalidate();
}

void TTeListBox::SetImages(TCustomImageList* value) {
  if (!ReplaceReference(*this, images_, value)) return;
  // Rows take the image height, or 16 without images. For example, an image list 24 high gives
  // ItemHeight 24, through SetItemHeight's relayout.
  SetItemHeight(images_ ? images_->Height() : 16);
  Invalidate();
}

void TTeListBox::SetFontDevice(TTeFontDevice value) {
  if (fontDevice_ == value) return;
  fontDevice_ = value;
  // In other styles the device is only remembered and is used when a font style is chosen.
  if (FontKind(listStyle_)) FillFontList();
}

void TTeListBox::SetFontType(TTeFontType value) {
  if (fontType_ == value) return;
  fontType_ = value;
  if (FontKind(listStyle_)) FillFontList();
}

void TTeListBox::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  Invalidate();
}

void TTeListBox::SetThemeLink(TteCustomThemeLink* value) {
  if (!ReplaceReference(*this, themeLink_, value)) return;
  // The scroll bar follows the list's theme link.
  if (bar_) bar_->SetThemeLink(value);
  Invalidate();
}

void TTeListBox::SetSelected(int index, bool value) {
  // An index outside the items is ignored.
  if (!model_.ValidIndex(index)) return;
  items_.State(index).Selected = value;
  Invalidate();
}

void TTeListBox::SetChecked(int index, TTeCheckState value) {
  items_.State(index).Check = value;
  Invalidate();
}

void TTeListBox::SetCheckEnabled(int index, bool value) {
  items_.State(index).CheckEnabled = value;
  Invalidate();
}

void TTeListBox::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Drops the references to a removed image list or theme link, so neither is used after it is
  // gone.
  if (operation != TOperation::opRemove) return;
  if (component == images_) {
    images_ = nullptr;
    Invalidate();
  }
  if (component == themeLink_) {
    themeLink_ = nullptr;
    if (bar_) bar_->SetThemeLink(nullptr);
    Invalidate();
  }
}

// --- The current item.

void TTeListBox::SetCurrent(int index) {
  // The model reports whether the current item moved. The scroll into view happens even when it
  // did not, which brings back a current item that had been scrolled away.
  const bool changed = model_.SetCurrent(index);
  // With no item to show there is nothing to scroll to.
  if (model_.ValidIndex(model_.Current())) ScrollCurrentIntoView();
  if (changed) LayoutScrollBar();
  Invalidate();
}

void TTeListBox::ItemsChanged(TObject*) {
  // Lines read from a description or added inside an update are laid out
  // once, when that ends: a million lines stay one pass.
  if (items_.Updating() || ComponentState().Contains(TComponentState::csLoading)) return;
  // The rows under the last pointer position may be different items now. The repaint below shows
  // the new hot state.
  LayoutScrollBar();
  UpdateHot(false);
  Invalidate();
}

// --- Geometry.

bool TTeListBox::VariableHeights() const {
  // Otherwise every row is itemHeight_ high, and Heights skips per-item calls.
  return OnMeasureItem.Assigned() || wordWrap_ || listStyle_ == TTeListBoxStyle::lbOwnerDrawVariable;
}

int TTeListBox::BarThickness() const {
  if (!bar_) return 0;
  return bar_->Orientation() == TTeScrollOrientation::ksoVertical ? bar_->Width() : bar_->Height();
}

// The bar takes width from the text while it is shown, always shown, or at design time.
bool TTeListBox::BarCounts() const {
  return barInUse_ || alwaysShowScrlBar_ || ComponentState().Contains(TComponentState::csDesigning);
}

int TTeListBox::TextWidth() const {
  const TRect c = ListRect();
  // With columns the horizontal bar lies below the rows, so each column gets an even share: 300
  // pixels in 3 columns gives 100. A single column loses the vertical bar's thickness instead.
  int width = columns_ > 0 ? c.Width() / columns_ : c.Width() - (BarCounts() ? BarThickness() : 0);
  if (showCheckBoxes_) width -= GetCheckColumnWidth();
  return width;
}

int TTeListBox::Position() const { return bar_ ? bar_->Position() : 0; }

int TTeListBox::GetItemHeight(int index) {
  // The handler starts from itemHeight_ and may change it.
  if (OnMeasureItem.Assigned()) {
    int height = itemHeight_;
    if (Canvas().HandleAllocated()) {
      OnMeasureItem(this, Canvas(), index, height);
    } else {
      // Before the canvas has a device context, a screen-compatible memory DC with the control's
      // font stands in, so measuring works before the first paint.
      TMemoryDC measuring(::CreateCompatibleDC(nullptr));
      TCanvasLoan loan(Canvas(), measuring.get());
      Canvas().SetFont(Font());
      OnMeasureItem(this, Canvas(), index, height);
    }
    return height;
  }
  // Rows that do not wrap, and indexes outside the items, are itemHeight_ high.
  if (!wordWrap_ || !model_.ValidIndex(index)) return itemHeight_;
  // Wraps 2 pixels inside the text width, never under 1 pixel. DT_CALCRECT lowers the bottom to
  // fit the wrapped lines, and the resulting height is the row height. DT_NOPREFIX keeps '&'
  // literal.
  TRect r = Rect(0, 0, std::max(TextWidth() - 2, 1), 0);
  const std::u16string text = Utf8ToUtf16(items_.Strings(index));
  const UINT format = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX;
  if (Canvas().HandleAllocated()) {
    Canvas().DrawText(text, r, format);
  } else {
    TMemoryDC measuring(::CreateCompatibleDC(nullptr));
    TCanvasLoan loan(Canvas(), measuring.get());
    Canvas().SetFont(Font());
    Canvas().DrawText(text, r, format);
  }
  return r.Height();
}

TTeItemHeights TTeListBox::Heights() {
  if (!VariableHeights()) {
    const int fixed = itemHeight_;
    // Captures the value, not the list, so fixed heights cost no call into GetItemHeight.
    return [fixed](int) { return fixed; };
  }
  return [this](int index) { return GetItemHeight(index); };
}

int TTeListBox::GetItemTop(int index) {
  const TRect c = ListRect();
  if (columns_ > 0) {
    const TRect r = GetItemRect(index);
    // Returns -1 for an item that is not shown.
    return r.IsEmpty() ? -1 : r.Top;
  }
  // A negative offset means the item is not in view and is passed on as -1.
  const int offset = ItemOffset(items_.Count(), Position(), index, c.Height(), Heights());
  return offset < 0 ? -1 : c.Top + offset;
}

TTeListBox::TRow TTeListBox::RowAt(int index, int columnLeft, int top, int height) const {
  // The check column comes first. The text starts after it and is TextWidth wide.
  const int check = showCheckBoxes_ ? GetCheckColumnWidth() : 0;
  const int textWidth = TextWidth();
  TRow row;
  row.Index = index;
  row.Row = Rect(columnLeft, top, columnLeft + check + textWidth, top + height);
  const TSize size = GetCheckSize();
  // Centres the box in the check column and row. For example, a 20-wide column, an 18-high row and
  // a 13×13 box put it 3 pixels right of the column and 2 below the row's top.
  const int cx = columnLeft + (check - size.Cx) / 2;
  const int cy = top + (height - size.Cy) / 2;
  row.Check = showCheckBoxes_ ? Rect(cx, cy, cx + size.Cx, cy + size.Cy) : TRect{};
  row.Item = Rect(columnLeft + check, top, columnLeft + check + textWidth, top + height);
  return row;
}

// Visits rows in order until visit returns false. Every hit test, item rectangle and visible range
// is taken from this one walk.
void TTeListBox::ForEachShownRow(const std::function<bool(const TRow&)>& visit) {
  const TRect c = ListRect();
  const int count = items_.Count();
  const int position = Position();
  const TTeItemHeights heights = Heights();
  if (columns_ <= 0) {
    int top = c.Top;
    // In one column, Position is the index of the top item. The walk stops at the first row that
    // starts below the list.
    for (int i = std::max(position, 0); i < count && top < c.Bottom; ++i) {
      const int h = ClampedItemHeight(heights(i));
      if (!visit(RowAt(i, c.Left, top, h))) return;
      // Added in 64 bits and clamped to the bottom, so a huge handler height cannot overflow top.
      top = static_cast<int>(std::min<std::int64_t>(std::int64_t{top} + h, c.Bottom));
    }
    return;
  }
  const int columnWidth = TextWidth() + (showCheckBoxes_ ? GetCheckColumnWidth() : 0);
  // With columns, Position is the first shown column. FlowColumns gives each item a column and a
  // top. Earlier columns are skipped, and the walk ends at the first column past the page.
  FlowColumns(count, ColumnUsableHeight(), heights, [&](int i, int column, int top) {
    if (column < position) return true;
    if (column >= position + columns_) return false;
    const int left = c.Left + (column - position) * columnWidth;
    return visit(RowAt(i, left, c.Top + top, ClampedItemHeight(heights(i))));
  });
}

// An empty rectangle means the item is not shown.
TRect TTeListBox::GetItemRect(int index) {
  TRect found{};
  ForEachShownRow([&](const TRow& row) {
    if (row.Index != index) return true;
    found = row.Row;
    return false;
  });
  return found;
}

// Only the text part counts; a click on the check box is found by InCheck.
bool TTeListBox::InItem(int x, int y, TRect& rect, int& index) {
  index = -1;
  ForEachShownRow([&](const TRow& row) {
    if (!row.Item.Contains({x, y})) return true;
    rect = row.Item;
    index = row.Index;
    return false;
  });
  return index >= 0;
}

bool TTeListBox::InCheck(int x, int y, TRect& rect, int& index) {
  index = -1;
  if (!showCheckBoxes_) return false;
  ForEachShownRow([&](const TRow& row) {
    if (!row.Check.Contains({x, y})) return true;
    rect = row.Check;
    index = row.Index;
    return false;
  });
  return index >= 0;
}

// Hits anywhere in the row, check column included.
int TTeListBox::ItemAtPos(TPoint p) {
  int index = -1;
  ForEachShownRow([&](const TRow& row) {
    if (!row.Row.Contains(p)) return true;
    index = row.Index;
    return false;
  });
  return index;
}

void TTeListBox::UpdateVisibleRange() {
  const int count = items_.Count();
  if (columns_ <= 0) {
    // One column: the range comes from the heights, starting at the top item.
    visible_ = VisibleItems(count, Position(), ListRect().Height(), Heights());
    return;
  }
  visible_ = {};
  // Columns: the first and last rows that the shown-row walk visits.
  ForEachShownRow([&](const TRow& row) {
    if (visible_.First < 0) visible_.First = row.Index;
    visible_.LastFull = row.Index;
    return true;
  });
}

// --- The scroll bar.

TTeScrollBar* TTeListBox::CreateScrollBar() { return new TTeScrollBar(this); }

void TTeListBox::CreateWindowHandle(const TCreateParams& params) {
  inherited::CreateWindowHandle(params);
  // Each new window gets a new bar, and the previous one is deleted first.
  delete std::exchange(bar_, nullptr);
  bar_ = CreateScrollBar();
  bar_->SetOrientation(TTeScrollOrientation::ksoVertical);
  bar_->SetBorderWidth(0);
  bar_->SetThemeLink(themeLink_);
  bar_->OnScroll = TTeScrollEvent::Bind<&TTeListBox::BarScroll>(this);
  bar_->OnChange = TNotifyEvent::Bind<&TTeListBox::BarChanged>(this);
  // The bar is a child of the list, inside its client area, which is why ScrolledArea leaves it
  // out.
  bar_->SetParent(this);
  bar_->SetVisible(true);
  LayoutScrollBar();
}

void TTeListBox::LayoutScrollBar() {
  // While loading, the lines and sizes are incomplete. Loaded calls this once they are read.
  if (!bar_ || ComponentState().Contains(TComponentState::csLoading)) return;
  const TRect c = ListRect();
  const int count = items_.Count();
  const bool designing = ComponentState().Contains(TComponentState::csDesigning);
  std::int32_t max = 0;
  std::int32_t page = 0;
  if (columns_ > 0) {
    bar_->SetOrientation(TTeScrollOrientation::ksoHorizontal);
    bar_->AdjustThickness();
    const int thickness = bar_->Height();
    // Bar space is reserved at once only when the bar is always shown or at design time.
    int usable = c.Height() - (alwaysShowScrlBar_ || designing ? thickness : 0);
    int n = FlowColumns(count, usable, Heights());
    // If the items do not fit in the page's columns, the bar will show and cover the bottom, so
    // they are flowed again in the lower height. For example, 100 high with a 17-pixel bar: if 3
    // columns result but columns_ is 2, they flow again into 83.
    if (n > columns_ && usable == c.Height()) {
      usable -= thickness;
      n = FlowColumns(count, usable, Heights());
    }
    columnHeight_ = usable;
    // The range counts columns, and a page is columns_ wide.
    max = n - 1;
    page = columns_;
    bar_->SetBounds(c.Left, c.Bottom - thickness, c.Width(), thickness);
  } else {
    bar_->SetOrientation(TTeScrollOrientation::ksoVertical);
    bar_->AdjustThickness();
    const int thickness = bar_->Width();
    if (VariableHeights()) {
      // TextWidth, and with it the wrapped heights, depends on barInUse_. The rows are first
      // measured without the bar and then, if they overflow, measured again with the bar taken
      // off.
      barInUse_ = false;
      const bool overflow = ItemsOverflow(count, c.Height(), Heights());
      // With the bar the text is narrower, and wrapped items taller.
      if (overflow) barInUse_ = true;
      // With variable heights the range ends at the last useful top item, and the page stays 0.
      max = LastTopItem(count, c.Height(), Heights());
    } else {
      max = std::max(count - 1, 0);
      // For example, a 95-high list with 16-high rows and 20 items gives max 19 and page 5.
      page = count > 0 ? c.Height() / ClampedItemHeight(GetItemHeight(0)) : 0;
    }
    bar_->SetBounds(c.Right - thickness, c.Top, thickness, c.Height());
  }
  bar_->SetMin(0);
  bar_->SetMax(max);
  // Computed in 64 bits, so max + 1 cannot overflow.
  bar_->SetPageSize(std::min<std::int64_t>(page, std::int64_t{max} + 1));
  // With page 0, as with variable heights, any max above 0 needs the bar. A single item or a
  // single column (max 0) never does.
  const bool needed = page < std::int64_t{max} + 1 && max != 0;
  const bool visible = designing || alwaysShowScrlBar_ || needed;
  bar_->SetVisible(visible);
  bar_->SetEnabled(needed);
  // Records whether the bar is shown, for the next TextWidth.
  barInUse_ = visible;
  // A list made taller (or with fewer items) shows no space after the last.
  const int limit = ScrollLimit(bar_->Max(), bar_->PageSize());
  if (bar_->Position() > limit) bar_->SetPosition(limit);
  UpdateVisibleRange();
}

void TTeListBox::BarScroll(TObject*, TTeScrollCode, std::int32_t& position) {
  // Keeps the last page full when the page size is known. With variable heights, max is already
  // the last top item.
  if (bar_->PageSize() != 0) position = std::min(position, ScrollLimit(bar_->Max(), bar_->PageSize()));
}

void TTeListBox::BarChanged(TObject*) {
  // shownPosition_ is the position last shown on screen; from is the old one that the pixel scroll
  // moves away from.
  const int from = std::exchange(shownPosition_, Position());
  UpdateVisibleRange();
  const TTeScrollTracker& tracker = bar_->Tracker();
  bool rowsChanged = false;
  // During drag selection with auto-scroll, the selection reaches the edge row in the direction of
  // the scroll.
  if (mouseDown_ && (tracker.AutoScrollingBackward() || tracker.AutoScrollingForward())) {
    const int target = tracker.AutoScrollingBackward() ? visible_.First : visible_.LastFull;
    if (model_.ValidIndex(target)) rowsChanged = model_.DragTo(target, false);
  }
  const int hot = hot_;
  const int hotCheck = hotCheck_;
  UpdateHot(false);
  rowsChanged = rowsChanged || hot != hot_ || hotCheck != hotCheck_;
  // A changed hot row or selection needs a full repaint. Otherwise moving pixels is tried first.
  if (!rowsChanged && ScrollShownRows(from, shownPosition_)) return;
  Invalidate();
  bar_->HostRepaints();
}

TRect TTeListBox::ScrolledArea() const {
  TRect area = ListRect();
  // Leaves out the vertical bar, so its pixels are not moved with the rows.
  if (bar_ && bar_->Visible()) area.Right = std::min(area.Right, bar_->Left());
  return area;
}

// A scroll moves the rows' pixels on the window and leaves only the rows
// it uncovers to paint: the rest of the list looks the same one row higher
// or lower. Only where nothing else depends on the position: one column, a
// solid background (a theme's picture stays where it is), and no paint
// waiting for a key's end (it repaints the whole list anyway).
bool TTeListBox::ScrollShownRows(int from, int to) {
  const HWND window = HandleIfAllocated();
  if (!window || from == to || columns_ > 0 || invalidationHeld_ > 0 || ListTheme()) return false;
  const TRect area = ScrolledArea();
  const std::int64_t limit = area.Height();
  const TTeItemHeights heights = Heights();
  std::int64_t distance = 0;
  // Sums the heights of the rows between the old and new top, stopping once the list's height is
  // reached.
  for (int i = std::min(from, to); i < std::max(from, to) && distance < limit; ++i) {
    distance += ClampedItemHeight(heights(i));
  }
  // Moving less than half the rows costs the platform more than it spares
  // painting.
  if (2 * distance > limit || area.IsEmpty()) return false;
  // For example, a 95-high area with 16-high rows scrolled from 3 to 5 moves the rows 32 pixels
  // up. From 3 to 7 moves 64, which is more than half, so the whole list repaints.
  const int dy = static_cast<int>(to > from ? -distance : distance);
  const RECT r{area.Left, area.Top, area.Right, area.Bottom};
  // SW_INVALIDATE marks the uncovered strip for painting. If the call fails, false makes the
  // caller repaint everything.
  return ::ScrollWindowEx(window, 0, dy, &r, &r, nullptr, nullptr, SW_INVALIDATE) != ERROR;
}

void TTeListBox::ScrollCurrentIntoView() {
  if (!bar_) return;
  const int current = model_.Current();
  if (!model_.ValidIndex(current)) return;
  if (columns_ <= 0) {
    bar_->SetPosition(ScrollIntoView(items_.Count(), Position(), current, ListRect().Height(), Heights()));
  } else {
    int column = 0;
    // Flows until the current item is reached; the callback stops the flow there, holding the
    // current item's column.
    FlowColumns(items_.Count(), ColumnUsableHeight(), Heights(), [&](int i, int c, int) {
      column = c;
      return i < current;
    });
    // Moves the page just enough to include that column. For example, 2 columns at position 0 with
    // the current item in column 3 move the position to 2.
    if (column < Position()) bar_->SetPosition(column);
    if (column >= Position() + columns_) bar_->SetPosition(column - columns_ + 1);
  }
  UpdateVisibleRange();
}

// --- Size.

void TTeListBox::ReapplyHeight() { SetBounds(Left(), Top(), Width(), Height()); }

void TTeListBox::SetBounds(int left, int top, int width, int height) {
  const TAlign align = Align();
  // Only fixed heights are snapped, and only when the alignment leaves the height free. A handle
  // is needed to measure the frame.
  if (!ComponentState().Contains(TComponentState::csLoading) && !wordWrap_ &&
      listStyle_ != TTeListBoxStyle::lbOwnerDrawVariable && itemHeight_ > 0 && HandleAllocated() &&
      (align == TAlign::alNone || align == TAlign::alTop || align == TAlign::alBottom)) {
    // The frame around the list stays: only the list's own height snaps.
    const int frame = RecordedHeight() - ListRect().Height();
    const int client = height - frame;
    // For example, a frame of 2, a height of 100 and 16-high rows: client 98 becomes 96, and the
    // height becomes 98.
    if (client > 0) height = (client / itemHeight_) * itemHeight_ + frame;
  }
  inherited::SetBounds(left, top, width, height);
  // Any change of size can change the page, the columns and the bar.
  LayoutScrollBar();
}

void TTeListBox::Loaded() {
  inherited::Loaded();
  // Runs the layout that was skipped while loading.
  LayoutScrollBar();
}

// --- Pointer and keys.

void TTeListBox::UpdateHot(bool repaintNow) {
  TRect r;
  int item = -1;
  int check = -1;
  // (-1, -1), set by MouseLeave, means the pointer is outside the list.
  if (lastPointer_.X >= 0 || lastPointer_.Y >= 0) {
    // The check box takes precedence, so at most one of item and check is set.
    if (!InCheck(lastPointer_.X, lastPointer_.Y, r, check)) InItem(lastPointer_.X, lastPointer_.Y, r, item);
  }
  if (item == hot_ && check == hotCheck_) return;
  hot_ = item;
  hotCheck_ = check;
  if (!repaintNow) return;
  Invalidate();
  // Paints now, so hover keeps up with the pointer.
  if (HWND window = HandleIfAllocated()) ::UpdateWindow(window);
}

void TTeListBox::ApplyAction(const TTeListAction& action, int index, bool raiseClickCheck) {
  // Only a pointer press raises OnClickCheck. Keys pass false.
  if (action.CheckStepped && raiseClickCheck) OnClickCheck(this, index);
  ScrollCurrentIntoView();
  Invalidate();
}

void TTeListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) {
    // The second press of a double-click does not take focus.
    if (!shift.Contains(TShiftStateFlag::ssDouble) && CanFocus() && !HasFocus()) SetFocus();
    // Enables drag selection and auto-scroll in MouseMove until the button is released or the
    // capture is lost.
    mouseDown_ = true;
    // The press acts on what is under it now, not on a hot item left from
    // before a scroll or an edit.
    lastPointer_ = {x, y};
    UpdateHot(false);
    const bool onCheck = hotCheck_ >= 0;
    const int index = onCheck ? hotCheck_ : hot_;
    if (StartsDrag(index, onCheck, shift)) {
      // The selection stays as it is: it is what is dragged.
      mouseDown_ = false;
      BeginDrag(true);
    } else if (index >= 0) {
      const TTeListAction action = model_.Press(index, onCheck, shift.Contains(TShiftStateFlag::ssShift),
                                                shift.Contains(TShiftStateFlag::ssCtrl));
      ApplyAction(action, index, true);
    }
  }
  // Reached for every button, after the list has handled the left one.
  inherited::MouseDown(button, shift, x, y);
}

bool TTeListBox::StartsDrag(int index, bool onCheck, TShiftState shift) const {
  // A plain press on a selected item's text in an automatic-drag multi-select list drags the
  // selection. Shift or Ctrl changes the selection instead.
  return DragMode() == TDragMode::dmAutomatic && model_.MultiSelect() && !onCheck && model_.ValidIndex(index) &&
         std::as_const(items_).State(index).Selected && !shift.Contains(TShiftStateFlag::ssShift) &&
         !shift.Contains(TShiftStateFlag::ssCtrl);
}

void TTeListBox::MouseMove(TShiftState shift, int x, int y) {
  lastPointer_ = {x, y};
  UpdateHot(true);
  if (bar_ && mouseDown_) {
    const TRect c = ListRect();
    // The pointer past the list's start or end auto-scrolls that way: horizontally with columns,
    // vertically otherwise.
    const bool before = columns_ > 0 ? x < c.Left : y < c.Top;
    const bool after = columns_ > 0 ? x >= c.Right : y >= c.Bottom;
    bar_->AutoScrollBackward(before);
    bar_->AutoScrollForward(after);
    if (!before && !after && hot_ >= 0) {
      // Inside the list, the selection is dragged out to the hot row. Ctrl is passed to the model.
      if (model_.DragTo(hot_, shift.Contains(TShiftStateFlag::ssCtrl))) ScrollCurrentIntoView();
      Invalidate();
    }
  }
  inherited::MouseMove(shift, x, y);
}

void TTeListBox::EndPointerTracking() {
  mouseDown_ = false;
  if (!bar_) return;
  bar_->AutoScrollBackward(false);
  bar_->AutoScrollForward(false);
}

void TTeListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) EndPointerTracking();
  inherited::MouseUp(button, shift, x, y);
}

void TTeListBox::MouseLeave() {
  lastPointer_ = {-1, -1};
  if (hot_ >= 0 || hotCheck_ >= 0) {
    hot_ = hotCheck_ = -1;
    Invalidate();
  }
  inherited::MouseLeave();
}

// Counts nested holds. While any hold is active, Invalidate only records the request, and
// ScrollShownRows declines to move pixels. When the last hold ends, one repaint is issued if any
// was asked for.
class TTeListBox::TInvalidationHold {
public:
  explicit TInvalidationHold(TTeListBox& list) : list_(list) { ++list_.invalidationHeld_; }
  ~TInvalidationHold() {
    if (--list_.invalidationHeld_ == 0 && std::exchange(list_.invalidationPending_, false)) list_.Invalidate();
  }
  TInvalidationHold(const TInvalidationHold&) = delete;
  TInvalidationHold& operator=(const TInvalidationHold&) = delete;

private:
  TTeListBox& list_;
};

void TTeListBox::Invalidate() {
  if (invalidationHeld_ > 0) {
    invalidationPending_ = true;
    return;
  }
  inherited::Invalidate();
}

void TTeListBox::KeyDown(WORD& key, TShiftState shift) {
  TTeListKey listKey;
  switch (key) {
    case VK_RETURN:
    // Enter and Space toggle checks only when check boxes are shown. Otherwise they go to the
    // inherited handling.
    case VK_SPACE: listKey = TTeListKey::klkCheck; break;
    case VK_PRIOR: listKey = TTeListKey::klkPageUp; break;
    case VK_NEXT: listKey = TTeListKey::klkPageDown; break;
    case VK_HOME: listKey = TTeListKey::klkHome; break;
    case VK_END: listKey = TTeListKey::klkEnd; break;
    case VK_LEFT:
    // Left and Right step like Up and Down.
    case VK_UP: listKey = TTeListKey::klkPrevious; break;
    case VK_RIGHT:
    case VK_DOWN: listKey = TTeListKey::klkNext; break;
    default: inherited::KeyDown(key, shift); return;
  }
  if (listKey == TTeListKey::klkCheck && !showCheckBoxes_) {
    inherited::KeyDown(key, shift);
    return;
  }
  const TTeListAction action = [&] {
    TInvalidationHold hold(*this);
    // The page step is based on the rows shown now.
    UpdateVisibleRange();
    const int page = PageStep(bar_ ? bar_->PageSize() : 0, visible_);
    const TTeListAction taken = model_.Key(listKey, page, shift.Contains(TShiftStateFlag::ssShift));
    ApplyAction(taken, model_.Current(), false);
    return taken;
  }();
  // The click handler sees the list invalidated, as after any change.
  if (action.CurrentChanged && items_.Count() > 0) Click();
  // Marks the key as used, so it is not handled again.
  key = 0;
}

bool TTeListBox::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  bool handled = false;
  // The handler runs first and can take the wheel.
  OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
  if (handled || !bar_) return handled;
  UpdateVisibleRange();
  // With variable heights the page size is 0, so the fully shown rows count as the page instead.
  const int page = bar_->PageSize() > 0 ? bar_->PageSize()
                                        : std::max(1, visible_.LastFull - visible_.First + 1);
  const int limit = ScrollLimit(bar_->Max(), bar_->PageSize());
  const int position = WheelPosition(bar_->Position(), wheelDelta, WheelScrollLines(), page, limit);
  if (position != bar_->Position()) bar_->SetPosition(position);
  // Reports the wheel as handled even when the position does not move.
  return true;
}

void TTeListBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Keeps the arrow keys and characters from dialog navigation. The message is not passed on.
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case WM_CAPTURECHANGED:
      // A capture taken away ends drag selection and auto-scroll.
      if (reinterpret_cast<HWND>(message.LParam) != HandleIfAllocated()) EndPointerTracking();
      break;
    case WM_CANCELMODE:
      EndPointerTracking();
      break;
    case CM_ENABLEDCHANGED:
      Invalidate();
      break;
    case WM_TETHEMECHANGE:
      // Only these change codes repaint, and the message is not passed on.
      if (message.WParam == 0 || message.WParam == 3 || message.WParam == 4 || message.WParam == 5) Invalidate();
      return;
    case WM_TETHEMELINK:
      // Repaints only for a message about this list's own theme link.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) Invalidate();
      return;
    default:
      break;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
