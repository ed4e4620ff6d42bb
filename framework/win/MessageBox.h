#pragma once
// Modal message boxes for code that has no form at hand: owned by the
// application's active form, so that form stays disabled while the box is up
// and timers keep ticking behind it.
#include <windows.h>

#include <string>

namespace kestrune {

// The button pressed (IDOK, IDCANCEL ...). flags as for the platform's box.
int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);
// An information box with an OK button, captioned with the application title.
void ShowMessage(const std::string& text);

}  // namespace kestrune
