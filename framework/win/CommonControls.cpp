#include "framework/win/CommonControls.h"

#include "framework/core/Exceptions.h"
#include "framework/win/LateBoundLibrary.h"

namespace kestrune {

namespace {

TCommonControls Bind(TLateBoundLibrary& library) {
  TCommonControls functions;
  const auto bind = [&library](auto& slot, const char* name) {
    using TFunction = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
    slot = library.Function<TFunction>(name);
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
  static TLateBoundLibrary library("comctl32.dll");
  // Not cached until complete: a failed first use fails again, never half-bound.
  static const TCommonControls functions = Bind(library);
  return functions;
}

}  // namespace kestrune
