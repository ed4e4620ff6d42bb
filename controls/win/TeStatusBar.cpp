/*
 * Lays out a collection of panels, each of which may host a child control, and paints them in one
 * of three looks chosen anew on each paint. The looks are the linked theme, the platform's
 * "Status" visual style, and classic filled faces with 3-D edges. Panel specs go through
 * LayoutStatusPanels to each panel's place, and hosted children are then sized to their panel's
 * control rect. Size, theme and panel changes lead to LayoutPanels and Invalidate.
 * CM_CONTROLLISTCHANGE and Notification keep children and panels paired, while destroying_ and
 * layingOut_ stop re-entry during teardown and layout. Presses on the size grip go to the form or
 * to its skinning window.
 */
#include "controls/win/TeStatusBar.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "bitmap/EllipsisText.h"
#include "bitmap/win/CanvasShapes.h"
#include "controls/win/FormSkinProbe.h"
#include "controls/win/PaintSurface.h"
#include "engine/ThemeManager.h"
#include "engine/win/ClipRectScope.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FlagGuard.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"
#include "framework/win/WideText.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeStatusBar)

void RegisterStatusBarClasses() { RegisterClasses<TTeStatusBar>(); }

namespace {

constexpr TteSubclass kStatusBarKind = 0;
// Every status-bar operation of a theme is asked with this name; ThemeObject
// and ThemeLink only decide whether the theme has an object at all.
const std::string kStatusObject = "default";
// Theme font indices for enabled and disabled panel text, followed by the state numbers passed
// when drawing a panel, the last panel, the grip and a glyph.
constexpr int kEnabledTextFont = 49;
constexpr int kDisabledTextFont = 50;
constexpr std::uint8_t kPanelState = 0;
constexpr std::uint8_t kLastPanelState = 2;
constexpr std::uint8_t kGripState = 3;
constexpr std::uint8_t kGlyphState = 4;
// The height of a new bar, which is also the Height default in DescribeProperties.
constexpr std::int32_t kCreationHeight = 22;
// Pixels held back from the text rect's width before the caption is shortened with an ellipsis.
constexpr int kCaptionSlack = 4;
// Visual-style class and parts for the platform look: part 0 paints the whole background, 1 an
// ordinary pane, 2 the last pane beside the gripper, and 3 the gripper itself.
const wchar_t kStylesClass[] = L"Status";
constexpr int kStylesPanePart = 1;
constexpr int kStylesGripperPanePart = 2;
constexpr int kStylesGripperPart = 3;

// Each coordinate is computed in 64 bits and saturated to int32, so offsetting an extreme rect
// cannot overflow.
TRect Moved(const TRect& r, TPoint by) {
  return {SaturateToInt32(std::int64_t{r.Left} + by.X), SaturateToInt32(std::int64_t{r.Top} + by.Y),
          SaturateToInt32(std::int64_t{r.Right} + by.X), SaturateToInt32(std::int64_t{r.Bottom} + by.Y)};
}

// Anything other than right or center maps to left.
TTeStatusTextAlign TextAlign(TAlignment a) {
  switch (a) {
    case TAlignment::taRightJustify: return TTeStatusTextAlign::kRight;
    case TAlignment::taCenter: return TTeStatusTextAlign::kCenter;
    default: return TTeStatusTextAlign::kLeft;
  }
}

UINT AlignmentFormat(TAlignment a) {
  switch (a) {
    case TAlignment::taRightJustify: return DT_RIGHT;
    case TAlignment::taCenter: return DT_CENTER;
    default: return DT_LEFT;
  }
}

TteTextAlignment ThemeAlignment(TAlignment a) {
  switch (a) {
    case TAlignment::taRightJustify: return TteTextAlignment::ktaMiddleRight;
    case TAlignment::taCenter: return TteTextAlignment::ktaCenter;
    default: return TteTextAlignment::ktaMiddleLeft;
  }
}

// Text measured in a font on a device context of the screen's kind, for
// measurements made outside a paint.
class TTextMeasurer {
public:
  // Uses the bar's canvas if it already has a DC. Otherwise it uses a screen-compatible memory DC
  // with the bar's font, so text can be measured before the window exists or outside a paint.
  explicit TTextMeasurer(TCanvas& canvas, TFont& font) : canvas_(canvas) {
    if (canvas.HandleAllocated()) return;
    dc_.reset(::CreateCompatibleDC(nullptr));
    own_.SetHandle(dc_.get());
    own_.SetFont(font);
    use_ = &own_;
  }
  // The borrowed handle is detached in the destructor body, which runs before own_ and then dc_
  // are destroyed, so the canvas never keeps a handle that dc_ deletes.
  ~TTextMeasurer() { own_.SetHandle(nullptr); }
  TCanvas& Canvas() { return use_ ? *use_ : canvas_; }

private:
  TCanvas& canvas_;
  TMemoryDC dc_;
  TCanvas own_;
  TCanvas* use_ = nullptr;
};

}  // namespace

TTeStatusBar::TTeStatusBar(TComponent* owner)
    : TTeControl(owner), panels_(std::make_unique<TTeStatusPanels>(this)), themeObject_(kDefaultThemeObject) {
  // Accepting controls lets children be placed in panels; capture and click events let a panel
  // click be tracked from press to release.
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls + TControlStyleFlag::csCaptureMouse +
                  TControlStyleFlag::csClickEvents);
  SetBevelSides(kAllBevelSides);
  SetBevelInner(TTeBevelCut::kbvSpace);
  SetBevelOuter(TTeBevelCut::kbvRaised);
  SetBevelWidth(0);
  SetBorderWidth(2);
  SetPerformance(TTePerformance::kspDoubleBuffer);
  SetHeight(kCreationHeight);
  AddClient(*this);
}

TTeStatusBar::~TTeStatusBar() {
  // destroying_ makes ControlListChanged, PanelsChanged and LayoutPanels return at once while
  // panels and children are torn down.
  destroying_ = true;
  RemoveClient(*this);
  // The panels go while the bar is whole: a panel leaving asks the bar
  // nothing more.
  panels_->Clear();
  BeginDestruction();
}

void TTeStatusBar::DescribeProperties(TPropertyList& list) {
  // Written whenever they differ from what a new bar has.
  list.Enum("Align", &TControl::Align, &TControl::SetAlign).Default(TAlign::alNone);
  list.Int("Height", &TControl::Height, &TControl::SetHeight).Default(kCreationHeight);
  list.Enum("BevelInner", &TTeControl::BevelInner, &TTeControl::SetBevelInner).Default(TTeBevelCut::kbvSpace);
  list.Enum("BevelOuter", &TTeControl::BevelOuter, &TTeControl::SetBevelOuter).Default(TTeBevelCut::kbvRaised);
  list.Set("BevelSides", &TTeControl::BevelSides, &TTeControl::SetBevelSides).Default(kAllBevelSides);
  list.Int("BevelWidth", &TTeControl::BevelWidth, &TTeControl::SetBevelWidth).Default(0);
  list.Int("BorderWidth", &TTeControl::BorderWidth, &TTeControl::SetBorderWidth).Default(2);
  list.Enum("Performance", &TTeControl::Performance, &TTeControl::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
  // The cast selects the const overload of Panels.
  list.Collection("Panels", static_cast<const TTeStatusPanels& (TTeStatusBar::*)() const>(&TTeStatusBar::Panels));
  list.Reference("Images", &TTeStatusBar::Images, &TTeStatusBar::SetImages);
  list.Bool("SizeGrip", &TTeStatusBar::SizeGrip, &TTeStatusBar::SetSizeGrip).Default(true);
  list.String("ThemeObject", &TTeStatusBar::ThemeObject, &TTeStatusBar::SetThemeObject).NoDefault();
  list.Reference("ThemeLink", &TTeStatusBar::ThemeLink, &TTeStatusBar::SetThemeLink);
  list.Event("OnPanelClick", &TTeStatusBar::OnPanelClick);
  list.Event("OnPanelDblClick", &TTeStatusBar::OnPanelDblClick);
  list.Event("OnDrawPanel", &TTeStatusBar::OnDrawPanel);
  list.Event("OnCreatePanelClass", &TTeStatusBar::OnCreatePanelClass);
}

// ---- properties

void TTeStatusBar::SetImages(TCustomImageList* value) {
  if (!ReplaceReference(*this, images_, value)) return;
  Invalidate();
}

void TTeStatusBar::SetSizeGrip(bool value) {
  if (std::exchange(sizeGrip_, value) != value) Invalidate();
}

void TTeStatusBar::SetThemeObject(const std::string& value) {
  if (std::exchange(themeObject_, value) != value) Invalidate();
}

void TTeStatusBar::SetThemeLink(TteCustomThemeLink* value) {
  if (!ReplaceReference(*this, themeLink_, value)) return;
  Invalidate();
}

void TTeStatusBar::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
  if (component == images_) {
    images_ = nullptr;
    Invalidate();
  }
  // Any removed control is checked, because a panel can hold a control that is not parented here,
  // such as one assigned while loading.
  if (auto* control = dynamic_cast<TControl*>(component)) {
    // A child going away takes its panel; any other control only leaves it.
    if (control->Parent() == this) {
      FreePanelOf(control);
    } else if (TTeStatusPanel* panel = PanelOf(control)) {
      // The panel stays but loses its control, and the layout is redone without it.
      panel->DropControl();
      LayoutPanels();
      Invalidate();
    }
  }
}

// ---- panels and their controls

TTeStatusPanel* TTeStatusBar::CreatePanel() {
  // OnCreatePanelClass may substitute a class; a null class, one not descending from
  // TTeStatusPanel, or one that cannot be created falls back to the base panel class.
  TTeStatusPanelClass panelClass = &TTeStatusPanel::StaticClassInfo();
  OnCreatePanelClass(this, panelClass);
  if (!panelClass || !panelClass->InheritsFrom(&TTeStatusPanel::StaticClassInfo()) || !panelClass->CanCreate()) {
    panelClass = &TTeStatusPanel::StaticClassInfo();
  }
  auto* panel = dynamic_cast<TTeStatusPanel*>(panelClass->NewInstance(panels_.get()));
  // A substituted class whose instance is not a status panel raises EInvalidOperation.
  if (!panel) throw EInvalidOperation("The panel class " + panelClass->ClassName() + " made no status panel");
  return panel;
}

TTeStatusPanel* TTeStatusBar::PanelOf(const TControl* control) const {
  if (!control) return nullptr;
  for (int i = 0; i < panels_->Count(); ++i) {
    // Linear search; the first panel holding the control is returned, and a null control matches
    // none.
    if (panels_->Items(i)->Control() == control) return panels_->Items(i);
  }
  return nullptr;
}

void TTeStatusBar::FreePanelOf(const TControl* control) {
  if (TTeStatusPanel* panel = PanelOf(control)) {
    // The control is on its way out: nothing to bring to the front.
    panel->DropControl();
    delete panel;
  }
}

void TTeStatusBar::PlaceControl(TTeStatusPanel& panel, TControl* control) {
  if (control) {
    // Walks from the bar up through its parents; placing the bar or any of its ancestors in a
    // panel would make a parent cycle, so it throws before anything changes.
    for (TControl* p = this; p; p = p->Parent()) {
      if (p == control) throw EInvalidOperation("Can't insert own parent");
    }
  }
  // A control sits in one panel at most, so placing it here drops it from any other panel.
  if (TTeStatusPanel* other = PanelOf(control); other && other != &panel) other->DropControl();
  panel.control_ = control;
  if (control) {
    control->FreeNotification(this);
    // Parented here while the panel already holds it: the insertion makes
    // no second panel.
    if (control->Parent() != this && !ComponentState().Contains(TComponentState::csLoading)) control->SetParent(this);
  }
  LayoutPanels();
  Invalidate();
}

void TTeStatusBar::ControlListChanged(TControl* control, bool inserted) {
  if (destroying_ || !control) return;
  if (!inserted) {
    FreePanelOf(control);
    return;
  }
  // While loading, panels arrive with their controls already set, and a control that a panel
  // already holds gets no second panel; any other new child gets a fresh panel.
  if (ComponentState().Contains(TComponentState::csLoading) || PanelOf(control)) return;
  TTeStatusPanel* panel = CreatePanel();
  panel->control_ = control;
  control->FreeNotification(this);
  LayoutPanels();
}

void TTeStatusBar::PanelsChanged(TTeStatusPanel*, bool relayout) {
  if (destroying_) return;
  // Layout is redone only when the caller asks for it; a repaint always follows.
  if (relayout) LayoutPanels();
  Invalidate();
}

// ---- layout

TRect TTeStatusBar::PanelArea() {
  // With a theme status bar, the area is the theme's client rect for the bar's recorded size;
  // otherwise it is the control's own client rect.
  const TRect bounds = Rect(0, 0, RecordedWidth(), RecordedHeight());
  if (HasStatusBar(kStatusBarKind, themeObject_, themeLink_)) {
    return GetTheme(themeLink_)->GetStatusBarClientRect(kStatusBarKind, bounds, kStatusObject);
  }
  return GetClientRect();
}

void TTeStatusBar::LayoutPanels() {
  // layingOut_ is held for this call, so re-entry through AlignControls or SetBounds while
  // children are being sized returns at once.
  if (layingOut_ || destroying_) return;
  TFlagGuard guard(layingOut_);
  const TRect area = PanelArea();
  std::vector<TTeStatusPanelSpec> specs;
  for (int i = 0; i < panels_->Count(); ++i) specs.push_back(panels_->Items(i)->Spec());
  // places is indexed like specs, with one place per panel in collection order.
  const std::vector<TTeStatusPanelPlace> places = LayoutStatusPanels(area, specs);
  for (int i = 0; i < panels_->Count(); ++i) panels_->Items(i)->SetPlace(places[static_cast<std::size_t>(i)]);
  for (int i = 0; i < panels_->Count(); ++i) {
    TTeStatusPanel* panel = panels_->Items(i);
    TControl* control = panel->Control();
    // Controls not parented here, such as those kept while loading, are neither moved nor hidden.
    if (!control || control->Parent() != this) continue;
    control->SetBoundsRect(GetPanelControlRect(*panel));
    control->SetVisible(panel->Place().Visible);
  }
}

void TTeStatusBar::AlignControls(TControl*, TRect&) { LayoutPanels(); }

// The size is recorded only once the base has set it: the layout follows.
void TTeStatusBar::SetBounds(int left, int top, int width, int height) {
  // Compared before the base call, while the recorded size is still the old one.
  const bool resized = width != RecordedWidth() || height != RecordedHeight();
  inherited::SetBounds(left, top, width, height);
  // Before panels_ exists there is nothing to lay out.
  if (!resized || !panels_) return;
  LayoutPanels();
  Invalidate();
}

void TTeStatusBar::BoundsChanged(bool resized) {
  inherited::BoundsChanged(resized);
  if (!resized || !panels_) return;
  LayoutPanels();
  Invalidate();
}

void TTeStatusBar::Loaded() {
  inherited::Loaded();
  LayoutPanels();
  // After loading, the bar's window is raised to the top of its siblings' z-order without being
  // moved, resized or activated.
  if (HandleAllocated()) {
    ::SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

TTeStatusPanel* TTeStatusBar::PanelAt(TPoint p) {
  std::vector<TTeStatusPanelPlace> places;
  for (int i = 0; i < panels_->Count(); ++i) places.push_back(panels_->Items(i)->Place());
  // StatusPanelAt returns -1 when the point lies over no panel.
  const int index = StatusPanelAt(PanelArea(), places, p);
  return index >= 0 ? panels_->Items(index) : nullptr;
}

// ---- geometry

TRect TTeStatusBar::GetPanelRect(int index) {
  const TTeStatusPanel* panel = panels_->Items(index);
  // An index with no panel yields an empty rect.
  if (!panel) return {};
  return StatusPanelRect(PanelArea(), panel->Place());
}

TRect TTeStatusBar::GetPanelControlRect(const TTeStatusPanel& panel) {
  return StatusPanelControlRect(GetPanelRect(panel.Index()), panel.Framed());
}

TSize TTeStatusBar::GetPanelGlyphSize(const TTeStatusPanel& panel) {
  // The size is zero when the panel shows no image; otherwise it is the image list's image size.
  if (!panel.ImageShown()) return {};
  return {images_->Width(), images_->Height()};
}

TSize TTeStatusBar::GetPanelTextSize(const TTeStatusPanel& panel) {
  if (panel.Text().empty()) return {};
  TTextMeasurer measurer(Canvas(), Font());
  const TSize glyph = GetPanelGlyphSize(panel);
  const std::int32_t width = StatusTextWidth(measurer.Canvas().TextWidth(panel.Text()), panel.EffectiveWidth(),
                                             panel.Margin(), glyph.Cx, panel.Spacing(), panel.ImageShown());
  // The height is measured on a fixed sample with an ascender and a descender, so it does not
  // depend on the caption.
  return {width, measurer.Canvas().TextHeight(std::u16string_view(u"Pq"))};
}

TTeStatusContent TTeStatusBar::ContentOf(const TTeStatusPanel& panel) {
  const TRect control = GetPanelControlRect(panel);
  const TSize glyph = GetPanelGlyphSize(panel);
  const TSize text = GetPanelTextSize(panel);
  return {control.Width(), control.Height(), glyph.Cx, glyph.Cy, text.Cx, text.Cy, panel.Margin(), panel.Spacing(),
          panel.ImageShown(), panel.Layout(), TextAlign(panel.Alignment())};
}

TRect TTeStatusBar::GetPanelGlyphRect(const TTeStatusPanel& panel) { return StatusGlyphRect(ContentOf(panel)); }

TRect TTeStatusBar::GetPanelTextRect(const TTeStatusPanel& panel) { return StatusTextRect(ContentOf(panel)); }

TRect TTeStatusBar::GetSizeGripRect() { return StatusSizeGripRect(PanelArea()); }

bool TTeStatusBar::SizeGripShown() {
  // The grip shows only when it is enabled, both windows exist, and the form is normal and
  // sizeable (a skin must also report both). The bar's bottom-right must also land exactly on the
  // form's client bottom-right in screen coordinates, as with a bar aligned to the bottom.
  if (!sizeGrip_ || !HandleAllocated()) return false;
  TCustomForm* form = GetParentForm(this);
  if (!form || !form->HandleAllocated() || form->WindowState() != TWindowState::wsNormal) return false;
  const TFormBorderStyle border = form->BorderStyle();
  if (border != TFormBorderStyle::bsSizeable && border != TFormBorderStyle::bsSizeToolWin) return false;
  if (const auto skin = FormSkinState(*form); skin && (!skin->Sizeable || !skin->NormalState)) return false;
  RECT client{};
  ::GetClientRect(form->Handle(), &client);
  POINT formCorner{client.right, client.bottom};
  ::ClientToScreen(form->Handle(), &formCorner);
  POINT barCorner{RecordedWidth(), RecordedHeight()};
  ::ClientToScreen(Handle(), &barCorner);
  return formCorner.x == barCorner.x && formCorner.y == barCorner.y;
}

// ---- painting

TTeStatusBar::TLook TTeStatusBar::CurrentLook() const {
  // The theme wins over platform styles, and classic is the last resort.
  if (HasStatusBar(kStatusBarKind, themeObject_, themeLink_)) return TLook::kTheme;
  if (PlatformStylesInForce()) return TLook::kPlatformStyles;
  return TLook::kClassic;
}

void TTeStatusBar::PaintBorder() {
  // The bevel border is skipped whenever platform styles are in force, whatever look the client
  // area uses.
  if (PlatformStylesInForce()) return;
  inherited::PaintBorder();
}

void TTeStatusBar::PaintClient() {
  // The look is fixed once per paint, so the background, panels and grip agree.
  look_ = CurrentLook();
  Canvas().SetFont(PrivateFont());
  DrawBackground();
  for (int i = 0; i < panels_->Count(); ++i) PaintPanel(i);
  if (SizeGripShown()) DrawSizeGrip();
}

void TTeStatusBar::DrawBackground() {
  const TRect whole = Rect(0, 0, RecordedWidth(), RecordedHeight());
  if (look_ == TLook::kTheme) {
    GetTheme(themeLink_)->DrawStatusBar(kStatusBarKind, Canvas(), whole, kStatusObject);
    return;
  }
  // If the style part fails to draw, the classic color fill is used instead.
  if (look_ == TLook::kPlatformStyles && DrawPlatformPart(Handle(), Canvas().Handle(), kStylesClass, 0, 0, whole)) {
    return;
  }
  FillRectColor(Canvas(), whole, Color());
}

void TTeStatusBar::PaintPanel(int index) {
  TTeStatusPanel* panel = panels_->Items(index);
  if (!panel) return;
  const TRect rect = GetPanelRect(index);
  // Panels laid out with an empty rect are not painted.
  if (rect.IsEmpty()) return;
  DrawPanelFace(*panel, rect, index == panels_->Count() - 1);
}

void TTeStatusBar::DrawPanelFace(TTeStatusPanel& panel, const TRect& rect, bool isLast) {
  if (look_ == TLook::kTheme) {
    GetTheme(themeLink_)->DrawStatusPanel(kStatusBarKind, Canvas(),
                                          {rect, isLast ? kLastPanelState : kPanelState}, kStatusObject);
  } else {
    bool drawn = false;
    if (look_ == TLook::kPlatformStyles) {
      // The whole-bar background is drawn clipped to the panel, then the pane part on top; if
      // either fails, the classic face is drawn instead.
      TClipRectScope clip(Canvas().Handle(), rect);
      drawn = DrawPlatformPart(Handle(), Canvas().Handle(), kStylesClass, 0, 0,
                               Rect(0, 0, RecordedWidth(), RecordedHeight())) &&
              DrawPlatformPart(Handle(), Canvas().Handle(), kStylesClass,
                               isLast ? kStylesGripperPanePart : kStylesPanePart, 0, rect);
    }
    if (!drawn) {
      FillRectColor(Canvas(), rect, Color());
      if (panel.Framed()) EdgeRect3D(Canvas(), rect, clBtnShadow, clBtnHighlight);
    }
  }
  // An owner-drawn panel gets only its face from the bar; the handler draws the rest.
  if (panel.Style() == TTeStatusPanelstyle::psOwnerDraw) {
    OnDrawPanel(this, &panel, rect);
    return;
  }
  DrawPanelCaption(panel, rect);
  if (panel.ShowImage()) DrawPanelGlyph(panel, rect);
}

void TTeStatusBar::DrawPanelCaption(TTeStatusPanel& panel, const TRect& rect) {
  if (panel.Text().empty()) return;
  // The text rect is relative to the panel, so it is moved by the panel's top-left and then
  // clipped to the panel.
  const TRect textRect = Intersection(Moved(GetPanelTextRect(panel), rect.TopLeft()), rect);
  if (textRect.IsEmpty()) return;
  TteTheme* theme = look_ == TLook::kTheme ? GetTheme(themeLink_) : nullptr;
  std::optional<TThemeFontScope> themeFont;
  if (theme) {
    // The theme font stays on the canvas until the scope object is destroyed at the end of this
    // call.
    themeFont.emplace(Canvas(), theme->Fonts().GetFont(Enabled() ? kEnabledTextFont : kDisabledTextFont,
                                                       kStatusObject));
  }
  // Bisection over whole characters keeps a caption of any length to a
  // few dozen measurements.
  TCanvas& canvas = Canvas();
  // A text rect 100 wide leaves 96 for the caption once kCaptionSlack is taken off; the caption
  // passes through UTF-8 for EllipsisText and back.
  const std::u16string text = Utf8ToUtf16(EllipsisText(
      Utf16ToUtf8(panel.Text()), SaturateToInt32(std::int64_t{textRect.Width()} - kCaptionSlack),
      [&canvas](std::string_view part) { return canvas.TextWidth(Utf8ToUtf16(part)); }));
  if (theme) {
    TteTextInfo info;
    info.Rect = textRect;
    info.Text = text;
    info.Alignment = ThemeAlignment(panel.Alignment());
    info.Flags = {TteTextFlag::ktfNoPrefix, TteTextFlag::ktfSingleLine};
    theme->DrawStatusPanelText(kStatusBarKind, canvas, info, {textRect, kPanelState}, kStatusObject);
    return;
  }
  TRect drawRect = textRect;
  // Transparent mode keeps the face beneath the text visible; the old mode is restored afterward.
  const int oldMode = ::SetBkMode(canvas.Handle(), TRANSPARENT);
  canvas.DrawText(text, drawRect, AlignmentFormat(panel.Alignment()) | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
  ::SetBkMode(canvas.Handle(), oldMode);
}

void TTeStatusBar::DrawPanelGlyph(TTeStatusPanel& panel, const TRect& rect) {
  if (!panel.ImageShown()) return;
  // The glyph rect is relative to the panel, so it is moved by the panel's top-left.
  const TRect glyph = Moved(GetPanelGlyphRect(panel), rect.TopLeft());
  if (look_ == TLook::kTheme) {
    TteGlyphInfo info;
    info.Rect = glyph;
    info.Bitmap = ImageListBitmap(images_, panel.ImageIndex(), true);
    info.State = kGlyphState;
    GetTheme(themeLink_)->DrawStatusPanelGlyph(kStatusBarKind, Canvas(), info, {glyph, kPanelState}, kStatusObject);
    return;
  }
  images_->Draw(Canvas(), glyph.Left, glyph.Top, panel.ImageIndex(), true);
}

void TTeStatusBar::DrawSizeGrip() {
  const TRect grip = GetSizeGripRect();
  if (look_ == TLook::kTheme) {
    GetTheme(themeLink_)->DrawStatusPanel(kStatusBarKind, Canvas(), {grip, kGripState}, kStatusObject);
    return;
  }
  if (look_ == TLook::kPlatformStyles &&
      DrawPlatformPart(Handle(), Canvas().Handle(), kStylesClass, kStylesGripperPart, 0, grip)) {
    return;
  }
  // The classic grip is drawn one pixel inside the grip rect.
  RECT r{grip.Left + 1, grip.Top + 1, grip.Right - 1, grip.Bottom - 1};
  ::DrawFrameControl(Canvas().Handle(), &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

// ---- mouse and messages

void TTeStatusBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft || !Enabled()) return;
  // A double click is reported on the panel under the pointer and does not start a new press.
  if (shift.Contains(TShiftStateFlag::ssDouble)) {
    if (TTeStatusPanel* panel = PanelAt({x, y})) OnPanelDblClick(this, panel);
    return;
  }
  // The pressed panel is remembered, and a click fires on release only over that same panel.
  pressedPanel_ = PanelAt({x, y});
  if (SizeGripShown() && GetSizeGripRect().Contains({x, y})) SkinnedGripPress({x, y});
}

void TTeStatusBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  // pressedPanel_ is cleared on every release, whether or not a click fires.
  TTeStatusPanel* pressed = std::exchange(pressedPanel_, nullptr);
  if (pressed && PanelAt({x, y}) == pressed) OnPanelClick(this, pressed);
}

// On a skinned form the skinning component sizes the form: the press goes
// to it as a press on its frame, where it finds its own grip.
void TTeStatusBar::SkinnedGripPress(TPoint p) {
  TCustomForm* form = GetParentForm(this);
  const auto skin = form ? FormSkinState(*form) : std::nullopt;
  if (!skin || !skin->Window) return;
  const TPoint screen = ClientToScreen(p);
  // Clearing the pressed panel means this press raises no panel click.
  pressedPanel_ = nullptr;
  ::ReleaseCapture();
  ::SendMessageW(skin->Window, WM_NCLBUTTONDOWN, 0, MAKELPARAM(screen.X, screen.Y));
}

void TTeStatusBar::WMNCHitTest(TMessage& message) {
  // Default hit testing runs first. On an unskinned form with the grip shown, points over the grip
  // report HTBOTTOMRIGHT, so the platform treats them as the sizing corner.
  DefWndProc(message);
  TCustomForm* form = GetParentForm(this);
  if (!form || FormSkinState(*form) || !SizeGripShown()) return;
  // Screen coordinates are signed 16-bit halves of LParam; the casts to short keep negative
  // positions on monitors left of or above the primary one.
  const TPoint p = ScreenToClient({static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))});
  if (GetSizeGripRect().Contains(p)) message.Result = HTBOTTOMRIGHT;
}

void TTeStatusBar::WMSetCursor(TMessage& message) {
  POINT screen{};
  ::GetCursorPos(&screen);
  const TPoint p = ScreenToClient({screen.x, screen.y});
  // Only a cursor request for this window itself, with the pointer over a shown grip, gets the
  // sizing arrow.
  if (reinterpret_cast<HWND>(message.WParam) == Handle() && SizeGripShown() && GetSizeGripRect().Contains(p)) {
    // The platform's north-west to south-east sizing arrow (IDC_SIZENWSE).
    ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32642)));
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
}

void TTeStatusBar::ThemeChanged(WPARAM wParam) {
  const auto reason = static_cast<TThemeChange>(wParam);
  // Replacing, first setting or removing a theme can change the panel area, so the layout is
  // redone; a color change only repaints, and other reasons are ignored.
  if (reason == TThemeChange::tcReplaced || reason == TThemeChange::tcFirst || reason == TThemeChange::tcRemoved) {
    LayoutPanels();
    Invalidate();
  } else if (reason == TThemeChange::tcColors) {
    Invalidate();
  }
}

void TTeStatusBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCHITTEST:
      WMNCHitTest(message);
      return;
    case WM_SETCURSOR:
      WMSetCursor(message);
      return;
    case WM_NCLBUTTONDOWN:
      // The platform's own sizing is the form's, not this child window's.
      if (message.WParam == HTBOTTOMRIGHT) {
        // Capture is released and the press goes to the form with the same hit code, so the form
        // does the sizing from this press.
        if (TCustomForm* form = GetParentForm(this); form && form->HandleAllocated()) {
          ::ReleaseCapture();
          ::SendMessageW(form->Handle(), WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, message.LParam);
          return;
        }
      }
      break;
    case CM_CONTROLLISTCHANGE:
      // The base handling runs first, then panels are synced with the changed child: a nonzero
      // WParam means insertion, and LParam is the control.
      inherited::Dispatch(message);
      ControlListChanged(reinterpret_cast<TControl*>(message.LParam), message.WParam != 0);
      return;
    case WM_TETHEMECHANGE:
      inherited::Dispatch(message);
      ThemeChanged(message.WParam);
      return;
    case WM_TETHEMELINK:
      inherited::Dispatch(message);
      // Only a notice about this bar's own link redoes the layout, since the theme's client rect
      // may have changed.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) {
        LayoutPanels();
        Invalidate();
      }
      return;
    case CM_FONTCHANGED:
    case CM_SYSCOLORCHANGE:
      inherited::Dispatch(message);
      Invalidate();
      return;
    default:
      break;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
