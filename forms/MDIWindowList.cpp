/*
 * Builds and clears the generated window-list items under a menu item. RebuildWindowList first
 * calls RemoveWindowList, then appends a separator and one item per entry. Each item's name is a
 * prefix plus a number from the caller's generator, so the next rebuild can find it by that name.
 */
#include "forms/MDIWindowList.h"

namespace kestrune {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string GeneratedName(std::string_view prefix, std::minstd_rand& random) {
  return std::string(prefix) + std::to_string(random());
}

// Generated items are owned by their parent item alone: removing one frees it.
TTeItem* NewListItem(std::string_view prefix, std::minstd_rand& random) {
  auto* item = new TTeItem(nullptr);
  item->SetName(GeneratedName(prefix, random));
  return item;
}

}  // namespace

// The separator prefix begins with the item prefix, so this test also matches the generated
// separator.
bool IsWindowListItem(const TTeItem& item) { return StartsWith(item.Name(), kWindowListItemPrefix); }

void RemoveWindowList(TTeItem& menu) {
  // Walking from the last index down means an item leaving the menu cannot shift the indices still
  // to be visited.
  for (int i = menu.Count() - 1; i >= 0; --i) {
    TTeItem* item = menu.Items(i);
    if (IsWindowListItem(*item)) delete item;
  }
}

void RebuildWindowList(TTeItem& menu, const std::vector<TMDIWindowEntry>& entries, const TNotifyEvent& onClick,
                       std::minstd_rand& random) {
  RemoveWindowList(menu);
  if (entries.empty()) return;
  TTeItem* separator = NewListItem(kWindowListSeparatorPrefix, random);
  separator->SetCaption(u"-");
  menu.Add(separator);
  for (const TMDIWindowEntry& entry : entries) {
    TTeItem* item = NewListItem(kWindowListItemPrefix, random);
    item->SetCaption(entry.Caption);
    item->SetChecked(entry.Active);
    item->SetTag(entry.Tag);
    item->OnClick = onClick;
    menu.Add(item);
  }
}

}  // namespace kestrune
