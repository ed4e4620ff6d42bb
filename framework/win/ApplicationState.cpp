// The application as a whole: minimized and restored with all its forms,
// its modal level, and what the message loop looks at before dispatching
// (keys for dialog navigation and mnemonics, pointer moves for hints).
#include <windowsx.h>

#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"

namespace kestrune {

namespace {

// The window is one of the application's forms (owned, directly or not, by
// the application window).
bool OwnedBy(HWND window, HWND owner) {
  for (HWND w = ::GetWindow(window, GW_OWNER); w; w = ::GetWindow(w, GW_OWNER)) {
    if (w == owner) return true;
  }
  return false;
}

struct TOwnedSearch {
  HWND owner;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOwned(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<TOwnedSearch*>(search);
  if (window != s->owner && ::IsWindowVisible(window) && OwnedBy(window, s->owner)) s->found.push_back(window);
  return TRUE;
}

// The thread's visible windows owned by owner.
std::vector<HWND> VisibleOwnedWindows(HWND owner) {
  TOwnedSearch search{owner, {}};
  ::EnumThreadWindows(::GetCurrentThreadId(), &CollectOwned, reinterpret_cast<LPARAM>(&search));
  return std::move(search.found);
}

}  // namespace

// ---- minimize and restore

void TApplication::Minimize() {
  HWND window = Handle();
  if (!::IsIconic(window)) ::SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void TApplication::Restore() {
  HWND window = Handle();
  if (::IsIconic(window)) ::SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
}

bool TApplication::Minimized() const { return handle_ && ::IsIconic(handle_); }

void TApplication::DoMinimize() {
  HWND window = Handle();
  HWND active = ::GetActiveWindow();
  activeBeforeMinimize_ = active && OwnedBy(active, window) ? active : nullptr;
  // The platform leaves owned windows on the screen when their owner is
  // minimized: hide them here and bring them back on restore.
  minimizedForms_ = VisibleOwnedWindows(window);
  for (HWND form : minimizedForms_) ::ShowWindow(form, SW_HIDE);
  ::ShowWindow(window, SW_MINIMIZE);
  OnMinimize(this);
}

void TApplication::DoRestore() {
  HWND window = Handle();
  ::ShowWindow(window, SW_RESTORE);
  std::vector<HWND> forms = std::move(minimizedForms_);
  minimizedForms_.clear();
  for (HWND form : forms) {
    if (::IsWindow(form)) ::ShowWindow(form, SW_SHOWNA);
  }
  HWND active = std::exchange(activeBeforeMinimize_, nullptr);
  if (active && ::IsWindow(active) && ::IsWindowVisible(active)) {
    ::SetActiveWindow(active);
  } else if (mainForm_ && mainForm_->HandleAllocated() && ::IsWindowVisible(mainForm_->HandleIfAllocated())) {
    ::SetActiveWindow(mainForm_->HandleIfAllocated());
  }
  OnRestore(this);
}

bool TApplication::SysCommand(TMessage& message) {
  switch (message.WParam & 0xFFF0) {
    case SC_MINIMIZE:
      DoMinimize();
      message.Result = 0;
      return true;
    case SC_RESTORE:
      if (!::IsIconic(handle_)) return false;
      DoRestore();
      message.Result = 0;
      return true;
    default:
      return false;
  }
}

// ---- modal state

void TApplication::ModalStarted() {
  ++modalLevel_;
  if (modalLevel_ == 1) OnModalBegin(this);
}

void TApplication::ModalFinished() {
  if (modalLevel_ == 0) return;
  --modalLevel_;
  if (modalLevel_ == 0) OnModalEnd(this);
}

// ---- before dispatch

bool TApplication::PreTranslateMessage(MSG& msg) {
  try {
    IsHintMsg(msg);
    return IsKeyMsg(msg) || IsMDIMsg(msg);
  } catch (...) {
    HandleException(this);
    return true;
  }
}

bool TApplication::IsKeyMsg(MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  TWinControl* control = TWinControl::FromHandle(msg.hwnd);
  // A platform window inside a control (the edit of a combo box) speaks for it.
  if (!control && msg.hwnd) control = TWinControl::FromHandle(::GetParent(msg.hwnd));
  return control && control->Perform(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

// Ctrl+F4 and Ctrl+F6 in an MDI child are the MDI client's keys, after the
// child's own controls and menus have had their chance.
bool TApplication::IsMDIMsg(MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  for (HWND window = msg.hwnd; window != nullptr; window = ::GetParent(window)) {
    auto* form = dynamic_cast<TCustomForm*>(TWinControl::FromHandle(window));
    if (form == nullptr) continue;
    if (form->FormStyle() != TFormStyle::fsMDIChild) return false;
    HWND client = ::GetParent(window);
    return client != nullptr && ::TranslateMDISysAccel(client, &msg) != FALSE;
  }
  return false;
}

}  // namespace kestrune
