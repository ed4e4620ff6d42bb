/*
 * Checks the reader and writer of a binary object description: a tree of objects with class, name,
 * flags, properties and children, whose property values each start with a tag byte. Small helpers
 * build expected streams by hand (raw text bytes, one-byte-length strings, and a whole root object
 * holding one property P around given value bytes), and the tests compare the writer's output with
 * them, read them back and check that writing what was read gives the same bytes. Later tests hold
 * both sides to their limits: exact floating encodings, depth and node caps, every truncation and
 * a list of malformed inputs must raise EReadError, and the writer must refuse with EWriteError
 * what the reader would not accept.
 */
#include "framework/core/BinaryDescription.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kestrune {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the left side by value so it can be appended to and returned without touching the caller's
// vector.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The text's bytes only, with no length and no terminator.
Bytes Str(std::string_view s) { return Bytes(s.begin(), s.end()); }
// The length is a single byte, so this form suits only texts of at most 255 bytes.
Bytes Short(std::string_view s) { return Bytes{static_cast<std::uint8_t>(s.size())} + Str(s); }

// Serialises the whole tree, signature included, into a fresh memory stream and returns its bytes.
Bytes Write(const TDescObject& root) {
  TMemoryStream out;
  WriteBinaryDescription(out, root);
  return out.Bytes();
}

// Reads from a view over the vector's data, which stays alive for the whole call.
TDescObject Read(const Bytes& bytes) {
  TReadOnlyMemoryStream in(bytes.data(), bytes.size());
  return ReadBinaryDescription(in);
}

// Builds the same object that OnePropertyStream describes, so a value and its expected bytes can
// be compared through the full stream.
TDescObject OneProperty(TDescValue value) {
  TDescObject root;
  root.ClassName = "TForm";
  root.Name = "Form1";
  root.Properties.push_back(DescProperty("P", std::move(value)));
  return root;
}

// The stream of OneProperty around the given value bytes.
Bytes OnePropertyStream(const Bytes& value) {
  // The first closing zero ends the property list and the second the children list, in the same
  // order ObjectFlagsAndChildren spells out.
  return Str("TPF0") + Short("TForm") + Short("Form1") + Short("P") + value + Bytes{0, 0};
}

// A wide string as a caller may build it, without the readers' normalising.
TDescValue AsciiWide() {
  // Starts as a wide-string value and then has its text replaced by plain ASCII; the golden table
  // expects the writer to store it in the 8-bit string form.
  TDescValue d = DescWideString("\xC3\xA9");
  d.Text = "ab";
  return d;
}

// A value and the exact bytes the writer must produce for it, tag included.
struct GoldenCase {
  const char* name;
  TDescValue value;
  Bytes stored;
};

std::vector<GoldenCase> GoldenCases() {
  // 256 bytes is one more than the 255 that the short form's one-byte length holds, so this case
  // must take the long-string form.
  const std::string longText(256, 'x');
  // The integer cases sit on each side of every width boundary, so the writer must pick the
  // narrowest form that holds the value.
  return {
      {"int8 zero", DescInt(0), {2, 0}},
      {"int8 max", DescInt(127), {2, 0x7F}},
      {"int8 min", DescInt(-128), {2, 0x80}},
      {"int16 above int8", DescInt(128), {3, 0x80, 0}},
      {"int16 below int8", DescInt(-129), {3, 0x7F, 0xFF}},
      {"int16 max", DescInt(32767), {3, 0xFF, 0x7F}},
      {"int32 above int16", DescInt(32768), {4, 0, 0x80, 0, 0}},
      {"int32 below int16", DescInt(-32769), {4, 0xFF, 0x7F, 0xFF, 0xFF}},
      {"int32 max", DescInt(INT32_MAX), {4, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"int32 min", DescInt(INT32_MIN), {4, 0, 0, 0, 0x80}},
      {"int64 above int32", DescInt(std::int64_t{INT32_MAX} + 1), {19, 0, 0, 0, 0x80, 0, 0, 0, 0}},
      {"int64 min", DescInt(INT64_MIN), {19, 0, 0, 0, 0, 0, 0, 0, 0x80}},
      {"short string", DescString("ab"), {6, 2, 'a', 'b'}},
      {"empty string", DescString(""), {6, 0}},
      {"string of 255 bytes", DescString(std::string(255, 'y')), Bytes{6, 255} + Str(std::string(255, 'y'))},
      {"long string", DescString(longText), Bytes{12, 0, 1, 0, 0} + Str(longText)},
      {"8-bit string keeps its bytes", DescString("\xE9"), {6, 1, 0xE9}},
      {"wide string", DescWideString("\xC3\xA9\xE2\x82\xAC"), {18, 2, 0, 0, 0, 0xE9, 0, 0xAC, 0x20}},
      {"wide string beyond the basic plane", DescWideString("\xF0\x9F\x98\x80"), {18, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}},
      {"ASCII wide string as 8-bit", AsciiWide(), {6, 2, 'a', 'b'}},
      {"identifier", DescIdent("clRed"), Bytes{7} + Short("clRed")},
      {"dotted identifier", DescIdent("Form1.Button1"), Bytes{7} + Short("Form1.Button1")},
      {"identifier spelled true", DescIdent("true"), {9}},
      {"false", DescBool(false), {8}},
      {"true", DescBool(true), {9}},
      {"nil", DescNil(), {13}},
      {"set", DescSet({"akLeft", "akTop"}), Bytes{11} + Short("akLeft") + Short("akTop") + Bytes{0}},
      {"empty set", DescSet({}), {11, 0}},
      {"binary", DescBinary({1, 0xFF}), {10, 2, 0, 0, 0, 1, 0xFF}},
      {"empty binary", DescBinary({}), {10, 0, 0, 0, 0}},
      {"list", DescList({DescInt(1), DescString("a")}), {1, 2, 1, 6, 1, 'a', 0}},
      {"empty list", DescList({}), {1, 0}},
      {"nested collections",
       DescCollection({DescItem({DescProperty("X", DescInt(1))}),
                   DescIndexedItem(3, {DescProperty("Y", DescCollection({DescItem({})}))})}),
       Bytes{14, 1} + Short("X") + Bytes{2, 1, 0} +               // item without index
           Bytes{2, 3, 1} + Short("Y") + Bytes{14, 1, 0, 0, 0} +  // item [3] holding a collection
           Bytes{0}},
      {"extended 1.5", DescFloat(1.5L, TDescFloatKind::dfkExtended), {5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}},
      {"extended -0.1", DescFloat(-0.1L, TDescFloatKind::dfkExtended),
       {5, 0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0xBF}},
      {"extended zero", DescFloat(0.0L, TDescFloatKind::dfkExtended), {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"extended negative zero", DescFloat(-0.0L, TDescFloatKind::dfkExtended), {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
      {"single", DescFloat(1.5L, TDescFloatKind::dfkSingle), {15, 0, 0, 0xC0, 0x3F}},
      {"double", DescFloat(1.5L, TDescFloatKind::dfkDouble), {21, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
      {"date", DescFloat(-2.25L, TDescFloatKind::dfkDate), {17, 0, 0, 0, 0, 0, 0, 0x02, 0xC0}},
      {"currency", DescFloat(1.5L, TDescFloatKind::dfkCurrency), {16, 0x98, 0x3A, 0, 0, 0, 0, 0, 0}},
  };
}

TEST(BinaryDescription, ValuesHaveTheirStoredBytesAndReadBack) {
  for (const GoldenCase& c : GoldenCases()) {
    SCOPED_TRACE(c.name);
    const Bytes stream = OnePropertyStream(c.stored);
    // The writer's bytes must match the hand-built stream exactly, not just read back equal.
    EXPECT_EQ(Write(OneProperty(c.value)), stream);
    // Reading gives back a tree that writes the same bytes again.
    EXPECT_EQ(Write(Read(stream)), stream);
  }
}

TEST(BinaryDescription, ReadsValuesIntoTheTree) {
  // Reading alone, without writing again, must give the value itself: the smallest 64-bit integer,
  // a wide string and an extended float with its kind kept.
  EXPECT_EQ(Read(OnePropertyStream({19, 0, 0, 0, 0, 0, 0, 0, 0x80})).Properties[0].Value().Int, INT64_MIN);
  EXPECT_EQ(Read(OnePropertyStream({18, 1, 0, 0, 0, 0xAC, 0x20})).Properties[0].Value(), DescWideString("\xE2\x82\xAC"));
  const TDescValue ext = Read(OnePropertyStream({5, 0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0xBF}))
                             .Properties[0]
                             .Value();
  EXPECT_EQ(ext.Float, -0.1L);
  EXPECT_EQ(ext.FloatKind, TDescFloatKind::dfkExtended);
}

// Child flags, the child position and an object with an empty name must all survive both ways; the
// comparison of the read tree with the root covers flags and position too.
TEST(BinaryDescription, ObjectFlagsAndChildren) {
  TDescObject root;
  root.ClassName = "TForm1";
  root.Name = "Form1";
  TDescObject child;
  child.Flags = {TFilerFlag::ffInherited, TFilerFlag::ffChildPos};
  child.Position = 3;
  child.ClassName = "TButton";
  child.Name = "B";
  TDescObject frame;
  frame.Flags = {TFilerFlag::ffInline};
  frame.ClassName = "TFrame1";  // no name
  root.Children = {child, frame};

  const Bytes expected = Str("TPF0") + Short("TForm1") + Short("Form1") + Bytes{0} +  // no properties
                         Bytes{0xF3, 2, 3} + Short("TButton") + Short("B") + Bytes{0, 0} +
                         Bytes{0xF4} + Short("TFrame1") + Bytes{0} + Bytes{0, 0} +  // empty name
                         Bytes{0};                                                  // end of children
  EXPECT_EQ(Write(root), expected);
  EXPECT_EQ(Read(expected), root);
}

// Offset 4 is the first byte after the signature; a 241-byte class name would put its length there
// in the range the object flags use, so the writer puts a flag byte first and the reader still
// recovers the name.
TEST(BinaryDescription, LongClassNameGetsAFlagByteSoItCannotReadAsFlags) {
  TDescObject root;
  root.ClassName = "T" + std::string(240, 'x');
  const Bytes stored = Write(root);
  EXPECT_EQ(stored[4], 0xF0);
  EXPECT_EQ(Read(stored), root);
}

// Each stored form that the text form could not tell apart is read as one canonical value, and
// writing and reading that value again must give it unchanged.
TEST(BinaryDescription, ReaderNormalisesWhatTheTextFormCannotTellApart) {
  struct Case {
    const char* name;
    Bytes stored;
    TDescValue expected;
  };
  const std::vector<Case> cases = {
      {"int32 tag with a small value", {4, 1, 0, 0, 0}, DescInt(1)},
      {"ASCII wide string", {18, 1, 0, 0, 0, 'a', 0}, DescString("a")},
      {"UTF-8 string", {20, 2, 0, 0, 0, 0xC3, 0xA9}, DescWideString("\xC3\xA9")},
      {"ASCII UTF-8 string", {20, 1, 0, 0, 0, 'a'}, DescString("a")},
      {"broken UTF-8 string", {20, 1, 0, 0, 0, 0xFF}, DescWideString("\xEF\xBF\xBD")},
      {"lone surrogate", {18, 1, 0, 0, 0, 0x00, 0xD8}, DescWideString("\xEF\xBF\xBD")},
      {"identifier FALSE", Bytes{7} + Short("FALSE"), DescBool(false)},
      {"identifier Nil", Bytes{7} + Short("Nil"), DescNil()},
      {"long string tag with a short text", {12, 1, 0, 0, 0, 'a'}, DescString("a")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TDescObject read = Read(OnePropertyStream(c.stored));
    EXPECT_EQ(read.Properties[0].Value(), c.expected);
    EXPECT_EQ(Read(Write(read)), read);
  }
}

// Both signs of each value, from subnormals to the largest finite value, must survive the ten-byte
// encoding exactly.
TEST(BinaryDescription, ExtendedEncodingIsExactAcrossTheRange) {
  const long double values[] = {1.0L,
                                -3.75L,
                                1e-300L,
                                1e300L,
                                std::numeric_limits<long double>::max(),
                                std::numeric_limits<long double>::min(),
                                std::numeric_limits<long double>::denorm_min(),
                                std::numeric_limits<long double>::min() / 3,
                                123456789.123456789L};
  for (long double v : values) {
    SCOPED_TRACE(static_cast<double>(v));
    EXPECT_EQ(DecodeExtended(EncodeExtended(v)), v);
    EXPECT_EQ(DecodeExtended(EncodeExtended(-v)), -v);
  }
  // The smallest subnormal is mantissa 1 with exponent field 0.
  EXPECT_EQ(EncodeExtended(std::numeric_limits<long double>::denorm_min()),
            (std::array<std::uint8_t, 10>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // An unnormal (integer bit clear, exponent set) still reads as its value: 0.5.
  EXPECT_EQ(DecodeExtended({0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}), 0.5L);
  // Infinity has no place in a description, so encoding it is a write error.
  EXPECT_THROW(EncodeExtended(std::numeric_limits<long double>::infinity()), EWriteError);
}

// Builds each stored currency by hand and requires the read-then-write round trip to reproduce
// every byte, including the 64-bit extremes.
TEST(BinaryDescription, CurrencyKeepsEveryScaledIntegerExactly) {
  const std::int64_t scaled[] = {INT64_MAX, INT64_MIN, INT64_MAX - 1, -1, 1, 123456789012345678};
  for (std::int64_t n : scaled) {
    SCOPED_TRACE(n);
    Bytes stored{16};
    // Little-endian bytes of the value; the cast to unsigned first keeps the right shift well
    // defined for negative numbers.
    for (int i = 0; i < 8; ++i) stored.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(n) >> (8 * i)));
    EXPECT_EQ(Write(Read(OnePropertyStream(stored))), OnePropertyStream(stored));
  }
}

// A description touching every construct, for the truncation test.
Bytes RichStream() {
  // Every value form, an indexed and a plain collection item, a child with flags and position, and
  // a currency value, so each truncation point below falls inside some construct.
  TDescObject root = OneProperty(DescList({DescInt(70000), DescSet({"a"}), DescBinary({1, 2}), DescString("s"),
                                       DescWideString("\xC3\xA9"), DescFloat(2.5L, TDescFloatKind::dfkExtended)}));
  root.Properties.push_back(DescProperty(
      "C", DescCollection({DescIndexedItem(2, {DescProperty("X", DescIdent("clRed"))}), DescItem({})})));
  TDescObject child;
  child.Flags = {TFilerFlag::ffChildPos};
  child.Position = 1;
  child.ClassName = "TPanel";
  child.Name = "Panel1";
  child.Properties.push_back(DescProperty("Tag", DescFloat(1.0L, TDescFloatKind::dfkCurrency)));
  root.Children.push_back(child);
  return Write(root);
}

TEST(BinaryDescription, EveryTruncationIsAReadError) {
  const Bytes full = RichStream();
  ASSERT_NO_THROW(Read(full));
  // Every proper prefix, the empty one included, must fail with EReadError; the full stream is
  // left out because it reads.
  for (std::size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(Read(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))), EReadError);
  }
}

// Lists (tag 1) or collections (tag 14) nested depth levels deep around a nil.
Bytes Nested(int depth, std::uint8_t open) {
  // A collection level opens an item holding a property named P whose value is the next level; its
  // close ends that item and then the collection, hence two zeros against one for a list.
  const Bytes level = open == 1 ? Bytes{1} : Bytes{14, 1, 1, 'P'};
  const Bytes close = open == 1 ? Bytes{0} : Bytes{0, 0};
  Bytes value;
  for (int i = 0; i < depth; ++i) value.insert(value.end(), level.begin(), level.end());
  value.push_back(13);
  for (int i = 0; i < depth; ++i) value.insert(value.end(), close.begin(), close.end());
  return value;
}

// Each object: class "T", no name, no properties, then its one child.
Bytes NestedObjects(int depth) {
  Bytes s = Str("TPF0");
  for (int i = 0; i < depth; ++i) s = s + Short("T") + Bytes{0, 0};
  // The closing zeros end each object's children list, innermost first.
  s.insert(s.end(), static_cast<std::size_t>(depth), 0);
  return s;
}

TEST(BinaryDescription, NestingIsCappedAtTheDescriptionDepth) {
  // The root object is level 1, so a property value may open depth - 1 more levels.
  EXPECT_NO_THROW(Read(OnePropertyStream(Nested(kMaxDescriptionDepth - 1, 1))));
  EXPECT_THROW(Read(OnePropertyStream(Nested(kMaxDescriptionDepth, 1))), EReadError);
  EXPECT_NO_THROW(Read(OnePropertyStream(Nested(kMaxDescriptionDepth - 1, 14))));
  EXPECT_THROW(Read(OnePropertyStream(Nested(kMaxDescriptionDepth, 14))), EReadError);
  // Objects count levels by themselves, so exactly kMaxDescriptionDepth nested objects read and
  // one more does not.
  EXPECT_NO_THROW(Read(NestedObjects(kMaxDescriptionDepth)));
  EXPECT_THROW(Read(NestedObjects(kMaxDescriptionDepth + 1)), EReadError);
  EXPECT_THROW(Read(OnePropertyStream(Nested(100000, 1))), EReadError);
}

// A list of n one-byte values of the given tag.
Bytes ListOf(std::int64_t n, TDescValueTag tag) {
  // The list tag, n values of one byte each, then the zero that ends the list.
  Bytes list{static_cast<std::uint8_t>(TDescValueTag::vaList)};
  list.insert(list.end(), static_cast<std::size_t>(n), static_cast<std::uint8_t>(tag));
  list.push_back(0);
  return list;
}

TEST(BinaryDescription, TheTreeIsBoundedByTheNodeBudget) {
  // The root object and its property's list take two nodes: the list's
  // values may take all but those.
  const std::int64_t room = kMaxDescriptionNodes - 2;
  for (TDescValueTag tag : {TDescValueTag::vaNil, TDescValueTag::vaTrue}) {
    // Exactly room values read and keep their count; one more exceeds the budget.
    EXPECT_EQ(Read(OnePropertyStream(ListOf(room, tag))).Properties[0].Value().List.size(),
              static_cast<std::size_t>(room));
    EXPECT_THROW(Read(OnePropertyStream(ListOf(room + 1, tag))), EReadError);
  }
  // Collection items and set members count too.
  Bytes items{static_cast<std::uint8_t>(TDescValueTag::vaCollection)};
  // Each pair is an item's list tag followed by the zero of its empty property list, so every item
  // is a node of its own.
  for (std::int64_t i = 0; i < kMaxDescriptionNodes; ++i) items.insert(items.end(), {1, 0});
  items.push_back(0);
  EXPECT_THROW(Read(OnePropertyStream(items)), EReadError);
  Bytes set{static_cast<std::uint8_t>(TDescValueTag::vaSet)};
  // Each pair is a one-character member name, counted as a node.
  for (std::int64_t i = 0; i < kMaxDescriptionNodes; ++i) set.insert(set.end(), {1, 'a'});
  set.push_back(0);
  EXPECT_THROW(Read(OnePropertyStream(set)), EReadError);
}

TEST(BinaryDescription, MalformedInputIsAReadError) {
  struct Case {
    const char* name;
    Bytes stream;
  };
  // Ends right after the property name P, so each case below supplies the value bytes and whatever
  // follows.
  const Bytes header = Str("TPF0") + Short("TForm") + Short("Form1") + Short("P");
  const std::vector<Case> cases = {
      {"empty", {}},
      {"wrong signature", Str("TPF1") + Short("TForm") + Bytes{0, 0, 0}},
      {"huge binary length", header + Bytes{10, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 0, 0}},
      {"huge wide string count", header + Bytes{18, 0, 0, 0, 0x80, 'a', 0, 0, 0}},
      {"wide string count just past the end", header + Bytes{18, 2, 0, 0, 0, 'a', 0, 0}},
      {"huge long string", header + Bytes{12, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0, 0}},
      {"huge UTF-8 string", header + Bytes{20, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0, 0}},
      {"short string past the end", header + Bytes{6, 200, 'a'}},
      {"unknown tag", header + Bytes{22, 0, 0}},
      {"property without value", header + Bytes{0, 0, 0}},
      {"NaN single", header + Bytes{15, 0, 0, 0xC0, 0x7F, 0, 0}},
      {"infinite double", header + Bytes{21, 0, 0, 0, 0, 0, 0, 0xF0, 0x7F, 0, 0}},
      {"infinite extended", header + Bytes{5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F, 0, 0}},
      {"identifier starting with a digit", header + Bytes{7} + Short("1a") + Bytes{0, 0}},
      {"empty identifier", header + Bytes{7, 0, 0, 0}},
      {"property name with a space", Str("TPF0") + Short("TForm") + Short("F") + Short("a b") + Bytes{2, 1, 0, 0}},
      {"empty class name", Str("TPF0") + Bytes{0, 0, 0, 0}},
      {"child position that is not an integer", Str("TPF0") + Bytes{0xF2, 6, 0} + Short("T") + Bytes{0, 0, 0}},
      {"collection item without its list tag", header + Bytes{14, 2, 1, 0, 0, 0, 0}},
      {"set member that is no identifier", header + Bytes{11} + Short("a-b") + Bytes{0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case must raise EReadError in particular, not another exception and not succeed.
    EXPECT_THROW(Read(c.stream), EReadError);
  }
}

TEST(BinaryDescription, ReadErrorNamesTheOffset) {
  const Bytes stream = OnePropertyStream({22});
  try {
    Read(stream);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    // The value byte is followed only by the two closing zeros, so size - 3 is the offset of the
    // unknown tag byte itself.
    EXPECT_EQ(e.Offset(), static_cast<std::int64_t>(stream.size() - 3));
  }
}

TEST(BinaryDescription, ReaderStopsAfterTheObject) {
  Bytes stream = RichStream() + Bytes{0xAB};
  TReadOnlyMemoryStream in(stream.data(), stream.size());
  // Reading must stop at the end of the root object and leave the extra byte unread.
  ReadBinaryDescription(in);
  EXPECT_EQ(in.Remaining(), 1);
}


TEST(BinaryDescription, ObjectWithoutSignatureRoundTrips) {
  TDescObject root = OneProperty(DescInt(5));
  TMemoryStream stream;
  // Writes the object without the four-byte signature, so the expected bytes are the signature
  // stream with its first four bytes cut off.
  WriteBinaryObject(stream, root);
  const Bytes withSignature = OnePropertyStream({2, 5});
  EXPECT_EQ(stream.Bytes(), Bytes(withSignature.begin() + 4, withSignature.end()));
  // Writing left the position at the end, so it is rewound before reading back.
  stream.SetPosition(0);
  EXPECT_EQ(ReadBinaryObject(stream), root);
}

TEST(BinaryDescription, WriterRefusesWhatCannotBeReadBack) {
  TDescValue deep = DescNil();
  // kMaxDescriptionDepth lists around a nil under a root at level 1 go one level past what the
  // reader accepts in NestingIsCappedAtTheDescriptionDepth.
  for (int i = 0; i < kMaxDescriptionDepth; ++i) deep = DescList({deep});
  struct Case {
    const char* name;
    TDescObject root;
  };
  TDescObject noClass = OneProperty(DescInt(1));
  noClass.ClassName.clear();
  const std::vector<Case> cases = {
      {"property name with a space", [] { TDescObject r = OneProperty(DescInt(1)); r.Properties[0].Name = "a b"; return r; }()},
      {"no class name", noClass},
      {"identifier starting with a digit", OneProperty(DescIdent("1x"))},
      {"empty set member", OneProperty(DescSet({""}))},
      {"nesting beyond the cap", OneProperty(deep)},
      {"NaN", OneProperty(DescFloat(std::numeric_limits<long double>::quiet_NaN()))},
      {"single out of range", OneProperty(DescFloat(1e39L, TDescFloatKind::dfkSingle))},
      {"currency out of range", OneProperty(DescFloat(1e20L, TDescFloatKind::dfkCurrency))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream out;
    // Each of these must be refused while writing, because the reader would reject the bytes it
    // produced.
    EXPECT_THROW(WriteBinaryDescription(out, c.root), EWriteError);
  }
}

}  // namespace
}  // namespace kestrune
