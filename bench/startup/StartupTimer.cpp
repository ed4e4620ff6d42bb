// Measures the time from process start to a program's first complete paint:
// the program is started, and the screen is polled until a pixel of its
// window that is painted last shows the expected colour.
//
//   startup_timer <program> <window class> <client x> <client y> <rrggbb> <runs>
//
// Prints one line per run (milliseconds) and the median.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Search state handed to FindTarget through EnumWindows: the process and class to match, and the
// window once found (null until then).
struct TTarget {
  DWORD process;
  const char* className;
  HWND found;
};

// Stops the enumeration by returning FALSE at the first visible top-level window that belongs to
// the process and has the wanted class; TRUE keeps it going.
BOOL CALLBACK FindTarget(HWND window, LPARAM data) {
  auto& t = *reinterpret_cast<TTarget*>(data);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  char name[128] = {};
  ::GetClassNameA(window, name, sizeof name);
  if (process == t.process && ::IsWindowVisible(window) && t.className == std::string(name)) {
    t.found = window;
    return FALSE;
  }
  return TRUE;
}

// Allows each channel to differ by up to 8, so a pixel (45, 60, 88) counts as near an expected
// (40, 60, 90).
bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// -1 when the program did not paint within 30 s.
double MeasureOnce(const std::string& program, const char* className, POINT point, COLORREF expected) {
  LARGE_INTEGER frequency, start, now;
  ::QueryPerformanceFrequency(&frequency);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // Quoted so that a program path with spaces stays one argument.
  std::string commandLine = "\"" + program + "\"";
  ::QueryPerformanceCounter(&start);
  if (!::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info))
    return -1;
  double elapsed = -1;
  HDC screen = ::GetDC(nullptr);
  for (;;) {
    ::QueryPerformanceCounter(&now);
    // After 30 s the loop gives up and elapsed stays -1.
    if (Seconds(start, now, frequency) > 30) break;
    // The window is searched for again on every poll, because it may not exist yet or may still be
    // hidden.
    TTarget target{info.dwProcessId, className, nullptr};
    ::EnumWindows(&FindTarget, reinterpret_cast<LPARAM>(&target));
    if (target.found) {
      POINT p = point;
      ::ClientToScreen(target.found, &p);
      if (Near(::GetPixel(screen, p.x, p.y), expected)) {
        ::QueryPerformanceCounter(&now);
        elapsed = Seconds(start, now, frequency);
        ::PostMessageA(target.found, WM_CLOSE, 0, 0);
        break;
      }
    }
    ::Sleep(1);
  }
  ::ReleaseDC(nullptr, screen);
  // Closing was only posted, so this waits up to 10 s for the program to exit and ends it
  // otherwise.
  if (::WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0) ::TerminateProcess(info.hProcess, 1);
  ::CloseHandle(info.hThread);
  ::CloseHandle(info.hProcess);
  return elapsed;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: startup_timer <program> <window class> <x> <y> <rrggbb> <runs>\n");
    return 2;
  }
  const POINT point{std::atoi(argv[3]), std::atoi(argv[4])};
  const unsigned long rgb = std::strtoul(argv[5], nullptr, 16);
  // COLORREF keeps red in its low byte, so the parsed hex value is split apart: "102030" gives red
  // 0x10, green 0x20, blue 0x30.
  const COLORREF expected = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  const int runs = std::max(1, std::atoi(argv[6]));
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double t = MeasureOnce(argv[1], argv[2], point, expected);
    // A single run without a complete paint ends the whole measurement with exit code 1.
    if (t < 0) {
      std::fprintf(stderr, "%s: no complete paint within 30 s\n", argv[1]);
      return 1;
    }
    std::printf("run %d: %.1f ms\n", i + 1, t * 1000);
    times.push_back(t);
  }
  std::sort(times.begin(), times.end());
  // With an even count this takes the upper of the two middle times: 4 runs give index 2.
  std::printf("median: %.1f ms\n", times[times.size() / 2] * 1000);
  return 0;
}
