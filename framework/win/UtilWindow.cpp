/*
 * Creates a hidden window of one shared class, message-only or top-level as asked, and stores the
 * object's address in the window's user data so that the shared procedure can find the handler. A
 * message that arrives before that address is set, after the destructor clears it, or when the
 * handler is empty gets the default processing.
 */
#include "framework/win/UtilWindow.h"

#include "framework/core/Exceptions.h"
#include "framework/win/Application.h"
#include "framework/win/WindowClass.h"

namespace kestrune {

namespace {
const char kUtilWindowClass[] = "TPUtilWindow";
}  // namespace

TUtilWindow::TUtilWindow(TObject* sender, THandler handler, bool topLevel)
    : sender_(sender), handler_(std::move(handler)) {
  EnsureWindowClass({kUtilWindowClass, &TUtilWindow::WndProc});
  handle_ = topLevel ? CreateClassWindow(kUtilWindowClass, TWindowParams{}) : CreateMessageWindow(kUtilWindowClass);
  if (!handle_) throw EOutOfResources("Error creating a utility window");
  ::SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TUtilWindow::~TUtilWindow() {
  ::SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  ::DestroyWindow(handle_);
}

LRESULT CALLBACK TUtilWindow::WndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TUtilWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self || !self->handler_) return ::DefWindowProcW(window, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  try {
    self->handler_(message);
  } catch (...) {
    Application().HandleException(self->sender_);
    // After an exception the result is 0, whatever the handler had set.
    return 0;
  }
  return message.Result;
}

}  // namespace kestrune
