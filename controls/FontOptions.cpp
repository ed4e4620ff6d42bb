/*
 * Registers the seven font adjustments as streamed properties and carries out their setters,
 * copying and size arithmetic. Each setter goes through Change, which writes and fires OnChange
 * only when the value differs. Assign instead copies all seven values and fires once, whether or
 * not any of them differed.
 */
#include "controls/FontOptions.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeFontOptions)

void TTeFontOptions::DescribeProperties(TPropertyList& list) {
  using O = TTeFontOptions;
  // Each Default matches the field's initial value in the class, so a new options object has every
  // property at its default.
  list.Bool("Bold", &O::Bold, &O::SetBold).Default(false);
  list.Bool("Italic", &O::Italic, &O::SetItalic).Default(false);
  list.Bool("Underline", &O::Underline, &O::SetUnderline).Default(false);
  list.Bool("StrikeOut", &O::StrikeOut, &O::SetStrikeOut).Default(false);
  list.Int("SizeDelta", &O::SizeDelta, &O::SetSizeDelta).Default(0);
  list.String("FontName", &O::FontName, &O::SetFontName).Default(std::string());
  list.Color("FontColor", &O::FontColor, &O::SetFontColor).Default(clNone);
}

void TTeFontOptions::Assign(const TPersistent& source) {
  // Only a TTeFontOptions source is copied field by field, and OnChange then fires even when every
  // value was already equal.
  if (auto* other = dynamic_cast<const TTeFontOptions*>(&source)) {
    bold_ = other->bold_;
    italic_ = other->italic_;
    underline_ = other->underline_;
    strikeOut_ = other->strikeOut_;
    sizeDelta_ = other->sizeDelta_;
    fontName_ = other->fontName_;
    fontColor_ = other->fontColor_;
    Changed();
    return;
  }
  // Any other kind of source goes to the base Assign.
  inherited::Assign(source);
}

template <typename T>
void TTeFontOptions::Change(T& field, const T& value) {
  // Returning early on an equal value means setting a property to what it already holds fires no
  // OnChange; for FontName this is a string comparison.
  if (field == value) return;
  field = value;
  Changed();
}

void TTeFontOptions::SetBold(bool value) { Change(bold_, value); }
void TTeFontOptions::SetItalic(bool value) { Change(italic_, value); }
void TTeFontOptions::SetUnderline(bool value) { Change(underline_, value); }
void TTeFontOptions::SetStrikeOut(bool value) { Change(strikeOut_, value); }
void TTeFontOptions::SetSizeDelta(std::int32_t value) { Change(sizeDelta_, value); }
void TTeFontOptions::SetFontName(const std::string& value) { Change(fontName_, value); }
void TTeFontOptions::SetFontColor(TColor value) { Change(fontColor_, value); }

TFontStyles TTeFontOptions::Styles() const {
  TFontStyles styles;
  // With no flag on, the set stays empty and ApplyTo leaves the font's style alone.
  if (bold_) styles += TFontStyle::fsBold;
  if (italic_) styles += TFontStyle::fsItalic;
  if (underline_) styles += TFontStyle::fsUnderline;
  if (strikeOut_) styles += TFontStyle::fsStrikeOut;
  return styles;
}

std::int32_t TTeFontOptions::AdjustedSize(std::int32_t size, std::int32_t delta) {
  // The sum is taken in 64 bits, where two 32-bit values cannot overflow, and then clamped back.
  // For example, size 2,147,483,640 plus delta 100 is 2,147,483,740, which clamps to
  // 2,147,483,647.
  const std::int64_t sum = static_cast<std::int64_t>(size) + delta;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace kestrune
