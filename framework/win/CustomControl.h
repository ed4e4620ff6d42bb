#pragma once
// TCustomControl: a windowed control that paints itself on a canvas.
#include <memory>

#include "framework/win/Canvas.h"
#include "framework/win/WinControl.h"

namespace kestrune {

class TCustomControl : public TWinControl {
  KESTRUNE_CLASS(TCustomControl, TWinControl)
public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;

  // The canvas on the window's device context; bound only while painting.
  TCanvas& Canvas() { return *canvas_; }

protected:
  // Draws the client area on Canvas.
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;

private:
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace kestrune
