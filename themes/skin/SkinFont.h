#pragma once
// TSeFont: the font of a skin object as descriptions store it (Charset,
// Color, Height in pixels, Name, Style). A new one is the UI library's
// default font; the theme's sets take it as a TteFont (size in points).
#include <cstdint>
#include <string>

#include "engine/ThemeFont.h"
#include "framework/core/Colors.h"
#include "framework/core/FontTypes.h"
#include "framework/core/Persistent.h"

namespace kestrune {

class TSeFont : public TPersistent {
  KESTRUNE_CLASS(TSeFont, TPersistent)
public:
  TSeFont() = default;

  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset Value) { charset_ = Value; }
  TColor Color() const { return color_; }
  void SetColor(TColor Value) { color_ = Value; }
  // Pixels; negative: the character height without internal leading.
  std::int32_t Height() const { return height_; }
  void SetHeight(std::int32_t Value) { height_ = Value; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& Value) { name_ = Value; }
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles Value) { style_ = Value; }

  // Points at 96 pixels per inch, from Height (rounded to nearest).
  std::int32_t Size() const;
  void SetSize(std::int32_t Points);

  // Another TSeFont or a TteFont (its size becomes Height); anything else as
  // the persistent base does.
  void Assign(const TPersistent& Source) override;
  // Into a TteFont: every attribute, the height as points.
  void AssignToThemeFont(TteFont& Dest) const;
  bool operator==(const TSeFont& Other) const;

  static void DescribeProperties(TPropertyList& List);

private:
  TFontCharset charset_ = kDefaultCharset;
  TColor color_ = clWindowText;
  std::int32_t height_ = -11;
  std::string name_ = "MS Sans Serif";
  TFontStyles style_;
};

// "Tahoma", 8 point: the face a skin object's own Font starts with.
inline constexpr const char* kSeObjectFontName = "Tahoma";
inline constexpr std::int32_t kSeObjectFontHeight = -11;

}  // namespace kestrune
