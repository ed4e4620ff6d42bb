/*
 * Embeds a button control at the left or right of an edit's text. TextRect gives up ButtonWidth on
 * that side, and ButtonBounds sets the button in that strip with an edge margin. PlaceButton
 * applies the result when bounds, alignment or width change. Button makes the control lazily from
 * CreateWnd, so placement before that does nothing. DefineProperties stores caption, hint,
 * show-hint and width as one seven-item list.
 */
#include "controls/win/TeInplaceControlEdit.h"

#include <algorithm>

#include "controls/win/PaintSurface.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Filer.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeInplaceControlEdit)

const TEnumInfo& EnumTypeInfo(TTeButtonAlign) {
  // Names follow the enum's declaration order, so baLeft maps to 0 and baRight to 1.
  static const TEnumInfo info("TTeButtonAlign", {"baLeft", "baRight"});
  return info;
}

namespace {

// Wider than any screen: a stored width beyond it is not a width.
constexpr std::int64_t kMaxButtonWidth = 32767;

// What "ButtonData" holds, read whole before any of it is applied.
struct TButtonData {
  std::string Caption;
  std::string Hint;
  bool ShowHint = false;
  int Width = TTeInplaceControlEdit::kDefaultButtonWidth;
};

// All seven items are read and checked before anything returns. A malformed value throws before
// the caller's setters run, so a bad list changes nothing.
TButtonData ReadButtonData(TReaderValue& value) {
  if (value.Kind() != TDescValueKind::dvkList || value.ListCount() != 7) {
    throw EReadError("Invalid property value: ButtonData");
  }
  TButtonData data;
  // Items 0, 1 and 4 are read only to step past them. The writer always stores false, 0 and false
  // there.
  value.ListItem(0).ReadBoolean();
  value.ListItem(1).ReadInteger();
  data.Caption = value.ListItem(2).ReadString();
  data.Hint = value.ListItem(3).ReadString();
  value.ListItem(4).ReadBoolean();
  data.ShowHint = value.ListItem(5).ReadBoolean();
  const std::int64_t width = value.ListItem(6).ReadInteger();
  // Widths from 0 to 32767 are accepted. For example, -1 or 40000 throws EReadError.
  if (width < 0 || width > kMaxButtonWidth) throw EReadError("Invalid property value: ButtonData");
  data.Width = static_cast<int>(width);
  return data;
}

}  // namespace

TTeInplaceControlEdit::TTeInplaceControlEdit(TComponent* owner) : TTeEdit(owner) {}

TTeInplaceControlEdit::~TTeInplaceControlEdit() = default;

void TTeInplaceControlEdit::DescribeProperties(TPropertyList& list) {
  list.Enum("ButtonAlign", &TTeInplaceControlEdit::ButtonAlign, &TTeInplaceControlEdit::SetButtonAlign)
      .Default(TTeButtonAlign::baRight);
}

void TTeInplaceControlEdit::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  // The list is written only when a field differs from its default: empty caption and hint, no
  // hint shown, and width 19.
  const bool differs = !buttonCaption_.empty() || !buttonHint_.empty() || buttonShowHint_ ||
                       buttonWidth_ != kDefaultButtonWidth;
  filer.DefineProperty(
      "ButtonData",
      [this](TReaderValue& value) {
        const TButtonData data = ReadButtonData(value);
        SetButtonCaption(data.Caption);
        SetButtonHint(data.Hint);
        SetButtonShowHint(data.ShowHint);
        SetButtonWidth(data.Width);
      },
      [this](TWriterValue& value) {
        value.BeginList();
        value.AddListItem().WriteBoolean(false);
        value.AddListItem().WriteInteger(0);
        value.AddListItem().WriteString(buttonCaption_);
        value.AddListItem().WriteString(buttonHint_);
        value.AddListItem().WriteBoolean(false);
        value.AddListItem().WriteBoolean(buttonShowHint_);
        value.AddListItem().WriteInteger(buttonWidth_);
      },
      differs);
}

TTeControl* TTeInplaceControlEdit::CreateButton() { return new TTeControl(this); }

TTeControl* TTeInplaceControlEdit::Button() {
  // Setup runs once, so later calls return the same control without binding OnClick again.
  if (!button_) {
    button_ = CreateButton();
    button_->SetTabStop(false);
    button_->SetHint(buttonHint_);
    button_->SetShowHint(buttonShowHint_);
    button_->OnClick = TNotifyEvent::Bind<&TTeInplaceControlEdit::ButtonClicked>(this);
    button_->SetParent(this);
    PlaceButton();
  }
  return button_;
}

void TTeInplaceControlEdit::SetButtonAlign(TTeButtonAlign value) {
  if (buttonAlign_ == value) return;
  buttonAlign_ = value;
  PlaceButton();
  Changed(false);
}

void TTeInplaceControlEdit::SetButtonWidth(int value) {
  // Negative widths become 0, which keeps TextRect and ButtonBounds from working with a negative
  // strip.
  value = std::max(value, 0);
  if (buttonWidth_ == value) return;
  buttonWidth_ = value;
  PlaceButton();
  Changed(false);
}

void TTeInplaceControlEdit::SetButtonHint(const std::string& value) {
  buttonHint_ = value;
  // Before the button exists the value is only kept. Button copies the hint and show-hint across
  // when it makes the control.
  if (button_) button_->SetHint(value);
}

void TTeInplaceControlEdit::SetButtonShowHint(bool value) {
  buttonShowHint_ = value;
  if (button_) button_->SetShowHint(value);
}

void TTeInplaceControlEdit::SetButtonCaption(const std::string& value) { buttonCaption_ = value; }

void TTeInplaceControlEdit::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // WS_CLIPCHILDREN keeps the edit's own painting off the embedded button's area.
  params.Style |= WS_CLIPCHILDREN;
}

void TTeInplaceControlEdit::CreateWnd() {
  inherited::CreateWnd();
  Button();
  PlaceButton();
}

void TTeInplaceControlEdit::SetBounds(int left, int top, int width, int height) {
  inherited::SetBounds(left, top, width, height);
  PlaceButton();
}

TRect TTeInplaceControlEdit::TextRect() const {
  TRect r = EditTextRect();
  if (buttonAlign_ == TTeButtonAlign::baRight) {
    // The max keeps the rectangle from inverting. For example, a text area 10 wide with width 19
    // ends with Right equal to Left, not 9 left of it.
    r.Right = std::max(r.Left, r.Right - buttonWidth_);
  } else {
    r.Left = std::min(r.Right, r.Left + buttonWidth_);
  }
  return r;
}

TRect TTeInplaceControlEdit::ButtonBounds() const {
  const TRect text = TextRect();
  const bool themedEdge = HasEdit(TteEditSubclass::kescEditButtonLeft, ThemeObject(), ThemeLink()) ||
                          HasEdit(TteEditSubclass::kescEditButtonRight, ThemeObject(), ThemeLink());
  // The margin is 2 when the theme has an edit-button part or platform styles are off, and 1
  // otherwise.
  const int d = themedEdge || !PlatformStylesInForce() ? 2 : 1;
  // Example with baRight, text right edge 80, width 19 and d of 2: the strip 80..99 shifts to
  // 82..101 and grows 2 pixels up and 2 down.
  TRect r = buttonAlign_ == TTeButtonAlign::baRight ? Rect(text.Right, text.Top, text.Right + buttonWidth_, text.Bottom)
                                                     : Rect(text.Left - buttonWidth_, text.Top, text.Left, text.Bottom);
  r.Top -= d;
  r.Bottom += d;
  if (buttonAlign_ == TTeButtonAlign::baRight) {
    r.Left += d;
    r.Right += d;
  } else {
    r.Left -= d;
    r.Right -= d;
  }
  return r;
}

void TTeInplaceControlEdit::PlaceButton() {
  if (!button_) return;
  const TRect r = ButtonBounds();
  // Negative sizes from an inverted rectangle are passed on as 0.
  button_->SetBounds(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
}

}  // namespace kestrune
