#pragma once
// The Win32 home of a TteBitmap's pixels: a top-down 32-bit device-
// independent section selected into a memory device context compatible with
// the screen, so platform text and blits write into the pixels the library
// addresses directly.
#include <cstdint>
#include <memory>

#include "bitmap/BitmapSurface.h"

namespace kestrune {

// Throws EOutOfResources with the message of the step that failed.
std::unique_ptr<TteBitmapSurface> CreateDibSurface(std::int32_t Width, std::int32_t Height);

}  // namespace kestrune
