#pragma once
// The rules of the themed combo box that need no window: which item an
// index, key or wheel asks for, how many rows the drop-down shows and where
// it opens, and what a pause in typing completes. An empty combo has no item
// to select, whatever is asked of it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Geometry.h"

namespace kestrune {

// An asked-for index made one the list has: below -1 the first item, past
// the last the last; -1 (none) stays; with no items always -1.
int ComboClampIndex(std::int64_t value, int count);

// The keys that move the selection, by what they do.
enum class TTeComboKey { kckUp, kckDown, kckPageUp, kckPageDown, kckHome, kckEnd };

// The item a key selects from index (only Up and Down in the kcsDropDown
// style: listOnly false): never below the first, never past the last; with
// no items -1.
int ComboKeyIndex(TTeComboKey key, int index, int count, bool listOnly);

// The item notches of the wheel select (positive: towards the first item).
int ComboWheelIndex(int index, std::int64_t notches, int count);

// How many rows the drop-down shows: the item count while it is below
// dropDownCount, else dropDownCount; a dropDownCount below 1 counts as 1.
int ComboDropDownRows(int count, int dropDownCount);

// Where the drop-down window goes: below the combo (screen rectangle
// combo), as wide as it and height high; above it when below would pass the
// work area's bottom, moved left when it would pass its right edge, and
// kept inside the work area when it opens above; never taller than the
// work area.
TRect ComboDropDownBounds(const TRect& combo, int height, const TRect& workArea);

// The first item that begins with text, ignoring case; -1 when none does
// or text is empty.
int ComboFirstStartingWith(const std::vector<std::u16string>& items, std::u16string_view text);

// The last item equal to text exactly; -1 when none is.
int ComboLastEqualTo(const std::vector<std::u16string>& items, std::u16string_view text);

// The next item after index that begins with c (ignoring case), searching
// from the first item when none follows; -1 when no item does.
int ComboNextStartingWith(const std::vector<std::u16string>& items, int index, char16_t c);

// What a pause in typing does.
enum class TTeComboCompletion { kccNone, kccMatch, kccNotInList };

// The memory of auto-completion: the text it saw last. Deleting (a shorter
// text) and an unchanged text complete nothing.
class TTeComboAutoComplete {
public:
  struct TResult {
    TTeComboCompletion Completion = TTeComboCompletion::kccNone;
    int Index = -1;
  };
  TResult Pause(const std::vector<std::u16string>& items, std::u16string_view text);
  // The control set the text itself (a choice or a completion).
  void Seen(std::u16string_view text) { last_ = text; }
  const std::u16string& LastSeen() const { return last_; }

private:
  std::u16string last_;
};

}  // namespace kestrune
