#include "forms/win/FormAppNotify.h"

#include "framework/win/Application.h"

namespace kestrune {

namespace {

// One chain per notice, standing in the application's event while any form
// holds a link.
struct TAppChain {
  TNotifyChain Chain;
  void Invoke(TObject* sender) { Chain.Invoke(sender); }
};

TAppChain& MinimizeChain() {
  static TAppChain chain;
  return chain;
}

TAppChain& RestoreChain() {
  static TAppChain chain;
  return chain;
}

TNotifyEvent Trampoline(TAppChain& chain) { return TNotifyEvent::Bind<&TAppChain::Invoke>(&chain); }

TNotifyChain::TLinkId Join(TAppChain& chain, TNotifyEvent& event, const TNotifyEvent& handler) {
  if (chain.Chain.Empty() && event != Trampoline(chain)) {
    chain.Chain.SetPrevious(event);
    event = Trampoline(chain);
  }
  return chain.Chain.Add(handler);
}

void Leave(TAppChain& chain, TNotifyEvent& event, TNotifyChain::TLinkId id) {
  chain.Chain.Remove(id);
  if (!chain.Chain.Empty()) return;
  // Someone who took the event over after the forms keeps it.
  if (event == Trampoline(chain)) event = chain.Chain.Previous();
  chain.Chain.SetPrevious({});
}

}  // namespace

TAppNotifyLink::TAppNotifyLink(const TNotifyEvent& onMinimize, const TNotifyEvent& onRestore)
    : minimize_(Join(MinimizeChain(), Application().OnMinimize, onMinimize)),
      restore_(Join(RestoreChain(), Application().OnRestore, onRestore)) {}

TAppNotifyLink::~TAppNotifyLink() {
  Leave(MinimizeChain(), Application().OnMinimize, minimize_);
  Leave(RestoreChain(), Application().OnRestore, restore_);
}

}  // namespace kestrune
