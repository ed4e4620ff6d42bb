/*
 * Implements TControl's geometry, parenting, visibility, colour and font inheritance, mouse and
 * context-menu handling, action linking and invalidation. Messages enter through Perform, which
 * runs a TMessage down chain_; the chain's last link is WndProc, which calls the virtual Dispatch.
 * Dispatch turns mouse messages into MouseDown, MouseUp, MouseMove, DblClick and Click and passes
 * the rest to inherited::Dispatch. Setters return early on no change, store the value, announce it
 * with a CM_ message through Perform and invalidate the control's rectangle in the parent's
 * window. Bounds change only through SetBounds, which constrains the size, repaints the old and
 * new areas and then calls BoundsChanged.
 */
#include "framework/win/Control.h"

#include <windowsx.h>

#include <type_traits>

#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/ControlActionLink.h"
#include "framework/win/Menus.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TControl)

TControl::TControl(TComponent* owner)
    : TComponent(owner), font_(std::make_unique<TFont>()), constraints_(std::make_unique<TSizeConstraints>()) {
  // The font and the constraints are owned by this control, so binding their change events to this
  // control cannot outlive it.
  font_->OnChange = TNotifyEvent::Bind<&TControl::FontChanged>(this);
  constraints_->OnChange = TNotifyEvent::Bind<&TControl::ConstraintsChanged>(this);
}

TControl::~TControl() {
  // Runs first, so no drag still refers to this control while it is torn down.
  DragControlGone(*this);
  BeginDestruction();
}

void TControl::BeforeDestruction() {
  if (parent_) parent_->RemoveControl(*this);
  inherited::BeforeDestruction();
}

void TControl::DescribeProperties(TPropertyList& list) {
  list.Int("Left", &TControl::Left, &TControl::SetLeft).NoDefault();
  list.Int("Top", &TControl::Top, &TControl::SetTop).NoDefault();
  list.Int("Width", &TControl::Width, &TControl::SetWidth).NoDefault();
  list.Int("Height", &TControl::Height, &TControl::SetHeight).NoDefault();
  list.Enum("Align", &TControl::Align, &TControl::SetAlign).Default(TAlign::alNone);
  list.Set("Anchors", &TControl::Anchors, &TControl::SetAnchors).Default(kDefaultAnchors);
  list.Bool("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize).Default(false);
  // The cast picks the const overload of Constraints. Font below does the same.
  list.Object("Constraints", static_cast<const TSizeConstraints& (TControl::*)() const>(&TControl::Constraints));
  list.Reference("Action", &TControl::Action, &TControl::SetAction);
  list.Bool("Visible", &TControl::Visible, &TControl::SetVisible).Default(true).StoredIf(&TControl::IsVisibleStored);
  list.Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true).StoredIf(&TControl::IsEnabledStored);
  list.Color("Color", &TControl::Color, &TControl::SetColor).StoredIf(&TControl::IsColorStored);
  list.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).NoDefault();
  // The Font property is described only when TFont is a TPersistent.
  if constexpr (std::is_base_of_v<TPersistent, TFont>) {
    list.Object("Font", static_cast<const TFont& (TControl::*)() const>(&TControl::Font));
  }
  list.Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
  list.Cursor("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault);
  list.String("Caption", &TControl::Caption, &TControl::SetCaption).StoredIf(&TControl::IsCaptionStored);
  list.String("Hint", &TControl::Hint, &TControl::SetHint).Default(std::string()).StoredIf(&TControl::IsHintStored);
  list.Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
  list.Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).StoredIf(&TControl::IsShowHintStored);
  list.Reference("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
  list.Event("OnClick", &TControl::OnClick).StoredIf(&TControl::IsOnClickStored);
  list.Enum("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(TDragMode::dmManual);
  list.Event("OnMouseDown", &TControl::OnMouseDown);
  list.Event("OnMouseUp", &TControl::OnMouseUp);
  list.Event("OnMouseMove", &TControl::OnMouseMove);
  list.Event("OnMouseEnter", &TControl::OnMouseEnter);
  list.Event("OnMouseLeave", &TControl::OnMouseLeave);
  list.Event("OnResize", &TControl::OnResize);
  list.Event("OnDblClick", &TControl::OnDblClick);
  list.Event("OnMouseWheel", &TControl::OnMouseWheel);
  list.Event("OnMouseWheelDown", &TControl::OnMouseWheelDown);
  list.Event("OnMouseWheelUp", &TControl::OnMouseWheelUp);
  list.Event("OnContextPopup", &TControl::OnContextPopup);
}

// ---- geometry

void TControl::SetBounds(int left, int top, int width, int height) {
  // The constrained size replaces the request before the no-change test. With the current width
  // 100 and MaxWidth 100, SetWidth(150) becomes 100 and returns here.
  TSize size = CheckNewSize(width, height);
  width = size.Cx;
  height = size.Cy;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // What the control covered and what it covers now both need painting.
  bool showing = visible_ && parent_;
  if (showing) InvalidateRectInParent(BoundsRect(), true);
  // Worked out before UpdateBoundsFields overwrites width_ and height_. A pure move therefore does
  // not call Resize.
  bool resized = width != width_ || height != height_;
  UpdateBoundsFields(left, top, width, height);
  if (showing) InvalidateRectInParent(BoundsRect(), true);
  BoundsChanged(resized);
}

TSize TControl::CheckNewSize(int width, int height) {
  // CanAutoSize may rewrite width and height through its references, and its result is ignored.
  // The base version changes nothing.
  if (autoSize_) CanAutoSize(width, height);
  return ConstrainSize({width, height}, constraints_->Limits());
}

bool TControl::CanAutoSize(int& newWidth, int& newHeight) {
  (void)newWidth;
  (void)newHeight;
  return false;
}

void TControl::BoundsChanged(bool resized) {
  // Anchor distances are updated from the new bounds before the parent realigns. OnResize fires
  // last, with the layout already requested.
  UpdateAnchorRules();
  RequestAlign();
  if (resized) Resize();
}

void TControl::UpdateBoundsFields(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void TControl::Resize() { OnResize(this); }

TPoint TControl::ClientOrigin() const {
  // Without a parent, left and top are taken as screen coordinates. With the parent's origin at
  // (100, 50) and left 10, top 20, the result is (110, 70).
  if (!parent_) return {left_, top_};
  TPoint origin = parent_->ClientOrigin();
  return {origin.X + left_, origin.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  TPoint origin = ClientOrigin();
  return {p.X + origin.X, p.Y + origin.Y};
}

// With the client origin at (110, 70), the screen point (130, 90) maps to (20, 20).
TPoint TControl::ScreenToClient(TPoint p) const {
  TPoint origin = ClientOrigin();
  return {p.X - origin.X, p.Y - origin.Y};
}

// ---- parent and visibility

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  CheckParentChange(*this, parent);
  // This test throws before the control leaves its old parent, so a refused parent leaves it where
  // it was.
  if (parent && !parent->ControlStyle().Contains(TControlStyleFlag::csAcceptsControls)) {
    throw Exception("Control '" + parent->Name() + "' cannot be the parent of other controls");
  }
  if (parent_) parent_->RemoveControl(*this);
  if (parent) parent->InsertControl(*this);
  // After the move, a control that inherits takes the new parent's colour and font. With no
  // parent, both calls return at once.
  if (parentColor_) ParentColorChanged();
  if (parentFont_) ParentFontChanged();
  UpdateAnchorRules();
  RequestAlign();
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  // A parent component that is not a TWinControl is ignored.
  if (auto* container = dynamic_cast<TWinControl*>(parent)) SetParent(container);
}

void TControl::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  Perform(CM_VISIBLECHANGED, value ? 1 : 0);
  // A windowed control hears it from its window (WM_SHOWWINDOW).
  if (parent_ && parent_->Showing() && !dynamic_cast<TWinControl*>(this)) Perform(CM_SHOWINGCHANGED, value ? 1 : 0);
  // Invalidated either way: hiding needs the parent to paint over the area, and showing needs the
  // control painted.
  InvalidateRectInParent(BoundsRect(), true);
  RequestAlign();
}

bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Perform(CM_ENABLEDCHANGED);
  Invalidate();
}

// ---- colour, font, cursor, text

void TControl::SetColor(TColor value) {
  // Still runs when the colour is equal but it came from the parent, so an explicit SetColor
  // always ends inheritance and is announced.
  if (color_ == value && !parentColor_) return;
  color_ = value;
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
  Invalidate();
}

// A colour taken from the parent is not written out.
bool TControl::IsColorStored() const { return !parentColor_; }

void TControl::SetParentColor(bool value) {
  if (parentColor_ == value) return;
  parentColor_ = value;
  // Turning inheritance off keeps the current colour.
  if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!parentColor_ || !parent_) return;
  color_ = parent_->Color();
  Perform(CM_COLORCHANGED);
  Invalidate();
}

void TControl::SetParentFont(bool value) {
  if (parentFont_ == value) return;
  parentFont_ = value;
  if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // Assign fires the font's OnChange, so FontChanged's CM_FONTCHANGED and Invalidate happen
  // through this call.
  font_->Assign(parent_->Font());
  // Assign announced the change; it still came from the parent.
  parentFont_ = true;
}

void TControl::FontChanged(TObject*) {
  // Any change the font reports ends inheritance from the parent, except the one ParentFontChanged
  // makes, which sets the flag back afterwards.
  parentFont_ = false;
  Perform(CM_FONTCHANGED);
  Invalidate();
}

void TControl::SetCursor(TCursor value) {
  if (cursor_ == value) return;
  cursor_ = value;
  Perform(CM_CURSORCHANGED);
}

std::string TControl::Caption() const { return Utf16ToAnsi(GetText()); }
void TControl::SetCaption(const std::string& value) { SetText(AnsiToUtf16(value)); }

void TControl::SetText(const std::u16string& value) {
  // An equal text sends no CM_TEXTCHANGED.
  if (text_ == value) return;
  text_ = value;
  Perform(CM_TEXTCHANGED);
}

// ---- context menu

void TControl::SetPopupMenu(TPopupMenu* value) {
  ReplaceReference(*this, popupMenu_, value);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove || component == nullptr) return;
  // The menu or action being removed is dropped here, so no pointer to it outlives it.
  if (component == popupMenu_) popupMenu_ = nullptr;
  if (component == Action()) SetAction(nullptr);
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled) { OnContextPopup(this, mousePos, handled); }

void TControl::WMContextMenu(TMessage& message) {
  // A nonzero Result means an earlier link already answered the request.
  if (message.Result != 0) return;
  TPoint screen{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  // The platform sends (-1, -1) for a request from the keyboard. That value reaches DoContextPopup
  // as it is, not converted to client coordinates.
  const bool fromKeyboard = screen.X == -1 && screen.Y == -1;
  bool handled = false;
  DoContextPopup(fromKeyboard ? TPoint{-1, -1} : ScreenToClient(screen), handled);
  if (handled) {
    message.Result = 1;
    return;
  }
  if (popupMenu_ && popupMenu_->AutoPopup()) {
    popupMenu_->SetPopupComponent(this);
    // From the keyboard, the menu opens at the control's client top-left on the screen.
    if (fromKeyboard) screen = ClientToScreen({0, 0});
    message.Result = 1;
    // The menu's click may free this control: nothing follows the popup.
    popupMenu_->Popup(screen.X, screen.Y);
    return;
  }
  // Not answered: the platform passes the request on to the parent window.
  inherited::Dispatch(message);
}

// ---- messages

std::intptr_t TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Result starts at 0, and whatever the chain leaves there is returned.
  TMessage message{msg, wParam, lParam, 0};
  chain_.Dispatch(message);
  return message.Result;
}

// The bottom link of chain_ (see its initialiser), so every message that reaches it goes to the
// virtual Dispatch.
void TControl::WndProc(TMessage& message) { Dispatch(message); }

TShiftState MouseShiftState(WPARAM keys) {
  TShiftState shift;
  if (keys & MK_SHIFT) shift += TShiftStateFlag::ssShift;
  if (keys & MK_CONTROL) shift += TShiftStateFlag::ssCtrl;
  if (keys & MK_LBUTTON) shift += TShiftStateFlag::ssLeft;
  if (keys & MK_RBUTTON) shift += TShiftStateFlag::ssRight;
  if (keys & MK_MBUTTON) shift += TShiftStateFlag::ssMiddle;
  // Mouse wParam carries no Alt bit, so it is read from the keyboard state. A negative GetKeyState
  // means the key is down.
  if (::GetKeyState(VK_MENU) < 0) shift += TShiftStateFlag::ssAlt;
  return shift;
}

void TControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEWHEEL:
      WMMouseWheel(message);
      return;
    case CM_MOUSEWHEEL:
      CMMouseWheel(message);
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      HandleMouseDown(message, TMouseButton::mbLeft);
      return;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      HandleMouseDown(message, TMouseButton::mbRight);
      return;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      HandleMouseDown(message, TMouseButton::mbMiddle);
      return;
    case WM_LBUTTONUP:
      HandleMouseUp(message, TMouseButton::mbLeft);
      return;
    case WM_RBUTTONUP:
      HandleMouseUp(message, TMouseButton::mbRight);
      return;
    case WM_MBUTTONUP:
      HandleMouseUp(message, TMouseButton::mbMiddle);
      return;
    case WM_MOUSEMOVE:
      // MouseMove fires before the inherited handling, unlike the button handlers, which run it
      // first.
      MouseMove(MouseShiftState(message.WParam), GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
      inherited::Dispatch(message);
      return;
    case CM_MOUSEENTER:
      // Enter and leave fire only on a change of mouseInControl_, so a repeated CM_MOUSEENTER or
      // CM_MOUSELEAVE is ignored.
      if (!mouseInControl_) {
        mouseInControl_ = true;
        MouseEnter();
      }
      return;
    case CM_MOUSELEAVE:
      if (mouseInControl_) {
        mouseInControl_ = false;
        MouseLeave();
      }
      return;
    case WM_CONTEXTMENU:
      WMContextMenu(message);
      return;
    case CM_PARENTCOLORCHANGED:
      ParentColorChanged();
      return;
    case CM_PARENTFONTCHANGED:
      ParentFontChanged();
      return;
    default:
      inherited::Dispatch(message);
  }
}

void TControl::HandleMouseDown(TMessage& message, TMouseButton button) {
  int x = GET_X_LPARAM(message.LParam);
  int y = GET_Y_LPARAM(message.LParam);
  TShiftState shift = MouseShiftState(message.WParam);
  if (message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_RBUTTONDBLCLK || message.Msg == WM_MBUTTONDBLCLK) {
    shift += TShiftStateFlag::ssDouble;
  }
  bool clickEvents = controlStyle_.Contains(TControlStyleFlag::csClickEvents);
  // Press state is tracked only for the left button, and only on controls with csClickEvents.
  if (button == TMouseButton::mbLeft && clickEvents) {
    controlState_ += TControlStateFlag::csLButtonDown;
    // The second press of a double click makes no second Click.
    if (message.Msg == WM_LBUTTONDBLCLK) {
      controlState_ -= TControlStateFlag::csClicked;
    } else {
      controlState_ += TControlStateFlag::csClicked;
    }
  }
  // The inherited handling runs before DblClick and MouseDown. On a double click, DblClick comes
  // before MouseDown.
  inherited::Dispatch(message);
  if (message.Msg == WM_LBUTTONDBLCLK && clickEvents) DblClick();
  MouseDown(button, shift, x, y);
}

void TControl::HandleMouseUp(TMessage& message, TMouseButton button) {
  int x = GET_X_LPARAM(message.LParam);
  int y = GET_Y_LPARAM(message.LParam);
  bool click = false;
  if (button == TMouseButton::mbLeft) {
    // The state is cleared before any handler runs, so a handler that throws
    // or opens a modal loop leaves no half-finished click behind.
    click = controlState_.Contains(TControlStateFlag::csClicked) && ClientRect().Contains({x, y});
    controlState_ -= TControlStateFlag::csLButtonDown;
    controlState_ -= TControlStateFlag::csClicked;
  }
  inherited::Dispatch(message);
  MouseUp(button, MouseShiftState(message.WParam), x, y);
  // Click runs after MouseUp.
  if (click) Click();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
void TControl::MouseEnter() { OnMouseEnter(this); }
void TControl::MouseLeave() { OnMouseLeave(this); }
void TControl::DblClick() { OnDblClick(this); }
void TControl::Click() { RunClientClick(*this, OnClick, actionLink_.get()); }

// ---- action

TBasicAction* TControl::Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }

void TControl::SetAction(TBasicAction* value) {
  // Setting the current action again does nothing.
  if (value == Action()) return;
  // ActionChange runs only when LinkClientAction returns true. While the control is loading, it
  // takes only the values still at their defaults.
  if (LinkClientAction(*this, actionLink_, value, TNotifyEvent::Bind<&TControl::DoActionChange>(this))) {
    ActionChange(value, ComponentState().Contains(TComponentState::csLoading));
  }
}

void TControl::DoActionChange(TObject* sender) {
  // Changes reported by an action that is no longer this control's are ignored.
  if (sender == Action()) ActionChange(sender, false);
}

void TControl::ActionChange(TObject* sender, bool checkDefaults) {
  auto* action = dynamic_cast<TCustomAction*>(sender);
  if (!action) return;
  // With checkDefaults, each value is taken only if it is still at its default. A control loaded
  // with Enabled false keeps false, and an existing OnClick stays.
  if (!checkDefaults || Caption().empty()) SetCaption(action->Caption());
  if (!checkDefaults || enabled_) SetEnabled(action->Enabled());
  if (!checkDefaults || hint_.empty()) SetHint(action->Hint());
  if (!checkDefaults || visible_) SetVisible(action->Visible());
  if (!checkDefaults || !OnClick) OnClick = action->OnExecute();
}

void TControl::Loaded() {
  inherited::Loaded();
  // Repeats the action's values now that the stored properties are in, still only over defaults.
  if (actionLink_) ActionChange(actionLink_->Action(), true);
  UpdateAnchorRules();
}

// A property linked to the action is not stored, because it comes from the action.
bool TControl::IsCaptionStored() const { return !actionLink_ || !actionLink_->IsCaptionLinked(); }
bool TControl::IsEnabledStored() const { return !actionLink_ || !actionLink_->IsEnabledLinked(); }
bool TControl::IsHintStored() const { return !actionLink_ || !actionLink_->IsHintLinked(); }
bool TControl::IsVisibleStored() const { return !actionLink_ || !actionLink_->IsVisibleLinked(); }
bool TControl::IsOnClickStored() const { return !actionLink_ || !actionLink_->IsOnExecuteLinked(); }

// ---- painting

void TControl::InvalidateRectInParent(const TRect& rect, bool erase) {
  // Without a parent window there is nothing to invalidate, and the call does nothing.
  if (!parent_ || !parent_->HandleAllocated()) return;
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  ::InvalidateRect(parent_->Handle(), &r, erase ? TRUE : FALSE);
}

void TControl::Invalidate() {
  if (!visible_) return;
  // The parent erases under the control only when it is not csOpaque.
  InvalidateRectInParent(BoundsRect(), !controlStyle_.Contains(TControlStyleFlag::csOpaque));
}

void TControl::Update() {
  // Painting goes through the parent, and with no parent nothing happens.
  if (parent_) parent_->Update();
}

// ---- cursors

HCURSOR CursorHandle(TCursor cursor) {
  // crDefault and every cursor not listed become the arrow. crNone gives null. LoadCursor with a
  // null instance returns a shared system cursor.
  LPCTSTR id = IDC_ARROW;
  switch (cursor) {
    case crNone: return nullptr;
    case crCross: id = IDC_CROSS; break;
    case crIBeam: id = IDC_IBEAM; break;
    case crSizeNESW: id = IDC_SIZENESW; break;
    case crSizeNS:
    case crVSplit: id = IDC_SIZENS; break;
    case crSizeNWSE: id = IDC_SIZENWSE; break;
    case crSizeWE:
    case crHSplit: id = IDC_SIZEWE; break;
    case crUpArrow: id = IDC_UPARROW; break;
    case crHourGlass:
    case crSQLWait: id = IDC_WAIT; break;
    case crNo:
    case crNoDrop: id = IDC_NO; break;
    case crAppStart: id = IDC_APPSTARTING; break;
    case crHelp: id = IDC_HELP; break;
    case crHandPoint: id = IDC_HAND; break;
    case crSizeAll: id = IDC_SIZEALL; break;
    default: break;
  }
  return ::LoadCursor(nullptr, id);
}

}  // namespace kestrune
