/*
 * Manages the thread's single system caret for one window and tracks how many times it is hidden.
 * Each successful Hide adds one to the count and each successful Show takes one away. Destroy
 * releases the caret only when the thread's caret still belongs to this window.
 */
#include "framework/win/Caret.h"

namespace kestrune {

bool TCaret::Create(HWND window, int width, int height) {
  Destroy();
  if (!window || !::CreateCaret(window, nullptr, width, height)) return false;
  window_ = window;
  // The count starts at 1 because a newly created caret is hidden, so one Show is needed to reveal
  // it.
  hideCount_ = 1;
  return true;
}

void TCaret::Destroy() {
  if (!window_) return;
  // Another window (or another TCaret) may have taken the thread's caret.
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && info.hwndCaret == window_) ::DestroyCaret();
  window_ = nullptr;
  hideCount_ = 0;
}

void TCaret::Show() {
  if (!window_ || hideCount_ == 0) return;
  if (::ShowCaret(window_)) --hideCount_;
}

void TCaret::Hide() {
  if (!window_) return;
  if (::HideCaret(window_)) ++hideCount_;
}

void TCaret::SetPos(TPoint value) {
  if (window_) ::SetCaretPos(value.X, value.Y);
}

TPoint TCaret::Pos() const {
  POINT p{};
  if (!window_ || !::GetCaretPos(&p)) return {};
  return {p.x, p.y};
}

}  // namespace kestrune
