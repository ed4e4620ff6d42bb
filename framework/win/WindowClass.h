#pragma once
// Window classes of this program, registered once on first use with the
// wide calls: their windows are Unicode windows, so a class's procedure gets
// UTF-16 text and characters and hands on what it leaves with DefWindowProcW
// (or CallWindowProcW). Class names are plain ASCII.
#include <windows.h>

#include <string>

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

// What a window is made with.
struct TWindowParams {
  std::u16string Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  HWND WndParent = nullptr;  // HWND_MESSAGE for a message-only window
};

// Makes a window of the class with the wide call (its caption passed as
// UTF-16); null when the platform refuses.
HWND CreateClassWindow(const char* className, const TWindowParams& params);
// A message-only window of the class: it gets no broadcast and is never seen.
HWND CreateMessageWindow(const char* className);

}  // namespace kestrune
