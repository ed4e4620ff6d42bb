#pragma once
// The clients of the theme manager: windows, controls and components that
// must hear of every theme change, in the order they registered. They are
// not owned. A broadcast goes over the list as it stood when the broadcast
// began: a client added meanwhile waits for the next one, a client removed
// meanwhile (freed by an earlier client's handler, say) is skipped.
#include <cstdint>
#include <vector>

#include "framework/core/Message.h"

namespace kestrune {

class TObject;

class TThemeClients {
public:
  // Hands one client its copy of the message.
  using TDeliver = void (*)(TObject& client, TMessage& message);

  // Appends client; true when it was not a client yet.
  bool Add(TObject& client);
  void Remove(TObject& client);
  // The client's position, or -1.
  int IndexOf(const TObject& client) const;
  int Count() const { return static_cast<int>(clients_.size()); }
  TObject* Items(int index) const;

  // Each client in list order gets a fresh copy of (msg, wParam, lParam).
  void Broadcast(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam, TDeliver deliver);

private:
  bool RemovedDuringBroadcast(const TObject* client) const;

  std::vector<TObject*> clients_;
  // While broadcasts run (they may nest): the clients removed since the
  // outermost one began.
  int broadcasting_ = 0;
  std::vector<const TObject*> removed_;
};

}  // namespace kestrune
