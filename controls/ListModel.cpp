/*
 * Tracks the current index and the range anchor of a list over its TTeListItems, registering as
 * their observer so that inserts and deletes shift both indices. Press, DragTo and Key mostly move
 * current_ through SetCurrent, set the anchor, then call UpdateSelection, which rewrites the
 * items' Selected flags from those two indices. Ctrl with MultiSelect bypasses that and toggles
 * single items. Check states change only through StepCheck, which honours CheckEnabled and
 * allowGrayed_.
 */
#include "controls/ListModel.h"

#include <algorithm>
#include <utility>

namespace kestrune {

TTeListModel::TTeListModel(TTeListItems& items) : items_(items) { items_.SetObserver(this); }

// Detaches from the items before the model goes away.
TTeListModel::~TTeListModel() { items_.SetObserver(nullptr); }

void TTeListModel::SetMultiSelect(bool value) {
  multiSelect_ = value;
  // Any earlier selection, single or ranged, is dropped whichever way the flag changes.
  items_.ClearSelection();
}

void TTeListModel::SetAllowGrayed(bool value) {
  allowGrayed_ = value;
  for (int i = 0; i < items_.Count(); ++i) {
    // Read first: only a line that changes is taken as touched.
    if (std::as_const(items_).State(i).Check == TTeCheckState::kcsGrayed) {
      items_.State(i).Check = TTeCheckState::kcsChecked;
    }
  }
}

bool TTeListModel::SetCurrent(int index) {
  if (index == current_) {
    // Pressing the current item again only fills a missing anchor and refreshes the selection, and
    // it reports no change.
    if (anchor_ < 0) anchor_ = index;
    UpdateSelection();
    return false;
  }
  const int last = items_.Count() - 1;
  if (index > last) index = last;
  // Example: with 5 items, 9 becomes 4 and -3 becomes 0; in an empty list -3 becomes -1.
  if (index < -1) index = last < 0 ? -1 : 0;
  // Clamping may land on the item that is already current.
  if (index == current_) {
    UpdateSelection();
    return false;
  }
  current_ = index;
  UpdateSelection();
  return true;
}

void TTeListModel::UpdateSelection() {
  if (!multiSelect_) {
    // One selected item at most, whatever the anchor says.
    items_.ClearSelection();
    if (ValidIndex(current_)) items_.State(current_).Selected = true;
    return;
  }
  // With no anchor or no current item, the selection is left untouched.
  if (anchor_ < 0 || !ValidIndex(current_)) return;
  items_.ClearSelection();
  const int last = items_.Count() - 1;
  // Both ends are capped at the last item, so an anchor set past the end still selects up to it.
  const int from = std::min(std::min(anchor_, current_), last);
  const int to = std::min(std::max(anchor_, current_), last);
  for (int i = from; i <= to; ++i) items_.State(i).Selected = true;
}

bool TTeListModel::StepCheck(int index) {
  if (!ValidIndex(index)) return false;
  auto& state = items_.State(index);
  // A disabled check box keeps its state and reports false.
  if (!state.CheckEnabled) return false;
  state.Check = NextCheckState(state.Check, allowGrayed_);
  return true;
}

TTeListAction TTeListModel::Press(int index, bool onCheck, bool shift, bool ctrl) {
  TTeListAction action;
  if (!ValidIndex(index)) return action;
  // Ctrl toggles only with MultiSelect; without it a Ctrl press acts as a plain press.
  const bool toggle = ctrl && multiSelect_;
  if (toggle) {
    // Not through SetCurrent: with the anchor gone, pressing the current item
    // again would make it the anchor and drop every other selection.
    anchor_ = -1;
    action.CurrentChanged = index != current_;
    current_ = index;
  } else {
    action.CurrentChanged = SetCurrent(index);
  }
  // The check steps after the item has become current.
  if (onCheck) action.CheckStepped = StepCheck(index);
  if (toggle) {
    auto& state = items_.State(current_);
    state.Selected = !state.Selected;
    return action;
  }
  // A Shift-click with no anchor starts the range at the clicked item.
  if (!shift || anchor_ < 0) anchor_ = current_;
  UpdateSelection();
  return action;
}

bool TTeListModel::DragTo(int index, bool ctrl) {
  if (!ValidIndex(index)) return false;
  // Without Ctrl, SetCurrent moves current and the range follows from the kept anchor.
  if (!ctrl) return SetCurrent(index);
  // Ctrl only adds, never removes, and leaves current where it is, so this path always answers
  // false.
  if (index != current_ && multiSelect_) items_.State(index).Selected = true;
  return false;
}

TTeListAction TTeListModel::Key(TTeListKey key, int pageStep, bool shift) {
  TTeListAction action;
  const int count = items_.Count();
  if (count == 0) return action;
  const int before = current_;
  // A page step below 1 still moves one item.
  const int step = std::max(1, pageStep);
  // In 64 bits: a page step added to the last index may pass 2^31.
  std::int64_t target = current_;
  switch (key) {
    case TTeListKey::klkCheck: action.CheckStepped = StepCheck(current_); break;
    case TTeListKey::klkPageUp: target = std::int64_t{current_} - step; break;
    case TTeListKey::klkPageDown: target = std::int64_t{current_} + step; break;
    case TTeListKey::klkHome: target = 0; break;
    case TTeListKey::klkEnd: target = count - 1; break;
    // With no current item (-1), Previous and Next both go to item 0.
    case TTeListKey::klkPrevious: target = std::max<std::int64_t>(std::int64_t{current_} - 1, 0); break;
    case TTeListKey::klkNext: target = std::int64_t{current_} + 1; break;
  }
  // Every target is clamped into the list. Example: Page Down with step 10 from item 3 of 6 lands
  // on item 5.
  target = std::clamp<std::int64_t>(target, 0, count - 1);
  if (key != TTeListKey::klkCheck) SetCurrent(static_cast<int>(target));
  // Only Check can reach here with no current item, and it makes the first item current.
  if (current_ < 0) SetCurrent(0);
  action.CurrentChanged = current_ != before;
  if (key != TTeListKey::klkCheck) {
    // Without Shift the anchor follows current, so the selection shrinks to that item; with Shift
    // it spans from the kept anchor.
    if (!shift) anchor_ = current_;
    UpdateSelection();
  }
  return action;
}

void TTeListModel::ItemInserted(int index) {
  // An insertion at or before an index moves it down one; -1 stays, as every inserted index is at
  // least 0.
  if (current_ >= index) ++current_;
  if (anchor_ >= index) ++anchor_;
}

void TTeListModel::ItemDeleted(int index) {
  // A deletion at or before an index moves it up one. Deleting the current item makes the one
  // above it current, or -1 when it was item 0.
  if (current_ >= index) --current_;
  if (anchor_ >= index) --anchor_;
}

void TTeListModel::ItemsCleared() {
  current_ = -1;
  anchor_ = -1;
}

}  // namespace kestrune
