#pragma once
// Where a themed control paints: the process's shared buffer, a buffer of
// its own, or its device context; the platform's visual-style parts; and a
// canvas lent to another device context for a while.
#include <windows.h>

#include <memory>

#include "bitmap/TteBitmap.h"
#include "controls/ControlTypes.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"
#include "framework/win/Handles.h"

namespace kestrune {

// The shared bitmap every control with kspSharedBuffer paints on: the
// screen's size plus 500 pixels each way, made on first use.
TteBitmap& SharedControlBuffer();

// The surface of one paint of a width x height area: the target device
// context itself, the shared buffer (its area filled with the transparency
// key first), or a buffer of its own. A paint larger than the shared buffer
// (a grown screen) gets a buffer of its own. Present copies what was painted
// to the target at (0, 0). Only what the target lets through (its clip box)
// is keyed and copied: the rest of the shared buffer never reaches it. The
// key fill also spares opaque, the part the paint is known to cover with
// opaque pixels whatever lies beneath (it would overwrite the key wholly).
// A buffer of its own is kept's when kept is given
// (sized and cleared as a new one would be where the target shows it, its
// device context clipped as the target's and back in its first state
// afterwards): a control that repaints often spares the
// platform making and unmaking a bitmap each time; else it goes with the
// surface.
class TPaintSurface {
public:
  TPaintSurface(HDC target, TTePerformance performance, int width, int height,
                std::unique_ptr<TteBitmap>* kept = nullptr, const TRect& opaque = TRect{});
  ~TPaintSurface();
  TPaintSurface(const TPaintSurface&) = delete;
  TPaintSurface& operator=(const TPaintSurface&) = delete;

  HDC DC() const { return dc_; }
  void Present();

private:
  void UseSharedBuffer(const TRect& opaque);
  void UseOwnBuffer(const TRect& opaque);
  void UseKeptBuffer(const TRect& opaque);

  HDC target_;
  int width_;
  int height_;
  HDC dc_;
  bool buffered_ = false;
  // The part of (0, 0, width, height) Present copies.
  TRect shown_;
  std::unique_ptr<TteBitmap> ownBitmap_;
  std::unique_ptr<TteBitmap>* kept_ = nullptr;
  int keptState_ = 0;
  // The class library's bitmap, where the platform is not of the version
  // the library's own bitmaps are meant for.
  TMemoryDC ownDC_;
  TBitmapHandle ownDDB_;
  HGDIOBJ oldBitmap_ = nullptr;
};

// Binds a canvas to a device context for a while and gives it back the one
// it had before (a painter may lend a canvas that is painting already).
class TCanvasLoan {
public:
  TCanvasLoan(TCanvas& canvas, HDC dc);
  ~TCanvasLoan();
  TCanvasLoan(const TCanvasLoan&) = delete;
  TCanvasLoan& operator=(const TCanvasLoan&) = delete;

private:
  TCanvas& canvas_;
  HDC previous_;
};

// The platform's visual style is in force (and its drawing entry points exist).
bool PlatformStylesInForce();
// Draws part/state of the platform's visual-style class over rect; false
// when no style is in force or the class has no data.
bool DrawPlatformPart(HWND window, HDC dc, const wchar_t* className, int part, int state, const TRect& rect);

}  // namespace kestrune
