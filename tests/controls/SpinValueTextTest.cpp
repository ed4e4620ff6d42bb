// The spin value texts as tables, with both separators: writing (limits,
// rounding, 64-bit saturation, refused values), reading (what counts as a
// number, what falls back to the minimum) and round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "controls/SpinValueText.h"

namespace kestrune {
namespace {

using V = TTeSpinValueType;
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Converts each code unit to a char, which suits the ASCII texts compared and printed here.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(SpinValueTextTest, Writes) {
  struct TCase {
    double x;
    V type;
    int decimal;
    char16_t separator;
    TTeSpinRange range;
    const char* expected;  // nullptr: refused
  };
  // Whole types round halves to even, so 2.5 gives "2" and -3.5 gives "-4", and hex puts a minus
  // sign before its digits. Floats show exactly the given decimals with the chosen separator, and
  // a value that rounds to zero loses its sign, as with -0.004. At 20 decimals, 1/3 keeps 15
  // significant digits and pads with zeros. Equal limits {5, 5} do not clamp. An infinity clamps
  // to a finite limit or is refused, and an infinite limit refuses. A NaN limit leaves 5 as it is.
  const TCase cases[] = {
      {0, V::vtInteger, 2, u'.', {}, "0"},
      {255, V::vtHex, 2, u'.', {}, "FF"},
      {-255, V::vtHex, 2, u'.', {}, "-FF"},
      {0, V::vtHex, 2, u'.', {}, "0"},
      {1.5, V::vtFloat, 2, u'.', {}, "1.50"},
      {1.5, V::vtFloat, 2, u',', {}, "1,50"},
      {-0.004, V::vtFloat, 2, u'.', {}, "0.00"},
      {-0.005, V::vtFloat, 2, u',', {}, "-0,01"},
      {0.006, V::vtFloat, 2, u'.', {}, "0.01"},
      {9.995, V::vtFloat, 2, u'.', {}, "10.00"},
      {99.96, V::vtFloat, 1, u'.', {}, "100.0"},
      {123.456, V::vtFloat, 0, u',', {}, "123"},
      {1.0 / 3.0, V::vtFloat, 20, u'.', {}, "0.33333333333333300000"},
      {1e20, V::vtFloat, 1, u'.', {}, "100000000000000000000.0"},
      {2.5, V::vtInteger, 2, u'.', {}, "2"},
      {3.5, V::vtInteger, 2, u'.', {}, "4"},
      {-3.5, V::vtInteger, 2, u'.', {}, "-4"},
      // Limits clamp first.
      {250, V::vtInteger, 2, u'.', {0, 100}, "100"},
      {-7, V::vtFloat, 1, u',', {0, 100}, "0,0"},
      {250, V::vtInteger, 2, u'.', {5, 5}, "250"},
      // 64-bit saturation of the whole types.
      {1e30, V::vtInteger, 2, u'.', {}, "9223372036854775807"},
      {-1e30, V::vtInteger, 2, u'.', {}, "-9223372036854775808"},
      {1e30, V::vtHex, 2, u'.', {}, "7FFFFFFFFFFFFFFF"},
      {-1e30, V::vtHex, 2, u'.', {}, "-8000000000000000"},
      // NaN is never a value; infinities clamp or are refused.
      {kNaN, V::vtFloat, 2, u'.', {0, 100}, nullptr},
      {kNaN, V::vtInteger, 2, u'.', {}, nullptr},
      {kInf, V::vtInteger, 2, u'.', {0, 100}, "100"},
      {-kInf, V::vtFloat, 2, u'.', {-1, 100}, "-1.00"},
      {kInf, V::vtFloat, 2, u'.', {}, nullptr},
      {-kInf, V::vtHex, 2, u'.', {}, nullptr},
      {kInf, V::vtInteger, 2, u'.', {0, kInf}, nullptr},
      {5, V::vtInteger, 2, u'.', {kNaN, 3}, "5"},
  };
  for (const TCase& c : cases) {
    // The format is built from type, decimals and separator, in that order.
    const auto text = SpinValueToText(c.x, {c.type, c.decimal, c.separator}, c.range);
    if (!c.expected) {
      // value_or keeps the message printable if a text comes back where none was expected.
      EXPECT_FALSE(text) << c.x << " gave " << Narrow(text.value_or(u""));
    } else {
      // ASSERT rather than EXPECT, because *text below must not be read when the optional is
      // empty.
      ASSERT_TRUE(text) << c.x;
      EXPECT_EQ(Narrow(*text), c.expected) << c.x;
    }
  }
}

TEST(SpinValueTextTest, Reads) {
  struct TCase {
    const char16_t* text;
    V type;
    char16_t separator;
    std::optional<double> expected;
  };
  // Integer texts may carry surrounding spaces and a sign, but no separator or trailing letters,
  // and they must fit int64, so 9223372036854775808 is refused. Hex ignores case, allows $ after
  // the sign and also stops at the int64 top, so 8000000000000000 is refused. Floats accept only
  // the configured separator, which may stand alone beside digits at either end, and an exponent
  // must have digits. Overflowing or underflowing exponents, inf, nan and 0x forms all read as
  // nothing.
  const TCase cases[] = {
      {u"12", V::vtInteger, u'.', 12},
      {u"  -12 ", V::vtInteger, u'.', -12},
      {u"+7", V::vtInteger, u'.', 7},
      {u"", V::vtInteger, u'.', std::nullopt},
      {u"-", V::vtInteger, u'.', std::nullopt},
      {u"1.5", V::vtInteger, u'.', std::nullopt},
      {u"12a", V::vtInteger, u'.', std::nullopt},
      {u"9223372036854775807", V::vtInteger, u'.', 9223372036854775807.0},
      {u"-9223372036854775808", V::vtInteger, u'.', -9223372036854775808.0},
      {u"9223372036854775808", V::vtInteger, u'.', std::nullopt},
      {u"99999999999999999999999", V::vtInteger, u'.', std::nullopt},
      {u"FF", V::vtHex, u'.', 255},
      {u"ff", V::vtHex, u'.', 255},
      {u"-$1f", V::vtHex, u'.', -31},
      {u"$", V::vtHex, u'.', std::nullopt},
      {u"FG", V::vtHex, u'.', std::nullopt},
      {u"8000000000000000", V::vtHex, u'.', std::nullopt},
      {u"1.5", V::vtFloat, u'.', 1.5},
      {u"1,5", V::vtFloat, u',', 1.5},
      {u"1,5", V::vtFloat, u'.', std::nullopt},
      {u"1.5", V::vtFloat, u',', std::nullopt},
      {u"-.5", V::vtFloat, u'.', -0.5},
      {u"5.", V::vtFloat, u'.', 5.0},
      {u"2E3", V::vtFloat, u'.', 2000.0},
      {u"2,5e-1", V::vtFloat, u',', 0.25},
      {u"2e", V::vtFloat, u'.', std::nullopt},
      {u".", V::vtFloat, u'.', std::nullopt},
      {u"1e4000", V::vtFloat, u'.', std::nullopt},
      {u"1e-4000", V::vtFloat, u'.', std::nullopt},
      {u"inf", V::vtFloat, u'.', std::nullopt},
      {u"nan", V::vtFloat, u'.', std::nullopt},
      {u"0x10", V::vtFloat, u'.', std::nullopt},
  };
  for (const TCase& c : cases) {
    const std::u16string text = c.text;
    // The comparison is between optionals, so a nullopt row also fails if a number comes back.
    EXPECT_EQ(SpinTextToValue(text, {c.type, 2, c.separator}), c.expected) << Narrow(text);
  }
}

TEST(SpinValueTextTest, UnreadableTextsGiveTheMinimum) {
  // An unreadable text yields the range's minimum made whole for the type: -2.75 stays -2.75 for
  // floats, truncates to -2 for integers, and 7.9 gives 7 for hex. A readable text outside the
  // range comes back as read: 20 with a maximum of 10.
  EXPECT_EQ(SpinReadValue(u"abc", {V::vtFloat, 2, u'.'}, {-2.75, 10}), -2.75);
  EXPECT_EQ(SpinReadValue(u"abc", {V::vtInteger, 2, u'.'}, {-2.75, 10}), -2.0);
  EXPECT_EQ(SpinReadValue(u"xyz", {V::vtHex, 2, u'.'}, {7.9, 10}), 7.0);
  EXPECT_EQ(SpinReadValue(u"1e4000", {V::vtFloat, 2, u','}, {1, 10}), 1.0);
  EXPECT_EQ(SpinReadValue(u"20", {V::vtInteger, 2, u'.'}, {0, 10}), 20.0);
}

TEST(SpinValueTextTest, WrittenTextsReadBack) {
  // The largest doubles: their 15 digits rounded up would pass the largest
  // double and read back as nothing.
  const double largest = std::numeric_limits<double>::max();
  const double values[] = {0,        1,       -1,       255,     -4096.25, 0.125, 1e15, -123456789.987654321,
                           4.9e-324, 1.7e308, -1e19,    largest, -largest, 1.797693134862315e308};
  // Every value, with both separators and all three types, is written with 3 decimals and no
  // limits, and the text must read back. The whole types write saturated or rounded values, so the
  // check compares the rewritten text rather than the value.
  for (const char16_t separator : {u'.', u','}) {
    for (const double x : values) {
      for (const V type : {V::vtInteger, V::vtHex, V::vtFloat}) {
        const TTeSpinFormat format{type, 3, separator};
        const auto text = SpinValueToText(x, format, {});
        ASSERT_TRUE(text);
        const auto back = SpinTextToValue(*text, format);
        ASSERT_TRUE(back) << Narrow(*text);
        // A value read back writes the very same text.
        EXPECT_EQ(SpinValueToText(*back, format, {}), text) << x;
      }
    }
  }
}

TEST(SpinValueTextTest, WholeIncrements) {
  // 0.4 gives 1 rather than 0, while 2.5 and -3.6 round to 2 and -4. 1e300 saturates at the int64
  // top.
  EXPECT_EQ(SpinWholeIncrement(0.4), 1.0);
  EXPECT_EQ(SpinWholeIncrement(2.5), 2.0);
  EXPECT_EQ(SpinWholeIncrement(-3.6), -4.0);
  EXPECT_EQ(SpinWholeIncrement(1e300), 9223372036854775807.0);
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

TEST(SpinValueTextTest, TypedCharacters) {
  using A = TTeSpinKeyAction;
  struct TCase {
    char16_t c;
    const char16_t* text;
    std::size_t caret;
    TTeSpinTyping typing;
    A action;
    char16_t inserted;
  };
  // Going by the rows: with the third field off, as in locked, a carriage return still passes but
  // digits and backspace are refused. With the fourth field off, as in positive, a minus sign is
  // refused.
  const TTeSpinTyping integer{V::vtInteger, u'.', true, true};
  const TTeSpinTyping positive{V::vtInteger, u'.', true, false};
  const TTeSpinTyping hex{V::vtHex, u'.', true, true};
  const TTeSpinTyping dot{V::vtFloat, u'.', true, true};
  const TTeSpinTyping comma{V::vtFloat, u',', true, true};
  const TTeSpinTyping locked{V::vtFloat, u'.', false, true};
  // Either separator key typed into a float inserts the configured separator, but a second
  // separator is refused. When the existing separator sits just after the caret, typing one steps
  // over it instead. 'e' passes as a hex digit and as a float exponent, but a second exponent is
  // refused. Backspace passes when editing is allowed, and 0x7F is refused.
  const TCase cases[] = {
      {u'7', u"", 0, integer, A::skaInsert, u'7'},
      {u'+', u"", 0, integer, A::skaInsert, u'+'},
      {u'-', u"", 0, integer, A::skaInsert, u'-'},
      {u'-', u"", 0, positive, A::skaRefuse, u'-'},
      {u'.', u"1", 1, integer, A::skaRefuse, u'.'},
      {u'a', u"1", 1, integer, A::skaRefuse, u'a'},
      {u'F', u"F", 1, hex, A::skaInsert, u'F'},
      {u'f', u"F", 1, hex, A::skaInsert, u'f'},
      {u'g', u"F", 1, hex, A::skaRefuse, u'g'},
      {u'e', u"1", 1, hex, A::skaInsert, u'e'},
      {u',', u"1", 1, dot, A::skaInsert, u'.'},
      {u'.', u"1", 1, comma, A::skaInsert, u','},
      {u'.', u"1,5", 3, comma, A::skaRefuse, u'.'},
      {u',', u"1.5", 1, dot, A::skaStepOver, u','},
      {u'e', u"1.5", 3, dot, A::skaInsert, u'e'},
      {u'E', u"1.5e3", 5, dot, A::skaRefuse, u'E'},
      {u'A', u"1", 1, dot, A::skaRefuse, u'A'},
      {u'\b', u"1", 1, integer, A::skaInsert, u'\b'},
      {u'\r', u"1", 1, locked, A::skaInsert, u'\r'},
      {u'\b', u"1", 1, locked, A::skaRefuse, u'\b'},
      {u'5', u"1", 1, locked, A::skaRefuse, u'5'},
      {0x7F, u"1", 1, integer, A::skaRefuse, 0x7F},
  };
  for (const TCase& c : cases) {
    const TTeSpinKey key = SpinTypedChar(c.c, c.text, c.caret, c.typing);
    EXPECT_EQ(key.Action, c.action) << static_cast<int>(c.c) << " in " << Narrow(c.text);
    // Char is checked only for inserts, and it can differ from the key typed, as with the
    // separators.
    if (key.Action == A::skaInsert) EXPECT_EQ(key.Char, c.inserted) << static_cast<int>(c.c);
  }
}

}  // namespace
}  // namespace kestrune
