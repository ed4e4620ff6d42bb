#pragma once
// TControl: the base of everything a form shows, windowed or not.
//
// A control has bounds in its parent's client coordinates, a parent (a
// TWinControl), visibility, colour, font and cursor. Messages reach it through
// Perform (and, for a windowed control, from its window) down its message
// chain (Subclass.h): hooks are links of that chain, and below them the
// virtual WndProc dispatches by number and ends in DefaultHandler.
//
// Windowless controls get their mouse messages from their parent (already in
// their own coordinates) and are painted by it; windowed ones get theirs from
// the platform.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/AlignLayout.h"
#include "framework/core/Colors.h"
#include "framework/core/Component.h"
#include "framework/core/Cursors.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/MouseWheel.h"
#include "framework/core/Message.h"
#include "framework/core/Messages.h"
#include "framework/core/Set.h"
#include "framework/core/ShiftState.h"
#include "framework/win/Canvas.h"
#include "framework/win/Subclass.h"

namespace kestrune {

class TWinControl;
class TEnumInfo;
class TPopupMenu;
class TBasicAction;
class TControlActionLink;


// What a control is: chosen by its class at construction.
enum class TControlStyleFlag {
  csOpaque,            // paints its whole rectangle: the parent need not erase under it
  csAcceptsControls,   // may be a parent (SetParent refuses a parent without it)
  csCaptureMouse,      // keeps the mouse while a button is down
  csClickEvents,       // a release inside after a press inside is a Click
  csParentBackground,  // shows its parent's background where it paints nothing
};
using TControlStyle = TSet<TControlStyleFlag>;

// What a control is doing right now.
enum class TControlStateFlag {
  csLButtonDown,  // the left button went down on this control
  csClicked,      // ... and a release inside will be a Click
  csPaintCopy,    // painted as a copy (for a sibling's background), not for the screen
  csCreating,     // its window is being created
};
using TControlState = TSet<TControlStateFlag>;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
// (sender, shift, wheel delta, pointer in screen coordinates, handled)
using TMouseWheelEvent = TEvent<TObject*, TShiftState, int, TPoint, bool&>;
using TMouseWheelUpDownEvent = TEvent<TObject*, TShiftState, TPoint, bool&>;
// (control, point in its client coordinates or (-1, -1) from the keyboard,
// handled): a handler that sets handled keeps the popup menu from showing.
using TContextPopupEvent = TEvent<TObject*, TPoint, bool&>;

// Whether a left press starts dragging the control by itself.
enum class TDragMode { dmManual, dmAutomatic };
const TEnumInfo& EnumTypeInfo(TDragMode);
// Where the pointer of a drag is, for the control under it.
enum class TDragOverState { dsDragEnter, dsDragLeave, dsDragMove };
// (sender, source, x, y): the drag is starting.
using TStartDragEvent = TEvent<TObject*>;
// (target, source, x, y in the target's client coordinates, state, accept).
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragOverState, bool&>;
// (target, source, x, y).
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;
// (source, target or nullptr when nothing took the drop, x, y).
using TEndDragEvent = TEvent<TObject*, TObject*, int, int>;

class TControl : public TComponent {
  KESTRUNE_CLASS(TControl, TComponent)
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  static void DescribeProperties(TPropertyList& list);

  // Bounds in the parent's client coordinates (screen coordinates for a
  // window without a parent). Every change goes through SetBounds.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

  // The area inside the control, in its own coordinates.
  virtual TRect ClientRect() const { return Rect(0, 0, width_, height_); }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  virtual void SetClientWidth(int value) { SetWidth(value); }
  virtual void SetClientHeight(int value) { SetHeight(value); }
  // Where the client area's (0, 0) is on the screen.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to a top-level window visible too.
  virtual bool Showing() const;

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);
  // Where the parent puts the control: along one of its sides, over what is
  // left, or (alCustom) where the parent's CustomAlignPosition says.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  // The parent's edges the control keeps its distance to as the parent resizes.
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors value);
  // Limits every change of size keeps to.
  TSizeConstraints& Constraints() { return *constraints_; }
  const TSizeConstraints& Constraints() const { return *constraints_; }
  void SetConstraints(const TSizeConstraints& value) { constraints_->Assign(value); }
  // The control sizes itself to its content (CanAutoSize).
  bool AutoSize() const { return autoSize_; }
  virtual void SetAutoSize(bool value);
  // Applies AutoSize now.
  virtual void AdjustSize();
  // Moves the control for its parent's layout: its anchor distances stay.
  void SetBoundsFromLayout(const TRect& bounds);
  const TAnchorRules& AnchorRules() const { return anchorRules_; }

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  bool IsColorStored() const;
  TFont& Font() { return *font_; }
  const TFont& Font() const { return *font_; }
  void SetFont(const TFont& value) { font_->Assign(value); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  // The text of the control, UTF-16: a window's text once its window
  // exists (the framework's windows are Unicode windows).
  std::u16string WideCaption() const { return GetText(); }
  void SetWideCaption(const std::u16string& value) { SetText(value); }
  // The same text in the 8-bit code page (characters it lacks read as "?").
  std::string Caption() const;
  void SetCaption(const std::string& value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }
  // Whether the hint window shows Hint; with ParentShowHint, the parent's setting.
  bool ShowHint() const;
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value) { parentShowHint_ = value; }
  bool IsShowHintStored() const { return !parentShowHint_; }
  // The action whose caption, state and hint the control shows and whose
  // handler its click runs.
  TBasicAction* Action() const;
  void SetAction(TBasicAction* value);
  TControlActionLink* ActionLink() const { return actionLink_.get(); }
  // The menu a context-menu request (right click, the menu key) shows.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* value);

  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle value) { controlStyle_ = value; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState value) { controlState_ = value; }
  bool MouseInControl() const { return mouseInControl_; }

  // The chain every message to this control goes down; hooks install links
  // on it (TSubclass).
  TMessageChain& MessageChain() { return chain_; }
  std::intptr_t Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  // Runs a whole message record down the chain.
  void Perform(TMessage& message) { chain_.Dispatch(message); }

  // Repaints the control's rectangle at the next paint.
  virtual void Invalidate();
  // Paints the invalid parts now.
  virtual void Update();
  void Repaint() {
    Invalidate();
    Update();
  }
  virtual void Click();
  virtual void DblClick();
  // Where a wheel message goes: the form's focused control (as the wheel
  // notification), else this control.
  virtual void MouseWheelHandler(TMessage& message);

  void Dispatch(TMessage& message) override;

  bool HasParent() const override { return true; }
  // Once the description is in: the action's defaults, then the anchor
  // distances.
  void Loaded() override;
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  TNotifyEvent OnClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;
  TNotifyEvent OnDblClick;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TContextPopupEvent OnContextPopup;

  // Dragging (ControlDrag.cpp). One drag runs at a time, carried by the
  // mouse messages of the window the source gets its messages from.
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode value) { dragMode_ = value; }
  // Starts a drag of this control: at once, or once the pointer has moved
  // threshold pixels (the platform's drag distance when negative) with the
  // button held; a release before that is an ordinary release.
  void BeginDrag(bool immediate, int threshold = -1);
  // This control is the source of a drag that has started.
  bool Dragging() const;
  // Ends this control's drag: dropped on the control under the pointer when
  // drop and that control accepts, else cancelled.
  void EndDrag(bool drop);
  TStartDragEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

  void Notification(TComponent* component, TOperation operation) override;

protected:
  friend class TWinControl;
  friend class TControlDrag;

  virtual void WndProc(TMessage& message);
  // The drag's steps: starting, the pointer over this control as a target
  // (accept: OnDragOver is set, and what it answers), a drop on it, the end
  // for the source.
  virtual void DoStartDrag();
  virtual void DragOver(TObject* source, int x, int y, TDragOverState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);
  virtual void DoEndDrag(TObject* target, int x, int y);
  // Leaves the parent while the control is whole.
  void BeforeDestruction() override;
  virtual std::u16string GetText() const { return text_; }
  virtual void SetText(const std::u16string& value);

  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Resize();
  // Whether the control has a size of its own for AutoSize; may change the
  // proposed size.
  virtual bool CanAutoSize(int& newWidth, int& newHeight);
  // The size a change of bounds really gets: AutoSize, then Constraints.
  TSize CheckNewSize(int width, int height);
  // After the bounds changed: keeps the anchor distances, lets the parent
  // realign, reports the resize.
  virtual void BoundsChanged(bool resized);
  // Asks the parent to align its children again, this one first among equals.
  void RequestAlign();
  void UpdateAnchorRules();
  // Wheel rotation: OnMouseWheel, then whole notches to OnMouseWheelUp or
  // OnMouseWheelDown; true when handled.
  virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
  virtual bool DoMouseWheelDown(TShiftState shift, TPoint mousePos);
  virtual bool DoMouseWheelUp(TShiftState shift, TPoint mousePos);
  // Takes the action's properties; with checkDefaults only those still at
  // their default (while a description is read).
  virtual void ActionChange(TObject* sender, bool checkDefaults);
  // OnContextPopup; mousePos is (-1, -1) for a request from the keyboard.
  virtual void DoContextPopup(TPoint mousePos, bool& handled);
  // Tells the parent that the area the control covers must be repainted.
  void InvalidateRectInParent(const TRect& rect, bool erase);
  // Stores new bounds without telling anyone (the window already moved).
  void UpdateBoundsFields(int left, int top, int width, int height);

  std::u16string text_;

private:
  void HandleMouseDown(TMessage& message, TMouseButton button);
  void HandleMouseUp(TMessage& message, TMouseButton button);
  void WMContextMenu(TMessage& message);
  void DoActionChange(TObject* sender);
  bool IsCaptionStored() const;
  bool IsEnabledStored() const;
  bool IsHintStored() const;
  bool IsVisibleStored() const;
  bool IsOnClickStored() const;
  void FontChanged(TObject*);
  void ParentColorChanged();
  void ParentFontChanged();
  void ConstraintsChanged(TObject*);
  void WMMouseWheel(TMessage& message);
  void CMMouseWheel(TMessage& message);

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  TAlign align_ = TAlign::alNone;
  TAnchors anchors_ = kDefaultAnchors;
  TAnchorRules anchorRules_;
  bool anchorMove_ = false;
  std::unique_ptr<TSizeConstraints> constraints_;
  bool autoSize_ = false;
  bool parentShowHint_ = true;
  bool showHint_ = false;
  TWheelAccumulator wheel_;
  TColor color_ = clWindow;
  bool parentColor_ = false;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  TCursor cursor_ = crDefault;
  std::string hint_;
  TPopupMenu* popupMenu_ = nullptr;
  std::unique_ptr<TControlActionLink> actionLink_;
  TControlStyle controlStyle_{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents};
  TControlState controlState_;
  bool mouseInControl_ = false;
  TDragMode dragMode_ = TDragMode::dmManual;
  TMessageChain chain_{TWndMethod::Bind<&TControl::WndProc>(this)};
};

// A drag carried by window's messages takes the message (true: it is used
// up); the window procedure asks before anything else.
bool DragMessage(HWND window, TMessage& message);
// A control going away is no longer the drag's source or target.
void DragControlGone(const TControl& control);

// The platform's lines per wheel notch (kWheelPageScroll: a page at a time).
std::uint32_t WheelScrollLines();
// Decodes the shift state of a mouse message's wParam.
TShiftState MouseShiftState(WPARAM keys);
// The shared cursor a TCursor stands for (never destroyed); null for crNone.
HCURSOR CursorHandle(TCursor cursor);

}  // namespace kestrune
