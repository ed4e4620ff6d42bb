/*
 * Keeps a list of tab captions, the selected index and, with UsePages, a list of TTeTabSheet pages
 * whose visible members stand for the tabs one by one and in order. All geometry comes from a
 * TTeTabLayout built from a TTeTabShape snapshot plus cached tab lengths; SharedLayout rebuilds it
 * only after MeasuresChanged or when the shape differs. Setters, pointer, key and message handlers
 * change state and then call Relayout, RepaintTabs or Invalidate. Synchronise reconciles tabs and
 * pages after either list changes and guards itself against re-entry. A TabIndex read during
 * loading waits in loadedTabIndex_ until Loaded applies it.
 */
#include "controls/win/TeTabControl.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "bitmap/TteBitmap.h"
#include "bitmap/win/CanvasShapes.h"
#include "bitmap/win/CanvasText.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "controls/win/TeTabSheet.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/ControlText.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"
#include "framework/win/Timer.h"

namespace kestrune {

namespace {

// First interval of the scroll timer when a scroll button is pressed; ScrollTimerTick switches to
// kScrollInterval on its first tick, so a held button pauses once and then repeats faster.
constexpr unsigned kFirstScrollPause = 300;
constexpr unsigned kScrollInterval = 100;

}  // namespace

const TEnumInfo& EnumTypeInfo(TTeTabPosition) {
  static const TEnumInfo info("TTeTabPosition", {"kttpTop", "kttpBottom", "kttpLeft", "kttpRight"});
  return info;
}

KESTRUNE_IMPLEMENT_CLASS(TTeTabControl)

void RegisterTabControlClasses() { RegisterClasses<TTeTabControl, TTeTabSheet>(); }

// csAcceptsControls lets pages be parented here. The 289x193 size is the default for a new
// control.
TTeTabControl::TTeTabControl(TComponent* owner)
    : TTeControl(owner), tabs_(std::make_unique<TStringList>()), themeObject_(kDefaultThemeObject) {
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls + TControlStyleFlag::csClickEvents +
                  TControlStyleFlag::csCaptureMouse);
  SetBounds(Left(), Top(), 289, 193);
  SetParentColor(true);
  SetTabStop(true);
  // Every edit of the tab list (Add, Delete, Assign through SetTabs) reaches Synchronise through
  // TabsChanged and UpdateTabs, so measures are reset and, with UsePages, missing pages are made.
  tabs_->OnChange = TNotifyEvent::Bind<&TTeTabControl::TabsChanged>(this);
  AddClient(*this);
}

TTeTabControl::~TTeTabControl() {
  BeginDestruction();
  RemoveClient(*this);
  // Pages are not deleted here; each page's tabControl_ is cleared before the list is dropped, so
  // no page keeps a pointer to the freed control.
  for (TTeTabSheet* page : pages_) page->tabControl_ = nullptr;
  pages_.clear();
  activePage_ = nullptr;
}

void TTeTabControl::DescribeProperties(TPropertyList& list) {
  list.Object("Tabs", static_cast<const TStrings& (TTeTabControl::*)() const>(&TTeTabControl::Tabs));
  // The -1 default matches tabIndex_'s initial value, which means no selection.
  list.Int("TabIndex", &TTeTabControl::TabIndex, &TTeTabControl::SetTabIndex).Default(-1);
  list.Enum("TabPosition", &TTeTabControl::TabPosition, &TTeTabControl::SetTabPosition)
      .Default(TTeTabPosition::kttpTop);
  list.Bool("MultiLine", &TTeTabControl::MultiLine, &TTeTabControl::SetMultiLine).Default(false);
  list.Bool("ScrollOpposite", &TTeTabControl::ScrollOpposite, &TTeTabControl::SetScrollOpposite).Default(false);
  list.Bool("RaggedRight", &TTeTabControl::RaggedRight, &TTeTabControl::SetRaggedRight).Default(false);
  list.Int("TabHeight", &TTeTabControl::TabHeight, &TTeTabControl::SetTabHeight).Default(0);
  list.Int("TabWidth", &TTeTabControl::TabWidth, &TTeTabControl::SetTabWidth).Default(0);
  list.Bool("HotTrack", &TTeTabControl::HotTrack, &TTeTabControl::SetHotTrack).Default(false);
  list.Bool("OwnerDraw", &TTeTabControl::OwnerDraw, &TTeTabControl::SetOwnerDraw).Default(false);
  list.Bool("UsePages", &TTeTabControl::UsePages, &TTeTabControl::SetUsePages).Default(false);
  list.String("ThemeObject", &TTeTabControl::ThemeObject, &TTeTabControl::SetThemeObject);
  list.Event("OnChange", &TTeTabControl::OnChange);
  list.Event("OnChanging", &TTeTabControl::OnChanging);
  list.Event("OnDrawTab", &TTeTabControl::OnDrawTab);
}

bool TTeTabControl::Loading() const { return ComponentState().Contains(TComponentState::csLoading); }
bool TTeTabControl::Designing() const { return ComponentState().Contains(TComponentState::csDesigning); }

// --- Measures and layout.

std::int32_t TTeTabControl::GetRowHeight() {
  // An explicit TabHeight wins. Otherwise the height is that of "Pq" (ascender and descender) plus
  // 4, raised to the image height plus 4 when an image list is set. For example, text 13 and
  // images 16 give max(17, 20) = 20.
  if (tabHeight_ > 0) return tabHeight_;
  Canvas().SetFont(Font());
  std::int32_t height = Canvas().TextHeight(std::u16string_view(u"Pq")) + 4;
  if (images_) height = std::max(height, images_->Height() + 4);
  return height;
}

// The scroll button side follows the font: Size 8 gives 16 pixels.
std::int32_t TTeTabControl::GetScrollButtonSize() { return 2 * Font().Size(); }

std::int32_t TTeTabControl::GetTabLength(std::int32_t index) {
  // An index outside the list yields 0, so callers may ask for any index.
  if (index < 0 || index >= tabs_->Count()) return 0;
  const std::int32_t rowHeight = GetRowHeight();
  // With a fixed TabWidth the text and image widths are passed as 0, so every tab gets the same
  // length from the same inputs.
  if (tabWidth_ > 0) return NaturalTabLength(tabWidth_, 0, 0, rowHeight);
  std::optional<TThemeFontScope> font;
  // The caption is measured in the font of the tab's current state (a theme font when a tab object
  // exists). That font stays selected only until font goes out of scope at return.
  UseTabFont(font, index);
  const std::int32_t text = Canvas().TextWidth(Utf8ToUtf16(tabs_->Strings(index)));
  std::int32_t image = 0;
  // The image adds width only with UsePages, an image list and a page whose ImageIndex is 0 or
  // more, which is the same test DrawTabItem uses before drawing it.
  if (usePages_ && images_) {
    if (TTeTabSheet* page = PageOfTab(index); page && page->ImageIndex() >= 0) image = images_->Width();
  }
  return NaturalTabLength(tabWidth_, text, image, rowHeight);
}

// Returns a copy, so the caller's layout stays as it is when the control later rebuilds layout_.
TTeTabLayout TTeTabControl::Layout() { return *SharedLayout(); }

std::shared_ptr<const TTeTabLayout> TTeTabControl::SharedLayout() {
  // A theme's tab fonts differ by state (hot, selected): its lengths are
  // measured anew; the control's own font gives lengths that last until the
  // tabs, the font or a measure changes.
  const bool cacheable = !HasTab(kTabKind, themeObject_, themeLink_);
  if (!cacheable || !measuresValid_) {
    // MeasureTabs needs a device context for text widths; when Canvas has none, a temporary memory
    // DC is loaned to it and released at the end of the block.
    if (Canvas().HandleAllocated()) {
      MeasureTabs(cacheable);
    } else {
      // Outside a paint the tabs are measured on a memory device context.
      TMemoryDC measuring(::CreateCompatibleDC(nullptr));
      TCanvasLoan loan(Canvas(), measuring.get());
      MeasureTabs(cacheable);
    }
    // A fresh measurement drops the layout even if the shape is unchanged, because the lengths in
    // it may differ.
    layout_.reset();
  }
  // Hit tests, keys and paints ask for the rows again and again; they are
  // built anew only when a measure or the shape changed.
  const TTeTabShape shape = CurrentShape();
  // The shape includes TabIndex and FirstVisible, so selecting or scrolling also rebuilds the
  // rows.
  if (!layout_ || !(layout_->Shape() == shape)) layout_ = std::make_shared<const TTeTabLayout>(shape, cachedLengths_);
  return layout_;
}

void TTeTabControl::MeasureTabs(bool cacheable) {
  // cachedRowHeight_ feeds CurrentShape, so it is refreshed together with the lengths.
  cachedRowHeight_ = GetRowHeight();
  cachedLengths_.assign(static_cast<std::size_t>(tabs_->Count()), 0);
  for (std::int32_t i = 0; i < tabs_->Count(); ++i) cachedLengths_[static_cast<std::size_t>(i)] = GetTabLength(i);
  measuresValid_ = cacheable;
}

TTeTabShape TTeTabControl::CurrentShape() {
  TTeTabShape shape;
  shape.Position = tabPosition_;
  shape.Width = RecordedWidth();
  shape.Height = RecordedHeight();
  shape.MultiLine = multiLine_;
  shape.ScrollOpposite = scrollOpposite_;
  shape.RaggedRight = raggedRight_;
  // A negative TabWidth counts as 0, which means natural lengths.
  shape.TabWidth = std::max(tabWidth_, 0);
  shape.TabIndex = tabIndex_;
  shape.FirstVisible = firstVisible_;
  shape.ScrollButtonSize = GetScrollButtonSize();
  // Reads the cached row height, so this is only meaningful after MeasureTabs; SharedLayout
  // measures before it builds the shape.
  shape.RowHeight = cachedRowHeight_;
  return shape;
}

// Pages are aligned into this rectangle, so Realign places them inside the pane, clear of every
// tab row.
void TTeTabControl::AdjustClientRect(TRect& rect) { rect = SharedLayout()->ClientRect(); }

std::int32_t TTeTabControl::TabAt(int x, int y) { return SharedLayout()->TabAt(Point(x, y)); }

// --- Setters.

void TTeTabControl::SetTabIndex(std::int32_t value) {
  // While loading, the tabs may not exist yet; the value waits in loadedTabIndex_ for Loaded.
  if (Loading()) {
    loadedTabIndex_ = value;
    return;
  }
  // Out-of-range and unchanged values are ignored without an error, so key handlers can pass
  // tabIndex_ + 1 past the end.
  if (value == tabIndex_ || value < 0 || value >= tabs_->Count()) return;
  const std::int32_t old = tabIndex_;
  tabIndex_ = value;
  bool allow = true;
  // tabIndex_ already holds the new value here, so a handler reading TabIndex sees the tab about
  // to be selected. Setting allow to false undoes the change.
  OnChanging(this, allow);
  if (!allow) {
    // A refused change leaves everything as it was: no scroll, no page, no OnChange.
    tabIndex_ = old;
    RepaintTabs();
    return;
  }
  // A single-line strip scrolls so the new tab is in view. For example, with tabs 0 to 3 shown and
  // value 6, FirstVisibleFor moves firstVisible_ forward. The layout used already carries the new
  // index in its shape.
  if (!multiLine_) firstVisible_ = SharedLayout()->FirstVisibleFor(value);
  RepaintTabs();
  // With pages, showing the page is the notification: OnChange fires only on the path without
  // pages.
  if (usePages_) {
    ShowPage(PageOfTab(value));
    Realign();
  } else {
    OnChange(this);
  }
}

void TTeTabControl::SetTabPosition(TTeTabPosition value) {
  if (value == tabPosition_) return;
  tabPosition_ = value;
  // Left and right force multiLine_ directly rather than through SetMultiLine. Switching back to
  // top or bottom leaves MultiLine true.
  if (IsVerticalSide(value)) multiLine_ = true;
  Invalidate();
  Relayout();
}

void TTeTabControl::SetMultiLine(bool value) {
  if (!value && IsVerticalSide(tabPosition_)) {
    // Thrown before any state changes; true is always accepted.
    throw std::invalid_argument("MultiLine must be True when TabPosition is kttpLeft or kttpRight");
  }
  if (value == multiLine_) return;
  multiLine_ = value;
  Relayout();
}

void TTeTabControl::SetScrollOpposite(bool value) {
  if (value == scrollOpposite_) return;
  scrollOpposite_ = value;
  // Turning ScrollOpposite on forces MultiLine; turning it off leaves MultiLine as it is.
  if (value) multiLine_ = true;
  Relayout();
}

// Both the measured lengths and the built rows are dropped; the next SharedLayout measures and
// builds again.
void TTeTabControl::MeasuresChanged() {
  measuresValid_ = false;
  layout_.reset();
}

void TTeTabControl::SetTabHeight(std::int32_t value) {
  if (value == tabHeight_) return;
  tabHeight_ = value;
  MeasuresChanged();
  Relayout();
}

void TTeTabControl::SetTabWidth(std::int32_t value) {
  if (value == tabWidth_) return;
  tabWidth_ = value;
  MeasuresChanged();
  Relayout();
}

void TTeTabControl::SetRaggedRight(bool value) {
  // std::exchange returns the previous value, so the repaint happens only on a real change.
  // RaggedRight is part of the shape, so the next SharedLayout rebuilds the rows without
  // MeasuresChanged.
  if (std::exchange(raggedRight_, value) != value) Invalidate();
}

void TTeTabControl::SetHotTrack(bool value) {
  if (std::exchange(hotTrack_, value) != value) Invalidate();
}

void TTeTabControl::SetOwnerDraw(bool value) {
  if (std::exchange(ownerDraw_, value) != value) Invalidate();
}

void TTeTabControl::SetImages(TCustomImageList* value) {
  // Returns early when ReplaceReference reports no change. The image size feeds row height and tab
  // lengths, hence the reset of measures.
  if (!ReplaceReference(*this, images_, value)) return;
  MeasuresChanged();
  Invalidate();
}

void TTeTabControl::SetThemeObject(const std::string& value) {
  // Measures are reset even when the name is unchanged; only the repaint depends on a change.
  MeasuresChanged();
  if (std::exchange(themeObject_, value) != value) Invalidate();
}

void TTeTabControl::SetThemeLink(TteCustomThemeLink* value) {
  if (!ReplaceReference(*this, themeLink_, value)) return;
  MeasuresChanged();
  Invalidate();
}

void TTeTabControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // A component being removed clears whichever of the two references points at it, so no freed
  // image list or theme link is used afterwards.
  if (operation != TOperation::opRemove) return;
  if (component == images_) {
    images_ = nullptr;
    MeasuresChanged();
    Invalidate();
  }
  if (component == themeLink_) {
    themeLink_ = nullptr;
    MeasuresChanged();
    Invalidate();
  }
}

void TTeTabControl::SetUsePages(bool value) {
  if (value == usePages_) return;
  usePages_ = value;
  // Switching pages on outside loading deletes every existing child control first; UpdateTabs then
  // makes one page per tab. During loading the children are kept, since they are the stored pages.
  if (value && !Loading()) FreeChildControls();
  UpdateTabs();
}

// Each child leaves its parent and its owner as it is freed, so neither the
// control list, the page list nor the owner's components keep it.
void TTeTabControl::FreeChildControls() {
  while (ControlCount() > 0) delete Controls(ControlCount() - 1);
}

void TTeTabControl::Relayout() {
  // The row count is stored so SetBounds can tell whether a resize changed the number of rows.
  const std::int32_t rows = SharedLayout()->RowCount();
  rowCount_ = rows;
  if (activePage_) {
    DisableAlign();
    Realign();
    EnableAlign();
    // The client rectangle may have moved with the rows, so the active page is repainted as well.
    activePage_->Invalidate();
  } else {
    Realign();
  }
  Invalidate();
}

void TTeTabControl::SetBounds(int left, int top, int width, int height) {
  inherited::SetBounds(left, top, width, height);
  // A resize of a wrapped strip can change the number of rows and so the pane; only then is the
  // control realigned and repainted.
  if (multiLine_ && tabs_) {
    const std::int32_t rows = SharedLayout()->RowCount();
    if (rows != rowCount_) {
      rowCount_ = rows;
      Realign();
      Invalidate();
    }
  }
  if (usePages_ && activePage_) activePage_->Invalidate();
}

void TTeTabControl::Loaded() {
  inherited::Loaded();
  // The stored index is taken and reset before use. UpdateTabs runs first so the list and its
  // clamped index exist when SetTabIndex applies the read value.
  const std::int32_t read = std::exchange(loadedTabIndex_, -1);
  UpdateTabs();
  if (read >= 0) SetTabIndex(read);
}

// --- Tabs and pages.

void TTeTabControl::TabsChanged(TObject*) { UpdateTabs(); }

// true: tabs without a page of their caption get one. PagesChanged passes false.
void TTeTabControl::UpdateTabs() { Synchronise(true); }

// A change of the pages: the tabs follow the pages, and no page is made for
// a tab whose page has just gone.
void TTeTabControl::PagesChanged() { Synchronise(false); }

void TTeTabControl::Synchronise(bool createPages) {
  // Runs before the guard, so even a nested call, such as the one made by tabs_->Clear and Add
  // below, invalidates the measures.
  MeasuresChanged();
  // Rebuilding tabs_ fires its OnChange, which calls back into Synchronise; the flag makes that
  // nested call return at once.
  if (synchronising_) return;
  synchronising_ = true;
  try {
    const std::int32_t count = tabs_->Count();
    // Clamps the selection to the list: count 3 with index 5 gives 2, an empty list gives -1.
    if (tabIndex_ >= count) tabIndex_ = count - 1;
    if (tabIndex_ < 0 && count > 0) tabIndex_ = 0;
    if (count == 0) tabIndex_ = -1;
    if (usePages_ && createPages && !Loading()) {
      for (std::int32_t i = 0; i < tabs_->Count(); ++i) {
        const std::string& caption = tabs_->Strings(i);
        int tabsWith = 0;
        // Duplicate captions are counted so that each copy gets its own page. With tabs "A", "A",
        // "B" and one page "A", tab 0 sees 2 tabs against 1 page and makes one; tab 1 then sees 2
        // against 2 and skips.
        for (std::int32_t j = 0; j < tabs_->Count(); ++j) tabsWith += tabs_->Strings(j) == caption ? 1 : 0;
        int pagesWith = 0;
        for (TTeTabSheet* page : pages_) pagesWith += page->Caption() == caption ? 1 : 0;
        if (pagesWith >= tabsWith) continue;
        // The new page is owned by the control's owner, or by the control itself when it has none.
        auto* page = new TTeTabSheet(Owner() ? Owner() : this);
        page->SetCaption(caption);
        page->SetTabControl(this);
        // MovePage swaps the new page with the one at position i, clamped to the last page.
        MovePage(*page, std::min<int>(i, PageCount() - 1));
        activePage_ = nullptr;
        ShowPage(page);
        tabIndex_ = i;
      }
    }
    if (usePages_) {
      // With pages, the pages drive the tabs: the tab list becomes the captions of the pages with
      // PageVisible, in page order. It is rewritten only when it differs.
      std::vector<std::string> captions;
      for (TTeTabSheet* page : pages_) {
        if (page->PageVisible()) captions.push_back(page->Caption());
      }
      std::vector<std::string> current;
      for (std::int32_t i = 0; i < tabs_->Count(); ++i) current.push_back(tabs_->Strings(i));
      if (captions != current) {
        {
          TStringsUpdate update(*tabs_);
          tabs_->Clear();
          for (const std::string& caption : captions) tabs_->Add(caption);
        }
        const std::int32_t n = tabs_->Count();
        // Clamps the index to the rebuilt list, or -1 when it is empty.
        tabIndex_ = n == 0 ? -1 : std::clamp(tabIndex_, 0, n - 1);
        // A visible active page keeps its tab selected. Otherwise the page of the clamped index is
        // shown.
        if (activePage_ && activePage_->PageVisible()) {
          tabIndex_ = TabOfPage(*activePage_);
        } else if (TTeTabSheet* page = PageOfTab(tabIndex_)) {
          ShowPage(page);
        }
      }
    }
    // Keeps the scroll offset inside the list; an empty list gives 0.
    if (firstVisible_ >= tabs_->Count()) firstVisible_ = std::max(tabs_->Count() - 1, 0);
  } catch (...) {
    synchronising_ = false;
    throw;
  }
  synchronising_ = false;
  // While an outer BeginUpdate on tabs_ is open, repainting and realigning are left out.
  if (tabs_->UpdateCount() == 0) {
    RepaintTabs();
    if (usePages_) Realign();
  }
}

TTeTabSheet* TTeTabControl::Pages(int index) const {
  // An index outside the list gives nullptr instead of an out-of-bounds read.
  return index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

TTeTabSheet* TTeTabControl::PageOfTab(std::int32_t tabIndex) const {
  if (tabIndex < 0) return nullptr;
  for (TTeTabSheet* page : pages_) {
    // Only visible pages count down. With pages [A visible, B hidden, C visible], tab 1 gives C.
    if (page->PageVisible() && tabIndex-- == 0) return page;
  }
  return nullptr;
}

std::int32_t TTeTabControl::TabOfPage(const TTeTabSheet& page) const {
  std::int32_t tab = 0;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // A visible page gives its tab position. A hidden page gives its raw index in pages_. A page
    // not in the list gives -1. With pages [A, B hidden, C]: C gives 1, and B gives 1 as well.
    if (pages_[i] == &page) return page.PageVisible() ? tab : static_cast<std::int32_t>(i);
    if (pages_[i]->PageVisible()) ++tab;
  }
  return -1;
}

void TTeTabControl::InsertPage(TTeTabSheet& page) {
  pages_.push_back(&page);
  // The number is the tab count before this page is synchronised: with 2 tabs the caption is "New
  // Page 2".
  if (page.Caption().empty()) page.SetCaption("New Page " + std::to_string(tabs_->Count()));
  PagesChanged();
}

void TTeTabControl::RemovePage(TTeTabSheet& page) {
  std::erase(pages_, &page);
  if (activePage_ == &page) activePage_ = nullptr;
  // No synchronisation while the control itself is being destroyed.
  if (!ComponentState().Contains(TComponentState::csDestroying)) PagesChanged();
}

void TTeTabControl::MovePage(TTeTabSheet& page, int index) {
  auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end() || index < 0 || index >= PageCount()) return;
  // A swap, not a shift: moving the page at 4 to 1 exchanges those two, and every other page keeps
  // its place. An invalid index or an unknown page does nothing.
  std::iter_swap(it, pages_.begin() + index);
}

void TTeTabControl::ShowPage(TTeTabSheet* page) {
  // Hides the old page before showing the new one, and notifies each through DoShowChanged.
  // nullptr only hides the current page.
  if (page == activePage_) return;
  TTeTabSheet* old = std::exchange(activePage_, page);
  if (old) {
    old->SetVisible(false);
    old->DoShowChanged(false);
  }
  if (page) {
    page->SetVisible(true);
    page->DoShowChanged(true);
  }
}

void TTeTabControl::SetActivePage(TTeTabSheet* page) {
  // A page belonging to another control is ignored. nullptr hides the current page and leaves
  // tabIndex_ as it is. OnChange fires even when the page was already active.
  if (page && page->TabControl() != this) return;
  ShowPage(page);
  if (page) tabIndex_ = TabOfPage(*page);
  RepaintTabs();
  Realign();
  OnChange(this);
}

// --- Scrolling.

TTimer& TTeTabControl::ScrollTimer() {
  if (!scrollTimer_) {
    // Made on first use, disabled and without an owner; the unique_ptr frees it with the control.
    scrollTimer_ = std::make_unique<TTimer>(nullptr);
    scrollTimer_->SetEnabled(false);
    scrollTimer_->OnTimer = TNotifyEvent::Bind<&TTeTabControl::ScrollTimerTick>(this);
  }
  return *scrollTimer_;
}

bool TTeTabControl::ScrollTimerRunning() const { return scrollTimer_ && scrollTimer_->Enabled(); }

void TTeTabControl::StopScrollTimer() {
  if (scrollTimer_) scrollTimer_->SetEnabled(false);
}

void TTeTabControl::ScrollTabs(std::int32_t delta) {
  // The new first visible tab comes from the current layout; the layout is rebuilt on next use
  // because FirstVisible is part of the shape.
  firstVisible_ = SharedLayout()->ScrolledFirstVisible(delta);
  RepaintTabs();
}

// The timer hands an error to the application's handler; the scrolling stops.
void TTeTabControl::ScrollTimerTick(TObject*) {
  // The first tick turns the 300 pause into the 100 repeat.
  ScrollTimer().SetInterval(kScrollInterval);
  try {
    // Scrolls only while a button is both pressed and under the pointer, so dragging off a button
    // pauses the scrolling without stopping the timer.
    if (leftPressed_ && leftHot_) ScrollTabs(-1);
    if (rightPressed_ && rightHot_) ScrollTabs(1);
  } catch (...) {
    StopScrollTimer();
    throw;
  }
}

// --- Keys and pointer.

void TTeTabControl::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  // Arrow keys step one tab with no wrap. Past the last tab, SetTabIndex ignores the value.
  if (key == VK_LEFT || key == VK_UP) {
    if (tabIndex_ > 0) SetTabIndex(tabIndex_ - 1);
  } else if (key == VK_RIGHT || key == VK_DOWN) {
    SetTabIndex(tabIndex_ + 1);
  }
}

bool TTeTabControl::InScrollLeft(int x, int y) {
  // held keeps this layout alive while the reference is used, even if SharedLayout replaces
  // layout_ in the meantime.
  const std::shared_ptr<const TTeTabLayout> held = SharedLayout();
  const TTeTabLayout& layout = *held;
  return layout.ScrollButtonsShown() && layout.ScrollLeftRect().Contains(Point(x, y));
}

bool TTeTabControl::InScrollRight(int x, int y) {
  const std::shared_ptr<const TTeTabLayout> held = SharedLayout();
  const TTeTabLayout& layout = *held;
  return layout.ScrollButtonsShown() && layout.ScrollRightRect().Contains(Point(x, y));
}

void TTeTabControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  const bool left = InScrollLeft(x, y);
  // The left button is tested first, and the right one only when the left one missed, so at most
  // one is pressed.
  const bool right = !left && InScrollRight(x, y);
  if (left || right) {
    leftPressed_ = leftHot_ = left;
    rightPressed_ = rightHot_ = right;
    RepaintTabs();
    // One step happens at once; the timer then repeats it, except at design time.
    ScrollTabs(left ? -1 : 1);
    if (!Designing()) {
      ScrollTimer().SetInterval(kFirstScrollPause);
      ScrollTimer().SetEnabled(true);
    }
    return;
  }
  const std::int32_t tab = TabAt(x, y);
  if (tab < 0) return;
  // A click on a tab takes focus, outside design time, before it selects the tab.
  if (!Designing() && CanFocus() && !Focused()) SetFocus();
  SetTabIndex(tab);
}

void TTeTabControl::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  bool changed = false;
  // Scroll button hot states are updated only while the buttons are shown. A repaint happens only
  // when something changed.
  if (SharedLayout()->ScrollButtonsShown()) {
    const bool left = InScrollLeft(x, y);
    const bool right = InScrollRight(x, y);
    changed = left != leftHot_ || right != rightHot_;
    leftHot_ = left;
    rightHot_ = right;
  }
  const std::int32_t hot = TabAt(x, y);
  if (hot != hotTab_) {
    hotTab_ = hot;
    changed = true;
  }
  if (changed) RepaintTabs();
}

void TTeTabControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  leftPressed_ = rightPressed_ = false;
  // Ends any held scroll on release of the left button.
  StopScrollTimer();
  RepaintTabs();
}

void TTeTabControl::MouseLeave() {
  inherited::MouseLeave();
  // Nothing is repainted when nothing was hot.
  if (!leftHot_ && !rightHot_ && hotTab_ < 0) return;
  leftHot_ = rightHot_ = false;
  hotTab_ = -1;
  RepaintTabs();
}

void TTeTabControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_WANTSPECIALKEY:
      if (message.WParam == VK_LEFT || message.WParam == VK_RIGHT || message.WParam == VK_UP ||
          message.WParam == VK_DOWN) {
        // Claims the arrow keys, so they reach KeyDown here.
        message.Result = 1;
        return;
      }
      break;
    case CM_DIALOGCHAR:
      if (CanFocus()) {
        for (std::int32_t i = 0; i < tabs_->Count(); ++i) {
          // The first tab whose caption has a matching accelerator is selected and the character
          // is consumed.
          if (!IsAccel(static_cast<char16_t>(message.WParam), tabs_->Strings(i))) continue;
          SetTabIndex(i);
          message.Result = 1;
          return;
        }
      }
      break;
    case WM_CAPTURECHANGED:
      // A press ends as a release would: nothing is left scrolling.
      inherited::Dispatch(message);
      leftPressed_ = rightPressed_ = false;
      StopScrollTimer();
      return;
    case CM_ENTER:
    case CM_EXIT:
      inherited::Dispatch(message);
      RepaintTabs();
      return;
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
      inherited::Dispatch(message);
      // The tab fonts and state fonts change with these messages, so lengths and rows are measured
      // again.
      MeasuresChanged();
      Invalidate();
      return;
    case WM_TETHEMECHANGE:
      inherited::Dispatch(message);
      // Measures are reset for every theme change. Only the listed WParam codes repaint, and only
      // the first group also repaints the active page.
      MeasuresChanged();
      if (message.WParam == 0 || message.WParam == 3 || message.WParam == 4) {
        Invalidate();
        if (activePage_) activePage_->Invalidate();
      } else if (message.WParam == 5) {
        Invalidate();
      }
      return;
    case WM_TETHEMELINK:
      inherited::Dispatch(message);
      // Reacts only when LParam names this control's own theme link.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) {
        MeasuresChanged();
        Invalidate();
      }
      return;
    default:
      break;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
