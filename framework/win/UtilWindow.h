#pragma once
// TUtilWindow: a hidden message-only window whose messages go to a handler.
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

  // sender: the object named to the error handler.
  TUtilWindow(TObject* sender, THandler handler);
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
