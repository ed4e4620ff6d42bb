// The themed frame joins its form's skin: under a theme it shows the
// skinned form's client look instead of its own colour; a plain frame keeps
// its colour; without a theme the themed frame does too.
#include <gtest/gtest.h>

#include "controls/win/TeFrame.h"
#include "controls/win/TeLabel.h"
#include "tests/panelswin/PanelsHost.h"
#include "tests/support/win/FrameTestTheme.h"

namespace kestrune {
namespace {

using testing::TPanelsHost;
using testing::TThemeChoice;

constexpr TColor kFrameColor = 0x00C8C800;

template <typename F>
F* NewFrame(TForm& form, int left) {
  auto* frame = new F(&form);
  frame->SetColor(kFrameColor);
  frame->SetBounds(left, 20, 120, 100);
  frame->SetParent(&form);
  return frame;
}

TEST(TeFrameTest, ThemedFrameShowsItsSkinnedForm) {
  for (TThemeChoice theme : {TThemeChoice::None, TThemeChoice::RevUdavi, TThemeChoice::FrameTest}) {
    SCOPED_TRACE(testing::ThemeName(theme));
    TPanelsHost host(theme, true);
    TTeFrame* themed = NewFrame<TTeFrame>(host.Form(), 20);
    NewFrame<TFrame>(host.Form(), 180);
    // A see-through child of the frame shows the same look.
    auto* label = new TTeLabel(themed);
    label->SetCaption(u"");
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 50, 20);
    label->SetParent(themed);
    host.Flush();
    const testing::TPixels p = host.Pixels();
    const std::uint32_t own = testing::ScreenRgb(kFrameColor);
    EXPECT_EQ(p.At(220, 60), own);  // the plain frame
    const std::uint32_t expected = theme == TThemeChoice::None ? own : p.At(10, 200);
    EXPECT_EQ(p.At(90, 100), expected);
    EXPECT_EQ(p.At(35, 35), expected);  // under the label
    if (theme == TThemeChoice::FrameTest) EXPECT_EQ(p.At(90, 100), testing::TFrameTestTheme::ClientColor());
    if (theme == TThemeChoice::RevUdavi) EXPECT_NE(p.At(90, 100), own);
    EXPECT_TRUE(host.errors.messages.empty());
  }
}

TEST(TeFrameTest, ThemeArrivingRepaintsTheFrame) {
  TPanelsHost host(TThemeChoice::None, true);
  NewFrame<TTeFrame>(host.Form(), 20);
  host.Flush();
  EXPECT_EQ(host.At(80, 70), testing::ScreenRgb(kFrameColor));
  testing::UseTheme(TThemeChoice::FrameTest);
  host.Flush();
  EXPECT_EQ(host.At(80, 70), testing::TFrameTestTheme::ClientColor());
  EXPECT_TRUE(host.errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
