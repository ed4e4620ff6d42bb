#pragma once
// Helpers for driving the launcher under Wine: a scratch suite folder, the
// program started and its windows found, message boxes read and closed,
// pictures read from files.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Wait.h"
#include "tests/support/win/Pixels.h"

namespace kestrune::testing {

// A build path (Unix, as the build knows it) as the Windows program sees it.
std::string WindowsPath(const std::string& unixPath);

std::string ReadFile(const std::string& fileName);
void WriteFile(const std::string& fileName, const std::string& bytes);

// A fresh folder "<temp>\<unique>\Kestrune Suite\" with the launcher in it.
class TSuiteFolder {
public:
  TSuiteFolder();
  ~TSuiteFolder();
  const std::string& Folder() const { return folder_; }     // ends in '\'
  const std::string& Parent() const { return parent_; }     // ends in '\'
  std::string Launcher() const { return folder_ + "kestrune.exe"; }
  // Puts the stand-in tool at the tile's relative path (e.g. "ORV\\orvane.exe").
  void InstallTool(const std::string& relativePath) const;

private:
  std::string parent_;
  std::string folder_;
};

// A running launcher; closed (and if need be killed) on destruction.
class TLauncherProcess {
public:
  explicit TLauncherProcess(const std::string& exe);
  ~TLauncherProcess();
  DWORD Id() const { return info_.dwProcessId; }
  bool Running() const;
  // The visible top-level window of the process with this class, or null.
  HWND FindWindowOfClass(const char* className) const;
  HWND MainWindow() const { return FindWindowOfClass("TfMain"); }
  HWND WaitForMainWindow() const;
  HWND WaitForDialog() const;

private:
  PROCESS_INFORMATION info_{};
};

// A visible top-level window of a process with this class, or null.
HWND FindProcessWindow(DWORD process, const char* className);
std::string WindowText(HWND window);
// The text of a message box (its static text control).
std::string MessageBoxText(HWND dialog);
void CloseDialog(HWND dialog);

// A 24-bit bottom-up BMP file's pixels, as 0x00RRGGBB.
class TBmpPixels {
public:
  explicit TBmpPixels(const std::string& fileName);
  std::uint32_t At(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  std::string bytes_;
  int width_ = 0;
  int height_ = 0;
  std::size_t offset_ = 0;
};

// A real click at a screen point.
void ClickAt(int x, int y);

}  // namespace kestrune::testing
