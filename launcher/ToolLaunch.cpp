/*
 * Launches the suite's tools, and each entry point first checks that the file exists, showing the
 * not-installed message box when it does not. LaunchShell goes through ShellRun, which builds a
 * TShellRequest, picks the verb from the platform class and hands the request to the executor set
 * by SetShellExecutor. When no executor is set, ShellRun uses ShellExecuteA, bound from the shell
 * library on first use. LaunchProcess starts the file directly with CreateProcessA and passes the
 * returned handles to TKernelHandle wrappers.
 */
#include "launcher/ToolLaunch.h"

#include <windows.h>
#include <shellapi.h>

#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Handles.h"
#include "framework/win/ShellLibrary.h"
#include "launcher/PlatformClass.h"

namespace kestrune {

namespace {
// A function-local static, so the executor exists on first use whichever function reaches it
// first; it starts empty, which makes ShellRun take the platform call.
TShellExecutor& CurrentExecutor() {
  static TShellExecutor executor;
  return executor;
}

// Process and thread handles are null, not INVALID_HANDLE_VALUE, on failure.
struct KernelHandleRelease {
  static HANDLE Invalid() { return nullptr; }
  static void Free(HANDLE h) { ::CloseHandle(h); }
};
using TKernelHandle = TUniqueHandle<HANDLE, KernelHandleRelease>;

// The shell is loaded on the first launch, not at every start of the launcher.
std::intptr_t PlatformShellExecute(const TShellRequest& request) {
  // Resolved once, on the first call; a null result is kept as well, so every later call answers
  // SE_ERR_DLLNOTFOUND without trying again.
  static auto* const shellExecute = ShellLibrary().Function<decltype(::ShellExecuteA)>("ShellExecuteA");
  if (!shellExecute) return SE_ERR_DLLNOTFOUND;
  HINSTANCE result = shellExecute(nullptr, request.Verb.c_str(), request.File.c_str(),
                                     request.Parameters.c_str(), request.Directory.c_str(), request.ShowCommand);
  // The shell answers with an HINSTANCE that carries a result code rather than a module, and it is
  // passed on as an integer.
  return reinterpret_cast<std::intptr_t>(result);
}
}  // namespace

void SetShellExecutor(TShellExecutor executor) { CurrentExecutor() = std::move(executor); }

std::string NotInstalledMessage(const std::string& fileName) {
  // The adjacent literals join into one string at compile time; only the file name is appended at
  // run time, after the final CR LF.
  return "The tool you selected can not be started because it appears not to be installed.\r\n"
         "This is probably because you have chosen NOT to install it when you installed Kestrune.\r\n"
         "\r\n"
         "Please run the Kestrune setup again (you can download it from\r\n"
         "https://kestrune.example.com/download) and install all the tools - perform a Complete installation.\r\n"
         "\r\n"
         "This error message appears because the following file could not be found:\r\n" +
         fileName;
}

void ShowNotInstalled(const std::string& fileName) {
  Application().MessageBox(NotInstalledMessage(fileName), "Information", MB_OK | MB_ICONINFORMATION);
}

std::intptr_t ShellRun(const std::string& file, const std::string& parameters, const std::string& directory,
                       int showCommand) {
  // The request is built whether or not an executor is set, so a test executor sees exactly the
  // verb and fields the shell would get.
  TShellRequest request{GetPlatformClass() == 4 ? "runas" : "open", file, parameters, directory, showCommand};
  const TShellExecutor& executor = CurrentExecutor();
  // An empty std::function tests false, which is the state after start-up or after
  // SetShellExecutor is given an empty function.
  return executor ? executor(request) : PlatformShellExecute(request);
}

std::intptr_t LaunchShell(const std::string& file, const std::string& parameters, const std::string& directory,
                          int showCommand) {
  if (!FileExists(file)) {
    ShowNotInstalled(file);
    // The message box has already been shown when -1 is returned.
    return -1;
  }
  return ShellRun(file, parameters, directory, showCommand);
}

void LaunchProcess(const std::string& file) {
  if (!FileExists(file)) {
    ShowNotInstalled(file);
    return;
  }
  // The quotes keep a path with spaces together as the first token of the started program's
  // command line.
  std::string commandLine = "\"" + file + "\"";
  STARTUPINFOA startup{};
  // cb must hold the record's size, and STARTF_USESHOWWINDOW makes the call honour wShowWindow.
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  // A failed start is not reported: the launcher does not examine the result.
  ::CreateProcessA(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                   &process);
  // Both handles go to TKernelHandle, whose release calls CloseHandle; after a failed start they
  // are null, the value KernelHandleRelease gives as invalid.
  TKernelHandle thread(process.hThread);
  TKernelHandle started(process.hProcess);
}

}  // namespace kestrune
