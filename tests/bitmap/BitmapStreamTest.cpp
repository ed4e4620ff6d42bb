/*
 * Tests reading and writing one stored bitmap entry. An entry is a length-prefixed name, a width,
 * a signed height and 32-bit pixels, all little-endian. EntryBuilder assembles raw entries by
 * hand, and Load feeds them to LoadFromStream through a TMemoryStream. The tests cover row order
 * taken from the sign of the height, save-then-load round trips, and zero-size entries. They also
 * check that each malformed entry throws EReadError and leaves the bitmap's name, size and pixels
 * as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "framework/core/Exceptions.h"

namespace kestrune {
namespace {

// Builds a stored entry by hand, field by field, little-endian.
class EntryBuilder {
public:
  // Writes the low byte first (shifts 0, 8, 16, 24), so 0x01020304 becomes 04 03 02 01. Going
  // through uint32 turns -1 into FF FF FF FF with no sign trouble.
  EntryBuilder& Int(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
    return *this;
  }
  // Raw characters with no length and no terminator. Tests use it alone to pair a name length with
  // fewer bytes than it claims.
  EntryBuilder& Text(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  // Each pixel takes one 4-byte Int, in the order given.
  EntryBuilder& Pixels(std::initializer_list<TteColor> pixels) {
    for (TteColor p : pixels) Int(static_cast<std::int32_t>(p));
    return *this;
  }
  // A 4-byte length followed by the characters, which is the first field LoadFromStream reads.
  EntryBuilder& Name(const std::string& name) { return Int(static_cast<std::int32_t>(name.size())).Text(name); }
  std::vector<std::uint8_t> Bytes() const { return bytes_; }

private:
  std::vector<std::uint8_t> bytes_;
};

void Load(TteBitmap& bitmap, const std::vector<std::uint8_t>& bytes) {
  TMemoryStream stream(bytes);
  bitmap.LoadFromStream(stream);
}

// Four distinct pixels: A0 A1 form the first stored row and B0 B1 the second.
constexpr TteColor A0 = 0xFF0000A0, A1 = 0x800000A1, B0 = 0x000000B0, B1 = 0xFF7F007F;

// Into an empty bitmap (a new surface) and into one of the same size (its
// own surface kept).
TEST(BitmapStreamTest, HeightSignDecidesRowOrder) {
  // sizeBefore 0 loads into an empty bitmap; 2 loads into one that is already 2x2.
  struct Case {
    std::int32_t storedHeight;
    std::vector<TteColor> expectTopRow, expectBottomRow;
    std::int32_t sizeBefore;
  };
  // A positive height means rows are stored top first, so A is row 0. A negative height means
  // bottom first, so B ends up on top. Each sign is tried with both starting sizes.
  for (const Case& c : {Case{2, {A0, A1}, {B0, B1}, 0}, Case{-2, {B0, B1}, {A0, A1}, 0},
                        Case{2, {A0, A1}, {B0, B1}, 2}, Case{-2, {B0, B1}, {A0, A1}, 2}}) {
    TteBitmap bitmap;
    if (c.sizeBefore > 0) bitmap.SetSize(c.sizeBefore, c.sizeBefore);
    Load(bitmap, EntryBuilder().Name("rows").Int(2).Int(c.storedHeight).Pixels({A0, A1, B0, B1}).Bytes());
    ASSERT_EQ(bitmap.Width(), 2);
    ASSERT_EQ(bitmap.Height(), 2);
    // ScanLine(y) counts rows from the top whatever order they were stored in.
    EXPECT_EQ(std::vector<TteColor>(bitmap.ScanLine(0), bitmap.ScanLine(0) + 2), c.expectTopRow) << c.storedHeight;
    EXPECT_EQ(std::vector<TteColor>(bitmap.ScanLine(1), bitmap.ScanLine(1) + 2), c.expectBottomRow) << c.storedHeight;
    EXPECT_EQ(bitmap.Name(), "rows");
  }
}

TEST(BitmapStreamTest, RoundTripKeepsNameSizeAndPixelsButNotFlags) {
  TteBitmap original;
  original.SetSize(3, 2);
  // Six distinct values, each with the top bit set, so a dropped alpha byte would show in the
  // memcmp.
  for (std::int32_t i = 0; i < 6; ++i) original.Bits()[i] = 0x01020304u * static_cast<TteColor>(i + 1) + 0x80000000u;
  original.SetName("DEFAULT_BUTTON_BMP");
  original.SetAlphaBlend(true);
  original.SetTransparent(true);

  TMemoryStream stream;
  original.SaveToStream(stream);
  // 4 for the name length, 18 name characters, 4 width, 4 height and 6 pixels of 4 bytes: 54
  // bytes. The flags take no space, which is why the copy's flags come back false.
  EXPECT_EQ(stream.Size(), 4 + 18 + 4 + 4 + 6 * 4);
  stream.SetPosition(0);
  TteBitmap copy;
  copy.LoadFromStream(stream);
  // Load reads exactly what Save wrote, leaving nothing behind.
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_EQ(copy.Name(), original.Name());
  ASSERT_EQ(copy.Width(), 3);
  ASSERT_EQ(copy.Height(), 2);
  EXPECT_EQ(0, std::memcmp(copy.Bits(), original.Bits(), 6 * sizeof(TteColor)));
  EXPECT_FALSE(copy.AlphaBlend());
  EXPECT_FALSE(copy.Transparent());
}

TEST(BitmapStreamTest, ZeroSizeEntryReadsNoPixelsAndKeepsThem) {
  TteBitmap bitmap;
  bitmap.SetSize(1, 1);
  bitmap.SetPixels(0, 0, 77);
  // Width 0 times height 5 is zero pixels, so the trailing 12345 is not taken as pixel data.
  const std::vector<std::uint8_t> bytes = EntryBuilder().Name("none").Int(0).Int(5).Int(12345).Bytes();
  TMemoryStream stream(bytes);
  bitmap.LoadFromStream(stream);
  EXPECT_EQ(bitmap.Name(), "none");
  // A zero-size entry renames the bitmap but leaves its old pixel in place.
  EXPECT_EQ(bitmap.Pixels(0, 0), 77u);
  EXPECT_EQ(stream.Remaining(), 4);  // the next field belongs to whatever follows
}

// what becomes the test name once spaces are swapped for underscores; bytes is the raw entry fed
// to Load.
struct HostileCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
};

class HostileStreamTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileStreamTest, FailsWithReadErrorAndKeepsTheBitmap) {
  TteBitmap bitmap;
  bitmap.SetSize(2, 1);
  bitmap.SetPixels(0, 0, 0x11111111);
  bitmap.SetPixels(1, 0, 0x22222222);
  bitmap.SetName("before");
  // After the throw, every piece of state is checked against what was set above, so a failed load
  // must not have touched the bitmap at all.
  EXPECT_THROW(Load(bitmap, GetParam().bytes), EReadError);
  EXPECT_EQ(bitmap.Name(), "before");
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.Height(), 1);
  EXPECT_EQ(bitmap.Pixels(0, 0), 0x11111111u);
  EXPECT_EQ(bitmap.Pixels(1, 0), 0x22222222u);
}

// A stream that claims more bytes than it gives: the pixel block passes the
// length check and then runs out part-way through.
class TOverstatingStream : public TMemoryStream {
public:
  using TMemoryStream::TMemoryStream;
  // Reports 4096 more bytes than it holds; the real contents are unchanged.
  std::int64_t Size() override { return TMemoryStream::Size() + 4096; }
};

TEST(BitmapStreamTest, PixelsEndingEarlyKeepTheBitmapWhateverItsSize) {
  // Side 1 differs from the stored 2x2 size and side 2 matches it, so both the resize path and the
  // keep-surface path are exercised.
  for (const std::int32_t side : {1, 2}) {
    TteBitmap bitmap;
    bitmap.SetSize(side, side);
    for (std::int32_t y = 0; y < side; ++y)
      for (std::int32_t x = 0; x < side; ++x) bitmap.SetPixels(x, y, 0x33000000u + static_cast<TteColor>(y * side + x));
    bitmap.SetName("before");
    for (const std::int32_t storedHeight : {2, -2}) {
      // Three of the four pixels a 2x2 entry needs.
      TOverstatingStream stream(EntryBuilder().Name("n").Int(2).Int(storedHeight).Pixels({A0, A1, B0}).Bytes());
      EXPECT_THROW(bitmap.LoadFromStream(stream), EReadError) << side << " " << storedHeight;
      EXPECT_EQ(bitmap.Name(), "before");
      ASSERT_EQ(bitmap.Width(), side);
      ASSERT_EQ(bitmap.Height(), side);
      for (std::int32_t y = 0; y < side; ++y)
        for (std::int32_t x = 0; x < side; ++x)
          EXPECT_EQ(bitmap.Pixels(x, y), 0x33000000u + static_cast<TteColor>(y * side + x)) << side << " " << storedHeight;
    }
  }
}

// One fault per case. INT32_MAX as a name length with only 8 bytes behind it. INT32_MIN as a
// height, whose negation does not fit in 32 bits. 65536 by 65536, whose product is 2^32. And a
// side one past kMaxBitmapSide.
INSTANTIATE_TEST_SUITE_P(
    Entries, HostileStreamTest,
    ::testing::Values(
        HostileCase{"empty", {}},
        HostileCase{"negative name length", EntryBuilder().Int(-1).Int(1).Int(1).Pixels({1}).Bytes()},
        HostileCase{"name beyond the end", EntryBuilder().Int(1000).Text("abc").Bytes()},
        HostileCase{"huge name length", EntryBuilder().Int(INT32_MAX).Text("abcdefgh").Bytes()},
        HostileCase{"negative width", EntryBuilder().Name("n").Int(-1).Int(1).Pixels({1}).Bytes()},
        HostileCase{"lowest height", EntryBuilder().Name("n").Int(1).Int(INT32_MIN).Pixels({1}).Bytes()},
        HostileCase{"short pixel block", EntryBuilder().Name("n").Int(2).Int(2).Pixels({1, 2, 3}).Bytes()},
        HostileCase{"missing height", EntryBuilder().Name("n").Int(2).Bytes()},
        HostileCase{"product beyond 32 bits", EntryBuilder().Name("n").Int(65536).Int(65536).Pixels({1}).Bytes()},
        HostileCase{"side beyond the cap", EntryBuilder().Name("n").Int(kMaxBitmapSide + 1).Int(1).Pixels({1}).Bytes()}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Parameterised test names may hold only letters, digits and underscores.
      for (char& ch : name) if (ch == ' ') ch = '_';
      return name;
    });

}  // namespace
}  // namespace kestrune
