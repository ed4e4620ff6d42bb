#pragma once
// Handling this thread's messages through the application's loop until
// something happened: how a test waits for its own windows.
#include <windows.h>

#include <chrono>
#include <functional>

namespace kestrune::testing {

// Handles messages until done() is true or the time is up; returns done().
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));
// Handles every message now waiting, and paints what is invalid.
void Flush(HWND window);

}  // namespace kestrune::testing
