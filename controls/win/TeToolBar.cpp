/*
 * A tool bar that lines its visible children up in one run along its length. AlignControls
 * measures each child, through LengthOf when ButtonAutoSize is on, and LineUpSpeedBar places them
 * inside ToolBarClientRect. The client rectangle and the face depend on whether a theme has the
 * tool-bar object and whether the parent is a TTeControlBar. Property changes, theme notices and
 * removal of the link all lead to ThemeLooksChanged, which realigns and repaints. A background
 * painter registered once for the class lets children ask the bar to paint its client behind them.
 */
#include "controls/win/TeToolBar.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "controls/ToolBarGeometry.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "controls/win/TeControlBar.h"
#include "controls/win/TeSpeedButton.h"
#include "controls/win/TeSpeedDivider.h"
#include "controls/win/ThemeNotices.h"
#include "controls/win/ToolBarFace.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeToolBar)

namespace {

void RegisterToolBarPainter() {
  // The function-local static runs the registration once, however many bars are built.
  static const bool registered = [] {
    RegisterBackgroundPainter(&TTeToolBar::StaticClassInfo(),
                              [](TCanvas& canvas, const TteBackgroundRequest& request) {
                                // The cast relies on the painter being registered under this
                                // class's info.
                                static_cast<TTeToolBar*>(request.Parent)->PaintBackgroundFor(canvas);
                              });
    return true;
  }();
  (void)registered;
}

}  // namespace

TTeToolBar::TTeToolBar(TComponent* owner) : TTeControl(owner), themeObject_(kDefaultThemeObject) {
  RegisterToolBarPainter();
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  SetColor(clBtnFace);
  // This SetBounds call runs this class's override, which recomputes buttonWidth_ from the size.
  // The next line puts back the starting 29.
  SetBounds(Left(), Top(), Width(), 29);
  buttonWidth_ = 29;
  // Paired with RemoveClient in the destructor.
  AddClient(*this);
}

TTeToolBar::~TTeToolBar() { RemoveClient(*this); }

void TTeToolBar::DescribeProperties(TPropertyList& list) {
  list.Int("BorderWidth", &TTeToolBar::BorderWidth, &TTeToolBar::SetBorderWidth).Default(0);
  // A resize sets it while ButtonAutoSize is on, so a reload would give the
  // height back in place of a value equal to the creation one: always kept.
  list.Int("ButtonWidth", &TTeToolBar::ButtonWidth, &TTeToolBar::SetButtonWidth).NoDefault();
  list.Bool("ButtonAutoSize", &TTeToolBar::ButtonAutoSize, &TTeToolBar::SetButtonAutoSize).Default(true);
  list.Int("DividerWidth", &TTeToolBar::DividerWidth, &TTeToolBar::SetDividerWidth).Default(8);
  list.String("ThemeObject", &TTeToolBar::ThemeObject, &TTeToolBar::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeToolBar::ThemeLink, &TTeToolBar::SetThemeLink);
}

void TTeToolBar::SetBorderWidth(int value) {
  // std::exchange returns the old value, so the bar realigns only on a real change.
  if (std::exchange(borderWidth_, value) != value) Realign();
}

void TTeToolBar::SetButtonWidth(int value) {
  if (std::exchange(buttonWidth_, value) != value) Realign();
}

void TTeToolBar::SetButtonAutoSize(bool value) {
  // Only switching autosize on realigns. When it is switched off, LengthOf returns each child's
  // own length, so the children already in place stay as they are.
  if (std::exchange(buttonAutoSize_, value) != value && value) Realign();
}

void TTeToolBar::SetDividerWidth(int value) {
  if (std::exchange(dividerWidth_, value) != value) Realign();
}

void TTeToolBar::SetThemeObject(const std::string& value) {
  if (std::exchange(themeObject_, value) != value) ThemeLooksChanged();
}

void TTeToolBar::SetThemeLink(TteCustomThemeLink* value) {
  if (ReplaceReference(*this, themeLink_, value)) ThemeLooksChanged();
}

void TTeToolBar::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // The link is being destroyed, so the pointer is dropped to keep it from dangling, and the bar
  // falls back to the theme found without it.
  if (operation == TOperation::opRemove && component == themeLink_) {
    themeLink_ = nullptr;
    ThemeLooksChanged();
  }
}

void TTeToolBar::ThemeLooksChanged() {
  Realign();
  Invalidate();
}

bool TTeToolBar::Horizontal() const {
  return SpeedBarHorizontal(Width(), Height(), Align() == TAlign::alTop || Align() == TAlign::alBottom);
}

bool TTeToolBar::OnControlBar() const { return dynamic_cast<TTeControlBar*>(Parent()) != nullptr; }

TteTheme* TTeToolBar::ToolBarTheme() const {
  // A null result makes the client rectangle and the face use the plain, code-drawn path.
  return HasToolBar(kToolBarSubclass, themeObject_, themeLink_) ? GetTheme(themeLink_) : nullptr;
}

TRect TTeToolBar::ToolBarClientRect() const {
  TteTheme* theme = ToolBarTheme();
  // The size as set, not as last painted: a resize lines the children up
  // before the bar's window hears of it.
  if (!theme) return PlainSpeedBarClientRect(Width(), Height(), OnControlBar(), borderWidth_);
  // Negative sizes are clamped to zero before the theme sees them.
  TRect rect = Rect(0, 0, std::max(Width(), 0), std::max(Height(), 0));
  // The theme's rectangle is asked of its "default" object whatever the
  // bar's name is.
  if (!OnControlBar()) rect = theme->GetToolBarClientRect(kToolBarSubclass, rect, kDefaultThemeObject);
  return ShrinkToolBarRect(rect, borderWidth_);
}

void TTeToolBar::AdjustClientRect(TRect& rect) { rect = ToolBarClientRect(); }

int TTeToolBar::LengthOf(const TControl& child, int own) const {
  if (!buttonAutoSize_) return own;
  if (const auto* button = dynamic_cast<const TTeSpeedButton*>(&child)) {
    // The sum is done in 64 bits and saturated, so a huge ButtonWidth plus a chevron clamps at the
    // int limit rather than wrapping.
    const std::int64_t chevron = button->ShowChevron() ? TTeSpeedButton::kChevronWidth : 0;
    return SaturateToInt32(std::int64_t{buttonWidth_} + chevron);
  }
  if (dynamic_cast<const TTeSpeedDivider*>(&child)) return dividerWidth_;
  return own;
}

void TTeToolBar::AlignControls(TControl* control, TRect& rect) {
  const bool horizontal = Horizontal();
  // shown and children stay index-parallel, so index i in the callback is the same control that
  // was measured.
  std::vector<TControl*> shown;
  std::vector<TSpeedBarChild> children;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (!child->Visible()) continue;
    TRect bounds = child->BoundsRect();
    // Only the extent along the bar is changed here. A horizontal button at Left 10 with an
    // autosized length of 29 gets Right 39, and its breadth is left to LineUpSpeedBar.
    if (horizontal) bounds.Right = SaturateToInt32(std::int64_t{bounds.Left} + LengthOf(*child, child->Width()));
    else bounds.Bottom = SaturateToInt32(std::int64_t{bounds.Top} + LengthOf(*child, child->Height()));
    shown.push_back(child);
    // The flag marks the control whose change set off this alignment.
    children.push_back({bounds, child == control});
  }
  LineUpSpeedBar(children, rect, horizontal, [&](std::size_t i, const TRect& asked) {
    shown[i]->SetBoundsRect(asked);
    // Returns the bounds the child actually took, since a child may adjust the rectangle it was
    // asked to take.
    return shown[i]->BoundsRect();
  });
}

void TTeToolBar::SetBounds(int left, int top, int width, int height) {
  // With ButtonAutoSize on, each resize recomputes the button width, so a ButtonWidth that was set
  // by hand lasts only until the next resize.
  if (buttonAutoSize_) buttonWidth_ = SpeedBarButtonWidth(width, height, Horizontal(), borderWidth_);
  Realign();
  inherited::SetBounds(left, top, width, height);
}

// A moved or resized bar repaints whole: its face is drawn to its size.
void TTeToolBar::WMWindowPosChanging(TMessage& message) {
  // A null WINDOWPOS is let through untouched.
  if (auto* pos = reinterpret_cast<WINDOWPOS*>(message.LParam)) pos->flags |= SWP_NOCOPYBITS;
  inherited::WMWindowPosChanging(message);
}

void TTeToolBar::PaintBackgroundFor(TCanvas& canvas) {
  // For this call the bar's canvas draws into the child's device context.
  TCanvasLoan loan(Canvas(), canvas.Handle());
  PaintClient();
}

void TTeToolBar::PaintClient() {
  PaintToolBarFace({*this, Canvas(), Rect(0, 0, RecordedWidth(), RecordedHeight()), Color(), OnControlBar(),
                    ToolBarTheme(), themeObject_});
}

void TTeToolBar::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_TETHEMECHANGE:
      // Only theme changes that alter the look cause a realign.
      if (ThemeChangeAltersLook(message.WParam)) ThemeLooksChanged();
      break;
    case WM_TETHEMELINK:
      // Reacts only to notices about this bar's own link.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) ThemeLooksChanged();
      break;
    default:
      break;
  }
}

}  // namespace kestrune
