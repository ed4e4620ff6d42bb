/*
 * Reads and writes 24- and 32-bit uncompressed bitmaps, both as BMP files and as packed DIBs.
 * Every reader goes through ParseInfoHeader, which checks the header and turns it into a
 * TDibHeader, and then through TakePixels, which checks that the pixel block fits in the bytes
 * present and copies the rows into top-down order. The stream reader holds only the headers and
 * the pixel block in memory. The writers always emit a 40-byte header with positive height,
 * followed by rows in bottom-up order.
 */
#include "framework/core/BmpFormat.h"

#include <algorithm>
#include <cstring>

#include "framework/core/LittleEndian.h"

namespace kestrune {

namespace {

constexpr std::uint16_t kBmpSignature = 0x4D42;  // "BM"
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// The most a file holds before its pixels: the longest info header, masks
// and a full colour table.
constexpr std::size_t kLargestHeaders = kFileHeaderSize + 124 + 12 + 256 * 4;


[[noreturn]] void Fail(const char* what) { throw EReadError(std::string("Bitmap image is not valid: ") + what); }

// The fields of an info header (any of the 40, 52, 56, 108 or 124 byte kinds)
// that decide where the pixels are and how they are laid out.
struct TDibHeader {
  std::uint32_t HeaderSize = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;  // absolute
  bool TopDown = false;
  int BitCount = 0;
  std::uint32_t Compression = 0;
  std::uint32_t ColorsUsed = 0;
  std::size_t MasksSize = 0;  // masks stored after a 40-byte header
};

// Accepts only the masks red 0x00FF0000, green 0x0000FF00 and blue 0x000000FF, which is the layout
// the rows are copied in unchanged.
bool PlainMasks(std::span<const std::uint8_t> b, std::size_t at) {
  return GetLe32(b, at) == 0x00FF0000u && GetLe32(b, at + 4) == 0x0000FF00u && GetLe32(b, at + 8) == 0x000000FFu;
}

TDibHeader ParseInfoHeader(std::span<const std::uint8_t> dib) {
  // The first 40 bytes are read below before the declared size is known, so the check has to come
  // first.
  if (dib.size() < kInfoHeaderSize) Fail("header cut short");
  TDibHeader h;
  h.HeaderSize = GetLe32(dib, 0);
  if (h.HeaderSize != 40 && h.HeaderSize != 52 && h.HeaderSize != 56 && h.HeaderSize != 108 && h.HeaderSize != 124)
    Fail("unknown header size");
  if (h.HeaderSize > dib.size()) Fail("header cut short");
  const auto width = static_cast<std::int32_t>(GetLe32(dib, 4));
  const auto height = static_cast<std::int32_t>(GetLe32(dib, 8));
  if (GetLe16(dib, 12) != 1) Fail("planes");
  h.BitCount = GetLe16(dib, 14);
  h.Compression = GetLe32(dib, 16);
  h.ColorsUsed = GetLe32(dib, 32);
  // A negative height means the rows are stored top-down. It is widened to 64 bits before negation
  // so that the most negative 32-bit value cannot overflow.
  if (!IsAcceptedPictureSize(width, height < 0 ? -std::int64_t{height} : height)) Fail("size");
  if (h.BitCount != 24 && h.BitCount != 32) Fail("only 24 and 32 bits per pixel are read");
  if (h.ColorsUsed > 256) Fail("colour table");
  if (h.Compression == kBiBitfields && h.BitCount == 32) {
    // Masks follow a 40-byte header, or sit inside the longer headers.
    if (h.HeaderSize == 40) {
      h.MasksSize = 12;
      if (dib.size() < 40 + 12) Fail("masks cut short");
    }
    // With a 40-byte header the masks come after it; in the longer headers they are the fields at
    // offset 40. Either way they start at byte 40.
    if (!PlainMasks(dib, 40)) Fail("unsupported bit fields");
  } else if (h.Compression != kBiRgb) {
    Fail("compressed");
  }
  h.Width = width;
  h.TopDown = height < 0;
  h.Height = height < 0 ? -height : height;
  return h;
}

// The size of the pixel block; the header's size is within the pictures'
// limit, so it fits a size_t.
std::size_t PixelBlockSize(const TDibHeader& h) {
  return DibStride(h.Width, h.BitCount) * static_cast<std::size_t>(h.Height);
}

// Copies the stored rows (top-down or bottom-up) into top-down order.
TDibPixels TakePixels(const TDibHeader& h, std::span<const std::uint8_t> bytes, std::uint64_t pixelOffset) {
  TDibPixels result;
  result.Width = h.Width;
  result.Height = h.Height;
  result.BitCount = h.BitCount;
  const std::size_t stride = result.Stride();
  const std::uint64_t needed = PixelBlockSize(h);
  // The two tests are ordered so that the subtraction cannot wrap: pixelOffset is known to be
  // within bytes before it is subtracted from the size.
  if (pixelOffset > bytes.size() || needed > bytes.size() - pixelOffset) Fail("pixels cut short");
  result.Rows.resize(static_cast<std::size_t>(needed));
  const std::uint8_t* source = bytes.data() + pixelOffset;
  if (h.TopDown) {
    std::memcpy(result.Rows.data(), source, result.Rows.size());
  } else {
    // Stored row y is bottom-up, so it goes to row Height-1-y. With Height 3, stored row 0 lands
    // in row 2 and stored row 2 lands in row 0.
    for (std::int32_t y = 0; y < h.Height; ++y)
      std::memcpy(result.Row(h.Height - 1 - y), source + stride * static_cast<std::size_t>(y), stride);
  }
  return result;
}

std::vector<std::uint8_t> InfoHeader(const TDibPixels& pixels) {
  std::vector<std::uint8_t> header(kInfoHeaderSize, 0);
  PutLe32(&header[0], kInfoHeaderSize);
  PutLe32(&header[4], static_cast<std::uint32_t>(pixels.Width));
  // A positive height marks the rows as bottom-up, which matches the order AppendBottomUpRows
  // produces.
  PutLe32(&header[8], static_cast<std::uint32_t>(pixels.Height));  // positive: bottom-up
  PutLe16(&header[12], 1);
  PutLe16(&header[14], static_cast<std::uint16_t>(pixels.BitCount));
  PutLe32(&header[16], kBiRgb);
  // The image size field is the length of the padded pixel block, stride times height.
  PutLe32(&header[20], static_cast<std::uint32_t>(pixels.Rows.size()));
  PutLe32(&header[24], 2835);  // 72 dpi in pixels per metre
  PutLe32(&header[28], 2835);
  return header;
}

void AppendBottomUpRows(std::vector<std::uint8_t>& out, const TDibPixels& pixels) {
  const std::size_t stride = pixels.Stride();
  for (std::int32_t y = pixels.Height - 1; y >= 0; --y) {
    const std::uint8_t* row = pixels.Row(y);
    out.insert(out.end(), row, row + stride);
  }
}

void CheckWritable(const TDibPixels& pixels) {
  // Rows must hold exactly stride times height bytes, so that AppendBottomUpRows reads only inside
  // the buffer.
  if ((pixels.BitCount != 24 && pixels.BitCount != 32) || pixels.Width <= 0 || pixels.Height <= 0 ||
      pixels.Rows.size() != pixels.Stride() * static_cast<std::size_t>(pixels.Height))
    throw EWriteError("Bitmap has no pixels to write");
}

}  // namespace

std::size_t DibStride(std::int32_t width, int bitCount) {
  // Rounds the bits per row up to a whole 32-bit word. Width 5 at 24 bits: (120 + 31) / 32 = 4
  // words, which is 16 bytes.
  return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32) * 4;
}

std::size_t TDibPixels::Stride() const { return DibStride(Width, BitCount); }

TDibPixels ReadPackedDib(std::span<const std::uint8_t> bytes) {
  const TDibHeader h = ParseInfoHeader(bytes);
  // A packed DIB has no offset field, so the pixels are taken to follow the header, the masks and
  // the colour table. With a 40-byte header, bit fields and no table, that is 40 + 12 + 0 = 52.
  const std::uint64_t pixelOffset = std::uint64_t{h.HeaderSize} + h.MasksSize + std::uint64_t{h.ColorsUsed} * 4;
  return TakePixels(h, bytes, pixelOffset);
}

TDibPixels ReadBmpFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderSize) Fail("file header cut short");
  if (GetLe16(bytes, 0) != kBmpSignature) Fail("signature");
  const std::uint32_t pixelOffset = GetLe32(bytes, 10);
  const std::span<const std::uint8_t> dib = bytes.subspan(kFileHeaderSize);
  const TDibHeader h = ParseInfoHeader(dib);
  // The stored offset must point past the file header, the info header and any masks; otherwise
  // the pixels would overlap them.
  if (pixelOffset < kFileHeaderSize + h.HeaderSize + h.MasksSize) Fail("pixel offset");
  return TakePixels(h, bytes, pixelOffset);
}

TDibPixels ReadBmpFile(TStream& stream) {
  const std::int64_t start = stream.Position();
  try {
    const std::int64_t available = stream.Remaining();
    if (available < static_cast<std::int64_t>(kFileHeaderSize)) Fail("file header cut short");
    std::vector<std::uint8_t> head(kFileHeaderSize);
    stream.ReadBuffer(head.data(), head.size());
    if (GetLe16(head, 0) != kBmpSignature) Fail("signature");
    // Writers often leave the size field 0 or wrong: trust it only when it fits.
    const std::uint64_t declared = GetLe32(head, 2);
    std::uint64_t fileSize = static_cast<std::uint64_t>(available);
    // The size field is used only when it exceeds the two headers and does not reach past the
    // bytes available. A field of 0, for instance, leaves fileSize as the rest of the stream.
    if (declared > kFileHeaderSize + kInfoHeaderSize && declared <= fileSize) fileSize = declared;
    // The headers first, to learn where the pixels are and how many bytes they take.
    head.resize(static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kLargestHeaders)));
    // fileSize is never more than what remains, so this read cannot run past the stream.
    // ParseInfoHeader then checks the header against the bytes actually read.
    stream.ReadBuffer(head.data() + kFileHeaderSize, head.size() - kFileHeaderSize);
    const TDibHeader h = ParseInfoHeader(std::span<const std::uint8_t>(head).subspan(kFileHeaderSize));
    const std::uint64_t pixelOffset = GetLe32(head, 10);
    if (pixelOffset < kFileHeaderSize + h.HeaderSize + h.MasksSize) Fail("pixel offset");
    const std::uint64_t pixelBytes = PixelBlockSize(h);
    if (pixelOffset > fileSize || pixelBytes > fileSize - pixelOffset) Fail("pixels cut short");
    std::vector<std::uint8_t> block(static_cast<std::size_t>(pixelBytes));
    // A small file can have its pixels start inside the bytes already read. That many bytes, up to
    // early, are copied from head, and only the rest is read from the stream.
    if (pixelOffset < head.size()) {  // the pixels began among the bytes read as headers
      const std::size_t early = std::min<std::size_t>(block.size(), head.size() - pixelOffset);
      std::memcpy(block.data(), head.data() + pixelOffset, early);
      stream.ReadBuffer(block.data() + early, block.size() - early);
    } else {
      // The stream now stands at start plus head.size(), so the seek is relative to that point and
      // lands on pixelOffset.
      stream.Seek(static_cast<std::int64_t>(pixelOffset - head.size()), TSeekOrigin::soCurrent);
      stream.ReadBuffer(block.data(), block.size());
    }
    // The block holds only the pixels, so offset 0 is passed. TakePixels checks the length again
    // and reorders the rows.
    TDibPixels pixels = TakePixels(h, block, 0);
    // Moves to the file's end, as given by the size field or the stream, so any bytes between the
    // pixels and that end are skipped.
    stream.SetPosition(start + static_cast<std::int64_t>(fileSize));
    return pixels;
  } catch (const EReadError& e) {
    // The error is rethrown carrying the offset where the file began in the stream.
    throw EReadError(e.what(), start);
  } catch (const std::bad_alloc&) {
    // A failed allocation of the head or the block is reported as a read error, like every other
    // fault in the file.
    throw EReadError("Not enough memory to read the data", start);
  }
}

void WriteBmpFile(TStream& stream, const TDibPixels& pixels) {
  CheckWritable(pixels);
  std::vector<std::uint8_t> file(kFileHeaderSize, 0);
  const std::uint32_t offBits = kFileHeaderSize + kInfoHeaderSize;
  PutLe16(&file[0], kBmpSignature);
  // The file size field is 54 bytes of headers plus the pixel block.
  PutLe32(&file[2], static_cast<std::uint32_t>(offBits + pixels.Rows.size()));
  PutLe32(&file[10], offBits);
  const std::vector<std::uint8_t> header = InfoHeader(pixels);
  file.insert(file.end(), header.begin(), header.end());
  AppendBottomUpRows(file, pixels);
  stream.WriteBuffer(file.data(), file.size());
}

std::vector<std::uint8_t> WritePackedDib(const TDibPixels& pixels) {
  CheckWritable(pixels);
  std::vector<std::uint8_t> dib = InfoHeader(pixels);
  AppendBottomUpRows(dib, pixels);
  return dib;
}

}  // namespace kestrune
