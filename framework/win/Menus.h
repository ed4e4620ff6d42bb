#pragma once
// Popup and main menus on the platform's menus. The item tree (TMenuItem)
// is the portable one; here it becomes a real menu handle, rebuilt after the
// tree changes, and a chosen command runs its item's Click after the menu
// has closed.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/core/Geometry.h"
#include "framework/core/MenuItems.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"

namespace kestrune {

class TCustomForm;

// Fills menu with the visible sub-items of parent (sub-menus built the same
// way): captions with their shortcut's text after a tab, separators,
// checked, radio, default and disabled states, column breaks; each item's
// command number is its Command().
void FillPlatformMenu(HMENU menu, const TMenuItem& parent);
// The same with the given items; listItem, when one of them or their
// sub-items, gets a sub-menu even without sub-items (the platform lists
// windows in it).
void FillPlatformMenu(HMENU menu, const std::vector<TMenuItem*>& items, const TMenuItem* listItem);

// Clicks the item of a live menu with that command number; false when no
// menu has it. Windows receiving menu commands (WM_COMMAND) hand them here.
bool DispatchMenuCommand(std::uint16_t command);

// The part shared by popup and main menus: images and the platform handle.
class TWinMenu : public TMenu {
  KESTRUNE_CLASS(TWinMenu, TMenu)
public:
  explicit TWinMenu(TComponent* owner);
  ~TWinMenu() override;

  static void DescribeProperties(TPropertyList& list);

  // The platform menu, built from the tree on first use after a change.
  HMENU Handle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* value);

  // The platform sub-menu of item (found by its command number), or null
  // while the menu does not show it with one.
  HMENU SubMenuHandle(const TMenuItem& item);

  void Notification(TComponent* component, TOperation operation) override;

protected:
  virtual HMENU CreateMenuHandle() = 0;
  // The items the platform menu shows at its top level: the root's.
  virtual std::vector<TMenuItem*> TopLevelItems() const;
  // An item that gets a sub-menu even without sub-items (see FillPlatformMenu).
  virtual const TMenuItem* ListItem() const { return nullptr; }
  void MenuChanged(TMenuItem* source, bool rebuild) override;
  void DestroyMenuHandle() { handle_.reset(); }
  // Gives up the platform menu (the caller destroys it when it likes).
  TMenuHandle TakeHandle() { return std::move(handle_); }

private:
  void ImagesChanged(TObject*);

  TMenuHandle handle_;
  TCustomImageList* images_ = nullptr;
  TChangeLink imagesLink_;
};

enum class TPopupAlignment { paLeft, paRight, paCenter };
const TEnumInfo& EnumTypeInfo(TPopupAlignment);
enum class TTrackButton { tbRightButton, tbLeftButton };
const TEnumInfo& EnumTypeInfo(TTrackButton);

class TPopupMenu : public TWinMenu {
  KESTRUNE_CLASS(TPopupMenu, TWinMenu)
public:
  explicit TPopupMenu(TComponent* owner);

  static void DescribeProperties(TPropertyList& list);

  // Shows the menu at the screen point and runs it (a modal menu loop);
  // the chosen item's Click runs after the menu has closed.
  virtual void Popup(int x, int y);
  // Where the last Popup showed the menu.
  TPoint PopupPoint() const { return popupPoint_; }
  // The control whose context menu this is while it shows (cleared when
  // that control goes).
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* value);

  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment value) { alignment_ = value; }
  // Whether controls show the menu by themselves on a context-menu request.
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool value) { autoPopup_ = value; }
  TTrackButton TrackButton() const { return trackButton_; }
  void SetTrackButton(TTrackButton value) { trackButton_ = value; }

  TNotifyEvent OnPopup;

  void Notification(TComponent* component, TOperation operation) override;

protected:
  HMENU CreateMenuHandle() override;
  virtual void DoPopup(TObject* sender);

private:
  TPoint popupPoint_;
  TComponent* popupComponent_ = nullptr;
  TPopupAlignment alignment_ = TPopupAlignment::paLeft;
  bool autoPopup_ = true;
  TTrackButton trackButton_ = TTrackButton::tbRightButton;
};

// A window's menu bar. Another main menu may be merged into it (the menu of
// the active MDI child, or of a form whose AutoMerge puts it into the main
// form's bar): the bar then shows MergeMenuItems of the two, and follows
// changes of either.
class TMainMenu : public TWinMenu {
  KESTRUNE_CLASS(TMainMenu, TWinMenu)
public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  static void DescribeProperties(TPropertyList& list);

  // The window that shows the bar; its bar follows every change of the tree.
  HWND WindowHandle() const { return window_; }
  void SetWindowHandle(HWND value);

  // The menu of a form other than the main form merges into the main form's
  // bar while the form shows, and the form shows no bar of its own.
  bool AutoMerge() const { return autoMerge_; }
  void SetAutoMerge(bool value) { autoMerge_ = value; }
  // Shows menu's items merged into this bar until Unmerge (null: none). A
  // menu merges into one bar at a time: it leaves the one it was in. Throws
  // EMenuError for this menu or a bar this menu is (or is inside) merged into.
  void Merge(TMainMenu* menu);
  // Ends the merge of menu; nothing when another menu is merged.
  void Unmerge(TMainMenu* menu);
  TMainMenu* MergedMenu() const { return merged_; }
  // The bar this menu is merged into, or null.
  TMainMenu* MergedInto() const { return host_; }

  // The form whose Menu this is (kept by the form, which holds the link).
  TCustomForm* Form() const { return form_; }
  void SetForm(TCustomForm* value) { form_ = value; }
  // The item under which the platform lists an MDI frame's windows (kept by
  // the form): it gets a sub-menu even when it has no items of its own.
  void SetWindowListItem(const TMenuItem* value);

  // The shortcut of an item the bar shows (merged items included).
  bool IsShortCut(TShortCut shortCut) override;

  void Notification(TComponent* component, TOperation operation) override;

protected:
  HMENU CreateMenuHandle() override;
  std::vector<TMenuItem*> TopLevelItems() const override;
  const TMenuItem* ListItem() const override { return windowListItem_; }
  void MenuChanged(TMenuItem* source, bool rebuild) override;
  void BeforeDestruction() override;

private:
  void ShowOnWindow();

  HWND window_ = nullptr;
  bool autoMerge_ = false;
  TMainMenu* merged_ = nullptr;
  TMainMenu* host_ = nullptr;
  TCustomForm* form_ = nullptr;
  const TMenuItem* windowListItem_ = nullptr;
};

}  // namespace kestrune
