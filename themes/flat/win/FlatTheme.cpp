/*
 * Implements the flat themes' colour and font updates and their window-frame drawing. UpdateColors
 * and UpdateFonts pass the palette or fonts to the flat-look functions, together with Look() and
 * the current hue and brightness deltas, so TTeOfficeXPTheme changes its look by overriding Look
 * alone. The window hooks take their geometry from the flat geometry functions and read colours
 * back through PaletteColor. The window is painted as a Border outline, two button-face rings and
 * a framed caption.
 */
#include "themes/flat/win/FlatTheme.h"

#include <windows.h>

#include "bitmap/TteColor.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "bitmap/win/CanvasShapes.h"
#include "engine/ThemeManager.h"
#include "engine/WindowFrameLayout.h"
#include "engine/win/ClipRectScope.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemePlainLooks.h"
#include "framework/core/ClassInfo.h"
#include "themes/flat/FlatFrame.h"
#include "themes/flat/FlatGeometry.h"
#include "themes/flat/win/FlatThemeGlyphs.h"

namespace kestrune {
namespace {

using C = TteThemeColors;

// A caption button pressed shows its edge reversed; a hot one raised.
constexpr int kButtonEdgeShift = 100;

}  // namespace

KESTRUNE_IMPLEMENT_CLASS(TTeFlatTheme)
KESTRUNE_IMPLEMENT_CLASS(TTeOfficeXPTheme)

TteThemeConfig TTeFlatTheme::GetConfig() {
  // A default config marked built in; no other field is set here.
  TteThemeConfig config;
  config.Builtin = true;
  return config;
}

void TTeFlatTheme::UpdateColors() { UpdateFlatColors(Colors(), Look(), DeltaHue(), DeltaBrightness()); }

void TTeFlatTheme::UpdateFonts() { UpdateFlatFonts(Fonts(), Look(), DeltaHue(), DeltaBrightness()); }

TColor TTeFlatTheme::FillColor(const TFlatFill& Fill) const {
  const TColor color = PaletteColor(Fill.Color);
  // A zero shift returns the palette entry as it is, so a system colour stays unresolved and keeps
  // following the platform. Any other shift goes through ShiftSysColor.
  return Fill.Shift == 0 ? color : ShiftSysColor(color, Fill.Shift);
}

void TTeFlatTheme::FillWith(TCanvas& Canvas, const TRect& Rect, const TFlatFill& Fill) const {
  FillIfAny(Canvas, Rect, FillColor(Fill));
}

// An empty rectangle draws nothing, which lets callers frame without checking first.
void TTeFlatTheme::Frame(TCanvas& Canvas, const TRect& Rect) const {
  if (Rect.IsEmpty()) return;
  FrameIfAny(Canvas, Rect, PaletteColor(C::Border));
}

// The frame goes on after the fill, so the fill never covers the Border outline.
void TTeFlatTheme::FillAndFrame(TCanvas& Canvas, const TRect& Rect, int ColorIndex) const {
  FillIfAny(Canvas, Rect, PaletteColor(ColorIndex));
  Frame(Canvas, Rect);
}

// --- Window frame.

bool TTeFlatTheme::HasWindowObject(TteWindowSubclass, const std::string&) { return true; }

TRect TTeFlatTheme::GetWindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string&) {
  return FlatWindowClientRect(Kind, Rect);
}

TRect TTeFlatTheme::GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info, const std::string&) {
  return FlatWindowCaptionRect(Kind, Info.Rect);
}

TRect TTeFlatTheme::GetWindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                                        const std::string&) {
  return FlatWindowButtonRect(Kind, Info.Rect, Info.Buttons, Button);
}

void TTeFlatTheme::DrawWindow(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowInfo& Info,
                              const std::string& ObjectName) {
  const TRect& window = Info.Rect;
  if (window.IsEmpty()) return;
  // Every stroke below is clipped to the area being repainted for as long as clip lives.
  TClipRectScope clip(Canvas.Handle(), Info.PaintRect);
  Frame(Canvas, window);
  // Two rings in the button face just inside the outline make the border three rings deep.
  FrameIfAny(Canvas, Inset(window, 1, 1), PaletteColor(C::ButtonNormal));
  FrameIfAny(Canvas, Inset(window, 2, 2), PaletteColor(C::ButtonNormal));
  // The caption rectangle comes through the virtual getter, so a subclass that overrides it also
  // moves the painted caption.
  const TRect caption = GetWindowCaptionRect(Kind, Info, ObjectName);
  FillAndFrame(Canvas, caption, Info.Active ? C::CaptionNormal : C::CaptionInactive);
}

void TTeFlatTheme::DrawWindowClient(TteWindowSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillIfAny(Canvas, Rect, PaletteColor(C::Window));
}

void TTeFlatTheme::DrawWindowCaption(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                                     const TteWindowInfo& Info, const std::string& ObjectName) {
  // The caption font follows Info.Active, just as the caption fill in DrawWindow does.
  const int font = Info.Active ? TteThemeFonts::CaptionTextNormal : TteThemeFonts::CaptionTextInactive;
  TThemeFontScope scope(Canvas, Fonts().GetFont(font, ObjectName));
  TRect textRect = Rect;
  textRect.Left += FlatCaptionTextIndent(Kind);
  TteTextInfo text{textRect, Info.Caption, TteTextAlignment::ktaMiddleLeft,
                   TteTextFlags{}.Include(TteTextFlag::ktfSingleLine).Include(TteTextFlag::ktfNoPrefix)};
  DrawText(Canvas, text);
}

void TTeFlatTheme::DrawWindowButton(TteWindowSubclass, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                                    const std::string&) {
  if (Info.Rect.IsEmpty()) return;
  // The system-menu button shows only its icon, centred, with no face or frame.
  if (Info.Button == TteWindowButton::kwbSysMenu) {
    DrawGlyphBitmapCentred(Canvas, GlyphInfo(Info.Rect, Info.Icon, Info.State, kgmBitmap));
    return;
  }
  // Only state 1 gets the hot face. State 2 keeps the normal face and is told apart by its
  // reversed edge.
  const TColor face = PaletteColor(Info.State == 1 ? C::ButtonHot : C::ButtonNormal);
  FillIfAny(Canvas, Info.Rect, face);
  Frame(Canvas, Info.Rect);
  const TRect inner = Inset(Info.Rect, 1, 1);
  // Light and dark are the face shifted by plus and minus 100 on each channel. State 1 draws the
  // inner edge light then dark, state 2 dark then light, and other states draw no edge.
  const TColor light = ShiftSysColor(face, kButtonEdgeShift);
  const TColor dark = ShiftSysColor(face, -kButtonEdgeShift);
  if (Info.State == 1) EdgeRect3D(Canvas, inner, light, dark);
  if (Info.State == 2) EdgeRect3D(Canvas, inner, dark, light);
  DrawCaptionButtonSymbol(Canvas, WindowButtonInfo(inner, Info.Button, Info.State, Info.Icon), 0, {5, 7});
}

bool TTeOfficeXPTheme::HasWindowObject(TteWindowSubclass, const std::string&) { return false; }

void RegisterFlatThemes() {
  // The static flag turns every later call into a no-op, so both classes are registered once, Flat
  // first.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterThemeClass(ThemeClassOf<TTeFlatTheme>());
  RegisterThemeClass(ThemeClassOf<TTeOfficeXPTheme>());
}

}  // namespace kestrune
