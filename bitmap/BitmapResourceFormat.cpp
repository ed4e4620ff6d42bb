/*
 * Turns resource bytes into a TteBitmap in two stages. Decode reads the bit count and picks a
 * path. 24- and 32-bit pixels go through the framework's packed-DIB reader, and FromDib converts
 * them. Colour-table pixels go through DecodeIndexed, which checks every size against the span
 * before it reads anything. Both paths produce a top-down TDecoded, and ReadBitmapResource changes
 * Target only once that exists.
 */
#include "bitmap/BitmapResourceFormat.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "framework/core/BmpFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/core/LittleEndian.h"

namespace kestrune {
namespace {

// Smallest header that is read; every fixed field used, up to the colour count at offset 32, lies
// inside it.
constexpr std::size_t kInfoHeaderSize = 40;

// The only info header sizes accepted; the colour table begins right after the stored size.
bool KnownHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Top-down opaque pixels ready to be put into a bitmap.
struct TDecoded {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<TteColor> Pixels;
  bool KeepAlpha = false;
};

// KeepAlpha is set only for 32-bit input; 24-bit rows hold blue, green, red per pixel, so bytes 2,
// 1, 0 are passed as red, green, blue.
TDecoded FromDib(const TDibPixels& dib) {
  TDecoded out{dib.Width, dib.Height, {}, dib.BitCount == 32};
  out.Pixels.resize(static_cast<std::size_t>(dib.Width) * static_cast<std::size_t>(dib.Height));
  for (std::int32_t y = 0; y < dib.Height; ++y) {
    const std::uint8_t* row = dib.Row(y);
    TteColor* to = out.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(dib.Width);
    if (dib.BitCount == 32) {
      std::memcpy(to, row, static_cast<std::size_t>(dib.Width) * sizeof(TteColor));
    } else {
      for (std::int32_t x = 0; x < dib.Width; ++x, row += 3) to[x] = TeColor(row[2], row[1], row[0]);
    }
  }
  return out;
}

// Uncompressed 1, 4 and 8 bits per pixel through the colour table; none when
// the header is not one of those or any part lies outside the bytes.
std::optional<TDecoded> DecodeIndexed(std::span<const std::uint8_t> b) {
  if (b.size() < kInfoHeaderSize) return std::nullopt;
  const std::uint32_t headerSize = GetLe32(b, 0);
  if (!KnownHeaderSize(headerSize) || headerSize > b.size()) return std::nullopt;
  const auto width = static_cast<std::int32_t>(GetLe32(b, 4));
  const auto storedHeight = static_cast<std::int32_t>(GetLe32(b, 8));
  const int bitCount = GetLe16(b, 14);
  // One plane and compression 0 (uncompressed) only.
  if (GetLe16(b, 12) != 1 || GetLe32(b, 16) != 0) return std::nullopt;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8) return std::nullopt;
  // A negative height marks top-down rows; the lower bound keeps the negation below from
  // overflowing on INT32_MIN.
  if (width <= 0 || storedHeight == 0 || storedHeight < -kMaxBitmapSide) return std::nullopt;
  const std::int32_t height = storedHeight < 0 ? -storedHeight : storedHeight;
  if (!IsAcceptedBitmapSize(width, height)) return std::nullopt;
  const std::uint32_t maxColours = 1u << bitCount;
  // A stored count of 0 means a full table: 8-bit gives 256 entries, 1024 bytes.
  const std::uint32_t colours = GetLe32(b, 32) == 0 ? maxColours : GetLe32(b, 32);
  if (colours > maxColours) return std::nullopt;
  // The sums are 64-bit so that they cannot wrap, and the pixel check subtracts only after
  // tableEnd is known to fit.
  const std::uint64_t tableEnd = std::uint64_t{headerSize} + std::uint64_t{colours} * 4;
  const std::uint64_t stride = DibStride(width, bitCount);
  const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(height);
  if (tableEnd > b.size() || pixelBytes > b.size() - tableEnd) return std::nullopt;

  std::array<TteColor, 256> palette{};
  for (std::uint32_t i = 0; i < colours; ++i) {
    const std::size_t at = headerSize + std::size_t{i} * 4;
    palette[i] = TeColor(b[at + 2], b[at + 1], b[at]);
  }
  TDecoded out{width, height, {}, false};
  out.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::uint8_t* pixels = b.data() + tableEnd;
  const unsigned mask = maxColours - 1;
  for (std::int32_t y = 0; y < height; ++y) {
    // Positive heights store the bottom row first, so row y is read from the end and the output
    // stays top-down.
    const std::int32_t storedRow = storedHeight < 0 ? y : height - 1 - y;
    const std::uint8_t* row = pixels + stride * static_cast<std::uint64_t>(storedRow);
    TteColor* to = out.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (std::int32_t x = 0; x < width; ++x) {
      // Most significant bits come first: at 4 bits, x=2 gives bit 8, byte 1, shift 4 (high
      // nibble), and x=3 gives shift 0; at 1 bit, x=0 gives shift 7.
      const std::uint64_t bit = static_cast<std::uint64_t>(x) * bitCount;
      const unsigned shift = 8 - bitCount - static_cast<unsigned>(bit % 8);
      // Indexes beyond a short colour table read black, as the platform does.
      to[x] = palette[(row[bit / 8] >> shift) & mask];
    }
  }
  return out;
}

// Every count other than 24 and 32 goes to DecodeIndexed, which rejects the ones it cannot read;
// the reader's EReadError becomes no result.
std::optional<TDecoded> Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kInfoHeaderSize) return std::nullopt;
  const int bitCount = GetLe16(bytes, 14);
  if (bitCount != 24 && bitCount != 32) return DecodeIndexed(bytes);
  try {
    return FromDib(ReadPackedDib(bytes));
  } catch (const EReadError&) {
    return std::nullopt;
  }
}

}  // namespace

// Decoding finishes before Target is touched, so a false return leaves it unchanged.
bool ReadBitmapResource(std::span<const std::uint8_t> Bytes, TteBitmap& Target) {
  std::optional<TDecoded> decoded = Decode(Bytes);
  if (!decoded) return false;
  // The copy relies on a surface holding Width * Height pixels top-down without padding after
  // SetSize.
  Target.SetSize(decoded->Width, decoded->Height);
  std::memcpy(Target.Bits(), decoded->Pixels.data(), decoded->Pixels.size() * sizeof(TteColor));
  if (decoded->KeepAlpha) {
    Target.CheckingAlphaBlend();
  } else {
    Target.SetAlpha(255);
  }
  return true;
}

}  // namespace kestrune
