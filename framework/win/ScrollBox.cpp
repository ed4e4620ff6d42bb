/*
 * Scrolls a window control by moving its children. Each TControlScrollBar holds a range, a
 * position and an increment for one axis; when the position changes, it shifts every child by the
 * difference and passes the position to the platform bar. TScrollingWinControl owns the two bars,
 * recomputes their ranges from the visible children when AutoScroll is on, and routes WM_HSCROLL
 * and WM_VSCROLL to them. Range and visibility changes call back into UpdateScrollBars, which
 * hands range and page to the platform. TScrollBox adds a client edge, and TFrame decides which
 * component owns the children it reads.
 */
#include "framework/win/ScrollBox.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/win/FormResources.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TControlScrollBar)
KESTRUNE_IMPLEMENT_CLASS(TScrollingWinControl)
KESTRUNE_IMPLEMENT_CLASS(TScrollBox)
KESTRUNE_IMPLEMENT_CLASS(TFrame)

const TEnumInfo& EnumTypeInfo(TScrollBarKind) {
  static const TEnumInfo info("TScrollBarKind", {"sbHorizontal", "sbVertical"});
  return info;
}

// ---- TControlScrollBar

TControlScrollBar::TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind)
    : control_(control), kind_(kind) {}

void TControlScrollBar::DescribeProperties(TPropertyList& list) {
  list.Int("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement).Default(8);
  list.Int("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition).Default(0);
  list.Int("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange).Default(0);
  list.Int("Size", &TControlScrollBar::Size, &TControlScrollBar::SetSize).Default(0);
  list.Bool("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible).Default(true);
}

void TControlScrollBar::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TControlScrollBar*>(&source);
  if (!other) {
    inherited::Assign(source);
    return;
  }
  // Fields are copied directly, without UpdateScrollBars; only the position goes through
  // SetPosition, which clamps it against the copied range and scrolls the children.
  increment_ = other->increment_;
  size_ = other->size_;
  visible_ = other->visible_;
  range_ = other->range_;
  SetPosition(other->position_);
}

int TControlScrollBar::ClientExtent() const {
  TRect client = control_.ClientRect();
  return kind_ == TScrollBarKind::sbHorizontal ? client.Width() : client.Height();
}

// Example: range 500 with a client 200 pixels wide gives a maximum position of 300; a range no
// larger than the client gives 0.
int TControlScrollBar::MaxPosition() const { return std::max(range_ - ClientExtent(), 0); }

bool TControlScrollBar::IsScrollBarVisible() const { return visible_ && range_ > ClientExtent(); }

void TControlScrollBar::SetRange(int value) {
  // Negative ranges become 0.
  value = std::max(value, 0);
  if (range_ == value) return;
  range_ = value;
  control_.UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  control_.UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int value) {
  // A bar that is not shown forces position 0, which moves the children back to their unscrolled
  // places.
  value = IsScrollBarVisible() ? std::clamp(value, 0, MaxPosition()) : 0;
  if (value == position_) return;
  // delta is old minus new: raising the position by 30 moves the children by -30.
  const int delta = position_ - value;
  position_ = value;
  if (kind_ == TScrollBarKind::sbHorizontal) {
    control_.ScrollBy(delta, 0);
  } else {
    control_.ScrollBy(0, delta);
  }
  if (HWND window = control_.HandleIfAllocated()) {
    ::SetScrollPos(window, kind_ == TScrollBarKind::sbHorizontal ? SB_HORZ : SB_VERT, position_, TRUE);
  }
}

// Hands the range and page to the platform, which shows the bar when the
// range exceeds the page; the position comes back into range.
void TControlScrollBar::Update() {
  HWND window = control_.HandleIfAllocated();
  const int bar = kind_ == TScrollBarKind::sbHorizontal ? SB_HORZ : SB_VERT;
  const bool shown = IsScrollBarVisible();
  if (window) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The platform range is inclusive: range 500 and client 200 give 0..499 with page 200, so the
    // thumb can reach 300, matching MaxPosition.
    info.nMax = shown ? range_ - 1 : 0;
    info.nPage = shown ? static_cast<UINT>(ClientExtent()) : 0;
    info.nPos = shown ? std::min(position_, MaxPosition()) : 0;
    ::SetScrollInfo(window, bar, &info, TRUE);
    ::ShowScrollBar(window, bar, shown ? TRUE : FALSE);
  }
  // Re-setting the stored position clamps it against the new range and client size, scrolling the
  // children back if the bar shrank or was hidden.
  SetPosition(position_);
}

void TControlScrollBar::ScrollMessage(WPARAM wParam) {
  // A page is the client extent, at least 1.
  const int page = std::max(ClientExtent(), 1);
  switch (LOWORD(wParam)) {
    case SB_LINEUP: SetPosition(position_ - increment_); break;
    case SB_LINEDOWN: SetPosition(position_ + increment_); break;
    case SB_PAGEUP: SetPosition(position_ - page); break;
    case SB_PAGEDOWN: SetPosition(position_ + page); break;
    case SB_TOP: SetPosition(0); break;
    case SB_BOTTOM: SetPosition(MaxPosition()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 32-bit track position; the message carries only 16 bits.
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      HWND window = control_.HandleIfAllocated();
      // Without a handle, or if the query fails, the track message is ignored.
      if (window && ::GetScrollInfo(window, kind_ == TScrollBarKind::sbHorizontal ? SB_HORZ : SB_VERT, &info)) {
        SetPosition(info.nTrackPos);
      }
      break;
    }
    default: break;
  }
}

// ---- TScrollingWinControl

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner), horz_(*this, TScrollBarKind::sbHorizontal), vert_(*this, TScrollBarKind::sbVertical) {}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::DescribeProperties(TPropertyList& list) {
  list.Bool("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll).Default(true);
  list.Object("HorzScrollBar",
              static_cast<const TControlScrollBar& (TScrollingWinControl::*)() const>(
                  &TScrollingWinControl::HorzScrollBar));
  list.Object("VertScrollBar",
              static_cast<const TControlScrollBar& (TScrollingWinControl::*)() const>(
                  &TScrollingWinControl::VertScrollBar));
}

void TScrollingWinControl::SetAutoScroll(bool value) {
  if (autoScroll_ == value) return;
  autoScroll_ = value;
  UpdateScrollBars();
}

void TScrollingWinControl::CalcAutoRange() {
  // The children's extent in the unscrolled area.
  int right = 0;
  int bottom = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (!child->Visible()) continue;
    // Children sit shifted by the scroll position, so adding it back gives unscrolled extents: a
    // child at Left -30, width 100, with position 40 reaches 110.
    right = std::max(right, child->Left() + child->Width() + horz_.ScrollPos());
    bottom = std::max(bottom, child->Top() + child->Height() + vert_.ScrollPos());
  }
  // Ranges are written directly rather than through SetRange, so this does not re-enter
  // UpdateScrollBars; the Update calls that follow apply them.
  horz_.range_ = right;
  vert_.range_ = bottom;
}

void TScrollingWinControl::UpdateScrollBars() {
  // Showing one bar narrows the client area, which may call for the other.
  if (updating_) return;
  // SetPosition and the platform calls run inside this block; any nested call returns at once.
  updating_ = true;
  try {
    if (autoScroll_) CalcAutoRange();
    for (int pass = 0; pass < 2; ++pass) {
      horz_.Update();
      vert_.Update();
    }
  } catch (...) {
    // The flag is cleared before rethrowing so one failed update does not block every later one.
    updating_ = false;
    throw;
  }
  updating_ = false;
}

void TScrollingWinControl::ScrollBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // Every child moves, hidden ones included, so each stays consistent with the scroll position.
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    child->SetBounds(child->Left() + dx, child->Top() + dy, child->Width(), child->Height());
  }
  Invalidate();
}

void TScrollingWinControl::ScrollInView(TControl* control) {
  if (!control || control->Parent() != this) return;
  TRect client = ClientRect();
  // Scrolls as little as needed. A control before the view is brought to its start edge. One past
  // the end is brought to its end edge, but never so far that its start leaves the view. Example:
  // client 200, control at 150 with width 100: the overflow 50 is below the start 150, so the
  // position grows by 50 and the control ends at 200.
  auto bring = [](TControlScrollBar& bar, int start, int extent, int clientExtent) {
    if (start < 0) {
      bar.SetPosition(bar.Position() + start);
    } else if (start + extent > clientExtent) {
      bar.SetPosition(bar.Position() + std::min(start + extent - clientExtent, start));
    }
  };
  bring(horz_, control->Left(), control->Width(), client.Width());
  bring(vert_, control->Top(), control->Height(), client.Height());
}

void TScrollingWinControl::CreateWnd() {
  inherited::CreateWnd();
  // The platform bars get range and page once the window exists.
  UpdateScrollBars();
}

void TScrollingWinControl::Resize() {
  inherited::Resize();
  // Resizing changes the client extent, so pages, visibility and clamped positions are recomputed.
  UpdateScrollBars();
}

void TScrollingWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_HSCROLL:
      horz_.ScrollMessage(message.WParam);
      // Scroll messages stop here and do not reach the base class.
      return;
    case WM_VSCROLL:
      vert_.ScrollMessage(message.WParam);
      return;
    default:
      inherited::Dispatch(message);
  }
}

// ---- TScrollBox

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::DescribeProperties(TPropertyList& list) {
  list.Enum("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle).Default(TBorderStyle::bsSingle);
}

void TScrollBox::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  if (borderStyle_ == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  // The edge is an extended style set in CreateParams, so the window is rebuilt to take it.
  RecreateWnd();
}

// ---- TFrame

TFrame::TFrame(TComponent* owner) : TScrollingWinControl(owner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
}

// GetChildOwner names the frame as owner of the children it reads only when ReadInlineResource
// returned true, and nullptr otherwise.
void TFrame::InitFrame(HMODULE module) { ownsParts_ = ReadInlineResource(*this, module); }

TComponent* TFrame::GetChildOwner() { return ownsParts_ ? this : nullptr; }

}  // namespace kestrune
