#pragma once
// TTeSubScrollBar: the themed pair of scroll bars of one platform control,
// a vertical and a horizontal TTeInplaceScrollBar on the control's parent.
// It follows the control's window through the control's message chain: the
// bars see each message, move with the control, and come back on top when
// the control's place in the z-order changes.
#include <windows.h>

#include <memory>

#include "controls/win/TeInplaceScrollBar.h"
#include "framework/core/Component.h"
#include "framework/win/Subclass.h"

namespace kestrune {

class TTeSubScrollBar : public TComponent {
  KESTRUNE_CLASS(TTeSubScrollBar, TComponent)
public:
  // Throws Exception when control is not a window.
  TTeSubScrollBar(TComponent* owner, HWND control, const TTeScrollBarFactory& factory = {});
  ~TTeSubScrollBar() override;

  HWND Control() const { return control_; }
  // Either is none once something else has freed it.
  TTeInplaceScrollBar* Vertical() const { return vertical_; }
  TTeInplaceScrollBar* Horizontal() const { return horizontal_; }
  // The control has a new parent: both bars go there with it.
  void ParentChanged();
  // Ends the following: from now on the control's messages pass by.
  void Detach();
  bool Detached() const { return !link_.Installed(); }

  void Notification(TComponent* component, TOperation operation) override;

private:
  void ControlMessage(TMessage& message);
  template <typename F>
  void ForEachBar(F&& f) {
    if (vertical_) f(*vertical_);
    if (horizontal_) f(*horizontal_);
  }

  HWND control_;
  TTeInplaceScrollBar* vertical_ = nullptr;
  TTeInplaceScrollBar* horizontal_ = nullptr;
  TSubclass link_;
  // Gone with this object, so a message on its way sees that it is.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kestrune
