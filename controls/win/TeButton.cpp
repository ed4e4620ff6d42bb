/*
 * Implements the themed push button. Setters store a value and invalidate, and PaintClient draws
 * in a fixed order: background, face, caption, glyph. Each drawing step uses the theme's button
 * operations when the theme in force has the button object. Otherwise it uses the platform's
 * visual-style part or the classic look. The rectangles come from ContentInput, which is measured
 * while a caption-font scope is in force, so layout and drawing see the same text metrics. A hover
 * fade renders the old and new look into two bitmaps by sending WM_PAINT into their device
 * contexts. It then runs in the slot reserved by the constructor and released by the destructor.
 * Left-button presses, Space, window paints and WM_DESTROY stop a running fade.
 */
#include "controls/win/TeButton.h"

#include "controls/ButtonStates.h"
#include "controls/win/ClassicDrawing.h"
#include "controls/win/FontOptionsCanvas.h"
#include "controls/win/GlyphCells.h"
#include "controls/win/KindGlyphBitmap.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "effects/win/EffectsWin.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/Actions.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ControlText.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeButton)

namespace {

constexpr auto kPushButton = TteButtonSubclass::kbscPushButton;
// The push-button part of the platform's "Button" visual-style class.
constexpr int kPlatformPushButton = 1;

// The style is set as well as the colour, so the fill does not depend on the style the brush was
// left in.
void FillWith(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(rect);
}

// The shrink is capped at half the width and height, so the result never turns inside out. A rect
// 5 wide inset by 4 moves each side by min(4, 2) = 2, leaving a width of 1.
TRect Inset(const TRect& r, int by) {
  const int dx = std::min(by, r.Width() / 2), dy = std::min(by, r.Height() / 2);
  return Rect(r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy);
}

UINT TextFormat(bool wordWrap) { return wordWrap ? DT_WORDBREAK : DT_SINGLELINE; }

// The glyph info's state for a picture the button made itself.
constexpr std::uint8_t kGlyphPictureState = 4;

constexpr const char* kHoverFade = "[ FADE ] - Fade";
constexpr int kHoverFadeTime = 100;

// The effect engine's timer and counter, bound once before the first fade.
void BindEffects() {
  // A function-local static is initialised once, so the binding is registered by the first button
  // constructed and never again. The comma expression only yields a value to store.
  static const bool bound = (RegisterEffectsWinBinding(), true);
  (void)bound;
}

}  // namespace

// The default size is 75 by 25. Font-option changes are routed to FontOptionsChanged. The slot may
// come back as -1, and CanFade then refuses every fade.
TTeButton::TTeButton(TComponent* owner) : TTeClickControl(owner, 4, false) {
  SetBounds(0, 0, 75, 25);
  fontOptions_.OnChange = TNotifyEvent::Bind<&TTeButton::FontOptionsChanged>(this);
  BindEffects();
  slot_ = ReserveAnimationSlot();
}

TTeButton::~TTeButton() {
  // A fade still running would draw from frames that go with this button.
  if (slot_ >= 0) {
    StopAnimation(slot_, false);
    ReleaseAnimationSlot(slot_);
  }
  BeginDestruction();
}

// The defaults given here match the member initialisers, so only changed values are stored.
void TTeButton::DescribeProperties(TPropertyList& list) {
  list.Enum("Alignment", &TTeButton::Alignment, &TTeButton::SetAlignment).Default(TAlignment::taCenter);
  list.Bool("Cancel", &TTeButton::Cancel, &TTeButton::SetCancel).Default(false);
  list.Bool("Default", &TTeButton::Default, &TTeButton::SetDefault).Default(false);
  list.Enum("Kind", &TTeButton::Kind, &TTeButton::SetKind).Default(TTeButtonKind::bkCustom);
  list.Int("ModalResult", &TTeButton::ModalResult, &TTeButton::SetModalResult).Default(0);
  list.Bool("BlackAndWhiteGlyph", &TTeButton::BlackAndWhiteGlyph, &TTeButton::SetBlackAndWhiteGlyph)
      .Default(false);
  list.Int("NumGlyphs", &TTeButton::NumGlyphs, &TTeButton::SetNumGlyphs).Default(1);
  list.Enum("Layout", &TTeButton::Layout, &TTeButton::SetLayout).Default(TTeButtonLayout::blGlyphLeft);
  list.Reference("Images", &TTeButton::Images, &TTeButton::SetImages);
  list.Int("ImageIndex", &TTeButton::ImageIndex, &TTeButton::SetImageIndex).Default(-1);
  list.Int("Spacing", &TTeButton::Spacing, &TTeButton::SetSpacing).Default(4);
  list.Bool("Transparent", &TTeButton::Transparent, &TTeButton::SetTransparent).Default(false);
  // FontOptions is overloaded as const and non-const, so the cast picks the const getter the list
  // needs.
  list.Object("FontOptions", static_cast<const TTeFontOptions& (TTeButton::*)() const>(&TTeButton::FontOptions));
  list.Bool("FXEnabled", &TTeButton::FXEnabled, &TTeButton::SetFXEnabled).Default(true);
}

// At run time the options show at the next repaint; a designer sees them at once.
void TTeButton::FontOptionsChanged(TObject*) {
  if (ComponentState().Contains(TComponentState::csDesigning)) Invalidate();
}

void TTeButton::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Invalidate();
}

// Once the window exists, CM_FOCUSCHANGED is resent through the form's whole tree with the current
// active control. Every button, this one included, then recomputes ActiveDefault in
// CMFocusChanged. With no handle yet, nothing is sent.
void TTeButton::SetDefault(bool value) {
  if (default_ == value) return;
  default_ = value;
  if (!HandleAllocated()) return;
  if (TCustomForm* form = GetParentForm(this)) {
    form->NotifyTree(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
  }
}

// A non-custom kind sets Default, the caption, ModalResult and a two-cell glyph from the kind's
// info. While loading, a caption that is already set is kept. ModalResult and NumGlyphs are
// assigned directly, so their setters' checks do not run. Choosing bkCustom changes only the kind.
void TTeButton::SetKind(TTeButtonKind value) {
  if (value != TTeButtonKind::bkCustom) {
    const TTeButtonKindInfo& info = ButtonKindInfo(value);
    SetDefault(info.MakesDefault);
    const bool keepCaption = ComponentState().Contains(TComponentState::csLoading) && !Caption().empty();
    if (!keepCaption) SetCaption(std::u16string(info.Caption));
    modalResult_ = info.ModalResult;
    LoadKindGlyph(info.GlyphResource, glyph_);
    numGlyphs_ = 2;
  }
  kind_ = value;
  Invalidate();
}

void TTeButton::SetGlyph(const TBitmap& value) {
  glyph_.Assign(value);
  numGlyphs_ = NumGlyphsForGlyph(glyph_.Width(), glyph_.Height(), numGlyphs_);
  Invalidate();
}

void TTeButton::SetBlackAndWhiteGlyph(bool value) {
  if (blackAndWhiteGlyph_ == value) return;
  blackAndWhiteGlyph_ = value;
  Invalidate();
}

// The value is clamped before the comparison, so a value that clamps to the current count neither
// changes anything nor repaints.
void TTeButton::SetNumGlyphs(int value) {
  const int held = ClampNumGlyphs(value);
  if (numGlyphs_ == held) return;
  numGlyphs_ = held;
  Invalidate();
}

void TTeButton::SetLayout(TTeButtonLayout value) {
  if (layout_ == value) return;
  layout_ = value;
  Invalidate();
}

void TTeButton::SetImages(TCustomImageList* value) {
  if (images_.SetImages(value)) Invalidate();
}

void TTeButton::SetImageIndex(int value) {
  if (imageIndex_ == value) return;
  imageIndex_ = value;
  Invalidate();
}

// The images holder hears of each component being removed, so it can react when the image list
// goes away.
void TTeButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove) images_.Removed(component);
}

void TTeButton::Loaded() {
  inherited::Loaded();
  ApplyThemeBounds(*this, ThemeLink(), ThemeObject(), false);
}

// When checkDefaults is set, the action's image index is taken only while ImageIndex is still the
// default -1.
void TTeButton::ActionChange(TObject* sender, bool checkDefaults) {
  inherited::ActionChange(sender, checkDefaults);
  if (auto* action = dynamic_cast<TCustomAction*>(sender)) {
    if (!checkDefaults || imageIndex_ == -1) SetImageIndex(action->ImageIndex());
  }
}

// The look uses ActiveDefault rather than Default, so the default frame shows only while Enter
// would press this button.
TTeButtonLook TTeButton::Look() const {
  return {Enabled(), Pressed(), MouseInControl(), HasFocus(), activeDefault_};
}

bool TTeButton::HasThemeObject() const { return HasButton(kPushButton, ThemeObject(), ThemeLink()); }

TteTheme* TTeButton::ObjectTheme() const { return HasThemeObject() ? GetTheme(ThemeLink()) : nullptr; }

TFontOptionsScope TTeButton::CaptionFont(TteTheme* theme) {
  if (theme) {
    return TFontOptionsScope(Canvas(), theme->Fonts().GetFont(ButtonCaptionFont(Look()), ThemeObject()),
                             fontOptions_);
  }
  return TFontOptionsScope(Canvas(), PrivateFont(), fontOptions_);
}

// A Close-kind button closes its form instead of handing over ModalResult. Any other kind sets the
// form's modal result, even a result of 0. The base click follows in both cases.
void TTeButton::Click() {
  if (TCustomForm* form = GetParentForm(this)) {
    if (kind_ == TTeButtonKind::bkClose) form->Close();
    else form->SetModalResult(modalResult_);
  }
  inherited::Click();
}

// --- The press.

void TTeButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The fade is stopped before the base handles the press, so the pressed look is not covered by a
  // fade frame.
  if (button == TMouseButton::mbLeft) StopFade();
  inherited::MouseDown(button, shift, x, y);
}

void TTeButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (button == TMouseButton::mbLeft) StopFade();
}

void TTeButton::MouseMove(TShiftState shift, int x, int y) {
  // The button repaints only when the press reports that the pointer's in-or-out state changed.
  if (Press().MouseMove(InsideForButtonMove({x, y}, {Width(), Height()}))) {
    StopFade();
    Invalidate();
  }
  inherited::MouseMove(shift, x, y);
}

void TTeButton::KeyDown(WORD& key, TShiftState shift) {
  if (key == VK_SPACE) StopFade();
  inherited::KeyDown(key, shift);
}

void TTeButton::KeyUp(WORD& key, TShiftState shift) {
  if (key == VK_SPACE) StopFade();
  inherited::KeyUp(key, shift);
}

// --- Hover fades.

bool TTeButton::CanFade() const {
  // A fade needs a slot, a window to fade on, and a non-zero recorded size for the frame bitmaps.
  return fxEnabled_ && slot_ >= 0 && Enabled() && HandleIfAllocated() != nullptr && RecordedWidth() > 0 &&
         RecordedHeight() > 0;
}

void TTeButton::StopFade() {
  if (slot_ >= 0) StopAnimation(slot_, false);
}

void TTeButton::RenderFrame(TteBitmap& frame) {
  frame.SetSize(RecordedWidth(), RecordedHeight());
  // The frame's DC goes in WParam. Dispatch stops a fade only for a WM_PAINT with WParam 0, so
  // rendering frames never stops the fade being started.
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<HDC>(frame.DC())), 0);
}

// The look before and after Hot changes, faded from one to the other on the
// window; the start itself does not invalidate (the paint it asked for would
// stop the fade at once), but a start that does not run does.
void TTeButton::HoverChange(TMessage& message) {
  if (!CanFade()) {
    inherited::HoverChange(message);
    return;
  }
  StopFade();
  const bool entering = message.Msg == CM_MOUSEENTER;
  int used = -1;
  try {
    // The old look is rendered before RecordHover changes the hot state, and the new look after
    // it.
    RenderFrame(fadeFrom_);
    RecordHover(message);
    RenderFrame(fadeTo_);
    if (entering) fadeTo_.SetAlpha(255);
    fadeRec_.SetTime(kHoverFadeTime);
    fadeRec_.SetEffect(kHoverFade);
    // used stays -1 unless StartAnimation returns. The slot is passed so the fade runs where
    // StopFade can find it.
    used = StartAnimation(Handle(), 0, 0, &fadeFrom_, &fadeTo_, fadeRec_, slot_);
  } catch (const EOutOfResources&) {
    // Frames too large to make: the change shows without a fade.
    if (MouseInControl() != entering) RecordHover(message);
  }
  if (!IsAnimationActive(used)) Invalidate();
}

bool TTeButton::ReleaseInside(TPoint p) const {
  return InsideForButtonRelease(p, {RecordedWidth(), RecordedHeight()});
}

// Enter counts when this button is the active default or has the focus, and Escape counts when
// Cancel is set. Either counts only with Shift, Control and Alt all up: GetKeyState is negative
// for a key that is down, and the Alt flag sits in the key data's high word. A handled key sets
// Result 1; anything else goes to the base.
void TTeButton::CMDialogKey(TMessage& message) {
  const bool enter = message.WParam == VK_RETURN && (activeDefault_ || HasFocus());
  const bool escape = message.WParam == VK_ESCAPE && cancel_;
  const bool plain = ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
                     !(message.LParam & (static_cast<LPARAM>(KF_ALTDOWN) << 16));
  if ((enter || escape) && plain && CanFocus()) {
    Click();
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
}

// When the focused control is a button of either kind, Enter presses that button, so this one is
// not the active default. That includes this button itself, which still takes Enter through
// HasFocus. A null control or a non-button leaves Default in charge.
void TTeButton::CMFocusChanged(TMessage& message) {
  auto* focused = reinterpret_cast<TWinControl*>(message.LParam);
  const bool focusedIsButton = focused && (dynamic_cast<TTeButton*>(focused) || dynamic_cast<TButton*>(focused));
  const bool active = focusedIsButton ? false : default_;
  if (active != activeDefault_) {
    activeDefault_ = active;
    Invalidate();
  }
  inherited::Dispatch(message);
}


void TTeButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGKEY:
      CMDialogKey(message);
      return;
    case CM_DIALOGCHAR:
      // An accelerator in the caption moves the focus here and clicks. A control that cannot take
      // the focus lets the character pass on.
      if (IsAccel(static_cast<char16_t>(message.WParam), Caption()) && CanFocus()) {
        SetFocus();
        Click();
        message.Result = 1;
        return;
      }
      break;
    case CM_FOCUSCHANGED:
      CMFocusChanged(message);
      return;
    case WM_PAINT:
      // A paint of the window (not one into a given device context, as the
      // frames are made) shows the newest look: the fade must not cover it.
      if (message.WParam == 0) StopFade();
      break;
    // The fade draws on this window, so it must end before the handle goes.
    case WM_DESTROY:
      StopFade();
      break;
    default:
      break;
  }
  inherited::Dispatch(message);
}

// --- Painting.

TTeButtonContentInput TTeButton::ContentInput() {
  // The canvas is measured, so callers open the caption-font scope first. For an empty caption the
  // text size stays 0 by 0.
  TTeButtonContentInput in;
  const std::u16string caption = Caption();
  TRect measured = Rect(0, 0, 0, 0);
  if (!caption.empty()) Canvas().DrawText(caption, measured, DT_CALCRECT | DT_SINGLELINE);
  in.Client = {RecordedWidth(), RecordedHeight()};
  in.Text = {measured.Width(), measured.Height()};
  in.EmptyCaption = caption.empty();
  in.CaptionHasAmpersand = caption.find(u'&') != std::u16string::npos;
  // Measured only where the layout adds it: each measure is a trip to the platform.
  in.AmpersandWidth = in.CaptionHasAmpersand ? 0 : Canvas().TextWidth(std::u16string_view(u"&"));
  in.WordWrap = WordWrap();
  in.Spacing = Spacing();
  in.Layout = layout_;
  in.Alignment = alignment_;
  in.Pressed = Pressed();
  // The cell size comes from the glyph strip, or from the image list while the glyph is empty.
  in.GlyphCell = GlyphStripCell(glyph_, numGlyphs_, images_, imageIndex_);
  return in;
}

TRect TTeButton::GetContentRect() {
  // The scope keeps the caption font on the canvas until this method returns, so ContentInput
  // measures with it.
  const TFontOptionsScope font = CaptionFont(ObjectTheme());
  return ButtonContentRect(ContentInput());
}

TRect TTeButton::GetCaptionRect() {
  const TFontOptionsScope font = CaptionFont(ObjectTheme());
  const TTeButtonContentInput in = ContentInput();
  return ButtonCaptionRect(ButtonContentRect(in), in);
}

TRect TTeButton::GetGlyphRect() {
  const TFontOptionsScope font = CaptionFont(ObjectTheme());
  const TTeButtonContentInput in = ContentInput();
  return ButtonGlyphRect(ButtonContentRect(in), in);
}

// With the theme object, the theme's transparency alone decides whether the parent shows through.
// Otherwise Transparent picks the parent background, and failing that the base paint runs. The
// glyph is drawn last, over the face and caption.
void TTeButton::PaintClient() {
  if (HasThemeObject()) {
    TteTheme* theme = GetTheme(ThemeLink());
    if (theme && theme->IsButtonTransparent(kPushButton, ThemeObject())) DrawParentBackground(*this, Canvas().Handle());
  } else if (Transparent()) {
    DrawParentBackground(*this, Canvas().Handle());
  } else {
    inherited::PaintClient();
  }
  DrawFace();
  DrawCaption();
  DrawGlyph();
}

// The cell of the state, see-through pixels skipped, centred in the glyph
// rectangle; grey when black-and-white and not hot, or disabled with a
// single cell. A theme with the button object draws it as a picture.
void TTeButton::DrawGlyph() {
  // The strip comes from Glyph, or from the image list through imageGlyph_. When neither has a
  // picture, Bitmap is null.
  const TButtonGlyphStrip strip = ChooseGlyphStrip(glyph_, numGlyphs_, images_, imageIndex_, imageGlyph_);
  if (!strip.Bitmap) return;
  const TSize cellSize = GlyphCellSize({strip.Bitmap->Width(), strip.Bitmap->Height()}, strip.NumGlyphs);
  if (cellSize.Cx <= 0) return;
  const TRect cell = ButtonGlyphCell(cellSize, strip.NumGlyphs, Enabled(), Pressed());
  const TRect glyphRect = GetGlyphRect();
  const TRect place = CenteredIn(glyphRect, cellSize);
  const bool disabledSingle = !Enabled() && strip.NumGlyphs == 1;
  // With one cell and disabled, both flags are true. An enabled black-and-white button is grey
  // only while the pointer is outside it.
  const TGlyphCellLook look{disabledSingle || (blackAndWhiteGlyph_ && !MouseInControl()), disabledSingle};
  if (TteTheme* theme = HasThemeObject() ? GetTheme(ThemeLink()) : nullptr) {
    // glyphPicture_ is a member because info holds a pointer to it until DrawButtonGlyph returns.
    GlyphCellPicture(glyphPicture_, *strip.Bitmap, cell, look, strip.SeeThrough);
    TteGlyphInfo info;
    info.Rect = place;
    info.Bitmap = &glyphPicture_;
    info.State = kGlyphPictureState;
    theme->DrawButtonGlyph(kPushButton, Canvas(), info, {glyphRect, ButtonThemeState(Look())}, ThemeObject());
    return;
  }
  DrawGlyphCell(Canvas(), *strip.Bitmap, cell, {place.Left, place.Top}, look, strip.SeeThrough);
}

// The theme draws over the whole client area. The platform part is drawn in GetInnerRect, and only
// when DrawPlatformPart reports success. The classic face is the last resort.
void TTeButton::DrawFace() {
  const TRect whole = Rect(0, 0, RecordedWidth(), RecordedHeight());
  if (HasThemeObject()) {
    if (TteTheme* theme = GetTheme(ThemeLink())) {
      theme->DrawButton(kPushButton, Canvas(), {whole, ButtonThemeState(Look())}, ThemeObject());
      return;
    }
  }
  if (DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"Button", kPlatformPushButton,
                       ButtonPlatformState(Look()), GetInnerRect())) {
    return;
  }
  DrawClassicFace(whole);
}

// For a focused 75-by-25 button, a black frame is drawn at (0, 0, 75, 25) and the face is filled
// at (1, 1, 74, 24). The focus rectangle is inset 4 from the original rect, giving (4, 4, 71, 21).
// A pressed face gets one flat shadow edge instead of the two raised ones.
void TTeButton::DrawClassicFace(TRect rect) {
  TCanvas& canvas = Canvas();
  const TRect paintRect = rect;
  if (HasFocus() || activeDefault_) {
    canvas.Brush().SetColor(clBlack);
    canvas.FrameRect(rect);
    rect = Inset(rect, 1);
  }
  FillWith(canvas, rect, Color());
  if (!Pressed()) {
    DrawEdge(canvas, rect, clBtnHighlight, clBlack);
    DrawEdge(canvas, Inset(rect, 1), Color(), clBtnShadow);
  } else {
    DrawEdge(canvas, rect, clBtnShadow, clBtnShadow);
  }
  if (HasFocus()) {
    const TRect focus = Inset(paintRect, 4);
    if (!focus.IsEmpty()) {
      canvas.Brush().SetColor(clBtnShadow);
      canvas.RequireBrush();
      const RECT r{focus.Left, focus.Top, focus.Right, focus.Bottom};
      ::DrawFocusRect(canvas.Handle(), &r);
    }
  }
}

void TTeButton::DrawCaption() {
  const std::u16string caption = Caption();
  if (caption.empty()) return;
  TCanvas& canvas = Canvas();
  // A missing theme makes the caption engraved and centred, even when HasThemeObject holds.
  TteTheme* theme = ObjectTheme();
  const TFontOptionsScope font = CaptionFont(theme);
  const TTeButtonContentInput in = ContentInput();
  const TRect captionRect = ButtonCaptionRect(ButtonContentRect(in), in);
  if (!theme) {
    DrawEngravedText(canvas, caption, captionRect, DT_CENTER | DT_VCENTER | TextFormat(WordWrap()), Enabled());
    return;
  }
  // The layout's single-line measure in this font is the text's size too.
  TSize size = in.Text;
  if (WordWrap()) {
    TRect measured = Rect(0, 0, captionRect.Width(), 0);
    // With word wrap, the text is measured again within the caption's width, because the
    // single-line size would be wider and one line high.
    canvas.DrawText(caption, measured, DT_CALCRECT | DT_WORDBREAK);
    size = {measured.Width(), measured.Height()};
  }
  const TTeButtonLook look = Look();
  TteTextInfo text;
  // The text's size is placed in the caption rect by Alignment, and the theme then centres the
  // text within that placed rect.
  text.Rect = ButtonThemedTextRect(captionRect, size, alignment_);
  text.Text = caption;
  text.Alignment = TteTextAlignment::ktaCenter;
  theme->DrawButtonText(kPushButton, canvas, text, {text.Rect, ButtonTextState(look)}, ThemeObject());
}

}  // namespace kestrune
