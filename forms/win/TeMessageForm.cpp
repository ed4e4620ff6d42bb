/*
 * Builds and runs the themed message box. The constructor decodes the platform flags:
 * MessageBoxButtons gives the button kinds, the cancel result and the default index, and
 * MessageBoxGeometry turns the measured text, the icon choice and the button count into
 * rectangles; the form is sized from them before any control is made. It then adds a TTeForm skin
 * set from the settings, an optional icon, the word-wrapped label and one button per kind, all
 * owned by the form. TeMessageBox builds one on the stack with MessageSettings and returns the
 * result of ShowModal.
 */
#include "forms/win/TeMessageForm.h"

#include <string>

#include "controls/win/TeButton.h"
#include "controls/win/TeLabel.h"
#include "forms/win/DefaultForm.h"
#include "forms/win/MessageGlyphs.h"
#include "forms/win/TeMessage.h"
#include "forms/win/TeMessageIcon.h"
#include "framework/core/ClassInfo.h"
#include "framework/win/Handles.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeMessageForm)

namespace {

// Wraps at word breaks, shows & literally and expands tabs; DT_CALCRECT is added to these only
// when measuring.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

// Measures on a memory DC: with the width fixed at kMessageMaxTextWidth and a height of 0,
// DrawText with DT_CALCRECT extends the rectangle's bottom to fit the wrapped text instead of
// drawing it.
TSize MeasureMessage(std::u16string_view text, const TFont& font) {
  TMemoryDC dc(::CreateCompatibleDC(nullptr));
  TCanvas canvas;
  canvas.SetHandle(dc.get());
  canvas.Font().Assign(font);
  TRect measured = Rect(0, 0, kMessageMaxTextWidth, 0);
  canvas.DrawText(text, measured, kTextFormat | DT_CALCRECT);
  // Detaches the DC from the canvas before dc goes out of scope at the end of the function.
  canvas.SetHandle(nullptr);
  return {measured.Width(), measured.Height()};
}

// The button's caption without its accelerator marks, as its hint.
std::string HintOf(std::u16string_view caption) {
  std::u16string plain;
  for (char16_t c : caption) {
    // Drops every &, so "&Yes" gives the hint "Yes".
    if (c != u'&') plain += c;
  }
  return Utf16ToUtf8(plain);
}

}  // namespace

TTeMessageForm::TTeMessageForm(TComponent* owner, std::u16string_view text, std::u16string_view caption, UINT flags,
                               const TTeMessage& settings)
    : TForm(owner) {
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetWideCaption(std::u16string(caption));
  SetPosition(settings.Position());
  // Either source puts the form on top; the skin below takes only the settings' StayOnTop.
  if (settings.StayOnTop() || (flags & MB_TOPMOST)) SetFormStyle(TFormStyle::fsStayOnTop);

  const TMessageBoxButtons kinds = MessageBoxButtons(flags);
  cancelResult_ = kinds.CancelResult;
  // The same flag drives the layout and whether the icon control is created, so the two agree.
  const bool showIcon = settings.ShowIconImage() && TTeMessageIcon::HasIcon(flags);
  const TMessageBoxGeometry geometry =
      MessageBoxGeometry({MeasureMessage(text, settings.MessageFont()), showIcon, static_cast<int>(kinds.Buttons.size())});
  SetClientWidth(geometry.Client.Cx);
  SetClientHeight(geometry.Client.Cy);

  // Owned by the form; each option group is copied from the settings with Assign.
  skin_ = new TTeForm(this);
  skin_->Animation().Assign(settings.Animation());
  skin_->Blending().Assign(settings.Blending());
  skin_->Shadow().Assign(settings.Shadow());
  skin_->Dragging().Assign(settings.Dragging());
  skin_->SetBorderStyle(TTeBorderStyle::kbsDialog);
  TTeBorderIcons icons = settings.BorderIcons();
  // A box with no cancel result loses its close box, which matches CloseQuery refusing to close
  // such a box.
  if (cancelResult_ == 0) icons -= TTeBorderIcon::kbiClose;
  skin_->SetBorderIcons(icons);
  skin_->SetStayOnTop(settings.StayOnTop());
  // Called once every option is set.
  skin_->Loaded();

  if (showIcon) {
    icon_ = new TTeMessageIcon(this);
    icon_->SetBoundsRect(geometry.Icon);
    icon_->SetIconFlags(flags);
    icon_->SetParent(this);
  }

  label_ = new TTeLabel(this);
  label_->SetAutoSize(false);
  label_->SetWordWrap(true);
  label_->SetShowAccelChar(false);
  label_->Font().Assign(settings.MessageFont());
  label_->SetCaption(std::u16string(text));
  label_->SetBoundsRect(geometry.Text);
  label_->SetParent(this);

  for (std::size_t i = 0; i < kinds.Buttons.size(); ++i) {
    const TMessageBoxButton& kind = kinds.Buttons[i];
    auto* button = new TTeButton(this);
    button->Font().Assign(settings.ButtonFont());
    button->SetCaption(kind.Caption);
    button->SetModalResult(kind.Result);
    // Only the button whose result is the cancel result answers Escape.
    button->SetCancel(kind.Result == cancelResult_);
    button->SetHint(HintOf(kind.Caption));
    button->SetShowHint(settings.ShowHints());
    if (settings.ShowButtonGlyph()) {
      TBitmap glyph;
      // When DrawMessageGlyph returns false the button keeps no glyph.
      if (DrawMessageGlyph(glyph, kind.Result)) button->SetGlyph(glyph);
    }
    button->SetBoundsRect(geometry.Buttons[i]);
    button->SetParent(this);
    buttons_.push_back(button);
  }
  // DefaultIndex indexes buttons_, which holds one button per kind in the order of kinds.Buttons.
  TTeButton& chosen = *buttons_[static_cast<std::size_t>(kinds.DefaultIndex)];
  chosen.SetDefault(true);
  SetActiveControl(&chosen);
  // Every close goes through CloseQuery, including Escape and the close box.
  OnCloseQuery = TCloseQueryEvent::Bind<&TTeMessageForm::CloseQuery>(this);
}

// Closing without a button (the close box, Alt+F4) sets Cancel: the box
// answers with its way out, or stays when it has none.
void TTeMessageForm::CloseQuery(TObject*, bool& canClose) {
  // A result other than mrCancel came from a button, so it stands.
  if (ModalResult() != mrCancel) return;
  // When a button's own result is mrCancel, mrCancel is a real answer and is kept.
  for (const TTeButton* button : buttons_) {
    if (button->ModalResult() == mrCancel) return;
  }
  // With no cancel result the form refuses to close, so only a button can answer.
  if (cancelResult_ == 0) {
    canClose = false;
    return;
  }
  // E.g. a box whose only button is OK has IDOK as its cancel result, so the close box answers
  // IDOK.
  SetModalResult(cancelResult_);
}

int TeMessageBox(std::u16string_view text, std::u16string_view caption, UINT flags) {
  // Made on the stack with no owner; it is destroyed when this function returns, after ShowModal.
  TTeMessageForm form(nullptr, text, caption, flags, MessageSettings());
  return form.ShowModal();
}

}  // namespace kestrune
