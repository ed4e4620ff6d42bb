// The status bar's panel layout as tables: hiding by view priority,
// stretching by stretch priority, positions, hit testing and the content
// geometry of a panel.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "controls/StatusLayout.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

// Builds a panel spec, with view priority 100, no stretch and a 10000 cap unless given. The braces
// fill the spec as width, max width, view priority, stretch priority, which is not the order of
// this function's parameters.
TTeStatusPanelSpec Panel(int width, int viewPriority = 100, int stretchPriority = 0, int maxWidth = 10000) {
  return {width, maxWidth, viewPriority, stretchPriority};
}

// Lays the panels out once and turns each place into its rectangle with StatusPanelRect. The
// result has one entry per input panel, in input order, so hidden panels keep their slot.
std::vector<TRect> Rects(const TRect& area, const std::vector<TTeStatusPanelSpec>& panels) {
  std::vector<TRect> rects;
  for (const TTeStatusPanelPlace& place : LayoutStatusPanels(area, panels)) rects.push_back(StatusPanelRect(area, place));
  return rects;
}

// Reports each place's Visible flag in input order. This checks the hiding decision apart from the
// rectangles.
std::vector<bool> Shown(const TRect& area, const std::vector<TTeStatusPanelSpec>& panels) {
  std::vector<bool> shown;
  for (const TTeStatusPanelPlace& place : LayoutStatusPanels(area, panels)) shown.push_back(place.Visible);
  return shown;
}

// In the first case the panels sum to 300 in a bar 250 wide. Only the view-priority-50 panel drops
// out, as the empty Rect(100, 0, 100, 0), and the third panel starts where it would have begun. In
// the stretch cases 250 spare pixels are handed out by stretch priority and capped by max width.
// In the second of them the last stretchable panel ends at 400, past its cap of 100.
TEST(StatusLayoutTest, Layouts) {
  struct TCase {
    const char* name;
    TRect area;
    std::vector<TTeStatusPanelSpec> panels;
    std::vector<TRect> rects;
  };
  const TCase cases[] = {
      {"the lower view priority gives way and the next panel closes up",
       Rect(0, 0, 250, 20),
       {Panel(100, 100), Panel(100, 50), Panel(100, 100)},
       {Rect(0, 0, 100, 20), Rect(100, 0, 100, 0), Rect(100, 0, 200, 20)}},
      {"equal priorities: the later one gives way",
       Rect(0, 0, 150, 20),
       {Panel(100, 50), Panel(100, 50)},
       {Rect(0, 0, 100, 20), Rect(100, 0, 100, 0)}},
      {"a single panel is never hidden, however wide", Rect(0, 0, 150, 20), {Panel(400, 10)}, {Rect(0, 0, 400, 20)}},
      {"the highest stretch priority takes all it can",
       Rect(0, 0, 400, 20),
       {Panel(100, 100, 10, 200), Panel(50, 100, 20)},
       {Rect(0, 0, 100, 20), Rect(100, 0, 400, 20)}},
      {"what a full panel cannot take goes on to the next; the last stretchable one reaches the edge",
       Rect(0, 0, 400, 20),
       {Panel(100, 100, 10, 200), Panel(50, 100, 20, 100)},
       {Rect(0, 0, 200, 20), Rect(200, 0, 400, 20)}},
      {"view priority 0 takes no place", Rect(3, 2, 203, 22),
       {Panel(40, 0), Panel(30)},
       {Rect(3, 2, 3, 2), Rect(3, 2, 33, 22)}},
      {"priority 100 panels overflow the bar rather than hide",
       Rect(0, 0, 100, 10),
       {Panel(80), Panel(80)},
       {Rect(0, 0, 80, 10), Rect(80, 0, 160, 10)}},
      {"a panel starting at or past the end is hidden", Rect(0, 0, 100, 10),
       {Panel(100), Panel(10)},
       {Rect(0, 0, 100, 10), Rect(100, 0, 100, 0)}},
      {"widths whose sum passes 32 bits neither wrap nor show", Rect(0, 0, 300, 10),
       {Panel(INT_MAX, 50, 0, INT_MAX), Panel(INT_MAX, 40, 0, INT_MAX), Panel(100)},
       {Rect(0, 0, 0, 0), Rect(0, 0, 0, 0), Rect(0, 0, 100, 10)}},
  };
  // Each case's name is streamed on failure, so a mismatch in the vector says which layout broke.
  for (const TCase& c : cases) {
    EXPECT_EQ(Rects(c.area, c.panels), c.rects) << c.name;
  }
}

// 2 * INT_MAX + 2 is 2^32, which wraps to 0 in 32 bits. Only a 64-bit sum sees that both huge
// panels must go and the priority-100 panel of width 2 stays.
TEST(StatusLayoutTest, HiddenSumUses64Bits) {
  // Two panels whose 32-bit sum would wrap to a small number: the bar must
  // still see them as too wide and hide the lower one.
  const std::vector<TTeStatusPanelSpec> panels{Panel(INT_MAX, 60, 0, INT_MAX), Panel(INT_MAX, 50, 0, INT_MAX),
                                               Panel(2, 100)};
  EXPECT_EQ(Shown(Rect(0, 0, 10, 10), panels), (std::vector<bool>{false, false, true}));
}

// The area starts at x = 2 and its right and bottom edges are exclusive. Panel 0 covers 2..101,
// the hidden middle panel takes no room, and panel 2 covers 102..201. Points at x 202 or x 1, and
// at y 1 or y 20, find no panel.
TEST(StatusLayoutTest, HitTestMatchesRectangles) {
  const TRect area = Rect(2, 2, 252, 20);
  const std::vector<TTeStatusPanelSpec> panels{Panel(100, 100), Panel(100, 50), Panel(100, 100)};
  const auto places = LayoutStatusPanels(area, panels);
  struct TCase {
    TPoint p;
    int index;
  };
  const TCase cases[] = {{{2, 2}, 0},   {{101, 10}, 0}, {{102, 10}, 2},  {{201, 19}, 2}, {{202, 10}, -1},
                         {{1, 10}, -1}, {{50, 1}, -1},  {{50, 20}, -1}};
  for (const TCase& c : cases) {
    EXPECT_EQ(StatusPanelAt(area, places, c.p), c.index) << c.p.X << "," << c.p.Y;
  }
}

// With the flag set the control is inset 1 at left and top, 3 at right and 1 at bottom:
// (10,2,60,20) becomes (11,3,57,19). A rectangle too small for that collapses to a point instead
// of turning inside out. The grip is the last 18 pixels, or the whole area when that is narrower.
TEST(StatusLayoutTest, ControlAndGripRects) {
  EXPECT_EQ(StatusPanelControlRect(Rect(10, 2, 60, 20), true), Rect(11, 3, 57, 19));
  EXPECT_EQ(StatusPanelControlRect(Rect(10, 2, 60, 20), false), Rect(10, 2, 60, 20));
  EXPECT_EQ(StatusPanelControlRect(Rect(10, 2, 12, 3), true), Rect(11, 3, 11, 3));
  EXPECT_EQ(StatusSizeGripRect(Rect(2, 2, 198, 20)), Rect(180, 2, 198, 20));
  EXPECT_EQ(StatusSizeGripRect(Rect(2, 2, 10, 20)), Rect(2, 2, 10, 20));
}

// The first argument is capped by the room the second leaves after 4 is taken off, and another 20
// (16 + 4) when the flag is set: 100 - 4 - 20 is 76. A width of 3 gives 0, not a negative number.
TEST(StatusLayoutTest, TextWidth) {
  EXPECT_EQ(StatusTextWidth(30, 100, 2, 16, 4, true), 30);
  EXPECT_EQ(StatusTextWidth(300, 100, 2, 16, 4, true), 100 - 4 - 20);
  EXPECT_EQ(StatusTextWidth(300, 100, 2, 16, 4, false), 96);
  EXPECT_EQ(StatusTextWidth(300, 3, 2, 16, 4, false), 0);
}

// Each content case is a 100 x 20 panel with a 16 x 16 image, 30 x 13 text, margin 2 and spacing
// 4. For glyph-left, left-aligned, the glyph sits at the margin and is centred down, (20 - 16) / 2
// = 2. The text then starts at 2 + 16 + 4 = 22 and runs to 100 - 2, with its top at (20 - 13) / 2
// = 3. With centred alignment the 50-pixel group starts at (100 - 50) / 2 = 25.
TEST(StatusLayoutTest, ContentGeometry) {
  using L = TTeStatusGliphLayout;
  using A = TTeStatusTextAlign;
  struct TCase {
    L layout;
    A alignment;
    bool image;
    TRect glyph, text;
  };
  // cw 100, ch 20, image 16 x 16, text 30 x 13, Margin 2, Spacing 4.
  const TCase cases[] = {
      {L::sglGlyphLeft, A::kLeft, true, Rect(2, 2, 18, 18), Rect(22, 3, 98, 16)},
      {L::sglGlyphLeft, A::kRight, true, Rect(2, 2, 18, 18), Rect(22, 3, 98, 16)},
      {L::sglGlyphLeft, A::kCenter, true, Rect(25, 2, 41, 18), Rect(45, 3, 85, 16)},
      {L::sglGlyphRight, A::kLeft, true, Rect(82, 2, 98, 18), Rect(2, 3, 78, 16)},
      {L::sglGlyphRight, A::kCenter, true, Rect(59, 2, 75, 18), Rect(25, 3, 55, 16)},
      // No image: the text runs between the margins.
      {L::sglGlyphRight, A::kLeft, false, Rect(82, 2, 98, 18), Rect(2, 3, 98, 16)},
  };
  // The braces fill TTeStatusContent positionally in the order given in the comment above, then
  // the image flag, layout and alignment. The glyph is checked only when there is an image;
  // without one the glyph column is unused.
  for (const TCase& c : cases) {
    TTeStatusContent content{100, 20, 16, 16, 30, 13, 2, 4, c.image, c.layout, c.alignment};
    if (c.image) EXPECT_EQ(StatusGlyphRect(content), c.glyph);
    EXPECT_EQ(StatusTextRect(content), c.text) << static_cast<int>(c.layout) << static_cast<int>(c.alignment);
  }
}

}  // namespace

}  // namespace kestrune
