/*
 * Keeps the registered clients as entries in registration order. The live count is held apart from
 * the vector, because emptied entries stay in it until the outermost broadcast ends.
 */
#include "engine/ThemeClients.h"

#include <algorithm>

namespace kestrune {

bool TThemeClients::Add(TObject& client, TDeliver deliver) {
  if (IndexOf(client) >= 0) return false;
  entries_.push_back({&client, deliver});
  ++count_;
  return true;
}

void TThemeClients::Remove(TObject& client) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&client](const TEntry& e) { return e.Client == &client; });
  if (found == entries_.end()) return;
  --count_;
  // Erasing while a broadcast loops would shift the entries under its index, so the entry is only
  // emptied.
  if (broadcasting_ > 0) {
    found->Client = nullptr;
    emptied_ = true;
  } else {
    entries_.erase(found);
  }
}

int TThemeClients::IndexOf(const TObject& client) const {
  int index = 0;
  for (const TEntry& entry : entries_) {
    if (entry.Client == &client) return index;
    // Emptied entries are not counted, so positions agree with Items and Count.
    if (entry.Client) ++index;
  }
  return -1;
}

TObject* TThemeClients::Items(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  for (const TEntry& entry : entries_) {
    if (entry.Client && index-- == 0) return entry.Client;
  }
  return nullptr;
}

void TThemeClients::DropEmptied() {
  std::erase_if(entries_, [](const TEntry& e) { return e.Client == nullptr; });
  emptied_ = false;
}

void TThemeClients::Broadcast(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Clients added from here on lie past end.
  const std::size_t end = entries_.size();
  // The guard undoes the counter even when a delivery throws. Only the outermost broadcast drops
  // the emptied entries.
  ++broadcasting_;
  struct TEnd {
    TThemeClients& Clients;
    ~TEnd() {
      if (--Clients.broadcasting_ == 0 && Clients.emptied_) Clients.DropEmptied();
    }
  } finish{*this};
  for (std::size_t i = 0; i < end; ++i) {
    // Copied, since an Add made in a handler may reallocate the vector.
    const TEntry entry = entries_[i];  // the list may grow meanwhile
    if (!entry.Client) continue;
    TMessage message{msg, wParam, lParam, 0};
    entry.Deliver(*entry.Client, message);
  }
}

}  // namespace kestrune
