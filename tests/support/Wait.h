#pragma once
// Waiting for something another thread or process does: polls a condition.
// Generous limits keep slow, busy machines green; nothing here asserts time.
#include <chrono>
#include <functional>

namespace kestrune::testing {

using namespace std::chrono_literals;

// Polls until done() or the limit; returns done().
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s);

}  // namespace kestrune::testing
