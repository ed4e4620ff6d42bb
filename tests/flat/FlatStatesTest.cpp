/*
 * Checks the flat theme's state tables, which map a control part's state number to a
 * TteThemeColors fill index. For some parts they also decide whether a frame, a check or a mixed
 * mark is drawn. Full tables give a fill for every state, with unknown states falling back to
 * normal; partial tables return an empty optional outside their states.
 */
#include <gtest/gtest.h>

#include "engine/ThemeColors.h"
#include "themes/flat/FlatStates.h"

namespace kestrune {
namespace {

using C = TteThemeColors;

TEST(FlatStates, ButtonFillByState) {
  // States 0 to 7 in order: 4 and 6 fill focused, 5 and 7 fall back to normal, and so does the
  // out-of-range 255.
  const int expected[] = {C::ButtonNormal, C::ButtonHot,     C::ButtonPressed, C::ButtonDisabled,
                          C::ButtonFocused, C::ButtonNormal, C::ButtonFocused, C::ButtonNormal};
  for (int state = 0; state < 8; ++state)
    EXPECT_EQ(FlatButtonFill(static_cast<std::uint8_t>(state)).Color, expected[state]) << state;
  EXPECT_EQ(FlatButtonFill(255).Color, C::ButtonNormal);
}

TEST(FlatStates, CheckBoxRows) {
  // Kind 0 has three groups: 0..2 checked, 5..7 unchecked and 11..13 mixed, the mixed group taking
  // hot, focused and normal in that order. Kind 1 never shows mixed, and its states 11 and 12 fill
  // normal. The checked flag depends only on the state.
  const struct {
    int Kind;
    std::uint8_t State;
    int Fill;
    bool Checked;
    bool Mixed;
  } cases[] = {
      {0, 0, C::ButtonNormal, true, false},   {0, 1, C::ButtonHot, true, false},
      {0, 2, C::ButtonFocused, true, false},  {0, 5, C::ButtonNormal, false, false},
      {0, 6, C::ButtonHot, false, false},     {0, 7, C::ButtonFocused, false, false},
      {0, 11, C::ButtonHot, false, true},     {0, 12, C::ButtonFocused, false, true},
      {0, 13, C::ButtonNormal, false, true},  {1, 1, C::ButtonHot, true, false},
      {1, 7, C::ButtonFocused, false, false}, {1, 11, C::ButtonNormal, false, false},
      {1, 12, C::ButtonNormal, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " state " << int(c.State));
    EXPECT_EQ(FlatCheckBoxFill(c.Kind, c.State).Color, c.Fill);
    EXPECT_EQ(FlatCheckBoxChecked(c.State), c.Checked);
    EXPECT_EQ(FlatCheckBoxMixed(c.Kind, c.State), c.Mixed);
  }
}

TEST(FlatStates, PartialTablesDrawNothingOutsideTheirStates) {
  EXPECT_FALSE(FlatHeaderSectionFill(7));
  EXPECT_EQ(FlatHeaderSectionFill(5)->Color, C::ButtonFocused);
  EXPECT_EQ(FlatHeaderSectionFill(4)->Color, C::ButtonHot);
  EXPECT_FALSE(FlatFourStateFill(4));
  EXPECT_EQ(FlatFourStateFill(2)->Color, C::ButtonPressed);
  EXPECT_FALSE(FlatToolButtonFill(0));
  EXPECT_FALSE(FlatToolButtonFill(3));
  // Besides Color, TFlatFill holds a second field, 10 for this state.
  EXPECT_EQ(*FlatToolButtonFill(5), (TFlatFill{C::ButtonPressed, 10}));
  EXPECT_EQ(FlatToolButtonFill(6)->Color, C::ButtonHot);
  EXPECT_FALSE(FlatListItemFill(5));
  EXPECT_EQ(FlatListItemFill(4)->Color, C::List);
  EXPECT_TRUE(FlatListItemFramed(3));
  EXPECT_FALSE(FlatListItemFramed(1));
  EXPECT_EQ(FlatTreeItemFill(2)->Color, C::ButtonHot);
  EXPECT_FALSE(FlatTreeItemFill(9));
  // The first argument switches tables: with true, state 9 fills normal and state 2 is not framed;
  // with false, state 9 has no fill and state 2 is framed.
  EXPECT_EQ(FlatGridCellFill(true, 9)->Color, C::ButtonNormal);
  EXPECT_FALSE(FlatGridCellFill(false, 9));
  EXPECT_EQ(FlatGridCellFill(false, 4)->Color, C::Grid);
  EXPECT_TRUE(FlatGridCellFramed(false, 2));
  EXPECT_FALSE(FlatGridCellFramed(true, 2));
}

TEST(FlatStates, ScrollEditAndThumbFills) {
  EXPECT_EQ(FlatScrollBarButtonFill(1).Color, C::ButtonFocused);
  EXPECT_EQ(FlatScrollBarButtonFill(2).Color, C::ButtonHot);
  EXPECT_EQ(FlatScrollBarButtonFill(3).Color, C::ButtonDisabled);
  EXPECT_EQ(FlatEditButtonFill(2).Color, C::ButtonPressed);
  EXPECT_EQ(FlatEditButtonFill(3).Color, C::ButtonNormal);
  EXPECT_EQ(FlatEditButtonFill(4).Color, C::ButtonDisabled);
  EXPECT_EQ(FlatTrackBarThumbFill(2).Color, C::ButtonHot);
  EXPECT_EQ(FlatTrackBarThumbFill(3).Color, C::ButtonNormal);
  EXPECT_EQ(FlatListItemCheckFill(3).Color, C::ButtonFocused);
}

}  // namespace
}  // namespace kestrune
