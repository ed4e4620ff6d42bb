/*
 * Paints a windowless control when its parent passes a WM_PAINT with a device context in WParam: a
 * scoped TCanvasBinding puts the canvas on that DC around Paint; other messages go to TControl.
 */
#include "framework/win/GraphicControl.h"

#include "framework/core/ClassInfo.h"
#include "framework/win/CanvasBinding.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TGraphicControl)

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg == WM_PAINT && message.WParam != 0) {
    TCanvasBinding binding(*canvas_, reinterpret_cast<HDC>(message.WParam));
    canvas_->SetFont(Font());
    Paint();
    return;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
