/*
 * Sets the current user's ThemeManager values for an object's lifetime. Set records each name's
 * first earlier value, or its absence, in saved_ before writing, and the destructor writes those
 * back or deletes the value. RunSelfAsChild runs this executable again under a gtest filter, with
 * an environment variable naming a fresh temporary file, and returns what the child wrote there.
 */
#include "tests/support/win/VisualStyleSettings.h"

#include <fstream>
#include <sstream>

namespace kestrune::testing {
namespace {
constexpr char kThemeManagerKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";
}  // namespace

TThemeManagerSettings::TThemeManagerSettings() {
  ::RegCreateKeyExA(HKEY_CURRENT_USER, kThemeManagerKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
}

TThemeManagerSettings::~TThemeManagerSettings() {
  // Values that had none before are deleted rather than left with the test's setting.
  for (const auto& [name, value] : saved_) {
    // size + 1 stores the terminating null with the REG_SZ string.
    if (value) ::RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                                static_cast<DWORD>(value->size() + 1));
    else ::RegDeleteValueA(key_, name.c_str());
  }
  ::RegCloseKey(key_);
}

void TThemeManagerSettings::SetLightStyleActive() {
  Set("ThemeActive", "1");
  Set("DllName", "C:\\windows\\resources\\themes\\light\\light.msstyles");
  Set("ColorName", "Blue");
  Set("SizeName", "NormalSize");
}

void TThemeManagerSettings::Set(const std::string& Name, const std::string& Value) {
  // Only the first Set of a name records it, so several Sets still restore the value from before
  // the object.
  if (!saved_.count(Name)) saved_[Name] = Read(Name);
  ::RegSetValueExA(key_, Name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(Value.c_str()),
                   static_cast<DWORD>(Value.size() + 1));
}

std::optional<std::string> TThemeManagerSettings::Read(const std::string& Name) const {
  char buffer[1024];
  // One byte is held back for the terminator written after the query.
  DWORD size = sizeof buffer - 1;
  DWORD type = 0;
  if (::RegQueryValueExA(key_, Name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
    return std::nullopt;
  buffer[size] = 0;
  return std::string(buffer);
}

std::string RunSelfAsChild(const std::string& Filter, const char* Variable) {
  char path[MAX_PATH];
  ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  char folder[MAX_PATH];
  ::GetTempPathA(MAX_PATH, folder);
  char report[MAX_PATH];
  ::GetTempFileNameA(folder, "chd", 0, report);
  ::SetEnvironmentVariableA(Variable, report);
  std::string command = std::string("\"") + path + "\" --gtest_filter=" + Filter;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string result;
  // The null environment argument makes the child inherit the variable set above; CreateProcessA
  // needs the writable command buffer. The wait is at most 240 seconds.
  if (::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    ::WaitForSingleObject(process.hProcess, 240000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    result = text.str();
  }
  ::SetEnvironmentVariableA(Variable, nullptr);
  ::DeleteFileA(report);
  return result;
}

}  // namespace kestrune::testing
