/*
 * Gives each TteBitmap a single canvas, kept in a hook object that the bitmap owns. The hook is
 * made on the first GetCanvas, and Rebind points its canvas at whatever DC the bitmap passes in.
 */
#include "bitmap/win/BitmapCanvas.h"

#include <windows.h>

#include <memory>

namespace kestrune {
namespace {

class TBitmapCanvasHook final : public TteBitmapCanvasHook {
public:
  // Clears the handle before the canvas is destroyed, so it no longer refers to the bitmap's DC.
  ~TBitmapCanvasHook() override { canvas_.SetHandle(nullptr); }
  void Rebind(void* DC) override { canvas_.SetHandle(static_cast<HDC>(DC)); }
  TCanvas& Canvas() { return canvas_; }

private:
  TCanvas canvas_;
};

}  // namespace

TCanvas& GetCanvas(TteBitmap& Bitmap) {
  // The cast gives null when no hook is set and also when a hook of another type is set; in both
  // cases a new hook is made and installed.
  auto* hook = dynamic_cast<TBitmapCanvasHook*>(Bitmap.CanvasHook());
  if (!hook) {
    auto created = std::make_unique<TBitmapCanvasHook>();
    hook = created.get();
    Bitmap.SetCanvasHook(std::move(created));
  }
  return hook->Canvas();
}

}  // namespace kestrune
