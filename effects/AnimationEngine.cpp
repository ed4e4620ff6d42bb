/*
 * Runs transitions in a fixed array of slots. StartAnimation fills a slot and lets UpdateTick turn
 * the tick on. Each AnimationTick advances every running slot's clock by 20 ms through FrameStep,
 * which composes and draws a frame and stops the slot once progress reaches 100. StopAnimation
 * detaches the transition and target, switches the tick, and may draw the final picture. The
 * services live in a function-local static and can be swapped at any time; reserved slots are
 * skipped only when the engine chooses a slot itself.
 */
#include "effects/AnimationEngine.h"

namespace kestrune {

namespace {
// A function-local static exists on first use, before any installation.
TteAnimationServices& Services() {
  static TteAnimationServices services;
  return services;
}

// Clears a flag when the scope ends, also by an exception.
class TteFlagGuard {
public:
  explicit TteFlagGuard(bool& Flag) : flag_(Flag) { flag_ = true; }
  ~TteFlagGuard() { flag_ = false; }
  TteFlagGuard(const TteFlagGuard&) = delete;
  TteFlagGuard& operator=(const TteFlagGuard&) = delete;

private:
  bool& flag_;
};
}  // namespace

TteAnimationServices SetAnimationServices(TteAnimationServices Value) {
  TteAnimationServices old = Services();
  Services() = Value;
  return old;
}

TteAnimationEngine& AnimationEngine() {
  static TteAnimationEngine engine;
  return engine;
}

// The platform's tick may already be gone when the process-wide engine ends,
// so it is left alone; the slots' transitions go with the engine.
TteAnimationEngine::~TteAnimationEngine() = default;

int TteAnimationEngine::FirstFreeSlot() const {
  // The lowest free index wins.
  for (int i = 0; i < kSlotCount; ++i) {
    if (!slots_[i].Running && !slots_[i].Reserved) return i;
  }
  return -1;
}

int TteAnimationEngine::StartAnimation(std::unique_ptr<TteFrameTarget> Target, std::int32_t X, std::int32_t Y,
                                       const TteBitmap* From, TteBitmap* To, const TteAnimationRec& Rec, int Slot) {
  if (Slot == -1) Slot = FirstFreeSlot();
  if (!ValidSlot(Slot)) return -1;
  // The slot's buffers are replaced, never left behind.
  StopAnimation(Slot, false);
  if (!From || !To) return Slot;
  std::unique_ptr<TteTransition> transition = TteTransition::Create(*From, *To, Rec);
  if (!transition) return Slot;
  TteSlot& slot = slots_[Slot];
  slot.Transition = std::move(transition);
  slot.Target = std::move(Target);
  slot.X = X;
  slot.Y = Y;
  slot.Clock = 0.01f;
  slot.Busy = false;
  slot.Running = true;
  // Called after Running is set, since UpdateTick decides by scanning Running.
  UpdateTick();
  return Slot;
}

void TteAnimationEngine::StopAnimation(int Slot, bool DrawFinal) {
  if (!ValidSlot(Slot)) return;
  TteSlot& slot = slots_[Slot];
  if (!slot.Running || !slot.Transition) return;
  // Whatever happens while the last frame is drawn, the slot ends stopped.
  std::shared_ptr<TteTransition> transition = std::move(slot.Transition);
  std::unique_ptr<TteFrameTarget> target = std::move(slot.Target);
  // Cleared before the final draw, so a stop or tick reached from inside DrawFrame finds the slot
  // idle.
  slot.Running = false;
  UpdateTick();
  if (DrawFinal && target && target->CanDraw()) {
    transition->ComposeFinal();
    target->DrawFrame(transition->Work(), slot.X, slot.Y);
  }
}

bool TteAnimationEngine::IsAnimationActive(int Slot) const { return ValidSlot(Slot) && slots_[Slot].Running; }

bool TteAnimationEngine::ExecuteAnimation(std::unique_ptr<TteFrameTarget> Target, std::int32_t X, std::int32_t Y,
                                          const TteBitmap* From, TteBitmap* To, const TteAnimationRec& Rec) {
  // When no slot is free the start gives -1, and WaitAnimation(-1) returns at once because no slot
  // -1 is active.
  WaitAnimation(StartAnimation(std::move(Target), X, Y, From, To, Rec, -1));
  return false;
}

void TteAnimationEngine::WaitAnimation(int Slot) {
  while (IsAnimationActive(Slot)) {
    // Without a wait function, ticks run back to back in this loop, with no timing.
    if (!Services().WaitForEvents) {
      AnimationTick();
    } else if (!Services().WaitForEvents()) {
      // The application is ending: the slot stops without its final frame and the loop ends.
      StopAnimation(Slot, false);
    }
  }
}

int TteAnimationEngine::ReserveAnimationSlot() {
  const int slot = FirstFreeSlot();
  // A reserved slot can still be used when StartAnimation is given its index.
  if (slot >= 0) slots_[slot].Reserved = true;
  return slot;
}

void TteAnimationEngine::ReleaseAnimationSlot(int Slot) {
  if (ValidSlot(Slot)) slots_[Slot].Reserved = false;
}

bool TteAnimationEngine::IsSlotReserved(int Slot) const { return ValidSlot(Slot) && slots_[Slot].Reserved; }

const TteTransition* TteAnimationEngine::Transition(int Slot) const {
  return IsAnimationActive(Slot) ? slots_[Slot].Transition.get() : nullptr;
}

void TteAnimationEngine::AnimationTick() {
  for (int i = 0; i < kSlotCount; ++i) FrameStep(i);
}

void TteAnimationEngine::FrameStep(int Slot) {
  TteSlot& slot = slots_[Slot];
  if (!slot.Running || !slot.Transition) return;
  // The clock moves even while busy, so time keeps passing during a nested tick, though no second
  // frame is drawn.
  slot.Clock += kTickMilliseconds;
  if (slot.Busy) return;
  // Held here, so a stop from inside the frame cannot free it under us.
  std::shared_ptr<TteTransition> transition = slot.Transition;
  {
    TteFlagGuard busy(slot.Busy);
    const int p = transition->ProgressAt(slot.Clock);
    transition->ComposeFrame(p);
    if (slot.Target && slot.Target->CanDraw()) slot.Target->DrawFrame(transition->Work(), slot.X, slot.Y);
    // Leaving from inside the scope still clears Busy through the guard.
    if (p < 100) return;
  }
  // Stops only when the slot still holds this transition; a restart from inside the frame has put
  // another one there.
  if (slot.Transition == transition) StopAnimation(Slot, false);
}

void TteAnimationEngine::UpdateTick() {
  bool running = false;
  for (const TteSlot& slot : slots_) running = running || slot.Running;
  // The services are told only of a change.
  if (running == tickEnabled_) return;
  tickEnabled_ = running;
  if (Services().SetTickEnabled) Services().SetTickEnabled(running);
}

}  // namespace kestrune
