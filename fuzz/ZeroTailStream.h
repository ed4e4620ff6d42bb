#pragma once
// A read-only stream of some bytes followed by a run of zero bytes that is
// never stored: a stream of several GiB costs nothing to make, so a reader
// that trusts a stream's size is found out. The fuzz target of
// ReadBmpFile(TStream&) and the Win32 replay of its corpus read their inputs
// through it: the first 5 bytes of an input give the length of the run (up
// to 8 GiB, past every 32-bit size), the rest of the input comes first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "framework/core/Exceptions.h"
#include "framework/core/LittleEndian.h"
#include "framework/core/Stream.h"

namespace kestrune::fuzz {

class TZeroTailStream : public TStream {
public:
  // The bytes must outlive the stream.
  TZeroTailStream(std::span<const std::uint8_t> bytes, std::int64_t zeros)
      : bytes_(bytes), total_(static_cast<std::int64_t>(bytes.size()) + zeros) {}

  // Inputs shorter than the 5 bytes of the length give an empty stream.
  static TZeroTailStream FromInput(std::span<const std::uint8_t> input) {
    if (input.size() < 5) return TZeroTailStream({}, 0);
    const std::int64_t zeros = GetLe32(input, 0) | (std::int64_t{input[4] & 1} << 32);
    return TZeroTailStream(input.subspan(5), zeros);
  }

  std::size_t Read(void* buffer, std::size_t count) override {
    const std::int64_t n = std::min<std::int64_t>(static_cast<std::int64_t>(count), total_ - position_);
    if (n <= 0) return 0;
    auto* out = static_cast<std::uint8_t*>(buffer);
    const std::int64_t stored = static_cast<std::int64_t>(bytes_.size());
    const std::int64_t fromBytes = std::clamp<std::int64_t>(stored - position_, 0, n);
    if (fromBytes > 0) std::memcpy(out, bytes_.data() + position_, static_cast<std::size_t>(fromBytes));
    std::memset(out + fromBytes, 0, static_cast<std::size_t>(n - fromBytes));
    position_ += n;
    return static_cast<std::size_t>(n);
  }
  std::size_t Write(const void*, std::size_t) override { throw EWriteError("The stream is read-only"); }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
    const std::int64_t base = origin == TSeekOrigin::soBeginning ? 0
                              : origin == TSeekOrigin::soCurrent ? position_
                                                                 : total_;
    position_ = std::clamp<std::int64_t>(base + offset, 0, total_);
    return position_;
  }
  std::int64_t Size() override { return total_; }

private:
  std::span<const std::uint8_t> bytes_;
  std::int64_t total_;
  std::int64_t position_ = 0;
};

}  // namespace kestrune::fuzz
