#pragma once
// Window hooks: a non-visual component that takes over another control's
// window without deriving from it.
//
// A TTeHook names a windowed control (SetControl) and, while Active, is
// attached to the one TControlHook of that control. The TControlHook puts one
// link into the control's message chain (TSubclass); the link's handler is
// bound to the TControlHook, so finding it costs nothing per message. Every
// message then runs:
//   before phase: the hooks from the last attached to the first, stopping at
//                 the first that marks the message handled (never WM_QUIT);
//   the control's own handling (the rest of the chain), unless handled;
//   after phase:  the hooks again, in the same order, when not handled.
// WM_DESTROY always reaches the control's own handling and the after phase.
//
// THookList keeps one TControlHook per hooked control, and a hidden window
// for the two operations that cannot run inside a window procedure: freeing a
// TControlHook left without hooks (WM_TEHOOK_RELEASE) and installing again
// after the window was re-created (WM_TEHOOK_REINSTALL). Both carry the
// TControlHook in lParam and act only when it is still in the list; a
// TControlHook forgets its control as soon as the control is destroyed, so a
// message posted earlier can neither reach freed memory nor match a new
// control that happens to get the old address.
//
// The link sits in the control's own chain, below its window procedure: a
// third party that replaces the window procedure above it is never cut off
// when the hook goes (the chain stays whole), and installing again under it
// does not loop.
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Message.h"
#include "framework/core/Messages.h"  // WM_TEHOOK_REINSTALL, WM_TEHOOK_RELEASE (lParam: the TControlHook)
#include "framework/win/Subclass.h"

namespace kestrune {

class TWinControl;
class TCustomForm;
class TControlHook;
class TUtilWindow;

class TTeHook : public TComponent {
  KESTRUNE_CLASS(TTeHook, TComponent)
public:
  explicit TTeHook(TComponent* owner);
  ~TTeHook() override;

  bool Active() const { return active_; }
  virtual void SetActive(bool value);
  // Called in the after phase; the base does nothing.
  virtual void AfterMessage(TMessage& message, bool& handled);
  // Called in the before phase: dispatches the message by number (Dispatch)
  // with Handled() starting as handled, and hands Handled() back, also when
  // the handler raised.
  virtual void BeforeMessage(TMessage& message, bool& handled);
  // The link was taken out of the window (window destroyed, hook detached
  // while other hooks stay, control changed); the base does nothing.
  virtual void ControlUnhooked();
  // The link was put into a window (first attach, or again on a re-created
  // window): a hook holding window resources renews them here.
  virtual void ControlHooked();

  // The control of the attachment when attached, else the stored control.
  TWinControl* Control() const;
  void SetControl(TWinControl* control);
  // Control() when it is a form, else null.
  TCustomForm* Form() const;
  // The stored control's window (made on demand), or null without control.
  HWND Handle() const;
  TControlHook* Attachment() const { return attachment_; }

  // The handled flag of the message being dispatched to this hook.
  bool Handled() const { return handled_; }
  // Message handlers that replace the window's own handling end with this.
  void MarkHandled() { handled_ = true; }

  void HookControl();
  void UnhookControl();

protected:
  void Notification(TComponent* component, TOperation operation) override;
  void BeforeDestruction() override;

private:
  friend class TControlHook;
  bool active_ = false;
  TWinControl* control_ = nullptr;
  TControlHook* attachment_ = nullptr;
  bool handled_ = false;
};

enum class THookPhase { hpBefore, hpAfter };

class TControlHook {
public:
  TControlHook();
  ~TControlHook();
  TControlHook(const TControlHook&) = delete;
  TControlHook& operator=(const TControlHook&) = delete;

  // Appends the hook when it is new; installs in every case.
  void AddHook(TTeHook& hook);
  // Detaches the hook; the last one gone takes the link out.
  void RemoveHook(TTeHook& hook);
  TWinControl* Control() const { return control_; }
  void SetControl(TWinControl* control);
  // Attached hooks, first attached first.
  const std::vector<TTeHook*>& Hooks() const { return hooks_; }
  TTeHook* LastHook() const { return lastHook_; }
  // The link is in the control's chain.
  bool Installed() const;
  // A message is on its way through this object right now.
  bool Busy() const { return busy_ > 0; }

  // Puts the link into the control's chain (making the window first), only
  // while hooks are attached and the control is not being destroyed; nothing
  // when the link is in already.
  void Install();
  // Takes the link out; the chain stays whole whoever subclassed above it.
  void Uninstall();
  void CallHooks(THookPhase phase, TMessage& message, bool& handled);

private:
  class TControlWatch;
  struct TLinkSite;
  void WndProc(TLinkSite& site, TMessage& message);
  void ControlGone();
  bool ControlUsable() const;
  bool IsAttached(const TTeHook* hook) const;
  void TellHooked(TTeHook& hook);
  void TellUnhooked(TTeHook& hook);
  void RetireLink();

  TTeHook* lastHook_ = nullptr;
  TWinControl* control_ = nullptr;
  std::vector<TTeHook*> hooks_;
  std::unique_ptr<TLinkSite> link_;
  // Links taken out while a message was passing through them: kept until the
  // last message has left, so that it can still be passed on below them.
  std::vector<std::unique_ptr<TLinkSite>> retired_;
  std::unique_ptr<TControlWatch> watch_;
  int busy_ = 0;
  bool destroying_ = false;
};

class THookList {
public:
  THookList();
  ~THookList();
  THookList(const THookList&) = delete;
  THookList& operator=(const THookList&) = delete;

  // Searched from the first item; null for a null control or when absent.
  TControlHook* FindControlHook(const TWinControl* control) const;
  // FindControlHook, else a new TControlHook given the control.
  TControlHook& GetControlHook(TWinControl& control);
  bool Contains(const TControlHook* controlHook) const;
  int Count() const { return static_cast<int>(items_.size()); }
  // Leaves the list without being freed (a TControlHook being destroyed).
  void Remove(const TControlHook* controlHook);
  // The hidden window the private messages go to.
  HWND Handle() const;

private:
  void HandleMessage(TMessage& message);
  TControlHook* Find(std::intptr_t lParam) const;

  std::vector<std::unique_ptr<TControlHook>> items_;
  std::unique_ptr<TUtilWindow> window_;
};

// The process's hook list, made on first use.
THookList& HookList();
// The hook list when it exists (never makes one).
THookList* HookListIfCreated();

}  // namespace kestrune
