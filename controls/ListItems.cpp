/*
 * Keeps states_ parallel to the string list's lines. Every override that adds, removes or reorders
 * lines does the same to states_, and widens or shifts the span [mayLow_, mayHigh_) that bounds
 * the selected lines. Sort tags each object with its old index and maps the states back
 * afterwards; CustomSort finds the order first and applies it through Exchange. OnItemsChanged
 * fires after a change outside an update and once when an update ends.
 */
#include "controls/ListItems.h"

#include <algorithm>
#include <utility>

#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeListItems)

namespace {
// What an object is wrapped in while a reorder runs.
struct TTagged {
  std::any Object;
  std::size_t Index;
};
}  // namespace

TTeCheckState NextCheckState(TTeCheckState state, bool allowGrayed) {
  switch (state) {
    case TTeCheckState::kcsUnchecked: return TTeCheckState::kcsChecked;
    case TTeCheckState::kcsChecked: return allowGrayed ? TTeCheckState::kcsGrayed : TTeCheckState::kcsUnchecked;
    // Grayed, or any other value, goes back to unchecked.
    default: return TTeCheckState::kcsUnchecked;
  }
}

const TTeListItemState& TTeListItems::State(int index) const {
  CheckIndex(index, static_cast<int>(states_.size()));
  return states_[static_cast<std::size_t>(index)];
}

TTeListItemState& TTeListItems::State(int index) {
  CheckIndex(index, static_cast<int>(states_.size()));
  // A writable state may get Selected set, so the line joins the span before the caller can change
  // it.
  MaySelect(index, index);
  return states_[static_cast<std::size_t>(index)];
}

void TTeListItems::MaySelect(int first, int last) {
  // An empty span is replaced rather than widened, so a stale position far away does not pull in
  // the lines between.
  if (mayLow_ >= mayHigh_) {
    mayLow_ = first;
    mayHigh_ = last + 1;
    return;
  }
  mayLow_ = std::min(mayLow_, first);
  mayHigh_ = std::max(mayHigh_, last + 1);
}

int TTeListItems::SelectedCount() const {
  const int size = static_cast<int>(states_.size());
  // Both ends are clamped, since the span may reach past lines that have since been deleted.
  const auto first = states_.begin() + std::clamp(mayLow_, 0, size);
  const auto last = states_.begin() + std::clamp(mayHigh_, 0, size);
  if (first >= last) return 0;
  return static_cast<int>(std::count_if(first, last, [](const auto& s) { return s.Selected; }));
}

void TTeListItems::ClearSelection() {
  const int size = static_cast<int>(states_.size());
  for (int i = std::clamp(mayLow_, 0, size); i < std::clamp(mayHigh_, 0, size); ++i) {
    states_[static_cast<std::size_t>(i)].Selected = false;
  }
  // Nothing is selected now, so the span is emptied.
  mayLow_ = mayHigh_ = 0;
}

void TTeListItems::InsertItem(int index, const std::string& s, std::any object) {
  // The state goes in first: a change notice may already read it.
  states_.insert(states_.begin() + index, TTeListItemState{});
  // The lines from index on moved one down.
  if (mayHigh_ > index) ++mayHigh_;
  try {
    inherited::InsertItem(index, s, std::move(object));
  } catch (...) {
    states_.erase(states_.begin() + index);
    throw;
  }
  // The observer hears only after the line and its state are both in place.
  if (observer_) observer_->ItemInserted(index);
}

void TTeListItems::Delete(int index) {
  CheckIndex(index, Count());
  states_.erase(states_.begin() + index);
  // The lines after index moved one up.
  if (mayLow_ > index) --mayLow_;
  inherited::Delete(index);
  if (observer_) observer_->ItemDeleted(index);
}

void TTeListItems::Clear() {
  states_.clear();
  mayLow_ = mayHigh_ = 0;
  inherited::Clear();
  if (observer_) observer_->ItemsCleared();
}

void TTeListItems::Exchange(int index1, int index2) {
  inherited::Exchange(index1, index2);
  // Either line may be selected, so the span is widened to cover both positions.
  MaySelect(std::min(index1, index2), std::max(index1, index2));
  std::swap(states_[static_cast<std::size_t>(index1)], states_[static_cast<std::size_t>(index2)]);
}

void TTeListItems::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex, Count());
  CheckIndex(newIndex, Count());
  TStringsUpdate update(*this);
  // The plain move inserts a copy and deletes the original, which would give
  // the line a fresh state and shift the outside indexes twice.
  const TTeListItemState state = states_[static_cast<std::size_t>(curIndex)];
  inherited::Move(curIndex, newIndex);
  MaySelect(std::min(curIndex, newIndex), std::max(curIndex, newIndex));
  // This is written after the base move, because its insert and delete leave a fresh state at
  // newIndex.
  states_[static_cast<std::size_t>(newIndex)] = state;
}

void TTeListItems::Reorder(const std::function<void()>& reorder) {
  TStringsUpdate update(*this);
  // The base sort carries each object with its line, so afterwards each wrapped object tells where
  // that line's state used to be.
  for (int i = 0; i < Count(); ++i) SetObjects(i, TTagged{Objects(i), static_cast<std::size_t>(i)});
  std::vector<TTeListItemState> old = states_;
  try {
    reorder();
  } catch (...) {
    // On failure each object is unwrapped where it now stands, so no TTagged outlives the call.
    for (int i = 0; i < Count(); ++i) {
      auto tagged = ObjectAs<TTagged>(i);
      SetObjects(i, std::move(tagged.Object));
    }
    throw;
  }
  // Any line may have moved, so the whole list counts as possibly selected.
  if (Count() > 0) MaySelect(0, Count() - 1);
  for (int i = 0; i < Count(); ++i) {
    auto tagged = ObjectAs<TTagged>(i);
    // For example, a line that was at 3 and now sits at 0 takes old[3].
    states_[static_cast<std::size_t>(i)] = old[tagged.Index];
    SetObjects(i, std::move(tagged.Object));
  }
}

void TTeListItems::Sort() {
  Reorder([this] { inherited::Sort(); });
}

void TTeListItems::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
  // The comparison may read the lines' objects, so they are not tagged here:
  // the order is found first and then made by exchanges, which carry states.
  if (Sorted() || Count() < 2) return;
  const auto n = static_cast<std::size_t>(Count());
  std::vector<int> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
  // The stable sort keeps equal lines in their current order. The comparison reads the untouched
  // list, since no exchange has happened yet.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
  std::vector<int> at(n), where(n);
  // at[k] is the original index of the line now at k, and where[o] is where original line o now
  // is. For example, order [2,0,1] first exchanges 0 and 2, then 1 and 2.
  for (std::size_t i = 0; i < n; ++i) at[i] = where[i] = static_cast<int>(i);
  TStringsUpdate update(*this);
  for (std::size_t i = 0; i < n; ++i) {
    const int j = where[static_cast<std::size_t>(order[i])];
    if (j == static_cast<int>(i)) continue;
    Exchange(static_cast<int>(i), j);
    std::swap(at[i], at[static_cast<std::size_t>(j)]);
    where[static_cast<std::size_t>(at[i])] = static_cast<int>(i);
    where[static_cast<std::size_t>(at[static_cast<std::size_t>(j)])] = j;
  }
}

void TTeListItems::SetUpdateState(bool updating) {
  inherited::SetUpdateState(updating);
  // Changed stays silent during an update, so the one notice comes when it ends.
  if (!updating) OnItemsChanged(this);
}

void TTeListItems::Changed() {
  inherited::Changed();
  if (UpdateCount() == 0) OnItemsChanged(this);
}

}  // namespace kestrune
