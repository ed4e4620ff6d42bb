#include "framework/win/ShellLibrary.h"

namespace kestrune {

TLateBoundLibrary& ShellLibrary() {
  // Never freed: a tray icon may be removed by a static's destructor at exit.
  static auto* const library = new TLateBoundLibrary("shell32.dll");
  return *library;
}

}  // namespace kestrune
