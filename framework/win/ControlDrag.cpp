// Dragging a control onto another: the source's window carries the drag
// through its mouse messages (it holds the mouse while the button is down),
// the control under the pointer is asked whether it takes the source, and a
// release drops it there. Escape and a capture taken away cancel.
#include <windows.h>
#include <windowsx.h>

#include <cstdlib>
#include <utility>

#include "framework/core/Properties.h"
#include "framework/win/Control.h"
#include "framework/win/MouseCapture.h"
#include "framework/win/WinControl.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TDragMode) {
  static const TEnumInfo info("TDragMode", {"dmManual", "dmAutomatic"});
  return info;
}

namespace {
struct TDragSession {
  TControl* Source = nullptr;
  // The window whose mouse messages carry the drag.
  HWND Window = nullptr;
  bool Started = false;
  bool OwnCapture = false;
  POINT Start{};  // screen
  int Threshold = 0;
  TControl* Target = nullptr;
  bool Accepted = false;
};
}  // namespace

// The one drag of the process and its steps; a friend of TControl for the
// protected drag operations.
class TControlDrag {
public:
  static void Begin(TControl& source, bool immediate, int threshold);
  static void End(bool drop, POINT at);
  static bool Message(HWND window, TMessage& message);
  static void Gone(const TControl& control);
  static bool Dragging(const TControl& control) { return session_.Source == &control && session_.Started; }
  static bool Carrying(const TControl& control) { return session_.Source == &control; }

private:
  static void Start(POINT at);
  static void Move(POINT at);
  static void Leave(POINT at);
  static bool Ask(TControl& target, POINT at, TDragOverState state);
  static POINT Screen(HWND window, LPARAM lParam);

  static inline TDragSession session_;
};

namespace {

HWND MessageWindow(const TControl& control) {
  for (const TControl* c = &control; c; c = c->Parent()) {
    if (const auto* windowed = dynamic_cast<const TWinControl*>(c)) return windowed->HandleIfAllocated();
  }
  return nullptr;
}

// The framework's control under a screen point: the windowed control whose
// window is there, or its windowless child at the point.
TControl* ControlAtScreen(POINT p) {
  TWinControl* windowed = nullptr;
  for (HWND w = ::WindowFromPoint(p); w && !windowed; w = ::GetParent(w)) windowed = TWinControl::FromHandle(w);
  if (!windowed) return nullptr;
  TControl* child = windowed->ControlAtPos(windowed->ScreenToClient({p.x, p.y}));
  if (child && !dynamic_cast<TWinControl*>(child)) return child;
  return windowed;
}

int PlatformDragDistance() { return std::max(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG)); }

}  // namespace

POINT TControlDrag::Screen(HWND window, LPARAM lParam) {
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::ClientToScreen(window, &p);
  return p;
}

void TControlDrag::Begin(TControl& source, bool immediate, int threshold) {
  if (session_.Source) return;  // one drag at a time
  const HWND window = MessageWindow(source);
  if (!window) return;
  session_ = {};
  session_.Source = &source;
  session_.Window = window;
  session_.Threshold = threshold < 0 ? PlatformDragDistance() : threshold;
  ::GetCursorPos(&session_.Start);
  // A press already holds the mouse for the window; otherwise the drag takes it.
  if (::GetCapture() != window) {
    BeginCapture(window);
    session_.OwnCapture = true;
  }
  if (immediate) Start(session_.Start);
}

void TControlDrag::Start(POINT at) {
  session_.Started = true;
  session_.Source->DoStartDrag();
  if (session_.Source) Move(at);
}

bool TControlDrag::Ask(TControl& target, POINT at, TDragOverState state) {
  bool accept = false;
  const TPoint p = target.ScreenToClient({at.x, at.y});
  target.DragOver(session_.Source, p.X, p.Y, state, accept);
  return accept;
}

void TControlDrag::Leave(POINT at) {
  TControl* target = std::exchange(session_.Target, nullptr);
  session_.Accepted = false;
  if (target) Ask(*target, at, TDragOverState::dsDragLeave);
}

void TControlDrag::Move(POINT at) {
  TControl* target = ControlAtScreen(at);
  if (target != session_.Target) {
    Leave(at);
    if (!session_.Source || !target) return;
    session_.Target = target;
    session_.Accepted = Ask(*target, at, TDragOverState::dsDragEnter);
  } else if (target) {
    session_.Accepted = Ask(*target, at, TDragOverState::dsDragMove);
  }
  ::SetCursor(CursorHandle(session_.Accepted ? crDrag : crNoDrop));
}

void TControlDrag::End(bool drop, POINT at) {
  TControl* source = session_.Source;
  if (!source) return;
  const bool started = session_.Started;
  TControl* target = drop && started && session_.Accepted ? session_.Target : nullptr;
  const bool ownCapture = session_.OwnCapture;
  // The session ends first: a handler may start the next drag.
  if (!target) Leave(at);
  session_ = {};
  if (ownCapture) EndCapture();
  if (!started) return;
  TPoint p{};
  if (target) {
    p = target->ScreenToClient({at.x, at.y});
    target->DragDrop(source, p.X, p.Y);
  }
  source->DoEndDrag(target, p.X, p.Y);
}

bool TControlDrag::Message(HWND window, TMessage& message) {
  if (!session_.Source || window != session_.Window) return false;
  switch (message.Msg) {
    case WM_MOUSEMOVE: {
      const POINT at = Screen(window, message.LParam);
      if (!session_.Started) {
        if (std::abs(at.x - session_.Start.x) < session_.Threshold &&
            std::abs(at.y - session_.Start.y) < session_.Threshold) {
          return false;
        }
        Start(at);
        return true;
      }
      Move(at);
      return true;
    }
    case WM_LBUTTONUP:
      // The release also goes on as usual: it ends the press and its capture.
      End(true, Screen(window, message.LParam));
      return false;
    case WM_KEYDOWN:
      if (message.WParam != VK_ESCAPE || !session_.Started) return false;
      End(false, {});
      return true;
    case WM_CANCELMODE:
      End(false, {});
      return false;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(message.LParam) != window) End(false, {});
      return false;
    default:
      return false;
  }
}

void TControlDrag::Gone(const TControl& control) {
  if (session_.Target == &control) {
    session_.Target = nullptr;
    session_.Accepted = false;
  }
  if (session_.Source != &control) return;
  const bool ownCapture = session_.OwnCapture;
  session_ = {};
  if (ownCapture) EndCapture();
}

// ---- TControl

void TControl::BeginDrag(bool immediate, int threshold) { TControlDrag::Begin(*this, immediate, threshold); }

bool TControl::Dragging() const { return TControlDrag::Dragging(*this); }

void TControl::EndDrag(bool drop) {
  if (!TControlDrag::Carrying(*this)) return;
  POINT at{};
  ::GetCursorPos(&at);
  TControlDrag::End(drop, at);
}

void TControl::DoStartDrag() { OnStartDrag(this); }

void TControl::DragOver(TObject* source, int x, int y, TDragOverState state, bool& accept) {
  accept = OnDragOver.Assigned();
  if (accept) OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }

void TControl::DoEndDrag(TObject* target, int x, int y) { OnEndDrag(this, target, x, y); }

bool DragMessage(HWND window, TMessage& message) { return TControlDrag::Message(window, message); }

void DragControlGone(const TControl& control) { TControlDrag::Gone(control); }

}  // namespace kestrune
