// The launcher's entry: the application, its title, the main window from its
// stored description, then the message loop until the window closes.
#include <windows.h>

#include "framework/core/CoreClasses.h"
#include "framework/win/Application.h"
#include "framework/win/WinClasses.h"
#include "launcher/MainForm.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace kestrune;
  try {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterLauncherClasses();
    Application().Initialize();
    Application().SetTitle("Kestrune");
    TfMain* fMain = nullptr;
    Application().CreateForm(fMain);
    Application().Run();
  } catch (...) {
    Application().HandleException(nullptr);
    return 1;
  }
  return 0;
}
