#include "controls/win/TeButton.h"

#include "controls/ButtonStates.h"
#include "controls/win/ClassicDrawing.h"
#include "controls/win/GlyphCells.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ControlText.h"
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

void FillWith(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(rect);
}

TRect Inset(const TRect& r, int by) {
  const int dx = std::min(by, r.Width() / 2), dy = std::min(by, r.Height() / 2);
  return Rect(r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy);
}

UINT TextFormat(bool wordWrap) { return wordWrap ? DT_WORDBREAK : DT_SINGLELINE; }

}  // namespace

TTeButton::TTeButton(TComponent* owner) : TTeClickControl(owner, 4, false) { SetBounds(0, 0, 75, 25); }

TTeButton::~TTeButton() { BeginDestruction(); }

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
  list.Int("Spacing", &TTeButton::Spacing, &TTeButton::SetSpacing).Default(4);
  list.Bool("Transparent", &TTeButton::Transparent, &TTeButton::SetTransparent).Default(false);
}

void TTeButton::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Invalidate();
}

void TTeButton::SetDefault(bool value) {
  if (default_ == value) return;
  default_ = value;
  if (!HandleAllocated()) return;
  if (TCustomForm* form = GetParentForm(this)) {
    form->NotifyTree(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
  }
}

void TTeButton::SetKind(TTeButtonKind value) {
  if (value != TTeButtonKind::bkCustom) {
    const TTeButtonKindInfo& info = ButtonKindInfo(value);
    SetDefault(info.MakesDefault);
    const bool keepCaption = ComponentState().Contains(TComponentState::csLoading) && !Caption().empty();
    if (!keepCaption) SetCaption(std::u16string(info.Caption));
    modalResult_ = info.ModalResult;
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

TTeButtonLook TTeButton::Look() const {
  return {Enabled(), Pressed(), MouseInControl(), HasFocus(), activeDefault_};
}

bool TTeButton::HasThemeObject() const { return HasButton(kPushButton, ThemeObject(), ThemeLink()); }

void TTeButton::Click() {
  if (TCustomForm* form = GetParentForm(this)) {
    if (kind_ == TTeButtonKind::bkClose) form->Close();
    else form->SetModalResult(modalResult_);
  }
  inherited::Click();
}

// --- The press.

void TTeButton::MouseMove(TShiftState shift, int x, int y) {
  if (Press().MouseMove(InsideForButtonMove({x, y}, {Width(), Height()}))) Invalidate();
  inherited::MouseMove(shift, x, y);
}

bool TTeButton::ReleaseInside(TPoint p) const {
  return InsideForButtonRelease(p, {RecordedWidth(), RecordedHeight()});
}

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
    default:
      break;
  }
  inherited::Dispatch(message);
}

// --- Painting.

TTeButtonContentInput TTeButton::ContentInput() {
  TTeButtonContentInput in;
  const std::u16string caption = Caption();
  TRect measured = Rect(0, 0, 0, 0);
  if (!caption.empty()) Canvas().DrawText(caption, measured, DT_CALCRECT | DT_SINGLELINE);
  in.Client = {RecordedWidth(), RecordedHeight()};
  in.Text = {measured.Width(), measured.Height()};
  in.AmpersandWidth = Canvas().TextWidth(std::u16string_view(u"&"));
  in.EmptyCaption = caption.empty();
  in.CaptionHasAmpersand = caption.find(u'&') != std::u16string::npos;
  in.WordWrap = WordWrap();
  in.Spacing = Spacing();
  in.Layout = layout_;
  in.Alignment = alignment_;
  in.Pressed = Pressed();
  in.GlyphCell = GlyphCellSize({glyph_.Width(), glyph_.Height()}, numGlyphs_);
  return in;
}

TRect TTeButton::GetContentRect() { return ButtonContentRect(ContentInput()); }

TRect TTeButton::GetCaptionRect() {
  const TTeButtonContentInput in = ContentInput();
  return ButtonCaptionRect(ButtonContentRect(in), in);
}

TRect TTeButton::GetGlyphRect() {
  const TTeButtonContentInput in = ContentInput();
  return ButtonGlyphRect(ButtonContentRect(in), in);
}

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

// The cell of the state, see-through pixels (the colour of the strip's
// bottom-left pixel) skipped, centred in the glyph rectangle; grey when
// black-and-white and not hot, or disabled with a single cell.
void TTeButton::DrawGlyph() {
  if (glyph_.Empty()) return;
  const TSize cellSize = GlyphCellSize({glyph_.Width(), glyph_.Height()}, numGlyphs_);
  if (cellSize.Cx <= 0) return;
  const TRect cell = ButtonGlyphCell(cellSize, numGlyphs_, Enabled(), Pressed());
  const TRect place = CenteredIn(GetGlyphRect(), cellSize);
  const bool disabledSingle = !Enabled() && numGlyphs_ == 1;
  const bool grey = disabledSingle || (blackAndWhiteGlyph_ && !MouseInControl());
  DrawGlyphCell(Canvas(), glyph_, cell, {place.Left, place.Top}, {grey, disabledSingle});
}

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
  const TTeButtonLook look = Look();
  TteTheme* theme = HasThemeObject() ? GetTheme(ThemeLink()) : nullptr;
  if (theme) {
    TThemeFontScope font(canvas, theme->Fonts().GetFont(ButtonCaptionFont(look), ThemeObject()));
    const TRect captionRect = GetCaptionRect();
    TRect measured = Rect(0, 0, WordWrap() ? captionRect.Width() : 0, 0);
    canvas.DrawText(caption, measured, DT_CALCRECT | TextFormat(WordWrap()));
    TteTextInfo text;
    text.Rect = ButtonThemedTextRect(captionRect, {measured.Width(), measured.Height()}, alignment_);
    text.Text = caption;
    text.Alignment = TteTextAlignment::ktaCenter;
    theme->DrawButtonText(kPushButton, canvas, text, {text.Rect, ButtonTextState(look)}, ThemeObject());
    return;
  }
  canvas.SetFont(PrivateFont());
  DrawEngravedText(canvas, caption, GetCaptionRect(), DT_CENTER | DT_VCENTER | TextFormat(WordWrap()), Enabled());
}

}  // namespace kestrune
