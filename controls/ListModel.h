#pragma once
// TTeListModel: the current item, the anchor of a range selection and the
// selection rules of a themed list over its TTeListItems — what a press, a
// drag, a key and an edit of the lines do to them. Scrolling and painting
// are the control's; this answers only which items are current and selected.
#include <cstdint>

#include "controls/ListItems.h"

namespace kestrune {

// The keys a list answers, by what they do.
enum class TTeListKey { klkCheck, klkPageUp, klkPageDown, klkHome, klkEnd, klkPrevious, klkNext };

// What a press or key did, for the events the control raises.
struct TTeListAction {
  bool CurrentChanged = false;
  bool CheckStepped = false;
  bool operator==(const TTeListAction&) const = default;
};

class TTeListModel : private TTeListItemsObserver {
public:
  explicit TTeListModel(TTeListItems& items);
  ~TTeListModel();
  TTeListModel(const TTeListModel&) = delete;
  TTeListModel& operator=(const TTeListModel&) = delete;

  int Current() const { return current_; }
  int Anchor() const { return anchor_; }
  void SetAnchor(int index) { anchor_ = index; }
  bool MultiSelect() const { return multiSelect_; }
  // Clears every selection.
  void SetMultiSelect(bool value);
  bool AllowGrayed() const { return allowGrayed_; }
  // Without grayed states a grayed item becomes checked.
  void SetAllowGrayed(bool value);
  int SelCount() const { return items_.SelectedCount(); }
  bool ValidIndex(int index) const { return index >= 0 && index < items_.Count(); }

  // Index past the last item means the last, below -1 the first; -1 (none)
  // stays. The same index only sets a missing anchor. The selection follows.
  // True when the current item changed.
  bool SetCurrent(int index);
  // Without MultiSelect the current item alone is selected; with an anchor,
  // every item from it to the current item (MultiSelect) or the current one.
  void UpdateSelection();
  // A left press on an item, or on its check box.
  TTeListAction Press(int index, bool onCheck, bool shift, bool ctrl);
  // The pointer over index with the button held: without Ctrl the item
  // becomes current and the range follows; with Ctrl it is added.
  bool DragTo(int index, bool ctrl);
  // pageStep: how far Page Up and Page Down move. Nothing in an empty list.
  TTeListAction Key(TTeListKey key, int pageStep, bool shift);
  // One step of an item's check state, when its check box is enabled.
  bool StepCheck(int index);

private:
  void ItemInserted(int index) override;
  void ItemDeleted(int index) override;
  void ItemsCleared() override;

  TTeListItems& items_;
  int current_ = -1;
  int anchor_ = -1;
  bool multiSelect_ = false;
  bool allowGrayed_ = false;
};

}  // namespace kestrune
