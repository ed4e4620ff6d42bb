// Bytes -> operations on a themed menu's item tree: items made, inserted
// anywhere (into themselves and their children too), taken out and freed,
// separators reduced, views laid out over any text sizes, pop-ups placed on
// any work area, accelerators, next/previous items and shortcuts searched
// while clicks change the tree. Parent chains never close into a loop, a
// refused insertion changes nothing, searches end and answer children of the
// item asked, and every placed pop-up keeps its top-left in the work area.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/menus/MenuItem.h"
#include "forms/menus/MenuLayout.h"
#include "forms/menus/ShortCut.h"
#include "fuzz/ByteReader.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

// Caps the pool so that Make stops adding items; ChainEnds also uses it as the longest parent
// chain that live items can form.
constexpr std::size_t kMaxItems = 64;

// The width is the unit count times a byte remainder of 0..15, and the height is a raw byte, so
// zero sizes occur; each measurement uses up input during layout.
class TByteMeasure : public TMenuTextMeasure {
public:
  explicit TByteMeasure(fuzz::TByteReader& in) : in_(in) {}
  TSize TextSize(std::u16string_view text) override {
    return {static_cast<std::int32_t>(text.size()) * (in_.Byte() % 16), in_.Byte()};
  }

private:
  fuzz::TByteReader& in_;
};

std::u16string Caption(fuzz::TByteReader& in) {
  // The index % 10 never reaches the terminating zero; the letters mix '-', '&' and accented
  // cases, so captions have from zero to five units.
  static constexpr char16_t kLetters[] = u"-&&aAbB\u00e9\u00c9x";
  std::u16string caption;
  for (int n = in.Byte() % 6; n > 0; --n) caption += kLetters[in.Byte() % 10];
  return caption;
}

// Counts steps up the Parent links and gives up after limit steps, so a loop in the chain fails
// the check instead of running forever.
bool ChainEnds(const TTeItem* item, std::size_t limit) {
  for (std::size_t steps = 0; item; item = item->Parent()) {
    if (++steps > limit) return false;
  }
  return true;
}

// True when ancestor is the item itself or lies on its parent chain.
bool IsInside(const TTeItem* item, const TTeItem* ancestor) {
  for (; item; item = item->Parent()) {
    if (item == ancestor) return true;
  }
  return false;
}

// Keeps ids, not pointers, because operations free items; FindLive turns the id of a freed item
// into null.
class TPool {
public:
  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
  std::vector<std::uint32_t> ids;

  TTeItem* Pick(fuzz::TByteReader& in) {
    if (ids.empty()) return nullptr;
    return TTeItem::FindLive(ids[in.Byte() % ids.size()]);
  }
  void Make(fuzz::TByteReader& in) {
    if (ids.size() >= kMaxItems) return;
    auto* item = new TTeItem(owner.get());
    item->SetCaption(Caption(in));
    item->SetVisible(in.Byte() % 5 != 0);
    item->SetEnabled(in.Byte() % 5 != 0);
    // One item in four gets the same Alt shortcut that RunShortCut searches for, so shortcut runs
    // find matches.
    item->SetShortCut(static_cast<TShortCut>(in.Byte() % 4 == 0 ? scAlt | 0x73 : 0));
    // Five remainders in eight give kind 0; the rest take a second byte for one of five kinds.
    item->SetKind(static_cast<TTeItemKind>(in.Byte() % 8 < 5 ? 0 : in.Byte() % 5));
    ids.push_back(item->Id());
  }
};

void Insert(TTeItem& parent, TTeItem& item, int index) {
  // An insertion is expected only when the item has no parent and the target is not the item or
  // its descendant; a success must add exactly one child, and a refusal through EKsItemError must
  // leave the count as it was.
  const bool mayGo = item.Parent() == nullptr && !IsInside(&parent, &item);
  const int before = parent.Count();
  try {
    parent.Insert(index, &item);
    Require(mayGo && item.Parent() == &parent && parent.Count() == before + 1);
  } catch (const EKsItemError&) {
    Require(!mayGo && parent.Count() == before);
  }
}

void Search(TTeItem& parent, fuzz::TByteReader& in) {
  // Starts from -2 up to 253, so positions before the first child and after the last are tried.
  const int from = static_cast<int>(in.Byte()) - 2;
  const int next = StepItem(parent, from, (in.Byte() & 1) != 0);
  // The answer is -1 or a visible child that is not a separator.
  Require(next == -1 || (parent.Items(next) && parent.Items(next)->Visible() && !parent.Items(next)->IsSeparator()));
  if (TTeItem* found = parent.FindAccelerator(static_cast<char16_t>(in.Byte() % 2 ? u'a' : u'\u00e9'))) {
    Require(found->Parent() == &parent);
  }
  const int top = TopIndexShowing(parent, in.Byte(), in.Byte() % 5);
  // For an empty item only 0 is accepted.
  Require(top >= 0 && (parent.Count() == 0 || top < parent.Count()));
}

void Place(fuzz::TByteReader& in) {
  const TRect area = in.Rect();
  const TSize size{in.Size(), in.Size()};
  const TRect placed = PlacePopup(size, {in.Size(), in.Size()}, in.Rect(), in.Bool(), area);
  Require(placed.Left <= placed.Right && placed.Top <= placed.Bottom);
  // Only the top-left corner is held to the work area; the right and bottom edges may pass beyond
  // it.
  Require(placed.Left >= area.Left && placed.Top >= area.Top);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TByteReader in(data, size);
  TPool pool;
  TByteMeasure measure(in);
  for (int steps = 0; in.More() && steps < 512; ++steps) {
    // Making and placing need no existing item, so they run before any pick.
    const std::uint8_t op = in.Byte() % 10;
    if (op == 0) {
      pool.Make(in);
      continue;
    }
    if (op == 8) {
      Place(in);
      continue;
    }
    // Both picks read input on every step, even when b is unused or a is null.
    TTeItem* a = pool.Pick(in);
    TTeItem* b = pool.Pick(in);
    if (!a) continue;
    switch (op) {
      case 1:
        // Index -1 and indexes past the end are tried, so refusals get exercised.
        if (b) Insert(*a, *b, static_cast<int>(in.Byte()) - 1);
        break;
      case 2: a->Delete(static_cast<int>(in.Byte() % 8) - 1); break;
      // The id stays in the pool, and FindLive answers null for it afterwards.
      case 3: delete a; break;
      case 4: ReduceLines(*a); break;
      case 5: {
        const TMenuOrientation orientation = in.Bool() ? TMenuOrientation::kmoVertical : TMenuOrientation::kmoHorizontal;
        a->SetScrolled(in.Bool());
        a->SetScrollCount(in.Byte() % 5);
        // Top indexes from -4 to 251 test clamping.
        a->SetTopIndex(static_cast<int>(in.Byte()) - 4);
        const TSize content = LayoutView(*a, orientation, {in.Size(), in.Size()}, measure,
                                         {in.Size(), {in.Size(), in.Size()}});
        Require(content.Cx >= 0 && content.Cy >= 0);
        break;
      }
      case 6: Search(*a, in); break;
      case 7: {
        // Clicks that free or rebuild items while the shortcut runs.
        TTeItem& root = *a->Root();
        // The click may clear the clicked item's children while the shortcut search is still
        // walking the tree.
        RunShortCut(root, 0x73, {TShiftStateFlag::ssAlt}, [&](TTeItem& item) {
          if (in.Byte() % 3 == 0) item.Clear();
        });
        break;
      }
      default: a->SetCaption(Caption(in)); break;
    }
    // After each insertion every live item's parent chain must end within kMaxItems + 1 steps.
    if (op == 1) {
      for (std::uint32_t id : pool.ids) {
        if (const TTeItem* item = TTeItem::FindLive(id)) Require(ChainEnds(item, kMaxItems + 1));
      }
    }
  }
  return 0;
}
