/*
 * Table-driven gtest cases for the string helpers: ASCII-only case folding and comparison,
 * trimming, StringReplace flags, checked 32- and 64-bit integer parsing, path splitting, UTF-8,
 * UTF-16 and 8-bit code page conversion, case-insensitive text maps and line splitting. Each
 * parameter struct holds one input with all its expected outputs, and the TEST_P body runs every
 * related function against it, so one row checks Trim, TrimLeft and TrimRight together. Failed
 * number parsing is expected to raise EConvertError, while malformed Unicode is expected to turn
 * into replacement characters rather than throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"

using namespace kestrune;

namespace {
TEST(StrUtils, CompareTextIgnoresAsciiCaseOnly) {
  EXPECT_TRUE(SameText("Window.Caption", "WINDOW.caption"));
  EXPECT_FALSE(SameText("abc", "abcd"));
  // Case is ignored, so 'a' against 'b' decides and the result is negative even though 'B'
  // precedes 'a' byte-wise.
  EXPECT_LT(CompareText("apple", "Banana"), 0);
  EXPECT_GT(CompareText("b", "A"), 0);
  // The first two letters compare equal, so the shorter string is the lesser one.
  EXPECT_LT(CompareText("ab", "ABC"), 0);
  // The letters '[' .. '`' sort after upper case but before lower case byte-wise;
  // ignoring case compares them against the upper-case form.
  EXPECT_GT(CompareText("_", "a"), 0);
  // Bytes above 127 are not letters: no locale folding.
  EXPECT_FALSE(SameText("\xC4", "\xE4"));
  // Only a-z change; the hyphen and the byte above 127 pass through as they are.
  EXPECT_EQ(UpperCase("a-z\xE4"), "A-Z\xE4");
  EXPECT_EQ(LowerCase("MiXeD 1"), "mixed 1");
}

// One trim input with the expected results of Trim, TrimLeft and TrimRight.
struct TrimCase {
  std::string in, both, left, right;
};

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, StripsEveryCodeUpToTheSpace) {
  const TrimCase& t = GetParam();
  EXPECT_EQ(Trim(t.in), t.both);
  EXPECT_EQ(TrimLeft(t.in), t.left);
  EXPECT_EQ(TrimRight(t.in), t.right);
}

// Codes 0 through 32 count as blanks, so an embedded NUL and 0x1F are stripped from the ends,
// while 0x7F and bytes above 127 stay. The third row is built with an explicit length so its
// leading NUL is part of the string.
INSTANTIATE_TEST_SUITE_P(Cases, TrimTest,
                         ::testing::Values(TrimCase{"", "", "", ""}, TrimCase{" \t\r\n", "", "", ""},
                                           TrimCase{std::string("\0\x01 a b\x1F\x20", 8), "a b", "a b\x1F\x20", std::string("\0\x01 a b", 6)},
                                           TrimCase{"\x7F" "x\x7F", "\x7F" "x\x7F", "\x7F" "x\x7F", "\x7F" "x\x7F"},
                                           TrimCase{"\xA0x", "\xA0x", "\xA0x", "\xA0x"},
                                           TrimCase{"\r\n3.2\r\n", "3.2", "3.2\r\n", "\r\n3.2"}));

// StringReplace input, search text, replacement, flags and expected result.
struct ReplaceCase {
  std::string s, from, to;
  TReplaceFlags flags;
  std::string expected;
};

class StringReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(StringReplaceTest, Replaces) {
  const ReplaceCase& t = GetParam();
  EXPECT_EQ(StringReplace(t.s, t.from, t.to, t.flags), t.expected);
}

using F = TReplaceFlag;
// Without rfReplaceAll only the first match is replaced, and without rfIgnoreCase matching is
// exact. An empty search text leaves the input unchanged, and an empty replacement deletes the
// match.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringReplaceTest,
    ::testing::Values(ReplaceCase{"a = b = c", " = ", "=", {}, "a=b = c"},
                      ReplaceCase{"a = b = c", " = ", "=", {F::rfReplaceAll}, "a=b=c"},
                      ReplaceCase{"Ab aB ab", "ab", "x", {F::rfReplaceAll}, "Ab aB x"},
                      ReplaceCase{"Ab aB ab", "ab", "x", {F::rfReplaceAll, F::rfIgnoreCase}, "x x x"},
                      ReplaceCase{"Ab aB ab", "AB", "x", {F::rfIgnoreCase}, "x aB ab"},
                      // The replacement is not searched again.
                      ReplaceCase{"aaa", "a", "aa", {F::rfReplaceAll}, "aaaaaa"},
                      ReplaceCase{"abc", "", "x", {F::rfReplaceAll}, "abc"},
                      ReplaceCase{"", "a", "x", {F::rfReplaceAll}, ""},
                      ReplaceCase{"xyz", "xyz", "", {F::rfReplaceAll}, ""}));

// Parse input, whether it should parse, and the expected value when it does.
struct IntCase {
  std::string text;
  bool valid;
  int value;
};

class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

// Each row runs both forms: StrToInt throws EConvertError on exactly the inputs for which
// StrToIntDef returns the default -77.
TEST_P(StrToIntTest, ParsesOrRefuses) {
  const IntCase& t = GetParam();
  if (t.valid) {
    EXPECT_EQ(StrToInt(t.text), t.value);
  } else {
    EXPECT_THROW(StrToInt(t.text), EConvertError);
  }
  EXPECT_EQ(StrToIntDef(t.text, -77), t.valid ? t.value : -77);
}

// Leading spaces and a sign are accepted, and $ or 0x marks hex, so $1F is 31 and -$10 is -16.
// Values outside the 32-bit range, empty or prefix-only text, trailing letters or spaces, decimals
// and a leading tab are refused. The minimum is written as -2147483647 - 1 because the literal
// 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTest,
                         ::testing::Values(IntCase{"0", true, 0}, IntCase{"42", true, 42}, IntCase{"  -17", true, -17},
                                           IntCase{"+8", true, 8}, IntCase{"$1F", true, 31}, IntCase{"0xff", true, 255},
                                           IntCase{"-$10", true, -16}, IntCase{"2147483647", true, 2147483647},
                                           IntCase{"-2147483648", true, -2147483647 - 1},
                                           IntCase{"2147483648", false, 0}, IntCase{"-2147483649", false, 0},
                                           IntCase{"99999999999999999999999", false, 0}, IntCase{"", false, 0},
                                           IntCase{"-", false, 0}, IntCase{"$", false, 0}, IntCase{"0x", false, 0},
                                           IntCase{"12a", false, 0}, IntCase{"1 ", false, 0}, IntCase{"1.5", false, 0},
                                           IntCase{"\t1", false, 0}));

// StrToInt64 covers the whole signed 64-bit range in decimal and in hex, and refuses one past the
// maximum or a 17-digit hex value. IntToHex pads to the digit count asked for but never cuts a
// longer value.
TEST(StrUtils, Int64AndTextBackAgree) {
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(StrToInt64("$7FFFFFFFFFFFFFFF"), INT64_MAX);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(StrToInt(IntToStr(-123456)), -123456);
  EXPECT_EQ(IntToHex(0x7F007F, 8), "007F007F");
  EXPECT_EQ(IntToHex(0xABCDEF, 2), "ABCDEF");
}

struct PathCase {
  std::string name, path, file, ext, changed;  // changed: ChangeFileExt(name, ".ver")
};

class PathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTest, SplitsNames) {
  const PathCase& t = GetParam();
  EXPECT_EQ(ExtractFilePath(t.name), t.path);
  EXPECT_EQ(ExtractFileName(t.name), t.file);
  EXPECT_EQ(ExtractFileExt(t.name), t.ext);
  EXPECT_EQ(ChangeFileExt(t.name, ".ver"), t.changed);
}

// The extension is the text after the last dot of the file name only, so a dot in a folder name
// does not count, and ChangeFileExt replaces just that last extension or appends when there is
// none. Backslash and slash both end a folder, and a drive colon ends the path part too.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathTest,
    ::testing::Values(PathCase{"C:\\Suite\\kestrune.exe", "C:\\Suite\\", "kestrune.exe", ".exe", "C:\\Suite\\kestrune.ver"},
                      PathCase{"/opt/suite/tool", "/opt/suite/", "tool", "", "/opt/suite/tool.ver"},
                      PathCase{"C:name.a.b", "C:", "name.a.b", ".b", "C:name.a.ver"},
                      PathCase{"dir.d\\file", "dir.d\\", "file", "", "dir.d\\file.ver"},
                      PathCase{"", "", "", "", ".ver"}, PathCase{"a\\", "a\\", "", "", "a\\.ver"}));

// A trailing backslash or slash is kept as is; otherwise the PathDelim constant is appended.
TEST(StrUtils, TrailingPathDelimiter) {
  EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\Suite\\"), "C:\\Suite\\");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp/"), "/tmp/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("dir"), std::string("dir") + PathDelim);
  EXPECT_EQ(ExcludeTrailingPathDelimiter("dir\\"), "dir");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("dir"), "dir");
}

// The expected text shows the last character as U+1F600, outside the 16-bit range, so the round
// trip checks surrogate pair handling in both directions.
TEST(StrUtils, Utf8AndUtf16RoundTrip) {
  const std::string text = "Kestrune \xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";  // a-umlaut, euro, emoji
  const std::u16string wide = Utf8ToUtf16(text);
  EXPECT_EQ(wide, u"Kestrune \u00E4\u20AC\U0001F600");
  EXPECT_EQ(Utf16ToUtf8(wide), text);
}

struct BadUtf8Case {
  std::string bytes;
  std::u16string expected;
};

class BadUtf8Test : public ::testing::TestWithParam<BadUtf8Case> {};

TEST_P(BadUtf8Test, BecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16(GetParam().bytes), GetParam().expected);
}

// A truncated sequence becomes a single U+FFFD, while the overlong, surrogate and four-byte cases
// give one U+FFFD per byte. A stray continuation byte, or a lead byte followed by ASCII, costs one
// replacement and the next character survives.
INSTANTIATE_TEST_SUITE_P(Cases, BadUtf8Test,
                         ::testing::Values(BadUtf8Case{"\xC3", u"\uFFFD"},                 // truncated
                                           BadUtf8Case{"a\xE2\x82", u"a\uFFFD"},           // truncated, 3 bytes
                                           BadUtf8Case{"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong
                                           BadUtf8Case{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // surrogate
                                           BadUtf8Case{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           BadUtf8Case{"\x80x", u"\uFFFDx"}, BadUtf8Case{"\xE2(", u"\uFFFD("}));

// Unpaired high and low surrogates each become the replacement character, and the letters around
// them are kept.
TEST(StrUtils, LoneSurrogatesBecomeReplacementCharacters) {
  const std::u16string lone{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
  EXPECT_EQ(Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}
// Some bytes in the 0x80-0x9F range map to characters beyond Latin-1, as the expected text shows.
// All 256 bytes survive the round trip, and a character the code page lacks becomes one '?', so a
// surrogate pair also yields a single '?'.
TEST(StrUtils, WesternCodePageConvertsEveryByteBothWays) {
  EXPECT_EQ(AnsiToUtf16("a\x80\xE4\x9F"), u"a\u20AC\u00E4\u0178");
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(all)), all);
  EXPECT_EQ(Utf16ToAnsi(u"\u2013x\u4E00\U0001F600"), "\x96x??");
}
// TTextHash and the map's key comparison ignore ASCII case, so a string_view lookup in any case
// finds the entry, emplace of BUTTON is refused as a duplicate of Button, and a longer name still
// misses.
TEST(StrUtils, TextMapsFindNamesIgnoringCase) {
  TTextMap<int> map{{"Window.Caption", 1}, {"Button", 2}};
  EXPECT_EQ(TTextHash{}("WINDOW.caption"), TTextHash{}("window.CAPTION"));
  const std::string_view lookup = "wInDoW.cApTiOn";
  ASSERT_NE(map.find(lookup), map.end());
  EXPECT_EQ(map.find(lookup)->second, 1);
  EXPECT_FALSE(map.emplace("BUTTON", 3).second);
  EXPECT_EQ(map.find("Buttons"), map.end());
}
}  // namespace

namespace {

// Lines split the same way in 8-bit and UTF-16 text.
TEST(StrUtils, ForEachLineSplitsBothKindsOfText) {
  // Each case holds a text and its expected lines; the same text is split as 8-bit and, after
  // AnsiToUtf16, as UTF-16.
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"end\r\n", {"end"}},
      {"\n\nx", {"", "", "x"}},
      {"cr\r\r\nlf", {"cr", "", "lf"}},
      {"a\rb\rc\nd\n\re", {"a", "b", "c", "d", "", "e"}},
      {"x\n\r\ny\r", {"x", "", "y"}},
      {"\r\n\r\n", {"", ""}},
  };
  // CR LF, lone LF and lone CR each end a line, LF followed by CR ends two, and a final line end
  // adds no empty line, so empty text gives no lines.
  for (const Case& c : cases) {
    std::vector<std::string> narrow;
    ForEachLine(c.text, [&](std::string_view line) { narrow.emplace_back(line); });
    EXPECT_EQ(narrow, c.lines) << c.text;
    std::vector<std::string> wide;
    ForEachLine(AnsiToUtf16(c.text), [&](std::u16string_view line) { wide.push_back(Utf16ToAnsi(line)); });
    EXPECT_EQ(wide, c.lines) << c.text;
  }
  std::vector<std::u16string> lines;
  // A surrogate pair stays whole inside its line.
  ForEachLine(std::u16string(u"\u65E5\u672C\r\n\U0001F600"), [&](std::u16string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"\u65E5\u672C", u"\U0001F600"}));
}

}  // namespace
