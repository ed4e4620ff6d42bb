/*
 * Drives a windowless tool button whose press, latch, group and repeat rules live in model_ and
 * repeat_, reached through the Speed* functions. This class feeds them pointer and control
 * messages and repaints after each change. MouseDown asks SpeedPress what a left press means and
 * may start the repeat timer. MouseUp asks SpeedRelease whether Down changed, whether to click and
 * whether to pop up a menu. LatchGroup lets the model release the other buttons on the same
 * parent. Painting tries, in order, a theme spin part, the theme's tool-button object, the
 * platform visual style and a classic code-drawn face; Content lays out the glyph and caption.
 */
#include "controls/win/TeSpeedButton.h"

#include <vector>

#include "bitmap/win/CanvasShapes.h"
#include "controls/ButtonStates.h"
#include "controls/win/ClassicDrawing.h"
#include "controls/win/GlyphCells.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/ThemeFonts.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/Actions.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/ControlText.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/ControlActionLink.h"
#include "framework/win/Menus.h"
#include "framework/win/Timer.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpeedButton)

namespace {

constexpr TteSubclass kToolButton = kToolBarSubclass;
// Tool-button part numbers given to PartRect and the theme: the plain face, the face beside a
// chevron, and the chevron.
constexpr std::uint8_t kPartButton = 0, kPartButtonWithChevron = 3, kPartChevron = 4;
// The button part of the platform's "Toolbar" visual-style class.
constexpr int kPlatformToolButton = 1;

// The glyph info's state and mark for a picture the button made itself.
constexpr std::uint8_t kGlyphPictureState = 4, kGlyphPictureMark = 3;

// Down and Latched both draw as pushed; content then moves by one pixel.
bool Pushed(TTeSpeedState state) { return state == TTeSpeedState::Down || state == TTeSpeedState::Latched; }

// Content of a pushed face sits one pixel right and down.
TRect PushedBy1(const TRect& r) { return Rect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1); }

}  // namespace

// themeObject_ starts at the default object name, the value DescribeProperties treats as its
// default.
TTeSpeedButton::TTeSpeedButton(TComponent* owner) : TTeGraphicControl(owner), themeObject_(kDefaultThemeObject) {
  // Clicks follow the release rules below, not the base's.
  SetControlStyle(ControlStyle() - TControlStyleFlag::csClickEvents);
  // Double buffered and 29 x 29 by default.
  SetPerformance(TTePerformance::kspDoubleBuffer);
  SetBounds(0, 0, 29, 29);
  // Theme changes reach it as they reach every themed control.
  AddClient(*this);
}

TTeSpeedButton::~TTeSpeedButton() {
  RemoveClient(*this);
  // The repeat timer is disabled before the button is torn down, so no tick reaches it afterwards.
  StopRepeat();
  BeginDestruction();
}

void TTeSpeedButton::DescribeProperties(TPropertyList& list) {
  list.WideString("Caption", &TTeSpeedButton::Caption, &TTeSpeedButton::SetCaption).Default(std::u16string());
  // Down is written to a description only when IsDownStored allows it.
  list.Bool("Down", &TTeSpeedButton::Down, &TTeSpeedButton::SetDown)
      .Default(false)
      .StoredIf(&TTeSpeedButton::IsDownStored);
  list.Int("GroupIndex", &TTeSpeedButton::GroupIndex, &TTeSpeedButton::SetGroupIndex).Default(0);
  list.Bool("AllowAllUp", &TTeSpeedButton::AllowAllUp, &TTeSpeedButton::SetAllowAllUp).Default(false);
  list.Bool("AllowTimer", &TTeSpeedButton::AllowTimer, &TTeSpeedButton::SetAllowTimer).Default(false);
  list.Bool("Flat", &TTeSpeedButton::Flat, &TTeSpeedButton::SetFlat).Default(true);
  list.Enum("Layout", &TTeSpeedButton::Layout, &TTeSpeedButton::SetLayout).Default(TTeButtonLayout::blGlyphLeft);
  list.Int("Margin", &TTeSpeedButton::Margin, &TTeSpeedButton::SetMargin).Default(-1);
  list.Int("Spacing", &TTeSpeedButton::Spacing, &TTeSpeedButton::SetSpacing).Default(4);
  list.Bool("ShowCaption", &TTeSpeedButton::ShowCaption, &TTeSpeedButton::SetShowCaption).Default(true);
  list.Int("NumGlyphs", &TTeSpeedButton::NumGlyphs, &TTeSpeedButton::SetNumGlyphs).Default(1);
  list.Bool("ShowGlyph", &TTeSpeedButton::ShowGlyph, &TTeSpeedButton::SetShowGlyph).Default(true);
  list.Bool("BlackAndWhiteGlyph", &TTeSpeedButton::BlackAndWhiteGlyph, &TTeSpeedButton::SetBlackAndWhiteGlyph)
      .Default(false);
  list.Bool("Transparent", &TTeSpeedButton::Transparent, &TTeSpeedButton::SetTransparent).Default(false);
  list.Reference("Images", &TTeSpeedButton::Images, &TTeSpeedButton::SetImages);
  list.Int("ImageIndex", &TTeSpeedButton::ImageIndex, &TTeSpeedButton::SetImageIndex).Default(-1);
  list.Int("ImageHotIndex", &TTeSpeedButton::ImageHotIndex, &TTeSpeedButton::SetImageHotIndex).Default(-1);
  list.Int("ImageDisabledIndex", &TTeSpeedButton::ImageDisabledIndex, &TTeSpeedButton::SetImageDisabledIndex)
      .Default(-1);
  list.Bool("ShowChevron", &TTeSpeedButton::ShowChevron, &TTeSpeedButton::SetShowChevron).Default(false);
  list.Enum("MenuPosition", &TTeSpeedButton::MenuPosition, &TTeSpeedButton::SetMenuPosition)
      .Default(TTeChevronPos::dmpBottom);
  list.Reference("DropDownMenu", &TTeSpeedButton::DropDownMenu, &TTeSpeedButton::SetDropDownMenu);
  list.Reference("ChevronMenu", &TTeSpeedButton::ChevronMenu, &TTeSpeedButton::SetChevronMenu);
  list.String("ThemeObject", &TTeSpeedButton::ThemeObject, &TTeSpeedButton::SetThemeObject)
      .Default(kDefaultThemeObject);
  list.Enum("Performance", &TTeSpeedButton::Performance, &TTeSpeedButton::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
}

void TTeSpeedButton::SetDown(bool value) {
  // When SpeedSetDown returns false nothing latches and nothing repaints.
  if (!SpeedSetDown(model_, value)) return;
  // Going down releases the other buttons of the group.
  if (value) LatchGroup();
  Invalidate();
}

void TTeSpeedButton::SetGroupIndex(int value) {
  SpeedSetGroupIndex(model_, value);
  // Joining a group while down releases that group's other buttons.
  if (model_.Down) LatchGroup();
  Invalidate();
}

void TTeSpeedButton::SetGlyph(const TBitmap& value) {
  glyph_.Assign(value);
  // The glyph count is derived again from the new bitmap's size, with the current count as the
  // fallback.
  numGlyphs_ = NumGlyphsForGlyph(glyph_.Width(), glyph_.Height(), numGlyphs_);
  Invalidate();
}

void TTeSpeedButton::SetNumGlyphs(int value) {
  // The clamped value is compared, so a request that clamps to the current count does nothing.
  const int held = ClampNumGlyphs(value);
  if (numGlyphs_ == held) return;
  numGlyphs_ = held;
  Invalidate();
}

void TTeSpeedButton::SetShowGlyph(bool value) {
  if (showGlyph_ == value) return;
  showGlyph_ = value;
  Invalidate();
}

void TTeSpeedButton::SetBlackAndWhiteGlyph(bool value) {
  if (blackAndWhiteGlyph_ == value) return;
  blackAndWhiteGlyph_ = value;
  Invalidate();
}

void TTeSpeedButton::SetImages(TCustomImageList* value) {
  // Repaints only when the image list reports a change.
  if (images_.SetImages(value)) Invalidate();
}

// Stores value into one of the button's int fields and repaints only on a change.
void TTeSpeedButton::SetImageField(int& field, int value) {
  if (field == value) return;
  field = value;
  Invalidate();
}

// The action's checked state, when there is one, is what Down shows.
bool TTeSpeedButton::IsDownStored() const { return !ActionLink() || !ActionLink()->IsCheckedLinked(); }

void TTeSpeedButton::ActionChange(TObject* sender, bool checkDefaults) {
  inherited::ActionChange(sender, checkDefaults);
  auto* action = dynamic_cast<TCustomAction*>(sender);
  if (!action) return;
  // With checkDefaults an action fills only what is still at its default: Down only when the
  // button is not already down, the image only when ImageIndex is -1.
  if (!checkDefaults || !model_.Down) SetDown(action->Checked());
  if (!checkDefaults || imageIndex_ == -1) SetImageIndex(action->ImageIndex());
}

void TTeSpeedButton::Loaded() {
  inherited::Loaded();
  // Once loaded, the theme object's bounds are applied; this call passes false, the setters and
  // theme messages pass true.
  ApplyThemeBounds(*this, themeLink_, themeObject_, false);
}

void TTeSpeedButton::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Invalidate();
}

void TTeSpeedButton::SetFlat(bool value) {
  if (flat_ == value) return;
  flat_ = value;
  Invalidate();
}

void TTeSpeedButton::SetLayout(TTeButtonLayout value) {
  if (layout_ == value) return;
  layout_ = value;
  Invalidate();
}

void TTeSpeedButton::SetMargin(int value) {
  if (margin_ == value) return;
  margin_ = value;
  Invalidate();
}

void TTeSpeedButton::SetSpacing(int value) {
  if (spacing_ == value) return;
  spacing_ = value;
  Invalidate();
}

void TTeSpeedButton::SetShowCaption(bool value) {
  if (showCaption_ == value) return;
  showCaption_ = value;
  Invalidate();
}

void TTeSpeedButton::SetShowChevron(bool value) {
  if (showChevron_ == value) return;
  showChevron_ = value;
  // While a description is read the width is kept as read; at any other time it grows or shrinks
  // by kChevronWidth, so a width of 29 becomes 29 + kChevronWidth.
  if (!ComponentState().Contains(TComponentState::csLoading)) {
    SetBounds(Left(), Top(), Width() + (value ? kChevronWidth : -kChevronWidth), Height());
  }
  Invalidate();
}

void TTeSpeedButton::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

void TTeSpeedButton::SetThemeLink(TteCustomThemeLink* value) {
  // A false return from ReplaceReference (nothing replaced) skips the bounds.
  if (!ReplaceReference(*this, themeLink_, value)) return;
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

void TTeSpeedButton::SetDropDownMenu(TPopupMenu* value) { ReplaceReference(*this, dropDownMenu_, value); }

void TTeSpeedButton::SetChevronMenu(TPopupMenu* value) { ReplaceReference(*this, chevronMenu_, value); }

// A freed link is forgotten: the next paint would otherwise ask it for its
// theme; a freed menu, so that no release pops it up.
void TTeSpeedButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
  images_.Removed(component);
  if (component == dropDownMenu_) dropDownMenu_ = nullptr;
  if (component == chevronMenu_) chevronMenu_ = nullptr;
}

// All of the parent's speed buttons, windows or not, so that a group set up
// before its parent's window exists still has one button down.
void TTeSpeedButton::LatchGroup() {
  TWinControl* parent = Parent();
  if (!parent) return;
  // The other speed buttons on the same parent and their models, gathered for SpeedLatchGroup.
  std::vector<TTeSpeedButton*> buttons;
  std::vector<TTeSpeedButtonModel*> models;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    if (auto* other = dynamic_cast<TTeSpeedButton*>(parent->Controls(i)); other && other != this) {
      buttons.push_back(other);
      models.push_back(&other->model_);
    }
  }
  // Who was down beforehand, so that only the buttons the latch released repaint.
  std::vector<bool> wasDown;
  for (TTeSpeedButton* b : buttons) wasDown.push_back(b->model_.Down);
  SpeedLatchGroup(models, model_);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (wasDown[i] && !buttons[i]->model_.Down) buttons[i]->Invalidate();
  }
}

// With a chevron the width is split between the button area and the chevron area of kChevronWidth.
TRect TTeSpeedButton::GetButtonRect() const { return SpeedButtonArea({Width(), Height()}, showChevron_, kChevronWidth); }

TRect TTeSpeedButton::GetChevronRect() const {
  return SpeedChevronArea({Width(), Height()}, showChevron_, kChevronWidth);
}

// --- Input.

void TTeSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  // The press point is tested against the chevron rectangle so the model can tell a chevron press
  // from a face press.
  const bool inChevron = GetChevronRect().Contains({x, y});
  const TTeSpeedPress press = SpeedPress(model_, inChevron);
  // The second press of a double click is a press too; the double click is
  // told only to a button that is down.
  if (shift.Contains(TShiftStateFlag::ssDouble) && model_.Down) DblClick();
  // An ignored press neither repaints nor starts the repeat.
  if (press == TTeSpeedPress::kspIgnored) return;
  Invalidate();
  // A chevron press is reported at once and never repeats.
  if (press == TTeSpeedPress::kspChevron) {
    OnChevronClick(this);
    return;
  }
  if (allowTimer_) {
    // The repeat timer is made the first time it is needed and kept; StopRepeat only disables it.
    if (!timer_) {
      timer_ = std::make_unique<TTimer>(nullptr);
      timer_->OnTimer = TNotifyEvent::Bind<&TTeSpeedButton::OnRepeatTimer>(this);
    }
    // The first wait comes from repeat_, which RepeatTick then follows tick by tick.
    repeat_.Start();
    timer_->SetInterval(repeat_.Interval());
    timer_->SetEnabled(true);
  }
}

void TTeSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Only a left release after a press the model saw is handled; the base always gets the release
  // afterwards.
  if (button == TMouseButton::mbLeft && model_.MouseDown) {
    StopRepeat();
    // A release inside the client rectangle may click; one outside only ends the press.
    const TTeSpeedRelease release = SpeedRelease(model_, ClientRect().Contains({x, y}));
    if (release.DownChanged && model_.Down) LatchGroup();
    Invalidate();
    // The chevron menu pops up on its own; the drop-down menu only after a click.
    if (release.ChevronMenu) PopupAt(chevronMenu_, ChevronMenuPoint());
    if (release.Click) {
      Click();
      PopupAt(dropDownMenu_, DropDownMenuPoint());
    }
  }
  inherited::MouseUp(button, shift, x, y);
}

// The drop-down menu opens under the button's left edge.
TPoint TTeSpeedButton::DropDownMenuPoint() const { return {0, Height()}; }

TPoint TTeSpeedButton::ChevronMenuPoint() const {
  const TPopupAlignment alignment = chevronMenu_ ? chevronMenu_->Alignment() : TPopupAlignment::paLeft;
  const int w = Width(), h = Height();
  // paCenter opens at (w/2, h). Beside the button (dmpRight) a right-aligned menu opens at (-1,
  // -1), otherwise at (w, -1). Below it, a right-aligned menu opens at (w + 1, h), otherwise at
  // (0, h). A 29 x 29 button with a left-aligned menu below gets (0, 29); no menu counts as
  // paLeft.
  if (alignment == TPopupAlignment::paCenter) return {w / 2, h};
  if (menuPosition_ == TTeChevronPos::dmpRight) {
    return alignment == TPopupAlignment::paRight ? TPoint{-1, -1} : TPoint{w, -1};
  }
  return alignment == TPopupAlignment::paRight ? TPoint{w + 1, h} : TPoint{0, h};
}

// The menu runs its own loop here; the button is repainted in its resting
// look first, so that the face under the open menu is not the press.
void TTeSpeedButton::PopupAt(TPopupMenu* menu, TPoint at) {
  if (!menu) return;
  // Paints now, before Popup's loop starts.
  Repaint();
  const TPoint screen = ClientToScreen(at);
  menu->SetPopupComponent(this);
  menu->Popup(screen.X, screen.Y);
}

void TTeSpeedButton::RepeatTick() {
  if (!repeat_.Running()) return;
  // A windowless control holds the mouse through its parent's window.
  const HWND parentWindow = Parent() ? Parent()->HandleIfAllocated() : nullptr;
  // The model is told the pointer is held only while it counts the button pressed and the parent's
  // window has the capture.
  const bool captured = model_.MouseDown && parentWindow && ::GetCapture() == parentWindow;
  const bool click = repeat_.Tick(model_, captured);
  // The interval is read again after each tick, so repeat_ sets every next wait.
  if (timer_) timer_->SetInterval(repeat_.Interval());
  if (!click) return;
  try {
    Click();
  } catch (...) {
    // One failure is reported once: the repeat does not go on raising it.
    StopRepeat();
    throw;
  }
}

void TTeSpeedButton::StopRepeat() {
  repeat_.Stop();
  if (timer_) timer_->SetEnabled(false);
}

// Ends a press without a click, for a capture loss or hiding; repaints only when the model
// changed.
void TTeSpeedButton::CancelPress() {
  StopRepeat();
  if (SpeedCancel(model_)) Invalidate();
}

void TTeSpeedButton::Click() {
  // A chevron press never clicks, whatever calls Click.
  if (model_.State == TTeSpeedState::ChevronPressed) return;
  inherited::Click();
}

void TTeSpeedButton::Dispatch(TMessage& message) {
  // The base handles the message first; the model is updated after it.
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_MOUSEENTER:
      SpeedEnter(model_);
      Invalidate();
      break;
    case CM_MOUSELEAVE:
      SpeedLeave(model_);
      Invalidate();
      break;
    case CM_ENABLEDCHANGED:
      // A disabled button stops repeating before the model learns of it.
      if (!Enabled()) StopRepeat();
      SpeedSetEnabled(model_, Enabled());
      Invalidate();
      break;
    case CM_CAPTURELOST:
      CancelPress();
      break;
    case CM_VISIBLECHANGED:
      // A zero WParam cancels any press in progress.
      if (message.WParam == 0) CancelPress();
      break;
    case CM_TEXTCHANGED:
      Invalidate();
      break;
    case WM_TETHEMECHANGE:
      Invalidate();
      // Every theme message repaints; WParam 0 or 3 also applies the theme object's bounds again.
      if (message.WParam == 0 || message.WParam == 3) ApplyThemeBounds(*this, themeLink_, themeObject_, true);
      break;
    case CM_DIALOGCHAR:
      // The accelerator clicks only a button that is enabled and visible on a showing parent;
      // Result 1 marks the character as handled.
      if (IsAccel(static_cast<char16_t>(message.WParam), Caption()) && Enabled() && Visible() && Parent() &&
          Parent()->Showing()) {
        Click();
        message.Result = 1;
      }
      break;
    default:
      break;
  }
}

// --- Painting.

bool TTeSpeedButton::HasThemeObject() const { return HasToolBar(kToolButton, themeObject_, themeLink_); }

// A snapshot of state, enabled, hover and flat for the state-mapping functions.
TTeSpeedLook TTeSpeedButton::Look() const { return {model_.State, Enabled(), MouseInControl(), flat_}; }

TTeSpeedContent TTeSpeedButton::Content() {
  const std::u16string caption = Caption();
  TSize captionSize;
  if (ShowsCaptionText(caption)) {
    TRect measured = Rect(0, 0, 0, 0);
    Canvas().DrawText(caption, measured, DT_CALCRECT | DT_SINGLELINE);
    // The width comes from a single-line DT_CALCRECT. The height is that of "Pq", which has both
    // an ascender and a descender. A caption that is not shown leaves a zero size.
    captionSize = {measured.Width(), Canvas().TextHeight(std::u16string_view(u"Pq"))};
  }
  return SpeedButtonContent({GetButtonRect(), GlyphCell(), captionSize, layout_, margin_, spacing_});
}

void TTeSpeedButton::PaintControl() {
  const TTeSpinCaption spin = SpinCaptionOf(Caption());
  // A spin caption that the theme draws is the whole paint; otherwise painting goes on with the
  // arrow drawn over the face.
  if (spin != TTeSpinCaption::None && DrawThemeSpinPart(spin)) return;
  // Without the tool-bar object or a theme the classic path decides between the platform style and
  // code.
  TteTheme* theme = HasThemeObject() ? GetTheme(themeLink_) : nullptr;
  if (!theme) {
    DrawClassic();
    return;
  }
  const TTeSpeedLook look = Look();
  const std::uint8_t state = SpeedToolState(look);
  const std::uint8_t part = showChevron_ ? kPartButtonWithChevron : kPartButton;
  theme->DrawToolButton(kToolButton, Canvas(), PartRect(GetButtonRect(), part, state), themeObject_);
  const TTeSpeedContent content = Content();
  DrawGlyphAt(content.Glyph, theme);
  DrawCaptionAt(content.Caption, theme);
  if (spin != TTeSpinCaption::None) DrawArrow(GetButtonRect(), spin);
  if (showChevron_) {
    // A pressed chevron uses theme state 2; otherwise it follows the face.
    const std::uint8_t chevronState = model_.State == TTeSpeedState::ChevronPressed ? 2 : state;
    theme->DrawToolButton(kToolButton, Canvas(), PartRect(GetChevronRect(), kPartChevron, chevronState), themeObject_);
  }
}

void TTeSpeedButton::DrawCaptionAt(const TRect& rect, TteTheme* theme) {
  const std::u16string caption = Caption();
  if (!ShowsCaptionText(caption)) return;
  TCanvas& canvas = Canvas();
  if (theme) {
    const std::uint8_t state = SpeedContentState(Look());
    // The theme's caption font for the state holds for this scope only.
    TThemeFontScope font(canvas, theme->Fonts().GetFont(SpeedCaptionFont(state), themeObject_));
    TteTextInfo text;
    text.Rect = rect;
    text.Text = caption;
    text.Alignment = TteTextAlignment::ktaCenter;
    theme->DrawToolButtonText(kToolButton, canvas, text, PartRect(rect, kPartButton, state), themeObject_);
    return;
  }
  // Without a theme the caption is drawn engraved, in its disabled look when the button is not
  // enabled.
  DrawEngravedText(canvas, caption, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Enabled());
}

// A spin part's caption is its name, shown as an arrow, not as text.
bool TTeSpeedButton::ShowsCaptionText(const std::u16string& caption) const {
  return showCaption_ && !caption.empty() && SpinCaptionOf(caption) == TTeSpinCaption::None;
}

int TTeSpeedButton::ShownImageIndex() const {
  // Disabled beats hot, hot beats normal; a negative index skips that choice.
  if (!Enabled() && imageDisabledIndex_ >= 0) return imageDisabledIndex_;
  if (MouseInControl() && imageHotIndex_ >= 0) return imageHotIndex_;
  return imageIndex_;
}

TSize TTeSpeedButton::GlyphCell() const {
  // A hidden glyph takes no room in the layout.
  return showGlyph_ ? GlyphStripCell(glyph_, numGlyphs_, images_, ShownImageIndex()) : TSize{};
}

// The cell of the state at rect (the glyph's place), see-through pixels
// skipped, grey as for push buttons; a theme with the tool-bar object draws
// it as a picture.
void TTeSpeedButton::DrawGlyphAt(const TRect& rect, TteTheme* theme) {
  if (!showGlyph_) return;
  const TButtonGlyphStrip strip = ChooseGlyphStrip(glyph_, numGlyphs_, images_, ShownImageIndex(), imageGlyph_);
  if (!strip.Bitmap) return;
  const TSize cellSize = GlyphCellSize({strip.Bitmap->Width(), strip.Bitmap->Height()}, strip.NumGlyphs);
  // A zero-width cell draws nothing.
  if (cellSize.Cx <= 0) return;
  const TRect cell = GlyphCellAt(cellSize, SpeedGlyphCell(Look(), strip.NumGlyphs));
  // A one-cell strip has no disabled cell, so a disabled button derives one from the single cell.
  const bool disabledSingle = !Enabled() && strip.NumGlyphs == 1;
  // Greyed when disabled with one cell, or black-and-white while the pointer is elsewhere.
  const TGlyphCellLook look{disabledSingle || (blackAndWhiteGlyph_ && !MouseInControl()), disabledSingle};
  if (theme) {
    // The cell is built into glyphPicture_, which the info points at, so the member must outlive
    // the theme call.
    GlyphCellPicture(glyphPicture_, *strip.Bitmap, cell, look, strip.SeeThrough);
    TteGlyphInfo info;
    info.Rect = rect;
    info.Bitmap = &glyphPicture_;
    info.State = kGlyphPictureState;
    info.Mark = kGlyphPictureMark;
    theme->DrawToolButtonGlyph(kToolButton, Canvas(), info, PartRect(rect, kPartButton, SpeedContentState(Look())),
                               themeObject_);
    return;
  }
  DrawGlyphCell(Canvas(), *strip.Bitmap, cell, {rect.Left, rect.Top}, look, strip.SeeThrough);
}

// The platform's "Toolbar" class ("Spin" for a spin part) when its visual
// style is in force: the face, the chevron pressed in state 4, content moved
// by one when pushed.
bool TTeSpeedButton::DrawPlatform() {
  // A windowless button takes its visual style through the parent's window, which may not exist
  // yet.
  const HWND window = Parent() ? Parent()->HandleIfAllocated() : nullptr;
  const HDC dc = Canvas().Handle();
  // A spin part's face is the "Spin" class's, arrow included.
  if (const TTeSpinCaption spin = SpinCaptionOf(Caption()); spin != TTeSpinCaption::None) {
    // When the "Spin" class cannot draw, the "Toolbar" face is tried instead.
    if (DrawPlatformPart(window, dc, L"Spin", SpinPlatformPart(spin), SpinPlatformState(Look()), GetButtonRect())) {
      return true;
    }
  }
  // False sends DrawClassic on to its code-drawn face.
  if (!DrawPlatformPart(window, dc, L"Toolbar", kPlatformToolButton, SpeedPlatformState(Look()), GetButtonRect())) {
    return false;
  }
  if (showChevron_) {
    // A pressed chevron uses the style's state 3, unlike the theme's 2.
    const int chevronState = model_.State == TTeSpeedState::ChevronPressed ? 3 : SpeedPlatformState(Look());
    DrawPlatformPart(window, dc, L"Toolbar", kPlatformToolButton, chevronState, GetChevronRect());
  }
  DrawContent();
  return true;
}

void TTeSpeedButton::DrawContent() {
  TTeSpeedContent content = Content();
  if (Pushed(model_.State)) {
    content.Glyph = PushedBy1(content.Glyph);
    content.Caption = PushedBy1(content.Caption);
  }
  DrawGlyphAt(content.Glyph, nullptr);
  // The button's own font for a caption drawn without a theme.
  Canvas().SetFont(PrivateFont());
  DrawCaptionAt(content.Caption, nullptr);
  if (const TTeSpinCaption spin = SpinCaptionOf(Caption()); spin != TTeSpinCaption::None) {
    DrawArrow(Pushed(model_.State) ? PushedBy1(GetButtonRect()) : GetButtonRect(), spin);
  }
  if (showChevron_) DrawChevronArrow();
}

// A windowless button paints over what its parent painted there: a
// transparent one leaves that to show.
void TTeSpeedButton::DrawBackground() {
  if (transparent_) return;
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ClientRect());
}

void TTeSpeedButton::DrawClassic() {
  DrawBackground();
  // The background is filled first; a face drawn by the visual style ends the paint.
  if (DrawPlatform()) return;
  TCanvas& canvas = Canvas();
  const TRect area = GetButtonRect();
  const TTeSpeedState state = model_.State;
  const bool pushed = Pushed(state);
  // A latched face is checkered, as the platform shows a checked tool button
  // (a flat one only while the pointer is elsewhere).
  const bool latched = state == TTeSpeedState::Latched;
  if (!flat_) {
    RECT r{area.Left, area.Top, area.Right, area.Bottom};
    ::DrawFrameControl(canvas.Handle(), &r, DFC_BUTTON,
                       DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (pushed ? DFCS_PUSHED : 0));
    // DFCS_ADJUSTRECT has shrunk r to the frame's inside, so the checker fills within the frame.
    if (latched) CheckerFill(canvas, Rect(r.left, r.top, r.right, r.bottom), clBtnFace, clBtnHighlight);
  } else {
    if (latched && !MouseInControl()) CheckerFill(canvas, area, clBtnFace, clBtnHighlight);
    // A flat face shows its edge only when enabled and pushed, chevron-pressed, hovered, or held
    // while still Up.
    const bool framed = Enabled() && (pushed || state == TTeSpeedState::ChevronPressed || MouseInControl() ||
                                      (model_.MouseDown && state == TTeSpeedState::Up));
    if (framed) {
      // Pushed draws sunken (shadow top-left), otherwise raised.
      if (pushed) DrawEdge(canvas, area, clBtnShadow, clBtnHighlight);
      else DrawEdge(canvas, area, clBtnHighlight, clBtnShadow);
    }
  }
  DrawContent();
}

// TTeSpinCaption::None takes the default branch: a downward arrow.
void TTeSpeedButton::DrawChevronArrow() { DrawArrow(GetChevronRect(), TTeSpinCaption::None); }

// A caption naming a spin part, when the theme has both the up and the down
// spin button: that part and nothing else.
bool TTeSpeedButton::DrawThemeSpinPart(TTeSpinCaption part) {
  // Both spin buttons must exist in the theme; otherwise the caption is drawn on an ordinary face.
  if (!HasButton(TteButtonSubclass::kbscSpinUp, themeObject_, themeLink_) ||
      !HasButton(TteButtonSubclass::kbscSpinDown, themeObject_, themeLink_)) {
    return false;
  }
  TteTheme* theme = GetTheme(themeLink_);
  if (!theme) return false;
  theme->DrawButton(static_cast<TteButtonSubclass>(SpinThemeKind(part)), Canvas(),
                    {GetButtonRect(), SpeedSpinState(Look())}, themeObject_);
  return true;
}

void TTeSpeedButton::DrawArrow(const TRect& box, TTeSpinCaption part) {
  const bool across = part == TTeSpinCaption::Left || part == TTeSpinCaption::Right;
  // A 5 x 3 box for up and down, 3 x 5 for left and right, centred in box.
  const TRect arrow = CenteredIn(box, across ? TSize{3, 5} : TSize{5, 3});
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(Enabled() ? clBtnText : clBtnShadow);
  // Row (or column) i of three, counted from the wide end, is 5 - 2i long.
  for (int i = 0; i < 3; ++i) {
    switch (part) {
      case TTeSpinCaption::Up:
        canvas.FillRect(Rect(arrow.Left + i, arrow.Bottom - i - 1, arrow.Right - i, arrow.Bottom - i));
        break;
      case TTeSpinCaption::Left:
        canvas.FillRect(Rect(arrow.Right - i - 1, arrow.Top + i, arrow.Right - i, arrow.Bottom - i));
        break;
      case TTeSpinCaption::Right:
        canvas.FillRect(Rect(arrow.Left + i, arrow.Top + i, arrow.Left + i + 1, arrow.Bottom - i));
        break;
      default:
        // Downward: from Top, row 0 spans 5 pixels, row 1 spans 3 inset by one, row 2 is the
        // single tip pixel.
        canvas.FillRect(Rect(arrow.Left + i, arrow.Top + i, arrow.Right - i, arrow.Top + i + 1));
        break;
    }
  }
}

}  // namespace kestrune
