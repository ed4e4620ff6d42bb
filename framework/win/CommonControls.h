#pragma once
// The common controls library, loaded the first time an image list or a
// platform control class is needed. Importing it would load it, and have it
// register all its window classes, at every start: the launcher shows
// neither at start and should not pay for them.
#include <windows.h>
#include <commctrl.h>

namespace kestrune {

struct TCommonControls {
  decltype(&::ImageList_Add) Add = nullptr;
  decltype(&::ImageList_AddMasked) AddMasked = nullptr;
  decltype(&::ImageList_Copy) Copy = nullptr;
  decltype(&::ImageList_Create) Create = nullptr;
  decltype(&::ImageList_Destroy) Destroy = nullptr;
  decltype(&::ImageList_Draw) Draw = nullptr;
  decltype(&::ImageList_DrawEx) DrawEx = nullptr;
  decltype(&::ImageList_Duplicate) Duplicate = nullptr;
  decltype(&::ImageList_GetImageCount) GetImageCount = nullptr;
  decltype(&::ImageList_Remove) Remove = nullptr;
  decltype(&::ImageList_Replace) Replace = nullptr;
  decltype(&::ImageList_ReplaceIcon) ReplaceIcon = nullptr;
  decltype(&::ImageList_SetBkColor) SetBkColor = nullptr;
  decltype(&::InitCommonControlsEx) InitCommonControlsEx = nullptr;
};

// Every function is there, or this throws EOutOfResources: a system without
// the library has no image lists at all, and says so at the first use.
const TCommonControls& CommonControls();

}  // namespace kestrune
