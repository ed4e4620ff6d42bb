#pragma once
// TTeItem: the item tree of the themed menus (menu bars, pop-up menus, the
// skinned form's system and tray menus), its portable part. An item is a
// component with a parent item and an ordered list of children; a caption
// "-" makes a separator, "&" marks the next character as the accelerator
// and "&&" stands for a plain "&".
//
// Items are registered by a number while they live, so that a posted click
// names its item by number and a click for an item gone meanwhile finds
// nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ClientActionLink.h"
#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Geometry.h"
#include "framework/core/ShortCuts.h"

namespace kestrune {

// Inserting an item that has a parent already, or into itself or one of its
// own children.
class EKsItemError : public Exception {
public:
  using Exception::Exception;
};

// What a menu-bar item stands for: an ordinary item, or one of the extra
// buttons of a maximized MDI child.
enum class TTeItemKind : std::uint8_t { kikNormal, kikClose, kikRestore, kikMinimize, kikWindowIcon };

class TTeItem;

// The link through which an item shows and runs an action.
class TTeItemActionLink : public TClientActionLink<TTeItem> {
public:
  using TClientActionLink::TClientActionLink;
};

class TTeItem : public TComponent {
  KESTRUNE_CLASS(TTeItem, TComponent)
public:
  explicit TTeItem(TComponent* owner);
  ~TTeItem() override;

  static void DescribeProperties(TPropertyList& list);
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

  // ---- the tree
  int Count() const { return static_cast<int>(items_.size()); }
  // nullptr outside 0 .. Count() - 1.
  TTeItem* Items(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : nullptr;
  }
  TTeItem* Parent() const { return parent_; }
  TTeItem* Root();
  // Throws EKsItemError for an item with a parent, this item or one of its
  // parents; the index is clamped to 0 .. Count().
  void Add(TTeItem* item) { Insert(Count(), item); }
  void Insert(int index, TTeItem* item);
  // Takes the item out (the caller or its owner frees it).
  void Delete(int index);
  void Remove(TTeItem* item) { Delete(IndexOf(item)); }
  // Frees every child.
  void Clear();
  int IndexOf(const TTeItem* item) const;
  // The position among the parent's children, or -1.
  int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
  // Raised by every change of the tree below this root (children added,
  // removed or freed): a search that clicked its way down finds out whether
  // the tree it walked is still the same.
  std::uint64_t TreeVersion() const { return treeVersion_; }

  // How item trees are read back: the item leaves its parent item, then an
  // item parent adds it last, any other component is asked through the
  // registry of item containers.
  void SetParentComponent(TComponent* parent) override;
  // A first-level item's parent in descriptions is its container (the owner
  // of the root item), any other item's its parent item.
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  // Writes the children the root owns inside this item.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  // ---- properties
  // Caption, checked, enabled, hint, help context, image index, shortcut,
  // visibility and the click handler follow a linked action, and are then
  // not written to descriptions.
  TBasicAction* Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }
  void SetAction(TBasicAction* value);
  TTeItemActionLink* ActionLink() const { return actionLink_.get(); }
  // The image list the item's ImageIndex picks from (a platform image list
  // where there is one); nullptr for none.
  TComponent* Images() const { return images_; }
  void SetImages(TComponent* value);
  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string value);
  // The caption as shown and measured (accelerator marks taken out), and the
  // shortcut's text ("Alt+F4"; empty without one): kept with the values, as
  // every layout and paint of a menu asks for them.
  const std::u16string& DisplayText() const { return displayText_; }
  const std::u16string& ShortCutText() const { return shortCutText_; }
  bool IsSeparator() const { return separator_; }
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string value) { hint_ = std::move(value); }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);
  bool Scrolled() const { return scrolled_; }
  void SetScrolled(bool value);
  int ScrollCount() const { return scrollCount_; }
  void SetScrollCount(int value);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut value);
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(std::string value) { themeObject_ = std::move(value); }
  TTeItemKind Kind() const { return kind_; }
  void SetKind(TTeItemKind value) { kind_ = value; }
  // The first child shown while Scrolled.
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int value) { topIndex_ = value; }
  // The item's place in its view.
  const TRect& ItemRect() const { return rect_; }
  void SetItemRect(const TRect& value) { rect_ = value; }

  // The first visible child whose caption marks ch (ignoring case) as its
  // accelerator; "&&" marks nothing.
  TTeItem* FindAccelerator(char16_t ch) const;

  // Whether choosing the item runs a click: not for a separator, an item
  // with children or a disabled item (the menu then stays open).
  bool ClickRuns() const { return !separator_ && items_.empty() && enabled_; }
  // What choosing the item runs: its own OnClick when that is not its
  // action's handler, else the action (executed for the item), else OnClick.
  void RunClick();
  // Lets the linked action update itself (before a menu shows the item).
  void InitiateAction();

  // The item's number in the registry of live items; never 0.
  std::uint32_t Id() const { return id_; }
  // The live item with that number, or nullptr (also for 0 and numbers of
  // items freed).
  static TTeItem* FindLive(std::uint32_t id);

  TNotifyEvent OnClick;
  TNotifyEvent OnBeforeDropDown;
  // The item changed (children or properties); the root hears every change
  // of its tree as well.
  TNotifyEvent OnChange;

protected:
  void BeforeDestruction() override;
  virtual void Changed();

private:
  void DoActionChange(TObject* sender);
  // Takes the action's properties; while loading (checkDefaults) only those
  // the description left at their defaults.
  void ActionChange(TObject* sender, bool checkDefaults);
  bool IsCaptionStored() const;
  bool IsCheckedStored() const;
  bool IsEnabledStored() const;
  bool IsHelpContextStored() const;
  bool IsHintStored() const;
  bool IsImageIndexStored() const;
  bool IsShortCutStored() const;
  bool IsVisibleStored() const;
  bool IsOnClickStored() const;

  template <typename V>
  void ChangeField(V& field, const V& value);
  void TreeChanged();

  // What every layout and paint reads first, kept together.
  std::u16string displayText_;
  std::u16string shortCutText_;
  TRect rect_{};
  bool visible_ = true;
  bool separator_ = false;
  bool enabled_ = true;
  TTeItemKind kind_ = TTeItemKind::kikNormal;
  int imageIndex_ = -1;

  TTeItem* parent_ = nullptr;
  std::vector<TTeItem*> items_;
  std::uint64_t treeVersion_ = 0;
  std::u16string caption_;
  bool checked_ = false;
  std::string hint_;
  int helpContext_ = 0;
  bool scrolled_ = false;
  int scrollCount_ = 0;
  TShortCut shortCut_ = scNone;
  std::string themeObject_ = "default";
  int topIndex_ = 0;
  std::uint32_t id_ = 0;
  std::unique_ptr<TTeItemActionLink> actionLink_;
  TComponent* images_ = nullptr;
};

// How the item's action link reads and sets its caption (the action's is
// UTF-8).
std::string ActionCaptionOf(const TTeItem& item);
void SetActionCaption(TTeItem& item, const std::string& value);

// Lets the actions of a parent's children update themselves, before the
// children show.
void InitiateActions(TTeItem& parent);

// The accelerator a caption marks (the character after a single "&"), or 0.
char16_t AcceleratorOf(std::u16string_view caption);
// The caption as shown: "&x" becomes "x", "&&" becomes "&".
std::u16string DisplayCaption(std::u16string_view caption);
// Two characters equal ignoring case (ASCII and Latin-1 letters).
bool SameAccelerator(char16_t a, char16_t b);

// Before a pop-up opens: separators made visible, then hidden where they
// would stand first, last, or after another visible separator or nothing
// visible; "A - - B -" shows as "A - B".
void ReduceLines(TTeItem& parent);

// The next (forward) or previous visible child that is not a separator,
// wrapping round, from index from (-1: from before the first); -1 when a
// full turn finds none (no children, separators only, all hidden).
int StepItem(const TTeItem& parent, int from, bool forward);

// In a scrolled view showing count children from the top index: the top
// index that shows the child at index (wrapping to either end).
int TopIndexShowing(const TTeItem& parent, int index, int count);

// The first item of the tree (depth first, root excluded) with that
// shortcut, or nullptr.
TTeItem* FindShortCutItem(TTeItem& root, TShortCut shortCut);

}  // namespace kestrune
