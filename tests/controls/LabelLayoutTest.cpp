// The label's arithmetic as tables: drawing flags, the measured text, the
// glyph square and text rectangle, the glyph state, the theme font and the
// bounds AutoSize gives.
#include <gtest/gtest.h>

#include <climits>

#include "controls/LabelLayout.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {
namespace {

using F = TLabelTextFlag;

TEST(LabelLayoutTest, FlagsFollowAlignmentLayoutWrapAndPrefix) {
  struct TCase {
    TAlignment alignment;
    TTextLayout layout;
    bool wordWrap, showAccel;
    TLabelTextFlags expected;
  };
  const TCase cases[] = {
      {TAlignment::taLeftJustify, TTextLayout::tlTop, false, true, {F::kltfExpandTabs}},
      {TAlignment::taRightJustify, TTextLayout::tlCenter, false, true, {F::kltfExpandTabs, F::kltfRight, F::kltfVCenter}},
      {TAlignment::taCenter, TTextLayout::tlBottom, true, false,
       {F::kltfExpandTabs, F::kltfCenter, F::kltfBottom, F::kltfWordBreak, F::kltfNoPrefix}},
  };
  for (const TCase& c : cases) {
    // Tabs are always expanded. Alignment and layout add their own flags, word wrap adds
    // kltfWordBreak, and turning accelerators off adds kltfNoPrefix.
    EXPECT_EQ(LabelTextFlags(c.alignment, c.layout, c.wordWrap, c.showAccel), c.expected);
  }
}

TEST(LabelLayoutTest, MeasuringKeepsOneLineForEmptyAndLonePrefix) {
  struct TCase {
    std::u16string caption;
    bool showAccel, measuring;
    std::u16string expected;
  };
  const TCase cases[] = {
      {u"", true, true, u" "},      {u"", true, false, u""},       {u"&", true, true, u"& "},
      {u"&", false, true, u"&"},    {u"&&", true, true, u"&&"},    {u"Name", true, true, u"Name"},
  };
  // While measuring, an empty caption becomes " " and a lone "&" under accelerators becomes "& ",
  // so one line is measured in each case. Without accelerators "&" is kept, and "&&" needs no
  // padding.
  for (const TCase& c : cases) EXPECT_EQ(LabelText(c.caption, c.showAccel, c.measuring), c.expected);
}

TEST(LabelLayoutTest, GlyphSquareAndTextRectangle) {
  const TLabelRects none = LabelRects(Rect(0, 0, 65, 17), false, 5);
  EXPECT_TRUE(none.Glyph.IsEmpty());
  EXPECT_EQ(none.Text, Rect(0, 0, 65, 17));
  const TLabelRects shown = LabelRects(Rect(0, 0, 65, 17), true, 5);
  // The glyph square runs 1..16 in a 17-high label, and with spacing 5 the text starts at 22.
  EXPECT_EQ(shown.Glyph, Rect(1, 1, 16, 16));
  EXPECT_EQ(shown.Text, Rect(22, 0, 65, 17));
  // A narrow label: the text rectangle ends empty, never inverted.
  const TLabelRects narrow = LabelRects(Rect(0, 0, 10, 17), true, 5);
  // At width 10 the text's left edge would pass the right edge, so it is held at 10, giving an
  // empty rectangle.
  EXPECT_EQ(narrow.Text, Rect(10, 0, 10, 17));
  const TLabelRects huge = LabelRects(Rect(0, 0, INT32_MAX, 17), true, INT32_MAX);
  // The left edge sums to more than INT32_MAX and is held there instead of wrapping.
  EXPECT_EQ(huge.Text.Left, INT32_MAX);
}

TEST(LabelLayoutTest, GlyphState) {
  struct TCase {
    TLabelPointer pointer;
    std::uint8_t expected;
  };
  const TCase cases[] = {
      {{}, 0},
      {{.Hot = true}, 1},
      {{.ActiveGlyph = true, .Hot = true}, 0},
      {{.ActiveGlyph = true, .Hot = true, .OverGlyph = true}, 1},
      {{.ActiveGlyph = true, .GlyphPressed = true}, 2},
      {{.GlyphPressed = true}, 0},
      {{.HotTrack = true, .Pressed = true}, 2},
      {{.Pressed = true, .Hot = true}, 1},
  };
  // Only the returned values are checked. Without ActiveGlyph, Hot gives 1, and Pressed gives 2
  // only with HotTrack. With ActiveGlyph, Hot counts only over the glyph, and GlyphPressed gives
  // 2.
  for (const TCase& c : cases) EXPECT_EQ(LabelGlyphState(c.pointer), c.expected);
}

TEST(LabelLayoutTest, ThemeFont) {
  // Only the returned numbers are checked for these flag combinations.
  EXPECT_EQ(LabelThemeFont(false, false, false, true), 4);
  EXPECT_EQ(LabelThemeFont(false, true, true, true), 5);
  EXPECT_EQ(LabelThemeFont(true, true, true, true), 4);
  EXPECT_EQ(LabelThemeFont(false, true, true, false), 7);
  EXPECT_EQ(LabelThemeFont(true, false, false, false), 7);
}

TEST(LabelLayoutTest, AutoSizeKeepsTheRightEdgeWhenRightJustified) {
  struct TCase {
    TRect bounds, measured;
    TAlignment alignment;
    TRect expected;
  };
  const TCase cases[] = {
      {Rect(10, 20, 75, 37), Rect(0, 0, 40, 13), TAlignment::taLeftJustify, Rect(10, 20, 50, 33)},
      {Rect(10, 20, 75, 37), Rect(0, 0, 40, 13), TAlignment::taCenter, Rect(10, 20, 50, 33)},
      {Rect(10, 20, 75, 37), Rect(0, 0, 40, 13), TAlignment::taRightJustify, Rect(35, 20, 75, 33)},
      {Rect(10, 20, 75, 37), Rect(0, 0, 100, 13), TAlignment::taRightJustify, Rect(-25, 20, 75, 33)},
      {Rect(INT32_MAX - 5, 0, INT32_MAX, 5), Rect(0, 0, 100, 13), TAlignment::taLeftJustify,
       Rect(INT32_MAX - 5, 0, INT32_MAX, 13)},
  };
  for (const TCase& c : cases) EXPECT_EQ(LabelAutoSizeBounds(c.bounds, c.measured, c.alignment), c.expected);
}

}  // namespace
}  // namespace kestrune
