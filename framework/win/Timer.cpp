/*
 * Runs the thread's timers on one hidden window. TTimerWindow is made on the thread's first use;
 * it hands out identifiers, arms each with SetTimer and maps it back to its TTimer so that a
 * WM_TIMER can find the timer it belongs to. A TTimer holds only its identifier. Every change of
 * Enabled or Interval, and the end of loading, goes through UpdateTimer, which stops the old
 * identifier and starts a new one when the timer should run.
 */
#include "framework/win/Timer.h"

#include <windows.h>

#include <unordered_map>
#include <utility>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/win/Application.h"
#include "framework/win/UtilWindow.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTimer)

// The hidden window all timers of the thread tick on; a timer's identifier
// leads back to it.
class TTimerWindow {
public:
  // There is one instance per thread, made on that thread's first call, so a timer ticks through
  // the loop of the thread that started it.
  static TTimerWindow& Instance() {
    thread_local TTimerWindow window;
    return window;
  }
  // False once the thread's window is gone: timers freed after it (by
  // objects of static lifetime, at exit) have nothing left to stop.
  static bool Alive() { return !Gone(); }

  // Identifiers count up from 1 and are never reused, which keeps 0 free to mean "not running".
  // The timer is mapped only after SetTimer succeeds, so a failure leaves no entry.
  std::uintptr_t Start(TTimer& timer, unsigned interval) {
    std::uintptr_t id = nextId_++;
    if (!::SetTimer(window_.Handle(), id, interval, nullptr)) throw EOutOfResources("Not enough timers available");
    timers_[id] = &timer;
    return id;
  }

  // An identifier that is not mapped is ignored, so stopping one twice does nothing.
  void Stop(std::uintptr_t id) {
    if (timers_.erase(id) != 0) ::KillTimer(window_.Handle(), id);
  }

  int Count() const { return static_cast<int>(timers_.size()); }
  HWND Handle() const { return window_.Handle(); }

  // Setting the flag makes later StopTimer calls skip Instance() for this thread.
  ~TTimerWindow() { Gone() = true; }
  TTimerWindow(const TTimerWindow&) = delete;
  TTimerWindow& operator=(const TTimerWindow&) = delete;

private:
  TTimerWindow() : window_(nullptr, [this](TMessage& message) { WindowMessage(message); }) {}

  static bool& Gone() {
    thread_local bool gone = false;
    return gone;
  }

  void WindowMessage(TMessage& message) {
    if (message.Msg != WM_TIMER) {
      message.Result = ::DefWindowProcW(window_.Handle(), message.Msg, message.WParam, message.LParam);
      return;
    }
    // A WM_TIMER whose identifier is no longer mapped is dropped.
    auto it = timers_.find(message.WParam);
    if (it == timers_.end()) return;
    TTimer& timer = *it->second;
    try {
      if (timer.enabled_) timer.Timer();
    } catch (...) {
      // The identifier stays armed, so the next tick calls the handler again.
      Application().HandleException(&timer);
    }
  }

  TUtilWindow window_;
  std::unordered_map<std::uintptr_t, TTimer*> timers_;
  std::uintptr_t nextId_ = 1;
};

// With the defaults (enabled, 1000 ms) the timer starts at once, unless it is being loaded.
TTimer::TTimer(TComponent* owner) : TComponent(owner) { UpdateTimer(); }

TTimer::~TTimer() { StopTimer(); }

void TTimer::DescribeProperties(TPropertyList& list) {
  list.Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
  list.Int("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000u);
  list.Event("OnTimer", &TTimer::OnTimer);
}

void TTimer::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
  if (interval_ == value) return;
  interval_ = value;
  UpdateTimer();
}

void TTimer::Loaded() {
  inherited::Loaded();
  UpdateTimer();
}

void TTimer::StopTimer() {
  if (id_ == 0) return;
  // id_ is cleared first, so the timer reads as stopped even when the window is already gone.
  std::uintptr_t id = std::exchange(id_, 0);
  if (TTimerWindow::Alive()) TTimerWindow::Instance().Stop(id);
}

void TTimer::UpdateTimer() {
  StopTimer();
  // A timer being read from a description starts once it is complete.
  if (!enabled_ || interval_ == 0 || ComponentState().Contains(TComponentState::csLoading)) return;
  // For example, SetInterval(250) on a running timer kills the old identifier and arms a new one,
  // so the 250 ms count starts over.
  id_ = TTimerWindow::Instance().Start(*this, interval_);
}

// Both calls create the thread's window if it does not exist yet.
HWND TimerWindowHandle() { return TTimerWindow::Instance().Handle(); }
int RunningTimerCount() { return TTimerWindow::Instance().Count(); }

void TTimer::Timer() { OnTimer(this); }

}  // namespace kestrune
