/*
 * Implements the TStream helpers on top of three virtual primitives (Read, Write, Seek), plus
 * three concrete streams: a growable memory buffer, a read-only view of outside bytes, and a stdio
 * file. Position, SetPosition and Size are all expressed through Seek, so a subclass needs only
 * the primitives. ReadBuffer and WriteBuffer turn short transfers into exceptions. The two memory
 * streams share one seek calculation and one copy routine. Seeking past the end is allowed on
 * them, and a read there returns zero bytes.
 */
#include "framework/core/Stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace kestrune {

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  // The position is taken before reading, so the error reports where the failed read began rather
  // than how far it got.
  const std::int64_t start = Position();
  // A zero count skips the call, so an empty read never fails, even at the end of a stream.
  if (count != 0 && Read(buffer, count) != count)
    throw EReadError("Stream read error", start);
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

std::int64_t TStream::Position() { return Seek(0, TSeekOrigin::soCurrent); }

void TStream::SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::soBeginning); }

std::int64_t TStream::Size() {
  const std::int64_t here = Position();
  const std::int64_t end = Seek(0, TSeekOrigin::soEnd);
  // Seeking to the end moves the position, so Size puts it back. Memory streams override Size and
  // avoid the two seeks.
  Seek(here, TSeekOrigin::soBeginning);
  return end;
}

void TStream::SetSize(std::int64_t) { throw EWriteError("Stream cannot change its size"); }

// Clamped because a memory stream may sit past its end. For example, position 10 on size 6 gives
// 0, not -4.
std::int64_t TStream::Remaining() { return std::max<std::int64_t>(0, Size() - Position()); }

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
  // A zero count means the whole source: it is rewound and all of it is copied. Any other count
  // copies from the source's current position.
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  // The buffer is at most 64 KiB (1 << 16) and no larger than needed. For example, a count of 100
  // allocates 100 bytes.
  std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::int64_t>(count, 1 << 16)));
  std::int64_t left = count;
  while (left > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(left, chunk.size()));
    // ReadBuffer throws if the source ends early; chunks already copied stay written to this
    // stream.
    source.ReadBuffer(chunk.data(), n);
    WriteBuffer(chunk.data(), n);
    left -= static_cast<std::int64_t>(n);
  }
  return count;
}

namespace {
// Shared by the memory streams: a new position, or -1 when it falls before the start.
std::int64_t SeekTarget(std::int64_t offset, TSeekOrigin origin, std::size_t position, std::size_t size) {
  // For example, soEnd with offset -4 on size 10 gives 6. Targets beyond the size are returned as
  // they are.
  std::int64_t base = 0;
  switch (origin) {
    case TSeekOrigin::soBeginning: base = 0; break;
    case TSeekOrigin::soCurrent: base = static_cast<std::int64_t>(position); break;
    case TSeekOrigin::soEnd: base = static_cast<std::int64_t>(size); break;
  }
  const std::int64_t target = base + offset;
  return target < 0 ? -1 : target;
}

std::size_t CopyOut(const std::uint8_t* data, std::size_t size, std::size_t& position, void* buffer,
                    std::size_t count) {
  // The position may lie past the end after a seek; then nothing is copied.
  if (position >= size) return 0;
  // For example, position 8, size 10 and count 5 copies 2 bytes.
  const std::size_t n = std::min(count, size - position);
  std::memcpy(buffer, data + position, n);
  position += n;
  return n;
}
}  // namespace

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  return CopyOut(data_.data(), data_.size(), position_, buffer, count);
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  // Writing past the end grows the buffer; any gap between the old end and the position is
  // zero-filled by resize.
  if (position_ + count > data_.size()) data_.resize(position_ + count);
  std::memcpy(data_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  const std::int64_t target = SeekTarget(offset, origin, position_, data_.size());
  if (target < 0) throw EReadError("Seek before the start of a stream");
  position_ = static_cast<std::size_t>(target);
  return target;
}

void TMemoryStream::SetSize(std::int64_t size) {
  // A negative size empties the stream. The position is pulled back so it never exceeds the new
  // size.
  data_.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, size)));
  position_ = std::min(position_, data_.size());
}

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
  source.SetPosition(0);
  const std::int64_t size = source.Size();
  // The bytes are read into a separate vector, so a failed read leaves the current contents
  // untouched.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  source.ReadBuffer(bytes.data(), bytes.size());
  data_ = std::move(bytes);
  position_ = 0;
}

// Writes the whole buffer at the target's current position; this stream's own position is not used
// or changed.
void TMemoryStream::SaveToStream(TStream& target) const { target.WriteBuffer(data_.data(), data_.size()); }

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const std::string& fileName) const {
  TFileStream file(fileName, TFileMode::fmCreate);
  SaveToStream(file);
}

std::size_t TReadOnlyMemoryStream::Read(void* buffer, std::size_t count) {
  return CopyOut(data_, size_, position_, buffer, count);
}

// Always reporting zero bytes makes WriteBuffer throw EWriteError for any non-empty write to this
// stream.
std::size_t TReadOnlyMemoryStream::Write(const void*, std::size_t) { return 0; }

std::int64_t TReadOnlyMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  const std::int64_t target = SeekTarget(offset, origin, position_, size_);
  if (target < 0) throw EReadError("Seek before the start of a stream");
  position_ = static_cast<std::size_t>(target);
  return target;
}

namespace {
const char* OpenModeText(TFileMode mode) {
  switch (mode) {
    case TFileMode::fmOpenRead: return "rb";
    // "w+b" creates or truncates the file; "r+b" opens an existing file without truncating it.
    case TFileMode::fmCreate: return "w+b";
    case TFileMode::fmOpenReadWrite: return "r+b";
  }
  return "rb";
}
}  // namespace

TFileStream::TFileStream(const std::string& fileName, TFileMode mode) : fileName_(fileName) {
  file_ = std::fopen(fileName.c_str(), OpenModeText(mode));
  if (!file_) {
    // The message tells creating apart from opening, so the error names which one failed.
    if (mode == TFileMode::fmCreate) throw EFOpenError("Cannot create file \"" + fileName + "\"");
    throw EFOpenError("Cannot open file \"" + fileName + "\"");
  }
}

TFileStream::~TFileStream() {
  if (file_) std::fclose(static_cast<std::FILE*>(file_));
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  // fread may return fewer bytes at end of file or on error; ReadBuffer turns either case into
  // EReadError.
  return std::fread(buffer, 1, count, static_cast<std::FILE*>(file_));
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  return std::fwrite(buffer, 1, count, static_cast<std::FILE*>(file_));
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  auto* f = static_cast<std::FILE*>(file_);
  const int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET
                     : origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                        : SEEK_END;
#if defined(_WIN32)
  // The 64-bit seek functions let offsets go beyond the 32-bit range of long. The new position is
  // read back with the matching tell.
  if (_fseeki64(f, offset, whence) != 0) throw EReadError("Seek failed in " + fileName_);
  return _ftelli64(f);
#else
  if (fseeko(f, static_cast<off_t>(offset), whence) != 0) throw EReadError("Seek failed in " + fileName_);
  return static_cast<std::int64_t>(ftello(f));
#endif
}

bool FileExists(const std::string& fileName) {
  struct stat info {};
  // A path that exists but is a directory reports false.
  return ::stat(fileName.c_str(), &info) == 0 && (info.st_mode & S_IFDIR) == 0;
}

}  // namespace kestrune
