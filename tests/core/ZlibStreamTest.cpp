/*
 * Checks TCompressionStream and TDecompressionStream against the zlib library itself. Data written
 * through the compressing stream into a TMemoryStream must come back intact through the
 * decompressing stream and through zlib's uncompress, and data made by compress2 must read back
 * through the decompressing stream. Other tests fix how failures behave: truncated or corrupted
 * input throws EReadError and stays failed, and after Finish both writes and reads throw. Reading
 * is on demand and stops taking source bytes at the end of the zlib data. Size keeps the read
 * position, seeks within kWindowSize reuse decompressed output, and seeks farther back restart
 * from the source.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/ZlibStream.h"

using namespace kestrune;

namespace {
using Bytes = std::vector<std::uint8_t>;

// Text-like data with repeats, so both levels really compress it.
Bytes SampleData(std::size_t size) {
  Bytes data(size);
  std::uint32_t x = 1;
  for (std::size_t i = 0; i < size; ++i) {
    x = x * 1103515245u + 12345u;
    // Positions whose index mod 97 is below 60 get one of seven letters 'a' to 'g', cycling with
    // i, which gives the data repeats to compress. The other 37 of every 97 positions take the top
    // byte of the recurrence in x, so they vary. For example, i = 3 gives 'a' + 3 = 'd', while i =
    // 61 gives x >> 24.
    data[i] = static_cast<std::uint8_t>((i % 97 < 60) ? 'a' + (i % 7) : (x >> 24));
  }
  return data;
}

Bytes Compress(const Bytes& data, TCompressionLevel level) {
  // z lives in its own scope, so it is destroyed before target.Bytes() is taken, and the
  // round-trip checks depend on that destruction completing the zlib data.
  TMemoryStream target;
  {
    TCompressionStream z(level, target);
    z.WriteBuffer(data.data(), data.size());
  }
  return target.Bytes();
}

Bytes Decompress(const Bytes& compressed, std::size_t chunk) {
  TReadOnlyMemoryStream source(compressed.data(), compressed.size());
  TDecompressionStream z(source);
  // Read is called with chunk bytes at a time until it returns 0, and only the n bytes each call
  // filled are appended; errors thrown by Read reach the caller's EXPECT_THROW.
  Bytes out, piece(chunk);
  while (std::size_t n = z.Read(piece.data(), piece.size())) out.insert(out.end(), piece.begin(), piece.begin() + n);
  return out;
}

Bytes ZlibCompress(const Bytes& data) {
  // Reference data comes from zlib's own compress2 at level 6; the buffer is sized by
  // compressBound, then trimmed to the size compress2 reports back.
  uLongf size = compressBound(data.size());
  Bytes out(size);
  EXPECT_EQ(compress2(out.data(), &size, data.data(), data.size(), 6), Z_OK);
  out.resize(size);
  return out;
}

struct RoundTripCase {
  TCompressionLevel level;
  std::size_t size;
  std::size_t readChunk;
};

class ZlibRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ZlibRoundTrip, GivesBackTheBytesAndIsPlainZlib) {
  const RoundTripCase& t = GetParam();
  const Bytes data = SampleData(t.size);
  const Bytes compressed = Compress(data, t.level);
  EXPECT_EQ(Decompress(compressed, t.readChunk), data);
  // Any zlib reader understands it.
  Bytes check(data.size() + 1);
  uLongf checkSize = check.size();
  ASSERT_EQ(uncompress(check.data(), &checkSize, compressed.data(), compressed.size()), Z_OK);
  EXPECT_EQ(Bytes(check.begin(), check.begin() + checkSize), data);
}

// The cases cover empty input, a single byte, one-byte reads, reads larger than the whole output
// (70000 and 100000), odd chunk sizes such as 4093 and 333, and the four levels clNone, clFastest,
// clDefault and clMax.
INSTANTIATE_TEST_SUITE_P(Cases, ZlibRoundTrip,
                         ::testing::Values(RoundTripCase{TCompressionLevel::clFastest, 0, 16},
                                           RoundTripCase{TCompressionLevel::clFastest, 300000, 1},
                                           RoundTripCase{TCompressionLevel::clFastest, 300000, 70000},
                                           RoundTripCase{TCompressionLevel::clDefault, 1, 4096},
                                           RoundTripCase{TCompressionLevel::clDefault, 300000, 4093},
                                           RoundTripCase{TCompressionLevel::clNone, 100000, 333},
                                           RoundTripCase{TCompressionLevel::clMax, 100000, 100000}));

TEST(ZlibStream, FastestAndDefaultLevelsDiffer) {
  const Bytes data = SampleData(200000);
  const Bytes fast = Compress(data, TCompressionLevel::clFastest);
  const Bytes normal = Compress(data, TCompressionLevel::clDefault);
  // Different outputs show that the two levels reach zlib as different settings; both must still
  // come out smaller than the input.
  EXPECT_NE(fast, normal);
  EXPECT_LT(normal.size(), data.size());
  EXPECT_LT(fast.size(), data.size());
}

TEST(ZlibStream, FinishCompletesTheDataAndRefusesMoreWrites) {
  TMemoryStream target;
  TCompressionStream z(TCompressionLevel::clFastest, target);
  const std::string text = "Window.Caption";
  z.WriteBuffer(text.data(), text.size());
  // Position of a compressing stream counts uncompressed bytes written, 14 for "Window.Caption".
  // The second Finish must be harmless. After Finish, writes throw EWriteError, and reads throw
  // EReadError because the stream only compresses.
  EXPECT_EQ(z.Position(), static_cast<std::int64_t>(text.size()));
  z.Finish();
  z.Finish();
  EXPECT_EQ(Decompress(target.Bytes(), 64), Bytes(text.begin(), text.end()));
  EXPECT_THROW(z.WriteBuffer("x", 1), EWriteError);
  std::uint8_t b;
  EXPECT_THROW(z.ReadBuffer(&b, 1), EReadError);
}

TEST(ZlibStream, ReadsDataMadeByZlibAndStopsRightAfterIt) {
  const Bytes data = SampleData(5000);
  Bytes stored = ZlibCompress(data);
  const std::size_t end = stored.size();
  // Four extra bytes follow the zlib data, so the final check shows the decompressor leaves the
  // source positioned exactly at the end of the zlib data and does not consume what follows.
  stored.insert(stored.end(), {'T', 'A', 'I', 'L'});
  TReadOnlyMemoryStream source(stored.data(), stored.size());
  TDecompressionStream z(source);
  Bytes out(data.size());
  z.ReadBuffer(out.data(), out.size());
  EXPECT_EQ(out, data);
  std::uint8_t more;
  EXPECT_THROW(z.ReadBuffer(&more, 1), EReadError);  // past the end of the data
  EXPECT_EQ(source.Position(), static_cast<std::int64_t>(end));
}

TEST(ZlibStream, EveryTruncationFailsWithReadError) {
  const Bytes data = SampleData(3000);
  const Bytes compressed = Compress(data, TCompressionLevel::clDefault);
  // Every proper prefix, from 0 bytes up to one short of the full length, must throw; none may end
  // quietly as if complete. This covers cuts in the header, in the deflate blocks and in the
  // trailing checksum.
  for (std::size_t length = 0; length < compressed.size(); ++length) {
    const Bytes cut(compressed.begin(), compressed.begin() + length);
    EXPECT_THROW(Decompress(cut, 512), EReadError) << "length " << length;
  }
}

TEST(ZlibStream, CorruptDataFailsWithReadErrorAndStaysFailed) {
  const Bytes data = SampleData(3000);
  const Bytes good = Compress(data, TCompressionLevel::clFastest);
  // The flipped bytes are the first two, in the zlib header, and the last and third-last, within
  // the four-byte trailing checksum.
  for (std::size_t at : {std::size_t{0}, std::size_t{1}, good.size() - 1, good.size() - 3}) {
    Bytes bad = good;
    bad[at] ^= 0x55;
    EXPECT_THROW(Decompress(bad, 700), EReadError) << "byte " << at;
  }
  const Bytes garbage{0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  TReadOnlyMemoryStream source(garbage.data(), garbage.size());
  TDecompressionStream z(source);
  std::uint8_t b[4];
  // The second Read must throw again: a failed stream neither resumes nor reports a clean end by
  // returning 0.
  EXPECT_THROW(z.Read(b, 4), EReadError);
  EXPECT_THROW(z.Read(b, 4), EReadError);
}

TEST(ZlibStream, ABombOnlyProducesWhatIsAsked) {
  TMemoryStream bomb;
  {
    // 16 writes of 1 << 20 zeros make 16 MiB that compress to very little, so reading 16 bytes
    // must take at most one kChunkSize of compressed input from bomb.
    TCompressionStream z(TCompressionLevel::clMax, bomb);
    const Bytes zeros(1 << 20, 0);
    for (int i = 0; i < 16; ++i) z.WriteBuffer(zeros.data(), zeros.size());
  }
  bomb.SetPosition(0);
  TDecompressionStream z(bomb);
  std::uint8_t head[16];
  z.ReadBuffer(head, sizeof head);
  EXPECT_EQ(z.Position(), 16);
  EXPECT_LE(bomb.Position(), static_cast<std::int64_t>(TDecompressionStream::kChunkSize));
  // Measuring it keeps the reading place.
  EXPECT_EQ(z.Size(), 16 << 20);
  EXPECT_EQ(z.Position(), 16);
  EXPECT_EQ(z.ReadValue<std::uint8_t>(), 0);
}

TEST(ZlibStream, SeeksForwardAndBackAndMeasuresUpToAFault) {
  const Bytes data = SampleData(100000);
  const Bytes compressed = Compress(data, TCompressionLevel::clDefault);
  TReadOnlyMemoryStream source(compressed.data(), compressed.size());
  TDecompressionStream z(source);
  // Forward to 70000, then back to 10. After that byte, Position is 11, so Remaining is 100000 -
  // 11 = 99989. Seek(-1, soEnd) lands on 99999, and a position before the start throws EReadError.
  z.SetPosition(70000);
  EXPECT_EQ(z.ReadValue<std::uint8_t>(), data[70000]);
  z.SetPosition(10);
  EXPECT_EQ(z.ReadValue<std::uint8_t>(), data[10]);
  EXPECT_EQ(z.Remaining(), static_cast<std::int64_t>(data.size()) - 11);
  EXPECT_EQ(z.Seek(-1, TSeekOrigin::soEnd), static_cast<std::int64_t>(data.size()) - 1);
  EXPECT_EQ(z.ReadValue<std::uint8_t>(), data.back());
  EXPECT_THROW(z.Seek(-1, TSeekOrigin::soBeginning), EReadError);

  // With half the compressed bytes, Size counts what decodes before the fault instead of throwing.
  // That many bytes read back as a prefix of data, and the next Read throws.
  const Bytes cut(compressed.begin(), compressed.begin() + compressed.size() / 2);
  TReadOnlyMemoryStream half(cut.data(), cut.size());
  TDecompressionStream partial(half);
  const std::int64_t size = partial.Size();
  EXPECT_GT(size, 0);
  EXPECT_LT(size, static_cast<std::int64_t>(data.size()));
  Bytes out(static_cast<std::size_t>(size));
  partial.ReadBuffer(out.data(), out.size());
  EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin()));
  std::uint8_t b;
  EXPECT_THROW(partial.Read(&b, 1), EReadError);
}

// Counts what is read from the compressed bytes.
class TCountingStream : public TReadOnlyMemoryStream {
public:
  using TReadOnlyMemoryStream::TReadOnlyMemoryStream;
  // Each Read adds the bytes it returned to bytesRead, so a test can compare the total with the
  // compressed size and see whether any compressed byte was fetched twice.
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t n = TReadOnlyMemoryStream::Read(buffer, count);
    bytesRead += n;
    return n;
  }
  std::uint64_t bytesRead = 0;
};

TEST(ZlibStream, PeekingBackWithinTheWindowDecompressesOnce) {
  const Bytes data = SampleData(300000);
  const Bytes compressed = Compress(data, TCompressionLevel::clDefault);
  TCountingStream source(compressed.data(), compressed.size());
  TDecompressionStream z(source);
  // As a reader that peeks a byte and steps back over it.
  for (std::size_t i = 0; i < data.size(); ++i) {
    ASSERT_EQ(z.ReadValue<std::uint8_t>(), data[i]);
    z.Seek(-1, TSeekOrigin::soCurrent);
    ASSERT_EQ(z.ReadValue<std::uint8_t>(), data[i]);
  }
  // Steps back across the whole window, and across chunk ends.
  const auto window = static_cast<std::int64_t>(TDecompressionStream::kWindowSize);
  z.Seek(-window, TSeekOrigin::soCurrent);
  Bytes tail(static_cast<std::size_t>(window));
  z.ReadBuffer(tail.data(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), data.end() - window));
  // A total equal to compressed.size() means every compressed byte was read exactly once, across
  // the 300000 peeks and the full-window step back.
  EXPECT_EQ(source.bytesRead, compressed.size());

  // Beyond the window it starts again, and still reads right.
  z.Seek(-window - 1, TSeekOrigin::soCurrent);
  EXPECT_EQ(z.ReadValue<std::uint8_t>(), data[data.size() - static_cast<std::size_t>(window) - 1]);
  EXPECT_GT(source.bytesRead, compressed.size());
}
}  // namespace
