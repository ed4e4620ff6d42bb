#pragma once
// TteTimer: a stopwatch on the high-resolution counter, which corrects for
// the cost of one reading.
#include <cstdint>
#include <memory>

namespace kestrune {

// The counter and its ticks per second. The portable default is the
// steady clock in nanoseconds; the Win32 binding installs the platform's
// performance counter.
struct TteCounter {
  std::int64_t (*Read)() = nullptr;
  std::int64_t (*Frequency)() = nullptr;
};
TteCounter SetPerformanceCounter(TteCounter Counter);

class TteTimer {
public:
  // Two readings one after the other give the overhead; then the frequency.
  TteTimer();

  void Start();
  void Stop();
  // (Stop - Start - Overhead) / Frequency in seconds.
  long double Elapsed() const;

  std::int64_t StartCount() const { return startCount_; }
  std::int64_t StopCount() const { return stopCount_; }
  std::int64_t Frequency() const { return frequency_; }
  std::int64_t Overhead() const { return overhead_; }

private:
  std::int64_t startCount_ = 0;
  std::int64_t stopCount_ = 0;
  std::int64_t frequency_ = 1;
  std::int64_t overhead_ = 0;
};

// Makes the stopwatch when there is none, then starts it.
void StartTimer(std::unique_ptr<TteTimer>& Timer);
// The elapsed seconds since StartTimer; 0 without a stopwatch.
float StopTimer(std::unique_ptr<TteTimer>& Timer);

}  // namespace kestrune
