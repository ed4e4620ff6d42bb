#pragma once
// TTeInplaceScrollBar: a window laid over one scroll bar of a platform
// control (an edit, a list view, any window with the platform's bars),
// showing a themed bar in its place. It follows the platform bar's place,
// visibility, range and position, and hands the themed bar's requests to the
// control as the control understands them.
#include <windows.h>

#include <cstdint>
#include <functional>

#include "controls/MirroredScroll.h"
#include "controls/win/TeScrollBar.h"
#include "framework/win/WinControl.h"

namespace kestrune {

class TTeSubScrollBar;

// Makes the themed bar of an in-place bar (a host's subclass of
// TTeScrollBar), owned by owner; none given, or none made: a plain one.
using TTeScrollBarFactory = std::function<TTeScrollBar*(TComponent* owner)>;

class TTeInplaceScrollBar : public TWinControl {
  KESTRUNE_CLASS(TTeInplaceScrollBar, TWinControl)
public:
  explicit TTeInplaceScrollBar(TComponent* owner, const TTeScrollBarFactory& factory = {});

  TTeScrollBar& ScrollBar() const { return *bar_; }
  // The platform control mirrored; its vertical bar when the themed bar is
  // vertical, else its horizontal one.
  HWND Control() const { return control_; }
  void SetControl(HWND control);
  TTeSubScrollBar* SubScrollBar() const { return subScrollBar_; }
  void SetSubScrollBar(TTeSubScrollBar* value) { subScrollBar_ = value; }
  // The control's window is gone: nothing more is mirrored or sent.
  bool Dead() const { return dead_; }

  // Puts the bar on the control's parent window, above the control.
  void PlaceOnControlParent();
  void BringToFront();
  // Follows the platform bar: place, visibility, enabled state, range, page
  // and, unless a request is on its way, position.
  void Synchronize();
  // A message of the control, before (handled false) and after its own
  // handling: what the control has done by then is what the bar mirrors.
  void ControlMessage(const TMessage& message, bool handled);

  // Raised after a request has reached the control: a themed host's own
  // notice of its scrolling.
  TTeScrollEvent OnScroll;

  // Only the bar itself moves itself: over the platform bar.
  void SetBounds(int left, int top, int width, int height) override;

protected:
  // The themed bar's OnScroll: the request goes to the control.
  virtual void ScrollForwarder(TObject* sender, TTeScrollCode code, std::int32_t& scrollPos);
  void BoundsChanged(bool resized) override;

private:
  bool Vertical() const;
  TTeMirroredHost DescribeHost() const;
  // The platform bar's rectangle in the parent's client coordinates; none
  // when the platform bar is not shown.
  bool PlatformBarRect(TRect& rect) const;
  void Place(const TRect& rect);
  void Conceal();

  TTeScrollBar* bar_ = nullptr;
  HWND control_ = nullptr;
  TTeSubScrollBar* subScrollBar_ = nullptr;
  bool dead_ = false;
  // A request is being sent: the platform's answer is not in yet, so its
  // position is not taken.
  bool sending_ = false;
  bool positioning_ = false;
};

}  // namespace kestrune
