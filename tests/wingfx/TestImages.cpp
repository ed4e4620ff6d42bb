/*
 * Builds test image files byte by byte. MakeBmp writes a 14-byte file header and a 40-byte info
 * header, then pixel rows from PatternPixel stored bottom-up or top-down. MakeIco writes an icon
 * directory with one 32-bit image per entry, and TinyJpeg returns a fixed JPEG. MalformedBmpFiles
 * and MalformedIcoFiles overwrite single fields of good files, so each broken file differs from a
 * valid one in one place.
 */
#include "tests/wingfx/TestImages.h"

#include <climits>

namespace kestrune::test {

std::vector<std::uint8_t> MakeBmp(const TBmpSpec& s) {
  // Headers may claim any size; pixels are only made for the small ones.
  const std::int64_t claimedHeight = s.Height < 0 ? -static_cast<std::int64_t>(s.Height) : s.Height;
  const bool drawable = s.Width > 0 && s.Width <= 4096 && claimedHeight <= 4096;
  const std::size_t width = drawable ? static_cast<std::size_t>(s.Width) : 0;
  const std::size_t height = drawable ? static_cast<std::size_t>(claimedHeight) : 0;
  const std::size_t bytesPerPixel = s.BitCount / 8u;
  // Rows are padded to whole 32-bit words: 3 pixels at 24 bits is 72 bits, (72 + 31) / 32 = 3
  // words, 12 bytes a row, so the default 3 x 2 file has 24 pixel bytes and 78 in all.
  const std::size_t stride = ((width * s.BitCount + 31) / 32) * 4;
  const std::int64_t blockSize = static_cast<std::int64_t>(stride * height) + s.PixelBytesDelta;

  // A negative block size from PixelBytesDelta leaves only the 54 header bytes, never fewer.
  std::vector<std::uint8_t> file(54 + static_cast<std::size_t>(blockSize > 0 ? blockSize : 0), 0);
  // 0x4D42 written low byte first gives the signature 'B', 'M'; header fields not set below stay
  // zero.
  PutLe16(&file[0], 0x4D42);
  PutLe32(&file[2], static_cast<std::uint32_t>(file.size()));
  // PixelOffsetDelta changes only this field; pixels are still written from byte 54.
  PutLe32(&file[10], static_cast<std::uint32_t>(54 + s.PixelOffsetDelta));
  PutLe32(&file[14], 40);
  PutLe32(&file[18], static_cast<std::uint32_t>(s.Width));
  PutLe32(&file[22], static_cast<std::uint32_t>(s.Height));
  PutLe16(&file[26], s.Planes);
  PutLe16(&file[28], s.BitCount);
  PutLe32(&file[30], s.Compression);
  for (std::size_t row = 0; row < height; ++row) {
    // For a positive height the first stored row is the bottom one, y = height - 1.
    const std::size_t y = s.Height < 0 ? row : height - 1 - row;
    // Only 24- and 32-bit files get pixels; other bit counts keep a zeroed block.
    for (std::size_t x = 0; x < width && bytesPerPixel >= 3; ++x) {
      const std::uint32_t c = PatternPixel(static_cast<int>(x), static_cast<int>(y));
      for (std::size_t b = 0; b < bytesPerPixel; ++b) {
        const std::size_t at = 54 + stride * row + x * bytesPerPixel + b;
        // Bytes go low first: blue, green, red, then alpha when there are 4. A write past a block
        // shortened by PixelBytesDelta is dropped.
        if (at < file.size()) file[at] = static_cast<std::uint8_t>(c >> (8 * b));
      }
    }
  }
  return file;
}

std::vector<std::uint8_t> MakeIco(const std::vector<std::pair<int, std::uint32_t>>& images) {
  std::vector<std::uint8_t> directory(6 + 16 * images.size(), 0);
  std::vector<std::uint8_t> data;
  PutLe16(&directory[2], 1);
  PutLe16(&directory[4], static_cast<std::uint16_t>(images.size()));
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto [size, colour] = images[i];
    // Each image is a 40-byte info header with doubled height for colour pixels plus AND mask,
    // then size x size pixels of 4 bytes, then mask rows of ((size + 31) / 32) * 4 bytes: 16
    // pixels gives 40 + 1024 + 64 = 1128 bytes.
    std::vector<std::uint8_t> image(40, 0);
    PutLe32(&image[0], 40);
    PutLe32(&image[4], static_cast<std::uint32_t>(size));
    PutLe32(&image[8], static_cast<std::uint32_t>(size * 2));
    PutLe16(&image[12], 1);
    PutLe16(&image[14], 32);
    for (int p = 0; p < size * size; ++p)
      for (int b = 0; b < 4; ++b) image.push_back(static_cast<std::uint8_t>(colour >> (8 * b)));
    image.resize(image.size() + static_cast<std::size_t>(((size + 31) / 32) * 4 * size), 0);
    std::uint8_t* entry = &directory[6 + 16 * i];
    // One byte per dimension, so a size of 256 is stored as 0.
    entry[0] = static_cast<std::uint8_t>(size % 256);
    entry[1] = static_cast<std::uint8_t>(size % 256);
    PutLe16(entry + 4, 1);
    PutLe16(entry + 6, 32);
    PutLe32(entry + 8, static_cast<std::uint32_t>(image.size()));
    // The directory already holds every entry, so offsets count it in full: with sizes 16 and 32
    // it is 38 bytes, and the images start at 38 and 38 + 1128 = 1166.
    PutLe32(entry + 12, static_cast<std::uint32_t>(directory.size() + data.size()));
    data.insert(data.end(), image.begin(), image.end());
  }
  directory.insert(directory.end(), data.begin(), data.end());
  return directory;
}

const std::vector<std::uint8_t>& TinyJpeg() {
  // Built once on first call and returned by reference, so tests may take data() and size() from
  // separate calls and compare against the same vector.
  static const std::vector<std::uint8_t> bytes = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x03, 0x02, 0x02, 0x03,
    0x03, 0x03, 0x03, 0x04, 0x03, 0x03, 0x04, 0x05, 0x08, 0x05, 0x05, 0x04, 0x04, 0x05, 0x0A, 0x07,
    0x07, 0x06, 0x08, 0x0C, 0x0A, 0x0C, 0x0C, 0x0B, 0x0A, 0x0B, 0x0B, 0x0D, 0x0E, 0x12, 0x10, 0x0D,
    0x0E, 0x11, 0x0E, 0x0B, 0x0B, 0x10, 0x16, 0x10, 0x11, 0x13, 0x14, 0x15, 0x15, 0x15, 0x0C, 0x0F,
    0x17, 0x18, 0x16, 0x14, 0x18, 0x12, 0x14, 0x15, 0x14, 0xFF, 0xDB, 0x00, 0x43, 0x01, 0x03, 0x04,
    0x04, 0x05, 0x04, 0x05, 0x09, 0x05, 0x05, 0x09, 0x14, 0x0D, 0x0B, 0x0D, 0x14, 0x14, 0x14, 0x14,
    0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
    0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
    0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0xFF, 0xC0,
    0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x10, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xFF, 0xC4, 0x00, 0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x07, 0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xC4,
    0x00, 0x15, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x09, 0x07, 0xFF, 0xC4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xDA, 0x00, 0x0C, 0x03,
    0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00, 0x8A, 0x22, 0x84, 0x0C, 0x14, 0xA0, 0x09,
    0xC7, 0xFF, 0xD9
  };
  return bytes;
}
std::vector<TBadFile> MalformedBmpFiles() {
  // MakeBmp({}) is the default 3 x 2, 24-bit file of 78 bytes; each copy below changes one field.
  std::vector<std::uint8_t> badSignature = MakeBmp({});
  badSignature[0] = 'X';
  std::vector<std::uint8_t> badHeaderSize = MakeBmp({});
  badHeaderSize[14] = 39;
  std::vector<std::uint8_t> fileHeaderOnly = MakeBmp({});
  fileHeaderOnly.resize(14);
  std::vector<std::uint8_t> bigHeaderSmallFile = MakeBmp({});
  // Claims 30000 x 30000 while holding only the 24 pixel bytes of a 3 x 2 image.
  PutLe32(&bigHeaderSmallFile[18], 30000);
  PutLe32(&bigHeaderSmallFile[22], 30000);
  return {
      {"empty", {}},
      {"file header only", fileHeaderOnly},
      {"signature", badSignature},
      {"header size", badHeaderSize},
      {"zero width", MakeBmp({.Width = 0})},
      {"negative width", MakeBmp({.Width = -4})},
      {"zero height", MakeBmp({.Height = 0})},
      {"smallest height", MakeBmp({.Height = INT_MIN})},
      {"huge width", MakeBmp({.Width = 1 << 20, .Height = 1})},
      {"16 bits", MakeBmp({.BitCount = 16})},
      {"8 bits", MakeBmp({.BitCount = 8})},
      {"two planes", MakeBmp({.Planes = 2})},
      {"run-length compressed", MakeBmp({.Compression = 1})},
      {"pixel offset inside the header", MakeBmp({.PixelOffsetDelta = -10})},
      {"pixel offset past the end", MakeBmp({.PixelOffsetDelta = 1 << 20})},
      {"pixels one byte short", MakeBmp({.PixelBytesDelta = -1})},
      {"wide and tall but short", bigHeaderSmallFile},
  };
}

std::vector<TBadFile> MalformedIcoFiles() {
  const std::vector<std::uint8_t> good = MakeIco({{16, 0xFF112233}});
  // Both lambdas copy good, so each case edits its own file. In this one-image file the entry
  // starts at 6, with its byte count at +8 and its offset at +12. The image header starts at 22,
  // with height at +8, bit count at +14 and compression at +16.
  auto patched = [good](std::size_t at, std::uint32_t value) {
    std::vector<std::uint8_t> file = good;
    PutLe32(&file[at], value);
    return file;
  };
  auto withByte = [good](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> file = good;
    file[at] = value;
    return file;
  };
  return {
      {"empty", {}},
      {"cursor type", withByte(2, 2)},
      {"no images", withByte(4, 0)},
      {"more entries than bytes", withByte(4, 200)},
      {"image of 16 bits per pixel", withByte(22 + 14, 16)},
      {"compressed image", withByte(22 + 16, 1)},
      {"image past the end", patched(6 + 12, 1 << 30)},
      {"image size past the end", patched(6 + 8, 1 << 30)},
      {"offset plus size wraps", patched(6 + 12, 0xFFFFFFF0u)},
      {"image overlapping the directory", patched(6 + 12, 2)},
      {"image header claims more rows", patched(22 + 8, 64)},
      {"image too short", std::vector<std::uint8_t>(good.begin(), good.end() - 10)},
  };
}

}  // namespace kestrune::test
