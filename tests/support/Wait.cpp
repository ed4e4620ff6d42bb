/*
 * Polls done every 20 ms on the steady clock, so changing the system clock cannot shorten or
 * stretch the wait.
 */
#include "tests/support/Wait.h"

#include <thread>

namespace kestrune::testing {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

}  // namespace kestrune::testing
