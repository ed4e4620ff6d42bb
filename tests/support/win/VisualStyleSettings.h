#pragma once
// Switching the prefix's visual style for a child process: the theme
// manager's registry values set for a while, and the test program run again
// as a child that reports into a file.
#include <windows.h>

#include <map>
#include <optional>
#include <string>

namespace kestrune::testing {

// Sets values of the current user's theme-manager key and puts the earlier
// ones back (or removes them) when it goes.
class TThemeManagerSettings {
public:
  TThemeManagerSettings();
  ~TThemeManagerSettings();
  TThemeManagerSettings(const TThemeManagerSettings&) = delete;
  TThemeManagerSettings& operator=(const TThemeManagerSettings&) = delete;
  void Set(const std::string& Name, const std::string& Value);
  // The platform layer's own light style, active.
  void SetLightStyleActive();

private:
  std::optional<std::string> Read(const std::string& Name) const;
  HKEY key_ = nullptr;
  std::map<std::string, std::optional<std::string>> saved_;
};

// Runs this program again with only the tests Filter names, the environment
// variable Variable naming a fresh temporary file; answers what the child
// wrote there (empty when it could not run).
std::string RunSelfAsChild(const std::string& Filter, const char* Variable);

}  // namespace kestrune::testing
