#pragma once
// The effect engine on Windows: the 20 ms user-interface timer, the
// performance counter, waiting for messages, the guide picture as a
// platform TBitmap stretched by the platform, and frames copied to canvases.
//
// RegisterEffectsWinBinding is the one start-up call (it also binds the
// bitmap library and registers TteAnimationRec for descriptions); call it
// before the first guide picture is used.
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

// The engine's operations on canvases (see TteAnimationEngine).
int StartAnimation(TCanvas* Canvas, std::int32_t X, std::int32_t Y, const TteBitmap* FromBitmap, TteBitmap* ToBitmap,
                   const TteAnimationRec& Rec, int Slot = -1);
void StopAnimation(int Slot, bool DrawFinal);
bool IsAnimationActive(int Slot);
// Returns when the transition has ended, handling messages meanwhile (the
// ticks among them); without a free slot or with a refused start at once.
bool ExecuteAnimation(TCanvas* Canvas, std::int32_t X, std::int32_t Y, const TteBitmap* FromBitmap,
                      TteBitmap* ToBitmap, const TteAnimationRec& Rec);
int ReserveAnimationSlot();
void ReleaseAnimationSlot(int Slot);

}  // namespace kestrune
