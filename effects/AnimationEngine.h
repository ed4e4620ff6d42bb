#pragma once
// The effect engine: 201 slots, each able to run one transition, advanced
// together by one 20 ms tick while any of them runs.
//
// The engine is portable. The platform gives it the tick and a way to wait
// for events (TteAnimationServices) and a frame target per transition (a
// canvas on Windows). Without services installed nothing ticks by itself:
// the caller calls AnimationTick, and ExecuteAnimation ticks until the end.
#include <array>
#include <cstdint>
#include <memory>

#include "effects/Transition.h"

namespace kestrune {

// Where the frames of one transition appear.
class TteFrameTarget {
public:
  virtual ~TteFrameTarget() = default;
  // Whether there is a surface to draw on now (a device context).
  virtual bool CanDraw() = 0;
  virtual void DrawFrame(const TteBitmap& Work, std::int32_t X, std::int32_t Y) = 0;
};

// Frames copied onto a TteBitmap, which must outlive the transition.
class TteBitmapFrameTarget : public TteFrameTarget {
public:
  explicit TteBitmapFrameTarget(TteBitmap& Target) : target_(Target) {}
  bool CanDraw() override { return !target_.Empty(); }
  void DrawFrame(const TteBitmap& Work, std::int32_t X, std::int32_t Y) override { Work.Draw(target_, X, Y); }

private:
  TteBitmap& target_;
};

struct TteAnimationServices {
  // Turns the 20 ms tick on or off; each tick calls AnimationEngine().AnimationTick().
  void (*SetTickEnabled)(bool Enabled) = nullptr;
  // Waits for the next event and handles it (ticks among them); false when
  // the application is ending.
  bool (*WaitForEvents)() = nullptr;
};
// Installs services and returns those they replace.
TteAnimationServices SetAnimationServices(TteAnimationServices Services);

class TteAnimationEngine {
public:
  static constexpr int kSlotCount = 201;
  static constexpr float kTickMilliseconds = 20.0f;

  TteAnimationEngine() = default;
  ~TteAnimationEngine();
  TteAnimationEngine(const TteAnimationEngine&) = delete;
  TteAnimationEngine& operator=(const TteAnimationEngine&) = delete;

  // Starts From -> To in Slot (-1: the first slot neither running nor
  // reserved) and gives the slot used, -1 when none is free or Slot is
  // outside 0..200. A slot that still runs is stopped first. A refused start
  // (no picture, an empty one, an unknown effect) still gives the slot but
  // leaves it idle. The pictures and the target's surface must live until the
  // slot stops; the engine rewrites To's alpha and sets its AlphaBlend.
  int StartAnimation(std::unique_ptr<TteFrameTarget> Target, std::int32_t X, std::int32_t Y, const TteBitmap* From,
                     TteBitmap* To, const TteAnimationRec& Rec, int Slot = -1);
  // Stops a running slot; with DrawFinal the complete to-picture is drawn
  // first. Nothing for an idle slot or an index outside 0..200.
  void StopAnimation(int Slot, bool DrawFinal);
  bool IsAnimationActive(int Slot) const;
  // Starts in a free slot and returns when it has stopped, handling events
  // meanwhile; false always.
  bool ExecuteAnimation(std::unique_ptr<TteFrameTarget> Target, std::int32_t X, std::int32_t Y,
                        const TteBitmap* From, TteBitmap* To, const TteAnimationRec& Rec);
  // Returns when Slot has stopped (at once for an idle one), handling events
  // meanwhile: a caller that must stop its own slot from a handler (its
  // pictures about to go) starts it in a reserved slot and waits here.
  void WaitAnimation(int Slot);
  // Marks the first slot neither running nor reserved as reserved; -1 when none.
  int ReserveAnimationSlot();
  void ReleaseAnimationSlot(int Slot);
  bool IsSlotReserved(int Slot) const;

  // One tick: every running slot draws its next frame.
  void AnimationTick();
  // Whether the tick is on (exactly while a slot runs).
  bool TickEnabled() const { return tickEnabled_; }
  // The running transition of Slot, or null.
  const TteTransition* Transition(int Slot) const;

private:
  struct TteSlot {
    bool Running = false;
    bool Busy = false;
    bool Reserved = false;
    float Clock = 0;
    std::shared_ptr<TteTransition> Transition;
    std::unique_ptr<TteFrameTarget> Target;
    std::int32_t X = 0;
    std::int32_t Y = 0;
  };
  static bool ValidSlot(int Slot) { return Slot >= 0 && Slot < kSlotCount; }
  int FirstFreeSlot() const;
  void FrameStep(int Slot);
  void UpdateTick();

  std::array<TteSlot, kSlotCount> slots_{};
  bool tickEnabled_ = false;
};

// The process-wide engine.
TteAnimationEngine& AnimationEngine();

}  // namespace kestrune
