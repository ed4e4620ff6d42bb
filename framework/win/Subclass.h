#pragma once
// Subclassing: one chain of message handlers per control or window.
//
// Every message to a control (Perform, and the platform's messages to its
// window) runs down its chain: the handler installed last sees it first and
// passes it on with CallPrevious; below the last link the control's own
// WndProc handles it, which ends in the window's default procedure. A window
// this framework did not create (a popup menu, a platform control) gets a
// chain too when a first link is installed on it: its window procedure is
// replaced by one that runs the chain and ends in the procedure it had. The
// framework's own windows are Unicode windows, so their chains see UTF-16
// text and characters; a foreign window keeps its character set, and its
// chain sees the messages as its own procedure does (IsWindowUnicode).
//
// Links are removed in any order. A link removed while a message is on its
// way through the chain stays in place, skipped, until the chain is idle, so
// a handler still running can call its previous one and no link is lost. A
// control's chain is the control's, so it survives RecreateWnd; a foreign
// window's chain goes with its window, and its own procedure is put back once
// no link is left, unless someone subclassed the window above the chain.
#include <windows.h>

#include <memory>

#include "framework/core/Event.h"
#include "framework/core/Message.h"

namespace kestrune {

// A message handler: a link's handler, or the end of a chain.
using TWndMethod = TEvent<TMessage&>;

namespace subclass_detail {
struct TLink;
struct TChainState;
}  // namespace subclass_detail

class TMessageChain {
public:
  // base: what handles a message that passed every link.
  explicit TMessageChain(TWndMethod base);
  ~TMessageChain();
  TMessageChain(const TMessageChain&) = delete;
  TMessageChain& operator=(const TMessageChain&) = delete;

  // Runs a message down the chain.
  void Dispatch(TMessage& message);
  // A message is on its way through the chain right now.
  bool Busy() const;
  // Links installed and not removed.
  int LinkCount() const;

private:
  friend class TSubclass;
  std::shared_ptr<subclass_detail::TChainState> state_;
};

// One link: installed on top of a chain, removed by Remove or destruction.
class TSubclass {
public:
  TSubclass() = default;
  TSubclass(TMessageChain& chain, TWndMethod handler);
  // On a window: a framework control's chain, else the window's own chain
  // (made on first use). Throws Exception for a window that does not exist.
  TSubclass(HWND window, TWndMethod handler);
  ~TSubclass();
  TSubclass(TSubclass&& other) noexcept;
  TSubclass& operator=(TSubclass&& other) noexcept;

  // Takes the link out of its chain; nothing once it is out.
  void Remove();
  bool Installed() const;
  // Hands the message to the link below this one, or to the chain's end.
  void CallPrevious(TMessage& message) const;

private:
  std::shared_ptr<subclass_detail::TLink> link_;
};

}  // namespace kestrune
