#pragma once
// TteFont: a theme's font as the portable core keeps it (face, size in
// points, character set, colour, styles, pitch). Controls turn it into the
// platform font they draw with (engine/win/ThemeFontConvert.h).
#include <string>

#include "framework/core/Colors.h"
#include "framework/core/FontTypes.h"
#include "framework/core/Persistent.h"

namespace kestrune {

class TteFont : public TPersistent {
  KESTRUNE_CLASS(TteFont, TPersistent)
public:
  TteFont() = default;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& value) { name_ = value; }
  // Points.
  int Size() const { return size_; }
  void SetSize(int value) { size_ = value; }
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset value) { charset_ = value; }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles value) { style_ = value; }
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch value) { pitch_ = value; }

  // From another TteFont: every attribute; anything else: the persistent base.
  void Assign(const TPersistent& source) override;
  bool operator==(const TteFont& other) const;

  static void DescribeProperties(TPropertyList& list);

private:
  std::string name_ = "Tahoma";
  int size_ = 8;
  TFontCharset charset_ = kDefaultCharset;
  TColor color_ = clWindowText;
  TFontStyles style_;
  TFontPitch pitch_ = TFontPitch::fpDefault;
};

}  // namespace kestrune
