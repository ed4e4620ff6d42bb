/*
 * Helpers shared by the launcher tests. They convert forward-slash paths, read and write whole
 * files, build a temporary folder whose inner suite folder (with a space in its name) holds a copy
 * of the launcher, and remove that folder tree on destruction. TLauncherProcess starts the
 * launcher with its folder as the working directory, finds visible windows of its process by
 * class, and on destruction posts WM_CLOSE, then terminates it if it does not exit. Further
 * helpers read dialog texts, read pixels of a 24-bit BMP and send a synthetic click.
 */
#include "LauncherTesting.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kestrune::testing {

std::string WindowsPath(const std::string& unixPath) {
  std::string path = unixPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  // Only a path that begins with a backslash gets "Z:" in front: "/opt/l.exe" becomes
  // "Z:\\opt\\l.exe". Any other path only has its slashes turned.
  return path.rfind('\\', 0) == 0 ? "Z:" + path : path;
}

std::string ReadFile(const std::string& fileName) {
  // Binary mode keeps "\r\n" as it is; a missing file yields an empty string.
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& fileName, const std::string& bytes) {
  // Truncation makes a shorter text fully replace a longer one written earlier.
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out << bytes;
}

namespace {
std::string TempFolder() {
  char path[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, path);
  return path;
}

// The folder must end in a backslash. Files and subfolders are removed first, because
// RemoveDirectoryA fails on a folder that is not empty.
void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(folder + name + "\\");
      else
        ::DeleteFileA((folder + name).c_str());
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryA(folder.c_str());
}
}  // namespace

TSuiteFolder::TSuiteFolder() {
  // The process id and this counter give each instance a distinct parent folder within a run.
  static int counter = 0;
  parent_ = TempFolder() + "kestrune-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
            std::to_string(++counter) + "\\";
  folder_ = parent_ + "Kestrune Suite\\";
  ::CreateDirectoryA(parent_.c_str(), nullptr);
  ::CreateDirectoryA(folder_.c_str(), nullptr);
  ::CopyFileA(WindowsPath(KESTRUNE_LAUNCHER_EXE).c_str(), Launcher().c_str(), FALSE);
}

// Removes the whole parent folder, including files planted beside the suite folder.
TSuiteFolder::~TSuiteFolder() { RemoveTree(parent_); }

void TSuiteFolder::InstallTool(const std::string& relativePath) const {
  const std::string target = folder_ + relativePath;
  ::CreateDirectoryA(target.substr(0, target.rfind('\\')).c_str(), nullptr);
  ::CopyFileA(WindowsPath(KESTRUNE_FAKE_TOOL_EXE).c_str(), target.c_str(), FALSE);
}

TLauncherProcess::TLauncherProcess(const std::string& exe) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The path is quoted so that a space in the suite folder does not split it. The working
  // directory is the exe's folder, with its trailing backslash.
  std::string commandLine = "\"" + exe + "\"";
  const std::string folder = exe.substr(0, exe.rfind('\\') + 1);
  if (!::CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &info_))
    info_ = {};
}

TLauncherProcess::~TLauncherProcess() {
  // After WM_CLOSE the process gets 5 seconds to exit before it is terminated, and the handles are
  // closed only after it has ended.
  if (!info_.hProcess) return;
  if (HWND main = MainWindow()) ::PostMessageA(main, WM_CLOSE, 0, 0);
  if (::WaitForSingleObject(info_.hProcess, 5000) != WAIT_OBJECT_0) ::TerminateProcess(info_.hProcess, 1);
  ::WaitForSingleObject(info_.hProcess, 5000);
  ::CloseHandle(info_.hThread);
  ::CloseHandle(info_.hProcess);
}

bool TLauncherProcess::Running() const {
  return info_.hProcess && ::WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

namespace {
struct TWindowSearch {
  DWORD process;
  const char* className;
  HWND found;
};

// Skips windows of other processes, hidden windows and other classes. Returning FALSE stops the
// enumeration at the first match. Class names are read into 64 bytes.
BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<TWindowSearch*>(data);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  char name[64] = {};
  ::GetClassNameA(window, name, sizeof name);
  if (process != search.process || !::IsWindowVisible(window) || std::strcmp(name, search.className) != 0)
    return TRUE;
  search.found = window;
  return FALSE;
}
}  // namespace

HWND TLauncherProcess::FindWindowOfClass(const char* className) const {
  TWindowSearch search{info_.dwProcessId, className, nullptr};
  ::EnumWindows(&MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindProcessWindow(DWORD process, const char* className) {
  TWindowSearch search{process, className, nullptr};
  ::EnumWindows(&MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND TLauncherProcess::WaitForMainWindow() const {
  HWND found = nullptr;
  WaitUntil([&] { return (found = MainWindow()) != nullptr; });
  return found;
}

HWND TLauncherProcess::WaitForDialog() const {
  HWND found = nullptr;
  WaitUntil([&] { return (found = FindWindowOfClass("#32770")) != nullptr; });
  return found;
}

std::string WindowText(HWND window) {
  char text[4096] = {};
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string MessageBoxText(HWND dialog) {
  // The message box's text is its static control with the id 0xFFFF.
  char text[4096] = {};
  ::GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text);
  return text;
}

void CloseDialog(HWND dialog) { ::PostMessageA(dialog, WM_COMMAND, IDOK, 0); }

TBmpPixels::TBmpPixels(const std::string& fileName) : bytes_(ReadFile(fileName)) {
  // With fewer than 54 bytes the dimensions keep their defaults. Otherwise the pixel data offset,
  // width and height are read from header offsets 10, 18 and 22.
  if (bytes_.size() < 54) return;
  std::int32_t w = 0, h = 0;
  std::uint32_t off = 0;
  std::memcpy(&off, bytes_.data() + 10, 4);
  std::memcpy(&w, bytes_.data() + 18, 4);
  std::memcpy(&h, bytes_.data() + 22, 4);
  width_ = w;
  height_ = h;
  offset_ = off;
}

std::uint32_t TBmpPixels::At(int x, int y) const {
  // Rows are padded to a multiple of 4 bytes (width 10 gives 30 bytes, padded to 32). Rows are
  // stored bottom-up, so y is flipped, and each BGR triple is returned as 0xRRGGBB.
  const std::size_t stride = (static_cast<std::size_t>(width_) * 3 + 3) & ~std::size_t{3};
  const std::size_t at = offset_ + static_cast<std::size_t>(height_ - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
  return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

void ClickAt(int x, int y) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  inputs[0].type = INPUT_MOUSE;
  // Absolute input spans 0 to 65535 across the screen. With a width of 1920, x=1919 maps to
  // (1919*65535+960)/1919, which is 65535.
  inputs[0].mi.dx = static_cast<LONG>((x * 65535LL + width / 2) / (width - 1));
  inputs[0].mi.dy = static_cast<LONG>((y * 65535LL + height / 2) / (height - 1));
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1] = inputs[0];
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  inputs[2] = inputs[0];
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  ::SendInput(1, &inputs[0], sizeof(INPUT));
  // The move is sent alone and followed by a pause, so the window under the pointer sees it before
  // the down and up events, which are sent together.
  Sleep(50);
  ::SendInput(2, &inputs[1], sizeof(INPUT));
}

}  // namespace kestrune::testing
