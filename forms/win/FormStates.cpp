// TFormStates, and the window actions of TTeDefaultForm that run through it.
#include "forms/win/FormStates.h"

#include <shellapi.h>

#include "forms/win/DefaultForm.h"
#include "forms/win/FormAppNotify.h"
#include "forms/win/FormTray.h"
#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "framework/win/UtilWindow.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

using K = TFormCommandKind;

// Carries the asking form's window to every window of the thread and records whether any of them
// refused the tray.
struct TVetoSearch {
  HWND form;
  bool vetoed = false;
};

// Each window gets WM_TETRAYVETO synchronously, with the form's window as WPARAM, and only a
// result of exactly 1 counts as a veto. Returning FALSE ends EnumThreadWindows, so windows after
// the first veto are not asked.
BOOL CALLBACK AskVeto(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<TVetoSearch*>(search);
  if (::SendMessageW(window, WM_TETRAYVETO, reinterpret_cast<WPARAM>(s->form), 0) == 1) s->vetoed = true;
  return s->vetoed ? FALSE : TRUE;
}

}  // namespace

// form_ is declared before machine_, so the form reference is bound before the machine receives
// this object as its host.
TFormStates::TFormStates(TTeDefaultForm& form) : form_(form), machine_(*this) {}

// The notice link is dropped and the icon removed even when Release was never called.
TFormStates::~TFormStates() { Release(); }

// Release may run twice, once from the component and again here. After the first reset appLink_ is
// empty. The tray record is kept and only its icon is removed, so TrayIcon() still returns it.
void TFormStates::Release() {
  appLink_.reset();
  if (tray_) tray_->Remove();
}

// The window is made on the first call. Its messages go through the lambda to UtilityMessage, and
// its handle is the one the tray icon is registered with.
HWND TFormStates::UtilityWindow() {
  if (!utility_) {
    utility_ = std::make_unique<TUtilWindow>(&form_, [this](TMessage& message) { UtilityMessage(message); }, true);
  }
  return utility_->Handle();
}

// Making the tray record first makes the utility window it reports to.
TFormTrayIcon& TFormStates::Tray() {
  if (!tray_) tray_ = std::make_unique<TFormTrayIcon>(UtilityWindow());
  return *tray_;
}

void TFormStates::UtilityMessage(TMessage& message) {
  switch (message.Msg) {
    // Answering 1 lets the session end go on.
    case WM_QUERYENDSESSION: message.Result = 1; return;
    // The icon is taken off the tray before the process ends with the session.
    case WM_ENDSESSION:
      if (tray_) tray_->Remove();
      message.Result = 0;
      return;
    case WM_TETRAYCALLBACK:
      // The icon's record names this window; other mouse notices of the
      // icon (moves, single clicks) do nothing.
      message.Result = 0;
      // LParam holds the mouse message that happened over the icon. A double click restores the
      // form, and a right-button release opens the system menu.
      if (message.LParam == WM_LBUTTONDBLCLK) {
        form_.DoRestore();
      } else if (message.LParam == WM_RBUTTONUP) {
        // The shell wants its caller in the foreground for a menu to close
        // when clicked beside.
        ::SetForegroundWindow(UtilityWindow());
        form_.ShowSystemMenu();
      }
      return;
    default:
      // Anything else gets default processing for the utility window.
      message.Result = ::DefWindowProcW(utility_ ? utility_->Handle() : nullptr, message.Msg, message.WParam,
                                        message.LParam);
      return;
  }
}

void TFormStates::TakeApplicationNotices() {
  // A second call keeps the link it already has.
  if (appLink_) return;
  appLink_ = std::make_unique<TAppNotifyLink>(TNotifyEvent::Bind<&TFormStates::ApplicationMinimized>(this),
                                              TNotifyEvent::Bind<&TFormStates::ApplicationRestored>(this));
}

// Both notices go through RunStateAction, so the machine's flags are refreshed and windowState_
// follows the machine afterwards.
void TFormStates::ApplicationMinimized(TObject*) { form_.RunStateAction(&TFormStateMachine::ApplicationMinimized); }
void TFormStates::ApplicationRestored(TObject*) { form_.RunStateAction(&TFormStateMachine::ApplicationRestored); }

// ---- the machine's questions

bool TFormStates::AllowAction(TFormAction action) {
  // Each action is allowed or refused by its event through ActionAllowed. Actions not listed here,
  // such as restore, are always allowed.
  switch (action) {
    case TFormAction::kfaMaximize: return ActionAllowed(form_.OnMaximize, &form_);
    case TFormAction::kfaMinimize: return ActionAllowed(form_.OnMinimize, &form_);
    case TFormAction::kfaRollup: return ActionAllowed(form_.OnRollup, &form_);
    case TFormAction::kfaTray: return ActionAllowed(form_.OnMinToTray, &form_);
  }
  return true;
}

bool TFormStates::TrayVetoed() {
  // True as soon as any window of the thread answers the veto query with 1.
  TVetoSearch search{form_.FormWindow()};
  ::EnumThreadWindows(::GetCurrentThreadId(), &AskVeto, reinterpret_cast<LPARAM>(&search));
  return search.vetoed;
}

TRect TFormStates::FormBounds() {
  HWND window = form_.FormWindow();
  // A window the platform minimized reports the icon's place; its normal
  // place is the one to come back to.
  if (window && ::IsIconic(window)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (::GetWindowPlacement(window, &placement)) {
      const RECT& r = placement.rcNormalPosition;
      return Rect(r.left, r.top, r.right, r.bottom);
    }
  }
  // With no owner form the machine gets an empty rectangle.
  TCustomForm* form = form_.OwnerForm();
  return form ? form->BoundsRect() : TRect{};
}

TRect TFormStates::WorkArea() { return form_.GetWorkArea(); }
TRect TFormStates::RollupRect() { return form_.GetRollupRect(); }
TRect TFormStates::MinimizedRect() { return form_.GetMinimizedRect(); }

// ---- the machine's commands

bool TFormStates::AddTrayIcon(bool fromApplication) {
  // The application's title is converted from ANSI. Otherwise the form's caption is used as the
  // tip as it is.
  const std::u16string tip = fromApplication ? AnsiToUtf16(Application().Title()) : form_.Caption();
  HICON icon = form_.WindowIcon();
  // A form without an icon shows the stock application icon in the tray.
  if (!icon) icon = ::LoadIcon(nullptr, IDI_APPLICATION);
  // This is the only command whose success depends on the platform's answer: Execute returns what
  // Add returns.
  return Tray().Add(icon, tip);
}

void TFormStates::ShowBelowScreen() {
  TCustomForm* form = form_.OwnerForm();
  HWND window = form_.FormWindow();
  if (!form || !window) return;
  // The top edge is set to the primary screen's height, for example 1080, so the window sits just
  // below the screen's bottom edge. SetWindowPos then shows it without moving, sizing, reordering
  // or activating it.
  form->SetBounds(0, ::GetSystemMetrics(SM_CYSCREEN), form->Width(), form->Height());
  ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

bool TFormStates::Execute(const TFormCommand& command) {
  // Every command sees the state the machine is in, as the messages the
  // command sends do (tracking sizes differ when rolled up).
  form_.windowState_ = machine_.State();
  HWND window = form_.FormWindow();
  // Every command returns true except kfcAddTrayIcon, which returns the icon's Add result.
  switch (command.Kind) {
    case K::kfcClearHotArea: form_.SetHotArea(TFrameArea::kfaNone); return true;
    case K::kfcSetBoundsLimited:
      // A minimized window is restored first, and only then given the new bounds.
      if (window && ::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
      form_.SetBoundsLimited(command.Rect);
      return true;
    case K::kfcRepaint:
      if (TCustomForm* form = form_.OwnerForm()) form->Invalidate();
      form_.RepaintFrame();
      return true;
    case K::kfcPostSysMinimize:
      // The minimize is posted, so it runs from the message loop after the current action has
      // returned.
      if (window) ::PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      return true;
    case K::kfcMinimizeApp: Application().Minimize(); return true;
    case K::kfcHideApp: ::ShowWindow(Application().Handle(), SW_HIDE); return true;
    case K::kfcHideForm:
      if (window) ::ShowWindow(window, SW_HIDE);
      return true;
    case K::kfcAddTrayIcon: return AddTrayIcon(command.FromApplication);
    case K::kfcRemoveTrayIcon:
      if (tray_) tray_->Remove();
      return true;
    case K::kfcShowApp:
      Application().Restore();
      ::ShowWindow(Application().Handle(), SW_SHOWNA);
      if (window) {
        ::ShowWindow(window, SW_SHOW);
        ::SetForegroundWindow(window);
      }
      return true;
    case K::kfcShowForm:
      if (window) {
        ::ShowWindow(window, SW_RESTORE);
        ::SetForegroundWindow(window);
      }
      return true;
    case K::kfcShowBelowScreen: ShowBelowScreen(); return true;
    case K::kfcPostStoredState:
      // The target state travels in WPARAM, encoded by StoredStateValue, and is applied when the
      // posted message arrives.
      if (window) ::PostMessageW(window, WM_TESKIN_APPLYSTATE, StoredStateValue(command.State), 0);
      return true;
  }
  return true;
}

// ---- the component's actions

void TTeDefaultForm::RunStateAction(const std::function<void(TFormStateMachine&)>& action) {
  // The flags are read from the live form before every action, because modality, the owner window
  // and the shadow can change between actions.
  TFormStateMachine& machine = states_->Machine();
  TFormStateFlags& flags = machine.Flags();
  TCustomForm* form = OwnerForm();
  HWND window = FormWindow();
  flags.Designing = Designing();
  flags.Modal = form && form->Modal();
  flags.MinimizeApplication = minimizeApplication_;
  flags.HasOwnerWindow = window && ::GetWindow(window, GW_OWNER) != nullptr;
  flags.Shadow = shadow_->Drawn();
  // Without a window, and outside design time, no action runs at all.
  if (!window && !Designing()) {
    // Nothing to act on: the actions still clear the hot area.
    SetHotArea(TFrameArea::kfaNone);
    return;
  }
  // windowState_ copies the machine's state even when the action throws, so painting and the next
  // command never see a stale state.
  try {
    action(machine);
  } catch (...) {
    windowState_ = machine.State();
    throw;
  }
  windowState_ = machine.State();
}

void TTeDefaultForm::DoMaximize() { RunStateAction(&TFormStateMachine::DoMaximize); }
void TTeDefaultForm::DoMinimize() { RunStateAction(&TFormStateMachine::DoMinimize); }
void TTeDefaultForm::DoRollup() { RunStateAction(&TFormStateMachine::DoRollup); }
void TTeDefaultForm::DoMinimizeToTray() { RunStateAction(&TFormStateMachine::DoMinimizeToTray); }
void TTeDefaultForm::DoRestore() {
  // A form minimized with its application comes back with it: restoring
  // the form alone would leave it hidden in a minimized application. The
  // application's restore notice restores the form when it holds the notice.
  if (windowState_ == TTeWindowState::kwsMinimized && minimizeApplication_ && !Designing() &&
      Application().Minimized()) {
    // If this form holds the application's notices, Restore can restore it through
    // ApplicationRestored, which changes windowState_.
    Application().Restore();
    // Already restored through the notice, so a second restore is not run.
    if (windowState_ != TTeWindowState::kwsMinimized) return;
  }
  RunStateAction(&TFormStateMachine::DoRestore);
}

TTeWindowState TTeDefaultForm::PreviousState() const { return states_->Machine().PreviousState(); }
const TRect& TTeDefaultForm::SavedBounds() const { return states_->Machine().SavedBounds(); }
HWND TTeDefaultForm::UtilityWindow() { return states_->UtilityWindow(); }
bool TTeDefaultForm::TrayIconShown() const {
  const TFormTrayIcon* tray = states_->TrayIcon();
  return tray && tray->Shown();
}
UINT TTeDefaultForm::TrayIconId() const {
  const TFormTrayIcon* tray = states_->TrayIcon();
  // 0 means the tray record was never made.
  return tray ? tray->Id() : 0;
}

}  // namespace kestrune
