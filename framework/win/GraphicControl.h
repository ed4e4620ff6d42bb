#pragma once
// TGraphicControl: a control without a window of its own, painted by its
// parent onto the parent's device context (origin at the control's corner,
// clipped to its bounds) and given its mouse messages by the parent.
#include <memory>

#include "framework/win/Canvas.h"
#include "framework/win/Control.h"

namespace kestrune {

class TGraphicControl : public TControl {
  KESTRUNE_CLASS(TGraphicControl, TControl)
public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;

  // The canvas on the parent's device context; bound only while painting.
  TCanvas& Canvas() { return *canvas_; }

  void Dispatch(TMessage& message) override;

protected:
  // Draws the control at (0, 0) - (Width, Height) on Canvas.
  virtual void Paint() {}

private:
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace kestrune
