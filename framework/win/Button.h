#pragma once
// TButton: a push button of the platform's BUTTON class.
//
// Enter presses the default button (or the button that has the focus),
// Escape the cancel button, and Alt with the caption's mnemonic letter any
// button; a button's ModalResult becomes its form's when it is pressed, which
// ends the form's modal loop.
#include "framework/win/Form.h"
#include "framework/win/WinControl.h"

namespace kestrune {

class TButton : public TWinControl {
  KESTRUNE_CLASS(TButton, TWinControl)
public:
  explicit TButton(TComponent* owner);

  static void DescribeProperties(TPropertyList& list);

  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  // Enter presses this button now: it has the focus, or it is the default
  // and no other button has it.
  bool Active() const { return active_; }

  void Click() override;
  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

private:
  void CMDialogKey(TMessage& message);
  void CMFocusChanged(TMessage& message);
  void SetButtonStyle(bool isDefault);

  bool default_ = false;
  bool cancel_ = false;
  bool active_ = false;
  TModalResult modalResult_ = mrNone;
};

}  // namespace kestrune
