// Mnemonics, hint parts and wheel notches.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "framework/core/ControlText.h"
#include "framework/core/MouseWheel.h"

namespace kestrune {
namespace {

TEST(ControlTextTest, MnemonicIsTheCharacterAfterTheFirstSingleAmpersand) {
  struct Case {
    const char* caption;
    char mnemonic;
    const char* shown;
  } cases[] = {
      {"&Open", 'O', "Open"},       {"Save &as", 'a', "Save as"}, {"R&&D", 0, "R&D"},
      {"R&&D &team", 't', "R&D team"}, {"Trailing&", 0, "Trailing"}, {"", 0, ""},
      {"&&&x", 'x', "&x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MnemonicChar(c.caption), c.mnemonic) << c.caption;
    EXPECT_EQ(StripHotkey(c.caption), c.shown) << c.caption;
  }
  EXPECT_TRUE(IsAccel('o', "&Open"));
  EXPECT_TRUE(IsAccel('O', "&open"));
  EXPECT_FALSE(IsAccel('p', "&Open"));
  EXPECT_FALSE(IsAccel('&', "R&&D"));
  EXPECT_FALSE(IsAccel(0, "Trailing&"));
}

// A character message carries a UTF-16 unit: it matches only the mnemonic it
// is, never one that shares its low byte.
TEST(ControlTextTest, MnemonicMatchesAWholeUtf16Unit) {
  struct Case {
    char16_t key;
    std::u16string caption;
    bool matches;
  } cases[] = {
      {u'\u03A9', u"&\u03A9mega", true},   // outside the 8-bit code page
      {u'\u0141', u"&Alpha", false},        // low byte 0x41 is 'A'
      {u'\u0161', u"&alpha", false},        // low byte 0x61 is 'a'
      {u'\u00E9', u"&\u00C9t\u00E9", true},  // Latin-1 letters in any case
      {u'\u00C9', u"&\u00E9t\u00E9", true},
      {u'\u00F7', u"&\u00D7", false},      // division and multiplication signs are not a case pair
      {u'k', u"&\u65E5\u672C", false},
      {u'\u65E5', u"&\u65E5\u672C", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAccel(c.key, std::u16string_view(c.caption)), c.matches) << static_cast<int>(c.key);
  }
  // An 8-bit caption is read in the code page: byte 0xC9 is U+00C9.
  EXPECT_TRUE(IsAccel(u'\u00E9', "&\xC9t\xE9"));
  EXPECT_FALSE(IsAccel(u'\u0141', "&Alpha"));
  EXPECT_EQ(MnemonicChar(u"Save && E&\u0416it"), u'\u0416');
}

TEST(ControlTextTest, HintSplitsAtTheFirstBar) {
  EXPECT_EQ(GetShortHint("Open|Opens a file"), "Open");
  EXPECT_EQ(GetLongHint("Open|Opens a file"), "Opens a file");
  EXPECT_EQ(GetShortHint("Plain"), "Plain");
  EXPECT_EQ(GetLongHint("Plain"), "Plain");
  EXPECT_EQ(GetLongHint("a|b|c"), "b|c");
  EXPECT_EQ(GetShortHint("|long"), "");
}

TEST(ControlTextTest, WheelKeepsPartialNotches) {
  TWheelAccumulator wheel;
  EXPECT_EQ(wheel.Add(60), 0);
  EXPECT_EQ(wheel.Add(60), 1);
  EXPECT_EQ(wheel.Remainder(), 0);
  EXPECT_EQ(wheel.Add(-360), -3);
  EXPECT_EQ(wheel.Add(100), 0);
  // Turning back drops what was left the other way.
  EXPECT_EQ(wheel.Add(-40), 0);
  EXPECT_EQ(wheel.Remainder(), -40);
  EXPECT_EQ(wheel.Add(-80), -1);
  EXPECT_EQ(wheel.Add(INT_MAX), INT_MAX / kWheelDelta);
}

TEST(ControlTextTest, WheelLinesFollowTheSetting) {
  EXPECT_EQ(WheelLines(2, 3, 20), 6);
  EXPECT_EQ(WheelLines(-1, 3, 20), -3);
  EXPECT_EQ(WheelLines(2, kWheelPageScroll, 20), 40);
  EXPECT_EQ(WheelLines(1, kWheelPageScroll, 0), 1);
  EXPECT_EQ(WheelLines(INT_MAX, 100, 0), INT_MAX);
  EXPECT_EQ(WheelLines(3, 0, 20), 0);
}

}  // namespace
}  // namespace kestrune
