#pragma once
// TCanvasBinding: a canvas drawing on a borrowed device context for one paint.
#include <windows.h>

#include "framework/win/Canvas.h"

namespace kestrune {

// Binds a canvas to a device context for one paint and lets go of it on
// every path, so no font, pen or brush stays selected into a DC it does not own.
class TCanvasBinding {
public:
  TCanvasBinding(TCanvas& canvas, HDC dc) : canvas_(canvas) { canvas_.SetHandle(dc); }
  ~TCanvasBinding() { canvas_.SetHandle(nullptr); }
  TCanvasBinding(const TCanvasBinding&) = delete;
  TCanvasBinding& operator=(const TCanvasBinding&) = delete;

private:
  TCanvas& canvas_;
};

}  // namespace kestrune
