/*
 * Builds the shared test material for the skin tests: a 12 x 12 picture of nine flat-coloured
 * cells, with an optional key pixel, and blank canvases filled with kBackground. Every part of the
 * picture has its own colour, and any pixel a draw leaves alone reads back as kBackground, so the
 * pixel found at a point names the part drawn there. FillProperties and Dump walk the published
 * properties from ClassInfo, recursing into sub-objects. FillProperties writes a value per
 * property kind. Dump flattens the properties and the child tree into comparable text lines.
 */
#include "tests/skin/SkinFixtures.h"

#include <algorithm>
#include <variant>

#include "bitmap/TteColor.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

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
      // Row-major cells, each kCell square, so cell (column, row) starts at (column * kCell, row *
      // kCell).
      picture->FillRect(Bounds(column * kCell, row * kCell, kCell, kCell), cells[row][column]);
    }
  }
  // Repaints the right half of the centre cell: with kCell 4, columns 4-5 stay kCenterA and 6-7
  // become kCenterB, so tiling and stretching of the centre show up as a pattern.
  picture->FillRect(Bounds(kCell + kCell / 2, kCell, kCell / 2, kCell), kCenterB);
  if (Keyed) {
    // The key pixel sits inside the top-left corner cell, which is what lets resolving mark only
    // the corner as masked.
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

// Gives every published property of Object (and of its sub-objects) a value
// unlike its new value, derived from Seed so that objects differ.
void FillProperties(TObject& Object, int Seed) {
  // The counter moves once per property, so neighbouring properties and objects with different
  // seeds get different values.
  int i = Seed;
  for (const TPropertyInfo& p : Object.ClassInfo().Properties()) {
    ++i;
    switch (p.Kind()) {
      case TPropertyKind::pkInteger:
        // Clamped to the property's MaxValue so the written value stays in range.
        p.SetValue(Object, std::min<std::int64_t>(p.MaxValue(), 100 + i));
        break;
      case TPropertyKind::pkEnumeration:
        // Gives 1 to Count - 1, never 0; for example Count 4 and i 5 give 1 + 5 % 3 = 3.
        p.SetValue(Object, std::int64_t{1 + i % (p.Enumeration()->Count() - 1)});
        break;
      case TPropertyKind::pkBoolean:
        // Flips whatever the current value is, so the result always differs from the current
        // value.
        p.SetValue(Object, std::int64_t{std::get<std::int64_t>(p.GetValue(Object)) == 0 ? 1 : 0});
        break;
      case TPropertyKind::pkColor:
        // i % 80 + 1 runs 1 to 80; for example 3 gives 0x030609.
        p.SetValue(Object, std::int64_t{0x010203 * (i % 80 + 1)});
        break;
      case TPropertyKind::pkString:
        p.SetValue(Object, std::string("Text") + std::to_string(i));
        break;
      case TPropertyKind::pkSet:
        p.SetValue(Object, std::int64_t{0b101});
        break;
      case TPropertyKind::pkObject:
        // Sub-objects are filled in place with a new seed, so their values differ from the
        // parent's.
        FillProperties(*std::get<TObject*>(p.GetValue(Object)), i * 7);
        break;
      default:
        break;
    }
  }
}

// Every published value as "path = value", sub-objects by dotted paths,
// children after their parent; Charset values are left out (loading sets them).
namespace {

// Writes the property lines first, then a class and name marker, then the children indented two
// more spaces. Only integer and string values produce lines.
void Dump(const TObject& Object, const std::string& Prefix, std::vector<std::string>& Out) {
  for (const TPropertyInfo& p : Object.ClassInfo().Properties()) {
    const TPropertyValue value = p.GetValue(Object);
    const std::string path = Prefix + p.Name();
    if (p.Kind() == TPropertyKind::pkObject) {
      Dump(*std::get<TObject*>(value), path + ".", Out);
    } else if (p.Name() != "Charset") {
      if (const auto* n = std::get_if<std::int64_t>(&value)) Out.push_back(path + " = " + std::to_string(*n));
      if (const auto* s = std::get_if<std::string>(&value)) Out.push_back(path + " = '" + *s + "'");
    }
  }
  if (const auto* skin = dynamic_cast<const TSeSkinObject*>(&Object)) {
    Out.push_back(Prefix + "<" + skin->ClassName() + " " + skin->Name() + ">");
    for (std::int32_t c = 0; c < skin->ChildCount(); ++c) Dump(*skin->Children(c), Prefix + "  ", Out);
  }
}

}  // namespace

// Starts the walk with an empty prefix and returns the collected lines.
std::vector<std::string> Dump(const TObject& Object) {
  std::vector<std::string> out;
  Dump(Object, "", out);
  return out;
}


}  // namespace kestrune::skintest
