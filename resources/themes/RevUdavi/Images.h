#pragma once
// The images of the RevUdavi theme, drawn from code: every strip with its
// name (the upper-case form of the path its sections give), size, frame
// count and flags.
#include <memory>
#include <vector>

#include "bitmap/TteBitmap.h"

namespace kestrune::revudavi {

// All images, DEFAULT_FRAMECAPTION_BMP first.
std::vector<std::unique_ptr<TteBitmap>> DrawImages();

}  // namespace kestrune::revudavi
