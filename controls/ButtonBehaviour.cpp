/*
 * Holds the press logic of push buttons, check boxes and speed buttons as plain state changes: hit
 * tests decide what counts as inside, TTeButtonPress tracks mouse and Space presses, and the Speed
 * functions move a TTeSpeedButtonModel between states, with SpeedLatchGroup raising group siblings
 * after one goes down and TTeRepeatTimer pacing auto-repeat.
 */
#include "controls/ButtonBehaviour.h"

namespace kestrune {

bool InsideForButtonMove(TPoint p, TSize client) {
  // The bottom edge, y equal to the height, counts as inside here, while x equal to the width does
  // not.
  return p.X >= 0 && p.X < client.Cx && p.Y >= 0 && p.Y <= client.Cy;
}

bool InsideForButtonRelease(TPoint p, TSize recorded) { return Rect(0, 0, recorded.Cx, recorded.Cy).Contains(p); }

bool InsideForCheckRelease(TPoint p, TSize client) {
  return !(p.X < 0 || p.X > client.Cx || p.Y < 0 || p.Y > client.Cy);
}

void TTeButtonPress::MouseDown() {
  pressed_ = true;
  tracking_ = true;
}

bool TTeButtonPress::MouseMove(bool inside) {
  if (!tracking_ || inside == pressed_) return false;
  pressed_ = inside;
  return true;
}

TTePressEnd TTeButtonPress::MouseUp(bool inside) {
  if (!tracking_) return TTePressEnd::kpeNone;
  tracking_ = false;
  // The face stays pressed when Space is still held after the mouse lets go.
  pressed_ = spacePressed_;
  return inside ? TTePressEnd::kpeClicked : TTePressEnd::kpeReleased;
}

void TTeButtonPress::SpaceDown() {
  spacePressed_ = true;
  pressed_ = true;
}

TTePressEnd TTeButtonPress::SpaceUp() {
  if (!spacePressed_) return TTePressEnd::kpeNone;
  spacePressed_ = false;
  // The face stays pressed only while a mouse press is tracked and its pointer is inside.
  pressed_ = tracking_ && pressed_;
  return TTePressEnd::kpeClicked;
}

bool TTeButtonPress::Cancel() {
  const bool any = pressed_ || tracking_ || spacePressed_;
  pressed_ = tracking_ = spacePressed_ = false;
  return any;
}

namespace {

TTeSpeedState Resting(const TTeSpeedButtonModel& model) { return SpeedRestingState(model.Down, model.GroupIndex); }

}  // namespace

TTeSpeedPress SpeedPress(TTeSpeedButtonModel& model, bool inChevron) {
  if (!model.Enabled) return TTeSpeedPress::kspIgnored;
  model.MouseDown = true;
  // MouseDown is set here so that a later SpeedEnter shows Down again when the pointer leaves and
  // comes back during the press.
  model.State = inChevron ? TTeSpeedState::ChevronPressed : TTeSpeedState::Down;
  return inChevron ? TTeSpeedPress::kspChevron : TTeSpeedPress::kspButton;
}

TTeSpeedRelease SpeedRelease(TTeSpeedButtonModel& model, bool insideClient) {
  TTeSpeedRelease out;
  model.MouseDown = false;
  const TTeSpeedState was = model.State;
  // A chevron release never clicks, whatever insideClient says.
  if (was == TTeSpeedState::ChevronPressed) {
    out.ChevronMenu = true;
    // A latched button keeps its latched look after its chevron's menu.
    model.State = Resting(model);
    return out;
  }
  if (!model.Down) model.State = TTeSpeedState::Up;
  if (insideClient && (was == TTeSpeedState::Down || was == TTeSpeedState::Latched)) {
    // Group 1, Down false, released inside from Down: SpeedSetDown(true) latches it and
    // DownChanged and Click come back true. A down button with AllowAllUp comes up; without it, a
    // grouped one latches again.
    if (!model.Down && model.GroupIndex != 0) out.DownChanged = SpeedSetDown(model, true);
    else if (model.AllowAllUp) out.DownChanged = SpeedSetDown(model, false);
    else if (model.GroupIndex != 0) model.State = TTeSpeedState::Latched;
    out.Click = true;
  }
  // A latched button pressed and released elsewhere (or kept down outside a
  // group) would otherwise keep showing the press.
  if (model.State == TTeSpeedState::Down && !(model.Down && model.Hot && model.GroupIndex == 0)) {
    // Only a button held down outside any group with the pointer over it keeps the Down look; any
    // other Down state falls back to rest.
    model.State = Resting(model);
  }
  return out;
}

bool SpeedSetDown(TTeSpeedButtonModel& model, bool value) {
  if (model.Down == value) return false;
  model.Down = value;
  // A grouped button going down latches; an ungrouped one shows Down only while hot; going up
  // always shows Up.
  if (value && model.GroupIndex != 0) model.State = TTeSpeedState::Latched;
  else if (value && model.Hot) model.State = TTeSpeedState::Down;
  else model.State = TTeSpeedState::Up;
  return true;
}

void SpeedSetGroupIndex(TTeSpeedButtonModel& model, int groupIndex) {
  model.GroupIndex = groupIndex;
  if (model.Down) model.State = Resting(model);
}

void SpeedEnter(TTeSpeedButtonModel& model) {
  model.Hot = true;
  if (model.MouseDown) model.State = TTeSpeedState::Down;
}

void SpeedLeave(TTeSpeedButtonModel& model) {
  model.Hot = false;
  if (model.State != TTeSpeedState::ChevronPressed) model.State = Resting(model);
}

void SpeedSetEnabled(TTeSpeedButtonModel& model, bool enabled) {
  model.Enabled = enabled;
  model.State = Resting(model);
  if (!enabled) model.MouseDown = false;
}

bool SpeedCancel(TTeSpeedButtonModel& model) {
  const bool any = model.MouseDown || model.State == TTeSpeedState::Down ||
                   model.State == TTeSpeedState::ChevronPressed;
  model.MouseDown = false;
  model.State = Resting(model);
  return any;
}

int SpeedLatchGroup(std::span<TTeSpeedButtonModel* const> siblings, const TTeSpeedButtonModel& sender) {
  int raised = 0;
  for (TTeSpeedButtonModel* other : siblings) {
    // Null entries, the sender itself and buttons of other groups are skipped; AllowAllUp is
    // copied to every group member, down or not.
    if (other == nullptr || other == &sender || other->GroupIndex != sender.GroupIndex) continue;
    if (other->Down) {
      other->Down = false;
      other->State = TTeSpeedState::Up;
      ++raised;
    }
    other->AllowAllUp = sender.AllowAllUp;
  }
  return raised;
}

void TTeRepeatTimer::Start() {
  running_ = true;
  interval_ = kFirstDelay;
}

bool TTeRepeatTimer::Tick(const TTeSpeedButtonModel& model, bool captured) {
  if (!running_) return false;
  // After the first tick the interval drops to the repeat delay; a tick while stopped leaves it
  // unchanged.
  interval_ = kRepeatDelay;
  return model.State == TTeSpeedState::Down && captured;
}

}  // namespace kestrune
