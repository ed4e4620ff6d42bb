/*
 * Gives windowless themed controls their base painting. The constructor makes the control
 * non-opaque and gives it a button-face colour and a 100 by 30 size. Dispatch follows the
 * parent-painting notice and repaints when the platform style changes. Paint skips empty or
 * parent-painting passes and hands PaintControl a canvas set to a private copy of Font.
 */
#include "controls/win/TeGraphicControl.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeGraphicControl)

TTeGraphicControl::TTeGraphicControl(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() - TControlStyleFlag::csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 100, 30);
}

TTeGraphicControl::~TTeGraphicControl() = default;

void TTeGraphicControl::DescribeProperties(TPropertyList& list) {
  list.Enum("Performance", &TTeGraphicControl::Performance, &TTeGraphicControl::SetPerformance)
      .Default(TTePerformance::kspNoBuffer);
}

void TTeGraphicControl::Loaded() {
  inherited::Loaded();
  Invalidate();
}

void TTeGraphicControl::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  // A WParam of one or more turns parent painting on, and zero turns it off so that Paint draws
  // again.
  if (message.Msg == CM_TEPARENTPAINTING) parentPainting_ = message.WParam >= 1;
  // The platform's own visual style changed: the look without a theme did.
  if (message.Msg == CM_THEMECHANGED) Invalidate();
}

void TTeGraphicControl::Paint() {
  if (Width() <= 0 || Height() <= 0 || parentPainting_) return;
  privateFont_.Assign(Font());
  Canvas().SetFont(privateFont_);
  PaintControl();
}

void TTeGraphicControl::PaintControl() {
  Canvas().Brush().SetStyle(TBrushStyle::bsSolid);
  Canvas().Brush().SetColor(Color());
  Canvas().FillRect(ClientRect());
}

}  // namespace kestrune
