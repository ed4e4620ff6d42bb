/*
 * Lets the user drag a thin bar to resize the sibling lying against it. A left press finds that
 * sibling and bounds its largest size. It also opens a cache DC on the parent window and hooks the
 * form's active control for Escape. Each move recomputes the pending size and either XORs a line
 * onto the parent or applies the size at once. Release applies the size, and StopSizing undoes the
 * DC, the line and the hook. control_, lineDC_, activeControl_ and lineVisible_ are the drag state
 * shared by every path, and Notification, capture loss and Escape all end a drag through
 * StopSizing.
 */
#include "controls/win/TeSplitter.h"

#include <windows.h>

#include <utility>

#include "bitmap/win/CanvasShapes.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Form.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSplitter)

void RegisterSplitterClasses() { RegisterClasses<TTeSplitter>(); }

namespace {

// Theme drawing always uses subclass 0 and the object name "default"; themeObject_ only decides
// whether the theme has a splitter at all.
constexpr TteSubclass kSplitterKind = 0;
const std::string kSplitterObject = "default";

bool Aligned(const TControl& control, TAlign a, TAlign b) { return control.Align() == a || control.Align() == b; }

}  // namespace

// A new splitter is a 3-pixel bar aligned left with the horizontal split cursor, the same values
// DescribeProperties gives as defaults.
TTeSplitter::TTeSplitter(TComponent* owner) : TTeGraphicControl(owner), themeObject_(kDefaultThemeObject) {
  SetAlign(TAlign::alLeft);
  SetBounds(0, 0, 3, 100);
  SetCursor(crHSplit);
  AddClient(*this);
}

TTeSplitter::~TTeSplitter() {
  // StopSizing runs first, so an open DC, a drawn line and a hooked key handler are all undone;
  // its OnMoved is skipped if csDestroying is already set.
  StopSizing();
  RemoveClient(*this);
}

void TTeSplitter::DescribeProperties(TPropertyList& list) {
  // Each default mirrors what the constructor or a field initializer sets.
  list.Enum("Align", &TControl::Align, &TTeSplitter::SetAlign).Default(TAlign::alLeft);
  list.Int("Width", &TControl::Width, &TControl::SetWidth).Default(3);
  list.Bool("AutoSnap", &TTeSplitter::AutoSnap, &TTeSplitter::SetAutoSnap).Default(true);
  list.Bool("Beveled", &TTeSplitter::Beveled, &TTeSplitter::SetBeveled).Default(false);
  list.Int("MinSize", &TTeSplitter::MinSize, &TTeSplitter::SetMinSize).Default(30);
  list.Enum("ResizeStyle", &TTeSplitter::ResizeStyle, &TTeSplitter::SetResizeStyle).Default(TResizeStyle::rsPattern);
  list.String("ThemeObject", &TTeSplitter::ThemeObject, &TTeSplitter::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeSplitter::ThemeLink, &TTeSplitter::SetThemeLink);
  list.Event("OnCanResize", &TTeSplitter::OnCanResize);
  list.Event("OnMoved", &TTeSplitter::OnMoved);
  list.Event("OnPaint", &TTeSplitter::OnPaint);
}

// ---- properties

void TTeSplitter::SetAlign(TAlign value) {
  TControl::SetAlign(value);
  UpdateCursor();
}

void TTeSplitter::UpdateCursor() {
  // A cursor other than the two split cursors is left alone; only a split cursor is switched to
  // follow the alignment.
  if (Cursor() != crHSplit && Cursor() != crVSplit) return;
  SetCursor(SplitsVertically(Align()) ? crVSplit : crHSplit);
}

void TTeSplitter::SetBeveled(bool value) {
  // std::exchange returns the old value, so only a real change repaints.
  if (std::exchange(beveled_, value) != value) Invalidate();
}

void TTeSplitter::SetThemeObject(const std::string& value) {
  if (std::exchange(themeObject_, value) != value) Invalidate();
}

void TTeSplitter::SetThemeLink(TteCustomThemeLink* value) {
  if (!ReplaceReference(*this, themeLink_, value)) return;
  Invalidate();
}

void TTeSplitter::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Only removals matter; each removed reference is cleared before anything else can use it.
  if (operation != TOperation::opRemove) return;
  if (component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
  // Without the control being resized or the control whose keys it
  // borrowed, a drag has nothing left to work on.
  if (component == activeControl_) {
    activeControl_ = nullptr;
    StopSizing();
  }
  if (component == control_) {
    control_ = nullptr;
    StopSizing();
  }
}

// ---- finding and sizing

TControl* TTeSplitter::FindControl() const {
  TWinControl* parent = Parent();
  // SplitterProbePoint gives a point for the alignment, or nothing; the first visible, enabled
  // sibling it hits, in control order, is the one resized.
  const auto probe = SplitterProbePoint(Align(), BoundsRect());
  if (!parent || !probe) return nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* sibling = parent->Controls(i);
    if (sibling == this || !sibling->Visible() || !sibling->Enabled()) continue;
    if (SplitterProbeHits(Align(), sibling->BoundsRect(), *probe)) return sibling;
  }
  return nullptr;
}

std::int32_t TTeSplitter::ExtentOf(const TControl& control) const {
  return SplitsVertically(Align()) ? control.Height() : control.Width();
}

TTeSplitterMove TTeSplitter::PendingFor(int x, int y) const {
  // The delta is taken along the split axis only and widened to 64 bits, so a pointer far
  // off-screen cannot overflow the subtraction.
  const std::int64_t delta =
      SplitsVertically(Align()) ? std::int64_t{y} - downPos_.Y : std::int64_t{x} - downPos_.X;
  return SplitterPendingSize(Align(), ExtentOf(*control_), delta, minSize_, maxSize_);
}

void TTeSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  // A second press while a drag already holds a control is ignored.
  if (button != TMouseButton::mbLeft || control_) return;
  TControl* control = FindControl();
  downPos_ = {x, y};
  if (!control) return;
  TWinControl* parent = Parent();
  const bool vertical = SplitsVertically(Align());
  // Sums the extents of every sibling aligned on the same axis, this splitter and the target
  // included; SplitterLargestSize weighs that total against the parent's client extent.
  std::int64_t aligned = 0;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    const TControl& sibling = *parent->Controls(i);
    if (vertical ? Aligned(sibling, TAlign::alTop, TAlign::alBottom) : Aligned(sibling, TAlign::alLeft, TAlign::alRight)) {
      aligned += vertical ? sibling.Height() : sibling.Width();
    }
  }
  const std::int64_t parentExtent = vertical ? parent->ClientHeight() : parent->ClientWidth();
  control_ = control;
  // FreeNotification makes Notification clear control_ and end the drag if the sibling is
  // destroyed mid-drag.
  control_->FreeNotification(this);
  maxSize_ = SplitterLargestSize(parentExtent, minSize_, aligned, ExtentOf(*control_));
  // A release where the press was changes nothing and applies nothing.
  oldSize_ = ExtentOf(*control_);
  // At the press point the delta is zero, so newSize_ starts at the control's current extent.
  const TTeSplitterMove move = PendingFor(x, y);
  newSize_ = move.NewSize;
  splitOffset_ = move.Offset;
  // The DC and the key hook are taken only after control_ is set, so StopSizing counts them as
  // part of this drag.
  AllocateLineDC();
  HookActiveControl();
  if (resizeStyle_ == TResizeStyle::rsLine || resizeStyle_ == TResizeStyle::rsPattern) DrawLine();
}

void TTeSplitter::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  // Moves matter only while a drag holds a control and the left button is still down.
  if (!control_ || !shift.Contains(TShiftStateFlag::ssLeft)) return;
  TTeSplitterMove move = PendingFor(x, y);
  std::int32_t size = move.NewSize;
  bool accept = true;
  // The handler may change the size or veto the move; a veto keeps the previous line and pending
  // size.
  OnCanResize(this, size, accept);
  // The handler may have ended the drag (a modal box takes the mouse).
  if (!accept || !control_) return;
  // Snapping happens after the handler, so even a size the handler set is still subject to MinSize
  // and AutoSnap.
  size = SplitterSnappedSize(size, minSize_, autoSnap_);
  // For a top- or left-aligned control the offset is size minus extent, otherwise extent minus
  // size. A left panel 150 wide dragged to 180 gives 30, and a right panel 150 wide shrunk to 120
  // also gives 30.
  const bool grows = Align() == TAlign::alTop || Align() == TAlign::alLeft;
  const std::int64_t extent = ExtentOf(*control_);
  move.Offset = SaturateToInt32(grows ? size - extent : extent - size);
  // XOR drawing needs each line erased where it was drawn, so the old line is inverted away before
  // the offset changes.
  if (lineVisible_) DrawLine();
  newSize_ = size;
  splitOffset_ = move.Offset;
  // rsUpdate applies every move at once; ApplySize runs OnMoved, which may end the drag, hence the
  // check on control_ before drawing again.
  if (resizeStyle_ == TResizeStyle::rsUpdate) ApplySize();
  if (control_ && (resizeStyle_ == TResizeStyle::rsLine || resizeStyle_ == TResizeStyle::rsPattern)) DrawLine();
}

void TTeSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (!control_) return;
  // The line is erased before the resize so no inverted pixels stay over the area that repaints.
  if (lineVisible_) DrawLine();
  ApplySize();
  StopSizing();
}

void TTeSplitter::ApplySize() {
  // Nothing is done without a control, or when the pending size equals the size last applied.
  if (!control_ || newSize_ == oldSize_) return;
  TWinControl* parent = control_->Parent();
  // Parent alignment is suspended while the bounds change; the catch enables it again before
  // rethrowing, so an exception cannot leave it disabled.
  if (parent) parent->DisableAlign();
  try {
    control_->SetBoundsRect(SplitterAppliedBounds(Align(), control_->BoundsRect(), newSize_));
  } catch (...) {
    if (parent) parent->EnableAlign();
    throw;
  }
  if (parent) parent->EnableAlign();
  // Repainting now means the next XOR line is drawn over current pixels.
  Update();
  // Recording the applied size makes a repeated apply of the same size a no-op.
  oldSize_ = newSize_;
  OnMoved(this);
}

void TTeSplitter::StopSizing() {
  // Captured before anything is cleared, so OnMoved fires only if a drag, DC or hook was actually
  // in place.
  const bool wasSizing = control_ || lineDC_ || activeControl_;
  if (lineVisible_) DrawLine();
  // control_ is nulled before UnhookActiveControl runs, so when the resized control is also the
  // active control, its notification is removed there instead.
  if (control_ && control_ != activeControl_) control_->RemoveFreeNotification(this);
  control_ = nullptr;
  ReleaseLineDC();
  UnhookActiveControl();
  // OnMoved fires at every end of a drag, whether or not the drag was cancelled, except while the
  // splitter is being destroyed.
  if (wasSizing && !ComponentState().Contains(TComponentState::csDestroying)) OnMoved(this);
}

// ---- the line

void TTeSplitter::AllocateLineDC() {
  TWinControl* parent = Parent();
  // Without a parent window there is no DC, and DrawLine then only toggles lineVisible_.
  if (!parent || !parent->HandleAllocated()) return;
  lineWindow_ = parent->Handle();
  // DCX_LOCKWINDOWUPDATE lets drawing through even while window updates are locked;
  // DCX_CLIPSIBLINGS keeps the line off sibling windows.
  lineDC_ = ::GetDCEx(lineWindow_, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS | DCX_LOCKWINDOWUPDATE);
  if (resizeStyle_ == TResizeStyle::rsPattern) {
    // The platform's half-tone: every other pixel.
    static const WORD kHalftone[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    // A monochrome 8 x 8 bitmap becomes the pattern brush; the bitmap may be deleted once the
    // brush exists.
    TBitmapHandle pattern(::CreateBitmap(8, 8, 1, 1, kHalftone));
    brush_.reset(::CreatePatternBrush(pattern.get()));
  }
}

void TTeSplitter::ReleaseLineDC() {
  // std::exchange clears lineDC_ as it is released, so a second call releases nothing.
  if (lineDC_) ::ReleaseDC(lineWindow_, std::exchange(lineDC_, nullptr));
  lineWindow_ = nullptr;
  brush_.reset();
}

void TTeSplitter::DrawLine() {
  // The flag flips even with no DC, so calls stay paired: every odd call shows the line and every
  // even call hides it.
  lineVisible_ = !lineVisible_;
  if (!lineDC_) return;
  const TRect r = SplitterLineRect(Align(), BoundsRect(), splitOffset_);
  // With the rsPattern brush, the half-tone is XORed in; otherwise the rectangle's pixels are
  // simply inverted.
  if (brush_) {
    HGDIOBJ old = ::SelectObject(lineDC_, brush_.get());
    ::PatBlt(lineDC_, r.Left, r.Top, r.Width(), r.Height(), PATINVERT);
    ::SelectObject(lineDC_, old);
  } else {
    ::PatBlt(lineDC_, r.Left, r.Top, r.Width(), r.Height(), DSTINVERT);
  }
}

// ---- Escape through the active control

void TTeSplitter::HookActiveControl() {
  // Escape goes to the focused control rather than to this windowless bar, so during a drag the
  // form's active control gets this OnKeyDown, and the old handler is kept so it can be chained.
  TCustomForm* form = GetParentForm(this);
  TWinControl* active = form ? form->ActiveControl() : nullptr;
  if (!active) return;
  activeControl_ = active;
  activeControl_->FreeNotification(this);
  oldKeyDown_ = active->OnKeyDown;
  active->OnKeyDown = TKeyEvent::Bind<&TTeSplitter::ActiveControlKeyDown>(this);
}

void TTeSplitter::UnhookActiveControl() {
  TWinControl* active = std::exchange(activeControl_, nullptr);
  if (!active) return;
  // Whoever set a handler since then keeps theirs.
  if (active->OnKeyDown == TKeyEvent::Bind<&TTeSplitter::ActiveControlKeyDown>(this)) active->OnKeyDown = oldKeyDown_;
  oldKeyDown_ = {};
  if (active != control_ && !active->ComponentState().Contains(TComponentState::csDestroying)) {
    active->RemoveFreeNotification(this);
  }
}

// Escape cancels without applying and is not passed on; any other key goes to the displaced
// handler, if there was one.
void TTeSplitter::ActiveControlKeyDown(TObject* sender, WORD& key, TShiftState shift) {
  if (key == VK_ESCAPE) {
    StopSizing();
    return;
  }
  if (oldKeyDown_) oldKeyDown_(sender, key, shift);
}

// ---- painting and notices

void TTeSplitter::PaintControl() {
  const TRect client = ClientRect();
  if (HasSplitter(kSplitterKind, themeObject_, themeLink_)) {
    GetTheme(themeLink_)->DrawSplitter(kSplitterKind, Canvas(), client, kSplitterObject);
  } else if (beveled_) {
    // The beveled look draws a highlight frame one pixel down-right and a shadow frame one pixel
    // up-left of the bar. Both reach two pixels past the bar's ends, so only the long edges show.
    const bool across = SplitsVertically(Align());
    TRect r = across ? Rect(client.Left - 2, client.Top + 1, client.Right + 2, client.Bottom - 1)
                     : Rect(client.Left + 1, client.Top - 2, client.Right - 1, client.Bottom + 2);
    r = Rect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1);
    FrameRectColor(Canvas(), r, clBtnHighlight);
    r = Rect(r.Left - 2, r.Top - 2, r.Right - 2, r.Bottom - 2);
    FrameRectColor(Canvas(), r, clBtnShadow);
  }
  // At design time a dotted focus outline marks the bar's bounds.
  if (ComponentState().Contains(TComponentState::csDesigning)) {
    RECT outline{client.Left, client.Top, client.Right, client.Bottom};
    ::DrawFocusRect(Canvas().Handle(), &outline);
  }
  OnPaint(this);
}

void TTeSplitter::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_CAPTURELOST:
      // Losing mouse capture in the middle of a drag cancels it.
      if (control_) StopSizing();
      break;
    case WM_TETHEMECHANGE:
      // tcChanging and tcChanged are ignored; every other theme-change reason repaints.
      if (message.WParam != static_cast<WPARAM>(TThemeChange::tcChanging) &&
          message.WParam != static_cast<WPARAM>(TThemeChange::tcChanged)) {
        Invalidate();
      }
      break;
    case WM_TETHEMELINK:
      // Only a notice about this splitter's own link repaints it.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) Invalidate();
      break;
    default:
      break;
  }
}

}  // namespace kestrune
