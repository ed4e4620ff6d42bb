#include "framework/win/Subclass.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/win/Application.h"
#include "framework/win/WinControl.h"

namespace kestrune {

namespace subclass_detail {

struct TLink {
  TWndMethod handler;
  std::weak_ptr<TChainState> chain;
  bool removed = false;
};

struct TChainState {
  TWndMethod base;
  std::vector<std::shared_ptr<TLink>> links;  // bottom first
  int depth = 0;                              // messages on their way through
  // Called when the chain is idle and has no link left.
  void (*whenEmpty)(void* context) = nullptr;
  void* emptyContext = nullptr;

  // Removed links leave only when no message can be walking past them.
  void Purge() {
    if (depth != 0) return;
    std::erase_if(links, [](const auto& link) { return link->removed; });
    if (links.empty() && whenEmpty) whenEmpty(emptyContext);
  }
};

}  // namespace subclass_detail

namespace {

using subclass_detail::TChainState;
using subclass_detail::TLink;

class TDepthGuard {
public:
  explicit TDepthGuard(std::shared_ptr<TChainState> state) : state_(std::move(state)) { ++state_->depth; }
  ~TDepthGuard() {
    --state_->depth;
    state_->Purge();
  }
  TDepthGuard(const TDepthGuard&) = delete;
  TDepthGuard& operator=(const TDepthGuard&) = delete;

private:
  std::shared_ptr<TChainState> state_;  // keeps the chain alive while it runs
};

// The first link below position `from` that is not removed handles the
// message; with none, the chain's end.
void RunBelow(TChainState& state, std::size_t from, TMessage& message) {
  for (std::size_t i = std::min(from, state.links.size()); i-- > 0;) {
    // No copy of the pointer: a link stays in the vector while a message is
    // on its way (removed ones leave at depth 0), so it outlives this call.
    TLink* link = state.links[i].get();
    if (link->removed) continue;
    link->handler(message);
    return;
  }
  if (state.base) state.base(message);
}

// ---- windows this framework did not create

LRESULT CALLBACK ForeignWndProcW(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ForeignWndProcA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

// A foreign window keeps the character set its maker gave it: its procedure
// slot is read, replaced and called with the calls of that set, so that its
// own procedure gets its messages as before (an 8-bit window stays one).
class TForeignWindow {
public:
  explicit TForeignWindow(HWND window)
      : window_(window),
        unicode_(::IsWindowUnicode(window) != FALSE),
        original_(reinterpret_cast<WNDPROC>(ProcedureSlot())),
        chain_(TWndMethod::Bind<&TForeignWindow::CallOriginal>(this)) {}

  TMessageChain& Chain() { return chain_; }
  // The chain's procedure for this window's character set.
  WNDPROC Entry() const { return unicode_ ? &ForeignWndProcW : &ForeignWndProcA; }
  bool ChainOnTop() const { return ProcedureSlot() == reinterpret_cast<LONG_PTR>(Entry()); }
  void InstallChain() { SetProcedureSlot(Entry()); }
  void RestoreOriginal() { SetProcedureSlot(original_); }

  void CallOriginal(TMessage& message) {
    message.Result = unicode_
                         ? ::CallWindowProcW(original_, window_, message.Msg, message.WParam, message.LParam)
                         : ::CallWindowProcA(original_, window_, message.Msg, message.WParam, message.LParam);
  }

private:
  LONG_PTR ProcedureSlot() const {
    return unicode_ ? ::GetWindowLongPtrW(window_, GWLP_WNDPROC) : ::GetWindowLongPtrA(window_, GWLP_WNDPROC);
  }
  void SetProcedureSlot(WNDPROC procedure) {
    const auto value = reinterpret_cast<LONG_PTR>(procedure);
    if (unicode_) ::SetWindowLongPtrW(window_, GWLP_WNDPROC, value);
    else ::SetWindowLongPtrA(window_, GWLP_WNDPROC, value);
  }

  HWND window_;
  bool unicode_;
  WNDPROC original_;
  TMessageChain chain_;
};

// Windows belong to the thread that made them, and so do their procedures'
// calls: a per-thread map finds a window's chain without asking the platform.
std::unordered_map<HWND, std::unique_ptr<TForeignWindow>>& ForeignWindows() {
  thread_local std::unordered_map<HWND, std::unique_ptr<TForeignWindow>> windows;
  return windows;
}

// Puts the window's own procedure back, when the chain is still the
// window's procedure (nobody subclassed it above the chain).
void ReleaseForeignWindow(HWND window, bool destroyed) {
  auto& windows = ForeignWindows();
  auto it = windows.find(window);
  if (it == windows.end()) return;
  const bool onTop = it->second->ChainOnTop();
  if (!destroyed && !onTop) return;  // the chain stays, passing messages through
  if (onTop) it->second->RestoreOriginal();
  std::unique_ptr<TForeignWindow> gone = std::move(it->second);
  windows.erase(it);
}

void ForeignChainEmpty(void* window) { ReleaseForeignWindow(static_cast<HWND>(window), false); }

LRESULT RunForeignChain(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, bool unicode) {
  auto& windows = ForeignWindows();
  auto it = windows.find(window);
  if (it == windows.end()) {
    return unicode ? ::DefWindowProcW(window, msg, wParam, lParam) : ::DefWindowProcA(window, msg, wParam, lParam);
  }
  TMessage message{msg, wParam, lParam, 0};
  try {
    it->second->Chain().Dispatch(message);
  } catch (...) {
    Application().HandleException(&Application());
  }
  if (msg == WM_NCDESTROY) ReleaseForeignWindow(window, true);
  return message.Result;
}

LRESULT CALLBACK ForeignWndProcW(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  return RunForeignChain(window, msg, wParam, lParam, true);
}

LRESULT CALLBACK ForeignWndProcA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  return RunForeignChain(window, msg, wParam, lParam, false);
}

TMessageChain& ForeignChain(HWND window) {
  auto& windows = ForeignWindows();
  auto it = windows.find(window);
  if (it != windows.end()) return it->second->Chain();
  auto foreign = std::make_unique<TForeignWindow>(window);
  TForeignWindow& added = *foreign;
  windows.emplace(window, std::move(foreign));
  added.InstallChain();
  return added.Chain();
}

TMessageChain& ChainOfWindow(HWND window) {
  if (!::IsWindow(window)) throw Exception("Cannot subclass a window that does not exist");
  if (TWinControl* control = TWinControl::FromHandle(window)) return control->MessageChain();
  return ForeignChain(window);
}

}  // namespace

// ---- the chain

TMessageChain::TMessageChain(TWndMethod base) : state_(std::make_shared<TChainState>()) { state_->base = base; }

TMessageChain::~TMessageChain() {
  // A message still on its way holds the state; it ends at nothing now.
  state_->base = {};
  state_->whenEmpty = nullptr;
}

void TMessageChain::Dispatch(TMessage& message) {
  TDepthGuard guard(state_);
  TChainState& state = *state_;
  RunBelow(state, state.links.size(), message);
}

bool TMessageChain::Busy() const { return state_->depth > 0; }

int TMessageChain::LinkCount() const {
  return static_cast<int>(
      std::count_if(state_->links.begin(), state_->links.end(), [](const auto& link) { return !link->removed; }));
}

// ---- links

TSubclass::TSubclass(TMessageChain& chain, TWndMethod handler) : link_(std::make_shared<TLink>()) {
  link_->handler = handler;
  link_->chain = chain.state_;
  chain.state_->links.push_back(link_);
}

TSubclass::TSubclass(HWND window, TWndMethod handler) : TSubclass(ChainOfWindow(window), handler) {
  auto state = link_->chain.lock();
  if (state && !TWinControl::FromHandle(window)) {
    state->whenEmpty = &ForeignChainEmpty;
    state->emptyContext = window;
  }
}

TSubclass::~TSubclass() { Remove(); }

TSubclass::TSubclass(TSubclass&& other) noexcept : link_(std::move(other.link_)) {}

TSubclass& TSubclass::operator=(TSubclass&& other) noexcept {
  if (this != &other) {
    Remove();
    link_ = std::move(other.link_);
  }
  return *this;
}

void TSubclass::Remove() {
  // The link itself is kept: a handler that removed itself can still pass
  // the message it is handling on.
  if (!link_ || link_->removed) return;
  link_->removed = true;
  if (auto state = link_->chain.lock()) state->Purge();
}

bool TSubclass::Installed() const { return link_ && !link_->removed && !link_->chain.expired(); }

void TSubclass::CallPrevious(TMessage& message) const {
  if (!link_) return;
  std::shared_ptr<TChainState> state = link_->chain.lock();
  if (!state) return;
  auto it = std::find(state->links.begin(), state->links.end(), link_);
  if (it == state->links.end()) return;
  const auto from = static_cast<std::size_t>(it - state->links.begin());
  TChainState& chain = *state;
  TDepthGuard guard(std::move(state));
  RunBelow(chain, from, message);
}

}  // namespace kestrune
