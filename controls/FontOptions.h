#pragma once
// TTeFontOptions: adjustments a button, label or edit makes to the font it
// draws its text with. Applying them only ever adds: styles that are on are
// added (none removed), SizeDelta is added to the size, and the face and
// colour are replaced only when FontName and FontColor are set.
//
// Every change of a value, and every Assign, fires OnChange: the owner
// decides what a change means to it.
#include <cstdint>
#include <limits>
#include <string>

#include "framework/core/Colors.h"
#include "framework/core/Event.h"
#include "framework/core/FontTypes.h"
#include "framework/core/Persistent.h"

namespace kestrune {

class TPropertyList;

class TTeFontOptions : public TPersistent {
  KESTRUNE_CLASS(TTeFontOptions, TPersistent)
public:
  TTeFontOptions() = default;
  static void DescribeProperties(TPropertyList& list);
  // From another TTeFontOptions: all seven values; anything else: the base.
  void Assign(const TPersistent& source) override;

  bool Bold() const { return bold_; }
  void SetBold(bool value);
  bool Italic() const { return italic_; }
  void SetItalic(bool value);
  bool Underline() const { return underline_; }
  void SetUnderline(bool value);
  bool StrikeOut() const { return strikeOut_; }
  void SetStrikeOut(bool value);
  std::int32_t SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(std::int32_t value);
  // Empty: the font keeps its face.
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& value);
  // clNone: the font keeps its colour.
  TColor FontColor() const { return fontColor_; }
  void SetFontColor(TColor value);

  // The styles that are on.
  TFontStyles Styles() const;
  // Size plus SizeDelta, held inside the 32-bit range however large either is.
  static std::int32_t AdjustedSize(std::int32_t size, std::int32_t delta);

  // Applies the options to any font with Style, Size, Name and Color (the
  // platform font and the themes' portable one).
  template <typename Font>
  void ApplyTo(Font& font) const {
    const TFontStyles added = Styles();
    if (!added.Empty()) font.SetStyle(font.Style() + added);
    if (sizeDelta_ != 0) font.SetSize(AdjustedSize(font.Size(), sizeDelta_));
    if (!fontName_.empty()) font.SetName(fontName_);
    if (fontColor_ != clNone) font.SetColor(fontColor_);
  }

  TNotifyEvent OnChange;

private:
  template <typename T>
  void Change(T& field, const T& value);
  void Changed() { OnChange(this); }

  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  bool strikeOut_ = false;
  std::int32_t sizeDelta_ = 0;
  std::string fontName_;
  TColor fontColor_ = clNone;
};

}  // namespace kestrune
