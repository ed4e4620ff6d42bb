/*
 * Wraps the platform's tab control and builds two controls on it: a tab strip whose captions come
 * from a string list, and a page control that shows one sheet at a time. UpdateTabs rebuilds every
 * platform tab from the virtual TabCaptions and TabImageIndex, keeping the selected tab when it is
 * still in range. A page control keeps its sheets in pages_ and one activePage_. A sheet with
 * TabVisible false has no tab, so tab numbers count only visible sheets, and PageOfTab and
 * TTabSheet::TabIndex convert between tab number and sheet. The platform's selection notices come
 * in as CN_NOTIFY and raise OnChanging (able to veto) and then OnChange.
 */
#include "framework/win/TabControls.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/WideText.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TCustomTabControl)
KESTRUNE_IMPLEMENT_CLASS(TTabControl)
KESTRUNE_IMPLEMENT_CLASS(TTabSheet)
KESTRUNE_IMPLEMENT_CLASS(TPageControl)

const TEnumInfo& EnumTypeInfo(TTabPosition) {
  static const TEnumInfo info("TTabPosition", {"tpTop", "tpBottom", "tpLeft", "tpRight"});
  return info;
}

// ---- TCustomTabControl

TCustomTabControl::TCustomTabControl(TComponent* owner) : TPlatformControl(owner) {
  // Any change in the image list rebuilds the tabs, so each tab's image index is read again.
  imagesLink_.OnChange = TNotifyEvent::Bind<&TCustomTabControl::ImagesChanged>(this);
  SetColor(clBtnFace);
  SetBounds(0, 0, 289, 193);
}

TCustomTabControl::~TCustomTabControl() = default;

void TCustomTabControl::DescribeProperties(TPropertyList& list) {
  list.Reference("Images", &TCustomTabControl::Images, &TCustomTabControl::SetImages);
  list.Bool("MultiLine", &TCustomTabControl::MultiLine, &TCustomTabControl::SetMultiLine).Default(false);
  list.Enum("TabPosition", &TCustomTabControl::TabPosition, &TCustomTabControl::SetTabPosition)
      .Default(TTabPosition::tpTop);
  list.Event("OnChange", &TCustomTabControl::OnChange);
  list.Event("OnChanging", &TCustomTabControl::OnChanging);
}

void TCustomTabControl::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.PlatformClass = WC_TABCONTROLA;
  params.Style |= WS_TABSTOP | TCS_TABS;
  // Tabs on a side stand in several rows.
  if (multiLine_ || tabPosition_ == TTabPosition::tpLeft || tabPosition_ == TTabPosition::tpRight) {
    params.Style |= TCS_MULTILINE;
  }
  switch (tabPosition_) {
    case TTabPosition::tpTop: break;
    case TTabPosition::tpBottom: params.Style |= TCS_BOTTOM; break;
    case TTabPosition::tpLeft: params.Style |= TCS_VERTICAL; break;
    case TTabPosition::tpRight: params.Style |= TCS_VERTICAL | TCS_RIGHT; break;
  }
}

void TCustomTabControl::CreateWnd() {
  inherited::CreateWnd();
  HWND window = HandleIfAllocated();
  ::SendMessageA(window, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_ ? images_->Handle() : nullptr));
  UpdateTabs();
}

void TCustomTabControl::UpdateTabs() {
  HWND window = HandleIfAllocated();
  if (!window) return;
  // Read before the items are deleted, because deleting all items clears the platform's selection.
  const int selected = PlatformTabIndex();
  ::SendMessageA(window, TCM_DELETEALLITEMS, 0, 0);
  std::vector<std::string> captions = TabCaptions();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // Captions are held as 8-bit text and go to the platform as UTF-16 through the wide insert
    // message.
    std::u16string caption = AnsiToUtf16(captions[i]);
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = WideChars(caption);
    item.iImage = TabImageIndex(static_cast<int>(i));
    ::SendMessageW(window, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  // Example: with tab 3 selected and only two captions left, no tab is selected afterwards.
  if (selected >= 0 && selected < static_cast<int>(captions.size())) SetPlatformTabIndex(selected);
  Invalidate();
}

int TCustomTabControl::TabCount() const {
  HWND window = HandleIfAllocated();
  // Without a window there are no platform items, so the count is the number of captions the
  // control would show.
  return window ? static_cast<int>(::SendMessageA(window, TCM_GETITEMCOUNT, 0, 0))
                : static_cast<int>(TabCaptions().size());
}

int TCustomTabControl::PlatformTabIndex() const {
  HWND window = HandleIfAllocated();
  return window ? static_cast<int>(::SendMessageA(window, TCM_GETCURSEL, 0, 0)) : -1;
}

void TCustomTabControl::SetPlatformTabIndex(int value) {
  if (HWND window = HandleIfAllocated()) ::SendMessageA(window, TCM_SETCURSEL, static_cast<WPARAM>(value), 0);
}

TRect TCustomTabControl::DisplayRect() {
  RECT r{};
  ::GetClientRect(Handle(), &r);
  ::SendMessageA(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  // The max keeps the rectangle from turning inside out when the control is too small for its
  // tabs.
  return Rect(r.left, r.top, std::max(r.left, r.right), std::max(r.top, r.bottom));
}

int TCustomTabControl::IndexOfTabAt(TPoint p) {
  TCHITTESTINFO hit{};
  hit.pt = {p.X, p.Y};
  // TCM_HITTEST gives -1 where no tab is under the point.
  return static_cast<int>(::SendMessageA(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

// Styles the platform takes only at creation.
void TCustomTabControl::SetMultiLine(bool value) {
  if (multiLine_ == value) return;
  multiLine_ = value;
  RecreateWnd();
}

void TCustomTabControl::SetTabPosition(TTabPosition value) {
  if (tabPosition_ == value) return;
  tabPosition_ = value;
  RecreateWnd();
}

void TCustomTabControl::SetImages(TCustomImageList* value) {
  if (value == images_) return;
  if (images_) images_->RemoveFreeNotification(this);
  images_ = value;
  imagesLink_.SetSender(value);
  // Asks to be told when the list is freed, so Notification can drop the pointer before it
  // dangles.
  if (images_) images_->FreeNotification(this);
  ImagesChanged(nullptr);
}

void TCustomTabControl::ImagesChanged(TObject*) {
  HWND window = HandleIfAllocated();
  if (!window) return;
  ::SendMessageA(window, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_ ? images_->Handle() : nullptr));
  UpdateTabs();
}

void TCustomTabControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component != nullptr && component == images_) SetImages(nullptr);
}

bool TCustomTabControl::CanChange() {
  bool allow = true;
  OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() { OnChange(this); }

void TCustomTabControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
      if (header->code == TCN_SELCHANGING) {
        // A nonzero result tells the platform to keep the current tab.
        message.Result = CanChange() ? 0 : 1;
      } else if (header->code == TCN_SELCHANGE) {
        Change();
      }
      // These notices are handled in full here and do not reach the inherited Dispatch.
      return;
    }
    default:
      inherited::Dispatch(message);
  }
}

// ---- TTabControl

TTabControl::TTabControl(TComponent* owner) : TCustomTabControl(owner) {
  tabs_.OnChange = TNotifyEvent::Bind<&TTabControl::TabsChanged>(this);
}

void TTabControl::DescribeProperties(TPropertyList& list) {
  list.Object("Tabs", static_cast<const TStringList& (TTabControl::*)() const>(&TTabControl::Tabs));
  list.Int("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex).Default(-1);
}

std::vector<std::string> TTabControl::TabCaptions() const {
  std::vector<std::string> captions;
  for (int i = 0; i < tabs_.Count(); ++i) captions.push_back(tabs_.Strings(i));
  return captions;
}

void TTabControl::TabsChanged(TObject*) {
  UpdateTabs();
  // Keeps the stored index inside the list; an empty list leaves -1.
  if (tabIndex_ >= tabs_.Count()) tabIndex_ = tabs_.Count() - 1;
}

int TTabControl::TabIndex() const { return HandleAllocated() ? PlatformTabIndex() : tabIndex_; }

void TTabControl::SetTabIndex(int value) {
  // Anything past the last tab or below -1 becomes -1: with 3 tabs, 5 and -4 both give -1, and 2
  // stays 2.
  value = value < tabs_.Count() ? std::max(value, -1) : -1;
  tabIndex_ = value;
  SetPlatformTabIndex(value);
}

void TTabControl::CreateWnd() {
  inherited::CreateWnd();
  // A new window has no selection, so the index kept while there was no window is put back.
  SetPlatformTabIndex(tabIndex_);
}

void TTabControl::DestroyWnd() {
  // Keeps the selection across RecreateWnd, since the platform's one goes with the window.
  if (HandleAllocated()) tabIndex_ = PlatformTabIndex();
  inherited::DestroyWnd();
}

// ---- TTabSheet

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetColor(clBtnFace);
  // Sheets stay hidden until SetActivePage shows the one chosen.
  SetVisible(false);
}

TTabSheet::~TTabSheet() { BeginDestruction(); }

void TTabSheet::BeforeDestruction() {
  // Takes the sheet out of its page control's list, so the list never holds a freed sheet.
  SetPageControl(nullptr);
  inherited::BeforeDestruction();
}

void TTabSheet::DescribeProperties(TPropertyList& list) {
  list.Int("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex).Default(-1);
  list.Int("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).Stored(false);
  list.Bool("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
  list.Event("OnShow", &TTabSheet::OnShow);
  list.Event("OnHide", &TTabSheet::OnHide);
}

void TTabSheet::SetPageControl(TPageControl* value) {
  if (value == pageControl_) return;
  // Leaving the old control first lets it choose a new active page while the sheet is still in its
  // list.
  if (pageControl_) pageControl_->RemovePage(*this);
  SetParent(value);
  // A new page goes to the end of the list.
  if (value) value->InsertPage(*this);
}

void TTabSheet::SetParentComponent(TComponent* parent) {
  if (auto* pages = dynamic_cast<TPageControl*>(parent)) {
    // A sheet read with a page control as parent joins that control's pages rather than only its
    // children.
    SetPageControl(pages);
  } else {
    inherited::SetParentComponent(parent);
  }
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  const auto& pages = pageControl_->pages_;
  // A sheet with a page control is always in that control's list, so the search finds it.
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
  if (pageControl_) pageControl_->MovePage(*this, value);
}

int TTabSheet::TabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  int tab = 0;
  // Counts the visible sheets before this one: for A visible, B hidden, C visible, C is tab 1.
  for (TTabSheet* page : pageControl_->pages_) {
    if (page == this) return tab;
    if (page->tabVisible_) ++tab;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool value) {
  if (tabVisible_ == value) return;
  tabVisible_ = value;
  if (pageControl_) pageControl_->PageChanged();
}

void TTabSheet::SetImageIndex(int value) {
  if (imageIndex_ == value) return;
  imageIndex_ = value;
  if (pageControl_) pageControl_->PageChanged();
}

void TTabSheet::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  // Runs after the inherited handling, so the rebuilt tab shows the new caption.
  if (message.Msg == CM_TEXTCHANGED && pageControl_) pageControl_->PageChanged();
}

// ---- TPageControl

TPageControl::TPageControl(TComponent* owner) : TCustomTabControl(owner) {}

TPageControl::~TPageControl() {
  // Sheets that outlive the control must not call RemovePage on it later.
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
}

void TPageControl::DescribeProperties(TPropertyList& list) {
  list.Reference("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<std::size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet& page) {
  pages_.push_back(&page);
  page.pageControl_ = this;
  PageChanged();
}

void TPageControl::RemovePage(TTabSheet& page) {
  // The page after it (or before, at the end) takes its place.
  TTabSheet* next = activePage_ == &page ? FindNextPage(&page, true) : activePage_;
  // With one visible page the search comes back to the page itself, which leaves no page to show.
  if (next == &page) next = nullptr;
  std::erase(pages_, &page);
  page.pageControl_ = nullptr;
  if (activePage_ == &page) activePage_ = nullptr;
  PageChanged();
  // While the control is being destroyed, no page is shown.
  if (next != activePage_ && !ComponentState().Contains(TComponentState::csDestroying)) SetActivePage(next);
}

void TPageControl::MovePage(TTabSheet& page, int index) {
  auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end()) return;
  pages_.erase(it);
  // Clamped after the erase: with 3 pages, index 10 clamps to 2, which appends the page.
  index = std::clamp(index, 0, PageCount());
  pages_.insert(pages_.begin() + index, &page);
  PageChanged();
}

void TPageControl::PageChanged() {
  UpdateTabs();
  // The platform selects by tab: it must show the active page's tab.
  SetPlatformTabIndex(activePage_ ? activePage_->TabIndex() : -1);
}

std::vector<std::string> TPageControl::TabCaptions() const {
  std::vector<std::string> captions;
  for (TTabSheet* page : pages_) {
    if (page->TabVisible()) captions.push_back(page->Caption());
  }
  return captions;
}

int TPageControl::TabImageIndex(int tab) const {
  TTabSheet* page = PageOfTab(tab);
  return page ? page->ImageIndex() : -1;
}

TTabSheet* TPageControl::PageOfTab(int tab) const {
  if (tab < 0) return nullptr;
  for (TTabSheet* page : pages_) {
    // Hidden pages are skipped without counting: for tab 1 over A visible, B hidden, C visible, A
    // takes tab 1 down to 0 and C is returned.
    if (page->TabVisible() && tab-- == 0) return page;
  }
  return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A page of another control is ignored.
  if (page && page->PageControl() != this) return;
  if (page == activePage_) return;
  TTabSheet* previous = std::exchange(activePage_, page);
  SetPlatformTabIndex(page ? page->TabIndex() : -1);
  if (page) {
    // Pages get their bounds before one is shown, so it does not appear at an old size.
    PlacePages();
    page->SetVisible(true);
    page->OnShow(page);
  }
  // The previous page may have been freed by the show handler.
  if (previous && std::find(pages_.begin(), pages_.end(), previous) != pages_.end() && previous != activePage_) {
    previous->SetVisible(false);
    previous->OnHide(previous);
  }
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward) const {
  const int count = PageCount();
  if (count == 0) return nullptr;
  auto it = std::find(pages_.begin(), pages_.end(), current);
  // For a page not in the list, the start lies just outside the walk: stepping forward from count
  // - 1 reaches index 0, and stepping backward from 0 reaches the last page.
  int start = it == pages_.end() ? (goForward ? count - 1 : 0) : static_cast<int>(it - pages_.begin());
  for (int step = 1; step <= count; ++step) {
    // Wraps both ways: with 3 pages, forward from 2 gives 0, and backward from 0 gives (-1 % 3 +
    // 3) % 3 = 2.
    int index = ((start + (goForward ? step : -step)) % count + count) % count;
    if (pages_[static_cast<std::size_t>(index)]->TabVisible()) return pages_[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool goForward) {
  TTabSheet* next = FindNextPage(activePage_, goForward);
  // There is no platform notice for this switch, so OnChanging is asked here.
  if (next && next != activePage_ && CanChange()) {
    SetActivePage(next);
    // Only OnChange is raised: this class's Change would read the selection from the platform
    // again.
    inherited::Change();
  }
}

void TPageControl::Change() {
  // The platform has already moved its selection; the page under the new tab becomes active.
  SetActivePage(PageOfTab(PlatformTabIndex()));
  inherited::Change();
}

void TPageControl::CreateWnd() {
  inherited::CreateWnd();
  SetPlatformTabIndex(activePage_ ? activePage_->TabIndex() : -1);
  // DisplayRect needs a window, so pages are placed only once it exists.
  PlacePages();
}

void TPageControl::Resize() {
  inherited::Resize();
  PlacePages();
}

void TPageControl::PlacePages() {
  if (!HandleAllocated()) return;
  TRect body = DisplayRect();
  for (TTabSheet* page : pages_) page->SetBoundsRect(body);
}

void TPageControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TTabSheet* page : pages_) {
    // Only sheets owned by root are handed on, so pages that belong elsewhere are not stored with
    // it.
    if (page->Owner() == root) proc(page);
  }
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component != nullptr && component == activePage_) activePage_ = nullptr;
}

}  // namespace kestrune
