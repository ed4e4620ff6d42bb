/*
 * Checks the shortcut encoding, a key code in the low byte with modifier bits above it. It also
 * checks the text form in both directions and splitting a shortcut back into key and shift state,
 * with bad text giving scNone.
 */
#include <gtest/gtest.h>

#include "framework/core/ShortCuts.h"

namespace kestrune {
namespace {

constexpr TShiftState kNone{};
constexpr TShiftState kCtrl{TShiftStateFlag::ssCtrl};
constexpr TShiftState kAlt{TShiftStateFlag::ssAlt};
constexpr TShiftState kShift{TShiftStateFlag::ssShift};

struct TShortCutCase {
  std::uint16_t Key;
  TShiftState Shift;
  const char* Text;
};

class ShortCutTextTest : public ::testing::TestWithParam<TShortCutCase> {};

TEST_P(ShortCutTextTest, EncodesNamesAndReadsBack) {
  const TShortCutCase& c = GetParam();
  TShortCut shortCut = ShortCut(c.Key, c.Shift);
  // Each case must print as its text, read back to the same value, and split back into the same
  // key and modifiers.
  EXPECT_EQ(ShortCutToText(shortCut), c.Text);
  EXPECT_EQ(TextToShortCut(c.Text), shortCut);
  std::uint16_t key = 0;
  TShiftState shift;
  ShortCutToKey(shortCut, key, shift);
  EXPECT_EQ(key, c.Key);
  EXPECT_EQ(shift, c.Shift);
}

// The text lists modifiers in the order Shift, Ctrl, Alt, and names keys such as 0x73 as "F4",
// 0x6B as "Num +" and 0xBD as "-".
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCutTextTest,
    ::testing::Values(TShortCutCase{'S', kCtrl, "Ctrl+S"}, TShortCutCase{0x73, kAlt, "Alt+F4"},
                      TShortCutCase{0x2E, kShift + kCtrl, "Shift+Ctrl+Del"}, TShortCutCase{0x70, kNone, "F1"},
                      TShortCutCase{0x87, kNone, "F24"}, TShortCutCase{'7', kCtrl + kAlt, "Ctrl+Alt+7"},
                      TShortCutCase{0x0D, kCtrl, "Ctrl+Enter"}, TShortCutCase{0x1B, kNone, "Esc"},
                      TShortCutCase{0x08, kAlt, "Alt+BkSp"}, TShortCutCase{0x21, kShift, "Shift+PgUp"},
                      TShortCutCase{0x6B, kCtrl, "Ctrl+Num +"}, TShortCutCase{0x63, kNone, "Num 3"},
                      TShortCutCase{0xBD, kCtrl, "Ctrl+-"}, TShortCutCase{0x20, kShift + kCtrl + kAlt,
                                                                          "Shift+Ctrl+Alt+Space"}));

TEST(ShortCutTest, EncodingIsTheKeyPlusModifierBits) {
  // 0x4053 is 'S' (0x53) plus 0x4000 for Ctrl. Alt adds 0x8000, and Shift, Ctrl and Alt together
  // add 0xE000, so Shift is 0x2000.
  EXPECT_EQ(ShortCut('S', kCtrl), 0x4053);
  EXPECT_EQ(ShortCut(0x73, kAlt), 0x8073);
  EXPECT_EQ(ShortCut('A', kShift + kCtrl + kAlt), 0xE041);
  // Mouse buttons and double clicks are no part of a shortcut.
  EXPECT_EQ(ShortCut('A', TShiftState{TShiftStateFlag::ssLeft, TShiftStateFlag::ssDouble}), 'A');
  // A key above 0xFF does not fit the low byte, so the result is scNone.
  EXPECT_EQ(ShortCut(0x100, kCtrl), scNone);
}

TEST(ShortCutTest, TextIgnoresCaseAndModifierOrder) {
  EXPECT_EQ(TextToShortCut("ctrl+s"), ShortCut('S', kCtrl));
  EXPECT_EQ(TextToShortCut("Alt+Shift+f4"), ShortCut(0x73, kShift + kAlt));
  EXPECT_EQ(TextToShortCut("CTRL+DEL"), ShortCut(0x2E, kCtrl));
}

TEST(ShortCutTest, BadTextGivesNone) {
  // Refused: empty text, a missing key, a repeated modifier, unknown names, a modifier after the
  // key, F25, and a space in place of "+".
  for (const char* text : {"", "Ctrl+", "Ctrl+Ctrl+S", "Ctrl+Nothing", "Hyper+S", "+", "S+Ctrl", "F25", "Ctrl S"}) {
    EXPECT_EQ(TextToShortCut(text), scNone) << text;
  }
}

TEST(ShortCutTest, KeysWithoutNameHaveNoText) {
  EXPECT_EQ(ShortCutToText(scNone), "");
  // 0xFF has no name, so the shortcut has no text even with Ctrl set.
  EXPECT_EQ(ShortCutToText(ShortCut(0xFF, kCtrl)), "");
}

}  // namespace
}  // namespace kestrune
