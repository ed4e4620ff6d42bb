#include "themes/skin/SkinImageKeying.h"

#include <cstdint>

#include "bitmap/TteColor.h"

namespace kestrune {
namespace {

constexpr TteColor kMagenta = 0xFFFF00FFu;

// Each of red, green and blue within 5 of Colour's.
bool IsNear(TteColor Pixel, TteColor Colour) {
  for (int shift : {0, 8, 16}) {
    const int difference = static_cast<int>((Pixel >> shift) & 0xFF) - static_cast<int>((Colour >> shift) & 0xFF);
    if (static_cast<unsigned>(difference + 5) > 10u) return false;
  }
  return true;
}

}  // namespace

void KeySkinImageReference(TteBitmap& Image, bool Magenta) {
  if (Magenta) Image.CheckingTransparent(kMagenta);
  Image.CheckingTransparent(kTransparentKey);
  Image.CheckingAlphaBlend();
}

void KeySkinImage(TteBitmap& Image, bool Magenta) {
  bool partialAlpha = false;
  if (!Image.Empty()) {
    TteColor* pixel = Image.Bits();
    TteColor* const end = pixel + static_cast<std::size_t>(Image.Width()) * static_cast<std::size_t>(Image.Height());
    for (; pixel != end; ++pixel) {
      // A pixel near magenta becomes the key, which the second check keeps.
      if ((Magenta && IsNear(*pixel, kMagenta)) || IsNear(*pixel, kTransparentKey)) *pixel = kTransparentKey;
      const std::uint8_t alpha = TeAlpha(*pixel);
      partialAlpha |= alpha != 0 && alpha != 255;
    }
  }
  Image.SetTransparent(true);
  Image.SetAlphaBlend(partialAlpha);
}

}  // namespace kestrune
