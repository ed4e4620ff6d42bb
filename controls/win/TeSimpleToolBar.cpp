#include "controls/win/TeSimpleToolBar.h"

#include "bitmap/TteColor.h"
#include "controls/ToolBarGeometry.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "controls/win/SkinObjectLookup.h"
#include "controls/win/TeControlBar.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "themes/skin/SkinObject.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSimpleToolBar)

namespace {

constexpr WPARAM kChangeComplete = 2;
constexpr WPARAM kThemeUpdated = 5;
// The bar gripper among the tool-button parts.
constexpr std::uint16_t kGripperPart = 13;
// Parts of the platform's "Rebar" visual-style class.
constexpr int kRebarBackground = 0;
constexpr int kRebarGripper = 1;
// How far the raised edge's colours lie from the bar's.
constexpr int kEdgeShift = 30;

void RegisterToolBarPainter() {
  static const bool registered = [] {
    RegisterBackgroundPainter(&TTeSimpleToolBar::StaticClassInfo(),
                              [](TCanvas& canvas, const TteBackgroundRequest& request) {
                                static_cast<TTeSimpleToolBar*>(request.Parent)->PaintBackgroundFor(canvas);
                              });
    return true;
  }();
  (void)registered;
}

// The skin object whose frame margins and grabber the children keep clear
// of: the one named, else the control bar's or the tool bar's.
TSeSkinObject* BarSkinObject(TTeSkinFile* theme, const std::string& name, bool asControlBar) {
  TSeSkinObject* object = name != kDefaultThemeObject ? FindSkinObject(theme, name) : nullptr;
  if (!object && !asControlBar) object = FindSkinObject(theme, "ToolBar");
  if (!object) object = FindSkinObject(theme, "ControlBar");
  return object;
}

}  // namespace

TTeSimpleToolBar::TTeSimpleToolBar(TComponent* owner) : TTeExtraControl(owner) {
  RegisterToolBarPainter();
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  SetColor(clBtnFace);
  SetBounds(Left(), Top(), Width(), 29);
  AddClient(*this);
}

TTeSimpleToolBar::~TTeSimpleToolBar() { RemoveClient(*this); }

void TTeSimpleToolBar::DescribeProperties(TPropertyList& list) {
  list.Set("Anchors", &TTeSimpleToolBar::Anchors, &TTeSimpleToolBar::SetAnchors).Default(kDefaultAnchors);
  list.Enum("Align", &TTeSimpleToolBar::Align, &TTeSimpleToolBar::SetAlign).Default(TAlign::alNone);
  list.Int("BorderWidth", &TTeSimpleToolBar::BorderWidth, &TTeSimpleToolBar::SetBorderWidth).Default(2);
  list.Bool("DrawAsControlBar", &TTeSimpleToolBar::DrawAsControlBar, &TTeSimpleToolBar::SetDrawAsControlBar)
      .Default(true);
  list.Bool("ControlAlignWithClientRect", &TTeSimpleToolBar::ControlAlignWithClientRect,
            &TTeSimpleToolBar::SetControlAlignWithClientRect)
      .Default(true);
}

// These change where the children belong as well as the look.
void TTeSimpleToolBar::SetBorderWidth(int value) {
  if (borderWidth_ == value) return;
  borderWidth_ = value;
  Realign();
  Invalidate();
}

void TTeSimpleToolBar::SetDrawAsControlBar(bool value) {
  drawAsControlBar_ = value;
  Realign();
  Invalidate();
}

void TTeSimpleToolBar::SetControlAlignWithClientRect(bool value) {
  controlAlignWithClientRect_ = value;
  Realign();
  Invalidate();
}

bool TTeSimpleToolBar::OnControlBar() const { return dynamic_cast<TTeControlBar*>(Parent()) != nullptr; }

std::optional<std::string> TTeSimpleToolBar::ObjectName() const {
  if (!HasToolBar(kToolBarSubclass, ThemeObject())) return std::nullopt;
  return ThemeObject();
}

TRect TTeSimpleToolBar::ToolBarClientRect() const {
  const std::optional<std::string> name = ObjectName();
  if (!name) return PlainToolBarClientRect(RecordedWidth(), RecordedHeight(), OnControlBar(), borderWidth_);
  TRect rect{0, 0, std::max(RecordedWidth(), 0), std::max(RecordedHeight(), 0)};
  if (controlAlignWithClientRect_) {
    TteTheme* theme = CurrentDrawingTheme();
    if (TTeSkinFile* skin = dynamic_cast<TTeSkinFile*>(theme)) {
      if (TSeSkinObject* object = BarSkinObject(skin, ThemeObject(), drawAsControlBar_)) {
        TSeSkinObject* frame = object->FindChild("Frame");
        if (!frame) frame = object;
        TSeSkinObject* grabber = drawAsControlBar_ ? object->FindChild("Grabber") : nullptr;
        rect = SkinToolBarClientRect(rect, frame->Margins(), grabber ? grabber->Width() : 0);
      }
    } else if (theme && theme->ThemeClass()->GetConfig().Builtin) {
      rect = theme->GetToolBarClientRect(kToolBarSubclass, rect, *name);
    }
  }
  return ShrinkToolBarRect(rect, borderWidth_);
}

void TTeSimpleToolBar::AdjustClientRect(TRect& rect) { rect = ToolBarClientRect(); }

void TTeSimpleToolBar::ThemeChanged(const TMessage& message) {
  inherited::ThemeChanged(message);
  if (message.WParam == kChangeComplete) Realign();
  if (message.WParam == kThemeUpdated) Invalidate();
}

// The client alone: the bar's windowless children are painted by the bar's
// own paints after the client, never here.
void TTeSimpleToolBar::PaintBackgroundFor(TCanvas& canvas) {
  TCanvasLoan loan(Canvas(), canvas.Handle());
  PaintClient();
}

// Every paint of the themed control paints the windowless children after
// the client, so none of the cases paints them (they would show twice).
void TTeSimpleToolBar::PaintClient() {
  const TRect whole{0, 0, RecordedWidth(), RecordedHeight()};
  const bool onControlBar = OnControlBar();
  const std::optional<std::string> name = ObjectName();
  if (onControlBar && (name || PlatformStylesInForce())) {
    DrawParentBackground(*this, Canvas().Handle());
    return;
  }
  if (name) {
    TteTheme* theme = CurrentDrawingTheme();
    theme->DrawControlBar(0, Canvas(), whole, *name);
    theme->DrawToolBar(kToolBarSubclass, Canvas(), whole, *name);
    theme->DrawToolButton(kToolBarSubclass, Canvas(),
                          PartRect(Rect(2, 4, 8, whole.Bottom - 4), kGripperPart), *name);
    return;
  }
  if (PlatformStylesInForce()) {
    PaintPlatformRebar(whole);
    return;
  }
  Canvas().Brush().SetStyle(TBrushStyle::bsSolid);
  Canvas().Brush().SetColor(Color());
  Canvas().FillRect(whole);
  if (onControlBar) return;
  PaintGripBars(whole);
  PaintRaisedEdge(whole);
}

void TTeSimpleToolBar::PaintPlatformRebar(const TRect& whole) {
  const HWND window = HandleIfAllocated();
  const HDC dc = Canvas().Handle();
  DrawPlatformPart(window, dc, L"Rebar", kRebarBackground, 0, whole);
  PaintRaisedEdge(whole);
  DrawPlatformPart(window, dc, L"Rebar", kRebarGripper, 0, Rect(2, 2, 8, whole.Bottom - 2));
}

void TTeSimpleToolBar::PaintGripBars(const TRect& whole) {
  TCanvas& canvas = Canvas();
  for (const int left : {2, 5}) {
    const TRect bar = Rect(left, 3, left + 2, whole.Bottom - 4);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(bar.Left + 2, bar.Top);
    canvas.LineTo(bar.Left, bar.Top);
    canvas.LineTo(bar.Left, bar.Bottom + 1);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.MoveTo(bar.Right, bar.Top);
    canvas.LineTo(bar.Right, bar.Bottom);
    canvas.LineTo(bar.Left, bar.Bottom);
  }
}

void TTeSimpleToolBar::PaintRaisedEdge(const TRect& r) {
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(ShiftSysColor(Color(), kEdgeShift));
  canvas.MoveTo(r.Left, r.Bottom - 2);
  canvas.LineTo(r.Left, r.Top);
  canvas.LineTo(r.Right - 1, r.Top);
  canvas.Pen().SetColor(ShiftSysColor(Color(), -kEdgeShift));
  canvas.MoveTo(r.Right - 1, r.Top);
  canvas.LineTo(r.Right - 1, r.Bottom - 1);
  canvas.LineTo(r.Left - 1, r.Bottom - 1);
}

}  // namespace kestrune
