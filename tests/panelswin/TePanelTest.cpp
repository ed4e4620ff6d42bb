// The themed panel and the see-through panel on real forms: where children
// go and what shows under RevUdavi and without a theme, the panel following
// a theme change, and the see-through panel showing its parent.
#include <gtest/gtest.h>

#include "controls/win/TePanel.h"
#include "controls/win/TeTransPanel.h"
#include "platform/PlatformBinding.h"
#include "tests/panelswin/PanelsHost.h"

namespace kestrune {
namespace {

using testing::TPanelsHost;
using testing::TThemeChoice;

constexpr TColor kChildColor = 0x0000C800;  // green

struct TPanelWithChild {
  TTePanel* panel;
  TPanel* child;
};

TPanelWithChild NewPanel(TForm& form) {
  auto* panel = new TTePanel(&form);
  panel->SetBounds(20, 20, 120, 70);
  panel->SetParent(&form);
  auto* child = new TPanel(&form);
  child->SetBevelOuter(TPanelBevel::bvNone);
  child->SetColor(kChildColor);
  child->SetParent(panel);
  child->SetAlign(TAlign::alClient);
  return {panel, child};
}

TEST(TePanelTest, ChildrenAndFaceFollowTheTheme) {
  struct TCase {
    TThemeChoice theme;
    TPanelBevel outer;
    TRect childBounds;
  };
  const TCase cases[] = {
      {TThemeChoice::None, TPanelBevel::bvRaised, Rect(1, 1, 119, 69)},
      {TThemeChoice::None, TPanelBevel::bvLowered, Rect(1, 1, 119, 69)},
      {TThemeChoice::RevUdavi, TPanelBevel::bvRaised, Rect(2, 2, 118, 68)},
      {TThemeChoice::RevUdavi, TPanelBevel::bvLowered, Rect(2, 2, 118, 68)},
  };
  std::uint32_t corner[2] = {};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::ThemeName(c.theme));
    TPanelsHost host(c.theme);
    const TPanelWithChild p = NewPanel(host.Form());
    p.panel->SetBevelOuter(c.outer);
    host.Flush();
    EXPECT_EQ(p.child->BoundsRect(), c.childBounds);
    EXPECT_EQ(p.panel->HasThemeObject(), c.theme == TThemeChoice::RevUdavi);
    const testing::TPixels pixels = host.Pixels();
    // The child covers the inside; the panel's edge is the panel's own.
    EXPECT_EQ(pixels.At(20 + c.childBounds.Left, 20 + c.childBounds.Top), testing::ScreenRgb(kChildColor));
    EXPECT_NE(pixels.At(20, 20), testing::ScreenRgb(kChildColor));
    EXPECT_NE(pixels.At(20, 20), testing::ScreenRgb(testing::kHostColor));
    if (c.outer == TPanelBevel::bvRaised) corner[c.theme == TThemeChoice::RevUdavi] = pixels.At(139, 89);
    // Under the platform's visual style the panel is the style's (the
    // platform look test); the classic bevel shows without one, and the
    // same test's style-off run holds it too.
    if (c.theme == TThemeChoice::None && !PlatformBinding().StylesActive()) {
      const TColor light = c.outer == TPanelBevel::bvRaised ? clBtnHighlight : clBtnShadow;
      EXPECT_EQ(pixels.At(20, 20), testing::ScreenRgb(light));
    }
    EXPECT_TRUE(host.errors.messages.empty());
  }
  // RevUdavi's raised edge is its own shade, not the platform's shadow.
  EXPECT_NE(corner[0], corner[1]);
}

TEST(TePanelTest, AThemeTakenOrDroppedMovesTheChildren) {
  TPanelsHost host(TThemeChoice::None);
  const TPanelWithChild p = NewPanel(host.Form());
  host.Flush();
  EXPECT_EQ(p.child->Left(), 1);
  testing::UseTheme(TThemeChoice::RevUdavi);
  host.Flush();
  EXPECT_EQ(p.child->Left(), 2);
  testing::UseTheme(TThemeChoice::None);
  host.Flush();
  EXPECT_EQ(p.child->Left(), 1);
  EXPECT_TRUE(host.errors.messages.empty());
}

TEST(TePanelTest, SeeThroughPanelShowsItsParent) {
  for (TThemeChoice theme : {TThemeChoice::None, TThemeChoice::RevUdavi}) {
    SCOPED_TRACE(testing::ThemeName(theme));
    TPanelsHost host(theme, true);
    auto* plain = new TPanel(&host.Form());
    plain->SetBounds(160, 20, 100, 60);
    plain->SetParent(&host.Form());
    auto* see = new TTeTransPanel(&host.Form());
    see->SetBounds(20, 20, 100, 60);
    see->SetParent(&host.Form());
    host.Flush();
    const testing::TPixels p = host.Pixels();
    // Inside it, whatever lies beside it on the form; the plain panel has
    // a face of its own.
    const std::uint32_t beside = p.At(10, 100);
    for (int y = 22; y < 78; y += 9) {
      for (int x = 22; x < 118; x += 9) ASSERT_EQ(p.At(x, y), beside) << x << "," << y;
    }
    EXPECT_NE(p.At(200, 50), beside);
    if (theme == TThemeChoice::None) EXPECT_EQ(beside, testing::ScreenRgb(testing::kHostColor));
    EXPECT_TRUE(host.errors.messages.empty());
  }
}

}  // namespace
}  // namespace kestrune
