/*
 * A borderless panel that draws its parent's background and then its caption, with no face of its
 * own. The class registers a see-through background painter once, so controls on the panel look
 * through it too. Theme object and link handling go to a TTeThemeBinding, which the constructor
 * subscribes and the destructor unsubscribes. Dispatch lets the binding consume theme messages
 * first, and it invalidates after every move.
 */
#include "controls/win/TeTransPanel.h"

#include <windows.h>

#include <utility>

#include "controls/win/ParentBackground.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeTransPanel)

TTeTransPanel::TTeTransPanel(TComponent* owner) : TPanel(owner), theme_(*this) {
  // The comma expression runs the registration once for the class, through the initialisation of a
  // function-local static.
  static const bool registered =
      (RegisterBackgroundPainter(&TTeTransPanel::StaticClassInfo(), &PaintSeeThroughBackground), true);
  (void)registered;
  SetBevelOuter(TPanelBevel::bvNone);
  theme_.Subscribe();
}

TTeTransPanel::~TTeTransPanel() { theme_.Unsubscribe(); }

void TTeTransPanel::DescribeProperties(TPropertyList& list) {
  using P = TTeTransPanel;
  // The default is bvNone, matching what the constructor sets.
  list.Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(TPanelBevel::bvNone);
  list.Enum("Alignment", &P::Alignment, &P::SetAlignment).Default(TAlignment::taCenter);
  list.Bool("FullRepaint", &P::FullRepaint, &P::SetFullRepaint).Default(true);
  list.Bool("Locked", &P::Locked, &P::SetLocked).Default(false);
  list.String("ThemeObject", &P::ThemeObject, &P::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &P::ThemeLink, &P::SetThemeLink);
}

void TTeTransPanel::SetAlignment(TAlignment value) {
  if (std::exchange(alignment_, value) != value) Invalidate();
}

void TTeTransPanel::Paint() {
  TCanvas& canvas = Canvas();
  // The parent's background is drawn first, so the caption lands on top of it.
  DrawParentBackground(*this, canvas.Handle());
  const std::u16string caption = WideCaption();
  TRect rect = ClientRect();
  // Takes the panel's own insets off the text rectangle.
  AdjustClientRect(rect);
  if (caption.empty() || rect.IsEmpty()) return;
  // Left alignment needs no flag, because DT_LEFT is zero.
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
  if (alignment_ == TAlignment::taCenter) format |= DT_CENTER;
  if (alignment_ == TAlignment::taRightJustify) format |= DT_RIGHT;
  canvas.SetFont(Font());
  // A clear brush keeps the text cell from painting over the background.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.DrawText(caption, rect, format);
}

void TTeTransPanel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTeTransPanel::Dispatch(TMessage& message) {
  // Theme messages the binding handles stop here and never reach the base.
  if (theme_.Dispatch(message)) return;
  // What shows through changes with the panel's place.
  if (message.Msg == WM_WINDOWPOSCHANGED) Invalidate();
  inherited::Dispatch(message);
}

}  // namespace kestrune
