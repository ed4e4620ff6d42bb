#pragma once
// The gallery's pictures: the whole window, frame included, painted into a
// memory device context (no caret, nothing of the screen) and saved as PNG.
#include <string>

namespace kestrune {

class TfGallery;

// DIR/<theme>.png for every theme the switcher lists, then RevUdavi at hue
// 128 as DIR/RevUdavi-hue128.png. Empty when all were written, else the one
// line that says what failed.
std::string WriteGalleryScreenshots(TfGallery& gallery, const std::string& folder);

}  // namespace kestrune
