#pragma once
// zlib-format streams over another stream. Stored themes and skin files are
// compressed with them; a stored payload is untrusted, so the reading side
// never holds more than one input chunk and produces only what is asked for:
// a small input that inflates to gigabytes costs time, never memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Stream.h"

namespace kestrune {

enum class TCompressionLevel { clNone, clFastest, clDefault, clMax };

// Compresses everything written to it into target. The compressed data is
// complete only after Finish (or destruction); target must outlive it.
class TCompressionStream : public TStream {
public:
  TCompressionStream(TCompressionLevel level, TStream& target);
  ~TCompressionStream() override;
  TCompressionStream(const TCompressionStream&) = delete;
  TCompressionStream& operator=(const TCompressionStream&) = delete;

  std::size_t Write(const void* buffer, std::size_t count) override;
  // Write-only: reading throws EReadError.
  std::size_t Read(void* buffer, std::size_t count) override;
  // Only the position (bytes written so far) can be asked; moving throws.
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override { return bytesIn_; }

  // Writes the end of the compressed data. Further writes throw EWriteError;
  // calling it again does nothing.
  void Finish();
  bool Finished() const { return finished_; }

private:
  void Deflate(int flush);

  struct ZState;
  std::unique_ptr<ZState> z_;
  TStream& target_;
  std::vector<std::uint8_t> out_;
  std::int64_t bytesIn_ = 0;
  bool finished_ = false;
};

// Decompresses zlib data read from source, starting at source's position when
// created. Corrupt or truncated data makes Read throw EReadError (and every
// later read too). At the end of the data the source is left just after it.
class TDecompressionStream : public TStream {
public:
  explicit TDecompressionStream(TStream& source);
  ~TDecompressionStream() override;
  TDecompressionStream(const TDecompressionStream&) = delete;
  TDecompressionStream& operator=(const TDecompressionStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  // Read-only: writing throws EWriteError.
  std::size_t Write(const void* buffer, std::size_t count) override;
  // Forward moves decompress and discard. The last kWindowSize bytes read
  // are kept, so a backward move within them (a reader peeking back) costs
  // nothing; a move further back starts again from the beginning of the data.
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  // The number of bytes the data decompresses to (up to a fault, if it has
  // one), found once by a scan that keeps no output. Lets a reader check a
  // stored length against what is really there before it allocates.
  std::int64_t Size() override;

  // The most a single step reads from the source.
  static constexpr std::size_t kChunkSize = 64 * 1024;
  static constexpr std::size_t kWindowSize = 32 * 1024;

private:
  struct ZState;
  enum class TState { sReading, sEnded, sFailed };

  std::size_t Inflate(ZState& z, TStream& source, void* buffer, std::size_t count, TState& state,
                      bool throwOnFault);
  void Restart();
  void SkipForward(std::int64_t count);
  std::size_t ReadFromWindow(std::uint8_t* out, std::size_t count);
  void KeepInWindow(const std::uint8_t* data, std::size_t count);

  std::unique_ptr<ZState> z_;
  TStream& source_;
  std::int64_t sourceStart_;
  std::int64_t position_ = 0;
  std::int64_t inflated_ = 0;  // bytes decompressed so far; position_ may be behind it, within the window
  std::vector<std::uint8_t> window_;  // byte p of the output at p % kWindowSize
  std::int64_t size_ = -1;
  TState state_ = TState::sReading;
};

}  // namespace kestrune
