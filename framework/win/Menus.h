#pragma once
// Popup and main menus on the platform's menus. The item tree (TMenuItem)
// is the portable one; here it becomes a real menu handle, rebuilt after the
// tree changes, and a chosen command runs its item's Click after the menu
// has closed.
#include <windows.h>

#include <cstdint>

#include "framework/core/Geometry.h"
#include "framework/core/MenuItems.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"

namespace kestrune {

// Fills menu with the visible sub-items of parent (sub-menus built the same
// way): captions with their shortcut's text after a tab, separators,
// checked, radio, default and disabled states, column breaks; each item's
// command number is its Command().
void FillPlatformMenu(HMENU menu, const TMenuItem& parent);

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

  void Notification(TComponent* component, TOperation operation) override;

protected:
  virtual HMENU CreateMenuHandle() = 0;
  void MenuChanged(TMenuItem* source, bool rebuild) override;
  void DestroyMenuHandle() { handle_.reset(); }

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

// A window's menu bar.
class TMainMenu : public TWinMenu {
  KESTRUNE_CLASS(TMainMenu, TWinMenu)
public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  // The window that shows the bar; its bar follows every change of the tree.
  HWND WindowHandle() const { return window_; }
  void SetWindowHandle(HWND value);

protected:
  HMENU CreateMenuHandle() override;
  void MenuChanged(TMenuItem* source, bool rebuild) override;

private:
  void ShowOnWindow();

  HWND window_ = nullptr;
};

}  // namespace kestrune
