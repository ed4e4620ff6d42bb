#include "engine/ThemeClients.h"

#include <algorithm>

namespace kestrune {

bool TThemeClients::Add(TObject& client) {
  if (IndexOf(client) >= 0) return false;
  clients_.push_back(&client);
  // The same object again (a new one at a freed one's address) is a client anew.
  if (broadcasting_ > 0) std::erase(removed_, &client);
  return true;
}

void TThemeClients::Remove(TObject& client) {
  auto found = std::find(clients_.begin(), clients_.end(), &client);
  if (found == clients_.end()) return;
  clients_.erase(found);
  if (broadcasting_ > 0) removed_.push_back(&client);
}

int TThemeClients::IndexOf(const TObject& client) const {
  auto found = std::find(clients_.begin(), clients_.end(), &client);
  return found == clients_.end() ? -1 : static_cast<int>(found - clients_.begin());
}

TObject* TThemeClients::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return clients_[static_cast<std::size_t>(index)];
}

bool TThemeClients::RemovedDuringBroadcast(const TObject* client) const {
  return !removed_.empty() && std::find(removed_.begin(), removed_.end(), client) != removed_.end();
}

void TThemeClients::Broadcast(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam, TDeliver deliver) {
  const std::vector<TObject*> snapshot = clients_;
  ++broadcasting_;
  struct TEnd {
    TThemeClients& Clients;
    ~TEnd() {
      if (--Clients.broadcasting_ == 0) Clients.removed_.clear();
    }
  } end{*this};
  for (TObject* client : snapshot) {
    if (RemovedDuringBroadcast(client)) continue;
    TMessage message{msg, wParam, lParam, 0};
    deliver(*client, message);
  }
}

}  // namespace kestrune
