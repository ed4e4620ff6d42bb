// Modal forms: every other window of the program is disabled while the form
// runs its own message loop, and enabled again (and the window that was
// active before activated again) however the loop ends.
#include <vector>

#include "framework/win/Application.h"
#include "framework/win/Form.h"

namespace kestrune {

namespace {

// The program's visible, enabled top-level windows but one, disabled for
// the life of this object.
class TDisabledWindows {
public:
  explicit TDisabledWindows(HWND keep) : keep_(keep) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &TDisabledWindows::Disable, reinterpret_cast<LPARAM>(this));
  }
  ~TDisabledWindows() {
    for (HWND window : windows_) {
      if (::IsWindow(window)) ::EnableWindow(window, TRUE);
    }
  }
  TDisabledWindows(const TDisabledWindows&) = delete;
  TDisabledWindows& operator=(const TDisabledWindows&) = delete;

private:
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto* list = reinterpret_cast<TDisabledWindows*>(self);
    if (window != list->keep_ && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
      ::EnableWindow(window, FALSE);
      list->windows_.push_back(window);
    }
    return TRUE;
  }

  HWND keep_;
  std::vector<HWND> windows_;
};

}  // namespace

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || modal_ || formStyle_ == TFormStyle::fsMDIChild) {
    throw EInvalidOperation("Cannot make a visible window modal");
  }
  if (HWND capture = ::GetCapture()) {
    ::SendMessageA(capture, WM_CANCELMODE, 0, 0);
    ::ReleaseCapture();
  }
  HWND previousActive = ::GetActiveWindow();
  HWND window = Handle();
  modal_ = true;
  modalResult_ = mrNone;
  Application().ModalStarted();
  TModalResult result = mrNone;
  try {
    TDisabledWindows disabled(window);
    Show();
    // The loop runs until a result is set and the form agrees to close
    // (a result set while showing counts too).
    for (;;) {
      if (modalResult_ != mrNone) {
        CloseModal();
        if (modalResult_ != mrNone) break;
      }
      // The application quits meanwhile: the form is cancelled (and the
      // outer loop sees Terminated).
      if (!Application().HandleMessage()) {
        modalResult_ = mrCancel;
        break;
      }
    }
    result = modalResult_;
    // The others come back before the form hides, so the activation returns to them.
  } catch (...) {
    modal_ = false;
    Application().ModalFinished();
    if (HandleAllocated()) Hide();
    if (previousActive && ::IsWindow(previousActive)) ::SetActiveWindow(previousActive);
    throw;
  }
  modal_ = false;
  Application().ModalFinished();
  if (HandleAllocated()) Hide();
  if (previousActive && ::IsWindow(previousActive)) ::SetActiveWindow(previousActive);
  return result;
}

void TCustomForm::CloseModal() {
  try {
    TCloseAction action = TCloseAction::caNone;
    if (CloseQuery()) {
      action = TCloseAction::caHide;
      DoClose(action);
    }
    switch (action) {
      case TCloseAction::caNone: modalResult_ = mrNone; break;
      case TCloseAction::caFree: Release(); break;
      default: break;
    }
  } catch (...) {
    modalResult_ = mrNone;
    Application().HandleException(this);
  }
}

}  // namespace kestrune
