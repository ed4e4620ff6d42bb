/*
 * Gives every themed control one size, the recorded one, set through SetBounds or a
 * window-position change, and derives the inner rectangle, the scroll-bar strips and every paint
 * rectangle from it. Each paint binds the shared Canvas to a surface, copies Font into a private
 * font, paints the border outside the inner rectangle and then the client inside it, and lets the
 * windowless children draw before any buffer reaches the window. The themed scroll bars are
 * rebuilt only when a window and a parent both exist. Their scroll requests come back through this
 * control as WM_HSCROLL or WM_VSCROLL, with the full position kept in scrollingPosition_.
 */
#include "controls/win/TeControl.h"

#include <optional>
#include <utility>

#include "controls/win/PaintSurface.h"
#include "controls/win/TeScrollBar.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Handles.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeControl)

namespace {

// The scroll bars' corner at the bottom right.
constexpr int kScrollCorner = 20;

// The states of the platform's edit frame.
enum TEditFrameState { kEditNormal = 1, kEditHot = 2, kEditFocused = 3, kEditDisabled = 4 };
constexpr int kEditFramePart = 1;

void FillWith(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(rect);
}

}  // namespace

// The default bounds go through this class's SetBounds, so the size is recorded and the bars are
// laid out from the first moment.
TTeControl::TTeControl(TComponent* owner) : TCustomControl(owner) {
  SetDoubleBuffered(false);
  SetControlStyle(ControlStyle() + TControlStyleFlag::csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 100, 30);
}

TTeControl::~TTeControl() { BeginDestruction(); }

void TTeControl::DescribeProperties(TPropertyList& list) {
  list.Enum("Performance", &TTeControl::Performance, &TTeControl::SetPerformance)
      .Default(TTePerformance::kspNoBuffer);
}

// Leaving double buffering drops the kept buffer, so a later return to it starts with no buffer.
void TTeControl::SetPerformance(TTePerformance value) {
  performance_ = value;
  if (value != TTePerformance::kspDoubleBuffer) paintBuffer_.reset();
}

void TTeControl::SetNativeBorder(bool value) {
  if (nativeBorder_ == value) return;
  nativeBorder_ = value;
  Invalidate();
}

// Without a window or a parent the bars are not rebuilt here; CreateWindowHandle builds them once
// a window exists. The strips are laid out in either case.
void TTeControl::SetScrollBars(int value) {
  if (scrollBars_ == value) return;
  scrollBars_ = value;
  if (HandleAllocated() && Parent()) RecreateScrollBars();
  LayoutScrollBars();
  Invalidate();
}

void TTeControl::SetBevelInner(TTeBevelCut value) {
  bevel_.SetBevelInner(value);
  BevelSettingsChanged();
}

void TTeControl::SetBevelOuter(TTeBevelCut value) {
  bevel_.SetBevelOuter(value);
  BevelSettingsChanged();
}

void TTeControl::SetBevelSides(TTeBevelSides value) {
  bevel_.SetBevelSides(value);
  BevelSettingsChanged();
}

void TTeControl::SetBevelKind(TTeBevelKind value) {
  bevel_.SetBevelKind(value);
  BevelSettingsChanged();
}

void TTeControl::SetBevelWidth(int value) {
  bevel_.SetBevelWidth(value);
  BevelSettingsChanged();
}

void TTeControl::SetBorderWidth(int value) {
  bevel_.SetBorderWidth(value);
  BevelSettingsChanged();
}

// The layout comes first because bevel and border widths change the inner rectangle the strips are
// cut from. The derived hook runs last, once the geometry is current.
void TTeControl::BevelSettingsChanged() {
  LayoutScrollBars();
  Invalidate();
  BorderChanged();
}

TRect TTeControl::GetInnerRect() const { return InnerRect(recordedWidth_, recordedHeight_, bevel_); }

TRect TTeControl::GetClientRect() const { return ClientRectOf(GetInnerRect(), barLayout_); }

int TTeControl::GetScrollBarSize() const { return ::GetSystemMetrics(SM_CYVTHUMB); }

// Runs before any size has been recorded only when a size is nonnegative. Without a parent the
// bars take the whole recorded rectangle and the bevels are ignored.
void TTeControl::LayoutScrollBars() {
  if (recordedWidth_ < 0 || recordedHeight_ < 0) return;
  const TRect area = Parent() ? GetInnerRect() : Rect(0, 0, recordedWidth_, recordedHeight_);
  barLayout_ = kestrune::LayoutScrollBars(area, scrollBars_, GetScrollBarSize());
  PlaceScrollBars();
}

TTeScrollBar* TTeControl::CreateScrollBar() { return new TTeScrollBar(this); }

// Both pointers are cleared as the old bars are deleted, so a pointer never refers to a freed bar.
// Each new bar is a child of this control and reports its scrolls to BarScrolled.
void TTeControl::RecreateScrollBars() {
  delete std::exchange(horizontalBar_, nullptr);
  delete std::exchange(verticalBar_, nullptr);
  auto make = [this](TTeScrollOrientation orientation) {
    TTeScrollBar* bar = CreateScrollBar();
    bar->SetOrientation(orientation);
    bar->SetBorderWidth(0);
    bar->OnScroll = TTeScrollEvent::Bind<&TTeControl::BarScrolled>(this);
    bar->SetParent(this);
    return bar;
  };
  if (HasHorizontalBar(scrollBars_)) horizontalBar_ = make(TTeScrollOrientation::ksoHorizontal);
  if (HasVerticalBar(scrollBars_)) verticalBar_ = make(TTeScrollOrientation::ksoVertical);
  LayoutScrollBars();
}

// A bar that has no strip in the layout keeps its old bounds.
void TTeControl::PlaceScrollBars() {
  auto place = [](TTeScrollBar* bar, const std::optional<TRect>& strip) {
    if (!bar || !strip) return;
    bar->SetBounds(strip->Left, strip->Top, strip->Width(), strip->Height());
  };
  place(horizontalBar_, barLayout_.Horizontal);
  place(verticalBar_, barLayout_.Vertical);
}

// Codes 1 to 8 pass through unchanged and any other code becomes 0. The message's high word keeps
// only 16 bits: position 70000 is sent as 4464. The handler reads the whole value from
// ScrollingPosition, and whatever it leaves there is handed back to the bar.
void TTeControl::BarScrolled(TObject* sender, TTeScrollCode code, std::int32_t& position) {
  const int raw = static_cast<int>(code);
  const WORD passedCode = raw >= 1 && raw <= 8 ? static_cast<WORD>(raw) : 0;
  const UINT message = sender == horizontalBar_ ? WM_HSCROLL : WM_VSCROLL;
  scrollingPosition_ = position;
  // lParam 0: the bar is the control's own, as the platform's window bars are.
  Perform(message, MAKEWPARAM(passedCode, static_cast<WORD>(position)), 0);
  position = scrollingPosition_;
}

void TTeControl::RecordSize(int width, int height) {
  recordedWidth_ = width;
  recordedHeight_ = height;
  LayoutScrollBars();
}

void TTeControl::SetBounds(int left, int top, int width, int height) {
  inherited::SetBounds(left, top, width, height);
  RecordSize(width, height);
}

void TTeControl::Loaded() {
  inherited::Loaded();
  LayoutScrollBars();
}

// The themed scroll bars stand where the platform's would.
void TTeControl::CreateWindowHandle(const TCreateParams& params) {
  TCreateParams withoutBars = params;
  withoutBars.Style &= ~static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL);
  inherited::CreateWindowHandle(withoutBars);
  if (Parent()) RecreateScrollBars();
}

// The new size is recorded before the inherited handling, so the layout and the paints that follow
// already use it. Moves that keep the same size record nothing.
void TTeControl::WMWindowPosChanging(TMessage& message) {
  const auto* pos = reinterpret_cast<const WINDOWPOS*>(message.LParam);
  if (pos && !(pos->flags & SWP_NOSIZE) && (pos->cx != recordedWidth_ || pos->cy != recordedHeight_)) {
    RecordSize(pos->cx, pos->cy);
  }
  inherited::WMWindowPosChanging(message);
}

void TTeControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      WMEraseBkgnd(message);
      return;
    // The focus flag changes only after the inherited handling has run, and the repaint shows the
    // focused or unfocused frame.
    case CM_ENTER:
      inherited::Dispatch(message);
      hasFocus_ = true;
      Invalidate();
      return;
    case CM_EXIT:
      inherited::Dispatch(message);
      hasFocus_ = false;
      Invalidate();
      return;
    case CM_VISIBLECHANGED:
      inherited::Dispatch(message);
      // WParam 0 means the control was hidden, and a hidden control keeps no focus state.
      if (message.WParam == 0) hasFocus_ = false;
      return;
    case CM_THEMECHANGED:
      inherited::Dispatch(message);
      Invalidate();
      return;
    default:
      inherited::Dispatch(message);
  }
}

// Never lets the platform erase; with a device context and a nonzero lParam
// (a child asking for this control's look behind it) paints border and
// client there. lParam is only compared: any process may send any value.
void TTeControl::WMEraseBkgnd(TMessage& message) {
  // A result of 1 tells the platform the background is erased, even on the early returns below.
  message.Result = 1;
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  if (!dc || message.LParam == 0) return;
  // Only a device context of this process is painted into.
  const DWORD kind = ::GetObjectType(dc);
  if (kind != OBJ_DC && kind != OBJ_MEMDC) return;
  if (recordedWidth_ <= 0 || recordedHeight_ <= 0) return;
  // The loan binds Canvas to the given device context only for this scope.
  TCanvasLoan loan(Canvas(), dc);
  privateFont_.Assign(Font());
  Canvas().SetFont(privateFont_);
  PaintBorderAndClient(PaintInnerRect(GetInnerRect(), GetClientRect(), scrollBars_ == 3));
}

// With a zero size in either the window or the recorded size, nothing is painted.
void TTeControl::PaintHandler(HDC dc) {
  if (Width() <= 0 || Height() <= 0 || recordedWidth_ <= 0 || recordedHeight_ <= 0) return;
  // With both bars the client paint is clipped to GetClientRect: it covers no more.
  const TRect opaque = scrollBars_ == 3 ? Intersection(OpaqueClientRect(), GetClientRect()) : OpaqueClientRect();
  // Only double buffering hands over the kept buffer. The opaque rectangle tells the surface which
  // part the client covers on its own.
  TPaintSurface surface(dc, performance_, recordedWidth_, recordedHeight_,
                        performance_ == TTePerformance::kspDoubleBuffer ? &paintBuffer_ : nullptr, opaque);
  PaintOn(surface.DC());
  surface.Present();
}

// The Canvas loan ends before PaintControls, so the windowless children draw on the surface
// directly.
void TTeControl::PaintOn(HDC surface) {
  {
    TCanvasLoan loan(Canvas(), surface);
    privateFont_.Assign(Font());
    Canvas().SetFont(privateFont_);
    PaintBorderAndClient(PaintInnerRect(GetInnerRect(), GetClientRect(), scrollBars_ == 3));
  }
  PaintControls(surface);
}

// Each saved state is restored at the end of its scope. The inner rectangle is excluded only while
// the border paints, so the border cannot draw over the client and the client's clip starts fresh.
void TTeControl::PaintBorderAndClient(const TRect& inner) {
  const HDC dc = Canvas().Handle();
  {
    TSavedDC saved(dc);
    ::ExcludeClipRect(dc, inner.Left, inner.Top, inner.Right, inner.Bottom);
    PaintBorder();
  }
  TSavedDC saved(dc);
  if (scrollBars_ == 3) {
    const TRect client = GetClientRect();
    ::IntersectClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
  }
  PaintClient();
}

// The corner between two bars is painted first, with the platform's edit part in state 0 or a
// Color fill. When bevels and border are empty the inner rectangle equals the whole one and
// nothing else is drawn.
void TTeControl::PaintBorder() {
  const TRect whole = Rect(0, 0, recordedWidth_, recordedHeight_);
  const bool native = nativeBorder_ && PlatformStylesInForce();
  const HDC dc = Canvas().Handle();
  if (scrollBars_ == 3) {
    const TRect corner = Rect(whole.Right - kScrollCorner, whole.Bottom - kScrollCorner, whole.Right, whole.Bottom);
    if (!native || !DrawPlatformPart(HandleIfAllocated(), dc, L"Edit", kEditFramePart, 0, corner)) {
      FillWith(Canvas(), corner, Color());
    }
  }
  const TRect inner = GetInnerRect();
  if (inner == whole) return;
  if (native) {
    // The state is picked in order: disabled first, then focused, then hot under the mouse, then
    // normal.
    const int state = !Enabled() ? kEditDisabled : hasFocus_ ? kEditFocused : MouseInControl() ? kEditHot : kEditNormal;
    TSavedDC saved(dc);
    ::ExcludeClipRect(dc, inner.Left, inner.Top, inner.Right, inner.Bottom);
    if (DrawPlatformPart(HandleIfAllocated(), dc, L"Edit", kEditFramePart, state, whole)) return;
  }
  // Also reached when the platform part cannot be drawn, so a native border falls back to the
  // bevel lines.
  for (const TTeBevelLine& line : BevelLines(whole, bevel_, Color())) FillWith(Canvas(), line.Rect, line.Color);
}

void TTeControl::PaintClient() { FillWith(Canvas(), GetInnerRect(), Color()); }

}  // namespace kestrune
