/*
 * Converts TSeFont's stored pixel height to and from point sizes at 96 pixels per inch, copies
 * fonts in and out, and lists the stored properties. Size and SetSize both go through
 * ScaleRounded: SetSize always stores a negative height, and Size reads only its magnitude. Assign
 * copies another TSeFont exactly, but takes a TteFont through points, so its height comes back
 * rounded.
 */
#include "themes/skin/SkinFont.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Geometry.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TSeFont)

namespace {

constexpr std::int64_t kPixelsPerInch = 96;
constexpr std::int64_t kPointsPerInch = 72;

// a * b / c rounded to nearest, halves away from zero, in 64 bits.
std::int32_t ScaleRounded(std::int64_t a, std::int64_t b, std::int64_t c) {
  // Example: 11 pixels gives 11 * 72 = 792, plus half of 96 is 840, and 840 / 96 = 8 points.
  const std::int64_t product = a * b;
  const std::int64_t half = c / 2;
  // Subtracting the half for negative products makes halves round away from zero, since division
  // truncates toward zero.
  return SaturateToInt32(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

std::int32_t TSeFont::Size() const {
  // A negative height is the character height; a positive one the cell
  // height, which the platform maps to about the same points.
  const std::int64_t pixels = height_ < 0 ? -std::int64_t{height_} : std::int64_t{height_};
  // The sign is dropped, so heights 11 and -11 both give 8.
  return ScaleRounded(pixels, kPointsPerInch, kPixelsPerInch);
}

// Example: 8 points gives 8 * 96 = 768, plus 36 is 804, and 804 / 72 = 11, stored as -11; Size
// then gives 8 again.
void TSeFont::SetSize(std::int32_t Points) { height_ = SaturateToInt32(-std::int64_t{ScaleRounded(Points, kPixelsPerInch, kPointsPerInch)}); }

void TSeFont::Assign(const TPersistent& Source) {
  if (const auto* font = dynamic_cast<const TSeFont*>(&Source)) {
    charset_ = font->charset_;
    color_ = font->color_;
    height_ = font->height_;
    name_ = font->name_;
    style_ = font->style_;
    return;
  }
  if (const auto* font = dynamic_cast<const TteFont*>(&Source)) {
    charset_ = font->Charset();
    color_ = font->Color();
    // Through points: a TteFont of size 9 becomes height -12 (9 * 96 = 864, plus 36 is 900,
    // divided by 72 is 12).
    SetSize(font->Size());
    name_ = font->Name();
    style_ = font->Style();
    return;
  }
  TPersistent::Assign(Source);
}

void TSeFont::AssignToThemeFont(TteFont& Dest) const {
  Dest.SetName(name_);
  Dest.SetSize(Size());
  Dest.SetCharset(charset_);
  Dest.SetColor(color_);
  Dest.SetStyle(style_);
}

bool TSeFont::operator==(const TSeFont& Other) const {
  return charset_ == Other.charset_ && color_ == Other.color_ && height_ == Other.height_ && name_ == Other.name_ &&
         style_ == Other.style_;
}

void TSeFont::DescribeProperties(TPropertyList& List) {
  List.Int("Charset", &TSeFont::Charset, &TSeFont::SetCharset);
  List.Color("Color", &TSeFont::Color, &TSeFont::SetColor);
  List.Int("Height", &TSeFont::Height, &TSeFont::SetHeight);
  List.String("Name", &TSeFont::Name, &TSeFont::SetName);
  // Only Style declares a default here: the empty set.
  List.Set("Style", &TSeFont::Style, &TSeFont::SetStyle).Default(TFontStyles{});
}

}  // namespace kestrune
