#pragma once
// TTeCustomMDIChild and TTeMDIChild: the skinning component of an MDI child
// form. It draws and answers the child's frame inside the MDI client as
// TTeForm does for a top-level window; maximize, minimize and restore go
// through the MDI client. A maximized child fills the client with its client
// area alone, its caption buttons then standing on the frame form's menu bar.
#include <windows.h>

#include "forms/win/PlatformStateForm.h"

namespace kestrune {

class TTeCustomMDIChild : public TTePlatformStateForm {
  KESTRUNE_CLASS(TTeCustomMDIChild, TTePlatformStateForm)
public:
  explicit TTeCustomMDIChild(TComponent* owner);
  ~TTeCustomMDIChild() override;

  void DoMaximize() override;
  void DoMinimize() override;
  void DoRestore() override;

  // The maximized child's rectangle: the MDI client's client area widened
  // by the frame's margins, in the client's coordinates.
  TRect GetWorkArea() override;

  void Dispatch(TMessage& message) override;
  void AfterMessage(TMessage& message, bool& handled) override;

protected:
  void BeforeDestruction() override;
  TFormBorderStyle MirroredBorderStyle() const override;
  void PlatformStateChanged() override;

private:
  HWND MDIClient() const;
  // The frame form's menu bar shows or drops the maximized child's buttons.
  void TellFrameMenuBar() const;
};

class TTeMDIChild : public TTeCustomMDIChild {
  KESTRUNE_CLASS(TTeMDIChild, TTeCustomMDIChild)
public:
  using TTeCustomMDIChild::TTeCustomMDIChild;
};

}  // namespace kestrune
