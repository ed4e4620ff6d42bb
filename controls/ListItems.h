#pragma once
// TTeListItems: the lines of a themed list (list box, combo box drop-down)
// with a state per line — check state, whether its check box may change,
// whether it is selected — that travels with its line through inserts,
// deletes, exchanges, moves and sorts. An observer hears where lines came
// and went, so indexes kept outside (current item, anchor) can follow.
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/StringList.h"

namespace kestrune {

enum class TTeCheckState : std::uint8_t { kcsUnchecked = 0, kcsChecked = 1, kcsGrayed = 2 };

// unchecked -> checked -> grayed (only with allowGrayed) -> unchecked.
TTeCheckState NextCheckState(TTeCheckState state, bool allowGrayed);

struct TTeListItemState {
  TTeCheckState Check = TTeCheckState::kcsUnchecked;
  bool CheckEnabled = true;
  bool Selected = false;
  bool operator==(const TTeListItemState&) const = default;
};

class TTeListItemsObserver {
public:
  virtual void ItemInserted(int index) = 0;
  virtual void ItemDeleted(int index) = 0;
  virtual void ItemsCleared() = 0;

protected:
  ~TTeListItemsObserver() = default;
};

class TTeListItems : public TStringList {
  KESTRUNE_CLASS(TTeListItems, TStringList)
public:
  TTeListItems() = default;

  const TTeListItemState& State(int index) const;
  // The state to change: the line counts as possibly selected from now on.
  TTeListItemState& State(int index);
  const std::vector<TTeListItemState>& States() const { return states_; }
  int SelectedCount() const;
  void ClearSelection();

  void SetObserver(TTeListItemsObserver* observer) { observer_ = observer; }
  // Inside BeginUpdate/EndUpdate: the owner waits for the end to lay out.
  bool Updating() const { return UpdateCount() > 0; }

  void Delete(int index) override;
  void Clear() override;
  void Exchange(int index1, int index2) override;
  void Move(int curIndex, int newIndex) override;
  void Sort() override;
  void CustomSort(const std::function<int(const TStringList&, int, int)>& compare) override;

  // After every change that is not inside an update, and once when the
  // outermost update ends.
  TNotifyEvent OnItemsChanged;

protected:
  void InsertItem(int index, const std::string& s, std::any object) override;
  void SetUpdateState(bool updating) override;
  void Changed() override;

private:
  // Runs a reordering of the lines and reorders the states to match: every
  // line's object is tagged with its old index for the duration.
  void Reorder(const std::function<void()>& reorder);

  // Widens the span of lines that may be selected to take in [first, last].
  void MaySelect(int first, int last);

  std::vector<TTeListItemState> states_;
  // Every selected line lies in [mayLow_, mayHigh_): clearing or counting
  // the selection of a long list looks at the lines it may hold only (a key
  // moving the one selected line of 100,000 need not visit them all).
  int mayLow_ = 0;
  int mayHigh_ = 0;
  TTeListItemsObserver* observer_ = nullptr;
};

}  // namespace kestrune
