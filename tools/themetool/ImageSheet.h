#pragma once
// Every image of a theme side by side on a checkered ground (so keyed and
// translucent pixels show), wrapped into rows: the strips as an author sees
// them before any drawing rule applies.
#include "bitmap/TteBitmap.h"
#include "bitmap/BitmapList.h"

namespace kestrune::themetool {

void DrawImageSheet(const TteBitmapList& Images, TteBitmap& Sheet);

}  // namespace kestrune::themetool
