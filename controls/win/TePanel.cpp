/*
 * Draws the panel in one of three ways: the theme's panel object when there is one, the visual
 * style's group frame for a bevelled panel while styles are in force, or the framework panel's own
 * look. Kind chooses the theme's panel kind from the outer bevel, and HasThemeObject decides
 * whether the theme path is taken. AdjustClientRect and Paint both use the theme's client
 * rectangle, so children and the caption sit inside the theme's frame. Dispatch realigns the
 * children when the theme changes.
 */
#include "controls/win/TePanel.h"

#include <windows.h>

#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Handles.h"
#include "platform/StyleParts.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTePanel)

namespace {
constexpr TteSubclass kRaised = 0;
constexpr TteSubclass kLowered = 1;
// The platform style's frame round a group of controls, and its states.
constexpr int kStyleGroupBox = 4;
constexpr int kStyleGroupNormal = 1;
constexpr int kStyleGroupDisabled = 2;
}  // namespace

TTePanel::TTePanel(TComponent* owner) : TPanel(owner), theme_(*this) { theme_.Subscribe(); }

TTePanel::~TTePanel() { theme_.Unsubscribe(); }

void TTePanel::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTePanel::ThemeObject, &TTePanel::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTePanel::ThemeLink, &TTePanel::SetThemeLink);
}

// Only bvLowered gives kind 1; any other outer bevel, bvNone included, asks for the raised kind 0.
TteSubclass TTePanel::Kind() const { return BevelOuter() == TPanelBevel::bvLowered ? kLowered : kRaised; }

bool TTePanel::HasThemeObject() const { return HasPanel(Kind(), ThemeObject(), ThemeLink()); }

void TTePanel::AdjustClientRect(TRect& rect) {
  if (!HasThemeObject()) {
    inherited::AdjustClientRect(rect);
    return;
  }
  // The theme's client rectangle is then inset by BorderWidth on each side: for example (4, 4, 96,
  // 46) with a border width of 2 becomes (6, 6, 94, 44).
  rect = theme_.Theme()->GetPanelClientRect(Kind(), rect, ThemeObject());
  rect = Rect(rect.Left + BorderWidth(), rect.Top + BorderWidth(), rect.Right - BorderWidth(),
              rect.Bottom - BorderWidth());
}

bool TTePanel::PaintPlatformLook() {
  // A false result sends Paint to the base panel, as it does when the style parts cannot be opened
  // or the background fails to draw.
  if (BevelOuter() == TPanelBevel::bvNone || !PlatformStylesInForce()) return false;
  TStyleParts parts(Handle(), L"Button");
  if (!parts) return false;
  TCanvas& canvas = Canvas();
  const TRect whole = ClientRect();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(Color());
  // The face is filled in the panel's colour before the style's group frame is drawn over it.
  canvas.FillRect(whole);
  const int state = Enabled() ? kStyleGroupNormal : kStyleGroupDisabled;
  if (!parts.DrawBackground(canvas.Handle(), kStyleGroupBox, state, whole)) return false;
  const std::u16string caption = WideCaption();
  if (caption.empty()) return true;
  TRect inside = whole;
  // With no theme object, AdjustClientRect here takes the base panel's rectangle, and the caption
  // is centred on one line inside it.
  AdjustClientRect(inside);
  // Selects the canvas font so that the style's text is drawn in the panel's font.
  TSelectedObject font(canvas.Handle(), canvas.Font().Handle());
  parts.DrawText(canvas.Handle(), kStyleGroupBox, state, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE, inside);
  return true;
}

void TTePanel::Paint() {
  if (!HasThemeObject()) {
    if (!PaintPlatformLook()) inherited::Paint();
    return;
  }
  TteTheme* theme = theme_.Theme();
  TCanvas& canvas = Canvas();
  const TRect whole = ClientRect();
  // A transparent theme panel first gets its parent's background painted beneath it.
  if (theme->IsPanelTransparent(Kind(), ThemeObject())) DrawParentBackground(*this, canvas.Handle());
  theme->DrawPanel(Kind(), canvas, whole, ThemeObject());
  const std::u16string caption = WideCaption();
  if (caption.empty()) return;
  const int font = Enabled() ? TteThemeFonts::PanelTextNormal : TteThemeFonts::PanelTextDisabled;
  TThemeFontScope scope(canvas, theme->Fonts().GetFont(font, ThemeObject()));
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  TteTextInfo text;
  // The caption uses the theme's client rectangle without the BorderWidth inset that
  // AdjustClientRect adds.
  text.Rect = theme->GetPanelClientRect(Kind(), whole, ThemeObject());
  text.Text = caption;
  text.Alignment = TteTextAlignment::ktaCenter;
  text.Flags = {TteTextFlag::ktfSingleLine};
  theme->DrawPanelText(Kind(), canvas, text, text.Rect, ThemeObject());
}

void TTePanel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTePanel::Dispatch(TMessage& message) {
  if (theme_.Dispatch(message)) {
    // The theme's client rectangle may differ from the one before.
    if (message.Msg == WM_TETHEMECHANGE) Realign();
    return;
  }
  // Both the style state and the theme's caption font depend on Enabled, so a change of it
  // repaints the panel.
  if (message.Msg == CM_ENABLEDCHANGED) Invalidate();
  inherited::Dispatch(message);
}

}  // namespace kestrune
