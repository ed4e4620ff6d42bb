#include "tests/skin/SkinFixtures.h"

#include "bitmap/TteColor.h"

namespace kestrune::skintest {

std::unique_ptr<TteBitmap> NinePartPicture(bool Keyed) {
  auto picture = std::make_unique<TteBitmap>();
  picture->SetSize(3 * kCell, 3 * kCell);
  picture->SetName("nine");
  const std::uint32_t cells[3][3] = {{kTopLeft, kTopEdge, kTopRight},
                                     {kLeftEdge, kCenterA, kRightEdge},
                                     {kBottomLeft, kBottomEdge, kBottomRight}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      picture->FillRect(Bounds(column * kCell, row * kCell, kCell, kCell), cells[row][column]);
    }
  }
  picture->FillRect(Bounds(kCell + kCell / 2, kCell, kCell / 2, kCell), kCenterB);
  if (Keyed) {
    picture->SetPixels(0, 0, kTransparentKey);
    picture->SetTransparent(true);
  }
  return picture;
}

std::unique_ptr<TteBitmap> Canvas(std::int32_t Width, std::int32_t Height) {
  auto canvas = std::make_unique<TteBitmap>();
  canvas->SetSize(Width, Height);
  canvas->Fill(kBackground);
  return canvas;
}

TColor AsColor(std::uint32_t Pixel) { return TeColorToColor(Pixel); }

}  // namespace kestrune::skintest
