#pragma once
// TTimer: calls OnTimer every Interval milliseconds while Enabled.
//
// The ticks are WM_TIMER messages to a hidden window of the timer's own, so
// they keep coming while any message loop runs: a modal message box, a menu,
// a nested loop. A handler that raises reaches the application's error
// handler and the timer goes on.
#include <memory>

#include "framework/core/Component.h"
#include "framework/core/Event.h"

namespace kestrune {

class TUtilWindow;
struct TMessage;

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
  void UpdateTimer();
  void WindowMessage(TMessage& message);

  bool enabled_ = true;
  unsigned interval_ = 1000;
  std::unique_ptr<TUtilWindow> window_;
  bool running_ = false;
};

}  // namespace kestrune
