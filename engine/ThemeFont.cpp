/*
 * Gives a theme font its copy, comparison and property description, all over the same six
 * attributes: face name, size, character set, colour, styles and pitch. Assign copies them from
 * another font and passes any other source to the persistent base, operator== needs all six to
 * match, and DescribeProperties registers a getter and setter for each one. A new attribute has to
 * be added in all three places.
 */
#include "engine/ThemeFont.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteFont)

void TteFont::Assign(const TPersistent& source) {
  const auto* font = dynamic_cast<const TteFont*>(&source);
  if (font == nullptr) return TPersistent::Assign(source);
  name_ = font->name_;
  size_ = font->size_;
  charset_ = font->charset_;
  color_ = font->color_;
  style_ = font->style_;
  pitch_ = font->pitch_;
}

bool TteFont::operator==(const TteFont& other) const {
  return name_ == other.name_ && size_ == other.size_ && charset_ == other.charset_ && color_ == other.color_ &&
         style_ == other.style_ && pitch_ == other.pitch_;
}

void TteFont::DescribeProperties(TPropertyList& list) {
  list.Int("Charset", &TteFont::Charset, &TteFont::SetCharset).Default(kDefaultCharset);
  list.Color("Color", &TteFont::Color, &TteFont::SetColor).Default(clWindowText);
  list.String("Name", &TteFont::Name, &TteFont::SetName);
  list.Enum("Pitch", &TteFont::Pitch, &TteFont::SetPitch).Default(TFontPitch::fpDefault);
  list.Int("Size", &TteFont::Size, &TteFont::SetSize);
  list.Set("Style", &TteFont::Style, &TteFont::SetStyle).Default(TFontStyles{});
}

}  // namespace kestrune
