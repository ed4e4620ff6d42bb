// The themed message box's buttons per kind (results, default, the answer
// to Escape) and its geometry.
#include <gtest/gtest.h>

#include "forms/MessageBoxLayout.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {
namespace {

std::vector<int> Results(const TMessageBoxButtons& box) {
  std::vector<int> results;
  for (const TMessageBoxButton& b : box.Buttons) results.push_back(b.Result);
  return results;
}

TEST(MessageBoxLayoutTest, ButtonsPerKind) {
  struct TCase {
    std::uint32_t flags;
    std::vector<int> results;
    int defaultIndex;
    int cancel;
  };
  const TCase cases[] = {
      {0x0, {1}, 0, 1},
      {0x1, {1, 2}, 0, 2},
      {0x2, {3, 4, 5}, 0, 0},
      {0x3, {6, 7, 2}, 0, 2},
      {0x4, {6, 7}, 0, 0},
      {0x5, {4, 2}, 0, 2},
      {0x6, {2, 10, 11}, 0, 2},
      {0xF, {1}, 0, 1},                   // unknown kind
      {0x4 | 0x100, {6, 7}, 1, 0},        // second default
      {0x3 | 0x200, {6, 7, 2}, 2, 2},     // third default
      {0x4 | 0x200, {6, 7}, 0, 0},        // no third button: the first
      {0x1 | 0x30 | 0x300, {1, 2}, 0, 2}, // icon bits change nothing
  };
  for (const TCase& c : cases) {
    const TMessageBoxButtons box = MessageBoxButtons(c.flags);
    EXPECT_EQ(Results(box), c.results) << std::hex << c.flags;
    EXPECT_EQ(box.DefaultIndex, c.defaultIndex) << std::hex << c.flags;
    EXPECT_EQ(box.CancelResult, c.cancel) << std::hex << c.flags;
  }
  EXPECT_EQ(MessageBoxButtons(0x4).Buttons[0].Caption, u"&Yes");
}

TEST(MessageBoxLayoutTest, Geometry) {
  const TMessageBoxGeometry plain = MessageBoxGeometry({{100, 13}, false, 1});
  EXPECT_EQ(plain.Text, Rect(12, 12, 112, 25));
  EXPECT_TRUE(plain.Icon.IsEmpty());
  ASSERT_EQ(plain.Buttons.size(), 1u);
  EXPECT_EQ(plain.Client.Cx, 124);
  EXPECT_EQ(plain.Buttons[0], Rect(24, 37, 99, 60));
  EXPECT_EQ(plain.Client.Cy, 72);

  // A short text beside an icon: centred on it; three buttons wider than both.
  const TMessageBoxGeometry icon = MessageBoxGeometry({{40, 13}, true, 3});
  EXPECT_EQ(icon.Icon, Rect(12, 12, 44, 44));
  EXPECT_EQ(icon.Text, Rect(56, 21, 96, 34));
  EXPECT_EQ(icon.Client.Cx, 3 * 75 + 2 * 6 + 24);
  EXPECT_EQ(icon.Buttons[0].Left, 12);
  EXPECT_EQ(icon.Buttons[2].Right, icon.Client.Cx - 12);
  EXPECT_EQ(icon.Buttons[1].Top, 56);

  // Out-of-range measures are held to the box's limits.
  const TMessageBoxGeometry huge = MessageBoxGeometry({{1 << 30, 1 << 30}, false, 0});
  EXPECT_EQ(huge.Text.Width(), kMessageMaxTextWidth);
  EXPECT_EQ(huge.Buttons.size(), 1u);
  const TMessageBoxGeometry negative = MessageBoxGeometry({{-5, -5}, false, 2});
  EXPECT_EQ(negative.Text.Width(), 0);
}

}  // namespace
}  // namespace kestrune
