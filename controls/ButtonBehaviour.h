#pragma once
// How the clickable controls answer the mouse and the keyboard, apart from
// windows: the press of a push button or check box (mouse tracking and the
// Space key), a speed button's states through press, release, latching in
// its group and auto-repeat. The window classes feed events in and act on
// what comes back (invalidate, click, pop up a menu).
#include <cstdint>
#include <span>

#include "controls/ButtonStates.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// Inside for a push button's pointer move: 0 <= x < width, 0 <= y <= height.
bool InsideForButtonMove(TPoint p, TSize client);
// Inside for a push button's release: within (0, 0, width, height).
bool InsideForButtonRelease(TPoint p, TSize recorded);
// Inside for a check box's release: not left of 0, right of width, above 0
// or below height (the edges count as inside).
bool InsideForCheckRelease(TPoint p, TSize client);

// What ended a press.
enum class TTePressEnd { kpeNone, kpeReleased, kpeClicked };

// The pressed face of a push button or check box. A press is the mouse's
// (tracked until release) or the Space key's; each ends only its own kind,
// so a Space release clicks only after a Space press. Cancel (capture or
// focus lost, disabled, hidden) ends any press without a click.
class TTeButtonPress {
public:
  bool Pressed() const { return pressed_; }
  bool Tracking() const { return tracking_; }
  bool SpacePressed() const { return spacePressed_; }

  void MouseDown();
  // True when the face changed (Pressed follows the pointer while tracking).
  bool MouseMove(bool inside);
  // kpeNone when no mouse press was tracked.
  TTePressEnd MouseUp(bool inside);
  void SpaceDown();
  // kpeClicked only after this control's own Space press.
  TTePressEnd SpaceUp();
  // True when there was a press to end (the face must be redrawn).
  bool Cancel();

private:
  bool pressed_ = false;
  bool tracking_ = false;
  bool spacePressed_ = false;
};

// A speed button's state and the properties its changes depend on.
struct TTeSpeedButtonModel {
  TTeSpeedState State = TTeSpeedState::Up;
  bool Down = false;
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool MouseDown = false;
  bool Enabled = true;
  bool Hot = false;
};

enum class TTeSpeedPress { kspIgnored, kspButton, kspChevron };
// A left press: nothing when disabled; else Mouse-down and state 2 in the
// button area, 4 in the chevron area.
TTeSpeedPress SpeedPress(TTeSpeedButtonModel& model, bool inChevron);

struct TTeSpeedRelease {
  bool ChevronMenu = false;   // pop up the chevron menu
  bool Click = false;         // click, then the drop-down menu
  bool DownChanged = false;   // Down was set: tell the group when it went down
  bool operator==(const TTeSpeedRelease&) const = default;
};
// A release (insideClient: within the client rectangle). A press that ends
// without a click leaves the button in its resting look, never pressed.
TTeSpeedRelease SpeedRelease(TTeSpeedButtonModel& model, bool insideClient);
// SetDown: false when nothing changed; the caller tells the siblings when
// Value is true.
bool SpeedSetDown(TTeSpeedButtonModel& model, bool value);
// SetGroupIndex: a down button latches in a group and comes up out of one.
void SpeedSetGroupIndex(TTeSpeedButtonModel& model, int groupIndex);
// Pointer enter and leave; leave keeps a chevron press.
void SpeedEnter(TTeSpeedButtonModel& model);
void SpeedLeave(TTeSpeedButtonModel& model);
void SpeedSetEnabled(TTeSpeedButtonModel& model, bool enabled);
// A press cancelled from outside (capture lost, disabled, hidden): Mouse-down
// cleared and the resting look back, without a click.
bool SpeedCancel(TTeSpeedButtonModel& model);

// sender went down: every other button of its group that is down comes up,
// and all of them take the sender's AllowAllUp. Returns how many came up.
// The caller passes all of the parent's children, with a window or not.
int SpeedLatchGroup(std::span<TTeSpeedButtonModel* const> siblings, const TTeSpeedButtonModel& sender);

// The auto-repeat: 400 ms to the first tick, 100 ms after.
class TTeRepeatTimer {
public:
  static constexpr std::uint32_t kFirstDelay = 400;
  static constexpr std::uint32_t kRepeatDelay = 100;
  bool Running() const { return running_; }
  std::uint32_t Interval() const { return interval_; }
  void Start();
  void Stop() { running_ = false; }
  // A tick: true when it clicks (the button pressed and the mouse captured).
  bool Tick(const TTeSpeedButtonModel& model, bool captured);

private:
  bool running_ = false;
  std::uint32_t interval_ = kFirstDelay;
};

}  // namespace kestrune
