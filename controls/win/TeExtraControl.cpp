/*
 * Implements TTeExtraControl. Its ThemeObject starts at kDefaultThemeObject, and each change
 * repaints the control. The description lists ThemeObject and a Version_Extra that is not stored.
 * Every WM_TETHEMECHANGE repaints the control and then goes on to inherited dispatch.
 */
#include "controls/win/TeExtraControl.h"

#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeExtraControl)

TTeExtraControl::TTeExtraControl(TComponent* owner) : TTeControl(owner), themeObject_(kDefaultThemeObject) {}

TTeExtraControl::~TTeExtraControl() = default;

void TTeExtraControl::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeExtraControl::ThemeObject, &TTeExtraControl::SetThemeObject).NoDefault();
  // Stored(false) keeps the fixed version string out of saved descriptions, and its setter ignores
  // whatever a loaded description carries.
  list.String("Version_Extra", &TTeExtraControl::Version_Extra, &TTeExtraControl::SetVersion_Extra).Stored(false);
}

void TTeExtraControl::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  Invalidate();
}

void TTeExtraControl::Dispatch(TMessage& message) {
  // The repaint is only requested here, so the inherited handler still sees the notice.
  if (message.Msg == WM_TETHEMECHANGE) ThemeChanged(message);
  inherited::Dispatch(message);
}

void TTeExtraControl::ThemeChanged(const TMessage&) { Invalidate(); }

}  // namespace kestrune
