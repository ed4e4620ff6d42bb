#pragma once
// TAppNotifyLink: one skinned form's hold on the application's minimize and
// restore notices. Every form that takes them over adds its handlers to a
// chain shared by the process; the handlers the application had before the
// first form are called after the forms' and are given back when the last
// link goes, whatever order the forms are destroyed in.
#include "forms/NotifyChain.h"
#include "framework/core/Event.h"

namespace kestrune {

class TAppNotifyLink {
public:
  TAppNotifyLink(const TNotifyEvent& onMinimize, const TNotifyEvent& onRestore);
  ~TAppNotifyLink();
  TAppNotifyLink(const TAppNotifyLink&) = delete;
  TAppNotifyLink& operator=(const TAppNotifyLink&) = delete;

private:
  TNotifyChain::TLinkId minimize_;
  TNotifyChain::TLinkId restore_;
};

}  // namespace kestrune
