// TTeForm: the frame's answers from the theme in force, whenever that theme
// has a window object for the form's window kind; the plain frame otherwise.
#include <windows.h>

#include "controls/win/ParentBackground.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "forms/menus/win/MenuBar.h"
#include "forms/menus/win/PopupMenu.h"
#include "forms/win/DefaultForm.h"
#include "forms/win/Form2.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeForm)

TTeForm::TTeForm(TComponent* owner) : TTeDefaultForm(owner) { AddClient(*this); }

TTeForm::~TTeForm() { BeginDestruction(); }

// Undoes the constructor's AddClient before the base class tears down, so theme notices stop
// reaching this component while it is being destroyed.
void TTeForm::BeforeDestruction() {
  RemoveClient(*this);
  inherited::BeforeDestruction();
}

void TTeForm::DescribeProperties(TPropertyList& list) {
  list.Reference("ThemeLink", &TTeForm::ThemeLink, &TTeForm::SetThemeLink);
  list.String("ThemeObject", &TTeForm::ThemeObject, &TTeForm::SetThemeObject).Default(kDefaultThemeObject);
}

void TTeForm::SetThemeLink(TteCustomThemeLink* value) {
  // Nothing more happens when ReplaceReference reports no change.
  if (!ReplaceReference(*this, themeLink_, value)) return;
  ThemeReferenceChanged();
}

void TTeForm::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  ThemeReferenceChanged();
}

void TTeForm::ThemeReferenceChanged() {
  // While the component is being destroyed, a reference change does nothing. While loading, only
  // the form is invalidated, because the frame is attached and laid out at the end of loading.
  // After loading, the frame is laid out again only when it is attached.
  if (ComponentState().Contains(TComponentState::csDestroying)) return;
  if (Loading()) {
    if (TCustomForm* form = OwnerForm()) form->Invalidate();
    return;
  }
  if (Attached()) RelayoutFrame();
}

void TTeForm::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Clearing the freed link makes Theme fall back to the current theme, and the frame is laid out
  // for that theme.
  if (operation == TOperation::opRemove && component == themeLink_) {
    themeLink_ = nullptr;
    ThemeReferenceChanged();
  }
}

TteTheme* TTeForm::Theme() const { return GetTheme(themeLink_); }

// The theme is asked for ThemeObject as given, not for ObjectNameInForce.
bool TTeForm::ThemeAvailable() { return HasWindow(WindowKind(), themeObject_, themeLink_); }

// The name the theme answers for: ThemeObject, or "default" when the current
// theme has no object of that name (a link's theme answers for the name as
// given).
const std::string& TTeForm::ObjectNameInForce() {
  if (themeLink_ && themeLink_->GetTheme()) return themeObject_;
  TteTheme* theme = Theme();
  // Example: with ThemeObject "dark" and a current theme that has no "dark" object for this window
  // kind, the answers come from kDefaultThemeObject.
  if (theme && !theme->HasWindowObject(WindowKind(), themeObject_)) return kDefaultThemeObject;
  return themeObject_;
}

void TTeForm::Loaded() {
  inherited::Loaded();
  // The component switches itself on only at run time, and only when the theme can draw this
  // window kind.
  if (!Designing() && ThemeAvailable()) SetActive(true);
}

// ---- geometry

TRect TTeForm::GetClientArea() {
  if (!ThemeAvailable()) return inherited::GetClientArea();
  // The theme is handed the form size without the shadow, at the window origin.
  return Theme()->GetWindowClientRect(WindowKind(), Rect(0, 0, FormSize().X, FormSize().Y), ObjectNameInForce());
}

TRect TTeForm::GetButtonRect(TTeBorderIcon icon) {
  if (!ThemeAvailable()) return inherited::GetButtonRect(icon);
  if (!BorderIcons().Contains(icon)) return {};
  // An icon in BorderIcons can still have no button for the current WindowState; then its
  // rectangle is empty.
  const auto kind = ButtonKindOfIcon(icon, WindowState());
  if (!kind) return {};
  return Theme()->GetWindowButtonRect(WindowKind(), WindowInfo(), *kind, ObjectNameInForce());
}

TFrameArea TTeForm::HitTest(int x, int y) {
  if (!ThemeAvailable()) return inherited::HitTest(x, y);
  const TteHitCode code = Theme()->HitTestWindow(WindowKind(), WindowInfo(), x, y, ObjectNameInForce());
  const TFrameArea area = FrameAreaOfHitCode(code);
  // A point the theme counts as client goes on to SizeGripHitTest, which gives the final answer
  // for it.
  return area == TFrameArea::kfaClient ? SizeGripHitTest(x, y) : area;
}


// ---- theme notices

void TTeForm::Dispatch(TMessage& message) {
  // Both theme notices are consumed here and never reach the base class.
  switch (message.Msg) {
    case WM_TETHEMECHANGE: ThemeChanged(message); return;
    case WM_TETHEMELINK: ThemeLinkChanged(message); return;
    default: inherited::Dispatch(message);
  }
}

void TTeForm::ThemeChanged(TMessage& message) {
  if (Loading() || !Attached() || ComponentState().Contains(TComponentState::csDestroying)) return;
  switch (static_cast<TThemeChange>(message.WParam)) {
    case TThemeChange::tcReplaced:
    case TThemeChange::tcFirst:
    case TThemeChange::tcRemoved:
      // When the theme now has the window object, the component is activated and laid out. When it
      // lost the object, an active component is deactivated and the plain frame laid out. An
      // inactive component with no object stays as it is.
      if (ThemeAvailable()) {
        SetActive(true);
        RelayoutFrame();
      } else if (Active()) {
        SetActive(false);
        RelayoutFrame();
      }
      break;
    // A colour change leaves the geometry alone, so only the frame and the client are repainted.
    case TThemeChange::tcColors:
      RepaintFrame();
      if (TCustomForm* form = OwnerForm()) form->Invalidate();
      break;
    default: break;
  }
}

void TTeForm::ThemeLinkChanged(TMessage& message) {
  // Any sender may post this number: the value is only compared.
  if (!themeLink_ || message.LParam != reinterpret_cast<std::intptr_t>(themeLink_)) return;
  if (!Loading() && Attached()) RelayoutFrame();
}

namespace {

void PaintSkinnedFormBackground(TCanvas& canvas, const TteBackgroundRequest& request) {
  // Requests whose parent is not a form, or that carry no control, paint nothing.
  auto* form = dynamic_cast<TCustomForm*>(request.Parent);
  if (form && request.Control) PaintFormBackground(*form, *request.Control, canvas.Handle(), request.Rect);
}

}  // namespace

// Controls that look through to a form get the skinned client behind them,
// so the forms' painter joins the parent-background registry here.
void RegisterFormSkinClasses() {
  RegisterClasses<TTeDefaultForm, TTeForm, TTeItem, TTePopupMenu, TTeMenuBar>();
  RegisterPlatformStateFormClasses();
  // Controls whose parent is a form get their background from PaintFormBackground.
  RegisterStandardBackgroundPainters({{&TCustomForm::StaticClassInfo(), &PaintSkinnedFormBackground}});
}

}  // namespace kestrune
