#pragma once
// The window states of a skinned form (normal, maximized, minimized, rolled
// up, hidden in the notification area) as a machine that needs no window:
// an action reads the form's answers through TFormStateHost and asks it to
// carry out commands, in order. The window side executes each command on
// the real window; tests and fuzzers record them.
#include <cstdint>
#include <string_view>

#include "forms/FormTypes.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// The actions whose events may cancel them.
enum class TFormAction : std::uint8_t { kfaMaximize, kfaMinimize, kfaRollup, kfaTray };

enum class TFormCommandKind : std::uint8_t {
  kfcClearHotArea,       // no button looks hot until the mouse moves
  kfcSetBoundsLimited,   // Rect, within the form's tracking limits
  kfcRepaint,            // invalidate the form and repaint the frame
  kfcPostSysMinimize,    // post WM_SYSCOMMAND SC_MINIMIZE to the window
  kfcMinimizeApp,        // minimize the application
  kfcHideApp,            // hide the application's window
  kfcHideForm,           // hide the form's window
  kfcAddTrayIcon,        // FromApplication: tip from the application's title, else the caption
  kfcRemoveTrayIcon,
  kfcShowApp,            // restore the application, show its window, bring it to the front
  kfcShowForm,           // show the form restored and bring it to the front
  kfcShowBelowScreen,    // show the window at (0, screen height), its size kept
  kfcPostStoredState,    // post the stored-state message with State
};

struct TFormCommand {
  TFormCommandKind Kind = TFormCommandKind::kfcRepaint;
  TRect Rect{};
  TTeWindowState State = TTeWindowState::kwsNormal;
  bool FromApplication = false;
  constexpr bool operator==(const TFormCommand&) const = default;
};

// What the machine asks of the form and its window.
class TFormStateHost {
public:
  virtual ~TFormStateHost() = default;
  // Fires the action's event; false when a handler cancelled it.
  virtual bool AllowAction(TFormAction action) = 0;
  // Asks every top-level window of the process whether it vetoes hiding to
  // the notification area.
  virtual bool TrayVetoed() = 0;
  // Carries a command out; false only when it failed (an icon not added).
  virtual bool Execute(const TFormCommand& command) = 0;
  // The form's bounds now, and the areas the form's geometry operations give.
  virtual TRect FormBounds() = 0;
  virtual TRect WorkArea() = 0;
  virtual TRect RollupRect() = 0;
  virtual TRect MinimizedRect() = 0;
};

// The form's situation as the actions see it.
struct TFormStateFlags {
  bool Designing = false;
  bool Modal = false;
  bool MinimizeApplication = true;
  bool HasOwnerWindow = false;  // an owner window: no SC_MINIMIZE of its own
  bool Shadow = false;          // a shadow is drawn (restore repaints it)
};

class TFormStateMachine {
public:
  explicit TFormStateMachine(TFormStateHost& host) : host_(host) {}

  TTeWindowState State() const { return state_; }
  // kwsNormal when none.
  TTeWindowState PreviousState() const { return previous_; }
  // A capture skipped after leaving kwsMaximized ends what that state left.
  void ClearPreviousState() { previous_ = TTeWindowState::kwsNormal; }
  TTeWindowState PendingState() const { return pending_; }
  const TRect& SavedBounds() const { return saved_; }
  TFormStateFlags& Flags() { return flags_; }
  const TFormStateFlags& Flags() const { return flags_; }

  void DoMaximize();
  void DoMinimize();
  void DoRollup();
  void DoMinimizeToTray();
  void DoRestore();

  // WindowState set by the application after loading: the matching action.
  void SetWindowState(TTeWindowState state);
  // WindowState read while loading: kept as the pending state.
  void SetStateWhileLoading(TTeWindowState state);
  // End of loading with a pending state: for any but rollup the bounds are
  // saved, the window waits below the screen and the state is posted; a
  // pending rollup is applied at once.
  void Loaded();
  // The posted stored state arrives (raw value from the message): 1..4 are
  // maximize, minimize, rollup, tray; anything else, or a value arriving
  // while one is being applied, is ignored. A state that does not take puts
  // the saved bounds back, so the window does not stay below the screen.
  void ApplyStoredState(std::uintptr_t value);

  // WM_SYSCOMMAND: SC_MINIMIZE minimizes only outside kwsMinimized, since
  // the one DoMinimize posts comes back here (and not from the notification
  // area, where the window is hidden); SC_RESTORE restores.
  void SysMinimize();
  void SysRestore();
  // The application's minimize and restore notifications.
  void ApplicationMinimized();
  void ApplicationRestored();

private:
  bool Begin();
  bool Run(TFormCommandKind kind, const TRect& rect = {});
  void SaveBoundsUnless(TTeWindowState a, TTeWindowState b);
  void SetBoundsLimited(const TRect& rect) { Run(TFormCommandKind::kfcSetBoundsLimited, rect); }
  void ReturnTo(TTeWindowState previous);
  bool LeaveTrayFor(TTeWindowState target);
  void RestoreFromMaximized();
  void RestoreFromRollup();
  void RestoreFromTray();

  TFormStateHost& host_;
  TFormStateFlags flags_;
  TTeWindowState state_ = TTeWindowState::kwsNormal;
  TTeWindowState previous_ = TTeWindowState::kwsNormal;
  TTeWindowState pending_ = TTeWindowState::kwsNormal;
  TRect saved_{};
  bool applying_ = false;
};

// The stored-state message's value of a state (1..4), 0 for kwsNormal.
std::uintptr_t StoredStateValue(TTeWindowState state);

}  // namespace kestrune
