/*
 * Keeps a themed scroll bar laid over one platform scroll bar of another window. ControlMessage
 * receives the control's messages. It marks the overlay dead on an unhandled WM_DESTROY and calls
 * Synchronize after handled ones. Synchronize puts the overlay on the control's parent and fits it
 * to the platform bar's rectangle, then copies range and position. Themed-bar requests go back
 * through ScrollForwarder as line scrolls, list-view scrolls or scroll messages, and it then reads
 * back the control's position. sending_ keeps Synchronize from taking the platform position
 * mid-request, and positioning_ lets only Place resize the overlay.
 */
#include "controls/win/TeInplaceScrollBar.h"

#include <commctrl.h>

#include <iterator>
#include <optional>

#include "framework/core/ClassInfo.h"
#include "framework/core/FlagGuard.h"
#include "framework/core/Messages.h"
#include "framework/win/Edit.h"
#include "framework/win/ListView.h"
#include "framework/win/ScrollBox.h"
#include "platform/PlatformBinding.h"

namespace kestrune {

namespace {

// Larger than any screen: the platform reports such a rectangle for a bar it
// has not laid out yet.
constexpr int kLargestBar = 4000;
constexpr std::int32_t kDefaultItemHeight = 16;

bool SameClass(HWND window, const wchar_t* name) {
  wchar_t buffer[64] = {};
  if (!::GetClassNameW(window, buffer, static_cast<int>(std::size(buffer)))) return false;
  return ::lstrcmpiW(buffer, name) == 0;
}

// A framework control wrapping a platform class has a class name of its own:
// its object says what it is.
TTeMirroredKind KindOf(HWND window) {
  // The framework object is checked first because its window class name differs from the platform
  // one, so the name comparisons below would miss it.
  if (TWinControl* control = TWinControl::FromHandle(window)) {
    if (dynamic_cast<TCustomListView*>(control)) return TTeMirroredKind::kListView;
    if (dynamic_cast<TCustomEdit*>(control)) return TTeMirroredKind::kEdit;
  }
  if (SameClass(window, WC_LISTVIEWW)) return TTeMirroredKind::kListView;
  if (SameClass(window, L"Edit")) return TTeMirroredKind::kEdit;
  return TTeMirroredKind::kOther;
}

std::int32_t FontHeight(HWND window) {
  HFONT font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
  HDC dc = ::GetDC(window);
  if (!dc) return kDefaultItemHeight;
  // With no font set, the DC's default font is measured. The old object is restored only when one
  // was selected.
  HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
  TEXTMETRICW metrics{};
  const bool known = ::GetTextMetricsW(dc, &metrics) != FALSE;
  if (old) ::SelectObject(dc, old);
  ::ReleaseDC(window, dc);
  // A failed metrics call or a non-positive height falls back to 16.
  return known && metrics.tmHeight > 0 ? metrics.tmHeight : kDefaultItemHeight;
}

// The list view's top item's height; none when it has no items.
std::optional<std::int32_t> TopItemHeight(HWND listView) {
  if (::SendMessageW(listView, LVM_GETITEMCOUNT, 0, 0) <= 0) return std::nullopt;
  const auto top = ::SendMessageW(listView, LVM_GETTOPINDEX, 0, 0);
  RECT r{};
  // LVM_GETITEMRECT takes the part to measure from left on input, and LVIR_BOUNDS asks for the
  // whole item. A negative top index is treated as item 0.
  r.left = LVIR_BOUNDS;
  if (!::SendMessageW(listView, LVM_GETITEMRECT, static_cast<WPARAM>(top < 0 ? 0 : top), reinterpret_cast<LPARAM>(&r)))
    return std::nullopt;
  if (r.bottom <= r.top) return std::nullopt;
  return r.bottom - r.top;
}

}  // namespace

KESTRUNE_IMPLEMENT_CLASS(TTeInplaceScrollBar)

TTeInplaceScrollBar::TTeInplaceScrollBar(TComponent* owner, const TTeScrollBarFactory& factory)
    : TWinControl(owner) {
  SetDoubleBuffered(true);
  // With no anchors, the parent's resizing never moves the overlay, whose place comes only from
  // the platform bar.
  SetAnchors({});
  // Shown once there is a platform bar to cover.
  SetVisible(false);
  bar_ = factory ? factory(this) : nullptr;
  if (!bar_) bar_ = new TTeScrollBar(this);
  bar_->SetBorderWidth(0);
  bar_->SetPerformance(TTePerformance::kspDoubleBuffer);
  bar_->SetOrientation(TTeScrollOrientation::ksoVertical);
  bar_->SetParent(this);
  bar_->SetBounds(0, 0, Width(), Height());
  bar_->SetVisible(true);
  bar_->OnScroll = TTeScrollEvent::Bind<&TTeInplaceScrollBar::ScrollForwarder>(this);
}

void TTeInplaceScrollBar::SetControl(HWND control) {
  control_ = control;
  // A new control clears the dead mark left by an earlier control's WM_DESTROY.
  dead_ = false;
}

bool TTeInplaceScrollBar::Vertical() const { return bar_->Orientation() == TTeScrollOrientation::ksoVertical; }

void TTeInplaceScrollBar::SetBounds(int left, int top, int width, int height) {
  // Calls from anywhere but Place, such as parent layout, are dropped while positioning_ is false.
  if (positioning_) inherited::SetBounds(left, top, width, height);
}

void TTeInplaceScrollBar::BoundsChanged(bool resized) {
  inherited::BoundsChanged(resized);
  if (resized && bar_) bar_->SetBounds(0, 0, Width(), Height());
}

void TTeInplaceScrollBar::PlaceOnControlParent() {
  if (!control_ || !::IsWindow(control_)) return;
  HWND parent = ::GetParent(control_);
  if (!parent) return;
  // A framework parent becomes Parent. A bare platform window is attached through ParentWindow,
  // and it is reparented at once if the overlay already has a handle.
  if (TWinControl* framed = TWinControl::FromHandle(parent)) {
    if (Parent() != framed) SetParent(framed);
  } else if (Parent() || ParentWindow() != parent) {
    SetParent(nullptr);
    SetParentWindow(parent);
    if (HandleAllocated()) ::SetParent(Handle(), parent);
  }
  HandleNeeded();
  BringToFront();
}

void TTeInplaceScrollBar::BringToFront() {
  if (HandleAllocated()) {
    ::SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
}

bool TTeInplaceScrollBar::PlatformBarRect(TRect& rect) const {
  if (!::IsWindowVisible(control_)) return false;
  SCROLLBARINFO info{};
  if (!PlatformBinding().ScrollBarInfo(control_, Vertical() ? OBJID_VSCROLL : OBJID_HSCROLL, info)) return false;
  // A bar the platform reports but marks invisible counts as absent, which conceals the overlay.
  if (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) return false;
  RECT r = info.rcScrollBar;
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control_), reinterpret_cast<POINT*>(&r), 2);
  // A scroll box's own bar settings may name a thickness of their own.
  if (auto* box = dynamic_cast<TScrollingWinControl*>(TWinControl::FromHandle(control_))) {
    const int size = Vertical() ? box->VertScrollBar().Size() : box->HorzScrollBar().Size();
    if (size > 0) {
      if (Vertical()) {
        // Only the thickness is replaced, measured from the outer edge. For example, a vertical
        // bar from 100 to 120 with Size 14 becomes 106 to 120.
        r.left = r.right - size;
      } else {
        r.top = r.bottom - size;
      }
    }
  }
  rect = Rect(r.left, r.top, r.right, r.bottom);
  // An oversized rectangle is shrunk to 1 by 1 rather than rejected, so the overlay stays shown
  // but tiny until the platform lays the bar out.
  if (rect.Width64() > kLargestBar || rect.Height64() > kLargestBar) rect = Rect(0, 0, 1, 1);
  return rect.Width64() > 0 && rect.Height64() > 0;
}

void TTeInplaceScrollBar::Place(const TRect& rect) {
  {
    // The guard holds positioning_ true only for this SetBounds, so the override lets the call
    // through.
    TFlagGuard positioning(positioning_);
    SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  }
  bar_->SetBounds(0, 0, rect.Width(), rect.Height());
  // The overlay is raised only when first shown, not on every move.
  if (!Visible()) {
    SetVisible(true);
    BringToFront();
  }
}

void TTeInplaceScrollBar::Conceal() { SetVisible(false); }

void TTeInplaceScrollBar::Synchronize() {
  if (dead_ || !control_ || !::IsWindow(control_) || !HandleAllocated()) return;
  // Reparenting happens only when neither ParentWindow nor the framework Parent's handle matches
  // the control's current parent, for example after the control was moved.
  if (ParentWindow() != ::GetParent(control_) && (!Parent() || Parent()->HandleIfAllocated() != ::GetParent(control_)))
    PlaceOnControlParent();
  TRect rect;
  if (!PlatformBarRect(rect)) {
    Conceal();
    return;
  }
  Place(rect);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  // If the platform gives no scroll info, the overlay is placed but range, position and enabled
  // state stay as they were.
  if (!::GetScrollInfo(control_, Vertical() ? SB_VERT : SB_HORZ, &info)) return;
  bar_->SetEnabled(::IsWindowEnabled(control_) != FALSE);
  const TTePlatformScrollInfo platform{info.nMin, info.nMax, info.nPage, info.nPos};
  // While the thumb is dragged a platform control may hold its position
  // back until the drag ends: the pointer has the say.
  const bool keep = sending_ || bar_->Tracker().Dragging();
  // While sending or dragging, the bar's own position goes to MirroredRange. Otherwise none is
  // passed and the platform's values are used.
  bar_->SetRange(MirroredRange(platform, keep ? std::optional<std::int32_t>(bar_->Position()) : std::nullopt));
  bar_->Invalidate();
}

void TTeInplaceScrollBar::ControlMessage(const TMessage& message, bool handled) {
  if (dead_) return;
  if (!handled) {
    // Before handling, only WM_DESTROY matters. Everything else waits until the control has acted,
    // so the bar mirrors the result.
    if (message.Msg == WM_DESTROY) {
      dead_ = true;
      Conceal();
    }
    return;
  }
  switch (message.Msg) {
    case WM_SHOWWINDOW:
      if (!message.WParam) Conceal();
      break;
    case WM_WINDOWPOSCHANGED: {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(message.LParam);
      // A hide through a window-position change conceals the overlay at once. Any other move or
      // resize resynchronizes.
      if (pos && (pos->flags & SWP_HIDEWINDOW)) {
        Conceal();
        break;
      }
      Synchronize();
      break;
    }
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSCROLLBAR:
    case WM_ENABLE:
      Synchronize();
      break;
    default:
      break;
  }
}

TTeMirroredHost TTeInplaceScrollBar::DescribeHost() const {
  TTeMirroredHost host;
  host.Kind = KindOf(control_);
  host.PageSize = bar_->PageSize();
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS | SIF_RANGE;
  if (::GetScrollInfo(control_, Vertical() ? SB_VERT : SB_HORZ, &info)) {
    host.Current = info.nPos;
    host.RangeMax = info.nMax;
  }
  if (host.Kind == TTeMirroredKind::kListView) {
    host.Layout = static_cast<TTeListViewLayout>(::GetWindowLongW(control_, GWL_STYLE) & LVS_TYPEMASK);
    const std::optional<std::int32_t> itemHeight = TopItemHeight(control_);
    host.ItemHeight = itemHeight.value_or(kDefaultItemHeight);
    // With no items, ItemHeight falls back to 16, while RowHeight falls back to the measured font
    // height.
    host.RowHeight = itemHeight ? *itemHeight : FontHeight(control_);
  }
  return host;
}

void TTeInplaceScrollBar::ScrollForwarder(TObject*, TTeScrollCode code, std::int32_t& scrollPos) {
  if (dead_ || !control_ || !::IsWindow(control_)) return;
  const bool vertical = Vertical();
  const TTeForwardAction action = ForwardAction(DescribeHost(), vertical, code, scrollPos);
  {
    // sending_ stays true until the message returns, so a Synchronize run during the control's
    // handling keeps the bar's position.
    TFlagGuard sending(sending_);
    switch (action.Kind) {
      case TTeForwardAction::TKind::kEditLines:
        ::SendMessageW(control_, EM_LINESCROLL, 0, action.Lines);
        break;
      case TTeForwardAction::TKind::kListScroll:
        ::SendMessageW(control_, LVM_SCROLL, static_cast<WPARAM>(action.Dx), action.Dy);
        break;
      case TTeForwardAction::TKind::kMessage: {
        const int number = static_cast<int>(code);
        // Line steps carry the code alone; the others the position's low
        // word, all the platform's message has room for.
        const WORD high = number >= static_cast<int>(TTeScrollCode::kscPageBack) ? static_cast<WORD>(scrollPos) : 0;
        ::SendMessageW(control_, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(number, high), 0);
        break;
      }
    }
  }
  // The bar takes the position the control went to; a thumb still moving
  // under a scroll message has not told it yet.
  if (action.Kind != TTeForwardAction::TKind::kMessage || code != TTeScrollCode::kscThumbTrack) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    if (::IsWindow(control_) && ::GetScrollInfo(control_, vertical ? SB_VERT : SB_HORZ, &info)) scrollPos = info.nPos;
  }
  // scrollPos by now holds the read-back position when one was obtained, and the requested one
  // otherwise.
  OnScroll(this, code, scrollPos);
}

}  // namespace kestrune
