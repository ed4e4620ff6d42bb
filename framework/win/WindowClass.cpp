#include "framework/win/WindowClass.h"

#include <commctrl.h>

#include <string>

#include "framework/core/Exceptions.h"

namespace kestrune {

void EnsureWindowClass(const TWindowClassParams& params) {
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  if (::GetClassInfoExA(instance, params.Name, &existing)) return;
  WNDCLASSEXA cls{};
  cls.cbSize = sizeof(cls);
  cls.style = params.Style;
  cls.lpfnWndProc = params.Procedure;
  cls.hInstance = instance;
  cls.hCursor = params.Cursor;
  cls.hIcon = params.Icon;
  cls.hbrBackground = params.Background;
  cls.lpszClassName = params.Name;
  if (!::RegisterClassExA(&cls)) throw Exception(std::string("Cannot register the window class ") + params.Name);
}

namespace {
bool PlatformClassInfo(const char* platformClass, WNDCLASSEXA& info) {
  info = {};
  info.cbSize = sizeof(info);
  return ::GetClassInfoExA(nullptr, platformClass, &info) != FALSE;
}
}  // namespace

WNDPROC WrapWindowClass(const char* platformClass, const char* name, WNDPROC procedure) {
  WNDCLASSEXA info{};
  if (!PlatformClassInfo(platformClass, info)) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    if (!PlatformClassInfo(platformClass, info))
      throw Exception(std::string("There is no window class ") + platformClass);
  }
  const WNDPROC platformProcedure = info.lpfnWndProc;
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  if (::GetClassInfoExA(instance, name, &existing)) return platformProcedure;
  info.lpfnWndProc = procedure;
  info.hInstance = instance;
  info.lpszClassName = name;
  info.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
  if (!::RegisterClassExA(&info)) throw Exception(std::string("Cannot register the window class ") + name);
  return platformProcedure;
}

}  // namespace kestrune
