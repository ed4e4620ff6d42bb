#pragma once
// The list of an MDI frame's children under its WindowMenu item: rebuilt
// each time the menu opens, so it names the children as they are then.
// The generated items carry names of their own (a fixed prefix and a random
// number), by which the next rebuild finds and removes them without touching
// the items the application put there.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "forms/menus/MenuItem.h"
#include "framework/core/Event.h"

namespace kestrune {

// One child as the list shows it; Tag travels on its item to the click.
struct TMDIWindowEntry {
  std::u16string Caption;
  bool Active = false;
  std::intptr_t Tag = 0;
};

inline constexpr std::string_view kWindowListItemPrefix = "TeMDIWindowItem";
inline constexpr std::string_view kWindowListSeparatorPrefix = "TeMDIWindowItemSeparator";

// An item a rebuild generated (its separator included).
bool IsWindowListItem(const TTeItem& item);
// Removes the generated items under menu; the application's own stay.
void RemoveWindowList(TTeItem& menu);
// Removes the old list, then adds a separator and one item per entry (the
// active one checked), each clicking through onClick; none when entries is
// empty.
void RebuildWindowList(TTeItem& menu, const std::vector<TMDIWindowEntry>& entries, const TNotifyEvent& onClick,
                       std::minstd_rand& random);

}  // namespace kestrune
