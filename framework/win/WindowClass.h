#pragma once
// Window classes of this program, registered once on first use.
#include <windows.h>

namespace kestrune {

struct TWindowClassParams {
  const char* Name = nullptr;
  WNDPROC Procedure = nullptr;
  UINT Style = 0;
  HCURSOR Cursor = nullptr;
  HICON Icon = nullptr;
  HBRUSH Background = nullptr;
  int ClassExtra = 0;
  int WindowExtra = 0;
};

// Registers the class unless the program has one of that name already;
// throws Exception when the platform refuses.
void EnsureWindowClass(const TWindowClassParams& params);

}  // namespace kestrune
