/*
 * Maps a form's own border style and icons to the skin's frame settings, and keeps a
 * TTeDefaultForm2 component in step with them. The constructor, Loaded and each new window hooked
 * while attached read the owner form's frame again. Caption-button actions go to the owner form's
 * WindowState, or to the application's minimize for the main form, after the OnMaximize or
 * OnMinimize check. The last function registers the platform-state form classes in one call.
 */
#include "forms/win/Form2.h"

#include "forms/win/MDIChild.h"
#include "framework/core/ClassInfo.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeDefaultForm2)
KESTRUNE_IMPLEMENT_CLASS(TTeForm2)

TTeBorderStyle SkinBorderStyleOf(TFormBorderStyle style) {
  switch (style) {
    case TFormBorderStyle::bsNone: return TTeBorderStyle::kbsNone;
    case TFormBorderStyle::bsSingle: return TTeBorderStyle::kbsBorder;
    case TFormBorderStyle::bsSizeable: return TTeBorderStyle::kbsStandard;
    case TFormBorderStyle::bsDialog: return TTeBorderStyle::kbsDialog;
    case TFormBorderStyle::bsToolWindow:
    case TFormBorderStyle::bsSizeToolWin: return TTeBorderStyle::kbsToolWindow;
  }
  // Reached only for a value outside the listed cases, which falls back to kbsStandard.
  return TTeBorderStyle::kbsStandard;
}

TTeBorderIcons SkinBorderIconsOf(TBorderIcons icons) {
  TTeBorderIcons result;
  // The system menu icon brings both the close button and the system menu, so a form without
  // biSystemMenu gets no close button.
  if (icons.Contains(TBorderIcon::biSystemMenu)) {
    result += TTeBorderIcon::kbiClose;
    result += TTeBorderIcon::kbiSystemMenu;
  }
  if (icons.Contains(TBorderIcon::biMinimize)) result += TTeBorderIcon::kbiMinimize;
  if (icons.Contains(TBorderIcon::biMaximize)) result += TTeBorderIcon::kbiMaximize;
  if (icons.Contains(TBorderIcon::biHelp)) result += TTeBorderIcon::kbiHelp;
  return result;
}

TTeDefaultForm2::TTeDefaultForm2(TComponent* owner) : TTePlatformStateForm(owner) {
  Gravitation().SetEnabled(false);
  // With no owner form yet this sets nothing, and Loaded reads the frame again.
  ReadFormFrame();
}

TTeDefaultForm2::~TTeDefaultForm2() { BeginDestruction(); }

void TTeDefaultForm2::ReadFormFrame() {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  // Set as read: mirroring them back onto the form changes nothing.
  SetBorderStyle(SkinBorderStyleOf(form->BorderStyle()));
  SetBorderIcons(SkinBorderIconsOf(form->BorderIcons()));
  // Only bsSizeable and bsSizeToolWin make the frame sizeable by dragging; bsToolWindow maps to
  // the same skin style but stays fixed.
  Dragging().SetSizeable(form->BorderStyle() == TFormBorderStyle::bsSizeable ||
                         form->BorderStyle() == TFormBorderStyle::bsSizeToolWin);
}

TFormBorderStyle TTeDefaultForm2::MirroredBorderStyle() const {
  TCustomForm* form = OwnerForm();
  // Without an owner form the base class's answer is used.
  return form ? form->BorderStyle() : inherited::MirroredBorderStyle();
}

void TTeDefaultForm2::Loaded() {
  // Read again after streaming and before the base class finishes loading, since the streamed
  // properties may differ from those seen in the constructor.
  ReadFormFrame();
  inherited::Loaded();
}

void TTeDefaultForm2::ControlHooked() {
  // A new window may come from a new border style of the form.
  if (Attached()) ReadFormFrame();
  inherited::ControlHooked();
}

// ---- actions through the form

void TTeDefaultForm2::DoMaximize() {
  TCustomForm* form = OwnerForm();
  // No owner form, or an OnMaximize handler that refuses the action, leaves the state unchanged.
  if (!form || !ActionAllowed(OnMaximize, this)) return;
  // Toggles: a maximized form goes back to normal, and any other state, normal or minimized,
  // becomes maximized.
  form->SetWindowState(form->WindowState() == TWindowState::wsMaximized ? TWindowState::wsNormal
                                                                         : TWindowState::wsMaximized);
}

void TTeDefaultForm2::DoMinimize() {
  TCustomForm* form = OwnerForm();
  if (!form || !ActionAllowed(OnMinimize, this)) return;
  // The main form minimizes the whole application instead of changing its own window state, so no
  // toggle back applies to it.
  if (form == Application().MainForm()) {
    Application().Minimize();
    return;
  }
  // Other forms toggle between minimized and normal in the same way.
  form->SetWindowState(form->WindowState() == TWindowState::wsMinimized ? TWindowState::wsNormal
                                                                         : TWindowState::wsMinimized);
}

void TTeDefaultForm2::DoRestore() {
  // Restore makes no ActionAllowed check and sets wsNormal from any state.
  if (TCustomForm* form = OwnerForm()) form->SetWindowState(TWindowState::wsNormal);
}

void RegisterPlatformStateFormClasses() {
  RegisterClasses<TTePlatformStateForm, TTeDefaultForm2, TTeForm2, TTeCustomMDIChild, TTeMDIChild>();
}

}  // namespace kestrune
