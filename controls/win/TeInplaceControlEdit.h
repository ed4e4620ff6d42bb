#pragma once
// TTeInplaceControlEdit: the themed edit with a button control embedded at
// one side of its text (a plain themed control here; a spin edit puts its
// spin button there). The button's caption, hint and width travel in a
// description as the one value "ButtonData".
#include <string>

#include "controls/win/TeEdit.h"

namespace kestrune {

enum class TTeButtonAlign { baLeft, baRight };
const TEnumInfo& EnumTypeInfo(TTeButtonAlign);

class TTeInplaceControlEdit : public TTeEdit {
  KESTRUNE_CLASS(TTeInplaceControlEdit, TTeEdit)
public:
  static constexpr int kDefaultButtonWidth = 19;

  explicit TTeInplaceControlEdit(TComponent* owner);
  ~TTeInplaceControlEdit() override;

  static void DescribeProperties(TPropertyList& list);

  TTeButtonAlign ButtonAlign() const { return buttonAlign_; }
  void SetButtonAlign(TTeButtonAlign value);
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int value);
  const std::string& ButtonHint() const { return buttonHint_; }
  void SetButtonHint(const std::string& value);
  bool ButtonShowHint() const { return buttonShowHint_; }
  void SetButtonShowHint(bool value);
  const std::string& ButtonCaption() const { return buttonCaption_; }
  void SetButtonCaption(const std::string& value);

  // The embedded control (made on first use).
  TTeControl* Button();
  // Where the button goes, in the edit's client coordinates.
  TRect ButtonBounds() const;

  TNotifyEvent OnButtonClick;

  void SetBounds(int left, int top, int width, int height) override;
  void DefineProperties(TFiler& filer) override;

protected:
  // Makes the embedded control; a derived edit gives its own.
  virtual TTeControl* CreateButton();
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  TRect TextRect() const override;
  // The text rectangle of the edit itself, before the button's side is taken.
  TRect EditTextRect() const { return inherited::TextRect(); }
  void PlaceButton();

private:
  void ButtonClicked(TObject*) { OnButtonClick(this); }

  TTeControl* button_ = nullptr;
  TTeButtonAlign buttonAlign_ = TTeButtonAlign::baRight;
  int buttonWidth_ = kDefaultButtonWidth;
  std::string buttonHint_;
  std::string buttonCaption_;
  bool buttonShowHint_ = false;
};

}  // namespace kestrune
