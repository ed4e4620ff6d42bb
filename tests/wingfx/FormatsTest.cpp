// The portable file-format readers; built natively (under the sanitizers)
// and for Windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/BmpFormat.h"
#include "framework/core/IcoFormat.h"
#include "tests/wingfx/TestImages.h"

namespace kestrune {
namespace {

using test::MakeBmp;
using test::PatternPixel;

std::uint32_t PixelAt(const TDibPixels& pixels, int x, int y) {
  const int bytes = pixels.BitCount / 8;
  const std::uint8_t* p = pixels.Row(y) + x * bytes;
  std::uint32_t value = 0;
  for (int b = 0; b < bytes; ++b) value |= static_cast<std::uint32_t>(p[b]) << (8 * b);
  return value;
}

TEST(BmpFormatTest, ReadsEveryRowOrderDepthAndPaddedWidth) {
  for (std::uint16_t bits : {24, 32}) {
    for (std::int32_t width : {1, 2, 3, 5}) {
      for (std::int32_t height : {4, -4}) {
        SCOPED_TRACE(testing::Message() << bits << " bits, " << width << " x " << height);
        const std::vector<std::uint8_t> file = MakeBmp({.Width = width, .Height = height, .BitCount = bits});
        const TDibPixels pixels = ReadBmpFile(file);
        ASSERT_EQ(pixels.Width, width);
        ASSERT_EQ(pixels.Height, 4);
        const std::uint32_t mask = bits == 32 ? 0xFFFFFFFFu : 0xFFFFFFu;
        for (int y = 0; y < 4; ++y)
          for (int x = 0; x < width; ++x) ASSERT_EQ(PixelAt(pixels, x, y), PatternPixel(x, y) & mask);

        TMemoryStream written;
        WriteBmpFile(written, pixels);
        EXPECT_EQ(ReadBmpFile(std::span<const std::uint8_t>(written.Bytes())).Rows, pixels.Rows);
        EXPECT_EQ(ReadPackedDib(WritePackedDib(pixels)).Rows, pixels.Rows);
      }
    }
  }
}

TEST(BmpFormatTest, RefusesEveryMalformedFile) {
  for (const test::TBadFile& bad : test::MalformedBmpFiles()) {
    EXPECT_THROW(ReadBmpFile(std::span<const std::uint8_t>(bad.file)), EReadError) << bad.what;
    TReadOnlyMemoryStream stream(bad.file.data(), bad.file.size());
    EXPECT_THROW(ReadBmpFile(stream), EReadError) << bad.what;
  }
}

TEST(BmpFormatTest, StreamReadStopsAtTheFilesEndWhenItsSizeFieldIsRight) {
  std::vector<std::uint8_t> bytes = MakeBmp({.Width = 2, .Height = 2});
  const std::size_t fileSize = bytes.size();
  bytes.insert(bytes.end(), {'t', 'a', 'i', 'l'});
  TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  ReadBmpFile(stream);
  EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(fileSize));

  PutLe32(&bytes[2], 0);  // a writer that left the size out: the rest is the file
  TReadOnlyMemoryStream unsized(bytes.data(), bytes.size());
  EXPECT_EQ(ReadBmpFile(unsized).Width, 2);
  EXPECT_EQ(unsized.Remaining(), 0);
}

// A stream of more than 4 GiB that holds one small BMP file at its start and
// zeros after it; nothing is stored, so the size costs no memory.
class THugeStream : public TStream {
public:
  explicit THugeStream(std::vector<std::uint8_t> head) : head_(std::move(head)) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::int64_t n = std::min<std::int64_t>(static_cast<std::int64_t>(count), kSize - position_);
    auto* out = static_cast<std::uint8_t*>(buffer);
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t at = position_ + i;
      out[i] = at < static_cast<std::int64_t>(head_.size()) ? head_[static_cast<std::size_t>(at)] : 0;
    }
    position_ += n;
    return static_cast<std::size_t>(n);
  }
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
    const std::int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? position_ : kSize;
    position_ = std::clamp<std::int64_t>(base + offset, 0, kSize);
    return position_;
  }
  static constexpr std::int64_t kSize = (std::int64_t{1} << 32) + 3;

private:
  std::vector<std::uint8_t> head_;
  std::int64_t position_ = 0;
};

TEST(BmpFormatTest, StreamOfMoreThanFourGigabytesHoldsOnlyTheFile) {
  // Sizes that wrap a 32-bit size_t once the file header is added.
  std::vector<std::uint8_t> file = MakeBmp({.Width = 2, .Height = 2});
  PutLe32(&file[2], 0);  // no size field: the rest of the stream is the file
  THugeStream stream(file);
  const TDibPixels pixels = ReadBmpFile(stream);
  EXPECT_EQ(pixels.Width, 2);
  EXPECT_EQ(pixels.Rows.size(), 16u);
  EXPECT_EQ(stream.Position(), THugeStream::kSize);

  // Pixels far into the stream are found there, not by holding what lies before.
  std::vector<std::uint8_t> far = MakeBmp({.Width = 2, .Height = 2});
  PutLe32(&far[2], 0);
  PutLe32(&far[10], 0xFFFFFF00u);
  THugeStream farStream(far);
  EXPECT_EQ(ReadBmpFile(farStream).Rows, std::vector<std::uint8_t>(16, 0));

  // Pixels that would reach past the stream's end.
  PutLe32(&far[10], 0xFFFFFFFFu);
  PutLe32(&far[14 + 4], 32768);
  THugeStream beyond(far);
  EXPECT_THROW(ReadBmpFile(beyond), EReadError);
}

TEST(BmpFormatTest, SizesBeyondThePictureLimitAreRefused) {
  for (auto [width, height] : {std::pair{32769, 1}, std::pair{1, -32769}, std::pair{32768, 32768}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    std::vector<std::uint8_t> file = MakeBmp({.Width = 1, .Height = 1});
    PutLe32(&file[14 + 4], static_cast<std::uint32_t>(width));
    PutLe32(&file[14 + 8], static_cast<std::uint32_t>(height));
    EXPECT_THROW(ReadBmpFile(std::span<const std::uint8_t>(file)), EReadError);
  }
}

TEST(BmpFormatTest, PackedDibSkipsMasksAndColourTable) {
  TDibPixels pixels;
  pixels.Width = 2;
  pixels.Height = 1;
  pixels.BitCount = 32;
  pixels.Rows = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<std::uint8_t> dib = WritePackedDib(pixels);
  PutLe32(&dib[16], 3);  // bit fields: three masks follow the header
  const std::uint8_t masks[12] = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};
  dib.insert(dib.begin() + 40, masks, masks + 12);
  EXPECT_EQ(ReadPackedDib(dib).Rows, pixels.Rows);

  PutLe32(&dib[40], 0x0000FF00u);  // red where green belongs: not the plain order
  EXPECT_THROW(ReadPackedDib(dib), EReadError);

  std::vector<std::uint8_t> withTable = WritePackedDib(pixels);
  PutLe32(&withTable[32], 2);  // two colour-table entries before the pixels
  withTable.insert(withTable.begin() + 40, 8, 0xEE);
  EXPECT_EQ(ReadPackedDib(withTable).Rows, pixels.Rows);
}

TEST(IcoFormatTest, DirectoryTakesSizesFromTheImages) {
  std::vector<std::uint8_t> file = test::MakeIco({{16, 0xFF000000}, {48, 0xFF000000}});
  file[6 + 16] = 0;  // the second entry's width byte says 256; its image says 48
  const std::vector<TIcoEntry> entries = ReadIcoDirectory(file);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Width, 16);
  EXPECT_EQ(entries[1].Width, 48);
  EXPECT_EQ(entries[1].Height, 48);
  EXPECT_EQ(entries[1].BitCount, 32);
  EXPECT_FALSE(entries[1].Png);

  const std::vector<std::uint8_t> lookup = MakeIconResourceDirectory(file, entries);
  ASSERT_EQ(lookup.size(), 6u + 2 * 14);
  EXPECT_EQ(lookup[6 + 14], 48);                         // width as the image has it
  EXPECT_EQ(GetLe32(lookup, 6 + 14 + 8), entries[1].Size);  // byte count
  EXPECT_EQ(GetLe16(lookup, 6 + 14 + 12), 2);            // identifier = index + 1
}

// An icon file whose one image is a PNG stream (only its header: the
// directory reader looks no further).
std::vector<std::uint8_t> IcoWithPng(std::uint32_t pngWidth, std::uint32_t pngHeight, std::size_t keepBytes = 33) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {pngWidth, pngHeight})
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(v >> shift));
  png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, colour type, methods, CRC
  png.resize(keepBytes);
  std::vector<std::uint8_t> file(22, 0);
  PutLe16(&file[2], 1);
  PutLe16(&file[4], 1);
  PutLe32(&file[6 + 8], static_cast<std::uint32_t>(png.size()));
  PutLe32(&file[6 + 12], 22);
  file.insert(file.end(), png.begin(), png.end());
  return file;
}

TEST(IcoFormatTest, PngImagesTakeTheirSizeFromTheirHeader) {
  const std::vector<TIcoEntry> entries = ReadIcoDirectory(IcoWithPng(256, 256));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].Png);
  EXPECT_EQ(entries[0].Width, 256);
  EXPECT_EQ(entries[0].Height, 256);
  EXPECT_THROW(ReadIcoDirectory(IcoWithPng(256, 256, 20)), EReadError);  // header cut short
  EXPECT_THROW(ReadIcoDirectory(IcoWithPng(0, 16)), EReadError);
  EXPECT_THROW(ReadIcoDirectory(IcoWithPng(70000, 16)), EReadError);
}

TEST(IcoFormatTest, RefusesEveryMalformedFile) {
  for (const test::TBadFile& bad : test::MalformedIcoFiles())
    EXPECT_THROW(ReadIcoDirectory(bad.file), EReadError) << bad.what;
}

}  // namespace
}  // namespace kestrune
