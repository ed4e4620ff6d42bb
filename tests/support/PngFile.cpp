/*
 * Writes an RGB picture as a PNG of one IHDR, one IDAT and one IEND chunk, with rows unfiltered
 * and deflated at level 9. Reads such a file back by walking its chunks, joining all IDAT data,
 * inflating it and undoing each row's filter. Reading takes only 8-bit RGB without interlace, at
 * most kMaxSide pixels a side.
 */
#include "tests/support/PngFile.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace kestrune::testing {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Keeps (3 * 16384 + 1) * 16384, the largest inflated size, within 32 bits and both sides within
// int.
constexpr std::int64_t kMaxSide = 16384;

// Appends v big-endian.
void PutBE32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Reads four bytes big-endian from at.
std::uint32_t GetBE32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// Writes the length, then the type and data, then a CRC-32 taken over the type and data only.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBE32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBE32(out, static_cast<std::uint32_t>(
                   ::crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// Picks whichever of a, b, c is nearest p = a + b - c, with ties going to a, then b. For a = 10, b
// = 20, c = 15, p is 15, so c is returned.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

bool WritePng(const std::string& fileName, const TRgbPicture& picture) {
  std::string raw;
  // A row is one filter byte, here 0 (none), then three bytes a pixel, so a 2 x 1 picture makes 7
  // raw bytes.
  raw.reserve(static_cast<std::size_t>(picture.Height) * (picture.Width * 3 + 1));
  for (int y = 0; y < picture.Height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < picture.Width; ++x) {
      const std::uint32_t p = picture.At(x, y);
      raw.push_back(static_cast<char>((p >> 16) & 0xFF));
      raw.push_back(static_cast<char>((p >> 8) & 0xFF));
      raw.push_back(static_cast<char>(p & 0xFF));
    }
  }
  // compress2 lowers packedSize from this worst case to what it wrote, and the resize keeps that.
  uLongf packedSize = ::compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (::compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 9) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);
  std::string header;
  PutBE32(header, static_cast<std::uint32_t>(picture.Width));
  PutBE32(header, static_cast<std::uint32_t>(picture.Height));
  // Bit depth 8 and colour type 2 (RGB), then compression, filter and interlace methods 0.
  header += std::string("\x08\x02\x00\x00\x00", 5);
  std::string out(reinterpret_cast<const char*>(kSignature), 8);
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", "");
  std::ofstream file(fileName, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

std::optional<TRgbPicture> ReadPng(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string s((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (s.size() < 8 || s.compare(0, 8, std::string(reinterpret_cast<const char*>(kSignature), 8)) != 0) {
    return std::nullopt;
  }
  TRgbPicture picture;
  std::string packed;
  for (std::size_t at = 8; at + 12 <= s.size();) {
    const std::uint32_t length = GetBE32(s, at);
    // The loop keeps at + 12 within s, so this subtraction cannot wrap. A chunk whose data would
    // run past the end rejects the file.
    if (length > s.size() - at - 12) return std::nullopt;
    const std::string type = s.substr(at + 4, 4);
    const std::string data = s.substr(at + 8, length);
    if (type == "IHDR") {
      // Bytes 8, 9 and 12 hold the bit depth, colour type and interlace method.
      if (length < 13 || data[8] != 8 || data[9] != 2 || data[12] != 0) return std::nullopt;
      const std::int64_t w = GetBE32(data, 0), h = GetBE32(data, 4);
      if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
      picture.Width = static_cast<int>(w);
      picture.Height = static_cast<int>(h);
    } else if (type == "IDAT") {
      packed += data;
    }
    at += 12 + length;
  }
  // Width is still 0 when no IHDR chunk came.
  if (picture.Width == 0) return std::nullopt;
  const std::size_t stride = static_cast<std::size_t>(picture.Width) * 3;
  uLongf rawSize = static_cast<uLongf>((stride + 1) * picture.Height);
  std::string raw(rawSize, '\0');
  // The inflated size must be exactly one filter byte plus stride for every row.
  if (::uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size()) {
    return std::nullopt;
  }
  std::vector<unsigned char> previous(stride, 0), row(stride);
  picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * picture.Height);
  for (int y = 0; y < picture.Height; ++y) {
    const char* in = raw.data() + y * (stride + 1);
    const int filter = static_cast<unsigned char>(in[0]);
    for (std::size_t i = 0; i < stride; ++i) {
      const int x = static_cast<unsigned char>(in[1 + i]);
      // a is the same channel one pixel left, b the byte above and c the byte above-left, each 0
      // outside the picture. previous is all zeros for the first row.
      const int a = i >= 3 ? row[i - 3] : 0, b = previous[i], c = i >= 3 ? previous[i - 3] : 0;
      int v = x;
      switch (filter) {
        case 0: break;
        case 1: v = x + a; break;
        case 2: v = x + b; break;
        case 3: v = x + (a + b) / 2; break;
        case 4: v = x + Paeth(a, b, c); break;
        default: return std::nullopt;
      }
      // Sums wrap modulo 256: x = 200 with a = 100 stores 44.
      row[i] = static_cast<unsigned char>(v & 0xFF);
    }
    for (int x = 0; x < picture.Width; ++x) {
      picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x] =
          (std::uint32_t{row[x * 3]} << 16) | (std::uint32_t{row[x * 3 + 1]} << 8) | row[x * 3 + 2];
    }
    previous = row;
  }
  return picture;
}

}  // namespace kestrune::testing
