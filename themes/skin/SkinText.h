#pragma once
// How skin objects measure and write their texts. The portable core only
// places texts; the glyphs come from a painter: GDI on Win32
// (themes/skin/win), a fixed-metrics painter natively that writes every
// character as a solid box, so tests can read texts back as pixels.
#include <cstdint>
#include <string_view>

#include "bitmap/TteBitmap.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "themes/skin/SkinFont.h"

namespace kestrune {

class TSeTextPainter {
public:
  virtual ~TSeTextPainter() = default;
  // The single-line extent of Text in Font.
  virtual TSize TextExtent(const TSeFont& Font, std::u16string_view Text) const = 0;
  // Text on one line, its top-left at (X, Y), in Color, nothing outside Clip.
  virtual void WriteText(TteBitmap& Target, std::int32_t X, std::int32_t Y, const TRect& Clip, const TSeFont& Font,
                       TColor Color, std::u16string_view Text) const = 0;
};

// Every character is CharWidth(Font) wide and |Height| high (at least 1 each);
// a character is drawn as a box one pixel narrower than its cell, a blank as
// nothing.
class TSeFixedTextPainter : public TSeTextPainter {
public:
  static std::int32_t CharWidth(const TSeFont& Font);
  static std::int32_t LineHeight(const TSeFont& Font);
  TSize TextExtent(const TSeFont& Font, std::u16string_view Text) const override;
  void WriteText(TteBitmap& Target, std::int32_t X, std::int32_t Y, const TRect& Clip, const TSeFont& Font,
               TColor Color, std::u16string_view Text) const override;
};

// The painter objects use until one is installed (SetTextPainter): the fixed one.
const TSeTextPainter& DefaultTextPainter();

}  // namespace kestrune
