// Bytes -> a sequence of edits of a list's lines (add, insert, delete,
// exchange, move, sort, clear, updates) mixed with presses, drags, keys and
// current-item changes, then the layout questions over heights of any value.
// After every step: the current item and the anchor are -1 or an item, there
// is one state per line and each line kept the state it had, a single-select
// list has at most one selected item; the layout answers are items of the
// list, a scrolled-into-view item is fully visible (or at the top), and
// wheel positions stay in range. No undefined behaviour (the sanitizers
// watch).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "controls/ListItems.h"
#include "controls/ListLayout.h"
#include "controls/ListModel.h"
#include "fuzz/ByteReader.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

// Every step compares every line's state: lines and steps are bounded so
// that a long input stays linear.
constexpr int kMaxLines = 100;
constexpr int kMaxSteps = 2000;

bool InList(int index, int count) { return index >= -1 && index < count; }

std::map<std::string, TTeListItemState> Snapshot(const TTeListItems& items) {
  std::map<std::string, TTeListItemState> states;
  for (int i = 0; i < items.Count(); ++i) states[items.Strings(i)] = items.State(i);
  return states;
}

void RequireKept(const TTeListItems& items, const TTeListModel& model,
                 const std::map<std::string, TTeListItemState>& before) {
  const int count = items.Count();
  Require(static_cast<int>(items.States().size()) == count);
  Require(InList(model.Current(), count));
  Require(InList(model.Anchor(), count));
  Require(model.SelCount() >= 0 && model.SelCount() <= count);
  // Counted over every line: the list's own count looks only where selected
  // lines may be.
  Require(model.SelCount() == std::count_if(items.States().begin(), items.States().end(),
                                            [](const TTeListItemState& s) { return s.Selected; }));
  if (!model.MultiSelect()) Require(model.SelCount() <= 1);
  for (int i = 0; i < count; ++i) {
    const auto found = before.find(items.Strings(i));
    Require(items.State(i) == (found == before.end() ? TTeListItemState{} : found->second));
  }
}

void CheckLayout(fuzz::TByteReader& in, int count) {
  std::vector<int> table(1 + in.Byte() % 16);
  for (int& h : table) h = in.Size();
  const TTeItemHeights heights = [&table](int i) { return table[static_cast<std::size_t>(i) % table.size()]; };
  const int clientHeight = in.Size();
  const int position = count > 0 ? static_cast<int>(static_cast<unsigned>(in.Int()) % static_cast<unsigned>(count)) : 0;
  const TTeListVisible visible = VisibleItems(count, position, clientHeight, heights);
  if (count == 0) {
    Require(visible.First == -1 && visible.LastFull == -1);
  } else {
    Require(visible.First == position && visible.LastFull >= visible.First && visible.LastFull < count);
    const int index = static_cast<int>(static_cast<unsigned>(in.Int()) % static_cast<unsigned>(count));
    const int top = ScrollIntoView(count, position, index, clientHeight, heights);
    Require(top >= 0 && top <= index);
    const TTeListVisible after = VisibleItems(count, top, clientHeight, heights);
    Require(after.First <= index && after.LastFull >= index);
    const int y = in.Size();
    const int at = ItemAtOffset(count, position, y, clientHeight, heights);
    Require(InList(at, count));
    if (at >= 0) {
      const std::int64_t offset = ItemOffset(count, position, at, clientHeight, heights);
      Require(offset >= 0 && offset <= y && y < offset + ClampedItemHeight(heights(at)));
    }
    const int lastTop = LastTopItem(count, clientHeight, heights);
    Require(lastTop >= 0 && lastTop < count);
  }
  int lastColumn = 0;
  int placed = 0;
  const int columns = FlowColumns(count, in.Size(), heights, [&](int i, int column, int columnTop) {
    Require(i == placed++ && column >= lastColumn && column <= lastColumn + 1 && columnTop >= 0);
    lastColumn = column;
    return true;
  });
  Require(placed == count && columns == lastColumn + 1);
  const int limit = ScrollLimit(in.Size(), in.Size());
  Require(limit >= 0);
  const int wheel = WheelPosition(position, in.Size(), static_cast<std::uint32_t>(in.Int()), in.Size(), limit);
  Require(wheel == position || (wheel >= 0 && wheel <= limit));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TByteReader in(data, size);
  TTeListItems items;
  TTeListModel model(items);
  int nextId = 0;
  auto newLine = [&] { return "line" + std::to_string(nextId++); };
  auto anyIndex = [&] { return items.Count() > 0 ? in.Byte() % items.Count() : 0; };
  int updates = 0;
  for (int steps = 0; in.More() && steps < kMaxSteps; ++steps) {
    const auto before = Snapshot(items);
    const int op = in.Byte() % 20;
    const int count = items.Count();
    switch (op) {
      case 0:
      case 1:
        if (count < kMaxLines) items.Add(newLine());
        break;
      case 2:
        if (count < kMaxLines && !items.Sorted()) items.Insert(in.Byte() % (count + 1), newLine());
        break;
      case 3:
        if (count > 0) items.Delete(anyIndex());
        break;
      case 4:
        if (count > 0 && !items.Sorted()) items.Exchange(anyIndex(), anyIndex());
        break;
      case 5:
        if (count > 0 && !items.Sorted()) items.Move(anyIndex(), anyIndex());
        break;
      case 6: items.SetSorted(in.Bool()); break;
      case 7:
        items.CustomSort([](const TStringList& l, int a, int b) {
          return static_cast<int>(l.Strings(a).size()) - static_cast<int>(l.Strings(b).size());
        });
        break;
      case 8:
        if (in.Byte() % 8 == 0) items.Clear();
        break;
      case 9:
        if (updates < 4) {
          items.BeginUpdate();
          ++updates;
        } else {
          items.EndUpdate();
          --updates;
        }
        break;
      // From here on the model changes states on purpose: what is checked is
      // that it keeps its indexes in the list, not that states stayed.
      case 10: model.SetMultiSelect(in.Bool()); break;
      case 11: model.SetAllowGrayed(in.Bool()); break;
      case 12:
        if (count > 0) items.State(anyIndex()).CheckEnabled = in.Bool();
        break;
      case 13: model.SetCurrent(in.Size()); break;
      case 14:
      case 15: model.Press(in.Size(), in.Bool(), in.Bool(), in.Bool()); break;
      case 16: model.DragTo(in.Size(), in.Bool()); break;
      case 17:
      case 18: model.Key(static_cast<TTeListKey>(in.Byte() % 7), in.Size(), in.Bool()); break;
      default: CheckLayout(in, count); break;
    }
    RequireKept(items, model, op < 10 ? before : Snapshot(items));
    if (!model.AllowGrayed())
      for (const auto& s : items.States()) Require(s.Check != TTeCheckState::kcsGrayed);
  }
  while (updates-- > 0) items.EndUpdate();
  return 0;
}
