// A form's window state, style (stay-on-top, MDI frame and child),
// translucency, and the size limits it gives the platform.
#include <algorithm>

#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "framework/win/Canvas.h"
#include "framework/win/Form.h"
#include "framework/win/Menus.h"

namespace kestrune {

// Routes the form's own messages to their handlers; true when the message was one of these and its
// handler ran, false leaves it to the caller.
bool TCustomForm::DispatchFormMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATE:
      WMActivate(message);
      return true;
    case CM_DIALOGKEY:
      CMDialogKey(message);
      return true;
    case WM_GETMINMAXINFO:
      WMGetMinMaxInfo(message);
      return true;
    case WM_SIZE:
      WMSize(message);
      return true;
    case WM_MDIACTIVATE:
      WMMDIActivate(message);
      return true;
    // The bar was built anew, so the MDI client is handed its new bar and window list.
    case CM_MENUCHANGED:
      ApplyWindowMenu();
      return true;
    default:
      return false;
  }
}

// ---- window state

TWindowState TCustomForm::WindowState() const {
  // Without a visible window the stored state is answered; once visible, the platform's real state
  // is, so a minimize done by the user is seen.
  HWND window = HandleIfAllocated();
  if (!window || !::IsWindowVisible(window)) return windowState_;
  if (::IsIconic(window)) return TWindowState::wsMinimized;
  if (::IsZoomed(window)) return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

void TCustomForm::SetWindowState(TWindowState value) {
  windowState_ = value;
  HWND window = HandleIfAllocated();
  // A hidden form only keeps the value in windowState_, which WindowState answers while the window
  // is hidden.
  if (window && Visible() && ::IsWindowVisible(window)) ::ShowWindow(window, ShowCommand());
}

int TCustomForm::ShowCommand() const {
  switch (windowState_) {
    case TWindowState::wsMinimized: return SW_SHOWMINIMIZED;
    case TWindowState::wsMaximized: return SW_SHOWMAXIMIZED;
    default: return SW_SHOWNORMAL;
  }
}

// Other size kinds, such as SIZE_MAXSHOW, leave the stored state as it was.
void TCustomForm::WMSize(TMessage& message) {
  switch (message.WParam) {
    case SIZE_MINIMIZED: windowState_ = TWindowState::wsMinimized; break;
    case SIZE_MAXIMIZED: windowState_ = TWindowState::wsMaximized; break;
    case SIZE_RESTORED: windowState_ = TWindowState::wsNormal; break;
    default: break;
  }
  DefWndProc(message);
  // The platform's frame procedure has just given the MDI client the whole
  // client area, over the aligned controls.
  if (clientHandle_) Realign();
}

// DefWndProc fills the platform's defaults first; only positive limits replace them, so zero means
// no limit. Example: MinWidth 200 and MaxWidth 0 give a minimum track width of 200 and keep the
// platform's maximum.
void TCustomForm::WMGetMinMaxInfo(TMessage& message) {
  DefWndProc(message);
  auto* info = reinterpret_cast<MINMAXINFO*>(message.LParam);
  if (!info) return;
  const TSizeLimits& limits = Constraints().Limits();
  if (limits.MinWidth > 0) info->ptMinTrackSize.x = limits.MinWidth;
  if (limits.MinHeight > 0) info->ptMinTrackSize.y = limits.MinHeight;
  if (limits.MaxWidth > 0) info->ptMaxTrackSize.x = limits.MaxWidth;
  if (limits.MaxHeight > 0) info->ptMaxTrackSize.y = limits.MaxHeight;
  // Zero tells the platform the message was handled.
  message.Result = 0;
}

// ---- style

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (formStyle_ == value) return;
  TFormStyle old = formStyle_;
  formStyle_ = value;
  // Going into or out of either MDI style needs a window of another kind, so it is made again.
  // Example: fsNormal to fsMDIForm recreates, while fsNormal to fsStayOnTop only moves the window
  // in or out of the topmost band.
  bool mdiChange = old == TFormStyle::fsMDIChild || old == TFormStyle::fsMDIForm ||
                   value == TFormStyle::fsMDIChild || value == TFormStyle::fsMDIForm;
  if (mdiChange) {
    RecreateWnd();
  } else {
    ApplyStayOnTop();
  }
}

void TCustomForm::ApplyStayOnTop() {
  HWND window = HandleIfAllocated();
  // A form placed on a parent is left out of the topmost band.
  if (!window || Parent()) return;
  bool onTop = formStyle_ == TFormStyle::fsStayOnTop;
  ::SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // An owned window may keep the style through the platform's call: a new
  // window is made without it then.
  bool isOnTop = (::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (isOnTop != onTop) RecreateWnd();
}

// ---- translucency

void TCustomForm::SetAlphaBlend(bool value) {
  if (alphaBlend_ == value) return;
  alphaBlend_ = value;
  ApplyLayeredAttributes();
}

void TCustomForm::SetAlphaBlendValue(int value) {
  // Clamped before the comparison: 300 becomes 255 and -5 becomes 0, and a clamped value equal to
  // the current one changes nothing.
  value = value < 0 ? 0 : (value > 255 ? 255 : value);
  if (alphaBlendValue_ == value) return;
  alphaBlendValue_ = value;
  ApplyLayeredAttributes();
}

void TCustomForm::SetTransparentColor(bool value) {
  if (transparentColor_ == value) return;
  transparentColor_ = value;
  ApplyLayeredAttributes();
}

void TCustomForm::SetTransparentColorValue(TColor value) {
  if (transparentColorValue_ == value) return;
  transparentColorValue_ = value;
  ApplyLayeredAttributes();
}

void TCustomForm::ApplyLayeredAttributes() {
  HWND window = HandleIfAllocated();
  // Only top-level windows can be layered.
  if (!window || (::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) return;
  LONG_PTR exStyle = ::GetWindowLongPtrA(window, GWL_EXSTYLE);
  if (alphaBlend_ || transparentColor_) {
    // The layered style is added only when it is missing.
    if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongPtrA(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    // Both effects can be on at once; the color key is passed every time but is only used when
    // LWA_COLORKEY is in the flags.
    DWORD flags = (alphaBlend_ ? LWA_ALPHA : 0) | (transparentColor_ ? LWA_COLORKEY : 0);
    ::SetLayeredWindowAttributes(window, PlatformColor(transparentColorValue_), static_cast<BYTE>(alphaBlendValue_),
                                 flags);
  } else if (exStyle & WS_EX_LAYERED) {
    ::SetWindowLongPtrA(window, GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
    ::RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

// ---- MDI

void TCustomForm::CreateMDIClient() {
  HWND frame = HandleIfAllocated();
  // Made once per frame window; DestroyWnd clears clientHandle_, so a recreated frame gets a new
  // client.
  if (!frame || clientHandle_) return;
  CLIENTCREATESTRUCT create{};
  // The id the client gives the first child's entry in its window list; later children follow
  // upward from it.
  create.idFirstChild = 0xFF00;
  RECT r{};
  ::GetClientRect(frame, &r);
  // Sized to the whole client area; AlignControls later moves it into the room the aligned
  // controls leave.
  clientHandle_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                    WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL |
                                        WS_VSCROLL,
                                    0, 0, r.right, r.bottom, frame, nullptr, ::GetModuleHandleW(nullptr), &create);
  // On failure the frame keeps its window, but it has no MDI client.
  if (!clientHandle_) throw EOutOfResources("Error creating the MDI client window");
  // The new client is given the bar and window list at once.
  ApplyWindowMenu();
}

void TCustomForm::AlignControls(TControl* control, TRect& rect) {
  inherited::AlignControls(control, rect);
  // Only an MDI frame has a client to place.
  if (!clientHandle_) return;
  // Below the aligned controls (a menu bar, a status bar), in the room they
  // leave.
  ::SetWindowPos(clientHandle_, HWND_BOTTOM, rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()),
                 SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TCustomForm::DestroyWnd() {
  // The platform would destroy the bar with the window; the menu keeps it.
  if (menu_ && menu_->WindowHandle() == HandleIfAllocated()) menu_->SetWindowHandle(nullptr);
  // The MDI client goes with the frame's window.
  clientHandle_ = nullptr;
  // A new client holds no list, so no spare list is handed over until a real one has been given
  // again.
  windowListGiven_ = false;
  HWND window = HandleIfAllocated();
  // A window made as an MDI child is destroyed through WM_MDIDESTROY to its client rather than
  // directly; the caption is saved to text_ first so a recreated window gets it back.
  if (window && formStyle_ == TFormStyle::fsMDIChild && (::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_MDICHILD)) {
    MergeMenu(false);
    // The client keeps a list of its children: it destroys them itself.
    text_ = GetText();
    ::SendMessageA(::GetParent(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    return;
  }
  inherited::DestroyWnd();
}

void TCustomForm::DefWndProc(TMessage& message) {
  HWND window = HandleIfAllocated();
  // A frame answers through DefFrameProcW and an MDI child with no Parent through
  // DefMDIChildProcW; every other form uses the inherited procedure.
  if (window && clientHandle_) {
    message.Result = ::DefFrameProcW(window, clientHandle_, message.Msg, message.WParam, message.LParam);
  } else if (window && formStyle_ == TFormStyle::fsMDIChild && !Parent()) {
    message.Result = ::DefMDIChildProcW(window, message.Msg, message.WParam, message.LParam);
  } else {
    inherited::DefWndProc(message);
  }
}

int TCustomForm::MDIChildCount() const {
  int count = 0;
  // Each probe walks the client's children from the start, so counting n children takes about n
  // squared steps.
  for (int i = 0; MDIChildren(i); ++i) ++count;
  return count;
}

TCustomForm* TCustomForm::MDIChildren(int index) const {
  if (!clientHandle_ || index < 0) return nullptr;
  // Walks the client's child windows in z-order; windows that are not MDI-child forms are skipped
  // and do not count toward index.
  for (HWND child = ::GetWindow(clientHandle_, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    auto* form = dynamic_cast<TCustomForm*>(TWinControl::FromHandle(child));
    if (!form || form->FormStyle() != TFormStyle::fsMDIChild) continue;
    if (index-- == 0) return form;
  }
  return nullptr;
}

TCustomForm* TCustomForm::MDIFrame() const {
  // A form placed on a parent is never treated as an MDI child.
  if (formStyle_ != TFormStyle::fsMDIChild || Parent()) return nullptr;
  // A child window lives in the client, whose parent is the frame.
  if (HWND window = HandleIfAllocated()) {
    // Once the window exists, the frame is the parent of the MDI client that holds it.
    if (auto* frame = dynamic_cast<TCustomForm*>(TWinControl::FromHandle(::GetParent(::GetParent(window))))) {
      return frame;
    }
  }
  // Before that: the owning form when it is a frame, else the main form.
  auto* frame = dynamic_cast<TCustomForm*>(Owner());
  if (!frame || frame->FormStyle() != TFormStyle::fsMDIForm) frame = Application().MainForm();
  // A main form that is itself the child answers null, not itself.
  return frame != this ? frame : nullptr;
}

void TCustomForm::SendToMDIClient(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (clientHandle_) ::SendMessageA(clientHandle_, msg, wParam, lParam);
}

void TCustomForm::Cascade() { SendToMDIClient(WM_MDICASCADE, 0, 0); }

void TCustomForm::Tile() {
  SendToMDIClient(WM_MDITILE, tileMode_ == TTileMode::tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, 0);
}

void TCustomForm::ArrangeIcons() { SendToMDIClient(WM_MDIICONARRANGE, 0, 0); }

void TCustomForm::Next() { SendToMDIClient(WM_MDINEXT, 0, 0); }

// A nonzero lParam makes WM_MDINEXT activate the previous child instead of the next.
void TCustomForm::Previous() { SendToMDIClient(WM_MDINEXT, 0, 1); }

TCustomForm* TCustomForm::ActiveMDIChild() const {
  if (!clientHandle_) return nullptr;
  // When the active window is no form, the cast answers null.
  auto active = reinterpret_cast<HWND>(::SendMessageA(clientHandle_, WM_MDIGETACTIVE, 0, 0));
  return dynamic_cast<TCustomForm*>(TWinControl::FromHandle(active));
}

}  // namespace kestrune
