/*
 * Runs the program-wide application object: one instance created on first use, owning a hidden
 * top-level window that carries the taskbar button and receives broadcasts. Messages to that
 * window pass through the hooks first, then the close, release and system-command cases, and
 * setting-change broadcasts go on to every framework window of the thread. Forms handed to
 * ReleaseForm are deleted later, from a posted message, once they are not inside their own message
 * handling. The loop filters each message through OnMessage and PreTranslateMessage before
 * dispatch, and errors end in OnException or a message box.
 */
#include "framework/win/Application.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Form.h"
#include "framework/win/HintWindow.h"
#include "framework/win/Timer.h"
#include "framework/win/WideText.h"
#include "framework/win/WindowClass.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TApplication)

namespace {

const char kApplicationWindowClass[] = "TApplication";

// The executable's file name without folder and extension: the title until
// the program sets one.
std::string ModuleTitle() {
  char path[MAX_PATH] = {};
  DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name(path, length);
  std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  std::size_t dot = name.rfind('.');
  // dot > 0 keeps a name that only starts with a dot; a path ending in Editor.exe gives Editor.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void Report(TApplication& application, TObject* sender, const std::exception& error) {
  if (application.OnException) {
    application.OnException(sender, error);
  } else {
    application.ShowException(error);
  }
}

}  // namespace

TApplication& Application() {
  // Built on the first call, which is when the title is read, and destroyed at program exit.
  static TApplication application(nullptr);
  return application;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner), title_(ModuleTitle()) {}

TApplication::~TApplication() {
  hintWindow_.reset();
  // The forms go while the window that owns theirs still exists.
  DestroyComponents();
  if (handle_) ::DestroyWindow(handle_);
}

void TApplication::Initialize() { Handle(); }

HWND TApplication::Handle() {
  if (handle_) return handle_;
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  EnsureWindowClass({kApplicationWindowClass, &TApplication::WndProc, 0, ::LoadCursor(nullptr, IDC_ARROW),
                     ::LoadIconA(instance, "MAINICON"), nullptr});
  // No size: the window is never seen, it only carries the taskbar button.
  int x = ::GetSystemMetrics(SM_CXSCREEN) / 2;
  int y = ::GetSystemMetrics(SM_CYSCREEN) / 2;
  TWindowParams params;
  params.Caption = AnsiToUtf16(title_);
  params.Style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
  params.X = x;
  params.Y = y;
  // handle_ is set only after creation returns, so messages sent during creation get default
  // processing in WndProc.
  handle_ = CreateClassWindow(kApplicationWindowClass, params);
  if (!handle_) throw EOutOfResources("Error creating the application window");
  return handle_;
}

LRESULT CALLBACK TApplication::WndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  TApplication& application = Application();
  try {
    if (application.handle_ == window) {
      application.WindowMessage(message);
      return message.Result;
    }
  } catch (...) {
    // Exceptions are reported and end here with result 0, so none leaves the window procedure.
    application.HandleException(&application);
    return 0;
  }
  return ::DefWindowProcW(window, msg, wParam, lParam);
}

namespace {

// The framework notice each platform broadcast becomes.
std::uint32_t NoticeOfBroadcast(UINT msg) {
  switch (msg) {
    case WM_SYSCOLORCHANGE: return CM_SYSCOLORCHANGE;
    case WM_SETTINGCHANGE: return CM_SETTINGCHANGE;
    case WM_THEMECHANGED: return CM_THEMECHANGED;
    case WM_DISPLAYCHANGE: return CM_DISPLAYCHANGE;
    // Zero means no notice, and WindowMessage then broadcasts nothing.
    default: return 0;
  }
}

BOOL CALLBACK NotifyFormWindow(HWND window, LPARAM data) {
  const auto& message = *reinterpret_cast<const TMessage*>(data);
  // Windows that are not framework controls are skipped; TRUE keeps the enumeration going.
  if (auto* control = TWinControl::FromHandle(window)) control->NotifyTree(message.Msg, message.WParam, message.LParam);
  return TRUE;
}

}  // namespace

void TApplication::WindowMessage(TMessage& message) {
  // A hook that sets handled ends all processing, default processing included, leaving Result as
  // the hook set it.
  if (RunHooks(message)) return;
  switch (message.Msg) {
    case WM_CLOSE:
      // Closing the application window closes the main form instead, and default processing is
      // skipped.
      if (TCustomForm* main = MainForm()) main->Close();
      return;
    case CM_RELEASE:
      FreeReleasedForms();
      return;
    case WM_SYSCOMMAND:
      if (SysCommand(message)) return;
      break;
    default:
      break;
  }
  // The notice goes out before default processing, which still runs for these messages.
  if (std::uint32_t notice = NoticeOfBroadcast(message.Msg)) BroadcastToForms(notice, message.WParam, message.LParam);
  message.Result = ::DefWindowProcW(handle_, message.Msg, message.WParam, message.LParam);
}

bool TApplication::RunHooks(TMessage& message) {
  // A hook may remove itself or others: walk a copy, skipping removed ones.
  const std::vector<TApplicationHook> hooks(hooks_.rbegin(), hooks_.rend());
  for (const TApplicationHook& hook : hooks) {
    if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) continue;
    bool handled = false;
    hook(message, handled);
    if (handled) return true;
  }
  return false;
}

void TApplication::HookMainWindow(TApplicationHook hook) {
  // Null hooks and duplicates are ignored, so one unhook removes a hook completely.
  if (hook && std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) hooks_.push_back(hook);
}

void TApplication::UnhookMainWindow(TApplicationHook hook) { std::erase(hooks_, hook); }

void TApplication::BroadcastToForms(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  TMessage message{msg, wParam, lParam, 0};
  ::EnumThreadWindows(::GetCurrentThreadId(), &NotifyFormWindow, reinterpret_cast<LPARAM>(&message));
}

// ---- released forms

void TApplication::ReleaseForm(TCustomForm& form) {
  // A form released twice is queued once.
  if (std::find(released_.begin(), released_.end(), &form) != released_.end()) return;
  released_.push_back(&form);
  // Freed some other way first, the form leaves the list.
  FreeNotification(&form);
  ::PostMessageA(Handle(), CM_RELEASE, 0, 0);
}

void TApplication::FreeReleasedForms() {
  std::vector<TCustomForm*> waiting;
  // Emptying released_ first means forms released during these deletions land in a fresh list.
  for (TCustomForm* form : std::exchange(released_, {})) {
    // Still inside one of its own messages (a nested loop below its window
    // procedure): freed on a later turn of the loop.
    if (form->MessageChain().Busy()) {
      waiting.push_back(form);
      continue;
    }
    RemoveFreeNotification(form);
    delete form;
  }
  if (waiting.empty()) return;
  released_.insert(released_.end(), waiting.begin(), waiting.end());
  // Not at once: the nested loop would spin on the message.
  TTimer& retry = OwnTimer(releaseRetryTimer_, TNotifyEvent::Bind<&TApplication::ReleaseRetryExpired>(this));
  // Retries every 10 ms while some forms are still busy.
  retry.SetInterval(10);
  retry.SetEnabled(true);
}

void TApplication::ReleaseRetryExpired(TObject*) {
  // Disabled before trying; FreeReleasedForms enables it again only if forms still wait.
  releaseRetryTimer_->SetEnabled(false);
  FreeReleasedForms();
}

TTimer& TApplication::OwnTimer(std::unique_ptr<TTimer>& timer, TNotifyEvent expired) {
  if (!timer) {
    timer = std::make_unique<TTimer>(nullptr);
    timer->SetEnabled(false);
    timer->OnTimer = expired;
  }
  return *timer;
}

void TApplication::SetTitle(const std::string& value) {
  title_ = value;
  // Before the window exists the title is only stored, and Handle uses it as the caption.
  if (handle_) ::SetWindowTextW(handle_, WideChars(AnsiToUtf16(value)));
}

void TApplication::RegisterMainForm(TCustomForm* form) {
  // The first form registered stays the main form until it is removed.
  if (!mainForm_) mainForm_ = form;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove && component == mainForm_) mainForm_ = nullptr;
  // A form freed while queued leaves released_, so it is not deleted twice.
  if (operation == TOperation::opRemove) std::erase(released_, component);
  if (operation == TOperation::opRemove && component == hintControl_) {
    // The control is on its way out: its links are going anyway.
    hintControl_ = nullptr;
    CancelHint();
  }
  inherited::Notification(component, operation);
}

// ---- the message loop

bool TApplication::ProcessMessage(MSG& msg) {
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    // false tells HandleMessage and ProcessMessages that the loop should stop.
    return false;
  }
  if (OnMessage) {
    bool handled = false;
    try {
      OnMessage(msg, handled);
    } catch (...) {
      // An OnMessage that throws is reported, and handled still decides whether the message goes
      // on.
      HandleException(this);
    }
    if (handled) return true;
  }
  if (PreTranslateMessage(msg)) return true;
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
  return true;
}

bool TApplication::HandleMessage() {
  MSG msg{};
  BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
  // On error GetMessageW returns -1, and the loop ends as if asked to quit.
  if (got == -1) {
    terminated_ = true;
    return false;
  }
  if (got == 0) msg.message = WM_QUIT;
  return ProcessMessage(msg);
}

void TApplication::ProcessMessages() {
  MSG msg{};
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // Stops at WM_QUIT, leaving later messages in the queue.
    if (!ProcessMessage(msg)) break;
  }
}

void TApplication::Run() {
  Handle();
  terminated_ = false;
  if (mainForm_ && !mainForm_->Visible()) mainForm_->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::Terminate() {
  // Terminated turns true when the loop meets WM_QUIT, so no stale quit
  // message is left for a later loop.
  ::PostQuitMessage(0);
}

// ---- errors and message boxes

void TApplication::HandleException(TObject* sender, std::exception_ptr error) noexcept {
  // A null exception pointer reports nothing.
  if (!error) return;
  try {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Report(*this, sender, e);
    } catch (...) {
      Report(*this, sender, Exception("Unknown exception"));
    }
  } catch (...) {
    // The error handler itself failed: there is nobody left to tell.
  }
}

void TApplication::ShowException(const std::exception& error) {
  MessageBox(error.what(), title_, MB_OK | MB_ICONERROR);
}

HWND TApplication::MessageBoxOwner() const {
  HWND active = ::GetActiveWindow();
  // The active window owns the box only if it is a framework window; otherwise the main form's
  // window if created, else the application window.
  if (active && TWinControl::FromHandle(active)) return active;
  if (mainForm_ && mainForm_->HandleAllocated()) return mainForm_->HandleIfAllocated();
  return handle_;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, UINT flags) {
  return ::MessageBoxA(MessageBoxOwner(), text.c_str(), caption.c_str(), flags);
}

}  // namespace kestrune
