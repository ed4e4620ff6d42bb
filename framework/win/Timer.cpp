#include "framework/win/Timer.h"

#include <windows.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/win/UtilWindow.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTimer)

namespace {
constexpr UINT_PTR kTimerId = 1;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) { UpdateTimer(); }

TTimer::~TTimer() {
  if (running_) ::KillTimer(window_->Handle(), kTimerId);
}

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

void TTimer::UpdateTimer() {
  if (running_) {
    ::KillTimer(window_->Handle(), kTimerId);
    running_ = false;
  }
  // A timer being read from a description starts once it is complete.
  if (!enabled_ || interval_ == 0 || ComponentState().Contains(TComponentState::csLoading)) return;
  if (!window_) {
    window_ = std::make_unique<TUtilWindow>(this, [this](TMessage& message) { WindowMessage(message); });
  }
  if (!::SetTimer(window_->Handle(), kTimerId, interval_, nullptr)) {
    throw EOutOfResources("Not enough timers available");
  }
  running_ = true;
}

void TTimer::WindowMessage(TMessage& message) {
  if (message.Msg == WM_TIMER) {
    if (enabled_) Timer();
    return;
  }
  message.Result = ::DefWindowProcA(window_->Handle(), message.Msg, message.WParam, message.LParam);
}

void TTimer::Timer() { OnTimer(this); }

}  // namespace kestrune
