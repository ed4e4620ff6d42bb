#pragma once
// What a scroll bar does with the pointer, the repeat timer and auto-scroll:
// which parts are hot, pressed and held, the thumb drag, and the scroll
// requests each produces. The bar itself (a window or a test) supplies its
// geometry, carries the requests out and owns the timer.
#include <cstdint>

#include "controls/ScrollGeometry.h"
#include "controls/ScrollRange.h"

namespace kestrune {

class TTeScrollTarget {
public:
  virtual ~TTeScrollTarget() = default;
  virtual TTeScrollGeometry Geometry() const = 0;
  virtual std::int32_t SmallChange() const = 0;
  virtual std::int32_t LargeChange() const = 0;
  // OnScroll with the proposed position, then SetPosition with the one the
  // handler leaves.
  virtual void Scroll(TTeScrollCode code, std::int32_t proposed) = 0;
  virtual void Repaint() = 0;
  // The repeat timer: next tick after the keyboard delay, or after the
  // keyboard repeat interval; or no more ticks.
  virtual void RepeatAfterDelay() = 0;
  virtual void RepeatAtInterval() = 0;
  virtual void StopRepeat() = 0;
};

class TTeScrollTracker {
public:
  explicit TTeScrollTracker(TTeScrollTarget& target) : target_(target) {}

  // Left button only; points in the bar's coordinates.
  void Press(TPoint point);
  void Move(TPoint point);
  void Release();
  // Losing the capture ends a press as a release does: a drag ends with its
  // final position, the repeat stops.
  void CaptureLost() { Release(); }
  void Leave();
  // A step that raises stops the repeat, and the error goes on to the caller.
  void RepeatTick();
  // The step of a line, page, Top or Bottom code.
  void ScrollStep(TTeScrollCode code);
  void AutoScrollBackward(bool active);
  void AutoScrollForward(bool active);

  bool Dragging() const { return dragOffset_ >= 0; }
  TTeScrollParts Hot() const { return hot_; }
  TTeScrollParts Pressed() const { return pressed_; }
  // Pressed with the pointer over it: drawn pushed, and repeating.
  bool Held(TTeScrollPart part) const { return pressed_.Contains(part) && hot_.Contains(part); }
  bool AutoScrollingBackward() const { return autoBackward_; }
  bool AutoScrollingForward() const { return autoForward_; }

private:
  TTeScrollParts HeldParts() const { return pressed_ * hot_; }
  // The five hot flags from the last pointer position; the buttons only
  // where they are shown.
  TTeScrollParts HotAt(const TTeScrollGeometry& geometry) const;
  void StartRepeat(bool immediate);
  void RepeatStep();
  // Re-tests one page area's hot flag at the last pointer position; true when
  // the area is held.
  bool RetestPageArea(TTeScrollPart area, bool& changed);
  void SwitchAutoScroll(bool& direction, bool& opposite, bool active);

  TTeScrollTarget& target_;
  std::int32_t dragOffset_ = -1;
  TPoint lastPoint_{-1, -1};
  TTeScrollParts hot_;
  TTeScrollParts pressed_;
  bool autoBackward_ = false;
  bool autoForward_ = false;
};

}  // namespace kestrune
