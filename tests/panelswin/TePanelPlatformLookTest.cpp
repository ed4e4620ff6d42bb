// Under the platform's visual style (the prefix's light style switched on
// for a child run) and without a theme, a bevelled TTePanel is the panel's
// colour framed by the style's group frame in the panel's state, as the
// platform itself draws that part; a panel without a bevel keeps its plain
// face; without a style the bevel is classic.
#include <gtest/gtest.h>

#include <windows.h>
#include <uxtheme.h>

#include <cstdlib>
#include <fstream>

#include "controls/win/PaintSurface.h"
#include "controls/win/TePanel.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/VisualStyleSettings.h"

namespace kestrune {
namespace {

constexpr char kChildVariable[] = "KESTRUNE_PANEL_PLATFORM_LOOK_CHILD";
constexpr int kWidth = 120;
constexpr int kHeight = 70;
constexpr COLORREF kFace = RGB(30, 140, 200);

testing::TPixels PaintedBy(TTePanel& panel) {
  testing::TMemorySurface surface(kWidth, kHeight);
  panel.Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  return surface.Pixels();
}

// The face, and over it the platform's own drawing of the part (none: the
// face alone).
testing::TPixels PlatformDrawn(HWND window, int part, int state) {
  testing::TMemorySurface surface(kWidth, kHeight, kFace);
  if (part == 0) return surface.Pixels();
  HTHEME theme = ::OpenThemeData(window, L"Button");
  RECT whole{0, 0, kWidth, kHeight};
  if (theme) {
    ::DrawThemeBackground(theme, surface.DC(), part, state, &whole, nullptr);
    ::CloseThemeData(theme);
  }
  return surface.Pixels();
}

bool Same(const testing::TPixels& a, const testing::TPixels& b) {
  return testing::CountDifferent(a, b, Rect(0, 0, kWidth, kHeight)) == 0;
}

// Run as the child: one letter per case, '1' for a match.
TEST(PanelPlatformLookChild, Report) {
  const char* file = std::getenv(kChildVariable);
  if (!file) GTEST_SKIP() << "run by the panel platform look test only";
  std::ofstream out(file);
  TForm host(nullptr);
  auto* panel = new TTePanel(&host);
  panel->SetParent(&host);
  panel->SetBounds(0, 0, kWidth, kHeight);
  panel->SetColor(static_cast<TColor>(kFace));
  host.Show();
  testing::Flush(host.Handle());
  if (!PlatformStylesInForce()) {
    // The classic bevel: highlight above and left when raised, shadow when
    // lowered.
    out << "C";
    for (const TPanelBevel outer : {TPanelBevel::bvRaised, TPanelBevel::bvLowered}) {
      panel->SetBevelOuter(outer);
      const TColor light = outer == TPanelBevel::bvRaised ? clBtnHighlight : clBtnShadow;
      const testing::TPixels p = PaintedBy(*panel);
      out << (p.At(0, 0) == testing::ScreenRgb(light) && p.At(kWidth / 2, 0) == testing::ScreenRgb(light) &&
              p.At(kWidth / 2, kHeight / 2) == testing::ScreenRgb(static_cast<TColor>(kFace)));
    }
    return;
  }
  out << "S";
  struct TCase {
    TPanelBevel outer;
    bool enabled;
    int part;
    int state;
  };
  const TCase cases[] = {
      {TPanelBevel::bvRaised, true, 4, 1},
      {TPanelBevel::bvLowered, true, 4, 1},
      {TPanelBevel::bvRaised, false, 4, 2},
      {TPanelBevel::bvNone, true, 0, 0},
  };
  for (const TCase& c : cases) {
    panel->SetBevelOuter(c.outer);
    panel->SetEnabled(c.enabled);
    out << Same(PaintedBy(*panel), PlatformDrawn(panel->Handle(), c.part, c.state));
  }
  // The frame leaves pixels of its own, or the comparison says nothing.
  out << !Same(PlatformDrawn(panel->Handle(), 4, 1), PlatformDrawn(panel->Handle(), 0, 0));
}

TEST(TePanelPlatformLookTest, ABevelledPanelIsFramedByTheStylesGroupFrame) {
  testing::TThemeManagerSettings settings;
  settings.SetLightStyleActive();
  EXPECT_EQ(testing::RunSelfAsChild("PanelPlatformLookChild.Report", kChildVariable), "S11111");
}

TEST(TePanelPlatformLookTest, WithoutAStyleTheBevelIsClassic) {
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "0");
  EXPECT_EQ(testing::RunSelfAsChild("PanelPlatformLookChild.Report", kChildVariable), "C11");
}

}  // namespace
}  // namespace kestrune
