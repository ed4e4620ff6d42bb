/*
 * Draws one part of a spin control and tells its owner about left presses. Painting tries three
 * looks in turn. First comes the linked theme's spin-up or spin-down button, used only when the
 * theme has both. Next is the platform's "Spin" visual-style part, and last a classic push-button
 * frame. The last two add the arrow glyph, shifted one pixel down-right while pushed. The
 * direction comes only from the caption, so the caption decides which default arrow SetGlyph loads
 * and which part is painted.
 */
#include "controls/win/TeSpinPartButton.h"

#include <windows.h>

#include "controls/ButtonLayout.h"
#include "controls/ButtonStates.h"
#include "controls/win/ClassicDrawing.h"
#include "controls/win/GlyphCells.h"
#include "controls/win/PaintSurface.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/win/Handles.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpinPartButton)

namespace {

// The platform's "Spin" class: part 1 up, 2 down.
constexpr int kPlatformSpinUp = 1, kPlatformSpinDown = 2;

// The library's 9 x 6 arrow from the program's resources.
void LoadDefaultGlyph(TBitmap& glyph, bool up) {
  // The bitmap is loaded from the running module's resources as a DIB section; if the resource is
  // missing, the glyph is left empty, and DrawArrowGlyph then draws nothing.
  TBitmapHandle source(static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), up ? L"TE_SPIN_UP" : L"TE_SPIN_DOWN",
                                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  if (!source) {
    glyph.SetSize(0, 0);
    return;
  }
  BITMAP info{};
  ::GetObjectW(source.get(), sizeof info, &info);
  glyph.SetSize(info.bmWidth, info.bmHeight);
  // The source is selected into a memory DC so BitBlt can copy it onto the glyph's canvas; the
  // selection guard is declared after the DC, so it is undone before the DC goes.
  TMemoryDC sourceDC(::CreateCompatibleDC(nullptr));
  TSelectedObject selected(sourceDC.get(), source.get());
  ::BitBlt(glyph.Canvas().Handle(), 0, 0, info.bmWidth, info.bmHeight, sourceDC.get(), 0, 0, SRCCOPY);
}

}  // namespace

TTeSpinPartButton::TTeSpinPartButton(TComponent* owner) : TTeSpeedButton(owner) {}

TTeSpinPartButton::~TTeSpinPartButton() = default;

bool TTeSpinPartButton::IsUp() const { return Caption() == u"up"; }

void TTeSpinPartButton::SetGlyph(const TBitmap* value) {
  // A null or empty bitmap falls back to the built-in arrow for this part's direction, so clearing
  // the glyph never leaves the part blank while the resource exists.
  if (value && !value->Empty()) glyph_.Assign(*value);
  else LoadDefaultGlyph(glyph_, IsUp());
  Invalidate();
}

void TTeSpinPartButton::SetNumGlyphs(int value) {
  // The value is clamped before it is compared, so a value that clamps to the current count causes
  // no repaint.
  const int held = ClampNumGlyphs(value);
  if (numGlyphs_ == held) return;
  numGlyphs_ = held;
  Invalidate();
}

TTeSpeedLook TTeSpinPartButton::Look() const { return {ButtonState(), Enabled(), MouseInControl(), Flat()}; }

void TTeSpinPartButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // OnPress fires before the inherited handling, so the spin button hears of the press before the
  // speed button changes its own state.
  if (button == TMouseButton::mbLeft) OnPress(this);
  inherited::MouseDown(button, shift, x, y);
}

// A theme's tool-button bounds are not a spin part's: the spin button
// places its parts, so a theme change only repaints.
void TTeSpinPartButton::Dispatch(TMessage& message) {
  if (message.Msg == WM_TETHEMECHANGE) {
    Invalidate();
    return;
  }
  inherited::Dispatch(message);
}

void TTeSpinPartButton::PaintControl() {
  const TRect area = GetButtonRect();
  const TTeSpeedLook look = Look();
  const TteButtonSubclass kind = IsUp() ? TteButtonSubclass::kbscSpinUp : TteButtonSubclass::kbscSpinDown;
  // The theme draws the whole part, arrow included, once it has both.
  if (HasButton(TteButtonSubclass::kbscSpinUp, ThemeObject(), ThemeLink()) &&
      HasButton(TteButtonSubclass::kbscSpinDown, ThemeObject(), ThemeLink())) {
    // If the link yields no theme object, painting falls through to the platform and classic
    // looks.
    if (TteTheme* theme = GetTheme(ThemeLink())) {
      theme->DrawButton(kind, Canvas(), {area, SpeedSpinState(look)}, ThemeObject());
      return;
    }
  }
  // Only an enabled button in the Down or Latched state counts as pushed; a disabled, latched
  // button draws unshifted and unpressed.
  const bool pushed = look.Enabled && (look.State == TTeSpeedState::Down || look.State == TTeSpeedState::Latched);
  const TPoint offset = pushed ? TPoint{1, 1} : TPoint{0, 0};
  // A parent whose handle is not yet allocated passes nullptr as the window.
  const HWND window = Parent() ? Parent()->HandleIfAllocated() : nullptr;
  if (DrawPlatformPart(window, Canvas().Handle(), L"Spin", IsUp() ? kPlatformSpinUp : kPlatformSpinDown,
                       SpeedPlatformState(look), area)) {
    DrawArrowGlyph(offset);
    return;
  }
  // Classic fallback: a plain push-button frame, sunken when pushed, with the arrow on top.
  RECT r{area.Left, area.Top, area.Right, area.Bottom};
  ::DrawFrameControl(Canvas().Handle(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  DrawArrowGlyph(offset);
}

void TTeSpinPartButton::DrawArrowGlyph(TPoint offset) {
  if (glyph_.Empty()) return;
  // The glyph bitmap is divided into numGlyphs_ cells; a cell width of zero or less means no cell
  // fits and nothing is drawn.
  const TSize cellSize = GlyphCellSize({glyph_.Width(), glyph_.Height()}, numGlyphs_);
  if (cellSize.Cx <= 0) return;
  const TRect cell = GlyphCellAt(cellSize, SpeedGlyphCell(Look(), numGlyphs_));
  const TRect place = CenteredIn(GetButtonRect(), cellSize);
  // With only one cell there is no separate disabled image, so a disabled button sets both drawing
  // flags for that single cell.
  const bool disabledSingle = !Enabled() && numGlyphs_ == 1;
  DrawGlyphCell(Canvas(), glyph_, cell, {place.Left + offset.X, place.Top + offset.Y}, {disabledSingle, disabledSingle});
}

}  // namespace kestrune
