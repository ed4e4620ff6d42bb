/*
 * Window-free rules for the themed combo box. Key and wheel moves are first turned into a wanted
 * index, which ComboClampIndex then fits to the list. Prefix searches compare lower-case-folded
 * text. TTeComboAutoComplete remembers the last text, so only a text that has grown starts a
 * search.
 */
#include "controls/ComboRules.h"

#include <algorithm>

#include "controls/EditModel.h"

namespace kestrune {

namespace {

// Folding maps each unit to one unit, so a folded prefix compares unit for unit with the folded
// start of an item.
std::u16string Folded(std::u16string_view text) { return TTeEditModel::Fold(text, TEditCharCase::ecLowerCase); }

bool StartsWithFolded(std::u16string_view item, std::u16string_view foldedPrefix) {
  if (item.size() < foldedPrefix.size()) return false;
  return Folded(item.substr(0, foldedPrefix.size())) == foldedPrefix;
}

}  // namespace

int ComboClampIndex(std::int64_t value, int count) {
  // -1 is checked before the "below -1" test, so "no selection" passes through; e.g. value 7 with
  // count 5 gives 4.
  if (count <= 0 || value == -1) return -1;
  if (value < -1) return 0;
  return static_cast<int>(std::min<std::int64_t>(value, count - 1));
}

int ComboKeyIndex(TTeComboKey key, int index, int count, bool listOnly) {
  if (count <= 0) return -1;
  std::int64_t wanted = index;
  switch (key) {
    // Up from -1 (nothing selected) gives 0, not -1.
    case TTeComboKey::kckUp: wanted = std::max(0, index - 1); break;
    case TTeComboKey::kckDown: wanted = std::int64_t{index} + 1; break;
    // Page keys, Home and End move only in the list-only style; otherwise wanted stays at index.
    case TTeComboKey::kckPageUp: if (listOnly) wanted = std::int64_t{index} - 3; break;
    case TTeComboKey::kckPageDown: if (listOnly) wanted = std::int64_t{index} + 3; break;
    case TTeComboKey::kckHome: if (listOnly) wanted = 0; break;
    case TTeComboKey::kckEnd: if (listOnly) wanted = count - 1; break;
  }
  // The floor at 0 makes a page-up past the top select the first item; e.g. list-only, index 1,
  // kckPageUp: -2 becomes 0.
  return ComboClampIndex(std::max<std::int64_t>(wanted, 0), count);
}

int ComboWheelIndex(int index, std::int64_t notches, int count) {
  if (count <= 0) return -1;
  // Notches come from the platform's 16-bit wheel delta: well inside 64 bits.
  return ComboClampIndex(std::max<std::int64_t>(std::int64_t{index} - notches, 0), count);
}

int ComboDropDownRows(int count, int dropDownCount) {
  const int most = std::max(dropDownCount, 1);
  // E.g. count 3 with dropDownCount 8 shows 3 rows; count 0 or 20 shows 8.
  return count >= 1 && count < most ? count : most;
}

TRect ComboDropDownBounds(const TRect& combo, int height, const TRect& workArea) {
  const std::int64_t width = combo.Width64();
  // However many rows were asked for, no taller than the work area.
  height = static_cast<int>(std::clamp<std::int64_t>(height, 0, std::max<std::int64_t>(workArea.Height64(), 0)));
  std::int64_t left = combo.Left;
  std::int64_t top = combo.Bottom;
  // E.g. combo bottom 700, height 200, work-area bottom 800: 900 passes the bottom, so top becomes
  // combo.Top − 200.
  if (top + height > workArea.Bottom) {
    // Opened above: the whole window, never past the work area's top.
    top = std::max<std::int64_t>(std::int64_t{combo.Top} - height, workArea.Top);
  }
  if (left + width > workArea.Right) left = workArea.Right - width;
  return {SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(left + width),
          SaturateToInt32(top + height)};
}

int ComboFirstStartingWith(const std::vector<std::u16string>& items, std::u16string_view text) {
  if (text.empty()) return -1;
  // The prefix is folded once here; each item then folds only its own prefix.
  const std::u16string prefix = Folded(text);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (StartsWithFolded(items[i], prefix)) return static_cast<int>(i);
  }
  return -1;
}

int ComboLastEqualTo(const std::vector<std::u16string>& items, std::u16string_view text) {
  for (std::size_t i = items.size(); i-- > 0;) {
    if (items[i] == text) return static_cast<int>(i);
  }
  return -1;
}

int ComboNextStartingWith(const std::vector<std::u16string>& items, int index, char16_t c) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return -1;
  const std::u16string prefix = Folded(std::u16string_view(&c, 1));
  // An out-of-range index, -1 included, starts the search at item 0. Otherwise the search starts
  // after the current item and wraps, so the current item itself is tried last.
  const int start = index < 0 || index >= count ? 0 : index + 1;
  for (int step = 0; step < count; ++step) {
    const int i = (start + step) % count;
    if (StartsWithFolded(items[i], prefix)) return i;
  }
  return -1;
}

TTeComboAutoComplete::TResult TTeComboAutoComplete::Pause(const std::vector<std::u16string>& items,
                                                         std::u16string_view text) {
  // Compared before last_ is overwritten; a shorter text means a deletion, which must not complete
  // again what was just removed.
  const bool deleting = text.size() < last_.size();
  const bool unchanged = text == last_;
  last_ = text;
  if (deleting || unchanged) return {};
  const int index = ComboFirstStartingWith(items, text);
  if (index < 0) return {TTeComboCompletion::kccNotInList, -1};
  return {TTeComboCompletion::kccMatch, index};
}

}  // namespace kestrune
