// The keyboard focus: which control of a form has it, Tab order, moving it
// with Tab and the arrows, and the enter, exit and focus-change notices.
//
// A form remembers its ActiveControl (the one focused when the form is
// active) and the control its enter and exit notices last reached. When a
// window of the form gets the focus, the controls it leaves get CM_EXIT from
// the inside out, those it enters get CM_ENTER from the outside in, and every
// control of the form gets CM_FOCUSCHANGED.
#include <algorithm>
#include <climits>

#include "framework/win/Form.h"
#include "framework/win/WinControl.h"

namespace kestrune {

namespace {
const char kCannotFocus[] = "Cannot focus a disabled or invisible window";

// Sends a focus notice; false when its handler moved the focus elsewhere
// (the rest of the walk is then stale).
bool SendFocusMessage(TWinControl& control, UINT msg) {
  HWND focus = ::GetFocus();
  control.Perform(msg);
  return ::GetFocus() == focus;
}
}  // namespace

TCustomForm* GetParentForm(const TControl* control) {
  if (!control) return nullptr;
  while (control->Parent()) control = control->Parent();
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

// ---- one control

bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm(this);
  if (!form) return false;
  for (const TControl* control = this; control && control != form; control = control->Parent()) {
    if (!control->Visible() || !control->Enabled()) return false;
  }
  return true;
}

bool TWinControl::Focused() const { return handle_ && ::GetFocus() == handle_; }

void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(this)) {
    form->FocusControl(this);
  } else if (parentWindow_) {
    ::SetFocus(Handle());
  } else {
    throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  }
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (; control; control = control->Parent()) {
    if (control == this) return true;
  }
  return false;
}

void TWinControl::Broadcast(TMessage& message) {
  // A handler may add or remove children: walk a copy.
  std::vector<TControl*> children = controls_;
  for (TControl* child : children) {
    if (std::find(controls_.begin(), controls_.end(), child) == controls_.end()) continue;
    child->Perform(message);
    if (message.Result != 0) return;
  }
}

// ---- Tab order

int TWinControl::TabOrder() const {
  if (ComponentState().Contains(TComponentState::csLoading) && loadedTabOrder_ >= 0) return loadedTabOrder_;
  if (!parent_) return -1;
  auto it = std::find(parent_->tabList_.begin(), parent_->tabList_.end(), this);
  return it == parent_->tabList_.end() ? -1 : static_cast<int>(it - parent_->tabList_.begin());
}

void TWinControl::SetTabOrder(int value) {
  // While a description is read the siblings are not all there yet: the
  // parent sorts them once it is loaded.
  if (ComponentState().Contains(TComponentState::csLoading)) {
    loadedTabOrder_ = value;
    return;
  }
  if (!parent_) return;
  auto& list = parent_->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  int count = static_cast<int>(list.size());
  if (value < 0 || value >= count) value = count - 1;
  list.erase(it);
  list.insert(list.begin() + value, this);
}

void TWinControl::FixupTabList() {
  auto key = [](const TWinControl* c) { return c->loadedTabOrder_ < 0 ? INT_MAX : c->loadedTabOrder_; };
  std::stable_sort(tabList_.begin(), tabList_.end(),
                   [&](const TWinControl* a, const TWinControl* b) { return key(a) < key(b); });
  for (TWinControl* child : tabList_) child->loadedTabOrder_ = -1;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tabList_) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const std::size_t count = list.size();
  auto found = std::find(list.begin(), list.end(), current);
  std::size_t start = found != list.end() ? static_cast<std::size_t>(found - list.begin())
                                          : (goForward ? count - 1 : 0);
  std::size_t i = start;
  do {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* candidate = list[i];
    if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop()) &&
        (!checkParent || candidate->Parent() == this)) {
      return candidate;
    }
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

void TWinControl::WMSetFocus(TMessage& message) {
  DefWndProc(message);
  if (ComponentState().Contains(TComponentState::csDestroying)) return;
  if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
}

void TWinControl::DoEnter() { OnEnter(this); }
void TWinControl::DoExit() { OnExit(this); }

// ---- the form

bool TCustomForm::Active() const {
  HWND window = HandleIfAllocated();
  return window && ::GetActiveWindow() == window;
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (activeControl_ == control) return;
  bool loading = ComponentState().Contains(TComponentState::csLoading);
  if (control && (control == this || GetParentForm(control) != this || (!loading && !control->CanFocus()))) {
    throw EInvalidOperation(kCannotFocus);
  }
  activeControl_ = control;
  if (!loading && Active()) SetWindowFocus();
}

void TCustomForm::FocusControl(TWinControl* control) {
  bool wasActive = Active();
  SetActiveControl(control);
  if (!wasActive) SetFocus();
}

void TCustomForm::SetFocus() {
  if (Active()) return;
  if (!Visible() || !Enabled()) throw EInvalidOperation(kCannotFocus);
  SetWindowFocus();
}

void TCustomForm::SetWindowFocus() {
  if (!HandleAllocated() || ::IsIconic(HandleIfAllocated())) return;
  TWinControl* target = activeControl_ && activeControl_->CanFocus() ? activeControl_ : this;
  ::SetFocus(target->Handle());
}

void TCustomForm::ChooseFirstActiveControl() {
  if (!activeControl_) activeControl_ = FindNextControl(nullptr, true, true, false);
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
  // A form on its way out sends no notices: its controls are going.
  if (ComponentState().Contains(TComponentState::csDestroying)) return false;
  if (control != this) activeControl_ = control;
  // A notice handler that focuses again must not start a second walk.
  if (focusing_) return false;
  focusing_ = true;
  struct TReset {
    bool& flag;
    ~TReset() { flag = false; }
  } reset{focusing_};
  if (!focusedControl_) focusedControl_ = this;
  if (focusedControl_ == control) return true;
  while (focusedControl_ && !focusedControl_->ContainsControl(control)) {
    TWinControl* leaving = focusedControl_;
    focusedControl_ = leaving->Parent();
    if (!SendFocusMessage(*leaving, CM_EXIT)) return false;
  }
  while (focusedControl_ != control) {
    TWinControl* entering = control;
    while (entering->Parent() != focusedControl_) entering = entering->Parent();
    focusedControl_ = entering;
    if (!SendFocusMessage(*entering, CM_ENTER)) return false;
  }
  NotifyTree(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control));
  return true;
}

void TCustomForm::WMActivate(TMessage& message) {
  bool activating = LOWORD(message.WParam) != WA_INACTIVE;
  bool minimized = HIWORD(message.WParam) != 0;
  if (activating && !minimized) {
    // The focus goes back where it was, or to the first tab stop.
    ChooseFirstActiveControl();
    SetWindowFocus();
    message.Result = 0;
    return;
  }
  DefWndProc(message);
}

void TCustomForm::CMDialogKey(TMessage& message) {
  if (::GetKeyState(VK_MENU) >= 0) {
    switch (message.WParam) {
      case VK_TAB:
        if (::GetKeyState(VK_CONTROL) < 0) break;
        SelectNext(activeControl_, ::GetKeyState(VK_SHIFT) >= 0, true);
        message.Result = 1;
        return;
      case VK_LEFT:
      case VK_RIGHT:
      case VK_UP:
      case VK_DOWN:
        // Arrows move among the siblings of the focused control.
        if (activeControl_ && activeControl_->Parent()) {
          activeControl_->Parent()->SelectNext(activeControl_,
                                               message.WParam == VK_RIGHT || message.WParam == VK_DOWN, false);
          message.Result = 1;
        }
        return;
      default: break;
    }
  }
  // Enter, Escape and the rest: the controls' turn (default and cancel buttons).
  Broadcast(message);
}

void TCustomForm::MouseWheelHandler(TMessage& message) {
  if (focusedControl_) {
    message.Result = focusedControl_->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
    return;
  }
  inherited::MouseWheelHandler(message);
}

void TCustomForm::DefocusControl(TWinControl* control, bool removing) {
  if (removing && control->ContainsControl(focusedControl_)) focusedControl_ = control->Parent();
  if (control->ContainsControl(activeControl_)) {
    activeControl_ = nullptr;
    if (!ComponentState().Contains(TComponentState::csDestroying) && Active()) SetWindowFocus();
  }
}

}  // namespace kestrune
