// Set streams from outside: counts, lengths and values that do not fit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ThemeSets.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"

namespace kestrune {
namespace {

// One set entry as it appears in a stream: a name, a separator and a value, each stored as its own
// string.
struct TEntry {
  std::string Name, Separator, Value;
};

// Writes a one-byte count holding the entry count minus one, then three length-prefixed strings
// for each entry. The count is independent of entries.size(), so a case can declare more entries
// than follow (9, meaning 10, over 3 entries) or fewer.
std::vector<std::uint8_t> ByteCountStream(int countLessOne, const std::vector<TEntry>& entries) {
  TMemoryStream stream;
  stream.WriteValue(static_cast<std::uint8_t>(countLessOne));
  for (const TEntry& e : entries) {
    WriteLengthString(stream, e.Name);
    WriteLengthString(stream, e.Separator);
    WriteLengthString(stream, e.Value);
  }
  return stream.Bytes();
}

// Makes count identical entries with the name x and the separator : and the given value.
std::vector<TEntry> ColorEntries(int count, const std::string& value) {
  return std::vector<TEntry>(static_cast<std::size_t>(count), TEntry{"x", ":", value});
}

// The exception a case expects: none, EReadError for data that is short or malformed, or
// EConvertError for a value that cannot be parsed.
enum class TFailure { None, Read, Convert };

struct TCase {
  const char* Name;
  std::vector<std::uint8_t> Bytes;
  TFailure Failure;
  int Assigned;  // colours that took the new value
};

// Drops the last drop bytes, which leaves a string cut short; drop must not exceed the size.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// Overwrites four bytes at the offset with the value, low byte first. At offset 1 this replaces
// the length of the first name, which follows the one-byte count.
std::vector<std::uint8_t> WithInt32At(std::vector<std::uint8_t> bytes, std::size_t at, std::int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

TEST(ThemeSetStreams, ColourStreamsFromOutside) {
  auto entries3 = ColorEntries(3, "clRed");
  entries3[2].Value = "nonsense";
  std::vector<TEntry> named = ColorEntries(22, "clRed");
  named[0] = {"SomethingElse", "=", "clRed"};  // names and separators are not compared
  // Entries are assigned in order as they are read, and a failure keeps what was already assigned.
  // With 10 declared entries but only 3 present, 3 are assigned and then EReadError is raised. The
  // third value in entries3 fails after 2 are assigned. Entries beyond the 22 colours are read and
  // dropped. $000000FF and 255 both parse to clRed.
  const TCase cases[] = {
      {"all 22", ByteCountStream(21, ColorEntries(22, "clRed")), TFailure::None, 22},
      {"fewer entries", ByteCountStream(4, ColorEntries(5, "clRed")), TFailure::None, 5},
      {"surplus read and dropped", ByteCountStream(29, ColorEntries(30, "clRed")), TFailure::None, 22},
      {"names not compared", ByteCountStream(21, named), TFailure::None, 22},
      {"hex and decimal", ByteCountStream(1, {{"a", ":", "$000000FF"}, {"b", ":", "255"}}), TFailure::None, 2},
      {"empty stream", {}, TFailure::Read, 0},
      {"count beyond entries", ByteCountStream(9, ColorEntries(3, "clRed")), TFailure::Read, 3},
      {"cut in a string", Cut(ByteCountStream(1, ColorEntries(2, "clRed")), 2), TFailure::Read, 1},
      {"negative length", WithInt32At(ByteCountStream(0, ColorEntries(1, "clRed")), 1, -1), TFailure::Read, 0},
      {"length past the end", WithInt32At(ByteCountStream(0, ColorEntries(1, "clRed")), 1, 0x7FFFFFFF),
       TFailure::Read, 0},
      {"unreadable colour", ByteCountStream(2, entries3), TFailure::Convert, 2},
  };
  for (const TCase& c : cases) {
    TteThemeColors colors;
    // Each colour starts as clGreen, so any colour that was not assigned can be told apart from
    // one that took clRed.
    for (int i = 0; i < TteThemeColors::kCount; ++i) colors.SetColors(i, clGreen);
    TReadOnlyMemoryStream stream(c.Bytes.data(), c.Bytes.size());
    switch (c.Failure) {
      case TFailure::None: colors.ReadFromStream(stream); break;
      case TFailure::Read: EXPECT_THROW(colors.ReadFromStream(stream), EReadError) << c.Name; break;
      case TFailure::Convert: EXPECT_THROW(colors.ReadFromStream(stream), EConvertError) << c.Name; break;
    }
    for (int i = 0; i < TteThemeColors::kCount; ++i) {
      EXPECT_EQ(colors.Colors(i), i < c.Assigned ? clRed : clGreen) << c.Name << " " << i;
    }
  }
}

// System colour sets store a four-byte count. A negative count raises EReadError. A huge count
// still assigns the one entry that is present, clLime, before the read fails. A surplus of 28
// entries is consumed entirely, and every one of the kCount entries takes clAqua.
TEST(ThemeSetStreams, SystemColourCounts) {
  TMemoryStream negative;
  WriteInt32(negative, -1);
  TteThemeSysColors set;
  negative.SetPosition(0);
  EXPECT_THROW(set.ReadFromStream(negative), EReadError);

  TMemoryStream huge;
  WriteInt32(huge, 0x7FFFFFFF);
  WriteLengthString(huge, "clActiveBorder");
  WriteLengthString(huge, ":");
  WriteLengthString(huge, "clLime");
  huge.SetPosition(0);
  EXPECT_THROW(set.ReadFromStream(huge), EReadError);
  EXPECT_EQ(set.Entry(0), clLime);

  TMemoryStream surplus;
  WriteInt32(surplus, 28);
  for (int i = 0; i < 28; ++i) {
    WriteLengthString(surplus, "n");
    WriteLengthString(surplus, ":");
    WriteLengthString(surplus, "clAqua");
  }
  surplus.SetPosition(0);
  set.ReadFromStream(surplus);
  EXPECT_EQ(surplus.Remaining(), 0);
  for (int i = 0; i < TteThemeSysColors::kCount; ++i) EXPECT_EQ(set.Entry(i), clAqua) << i;
}

// Fonts start as Tahoma and there are 66 of them; the 4 surplus entries out of 70 are read and
// dropped. A value missing its last field raises EConvertError after the first font is assigned,
// and a stream cut inside its only entry assigns nothing.
TEST(ThemeSetStreams, FontStreamsFromOutside) {
  const std::string good = "Arial,9,0,1,2,3,italic";
  std::vector<TEntry> surplus(70, TEntry{"f", ":", good});
  std::vector<TEntry> missingField{{"f", ":", good}, {"f", ":", "Arial,9,0,1,2"}, {"f", ":", good}};
  struct TFontCase {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    TFailure Failure;
    int Assigned;
  };
  const TFontCase cases[] = {
      {"surplus read and dropped", ByteCountStream(69, surplus), TFailure::None, 66},
      {"missing field", ByteCountStream(2, missingField), TFailure::Convert, 1},
      {"cut short", Cut(ByteCountStream(0, {{"f", ":", good}}), 1), TFailure::Read, 0},
  };
  for (const TFontCase& c : cases) {
    TteThemeFonts fonts;
    TReadOnlyMemoryStream stream(c.Bytes.data(), c.Bytes.size());
    switch (c.Failure) {
      case TFailure::None: fonts.ReadFromStream(stream); break;
      case TFailure::Read: EXPECT_THROW(fonts.ReadFromStream(stream), EReadError) << c.Name; break;
      case TFailure::Convert: EXPECT_THROW(fonts.ReadFromStream(stream), EConvertError) << c.Name; break;
    }
    for (int i = 0; i < TteThemeFonts::kCount; ++i) {
      EXPECT_EQ(fonts.Fonts(i).Name(), i < c.Assigned ? "Arial" : "Tahoma") << c.Name << " " << i;
    }
  }
}

TEST(ThemeOptions, StreamAssignAndBadInput) {
  TteThemeOptions options;
  options.SetOption(0, 7);
  options.SetOption(1, 200);
  // The existing comment notwithstanding, the expected bytes below show two options, indices 0 and
  // 1.
  options.SetOption(2, 9);  // outside: nothing
  TMemoryStream stream;
  options.WriteToStream(stream);
  // A count byte of 1, meaning two options, is followed by one byte per option.
  EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{1, 7, 200}));

  TteThemeOptions copy;
  stream.SetPosition(0);
  copy.ReadFromStream(stream);
  EXPECT_EQ(copy.Option(0), 7);
  EXPECT_EQ(copy.Option(1), 200);

  TteThemeOptions assigned;
  assigned.Assign(options);
  EXPECT_EQ(assigned.Option(1), 200);

  const std::vector<std::uint8_t> surplus{3, 1, 2, 3, 4};
  TReadOnlyMemoryStream more(surplus.data(), surplus.size());
  // A count byte of 3 announces four values: the first two are assigned and the other two are
  // consumed, which leaves nothing remaining.
  copy.ReadFromStream(more);
  EXPECT_EQ(more.Remaining(), 0);
  EXPECT_EQ(copy.Option(0), 1);
  EXPECT_EQ(copy.Option(1), 2);

  const std::vector<std::uint8_t> cut{1, 5};
  TReadOnlyMemoryStream shortStream(cut.data(), cut.size());
  // The count announces two values but only one follows, so option 0 takes 5 before EReadError is
  // raised and option 1 keeps 2.
  EXPECT_THROW(copy.ReadFromStream(shortStream), EReadError);
  EXPECT_EQ(copy.Option(0), 5);
  EXPECT_EQ(copy.Option(1), 2);
}

// Each Assign from a set of a different kind raises EConvertError.
TEST(ThemeSets, AssignFromAnotherKindFails) {
  TteThemeColors colors;
  TteThemeFonts fonts;
  TteThemeOptions options;
  EXPECT_THROW(colors.Assign(fonts), EConvertError);
  EXPECT_THROW(fonts.Assign(options), EConvertError);
  EXPECT_THROW(options.Assign(colors), EConvertError);
}

}  // namespace
}  // namespace kestrune
