/*
 * Lets tests wait for their own windows by running the application's message processing: PumpUntil
 * repeats it with short waits until a condition holds or a deadline passes, and Flush runs it
 * around a forced paint.
 */
#include "tests/support/win/Pump.h"

#include "framework/win/Application.h"

namespace kestrune::testing {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Application().ProcessMessages();
    // Sleeps up to 10 ms, or less if input arrives, so the loop does not spin.
    if (!done()) ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

void Flush(HWND window) {
  Application().ProcessMessages();
  ::UpdateWindow(window);
  // The second pass handles messages that painting queued.
  Application().ProcessMessages();
}

}  // namespace kestrune::testing
