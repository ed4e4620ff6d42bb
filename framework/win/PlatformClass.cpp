// Controls around a platform window class: the window is made under the
// control's own class name, so its messages reach the control first, and
// what the control does not handle goes on to the platform class's procedure.
#include <string>

#include "framework/win/WinControl.h"

namespace kestrune {

void TWinControl::CreateSubClass(TCreateParams& params, const char* platformClass) {
  WNDCLASSEXA info{};
  info.cbSize = sizeof(info);
  if (!::GetClassInfoExA(nullptr, platformClass, &info) &&
      !::GetClassInfoExA(::GetModuleHandleA(nullptr), platformClass, &info)) {
    throw EOutOfResources(std::string("No window class ") + platformClass);
  }
  defWndProc_ = info.lpfnWndProc;
  // The class's own extra bytes: the platform procedure keeps its state there.
  params.ClassStyle = info.style & ~static_cast<UINT>(CS_OWNDC | CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS);
  params.ClassCursor = info.hCursor;
  params.ClassBackground = info.hbrBackground;
  params.ClassExtra = info.cbClsExtra;
  params.WindowExtra = info.cbWndExtra;
}

}  // namespace kestrune
