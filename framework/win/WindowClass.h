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
};

// Registers the class unless the program has one of that name already;
// throws Exception when the platform refuses.
void EnsureWindowClass(const TWindowClassParams& params);

// Registers name as a class of this program that makes windows of the
// platform class platformClass (a common control, say) with procedure in
// place of that class's procedure, and returns the platform class's
// procedure, which procedure hands what it does not handle itself. The
// common controls are made available first when the platform class is not
// known yet. Throws Exception when there is no such class.
WNDPROC WrapWindowClass(const char* platformClass, const char* name, WNDPROC procedure);

}  // namespace kestrune
