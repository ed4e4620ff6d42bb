#include "forms/win/Hooks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/core/ClassInfo.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/UtilWindow.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeHook)

namespace {

bool IsDestroying(const TComponent& component) {
  return component.ComponentState().Contains(TComponentState::csDestroying);
}

// Runs a hook's virtual operation; what it raises goes to the error handler,
// never through the window procedure that called it.
template <typename Call>
void Guarded(TTeHook& hook, Call call) {
  try {
    call();
  } catch (...) {
    Application().HandleException(&hook);
  }
}

std::unique_ptr<THookList>& HookListStorage() {
  static std::unique_ptr<THookList> list;
  return list;
}

}  // namespace

// ---- TTeHook

TTeHook::TTeHook(TComponent* owner) : TComponent(owner) {}

TTeHook::~TTeHook() { BeginDestruction(); }

void TTeHook::BeforeDestruction() {
  try {
    SetActive(false);
    SetControl(nullptr);
  } catch (...) {
    Application().HandleException(this);
  }
  inherited::BeforeDestruction();
}

void TTeHook::SetActive(bool value) {
  if (value == active_) return;
  if (value) {
    HookControl();
  } else {
    UnhookControl();
  }
}

void TTeHook::AfterMessage(TMessage&, bool&) {}

void TTeHook::BeforeMessage(TMessage& message, bool& handled) {
  handled_ = handled;
  try {
    Dispatch(message);
  } catch (...) {
    handled = handled_;
    throw;
  }
  handled = handled_;
}

void TTeHook::ControlUnhooked() {}
void TTeHook::ControlHooked() {}

TWinControl* TTeHook::Control() const { return attachment_ ? attachment_->Control() : control_; }

TCustomForm* TTeHook::Form() const { return dynamic_cast<TCustomForm*>(Control()); }

HWND TTeHook::Handle() const { return control_ ? control_->Handle() : nullptr; }

void TTeHook::HookControl() {
  // Active in every case: an active hook without a control attaches as soon
  // as it gets one.
  active_ = true;
  if (control_ && !IsDestroying(*this)) HookList().GetControlHook(*control_).AddHook(*this);
}

void TTeHook::UnhookControl() {
  if (attachment_) attachment_->RemoveHook(*this);
  active_ = false;
}

void TTeHook::SetControl(TWinControl* control) {
  // The attachment may have forgotten a destroyed control that this hook
  // still names: that is a change too.
  if (control == control_ && (!attachment_ || attachment_->Control() == control)) return;
  const bool wasActive = active_;
  TControlHook* old = attachment_;
  UnhookControl();
  if (control_) RemoveFreeNotification(control_);
  control_ = control;
  if (control_) FreeNotification(control_);
  // Never freed here: this may run inside that object's own window procedure.
  if (old && old->Hooks().empty()) {
    ::PostMessageW(HookList().Handle(), WM_TEHOOK_RELEASE, 0, reinterpret_cast<LPARAM>(old));
  }
  if (wasActive) HookControl();
}

void TTeHook::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component != nullptr && component == control_) SetControl(nullptr);
}

// ---- TControlHook

namespace {

// A copy of the attached hooks: inline for a few, on the heap beyond.
class TSnapshot {
public:
  explicit TSnapshot(const std::vector<TTeHook*>& hooks) : size_(hooks.size()) {
    if (size_ <= inline_.size()) {
      std::copy(hooks.begin(), hooks.end(), inline_.begin());
    } else {
      heap_ = hooks;
    }
  }
  std::size_t Size() const { return size_; }
  TTeHook* operator[](std::size_t i) const { return heap_.empty() ? inline_[i] : heap_[i]; }

private:
  std::size_t size_;
  std::array<TTeHook*, 4> inline_{};
  std::vector<TTeHook*> heap_;
};

}  // namespace

// Tells the TControlHook when its control is destroyed, whoever frees it.
class TControlHook::TControlWatch : public TComponent {
public:
  TControlWatch(TControlHook& owner, TWinControl& control) : TComponent(nullptr), owner_(owner) {
    FreeNotification(&control);
  }

protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == owner_.control_) owner_.ControlGone();
  }

private:
  TControlHook& owner_;
};

// One link in the control's chain; its handler knows the link it came
// through, so a message passes on below that very link.
struct TControlHook::TLinkSite {
  TControlHook& owner;
  TSubclass link;
  explicit TLinkSite(TControlHook& hookOwner) : owner(hookOwner) {}
  void Handle(TMessage& message) { owner.WndProc(*this, message); }
};

TControlHook::TControlHook() = default;

TControlHook::~TControlHook() {
  destroying_ = true;
  if (THookList* list = HookListIfCreated()) list->Remove(this);
  while (!hooks_.empty()) RemoveHook(*hooks_.back());
  SetControl(nullptr);
  retired_.clear();
}

bool TControlHook::Installed() const { return link_ && link_->link.Installed(); }

bool TControlHook::IsAttached(const TTeHook* hook) const {
  return std::find(hooks_.begin(), hooks_.end(), hook) != hooks_.end();
}

bool TControlHook::ControlUsable() const { return control_ && !IsDestroying(*control_); }

void TControlHook::TellHooked(TTeHook& hook) {
  Guarded(hook, [&] { hook.ControlHooked(); });
}

void TControlHook::TellUnhooked(TTeHook& hook) {
  Guarded(hook, [&] { hook.ControlUnhooked(); });
}

void TControlHook::AddHook(TTeHook& hook) {
  const bool added = !IsAttached(&hook);
  const bool wasInstalled = Installed();
  if (added) {
    hooks_.push_back(&hook);
    hook.attachment_ = this;
    SetControl(hook.control_);
    lastHook_ = &hook;
  }
  Install();
  // A hook joining a link already in place is told on its own; a new link
  // tells every hook (Install).
  if (added && wasInstalled && Installed()) TellHooked(hook);
}

void TControlHook::RemoveHook(TTeHook& hook) {
  if (hook.attachment_ == this) hook.attachment_ = nullptr;
  if (!IsAttached(&hook)) return;
  if (Installed()) TellUnhooked(hook);
  std::erase(hooks_, &hook);
  lastHook_ = nullptr;
  if (hooks_.empty()) Uninstall();
}

void TControlHook::SetControl(TWinControl* control) {
  if (control == control_) return;
  Uninstall();
  watch_.reset();
  control_ = control;
  if (control_) watch_ = std::make_unique<TControlWatch>(*this, *control_);
  if (!hooks_.empty()) Install();
}

void TControlHook::ControlGone() {
  // The window went first (WM_DESTROY took the link out); what is left is to
  // forget the control, so that nothing posted earlier can reach it.
  Uninstall();
  control_ = nullptr;
}

void TControlHook::Install() {
  if (!ControlUsable() || destroying_ || hooks_.empty()) return;
  control_->HandleNeeded();
  // Installing twice would put a second link into the chain.
  if (Installed()) return;
  RetireLink();
  auto site = std::make_unique<TLinkSite>(*this);
  site->link = TSubclass(control_->MessageChain(), TWndMethod::Bind<&TLinkSite::Handle>(site.get()));
  link_ = std::move(site);
  TSnapshot hooks(hooks_);
  for (std::size_t i = 0; i < hooks.Size(); ++i) {
    if (IsAttached(hooks[i])) TellHooked(*hooks[i]);
  }
}

void TControlHook::Uninstall() {
  if (!Installed()) {
    RetireLink();
    return;
  }
  TSnapshot hooks(hooks_);
  for (std::size_t i = 0; i < hooks.Size(); ++i) {
    if (IsAttached(hooks[i])) TellUnhooked(*hooks[i]);
  }
  RetireLink();
}

void TControlHook::RetireLink() {
  if (!link_) return;
  link_->link.Remove();
  if (busy_ > 0) {
    retired_.push_back(std::move(link_));
  } else {
    link_.reset();
  }
}

void TControlHook::CallHooks(THookPhase phase, TMessage& message, bool& handled) {
  if (hooks_.empty() || !ControlUsable() || destroying_) return;
  // A handler may detach hooks, its own or others: walk a copy and skip
  // those no longer attached. The copy lives on the stack for the usual one
  // or two hooks: this runs twice for every message the window gets.
  TSnapshot hooks(hooks_);
  for (std::size_t i = hooks.Size(); i-- > 0;) {
    TTeHook* hook = hooks[i];
    if (!IsAttached(hook)) continue;
    Guarded(*hook, [&] {
      if (phase == THookPhase::hpBefore) {
        hook->BeforeMessage(message, handled);
      } else {
        hook->AfterMessage(message, handled);
      }
    });
    if (handled) break;
  }
}

void TControlHook::WndProc(TLinkSite& site, TMessage& message) {
  if (!control_) {
    site.link.CallPrevious(message);
    return;
  }
  struct TBusy {
    TControlHook& self;
    explicit TBusy(TControlHook& owner) : self(owner) { ++self.busy_; }
    ~TBusy() {
      if (--self.busy_ == 0) self.retired_.clear();
    }
  } busy(*this);

  const UINT msg = message.Msg;
  bool handled = false;
  if (msg != WM_QUIT) CallHooks(THookPhase::hpBefore, message, handled);
  if (!handled || msg == WM_DESTROY) {
    // The after phase starts afresh: a WM_DESTROY a hook marked handled is
    // still shown to every hook.
    bool afterHandled = false;
    try {
      site.link.CallPrevious(message);
    } catch (...) {
      CallHooks(THookPhase::hpAfter, message, afterHandled);
      throw;
    }
    CallHooks(THookPhase::hpAfter, message, afterHandled);
  }
  if (msg == WM_DESTROY) {
    Uninstall();
    THookList* list = HookListIfCreated();
    if (list && !destroying_ && ControlUsable()) {
      ::PostMessageW(list->Handle(), WM_TEHOOK_REINSTALL, 0, reinterpret_cast<LPARAM>(this));
    }
  }
}

// ---- THookList

THookList::THookList()
    : window_(std::make_unique<TUtilWindow>(nullptr, [this](TMessage& message) { HandleMessage(message); })) {}

THookList::~THookList() {
  while (!items_.empty()) {
    std::unique_ptr<TControlHook> last = std::move(items_.back());
    items_.pop_back();
    last.reset();
  }
  window_.reset();
}

HWND THookList::Handle() const { return window_->Handle(); }

TControlHook* THookList::FindControlHook(const TWinControl* control) const {
  if (!control) return nullptr;
  for (const auto& item : items_) {
    if (item->Control() == control) return item.get();
  }
  return nullptr;
}

TControlHook& THookList::GetControlHook(TWinControl& control) {
  if (TControlHook* found = FindControlHook(&control)) return *found;
  auto item = std::make_unique<TControlHook>();
  item->SetControl(&control);
  items_.push_back(std::move(item));
  return *items_.back();
}

bool THookList::Contains(const TControlHook* controlHook) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item.get() == controlHook; });
}

void THookList::Remove(const TControlHook* controlHook) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return item.get() == controlHook; });
  if (it == items_.end()) return;
  // The caller is destroying it already.
  (void)it->release();
  items_.erase(it);
}

// Compares the value with the items, never following it first: any process
// can post any lParam to this window.
TControlHook* THookList::Find(std::intptr_t lParam) const {
  for (const auto& item : items_) {
    if (reinterpret_cast<std::intptr_t>(item.get()) == lParam) return item.get();
  }
  return nullptr;
}

void THookList::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_TEHOOK_REINSTALL:
      if (TControlHook* item = Find(message.LParam)) item->Install();
      return;
    case WM_TEHOOK_RELEASE:
      if (TControlHook* item = Find(message.LParam); item && item->Hooks().empty()) {
        // Still handling a message (a nested message loop got here first):
        // try again once it has returned.
        if (item->Busy()) {
          ::PostMessageW(Handle(), WM_TEHOOK_RELEASE, message.WParam, message.LParam);
          return;
        }
        auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == item; });
        std::unique_ptr<TControlHook> released = std::move(*it);
        items_.erase(it);
      }
      return;
    default:
      message.Result = ::DefWindowProcW(Handle(), message.Msg, message.WParam, message.LParam);
  }
}

THookList& HookList() {
  auto& list = HookListStorage();
  if (!list) list = std::make_unique<THookList>();
  return *list;
}

THookList* HookListIfCreated() { return HookListStorage().get(); }

}  // namespace kestrune
