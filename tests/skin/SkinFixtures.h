#pragma once
// Skin objects and pictures for the tests: objects made in one call, and a
// picture of nine flat-coloured cells (corners, edges, centre) whose centre
// has two halves, so tiling and stretching tell apart.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/BitmapList.h"
#include "bitmap/TteBitmap.h"
#include "themes/skin/SkinObject.h"

namespace kestrune::skintest {

template <typename T = TSeSkinObject>
std::unique_ptr<T> MakeObject(const std::string& Name, const TRect& Bounds, TSeAlign Align = TSeAlign::saNone) {
  auto object = std::make_unique<T>(nullptr);
  object->SetName(Name);
  object->SetBounds(Bounds);
  object->SetAlign(Align);
  return object;
}

template <typename T = TSeSkinObject>
T& AddObject(TSeSkinObject& Parent, const std::string& Name, const TRect& Bounds,
             TSeAlign Align = TSeAlign::saNone) {
  return static_cast<T&>(Parent.AddChild(MakeObject<T>(Name, Bounds, Align)));
}

// Cell colours of the nine-part picture, opaque pixels 0xAARRGGBB.
inline constexpr std::uint32_t kTopLeft = 0xFFFF0000;
inline constexpr std::uint32_t kTopEdge = 0xFF00FF00;
inline constexpr std::uint32_t kTopRight = 0xFF0000FF;
inline constexpr std::uint32_t kLeftEdge = 0xFFFFFF00;
inline constexpr std::uint32_t kCenterA = 0xFF00FFFF;  // left half of the centre
inline constexpr std::uint32_t kCenterB = 0xFF008080;  // right half
inline constexpr std::uint32_t kRightEdge = 0xFFFF00FF;
inline constexpr std::uint32_t kBottomLeft = 0xFF800000;
inline constexpr std::uint32_t kBottomEdge = 0xFF008000;
inline constexpr std::uint32_t kBottomRight = 0xFF000080;
inline constexpr std::uint32_t kBackground = 0xFF101010;
inline constexpr std::int32_t kCell = 4;

// A 12 x 12 picture named "nine" of 4 x 4 cells; the top-left corner cell
// has a key-coloured (see-through) pixel at (0, 0) when Keyed.
std::unique_ptr<TteBitmap> NinePartPicture(bool Keyed = false);

// A canvas of Width x Height filled with kBackground.
std::unique_ptr<TteBitmap> Canvas(std::int32_t Width, std::int32_t Height);

// The platform colour of a pixel constant, for Color properties.
TColor AsColor(std::uint32_t Pixel);

// Gives every published property of Object (and of its sub-objects) a value
// unlike its new value, derived from Seed so that objects differ.
void FillProperties(TObject& Object, int Seed);
// Every published value as "path = value", sub-objects by dotted paths,
// children after their parent; Charset values are left out (loading sets them).
std::vector<std::string> Dump(const TObject& Object);

}  // namespace kestrune::skintest
