#include "themes/skin/SkinImageKeying.h"

#include <cstdint>

#include "bitmap/TteColor.h"

namespace kestrune {
namespace {

constexpr TteColor kMagenta = 0xFFFF00FFu;

// Each of red, green and blue within 5 of Colour's; without branches, so the
// pass over the pixels vectorises.
bool IsNear(TteColor Pixel, TteColor Colour) {
  const auto within = [&](int shift) -> unsigned {
    return ((Pixel >> shift) & 0xFFu) - ((Colour >> shift) & 0xFFu) + 5u <= 10u ? 1u : 0u;
  };
  return (within(0) & within(8) & within(16)) != 0;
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
      const bool hole = (Magenta && IsNear(*pixel, kMagenta)) || IsNear(*pixel, kTransparentKey);
      *pixel = hole ? kTransparentKey : *pixel;
      // Alpha 1 to 254.
      partialAlpha |= static_cast<std::uint8_t>(TeAlpha(*pixel) - 1u) < 254u;
    }
  }
  Image.SetTransparent(true);
  Image.SetAlphaBlend(partialAlpha);
}

}  // namespace kestrune
