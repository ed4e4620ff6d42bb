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
#include "framework/core/ControlText.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"
#include "framework/win/Timer.h"

namespace kestrune {

namespace {

constexpr TteSubclass kTabKind = 0;
constexpr unsigned kFirstScrollPause = 300;
constexpr unsigned kScrollInterval = 100;

// The theme's tab part per side (top tabs are refined by place).
std::uint8_t ThemeTabPart(TTeTabPosition side) {
  switch (side) {
    case TTeTabPosition::kttpBottom: return 9;
    case TTeTabPosition::kttpLeft: return 3;
    case TTeTabPosition::kttpRight: return 6;
    default: return 0;
  }
}

TtePartRect ThemePart(const TRect& rect, std::uint8_t part, std::uint8_t state) {
  return {rect, static_cast<std::uint16_t>(part | (state << 8))};
}

// The selected tab stands 2 pixels further out (on top, 2 less at the bottom).
TRect Raised(const TRect& r, TTeTabPosition side) {
  switch (side) {
    case TTeTabPosition::kttpTop: return Rect(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom - 2);
    case TTeTabPosition::kttpBottom: return Rect(r.Left - 2, r.Top + 2, r.Right + 2, r.Bottom + 2);
    case TTeTabPosition::kttpLeft: return Rect(r.Left - 2, r.Top - 2, r.Right - 2, r.Bottom + 2);
    case TTeTabPosition::kttpRight: return Rect(r.Left + 2, r.Top - 2, r.Right + 2, r.Bottom + 2);
  }
  return r;
}

TRect Inflated(const TRect& r, int by) { return Rect(r.Left - by, r.Top - by, r.Right + by, r.Bottom + by); }

// A caption turned by a quarter (clockwise reads downwards), centred in rect,
// drawn with the canvas's font turned as a whole; the drawing state comes
// back afterwards.
void DrawTurnedCaption(TCanvas& canvas, const TRect& rect, std::u16string_view text, bool clockwise, TColor color) {
  if (rect.IsEmpty() || text.empty()) return;
  const HDC dc = canvas.Handle();
  LOGFONTW font{};
  if (::GetObjectW(canvas.Font().Handle(), sizeof(font), &font) == 0) return;
  font.lfEscapement = font.lfOrientation = clockwise ? 2700 : 900;
  // Only outline fonts turn: the dialog face of bitmap origin gives way to
  // the outline face drawn like it.
  font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  if (_wcsicmp(font.lfFaceName, L"MS Sans Serif") == 0) wcscpy_s(font.lfFaceName, L"Tahoma");
  const TFontHandle turned(::CreateFontIndirectW(&font));
  if (!turned) return;
  TSavedDC saved(dc);
  TSelectedObject selected(dc, turned.get());
  SIZE extent{};
  const auto* chars = reinterpret_cast<const wchar_t*>(text.data());
  const int count = static_cast<int>(text.size());
  ::GetTextExtentPoint32W(dc, chars, count, &extent);
  const int centreX = rect.Left + rect.Width() / 2;
  const int centreY = rect.Top + rect.Height() / 2;
  // The text's top edge runs along the turned baseline's left side.
  const int x = clockwise ? centreX + extent.cy / 2 : centreX - extent.cy / 2;
  const int y = clockwise ? centreY - extent.cx / 2 : centreY + extent.cx / 2;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, PlatformColor(color));
  ::SetTextAlign(dc, TA_LEFT | TA_TOP);
  ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  ::ExtTextOutW(dc, x, y, 0, nullptr, chars, static_cast<UINT>(count), nullptr);
}

}  // namespace

const TEnumInfo& EnumTypeInfo(TTeTabPosition) {
  static const TEnumInfo info("TTeTabPosition", {"kttpTop", "kttpBottom", "kttpLeft", "kttpRight"});
  return info;
}

KESTRUNE_IMPLEMENT_CLASS(TTeTabControl)

void RegisterTabControlClasses() { RegisterClasses<TTeTabControl, TTeTabSheet>(); }

TTeTabControl::TTeTabControl(TComponent* owner)
    : TTeControl(owner), tabs_(std::make_unique<TStringList>()), themeObject_(kDefaultThemeObject) {
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls + TControlStyleFlag::csClickEvents +
                  TControlStyleFlag::csCaptureMouse);
  SetBounds(Left(), Top(), 289, 193);
  SetParentColor(true);
  SetTabStop(true);
  tabs_->OnChange = TNotifyEvent::Bind<&TTeTabControl::TabsChanged>(this);
  AddClient(*this);
}

TTeTabControl::~TTeTabControl() {
  BeginDestruction();
  RemoveClient(*this);
  for (TTeTabSheet* page : pages_) page->tabControl_ = nullptr;
  pages_.clear();
  activePage_ = nullptr;
}

void TTeTabControl::DescribeProperties(TPropertyList& list) {
  list.Object("Tabs", static_cast<const TStrings& (TTeTabControl::*)() const>(&TTeTabControl::Tabs));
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
  if (tabHeight_ > 0) return tabHeight_;
  Canvas().SetFont(Font());
  std::int32_t height = Canvas().TextHeight(std::u16string_view(u"Pq")) + 4;
  if (images_) height = std::max(height, images_->Height() + 4);
  return height;
}

std::int32_t TTeTabControl::GetScrollButtonSize() { return 2 * Font().Size(); }

std::int32_t TTeTabControl::GetTabLength(std::int32_t index) {
  if (index < 0 || index >= tabs_->Count()) return 0;
  const std::int32_t rowHeight = GetRowHeight();
  if (tabWidth_ > 0) return NaturalTabLength(tabWidth_, 0, 0, rowHeight);
  std::optional<TThemeFontScope> font;
  UseTabFont(font, index);
  const std::int32_t text = Canvas().TextWidth(Utf8ToUtf16(tabs_->Strings(index)));
  std::int32_t image = 0;
  if (usePages_ && images_) {
    if (TTeTabSheet* page = PageOfTab(index); page && page->ImageIndex() >= 0) image = images_->Width();
  }
  return NaturalTabLength(tabWidth_, text, image, rowHeight);
}

TTeTabLayout TTeTabControl::Layout() {
  if (Canvas().HandleAllocated()) return MeasuredLayout();
  // Outside a paint the tabs are measured on a memory device context.
  TMemoryDC measuring(::CreateCompatibleDC(nullptr));
  TCanvasLoan loan(Canvas(), measuring.get());
  return MeasuredLayout();
}

TTeTabLayout TTeTabControl::MeasuredLayout() {
  TTeTabShape shape;
  shape.Position = tabPosition_;
  shape.Width = RecordedWidth();
  shape.Height = RecordedHeight();
  shape.MultiLine = multiLine_;
  shape.ScrollOpposite = scrollOpposite_;
  shape.RaggedRight = raggedRight_;
  shape.TabWidth = std::max(tabWidth_, 0);
  shape.TabIndex = tabIndex_;
  shape.FirstVisible = firstVisible_;
  shape.ScrollButtonSize = GetScrollButtonSize();
  // A theme's tab fonts differ by state (hot, selected): its lengths are
  // measured anew; the control's own font gives lengths that last until the
  // tabs, the font or a measure changes.
  const bool cacheable = !HasTab(kTabKind, themeObject_, themeLink_);
  if (!cacheable || !measuresValid_) {
    cachedRowHeight_ = GetRowHeight();
    cachedLengths_.assign(static_cast<std::size_t>(tabs_->Count()), 0);
    for (std::int32_t i = 0; i < tabs_->Count(); ++i) cachedLengths_[static_cast<std::size_t>(i)] = GetTabLength(i);
    measuresValid_ = cacheable;
  }
  shape.RowHeight = cachedRowHeight_;
  return TTeTabLayout(shape, cachedLengths_);
}

void TTeTabControl::AdjustClientRect(TRect& rect) { rect = Layout().ClientRect(); }

std::int32_t TTeTabControl::TabAt(int x, int y) { return Layout().TabAt(Point(x, y)); }

// --- Setters.

void TTeTabControl::SetTabIndex(std::int32_t value) {
  if (Loading()) {
    loadedTabIndex_ = value;
    return;
  }
  if (value == tabIndex_ || value < 0 || value >= tabs_->Count()) return;
  const std::int32_t old = tabIndex_;
  tabIndex_ = value;
  bool allow = true;
  OnChanging(this, allow);
  if (!allow) {
    // A refused change leaves everything as it was: no scroll, no page, no OnChange.
    tabIndex_ = old;
    RepaintTabs();
    return;
  }
  if (!multiLine_) firstVisible_ = Layout().FirstVisibleFor(value);
  RepaintTabs();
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
  if (IsVerticalSide(value)) multiLine_ = true;
  Invalidate();
  Relayout();
}

void TTeTabControl::SetMultiLine(bool value) {
  if (!value && IsVerticalSide(tabPosition_)) {
    throw std::invalid_argument("MultiLine must be True when TabPosition is kttpLeft or kttpRight");
  }
  if (value == multiLine_) return;
  multiLine_ = value;
  Relayout();
}

void TTeTabControl::SetScrollOpposite(bool value) {
  if (value == scrollOpposite_) return;
  scrollOpposite_ = value;
  if (value) multiLine_ = true;
  Relayout();
}

void TTeTabControl::MeasuresChanged() { measuresValid_ = false; }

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
  if (std::exchange(raggedRight_, value) != value) Invalidate();
}

void TTeTabControl::SetHotTrack(bool value) {
  if (std::exchange(hotTrack_, value) != value) Invalidate();
}

void TTeTabControl::SetOwnerDraw(bool value) {
  if (std::exchange(ownerDraw_, value) != value) Invalidate();
}

void TTeTabControl::SetImages(TCustomImageList* value) {
  if (value == images_) return;
  if (images_) images_->RemoveFreeNotification(this);
  images_ = value;
  if (images_) images_->FreeNotification(this);
  MeasuresChanged();
  Invalidate();
}

void TTeTabControl::SetThemeObject(const std::string& value) {
  MeasuresChanged();
  if (std::exchange(themeObject_, value) != value) Invalidate();
}

void TTeTabControl::SetThemeLink(TteCustomThemeLink* value) {
  if (value == themeLink_) return;
  if (themeLink_) themeLink_->RemoveFreeNotification(this);
  themeLink_ = value;
  if (themeLink_) themeLink_->FreeNotification(this);
  MeasuresChanged();
  Invalidate();
}

void TTeTabControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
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
  if (value && !Loading()) FreeChildControls();
  UpdateTabs();
}

// Each child leaves its parent and its owner as it is freed, so neither the
// control list, the page list nor the owner's components keep it.
void TTeTabControl::FreeChildControls() {
  while (ControlCount() > 0) delete Controls(ControlCount() - 1);
}

void TTeTabControl::Relayout() {
  const std::int32_t rows = Layout().RowCount();
  rowCount_ = rows;
  if (activePage_) {
    DisableAlign();
    Realign();
    EnableAlign();
    activePage_->Invalidate();
  } else {
    Realign();
  }
  Invalidate();
}

void TTeTabControl::SetBounds(int left, int top, int width, int height) {
  inherited::SetBounds(left, top, width, height);
  if (multiLine_ && tabs_) {
    const std::int32_t rows = Layout().RowCount();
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
  const std::int32_t read = std::exchange(loadedTabIndex_, -1);
  UpdateTabs();
  if (read >= 0) SetTabIndex(read);
}

// --- Tabs and pages.

void TTeTabControl::TabsChanged(TObject*) { UpdateTabs(); }

void TTeTabControl::UpdateTabs() { Synchronise(true); }

// A change of the pages: the tabs follow the pages, and no page is made for
// a tab whose page has just gone.
void TTeTabControl::PagesChanged() { Synchronise(false); }

void TTeTabControl::Synchronise(bool createPages) {
  MeasuresChanged();
  if (synchronising_) return;
  synchronising_ = true;
  try {
    const std::int32_t count = tabs_->Count();
    if (tabIndex_ >= count) tabIndex_ = count - 1;
    if (tabIndex_ < 0 && count > 0) tabIndex_ = 0;
    if (count == 0) tabIndex_ = -1;
    if (usePages_ && createPages && !Loading()) {
      for (std::int32_t i = 0; i < tabs_->Count(); ++i) {
        const std::string& caption = tabs_->Strings(i);
        int tabsWith = 0;
        for (std::int32_t j = 0; j < tabs_->Count(); ++j) tabsWith += tabs_->Strings(j) == caption ? 1 : 0;
        int pagesWith = 0;
        for (TTeTabSheet* page : pages_) pagesWith += page->Caption() == caption ? 1 : 0;
        if (pagesWith >= tabsWith) continue;
        auto* page = new TTeTabSheet(Owner() ? Owner() : this);
        page->SetCaption(caption);
        page->SetTabControl(this);
        MovePage(*page, std::min<int>(i, PageCount() - 1));
        activePage_ = nullptr;
        ShowPage(page);
        tabIndex_ = i;
      }
    }
    if (usePages_) {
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
        tabIndex_ = n == 0 ? -1 : std::clamp(tabIndex_, 0, n - 1);
        if (activePage_ && activePage_->PageVisible()) {
          tabIndex_ = TabOfPage(*activePage_);
        } else if (TTeTabSheet* page = PageOfTab(tabIndex_)) {
          ShowPage(page);
        }
      }
    }
    if (firstVisible_ >= tabs_->Count()) firstVisible_ = std::max(tabs_->Count() - 1, 0);
  } catch (...) {
    synchronising_ = false;
    throw;
  }
  synchronising_ = false;
  if (tabs_->UpdateCount() == 0) {
    RepaintTabs();
    if (usePages_) Realign();
  }
}

TTeTabSheet* TTeTabControl::Pages(int index) const {
  return index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

TTeTabSheet* TTeTabControl::PageOfTab(std::int32_t tabIndex) const {
  if (tabIndex < 0) return nullptr;
  for (TTeTabSheet* page : pages_) {
    if (page->PageVisible() && tabIndex-- == 0) return page;
  }
  return nullptr;
}

std::int32_t TTeTabControl::TabOfPage(const TTeTabSheet& page) const {
  std::int32_t tab = 0;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i] == &page) return page.PageVisible() ? tab : static_cast<std::int32_t>(i);
    if (pages_[i]->PageVisible()) ++tab;
  }
  return -1;
}

void TTeTabControl::InsertPage(TTeTabSheet& page) {
  pages_.push_back(&page);
  if (page.Caption().empty()) page.SetCaption("New Page " + std::to_string(tabs_->Count()));
  PagesChanged();
}

void TTeTabControl::RemovePage(TTeTabSheet& page) {
  std::erase(pages_, &page);
  if (activePage_ == &page) activePage_ = nullptr;
  if (!ComponentState().Contains(TComponentState::csDestroying)) PagesChanged();
}

void TTeTabControl::MovePage(TTeTabSheet& page, int index) {
  auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end() || index < 0 || index >= PageCount()) return;
  std::iter_swap(it, pages_.begin() + index);
}

void TTeTabControl::ShowPage(TTeTabSheet* page) {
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
  firstVisible_ = Layout().ScrolledFirstVisible(delta);
  RepaintTabs();
}

// The timer hands an error to the application's handler; the scrolling stops.
void TTeTabControl::ScrollTimerTick(TObject*) {
  ScrollTimer().SetInterval(kScrollInterval);
  try {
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
  if (key == VK_LEFT || key == VK_UP) {
    if (tabIndex_ > 0) SetTabIndex(tabIndex_ - 1);
  } else if (key == VK_RIGHT || key == VK_DOWN) {
    SetTabIndex(tabIndex_ + 1);
  }
}

bool TTeTabControl::InScrollLeft(int x, int y) {
  const TTeTabLayout layout = Layout();
  return layout.ScrollButtonsShown() && layout.ScrollLeftRect().Contains(Point(x, y));
}

bool TTeTabControl::InScrollRight(int x, int y) {
  const TTeTabLayout layout = Layout();
  return layout.ScrollButtonsShown() && layout.ScrollRightRect().Contains(Point(x, y));
}

void TTeTabControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  const bool left = InScrollLeft(x, y);
  const bool right = !left && InScrollRight(x, y);
  if (left || right) {
    leftPressed_ = leftHot_ = left;
    rightPressed_ = rightHot_ = right;
    RepaintTabs();
    ScrollTabs(left ? -1 : 1);
    if (!Designing()) {
      ScrollTimer().SetInterval(kFirstScrollPause);
      ScrollTimer().SetEnabled(true);
    }
    return;
  }
  const std::int32_t tab = TabAt(x, y);
  if (tab < 0) return;
  if (!Designing() && CanFocus() && !Focused()) SetFocus();
  SetTabIndex(tab);
}

void TTeTabControl::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  bool changed = false;
  if (Layout().ScrollButtonsShown()) {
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
  StopScrollTimer();
  RepaintTabs();
}

void TTeTabControl::MouseLeave() {
  inherited::MouseLeave();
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
        message.Result = 1;
        return;
      }
      break;
    case CM_DIALOGCHAR:
      if (CanFocus()) {
        for (std::int32_t i = 0; i < tabs_->Count(); ++i) {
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
      MeasuresChanged();
      Invalidate();
      return;
    case WM_TETHEMECHANGE:
      inherited::Dispatch(message);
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

// --- Painting.

TTeTabControl::TLook TTeTabControl::CurrentLook() const {
  if (HasTab(kTabKind, themeObject_, themeLink_)) return TLook::kTheme;
  if (PlatformStylesInForce()) return TLook::kPlatformStyles;
  return TLook::kClassic;
}

std::int32_t TTeTabControl::TabState(std::int32_t index) const {
  const bool selected = index == tabIndex_;
  if (!Enabled()) return selected ? 5 : 2;
  const bool hot = index == hotTab_;
  if (selected) return hot ? 4 : 3;
  return hot ? 1 : 0;
}

void TTeTabControl::UseTabFont(std::optional<TThemeFontScope>& scope, std::int32_t index) {
  Canvas().SetFont(Font());
  if (!HasTab(kTabKind, themeObject_, themeLink_)) return;
  if (TteTheme* theme = GetTheme(themeLink_)) {
    scope.emplace(Canvas(), theme->Fonts().GetFont(TteThemeFonts::TabTextInactiveNormal + TabState(index), themeObject_));
  }
}

void TTeTabControl::PaintClient() {
  look_ = CurrentLook();
  const TTeTabLayout layout = Layout();
  const HDC dc = Canvas().Handle();
  TSavedDC saved(dc);
  if (usePages_ && !pages_.empty()) {
    const TRect client = layout.ClientRect();
    ::ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
  }
  DrawParentBackground(*this, dc);
  DrawTabsAndPane(layout);
}

void TTeTabControl::DrawTabsAndPane(const TTeTabLayout& layout) {
  painting_ = &layout;
  try {
    for (const std::int32_t i : layout.UnselectedDrawOrder()) DrawTabItem(i);
    DrawPane();
    if (layout.HasSelection()) DrawTabItem(tabIndex_);
    if (layout.ScrollButtonsShown()) {
      DrawScrollLeft();
      DrawScrollRight();
    }
  } catch (...) {
    painting_ = nullptr;
    throw;
  }
  painting_ = nullptr;
}

void TTeTabControl::RepaintTabs() {
  if (!HandleAllocated()) return;
  if (Performance() != TTePerformance::kspNoBuffer || Designing() || scrollOpposite_ || RecordedWidth() <= 0 ||
      RecordedHeight() <= 0) {
    Invalidate();
    return;
  }
  const TTeTabLayout layout = Layout();
  const TRect band = layout.TabBand();
  const TRect whole = Rect(0, 0, RecordedWidth(), RecordedHeight());
  const TRect area = Rect(std::max(band.Left, 0), std::max(band.Top, 0), std::min(band.Right, whole.Right),
                          std::min(band.Bottom, whole.Bottom));
  if (area.IsEmpty()) return;
  TteBitmap buffer;
  buffer.SetSize(RecordedWidth(), RecordedHeight());
  const auto bufferDC = static_cast<HDC>(buffer.DC());
  if (!bufferDC) {
    Invalidate();
    return;
  }
  {
    TCanvasLoan loan(Canvas(), bufferDC);
    Canvas().SetFont(Font());
    look_ = CurrentLook();
    TSavedDC saved(Canvas().Handle());
    ::IntersectClipRect(Canvas().Handle(), area.Left, area.Top, area.Right, area.Bottom);
    DrawParentBackground(*this, Canvas().Handle());
    DrawTabsAndPane(layout);
  }
  const TWindowDC window = TWindowDC::Client(Handle());
  ::BitBlt(window.get(), area.Left, area.Top, area.Width(), area.Height(), bufferDC, area.Left, area.Top, SRCCOPY);
}

void TTeTabControl::DrawTabItem(std::int32_t index) {
  const TTeTabLayout& layout = *painting_;
  const TTeTabPosition side = layout.SideOf(index);
  TRect rect = layout.TabRect(index);
  std::optional<TThemeFontScope> font;
  UseTabFont(font, index);
  if (ownerDraw_) {
    OnDrawTab(this, index, rect, index == tabIndex_);
    return;
  }
  DrawTabFace(index, side, rect);
  if (usePages_ && images_) {
    if (TTeTabSheet* page = PageOfTab(index); page && page->ImageIndex() >= 0) {
      DrawTabImage(index, side, rect);
      rect = AfterTabImage(rect, side, GetRowHeight());
    }
  }
  const std::int64_t along = IsVerticalSide(side) ? rect.Height64() : rect.Width64();
  if (along > 8) DrawTabCaption(index, side, rect);
}

void TTeTabControl::DrawTabFace(std::int32_t index, TTeTabPosition side, const TRect& rect) {
  const bool selected = index == tabIndex_;
  const std::uint8_t state = static_cast<std::uint8_t>(TabState(index));
  if (look_ == TLook::kTheme) {
    std::uint8_t part = ThemeTabPart(side);
    // The ends of a single-line strip on top have parts of their own.
    if (side == TTeTabPosition::kttpTop && !multiLine_) {
      if (index == painting_->FirstVisible()) part = 1;
      else if (index == painting_->LastFitting()) part = 2;
    }
    GetTheme(themeLink_)->DrawTab(kTabKind, Canvas(), ThemePart(rect, part, state), themeObject_);
    return;
  }
  const TRect face = selected ? Raised(rect, side) : rect;
  if (look_ == TLook::kPlatformStyles) {
    const int part = selected && side == TTeTabPosition::kttpTop && index == painting_->FirstVisible() ? 2 : 1;
    const int stylesState = !Enabled() ? 4 : selected ? 3 : index == hotTab_ ? 2 : 1;
    if (DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"Tab", part, stylesState, face)) return;
  }
  // Classic: a raised tab of button face, open towards the body.
  FillRectColor(Canvas(), Rect(face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1), clBtnFace);
  auto line = [&](int x1, int y1, int x2, int y2, TColor color) {
    FillRectColor(Canvas(), Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1),
                  color);
  };
  const int l = face.Left, t = face.Top, r = face.Right - 1, b = face.Bottom - 1;
  switch (side) {
    case TTeTabPosition::kttpTop:
      line(l, t + 2, l, b, clBtnHighlight);
      line(l + 2, t, r - 2, t, clBtnHighlight);
      line(l + 1, t + 1, l + 1, t + 1, clBtnHighlight);
      line(r - 1, t + 2, r - 1, b, clBtnShadow);
      line(r, t + 2, r, b, cl3DDkShadow);
      line(r - 1, t + 1, r - 1, t + 1, cl3DDkShadow);
      break;
    case TTeTabPosition::kttpBottom:
      line(l, t, l, b - 2, clBtnHighlight);
      line(l + 2, b, r - 2, b, cl3DDkShadow);
      line(l + 2, b - 1, r - 2, b - 1, clBtnShadow);
      line(r, t, r, b - 2, cl3DDkShadow);
      line(r - 1, t, r - 1, b - 2, clBtnShadow);
      line(r - 1, b - 1, r - 1, b - 1, cl3DDkShadow);
      break;
    case TTeTabPosition::kttpLeft:
      line(l + 2, t, r, t, clBtnHighlight);
      line(l, t + 2, l, b - 2, clBtnHighlight);
      line(l + 1, t + 1, l + 1, t + 1, clBtnHighlight);
      line(l + 2, b, r, b, cl3DDkShadow);
      line(l + 2, b - 1, r, b - 1, clBtnShadow);
      break;
    case TTeTabPosition::kttpRight:
      line(l, t, r - 2, t, clBtnHighlight);
      line(r, t + 2, r, b - 2, cl3DDkShadow);
      line(r - 1, t + 2, r - 1, b - 2, clBtnShadow);
      line(l, b, r - 2, b, cl3DDkShadow);
      line(l, b - 1, r - 2, b - 1, clBtnShadow);
      break;
  }
  if (selected && HasFocus()) {
    const TRect focus = Inflated(face, -3);
    RECT fr{focus.Left, focus.Top, focus.Right, focus.Bottom};
    if (!focus.IsEmpty()) ::DrawFocusRect(Canvas().Handle(), &fr);
  }
}

void TTeTabControl::DrawTabImage(std::int32_t index, TTeTabPosition side, const TRect& rect) {
  TTeTabSheet* page = PageOfTab(index);
  if (!images_ || !page) return;
  const TRect cell = Inflated(index == tabIndex_ ? Inflated(rect, 1) : rect, -3);
  const std::int32_t h = GetRowHeight();
  TRect place = cell;
  switch (side) {
    case TTeTabPosition::kttpTop:
    case TTeTabPosition::kttpBottom: place.Right = std::min(cell.Right, cell.Left + h); break;
    case TTeTabPosition::kttpLeft: place.Top = std::max(cell.Top, cell.Bottom - h); break;
    case TTeTabPosition::kttpRight: place.Bottom = std::min(cell.Bottom, cell.Top + h); break;
  }
  const int x = place.Left + (place.Width() - images_->Width()) / 2;
  const int y = place.Top + (place.Height() - images_->Height()) / 2;
  images_->Draw(Canvas(), x, y, page->ImageIndex(), true);
}

void TTeTabControl::DrawTabCaption(std::int32_t index, TTeTabPosition side, const TRect& rect) {
  const std::u16string caption = Utf8ToUtf16(tabs_->Strings(index));
  const bool selected = index == tabIndex_;
  TRect captionRect = TabCaptionRect(rect, side, GetRowHeight());
  if (look_ == TLook::kTheme) {
    TteTextInfo text;
    text.Rect = captionRect;
    text.Text = caption;
    text.Alignment = TteTextAlignment::ktaCenter;
    text.Flags = TteTextFlags{TteTextFlag::ktfSingleLine};
    GetTheme(themeLink_)->DrawTabText(kTabKind, Canvas(), text,
                                      ThemePart(rect, ThemeTabPart(side), static_cast<std::uint8_t>(TabState(index))),
                                      themeObject_);
    return;
  }
  if (selected) {
    captionRect = TabCaptionRect(Inflated(rect, 1), side, GetRowHeight());
    captionRect = Inflated(captionRect, -1);
  } else if (side == TTeTabPosition::kttpTop) {
    captionRect = Rect(captionRect.Left, captionRect.Top + 1, captionRect.Right, captionRect.Bottom + 1);
  }
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
  TColor color = Font().Color();
  if (hotTrack_ && index == hotTab_) color = clHighlight;
  if (!Enabled()) color = clGrayText;
  Canvas().Font().SetColor(color);
  const unsigned flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  if (IsVerticalSide(side)) {
    DrawTurnedCaption(Canvas(), captionRect, caption, side == TTeTabPosition::kttpRight, color);
  } else {
    DrawTextWide(Canvas(), captionRect, caption, flags);
  }
}

void TTeTabControl::DrawPane() {
  const TRect pane = painting_->PaneRect();
  if (look_ == TLook::kTheme) {
    GetTheme(themeLink_)->DrawTabPane(kTabKind, Canvas(), pane, themeObject_);
    return;
  }
  if (look_ == TLook::kPlatformStyles &&
      DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"Tab", 10, 1, Inflated(pane, -2)) &&
      DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"Tab", 9, 1, pane)) {
    return;
  }
  FillRectColor(Canvas(), pane, clBtnFace);
  EdgeRect3D(Canvas(), pane, clBtnHighlight, cl3DDkShadow);
  EdgeRect3D(Canvas(), Inflated(pane, -1), clBtnFace, clBtnShadow);
}

void TTeTabControl::DrawScrollLeft() { DrawScrollButton(true); }

void TTeTabControl::DrawScrollRight() { DrawScrollButton(false); }

void TTeTabControl::DrawScrollButton(bool left) {
  const TRect rect = left ? painting_->ScrollLeftRect() : painting_->ScrollRightRect();
  const bool pressed = left ? leftPressed_ : rightPressed_;
  const bool hot = left ? leftHot_ : rightHot_;
  // 0 normal, 1 hot, 2 pressed and hot, 3 disabled.
  const int state = !Enabled() ? 3 : pressed && hot ? 2 : hot ? 1 : 0;
  if (look_ == TLook::kTheme) {
    GetTheme(themeLink_)->DrawTabScrollButton(
        kTabKind, Canvas(), ThemePart(rect, left ? 1 : 4, static_cast<std::uint8_t>(state)), themeObject_);
    return;
  }
  // Left arrow 9-12, right arrow 13-16: normal, hot, pressed, disabled.
  const int stylesState = (left ? 9 : 13) + state;
  if (look_ == TLook::kPlatformStyles &&
      DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"ScrollBar", 1, stylesState, rect)) {
    return;
  }
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  UINT flags = left ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
  if (pressed && hot) flags |= DFCS_PUSHED;
  if (!Enabled()) flags |= DFCS_INACTIVE;
  ::DrawFrameControl(Canvas().Handle(), &r, DFC_SCROLL, flags);
}

}  // namespace kestrune
