#include "framework/win/CustomControl.h"

#include "framework/core/ClassInfo.h"
#include "framework/win/CanvasBinding.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TCustomControl)

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), canvas_(std::make_unique<TCanvas>()) {}

// The window's last messages must not reach a canvas that is gone: the
// destruction step destroys the window while the control is whole.
TCustomControl::~TCustomControl() { BeginDestruction(); }

void TCustomControl::PaintWindow(HDC dc) {
  TCanvasBinding binding(*canvas_, dc);
  canvas_->SetFont(Font());
  Paint();
}

}  // namespace kestrune
