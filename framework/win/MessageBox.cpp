/*
 * Both functions route the box through the application object; ShowMessage just supplies the
 * application title as caption and fixed flags.
 */
#include "framework/win/MessageBox.h"

#include "framework/win/Application.h"

namespace kestrune {

int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
  return Application().MessageBox(text, caption, flags);
}

void ShowMessage(const std::string& text) {
  ShowMessageBox(text, Application().Title(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace kestrune
