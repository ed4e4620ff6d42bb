/*
 * Holds what check boxes and radio buttons share. Subclasses supply the mark kind, its state, the
 * caption font and Toggle, and this class paints the background, the mark, the caption and the
 * focus rectangle. The mark has three tiers: the theme's check-box operations when the theme has
 * the object, then the platform's visual-style part, then DrawFrameControl. The caption rectangle
 * is measured with the font that DrawCaption has just put on the canvas.
 */
#include "controls/win/TeCheckControl.h"

#include "controls/ButtonStates.h"
#include "controls/win/ClassicDrawing.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ControlText.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeCheckControl)

namespace {

// The mark size used without a theme object.
constexpr TSize kClassicMark{13, 13};

UINT MeasureFormat(bool wordWrap) { return DT_EXPANDTABS | (wordWrap ? DT_WORDBREAK : DT_SINGLELINE); }

// A checked radio gives DFCS_BUTTONRADIO | DFCS_CHECKED. A mixed state replaces the flags with
// DFCS_BUTTON3STATE | DFCS_CHECKED, dropping the radio or check flag. Disabled adds DFCS_INACTIVE.
UINT FrameControlState(TteCheckBoxSubclass kind, TTeCheckBoxState state, bool enabled) {
  UINT flags = kind == TteCheckBoxSubclass::kcscRadioButton ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  if (state == TTeCheckBoxState::kcbsChecked) flags |= DFCS_CHECKED;
  if (state == TTeCheckBoxState::kcbsMixed) flags = DFCS_BUTTON3STATE | DFCS_CHECKED;
  if (!enabled) flags |= DFCS_INACTIVE;
  return flags;
}

}  // namespace

// The default size is 98 by 20.
TTeCheckControl::TTeCheckControl(TComponent* owner) : TTeClickControl(owner, 5, true) { SetBounds(0, 0, 98, 20); }

TTeCheckControl::~TTeCheckControl() { BeginDestruction(); }

void TTeCheckControl::DescribeProperties(TPropertyList& list) {
  list.Enum("Alignment", &TTeCheckControl::Alignment, &TTeCheckControl::SetAlignment)
      .Default(TTeLeftRight::kalLeftJustify);
  list.Int("Spacing", &TTeCheckControl::Spacing, &TTeCheckControl::SetSpacing).Default(5);
  // Unlike the button, a check control is transparent by default.
  list.Bool("Transparent", &TTeCheckControl::Transparent, &TTeCheckControl::SetTransparent).Default(true);
}

void TTeCheckControl::SetAlignment(TTeLeftRight value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Invalidate();
}

TTeButtonLook TTeCheckControl::Look() const {
  // A check control is never the active default.
  return {Enabled(), Pressed(), MouseInControl(), HasFocus(), false};
}

bool TTeCheckControl::HasThemeObject() const { return HasCheckBox(MarkKind(), ThemeObject(), ThemeLink()); }

TteTheme* TTeCheckControl::Theme() const { return HasThemeObject() ? GetTheme(ThemeLink()) : nullptr; }

TSize TTeCheckControl::GetCheckSize() {
  if (TteTheme* theme = Theme()) {
    const TPoint size = theme->GetCheckBoxSize(MarkKind(), ThemeObject());
    return {size.X, size.Y};
  }
  return kClassicMark;
}

// --- The press.

bool TTeCheckControl::ReleaseInside(TPoint p) const { return InsideForCheckRelease(p, {Width(), Height()}); }

// After SetFocus, the control toggles only when the focus really arrived. The character counts as
// handled either way.
void TTeCheckControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      if (IsAccel(static_cast<char16_t>(message.WParam), Caption()) && CanFocus()) {
        SetFocus();
        if (HasFocus()) Toggle();
        message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  inherited::Dispatch(message);
}

// --- Painting.

void TTeCheckControl::PaintClient() {
  // With the theme object, the theme's transparency decides whether the parent shows through.
  // Otherwise Transparent does, and failing that the base paint runs.
  TteTheme* theme = Theme();
  if (theme) {
    if (theme->IsCheckBoxTransparent(MarkKind(), ThemeObject())) DrawParentBackground(*this, Canvas().Handle());
  } else if (Transparent()) {
    DrawParentBackground(*this, Canvas().Handle());
  } else {
    inherited::PaintClient();
  }
  DrawCheck();
  DrawCaption();
}

void TTeCheckControl::DrawCheck() {
  const TSize size = GetCheckSize();
  // The mark is placed from the recorded client size and Alignment.
  const TRect mark = CheckMarkRect({RecordedWidth(), RecordedHeight()}, size, alignment_);
  if (TteTheme* theme = Theme()) {
    const auto code = static_cast<std::uint8_t>(CheckBoxThemeState(MarkState(), Look()));
    theme->DrawCheckBox(MarkKind(), Canvas(), {mark, code}, ThemeObject());
    return;
  }
  const bool radio = MarkKind() == TteCheckBoxSubclass::kcscRadioButton;
  // Radio marks are part 2 of the platform's "Button" class, check marks 3;
  // both number their states alike.
  const int platformState = CheckBoxPlatformState(MarkState(), Look());
  if (DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"Button", radio ? 2 : 3, platformState, mark)) return;
  RECT r{mark.Left, mark.Top, mark.Right, mark.Bottom};
  ::DrawFrameControl(Canvas().Handle(), &r, DFC_BUTTON, FrameControlState(MarkKind(), MarkState(), Enabled()));
}

TRect TTeCheckControl::CaptionRect() {
  const TSize client{RecordedWidth(), RecordedHeight()};
  const int markWidth = GetCheckSize().Cx;
  // The measuring box takes the height of a sample with both an ascender and a descender. The text
  // is then measured into it with the same wrap and tab rules the caption is drawn with.
  TRect measured = CheckMeasureBox(client, markWidth, Canvas().TextHeight(std::u16string_view(u"Pq")));
  Canvas().DrawText(Caption(), measured, DT_CALCRECT | MeasureFormat(WordWrap()));
  return CheckCaptionRect(client, {measured.Width(), measured.Height()}, markWidth, Spacing(), alignment_);
}

void TTeCheckControl::DrawCaption() {
  const std::u16string caption = Caption();
  TCanvas& canvas = Canvas();
  const TTeButtonLook look = Look();
  TRect text;
  if (TteTheme* theme = Theme()) {
    // The theme's font is selected before CaptionRect, so the measure uses the font the theme
    // draws with. It stays selected until the end of this block.
    TThemeFontScope font(canvas, theme->Fonts().GetFont(CaptionFont(look), ThemeObject()));
    text = CaptionRect();
    TteTextInfo info;
    info.Rect = text;
    info.Text = caption;
    if (WordWrap()) info.Flags += TteTextFlag::ktfWordBreak;
    const TRect client = Rect(0, 0, RecordedWidth(), RecordedHeight());
    // The text of every check box is the "default" object's, whatever
    // ThemeObject says.
    theme->DrawCheckBoxText(MarkKind(), canvas, info, {client, CheckTextState(look)}, kDefaultThemeObject);
  } else {
    // On the classic path, the control's font is set before measuring for the same reason.
    canvas.SetFont(PrivateFont());
    text = CaptionRect();
    DrawEngravedText(canvas, caption, text, MeasureFormat(WordWrap()), Enabled());
  }
  if (HasFocus() && !caption.empty()) {
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas.Brush().SetColor(clWhite);
    canvas.RequireBrush();
    // The focus rectangle lies 2 pixels outside the text. Text at (20, 3, 80, 17) gives (18, 1,
    // 82, 19). An empty caption gets none.
    const RECT r{text.Left - 2, text.Top - 2, text.Right + 2, text.Bottom + 2};
    ::DrawFocusRect(canvas.Handle(), &r);
  }
}

}  // namespace kestrune
