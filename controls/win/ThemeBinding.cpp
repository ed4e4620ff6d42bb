/*
 * Carries a host control's theme object name and theme link, subscribes the host to theme notices,
 * and reacts to them. Changes to the name or link, and notices about the host's own link, reapply
 * theme bounds. A replaced or first theme takes the object's bounds, and removed themes or colour
 * changes only repaint. The host must forward Notification and Dispatch to the binding. Subscribe
 * and Unsubscribe are guarded by subscribed_, so repeated calls are harmless, and the destructor
 * unsubscribes.
 */
#include "controls/win/ThemeBinding.h"

#include <windows.h>

#include "controls/win/ParentBackground.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/win/Control.h"

namespace kestrune {

TTeThemeBinding::TTeThemeBinding(TControl& host) : host_(host), themeObject_(kDefaultThemeObject) {}

TTeThemeBinding::~TTeThemeBinding() { Unsubscribe(); }

void TTeThemeBinding::Subscribe() {
  // The guard keeps a second Subscribe from adding the host twice.
  if (subscribed_) return;
  subscribed_ = true;
  AddClient(host_);
}

void TTeThemeBinding::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  RemoveClient(host_);
}

void TTeThemeBinding::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  ApplyThemeBounds(host_, themeLink_, themeObject_, true);
}

void TTeThemeBinding::SetThemeLink(TteCustomThemeLink* value) {
  // ReplaceReference returns false when the value is unchanged.
  if (!ReplaceReference(host_, themeLink_, value)) return;
  ApplyThemeBounds(host_, themeLink_, themeObject_, true);
}

TteTheme* TTeThemeBinding::Theme() const { return GetTheme(themeLink_); }

void TTeThemeBinding::Notification(TComponent* component, TOperation operation) {
  // Only the removal of this binding's own link matters.
  if (operation != TOperation::opRemove || component != themeLink_) return;
  themeLink_ = nullptr;
  host_.Invalidate();
}

bool TTeThemeBinding::Dispatch(TMessage& message) {
  if (message.Msg == WM_TETHEMELINK) {
    if (themeLink_ && reinterpret_cast<TteCustomThemeLink*>(message.LParam) == themeLink_) {
      ApplyThemeBounds(host_, themeLink_, themeObject_, true);
    }
    // Every WM_TETHEMELINK is consumed, even one for another link, so the host's base never sees
    // it.
    return true;
  }
  if (message.Msg != WM_TETHEMECHANGE) return false;
  const auto code = static_cast<TThemeChange>(message.WParam);
  // Other change codes do nothing, but the message is still reported as handled.
  if (code == TThemeChange::tcReplaced || code == TThemeChange::tcFirst) {
    TakeThemeObjectBounds(host_, themeLink_, themeObject_);
  } else if (code == TThemeChange::tcRemoved || code == TThemeChange::tcColors) {
    host_.Invalidate();
  }
  return true;
}

bool TTeThemeBinding::EraseSeeThrough(TMessage& message) {
  // Without a theme in force this returns false, so the host erases in its usual way.
  if (message.Msg != WM_ERASEBKGND || !Theme()) return false;
  DrawParentBackground(host_, reinterpret_cast<HDC>(message.WParam));
  // A result of 1 tells Windows the background is erased.
  message.Result = 1;
  return true;
}

}  // namespace kestrune
