/*
 * Tests the text description format: ReadTextDescription parses object/end blocks with properties
 * and children into a TDescObject tree, and WriteTextDescription renders a tree back as text with
 * two-space indentation. The cases cover every value syntax, header keywords and flags, the
 * writer's exact layout and line breaking, exact round trips including floats, EReadError messages
 * naming the line for malformed or truncated text, the nesting and node limits, and the writer
 * refusing trees it could not read back.
 */
#include "framework/core/TextDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// Wraps the value as property P of a one-property object F of class T and returns the parsed
// value.
TDescValue ReadPropertyValue(const std::string& valueText) {
  const TDescObject root = ReadTextDescription("object F: T\n  P = " + valueText + "\nend\n");
  EXPECT_EQ(root.Properties.size(), 1u);
  return root.Properties.at(0).Value();
}

struct SyntaxCase {
  const char* text;
  TDescValue expected;
};

TEST(TextDescription, ValueSyntax) {
  // Quotes are doubled inside strings, and pieces join directly or with + across lines; #n adds a
  // code in decimal, or in hex with $. A code above 255 makes every code a character in a wide
  // string stored as UTF-8, and #0233 also reads wide while #233 and #0065 stay 8-bit. Integers
  // are 64-bit and $FFFFFFFFFFFFFFFF wraps to -1. A suffix s, r, d or c, in either case, picks the
  // float kind, none meaning extended, and currency keeps four decimals, so 12.34565c reads as
  // 12.3457.
  const std::vector<SyntaxCase> cases = {
      {"'It''s'", DescString("It's")},
      {"''''", DescString("'")},
      {"''", DescString("")},
      {"'a'#13#10'b'", DescString("a\r\nb")},
      {"'ab' +\n    'cd' + #33", DescString("abcd!")},
      {"#233", DescString("\xE9")},
      {"#$41'b'", DescString("Ab")},
      {"#0233", DescWideString("\xC3\xA9")},
      {"'x'#8364", DescWideString("x\xE2\x82\xAC")},
      {"#233#8364", DescWideString("\xC3\xA9\xE2\x82\xAC")},  // one wide code makes every code a character
      {"#55357#56832", DescWideString("\xF0\x9F\x98\x80")},
      {"'caf\xC3\xA9'", DescWideString("caf\xC3\xA9")},
      {"'caf\xE9'", DescString("caf\xE9")},  // not UTF-8: bytes as they stand
      {"#0065", DescString("A")},
      {"0", DescInt(0)},
      {"-5", DescInt(-5)},
      {"$FF", DescInt(255)},
      {"-$10", DescInt(-16)},
      {"$FFFFFFFFFFFFFFFF", DescInt(-1)},
      {"9223372036854775807", DescInt(INT64_MAX)},
      {"-9223372036854775808", DescInt(INT64_MIN)},
      {"1.5", DescFloat(1.5L, TDescFloatKind::dfkExtended)},
      {"-0.1", DescFloat(-0.1L, TDescFloatKind::dfkExtended)},
      {"1.5e3", DescFloat(1500.0L, TDescFloatKind::dfkExtended)},
      {"25E-1", DescFloat(2.5L, TDescFloatKind::dfkExtended)},
      {"2.5s", DescFloat(2.5L, TDescFloatKind::dfkSingle)},
      {"0.1s", DescFloat(0.1f, TDescFloatKind::dfkSingle)},
      {"5S", DescFloat(5.0L, TDescFloatKind::dfkSingle)},
      {"0.1r", DescFloat(0.1, TDescFloatKind::dfkDouble)},
      {"45000.5d", DescFloat(45000.5L, TDescFloatKind::dfkDate)},
      {"1.5c", DescFloat(1.5L, TDescFloatKind::dfkCurrency)},
      {"12.34565c", DescFloat(123457 / 10000.0L, TDescFloatKind::dfkCurrency)},
      {"-922337203685477.5808c", DescFloat(INT64_MIN / 10000.0L, TDescFloatKind::dfkCurrency)},
      {"True", DescBool(true)},
      {"FALSE", DescBool(false)},
      {"nil", DescNil()},
      {"clRed", DescIdent("clRed")},
      {"Form1.Button1", DescIdent("Form1.Button1")},
      {"[]", DescSet({})},
      {"[ akLeft ,akTop ]", DescSet({"akLeft", "akTop"})},
      {"()", DescList({})},
      {"(\n    1\n    'a'\n    ())", DescList({DescInt(1), DescString("a"), DescList({})})},
      {"{}", DescBinary({})},
      {"{\n    01 02\n    0A0b}", DescBinary({1, 2, 0x0A, 0x0B})},
      {"<>", DescCollection({})},
      {"<\n    item [2]\n      X = 1\n    end\n    item\n    end>",
       DescCollection({DescIndexedItem(2, {DescProperty("X", DescInt(1))}), DescItem({})})},
      {"<item [-1] end>", DescCollection({DescIndexedItem(-1, {})})},
  };
  for (const SyntaxCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadPropertyValue(c.text), c.expected);
  }
}

// Only a keyword at the start of a line opens or closes an object, so end and object followed by =
// are property names. inline and inherited set flags, [n] sets ffChildPos and Position, the name
// before : is optional and may itself be a keyword, keywords ignore case, CR LF ends lines, and a
// leading UTF-8 byte order mark is skipped.
TEST(TextDescription, ObjectHeadersAndLineEnds) {
  const TDescObject root = ReadTextDescription(
      "\xEF\xBB\xBFinherited Form1: TForm1\r\n"
      "  end = 1\r\n"
      "  object = 2\r\n"
      "  inline Frame: TFrame1 [2]\r\n"
      "  end\r\n"
      "  inherited inline TFrame2\r\n"
      "  end\r\n"
      "  inherited inline: TFrame3\r\n"
      "  end\r\n"
      "  OBJECT TPanel\r\n"
      "  END\r\n"
      "end");
  EXPECT_EQ(root.Flags, TFilerFlags{TFilerFlag::ffInherited});
  EXPECT_EQ(root.Name, "Form1");
  EXPECT_EQ(root.ClassName, "TForm1");
  ASSERT_EQ(root.Properties.size(), 2u);
  EXPECT_EQ(root.Properties[0].Name, "end");
  EXPECT_EQ(root.Properties[1].Name, "object");
  ASSERT_EQ(root.Children.size(), 4u);
  EXPECT_EQ(root.Children[0].Flags, (TFilerFlags{TFilerFlag::ffInline, TFilerFlag::ffChildPos}));
  EXPECT_EQ(root.Children[0].Position, 2);
  EXPECT_EQ(root.Children[1].Flags, (TFilerFlags{TFilerFlag::ffInherited, TFilerFlag::ffInline}));
  EXPECT_EQ(root.Children[1].Name, "");
  EXPECT_EQ(root.Children[1].ClassName, "TFrame2");
  EXPECT_EQ(root.Children[2].Flags, TFilerFlags{TFilerFlag::ffInherited});
  EXPECT_EQ(root.Children[2].Name, "inline");
  EXPECT_EQ(root.Children[3].ClassName, "TPanel");
}

// Builds a tree with each value kind plus a positioned child, for the layout and round-trip tests.
TDescObject SampleForm() {
  TDescObject root;
  root.ClassName = "TForm1";
  root.Name = "Form1";
  root.Properties = {
      DescProperty("Caption", DescString("It's\r\n")),
      DescProperty("Font.Name", DescString("Tahoma")),
      DescProperty("Anchors", DescSet({"akLeft", "akTop"})),
      DescProperty("Items", DescList({DescInt(1), DescString("two"), DescFloat(0.5L, TDescFloatKind::dfkSingle)})),
      DescProperty("Glyph.Data", DescBinary({0x0A, 0x0B, 0xFF})),
      DescProperty("Columns", DescCollection({DescItem({DescProperty("Width", DescInt(10))}),
                                          DescIndexedItem(3, {DescProperty("Width", DescInt(-20))})})),
      DescProperty("Title", DescWideString("\xC3\xA9t\xC3\xA9")),
  };
  TDescObject button;
  button.Flags = {TFilerFlag::ffChildPos};
  button.Position = 2;
  button.ClassName = "TButton";
  button.Name = "Button1";
  button.Properties = {DescProperty("Default", DescBool(true))};
  root.Children = {button};
  return root;
}

// Each level indents two more spaces; list, binary and collection contents go one level deeper
// with the closing bracket on their last line. Sets are separated by a comma and a space, control
// codes are written as #n, and the wide title is written as #0233 codes around the quoted ASCII
// run.
TEST(TextDescription, WriterLayout) {
  EXPECT_EQ(WriteTextDescription(SampleForm()),
            "object Form1: TForm1\n"
            "  Caption = 'It''s'#13#10\n"
            "  Font.Name = 'Tahoma'\n"
            "  Anchors = [akLeft, akTop]\n"
            "  Items = (\n"
            "    1\n"
            "    'two'\n"
            "    0.5s)\n"
            "  Glyph.Data = {\n"
            "    0A0BFF}\n"
            "  Columns = <\n"
            "    item\n"
            "      Width = 10\n"
            "    end\n"
            "    item [3]\n"
            "      Width = -20\n"
            "    end>\n"
            "  Title = #0233't'#0233\n"
            "  object Button1: TButton [2]\n"
            "    Default = True\n"
            "  end\n"
            "end\n");
}

TEST(TextDescription, LongStringsAndBinaryBreakIntoLinesAndReadBack) {
  TDescObject root;
  root.ClassName = "T";
  std::string text;
  // Every third character is a quote, so the written text is full of doubled quotes the line
  // breaks must not split.
  for (int i = 0; i < 150; ++i) text += static_cast<char>(i % 3 == 0 ? '\'' : 'a' + i % 26);
  std::vector<std::uint8_t> bytes(70);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  root.Properties = {DescProperty("S", DescString(text)), DescProperty("B", DescBinary(bytes))};
  const std::string written = WriteTextDescription(root);
  std::vector<std::string> lines;
  // Splits the output on LF into lines.
  for (std::size_t start = 0, end; start < written.size(); start = end + 1) {
    end = written.find('\n', start);
    lines.push_back(written.substr(start, end - start));
  }
  // 150 characters in pieces of 64: three lines joined by +.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[1].substr(0, 7), "  S = '");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 2), " +");
  EXPECT_EQ(lines[2].substr(lines[2].size() - 2), " +");
  // The last piece closes with a quote and no +.
  EXPECT_EQ(lines[3].back(), '\'');
  // 70 bytes at 32 a line: 64, 64 and 12 hex digits.
  EXPECT_EQ(lines[4], "  B = {");
  EXPECT_EQ(lines[5].size(), 4 + 64u);
  EXPECT_EQ(lines[6].size(), 4 + 64u);
  EXPECT_EQ(lines[7], "    " + lines[7].substr(4, 12) + "}");
  // The line breaks must not change what is read back.
  EXPECT_EQ(ReadTextDescription(written), root);
}

TEST(TextDescription, WrittenTextReadsBackToTheSameTree) {
  const TDescObject root = SampleForm();
  EXPECT_EQ(ReadTextDescription(WriteTextDescription(root)), root);
}

// Each float kind must survive writing and reading exactly, including extended values near the
// ends of the long double range, the currency maximum and negative zero; signbit is checked
// because EXPECT_EQ does not tell -0.0 from 0.0.
TEST(TextDescription, FloatsReadBackExactly) {
  const std::vector<TDescValue> values = {
      DescFloat(-0.1L, TDescFloatKind::dfkExtended),  DescFloat(1.0L / 3, TDescFloatKind::dfkExtended),
      DescFloat(1e4000L, TDescFloatKind::dfkExtended), DescFloat(-0.0L, TDescFloatKind::dfkExtended),
      DescFloat(1e-4940L, TDescFloatKind::dfkExtended), DescFloat(100.0L, TDescFloatKind::dfkExtended),
      DescFloat(1.0f / 3, TDescFloatKind::dfkSingle),  DescFloat(1.0 / 3, TDescFloatKind::dfkDouble),
      DescFloat(1e300, TDescFloatKind::dfkDate),       DescFloat(INT64_MAX / 10000.0L, TDescFloatKind::dfkCurrency),
      DescFloat(0, TDescFloatKind::dfkCurrency),
  };
  for (const TDescValue& v : values) {
    TDescObject root;
    root.ClassName = "T";
    root.Properties = {DescProperty("F", v)};
    const std::string text = WriteTextDescription(root);
    SCOPED_TRACE(text);
    const TDescValue back = ReadTextDescription(text).Properties[0].Value();
    EXPECT_EQ(back, v);
    EXPECT_EQ(std::signbit(back.Float), std::signbit(v.Float));
  }
}

// Malformed input and the line number its error message must name.
struct BadCase {
  const char* text;
  int line;
};

TEST(TextDescription, MalformedTextIsAReadErrorNamingTheLine) {
  // The named line is where the reader meets the fault: an unclosed quote is reported on its own
  // line, while an unclosed list or binary, a dangling + or a missing value is reported on the
  // next line; a missing end is reported on the last line. Other rows cover odd or non-hex binary
  // digits, bad sets, numbers out of range for int64, float or currency, a # code above 65535 or
  // without digits, a second root object, a bad position, non-UTF-8 bytes mixed with a wide code,
  // a.. b, and a class name starting with a digit.
  const std::vector<BadCase> cases = {
      {"", 1},
      {"object", 1},
      {"thing F: T\nend", 1},
      {"object F: T\n  P = 'abc\nend", 2},
      {"object F: T\n  P = 1", 2},
      {"object F: T\n\n  P = 12abc\nend", 3},
      {"object F: T\n  P = 1.5x\nend", 2},
      {"object F: T\n  P = #70000\nend", 2},
      {"object F: T\n  P = #\nend", 2},
      {"object F: T\n  P = {ABC}\nend", 2},
      {"object F: T\n  P = {AG}\nend", 2},
      {"object F: T\n  P = {AB\nend", 3},
      {"object F: T\n  P = [a,]\nend", 2},
      {"object F: T\n  P = [a b]\nend", 2},
      {"object F: T\n  P = (1\nend", 3},
      {"object F: T\n  P = <thing end>\nend", 2},
      {"object F: T\n  P = 'a' +\nend", 3},
      {"object F: T\n  P = 9223372036854775808\nend", 2},
      {"object F: T\n  P = $10000000000000000\nend", 2},
      {"object F: T\n  P = 1e99999\nend", 2},
      {"object F: T\n  P = 922337203685477.5808c\nend", 2},
      {"object F: T\n  P = 1e30c\nend", 2},
      {"object F: T\n  P\nend", 3},
      {"object F: T\n  P = \nend", 3},
      {"object F: T\n  P = 1\nend\nobject G: T\nend", 4},
      {"object F: T [x]\nend", 1},
      {"object F: T\n  P = 'caf\xE9'#8364\nend", 2},
      {"object F: T\n  P = a..b\nend", 2},
      {"object F: 1T\nend", 1},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadTextDescription(c.text);
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      // Only the "line n:" part of the message is checked.
      EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line) + ":"), std::string::npos) << e.what();
    }
  }
}

// Every proper prefix, down to the empty text, must fail rather than yield a partial tree; the
// loop stops short of the prefix that drops only the final newline.
TEST(TextDescription, EveryTruncationIsAReadError) {
  const std::string full = WriteTextDescription(SampleForm());
  for (std::size_t n = 0; n + 1 < full.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(ReadTextDescription(full.substr(0, n)), EReadError);
  }
}

// Builds levels opening brackets followed by as many closing ones.
std::string NestedLists(int levels) { return std::string(static_cast<std::size_t>(levels), '(') + std::string(static_cast<std::size_t>(levels), ')'); }

// Builds levels nested unnamed objects of class T.
std::string NestedObjects(int levels) {
  std::string s;
  for (int i = 0; i < levels; ++i) s += "object T\n";
  for (int i = 0; i < levels; ++i) s += "end\n";
  return s;
}

// Lists inside the root's property fit only kMaxDescriptionDepth - 1 deep, one less than bare
// objects, which fit kMaxDescriptionDepth deep; 100000 levels must also end in EReadError.
TEST(TextDescription, NestingIsCappedAtTheDescriptionDepth) {
  EXPECT_NO_THROW(ReadPropertyValue(NestedLists(kMaxDescriptionDepth - 1)));
  EXPECT_THROW(ReadPropertyValue(NestedLists(kMaxDescriptionDepth)), EReadError);
  EXPECT_THROW(ReadPropertyValue(NestedLists(100000)), EReadError);
  EXPECT_NO_THROW(ReadTextDescription(NestedObjects(kMaxDescriptionDepth)));
  EXPECT_THROW(ReadTextDescription(NestedObjects(kMaxDescriptionDepth + 1)), EReadError);
  std::string collections = "<item P = ";
  for (int i = 1; i < kMaxDescriptionDepth; ++i) collections += "<item P = ";
  EXPECT_THROW(ReadPropertyValue(collections), EReadError);
}

TEST(TextDescription, TheTreeIsBoundedByTheNodeBudget) {
  // The root object and the property's list take two nodes.
  auto listOf = [](std::int64_t n) {
    std::string text = "(";
    for (std::int64_t i = 0; i < n; ++i) text += "nil ";
    return text + ")";
  };
  // With room nils the list fills the budget exactly, and one more node is refused.
  const std::int64_t room = kMaxDescriptionNodes - 2;
  EXPECT_EQ(ReadPropertyValue(listOf(room)).List.size(), static_cast<std::size_t>(room));
  EXPECT_THROW(ReadPropertyValue(listOf(room + 1)), EReadError);
}

// An object with no properties is written, but a property name with a space, an identifier value
// with spaces or a NaN float throws EWriteError.
TEST(TextDescription, WriterRefusesWhatCannotBeReadBack) {
  TDescObject root;
  root.ClassName = "T";
  EXPECT_NO_THROW(WriteTextDescription(root));
  root.Properties = {DescProperty("a b", DescInt(1))};
  EXPECT_THROW(WriteTextDescription(root), EWriteError);
  root.Properties = {DescProperty("P", DescIdent("not an identifier"))};
  EXPECT_THROW(WriteTextDescription(root), EWriteError);
  root.Properties = {DescProperty("P", DescFloat(std::numeric_limits<long double>::quiet_NaN(), TDescFloatKind::dfkExtended))};
  EXPECT_THROW(WriteTextDescription(root), EWriteError);
}

}  // namespace
}  // namespace kestrune
