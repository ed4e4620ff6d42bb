#pragma once
// Starting the suite's tools: through the shell (with elevation on NT 6.x) or
// as a plain process, each after checking that the tool is installed.
#include <cstdint>
#include <functional>
#include <string>

namespace kestrune {

// What the launcher asks of the shell; kept as a record so that tests can see
// the verb and the rest without starting anything.
struct TShellRequest {
  std::string Verb;
  std::string File;
  std::string Parameters;
  std::string Directory;
  int ShowCommand = 1;
};
using TShellExecutor = std::function<std::intptr_t(const TShellRequest&)>;

// Replaces the shell call (tests); an empty function puts the platform's back.
void SetShellExecutor(TShellExecutor executor);

// The lines of the not-installed message, joined by CR LF, with the file's
// full path after the last line break.
std::string NotInstalledMessage(const std::string& fileName);
void ShowNotInstalled(const std::string& fileName);

// "runas" when the platform class is 4, else "open"; returns the shell's
// result unexamined.
std::intptr_t ShellRun(const std::string& file, const std::string& parameters, const std::string& directory,
                       int showCommand);
// -1 (and the not-installed message) when file does not exist.
std::intptr_t LaunchShell(const std::string& file, const std::string& parameters, const std::string& directory,
                          int showCommand);
// Starts file with no arguments, shown normally. The program's name is passed
// apart from its (quoted) command line, so a path with spaces cannot be taken
// for a shorter program plus arguments.
void LaunchProcess(const std::string& file);

}  // namespace kestrune
