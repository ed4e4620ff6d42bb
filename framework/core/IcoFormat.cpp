/*
 * Checks an icon file's bytes before the platform loads them, then rebuilds its directory in
 * resource layout. ReadIcoDirectory walks the 16-byte file entries and bounds-checks each image's
 * offset and size. It then takes width, height and bit depth from the image itself: the IHDR chunk
 * for a PNG, or the DIB header once CheckDibImage has confirmed that header, colour table, colour
 * rows and mask rows all fit. MakeIconResourceDirectory takes the same file bytes and the entries
 * that call returned, in order, and writes 14-byte entries carrying those true sizes.
 */
#include "framework/core/IcoFormat.h"

#include <cstring>

#include "framework/core/LittleEndian.h"
#include <string>

namespace kestrune {

namespace {

constexpr std::size_t kDirHeaderSize = 6;
constexpr std::size_t kFileEntrySize = 16;
constexpr std::size_t kResourceEntrySize = 14;
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};


[[noreturn]] void Fail(const char* what) { throw EReadError(std::string("Icon image is not valid: ") + what); }

// Rows are padded to whole 32-bit words. A 5-pixel 4-bit row takes (20 + 31) / 32 * 4 = 4 bytes,
// and a 33-pixel mask row takes (33 + 31) / 32 * 4 = 8 bytes.
std::uint64_t RowBytes(std::uint64_t width, std::uint64_t bitCount) { return ((width * bitCount + 31) / 32) * 4; }

// A DIB image of an icon: header, colour table, colour rows, mask rows.
void CheckDibImage(std::span<const std::uint8_t> image) {
  if (image.size() < 40) Fail("image header cut short");
  const std::uint32_t headerSize = GetLe32(image, 0);
  // The header may be longer than 40 bytes but must end inside the image, since the colour table
  // follows it.
  if (headerSize < 40 || headerSize > image.size()) Fail("image header size");
  const auto width = static_cast<std::int32_t>(GetLe32(image, 4));
  const auto doubledHeight = static_cast<std::int32_t>(GetLe32(image, 8));
  const std::uint16_t bitCount = GetLe16(image, 14);
  const std::uint32_t compression = GetLe32(image, 16);
  std::uint32_t colorsUsed = GetLe32(image, 32);
  // The stored height counts colour rows and mask rows together, so it must be even, and at most
  // 512 for a 256-pixel icon.
  if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512 || doubledHeight % 2 != 0)
    Fail("image size");
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) Fail("bits per pixel");
  if (compression != 0) Fail("compressed image");
  // For palette depths, zero means a full table: 1u << 8 gives 256 entries at 8 bits. Deeper
  // images keep the stored count, which is still capped at 256.
  if (colorsUsed == 0 && bitCount <= 8) colorsUsed = 1u << bitCount;
  if (colorsUsed > 256) Fail("colour table");
  const std::uint64_t height = static_cast<std::uint64_t>(doubledHeight) / 2;
  // Every term is 64-bit. A 256x256 32-bit image with no colour table needs 40 + 1024*256 + 32*256
  // = 270376 bytes.
  const std::uint64_t needed = headerSize + std::uint64_t{colorsUsed} * 4 + RowBytes(width, bitCount) * height +
                               RowBytes(width, 1) * height;
  if (needed > image.size()) Fail("image cut short");
}

// PNG stores its fields big-endian, unlike the icon directory.
std::uint32_t Be32(std::span<const std::uint8_t> b, std::size_t at) {
  return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
         (static_cast<std::uint32_t>(b[at + 2]) << 8) | static_cast<std::uint32_t>(b[at + 3]);
}

// A PNG image: signature, then the IHDR chunk with the true size.
void ReadPngImageSize(std::span<const std::uint8_t> image, TIcoEntry& entry) {
  // This spans the 8-byte signature, the IHDR chunk's length and type (8 bytes) and its 13 data
  // bytes. Width sits at byte 16 and height at byte 20.
  constexpr std::size_t kIhdrEnd = 8 + 8 + 13;
  if (image.size() < kIhdrEnd || std::memcmp(image.data() + 12, "IHDR", 4) != 0) Fail("PNG image header");
  const std::uint32_t width = Be32(image, 16);
  const std::uint32_t height = Be32(image, 20);
  if (width == 0 || width > 256 || height == 0 || height > 256) Fail("PNG image size");
  entry.Width = static_cast<int>(width);
  entry.Height = static_cast<int>(height);
  // The depth is set to 32 whatever the PNG's own colour type is.
  entry.BitCount = 32;
}

}  // namespace

std::vector<TIcoEntry> ReadIcoDirectory(std::span<const std::uint8_t> file) {
  if (file.size() < kDirHeaderSize) Fail("directory cut short");
  // The reserved word must be 0 and the type 1; any other type is rejected.
  if (GetLe16(file, 0) != 0 || GetLe16(file, 2) != 1) Fail("not an icon");
  const std::size_t count = GetLe16(file, 4);
  if (count == 0) Fail("no images");
  // count is at most 65535, so 6 + count * 16 cannot overflow before it is compared.
  if (kDirHeaderSize + count * kFileEntrySize > file.size()) Fail("directory cut short");
  std::vector<TIcoEntry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kDirHeaderSize + i * kFileEntrySize;
    TIcoEntry e;
    // A zero byte in the directory stands for 256 pixels.
    e.Width = file[at] == 0 ? 256 : file[at];
    e.Height = file[at + 1] == 0 ? 256 : file[at + 1];
    e.BitCount = GetLe16(file, at + 6);
    e.Size = GetLe32(file, at + 8);
    e.Offset = GetLe32(file, at + 12);
    // Comparing Offset first and then Size against the bytes left avoids computing Offset + Size,
    // which could wrap in 32 bits.
    if (e.Offset > file.size() || e.Size > file.size() - e.Offset) Fail("image outside the file");
    // Images must start at or after the end of the directory, so none can begin inside the header
    // or the entries.
    if (e.Offset < kDirHeaderSize + count * kFileEntrySize) Fail("image overlaps the directory");
    const std::span<const std::uint8_t> image = file.subspan(e.Offset, e.Size);
    // Only the signature marks a PNG; everything else is treated as a DIB and must pass
    // CheckDibImage.
    e.Png = image.size() >= sizeof kPngSignature && std::memcmp(image.data(), kPngSignature, sizeof kPngSignature) == 0;
    if (e.Png) {
      ReadPngImageSize(image, e);
    } else {
      CheckDibImage(image);
      // The image's own header decides; the directory's byte fields are often wrong.
      e.Width = static_cast<int>(GetLe32(image, 4));
      // Half the stored height, since the stored value counts the mask rows too.
      e.Height = static_cast<int>(GetLe32(image, 8)) / 2;
      e.BitCount = GetLe16(image, 14);
    }
    entries.push_back(e);
  }
  return entries;
}

std::vector<std::uint8_t> MakeIconResourceDirectory(std::span<const std::uint8_t> file,
                                                   const std::vector<TIcoEntry>& entries) {
  // Each entry is 2 bytes shorter because the 4-byte file offset becomes a 2-byte identifier. The
  // 6-byte header is copied unchanged, so its count is the file's.
  std::vector<std::uint8_t> dir(kDirHeaderSize + entries.size() * kResourceEntrySize, 0);
  std::memcpy(dir.data(), file.data(), kDirHeaderSize);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::uint8_t* source = file.data() + kDirHeaderSize + i * kFileEntrySize;
    std::uint8_t* target = dir.data() + kDirHeaderSize + i * kResourceEntrySize;
    std::memcpy(target, source, 12);  // size, colours, planes, bits and byte count are shared
    // The sizes as the image really has them, so the lookup compares true sizes.
    target[0] = static_cast<std::uint8_t>(entries[i].Width >= 256 ? 0 : entries[i].Width);
    target[1] = static_cast<std::uint8_t>(entries[i].Height >= 256 ? 0 : entries[i].Height);
    target[6] = static_cast<std::uint8_t>(entries[i].BitCount);
    target[7] = static_cast<std::uint8_t>(entries[i].BitCount >> 8);
    // The third image, for example, gets identifier 3, stored little-endian in bytes 12 and 13.
    const auto id = static_cast<std::uint16_t>(i + 1);
    target[12] = static_cast<std::uint8_t>(id);
    target[13] = static_cast<std::uint8_t>(id >> 8);
  }
  return dir;
}

}  // namespace kestrune
