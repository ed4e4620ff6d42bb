/*
 * Registers window classes under the program's module with the wide calls and makes windows of
 * them. EnsureWindowClass registers a class only if no class of that name is found.
 * WrapWindowClass copies a platform class's description, puts the given procedure and the module
 * in it, and registers the copy under a new name. It returns the platform procedure, which the
 * wrapper's procedure calls for what it leaves. CreateClassWindow and CreateMessageWindow make
 * windows of a class named in ASCII, converted to UTF-16.
 */
#include "framework/win/WindowClass.h"

#include <commctrl.h>

#include <string>

#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"
#include "framework/win/CommonControls.h"
#include "framework/win/WideText.h"

namespace kestrune {

namespace {

// GetClassInfoExW needs cbSize set first; the zeroed rest leaves no old fields behind.
WNDCLASSEXW EmptyClassInfo() {
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  return info;
}

bool FindClassInfo(HINSTANCE instance, const std::u16string& name, WNDCLASSEXW& info) {
  info = EmptyClassInfo();
  return ::GetClassInfoExW(instance, WideChars(name), &info) != FALSE;
}

// Registered with the wide call, so that the class makes Unicode windows.
void RegisterClassInfo(WNDCLASSEXW& info, const char* name) {
  if (!::RegisterClassExW(&info)) throw Exception(std::string("Cannot register the window class ") + name);
}

}  // namespace

void EnsureWindowClass(const TWindowClassParams& params) {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const std::u16string name = AnsiToUtf16(params.Name);
  WNDCLASSEXW cls{};
  // A later call with the same name returns here, so the class keeps the first call's procedure,
  // style and brush.
  if (FindClassInfo(instance, name, cls)) return;
  cls = EmptyClassInfo();
  cls.style = params.Style;
  cls.lpfnWndProc = params.Procedure;
  cls.hInstance = instance;
  cls.hCursor = params.Cursor;
  cls.hIcon = params.Icon;
  cls.hbrBackground = params.Background;
  cls.lpszClassName = WideChars(name);
  RegisterClassInfo(cls, params.Name);
}

WNDPROC WrapWindowClass(const char* platformClass, const char* name, WNDPROC procedure) {
  const std::u16string platformName = AnsiToUtf16(platformClass);
  WNDCLASSEXW info{};
  // A null instance looks among the platform's classes; a common control is found only after
  // InitCommonControlsEx, hence the second lookup.
  if (!FindClassInfo(nullptr, platformName, info)) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    CommonControls().InitCommonControlsEx(&controls);
    if (!FindClassInfo(nullptr, platformName, info))
      throw Exception(std::string("There is no window class ") + platformClass);
  }
  // The class's wide procedure: it takes the UTF-16 messages of the
  // framework's windows as they come.
  const WNDPROC platformProcedure = info.lpfnWndProc;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const std::u16string wrapperName = AnsiToUtf16(name);
  WNDCLASSEXW existing{};
  // Once the wrapper exists, its registration stays unchanged and only the platform procedure is
  // returned again.
  if (FindClassInfo(instance, wrapperName, existing)) return platformProcedure;
  info.lpfnWndProc = procedure;
  info.hInstance = instance;
  info.lpszClassName = WideChars(wrapperName);
  // Keeps the copy a class of this module only.
  info.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
  RegisterClassInfo(info, name);
  return platformProcedure;
}

HWND CreateClassWindow(const char* className, const TWindowParams& params) {
  const std::u16string name = AnsiToUtf16(className);
  return ::CreateWindowExW(params.ExStyle, WideChars(name), WideChars(params.Caption), params.Style, params.X,
                           params.Y, params.Width, params.Height, params.WndParent, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

HWND CreateMessageWindow(const char* className) {
  TWindowParams params;
  // With HWND_MESSAGE as parent the window is message-only; the rest stays zero, with an empty
  // caption.
  params.WndParent = HWND_MESSAGE;
  return CreateClassWindow(className, params);
}

}  // namespace kestrune
