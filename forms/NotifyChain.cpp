#include "forms/NotifyChain.h"

#include <algorithm>

namespace kestrune {

namespace {

// Marks a link as running for the length of its call, exceptions included.
class TRunning {
public:
  explicit TRunning(bool& flag) : flag_(flag) { flag_ = true; }
  ~TRunning() { flag_ = false; }
  TRunning(const TRunning&) = delete;
  TRunning& operator=(const TRunning&) = delete;

private:
  bool& flag_;
};

}  // namespace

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
  for (auto it = links_.rbegin(); it != links_.rend(); ++it) order.push_back(it->Id);
  for (TLinkId id : order) {
    TLink* link = Find(id);
    if (!link || link->Running) continue;
    // A copy: the handler may add or remove links, moving the vector.
    const TNotifyEvent handler = link->Handler;
    link->Running = true;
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
    TRunning guard(previousRunning_);
    previous_(sender);
  }
}

}  // namespace kestrune
