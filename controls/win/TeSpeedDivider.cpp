/*
 * Paints a separator between speed buttons, with three fallbacks. The theme's tool-bar object is
 * used when present. Otherwise the platform "Toolbar" part is used, chosen by Upright. Failing
 * both, an etched line pair is drawn. The theme binding is subscribed, dispatched and notified as
 * in the other themed controls.
 */
#include "controls/win/TeSpeedDivider.h"

#include "controls/win/PaintSurface.h"
#include "engine/ThemeRecords.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpeedDivider)

namespace {

// The part of the theme's tool-bar object that PartRect cuts out of the client for the separator.
constexpr std::uint8_t kSeparatorPart = 1;
// The platform "Toolbar" class's separators: the line of a horizontal bar,
// and the one of a vertical bar.
constexpr int kPlatformSeparator = 5;
constexpr int kPlatformSeparatorVert = 6;

}  // namespace

TTeSpeedDivider::TTeSpeedDivider(TComponent* owner) : TTeGraphicControl(owner), theme_(*this) {
  SetBounds(0, 0, 8, 29);
  theme_.Subscribe();
}

TTeSpeedDivider::~TTeSpeedDivider() { theme_.Unsubscribe(); }

void TTeSpeedDivider::DescribeProperties(TPropertyList& list) { DescribeThemeBindingProperties<TTeSpeedDivider>(list); }

void TTeSpeedDivider::Dispatch(TMessage& message) {
  if (theme_.Dispatch(message)) return;
  inherited::Dispatch(message);
}

void TTeSpeedDivider::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTeSpeedDivider::PaintControl() {
  const TRect client = ClientRect();
  // The theme's object wins whenever it exists, and only its separator part is drawn.
  if (HasToolBar(kToolBarSubclass, ThemeObject(), ThemeLink())) {
    theme_.Theme()->DrawToolButton(kToolBarSubclass, Canvas(), PartRect(client, kSeparatorPart, 0), ThemeObject());
    return;
  }
  // Null when there is no parent or its window has no handle yet.
  const HWND window = Parent() ? Parent()->HandleIfAllocated() : nullptr;
  const int part = Upright() ? kPlatformSeparator : kPlatformSeparatorVert;
  // When the platform cannot draw the part, this returns false and the etched line is drawn
  // instead.
  if (DrawPlatformPart(window, Canvas().Handle(), L"Toolbar", part, 0, client)) return;
  DrawEtchedLine();
}

// A shadow line with a highlight beside it, as the platform's classic tool
// bar separates its buttons.
void TTeSpeedDivider::DrawEtchedLine() {
  TCanvas& canvas = Canvas();
  const int w = Width(), h = Height();
  const bool upright = Upright();
  // With the default 8×29 upright bounds, middle = 8/2 - 1 = 3, so the shadow runs at x = 3 and
  // the highlight at x = 4, from y = 0 to 29.
  const int middle = (upright ? w : h) / 2 - 1;
  const int length = upright ? h : w;
  // Shadow first, then the highlight one pixel further right (upright) or down.
  for (const auto& [offset, color] : {std::pair{0, clBtnShadow}, std::pair{1, clBtnHighlight}}) {
    canvas.Pen().SetColor(color);
    if (upright) {
      canvas.MoveTo(middle + offset, 0);
      canvas.LineTo(middle + offset, length);
    } else {
      canvas.MoveTo(0, middle + offset);
      canvas.LineTo(length, middle + offset);
    }
  }
}

}  // namespace kestrune
