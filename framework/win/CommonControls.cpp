#include "framework/win/CommonControls.h"

#include <type_traits>

#include "framework/core/Exceptions.h"

namespace kestrune {

namespace {

TCommonControls Bind(HMODULE library) {
  TCommonControls functions;
  const auto bind = [library](auto& slot, const char* name) {
    using TFunction = std::remove_reference_t<decltype(slot)>;
    // Through a plain function pointer type: the platform hands out FARPROC.
    slot = library ? reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)))
                   : nullptr;
    return slot != nullptr;
  };
  const bool complete =
      bind(functions.Add, "ImageList_Add") && bind(functions.AddMasked, "ImageList_AddMasked") &&
      bind(functions.Copy, "ImageList_Copy") && bind(functions.Create, "ImageList_Create") &&
      bind(functions.Destroy, "ImageList_Destroy") && bind(functions.Draw, "ImageList_Draw") &&
      bind(functions.DrawEx, "ImageList_DrawEx") && bind(functions.Duplicate, "ImageList_Duplicate") &&
      bind(functions.GetImageCount, "ImageList_GetImageCount") && bind(functions.Remove, "ImageList_Remove") &&
      bind(functions.Replace, "ImageList_Replace") && bind(functions.ReplaceIcon, "ImageList_ReplaceIcon") &&
      bind(functions.SetBkColor, "ImageList_SetBkColor") &&
      bind(functions.InitCommonControlsEx, "InitCommonControlsEx");
  if (!complete) throw EOutOfResources("The common controls library cannot be loaded");
  return functions;
}

}  // namespace

const TCommonControls& CommonControls() {
  // Never freed: image lists held by static objects are destroyed after
  // every function-local static of this file, and must still find the code.
  static const HMODULE library = ::LoadLibraryA("comctl32.dll");
  // Not cached until complete: a failed first use fails again, never half-bound.
  static const TCommonControls functions = Bind(library);
  return functions;
}

}  // namespace kestrune
