/*
 * Skins a frame form's MDI client window. Attach puts a TSubclass link on the client so that
 * ClientMessage sees its messages first. It also takes off the client edge and creates themed
 * scroll bars through the skin; Detach undoes this. ClientMessage makes the square between the two
 * scroll bars a size grip for the frame: it hit-tests it, sets the cursor, forwards presses and
 * paints it. The window menu's drop-down handler is wrapped so that the list of children is
 * rebuilt before it runs. The list is also rebuilt when a child is created or destroyed, and
 * clicking an entry activates the child whose handle is in the entry's tag.
 */
#include "forms/win/MDIFrameSkin.h"

#include <vector>

#include "controls/win/TeSubScrollBar.h"
#include "forms/MDIWindowList.h"
#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuBar.h"
#include "forms/win/DefaultForm.h"
#include "framework/win/Form.h"

namespace kestrune {

namespace {

// The platform's north-west to south-east sizing arrow (IDC_SIZENWSE).
HCURSOR SizingCursor() { return ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32642)); }

// An empty rectangle for no window or a failed call, which the grip code treats as no grip.
TRect WindowRectOf(HWND window) {
  RECT r{};
  if (!window || !::GetWindowRect(window, &r)) return {};
  return Rect(r.left, r.top, r.right, r.bottom);
}

// The short casts keep negative coordinates on monitors left of or above the primary one: a low
// word of 0xFFF6 gives -10.
TPoint PointOf(LPARAM lParam) {
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace

TMDIFrameSkin::TMDIFrameSkin(TTeDefaultForm& skin, TCustomForm& form) : skin_(skin), form_(form) { Attach(); }

TMDIFrameSkin::~TMDIFrameSkin() {
  DisconnectMenu();
  Detach();
}

void TMDIFrameSkin::Attach() {
  HWND client = form_.ClientHandle();
  // Already linked to the client the form has now, so there is nothing to do. A new client handle
  // drops the old link first.
  if (client == client_ && link_.Installed()) return;
  Detach();
  if (!client || !::IsWindow(client)) return;
  client_ = client;
  const LONG_PTR exStyle = ::GetWindowLongPtrW(client, GWL_EXSTYLE);
  // Remembered so that Detach gives the edge back only when Attach took it; SetWindowPos below
  // makes the frame change take effect.
  edgeRemoved_ = (exStyle & WS_EX_CLIENTEDGE) != 0;
  if (edgeRemoved_) ::SetWindowLongPtrW(client, GWL_EXSTYLE, exStyle & ~WS_EX_CLIENTEDGE);
  link_ = TSubclass(client, TWndMethod::Bind<&TMDIFrameSkin::ClientMessage>(this));
  bars_ = std::make_unique<TTeSubScrollBar>(nullptr, client,
                                            [this](TComponent* owner) { return skin_.CreateScrollBar(owner); });
  ::SetWindowPos(client, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TMDIFrameSkin::Detach() {
  bars_.reset();
  link_.Remove();
  if (client_ && ::IsWindow(client_) && edgeRemoved_) {
    const LONG_PTR exStyle = ::GetWindowLongPtrW(client_, GWL_EXSTYLE);
    ::SetWindowLongPtrW(client_, GWL_EXSTYLE, exStyle | WS_EX_CLIENTEDGE);
    ::SetWindowPos(client_, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
  // Cleared so that a later Attach never matches a stale handle.
  client_ = nullptr;
  edgeRemoved_ = false;
}

bool TMDIFrameSkin::ChildMaximized() const {
  if (!client_) return false;
  BOOL maximized = FALSE;
  // The lParam receives whether the active child is maximized; with no active child the result is
  // false.
  const auto active = reinterpret_cast<HWND>(::SendMessageW(client_, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
  return active && maximized;
}

TRect TMDIFrameSkin::ScreenGripRect() const {
  if (!bars_) return {};
  TTeInplaceScrollBar* vertical = bars_->Vertical();
  TTeInplaceScrollBar* horizontal = bars_->Horizontal();
  if (!vertical || !horizontal || !vertical->HandleAllocated() || !horizontal->HandleAllocated()) return {};
  if (!::IsWindowVisible(vertical->Handle()) || !::IsWindowVisible(horizontal->Handle())) return {};
  const TRect v = WindowRectOf(vertical->Handle());
  const TRect h = WindowRectOf(horizontal->Handle());
  // The grip takes the vertical bar's columns and the horizontal bar's rows. For v =
  // (500,0,517,300) and h = (0,300,500,317) it is (500,300,517,317).
  const TRect grip = Rect(v.Left, h.Top, v.Right, h.Bottom);
  return grip.IsEmpty() ? TRect{} : grip;
}

TRect TMDIFrameSkin::SizeGripRect() const {
  const TRect grip = ScreenGripRect();
  if (grip.IsEmpty()) return {};
  const TRect frame = WindowRectOf(skin_.Handle());
  // In frame-window coordinates: with the frame at (100,50), the grip above becomes
  // (400,250,417,267).
  return Rect(grip.Left - frame.Left, grip.Top - frame.Top, grip.Right - frame.Left, grip.Bottom - frame.Top);
}

bool TMDIFrameSkin::GripAt(TPoint screen) const {
  // Only a sizeable frame has a grip.
  return skin_.Dragging().Sizeable() && ScreenGripRect().Contains(screen);
}

void TMDIFrameSkin::PaintGrip() {
  const TRect grip = ScreenGripRect();
  if (grip.IsEmpty() || !client_) return;
  HDC dc = ::GetWindowDC(client_);
  if (!dc) return;
  // The component paints with the frame window's origin.
  const TRect clientWindow = WindowRectOf(client_);
  const TRect frame = WindowRectOf(skin_.Handle());
  // The saved state undoes both the clip and the viewport shift on either path below.
  const int saved = ::SaveDC(dc);
  ::IntersectClipRect(dc, grip.Left - clientWindow.Left, grip.Top - clientWindow.Top, grip.Right - clientWindow.Left,
                      grip.Bottom - clientWindow.Top);
  ::SetViewportOrgEx(dc, frame.Left - clientWindow.Left, frame.Top - clientWindow.Top, nullptr);
  try {
    TCanvas canvas;
    canvas.SetHandle(dc);
    skin_.PaintSizeGrip(canvas);
    canvas.SetHandle(nullptr);
  } catch (...) {
    ::RestoreDC(dc, saved);
    ::ReleaseDC(client_, dc);
    // The DC is released before the error moves on, so none is leaked.
    throw;
  }
  ::RestoreDC(dc, saved);
  ::ReleaseDC(client_, dc);
}

void TMDIFrameSkin::ClientMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      // A maximized child covers the whole client: erasing would flash.
      if (ChildMaximized()) {
        // Non-zero tells the window that the background counts as erased.
        message.Result = 1;
        return;
      }
      break;
    case WM_NCHITTEST:
      // The default hit test runs first, and the grip overrides its answer.
      link_.CallPrevious(message);
      if (GripAt(PointOf(message.LParam))) message.Result = HTBOTTOMRIGHT;
      return;
    case WM_SETCURSOR:
      // Only for the client itself, not for a child's cursor request passed up.
      if (LOWORD(message.LParam) == HTBOTTOMRIGHT && reinterpret_cast<HWND>(message.WParam) == client_) {
        ::SetCursor(SizingCursor());
        message.Result = 1;
        return;
      }
      break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      // The grip sizes the frame: the press goes to the frame's own mouse
      // handling, which finds the grip at the same screen point.
      if (message.WParam == HTBOTTOMRIGHT && GripAt(PointOf(message.LParam))) {
        ::SendMessageW(skin_.Handle(), WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, message.LParam);
        // Handled here; the client's own handling never sees the press.
        message.Result = 0;
        return;
      }
      break;
    case WM_NCPAINT:
      link_.CallPrevious(message);
      PaintGrip();
      return;
    case WM_HSCROLL:
    case WM_VSCROLL:
      // The position word means something only for the thumb codes; the
      // client's own scrolling takes the whole word as the code, so a
      // position beside any other code would scroll it back to the start.
      if (LOWORD(message.WParam) != SB_THUMBPOSITION && LOWORD(message.WParam) != SB_THUMBTRACK) {
        // For example, SB_LINEDOWN with 50 in the high word becomes plain 1.
        message.WParam = LOWORD(message.WParam);
      }
      break;
    case WM_PARENTNOTIFY:
      link_.CallPrevious(message);
      // Runs after the default handling, so a created child is already listed and a destroyed one
      // is on its way out.
      if (LOWORD(message.WParam) == WM_CREATE || LOWORD(message.WParam) == WM_DESTROY) ChildrenChanged();
      return;
    default: break;
  }
  link_.CallPrevious(message);
}

// ---- the window list

void TMDIFrameSkin::SetWindowMenu(TTeItem* menu) {
  if (menu == windowMenu_) return;
  DisconnectMenu();
  ConnectMenu(menu);
}

void TMDIFrameSkin::ConnectMenu(TTeItem* menu) {
  windowMenu_ = menu;
  if (!menu) return;
  // The previous handler is kept; MenuDropDown calls it after rebuilding, and DisconnectMenu puts
  // it back.
  menuDropDown_ = menu->OnBeforeDropDown;
  menu->OnBeforeDropDown = TNotifyEvent::Bind<&TMDIFrameSkin::MenuDropDown>(this);
  RebuildWindowList();
}

void TMDIFrameSkin::DisconnectMenu() {
  if (windowMenu_) {
    // Restored only while our handler is still set, so a handler assigned later is not
    // overwritten.
    if (windowMenu_->OnBeforeDropDown == TNotifyEvent::Bind<&TMDIFrameSkin::MenuDropDown>(this)) {
      windowMenu_->OnBeforeDropDown = menuDropDown_;
    }
    // A menu being destroyed keeps its items.
    if (!windowMenu_->ComponentState().Contains(TComponentState::csDestroying)) RemoveWindowList(*windowMenu_);
  }
  windowMenu_ = nullptr;
  menuDropDown_ = {};
}

void TMDIFrameSkin::MenuDropDown(TObject* sender) {
  RebuildWindowList();
  menuDropDown_(sender);
}

// A child came or went: the list follows, so that a WindowMenu with no items
// of its own has children to open. Not while a menu shows its items.
void TMDIFrameSkin::ChildrenChanged() {
  // A maximized child that goes takes its buttons off the menu bar.
  PostMDIButtonsUpdate(&form_);
  if (!TTeItemView::Innermost()) RebuildWindowList();
}

void TMDIFrameSkin::RebuildWindowList() {
  if (!windowMenu_) return;
  std::vector<TMDIWindowEntry> entries;
  const TCustomForm* active = form_.ActiveMDIChild();
  // The walk stops at the first index that gives no child.
  for (int i = 0; TCustomForm* child = form_.MDIChildren(i); ++i) {
    // Only children with a window are listed, because each entry's tag is the window handle.
    if (!child->HandleAllocated()) continue;
    entries.push_back({child->WideCaption(), child == active, reinterpret_cast<std::intptr_t>(child->Handle())});
  }
  kestrune::RebuildWindowList(*windowMenu_, entries, TNotifyEvent::Bind<&TMDIFrameSkin::WindowItemClick>(this), random_);
}

void TMDIFrameSkin::WindowItemClick(TObject* sender) {
  auto* item = dynamic_cast<TTeItem*>(sender);
  if (!item || !client_) return;
  // The tag names a window only when it is still one of this client's.
  auto child = reinterpret_cast<HWND>(item->Tag());
  // A tag that is no longer a window, or belongs to another client, is ignored.
  if (!::IsWindow(child) || ::GetParent(child) != client_) return;
  // A minimized child is restored before it is activated.
  if (::IsIconic(child)) ::SendMessageW(client_, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
  ::SendMessageW(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
}

}  // namespace kestrune
