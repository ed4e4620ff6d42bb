#pragma once
// Pictures in and out of files: BMP both ways, PNG out where the build has
// libpng. Failures throw kestrune::Exception with the file name.
#include <string>

#include "bitmap/TteBitmap.h"

namespace kestrune::preview {

void LoadBmp(const std::string& FileName, TteBitmap& Picture);
// PNG when the name ends in ".png" and the build can write it, else BMP.
// Returns the name written (".png" becomes ".bmp" where PNG is missing).
std::string SavePicture(const std::string& FileName, const TteBitmap& Picture);

// 32-bit pictures with their alpha as PNG, both ways, where the build has
// libpng (HavePng); elsewhere both throw.
bool HavePng();
void LoadPng32(const std::string& FileName, TteBitmap& Picture);
void SavePng32(const std::string& FileName, const TteBitmap& Picture);

}  // namespace kestrune::preview
