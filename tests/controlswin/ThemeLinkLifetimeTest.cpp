// Every themed control forgets a theme link that is freed while it still
// points at it, and paints afterwards on the current theme.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/win/TeButton.h"
#include "controls/win/TeListBox.h"
#include "controls/win/TeScrollBar.h"
#include "controls/win/TeSpeedButton.h"
#include "controls/win/TeSplitter.h"
#include "controls/win/TeStatusBar.h"
#include "controls/win/TeTabControl.h"
#include "engine/win/ThemeLookup.h"
#include "framework/win/Form.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// A theme link whose theme is a recording theme held as a member, so the theme is created and
// destroyed together with the link.
class TLinkToRecording : public TteCustomThemeLink {
public:
  using TteCustomThemeLink::TteCustomThemeLink;
  testing::TRecordingTheme theme;
  TteTheme* GetTheme() override { return &theme; }
};

// A control of one class, with its link setter and getter.
struct TLinkedControl {
  // Used only to label the failures of each entry through SCOPED_TRACE.
  const char* Name;
  // Builds a control of the entry's class on the given form, already tied to the given link.
  std::function<TControl*(TForm&, TteCustomThemeLink*)> Create;
  // Reads the link back through the control's own class; the cast to T reaches that class's
  // ThemeLink getter.
  std::function<TteCustomThemeLink*(TControl&)> Link;
};

template <typename T>
TLinkedControl Linked(const char* name) {
  return {name,
          [](TForm& form, TteCustomThemeLink* link) {
            auto* control = new T(&form);
            control->SetParent(&form);
            control->SetBounds(10, 10, 120, 60);
            // The link is set before the form is shown, so the first paints of the control already
            // go through the recording theme.
            control->SetThemeLink(link);
            return static_cast<TControl*>(control);
          },
          [](TControl& control) { return static_cast<T&>(control).ThemeLink(); }};
}

TEST(ThemeLinkLifetimeTest, AFreedLinkIsForgottenAndThePaintGoesOn) {
  const std::vector<TLinkedControl> controls = {
      Linked<TTeButton>("TTeButton"),         Linked<TTeSpeedButton>("TTeSpeedButton"),
      Linked<TTeScrollBar>("TTeScrollBar"),   Linked<TTeListBox>("TTeListBox"),
      Linked<TTeStatusBar>("TTeStatusBar"),   Linked<TTeTabControl>("TTeTabControl"),
      Linked<TTeSplitter>("TTeSplitter"),
  };
  for (const TLinkedControl& entry : controls) {
    SCOPED_TRACE(entry.Name);
    // Declared before the form, so it is destroyed after it and is in place for the form's whole
    // lifetime.
    testing::TApplicationErrors errors;
    TForm form{nullptr};
    testing::PrepareForm(form, 200, 100);
    auto* link = new TLinkToRecording(&form);
    TControl* control = entry.Create(form, link);
    ASSERT_EQ(entry.Link(*control), link);
    form.Show();
    testing::Flush(form.Handle());

    // Frees the link while the control still points at it; the next check needs the control to
    // have dropped it by then.
    delete link;
    EXPECT_EQ(entry.Link(*control), nullptr);
    testing::TMemorySurface surface(control->Width(), control->Height());
    // One paint into an off-screen surface, its DC passed in wParam, and one ordinary repaint,
    // both after the link is gone; neither may report an application error.
    control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    form.Repaint();
    testing::Flush(form.Handle());
    EXPECT_TRUE(errors.messages.empty());
  }
}

}  // namespace
}  // namespace kestrune
