/*
 * Implements TBevel. It registers the class and the names of its two enum types, stores shape and
 * style and repaints on each change, and paints the chosen shape as lines of two colours: the dark
 * colour on the top and left edges, the light colour on the bottom and right, with bsRaised
 * swapping the two.
 */
#include "framework/win/Bevel.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TBevel)

const TEnumInfo& EnumTypeInfo(TBevelShape) {
  // The names follow the enum's declaration order.
  static const TEnumInfo info("TBevelShape",
                              {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TBevelStyle) {
  static const TEnumInfo info("TBevelStyle", {"bsLowered", "bsRaised"});
  return info;
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::DescribeProperties(TPropertyList& list) {
  list.Enum("Shape", &TBevel::Shape, &TBevel::SetShape).Default(TBevelShape::bsBox);
  list.Enum("Style", &TBevel::Style, &TBevel::SetStyle).Default(TBevelStyle::bsLowered);
}

void TBevel::SetShape(TBevelShape value) {
  if (shape_ == value) return;
  shape_ = value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (style_ == value) return;
  style_ = value;
  Invalidate();
}

void TBevel::Line(TColor color, int x1, int y1, int x2, int y2) {
  Canvas().Pen().SetColor(color);
  Canvas().MoveTo(x1, y1);
  Canvas().LineTo(x2, y2);
}

void TBevel::Paint() {
  // Lowered puts the shadow on the top and left edges. Raised swaps the colours, so the highlight
  // goes there instead.
  const bool lowered = style_ == TBevelStyle::bsLowered;
  const TColor dark = lowered ? clBtnShadow : clBtnHighlight;
  const TColor light = lowered ? clBtnHighlight : clBtnShadow;
  const int w = Width(), h = Height();
  switch (shape_) {
    case TBevelShape::bsBox:
      // Some lines run one past the last column to be drawn. For w = 50 the top line goes from x 0
      // to 50, and the bottom line goes from 49 back to -1.
      Line(dark, 0, h - 1, 0, 0);
      Line(dark, 0, 0, w, 0);
      Line(light, w - 1, 0, w - 1, h - 1);
      Line(light, w - 1, h - 1, -1, h - 1);
      break;
    case TBevelShape::bsFrame:
      // For w = 50, the dark rectangle's right edge is at x 48 and the light one's at 49. This
      // gives a doubled, etched outline.
      Line(dark, 0, h - 2, 0, 0);
      Line(dark, 0, 0, w - 1, 0);
      Line(dark, w - 2, 1, w - 2, h - 2);
      Line(dark, w - 2, h - 2, 0, h - 2);
      Line(light, 1, h - 2, 1, 1);
      Line(light, 1, 1, w - 2, 1);
      Line(light, w - 1, 0, w - 1, h - 1);
      Line(light, w - 1, h - 1, -1, h - 1);
      break;
    case TBevelShape::bsTopLine:
      Line(dark, 0, 0, w, 0);
      Line(light, 0, 1, w, 1);
      break;
    case TBevelShape::bsBottomLine:
      Line(dark, 0, h - 2, w, h - 2);
      Line(light, 0, h - 1, w, h - 1);
      break;
    case TBevelShape::bsLeftLine:
      Line(dark, 0, 0, 0, h);
      Line(light, 1, 0, 1, h);
      break;
    case TBevelShape::bsRightLine:
      Line(dark, w - 2, 0, w - 2, h);
      Line(light, w - 1, 0, w - 1, h);
      break;
    // Draws nothing and only takes up room in the layout.
    case TBevelShape::bsSpacer:
      break;
  }
}

}  // namespace kestrune
