#pragma once
// The keying of skin images read without stored flags: colours within 5 of
// pure magenta (except in the oldest variant) and of the key colour become
// the key, the image is Transparent, and AlphaBlend where alpha is partial.
#include "bitmap/TteBitmap.h"

namespace kestrune {

// What the stored format says, step by step: CheckingTransparent with
// magenta, then with the key, then CheckingAlphaBlend.
void KeySkinImageReference(TteBitmap& Image, bool Magenta);
// The same result in one pass over the pixels (what loading uses).
void KeySkinImage(TteBitmap& Image, bool Magenta);

}  // namespace kestrune
