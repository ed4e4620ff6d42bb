/*
 * Turns the shared check control into a check box. It supplies the mark kind, the state and the
 * caption font, and it moves State forward on Toggle. With AutoSize, the width is measured again
 * when AutoSize is set, after loading, and on each caption change.
 */
#include "controls/win/TeCheckBox.h"

#include <optional>

#include "controls/ButtonLayout.h"
#include "controls/ButtonStates.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Handles.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeCheckBox)

TTeCheckBox::TTeCheckBox(TComponent* owner) : TTeCheckControl(owner) {}

TTeCheckBox::~TTeCheckBox() { BeginDestruction(); }

void TTeCheckBox::DescribeProperties(TPropertyList& list) {
  // Always stored, whatever its value.
  list.Enum("State", &TTeCheckBox::State, &TTeCheckBox::SetState);
  list.Bool("AllowGrayed", &TTeCheckBox::AllowGrayed, &TTeCheckBox::SetAllowGrayed).Default(false);
  list.Bool("AutoSize", &TTeCheckBox::AutoSize, &TTeCheckBox::SetAutoSize).Default(false);
}

// Click runs after the new state is stored, so handlers read it. It is skipped while loading, so a
// stored state raises no click.
void TTeCheckBox::SetState(TTeCheckBoxState value) {
  if (state_ == value) return;
  state_ = value;
  if (!ComponentState().Contains(TComponentState::csLoading)) Click();
  Invalidate();
}

void TTeCheckBox::Toggle() { SetState(ToggledState(state_, allowGrayed_)); }

int TTeCheckBox::CaptionFont(const TTeButtonLook& look) const { return CheckBoxCaptionFont(look); }

// There is no equality check, so every set measures again. Turning AutoSize off measures nothing,
// because AdjustWidth returns at once.
void TTeCheckBox::SetAutoSize(bool value) {
  autoSize_ = value;
  AdjustWidth();
}

void TTeCheckBox::Loaded() {
  inherited::Loaded();
  AdjustWidth();
}

void TTeCheckBox::Dispatch(TMessage& message) {
  // The base handles the message first, so on a text change the new caption is already in place
  // when measured.
  inherited::Dispatch(message);
  if (message.Msg == CM_TEXTCHANGED) AdjustWidth();
}

void TTeCheckBox::AdjustWidth() {
  // Nothing is measured while properties are being read. Loaded calls this again once reading is
  // done.
  if (!autoSize_ || ComponentState().Contains(TComponentState::csReading)) return;
  // Measured on a screen-compatible device context: the window's may not
  // exist yet.
  TMemoryDC dc(::CreateCompatibleDC(nullptr));
  TCanvas canvas;
  canvas.SetHandle(dc.get());
  std::optional<TThemeFontScope> themeFont;
  if (HasThemeObject()) {
    // The font is chosen for an empty look, so the width does not depend on hover, focus or press.
    themeFont.emplace(canvas, Theme()->Fonts().GetFont(CheckBoxCaptionFont({}), ThemeObject()));
  } else {
    canvas.SetFont(Font());
  }
  const int markWidth = GetCheckSize().Cx;
  const int textHeight = canvas.TextHeight(std::u16string_view(Caption()));
  TRect measured = CheckMeasureBox({Width(), Height()}, markWidth, textHeight);
  canvas.DrawText(Caption(), measured, DT_CALCRECT | DT_EXPANDTABS | (WordWrap() ? DT_WORDBREAK : DT_SINGLELINE));
  // The font scope ends while the canvas still holds the DC, and only then is the DC detached. The
  // width comes from the mark, the spacing and the measured text, and the height is kept.
  themeFont.reset();
  canvas.SetHandle(nullptr);
  SetBounds(Left(), Top(), CheckAutoWidth(markWidth, measured, Spacing()), Height());
}

}  // namespace kestrune
