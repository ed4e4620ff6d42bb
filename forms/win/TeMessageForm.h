#pragma once
// TTeMessageForm: the themed message box: a skinned dialog of library
// controls (a stock icon, the message in a label, a row of themed buttons)
// set up from the message settings in force. Its modal result is the
// pressed button's platform result (IDOK, IDYES ...): Enter presses the
// default button, Escape and the close box answer Cancel (OK when it is
// the only button); a box without either can only be answered by a button.
#include <windows.h>

#include <string_view>
#include <vector>

#include "forms/MessageBoxLayout.h"
#include "framework/win/Form.h"

namespace kestrune {

class TTeButton;
class TTeForm;
class TTeLabel;
class TTeMessage;
class TTeMessageIcon;

class TTeMessageForm : public TForm {
  KESTRUNE_CLASS(TTeMessageForm, TForm)
public:
  TTeMessageForm(TComponent* owner, std::u16string_view text, std::u16string_view caption, UINT flags,
                 const TTeMessage& settings);

  TTeForm& Skin() const { return *skin_; }
  TTeLabel& MessageLabel() const { return *label_; }
  // nullptr without an icon.
  TTeMessageIcon* Icon() const { return icon_; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  TTeButton& Buttons(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
  // What Escape and the close box answer; 0 when only a button answers.
  int CancelResult() const { return cancelResult_; }

private:
  void CloseQuery(TObject* sender, bool& canClose);

  TTeForm* skin_ = nullptr;
  TTeLabel* label_ = nullptr;
  TTeMessageIcon* icon_ = nullptr;
  std::vector<TTeButton*> buttons_;
  int cancelResult_ = 0;
};

// Shows a themed message box with the message settings in force and
// returns the result of the button that answered it.
int TeMessageBox(std::u16string_view text, std::u16string_view caption, UINT flags);

}  // namespace kestrune
