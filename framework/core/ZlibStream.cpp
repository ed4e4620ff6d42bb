/*
 * Wraps zlib's deflate and inflate as streams over another TStream. TCompressionStream passes each
 * write through deflate in slices of at most kMaxSlice bytes and hands every filled output chunk
 * straight to the target, and Finish writes the end of the data. TDecompressionStream reads input
 * chunks from the source only when zlib needs them and inflates only as many bytes as a read asks
 * for. It copies each produced byte into a ring of the last kWindowSize bytes, so short backward
 * seeks are served from that ring, while longer ones rewind the source and decompress again. Size
 * scans with a separate inflate state and then puts the source position back.
 */
#include "framework/core/ZlibStream.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace kestrune {

namespace {
// zlib counts in unsigned int; larger requests are served in slices.
constexpr std::size_t kMaxSlice = std::size_t{1} << 30;
// Each deflate call writes into one buffer of this size, which goes to the target before the next
// call.
constexpr std::size_t kOutputChunk = 64 * 1024;

int ZlibLevel(TCompressionLevel level) {
  switch (level) {
    case TCompressionLevel::clNone: return Z_NO_COMPRESSION;
    case TCompressionLevel::clFastest: return Z_BEST_SPEED;
    case TCompressionLevel::clDefault: return Z_DEFAULT_COMPRESSION;
    case TCompressionLevel::clMax: return Z_BEST_COMPRESSION;
  }
  // Reached only for a value outside the four named levels.
  return Z_DEFAULT_COMPRESSION;
}
}  // namespace

// ---------------------------------------------------------------------------

struct TCompressionStream::ZState {
  explicit ZState(int level) {
    if (deflateInit(&s, level) != Z_OK) throw EOutOfResources("Cannot start zlib compression");
  }
  ~ZState() { deflateEnd(&s); }
  ZState(const ZState&) = delete;
  ZState& operator=(const ZState&) = delete;
  z_stream s{};
};

TCompressionStream::TCompressionStream(TCompressionLevel level, TStream& target)
    : z_(std::make_unique<ZState>(ZlibLevel(level))), target_(target), out_(kOutputChunk) {}

TCompressionStream::~TCompressionStream() {
  // A destructor cannot report a failing target; callers who care call Finish.
  try {
    // Finish does nothing once finished, so an explicit Finish followed by destruction writes the
    // end only once.
    Finish();
  } catch (...) {
  }
}

// With Z_NO_FLUSH the loop stops once all input is consumed and the last call left room in the
// buffer; a completely filled buffer means deflate may still hold output, so it loops. With
// Z_FINISH it loops until Z_STREAM_END, which can take several buffers.
void TCompressionStream::Deflate(int flush) {
  for (;;) {
    z_->s.next_out = out_.data();
    z_->s.avail_out = static_cast<uInt>(out_.size());
    const int rc = deflate(&z_->s, flush);
    if (rc == Z_STREAM_ERROR) throw EWriteError("zlib compression failed");
    // Only the bytes this call produced are written, e.g. 65536 - 60000 = 5536.
    target_.WriteBuffer(out_.data(), out_.size() - z_->s.avail_out);
    if (flush == Z_FINISH ? rc == Z_STREAM_END : (z_->s.avail_in == 0 && z_->s.avail_out != 0)) return;
  }
}

std::size_t TCompressionStream::Write(const void* buffer, std::size_t count) {
  if (finished_) throw EWriteError("Write after the end of compressed data");
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  for (std::size_t done = 0; done < count;) {
    // A 3 GiB write goes in as three slices of 1 GiB, each small enough for zlib's unsigned
    // avail_in.
    const std::size_t slice = std::min(count - done, kMaxSlice);
    z_->s.next_in = const_cast<Bytef*>(bytes + done);
    z_->s.avail_in = static_cast<uInt>(slice);
    Deflate(Z_NO_FLUSH);
    done += slice;
  }
  bytesIn_ += static_cast<std::int64_t>(count);
  return count;
}

void TCompressionStream::Finish() {
  if (finished_) return;
  z_->s.next_in = nullptr;
  z_->s.avail_in = 0;
  Deflate(Z_FINISH);
  // Set only after Deflate returns, so a Finish that threw leaves the stream unfinished.
  finished_ = true;
}

std::size_t TCompressionStream::Read(void*, std::size_t) {
  throw EReadError("A compression stream cannot be read");
}

std::int64_t TCompressionStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  // Offset 0 from soCurrent or soEnd, or seeking from the start to exactly bytesIn_, reports the
  // bytes written so far; every other move throws.
  if (offset == 0 && origin != TSeekOrigin::soBeginning) return bytesIn_;
  if (origin == TSeekOrigin::soBeginning && offset == bytesIn_) return bytesIn_;
  throw EWriteError("A compression stream cannot seek");
}

// ---------------------------------------------------------------------------

struct TDecompressionStream::ZState {
  ZState() : in(kChunkSize) {
    if (inflateInit(&s) != Z_OK) throw EOutOfResources("Cannot start zlib decompression");
  }
  ~ZState() { inflateEnd(&s); }
  ZState(const ZState&) = delete;
  ZState& operator=(const ZState&) = delete;
  z_stream s{};
  std::vector<std::uint8_t> in;
};

TDecompressionStream::TDecompressionStream(TStream& source)
    : z_(std::make_unique<ZState>()), source_(source), sourceStart_(source.Position()) {}

TDecompressionStream::~TDecompressionStream() = default;

// Shared by Read and Size, so it works on the state and source passed in. It loops until count
// bytes are produced or the data ends or fails, refilling input one chunk at a time only after
// zlib consumed the previous one. A fault sets sFailed and throws only when throwOnFault is set;
// otherwise the bytes produced before it are returned.
std::size_t TDecompressionStream::Inflate(ZState& z, TStream& source, void* buffer, std::size_t count,
                                          TState& state, bool throwOnFault) {
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::size_t produced = 0;
  const char* fault = nullptr;
  while (produced < count && state == TState::sReading) {
    if (z.s.avail_in == 0) {
      const std::size_t n = source.Read(z.in.data(), z.in.size());
      if (n == 0) {
        fault = "Compressed data ends early";
        break;
      }
      z.s.next_in = z.in.data();
      z.s.avail_in = static_cast<uInt>(n);
    }
    const std::size_t slice = std::min(count - produced, kMaxSlice);
    z.s.next_out = out + produced;
    z.s.avail_out = static_cast<uInt>(slice);
    const int rc = inflate(&z.s, Z_NO_FLUSH);
    produced += slice - z.s.avail_out;
    if (rc == Z_STREAM_END) {
      state = TState::sEnded;
      // Hand back what was read past the end, for whatever follows the data.
      if (z.s.avail_in != 0) source.Seek(-static_cast<std::int64_t>(z.s.avail_in), TSeekOrigin::soCurrent);
      z.s.avail_in = 0;
    } else if (rc != Z_OK && !(rc == Z_BUF_ERROR && z.s.avail_in == 0)) {
      fault = "Compressed data is corrupt";
      break;
    }
  }
  if (fault) {
    state = TState::sFailed;
    if (throwOnFault) throw EReadError(fault, position_ + static_cast<std::int64_t>(produced));
  }
  return produced;
}

std::size_t TDecompressionStream::Read(void* buffer, std::size_t count) {
  auto* out = static_cast<std::uint8_t*>(buffer);
  const std::size_t kept = ReadFromWindow(out, count);
  if (kept == count) return kept;
  if (state_ == TState::sFailed) throw EReadError("Compressed data is corrupt", position_);
  const std::size_t n = Inflate(*z_, source_, out + kept, count - kept, state_, true);
  // Must run before inflated_ grows, since KeepInWindow places the new bytes from the current
  // inflated_ onward.
  KeepInWindow(out + kept, n);
  position_ += static_cast<std::int64_t>(n);
  inflated_ += static_cast<std::int64_t>(n);
  return kept + n;
}

// Bytes between the position and the end of what was decompressed, which a
// backward move left behind it.
std::size_t TDecompressionStream::ReadFromWindow(std::uint8_t* out, std::size_t count) {
  std::size_t done = 0;
  while (done < count && position_ < inflated_) {
    // With a window of 32768, output byte 40000 sits at index 7232.
    const auto at = static_cast<std::size_t>(position_ % static_cast<std::int64_t>(kWindowSize));
    const std::size_t n = std::min({count - done, kWindowSize - at, static_cast<std::size_t>(inflated_ - position_)});
    std::memcpy(out + done, window_.data() + at, n);
    done += n;
    position_ += static_cast<std::int64_t>(n);
  }
  return done;
}

// Keeps the newest of count bytes that follow the bytes decompressed so far.
void TDecompressionStream::KeepInWindow(const std::uint8_t* data, std::size_t count) {
  if (window_.empty()) window_.resize(kWindowSize);
  std::int64_t start = inflated_;
  // For 100000 bytes after none, the first 67232 are dropped; the rest start at ring index 1696,
  // filling 31072 bytes to the array's end and 1696 from index 0.
  if (count > kWindowSize) {
    start += static_cast<std::int64_t>(count - kWindowSize);
    data += count - kWindowSize;
    count = kWindowSize;
  }
  std::size_t done = 0;
  while (done < count) {
    const auto at = static_cast<std::size_t>((start + static_cast<std::int64_t>(done)) %
                                             static_cast<std::int64_t>(kWindowSize));
    const std::size_t n = std::min(count - done, kWindowSize - at);
    std::memcpy(window_.data() + at, data + done, n);
    done += n;
  }
}

std::size_t TDecompressionStream::Write(const void*, std::size_t) {
  throw EWriteError("A decompression stream cannot be written");
}

void TDecompressionStream::Restart() {
  // The new inflate state is built before anything changes, so if creating it throws the stream is
  // left as it was.
  auto fresh = std::make_unique<ZState>();
  source_.SetPosition(sourceStart_);
  z_ = std::move(fresh);
  position_ = 0;
  inflated_ = 0;
  state_ = TState::sReading;
}

void TDecompressionStream::SkipForward(std::int64_t count) {
  std::array<std::uint8_t, 16 * 1024> discard;
  // Skipping goes through Read, so skipped bytes also enter the window; at the end of the data it
  // stops short of the target.
  while (count > 0 && state_ == TState::sReading) {
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(count, discard.size()));
    const std::size_t got = Read(discard.data(), n);
    count -= static_cast<std::int64_t>(got);
  }
}

std::int64_t TDecompressionStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  if (offset == 0 && origin == TSeekOrigin::soCurrent) return position_;
  const std::int64_t base =
      origin == TSeekOrigin::soBeginning ? 0 : (origin == TSeekOrigin::soCurrent ? position_ : Size());
  if (offset < -base) throw EReadError("Seek before the start of a stream");
  const std::int64_t target = base + offset;
  // With 50000 bytes decompressed, any target from 17232 to 50000 only moves position_.
  const std::int64_t windowStart = std::max<std::int64_t>(0, inflated_ - static_cast<std::int64_t>(kWindowSize));
  if (target >= windowStart && target <= inflated_) {
    position_ = target;
    return position_;
  }
  // Further back than the window, or after a fault, decompression starts over and skips forward to
  // the target.
  if (target < position_ || state_ == TState::sFailed) Restart();
  SkipForward(target - position_);
  return position_;
}

std::int64_t TDecompressionStream::Size() {
  if (size_ >= 0) return size_;
  const std::int64_t resumeAt = source_.Position();
  // A separate state scans from the start without touching z_, position_ or the window, into a
  // fixed throwaway buffer.
  ZState scan;
  TState state = TState::sReading;
  std::array<std::uint8_t, 16 * 1024> discard;
  std::int64_t total = 0;
  source_.SetPosition(sourceStart_);
  // Without throwOnFault a corrupt or truncated scan ends as sFailed, so total counts the bytes up
  // to the fault.
  while (state == TState::sReading)
    total += static_cast<std::int64_t>(Inflate(scan, source_, discard.data(), discard.size(), state, false));
  source_.SetPosition(resumeAt);
  size_ = total;
  return size_;
}

}  // namespace kestrune
