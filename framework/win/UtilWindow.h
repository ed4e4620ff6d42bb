#pragma once
// TUtilWindow: a hidden window whose messages go to a handler, message-only
// unless asked for a hidden top-level one.
//
// Timers and other non-visual objects use one to receive WM_TIMER and their
// own posted messages; any message loop of the thread (the application's, a
// modal message box's, a menu's) delivers them. What the handler raises goes
// to the application's error handler.
#include <windows.h>

#include <functional>

#include "framework/core/Message.h"

namespace kestrune {

class TObject;

class TUtilWindow {
public:
  using THandler = std::function<void(TMessage&)>;

  // sender: the object named to the error handler. A top-level window is
  // never shown either, but the shell's notification area and the session's
  // end reach only top-level windows.
  TUtilWindow(TObject* sender, THandler handler, bool topLevel = false);
  ~TUtilWindow();
  TUtilWindow(const TUtilWindow&) = delete;
  TUtilWindow& operator=(const TUtilWindow&) = delete;

  HWND Handle() const { return handle_; }

private:
  static LRESULT CALLBACK WndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  TObject* sender_;
  THandler handler_;
  HWND handle_ = nullptr;
};

}  // namespace kestrune
