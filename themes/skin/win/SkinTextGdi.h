#pragma once
// Skin object texts through the platform's text drawing: measured with the
// platform's metrics (remembered, as controls measure the same texts over and
// over) and written into the bitmap's device context.
#include "themes/skin/SkinText.h"

namespace kestrune {

class TSeGdiTextPainter : public TSeTextPainter {
public:
  TSize TextExtent(const TSeFont& Font, std::u16string_view Text) const override;
  void WriteText(TteBitmap& Target, std::int32_t X, std::int32_t Y, const TRect& Clip, const TSeFont& Font,
               TColor Color, std::u16string_view Text) const override;
};

// The one painter skins use on Windows.
const TSeTextPainter& GdiTextPainter();

}  // namespace kestrune
