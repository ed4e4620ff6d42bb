#pragma once
// The menu item tree of popup and main menus. Every item is a component
// (normally owned by the form) with a parent item; a menu (TMenu) holds the
// root item, whose children are the menu's top-level items. In descriptions
// the items are written inside their menu, each inside its parent.
//
// An item whose caption is "-" is a separator; "&" marks the next character
// as the item's accelerator ("&&" is a plain "&"). A change anywhere in the
// tree reaches the menu (MenuChanged), which keeps its platform menu in step.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Actions.h"
#include "framework/core/ClientActionLink.h"
#include "framework/core/Component.h"
#include "framework/core/ControlText.h"
#include "framework/core/Event.h"
#include "framework/core/ShortCuts.h"

namespace kestrune {

class TMenu;
class TMenuItem;

// Inserting an item that has a parent already, or an item into itself.
class EMenuError : public Exception {
public:
  using Exception::Exception;
};

enum class TMenuBreak { mbNone, mbBreak, mbBarBreak };
const TEnumInfo& EnumTypeInfo(TMenuBreak);

inline constexpr std::string_view cLineCaption = "-";


class TMenuActionLink : public TClientActionLink<TMenuItem> {
public:
  explicit TMenuActionLink(TMenuItem* client) : TClientActionLink(client) {}

  bool IsGroupIndexLinked() const override;
};

class TMenuItem : public TComponent {
  KESTRUNE_CLASS(TMenuItem, TComponent)
public:
  explicit TMenuItem(TComponent* owner);
  // Leaves its parent and frees its sub-items.
  ~TMenuItem() override;

  static void DescribeProperties(TPropertyList& list);

  // ---- the tree
  int Count() const { return static_cast<int>(items_.size()); }
  // nullptr outside 0 .. Count() - 1.
  TMenuItem* Items(int index) const;
  TMenuItem* Parent() const { return parent_; }
  // The menu whose tree holds this item, or nullptr.
  TMenu* GetParentMenu() const;
  // Throws EMenuError for an item that has a parent or is this item or one
  // of its parents; the index is clamped to 0 .. Count().
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Takes the item out of the tree (the caller then frees it).
  void Delete(int index);
  void Remove(TMenuItem* item);
  // Frees every sub-item.
  void Clear();
  int IndexOf(const TMenuItem* item) const;
  // The position among its parent's items, or -1.
  int MenuIndex() const;
  void SetMenuIndex(int value);
  // The first sub-item whose caption, without accelerator marks, is caption
  // (ignoring ASCII case).
  TMenuItem* Find(std::string_view caption) const;
  bool IsLine() const { return caption_ == cLineCaption; }

  // The command number of the item in a platform menu, unique in the process.
  std::uint16_t Command() const { return command_; }
  // The item with that command number in this item's tree, or nullptr.
  TMenuItem* FindCommand(std::uint16_t command);
  // The first item of the tree (depth first) with that shortcut, or nullptr.
  TMenuItem* FindShortCut(TShortCut shortCut);

  // Runs the item: nothing when disabled; toggles Checked when AutoCheck;
  // then OnClick, or the action when the item has one and OnClick is not
  // the action's own handler.
  virtual void Click();
  // Lets the item's action set the item's state (before a menu shows it).
  virtual void InitiateAction();

  // ---- properties
  TBasicAction* Action() const;
  void SetAction(TBasicAction* value);
  TMenuActionLink* ActionLink() const { return actionLink_.get(); }
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool value);
  TMenuBreak Break() const { return break_; }
  void SetBreak(TMenuBreak value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  bool Checked() const { return checked_; }
  // Checking a radio item unchecks its radio siblings of the same group.
  void SetChecked(bool value);
  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool value);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  TNotifyEvent OnClick;

  // ---- descriptions
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

protected:
  friend class TMenu;
  friend class TMenuActionLink;
  // Leaves the action, the parent item and frees the sub-items while whole:
  // the parent and the menu hear of the change from a complete item.
  void BeforeDestruction() override;
  // Takes the action's properties; with checkDefaults only those still at
  // their default (while a description is read).
  virtual void ActionChange(TObject* sender, bool checkDefaults);
  // Tells the menu that the item (rebuild: or the tree's shape) changed.
  virtual void MenuChanged(bool rebuild);

private:
  template <typename V>
  void ChangeField(V& field, const V& value, bool rebuild);
  void DoActionChange(TObject* sender);
  void TurnSiblingsOff();
  bool IsCaptionStored() const;
  bool IsCheckedStored() const;
  bool IsEnabledStored() const;
  bool IsHelpContextStored() const;
  bool IsHintStored() const;
  bool IsImageIndexStored() const;
  bool IsShortCutStored() const;
  bool IsVisibleStored() const;
  bool IsOnClickStored() const;

  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on a menu's root item only
  std::vector<TMenuItem*> items_;
  std::uint16_t command_;
  std::unique_ptr<TMenuActionLink> actionLink_;
  bool autoCheck_ = false;
  TMenuBreak break_ = TMenuBreak::mbNone;
  std::string caption_;
  bool checked_ = false;
  bool default_ = false;
  bool enabled_ = true;
  int groupIndex_ = 0;
  int helpContext_ = 0;
  std::string hint_;
  int imageIndex_ = -1;
  bool radioItem_ = false;
  TShortCut shortCut_ = 0;
  bool visible_ = true;
};

// How the item's action link reads and sets its caption.
inline const std::string& ActionCaptionOf(const TMenuItem& item) { return item.Caption(); }
inline void SetActionCaption(TMenuItem& item, const std::string& value) { item.SetCaption(value); }

// The top-level items a menu bar shows with the items of another menu
// merged in (merged may be null: the bar's own items). Merging goes by
// GroupIndex: the merged menu's items of a group the bar has replace all the
// bar's items of that group, in their place; those of a group the bar lacks
// go in before the first bar item of a higher group. Each list keeps its own
// order (menus are laid out with their groups ascending); sub-items travel
// with their top-level item. Hidden items take part like the others.
std::vector<TMenuItem*> MergeMenuItems(const TMenuItem& items, const TMenuItem* merged);

// (menu, the item that changed or nullptr, whether the tree's shape changed)
using TMenuChangeEvent = TEvent<TObject*, TMenuItem*, bool>;

// The base of popup and main menus: the root item and change notification.
class TMenu : public TComponent {
  KESTRUNE_CLASS(TMenu, TComponent)
public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  static void DescribeProperties(TPropertyList& list);

  TMenuItem* Items() const { return items_.get(); }
  // Clicks the item with that command number; false when there is none.
  bool DispatchCommand(std::uint16_t command);
  // Clicks the first item with that shortcut, after its parents (each
  // stopping the walk when disabled); false when no item has it.
  virtual bool IsShortCut(TShortCut shortCut);

  TMenuChangeEvent OnChange;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

protected:
  friend class TMenuItem;
  virtual void MenuChanged(TMenuItem* source, bool rebuild);
  // Frees the item tree while the menu is whole.
  void BeforeDestruction() override;

private:
  std::unique_ptr<TMenuItem> items_;
};

}  // namespace kestrune
