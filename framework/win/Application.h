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
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/core/Message.h"

namespace kestrune {

class TCustomForm;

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

private:
  friend class TCustomForm;
  static LRESULT CALLBACK WndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void RegisterMainForm(TCustomForm* form);
  HWND MessageBoxOwner() const;
  bool ProcessMessage(MSG& msg);
  void WindowMessage(TMessage& message);
  bool RunHooks(TMessage& message);
  void FreeReleasedForms();

  HWND handle_ = nullptr;
  std::string title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::vector<TApplicationHook> hooks_;
  std::vector<TCustomForm*> released_;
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
