#pragma once
// TApplication: the process's message loop, its hidden owner window and its
// error handler.
//
// The application window is never seen: it owns the main form (so the form
// gets no taskbar button of its own) and carries the taskbar button, whose
// text is Title. Every window procedure and timer callback of the framework
// catches what it raised and hands it to HandleException; nothing unwinds
// through the platform.
#include <windows.h>

#include <exception>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/Event.h"

namespace kestrune {

class TCustomForm;

using TExceptionEvent = TEvent<TObject*, const std::exception&>;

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

private:
  friend class TCustomForm;
  static LRESULT CALLBACK WndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void RegisterMainForm(TCustomForm* form);
  HWND MessageBoxOwner() const;
  bool ProcessMessage(MSG& msg);

  HWND handle_ = nullptr;
  std::string title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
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
