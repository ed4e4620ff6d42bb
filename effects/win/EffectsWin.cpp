/*
 * Binds the effect engine to Windows. It supplies one 20 ms timer that forwards ticks to the
 * engine, a message wait, the performance counter, and guide pictures held as platform bitmaps and
 * stretched by a canvas. Two frame targets copy the work picture to a canvas or to a window's
 * client area. The exported functions wrap each target in a new frame target that they hand to
 * AnimationEngine().
 */
#include "effects/win/EffectsWin.h"

#include <windows.h>

#include <memory>

#include "bitmap/win/BitmapConversions.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "effects/Stopwatch.h"
#include "framework/win/Application.h"
#include "framework/win/Graphics.h"
#include "framework/win/Handles.h"
#include "framework/win/Timer.h"

namespace kestrune {

namespace {

// Carries the timer's handler.
class TteMultiObject {
public:
  // Each tick of the timer runs one engine tick.
  void AnimationTick(TObject*) { AnimationEngine().AnimationTick(); }
};

// The engine's one timer, made on first use: 20 ms, off until a slot runs.
TTimer& AnimationTimer() {
  // The handler is static so that the pointer bound into OnTimer stays valid for as long as the
  // timer exists.
  static TteMultiObject handler;
  static const std::unique_ptr<TTimer> timer = [] {
    auto t = std::make_unique<TTimer>(nullptr);
    // The timer starts disabled, so no tick arrives before the engine enables it through
    // SetTickEnabled.
    t->SetEnabled(false);
    t->SetInterval(20);
    t->OnTimer = TNotifyEvent::Bind<&TteMultiObject::AnimationTick>(&handler);
    return t;
  }();
  return *timer;
}

void SetTickEnabled(bool Enabled) { AnimationTimer().SetEnabled(Enabled); }

// Waits for the next message (a tick at the latest) and handles it. When the
// application is told to quit, the quit is posted again for the outer loop.
bool WaitForMessage() {
  if (Application().HandleMessage()) return true;
  ::PostQuitMessage(0);
  return false;
}

std::int64_t ReadPerformanceCounter() {
  LARGE_INTEGER count{};
  ::QueryPerformanceCounter(&count);
  return count.QuadPart;
}

std::int64_t PerformanceFrequency() {
  LARGE_INTEGER frequency{};
  ::QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart;
}

// Guides are created as empty platform bitmaps for the engine to fill.
std::unique_ptr<TPersistent> CreateGuide() { return std::make_unique<TBitmap>(); }

// The platform stretches the guide over a bitmap of Target's size, whose
// pixels then become Target's.
void StretchGuide(const TPersistent& Guide, TteBitmap& Target) {
  const auto* graphic = dynamic_cast<const TGraphic*>(&Guide);
  // A guide that is not a graphic, an empty guide or an empty target leaves Target unchanged.
  if (!graphic || graphic->Empty() || Target.Empty()) return;
  TBitmap stretched(Target.Width(), Target.Height(), TPixelFormat::pf32bit);
  // StretchDraw scales the whole guide to the target's full rectangle; the const_cast is needed
  // because it takes a non-const graphic.
  stretched.Canvas().StretchDraw(Rect(0, 0, Target.Width(), Target.Height()), const_cast<TGraphic&>(*graphic));
  AssignFromBitmap(Target, stretched);
}

}  // namespace

void RegisterEffectsWinBinding() {
  RegisterBitmapWinBinding();
  RegisterEffectsClasses();
  // The guide binding, the counter and the timer and message services are handed to the engine
  // after the bitmap binding and class registration.
  SetGuidePictureBinding({CreateGuide, StretchGuide});
  SetPerformanceCounter({ReadPerformanceCounter, PerformanceFrequency});
  SetAnimationServices({SetTickEnabled, WaitForMessage});
}

// A null canvas, or one with no handle, is reported as not drawable.
bool TCanvasFrameTarget::CanDraw() { return canvas_ && canvas_->Handle() != nullptr; }

void TCanvasFrameTarget::DrawFrame(const TteBitmap& Work, std::int32_t X, std::int32_t Y) {
  if (canvas_) Draw(Work, *canvas_, X, Y);
}

// The window is checked on every frame, so a window that is destroyed or hidden mid-transition
// simply stops getting frames.
bool TWindowFrameTarget::CanDraw() { return ::IsWindow(window_) && ::IsWindowVisible(window_); }

void TWindowFrameTarget::DrawFrame(const TteBitmap& Work, std::int32_t X, std::int32_t Y) {
  TWindowDC dc = TWindowDC::Client(window_);
  // When no device context can be had, that frame is skipped.
  if (dc.get()) Draw(Work, dc.get(), X, Y);
}

int StartAnimation(TCanvas* Canvas, std::int32_t X, std::int32_t Y, const TteBitmap* FromBitmap, TteBitmap* ToBitmap,
                   const TteAnimationRec& Rec, int Slot) {
  // The engine takes ownership of the new target; Slot defaults to -1 in the declaration.
  return AnimationEngine().StartAnimation(std::make_unique<TCanvasFrameTarget>(Canvas), X, Y, FromBitmap, ToBitmap,
                                          Rec, Slot);
}

void StopAnimation(int Slot, bool DrawFinal) { AnimationEngine().StopAnimation(Slot, DrawFinal); }

bool IsAnimationActive(int Slot) { return AnimationEngine().IsAnimationActive(Slot); }

bool ExecuteAnimation(TCanvas* Canvas, std::int32_t X, std::int32_t Y, const TteBitmap* FromBitmap,
                      TteBitmap* ToBitmap, const TteAnimationRec& Rec) {
  return AnimationEngine().ExecuteAnimation(std::make_unique<TCanvasFrameTarget>(Canvas), X, Y, FromBitmap, ToBitmap,
                                            Rec);
}

int StartAnimation(HWND Window, std::int32_t X, std::int32_t Y, const TteBitmap* FromBitmap, TteBitmap* ToBitmap,
                   const TteAnimationRec& Rec, int Slot) {
  // Unlike the canvas overload, Slot has no default here.
  return AnimationEngine().StartAnimation(std::make_unique<TWindowFrameTarget>(Window), X, Y, FromBitmap, ToBitmap,
                                          Rec, Slot);
}

void WaitAnimation(int Slot) { AnimationEngine().WaitAnimation(Slot); }

int ReserveAnimationSlot() { return AnimationEngine().ReserveAnimationSlot(); }

void ReleaseAnimationSlot(int Slot) { AnimationEngine().ReleaseAnimationSlot(Slot); }

}  // namespace kestrune
