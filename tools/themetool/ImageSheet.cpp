/*
 * Packs a theme's images onto a sheet of fixed width in list order and draws them over a checker
 * ground. Layout runs first to learn the height; the sheet is then sized and checkered, and each
 * image is drawn at its place.
 */
#include "ImageSheet.h"

#include <algorithm>

namespace kestrune::themetool {
namespace {

constexpr int kSheetWidth = 900;
constexpr int kGap = 8;

void Checker(TteBitmap& Sheet) {
  for (int y = 0; y < Sheet.Height(); ++y)
    for (int x = 0; x < Sheet.Width(); ++x)
      Sheet.SetPixels(x, y, ((x / 6 + y / 6) % 2) != 0 ? 0xFFD8D8D8u : 0xFFF4F4F4u);
}

struct TPlace {
  int X, Y;
};

// Shelf packing in list order; answers each image's place and the height used.
std::vector<TPlace> Layout(const TteBitmapList& Images, int& Height) {
  std::vector<TPlace> places;
  int x = kGap, y = kGap, shelf = 0;
  for (int i = 0; i < Images.Count(); ++i) {
    const TteBitmap& image = *Images.Bitmaps(i);
    // A row wraps when the image plus its trailing gap passes 900, e.g. x 600 with width 300
    // reaches 908. The first image of a row never wraps, so an overwide image takes a row of its
    // own and is cut off at the edge.
    if (x + image.Width() + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    places.push_back({x, y});
    x += image.Width() + kGap;
    shelf = std::max(shelf, image.Height());
  }
  Height = y + shelf + kGap;
  return places;
}

}  // namespace

void DrawImageSheet(const TteBitmapList& Images, TteBitmap& Sheet) {
  int height = 0;
  const std::vector<TPlace> places = Layout(Images, height);
  Sheet.SetSize(kSheetWidth, std::max(height, 1));
  Checker(Sheet);
  for (int i = 0; i < Images.Count(); ++i) {
    const TteBitmap& image = *Images.Bitmaps(i);
    // Empty images keep their place but are not drawn.
    if (!image.Empty()) image.Draw(Sheet, places[static_cast<std::size_t>(i)].X, places[static_cast<std::size_t>(i)].Y);
  }
}

}  // namespace kestrune::themetool
