// TTeDefaultForm: construction, published properties, attaching to the form,
// mirroring onto it, the frame re-layout and the window actions.
#include "forms/win/DefaultForm.h"

#include <algorithm>

#include "bitmap/win/BitmapWinBinding.h"
#include "controls/win/FormSkinProbe.h"
#include "forms/menus/MenuItem.h"
#include "forms/menus/win/MenuBar.h"
#include "forms/win/FormStates.h"
#include "forms/win/MDIFrameSkin.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Application.h"
#include "framework/win/Menus.h"
#include "framework/win/Timer.h"
#include "platform/PlatformBinding.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeDefaultForm)

namespace {

// Interval in milliseconds of the timer that drives HoverTick.
constexpr unsigned kHoverInterval = 400;

// Maps the skin's border style onto the form's own style, so the platform window is built with a
// matching frame; a value outside the cases falls back to sizeable.
TFormBorderStyle PlatformBorderStyle(TTeBorderStyle style) {
  switch (style) {
    case TTeBorderStyle::kbsNone: return TFormBorderStyle::bsNone;
    case TTeBorderStyle::kbsBorder: return TFormBorderStyle::bsSingle;
    case TTeBorderStyle::kbsStandard: return TFormBorderStyle::bsSizeable;
    case TTeBorderStyle::kbsDialog: return TFormBorderStyle::bsDialog;
    case TTeBorderStyle::kbsToolWindow: return TFormBorderStyle::bsToolWindow;
  }
  return TFormBorderStyle::bsSizeable;
}

TBorderIcons PlatformBorderIcons(TTeBorderIcons icons) {
  TBorderIcons result;
  // The platform has no separate close icon, so either close or the system menu turns on
  // biSystemMenu.
  if (icons.Contains(TTeBorderIcon::kbiClose) || icons.Contains(TTeBorderIcon::kbiSystemMenu)) {
    result += TBorderIcon::biSystemMenu;
  }
  if (icons.Contains(TTeBorderIcon::kbiMinimize)) result += TBorderIcon::biMinimize;
  if (icons.Contains(TTeBorderIcon::kbiMaximize)) result += TBorderIcon::biMaximize;
  if (icons.Contains(TTeBorderIcon::kbiHelp)) result += TBorderIcon::biHelp;
  return result;
}

}  // namespace

// Runs an action event that can be cancelled: callDefault starts true, and the handler may clear
// it to stop the action.
bool ActionAllowed(const TTeFormActionEvent& event, TObject* sender) {
  bool callDefault = true;
  event(sender, callDefault);
  return callDefault;
}

TPlainFrameMetrics ReadPlainFrameMetrics() {
  TPlainFrameMetrics metrics;
  metrics.CaptionHeight = ::GetSystemMetrics(SM_CYCAPTION);
  metrics.SmallCaptionHeight = ::GetSystemMetrics(SM_CYSMCAPTION);
  metrics.FrameWidth = ::GetSystemMetrics(SM_CXFRAME);
  metrics.VisualStyle = PlatformBinding().StylesActive();
  return metrics;
}

namespace {

// Controls inside a skinned form (a status bar's size grip) learn of the
// component that frames it through this.
std::optional<TTeFormSkinState> ProbeSkinnedForm(const TCustomForm& form) {
  // Only a skin that is owned by the form, points at that form and is active counts; the first one
  // found is used, and nullopt means the form is unskinned.
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* skin = dynamic_cast<TTeDefaultForm*>(form.Components(i));
    if (!skin || skin->Form() != &form || !skin->Active()) continue;
    return TTeFormSkinState{skin->Dragging().Sizeable(), skin->WindowState() == TTeWindowState::kwsNormal,
                            skin->Handle()};
  }
  return std::nullopt;
}

}  // namespace

TTeDefaultForm::TTeDefaultForm(TComponent* owner)
    : TTeHook(owner),
      animation_(std::make_unique<TTeAnimation>()),
      blending_(std::make_unique<TTeBlending>()),
      dragging_(std::make_unique<TTeDragging>()),
      gravitation_(std::make_unique<TTeGravitation>()),
      constraints_(std::make_unique<TSizeConstraints>()),
      systemMenuOptions_(std::make_unique<TTePopupMenuOptions>()),
      trayMenuOptions_(std::make_unique<TTePopupMenuOptions>()),
      shadow_(std::make_unique<TTeShadow>()),
      borderIcons_(kDefaultBorderIcons),
      states_(std::make_unique<TFormStates>(*this)),
      clientCanvas_(std::make_unique<TCanvas>()),
      metrics_(ReadPlainFrameMetrics()) {
  // Every instance registers the same probe function.
  SetFormSkinProbe(&ProbeSkinnedForm);
  // The frame's buffers are platform pictures.
  RegisterBitmapWinBinding();
  ReadCaptionFonts();
  // Starts from the form's own constraints when the owner is a form.
  if (auto* form = dynamic_cast<TCustomForm*>(owner)) constraints_->Assign(form->Constraints());
  // There is no hover timer at design time, so hoverTimer_ stays null there and is checked before
  // use.
  if (!Designing()) {
    hoverTimer_ = std::make_unique<TTimer>(nullptr);
    hoverTimer_->SetEnabled(false);
    hoverTimer_->SetInterval(kHoverInterval);
    hoverTimer_->OnTimer = TNotifyEvent::Bind<&TTeDefaultForm::HoverTick>(this);
  }
  blending_->OnChange = TNotifyEvent::Bind<&TTeDefaultForm::OptionsChanged>(this);
  shadow_->OnChange = TNotifyEvent::Bind<&TTeDefaultForm::OptionsChanged>(this);
  // The skin is active from construction on, which matches the Active property's default of true.
  SetActive(true);
}

TTeDefaultForm::~TTeDefaultForm() { BeginDestruction(); }

void TTeDefaultForm::BeforeDestruction() {
  // A show animation still playing draws from pictures about to go.
  StopShowAnimation();
  *alive_ = false;
  // The timer goes first so HoverTick cannot fire during teardown.
  hoverTimer_.reset();
  // The application's notices go back and the icon goes, before anything
  // they could call is gone.
  states_->Release();
  systemMenu_.reset();
  // The MDI client gets its edge and platform bars back.
  mdiFrame_.reset();
  // Removes the menu-bar shortcut handler that AttachToOwner added.
  if (shortCutForm_) shortCutForm_->RemoveShortCutHandlers(this);
  shortCutForm_ = nullptr;
  // A form that outlives its component gets the platform's frame back.
  TCustomForm* form = OwnerForm();
  HWND window = FormWindow();
  // Read before the inherited teardown: the frame is restored only when there is a form and a
  // window handle and the form itself is not being destroyed.
  const bool formStays = form && window && !form->ComponentState().Contains(TComponentState::csDestroying);
  inherited::BeforeDestruction();
  // The canvas drops its device context, so nothing draws through it afterwards.
  clientCanvas_->SetHandle(nullptr);
  // SWP_FRAMECHANGED makes the platform measure the non-client area again, now without the hook,
  // so the standard frame returns at the same position and size.
  if (formStays && ::IsWindow(window)) {
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
}

// Caption reads and writes the owner form's caption, so it is not stored with this component.
void TTeDefaultForm::DescribeProperties(TPropertyList& list) {
  using F = TTeDefaultForm;
  list.Bool("Active", &F::Active, &F::SetActive).Default(true);
  list.Object("Animation", static_cast<const TTeAnimation& (F::*)() const>(&F::Animation));
  list.Object("Blending", static_cast<const TTeBlending& (F::*)() const>(&F::Blending));
  list.Set("BorderIcons", &F::BorderIcons, &F::SetBorderIcons).Default(kDefaultBorderIcons);
  list.Enum("BorderStyle", &F::BorderStyle, &F::SetBorderStyle).Default(TTeBorderStyle::kbsStandard);
  list.WideString("Caption", &F::Caption, &F::SetCaption).Stored(false);
  list.Object("Dragging", static_cast<const TTeDragging& (F::*)() const>(&F::Dragging));
  list.Object("Gravitation", static_cast<const TTeGravitation& (F::*)() const>(&F::Gravitation));
  list.Object("Constraints", static_cast<const TSizeConstraints& (F::*)() const>(&F::Constraints));
  list.Reference("MenuBar", &F::MenuBar, &F::SetMenuBar);
  list.Reference("WindowMenu", &F::WindowMenu, &F::SetWindowMenu);
  list.Object("SystemMenuOptions", static_cast<const TTePopupMenuOptions& (F::*)() const>(&F::SystemMenuOptions));
  list.Reference("SystemMenuLink", &F::SystemMenuLink, &F::SetSystemMenuLink);
  list.Bool("SystemMenuLinkMerge", &F::SystemMenuLinkMerge, &F::SetSystemMenuLinkMerge);
  list.Bool("SystemMenuLinkMergeAtFirst", &F::SystemMenuLinkMergeAtFirst, &F::SetSystemMenuLinkMergeAtFirst);
  list.Object("TrayMenuOptions", static_cast<const TTePopupMenuOptions& (F::*)() const>(&F::TrayMenuOptions));
  list.Reference("TrayMenuLink", &F::TrayMenuLink, &F::SetTrayMenuLink);
  list.Bool("MinimizeApplication", &F::MinimizeApplication, &F::SetMinimizeApplication).Default(true);
  list.Enum("Performance", &F::Performance, &F::SetPerformance);
  list.Object("Shadow", static_cast<const TTeShadow& (F::*)() const>(&F::Shadow));
  list.Bool("StayOnTop", &F::StayOnTop, &F::SetStayOnTop).Default(false);
  list.Bool("StretchBackground", &F::StretchBackground, &F::SetStretchBackground).Default(false);
  list.Enum("WindowState", &F::WindowState, &F::SetWindowState).Default(TTeWindowState::kwsNormal);
  list.Bool("DisabledNCArea", &F::DisabledNCArea, &F::SetDisabledNCArea).Default(false);
  list.Event("OnFormShown", &F::OnFormShown);
  list.Event("OnCreate", &F::OnCreate);
  list.Event("OnPaint", &F::OnPaint);
  list.Event("OnClose", &F::OnClose);
  list.Event("OnMinimize", &F::OnMinimize);
  list.Event("OnMaximize", &F::OnMaximize);
  list.Event("OnRollup", &F::OnRollup);
  list.Event("OnMinToTray", &F::OnMinToTray);
  list.Event("OnResize", &F::OnResize);
  list.Event("OnPaintBackground", &F::OnPaintBackground);
}

bool TTeDefaultForm::Loading() const { return ComponentState().Contains(TComponentState::csLoading); }
bool TTeDefaultForm::Designing() const { return ComponentState().Contains(TComponentState::csDesigning); }

TCustomForm* TTeDefaultForm::OwnerForm() const { return dynamic_cast<TCustomForm*>(Owner()); }

// Null when no control is set or the control has no handle yet.
HWND TTeDefaultForm::FormWindow() const {
  TWinControl* control = Control();
  return control ? control->HandleIfAllocated() : nullptr;
}

// ---- properties

void TTeDefaultForm::SetBorderIcons(TTeBorderIcons value) {
  // Unchanged icons do nothing; while loading only the value is stored, and AttachToOwner mirrors
  // it later.
  if (borderIcons_ == value) return;
  borderIcons_ = value;
  if (!Loading()) {
    MirrorOntoForm();
    RepaintFrame();
  }
}

void TTeDefaultForm::SetBorderStyle(TTeBorderStyle value) {
  // A dialog frame always turns off sizing, even when the style is already kbsDialog, which is why
  // this comes before the equality return.
  if (value == TTeBorderStyle::kbsDialog) dragging_->SetSizeable(false);
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  if (!Loading()) {
    // Mirroring makes the window anew with a new frame, so the frame is laid out again rather than
    // only repainted.
    MirrorOntoForm();
    RelayoutFrame();
  }
}

std::u16string TTeDefaultForm::Caption() const {
  TCustomForm* form = OwnerForm();
  return form ? form->WideCaption() : std::u16string();
}

// The frame is repainted even when there is no form to take the caption.
void TTeDefaultForm::SetCaption(const std::u16string& value) {
  if (TCustomForm* form = OwnerForm()) form->SetWideCaption(value);
  RepaintFrame();
}

void TTeDefaultForm::SetSystemMenuLink(TPopupMenu* value) {
  ReplaceReference(*this, systemMenuLink_, value);
}

void TTeDefaultForm::SetTrayMenuLink(TPopupMenu* value) {
  ReplaceReference(*this, trayMenuLink_, value);
}

void TTeDefaultForm::SetMenuBar(TTeMenuBar* value) { ReplaceReference(*this, menuBar_, value); }

void TTeDefaultForm::MenuBarShortCut(TMessage& message, bool& handled) {
  // The shortcut is consumed only if nothing earlier handled it, a menu bar is set, the skin is
  // active and the bar claims the key.
  if (!handled && menuBar_ && Active() && menuBar_->IsShortCut(message)) handled = true;
}

void TTeDefaultForm::SetWindowMenu(TTeItem* value) {
  // Only a real change reaches the MDI frame skin.
  if (!ReplaceReference(*this, windowMenu_, value)) return;
  if (mdiFrame_) mdiFrame_->SetWindowMenu(windowMenu_);
}

void TTeDefaultForm::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  // Each link is checked on its own, so one component held in two roles is cleared from both.
  if (component == systemMenuLink_) systemMenuLink_ = nullptr;
  if (component == trayMenuLink_) trayMenuLink_ = nullptr;
  if (component == menuBar_) menuBar_ = nullptr;
  if (component == capturedControl_) capturedControl_ = nullptr;
  if (component == windowMenu_) {
    // The MDI frame skin lets go of the window menu before the pointer is cleared.
    if (mdiFrame_) mdiFrame_->SetWindowMenu(nullptr);
    windowMenu_ = nullptr;
  }
}

void TTeDefaultForm::SetStayOnTop(bool value) {
  // Stored first so AttachToOwner can apply it later; while loading or before attaching nothing
  // else happens.
  stayOnTop_ = value;
  if (Loading() || !attached_) return;
  if (HWND window = FormWindow()) {
    ::SetWindowPos(window, value ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void TTeDefaultForm::SetWindowState(TTeWindowState value) {
  // A state read from a description is applied once the window is hooked.
  if (Loading() || !attached_) {
    states_->Machine().SetStateWhileLoading(value);
    return;
  }
  switch (value) {
    case TTeWindowState::kwsNormal: DoRestore(); break;
    case TTeWindowState::kwsMaximized: DoMaximize(); break;
    case TTeWindowState::kwsMinimized: DoMinimize(); break;
    case TTeWindowState::kwsRollup: DoRollup(); break;
    case TTeWindowState::kwsTray: DoMinimizeToTray(); break;
  }
}

void TTeDefaultForm::SetDisabledNCArea(bool value) {
  if (disabledNCArea_ == value) return;
  disabledNCArea_ = value;
  if (!Loading() && attached_) RelayoutFrame();
}

void TTeDefaultForm::SetActive(bool value) {
  // The old state and the window are read before inherited::SetActive, so the region can still be
  // cleared on the window that was hooked.
  const bool was = Active();
  HWND window = FormWindow();
  inherited::SetActive(value);
  // If the active state did not change, nothing is laid out again.
  if (was == Active()) return;
  const bool destroying = ComponentState().Contains(TComponentState::csDestroying);
  // The frame is laid out again only for a live, attached form at run time.
  if (!Loading() && attached_ && !Designing() && !destroying) {
    RelayoutFrame();
    if (TCustomForm* form = OwnerForm()) form->Invalidate();
  }
  // The theme's shape goes with the hook (after the re-layout, which keeps
  // the client size the shaped frame had).
  if (!Active() && window) ::SetWindowRgn(window, nullptr, TRUE);
}

// ---- attaching

void TTeDefaultForm::MirrorOntoForm() {
  // While loading nothing happens; AttachToOwner calls this again once loading is done.
  if (Loading()) return;
  TCustomForm* form = OwnerForm();
  if (!form) return;
  // A new border style or new icons make the form's window anew, with the
  // platform's frame and without the hook until it is installed again: the
  // client size to keep is the one the form has now.
  if (attached_ && form->HandleAllocated() && !keepClient_) keepClient_ = TPoint{form->ClientWidth(), form->ClientHeight()};
  form->SetBorderStyle(MirroredBorderStyle());
  form->SetBorderIcons(PlatformBorderIcons(borderIcons_));
}

TFormBorderStyle TTeDefaultForm::MirroredBorderStyle() const { return PlatformBorderStyle(borderStyle_); }

void TTeDefaultForm::Loaded() {
  // At design time the form is left unskinned.
  inherited::Loaded();
  if (Designing()) return;
  AttachToOwner();
}

void TTeDefaultForm::AttachToOwner() {
  TCustomForm* form = OwnerForm();
  // Border style and icons read from the description reach the form now.
  if (form) MirrorOntoForm();
  if (auto* control = dynamic_cast<TWinControl*>(Owner())) SetControl(control);
  // The system's full-window-drag setting is turned once into a concrete mode: full drag when it
  // is on, a border outline when it is off.
  if (dragging_->DragMode() == TTeFormDragMode::kfdmSystemSettings) {
    BOOL full = FALSE;
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &full, 0);
    dragging_->SetDragMode(full ? TTeFormDragMode::kfdmFullDrag : TTeFormDragMode::kfdmBorder);
  }
  // Set before SetStayOnTop and the other setters below, which do nothing until the skin is
  // attached.
  attached_ = true;
  if (form) {
    // The form's resize handler must not see the frame's own re-layout.
    TNotifyEvent onResize = form->OnResize;
    form->OnResize = {};
    // The handler is restored on both paths, so an exception from the re-layout leaves the form's
    // handler in place.
    try {
      RelayoutFrame();
    } catch (...) {
      form->OnResize = onResize;
      throw;
    }
    form->OnResize = onResize;
  }
  AttachMDIClient();
  // The shortcut handler is added only once; shortCutForm_ records the form to remove it from.
  if (form && !shortCutForm_) {
    shortCutForm_ = form;
    form->AddShortCutHandler(this, TShortCutEvent::Bind<&TTeDefaultForm::MenuBarShortCut>(this));
  }
  // The state read while loading is applied only now, with the form fully attached and laid out.
  RunStateAction(&TFormStateMachine::Loaded);
  OnCreate(this);
  SetStayOnTop(stayOnTop_);
  if (mdiFrame_) mdiFrame_->SetWindowMenu(windowMenu_);
  if (hoverTimer_) hoverTimer_->SetEnabled(true);
  BuildWindowIcon();
}

void TTeDefaultForm::ControlHooked() {
  inherited::ControlHooked();
  HWND window = FormWindow();
  if (!window) return;
  // A new window handle needs a new DC: the canvas lets go of the old one, and the old DC is
  // released against the window it came from.
  clientCanvas_->SetHandle(nullptr);
  if (clientDC_) ::ReleaseDC(clientDCWindow_, clientDC_);
  clientDC_ = ::GetDC(window);
  clientDCWindow_ = window;
  clientCanvas_->SetHandle(clientDC_);
  RECT r{};
  ::GetWindowRect(window, &r);
  // Both recorded sizes start as the window's outer size.
  formSize_ = windowSize_ = {r.right - r.left, r.bottom - r.top};
  // A window made again after the first attach gets its layout and shape back.
  if (attached_ && !Loading()) {
    AttachMDIClient();
    RelayoutFrame();
    UpdateRegion();
  }
}

void TTeDefaultForm::ControlUnhooked() {
  inherited::ControlUnhooked();
  clientCanvas_->SetHandle(nullptr);
  if (clientDC_) ::ReleaseDC(clientDCWindow_, clientDC_);
  clientDC_ = nullptr;
  clientDCWindow_ = nullptr;
  // No frame of ours is left to press or drag, nor an outline on the screen.
  if (captured_) ReleaseFrameCapture();
  // Any outline still on the screen is erased, and painting is switched back on.
  if (outlineDrag_) {
    EraseOutline();
    outlineDrag_ = false;
    paintingEnabled_ = true;
  }
  buttonsHeld_ = {};
  mouse_.Pressed = mouse_.Hot = TFrameArea::kfaClient;
  mouse_.Dragging = false;
}

// An MDI frame's client is skinned with the frame (a new window, a new
// client).
void TTeDefaultForm::AttachMDIClient() {
  TCustomForm* form = OwnerForm();
  // Only an MDI frame form with a window handle gets this; the skin is built once and attached
  // again for each new window.
  if (!form || form->FormStyle() != TFormStyle::fsMDIForm || !FormWindow()) return;
  if (!mdiFrame_) {
    mdiFrame_ = std::make_unique<TMDIFrameSkin>(*this, *form);
  } else {
    mdiFrame_->Attach();
  }
}

// ---- re-layout

void TTeDefaultForm::RelayoutFrame() {
  TCustomForm* form = OwnerForm();
  HWND window = FormWindow();
  if (!form || !window) return;
  // The client size to keep is the one MirrorOntoForm left pending, or else the current one; e.g.
  // keeping a 400x300 client means the outer size grows by whatever the new margins take away.
  const TPoint keep = keepClient_.value_or(TPoint{form->ClientWidth(), form->ClientHeight()});
  const int clientWidth = keep.X;
  const int clientHeight = keep.Y;
  // The pending size is dropped only once the hook is installed, so a re-layout before that keeps
  // it for the next one.
  if (Attachment() && Attachment()->Installed()) keepClient_.reset();

  // A form whose constraints fix its size would refuse the one-pixel grow.
  TSizeConstraints& limits = form->Constraints();
  const TSizeLimits saved = limits.Limits();
  // A dimension counts as fixed when its nonzero minimum equals its maximum, e.g. a minimum and
  // maximum width of 300.
  const bool fixed = (saved.MinWidth != 0 && saved.MinWidth == saved.MaxWidth) ||
                     (saved.MinHeight != 0 && saved.MinHeight == saved.MaxHeight);
  auto restoreLimits = [&] {
    if (fixed) limits.SetLimits(saved);
  };
  if (fixed) {
    TSizeLimits loose = saved;
    // Only the minimums are loosened, to 10, while the frame changes; the maximums stay.
    loose.MinWidth = 10;
    loose.MinHeight = 10;
    limits.SetLimits(loose);
  }
  try {
    // One frame change makes the platform ask for the margins again; a grow
    // and shrink by a pixel would do the same at three times the cost (each
    // move re-aligns every child), which start-up pays twice.
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    // dw and dh are what the frame change took from the client; e.g. keeping 400x300 when the
    // client is now 392x290 grows the window by 8 and 10.
    const int dw = clientWidth - form->ClientWidth();
    const int dh = clientHeight - form->ClientHeight();
    // Skipped when the kept width is zero or the client size did not change.
    if (clientWidth != 0 && (dw != 0 || dh != 0)) {
      form->SetBounds(form->Left(), form->Top(), form->Width() + dw, form->Height() + dh);
    }
  } catch (...) {
    // The limits are restored on the throwing path as well as on the normal one.
    restoreLimits();
    throw;
  }
  restoreLimits();
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// ---- window actions

void TTeDefaultForm::DoClose() {
  // OnClose can cancel the close by clearing callDefault.
  if (!ActionAllowed(OnClose, this)) return;
  TCustomForm* form = OwnerForm();
  if (!form) return;
  // The form's own close runs the close query, its close handler and action,
  // and ends the application for the main form; a modal form gets mrCancel.
  form->Close();
}

void TTeDefaultForm::DoHelp() {
  // Puts the window into context-help mode, as the caption's help button does.
  if (HWND window = FormWindow()) ::SendMessageW(window, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
}

void TTeDefaultForm::SetBoundsLimited(const TRect& bounds) {
  TCustomForm* form = OwnerForm();
  HWND window = FormWindow();
  if (!form || !window) return;
  // The minimum and maximum track sizes come from the window's own WM_GETMINMAXINFO answer; a
  // field left at zero means no limit on that side.
  MINMAXINFO info{};
  ::SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // Width and height are taken in 64 bits so that large bounds cannot overflow before they are
  // saturated back to int.
  std::int64_t width = bounds.Width64();
  std::int64_t height = bounds.Height64();
  if (info.ptMinTrackSize.x > 0) width = std::max<std::int64_t>(width, info.ptMinTrackSize.x);
  if (info.ptMinTrackSize.y > 0) height = std::max<std::int64_t>(height, info.ptMinTrackSize.y);
  if (info.ptMaxTrackSize.x > 0) width = std::min<std::int64_t>(width, info.ptMaxTrackSize.x);
  if (info.ptMaxTrackSize.y > 0) height = std::min<std::int64_t>(height, info.ptMaxTrackSize.y);
  form->SetBounds(bounds.Left, bounds.Top, SaturateToInt32(width), SaturateToInt32(height));
  // While painting is off, as during an outline drag, queued paints are left waiting.
  if (!paintingEnabled_) return;
  // Paint what the move uncovered now, so the window follows the mouse.
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessageW(&msg);
}

// ---- the window icon

HICON WindowIconSource(HWND window) {
  // Tries the window's small icon, then its big icon, then the application's class small icon,
  // then the application window's big icon, and last the stock application icon.
  HICON source = nullptr;
  if (window) {
    source = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    if (!source) source = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_BIG, 0));
  }
  if (!source) source = reinterpret_cast<HICON>(::GetClassLongPtrW(Application().Handle(), GCLP_HICONSM));
  if (!source) source = reinterpret_cast<HICON>(::SendMessageW(Application().Handle(), WM_GETICON, ICON_BIG, 0));
  if (!source) source = ::LoadIcon(nullptr, IDI_APPLICATION);
  return source;
}

void TTeDefaultForm::BuildWindowIcon() {
  HWND window = FormWindow();
  int width = ::GetSystemMetrics(SM_CXSMICON);
  int height = ::GetSystemMetrics(SM_CYSMICON);
  // A system metric of zero or less falls back to a square the height of the caption, at least 1
  // pixel.
  if (width <= 0 || height <= 0) width = height = std::max(1, metrics_.CaptionHeight);
  HICON source = WindowIconSource(window);
  // CopyImage makes a new icon at small-icon size, owned by windowIcon_, so the source icon stays
  // with whoever owns it.
  windowIcon_.reset(source ? static_cast<HICON>(::CopyImage(source, IMAGE_ICON, width, height, 0)) : nullptr);
}

}  // namespace kestrune
