/*
 * Implements actions, the links that tie clients to them, and action lists. A link registers with
 * its action, which keeps raw pointers in clients_; on each change the action walks a copy and
 * calls back only the links still registered, because a callback may add or remove links. A
 * contained action joins or leaves a list only through the list's AddAction and RemoveAction,
 * which set actionList_ and fire the list's OnChange. Execute and Update first offer the call to
 * the list's handlers, which may claim it, and only then run the action's own handlers.
 */
#include "framework/core/Actions.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TBasicAction)
KESTRUNE_IMPLEMENT_CLASS(TContainedAction)
KESTRUNE_IMPLEMENT_CLASS(TCustomAction)
KESTRUNE_IMPLEMENT_CLASS(TAction)
KESTRUNE_IMPLEMENT_CLASS(TCustomActionList)
KESTRUNE_IMPLEMENT_CLASS(TActionList)

const TEnumInfo& EnumTypeInfo(TActionListState) {
  static const TEnumInfo info("TActionListState", {"asNormal", "asSuspended"});
  return info;
}

// ---- links

TBasicActionLink::~TBasicActionLink() {
  // Unregisters so the action keeps no pointer to a destroyed link.
  if (action_) action_->UnRegisterChanges(*this);
}

void TBasicActionLink::SetAction(TBasicAction* value) {
  // The same action again does nothing, so the link is not unregistered and registered again.
  if (value == action_) return;
  if (action_) action_->UnRegisterChanges(*this);
  action_ = value;
  if (action_) action_->RegisterChanges(*this);
}

bool TBasicActionLink::Execute(TComponent* target) {
  if (!action_) return false;
  // Records the target as the action's component before running; Notification clears it when that
  // component is removed.
  action_->SetActionComponent(target);
  return action_->Execute();
}

// False with no action, else whatever the action's Update reports.
bool TBasicActionLink::Update() { return action_ && action_->Update(); }

void TBasicActionLink::Change() { OnChange(action_); }

TCustomAction* TActionLink::CustomAction() const { return dynamic_cast<TCustomAction*>(action_); }

// ---- TBasicAction

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

TBasicAction::~TBasicAction() {
  // The clients learn through their free notification; their links must not
  // come back to an action that is gone.
  for (TBasicActionLink* link : clients_) link->action_ = nullptr;
  clients_.clear();
}

void TBasicAction::DescribeProperties(TPropertyList& list) {
  list.Event("OnExecute", &TBasicAction::OnExecute, &TBasicAction::SetOnExecute);
  list.Event("OnUpdate", &TBasicAction::OnUpdate);
}

bool TBasicAction::Execute() {
  // No handler counts as not handled, so callers can fall back.
  if (!onExecute_) return false;
  onExecute_(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::SetActionComponent(TComponent* value) {
  ReplaceReference(*this, actionComponent_, value);
}

void TBasicAction::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component == actionComponent_) actionComponent_ = nullptr;
}

void TBasicAction::SetOnExecute(const TNotifyEvent& value) {
  if (value == onExecute_) return;
  // Links hear of the new handler while onExecute_ still holds the old one.
  for (TBasicActionLink* link : Clients()) {
    if (IsClient(link)) link->SetOnExecute(value);
  }
  onExecute_ = value;
  Change();
}

void TBasicAction::RegisterChanges(TBasicActionLink& link) {
  // Registering a link twice keeps one entry; setting action_ here attaches the link even when
  // RegisterChanges is called directly.
  if (!IsClient(&link)) clients_.push_back(&link);
  link.action_ = this;
}

void TBasicAction::UnRegisterChanges(TBasicActionLink& link) {
  // Removes every entry of the link; action_ is cleared only if it still points here, so a link
  // already moved to another action keeps that one.
  std::erase(clients_, &link);
  if (link.action_ == this) link.action_ = nullptr;
}

bool TBasicAction::IsClient(const TBasicActionLink* link) const {
  return std::find(clients_.begin(), clients_.end(), link) != clients_.end();
}

void TBasicAction::Change() {
  // Walks a snapshot; IsClient skips links that an earlier link's Change unregistered.
  for (TBasicActionLink* link : Clients()) {
    if (IsClient(link)) link->Change();
  }
}

// ---- TContainedAction

TContainedAction::TContainedAction(TComponent* owner) : TBasicAction(owner) {}

TContainedAction::~TContainedAction() { BeginDestruction(); }

void TContainedAction::BeforeDestruction() {
  SetActionList(nullptr);
  inherited::BeforeDestruction();
}

void TContainedAction::DescribeProperties(TPropertyList& list) {
  list.String("Category", &TContainedAction::Category, &TContainedAction::SetCategory).Default(std::string());
}

void TContainedAction::SetActionList(TCustomActionList* value) {
  // The list's AddAction and RemoveAction set actionList_, so this method does not assign it
  // itself.
  if (value == actionList_) return;
  if (actionList_) actionList_->RemoveAction(*this);
  if (value) value->AddAction(*this);
}

void TContainedAction::SetCategory(const std::string& value) {
  if (value == category_) return;
  category_ = value;
  // A category change reaches the list's OnChange only; the links are not told.
  if (actionList_) actionList_->Changed();
}

int TContainedAction::Index() const { return actionList_ ? actionList_->IndexOfAction(this) : -1; }

void TContainedAction::SetIndex(int value) {
  if (actionList_) actionList_->MoveAction(*this, value);
}

TComponent* TContainedAction::GetParentComponent() const { return actionList_; }

void TContainedAction::SetParentComponent(TComponent* parent) {
  if (auto* list = dynamic_cast<TCustomActionList*>(parent)) SetActionList(list);
}

bool TContainedAction::Execute() {
  // A suspended list, or a list OnExecute that sets handled, claims the call; only otherwise does
  // the action's own OnExecute run.
  if (actionList_ && actionList_->ExecuteAction(this)) return true;
  return inherited::Execute();
}

bool TContainedAction::Update() {
  // Same order for updating: the list's OnUpdate first, then the action's.
  if (actionList_ && actionList_->UpdateAction(this)) return true;
  return inherited::Update();
}

// ---- TCustomAction

TCustomAction::TCustomAction(TComponent* owner) : TContainedAction(owner) {}

void TCustomAction::DescribeProperties(TPropertyList& list) {
  list.Bool("AutoCheck", &TCustomAction::AutoCheck, &TCustomAction::SetAutoCheck).Default(false);
  list.String("Caption", &TCustomAction::Caption, &TCustomAction::SetCaption).Default(std::string());
  list.Bool("Checked", &TCustomAction::Checked, &TCustomAction::SetChecked).Default(false);
  list.Bool("DisableIfNoHandler", &TCustomAction::DisableIfNoHandler, &TCustomAction::SetDisableIfNoHandler)
      .Default(true);
  list.Bool("Enabled", &TCustomAction::Enabled, &TCustomAction::SetEnabled).Default(true);
  list.Int("GroupIndex", &TCustomAction::GroupIndex, &TCustomAction::SetGroupIndex).Default(0);
  list.Int("HelpContext", &TCustomAction::HelpContext, &TCustomAction::SetHelpContext).Default(0);
  list.String("Hint", &TCustomAction::Hint, &TCustomAction::SetHint).Default(std::string());
  list.Int("ImageIndex", &TCustomAction::ImageIndex, &TCustomAction::SetImageIndex).Default(-1);
  list.Int("ShortCut", &TCustomAction::ShortCut, &TCustomAction::SetShortCut).Default(TShortCut{0});
  list.Bool("Visible", &TCustomAction::Visible, &TCustomAction::SetVisible).Default(true);
}

// Linked clients take the value before the action does: a link compares the
// client's value with the action's old one to know whether it is linked.
template <typename V, typename Apply>
void TCustomAction::ChangeProperty(V& field, const V& value, Apply apply) {
  // An unchanged value calls no link and no Change.
  if (field == value) return;
  for (TBasicActionLink* link : Clients()) {
    if (!IsClient(link)) continue;
    // Only TActionLink links get the new value; other links only hear Change below.
    if (auto* actionLink = dynamic_cast<TActionLink*>(link)) apply(*actionLink, value);
  }
  field = value;
  Change();
}

void TCustomAction::SetCaption(const std::string& value) {
  ChangeProperty(caption_, value, [](TActionLink& link, const std::string& v) { link.SetCaption(v); });
}

void TCustomAction::SetChecked(bool value) {
  // checking_ blocks re-entry: a link or a group member setting Checked again during this call is
  // ignored.
  if (checking_ || value == checked_) return;
  checking_ = true;
  // The catch resets checking_ when a link or UncheckGroup throws, so later calls are not blocked.
  try {
    ChangeProperty(checked_, value, [](TActionLink& link, bool v) { link.SetChecked(v); });
    // The group is unchecked only after this action's value and its links are updated.
    if (value) UncheckGroup();
  } catch (...) {
    checking_ = false;
    throw;
  }
  checking_ = false;
}

void TCustomAction::UncheckGroup() {
  // A GroupIndex of 0 or below means no group, and an action outside a list has no group.
  if (groupIndex_ <= 0 || !ActionList()) return;
  for (int i = 0; i < ActionList()->ActionCount(); ++i) {
    auto* other = dynamic_cast<TCustomAction*>(ActionList()->Actions(i));
    // E.g. A, B and C in group 1 with B checked: checking A calls B->SetChecked(false) and
    // C->SetChecked(false); C is already unchecked and returns at once.
    if (other && other != this && other->groupIndex_ == groupIndex_) other->SetChecked(false);
  }
}

void TCustomAction::SetEnabled(bool value) {
  ChangeProperty(enabled_, value, [](TActionLink& link, bool v) { link.SetEnabled(v); });
}

void TCustomAction::SetVisible(bool value) {
  ChangeProperty(visible_, value, [](TActionLink& link, bool v) { link.SetVisible(v); });
}

void TCustomAction::SetHint(const std::string& value) {
  ChangeProperty(hint_, value, [](TActionLink& link, const std::string& v) { link.SetHint(v); });
}

void TCustomAction::SetImageIndex(int value) {
  ChangeProperty(imageIndex_, value, [](TActionLink& link, int v) { link.SetImageIndex(v); });
}

void TCustomAction::SetShortCut(TShortCut value) {
  ChangeProperty(shortCut_, value, [](TActionLink& link, TShortCut v) { link.SetShortCut(v); });
}

void TCustomAction::SetHelpContext(int value) {
  ChangeProperty(helpContext_, value, [](TActionLink& link, int v) { link.SetHelpContext(v); });
}

void TCustomAction::SetGroupIndex(int value) {
  if (value == groupIndex_) return;
  groupIndex_ = value;
  // Joining a group with a checked action in it: only one stays checked.
  if (checked_) UncheckGroup();
  Change();
}

void TCustomAction::SetAutoCheck(bool value) {
  if (value == autoCheck_) return;
  autoCheck_ = value;
  Change();
}

bool TCustomAction::Execute() {
  // A suspended list stops the run here, before Update, and reports false.
  if (ActionList() && ActionList()->State() == TActionListState::asSuspended) return false;
  // Update runs first so Enabled reflects the handlers now: with DisableIfNoHandler and no handler
  // anywhere, the action disables itself and the next line returns false.
  Update();
  if (!enabled_) return false;
  // An ungrouped action toggles; a grouped one only goes from unchecked to checked. E.g.
  // GroupIndex 2 and checked: stays checked; GroupIndex 0 and checked: becomes unchecked.
  if (autoCheck_ && (!checked_ || groupIndex_ == 0)) SetChecked(!checked_);
  return inherited::Execute();
}

bool TCustomAction::Update() {
  // A list or action OnUpdate took the update, so the handler check is skipped.
  if (inherited::Update()) return true;
  // An action whose list runs every action has a handler there. Update only
  // disables: an action switched off by its owner stays off.
  const bool handler = OnExecute().Assigned() || (ActionList() && ActionList()->OnExecute);
  if (disableIfNoHandler_ && !handler) SetEnabled(false);
  return false;
}

void RunClientClick(TComponent& client, const TNotifyEvent& onClick, TBasicActionLink* link) {
  TBasicAction* action = link ? link->Action() : nullptr;
  // An OnClick equal to the action's handler counts as the action's, so the action runs through
  // its link, and thus its list, rather than the handler being called directly.
  if (onClick && action && onClick != action->OnExecute()) {
    onClick(&client);
  } else if (action) {
    link->Execute(&client);
  } else {
    onClick(&client);
  }
}

// ---- TCustomActionList

TCustomActionList::TCustomActionList(TComponent* owner) : TComponent(owner) {}

TCustomActionList::~TCustomActionList() { BeginDestruction(); }

// Each deleted action leaves actions_ during its destruction, through BeforeDestruction and
// SetActionList(nullptr), which shrinks the vector for the next pass.
void TCustomActionList::BeforeDestruction() {
  while (!actions_.empty()) delete actions_.back();
  inherited::BeforeDestruction();
}

void TCustomActionList::DescribeProperties(TPropertyList& list) {
  list.Enum("State", &TCustomActionList::State, &TCustomActionList::SetState).Default(TActionListState::asNormal);
  list.Event("OnChange", &TCustomActionList::OnChange);
  list.Event("OnExecute", &TCustomActionList::OnExecute);
  list.Event("OnUpdate", &TCustomActionList::OnUpdate);
}

TContainedAction* TCustomActionList::Actions(int index) const {
  // Out-of-range indexes give nullptr rather than failing.
  if (index < 0 || index >= ActionCount()) return nullptr;
  return actions_[static_cast<std::size_t>(index)];
}

int TCustomActionList::IndexOfAction(const TContainedAction* action) const {
  auto it = std::find(actions_.begin(), actions_.end(), action);
  return it == actions_.end() ? -1 : static_cast<int>(it - actions_.begin());
}

void TCustomActionList::AddAction(TContainedAction& action) {
  // Appends with no duplicate check; SetActionList calls this only for a list the action is not
  // in.
  actions_.push_back(&action);
  action.actionList_ = this;
  Changed();
}

void TCustomActionList::RemoveAction(TContainedAction& action) {
  std::erase(actions_, &action);
  action.actionList_ = nullptr;
  Changed();
}

void TCustomActionList::MoveAction(TContainedAction& action, int index) {
  int current = IndexOfAction(&action);
  if (current < 0) return;
  // Out-of-range targets are clamped: with 3 actions, SetIndex(7) moves to 2 and SetIndex(-1) to
  // 0.
  index = std::clamp(index, 0, ActionCount() - 1);
  if (index == current) return;
  // Erasing first makes the insert index count without the action: [A,B,C] moving A to 2 gives
  // [B,C], then [B,C,A].
  actions_.erase(actions_.begin() + current);
  actions_.insert(actions_.begin() + index, &action);
  Changed();
}

void TCustomActionList::Changed() {
  // No OnChange while the list is being destroyed and its actions are freed one by one.
  if (!ComponentState().Contains(TComponentState::csDestroying)) OnChange(this);
}

bool TCustomActionList::ExecuteAction(TBasicAction* action) {
  // A suspended list reports handled without calling OnExecute, so the action's own handler is
  // skipped too.
  bool handled = state_ == TActionListState::asSuspended;
  if (!handled && OnExecute) OnExecute(action, handled);
  return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* action) {
  bool handled = state_ == TActionListState::asSuspended;
  if (!handled && OnUpdate) OnUpdate(action, handled);
  return handled;
}

void TCustomActionList::UpdateActions() {
  // An update handler may free actions: walk a copy and skip the gone ones.
  std::vector<TContainedAction*> actions = actions_;
  for (TContainedAction* action : actions) {
    if (IndexOfAction(action) >= 0) action->Update();
  }
}

void TCustomActionList::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TContainedAction* action : actions_) {
    // Reports only the actions whose owner is root.
    if (action->Owner() == root) proc(action);
  }
}

}  // namespace kestrune
