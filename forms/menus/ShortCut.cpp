/*
 * Runs a menu tree's shortcut. The key and modifiers become a shortcut, the first item carrying it
 * is found, and the clicks run down its parent chain to the item. The tree version is checked
 * after each click, so a tree changed by a click is searched again instead of being walked with
 * pointers that may have been freed.
 */
#include "forms/menus/ShortCut.h"

#include <vector>

namespace kestrune {

namespace {

// The parents below the root, top first, then the item.
std::vector<TTeItem*> PathTo(TTeItem& root, TTeItem& item) {
  std::vector<TTeItem*> path;
  // Each step up is put at the front, so the order is top first and the item last. The walk stops
  // at the root or at an item with no parent.
  for (TTeItem* p = &item; p && p != &root; p = p->Parent()) path.insert(path.begin(), p);
  return path;
}

}  // namespace

bool RunShortCut(TTeItem& root, std::uint16_t key, TShiftState shift, const std::function<void(TTeItem&)>& click) {
  const TShortCut shortCut = ShortCut(key, shift);
  bool found = false;
  for (int search = 0; search < kMaxShortCutSearches; ++search) {
    TTeItem* item = FindShortCutItem(root, shortCut);
    if (!item) return found;
    found = true;
    // The version is taken before any click, so a change made by any click on the path is seen.
    const std::uint64_t version = root.TreeVersion();
    bool changed = false;
    for (TTeItem* step : PathTo(root, *item)) {
      // A disabled item stops the clicks below it. The item still counts as found, and the
      // function returns true.
      if (!step->Enabled()) break;
      click(*step);
      // The path may now point at freed items, so the walk stops and the search starts over.
      if (root.TreeVersion() != version) {
        changed = true;
        break;
      }
    }
    if (!changed) return true;
  }
  // When every search was cut short by a change, the result is still true, because an item was
  // found.
  return found;
}

}  // namespace kestrune
