// TTeDefaultForm's plain frame, used when no theme answers for the form: the
// platform's visual-style parts when a style is in force, else a classic
// frame drawn by code; and the shape the style's caption gives the window.
#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

#include "bitmap/Gradient.h"
#include "framework/core/SysColors.h"
#include "forms/win/DefaultForm.h"
#include "platform/StyleParts.h"

namespace kestrune {

namespace {

// The "Window" class parts and states of the platform's visual style.
namespace window_part {
// These part numbers go to TStyleParts for the "Window" class. The frame parts come as a large set
// and a small set, and the small set is the one tool windows use.
constexpr int kCaption = 1;
constexpr int kSmallCaption = 2;
constexpr int kFrameLeft = 7;
constexpr int kFrameRight = 8;
constexpr int kFrameBottom = 9;
constexpr int kSmallFrameLeft = 10;
constexpr int kSmallFrameRight = 11;
constexpr int kSmallFrameBottom = 12;
constexpr int kMinButton = 15;
constexpr int kMaxButton = 17;
constexpr int kCloseButton = 18;
constexpr int kRestoreButton = 21;
constexpr int kHelpButton = 23;
}  // namespace window_part

// The caption is drawn on one vertically centred line. An ampersand shows as it is, and text that
// is too long ends in an ellipsis.
constexpr UINT kCaptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

bool IsTool(TTeBorderStyle style) { return style == TTeBorderStyle::kbsToolWindow; }

// The buttons in the order they are drawn.
std::vector<TTeBorderIcon> PlainButtonOrder(TTeBorderStyle style) {
  using I = TTeBorderIcon;
  // A tool window draws only its close button. Other forms draw every kind, and PaintPlainButtons
  // skips each button whose rectangle is empty.
  if (IsTool(style)) return {I::kbiClose};
  return {I::kbiClose, I::kbiSystemMenu, I::kbiMinimize, I::kbiMaximize, I::kbiRollup, I::kbiTray, I::kbiHelp};
}

// A button's visual-style part; 0 for the buttons the style has no part for.
int StyleButtonPart(TTeBorderIcon icon, TTeWindowState state) {
  using I = TTeBorderIcon;
  switch (icon) {
    case I::kbiClose: return window_part::kCloseButton;
    case I::kbiMinimize:
      // The minimize button takes the restore part while the window is minimized, and the maximize
      // button takes it while the window is maximized.
      return state == TTeWindowState::kwsMinimized ? window_part::kRestoreButton : window_part::kMinButton;
    case I::kbiMaximize:
      return state == TTeWindowState::kwsMaximized ? window_part::kRestoreButton : window_part::kMaxButton;
    case I::kbiHelp: return window_part::kHelpButton;
    default: return 0;
  }
}

// The result is the state number that DrawBackground takes for a button part. kblNormal breaks out
// of the switch and gets 1.
int StyleButtonState(TFrameButtonLook look) {
  switch (look) {
    case TFrameButtonLook::kblInactive: return 5;
    case TFrameButtonLook::kblPressed: return 3;
    case TFrameButtonLook::kblHot: return 2;
    case TFrameButtonLook::kblNormal: break;
  }
  return 1;
}

// The platform's caption-button frame control of a button; 0 for rollup and tray.
UINT ClassicCaptionControl(TTeBorderIcon icon, TTeWindowState state) {
  using I = TTeBorderIcon;
  switch (icon) {
    case I::kbiClose: return DFCS_CAPTIONCLOSE;
    // These choices mirror StyleButtonPart, but they name platform frame controls for use when no
    // style is in force.
    case I::kbiMinimize: return state == TTeWindowState::kwsMinimized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
    case I::kbiMaximize: return state == TTeWindowState::kwsMaximized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
    case I::kbiHelp: return DFCS_CAPTIONHELP;
    default: return 0;
  }
}

void FillSolid(HDC dc, const TRect& r, COLORREF color) {
  // An empty rectangle returns before any brush is created.
  if (r.IsEmpty()) return;
  TBrushHandle brush(::CreateSolidBrush(color));
  const RECT rc{r.Left, r.Top, r.Right, r.Bottom};
  ::FillRect(dc, &rc, brush.get());
}

void FillBlackPolygon(HDC dc, const std::array<POINT, 3>& points) {
  // The black brush and pen are selected into the DC only while this function runs, so the
  // triangle is filled and outlined in black.
  TBrushHandle brush(::CreateSolidBrush(RGB(0, 0, 0)));
  TPenHandle pen(::CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  TSelectedObject selectedBrush(dc, brush.get());
  TSelectedObject selectedPen(dc, pen.get());
  ::Polygon(dc, points.data(), static_cast<int>(points.size()));
}

// A push-button frame with a black triangle pointing up (down when rolled up).
void DrawClassicRollup(HDC dc, const TRect& r, bool pressed, bool rolledUp) {
  RECT rc{r.Left, r.Top, r.Right, r.Bottom};
  ::DrawFrameControl(dc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  // When released, the triangle sits one pixel up and to the left, and it moves back when pressed.
  // For example, a released 16 x 14 button at (0,0) gives inner (3,4)-(11,8).
  const int shift = pressed ? 0 : -1;
  const TRect inner = Rect(r.Left + 4 + shift, r.Top + 5 + shift, r.Right - 4 + shift, r.Bottom - 5 + shift);
  // A button too small to hold the inner rectangle gets only its push frame.
  if (inner.IsEmpty()) return;
  const int middle = (inner.Left + inner.Right) / 2;
  // When rolled up, the triangle points down: its two corners are at the top and its tip is at the
  // bottom middle.
  if (rolledUp) {
    FillBlackPolygon(dc, {POINT{inner.Left, inner.Top}, POINT{inner.Right, inner.Top}, POINT{middle, inner.Bottom}});
  } else {
    FillBlackPolygon(dc, {POINT{inner.Left, inner.Bottom}, POINT{inner.Right, inner.Bottom}, POINT{middle, inner.Top}});
  }
}

// A push-button frame with a black dot low in it.
void DrawClassicTray(HDC dc, const TRect& r, bool pressed) {
  RECT rc{r.Left, r.Top, r.Right, r.Bottom};
  ::DrawFrameControl(dc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  const int push = pressed ? 1 : 0;
  // The dot is inset 5 pixels on each side and shifted 2 down, plus 1 right and down when pressed.
  // For example, a released 16 x 14 button at (0,0) gives (5,7)-(11,11).
  const TRect dot = Rect(r.Left + 5 + push, r.Top + 5 + 2 + push, r.Right - 5 + push, r.Bottom - 5 + 2 + push);
  if (dot.IsEmpty()) return;
  TBrushHandle brush(::CreateSolidBrush(RGB(0, 0, 0)));
  TPenHandle pen(::CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  TSelectedObject selectedBrush(dc, brush.get());
  TSelectedObject selectedPen(dc, pen.get());
  ::Ellipse(dc, dot.Left, dot.Top, dot.Right, dot.Bottom);
}

TFontHandle CopyFont(const LOGFONTW& font) { return TFontHandle(::CreateFontIndirectW(&font)); }

}  // namespace

void TTeDefaultForm::ReadCaptionFonts() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  // If the metrics cannot be read, both fonts held before are kept.
  if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return;
  captionFont_ = CopyFont(metrics.lfCaptionFont);
  smallCaptionFont_ = CopyFont(metrics.lfSmCaptionFont);
}

void TTeDefaultForm::PaintPlainFrame(TCanvas& canvas) {
  // A borderless form paints nothing unless its shadow is drawn.
  if (borderStyle_ == TTeBorderStyle::kbsNone && !shadow_->Drawn()) return;
  HDC dc = canvas.Handle();
  const TPoint size = formSize_;
  const TRect client = GetClientArea();
  TStyleParts style(FormWindow(), L"Window");
  const bool tool = IsTool(borderStyle_);
  if (style) {
    // State 1 is the active frame and 2 the inactive one. Every frame part below uses the same
    // state.
    const int state = mouse_.FrameActive ? 1 : 2;
    // The client rectangle is filled with the owner form's colour before the frame is drawn.
    // Without an owner form it stays as it is.
    if (TCustomForm* form = OwnerForm()) FillSolid(dc, client, ColorToRGB(form->Color()));
    // The left and right parts span only the client's height. The bottom part and the caption band
    // span the full width, so the corners belong to them.
    style.DrawBackground(dc, tool ? window_part::kSmallFrameLeft : window_part::kFrameLeft, state,
                         Rect(0, client.Top, client.Left, client.Bottom));
    style.DrawBackground(dc, tool ? window_part::kSmallFrameRight : window_part::kFrameRight, state,
                         Rect(client.Right, client.Top, size.X, client.Bottom));
    style.DrawBackground(dc, tool ? window_part::kSmallFrameBottom : window_part::kFrameBottom, state,
                         Rect(0, client.Bottom, size.X, size.Y));
    PaintPlainCaptionBand(dc, Rect(0, 0, size.X, client.Top), &style);
  } else {
    // The classic frame fills the four strips around the client with the button-face colour, then
    // draws a raised edge round the whole window.
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    FillSolid(dc, Rect(0, 0, size.X, client.Top), face);
    FillSolid(dc, Rect(0, client.Bottom, size.X, size.Y), face);
    FillSolid(dc, Rect(0, client.Top, client.Left, client.Bottom), face);
    FillSolid(dc, Rect(client.Right, client.Top, size.X, client.Bottom), face);
    RECT whole{0, 0, size.X, size.Y};
    ::DrawEdge(dc, &whole, EDGE_RAISED, BF_RECT);
    // The caption band starts below the frame width, clamped at 0, and stops one pixel above the
    // client.
    const int top = std::max(0, metrics_.FrameWidth);
    PaintPlainCaptionBand(dc, Rect(client.Left, top, client.Right, client.Top - 1), nullptr);
  }
  // The buttons are drawn after the caption band so that they lie on top of it.
  PaintPlainButtons(dc, style ? &style : nullptr);
}

// The caption band is composed on a bitmap of its own and copied, so the
// caption never flickers whatever the buffering.
void TTeDefaultForm::PaintPlainCaptionBand(HDC dc, const TRect& band, const TStyleParts* style) {
  // An empty band, or a surface that cannot be made, leaves the caption unpainted.
  if (band.IsEmpty()) return;
  TFormSurface surface = TFormSurface::Own(band.Width(), band.Height());
  if (!surface) return;
  HDC bandDC = surface.DC();
  const bool active = mouse_.FrameActive;
  const bool tool = IsTool(borderStyle_);
  const TRect local = Rect(0, 0, band.Width(), band.Height());
  COLORREF textColor = 0;
  if (style) {
    style->DrawBackground(bandDC, tool ? window_part::kSmallCaption : window_part::kCaption, active ? 1 : 2, local);
    textColor = style->SysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
  } else {
    const TColor from = active ? clActiveCaption : clInactiveCaption;
    const TColor to = active ? clGradientActiveCaption : clGradientInactiveCaption;
    FillGradient(surface.Bitmap(), local, from, to, false);
    textColor = ::GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
  }
  // The text runs from the caption's left edge (past the icon) to the
  // buttons, kept clear of every button the form may show.
  int textLeft = band.Left;
  // A tool window, or a form whose icon rectangle is empty, starts the text at the band's left
  // edge.
  if (const TRect icon = GetButtonRect(TTeBorderIcon::kbiSystemMenu); !tool && !icon.IsEmpty()) textLeft = icon.Right;
  int reserve = 0;
  if (tool) {
    // A tool window reserves room for two small caption buttons.
    reserve = 2 * metrics_.SmallCaptionHeight;
  } else {
    // The count starts at 1 and adds one button width for each listed icon in borderIcons_. For
    // example, close, minimize and maximize give 4 * SM_CXSIZE.
    int shown = 1;
    for (TTeBorderIcon icon : {TTeBorderIcon::kbiClose, TTeBorderIcon::kbiMaximize, TTeBorderIcon::kbiMinimize,
                               TTeBorderIcon::kbiHelp, TTeBorderIcon::kbiRollup, TTeBorderIcon::kbiTray}) {
      if (borderIcons_.Contains(icon)) ++shown;
    }
    reserve = ::GetSystemMetrics(SM_CXSIZE) * shown;
  }
  // The text rectangle is in band coordinates, 2 pixels clear of each end. For example, with
  // band.Left 4, icon right 24, form width 800 and reserve 72, the text runs from 22 to 722.
  TRect text = Rect(textLeft - band.Left + 2, 0, formSize_.X - reserve - band.Left - 2, band.Height());
  const std::u16string caption = Caption();
  // No text is drawn if the space left is empty or the caption has no characters.
  if (!text.IsEmpty() && !caption.empty()) {
    TSavedDC saved(bandDC);
    TSelectedObject font(bandDC, tool ? smallCaptionFont_.get() : captionFont_.get());
    ::SetBkMode(bandDC, TRANSPARENT);
    ::SetTextColor(bandDC, textColor);
    RECT rc{text.Left, text.Top, text.Right, text.Bottom};
    ::DrawTextW(bandDC, reinterpret_cast<LPCWSTR>(caption.c_str()), static_cast<int>(caption.size()), &rc,
                kCaptionTextFormat);
  }
  ::BitBlt(dc, band.Left, band.Top, band.Width(), band.Height(), bandDC, 0, 0, SRCCOPY);
}

void TTeDefaultForm::PaintPlainButtons(HDC dc, const TStyleParts* style) {
  for (TTeBorderIcon icon : PlainButtonOrder(borderStyle_)) {
    const TRect r = GetButtonRect(icon);
    if (r.IsEmpty()) continue;
    // The system-menu button shows the window icon scaled to its rectangle, without a frame
    // control. If there is no icon, nothing is drawn.
    if (icon == TTeBorderIcon::kbiSystemMenu) {
      if (HICON small = WindowIcon()) ::DrawIconEx(dc, r.Left, r.Top, small, r.Width(), r.Height(), 0, nullptr, DI_NORMAL);
      continue;
    }
    const TFrameButtonLook look = ButtonLook(AreaOfIcon(icon));
    if (style) {
      // Under a style, a button with no style part (rollup or tray) draws nothing.
      if (const int part = StyleButtonPart(icon, windowState_)) style->DrawBackground(dc, part, StyleButtonState(look), r);
      continue;
    }
    const bool pressed = look == TFrameButtonLook::kblPressed;
    if (icon == TTeBorderIcon::kbiRollup) {
      DrawClassicRollup(dc, r, pressed, windowState_ == TTeWindowState::kwsRollup);
    } else if (icon == TTeBorderIcon::kbiTray) {
      DrawClassicTray(dc, r, pressed);
    } else if (const UINT kind = ClassicCaptionControl(icon, windowState_)) {
      RECT rc{r.Left, r.Top, r.Right, r.Bottom};
      ::DrawFrameControl(dc, &rc, DFC_CAPTION, kind | (pressed ? DFCS_PUSHED : 0));
    }
  }
}

TRegionHandle TTeDefaultForm::CreateRegion() {
  // Without a style (or frame) the window keeps its rectangle.
  if (borderStyle_ == TTeBorderStyle::kbsNone) return {};
  TStyleParts style(FormWindow(), L"Window");
  if (!style) return {};
  const TRect client = GetClientArea();
  // The standard and dialog styles take the large caption's shape. Every other style takes the
  // small caption's.
  const int part = (borderStyle_ == TTeBorderStyle::kbsStandard || borderStyle_ == TTeBorderStyle::kbsDialog)
                       ? window_part::kCaption
                       : window_part::kSmallCaption;
  // The window's shape is the style's caption outline above the client, joined with a plain
  // rectangle over everything from the client's top down.
  TRegionHandle region(style.BackgroundRegion(nullptr, part, 1, Rect(0, 0, formSize_.X, client.Top)));
  // If the style gives no caption region, an empty handle is returned and the window is not
  // reshaped.
  if (!region) return {};
  TRegionHandle below(::CreateRectRgn(0, client.Top, formSize_.X, formSize_.Y));
  ::CombineRgn(region.get(), region.get(), below.get(), RGN_OR);
  return region;
}

}  // namespace kestrune
