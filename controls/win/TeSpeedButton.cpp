#include "controls/win/TeSpeedButton.h"

#include <vector>

#include "controls/ButtonStates.h"
#include "controls/win/ClassicDrawing.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/ThemeFonts.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/ControlText.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Timer.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpeedButton)

namespace {

constexpr TteSubclass kToolButton = kToolBarSubclass;
constexpr std::uint8_t kPartButton = 0, kPartButtonWithChevron = 3, kPartChevron = 4;
// The button part of the platform's "Toolbar" visual-style class.
constexpr int kPlatformToolButton = 1;

bool Pushed(TTeSpeedState state) { return state == TTeSpeedState::Down || state == TTeSpeedState::Latched; }

}  // namespace

TTeSpeedButton::TTeSpeedButton(TComponent* owner) : TTeGraphicControl(owner), themeObject_(kDefaultThemeObject) {
  // Clicks follow the release rules below, not the base's.
  SetControlStyle(ControlStyle() - TControlStyleFlag::csClickEvents);
  SetPerformance(TTePerformance::kspDoubleBuffer);
  SetBounds(0, 0, 29, 29);
  // Theme changes reach it as they reach every themed control.
  AddClient(*this);
}

TTeSpeedButton::~TTeSpeedButton() {
  RemoveClient(*this);
  StopRepeat();
  BeginDestruction();
}

void TTeSpeedButton::DescribeProperties(TPropertyList& list) {
  list.WideString("Caption", &TTeSpeedButton::Caption, &TTeSpeedButton::SetCaption).Default(std::u16string());
  list.Bool("Down", &TTeSpeedButton::Down, &TTeSpeedButton::SetDown).Default(false);
  list.Int("GroupIndex", &TTeSpeedButton::GroupIndex, &TTeSpeedButton::SetGroupIndex).Default(0);
  list.Bool("AllowAllUp", &TTeSpeedButton::AllowAllUp, &TTeSpeedButton::SetAllowAllUp).Default(false);
  list.Bool("AllowTimer", &TTeSpeedButton::AllowTimer, &TTeSpeedButton::SetAllowTimer).Default(false);
  list.Bool("Flat", &TTeSpeedButton::Flat, &TTeSpeedButton::SetFlat).Default(true);
  list.Enum("Layout", &TTeSpeedButton::Layout, &TTeSpeedButton::SetLayout).Default(TTeButtonLayout::blGlyphLeft);
  list.Int("Margin", &TTeSpeedButton::Margin, &TTeSpeedButton::SetMargin).Default(-1);
  list.Int("Spacing", &TTeSpeedButton::Spacing, &TTeSpeedButton::SetSpacing).Default(4);
  list.Bool("ShowCaption", &TTeSpeedButton::ShowCaption, &TTeSpeedButton::SetShowCaption).Default(true);
  list.Bool("ShowChevron", &TTeSpeedButton::ShowChevron, &TTeSpeedButton::SetShowChevron).Default(false);
  list.Enum("MenuPosition", &TTeSpeedButton::MenuPosition, &TTeSpeedButton::SetMenuPosition)
      .Default(TTeChevronPos::dmpBottom);
  list.String("ThemeObject", &TTeSpeedButton::ThemeObject, &TTeSpeedButton::SetThemeObject)
      .Default(kDefaultThemeObject);
  list.Enum("Performance", &TTeSpeedButton::Performance, &TTeSpeedButton::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
}

void TTeSpeedButton::SetDown(bool value) {
  if (!SpeedSetDown(model_, value)) return;
  if (value) LatchGroup();
  Invalidate();
}

void TTeSpeedButton::SetGroupIndex(int value) {
  SpeedSetGroupIndex(model_, value);
  if (model_.Down) LatchGroup();
  Invalidate();
}

void TTeSpeedButton::SetFlat(bool value) {
  if (flat_ == value) return;
  flat_ = value;
  Invalidate();
}

void TTeSpeedButton::SetLayout(TTeButtonLayout value) {
  if (layout_ == value) return;
  layout_ = value;
  Invalidate();
}

void TTeSpeedButton::SetMargin(int value) {
  if (margin_ == value) return;
  margin_ = value;
  Invalidate();
}

void TTeSpeedButton::SetSpacing(int value) {
  if (spacing_ == value) return;
  spacing_ = value;
  Invalidate();
}

void TTeSpeedButton::SetShowCaption(bool value) {
  if (showCaption_ == value) return;
  showCaption_ = value;
  Invalidate();
}

void TTeSpeedButton::SetShowChevron(bool value) {
  if (showChevron_ == value) return;
  showChevron_ = value;
  if (!ComponentState().Contains(TComponentState::csLoading)) {
    SetBounds(Left(), Top(), Width() + (value ? kChevronWidth : -kChevronWidth), Height());
  }
  Invalidate();
}

void TTeSpeedButton::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

void TTeSpeedButton::SetThemeLink(TteCustomThemeLink* value) {
  if (!ReplaceReference(*this, themeLink_, value)) return;
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

// A freed link is forgotten: the next paint would otherwise ask it for its
// theme.
void TTeSpeedButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
}

// All of the parent's speed buttons, windows or not, so that a group set up
// before its parent's window exists still has one button down.
void TTeSpeedButton::LatchGroup() {
  TWinControl* parent = Parent();
  if (!parent) return;
  std::vector<TTeSpeedButton*> buttons;
  std::vector<TTeSpeedButtonModel*> models;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    if (auto* other = dynamic_cast<TTeSpeedButton*>(parent->Controls(i)); other && other != this) {
      buttons.push_back(other);
      models.push_back(&other->model_);
    }
  }
  std::vector<bool> wasDown;
  for (TTeSpeedButton* b : buttons) wasDown.push_back(b->model_.Down);
  SpeedLatchGroup(models, model_);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (wasDown[i] && !buttons[i]->model_.Down) buttons[i]->Invalidate();
  }
}

TRect TTeSpeedButton::GetButtonRect() const { return SpeedButtonArea({Width(), Height()}, showChevron_, kChevronWidth); }

TRect TTeSpeedButton::GetChevronRect() const {
  return SpeedChevronArea({Width(), Height()}, showChevron_, kChevronWidth);
}

// --- Input.

void TTeSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  const bool inChevron = GetChevronRect().Contains({x, y});
  const TTeSpeedPress press = SpeedPress(model_, inChevron);
  if (press == TTeSpeedPress::kspIgnored) return;
  Invalidate();
  if (press == TTeSpeedPress::kspChevron) {
    OnChevronClick(this);
    return;
  }
  if (allowTimer_) {
    if (!timer_) {
      timer_ = std::make_unique<TTimer>(nullptr);
      timer_->OnTimer = TNotifyEvent::Bind<&TTeSpeedButton::OnRepeatTimer>(this);
    }
    repeat_.Start();
    timer_->SetInterval(repeat_.Interval());
    timer_->SetEnabled(true);
  }
}

void TTeSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft && model_.MouseDown) {
    StopRepeat();
    const TTeSpeedRelease release = SpeedRelease(model_, ClientRect().Contains({x, y}));
    if (release.DownChanged && model_.Down) LatchGroup();
    Invalidate();
    if (release.Click) Click();
  }
  inherited::MouseUp(button, shift, x, y);
}

void TTeSpeedButton::RepeatTick() {
  if (!repeat_.Running()) return;
  // A windowless control holds the mouse through its parent's window.
  const HWND parentWindow = Parent() ? Parent()->HandleIfAllocated() : nullptr;
  const bool captured = model_.MouseDown && parentWindow && ::GetCapture() == parentWindow;
  const bool click = repeat_.Tick(model_, captured);
  if (timer_) timer_->SetInterval(repeat_.Interval());
  if (!click) return;
  try {
    Click();
  } catch (...) {
    // One failure is reported once: the repeat does not go on raising it.
    StopRepeat();
    throw;
  }
}

void TTeSpeedButton::StopRepeat() {
  repeat_.Stop();
  if (timer_) timer_->SetEnabled(false);
}

void TTeSpeedButton::CancelPress() {
  StopRepeat();
  if (SpeedCancel(model_)) Invalidate();
}

void TTeSpeedButton::Click() {
  if (model_.State == TTeSpeedState::ChevronPressed) return;
  inherited::Click();
}

void TTeSpeedButton::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_MOUSEENTER:
      SpeedEnter(model_);
      Invalidate();
      break;
    case CM_MOUSELEAVE:
      SpeedLeave(model_);
      Invalidate();
      break;
    case CM_ENABLEDCHANGED:
      if (!Enabled()) StopRepeat();
      SpeedSetEnabled(model_, Enabled());
      Invalidate();
      break;
    case CM_CAPTURELOST:
      CancelPress();
      break;
    case CM_VISIBLECHANGED:
      if (message.WParam == 0) CancelPress();
      break;
    case CM_TEXTCHANGED:
      Invalidate();
      break;
    case WM_TETHEMECHANGE:
      Invalidate();
      if (message.WParam == 0 || message.WParam == 3) ApplyThemeBounds(*this, themeLink_, themeObject_, true);
      break;
    case CM_DIALOGCHAR:
      if (IsAccel(static_cast<char16_t>(message.WParam), Caption()) && Enabled() && Visible() && Parent() &&
          Parent()->Showing()) {
        Click();
        message.Result = 1;
      }
      break;
    default:
      break;
  }
}

// --- Painting.

bool TTeSpeedButton::HasThemeObject() const { return HasToolBar(kToolButton, themeObject_, themeLink_); }

TTeSpeedLook TTeSpeedButton::Look() const { return {model_.State, Enabled(), MouseInControl(), flat_}; }

TTeSpeedContent TTeSpeedButton::Content() {
  const std::u16string caption = Caption();
  TSize captionSize;
  if (showCaption_ && !caption.empty()) {
    TRect measured = Rect(0, 0, 0, 0);
    Canvas().DrawText(caption, measured, DT_CALCRECT | DT_SINGLELINE);
    captionSize = {measured.Width(), Canvas().TextHeight(std::u16string_view(u"Pq"))};
  }
  return SpeedButtonContent({GetButtonRect(), {}, captionSize, layout_, margin_, spacing_});
}

void TTeSpeedButton::PaintControl() {
  TteTheme* theme = HasThemeObject() ? GetTheme(themeLink_) : nullptr;
  if (!theme) {
    DrawClassic();
    return;
  }
  const TTeSpeedLook look = Look();
  const std::uint8_t state = SpeedToolState(look);
  const std::uint8_t part = showChevron_ ? kPartButtonWithChevron : kPartButton;
  theme->DrawToolButton(kToolButton, Canvas(), PartRect(GetButtonRect(), part, state), themeObject_);
  DrawCaptionAt(Content().Caption, theme);
  if (showChevron_) {
    const std::uint8_t chevronState = model_.State == TTeSpeedState::ChevronPressed ? 2 : state;
    theme->DrawToolButton(kToolButton, Canvas(), PartRect(GetChevronRect(), kPartChevron, chevronState), themeObject_);
  }
}

void TTeSpeedButton::DrawCaptionAt(const TRect& rect, TteTheme* theme) {
  const std::u16string caption = Caption();
  if (!showCaption_ || caption.empty()) return;
  TCanvas& canvas = Canvas();
  if (theme) {
    const std::uint8_t state = SpeedContentState(Look());
    TThemeFontScope font(canvas, theme->Fonts().GetFont(SpeedCaptionFont(state), themeObject_));
    TteTextInfo text;
    text.Rect = rect;
    text.Text = caption;
    text.Alignment = TteTextAlignment::ktaCenter;
    theme->DrawToolButtonText(kToolButton, canvas, text, PartRect(rect, kPartButton, state), themeObject_);
    return;
  }
  DrawEngravedText(canvas, caption, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Enabled());
}

// The platform's "Toolbar" class when its visual style is in force: the
// face, the chevron pressed in state 4, content moved by one when pushed.
bool TTeSpeedButton::DrawPlatform() {
  const HWND window = Parent() ? Parent()->HandleIfAllocated() : nullptr;
  const HDC dc = Canvas().Handle();
  if (!DrawPlatformPart(window, dc, L"Toolbar", kPlatformToolButton, SpeedPlatformState(Look()), GetButtonRect())) {
    return false;
  }
  if (showChevron_) {
    const int chevronState = model_.State == TTeSpeedState::ChevronPressed ? 3 : SpeedPlatformState(Look());
    DrawPlatformPart(window, dc, L"Toolbar", kPlatformToolButton, chevronState, GetChevronRect());
  }
  DrawContent();
  return true;
}

void TTeSpeedButton::DrawContent() {
  TRect caption = Content().Caption;
  if (Pushed(model_.State)) caption = Rect(caption.Left + 1, caption.Top + 1, caption.Right + 1, caption.Bottom + 1);
  Canvas().SetFont(PrivateFont());
  DrawCaptionAt(caption, nullptr);
  if (showChevron_) DrawChevronArrow();
}

void TTeSpeedButton::DrawClassic() {
  if (DrawPlatform()) return;
  TCanvas& canvas = Canvas();
  const TRect area = GetButtonRect();
  const TTeSpeedState state = model_.State;
  const bool pushed = Pushed(state);
  if (!flat_) {
    RECT r{area.Left, area.Top, area.Right, area.Bottom};
    ::DrawFrameControl(canvas.Handle(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  } else {
    const bool framed = Enabled() && (pushed || state == TTeSpeedState::ChevronPressed || MouseInControl() ||
                                      (model_.MouseDown && state == TTeSpeedState::Up));
    if (framed) {
      if (pushed) DrawEdge(canvas, area, clBtnShadow, clBtnHighlight);
      else DrawEdge(canvas, area, clBtnHighlight, clBtnShadow);
    }
  }
  DrawContent();
}

// A small downward triangle (5 x 3) centred in the chevron area.
void TTeSpeedButton::DrawChevronArrow() {
  const TRect arrow = CenteredIn(GetChevronRect(), {5, 3});
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(Enabled() ? clBtnText : clBtnShadow);
  for (int row = 0; row < 3; ++row) {
    canvas.FillRect(Rect(arrow.Left + row, arrow.Top + row, arrow.Right - row, arrow.Top + row + 1));
  }
}

}  // namespace kestrune
