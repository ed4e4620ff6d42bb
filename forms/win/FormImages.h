#pragma once
// The form buttons' images, made from the library's bitmap resources on
// first use: the system menu's items show them by these indexes.
#include "framework/win/ImageList.h"

namespace kestrune {

enum class TFormImage : int { Close = 0, Minimize, Maximize, Restore, Rollup, Tray };

// The masked 16 x 16 list, magenta see-through; an image whose resource is
// missing is left out (the later ones then move up).
TCustomImageList& FormButtonImages();

}  // namespace kestrune
