#pragma once
// The effect engine on Windows: the 20 ms user-interface timer, the
// performance counter, waiting for messages, the guide picture as a
// platform TBitmap stretched by the platform, and frames copied to canvases.
//
// RegisterEffectsWinBinding is the one start-up call (it also binds the
// bitmap library and registers TteAnimationRec for descriptions); call it
// before the first guide picture is used.
#include <windows.h>

#include <cstdint>

#include "effects/AnimationEngine.h"
#include "framework/win/Canvas.h"

namespace kestrune {

void RegisterEffectsWinBinding();

// Frames drawn onto a canvas, which must outlive the transition.
class TCanvasFrameTarget : public TteFrameTarget {
public:
  explicit TCanvasFrameTarget(TCanvas* Canvas) : canvas_(Canvas) {}
  bool CanDraw() override;
  void DrawFrame(const TteBitmap& Work, std::int32_t X, std::int32_t Y) override;

private:
  TCanvas* canvas_;
};

// Frames drawn onto a window's client area through a device context taken for
// each frame: a control's canvas is bound only while it paints. A window that
// is gone or hidden gets no frames.
class TWindowFrameTarget : public TteFrameTarget {
public:
  explicit TWindowFrameTarget(HWND Window) : window_(Window) {}
  bool CanDraw() override;
  void DrawFrame(const TteBitmap& Work, std::int32_t X, std::int32_t Y) override;

private:
  HWND window_;
};

// The engine's operations on canvases (see TteAnimationEngine).
int StartAnimation(TCanvas* Canvas, std::int32_t X, std::int32_t Y, const TteBitmap* FromBitmap, TteBitmap* ToBitmap,
                   const TteAnimationRec& Rec, int Slot = -1);
void StopAnimation(int Slot, bool DrawFinal);
bool IsAnimationActive(int Slot);
// Returns when the transition has ended, handling messages meanwhile (the
// ticks among them); without a free slot or with a refused start at once.
bool ExecuteAnimation(TCanvas* Canvas, std::int32_t X, std::int32_t Y, const TteBitmap* FromBitmap,
                      TteBitmap* ToBitmap, const TteAnimationRec& Rec);
// The same onto a window's client area (see TWindowFrameTarget).
int StartAnimation(HWND Window, std::int32_t X, std::int32_t Y, const TteBitmap* FromBitmap, TteBitmap* ToBitmap,
                   const TteAnimationRec& Rec, int Slot);
// Returns when Slot has stopped, handling messages meanwhile.
void WaitAnimation(int Slot);
int ReserveAnimationSlot();
void ReleaseAnimationSlot(int Slot);

}  // namespace kestrune
