/*
 * Keeps handler links with unique ids and calls them newest first, then the previous handler. Each
 * link carries a Running flag, which stops a nested Invoke from re-entering a handler that is
 * already running.
 */
#include "forms/NotifyChain.h"

#include <algorithm>

#include "framework/core/FlagGuard.h"

namespace kestrune {

TNotifyChain::TLinkId TNotifyChain::Add(const TNotifyEvent& handler) {
  do {
    ++next_;
  } while (next_ == 0 || Find(next_));
  links_.push_back({next_, handler, false});
  return next_;
}

void TNotifyChain::Remove(TLinkId id) {
  std::erase_if(links_, [id](const TLink& link) { return link.Id == id; });
}

TNotifyChain::TLink* TNotifyChain::Find(TLinkId id) {
  auto it = std::find_if(links_.begin(), links_.end(), [id](const TLink& link) { return link.Id == id; });
  return it == links_.end() ? nullptr : &*it;
}

void TNotifyChain::Invoke(TObject* sender) {
  std::vector<TLinkId> order;
  order.reserve(links_.size());
  // A snapshot of ids, newest first: links added during the loop are not in it, and those removed
  // are not found.
  for (auto it = links_.rbegin(); it != links_.rend(); ++it) order.push_back(it->Id);
  for (TLinkId id : order) {
    TLink* link = Find(id);
    if (!link || link->Running) continue;
    // A copy: the handler may add or remove links, moving the vector.
    const TNotifyEvent handler = link->Handler;
    link->Running = true;
    // The link is looked up again by id, because the handler may have moved or removed it.
    auto done = [this, id] {
      if (TLink* still = Find(id)) still->Running = false;
    };
    try {
      handler(sender);
    } catch (...) {
      done();
      throw;
    }
    done();
  }
  if (previous_ && !previousRunning_) {
    TFlagGuard guard(previousRunning_);
    previous_(sender);
  }
}

}  // namespace kestrune
