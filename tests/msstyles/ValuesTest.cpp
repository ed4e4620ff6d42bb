/*
 * Tests the free helpers that parse msstyles values. A tokenizer splits a value at separators, and
 * converters read margins, colours, integers, points, booleans, enumerated words, fonts and image
 * file names. Integer, point, colour and font parsing raise EConvertError on text that is not a
 * number. Word parsers map unknown words to a fixed fallback, and margins fall back to zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Exceptions.h"
#include "themes/msstyles/MsStylesValues.h"

namespace kestrune {
namespace {

TEST(MsStylesValues, TokensStopAtEachSeparatorAndTwoInARowGiveAnEmptyToken) {
  // NextValueToken consumes rest in place. The blank ends "255", the comma right after it yields
  // an empty token, and then "0" is read.
  std::string_view rest = "255 ,0";
  EXPECT_EQ(NextValueToken(rest), "255");
  EXPECT_EQ(NextValueToken(rest), "");
  EXPECT_EQ(NextValueToken(rest), "0");
  EXPECT_TRUE(rest.empty());
  // '(', ')', ':', ';' and '=' also separate tokens; "))" yields one empty token between them.
  rest = "a(b))c:d;e=f";
  for (std::string_view expected : {"a", "b", "", "c", "d", "e", "f"}) EXPECT_EQ(NextValueToken(rest), expected);
}

TEST(MsStylesValues, AValueOfAnyLengthParses) {
  std::string value;
  // The value holds 1000 repeats of "12, " and then "7", far more tokens than four, and margins
  // still read 12 on every side.
  for (int i = 0; i < 1000; ++i) value += "12, ";
  value += "7";
  std::string_view rest = value;
  int count = 0;
  std::string_view last;
  while (!rest.empty()) {
    last = NextValueToken(rest);
    ++count;
  }
  EXPECT_EQ(last, "7");
  EXPECT_GT(count, 1000);
  EXPECT_EQ(ParseMsMargins(value), (TmsuxMargins{12, 12, 12, 12}));
}

TEST(MsStylesValues, Margins) {
  struct Case {
    const char* text;
    TmsuxMargins expected;
  } cases[] = {
      {"15, 1, 14, 1", {15, 1, 14, 1}},
      {" 3 4 5 6 ", {3, 4, 5, 6}},
      {"15, 1, 14", {}},
      {"1, x, 2, 3", {}},
      {"", {}},
  };
  // Three values, a non-number or empty text each give zero margins rather than throwing.
  for (const Case& c : cases) EXPECT_EQ(ParseMsMargins(c.text), c.expected) << c.text;
}

TEST(MsStylesValues, ColoursClampEachComponentAndCountAbsentOnesAsZero) {
  struct Case {
    const char* text;
    TColor expected;
  } cases[] = {
      {"255 255 255", 0xFFFFFF},
      {"255 255", 0x00FFFF},
      {"1 2 3", 0x030201},
      {"256 0 0", 0x0000FF},
      {"0 300 0", 0x00FF00},
      {"-5 0 999", 0xFF0000},
      {"", 0},
  };
  // Each component is clamped to 0..255 and placed from the low byte up, so "-5 0 999" gives 0 and
  // 255, i.e. 0xFF0000. Missing components count as 0, as "255 255" gives 0x00FFFF.
  for (const Case& c : cases) EXPECT_EQ(ParseMsColor(c.text), c.expected) << c.text;
  EXPECT_THROW(ParseMsColor("red 0 0"), EConvertError);
}

TEST(MsStylesValues, IntegersPointsAndBooleans) {
  // Integers may have surrounding blanks, but "4x" and "" throw.
  EXPECT_EQ(ParseMsInteger(" 42 "), 42);
  EXPECT_EQ(ParseMsInteger("-3"), -3);
  EXPECT_THROW(ParseMsInteger("4x"), EConvertError);
  EXPECT_THROW(ParseMsInteger(""), EConvertError);
  EXPECT_EQ(ParseMsPoint("2, -1").X, 2);
  EXPECT_EQ(ParseMsPoint("2, -1").Y, -1);
  // A point needs two values; "2" alone throws.
  EXPECT_THROW(ParseMsPoint("2"), EConvertError);
  // Only "true" in any case, "1" and "Yes" count as true; "2" and "on" are false.
  for (const char* yes : {"true", "TRUE", "1", "Yes"}) EXPECT_TRUE(ParseMsBool(yes)) << yes;
  for (const char* no : {"false", "0", "2", "", "on"}) EXPECT_FALSE(ParseMsBool(no)) << no;
}

TEST(MsStylesValues, WordsCompareIgnoringCase) {
  // Words compare ignoring case and surrounding blanks. An unknown word gives a fixed fallback per
  // type: btUnset, stTile, ilVertical and caLeft in these cases.
  EXPECT_EQ(ParseMsBgType("imagefile"), TmsuxBgType::btImageFile);
  EXPECT_EQ(ParseMsBgType(" ImageFile "), TmsuxBgType::btImageFile);
  EXPECT_EQ(ParseMsBgType("Image"), TmsuxBgType::btUnset);
  EXPECT_EQ(ParseMsBgType("BorderFill"), TmsuxBgType::btBorderFill);
  EXPECT_EQ(ParseMsBgType("none"), TmsuxBgType::btNone);
  EXPECT_EQ(ParseMsSizingType("TrueSize"), TmsuxSizingType::stTrueSize);
  EXPECT_EQ(ParseMsSizingType("BorderStretchClientTile"), TmsuxSizingType::stBorderStretchClientTile);
  EXPECT_EQ(ParseMsSizingType("odd"), TmsuxSizingType::stTile);
  EXPECT_EQ(ParseMsImageLayout("Horizontal"), TmsuxImageLayout::ilHorizontal);
  EXPECT_EQ(ParseMsImageLayout("anything"), TmsuxImageLayout::ilVertical);
  EXPECT_EQ(ParseMsImageSelectType("Dpi"), TmsuxImageSelectType::isDpi);
  // "size, 3" is judged by its first token.
  EXPECT_EQ(ParseMsImageSelectType("size, 3"), TmsuxImageSelectType::isSize);
  EXPECT_EQ(ParseMsImageSelectType("none"), TmsuxImageSelectType::isNone);
  EXPECT_EQ(ParseMsGlyphType("ImageGlyph"), TmsuxGlyphType::gtImageGlyph);
  EXPECT_EQ(ParseMsContentAlignment("Center"), TmsuxContentAlignment::caCenter);
  EXPECT_EQ(ParseMsContentAlignment("middle"), TmsuxContentAlignment::caLeft);
  EXPECT_EQ(ParseMsTextShadowType("Continuous"), TmsuxTextShadowType::tsContinuous);
}

TEST(MsStylesValues, FontStyleFieldsCountWhenNotEmpty) {
  // Style flags follow field position, not the word: a non-empty third field sets the first flag
  // whether it says "Bold" or "Italic". In "Arial, 9, , x, , y" the fourth and sixth fields set
  // the second and fourth flags. A name alone throws.
  EXPECT_EQ(ParseMsFont("Tahoma, 8, Bold"), (TmsuxFontSpec{"Tahoma", 8, true, false, false, false}));
  EXPECT_EQ(ParseMsFont("Tahoma, 8, Italic"), (TmsuxFontSpec{"Tahoma", 8, true, false, false, false}));
  EXPECT_EQ(ParseMsFont("Arial, 9, , x, , y"), (TmsuxFontSpec{"Arial", 9, false, true, false, true}));
  EXPECT_THROW(ParseMsFont("Arial"), EConvertError);
}

TEST(MsStylesValues, ImageFileToBitmapName) {
  // The backslash and the dot before "bmp" become underscores, and the case is kept.
  EXPECT_EQ(ImageFileToBitmapName("Default\\Button.bmp"), "Default_Button_bmp");
  EXPECT_EQ(ImageFileToBitmapName("a.B"), "a.B");  // a "." needs one more character after the "b"
  EXPECT_EQ(ImageFileToBitmapName("x.png"), "x.png");    // only a "." before "b" changes
  EXPECT_EQ(ImageFileToBitmapName("a.bmp.bmp"), "a_bmp_bmp");
}

}  // namespace
}  // namespace kestrune
