#pragma once
// TApplication: the process's message loop, its hidden owner window and its
// error handler.
//
// The application window is never seen: it owns the main form (so the form
// gets no taskbar button of its own) and carries the taskbar button, whose
// text is Title. Being a top-level window, it is also the one receiver of the
// platform's broadcasts (colours, settings, visual style, display), which it
// hands to every form as framework notices (CM_SYSCOLORCHANGE ...); and it
// frees released forms from the message loop. Every window procedure and timer callback of the framework
// catches what it raised and hands it to HandleException; nothing unwinds
// through the platform.
#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Colors.h"
#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Message.h"

namespace kestrune {

class TCustomForm;
class TControl;
class THintWindow;
class TClassInfo;
class TTimer;

using TExceptionEvent = TEvent<TObject*, const std::exception&>;
// Sees a message to the application window first; true keeps it from the
// window's own handling.
using TApplicationHook = TEvent<TMessage&, bool&>;
// Sees every message the application's loop takes from the queue, before it
// is translated and dispatched; true keeps it from going on.
using TMessageEvent = TEvent<MSG&, bool&>;

class TApplication : public TComponent {
  KESTRUNE_CLASS(TApplication, TComponent)
public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  // Makes the application window; called once at start-up (the other
  // members do it on demand as well).
  void Initialize();
  HWND Handle();

  // The taskbar button's text.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value);

  // Creates a form of class T owned by the application, filled from the
  // description stored for its class (see FormResources.h), and sets
  // reference to it; the first form created becomes the main form.
  template <typename T>
  void CreateForm(T*& reference);
  TCustomForm* MainForm() const { return mainForm_; }

  // Shows the main form and handles messages until Terminate or the main
  // form closes.
  void Run();
  // Handles every message waiting, then returns.
  void ProcessMessages();
  // Waits for one message and handles it; false once WM_QUIT arrived.
  bool HandleMessage();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Reports the exception being handled (or the one given): OnException when
  // assigned, else ShowException. Call it from a catch block; never throws.
  void HandleException(TObject* sender, std::exception_ptr error = std::current_exception()) noexcept;
  // The standard error box: the message, an error icon, the title as caption.
  void ShowException(const std::exception& error);
  TExceptionEvent OnException;

  // A modal message box owned by the active form (or the main form);
  // returns the button pressed (IDOK ...).
  int MessageBox(const std::string& text, const std::string& caption, UINT flags);

  void Notification(TComponent* component, TOperation operation) override;

  // The loop's hook on every queued message (ProcessMessages, Run).
  TMessageEvent OnMessage;

  // Hooks on the application window's messages, the latest first. Each is
  // called once per message; removing one inside a hook is safe.
  void HookMainWindow(TApplicationHook hook);
  void UnhookMainWindow(TApplicationHook hook);

  // Frees the form from the message loop (see TCustomForm::Release).
  void ReleaseForm(TCustomForm& form);

  // Hands a notice to every control of every form of the application.
  void BroadcastToForms(std::uint32_t msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

  // ---- the whole application minimized and restored (ApplicationState.cpp)
  // Through the application window's WM_SYSCOMMAND: the forms hide with it
  // and come back with it; OnMinimize and OnRestore follow (a skinning
  // component may replace them and give them back).
  void Minimize();
  void Restore();
  bool Minimized() const;
  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;

  // ---- modal state
  // How many modal forms are running their loops.
  int ModalLevel() const { return modalLevel_; }
  void ModalStarted();
  void ModalFinished();
  TNotifyEvent OnModalBegin;
  TNotifyEvent OnModalEnd;

  // ---- hints (ApplicationHint.cpp)
  // The long hint of the control under the pointer; OnHint on every change.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  TNotifyEvent OnHint;
  // Whether hint windows show at all.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  // Milliseconds before a hint shows, before the next one shows while one is
  // up, and before it goes again.
  int HintPause() const { return hintPause_; }
  void SetHintPause(int value) { hintPause_ = value; }
  int HintShortPause() const { return hintShortPause_; }
  void SetHintShortPause(int value) { hintShortPause_ = value; }
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int value) { hintHidePause_ = value; }
  TColor HintColor() const { return hintColor_; }
  void SetHintColor(TColor value) { hintColor_ = value; }
  // Hides the hint now; the next control under the pointer starts anew.
  void CancelHint();
  // Shows the hint of the control under screenPos now.
  void ActivateHint(TPoint screenPos);
  // The hint window, or null before the first hint.
  THintWindow* HintWindow() const { return hintWindow_.get(); }
  // The class hint windows are made of (THintWindow or a descendant, such as
  // a themed one); a change takes effect with the next hint.
  const TClassInfo& HintWindowClass() const;
  void SetHintWindowClass(const TClassInfo& value);
  // The pointer moved over control (null: over nothing of ours).
  void HintMouseMessage(TControl* control);

private:
  friend class TCustomForm;
  static LRESULT CALLBACK WndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void RegisterMainForm(TCustomForm* form);
  HWND MessageBoxOwner() const;
  bool ProcessMessage(MSG& msg);
  void WindowMessage(TMessage& message);
  bool RunHooks(TMessage& message);
  void FreeReleasedForms();
  // Keys and pointer moves seen before they are dispatched; true when one
  // was used up (a dialog key, a mnemonic).
  bool PreTranslateMessage(MSG& msg);
  bool IsKeyMsg(MSG& msg);
  bool IsMDIMsg(MSG& msg);
  void IsHintMsg(const MSG& msg);
  // The application window's WM_SYSCOMMAND; true when handled.
  bool SysCommand(TMessage& message);
  void DoMinimize();
  void DoRestore();
  // One of the application's own timers (they tick on the timer window all
  // timers share), made stopped on first use.
  TTimer& OwnTimer(std::unique_ptr<TTimer>& timer, TNotifyEvent expired);
  void ReleaseRetryExpired(TObject*);
  void ShowHintTimerExpired(TObject*);
  void HideHintTimerExpired(TObject*);
  void StartHintTimer(TTimer& timer, int milliseconds);
  void StopHintTimers();
  void HideHint();

  HWND handle_ = nullptr;
  std::string title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::vector<TApplicationHook> hooks_;
  std::vector<TCustomForm*> released_;
  int modalLevel_ = 0;
  // Forms hidden by Minimize, shown again by Restore; the window active before.
  std::vector<HWND> minimizedForms_;
  HWND activeBeforeMinimize_ = nullptr;
  std::string hint_;
  bool showHint_ = true;
  int hintPause_ = 500;
  int hintShortPause_ = 50;
  int hintHidePause_ = 2500;
  TColor hintColor_ = clInfoBk;
  TControl* hintControl_ = nullptr;
  std::unique_ptr<THintWindow> hintWindow_;
  const TClassInfo* hintWindowClass_ = nullptr;
  std::unique_ptr<TTimer> showHintTimer_;
  std::unique_ptr<TTimer> hideHintTimer_;
  // Frees released forms that were still busy at the first attempt.
  std::unique_ptr<TTimer> releaseRetryTimer_;
};

// The process's one application object, made on first use.
TApplication& Application();

}  // namespace kestrune

#include "framework/win/FormResources.h"

namespace kestrune {

template <typename T>
void TApplication::CreateForm(T*& reference) {
  reference = nullptr;
  T* form = new T(this);
  try {
    reference = form;
    RegisterMainForm(form);
    InitForm(*form);
  } catch (...) {
    reference = nullptr;
    delete form;
    throw;
  }
}

}  // namespace kestrune
