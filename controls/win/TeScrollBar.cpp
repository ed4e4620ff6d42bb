/*
 * A graphic scroll bar whose values live in a TTeScrollRange and whose pointer and repeat
 * behaviour is driven through tracker_. Keys go to tracker_.ScrollStep, and wheel notches go to
 * Scroll, which lets OnScroll amend a position before SetPosition applies it. Range setters pass
 * through SetRangeValue: while loading they only record values, which are reconciled once in
 * Loaded; otherwise the range's setter reports what changed, and ApplyRangeChange raises OnChange
 * and repaints. Each paint picks a look (the theme's scroll-bar object, the platform's visual
 * styles or classic frame controls) and draws frame, background, buttons, track and thumb in that
 * order, copying an unchanged classic drawing from memory.
 */
#include "controls/win/TeScrollBar.h"

#include <utility>

#include <windows.h>

#include <algorithm>

#include "bitmap/win/CanvasShapes.h"
#include "bitmap/win/KeyboardRepeat.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/PlatformPartPixels.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Timer.h"
#include "framework/win/WinControl.h"

namespace kestrune {

namespace {

using Part = TTeScrollPart;

// The states of the theme's scroll-bar button operation.
constexpr std::uint8_t kThemeNormal = 0;
constexpr std::uint8_t kThemePressed = 1;
constexpr std::uint8_t kThemeHot = 2;
constexpr std::uint8_t kThemeDisabled = 3;

constexpr TteSubclass kScrollBarKind = 0;

// The platform's thumb size serves as the default thickness and is fed into the geometry.
std::int32_t ThumbMetric() { return ::GetSystemMetrics(SM_CYVTHUMB); }

// The platform's visual-style class and parts of a scroll bar.
constexpr wchar_t kStylesClass[] = L"ScrollBar";
constexpr int kStylesArrowPart = 1;
constexpr int kStylesHorizontalThumbPart = 2;
constexpr int kStylesVerticalThumbPart = 3;
constexpr int kStylesHorizontalLowerTrackPart = 4;
constexpr int kStylesVerticalLowerTrackPart = 6;

TtePartRect ThemePart(const TRect& rect, std::uint8_t part, std::uint8_t state) {
  // The part goes in the low byte and the state in the high byte: part 9 in state 2 gives 9 |
  // 0x200 = 0x209.
  return {rect, static_cast<std::uint16_t>(part | (state << 8))};
}

// Unhandled keys set known to false and return kscEndScroll, which ScrollStep then ignores.
TTeScrollCode CodeOfKey(WORD key, bool& known) {
  known = true;
  switch (key) {
    case VK_PRIOR: return TTeScrollCode::kscPageBack;
    case VK_NEXT: return TTeScrollCode::kscPageForward;
    case VK_END: return TTeScrollCode::kscBottom;
    case VK_HOME: return TTeScrollCode::kscTop;
    case VK_RIGHT:
    case VK_DOWN: return TTeScrollCode::kscLineForward;
    case VK_LEFT:
    case VK_UP: return TTeScrollCode::kscLineBack;
    default: known = false; return TTeScrollCode::kscEndScroll;
  }
}

}  // namespace

const TEnumInfo& EnumTypeInfo(TTeScrollOrientation) {
  static const TEnumInfo info("TTeScrollOrientation", {"ksoHorizontal", "ksoVertical"});
  return info;
}

KESTRUNE_IMPLEMENT_CLASS(TTeScrollBar)

void RegisterScrollBarClasses() { RegisterClasses<TTeScrollBar>(); }

TTeScrollBar::TTeScrollBar(TComponent* owner) : TTeGraphicControl(owner), themeObject_(kDefaultThemeObject) {
  SetPerformance(TTePerformance::kspDoubleBuffer);
  // A new bar is 121 wide and as thick as the platform's thumb.
  SetBounds(0, 0, 121, ThumbMetric());
  AddClient(*this);
}

TTeScrollBar::~TTeScrollBar() { RemoveClient(*this); }

void TTeScrollBar::DescribeProperties(TPropertyList& list) {
  list.Enum("Orientation", &TTeScrollBar::Orientation, &TTeScrollBar::SetOrientation)
      .Default(TTeScrollOrientation::ksoHorizontal);
  list.Int("Min", &TTeScrollBar::Min, &TTeScrollBar::SetMin).Default(0);
  list.Int("Max", &TTeScrollBar::Max, &TTeScrollBar::SetMax).Default(100);
  list.Int("Position", &TTeScrollBar::Position, &TTeScrollBar::SetPosition).Default(0);
  list.Int("PageSize", &TTeScrollBar::PageSize, &TTeScrollBar::SetPageSize).Default(0);
  list.Int("SmallChange", &TTeScrollBar::SmallChange, &TTeScrollBar::SetSmallChange).Default(1);
  list.Int("LargeChange", &TTeScrollBar::LargeChange, &TTeScrollBar::SetLargeChange).Default(1);
  list.Int("BorderWidth", &TTeScrollBar::BorderWidth, &TTeScrollBar::SetBorderWidth).Default(0);
  list.Bool("ShowButtons", &TTeScrollBar::ShowButtons, &TTeScrollBar::SetShowButtons).Default(true);
  list.String("ThemeObject", &TTeScrollBar::ThemeObject, &TTeScrollBar::SetThemeObject);
  list.Enum("Performance", &TTeScrollBar::Performance, &TTeScrollBar::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
}

// Only while loading does this return anything. The first call copies the current values, so
// properties absent from the description keep theirs, and later calls return that same copy.
TTeScrollRange::TValues* TTeScrollBar::RangeBeingRead() {
  if (!ComponentState().Contains(TComponentState::csLoading)) return nullptr;
  if (!std::exchange(rangeRead_, true)) readRange_ = range_.Values();
  return &readRange_;
}

void TTeScrollBar::Loaded() {
  // Nothing is applied unless some range value was read during loading.
  if (std::exchange(rangeRead_, false)) {
    const std::int32_t before = range_.Position();
    // All read values are applied together, so no value is checked against another not yet read.
    range_ = TTeScrollRange::Reconciled(readRange_);
    // OnChange fires only if the reconciled position differs from the one before loading.
    if (range_.Position() != before) OnChange(this);
  }
  inherited::Loaded();
}

// OnChange comes first: a host repainting the bar's place with its own
// spares the bar's separate request (a round trip to the window system's
// server on some platforms).
void TTeScrollBar::ApplyRangeChange(const TTeRangeChange& change) {
  // The flag is cleared before OnChange, so only a repaint announced during it counts, and cleared
  // again after, so none carries over to the next change.
  hostRepaints_ = false;
  if (change.PositionChanged) OnChange(this);
  if (change.Repaint && !std::exchange(hostRepaints_, false)) Invalidate();
  hostRepaints_ = false;
}

// field and setter name the same value: SetPosition passes the Position member and
// TTeScrollRange::SetPosition, so one path serves all four range properties.
void TTeScrollBar::SetRangeValue(std::int32_t TTeScrollRange::TValues::*field,
                                 TTeRangeChange (TTeScrollRange::*setter)(std::int32_t), std::int32_t value) {
  if (auto* read = RangeBeingRead()) {
    read->*field = value;
    return;
  }
  ApplyRangeChange((range_.*setter)(value));
}

void TTeScrollBar::SetPosition(std::int32_t value) {
  SetRangeValue(&TTeScrollRange::TValues::Position, &TTeScrollRange::SetPosition, value);
}

void TTeScrollBar::SetMin(std::int32_t value) {
  SetRangeValue(&TTeScrollRange::TValues::Min, &TTeScrollRange::SetMin, value);
}

void TTeScrollBar::SetMax(std::int32_t value) {
  SetRangeValue(&TTeScrollRange::TValues::Max, &TTeScrollRange::SetMax, value);
}

void TTeScrollBar::SetPageSize(std::int32_t value) {
  SetRangeValue(&TTeScrollRange::TValues::PageSize, &TTeScrollRange::SetPageSize, value);
}

void TTeScrollBar::SetRange(const TTeScrollRange& value) {
  // An equal range changes nothing; otherwise the bar always repaints and reports whether the
  // position moved.
  if (value == range_) return;
  const bool moved = value.Position() != range_.Position();
  range_ = value;
  ApplyRangeChange({true, moved});
}

void TTeScrollBar::SetOrientation(TTeScrollOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  // On a form being designed a bar turned across its length turns its shape
  // with it.
  if (ComponentState().Contains(TComponentState::csDesigning) && !ComponentState().Contains(TComponentState::csLoading)) {
    // On a form being designed, a horizontal bar 20 wide and 121 high becomes 121 wide and 20
    // high.
    const bool turnWide = value == TTeScrollOrientation::ksoHorizontal && Width() < Height();
    const bool turnTall = value == TTeScrollOrientation::ksoVertical && Width() > Height();
    if (turnWide || turnTall) SetBounds(Left(), Top(), Height(), Width());
  }
  Invalidate();
}

void TTeScrollBar::SetBorderWidth(std::int32_t value) {
  if (value == borderWidth_) return;
  borderWidth_ = value;
  Invalidate();
}

void TTeScrollBar::SetShowButtons(bool value) {
  if (value == showButtons_) return;
  showButtons_ = value;
  Invalidate();
}

void TTeScrollBar::SetThemeObject(const std::string& value) {
  themeObject_ = value;
  if (value != kDefaultThemeObject) Invalidate();
}

void TTeScrollBar::SetThemeLink(TteCustomThemeLink* value) {
  // ReplaceReference answers false when the link is unchanged, and then nothing is repainted.
  if (!ReplaceReference(*this, themeLink_, value)) return;
  Invalidate();
}

void TTeScrollBar::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // The link being destroyed is dropped here so the bar keeps no pointer to it.
  if (operation == TOperation::opRemove && component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
}

void TTeScrollBar::AdjustThickness() {
  const std::int32_t thickness = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(ThumbMetric() + 2 * std::int64_t{borderWidth_}, INT32_MIN, INT32_MAX));
  if (orientation_ == TTeScrollOrientation::ksoVertical) {
    SetBounds(Left(), Top(), thickness, Height());
  } else {
    SetBounds(Left(), Top(), Width(), thickness);
  }
}

TTeScrollGeometry TTeScrollBar::Geometry() const {
  // The geometry is recomputed on every call from the current size, orientation, border, buttons
  // and range.
  return {{orientation_, Width(), Height(), borderWidth_, ThumbMetric(), showButtons_}, range_};
}

void TTeScrollBar::ScrollStep(WORD key) {
  bool known = false;
  const TTeScrollCode code = CodeOfKey(key, known);
  // Keys that are not scroll keys do nothing.
  if (known) tracker_.ScrollStep(code);
}

void TTeScrollBar::Scroll(TTeScrollCode code, std::int32_t proposed) {
  std::int32_t position = proposed;
  // OnScroll receives the position by reference and may change it before it is applied.
  OnScroll(this, code, position);
  SetPosition(position);
}

// --- Repeat timer.

TTimer& TTeScrollBar::RepeatTimer() {
  if (!repeatTimer_) {
    // The timer is made on first use, idle, and is owned by the bar through the unique pointer
    // rather than by a component owner.
    repeatTimer_ = std::make_unique<TTimer>(nullptr);
    repeatTimer_->SetEnabled(false);
    repeatTimer_->OnTimer = TNotifyEvent::Bind<&TTeScrollBar::RepeatTimerTick>(this);
  }
  return *repeatTimer_;
}

void TTeScrollBar::RepeatAfterDelay() {
  // The system delay is clamped to at least 1, so the interval is never zero.
  RepeatTimer().SetInterval(static_cast<unsigned>(std::max(KeyRepeatDelay(), 1)));
  RepeatTimer().SetEnabled(true);
}

void TTeScrollBar::RepeatAtInterval() {
  RepeatTimer().SetInterval(static_cast<unsigned>(std::max(KeyRepeatInterval(), 1)));
  RepeatTimer().SetEnabled(true);
}

void TTeScrollBar::StopRepeat() {
  // Before any repeat there is no timer, and so nothing to stop.
  if (repeatTimer_) repeatTimer_->SetEnabled(false);
}

// A step that raises has stopped the repeat; the timer hands the error to
// the application's error handler.
void TTeScrollBar::RepeatTimerTick(TObject*) { tracker_.RepeatTick(); }

// --- Pointer.

void TTeScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  // Only the left button drives the tracker; other buttons reach the inherited handler alone.
  if (button != TMouseButton::mbLeft) return;
  leftPressed_ = true;
  tracker_.Press(Point(x, y));
}

void TTeScrollBar::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  tracker_.Move(Point(x, y));
}

void TTeScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  leftPressed_ = false;
  tracker_.Release();
}

void TTeScrollBar::MouseLeave() {
  inherited::MouseLeave();
  tracker_.Leave();
}

void TTeScrollBar::WheelNotch(bool back) {
  const TTeScrollRequest request =
      kestrune::WheelNotch(range_, back, WheelScrollLines(), smallChange_, largeChange_);
  Scroll(request.Code, request.Position);
}

bool TTeScrollBar::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
  // When no inherited handler took the wheel, the bar scrolls back one notch; either way it
  // reports the wheel as handled.
  if (!inherited::DoMouseWheelUp(shift, mousePos)) WheelNotch(true);
  return true;
}

bool TTeScrollBar::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
  if (!inherited::DoMouseWheelDown(shift, mousePos)) WheelNotch(false);
  return true;
}

void TTeScrollBar::Dispatch(TMessage& message) {
  // The inherited handling runs first, and the bar then reacts to the same message.
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_CAPTURELOST:
      // Ends the press as a release would: no step is left repeating.
      if (std::exchange(leftPressed_, false)) tracker_.CaptureLost();
      break;
    case CM_ENABLEDCHANGED:
    case WM_TETHEMECHANGE:
      Invalidate();
      break;
    case WM_TETHEMELINK:
      // Only a notice about this bar's own link repaints it.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) Invalidate();
      break;
    default:
      break;
  }
}

// --- Painting.

std::uint8_t TTeScrollBar::ThemeState(bool pressed, bool hot) const {
  if (!Enabled()) return kThemeDisabled;
  if (pressed) return kThemePressed;
  return hot ? kThemeHot : kThemeNormal;
}

TTeScrollBar::TLook TTeScrollBar::CurrentLook() const {
  // The theme wins whenever it has a scroll-bar object for this bar; otherwise visual styles, if
  // in force, come before the classic look.
  if (HasScrollBar(kScrollBarKind, themeObject_, themeLink_)) return TLook::kTheme;
  if (PlatformStylesInForce()) return TLook::kPlatformStyles;
  return TLook::kClassic;
}

bool TTeScrollBar::Vertical() const { return orientation_ == TTeScrollOrientation::ksoVertical; }

bool TTeScrollBar::DrawStylesPart(int part, int state, const TRect& rect) {
  // The parent's window lends its handle to the style drawing; a false answer sends the caller to
  // its classic fallback.
  HWND window = Parent() ? Parent()->Handle() : nullptr;
  return DrawPlatformPart(window, Canvas().Handle(), kStylesClass, part, state, rect);
}

int TTeScrollBar::StylesState(bool pressed, bool hot) const {
  // Visual-style states run 1 to 4: normal, hot, pressed, disabled.
  if (!Enabled()) return 4;
  if (pressed) return 3;
  return hot ? 2 : 1;
}

void TTeScrollBar::PaintControl() {
  look_ = CurrentLook();
  // The classic look is drawn by the platform piece by piece, paint after
  // paint the same: a bar at rest is copied from its last drawing. A dragged
  // thumb stands somewhere else at every paint, so that is drawn.
  if (look_ == TLook::kClassic && !tracker_.Dragging()) {
    // DrawRemembered reuses the drawing stored under ClassicLookKey and calls PaintLook only when
    // that key has none.
    DrawRemembered(Canvas().Handle(), ClassicLookKey(), Rect(0, 0, Width(), Height()), [this] {
      PaintLook();
      return true;
    });
    return;
  }
  PaintLook();
}

// Everything the classic drawing depends on besides the pixels under it.
std::wstring TTeScrollBar::ClassicLookKey() const {
  const TTeScrollGeometry& geometry = Geometry();
  std::wstring key = L"TTeScrollBar";
  auto add = [&key](std::int64_t value) {
    key += L'|';
    key += std::to_wstring(value);
  };
  auto addRect = [&add](const TRect& r) {
    add(r.Left);
    add(r.Top);
    add(r.Right);
    add(r.Bottom);
  };
  // Every input to the classic drawing goes into the key, so any change in size, state, hot or
  // held part, or system colour yields a new key and a fresh drawing.
  add(Vertical());
  add(Width());
  add(Height());
  add(borderWidth_);
  add(showButtons_);
  add(Enabled());
  add(ComponentState().Contains(TComponentState::csDesigning));
  add(geometry.HasThumb());
  addRect(geometry.FirstButtonRect());
  addRect(geometry.SecondButtonRect());
  addRect(geometry.TrackRect());
  addRect(geometry.ThumbRect());
  for (const Part part : {Part::kspFirstButton, Part::kspSecondButton, Part::kspThumb}) add(tracker_.Held(part));
  add(static_cast<std::int64_t>(tracker_.Hot().Bits()));
  for (const int color : {COLOR_SCROLLBAR, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_3DLIGHT,
                          COLOR_3DDKSHADOW, COLOR_BTNTEXT, COLOR_GRAYTEXT}) {
    add(::GetSysColor(color));
  }
  return key;
}

void TTeScrollBar::PaintLook() {
  DrawFrame();
  DrawBackground();
  if (showButtons_) {
    DrawFirstButton();
    DrawSecondButton();
  }
  // Only the theme draws a separate track; in the other looks the background is the track.
  if (look_ == TLook::kTheme) DrawTrack();
  const bool designing = ComponentState().Contains(TComponentState::csDesigning);
  // The thumb shows when the range gives it room, and while disabled only on a form being
  // designed.
  if ((Enabled() || designing) && Geometry().HasThumb()) DrawThumb();
}

void TTeScrollBar::DrawFrame() {
  // The theme draws its own edges, and a border width of zero or less has no frame.
  if (look_ == TLook::kTheme || borderWidth_ <= 0) return;
  EdgeRect3D(Canvas(), Rect(0, 0, Width(), Height()), clBtnShadow, clBtnHighlight);
}

void TTeScrollBar::DrawBackground() {
  if (look_ == TLook::kTheme) return;
  const TRect track = Geometry().TrackRect();
  const int part = Vertical() ? kStylesVerticalLowerTrackPart : kStylesHorizontalLowerTrackPart;
  // When the style drawing fails, the classic checkered fill is used instead.
  if (look_ == TLook::kPlatformStyles && DrawStylesPart(part, 1, track)) return;
  CheckerFill(Canvas(), track, clScrollBar, clBtnHighlight);
}

void TTeScrollBar::DrawFirstButton() { DrawButton(Geometry().FirstButtonRect(), true, Part::kspFirstButton); }

void TTeScrollBar::DrawSecondButton() { DrawButton(Geometry().SecondButtonRect(), false, Part::kspSecondButton); }

void TTeScrollBar::DrawButton(const TRect& rect, bool first, TTeScrollPart part) {
  const bool held = tracker_.Held(part);
  const bool hot = tracker_.Hot().Contains(part);
  if (look_ == TLook::kTheme) {
    // A horizontal second button is theme part 4 + 1 = 5; a vertical first button is part 0.
    const std::uint8_t themePart = (Vertical() ? 0 : 4) + (first ? 0 : 1);
    GetTheme(themeLink_)->DrawScrollBarButton(kScrollBarKind, Canvas(),
                                              ThemePart(rect, themePart, ThemeState(held, hot)), themeObject_);
    return;
  }
  // Up 1-4, down 5-8, left 9-12, right 13-16: normal, hot, held, disabled.
  const int arrow = (Vertical() ? 0 : 8) + (first ? 0 : 4);
  // A vertical second button that is hot gives 0 + 4 + 2 = 6.
  if (look_ == TLook::kPlatformStyles && DrawStylesPart(kStylesArrowPart, arrow + StylesState(held, hot), rect)) return;
  UINT flags = Vertical() ? (first ? DFCS_SCROLLUP : DFCS_SCROLLDOWN) : (first ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT);
  if (held) flags |= DFCS_PUSHED | DFCS_FLAT;
  // On a form being designed, a disabled bar's arrows are still drawn as active.
  if (!Enabled() && !ComponentState().Contains(TComponentState::csDesigning)) flags |= DFCS_INACTIVE;
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  ::DrawFrameControl(Canvas().Handle(), &r, DFC_SCROLL, flags);
}

void TTeScrollBar::DrawTrack() {
  GetTheme(themeLink_)->DrawScrollBarTrack(kScrollBarKind, Canvas(),
                                           ThemePart(Geometry().TrackRect(), Vertical() ? 0 : 1, kThemeNormal),
                                           themeObject_);
}

void TTeScrollBar::DrawThumb() {
  const TRect rect = Geometry().ThumbRect();
  const bool pressed = tracker_.Dragging();
  const bool hot = tracker_.Hot().Contains(Part::kspThumb);
  if (look_ == TLook::kTheme) {
    GetTheme(themeLink_)->DrawScrollBarButton(
        kScrollBarKind, Canvas(), ThemePart(rect, Vertical() ? 9 : 8, ThemeState(pressed, hot)), themeObject_);
    return;
  }
  const int part = Vertical() ? kStylesVerticalThumbPart : kStylesHorizontalThumbPart;
  if (look_ == TLook::kPlatformStyles && DrawStylesPart(part, StylesState(pressed, hot), rect)) return;
  FillRectColor(Canvas(), rect, clBtnFace);
  // A dragged thumb is drawn flat with a single shadow frame.
  if (pressed) {
    FrameRectColor(Canvas(), rect, clBtnShadow);
    return;
  }
  // The inner edge is drawn first, then the outer edge around it.
  EdgeRect3D(Canvas(), Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1), clBtnHighlight, clBtnShadow);
  EdgeRect3D(Canvas(), rect, cl3DLight, cl3DDkShadow);
}

}  // namespace kestrune
