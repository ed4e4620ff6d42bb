#pragma once
// TFormStates: the window side of a skinned form's state machine. It
// answers the machine's questions from the real window and carries its
// commands out (bounds, hiding, the application's minimize, the tray icon),
// owns the component's utility window, which the tray icon's clicks and the
// session's end reach, and holds the form's link to the application's
// minimize and restore notices.
#include <windows.h>

#include <memory>

#include "forms/FormStateMachine.h"
#include "framework/core/Message.h"

namespace kestrune {

class TAppNotifyLink;
class TFormTrayIcon;
class TObject;
class TTeDefaultForm;
class TUtilWindow;

class TFormStates : public TFormStateHost {
public:
  explicit TFormStates(TTeDefaultForm& form);
  ~TFormStates() override;
  TFormStates(const TFormStates&) = delete;
  TFormStates& operator=(const TFormStates&) = delete;

  TFormStateMachine& Machine() { return machine_; }
  const TFormStateMachine& Machine() const { return machine_; }
  // Made on first use: a form being designed never gets one.
  HWND UtilityWindow();
  // The tray icon's record, or none before the first use.
  const TFormTrayIcon* TrayIcon() const { return tray_.get(); }

  // The application's notices come to this form from now on (once).
  void TakeApplicationNotices();
  bool HoldsApplicationNotices() const { return appLink_ != nullptr; }
  // The notices given back and the icon removed: the component goes.
  void Release();

  bool AllowAction(TFormAction action) override;
  bool TrayVetoed() override;
  bool Execute(const TFormCommand& command) override;
  TRect FormBounds() override;
  TRect WorkArea() override;
  TRect RollupRect() override;
  TRect MinimizedRect() override;

private:
  TFormTrayIcon& Tray();
  void UtilityMessage(TMessage& message);
  void ApplicationMinimized(TObject* sender);
  void ApplicationRestored(TObject* sender);
  bool AddTrayIcon(bool fromApplication);
  void ShowBelowScreen();

  TTeDefaultForm& form_;
  TFormStateMachine machine_;
  std::unique_ptr<TUtilWindow> utility_;
  std::unique_ptr<TFormTrayIcon> tray_;
  std::unique_ptr<TAppNotifyLink> appLink_;
};

}  // namespace kestrune
