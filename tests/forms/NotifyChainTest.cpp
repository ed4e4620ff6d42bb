// The application's minimize and restore notices shared by several forms:
// newest first, then the handler from before; links leave in any order, and
// a handler does not run again from inside itself.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "forms/NotifyChain.h"

namespace kestrune {
namespace {

struct TLog {
  std::string calls;
  TNotifyChain* chain = nullptr;
  TNotifyChain::TLinkId removeOnB = 0;
  bool nestInA = false;
  bool throwInC = false;
  void A(TObject* sender) {
    calls += 'A';
    if (nestInA) chain->Invoke(sender);
  }
  void B(TObject*) {
    calls += 'B';
    if (removeOnB) chain->Remove(removeOnB);
  }
  void C(TObject*) {
    calls += 'C';
    if (throwInC) throw std::runtime_error("handler failed");
  }
  void Before(TObject*) { calls += 'P'; }
};

TEST(NotifyChainTest, NewestFirstThenThePreviousHandler) {
  TLog log;
  TNotifyChain chain;
  chain.SetPrevious(TNotifyEvent::Bind<&TLog::Before>(&log));
  chain.Add(TNotifyEvent::Bind<&TLog::A>(&log));
  const auto b = chain.Add(TNotifyEvent::Bind<&TLog::B>(&log));
  chain.Add(TNotifyEvent::Bind<&TLog::C>(&log));
  chain.Invoke(nullptr);
  EXPECT_EQ(log.calls, "CBAP");
  // Destroyed in another order than created.
  chain.Remove(b);
  chain.Remove(12345);
  log.calls.clear();
  chain.Invoke(nullptr);
  EXPECT_EQ(log.calls, "CAP");
}

TEST(NotifyChainTest, LinksRemovedWhileRunningAreSkipped) {
  TLog log;
  TNotifyChain chain;
  log.chain = &chain;
  const auto a = chain.Add(TNotifyEvent::Bind<&TLog::A>(&log));
  chain.Add(TNotifyEvent::Bind<&TLog::B>(&log));
  log.removeOnB = a;
  chain.Invoke(nullptr);
  EXPECT_EQ(log.calls, "B");
}

TEST(NotifyChainTest, AHandlerDoesNotRunAgainFromInsideItself) {
  TLog log;
  TNotifyChain chain;
  log.chain = &chain;
  log.nestInA = true;
  chain.SetPrevious(TNotifyEvent::Bind<&TLog::Before>(&log));
  chain.Add(TNotifyEvent::Bind<&TLog::A>(&log));
  chain.Invoke(nullptr);
  EXPECT_EQ(log.calls, "APP");
}

TEST(NotifyChainTest, AFailingHandlerIsPutBack) {
  TLog log;
  TNotifyChain chain;
  log.throwInC = true;
  chain.Add(TNotifyEvent::Bind<&TLog::C>(&log));
  EXPECT_THROW(chain.Invoke(nullptr), std::runtime_error);
  log.throwInC = false;
  chain.Invoke(nullptr);
  EXPECT_EQ(log.calls, "CC");
}

}  // namespace
}  // namespace kestrune
