/*
 * Lays out and paints a container that takes child controls and lines them up inside a
 * theme-dependent client rectangle. The constructor registers, a single time for the class, a
 * background painter that forwards a transparent child's request to PaintBackgroundFor.
 * ToolBarClientRect picks one of three rectangles and then shrinks it by BorderWidth: the plain
 * one when the theme has no tool-bar object, a skin file's frame margins and grabber width, or a
 * built-in theme's own tool-bar rectangle. AdjustClientRect hands that rectangle to the alignment.
 * The property setters and theme-change messages call Realign and Invalidate so that layout and
 * look follow the change.
 */
#include "controls/win/TeSimpleToolBar.h"

#include "controls/ToolBarGeometry.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "controls/win/SkinObjectLookup.h"
#include "controls/win/TeControlBar.h"
#include "controls/win/ToolBarFace.h"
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

// WParam values of the theme-change message that ThemeChanged acts on: the first realigns the
// children, the second only repaints.
constexpr WPARAM kChangeComplete = 2;
constexpr WPARAM kThemeUpdated = 5;

void RegisterToolBarPainter() {
  // The static's initializer runs once, so every constructor can call this and the class's painter
  // is still registered a single time.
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
  // The default object name is never looked up by name. The search then falls back to "ToolBar"
  // (only when not drawn as a control bar) and then to "ControlBar"; null when none exists.
  TSeSkinObject* object = name != kDefaultThemeObject ? FindSkinObject(theme, name) : nullptr;
  if (!object && !asControlBar) object = FindSkinObject(theme, "ToolBar");
  if (!object) object = FindSkinObject(theme, "ControlBar");
  return object;
}

}  // namespace

TTeSimpleToolBar::TTeSimpleToolBar(TComponent* owner) : TTeExtraControl(owner) {
  RegisterToolBarPainter();
  // Lets the bar take child controls.
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  SetColor(clBtnFace);
  // Keeps the current position and width; the height defaults to 29.
  SetBounds(Left(), Top(), Width(), 29);
  AddClient(*this);
}

// Undoes the constructor's AddClient so that theme changes stop reaching a destroyed bar.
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
  // Only this setter skips an unchanged value; the two bool setters realign and repaint on every
  // call.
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
  // With no tool-bar object the plain rectangle is used, built from the recorded size, whether the
  // parent is a control bar, and the border.
  if (!name) return PlainToolBarClientRect(RecordedWidth(), RecordedHeight(), OnControlBar(), borderWidth_);
  // Negative recorded sizes count as zero.
  TRect rect{0, 0, std::max(RecordedWidth(), 0), std::max(RecordedHeight(), 0)};
  if (controlAlignWithClientRect_) {
    TteTheme* theme = CurrentDrawingTheme();
    if (TTeSkinFile* skin = dynamic_cast<TTeSkinFile*>(theme)) {
      if (TSeSkinObject* object = BarSkinObject(skin, ThemeObject(), drawAsControlBar_)) {
        // A skin object without a "Frame" child supplies its own margins; the grabber width is
        // reserved only when drawn as a control bar.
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
  // For this scope the bar's Canvas works on the requesting canvas's handle, so PaintClient draws
  // straight onto the child's device context.
  TCanvasLoan loan(Canvas(), canvas.Handle());
  PaintClient();
}

void TTeSimpleToolBar::PaintClient() {
  const std::optional<std::string> name = ObjectName();
  // With no object name the theme passed is null and the name empty, so the face falls back to the
  // rebar look or the code-drawn grips.
  PaintToolBarFace({*this, Canvas(), Rect(0, 0, RecordedWidth(), RecordedHeight()), Color(), OnControlBar(),
                    name ? CurrentDrawingTheme() : nullptr, name.value_or(std::string())});
}

}  // namespace kestrune
