#include "framework/win/WindowClass.h"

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
  cls.cbClsExtra = params.ClassExtra;
  cls.cbWndExtra = params.WindowExtra;
  if (!::RegisterClassExA(&cls)) throw Exception(std::string("Cannot register the window class ") + params.Name);
}

}  // namespace kestrune
