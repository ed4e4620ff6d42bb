#pragma once
// Actions: one command (its caption, checked and enabled state, shortcut ...)
// that several clients, menu items and controls, show and run. A client
// holds an action link; the action tells its links of every change, and each
// link passes on what the client still takes from the action (a property is
// linked while the client's value equals the action's).
//
// Running an action: its action list's OnExecute may handle it, else the
// action's own OnExecute. Updating (before a menu opens, when idle): the
// list's OnUpdate, else the action's OnUpdate.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/core/ShortCuts.h"

namespace kestrune {

class TBasicAction;
class TCustomActionList;

// The client's end of the link to an action. Changes of the action reach
// OnChange (with the action as sender).
class TBasicActionLink {
public:
  explicit TBasicActionLink(TObject* client) : client_(client) {}
  virtual ~TBasicActionLink();
  TBasicActionLink(const TBasicActionLink&) = delete;
  TBasicActionLink& operator=(const TBasicActionLink&) = delete;

  TObject* Client() const { return client_; }
  TBasicAction* Action() const { return action_; }
  virtual void SetAction(TBasicAction* value);
  // Runs the action for the client; false when nobody handled it.
  virtual bool Execute(TComponent* target = nullptr);
  virtual bool Update();

  TNotifyEvent OnChange;

protected:
  friend class TBasicAction;
  virtual void Change();
  // The action's execute handler changed; clients that run it directly care.
  virtual void SetOnExecute(const TNotifyEvent&) {}

  TObject* client_;
  TBasicAction* action_ = nullptr;
};

class TBasicAction : public TComponent {
  KESTRUNE_CLASS(TBasicAction, TComponent)
public:
  explicit TBasicAction(TComponent* owner);
  ~TBasicAction() override;

  // Runs OnExecute; true when there was one.
  virtual bool Execute();
  // Runs OnUpdate; true when there was one.
  virtual bool Update();
  virtual bool HandlesTarget(TObject*) { return false; }
  virtual void UpdateTarget(TObject*) {}
  virtual void ExecuteTarget(TObject*) {}

  // The client that ran the action last (cleared when it goes).
  TComponent* ActionComponent() const { return actionComponent_; }
  void SetActionComponent(TComponent* value);

  const TNotifyEvent& OnExecute() const { return onExecute_; }
  void SetOnExecute(const TNotifyEvent& value);
  TNotifyEvent OnUpdate;

  void RegisterChanges(TBasicActionLink& link);
  void UnRegisterChanges(TBasicActionLink& link);
  int ClientCount() const { return static_cast<int>(clients_.size()); }

  static void DescribeProperties(TPropertyList& list);
  void Notification(TComponent* component, TOperation operation) override;

protected:
  // Tells every link that the action changed.
  void Change();
  // The links as they are now: a handler may add or remove links meanwhile.
  std::vector<TBasicActionLink*> Clients() const { return clients_; }
  bool IsClient(const TBasicActionLink* link) const;

private:
  std::vector<TBasicActionLink*> clients_;
  TComponent* actionComponent_ = nullptr;
  TNotifyEvent onExecute_;
};

// An action that belongs to an action list (its parent in descriptions).
class TContainedAction : public TBasicAction {
  KESTRUNE_CLASS(TContainedAction, TBasicAction)
public:
  explicit TContainedAction(TComponent* owner);
  ~TContainedAction() override;

  TCustomActionList* ActionList() const { return actionList_; }
  void SetActionList(TCustomActionList* value);
  const std::string& Category() const { return category_; }
  void SetCategory(const std::string& value);
  // The position in the action list, or -1.
  int Index() const;
  void SetIndex(int value);

  bool Execute() override;
  bool Update() override;

  bool HasParent() const override { return actionList_ != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  static void DescribeProperties(TPropertyList& list);

protected:
  // Leaves the action list while whole (the list's OnChange may look at it).
  void BeforeDestruction() override;

private:
  friend class TCustomActionList;
  TCustomActionList* actionList_ = nullptr;
  std::string category_;
};

// The properties an action gives its clients.
class TCustomAction : public TContainedAction {
  KESTRUNE_CLASS(TCustomAction, TContainedAction)
public:
  explicit TCustomAction(TComponent* owner);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  bool Checked() const { return checked_; }
  // Checking an action of a group (GroupIndex > 0) unchecks the others of
  // the same list and group.
  void SetChecked(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut value);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value);
  // Executing toggles Checked (a grouped action only checks itself).
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool value);
  // Update disables an action that has no execute handler (its own or its list's).
  bool DisableIfNoHandler() const { return disableIfNoHandler_; }
  void SetDisableIfNoHandler(bool value) { disableIfNoHandler_ = value; }

  bool Execute() override;
  bool Update() override;

  static void DescribeProperties(TPropertyList& list);

private:
  template <typename V, typename Apply>
  void ChangeProperty(V& field, const V& value, Apply apply);
  void UncheckGroup();

  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
  int imageIndex_ = -1;
  TShortCut shortCut_ = 0;
  int helpContext_ = 0;
  int groupIndex_ = 0;
  bool autoCheck_ = false;
  bool disableIfNoHandler_ = true;
  bool checking_ = false;
};

class TAction : public TCustomAction {
  KESTRUNE_CLASS(TAction, TCustomAction)
public:
  explicit TAction(TComponent* owner) : TCustomAction(owner) {}
};

// What a client with a TCustomAction takes from it. Each IsXLinked says
// whether the client's X follows the action; each SetX passes a new value to
// a client whose X is linked. The client's link class overrides both.
class TActionLink : public TBasicActionLink {
public:
  using TBasicActionLink::TBasicActionLink;

  virtual bool IsCaptionLinked() const { return CustomAction() != nullptr; }
  virtual bool IsCheckedLinked() const { return CustomAction() != nullptr; }
  virtual bool IsEnabledLinked() const { return CustomAction() != nullptr; }
  virtual bool IsHelpContextLinked() const { return CustomAction() != nullptr; }
  virtual bool IsHintLinked() const { return CustomAction() != nullptr; }
  virtual bool IsGroupIndexLinked() const { return CustomAction() != nullptr; }
  virtual bool IsImageIndexLinked() const { return CustomAction() != nullptr; }
  virtual bool IsShortCutLinked() const { return CustomAction() != nullptr; }
  virtual bool IsVisibleLinked() const { return CustomAction() != nullptr; }
  virtual bool IsOnExecuteLinked() const { return action_ != nullptr; }

  virtual void SetCaption(const std::string&) {}
  virtual void SetChecked(bool) {}
  virtual void SetEnabled(bool) {}
  virtual void SetHelpContext(int) {}
  virtual void SetHint(const std::string&) {}
  virtual void SetImageIndex(int) {}
  virtual void SetShortCut(TShortCut) {}
  virtual void SetVisible(bool) {}

protected:
  TCustomAction* CustomAction() const;
};

// What a client's click runs: its own OnClick when that is not the action's
// handler, else the action (executed for the client), else OnClick.
void RunClientClick(TComponent& client, const TNotifyEvent& onClick, TBasicActionLink* link);

// Points a client's action link at value: the link is made on first use and
// freed with no action; with an action the client hears of its changes
// through onChange and of its freeing as a free-notification subscriber.
// True when the client now has an action, whose properties it then takes.
template <typename Link, typename Client>
bool LinkClientAction(Client& client, std::unique_ptr<Link>& link, TBasicAction* value, TNotifyEvent onChange) {
  if (!value) {
    link.reset();
    return false;
  }
  if (!link) link = std::make_unique<Link>(&client);
  link->SetAction(value);
  link->OnChange = onChange;
  value->FreeNotification(&client);
  return true;
}

enum class TActionListState { asNormal, asSuspended };
const TEnumInfo& EnumTypeInfo(TActionListState);

// (action, handled): set handled to stop the action's own handler.
using TActionEvent = TEvent<TBasicAction*, bool&>;

class TCustomActionList : public TComponent {
  KESTRUNE_CLASS(TCustomActionList, TComponent)
public:
  explicit TCustomActionList(TComponent* owner);
  // Frees its actions, as their container.
  ~TCustomActionList() override;

  int ActionCount() const { return static_cast<int>(actions_.size()); }
  // nullptr outside 0 .. ActionCount() - 1.
  TContainedAction* Actions(int index) const;
  int IndexOfAction(const TContainedAction* action) const;

  // True when OnExecute (OnUpdate) handled the action; a suspended list
  // handles nothing and runs nothing.
  virtual bool ExecuteAction(TBasicAction* action);
  virtual bool UpdateAction(TBasicAction* action);
  // Updates every action (idle time, before a menu opens).
  void UpdateActions();

  TActionListState State() const { return state_; }
  void SetState(TActionListState value) { state_ = value; }

  TActionEvent OnExecute;
  TActionEvent OnUpdate;
  TNotifyEvent OnChange;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  static void DescribeProperties(TPropertyList& list);

protected:
  // Frees the actions while the list is whole.
  void BeforeDestruction() override;

private:
  friend class TContainedAction;
  void AddAction(TContainedAction& action);
  void RemoveAction(TContainedAction& action);
  void MoveAction(TContainedAction& action, int index);
  void Changed();

  std::vector<TContainedAction*> actions_;
  TActionListState state_ = TActionListState::asNormal;
};

class TActionList : public TCustomActionList {
  KESTRUNE_CLASS(TActionList, TCustomActionList)
public:
  explicit TActionList(TComponent* owner) : TCustomActionList(owner) {}
};

}  // namespace kestrune
