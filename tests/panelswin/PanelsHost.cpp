/*
 * Builds and tears down the shown form the panel tests paint into. The constructor registers the
 * background painters and form skin classes, makes the chosen theme current, places and colours
 * the form, adds a TTeForm skin when asked, shows the form and paints once. Flush invalidates the
 * form, its children and its frame, then pumps. Pixels and At read the client area. The theme is
 * global, so the destructor removes it before the next host.
 */
#include "tests/panelswin/PanelsHost.h"

#include "controls/win/ParentBackground.h"
#include "engine/ThemeManager.h"
#include "tests/support/win/FrameTestTheme.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune::testing {

const char* ThemeName(TThemeChoice choice) {
  switch (choice) {
    case TThemeChoice::RevUdavi: return "RevUdavi";
    case TThemeChoice::FrameTest: return "frame test theme";
    default: return "no theme";
  }
}

void UseTheme(TThemeChoice choice) {
  switch (choice) {
    case TThemeChoice::RevUdavi: SetCurrentTheme(RevUdaviTheme()); break;
    case TThemeChoice::FrameTest: SetCurrentTheme(std::make_unique<TFrameTestTheme>()); break;
    default: RemoveCurrentTheme(); break;
  }
}

TPanelsHost::TPanelsHost(TThemeChoice theme, bool skinned) {
  RegisterStandardBackgroundPainters();
  RegisterFormSkinClasses();
  UseTheme(theme);
  form_.SetBounds(40, 40, 360, 260);
  form_.SetColor(kHostColor);
  if (skinned) {
    auto* skin = new TTeForm(&form_);
    skin->Loaded();
  }
  form_.Show();
  ::SetForegroundWindow(form_.Handle());
  // The form is painted before the constructor returns, so every case starts from a drawn form.
  Flush();
}

TPanelsHost::~TPanelsHost() {
  form_.Hide();
  RemoveCurrentTheme();
}

void TPanelsHost::Flush() {
  ::RedrawWindow(form_.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME);
  testing::Flush(form_.Handle());
}

TPixels TPanelsHost::Pixels() { return TPixels::Client(form_.Handle()); }

std::uint32_t TPanelsHost::At(int x, int y) { return Pixels().At(x, y); }

}  // namespace kestrune::testing
