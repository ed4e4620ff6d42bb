#pragma once
// TBevel: a windowless box, frame or line with a lowered or raised edge, for
// dividing a form into areas. Being windowless, later windowless controls
// paint over it.
#include "framework/win/GraphicControl.h"

namespace kestrune {

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
const TEnumInfo& EnumTypeInfo(TBevelShape);
enum class TBevelStyle { bsLowered, bsRaised };
const TEnumInfo& EnumTypeInfo(TBevelStyle);

class TBevel : public TGraphicControl {
  KESTRUNE_CLASS(TBevel, TGraphicControl)
public:
  explicit TBevel(TComponent* owner);

  static void DescribeProperties(TPropertyList& list);

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle value);

protected:
  void Paint() override;

private:
  void Line(TColor color, int x1, int y1, int x2, int y2);

  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace kestrune
