#pragma once
// TMDIFrameSkin: what a skinning component adds to an MDI frame form. Its
// MDI client window gets a link in its message chain that keeps the client
// from being erased under a maximized child (the child covers it all), takes
// the sunken edge off, paints the size grip between the scroll bars through
// the component and answers it as the frame's bottom-right corner; the
// client's platform scroll bars are covered by themed ones. The WindowMenu
// item lists the frame's children whenever its menu opens (and when a child
// comes or goes, so an item with no entries of its own can open).
#include <windows.h>

#include <memory>
#include <random>

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Message.h"
#include "framework/win/Subclass.h"

namespace kestrune {

class TCustomForm;
class TTeDefaultForm;
class TTeItem;
class TTeSubScrollBar;

class TMDIFrameSkin {
public:
  TMDIFrameSkin(TTeDefaultForm& skin, TCustomForm& form);
  ~TMDIFrameSkin();
  TMDIFrameSkin(const TMDIFrameSkin&) = delete;
  TMDIFrameSkin& operator=(const TMDIFrameSkin&) = delete;

  // Follows the form's current MDI client (a re-created frame has a new one).
  void Attach();
  // Gives the client back as it was: edge, platform bars, no link.
  void Detach();
  HWND Client() const { return client_; }
  TTeSubScrollBar* ScrollBars() const { return bars_.get(); }

  // The active child is maximized (it covers the whole client).
  bool ChildMaximized() const;
  // The square between the two shown bars, in the frame's window
  // coordinates; empty unless both bars show.
  TRect SizeGripRect() const;

  // The list goes under menu from now on (none: no list).
  void SetWindowMenu(TTeItem* menu);
  // Lists the children under the WindowMenu item now.
  void RebuildWindowList();

private:
  void ClientMessage(TMessage& message);
  bool GripAt(TPoint screen) const;
  TRect ScreenGripRect() const;
  void PaintGrip();
  void MenuDropDown(TObject* sender);
  void ChildrenChanged();
  void WindowItemClick(TObject* sender);
  void ConnectMenu(TTeItem* menu);
  void DisconnectMenu();

  TTeDefaultForm& skin_;
  TCustomForm& form_;
  HWND client_ = nullptr;
  bool edgeRemoved_ = false;
  TSubclass link_;
  std::unique_ptr<TTeSubScrollBar> bars_;
  // The window list and the handler it took the place of.
  TTeItem* windowMenu_ = nullptr;
  TNotifyEvent menuDropDown_;
  std::minstd_rand random_{std::random_device{}()};
};

}  // namespace kestrune
