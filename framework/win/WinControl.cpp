#include "framework/win/WinControl.h"

#include <windowsx.h>

#include <algorithm>
#include <unordered_map>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Application.h"
#include "framework/win/ControlStateScope.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "framework/win/MouseCapture.h"
#include "framework/win/NonClientPaint.h"
#include "framework/win/WideText.h"
#include "framework/win/WindowClass.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TWinControl)

namespace {

// The controls of this thread's windows. Windows belong to the thread that
// made them, and so do the calls of their procedures.
std::unordered_map<HWND, TWinControl*>& ControlWindows() {
  thread_local std::unordered_map<HWND, TWinControl*> windows;
  return windows;
}

// The procedure of each wrapped platform class, by the name of the class
// registered for it.
std::unordered_map<std::string, WNDPROC>& WrappedProcedures() {
  static std::unordered_map<std::string, WNDPROC> procedures;
  return procedures;
}

// The control whose CreateWindowEx is running: its window is attached when its
// first message arrives (before WM_NCCREATE, some messages already come).
thread_local TWinControl* creatingControl = nullptr;

bool IsMouseButtonDown(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
         msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

bool IsMouseButtonUp(UINT msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

// A button went up and none is left down.
bool IsLastButtonUp(const TMessage& message) {
  const WPARAM buttons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
  return IsMouseButtonUp(message.Msg) && (message.WParam & buttons) == 0;
}

bool IsClientMouseMessage(UINT msg) { return msg == WM_MOUSEMOVE || IsMouseButtonDown(msg) || IsMouseButtonUp(msg); }

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
}

TWinControl::~TWinControl() {
  BeginDestruction();
  DestroyHandle();
  // The children outlive this object when an owner frees them later: they
  // must not come back to a parent that is gone.
  for (TControl* child : controls_) child->parent_ = nullptr;
  controls_.clear();
}

void TWinControl::BeforeDestruction() {
  if (parent_) {
    if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, true);
  }
  DestroyHandle();
  inherited::BeforeDestruction();
}

TWinControl* TWinControl::FromHandle(HWND window) {
  if (!window) return nullptr;
  const auto& windows = ControlWindows();
  auto it = windows.find(window);
  return it != windows.end() ? it->second : nullptr;
}

// ---- the window

HWND TWinControl::Handle() {
  HandleNeeded();
  return handle_;
}

void TWinControl::HandleNeeded() {
  if (handle_) return;
  if (parent_) parent_->HandleNeeded();
  // The parent's window may have made this one as its child.
  if (!handle_) CreateWnd();
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = text_;
  params.Style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (Visible()) params.Style |= WS_VISIBLE;
  if (!Enabled()) params.Style |= WS_DISABLED;
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  params.WndParent = parent_ ? parent_->Handle() : parentWindow_;
  params.WinClassName = ClassName();
  params.ClassCursor = ::LoadCursor(nullptr, IDC_ARROW);
}

void TWinControl::RegisterWindowClass(const TCreateParams& params) {
  if (params.PlatformClass.empty()) {
    EnsureWindowClass({params.WinClassName.c_str(), &TWinControl::StdWndProc, params.ClassStyle,
                       params.ClassCursor, nullptr, params.ClassBackground});
    return;
  }
  auto& wrapped = WrappedProcedures();
  if (wrapped.contains(params.WinClassName)) return;
  WNDPROC platformProcedure = WrapWindowClass(params.PlatformClass.c_str(), params.WinClassName.c_str(),
                                              &TWinControl::StdWndProc);
  wrapped.emplace(params.WinClassName, platformProcedure);
}

WNDPROC TWinControl::DefaultProcedureOf(const std::string& className) {
  const auto& wrapped = WrappedProcedures();
  auto it = wrapped.find(className);
  return it != wrapped.end() ? it->second : &::DefWindowProcW;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) && !params.WndParent) {
    throw Exception("Control '" + Name() + "' has no parent window");
  }
  RegisterWindowClass(params);
  defWndProc_ = DefaultProcedureOf(params.WinClassName);
  controlState_ += TControlStateFlag::csCreating;
  try {
    CreateWindowHandle(params);
  } catch (...) {
    controlState_ -= TControlStateFlag::csCreating;
    throw;
  }
  controlState_ -= TControlStateFlag::csCreating;
  if (!handle_) throw EOutOfResources("Error creating window " + params.WinClassName);
  UpdateBounds();
  CreateChildHandles();
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
  TWinControl* previous = std::exchange(creatingControl, this);
  HWND window = CreateClassWindow(params.WinClassName.c_str(), params);
  creatingControl = previous;
  // A window that got no message before returning is attached here.
  if (window && !handle_) AttachHandle(window);
}

void TWinControl::CreateChildHandles() {
  for (TControl* child : controls_) {
    if (auto* windowed = dynamic_cast<TWinControl*>(child)) windowed->HandleNeeded();
  }
}

void TWinControl::DestroyWnd() {
  text_ = GetText();
  if (handle_) ::DestroyWindow(handle_);
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  DestroyWnd();
  // A window destroyed by someone else's hand still lets go of this object.
  if (handle_) DetachHandle();
}

void TWinControl::RecreateWnd() {
  if (!handle_) return;
  DestroyHandle();
  HandleNeeded();
}

void TWinControl::AttachHandle(HWND window) {
  handle_ = window;
  ControlWindows()[window] = this;
}

void TWinControl::DetachHandle() {
  if (std::exchange(pressCapture_, false)) CaptureTakenFrom(handle_);
  ControlWindows().erase(handle_);
  handle_ = nullptr;
  mouseControl_ = nullptr;
  captureControl_ = nullptr;
  trackingLeave_ = false;
}

LRESULT CALLBACK TWinControl::StdWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FromHandle(window);
  if (!control && creatingControl && !creatingControl->handle_) {
    control = creatingControl;
    control->AttachHandle(window);
  }
  if (!control) return ::CallWindowProcW(DefaultProcedureOf(WindowClassName(window)), window, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  try {
    control->Perform(message);
  } catch (...) {
    Application().HandleException(control);
  }
  if (msg == WM_NCDESTROY && control->handle_ == window) control->DetachHandle();
  return message.Result;
}

// ---- messages

void TWinControl::DefWndProc(TMessage& message) {
  message.Result = ::CallWindowProcW(defWndProc_, handle_, message.Msg, message.WParam, message.LParam);
}

void TWinControl::DefaultHandler(TMessage& message) {
  bool notice = IsFrameworkNotice(message.Msg) || IsReflectedNotice(message.Msg);
  if (handle_ && !notice) DefWndProc(message);
}

void TWinControl::WndProc(TMessage& message) {
  // A drag carried by this window sees its messages first, before the
  // press's capture ends with the release.
  if (DragMessage(handle_, message)) return;
  if (IsClientMouseMessage(message.Msg)) {
    if (RouteMouseToChild(message)) return;
    // The control's own press: keep the mouse until the last button is up.
    // A control that does not capture (a platform button) keeps its own
    // capture: only a press that began one ends one.
    if (IsMouseButtonDown(message.Msg) && ControlStyle().Contains(TControlStyleFlag::csCaptureMouse)) {
      StartPressCapture();
    } else if (IsLastButtonUp(message)) {
      EndPressCapture();
    }
  }
  TControl::WndProc(message);
}

void TWinControl::Dispatch(TMessage& message) {
  if (DispatchInput(message)) return;
  switch (message.Msg) {
    case WM_PAINT:
      WMPaint(message);
      return;
    case WM_ERASEBKGND:
      WMEraseBkgnd(message);
      return;
    case WM_SETCURSOR:
      WMSetCursor(message);
      return;
    case WM_PRINT:
      WMPrint(message);
      return;
    case WM_WINDOWPOSCHANGED:
      WMWindowPosChanged(message);
      return;
    case WM_SHOWWINDOW:
      DefWndProc(message);
      // Child windows hear nothing when their parent shows or hides: the
      // notice goes down to every control inside.
      NotifyTree(CM_SHOWINGCHANGED, message.WParam ? 1 : 0);
      return;
    case WM_WINDOWPOSCHANGING:
      WMWindowPosChanging(message);
      return;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      SetMouseControl(nullptr);
      Perform(CM_MOUSELEAVE);
      DefWndProc(message);
      return;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(message.LParam) != handle_) {
        if (std::exchange(pressCapture_, false)) CaptureTakenFrom(handle_);
        LoseChildCapture();
      }
      DefWndProc(message);
      return;
    case WM_CONTEXTMENU:
      if (!RouteContextMenuToChild(message)) inherited::Dispatch(message);
      return;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (!ReflectToChild(message)) inherited::Dispatch(message);
      return;
    case CM_COLORCHANGED:
      NotifyControls(CM_PARENTCOLORCHANGED);
      return;
    case CM_FONTCHANGED:
      NotifyControls(CM_PARENTFONTCHANGED);
      return;
    default:
      inherited::Dispatch(message);
  }
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  inherited::GetChildren(proc, root);
  for (TControl* child : controls_) {
    if (child->Owner() == root) proc(child);
  }
}

void TWinControl::NotifyControls(UINT msg) {
  // A handler may add or remove children: walk a copy.
  std::vector<TControl*> children = controls_;
  for (TControl* child : children) {
    if (std::find(controls_.begin(), controls_.end(), child) != controls_.end()) child->Perform(msg);
  }
}

void TWinControl::NotifyTree(UINT msg, WPARAM wParam, LPARAM lParam) {
  Perform(msg, wParam, lParam);
  std::vector<TControl*> children = controls_;
  for (TControl* child : children) {
    if (std::find(controls_.begin(), controls_.end(), child) == controls_.end()) continue;
    if (auto* windowed = dynamic_cast<TWinControl*>(child))
      windowed->NotifyTree(msg, wParam, lParam);
    else
      child->Perform(msg, wParam, lParam);
  }
}

// ---- mouse

void TWinControl::StartPressCapture() {
  if (pressCapture_ || !handle_) return;
  pressCapture_ = true;
  BeginCapture(handle_);
}

void TWinControl::EndPressCapture() {
  if (std::exchange(pressCapture_, false)) EndCapture();
}

void TWinControl::LoseChildCapture() {
  TControl* lost = std::exchange(captureControl_, nullptr);
  if (!lost) return;
  // A press, a repeat or a drag of the windowless child ends here.
  lost->controlState_ -= TControlStateFlag::csLButtonDown;
  lost->controlState_ -= TControlStateFlag::csClicked;
  lost->Perform(CM_CAPTURELOST);
}

bool TWinControl::RouteMouseToChild(TMessage& message) {
  TPoint p{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  TControl* under = ControlAtPos(p);
  if (message.Msg == WM_MOUSEMOVE) {
    if (!MouseInControl()) Perform(CM_MOUSEENTER);
    TrackMouseLeave();
    SetMouseControl(under);
  }
  TControl* target = captureControl_ ? captureControl_ : under;
  // A press on the window's own surface keeps the pointer for the window
  // until it is let go, as one on a child keeps it for the child.
  if (!captureControl_ && pressCapture_ && !IsMouseButtonDown(message.Msg)) target = nullptr;
  if (!target) return false;
  if (IsMouseButtonDown(message.Msg) && target->ControlStyle().Contains(TControlStyleFlag::csCaptureMouse)) {
    captureControl_ = target;
    StartPressCapture();
  }
  if (IsLastButtonUp(message) && captureControl_) {
    // Let go before the control's handlers run: a click may open a modal loop.
    captureControl_ = nullptr;
    EndPressCapture();
  }
  TMessage local = message;
  local.LParam = MAKELPARAM(p.X - target->Left(), p.Y - target->Top());
  target->Perform(local);
  message.Result = local.Result;
  // What the platform does after a right click on a window of its own.
  if (message.Msg == WM_RBUTTONUP && handle_) {
    POINT screen{p.X, p.Y};
    ::ClientToScreen(handle_, &screen);
    ::SendMessageA(handle_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle_), MAKELPARAM(screen.x, screen.y));
  }
  return true;
}

bool TWinControl::ReflectToChild(TMessage& message) {
  if (message.LParam == 0) return false;  // a menu's or accelerator's command
  HWND from = message.Msg == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(message.LParam)->hwndFrom
                                       : reinterpret_cast<HWND>(message.LParam);
  TWinControl* child = from != handle_ ? FromHandle(from) : nullptr;
  if (!child) return false;
  message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
  // A control that does not choose its colours leaves them to the platform.
  const bool colours = message.Msg == WM_CTLCOLOREDIT || message.Msg == WM_CTLCOLORSTATIC;
  return !colours || message.Result != 0;
}

bool TWinControl::RouteContextMenuToChild(TMessage& message) {
  POINT p{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  if ((p.x == -1 && p.y == -1) || !handle_) return false;
  ::ScreenToClient(handle_, &p);
  TControl* child = ControlAtPos({p.x, p.y});
  if (!child) return false;
  message.Result = child->Perform(WM_CONTEXTMENU, message.WParam, message.LParam);
  return message.Result != 0;
}

void TWinControl::TrackMouseLeave() {
  if (trackingLeave_ || !handle_) return;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = handle_;
  trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
}

void TWinControl::SetMouseControl(TControl* control) {
  if (control == mouseControl_) return;
  TControl* previous = std::exchange(mouseControl_, control);
  if (previous) previous->Perform(CM_MOUSELEAVE);
  // The leave handler may have removed the new one.
  if (control && control == mouseControl_) control->Perform(CM_MOUSEENTER);
}

void TWinControl::WMSetCursor(TMessage& message) {
  if (reinterpret_cast<HWND>(message.WParam) == handle_ && LOWORD(message.LParam) == HTCLIENT) {
    POINT pos{};
    ::GetCursorPos(&pos);
    ::ScreenToClient(handle_, &pos);
    TControl* control = captureControl_ ? captureControl_ : ControlAtPos({pos.x, pos.y}, true);
    TCursor cursor = control && control->Cursor() != crDefault ? control->Cursor() : Cursor();
    if (cursor != crDefault) {
      ::SetCursor(CursorHandle(cursor));
      message.Result = TRUE;
      return;
    }
  }
  DefWndProc(message);
}

// ---- children

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return controls_[static_cast<std::size_t>(index)];
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* child = *it;
    if (dynamic_cast<TWinControl*>(child)) continue;
    if (!child->Visible() || (!child->Enabled() && !allowDisabled)) continue;
    if (child->BoundsRect().Contains(p)) return child;
  }
  return nullptr;
}

void TWinControl::InsertControl(TControl& control) {
  controls_.push_back(&control);
  control.parent_ = this;
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) tabList_.push_back(windowed);
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
    if (handle_ && !ComponentState().Contains(TComponentState::csLoading) &&
        !control.ComponentState().Contains(TComponentState::csLoading)) {
      windowed->HandleNeeded();
    }
  } else {
    control.Invalidate();
  }
  Perform(CM_CONTROLLISTCHANGE, 1, reinterpret_cast<LPARAM>(&control));
}

void TWinControl::RemoveControl(TControl& control) {
  Perform(CM_CONTROLLISTCHANGE, 0, reinterpret_cast<LPARAM>(&control));
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
    // The form lets go of the focus inside it before its window goes.
    if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(windowed, true);
    windowed->DestroyHandle();
  } else {
    control.Invalidate();
  }
  if (mouseControl_ == &control) mouseControl_ = nullptr;
  if (captureControl_ == &control) {
    LoseChildCapture();
    EndPressCapture();
  }
  std::erase(controls_, &control);
  // By address: a windowed child on its way out is no TWinControl any more.
  std::erase_if(tabList_, [&](TWinControl* child) { return static_cast<TControl*>(child) == &control; });
  control.parent_ = nullptr;
  if (control.Align() != TAlign::alNone && control.Visible()) Realign();
}

// ---- geometry

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (!handle_) {
    TControl::SetBounds(left, top, width, height);
    return;
  }
  TSize size = CheckNewSize(width, height);
  width = size.Cx;
  height = size.Cy;
  if (left == Left() && top == Top() && width == Width() && height == Height()) return;
  ::SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  // The window reports where it went (WM_WINDOWPOSCHANGED); read it again in
  // case that message was kept from this control.
  UpdateBounds();
}

void TWinControl::UpdateBounds() {
  if (!handle_) return;
  RECT r{};
  ::GetWindowRect(handle_, &r);
  if (::GetWindowLongPtrA(handle_, GWL_STYLE) & WS_CHILD) {
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(handle_), reinterpret_cast<POINT*>(&r), 2);
  }
  bool resized = r.right - r.left != Width() || r.bottom - r.top != Height();
  bool moved = r.left != Left() || r.top != Top();
  UpdateBoundsFields(r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (resized || moved) BoundsChanged(resized);
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
  UpdateBounds();
  DefWndProc(message);
}

TRect TWinControl::ClientRect() const {
  if (!handle_) return TControl::ClientRect();
  RECT r{};
  ::GetClientRect(handle_, &r);
  return Rect(r.left, r.top, r.right, r.bottom);
}

TPoint TWinControl::ClientOrigin() const {
  if (!handle_) return TControl::ClientOrigin();
  POINT p{0, 0};
  ::ClientToScreen(handle_, &p);
  return {p.x, p.y};
}

// ---- visibility, text

void TWinControl::SetVisible(bool value) {
  if (Visible() == value) return;
  TControl::SetVisible(value);
  if (handle_) ::ShowWindow(handle_, value ? SW_SHOWNOACTIVATE : SW_HIDE);
}

bool TWinControl::Showing() const {
  if (!handle_ || !Visible()) return false;
  return ::IsWindowVisible(handle_) != FALSE;
}

void TWinControl::SetEnabled(bool value) {
  if (Enabled() == value) return;
  TControl::SetEnabled(value);
  if (handle_) ::EnableWindow(handle_, value ? TRUE : FALSE);
}

std::u16string TWinControl::GetText() const { return handle_ ? WindowText(handle_) : text_; }

void TWinControl::SetText(const std::u16string& value) {
  if (GetText() == value) return;
  text_ = value;
  if (handle_) ::SetWindowTextW(handle_, WideChars(value));
  Perform(CM_TEXTCHANGED);
}

// ---- painting

void TWinControl::Invalidate() {
  if (handle_) ::InvalidateRect(handle_, nullptr, ControlStyle().Contains(TControlStyleFlag::csOpaque) ? FALSE : TRUE);
}

void TWinControl::Update() {
  if (handle_) ::UpdateWindow(handle_);
}

void TWinControl::WMPaint(TMessage& message) {
  if (message.WParam != 0) {
    PaintHandler(reinterpret_cast<HDC>(message.WParam));
    return;
  }
  TPaintDC dc(handle_);
  if (doubleBuffered_) {
    PaintBuffered(dc.get(), dc.UpdateRect());
  } else {
    PaintHandler(dc.get());
  }
}

void TWinControl::PaintHandler(HDC dc) {
  {
    TSavedDC saved(dc);
    PaintWindow(dc);
  }
  PaintControls(dc);
}

void TWinControl::PaintBuffered(HDC dc, const RECT& area) {
  int width = area.right - area.left;
  int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  TMemoryDC memory(::CreateCompatibleDC(dc));
  TBitmapHandle buffer(::CreateCompatibleBitmap(dc, width, height));
  if (!memory || !buffer) {
    // No memory for a buffer: paint directly rather than not at all.
    FillBackground(dc);
    PaintHandler(dc);
    return;
  }
  TSelectedObject selected(memory.get(), buffer.get());
  // The buffer's (0, 0) is the corner of the area: client coordinates still apply.
  ::SetWindowOrgEx(memory.get(), area.left, area.top, nullptr);
  FillBackground(memory.get());
  PaintHandler(memory.get());
  ::BitBlt(dc, area.left, area.top, width, height, memory.get(), area.left, area.top, SRCCOPY);
}

void TWinControl::SetDoubleBuffered(bool value) {
  if (doubleBuffered_ == value) return;
  doubleBuffered_ = value;
  Invalidate();
}

void TWinControl::DescribeProperties(TPropertyList& list) {
  list.Bool("DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered).Default(false);
  list.Int("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
  list.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
  list.Event("OnEnter", &TWinControl::OnEnter);
  list.Event("OnExit", &TWinControl::OnExit);
  list.Event("OnKeyDown", &TWinControl::OnKeyDown);
  list.Event("OnKeyPress", &TWinControl::OnKeyPress);
  list.Event("OnKeyUp", &TWinControl::OnKeyUp);
}

void TWinControl::PaintWindow(HDC dc) {
  // A window of a platform class paints itself; ours have nothing of their own.
  if (defWndProc_ != &::DefWindowProcW) {
    TMessage message{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
    DefWndProc(message);
  }
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
  // A buffered paint fills its own background.
  if (!doubleBuffered_) FillBackground(reinterpret_cast<HDC>(message.WParam));
  message.Result = 1;
}

void TWinControl::FillBackground(HDC dc) {
  if (ControlStyle().Contains(TControlStyleFlag::csOpaque)) return;
  if (ControlStyle().Contains(TControlStyleFlag::csParentBackground) && Parent()) {
    Parent()->PaintBackgroundFor(*this, dc);
    return;
  }
  RECT r{};
  ::GetClientRect(handle_, &r);
  TBrushHandle brush(::CreateSolidBrush(PlatformColor(Color())));
  ::FillRect(dc, &r, brush.get());
}

namespace {

// Moves dc's origin by (dx, dy) device units.
void OffsetOrigin(HDC dc, int dx, int dy) {
  POINT origin{};
  ::GetViewportOrgEx(dc, &origin);
  ::SetViewportOrgEx(dc, origin.x + dx, origin.y + dy, nullptr);
}

}  // namespace

// Where the client area starts inside the window, and the window's size;
// no offset and the control's own size while there is no window.
TWinControl::TNonClientLayout TWinControl::NonClientLayout() const {
  HWND window = HandleIfAllocated();
  if (!window) return {TPoint{0, 0}, TPoint{Width(), Height()}};
  RECT bounds{};
  POINT clientOrigin{0, 0};
  ::GetWindowRect(window, &bounds);
  ::ClientToScreen(window, &clientOrigin);
  return {TPoint{clientOrigin.x - bounds.left, clientOrigin.y - bounds.top},
          TPoint{bounds.right - bounds.left, bounds.bottom - bounds.top}};
}

// The frame, caption and edges as the window draws them itself (or as a
// subclass drawing the frame does), kept out of the client area.
void TWinControl::PaintNonClientTo(HDC dc, const TNonClientLayout& layout) {
  if (!HandleAllocated()) return;  // no frame yet, and none made for a copy
  const TRect client = ClientRect();
  const bool hasFrame = layout.ClientOffset.X != 0 || layout.ClientOffset.Y != 0 ||
                        layout.WindowSize.X != client.Width() || layout.WindowSize.Y != client.Height();
  if (!hasFrame) return;
  TSavedDC saved(dc);
  ::IntersectClipRect(dc, 0, 0, layout.WindowSize.X, layout.WindowSize.Y);
  ::ExcludeClipRect(dc, layout.ClientOffset.X, layout.ClientOffset.Y, layout.ClientOffset.X + client.Width(),
                    layout.ClientOffset.Y + client.Height());
  ::SendMessageA(Handle(), WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_NONCLIENT);
}

// The platform leaves the non-client part of a printed window out: it is
// drawn here, and what else was asked for goes on to the window's own
// procedure. A subclass that draws its own frame answers before this.
void TWinControl::WMPrint(TMessage& message) {
  if ((message.LParam & PRF_CHECKVISIBLE) && !::IsWindowVisible(handle_)) return;
  if (message.LParam & PRF_NONCLIENT) {
    PrintNonClient(handle_, reinterpret_cast<HDC>(message.WParam));
    message.LParam &= ~static_cast<LPARAM>(PRF_NONCLIENT);
  }
  if (message.LParam & ~static_cast<LPARAM>(PRF_CHECKVISIBLE)) DefWndProc(message);
}

void TWinControl::PaintTo(HDC dc, int x, int y) {
  TStateFlagScope copy(*this, TControlStateFlag::csPaintCopy);
  TSavedDC saved(dc);
  OffsetOrigin(dc, x, y);
  const TNonClientLayout layout = NonClientLayout();
  PaintNonClientTo(dc, layout);
  OffsetOrigin(dc, layout.ClientOffset.X, layout.ClientOffset.Y);
  const TRect client = ClientRect();
  ::IntersectClipRect(dc, 0, 0, client.Width(), client.Height());
  FillBackground(dc);
  PaintHandler(dc);
  std::vector<TControl*> children = controls_;
  for (TControl* child : children) {
    auto* windowed = dynamic_cast<TWinControl*>(child);
    if (!windowed || !windowed->Visible()) continue;
    if (std::find(controls_.begin(), controls_.end(), child) == controls_.end()) continue;
    windowed->PaintTo(dc, windowed->Left(), windowed->Top());
  }
}

void TWinControl::PaintBackgroundFor(TControl& child, HDC dc) {
  if (child.Width() <= 0 || child.Height() <= 0) return;
  TParentPaintingScope painting(child);
  TStateFlagScope copy(child, TControlStateFlag::csPaintCopy);
  TSavedDC saved(dc);
  OffsetOrigin(dc, -child.Left(), -child.Top());
  FillBackground(dc);
  {
    TSavedDC own(dc);
    PaintWindow(dc);
  }
  // The windowless children below child show through it too.
  std::vector<TControl*> below;
  for (TControl* sibling : controls_) {
    if (sibling == &child) break;
    below.push_back(sibling);
  }
  PaintControlList(dc, below);
}

void TWinControl::PaintControls(HDC dc, TControl* first) {
  // A child's paint handler may change the list: walk a copy.
  std::vector<TControl*> children = controls_;
  if (first) {
    auto it = std::find(children.begin(), children.end(), first);
    children.erase(children.begin(), it == children.end() ? it : std::next(it));
  }
  PaintControlList(dc, children);
}

void TWinControl::PaintControlList(HDC dc, const std::vector<TControl*>& children) {
  for (TControl* child : children) {
    if (std::find(controls_.begin(), controls_.end(), child) == controls_.end()) continue;
    if (dynamic_cast<TWinControl*>(child) || !child->Visible()) continue;
    TRect bounds = child->BoundsRect();
    RECT r{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
    if (bounds.IsEmpty() || !::RectVisible(dc, &r)) continue;
    TSavedDC saved(dc);
    OffsetOrigin(dc, bounds.Left, bounds.Top);
    ::IntersectClipRect(dc, 0, 0, bounds.Width(), bounds.Height());
    child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  }
}

}  // namespace kestrune
