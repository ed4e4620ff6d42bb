/*
 * Draws a label caption, optionally with a theme glyph beside it. A theme's label part draws the
 * caption when there is one, and engraved platform text draws it otherwise. Setters that change
 * the text's size call AdjustBounds, which measures through the same DrawLabelText used for
 * painting and resizes when AutoSize is on. pointer_ records hover and presses, which select the
 * glyph state and the theme font. Theme notices either repaint or remeasure and reapply theme
 * bounds, and a removed FocusControl or ThemeLink is forgotten.
 */
#include "controls/win/TeLabel.h"

#include <windows.h>

#include <optional>
#include <utility>

#include "controls/win/ClassicDrawing.h"
#include "controls/win/FontOptionsCanvas.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/ControlText.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeLabel)

namespace {

constexpr TteSubclass kLabelKind = 0;

// Each label flag maps to one DrawText bit, and an empty set gives 0, which is top-left,
// single-line text.
UINT PlatformFlags(TLabelTextFlags flags) {
  UINT format = 0;
  if (flags.Contains(TLabelTextFlag::kltfRight)) format |= DT_RIGHT;
  if (flags.Contains(TLabelTextFlag::kltfCenter)) format |= DT_CENTER;
  if (flags.Contains(TLabelTextFlag::kltfVCenter)) format |= DT_VCENTER;
  if (flags.Contains(TLabelTextFlag::kltfBottom)) format |= DT_BOTTOM;
  if (flags.Contains(TLabelTextFlag::kltfWordBreak)) format |= DT_WORDBREAK;
  if (flags.Contains(TLabelTextFlag::kltfNoPrefix)) format |= DT_NOPREFIX;
  if (flags.Contains(TLabelTextFlag::kltfExpandTabs)) format |= DT_EXPANDTABS;
  return format;
}

// The platform places a text vertically only on a single line: a wrapped or
// multi-line label is measured and moved down itself.
TRect PlacedVertically(TCanvas& canvas, const std::u16string& text, const TRect& rect, UINT format) {
  // Only centred or bottom layouts are moved, and a top layout keeps the rectangle as given.
  if ((format & (DT_VCENTER | DT_BOTTOM)) == 0) return rect;
  TRect measured = rect;
  // Measured without the vertical bits, so DT_CALCRECT reports the height the wrapped text needs.
  canvas.DrawText(text, measured, (format & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
  const std::int64_t spare = std::int64_t{rect.Height()} - measured.Height();
  // Example: a 40-pixel rectangle and 16-pixel text give a spare of 24. Centred text then moves
  // down 12 and bottom text 24. Text taller than the rectangle gives a negative offset and moves
  // up.
  const std::int64_t offset = (format & DT_BOTTOM) ? spare : spare / 2;
  // The sum is computed in 64 bits and saturated, so a large offset cannot overflow Top.
  return Rect(rect.Left, SaturateToInt32(rect.Top + offset), rect.Right, rect.Bottom);
}

}  // namespace

TTeLabel::TTeLabel(TComponent* owner) : TTeGraphicControl(owner), themeObject_(kDefaultThemeObject) {
  // The label never fills its background: its parent paints under it.
  SetControlStyle(ControlStyle() - TControlStyleFlag::csOpaque);
  // Default size is 65 by 17 at the current position. AutoSize is set through TControl so that the
  // override's AdjustBounds does not run during construction.
  SetBounds(Left(), Top(), 65, 17);
  TControl::SetAutoSize(true);
  fontOptions_.OnChange = TNotifyEvent::Bind<&TTeLabel::FontOptionsChanged>(this);
  AddClient(*this);
}

TTeLabel::~TTeLabel() { RemoveClient(*this); }

void TTeLabel::DescribeProperties(TPropertyList& list) {
  using L = TTeLabel;
  list.WideString("Caption", &L::Caption, &L::SetCaption).Default(std::u16string());
  list.Enum("Alignment", &L::Alignment, &L::SetAlignment).Default(TAlignment::taLeftJustify);
  list.Enum("Layout", &L::Layout, &L::SetLayout).Default(TTextLayout::tlTop);
  list.Bool("WordWrap", &L::WordWrap, &L::SetWordWrap).Default(false);
  list.Bool("AutoSize", &TControl::AutoSize, &L::SetAutoSize).Default(true);
  list.Bool("ShowAccelChar", &L::ShowAccelChar, &L::SetShowAccelChar).Default(true);
  list.Reference("FocusControl", &L::FocusControl, &L::SetFocusControl);
  list.Bool("Transparent", &L::Transparent, &L::SetTransparent).Default(true);
  list.Bool("HotTrack", &L::HotTrack, &L::SetHotTrack).Default(false);
  list.Bool("ShowGlyph", &L::ShowGlyph, &L::SetShowGlyph).Default(false);
  list.String("GlyphThemeObject", &L::GlyphThemeObject, &L::SetGlyphThemeObject).Default(std::string());
  list.Int("GlyphSpace", &L::GlyphSpace, &L::SetGlyphSpace).Default(5);
  list.Bool("ActiveGlyph", &L::ActiveGlyph, &L::SetActiveGlyph).Default(false);
  list.Object("FontOptions", static_cast<const TTeFontOptions& (L::*)() const>(&L::FontOptions));
  list.String("ThemeObject", &L::ThemeObject, &L::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &L::ThemeLink, &L::SetThemeLink);
}

// ---- properties

void TTeLabel::SetAlignment(TAlignment value) {
  // std::exchange returns the old value, so the repaint happens only on a real change. The other
  // setters follow the same pattern.
  if (std::exchange(alignment_, value) != value) Invalidate();
}

void TTeLabel::SetLayout(TTextLayout value) {
  if (std::exchange(layout_, value) != value) Invalidate();
}

void TTeLabel::SetWordWrap(bool value) {
  if (std::exchange(wordWrap_, value) == value) return;
  AdjustBounds();
  Invalidate();
}

void TTeLabel::SetAutoSize(bool value) {
  // TControl keeps the AutoSize flag, and this override adds the remeasure and repaint.
  if (AutoSize() == value) return;
  TControl::SetAutoSize(value);
  AdjustBounds();
  Invalidate();
}

void TTeLabel::SetShowAccelChar(bool value) {
  if (std::exchange(showAccelChar_, value) == value) return;
  AdjustBounds();
  Invalidate();
}

void TTeLabel::SetFocusControl(TWinControl* value) { ReplaceReference(*this, focusControl_, value); }

void TTeLabel::SetTransparent(bool value) {
  transparent_ = value;
  // Transparent drops csOpaque so the parent paints beneath, and opaque adds it back.
  SetControlStyle(value ? ControlStyle() - TControlStyleFlag::csOpaque : ControlStyle() + TControlStyleFlag::csOpaque);
  Invalidate();
}

void TTeLabel::SetHotTrack(bool value) {
  if (std::exchange(hotTrack_, value) == value) return;
  if (!ComponentState().Contains(TComponentState::csLoading)) Invalidate();
}

void TTeLabel::SetShowGlyph(bool value) {
  if (std::exchange(showGlyph_, value) == value) return;
  AdjustBounds();
  Invalidate();
}

void TTeLabel::SetGlyphThemeObject(const std::string& value) {
  if (std::exchange(glyphThemeObject_, value) == value) return;
  AdjustBounds();
  Invalidate();
}

void TTeLabel::SetGlyphSpace(int value) {
  if (std::exchange(glyphSpace_, value) == value) return;
  AdjustBounds();
  Invalidate();
}

void TTeLabel::SetActiveGlyph(bool value) {
  if (std::exchange(activeGlyph_, value) != value) Invalidate();
}

void TTeLabel::SetThemeObject(const std::string& value) {
  themeObject_ = value;
  // The default object name is stored without applying theme bounds, while any other name applies
  // them at once.
  if (value != kDefaultThemeObject) ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

void TTeLabel::SetThemeLink(TteCustomThemeLink* value) {
  if (!ReplaceReference(*this, themeLink_, value)) return;
  AdjustBounds();
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

void TTeLabel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  // Both references are cleared on removal so that accelerator handling and painting never use the
  // removed component. Losing the theme link repaints with the theme then in force.
  if (component == focusControl_) focusControl_ = nullptr;
  if (component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
}

void TTeLabel::Loaded() {
  inherited::Loaded();
  // AdjustBounds returns early while loading, so the measurement runs here once every property has
  // been read.
  AdjustBounds();
}

// At run time the options show at the next repaint; a designer sees them at once.
void TTeLabel::FontOptionsChanged(TObject*) {
  if (ComponentState().Contains(TComponentState::csDesigning)) Invalidate();
}

// ---- text

bool TTeLabel::HasLabelTheme() const { return HasLabel(kLabelKind, themeObject_, themeLink_); }

TLabelRects TTeLabel::Rects() const { return LabelRects(ClientRect(), GlyphShown(), glyphSpace_); }

void TTeLabel::DrawLabelText(TCanvas& canvas, TRect& rect, bool measuring) {
  const std::u16string text = LabelText(Caption(), showAccelChar_, measuring);
  const UINT format = PlatformFlags(LabelTextFlags(alignment_, layout_, wordWrap_, showAccelChar_));
  // The theme is used only when it has a label part for this object. Otherwise Font is drawn as
  // engraved text.
  TteTheme* theme = HasLabelTheme() ? GetTheme(themeLink_) : nullptr;
  // The optional lets either branch build the font scope, and keeps that scope alive until the
  // function returns.
  std::optional<TFontOptionsScope> font;
  if (theme) {
    const int index = LabelThemeFont(measuring, hotTrack_, pointer_.Hot, Enabled());
    font.emplace(canvas, theme->Fonts().GetFont(index, themeObject_), fontOptions_);
  } else {
    font.emplace(canvas, Font(), fontOptions_);
  }
  if (measuring) {
    canvas.DrawText(text, rect, (format & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
    return;
  }
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  if (theme) {
    theme->DrawLabelText(kLabelKind, canvas, BuildTextInfo(rect, text, format), themeObject_);
    return;
  }
  // Without a theme, PlacedVertically moves the rectangle itself, so the vertical bits are removed
  // before drawing.
  DrawEngravedText(canvas, text, PlacedVertically(canvas, text, rect, format), format & ~(DT_VCENTER | DT_BOTTOM),
                   Enabled());
}

void TTeLabel::AdjustBounds() {
  // While reading or loading, stored bounds stand, and Loaded remeasures afterwards.
  if (!AutoSize() || ComponentState().Contains(TComponentState::csReading) ||
      ComponentState().Contains(TComponentState::csLoading)) {
    return;
  }
  // Measured on a screen-compatible device context: the parent's may not
  // exist yet.
  TMemoryDC dc(::CreateCompatibleDC(nullptr));
  TCanvas canvas;
  canvas.SetHandle(dc.get());
  TRect measured = Rects().Text;
  DrawLabelText(canvas, measured, true);
  canvas.SetHandle(nullptr);
  const TRect bounds = LabelAutoSizeBounds(BoundsRect(), measured, alignment_);
  SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

// ---- painting

std::uint8_t TTeLabel::GlyphState() const {
  // A copy is used so that pointer_ keeps only pointer flags while the glyph state also sees
  // ActiveGlyph and HotTrack.
  TLabelPointer p = pointer_;
  p.ActiveGlyph = activeGlyph_;
  p.HotTrack = hotTrack_;
  return LabelGlyphState(p);
}

void TTeLabel::PaintControl() {
  // Only a shown glyph with a theme takes the buffered path. Plain text draws straight on the
  // parent's device context.
  TteTheme* theme = GlyphShown() ? GetTheme(themeLink_) : nullptr;
  if (!theme) {
    PaintContent(nullptr);
    return;
  }
  // Theme pictures blend with what lies below: on a buffer holding the
  // parent's background rather than on the parent's device context.
  TPaintSurface surface(Canvas().Handle(), TTePerformance::kspDoubleBuffer, Width(), Height());
  {
    TCanvasLoan loan(Canvas(), surface.DC());
    DrawParentBackground(*this, surface.DC());
    // The font is set again on the loaned canvas, so text drawn on the buffer uses the private
    // font copy made by Paint.
    Canvas().SetFont(PrivateFont());
    PaintContent(theme);
  }
  surface.Present();
}

void TTeLabel::PaintContent(TteTheme* glyphTheme) {
  TCanvas& canvas = Canvas();
  const TLabelRects rects = Rects();
  if (glyphTheme) {
    glyphTheme->DrawButton(TteButtonSubclass::kbscPushButton, canvas, {rects.Glyph, GlyphState()}, glyphThemeObject_);
  }
  TRect text = rects.Text;
  DrawLabelText(canvas, text, false);
}

// ---- pointer and keys

void TTeLabel::SetGlyphFlag(bool TLabelPointer::*flag, bool value) {
  // Shared by the mouse handlers, a pointer-to-member picks which pointer_ flag to set, and a
  // repaint follows only a change.
  if (std::exchange(pointer_.*flag, value) != value) Invalidate();
}

void TTeLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (activeGlyph_) {
    // With ActiveGlyph on, only a press inside the glyph counts. Otherwise hot tracking marks the
    // whole label pressed.
    if (GlyphShown() && Rects().Glyph.Contains(Point(x, y))) SetGlyphFlag(&TLabelPointer::GlyphPressed, true);
  } else if (hotTrack_) {
    SetGlyphFlag(&TLabelPointer::Pressed, true);
  }
}

void TTeLabel::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  // Moving off the glyph inside the label clears OverGlyph here, and CM_MOUSELEAVE clears it on
  // leaving the label.
  if (activeGlyph_) SetGlyphFlag(&TLabelPointer::OverGlyph, GlyphShown() && Rects().Glyph.Contains(Point(x, y)));
}

void TTeLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (activeGlyph_) {
    // Release clears the flag wherever the pointer is, so a press dragged outside still ends.
    SetGlyphFlag(&TLabelPointer::GlyphPressed, false);
  } else if (hotTrack_) {
    SetGlyphFlag(&TLabelPointer::Pressed, false);
  }
}

void TTeLabel::ThemeChanged(WPARAM code) {
  // A colour change only repaints. Replacement, a first theme or removal can change fonts and
  // sizes, so the label remeasures and reapplies theme bounds. Any other code does nothing.
  if (code == static_cast<WPARAM>(TThemeChange::tcColors)) {
    Invalidate();
    return;
  }
  if (code == static_cast<WPARAM>(TThemeChange::tcReplaced) || code == static_cast<WPARAM>(TThemeChange::tcFirst) ||
      code == static_cast<WPARAM>(TThemeChange::tcRemoved)) {
    AdjustBounds();
    ApplyThemeBounds(*this, themeLink_, themeObject_, true);
  }
}

void TTeLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      // Focus moves only when a FocusControl is set, the label is enabled and accelerators are
      // shown. Result 1 marks the character as used.
      if (focusControl_ && Enabled() && showAccelChar_ &&
          IsAccel(static_cast<char16_t>(message.WParam), std::u16string_view(Caption()))) {
        if (focusControl_->CanFocus()) focusControl_->SetFocus();
        message.Result = 1;
        return;
      }
      break;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      AdjustBounds();
      Invalidate();
      break;
    case CM_MOUSEENTER:
      pointer_.Hot = true;
      if (hotTrack_ || GlyphShown()) Invalidate();
      break;
    case CM_MOUSELEAVE:
      pointer_.Hot = false;
      pointer_.OverGlyph = false;
      if (hotTrack_ || GlyphShown()) Invalidate();
      break;
    // Theme notices return here without reaching the base class.
    case WM_TETHEMECHANGE:
      ThemeChanged(message.WParam);
      return;
    case WM_TETHEMELINK:
      // Only a notice naming this label's own link reapplies bounds, and notices for other links
      // are ignored.
      if (themeLink_ && reinterpret_cast<TteCustomThemeLink*>(message.LParam) == themeLink_) {
        ApplyThemeBounds(*this, themeLink_, themeObject_, true);
      }
      return;
    default:
      break;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
