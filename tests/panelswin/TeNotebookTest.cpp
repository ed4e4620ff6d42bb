// The themed notebook: its pages are themed pages, switching by index and
// by caption shows one page at a time (real painting), and under a theme
// notebook and pages show the skinned form behind them.
#include <gtest/gtest.h>

#include <vector>

#include "controls/win/TeNotebook.h"
#include "controls/win/TePage.h"
#include "framework/win/Panel.h"
#include "tests/panelswin/PanelsHost.h"
#include "tests/support/win/FrameTestTheme.h"

namespace kestrune {
namespace {

using testing::TPanelsHost;
using testing::TThemeChoice;

// Counts OnPageChanged calls, so the test can tell which switches took effect.
struct TPageLog {
  int changes = 0;
  void Changed(TObject*) { ++changes; }
};

TEST(TeNotebookTest, SwitchingPagesShowsOneAtATime) {
  TPanelsHost host(TThemeChoice::None);
  auto* notebook = new TTeNotebook(&host.Form());
  notebook->SetBounds(20, 20, 200, 120);
  notebook->SetParent(&host.Form());
  notebook->SetPages({"One", "Two", "Three"});
  TPageLog log;
  notebook->OnPageChanged = TNotifyEvent::Bind<&TPageLog::Changed>(&log);
  // One face colour per page, so the single pixel sampled at (50,50) on the host reveals which
  // page is showing.
  const TColor colors[] = {0x00C80000, 0x0000C800, 0x00C8C800};
  ASSERT_EQ(notebook->PageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(dynamic_cast<TTePage*>(notebook->Page(i)), nullptr);
    // Each face is owned by the form but parented to a page. It is therefore seen only while its
    // page is visible, and it is sized to cover the sampled point.
    auto* face = new TPanel(&host.Form());
    face->SetBevelOuter(TPanelBevel::bvNone);
    face->SetColor(colors[i]);
    face->SetBounds(10, 10, 60, 40);
    face->SetParent(notebook->Page(i));
  }
  struct TStep {
    int index;              // -1: by caption
    const char* caption;
    int shown;
    int changes;
  };
  // Index 1 shows Two, and caption "THREE" picks Three regardless of case. Index 7 and caption
  // "none" match nothing, leaving page 2 shown and the count at 2. Index 0 then makes the third
  // change.
  const TStep steps[] = {
      {1, nullptr, 1, 1}, {-1, "THREE", 2, 2}, {7, nullptr, 2, 2}, {-1, "none", 2, 2}, {0, nullptr, 0, 3},
  };
  for (const TStep& s : steps) {
    if (s.index >= 0) {
      notebook->SetPageIndex(s.index);
    } else {
      notebook->SetActivePage(s.caption);
    }
    host.Flush();
    EXPECT_EQ(notebook->PageIndex(), s.shown);
    EXPECT_EQ(log.changes, s.changes);
    // Exactly one page is visible: the one shown.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(notebook->Page(i)->Visible(), i == s.shown) << i;
    EXPECT_EQ(host.At(50, 50), testing::ScreenRgb(colors[s.shown]));
  }
  EXPECT_TRUE(host.errors.messages.empty());
}

// Without a theme, the notebook paints its own colour. Under RevUdavi or FrameTest, its inside at
// (100,80) and its corner at (21,21) match the form at (10,200), outside the notebook.
TEST(TeNotebookTest, UnderAThemeItShowsTheFormBehindIt) {
  for (TThemeChoice theme : {TThemeChoice::None, TThemeChoice::RevUdavi, TThemeChoice::FrameTest}) {
    SCOPED_TRACE(testing::ThemeName(theme));
    TPanelsHost host(theme, true);
    auto* notebook = new TTeNotebook(&host.Form());
    notebook->SetColor(0x00C8C800);
    notebook->SetBounds(20, 20, 200, 120);
    notebook->SetParent(&host.Form());
    notebook->SetPages({"One"});
    notebook->SetPageIndex(0);
    host.Flush();
    const testing::TPixels p = host.Pixels();
    const std::uint32_t own = testing::ScreenRgb(notebook->Color());
    const std::uint32_t beside = p.At(10, 200);
    if (theme == TThemeChoice::None) {
      EXPECT_EQ(p.At(100, 80), own);
    } else {
      // Without this check, an own colour that matched the form would let the comparisons below
      // pass for the wrong reason.
      EXPECT_NE(beside, own);
      EXPECT_EQ(p.At(100, 80), beside);
      EXPECT_EQ(p.At(21, 21), beside);
    }
    // Under FrameTest, the pixel seen through the notebook is the theme's client colour.
    if (theme == TThemeChoice::FrameTest) EXPECT_EQ(p.At(100, 80), testing::TFrameTestTheme::ClientColor());
    EXPECT_TRUE(host.errors.messages.empty());
  }
}

}  // namespace
}  // namespace kestrune
