#pragma once
// TTimer: calls OnTimer every Interval milliseconds while Enabled.
//
// The ticks are WM_TIMER messages to one hidden window that all timers of
// the thread share (each timer its own identifier), so they keep coming while
// any message loop runs: a modal message box, a menu, a nested loop. A
// handler that raises reaches the application's error handler and the timer
// goes on.
#include <windows.h>

#include <cstdint>

#include "framework/core/Component.h"
#include "framework/core/Event.h"

namespace kestrune {


class TTimer : public TComponent {
  KESTRUNE_CLASS(TTimer, TComponent)
public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  static void DescribeProperties(TPropertyList& list);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Milliseconds; 0 stops the timer.
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned value);

  TNotifyEvent OnTimer;

  void Loaded() override;

protected:
  virtual void Timer();

private:
  friend class TTimerWindow;
  void UpdateTimer();
  void StopTimer();

  bool enabled_ = true;
  unsigned interval_ = 1000;
  std::uintptr_t id_ = 0;  // on the shared window while running, else 0
};

// The hidden window the thread's timers share, and how many run on it.
HWND TimerWindowHandle();
int RunningTimerCount();

}  // namespace kestrune
