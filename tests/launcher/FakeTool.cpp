// A stand-in for one of the suite's tools: when started it writes
// "<its own path>.started" holding its command line, and exits.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char path[MAX_PATH * 2] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
  if (length == 0 || length >= sizeof path) return 1;
  const std::string marker = std::string(path) + ".started";
  HANDLE file = ::CreateFileA(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  const char* commandLine = ::GetCommandLineA();
  DWORD written = 0;
  ::WriteFile(file, commandLine, static_cast<DWORD>(std::string(commandLine).size()), &written, nullptr);
  ::CloseHandle(file);
  return 0;
}
