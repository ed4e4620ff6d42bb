/*
 * Wraps the platform list-view control: columns and items live in framework objects and are copied
 * into the window whenever one exists, by ColumnsToWindow, ItemToWindow and ItemsToWindow. State
 * the user changes inside the window, the selection and dragged column widths, is read back in
 * DestroyWnd into savedSelection_ and width_ and put back by CreateWnd. BeginUpdate and EndUpdate
 * nest through updateCount_; while it is above zero, single-item pushes are skipped and the final
 * EndUpdate refills the window at once. Properties the control reads only at creation recreate the
 * window when they change.
 */
#include "framework/win/ListView.h"

#include <commctrl.h>

#include <algorithm>
#include <limits>

#include "framework/core/ClassInfo.h"
#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/WideText.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TListColumn)
KESTRUNE_IMPLEMENT_CLASS(TListColumns)
KESTRUNE_IMPLEMENT_CLASS(TListItems)
KESTRUNE_IMPLEMENT_CLASS(TCustomListView)
KESTRUNE_IMPLEMENT_CLASS(TListView)

const TEnumInfo& EnumTypeInfo(TViewStyle) {
  // The names follow the enum's order, one per TViewStyle value.
  static const TEnumInfo info("TViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"});
  return info;
}

namespace {

// The final return covers a value outside the four listed cases.
DWORD ViewStyleBits(TViewStyle style) {
  switch (style) {
    case TViewStyle::vsIcon: return LVS_ICON;
    case TViewStyle::vsSmallIcon: return LVS_SMALLICON;
    case TViewStyle::vsList: return LVS_LIST;
    case TViewStyle::vsReport: return LVS_REPORT;
  }
  return LVS_ICON;
}

// The column index comes first: column 0 is left-aligned whatever its Alignment.
int ColumnFormat(TAlignment alignment, int index) {
  // The platform keeps the first column left-aligned.
  if (index == 0) return LVCFMT_LEFT;
  switch (alignment) {
    case TAlignment::taLeftJustify: return LVCFMT_LEFT;
    case TAlignment::taRightJustify: return LVCFMT_RIGHT;
    case TAlignment::taCenter: return LVCFMT_CENTER;
  }
  return LVCFMT_LEFT;
}

}  // namespace

// ---- columns

TListColumn::TListColumn(TCollection* collection) : TCollectionItem(collection) {}

void TListColumn::DescribeProperties(TPropertyList& list) {
  list.Enum("Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment).Default(TAlignment::taLeftJustify);
  list.String("Caption", &TListColumn::Caption, &TListColumn::SetCaption).Default(std::string());
  list.Int("Width", &TListColumn::Width, &TListColumn::SetWidth).Default(50);
}

// Null when the column has no collection or the collection's owner is not a list view.
TCustomListView* TListColumn::ListView() const {
  return Collection() ? dynamic_cast<TCustomListView*>(Collection()->GetOwner()) : nullptr;
}

void TListColumn::SetCaption(const std::string& value) {
  if (caption_ == value) return;
  caption_ = value;
  Changed(false);
}

// In report view with a window, the width is read live, so a width the user dragged is seen;
// otherwise the stored width_ is returned.
int TListColumn::Width() const {
  TCustomListView* view = ListView();
  HWND window = view ? view->HandleIfAllocated() : nullptr;
  if (window && view->ViewStyle() == TViewStyle::vsReport) {
    return static_cast<int>(::SendMessageA(window, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(Index()), 0));
  }
  return width_;
}

void TListColumn::SetWidth(int value) {
  // Both are compared so a dragged column can be set back: with width_ 50 and the window showing
  // 80, SetWidth(50) sees Width() as 80, stores 50 and Changed pushes it.
  if (Width() == value && width_ == value) return;
  width_ = value;
  Changed(false);
}

void TListColumn::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Changed(false);
}

// Falls back to the inherited name while the caption is empty.
std::string TListColumn::DisplayName() const { return caption_.empty() ? inherited::DisplayName() : caption_; }

TListColumns::TListColumns(TPersistent* owner) : TCollection(&TListColumn::StaticClassInfo(), owner) {}

void TListColumns::Update(TCollectionItem* item) {
  inherited::Update(item);
  // Any change to one column rebuilds every column in the window.
  if (auto* view = dynamic_cast<TCustomListView*>(GetOwner())) view->ColumnsToWindow();
}

// ---- items

void TListItem::Changed() {
  // Index is -1 for an item not in its list, and nothing is pushed then; otherwise the existing
  // row is overwritten, not inserted.
  int index = Index();
  if (index >= 0) owner_->owner_.ItemToWindow(index, false);
}

void TListItem::SetCaption(const std::string& value) {
  if (caption_ == value) return;
  caption_ = value;
  Changed();
}

void TListItem::SetSubItems(std::vector<std::string> value) {
  subItems_ = std::move(value);
  Changed();
}

void TListItem::SetImageIndex(int value) {
  if (imageIndex_ == value) return;
  imageIndex_ = value;
  Changed();
}

int TListItem::Index() const { return owner_->IndexOf(this); }

bool TListItem::Selected() const {
  HWND window = owner_->owner_.HandleIfAllocated();
  int index = Index();
  // Without a window, the answer comes from the indexes saved for the next window.
  if (!window) {
    const auto& saved = owner_->owner_.savedSelection_;
    return std::find(saved.begin(), saved.end(), index) != saved.end();
  }
  return ::SendMessageA(window, LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_SELECTED) != 0;
}

void TListItem::SetSelected(bool value) {
  HWND window = owner_->owner_.Handle();
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED;
  state.state = value ? LVIS_SELECTED : 0;
  ::SendMessageA(window, LVM_SETITEMSTATE, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&state));
}

TListItem* TListItems::Item(int index) const {
  // Out-of-range indexes, including -1, give null; Selected() and the notification handler rely on
  // this.
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
  // Clamped: Insert(-3) puts the item first, Insert(Count() + 5) appends it.
  index = std::clamp(index, 0, Count());
  auto it = items_.insert(items_.begin() + index, std::make_unique<TListItem>(*this));
  // ItemToWindow does nothing without a window or while updating.
  owner_.ItemToWindow(index, true);
  return it->get();
}

void TListItems::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  // While updating, the window is refilled at the end.
  HWND window = owner_.Updating() ? nullptr : owner_.HandleIfAllocated();
  if (window) ::SendMessageA(window, LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
  items_.erase(items_.begin() + index);
}

void TListItems::Clear() {
  HWND window = owner_.Updating() ? nullptr : owner_.HandleIfAllocated();
  if (window) ::SendMessageA(window, LVM_DELETEALLITEMS, 0, 0);
  items_.clear();
}

int TListItems::IndexOf(const TListItem* item) const {
  // A linear search by pointer identity, so each IndexOf costs one pass over the items.
  auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& owned) { return owned.get() == item; });
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TListItems::BeginUpdate() {
  // Only the outermost BeginUpdate turns redraw off.
  if (owner_.updateCount_++ == 0 && owner_.HandleAllocated()) ::SendMessageA(owner_.HandleIfAllocated(), WM_SETREDRAW, FALSE, 0);
}

void TListItems::EndUpdate() {
  // An EndUpdate with no open update is ignored; with two Begins, the first End only lowers the
  // count to 1 and the second refills and redraws.
  if (owner_.updateCount_ == 0 || --owner_.updateCount_ > 0) return;
  owner_.ItemsToWindow();
  if (HWND window = owner_.HandleIfAllocated()) {
    ::SendMessageA(window, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(window, nullptr, TRUE);
  }
}

TPersistent* TListItems::GetOwner() const { return &owner_; }

void TListItems::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      Count() > 0);
}

std::vector<TListItemData> TListItems::StoredItems() const {
  std::vector<TListItemData> stored;
  stored.reserve(items_.size());
  for (const auto& item : items_) {
    // Selected() reads the window when there is one, so the stored selection is the user's current
    // one.
    stored.push_back(TListItemData{item->Caption(), item->SubItems(), item->ImageIndex(), item->Selected()});
  }
  return stored;
}

void TListItems::WriteData(TStream& stream) const {
  const std::vector<std::uint8_t> bytes = EncodeListItems(StoredItems());
  stream.WriteBuffer(bytes.data(), bytes.size());
}

void TListItems::ReadData(TStream& stream) {
  // The stream holds the stored value's bytes, already in memory.
  const std::int64_t remaining = stream.Remaining();
  // Larger than int32 maximum is refused before any buffer is allocated.
  if (remaining < 0 || static_cast<std::uint64_t>(remaining) > std::numeric_limits<std::int32_t>::max()) {
    throw EReadError("List item data too large");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(remaining));
  stream.ReadBuffer(bytes.data(), bytes.size());
  const std::vector<TListItemData> stored = DecodeListItems(bytes);
  std::vector<int> selected;
  // Inside an update, Clear and Add do not touch the window item by item; the catch keeps the
  // update count balanced when adding throws.
  BeginUpdate();
  try {
    Clear();
    for (const TListItemData& data : stored) {
      TListItem* item = Add();
      // Fields are written directly, skipping the Changed push for each one; EndUpdate fills the
      // window once.
      item->caption_ = data.Caption;
      item->subItems_ = data.SubItems;
      item->imageIndex_ = data.ImageIndex;
      if (data.Selected) selected.push_back(item->Index());
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
  // Selection is applied after EndUpdate, once the rows exist in the window; without a window
  // SelectItems only saves the indexes.
  owner_.SelectItems(selected);
}

// ---- TCustomListView

TCustomListView::TCustomListView(TComponent* owner) : TPlatformControl(owner), columns_(this), items_(*this) {
  // Either image list's change reloads both lists into the window and repaints.
  smallLink_.OnChange = TNotifyEvent::Bind<&TCustomListView::ImagesChanged>(this);
  largeLink_.OnChange = TNotifyEvent::Bind<&TCustomListView::ImagesChanged>(this);
  SetBounds(0, 0, 250, 150);
}

TCustomListView::~TCustomListView() = default;

void TCustomListView::DescribeProperties(TPropertyList& list) {
  // The cast picks the const overload of Columns; Items below is chosen the same way.
  list.Collection("Columns", static_cast<const TListColumns& (TCustomListView::*)() const>(&TCustomListView::Columns));
  list.Object("Items", static_cast<const TListItems& (TCustomListView::*)() const>(&TCustomListView::Items));
  list.Reference("LargeImages", &TCustomListView::LargeImages, &TCustomListView::SetLargeImages);
  list.Bool("MultiSelect", &TCustomListView::MultiSelect, &TCustomListView::SetMultiSelect).Default(false);
  list.Bool("ReadOnly", &TCustomListView::ReadOnly, &TCustomListView::SetReadOnly).Default(false);
  list.Bool("RowSelect", &TCustomListView::RowSelect, &TCustomListView::SetRowSelect).Default(false);
  list.Bool("ShowColumnHeaders", &TCustomListView::ShowColumnHeaders, &TCustomListView::SetShowColumnHeaders)
      .Default(true);
  list.Reference("SmallImages", &TCustomListView::SmallImages, &TCustomListView::SetSmallImages);
  list.Enum("ViewStyle", &TCustomListView::ViewStyle, &TCustomListView::SetViewStyle).Default(TViewStyle::vsIcon);
  list.Event("OnSelectItem", &TCustomListView::OnSelectItem);
}

void TCustomListView::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.PlatformClass = WC_LISTVIEWA;
  // With LVS_SHAREIMAGELISTS the control does not destroy the image lists it is given, so they
  // stay owned by their components.
  params.Style |= WS_TABSTOP | LVS_SHAREIMAGELISTS | ViewStyleBits(viewStyle_);
  if (!multiSelect_) params.Style |= LVS_SINGLESEL;
  if (!readOnly_) params.Style |= LVS_EDITLABELS;
  if (!showColumnHeaders_) params.Style |= LVS_NOCOLUMNHEADER;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListView::CreateWnd() {
  inherited::CreateWnd();
  HWND window = HandleIfAllocated();
  ::SendMessageA(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, rowSelect_ ? LVS_EX_FULLROWSELECT : 0);
  // Items are filled after the columns so sub-item text has columns to go into, and the saved
  // selection is applied last, once the rows exist.
  ImagesToWindow();
  ColumnsToWindow();
  ItemsToWindow();
  for (int index : savedSelection_) {
    if (TListItem* item = items_.Item(index)) item->SetSelected(true);
  }
  // Cleared once used, so later reads go to the window.
  savedSelection_.clear();
}

void TCustomListView::DestroyWnd() {
  // With no window there is nothing newer than what is already saved.
  if (HandleAllocated()) {
    // What the user changed lives in the window: keep it for the next one.
    savedSelection_.clear();
    for (int i = 0; i < items_.Count(); ++i) {
      if (items_.Item(i)->Selected()) savedSelection_.push_back(i);
    }
    // Live widths, including dragged ones, are stored so ColumnsToWindow rebuilds with them.
    for (int i = 0; i < columns_.Count(); ++i) columns_.Items(i)->width_ = columns_.Items(i)->Width();
  }
  inherited::DestroyWnd();
}

void TCustomListView::ColumnsToWindow() {
  HWND window = HandleIfAllocated();
  if (!window) return;
  // Column 0 is deleted until the call fails, that is, until no column is left.
  while (::SendMessageA(window, LVM_DELETECOLUMN, 0, 0)) {
  }
  for (int i = 0; i < columns_.Count(); ++i) {
    TListColumn& column = *columns_.Items(i);
    std::u16string caption = AnsiToUtf16(column.caption_);
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    info.fmt = ColumnFormat(column.alignment_, i);
    // The stored width_, not Width(): this is the value being written into the window.
    info.cx = column.width_;
    info.pszText = WideChars(caption);
    info.iSubItem = i;
    ::SendMessageW(window, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
  }
}

void TCustomListView::ItemToWindow(int index, bool insert) {
  HWND window = HandleIfAllocated();
  TListItem* item = items_.Item(index);
  // Nothing is pushed without a window, for an index out of range, or while updating.
  if (!window || !item || Updating()) return;
  std::u16string caption = AnsiToUtf16(item->Caption());
  LVITEMW info{};
  info.mask = LVIF_TEXT | LVIF_IMAGE;
  info.iItem = index;
  info.pszText = WideChars(caption);
  info.iImage = item->ImageIndex();
  ::SendMessageW(window, insert ? LVM_INSERTITEMW : LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&info));
  // Sub-item i goes to column i + 1, column 0 holding the caption.
  for (std::size_t i = 0; i < item->SubItems().size(); ++i) {
    std::u16string text = AnsiToUtf16(item->SubItems()[i]);
    LVITEMW sub{};
    sub.iSubItem = static_cast<int>(i + 1);
    sub.pszText = WideChars(text);
    ::SendMessageW(window, LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&sub));
  }
}

void TCustomListView::ItemsToWindow() {
  HWND window = HandleIfAllocated();
  // The window is emptied and every item inserted again in order.
  if (!window || Updating()) return;
  ::SendMessageA(window, LVM_DELETEALLITEMS, 0, 0);
  for (int i = 0; i < items_.Count(); ++i) ItemToWindow(i, true);
}

void TCustomListView::ImagesToWindow() {
  HWND window = HandleIfAllocated();
  if (!window) return;
  ::SendMessageA(window, LVM_SETIMAGELIST, LVSIL_SMALL,
                 reinterpret_cast<LPARAM>(smallImages_ ? smallImages_->Handle() : nullptr));
  ::SendMessageA(window, LVM_SETIMAGELIST, LVSIL_NORMAL,
                 reinterpret_cast<LPARAM>(largeImages_ ? largeImages_->Handle() : nullptr));
}

void TCustomListView::ImagesChanged(TObject*) {
  ImagesToWindow();
  Invalidate();
}

// Shared by both image properties; the free notification lets Notification clear the pointer when
// the list is destroyed.
void TCustomListView::SetImages(TCustomImageList*& field, TChangeLink& link, TCustomImageList* value) {
  if (field == value) return;
  if (field) field->RemoveFreeNotification(this);
  field = value;
  link.SetSender(value);
  if (field) field->FreeNotification(this);
  ImagesChanged(nullptr);
}

void TCustomListView::SetSmallImages(TCustomImageList* value) { SetImages(smallImages_, smallLink_, value); }
void TCustomListView::SetLargeImages(TCustomImageList* value) { SetImages(largeImages_, largeLink_, value); }

void TCustomListView::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Only removals concern the image lists.
  if (operation != TOperation::opRemove || component == nullptr) return;
  if (component == smallImages_) SetSmallImages(nullptr);
  if (component == largeImages_) SetLargeImages(nullptr);
}

// Styles the platform takes only at creation.
void TCustomListView::SetViewStyle(TViewStyle value) {
  if (viewStyle_ == value) return;
  viewStyle_ = value;
  RecreateWnd();
}

void TCustomListView::SetMultiSelect(bool value) {
  if (multiSelect_ == value) return;
  multiSelect_ = value;
  RecreateWnd();
}

void TCustomListView::SetReadOnly(bool value) {
  if (readOnly_ == value) return;
  readOnly_ = value;
  RecreateWnd();
}

void TCustomListView::SetShowColumnHeaders(bool value) {
  if (showColumnHeaders_ == value) return;
  showColumnHeaders_ = value;
  RecreateWnd();
}

void TCustomListView::SetRowSelect(bool value) {
  if (rowSelect_ == value) return;
  rowSelect_ = value;
  // An extended style changes on the live window, so no recreation is needed.
  if (HWND window = HandleIfAllocated()) {
    ::SendMessageA(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, value ? LVS_EX_FULLROWSELECT : 0);
  }
}

TListItem* TCustomListView::Selected() const {
  HWND window = HandleIfAllocated();
  // Without a window, the first saved index stands for the selection.
  if (!window) return savedSelection_.empty() ? nullptr : items_.Item(savedSelection_.front());
  // Searching from -1 starts at the first row; -1 comes back when nothing is selected, and
  // Item(-1) gives null.
  const auto index = static_cast<int>(::SendMessageA(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  return items_.Item(index);
}

void TCustomListView::SetSelected(TListItem* item) {
  HWND window = Handle();
  LVITEMA none{};
  none.stateMask = LVIS_SELECTED;
  ::SendMessageA(window, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
  if (item) item->SetSelected(true);
}

void TCustomListView::SelectItems(const std::vector<int>& indexes) {
  // Saved for CreateWnd to apply when the window is made.
  if (!HandleAllocated()) {
    savedSelection_ = indexes;
    return;
  }
  SetSelected(nullptr);
  for (int index : indexes) {
    if (TListItem* item = items_.Item(index)) item->SetSelected(true);
  }
}

int TCustomListView::SelCount() const {
  HWND window = HandleIfAllocated();
  return window ? static_cast<int>(::SendMessageA(window, LVM_GETSELECTEDCOUNT, 0, 0))
                : static_cast<int>(savedSelection_.size());
}

HWND TCustomListView::HeaderHandle() {
  return reinterpret_cast<HWND>(::SendMessageA(Handle(), LVM_GETHEADER, 0, 0));
}

void TCustomListView::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
      // Only a change of the selected bit fires OnSelectItem; focus and other state changes are
      // ignored, and the notice is not passed on.
      if (header->code == LVN_ITEMCHANGED) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(message.LParam);
        const bool before = (change->uOldState & LVIS_SELECTED) != 0;
        const bool after = (change->uNewState & LVIS_SELECTED) != 0;
        if ((change->uChanged & LVIF_STATE) && before != after) {
          OnSelectItem(this, items_.Item(change->iItem), after);
        }
      }
      return;
    }
    case WM_NOTIFY:
      inherited::Dispatch(message);
      // The header's notices reach the list view as WM_NOTIFY, after the inherited handling.
      KeepHeaderWidth(message);
      return;
    default:
      inherited::Dispatch(message);
  }
}

// A column the user dragged keeps its width when the columns are put into
// the window anew (any column changed, another view, a new window).
void TCustomListView::KeepHeaderWidth(const TMessage& message) {
  const auto* notice = reinterpret_cast<const NMHDR*>(message.LParam);
  // Only notices from this control's own header are taken.
  if (!notice || notice->hwndFrom != reinterpret_cast<HWND>(::SendMessageA(HandleIfAllocated(), LVM_GETHEADER, 0, 0))) {
    return;
  }
  if (notice->code != HDN_ITEMCHANGEDA && notice->code != HDN_ITEMCHANGEDW) return;
  // The ANSI layout serves both codes: mask and cxy sit at the same place in both item structures.
  const auto* change = reinterpret_cast<const NMHEADERA*>(notice);
  if (!change->pitem || !(change->pitem->mask & HDI_WIDTH)) return;
  // width_ is written without Changed, so the columns are not rebuilt while the user drags.
  if (TListColumn* column = columns_.Items(change->iItem)) column->width_ = change->pitem->cxy;
}

}  // namespace kestrune
