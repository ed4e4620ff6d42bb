#pragma once
// The clients of the theme manager: windows, controls and components that
// must hear of every theme change, in the order they registered. They are
// not owned. A broadcast goes over the list as it stood when the broadcast
// began: a client added meanwhile waits for the next one, a client removed
// meanwhile (freed by an earlier client's handler, say) is skipped, also
// when it registers again before the broadcast ends.
//
// Broadcasts cost no copy of the list: while one runs, a removed client's
// entry is only emptied, and the emptied entries go when the outermost
// broadcast ends.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/core/Message.h"

namespace kestrune {

class TObject;

class TThemeClients {
public:
  // Hands one client its copy of the message.
  using TDeliver = void (*)(TObject& client, TMessage& message);

  // Appends client, heard through deliver; true when it was not a client yet.
  bool Add(TObject& client, TDeliver deliver);
  void Remove(TObject& client);
  // The client's position, or -1.
  int IndexOf(const TObject& client) const;
  int Count() const { return count_; }
  // nullptr outside 0 .. Count() - 1.
  TObject* Items(int index) const;

  // Each client in list order gets a fresh copy of (msg, wParam, lParam)
  // through its own delivery.
  void Broadcast(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);

private:
  struct TEntry {
    TObject* Client;  // nullptr: removed during a broadcast
    TDeliver Deliver;
  };
  void DropEmptied();

  std::vector<TEntry> entries_;
  int count_ = 0;
  int broadcasting_ = 0;  // broadcasts running (they may nest)
  bool emptied_ = false;
};

}  // namespace kestrune
