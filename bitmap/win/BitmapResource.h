#pragma once
// Bitmaps stored as resources of a module on disk (a theme module).
#include <string>

#include "bitmap/TteBitmap.h"

namespace kestrune {

// Opens FileName as a data file (none of its code runs), finds the bitmap
// resource ResName and takes it into Bitmap. False, with Bitmap unchanged,
// when the module or the resource is missing or the resource is malformed.
bool LoadFromResource(TteBitmap& Bitmap, const std::string& FileName, const std::string& ResName);

}  // namespace kestrune
