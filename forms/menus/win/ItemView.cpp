/*
 * Runs the modal message loop of one menu level, a menu bar or a pop-up, and paints its items and
 * scroll bands. Levels link through parentView_ and childView_; OpenHot calls PopupItem, which
 * runs the child's Loop inside the parent's, so loops nest and a static innermost pointer is saved
 * and restored as they unwind. Items are held by id and checked with FindLive, so a freed item
 * reads as nullptr. Mouse capture is taken by the outermost running level and shared by the levels
 * inside it. A level ends when its view goes inactive, loses capture or its form is gone, and
 * posted CM_TEMENUOPENHOT messages carry an open request to the next loop outward.
 */
#include "forms/menus/win/ItemView.h"

#include <vector>

#include "forms/menus/MenuKeys.h"
#include "forms/menus/win/ItemPainter.h"
#include "forms/menus/win/ItemPopup.h"
#include "forms/menus/win/PopupWindow.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Application.h"
#include "framework/win/Canvas.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeItemView)
KESTRUNE_IMPLEMENT_CLASS(TTeMenuBarView)
KESTRUNE_IMPLEMENT_CLASS(TTePopupView)

namespace {

// Timing in milliseconds: the rest timer polls every 50, a child opens after the cursor rests 500,
// and a scroll band moves one item every 100.
constexpr UINT kRestTick = 50;
constexpr DWORD kRestTime = 500;
constexpr UINT kScrollTick = 100;
// Timers of the view's control, told apart from the thread's other timers by
// window and number.
constexpr UINT_PTR kRestTimerId = 0x4D31;
constexpr UINT_PTR kScrollTimerId = 0x4D32;

TPoint PointOf(POINT p) { return {p.x, p.y}; }

// Each Loop saves the current value in outerLoop_ and puts itself here; Leave and
// BeforeDestruction put the saved value back, so the nested loops form a stack.
TTeItemView*& InnermostLoop() {
  static TTeItemView* view = nullptr;
  return view;
}

TPoint CursorPoint() {
  POINT p{};
  ::GetCursorPos(&p);
  return PointOf(p);
}

}  // namespace

// The item's id is kept beside the pointer so Item() can tell when the item has been freed; a null
// item gets id 0.
TTeItemView::TTeItemView(TComponent* owner, TTeItem* item, TTeItemView* parentView, TTeMenuSettingsPtr settings,
                         TMenuOrientation orientation)
    : TComponent(owner),
      itemId_(item ? item->Id() : 0),
      item_(item),
      parentView_(parentView),
      settings_(std::move(settings)),
      orientation_(orientation) {}

TTeItemView::~TTeItemView() { BeginDestruction(); }

// Unlinks the view from the innermost-loop stack, its timers and its parent's childView_, so the
// parent does not point at a destroyed view.
void TTeItemView::BeforeDestruction() {
  if (InnermostLoop() == this) InnermostLoop() = outerLoop_;
  StopScroll();
  if (restTimer_) ::KillTimer(restTimer_, kRestTimerId);
  restTimer_ = nullptr;
  if (parentView_ && parentView_->childView_ == this) parentView_->childView_ = nullptr;
  inherited::BeforeDestruction();
}

TTeItemView* TTeItemView::Innermost() { return InnermostLoop(); }

// The pointer counts only while FindLive maps the saved id to this same object; otherwise nullptr.
TTeItem* TTeItemView::Item() const {
  return item_ && TTeItem::FindLive(itemId_) == item_ ? item_ : nullptr;
}

TTeItemView* TTeItemView::RootView() {
  TTeItemView* root = this;
  while (root->parentView_) root = root->parentView_;
  return root;
}

// The hot item is stored as an id: it reads as nullptr once freed, once this view's item is gone,
// or once it no longer belongs to this view's item.
TTeItem* TTeItemView::HotItem() const {
  TTeItem* hot = TTeItem::FindLive(hotId_);
  TTeItem* item = Item();
  return hot && item && hot->Parent() == item ? hot : nullptr;
}

void TTeItemView::SetHotItem(TTeItem* item) { hotId_ = item ? item->Id() : 0; }

TRect TTeItemView::ControlScreenBounds() const {
  RECT r{};
  HWND window = ControlHandle();
  if (!window || !::GetWindowRect(window, &r)) return {};
  return Rect(r.left, r.top, r.right, r.bottom);
}

// Item rectangles are in client coordinates; the client origin in screen coordinates is added.
// With no window the origin stays (0, 0) and the rectangle is returned unchanged.
TRect TTeItemView::ItemScreenRect(const TTeItem& item) const {
  POINT origin{0, 0};
  if (HWND window = ControlHandle()) ::ClientToScreen(window, &origin);
  const TRect& r = item.ItemRect();
  return Rect(r.Left + origin.x, r.Top + origin.y, r.Right + origin.x, r.Bottom + origin.y);
}

// With no live item the content size becomes empty. Otherwise LayoutView sizes the children using
// text measured in the view's item font and the platform menu metrics.
TSize TTeItemView::Layout() {
  TTeItem* item = Item();
  if (!item) return contentSize_ = {};
  TMenuDCMeasure measure(*this);
  contentSize_ = LayoutView(*item, orientation_, contentOrigin_, measure, MenuMetricsOf(*this));
  return contentSize_;
}

// The base view has no window of its own: SizeToContent hands the size back unchanged and MoveTo
// does nothing.
TSize TTeItemView::SizeToContent(TSize size) { return size; }
void TTeItemView::MoveTo(TPoint) {}
void TTeItemView::RepaintScrollButton(TTeScrollDirection) { RepaintAll(); }
// Items have no actions to bring up to date: the hook stays for views that
// show items whose state comes from elsewhere.
void TTeItemView::UpdateActions() {}

// Only a vertical view whose item is scrolled and shows at least one item at a time gets bands.
bool TTeItemView::ScrollBands() const {
  const TTeItem* item = Item();
  return item && !Horizontal() && item->Scrolled() && item->ScrollCount() > 0;
}

// Both bands span the content width and are kScrollButtonHeight (H) tall. With origin (2, 3) and
// content 100 by 200, the top band is (2, 3, 102, 3+H) and the bottom band is (2, 203-H, 102,
// 203).
TRect TTeItemView::ScrollButtonRect(TTeScrollDirection direction) const {
  if (!ScrollBands() || direction == TTeScrollDirection::ksdNone) return {};
  const TPoint o = contentOrigin_;
  if (direction == TTeScrollDirection::ksdUp) return Rect(o.X, o.Y, o.X + contentSize_.Cx, o.Y + kScrollButtonHeight);
  const int bottom = o.Y + contentSize_.Cy;
  return Rect(o.X, bottom - kScrollButtonHeight, o.X + contentSize_.Cx, bottom);
}

// Returns the first visible child whose non-empty rectangle holds the client point.
TTeItem* TTeItemView::ItemAt(TPoint client) const {
  TTeItem* item = Item();
  if (!item) return nullptr;
  for (int i = 0; i < item->Count(); ++i) {
    TTeItem* child = item->Items(i);
    if (child->Visible() && !child->ItemRect().IsEmpty() && child->ItemRect().Contains(client)) return child;
  }
  return nullptr;
}

// Returns whether the point lies in the client area. A view whose loop is not active drops its hot
// item and the hint first, even for a point outside. Scroll bands are checked before items, and
// leaving the bands stops scrolling. A point inside that hits no item keeps the old hot item.
bool TTeItemView::HitTest(TPoint screen) {
  HWND window = ControlHandle();
  if (!window) return false;
  POINT p{screen.X, screen.Y};
  ::ScreenToClient(window, &p);
  const TPoint client = PointOf(p);
  RECT bounds{};
  ::GetClientRect(window, &bounds);
  const bool inside = Rect(0, 0, bounds.right, bounds.bottom).Contains(client);
  if (!active_) {
    if (TTeItem* old = HotItem()) {
      SetHotItem(nullptr);
      RepaintItem(*old);
    }
    Application().SetHint("");
  }
  if (!inside) return false;
  if (ScrollBands()) {
    if (ScrollButtonRect(TTeScrollDirection::ksdUp).Contains(client)) {
      StartScroll(TTeScrollDirection::ksdUp);
      return true;
    }
    if (ScrollButtonRect(TTeScrollDirection::ksdDown).Contains(client)) {
      StartScroll(TTeScrollDirection::ksdDown);
      return true;
    }
    if (scrollDirection_ != TTeScrollDirection::ksdNone) StopScroll();
  }
  TTeItem* now = ItemAt(client);
  if (!now) return true;
  TTeItem* old = HotItem();
  if (now != old) {
    SetHotItem(now);
    if (old) RepaintItem(*old);
    RepaintItem(*now);
    Application().SetHint(now->Hint());
  }
  return true;
}

// ---- scrolling

void TTeItemView::StartScroll(TTeScrollDirection direction) {
  // Asking again for the same direction changes nothing. The timer is set once, and the window it
  // was set on is remembered so that KillTimer uses the same handle.
  if (scrollDirection_ == direction) return;
  scrollDirection_ = direction;
  RepaintScrollButton(direction);
  if (!scrollTimer_ && ControlHandle() && ::SetTimer(ControlHandle(), kScrollTimerId, kScrollTick, nullptr)) {
    scrollTimer_ = ControlHandle();
  }
}

// The timer is always killed; the buttons are repainted only when a direction was in force.
void TTeItemView::StopScroll() {
  if (scrollTimer_) ::KillTimer(scrollTimer_, kScrollTimerId);
  scrollTimer_ = nullptr;
  if (scrollDirection_ == TTeScrollDirection::ksdNone) return;
  scrollDirection_ = TTeScrollDirection::ksdNone;
  RepaintScrollButton(TTeScrollDirection::ksdUp);
  RepaintScrollButton(TTeScrollDirection::ksdDown);
}

// Moves the first shown item by one per tick within its limits. With Count 20 and ScrollCount 8,
// down stops at top 12 (12+8 >= 20) and up stops at 0.
void TTeItemView::ScrollTick() {
  TTeItem* item = Item();
  if (!item || !ScrollBands()) return;
  const int top = item->TopIndex();
  const bool up = scrollDirection_ == TTeScrollDirection::ksdUp;
  if (up ? top <= 0 : top + item->ScrollCount() >= item->Count()) return;
  item->SetTopIndex(up ? top - 1 : top + 1);
  Layout();
  RepaintAll();
}

// ---- moving the hot item

void TTeItemView::Step(bool forward) {
  TTeItem* item = Item();
  if (!item) return;
  TTeItem* old = HotItem();
  const int next = StepItem(*item, old ? item->IndexOf(old) : -1, forward);
  if (next < 0) return;
  TTeItem* now = item->Items(next);
  SetHotItem(now);
  restArmed_ = false;
  if (ScrollBands()) {
    item->SetTopIndex(TopIndexShowing(*item, next, item->ScrollCount()));
    Layout();
    RepaintAll();
  } else if (now != old) {
    if (old) RepaintItem(*old);
    RepaintItem(*now);
  }
  Application().SetHint(now->Hint());
  if (submenuOpen_) OpenHot();
}

// A requested first hot item counts only if it is a child of this level. Otherwise the item at
// TopIndex is used, and the one after it if that one is not a normal item; only one item is
// skipped.
void TTeItemView::ChooseFirstHot(TTeItem* firstHot) {
  TTeItem* item = Item();
  if (!item) return;
  if (firstHot && firstHot->Parent() == item) {
    SetHotItem(firstHot);
    return;
  }
  int index = item->TopIndex();
  const TTeItem* first = item->Items(index);
  if (first && first->Kind() != TTeItemKind::kikNormal) ++index;
  SetHotItem(item->Items(index));
}

// Nothing opens while a band scrolls. submenuOpen_ is set first so Step keeps opening along the
// selection. opening_ stays true until the child's Loop clears it or PopupItem returns. The pop-up
// goes below a bar item or to the right of a pop-up item. This call blocks while the child's loop
// runs.
void TTeItemView::OpenHot() {
  TTeItem* hot = HotItem();
  if (!hot || !hot->Enabled() || hot->Count() == 0 || scrollDirection_ != TTeScrollDirection::ksdNone) return;
  submenuOpen_ = true;
  UpdateActions();
  const TRect r = ItemScreenRect(*hot);
  const TPoint corner = Horizontal() ? TPoint{r.Left, r.Bottom} : TPoint{r.Right, r.Top};
  opening_ = true;
  struct TOpened {
    bool& opening;
    ~TOpened() { opening = false; }
  } opened{opening_};
  PopupItem(*hot, this, settings_, corner.X, corner.Y, r);
}

// ---- closing

void TTeItemView::CloseAll() {
  // The chain, ancestors first and then descendants, is collected before any view changes.
  // Clearing active_ makes StillRunning false, so each nested loop ends as control returns to it.
  std::vector<TTeItemView*> chain;
  for (TTeItemView* v = this; v; v = v->parentView_) chain.push_back(v);
  for (TTeItemView* v = childView_; v; v = v->childView_) chain.push_back(v);
  for (TTeItemView* v : chain) {
    v->active_ = false;
    v->SetHotItem(nullptr);
    v->submenuOpen_ = false;
    v->RepaintAll();
    v->Closed();
  }
}

void TTeItemView::Closed() {}

// Ends only this level: clearing the parent's submenuOpen_ stops the parent's Step from reopening
// a child.
void TTeItemView::EndLevel() {
  if (parentView_) parentView_->submenuOpen_ = false;
  TTeItem* old = HotItem();
  SetHotItem(nullptr);
  if (old) RepaintItem(*old);
  RepaintAll();
}

// The choice goes through the loop as a posted Return key, handled after the current message by
// HandleKey and then Enter.
void TTeItemView::Select() {
  if (HWND window = ControlHandle()) ::PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
}

// An item whose click runs closes the whole chain; one with children opens instead.
void TTeItemView::Enter() {
  TTeItem* hot = HotItem();
  if (!hot) return;
  if (ClickItem(*hot)) {
    CloseAll();
    return;
  }
  if (hot->Count() > 0) OpenHot();
}

// True when the point lies on the hot item of this level or of any ancestor, such as the opener of
// this pop-up.
bool TTeItemView::PointOnChainHotItem(TPoint screen) {
  for (TTeItemView* v = this; v; v = v->parentView_) {
    const TTeItem* hot = v->HotItem();
    if (hot && v->ItemScreenRect(*hot).Contains(screen)) return true;
  }
  return false;
}

// The loop also ends if the window is gone or another window has taken mouse capture.
bool TTeItemView::StillRunning() const {
  if (!active_ || settings_->Gone || !Item()) return false;
  HWND window = ControlHandle();
  return window && ::IsWindow(window) && captureWindow_ && ::GetCapture() == captureWindow_;
}

// ---- the loop

void TTeItemView::Loop(TTeItem* firstHot) {
  if (!Item()) return;
  active_ = true;
  if (parentView_) parentView_->opening_ = false;
  outerLoop_ = InnermostLoop();
  InnermostLoop() = this;
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  if (HWND window = ControlHandle(); window && ::SetTimer(window, kRestTimerId, kRestTick, nullptr)) {
    restTimer_ = window;
  }
  restArmed_ = false;
  ChooseFirstHot(firstHot);
  lastPoint_ = CursorPoint();
  if (parentView_ && parentView_->captureWindow_ && ::GetCapture() == parentView_->captureWindow_) {
    captureWindow_ = parentView_->captureWindow_;
    tookCapture_ = false;
  } else {
    captureWindow_ = ControlHandle();
    ::SetCapture(captureWindow_);
    tookCapture_ = true;
  }
  RepaintAll();
  struct TLeave {
    TTeItemView& view;
    ~TLeave() { view.Leave(); }
  } leave{*this};
  // Each message is peeked without removal, so PeekStep can end the loop and leave a closing click
  // queued for whatever pumps messages next. The same kind is then removed; if it is no longer
  // queued, the loop starts over.
  while (StillRunning()) {
    MSG msg{};
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      ::WaitMessage();
      continue;
    }
    if (PeekStep(msg) == TLoopStep::klsReturn) break;
    if (!StillRunning()) break;
    if (!::PeekMessageW(&msg, nullptr, msg.message, msg.message, PM_REMOVE)) continue;
    if (HandleMessage(msg) == TLoopStep::klsReturn) break;
  }
  // A tree freed or a form gone under the loop ends every level.
  if (settings_->Gone || !Item()) CloseAll();
}

// Runs from TLeave's destructor, hence noexcept. The parent is repainted so its items are drawn
// again in the parent's loop state. Capture is released only by the level that took it and still
// holds it.
void TTeItemView::Leave() noexcept {
  if (InnermostLoop() == this) InnermostLoop() = outerLoop_;
  outerLoop_ = nullptr;
  if (restTimer_) ::KillTimer(restTimer_, kRestTimerId);
  restTimer_ = nullptr;
  StopScroll();
  active_ = false;
  if (parentView_) parentView_->RepaintAll();
  if (tookCapture_ && ::GetCapture() == captureWindow_) ::ReleaseCapture();
  captureWindow_ = nullptr;
  tookCapture_ = false;
}

// WM_QUIT and any non-client button message close every level. A press on this level's hot item is
// kept, and a right press chooses it at once. A press on an ancestor's hot item also lets the loop
// go on. Any other press closes the chain without removing the message.
TTeItemView::TLoopStep TTeItemView::PeekStep(const MSG& msg) {
  if (msg.message == WM_QUIT || (msg.message >= WM_NCLBUTTONDOWN && msg.message <= WM_NCMBUTTONDBLCLK)) {
    CloseAll();
    return TLoopStep::klsReturn;
  }
  if (msg.message == WM_RBUTTONDOWN || msg.message == WM_LBUTTONDOWN) {
    const TPoint screen = PointOf(msg.pt);
    const TTeItem* hot = HotItem();
    if (hot && ControlScreenBounds().Contains(screen) && ItemScreenRect(*hot).Contains(screen)) {
      // The left button chooses on its release; choosing on the press too
      // would send a second Enter to whatever has the keyboard after the
      // menu closed.
      if (msg.message == WM_RBUTTONDOWN) Select();
      return TLoopStep::klsContinue;
    }
    if (!PointOnChainHotItem(screen)) {
      CloseAll();
      return TLoopStep::klsReturn;
    }
  }
  return TLoopStep::klsContinue;
}

// A left press and WM_CONTEXTMENU are swallowed, as are mouse messages from the double click up to
// the wheel, right presses among them. Timers that are not this view's, and all other messages,
// are dispatched.
TTeItemView::TLoopStep TTeItemView::HandleMessage(MSG& msg) {
  switch (msg.message) {
    case WM_CONTEXTMENU:
    case WM_LBUTTONDOWN: return TLoopStep::klsContinue;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      // For kmcTranslate, HandleKey sets translate_, and TranslateMessage then queues the WM_CHAR
      // that the accelerator branch handles.
      const TLoopStep step = HandleKey(static_cast<WORD>(msg.wParam));
      if (translate_) {
        translate_ = false;
        ::TranslateMessage(&msg);
      }
      return step;
    }
    case WM_CHAR:
    case WM_SYSCHAR: {
      TTeItem* item = Item();
      // A matching accelerator becomes hot and is chosen through the posted Return key.
      TTeItem* found = item ? item->FindAccelerator(static_cast<char16_t>(msg.wParam)) : nullptr;
      if (found) {
        TTeItem* old = HotItem();
        SetHotItem(found);
        if (old && old != found) RepaintItem(*old);
        RepaintItem(*found);
        Select();
      }
      return TLoopStep::klsContinue;
    }
    case WM_MOUSEMOVE: return HandleMouseMove(PointOf(msg.pt));
    case WM_LBUTTONUP: return HandleButtonUp(PointOf(msg.pt));
    case CM_TEMENUOPENHOT:
      // Meant for another view's loop (one that has ended): nothing to open.
      if (msg.hwnd == ControlHandle()) OpenHot();
      return TLoopStep::klsContinue;
    case WM_TIMER:
      if (restTimer_ && msg.hwnd == restTimer_ && msg.wParam == kRestTimerId) {
        TimerTick();
        return TLoopStep::klsContinue;
      }
      if (scrollTimer_ && msg.hwnd == scrollTimer_ && msg.wParam == kScrollTimerId) {
        ScrollTick();
        return TLoopStep::klsContinue;
      }
      break;
    default:
      if (msg.message >= WM_LBUTTONDBLCLK && msg.message <= WM_MOUSEWHEEL) return TLoopStep::klsContinue;
      break;
  }
  ::DispatchMessageW(&msg);
  return TLoopStep::klsContinue;
}

// MenuKeyCommand chooses the command from the key and this level's state. Left and right arrows
// meant for the bar are posted to the parent, and this level returns so the parent's loop handles
// them.
TTeItemView::TLoopStep TTeItemView::HandleKey(WORD key) {
  const TTeItem* hot = HotItem();
  TMenuKeyState state;
  state.Horizontal = Horizontal();
  state.HasParentView = parentView_ != nullptr;
  state.ParentHorizontal = parentView_ && parentView_->Horizontal();
  state.HasHot = hot != nullptr;
  state.HotHasChildren = hot && hot->Count() > 0;
  state.LeftButtonDown = ::GetKeyState(VK_LBUTTON) < 0;
  auto post = [](TTeItemView* view, WORD k) {
    if (view && view->ControlHandle()) ::PostMessageW(view->ControlHandle(), WM_KEYDOWN, k, 0);
  };
  switch (MenuKeyCommand(MenuKeyOfVirtualKey(key), state)) {
    case TMenuKeyCommand::kmcNone: break;
    case TMenuKeyCommand::kmcEnter: Enter(); break;
    case TMenuKeyCommand::kmcCloseAll:
      CloseAll();
      return TLoopStep::klsReturn;
    case TMenuKeyCommand::kmcCloseLevel:
      EndLevel();
      return TLoopStep::klsReturn;
    case TMenuKeyCommand::kmcPrevious: Step(false); break;
    case TMenuKeyCommand::kmcNext: Step(true); break;
    case TMenuKeyCommand::kmcOpenHot: OpenHot(); break;
    case TMenuKeyCommand::kmcLeftToBar:
      post(parentView_, VK_LEFT);
      return TLoopStep::klsReturn;
    case TMenuKeyCommand::kmcRightToBar:
      post(parentView_, VK_RIGHT);
      return TLoopStep::klsReturn;
    case TMenuKeyCommand::kmcEscapeLevel: post(this, VK_ESCAPE); break;
    case TMenuKeyCommand::kmcTranslate: translate_ = true; break;
  }
  return TLoopStep::klsContinue;
}

// Repeated moves to the same point are ignored. Inside this window, the move arms the rest timer
// and hit-tests. Outside, the chain is walked from the root for another level under the cursor.
TTeItemView::TLoopStep TTeItemView::HandleMouseMove(TPoint screen) {
  if (screen == lastPoint_) return TLoopStep::klsContinue;
  lastPoint_ = screen;
  restStart_ = ::GetTickCount();
  if (ControlScreenBounds().Contains(screen)) {
    restArmed_ = true;
    HitTest(screen);
    return TLoopStep::klsContinue;
  }
  restArmed_ = false;
  for (TTeItemView* v = RootView(); v; v = v->childView_) {
    if (v == this || !v->ControlScreenBounds().Contains(screen)) continue;
    const TTeItem* old = v->HotItem();
    v->HitTest(screen);
    // Only a change of that level's hot item closes the levels in between.
    if (v->HotItem() == old) continue;
    // Another level's hot item changed: the levels below it close and it
    // opens the new item's children.
    for (TTeItemView* w = this; w && w != v; w = w->parentView_) w->active_ = false;
    // The request reaches the target level's loop after the inner loops have returned.
    if (HWND window = v->ControlHandle()) ::PostMessageW(window, CM_TEMENUOPENHOT, 0, 0);
    return TLoopStep::klsReturn;
  }
  return TLoopStep::klsContinue;
}

// Releasing on this level's hot item chooses it. Releasing on a hot item higher in the chain, such
// as the bar item pressed to open the menu, keeps the menu open. A release anywhere else closes
// all.
TTeItemView::TLoopStep TTeItemView::HandleButtonUp(TPoint screen) {
  const TTeItem* hot = HotItem();
  if (hot && ControlScreenBounds().Contains(screen) && ItemScreenRect(*hot).Contains(screen)) {
    Select();
    return TLoopStep::klsContinue;
  }
  if (!PointOnChainHotItem(screen)) {
    CloseAll();
    return TLoopStep::klsReturn;
  }
  return TLoopStep::klsContinue;
}

// Fires once per rest: with restStart_ at 1000, the tick at 1450 waits and the tick at 1500 posts
// the open request. The DWORD subtraction stays correct across a tick-count wraparound.
void TTeItemView::TimerTick() {
  if (!restArmed_) return;
  const TPoint cursor = CursorPoint();
  if (cursor != lastPoint_) return;
  if (::GetTickCount() - restStart_ < kRestTime) return;
  if (!ControlScreenBounds().Contains(cursor)) return;
  restArmed_ = false;
  if (HWND window = ControlHandle()) ::PostMessageW(window, CM_TEMENUOPENHOT, 0, 0);
}

// ---- drawing

void TTeItemView::Draw(TCanvas& canvas) {
  HWND window = ControlHandle();
  RECT client{};
  if (window) ::GetClientRect(window, &client);
  DrawMenuBackground(canvas, *this, Rect(0, 0, client.right, client.bottom));
  TTeItem* item = Item();
  if (!item) return;
  const TTeItem* hot = HotItem();
  for (int i = 0; i < item->Count(); ++i) {
    const TTeItem* child = item->Items(i);
    if (!child->Visible() || child->ItemRect().IsEmpty()) continue;
    if (drawOnly_ != 0 && child->Id() != drawOnly_) continue;
    DrawMenuItemOn(canvas, *this, *child, child == hot, active_, child->ItemRect());
  }
  if (ScrollBands()) {
    const int top = item->TopIndex();
    DrawMenuScrollButton(canvas, *this, scrollDirection_ == TTeScrollDirection::ksdUp, true, top > 0,
                         ScrollButtonRect(TTeScrollDirection::ksdUp));
    DrawMenuScrollButton(canvas, *this, scrollDirection_ == TTeScrollDirection::ksdDown, false,
                         top + item->ScrollCount() < item->Count(), ScrollButtonRect(TTeScrollDirection::ksdDown));
  }
}

// ---- the menu bar's view

TTeMenuBarView::TTeMenuBarView(TComponent* owner, TTeItem* item, TTeMenuSettingsPtr settings, HWND* bar)
    : TTeItemView(owner, item, nullptr, std::move(settings), TMenuOrientation::kmoHorizontal), bar_(bar) {}

// The bar only invalidates its window; it is drawn later when the window handles its paint
// message.
void TTeMenuBarView::RepaintAll() {
  if (HWND window = ControlHandle()) ::InvalidateRect(window, nullptr, TRUE);
}

// Invalidates just the item's client rectangle.
void TTeMenuBarView::RepaintItem(TTeItem& item) {
  HWND window = ControlHandle();
  if (!window) return;
  const TRect& r = item.ItemRect();
  const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
  ::InvalidateRect(window, &rect, TRUE);
}

// ---- the pop-up's view

TTePopupView::TTePopupView(TTePopupWindow* window, TTeItem* item, TTeItemView* parentView,
                           TTeMenuSettingsPtr settings)
    : TTeItemView(window, item, parentView, std::move(settings), TMenuOrientation::kmoVertical), window_(window) {}

// nullptr until the pop-up's handle exists; callers then skip timers, capture and painting.
HWND TTePopupView::ControlHandle() const {
  return window_ && window_->HandleAllocated() ? window_->Handle() : nullptr;
}

// Hidden levels get no canvas, so their repaints are skipped.
TCanvas* TTePopupView::ShownCanvas() const {
  HWND window = ControlHandle();
  if (!window || !::IsWindowVisible(window)) return nullptr;
  TCanvas& canvas = window_->Skin().Canvas();
  return canvas.HandleAllocated() ? &canvas : nullptr;
}

// A buffered or blended level is repainted through its skin, which composes
// the client on its buffer over the screen behind; a plain one is drawn on.
void TTePopupView::RepaintAll() {
  TCanvas* canvas = ShownCanvas();
  if (!canvas) return;
  TTePopupForm& skin = window_->Skin();
  if (skin.BuffersClient()) {
    skin.RepaintClientPart(skin.ClientRect());
    return;
  }
  Draw(*canvas);
}

// Items that do not belong to this level, or that have no rectangle, are ignored.
void TTePopupView::RepaintItem(TTeItem& item) {
  if (item.Parent() != Item() || item.ItemRect().IsEmpty()) return;
  TCanvas* canvas = ShownCanvas();
  if (!canvas) return;
  TTePopupForm& skin = window_->Skin();
  if (skin.BuffersClient()) {
    // Only the item is drawn again: its siblings' pixels in the buffer stay.
    struct TOnly {
      TTeItemView& view;
      std::uint32_t previous;
      ~TOnly() { view.SetDrawOnly(previous); }
    } only{*this, DrawOnly()};
    SetDrawOnly(item.Id());
    skin.RepaintClientPart(item.ItemRect());
    return;
  }
  DrawMenuItemOn(*canvas, *this, item, &item == HotItem(), Looping(), item.ItemRect());
}

// Any scroll button change repaints the whole level.
void TTePopupView::RepaintScrollButton(TTeScrollDirection) { RepaintAll(); }

void TTePopupView::Closed() {
  // Hidden at once: a menu closed by another one's opening must not stay on
  // the screen while the loops above it unwind.
  if (HWND window = ControlHandle()) ::ShowWindow(window, SW_HIDE);
}

}  // namespace kestrune
