/*
 * Arranges a bar's child controls as bands in rows. Each child has an entry in bands_ that holds
 * the row and left edge it asks for, its insets, the band rectangle it got and the control bounds
 * the bar gave it. AlignControls updates the entries, builds one request per visible child
 * (OnBandInfo may change each request), runs LayoutControlBar, lets OnBandMove adjust each result
 * and places the controls. Dragging a band's grabber rewrites its requested row and left edge and
 * realigns. Releasing over another bar hands the control to that bar. A paint fills the background
 * and draws each band's grabber, plus a frame when neither a theme nor a platform style is in
 * force.
 */
#include "controls/win/TeControlBar.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "controls/win/ClassicDrawing.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "controls/win/ThemeNotices.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Form.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeControlBar)

const TEnumInfo& EnumTypeInfo(TTeBandPaintOption) {
  static const TEnumInfo info("TTeBandPaintOption", {"bpoGrabber", "bpoFrame"});
  return info;
}

namespace {

// The tool-bar subject's gripper part, and the platform's "Rebar" parts.
constexpr std::uint16_t kGripperPart = 13;
constexpr int kRebarBackground = 0;
constexpr int kRebarGripper = 1;

// Read as insets: the grabber's width on the left and 2 on the top, right and bottom.
const TRect kDefaultInsets = Rect(TTeControlBar::kGrabberWidth, 2, 2, 2);

// The grabber is the band's left strip, as wide as its left inset. Band (10, 0, 110, 26) with left
// inset 12 gives (10, 0, 22, 26).
TRect GrabberOf(const TRect& band, const TRect& insets) {
  return Rect(band.Left, band.Top, band.Left + insets.Left, band.Bottom);
}

// Searches depth first through every windowed descendant, including controls inside bars already
// found.
void CollectBars(TWinControl& root, std::vector<TTeControlBar*>& bars) {
  for (int i = 0; i < root.ControlCount(); ++i) {
    if (auto* windowed = dynamic_cast<TWinControl*>(root.Controls(i))) {
      if (auto* bar = dynamic_cast<TTeControlBar*>(windowed)) bars.push_back(bar);
      CollectBars(*windowed, bars);
    }
  }
}

}  // namespace

// Bands repaint on every drag step, so painting goes through a kept off-screen buffer. AddClient
// here is paired with RemoveClient in the destructor.
TTeControlBar::TTeControlBar(TComponent* owner) : TTeControl(owner), themeObject_(kDefaultThemeObject) {
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  // Bands repaint while they are dragged: painted off screen first.
  SetPerformance(TTePerformance::kspDoubleBuffer);
  SetBounds(0, 0, 100, 50);
  SetAutoSize(true);
  AddClient(*this);
}

TTeControlBar::~TTeControlBar() { RemoveClient(*this); }

void TTeControlBar::DescribeProperties(TPropertyList& list) {
  list.Int("Width", &TControl::Width, &TControl::SetWidth).Default(100);
  list.Int("Height", &TControl::Height, &TControl::SetHeight).Default(50);
  // The creation value is the default: false is written, so it reloads false.
  list.Bool("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize).Default(true);
  list.Enum("Performance", &TTeControlBar::Performance, &TTeControlBar::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
  list.Int("RowSize", &TTeControlBar::RowSize, &TTeControlBar::SetRowSize).Default(26);
  list.Bool("RowSnap", &TTeControlBar::RowSnap, &TTeControlBar::SetRowSnap).Default(false);
  list.Bool("AutoDrag", &TTeControlBar::AutoDrag, &TTeControlBar::SetAutoDrag).Default(true);
  list.Bool("AutoDock", &TTeControlBar::AutoDock, &TTeControlBar::SetAutoDock).Default(true);
  list.Bool("DockSite", &TTeControlBar::DockSite, &TTeControlBar::SetDockSite).Default(true);
  list.String("ThemeObject", &TTeControlBar::ThemeObject, &TTeControlBar::SetThemeObject)
      .Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeControlBar::ThemeLink, &TTeControlBar::SetThemeLink);
  list.Event("OnBandDrag", &TTeControlBar::OnBandDrag);
  list.Event("OnBandInfo", &TTeControlBar::OnBandInfo);
  list.Event("OnBandMove", &TTeControlBar::OnBandMove);
  list.Event("OnBandPaint", &TTeControlBar::OnBandPaint);
  list.Event("OnPaint", &TTeControlBar::OnPaint);
}

// std::exchange returns the old value, so the bar realigns only on a real change; the same holds
// for RowSnap.
void TTeControlBar::SetRowSize(std::int32_t value) {
  if (std::exchange(rowSize_, value) != value) Realign();
}

void TTeControlBar::SetRowSnap(bool value) {
  if (std::exchange(rowSnap_, value) != value) Realign();
}

void TTeControlBar::SetThemeObject(const std::string& value) {
  if (std::exchange(themeObject_, value) == value) return;
  ApplyThemeBoundsOf(*this);
}

// Goes on only when ReplaceReference reports that the link changed.
void TTeControlBar::SetThemeLink(TteCustomThemeLink* value) {
  if (!ReplaceReference(*this, themeLink_, value)) return;
  ApplyThemeBoundsOf(*this);
}

void TTeControlBar::ApplyThemeBoundsOf(TTeControlBar& bar) { ApplyThemeBounds(bar, bar.themeLink_, bar.themeObject_, true); }

// Clears a link that is being removed so the bar keeps no dangling pointer, then repaints without
// it.
void TTeControlBar::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
}

// A control with no band gives an empty rectangle. BandRow gives -1 for it.
TRect TTeControlBar::BandRect(const TControl* control) const {
  const auto it = bands_.find(const_cast<TControl*>(control));
  return it == bands_.end() ? TRect{} : it->second.Placed;
}

int TTeControlBar::BandRow(const TControl* control) const {
  const auto it = bands_.find(const_cast<TControl*>(control));
  return it == bands_.end() ? -1 : static_cast<int>(it->second.Row);
}

// ---- bands in rows

void TTeControlBar::SyncBands(TControl* moved) {
  // Creates entries only for controls that have none; existing bands keep what they ask for.
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* control = Controls(i);
    const auto it = bands_.find(control);
    if (it != bands_.end()) continue;
    // A new band asks for the row its control's top lies in.
    TBand band;
    const std::int32_t top = SaturateToInt32(std::int64_t{control->Top()} - kDefaultInsets.Top);
    // With no rows laid out yet, the row is the control's top less the default top inset, divided
    // by RowSize, with both clamped: top 60 and RowSize 26 give 58 / 26 = row 2. Otherwise the
    // current layout picks the row under that top.
    band.Row = layout_.RowCount() == 0 ? std::max<std::int32_t>(top, 0) / std::max<std::int32_t>(rowSize_, 1)
                                       : ControlBarDropRow(layout_, top);
    band.Left = SaturateToInt32(std::int64_t{control->Left()} - kDefaultInsets.Left);
    band.ControlPlaced = control->BoundsRect();
    bands_.emplace(control, band);
  }
  // A control moved by code asks for the place it was moved to.
  const auto it = moved ? bands_.find(moved) : bands_.end();
  // A band counts as moved by code only when its bounds differ from those the bar last gave it.
  // Placements the bar made itself are therefore not taken as requests.
  if (it == bands_.end() || moved->BoundsRect() == it->second.ControlPlaced) return;
  TBand& band = it->second;
  band.Row = ControlBarDropRow(layout_, SaturateToInt32(std::int64_t{moved->Top()} - band.Insets.Top));
  band.Left = SaturateToInt32(std::int64_t{moved->Left()} - band.Insets.Left);
}

// OnBandInfo may change the insets, the preferred width and the row count. A positive row count
// sets the height to rows times RowSize. Otherwise the height is the control's height plus insets:
// 22 + 2 + 2 = 26. The sums are computed in 64 bits and saturated.
TTeBandRequest TTeControlBar::RequestFor(TControl& control, TBand& band) {
  TRect insets = kDefaultInsets;
  std::int32_t preferred = control.Width();
  std::int32_t rows = 0;
  OnBandInfo(this, &control, insets, preferred, rows);
  band.Insets = insets;
  const std::int64_t width = std::int64_t{preferred} + insets.Left + insets.Right;
  const std::int64_t height =
      rows > 0 ? std::int64_t{rows} * rowSize_ : std::int64_t{control.Height()} + insets.Top + insets.Bottom;
  return {band.Row, band.Left, SaturateToInt32(width), SaturateToInt32(height)};
}

// Hidden children are left out but keep their entries. order and requests share their indices with
// layout_.Bands and layout_.Rows. The layout is relative to rect, so every result is shifted by
// rect's top-left corner.
void TTeControlBar::AlignControls(TControl* control, TRect& rect) {
  SyncBands(control);
  std::vector<TControl*> order;
  std::vector<TTeBandRequest> requests;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (!child->Visible()) continue;
    order.push_back(child);
    requests.push_back(RequestFor(*child, bands_[child]));
  }
  layout_ = LayoutControlBar(requests, rect.Width(), rowSize_, rowSnap_);
  for (std::size_t i = 0; i < order.size(); ++i) {
    TControl* child = order[i];
    TBand& band = bands_[child];
    const TRect laid = layout_.Bands[i];
    TRect placed = Rect(laid.Left + rect.Left, laid.Top + rect.Top, laid.Right + rect.Left, laid.Bottom + rect.Top);
    // The handler may change placed, and the band's stored state follows what it leaves there.
    OnBandMove(this, child, placed);
    // From now on the band asks for what it got, in rows counted anew.
    band.Row = layout_.Rows[i];
    band.Left = SaturateToInt32(std::int64_t{placed.Left} - rect.Left);
    band.Placed = placed;
    const TRect& in = band.Insets;
    const std::int32_t top = SaturateToInt32(std::int64_t{placed.Top} + in.Top);
    // With RowSnap the control fills the band's height less its insets; otherwise it keeps its own
    // height. A negative height is clamped to 0.
    const std::int32_t height =
        rowSnap_ ? SaturateToInt32(std::int64_t{placed.Height()} - in.Top - in.Bottom) : child->Height();
    band.ControlPlaced = Rect(SaturateToInt32(std::int64_t{placed.Left} + in.Left), top,
                              SaturateToInt32(std::int64_t{placed.Left} + in.Left + child->Width()),
                              SaturateToInt32(std::int64_t{top} + std::max<std::int32_t>(height, 0)));
    child->SetBoundsRect(band.ControlPlaced);
    // The bounds are read back because the control may not take exactly what it was given. A
    // stored rectangle that differed would look like a move by code to SyncBands.
    band.ControlPlaced = child->BoundsRect();
  }
  Invalidate();
}

// Only the height is adjusted, to the rows' height plus the nonclient difference. An empty layout
// leaves the size alone.
bool TTeControlBar::CanAutoSize(int& newWidth, int& newHeight) {
  (void)newWidth;
  if (layout_.RowCount() == 0) return false;
  newHeight = SaturateToInt32(std::int64_t{layout_.Height()} + Height() - ClientHeight());
  return true;
}

// ---- dragging and docking

void TTeControlBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Only a left press starts a drag, and only when no drag is running. The first band found whose
  // grabber holds the point is taken, and OnBandDrag can refuse it; AutoDrag is the default
  // answer.
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft || dragged_) return;
  for (auto& [control, band] : bands_) {
    if (!control->Visible() || !GrabberOf(band.Placed, band.Insets).Contains({x, y})) continue;
    bool drag = autoDrag_;
    OnBandDrag(this, control, drag);
    if (!drag) return;
    dragged_ = control;
    grabOffset_ = {x - band.Placed.Left, y - band.Placed.Top};
    return;
  }
}

void TTeControlBar::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  if (!dragged_) return;
  // Over another bar the band waits for the release to move there.
  if (autoDock_ && DockTargetAt(ClientToScreen({x, y}))) return;
  MoveDraggedTo({x, y});
}

void TTeControlBar::MoveDraggedTo(TPoint p) {
  TBand& band = bands_[dragged_];
  band.Row = ControlBarDropRow(layout_, p.Y);
  band.Left = SaturateToInt32(std::int64_t{p.X} - grabOffset_.X);
  Realign();
}

// The drag ends before the hand-over, so this bar no longer points at a control that is leaving
// it. Its rows are realigned afterwards without that control.
void TTeControlBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft && dragged_) {
    TControl* control = dragged_;
    const TPoint grab = grabOffset_;
    StopDragging();
    const TPoint screen = ClientToScreen({x, y});
    if (TTeControlBar* target = autoDock_ ? DockTargetAt(screen) : nullptr) {
      target->TakeBand(*control, target->ScreenToClient(screen), grab);
      Realign();
    }
  }
  inherited::MouseUp(button, shift, x, y);
}

// The entry is written before SetParent, so SyncBands finds it and does not make a default band
// from the control's top. The row comes from the pointer, or is 0 on a bar with no rows.
void TTeControlBar::TakeBand(TControl& control, TPoint pointer, TPoint grab) {
  TBand band;
  band.Row = layout_.RowCount() == 0 ? 0 : ControlBarDropRow(layout_, pointer.Y);
  band.Left = SaturateToInt32(std::int64_t{pointer.X} - grab.X);
  band.Insets = kDefaultInsets;
  band.ControlPlaced = control.BoundsRect();
  bands_[&control] = band;
  control.SetParent(this);
  Realign();
}

// Returns the first other bar on the same form that is showing, accepts docking and has the point
// inside its width and height, or nullptr.
TTeControlBar* TTeControlBar::DockTargetAt(TPoint screen) const {
  TCustomForm* form = GetParentForm(this);
  if (!form) return nullptr;
  std::vector<TTeControlBar*> bars;
  CollectBars(*form, bars);
  for (TTeControlBar* bar : bars) {
    if (bar == this || !bar->Showing() || !bar->AcceptsDock()) continue;
    const TPoint local = bar->ScreenToClient(screen);
    if (local.X >= 0 && local.Y >= 0 && local.X < bar->Width() && local.Y < bar->Height()) return bar;
  }
  return nullptr;
}

void TTeControlBar::StopDragging() { dragged_ = nullptr; }

// ---- painting

void TTeControlBar::PaintClient() {
  const TRect whole = Rect(0, 0, RecordedWidth(), RecordedHeight());
  TCanvas& canvas = Canvas();
  TteTheme* theme = HasToolBar(kToolBarSubclass, themeObject_, themeLink_) ? GetTheme(themeLink_) : nullptr;
  if (theme) {
    theme->DrawControlBar(0, canvas, whole, themeObject_);
  } else if (PlatformStylesInForce()) {
    DrawPlatformPart(HandleIfAllocated(), canvas.Handle(), L"Rebar", kRebarBackground, 0, whole);
  } else {
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(whole);
  }
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* control = Controls(i);
    const auto it = bands_.find(control);
    if (control->Visible() && it != bands_.end()) PaintBand(*control, it->second);
  }
  OnPaint(this);
}

// OnBandPaint may change the band rectangle and drop either option before drawing. The grip is
// inset by 2 on the top, bottom and left and is 6 wide: grabber (10, 0, 22, 26) gives (12, 2, 18,
// 24). The theme and platform paths draw only the grip, and only the classic path draws the frame.
void TTeControlBar::PaintBand(TControl& control, const TBand& band) {
  TCanvas& canvas = Canvas();
  TRect rect = band.Placed;
  TTeBandPaintOptions options{TTeBandPaintOption::bpoGrabber, TTeBandPaintOption::bpoFrame};
  OnBandPaint(this, &control, canvas, rect, options);
  const TRect grabber = GrabberOf(rect, band.Insets);
  const TRect grip = Rect(grabber.Left + 2, grabber.Top + 2, grabber.Left + 8, grabber.Bottom - 2);
  TteTheme* theme = HasToolBar(kToolBarSubclass, themeObject_, themeLink_) ? GetTheme(themeLink_) : nullptr;
  if (theme) {
    if (options.Contains(TTeBandPaintOption::bpoGrabber)) {
      theme->DrawToolButton(kToolBarSubclass, canvas, PartRect(grip, kGripperPart), themeObject_);
    }
    return;
  }
  if (PlatformStylesInForce()) {
    if (options.Contains(TTeBandPaintOption::bpoGrabber)) {
      DrawPlatformPart(HandleIfAllocated(), canvas.Handle(), L"Rebar", kRebarGripper, 0, grip);
    }
    return;
  }
  if (options.Contains(TTeBandPaintOption::bpoFrame)) DrawEdge(canvas, rect, clBtnHighlight, clBtnShadow);
  if (options.Contains(TTeBandPaintOption::bpoGrabber)) {
    // Two 3-pixel raised columns side by side fill the 6-pixel grip.
    for (const int left : {grip.Left, grip.Left + 3}) {
      DrawEdge(canvas, Rect(left, grip.Top, left + 3, grip.Bottom), clBtnHighlight, clBtnShadow);
    }
  }
}

void TTeControlBar::Dispatch(TMessage& message) {
  // WParam 0 reports a child's removal. Its entry and any drag of it are dropped before the
  // message passes on.
  if (message.Msg == CM_CONTROLLISTCHANGE && message.WParam == 0) {
    auto* control = reinterpret_cast<TControl*>(message.LParam);
    bands_.erase(control);
    if (control == dragged_) StopDragging();
  }
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_CAPTURELOST:
      StopDragging();
      break;
    case WM_TETHEMECHANGE:
      if (ThemeChangeAltersLook(message.WParam)) Invalidate();
      break;
    case WM_TETHEMELINK:
      // The lParam is only compared with the bar's own link, so other link notices are ignored.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) ApplyThemeBoundsOf(*this);
      break;
    default:
      break;
  }
}

}  // namespace kestrune
