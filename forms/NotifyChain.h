#pragma once
// The application's minimize and restore notices, shared by every skinned
// form that takes them over: each form adds its handler and removes it when
// it goes, in any order, and the handler that was there before the first
// form came is called after all of them. A handler running does not run
// again from inside itself.
#include <cstdint>
#include <vector>

#include "framework/core/Event.h"

namespace kestrune {

class TNotifyChain {
public:
  using TLinkId = std::uint32_t;

  // The handler that was installed before the chain; called last.
  const TNotifyEvent& Previous() const { return previous_; }
  void SetPrevious(const TNotifyEvent& value) { previous_ = value; }

  // The newest link is called first. Never returns 0.
  TLinkId Add(const TNotifyEvent& handler);
  // Unknown or removed ids are ignored.
  void Remove(TLinkId id);
  bool Empty() const { return links_.empty(); }

  // Calls every link (those added meanwhile wait for the next notice, those
  // removed meanwhile are skipped), then the previous handler.
  void Invoke(TObject* sender);

private:
  struct TLink {
    TLinkId Id = 0;
    TNotifyEvent Handler;
    bool Running = false;
  };
  TLink* Find(TLinkId id);

  std::vector<TLink> links_;
  TNotifyEvent previous_;
  TLinkId next_ = 0;
  bool previousRunning_ = false;
};

}  // namespace kestrune
