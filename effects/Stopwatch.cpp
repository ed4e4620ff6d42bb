/*
 * Times intervals against a replaceable process-wide tick counter, by default the steady clock in
 * nanoseconds. Each timer takes its overhead and frequency from the counter at construction; Start
 * and Stop record readings that Elapsed turns into seconds.
 */
#include "effects/Stopwatch.h"

#include <chrono>

namespace kestrune {

namespace {
std::int64_t SteadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
std::int64_t SteadyFrequency() { return 1'000'000'000; }

TteCounter& Counter() {
  static TteCounter counter{SteadyNow, SteadyFrequency};
  return counter;
}
}  // namespace

// Timers already made keep the frequency and overhead they read, but their later Start and Stop
// calls read the new counter.
TteCounter SetPerformanceCounter(TteCounter Value) {
  TteCounter old = Counter();
  Counter() = Value;
  return old;
}

TteTimer::TteTimer() {
  startCount_ = Counter().Read();
  stopCount_ = Counter().Read();
  overhead_ = stopCount_ - startCount_;
  const std::int64_t frequency = Counter().Frequency();
  // A non-positive frequency becomes 1 so Elapsed never divides by zero.
  frequency_ = frequency > 0 ? frequency : 1;
}

void TteTimer::Start() { startCount_ = Counter().Read(); }

void TteTimer::Stop() { stopCount_ = Counter().Read(); }

long double TteTimer::Elapsed() const {
  return static_cast<long double>(stopCount_ - startCount_ - overhead_) / static_cast<long double>(frequency_);
}

void StartTimer(std::unique_ptr<TteTimer>& Timer) {
  if (!Timer) Timer = std::make_unique<TteTimer>();
  Timer->Start();
}

float StopTimer(std::unique_ptr<TteTimer>& Timer) {
  if (!Timer) return 0;
  Timer->Stop();
  return static_cast<float>(Timer->Elapsed());
}

}  // namespace kestrune
