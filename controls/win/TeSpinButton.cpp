/*
 * Implements the spin button. The constructor makes two part buttons and routes their clicks
 * through StepBy into SetPosition. SetPosition clamps the new value, lets OnChanging veto it, and
 * only then writes the associated control's text through WriteAssociate. A timer with no owner
 * runs only while an associate is set, and each tick reads that text back into the position
 * through PollTick. The writing_ flag keeps a write and a poll from running inside each other.
 * Dragging the slider strip is a small state machine: MouseDown starts it, MouseMove steps, and
 * MouseUp or a lost capture ends it.
 */
#include "controls/win/TeSpinButton.h"

#include <windows.h>

#include <utility>

#include "controls/SpinValueText.h"
#include "controls/win/TeSpinPartButton.h"
#include "controls/win/ThemeNotices.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Timer.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpinButton)

const TEnumInfo& EnumTypeInfo(TTeSpinAlign) {
  static const TEnumInfo info("TTeSpinAlign", {"saLeft", "saRight"});
  return info;
}

namespace {

// An associated control's text as a position; nothing when it holds no
// whole number within 32 bits.
std::optional<std::int32_t> TextPosition(const std::u16string& text) {
  // The text is parsed as an integer with no decimals. A number outside 32 bits yields nothing
  // rather than a wrapped value, so a poll then leaves the position alone.
  const std::optional<double> value = SpinTextToValue(text, {TTeSpinValueType::vtInteger, 0, u'.'});
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::u16string PositionText(std::int32_t position) {
  // When the formatter gives no text, the associate is shown "0".
  return SpinValueToText(position, {TTeSpinValueType::vtInteger, 0, u'.'}, {}).value_or(u"0");
}

}  // namespace

TTeSpinButton::TTeSpinButton(TComponent* owner) : TTeControl(owner), themeObject_(kDefaultThemeObject) {
  // Parts repaint as the pointer moves over them: painted off screen first.
  SetPerformance(TTePerformance::kspDoubleBuffer);
  // This SetBounds call reaches the override, but LayoutButtons returns early because the buttons
  // do not exist yet; the explicit LayoutButtons call below does the first layout.
  SetBounds(0, 0, 15, 21);
  upButton_ = CreateButton();
  upButton_->SetCaption(u"up");
  downButton_ = CreateButton();
  downButton_->SetCaption(u"down");
  // Both buttons get the same setup: flat, no caption, no glyph, press routed to ButtonPressed,
  // and parented to this control.
  for (TTeSpinPartButton* button : {upButton_, downButton_}) {
    button->SetFlat(true);
    button->SetShowCaption(false);
    button->SetAllowTimer(true);
    button->SetGlyph(nullptr);
    button->OnPress = TNotifyEvent::Bind<&TTeSpinButton::ButtonPressed>(this);
    button->SetParent(this);
  }
  upButton_->OnClick = TNotifyEvent::Bind<&TTeSpinButton::UpClicked>(this);
  downButton_->OnClick = TNotifyEvent::Bind<&TTeSpinButton::DownClicked>(this);
  // Space clicks the up button until a button is pressed or an arrow key picks the other one.
  focusedButton_ = upButton_;
  // The timer has no owner, so the unique_ptr alone destroys it. It starts disabled and is
  // switched only by SetAssociate and by the removal notice.
  pollTimer_ = std::make_unique<TTimer>(nullptr);
  pollTimer_->SetEnabled(false);
  pollTimer_->SetInterval(kPollInterval);
  pollTimer_->OnTimer = TNotifyEvent::Bind<&TTeSpinButton::OnPollTimer>(this);
  LayoutButtons();
  AddClient(*this);
}

TTeSpinButton::~TTeSpinButton() {
  // The timer goes before the associate is released, and SetAssociate checks pollTimer_ for null
  // before touching it.
  RemoveClient(*this);
  pollTimer_.reset();
  SetAssociate(nullptr);
}

void TTeSpinButton::DescribeProperties(TPropertyList& list) {
  list.Int("Width", &TControl::Width, &TControl::SetWidth).Default(15);
  list.Int("Height", &TControl::Height, &TControl::SetHeight).Default(21);
  list.Enum("Performance", &TTeSpinButton::Performance, &TTeSpinButton::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
  list.Reference("Associate", &TTeSpinButton::Associate, &TTeSpinButton::SetAssociate);
  list.Enum("SpinAlign", &TTeSpinButton::SpinAlign, &TTeSpinButton::SetSpinAlign).Default(TTeSpinAlign::saRight);
  list.Int("Min", &TTeSpinButton::Min, &TTeSpinButton::SetMin).Default(0);
  list.Int("Max", &TTeSpinButton::Max, &TTeSpinButton::SetMax).Default(0);
  list.Int("Position", &TTeSpinButton::Position, &TTeSpinButton::SetPosition).Default(0);
  list.Int("Increment", &TTeSpinButton::Increment, &TTeSpinButton::SetIncrement).Default(1);
  // The creation value is the default: true is written, so it reloads true.
  list.Bool("EnabledSlider", &TTeSpinButton::EnabledSlider, &TTeSpinButton::SetEnabledSlider).Default(false);
  list.Int("UpNumGlyphs", &TTeSpinButton::UpNumGlyphs, &TTeSpinButton::SetUpNumGlyphs).Default(1);
  list.Int("DownNumGlyphs", &TTeSpinButton::DownNumGlyphs, &TTeSpinButton::SetDownNumGlyphs).Default(1);
  list.String("ThemeObject", &TTeSpinButton::ThemeObject, &TTeSpinButton::SetThemeObject)
      .Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeSpinButton::ThemeLink, &TTeSpinButton::SetThemeLink);
  list.Event("OnUpClick", &TTeSpinButton::OnUpClick);
  list.Event("OnDownClick", &TTeSpinButton::OnDownClick);
  list.Event("OnChanging", &TTeSpinButton::OnChanging);
}

TTeSpinPartButton* TTeSpinButton::CreateButton() { return new TTeSpinPartButton(this); }

// ---- properties

void TTeSpinButton::SetPosition(std::int32_t value) {
  // A value equal to the current position, or one that clamps back to it, returns early with no
  // OnChanging. For example, with Max 10 and position 10, setting 15 changes nothing.
  if (value == position_) return;
  const std::int32_t old = position_;
  const std::int32_t clamped = SpinClamp(value, limits_);
  if (clamped == old) return;
  // The new position is stored before OnChanging, so a handler reading Position sees the proposed
  // value. A veto restores the old one and leaves the associate untouched.
  position_ = clamped;
  bool allow = true;
  OnChanging(this, allow);
  if (!allow) {
    position_ = old;
    return;
  }
  WriteAssociate();
}

void TTeSpinButton::SetMin(std::int32_t value) {
  if (value == limits_.Min) return;
  limits_ = SpinWithMin(limits_, value);
  // Changing a limit re-clamps the position without raising OnChanging, then updates the
  // associate's text.
  position_ = SpinClamp(position_, limits_);
  WriteAssociate();
}

void TTeSpinButton::SetMax(std::int32_t value) {
  if (value == limits_.Max) return;
  limits_ = SpinWithMax(limits_, value);
  position_ = SpinClamp(position_, limits_);
  WriteAssociate();
}

void TTeSpinButton::SetEnabledSlider(bool value) {
  // std::exchange returns the old flag, so equality means nothing changed and no relayout is done.
  if (std::exchange(enabledSlider_, value) == value) return;
  LayoutButtons();
  Invalidate();
}

TBitmap& TTeSpinButton::UpGlyph() { return upButton_->Glyph(); }
void TTeSpinButton::SetUpGlyph(const TBitmap* value) { upButton_->SetGlyph(value); }
TBitmap& TTeSpinButton::DownGlyph() { return downButton_->Glyph(); }
void TTeSpinButton::SetDownGlyph(const TBitmap* value) { downButton_->SetGlyph(value); }
int TTeSpinButton::UpNumGlyphs() const { return upButton_->NumGlyphs(); }
void TTeSpinButton::SetUpNumGlyphs(int value) { upButton_->SetNumGlyphs(value); }
int TTeSpinButton::DownNumGlyphs() const { return downButton_->NumGlyphs(); }
void TTeSpinButton::SetDownNumGlyphs(int value) { downButton_->SetNumGlyphs(value); }

void TTeSpinButton::SetThemeObject(const std::string& value) {
  if (std::exchange(themeObject_, value) == value) return;
  if (value != kDefaultThemeObject) Invalidate();
}

void TTeSpinButton::SetThemeLink(TteCustomThemeLink* value) {
  // Only when ReplaceReference reports a change are both buttons given the link and a repaint
  // issued.
  if (!ReplaceReference(*this, themeLink_, value)) return;
  upButton_->SetThemeLink(value);
  downButton_->SetThemeLink(value);
  Invalidate();
}

// ---- the associated control

void TTeSpinButton::SetAssociate(TWinControl* value) {
  if (!ReplaceReference(*this, associate_, value)) return;
  // The timer runs exactly while an associate is set.
  if (pollTimer_) pollTimer_->SetEnabled(associate_ != nullptr);
  if (!associate_) return;
  // A new associate's text is replaced with the position at once, and this control moves beside
  // it.
  WriteAssociate();
  PlaceNextToAssociate();
}

void TTeSpinButton::SetSpinAlign(TTeSpinAlign value) {
  if (std::exchange(spinAlign_, value) == value) return;
  PlaceNextToAssociate();
}

void TTeSpinButton::PlaceNextToAssociate() {
  if (!associate_) return;
  // The sum is taken in 64 bits and saturated so that an associate near the int limit cannot wrap.
  // For example, Left 100 and Width 80 give 180 with saRight and 85 with saLeft. The height
  // follows the associate; the width is always 15.
  const std::int64_t left = spinAlign_ == TTeSpinAlign::saRight
                                ? std::int64_t{associate_->Left()} + associate_->Width()
                                : std::int64_t{associate_->Left()} - kAssociatedWidth;
  SetBounds(SaturateToInt32(left), associate_->Top(), kAssociatedWidth, associate_->Height());
}

// A text that holds no position is always replaced (it cannot already
// show the position, whatever the position is).
void TTeSpinButton::WriteAssociate() {
  // While a write is under way nothing starts a second one, even if setting the caption leads back
  // here.
  if (!associate_ || writing_) return;
  const std::optional<std::int32_t> shown = TextPosition(associate_->WideCaption());
  if (shown == position_) return;
  writing_ = true;
  // On a throw, the flag is cleared before rethrowing, so a failed write does not block later
  // writes or polls.
  try {
    associate_->SetWideCaption(PositionText(position_));
    associate_->Invalidate();
  } catch (...) {
    writing_ = false;
    throw;
  }
  writing_ = false;
}

bool TTeSpinButton::Polling() const { return pollTimer_ && pollTimer_->Enabled(); }

void TTeSpinButton::PollTick() {
  if (!associate_ || writing_) return;
  const std::optional<std::int32_t> typed = TextPosition(associate_->WideCaption());
  // The typed number goes through SetPosition, with its clamp and veto. With Max 10, typing 50
  // while the position is 3 moves it to 10 and rewrites the text as "10". If the position is
  // already 10, SetPosition returns early and "50" stays in the text.
  if (typed && *typed != position_) SetPosition(*typed);
}

void TTeSpinButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  // The removed associate's pointer is dropped directly and the timer stopped, so no poll reads a
  // destroyed control.
  if (component == associate_) {
    associate_ = nullptr;
    if (pollTimer_) pollTimer_->SetEnabled(false);
  }
  if (component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
}

// ---- stepping

void TTeSpinButton::StepBy(std::int64_t count) { SetPosition(SpinStep(position_, increment_, count, limits_)); }

void TTeSpinButton::UpClicked(TObject*) {
  StepBy(1);
  // OnUpClick is raised after the step even when it was clamped away or vetoed.
  OnUpClick(this);
}

void TTeSpinButton::DownClicked(TObject*) {
  StepBy(-1);
  OnDownClick(this);
}

void TTeSpinButton::ButtonPressed(TObject* sender) {
  // Only the two part buttons have this handler, so sender is always one of them.
  focusedButton_ = static_cast<TTeSpinPartButton*>(sender);
  // Focus goes to the associate when it can take it, else to the spin button, so the buttons
  // themselves never keep keyboard focus.
  if (associate_ && associate_->CanFocus() && !associate_->Focused()) {
    associate_->SetFocus();
  } else if (CanFocus() && !Focused()) {
    SetFocus();
  }
}

void TTeSpinButton::KeyDown(WORD& key, TShiftState shift) {
  // The base class handles the key first. Space then repeats the last pressed or chosen button,
  // and the arrows choose a button and click it.
  inherited::KeyDown(key, shift);
  switch (key) {
    case VK_SPACE:
      focusedButton_->Click();
      break;
    case VK_UP:
      focusedButton_ = upButton_;
      upButton_->Click();
      break;
    case VK_DOWN:
      focusedButton_ = downButton_;
      downButton_->Click();
      break;
    default:
      break;
  }
}

// ---- layout and the slider

void TTeSpinButton::SetBounds(int left, int top, int width, int height) {
  inherited::SetBounds(left, top, width, height);
  LayoutButtons();
}

void TTeSpinButton::LayoutButtons() {
  if (!upButton_ || !downButton_) return;
  const int w = Width();
  // h is half the height rounded down. With Height 21, h is 10: without the slider the buttons
  // cover rows 0-9 and 11-20. With it they shrink to 9 rows each (0-8 and 12-20), leaving rows
  // 9-11 between them.
  const int h = Height() / 2;
  if (enabledSlider_) {
    upButton_->SetBounds(0, 0, w, h - 1);
    downButton_->SetBounds(0, Height() - h + 1, w, h - 1);
  } else {
    upButton_->SetBounds(0, 0, w, h);
    downButton_->SetBounds(0, Height() - h, w, h);
  }
}

// The strip is two rows around the middle, for example rows 9 and 10 when Height is 21.
TRect TTeSpinButton::SliderRect() const { return Rect(0, Height() / 2 - 1, Width(), Height() / 2 + 1); }

void TTeSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  // A drag starts only for the left button, with the slider enabled, at a press inside the strip.
  if (button != TMouseButton::mbLeft || !enabledSlider_ || !SliderRect().Contains({x, y})) return;
  sliding_ = true;
  slideStartY_ = y;
}

void TTeSpinButton::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  // Pressed at y 10, moves to y 7 and then y 6 step by 3 and then 4 increments, so dragging upward
  // raises the position.
  if (sliding_) {
    // The farther from the press, the faster: every move adds the whole
    // distance again.
    StepBy(std::int64_t{slideStartY_} - y);
    return;
  }
  // The resize cursor shows only over the part of the strip that neither button covers.
  const bool overStrip = enabledSlider_ && SliderRect().Contains({x, y}) &&
                         !upButton_->BoundsRect().Contains({x, y}) && !downButton_->BoundsRect().Contains({x, y});
  SetCursor(overStrip ? crSizeNS : crDefault);
}

void TTeSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) sliding_ = false;
  inherited::MouseUp(button, shift, x, y);
}

void TTeSpinButton::MouseLeave() {
  inherited::MouseLeave();
  SetCursor(crDefault);
}

// ---- painting and notices

// Only the slider's strip shows between the buttons: the parent's colour.
void TTeSpinButton::PaintClient() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  // With no parent, the control's own colour fills instead.
  canvas.Brush().SetColor(Parent() ? Parent()->Color() : Color());
  canvas.FillRect(GetClientRect());
}

void TTeSpinButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Answering DLGC_WANTARROWS keeps dialog navigation from taking the arrow keys. The message
      // is answered here without reaching the base class.
      message.Result = DLGC_WANTARROWS;
      return;
    case CM_CAPTURELOST:
      // A lost capture ends the drag, since no MouseUp will follow it.
      sliding_ = false;
      break;
    default:
      break;
  }
  inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_TETHEMECHANGE:
      if (ThemeChangeAltersLook(message.WParam)) Invalidate();
      break;
    case WM_TETHEMELINK:
      // Only a notice naming this control's own link repaints it.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) Invalidate();
      break;
    default:
      break;
  }
}

}  // namespace kestrune
