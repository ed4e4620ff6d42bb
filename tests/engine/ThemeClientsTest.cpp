// The manager's client list and its broadcast over a snapshot.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/ThemeClients.h"
#include "framework/core/Object.h"

namespace kestrune {
namespace {

// A client that records what it hears and may act on the list while it does.
class TRecordingClient : public TObject {
public:
  std::vector<std::uintptr_t> Heard;
  std::function<void()> OnHear;
  void Dispatch(TMessage& message) override {
    Heard.push_back(message.WParam);
    message.Result = 7;  // must not leak into the next client's copy
    if (OnHear) OnHear();
  }
};

std::vector<std::intptr_t> results;
void Deliver(TObject& client, TMessage& message) {
  results.push_back(message.Result);
  client.Dispatch(message);
}

TEST(ThemeClients, AddTwiceKeepsOneEntry) {
  TThemeClients clients;
  TRecordingClient a, b;
  EXPECT_TRUE(clients.Add(a, &Deliver));
  EXPECT_TRUE(clients.Add(b, &Deliver));
  EXPECT_FALSE(clients.Add(a, &Deliver));
  EXPECT_EQ(clients.Count(), 2);
  EXPECT_EQ(clients.IndexOf(a), 0);
  EXPECT_EQ(clients.IndexOf(b), 1);
  EXPECT_EQ(clients.Items(1), &b);
  EXPECT_EQ(clients.Items(2), nullptr);
  EXPECT_EQ(clients.Items(-1), nullptr);
  clients.Remove(a);
  clients.Remove(a);  // not a client any more: nothing
  EXPECT_EQ(clients.Count(), 1);
  EXPECT_EQ(clients.IndexOf(a), -1);
}

TEST(ThemeClients, BroadcastReachesEveryClientInOrderWithAFreshMessage) {
  TThemeClients clients;
  TRecordingClient a, b, c;
  std::vector<const TObject*> order;
  for (TRecordingClient* client : {&a, &b, &c}) {
    clients.Add(*client, &Deliver);
    client->OnHear = [&order, client] { order.push_back(client); };
  }
  results.clear();
  clients.Broadcast(0x800, 3, 0);
  EXPECT_EQ(order, (std::vector<const TObject*>{&a, &b, &c}));
  EXPECT_EQ(results, (std::vector<std::intptr_t>{0, 0, 0}));
}

TEST(ThemeClients, ClientRemovedDuringABroadcastIsSkipped) {
  TThemeClients clients;
  TRecordingClient a, c;
  auto b = std::make_unique<TRecordingClient>();
  clients.Add(a, &Deliver);
  clients.Add(*b, &Deliver);
  clients.Add(c, &Deliver);
  // a's handler frees b, which unregisters on its way out.
  a.OnHear = [&] {
    clients.Remove(*b);
    b.reset();
  };
  clients.Broadcast(0x800, 1, 0);
  EXPECT_EQ(a.Heard.size(), 1u);
  EXPECT_EQ(c.Heard.size(), 1u);
  EXPECT_EQ(clients.Count(), 2);
}

TEST(ThemeClients, ClientAddedDuringABroadcastWaitsForTheNext) {
  TThemeClients clients;
  TRecordingClient a, late;
  clients.Add(a, &Deliver);
  a.OnHear = [&] { clients.Add(late, &Deliver); };
  clients.Broadcast(0x800, 1, 0);
  EXPECT_TRUE(late.Heard.empty());
  clients.Broadcast(0x800, 2, 0);
  EXPECT_EQ(late.Heard, (std::vector<std::uintptr_t>{2}));
}

TEST(ThemeClients, NestedBroadcastsKeepSkippingUntilTheOutermostEnds) {
  TThemeClients clients;
  TRecordingClient a, b, c;
  clients.Add(a, &Deliver);
  clients.Add(b, &Deliver);
  clients.Add(c, &Deliver);
  bool nested = false;
  a.OnHear = [&] {
    if (nested) return;
    nested = true;
    clients.Broadcast(0x800, 2, 0);  // inner: a, b, c hear 2
    clients.Remove(c);
  };
  clients.Broadcast(0x800, 1, 0);
  EXPECT_EQ(c.Heard, (std::vector<std::uintptr_t>{2}));
  EXPECT_EQ(b.Heard, (std::vector<std::uintptr_t>{2, 1}));
  // Removed and added again during a broadcast: skipped by it, a client
  // for the next one, at the end of the list.
  a.OnHear = [&] {
    clients.Remove(b);
    clients.Add(b, &Deliver);
  };
  b.Heard.clear();
  clients.Broadcast(0x800, 5, 0);
  EXPECT_TRUE(b.Heard.empty());
  EXPECT_EQ(clients.Count(), 2);
  EXPECT_EQ(clients.IndexOf(b), 1);
  EXPECT_EQ(clients.Items(1), &b);
  a.OnHear = nullptr;
  clients.Broadcast(0x800, 6, 0);
  EXPECT_EQ(b.Heard, (std::vector<std::uintptr_t>{6}));
}

}  // namespace
}  // namespace kestrune
