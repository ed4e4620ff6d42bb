/*
 * Encodes and decodes the list-item block laid out in the header. TItemWriter appends
 * little-endian words and length-prefixed texts to a growing byte vector. TItemCursor reads them
 * back from a span, checking each read against the bytes left and reporting the offset where
 * reading failed. Decoding checks the leading size against the span and bounds every count by the
 * bytes remaining before reserving. It then reads each item with ReadItem and refuses trailing
 * bytes.
 */
#include "framework/core/ListItemData.h"

#include <cstddef>
#include <limits>

#include "framework/core/Exceptions.h"
#include "framework/core/LittleEndian.h"

namespace kestrune {

namespace {

// The only defined flag bit; ReadItem rejects a word with any other bit set.
constexpr std::uint32_t kSelectedFlag = 1;
// ImageIndex, Flags, SubItemCount and the caption's length.
constexpr std::size_t kMinItemBytes = 16;
// The Size and Count words that open every block.
constexpr std::size_t kHeaderBytes = 8;

// Reads forward through the block; every read checks that its bytes are there.
class TItemCursor {
public:
  explicit TItemCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint32_t Word() {
    Need(4);
    const std::uint32_t value = GetLe32(bytes_, at_);
    at_ += 4;
    return value;
  }
  std::int32_t Int() { return static_cast<std::int32_t>(Word()); }
  // A count of things of at least unitBytes each, checked against the rest.
  std::size_t Count(std::size_t unitBytes) {
    const std::size_t start = at_;
    const std::uint32_t count = Word();
    // Each counted thing needs at least unitBytes, so a count above Remaining() / unitBytes is
    // refused before anything is reserved. With 40 bytes left and unitBytes 16, a count of 3 is
    // refused. The error names the offset of the count word itself.
    if (count > Remaining() / unitBytes) {
      throw EReadError("List item count exceeds the data", static_cast<std::int64_t>(start));
    }
    return count;
  }
  std::string Text() {
    const std::size_t start = at_;
    const std::uint32_t length = Word();
    // The length is checked against the bytes after it, so the copy never reads past the span.
    if (length > Remaining()) throw EReadError("List item text exceeds the data", static_cast<std::int64_t>(start));
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return text;
  }
  std::size_t Remaining() const { return bytes_.size() - at_; }
  std::size_t At() const { return at_; }

private:
  void Need(std::size_t count) const {
    if (count > Remaining()) throw EReadError("List item data ends early", static_cast<std::int64_t>(at_));
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

class TItemWriter {
public:
  void Word(std::uint32_t value) {
    std::uint8_t b[4];
    PutLe32(b, value);
    bytes_.insert(bytes_.end(), b, b + 4);
  }
  void Int(std::int32_t value) { Word(static_cast<std::uint32_t>(value)); }
  void Size(std::size_t value) {
    // EWriteError is thrown before anything is appended for this value.
    if (value > std::numeric_limits<std::int32_t>::max()) throw EWriteError("List items too large to be stored");
    Word(static_cast<std::uint32_t>(value));
  }
  void Text(const std::string& text) {
    Size(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
  std::vector<std::uint8_t> bytes_;
};

TListItemData ReadItem(TItemCursor& cursor) {
  TListItemData item;
  item.ImageIndex = cursor.Int();
  // Remembered so that the flags error points at the flags word, not past it.
  const std::size_t flagsAt = cursor.At();
  const std::uint32_t flags = cursor.Word();
  if (flags & ~kSelectedFlag) throw EReadError("Unknown list item flags", static_cast<std::int64_t>(flagsAt));
  item.Selected = (flags & kSelectedFlag) != 0;
  // Each sub-item text takes at least its 4-byte length, which bounds the count before the reserve
  // below.
  const std::size_t subItemCount = cursor.Count(4);
  item.Caption = cursor.Text();
  item.SubItems.reserve(subItemCount);
  for (std::size_t i = 0; i < subItemCount; ++i) item.SubItems.push_back(cursor.Text());
  return item;
}

}  // namespace

std::vector<std::uint8_t> EncodeListItems(const std::vector<TListItemData>& items) {
  TItemWriter writer;
  // The 4 bytes reserved here count toward the size written at the end.
  writer.Word(0);  // the size, once known
  writer.Size(items.size());
  for (const TListItemData& item : items) {
    writer.Int(item.ImageIndex);
    writer.Word(item.Selected ? kSelectedFlag : 0);
    writer.Size(item.SubItems.size());
    writer.Text(item.Caption);
    for (const std::string& text : item.SubItems) writer.Text(text);
  }
  std::vector<std::uint8_t>& bytes = writer.Bytes();
  if (bytes.size() > std::numeric_limits<std::int32_t>::max()) throw EWriteError("List items too large to be stored");
  // An empty list gives an 8-byte block holding 8 and then 0.
  PutLe32(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  return std::move(bytes);
}

std::vector<TListItemData> DecodeListItems(std::span<const std::uint8_t> bytes) {
  TItemCursor cursor(bytes);
  const std::uint32_t size = cursor.Word();
  // The size word must equal the span length exactly, so a truncated or padded block fails before
  // anything is allocated.
  if (size != bytes.size()) throw EReadError("List item data size does not match", 0);
  // The Size word was readable, so at least 4 bytes are there. A block of 4 to 7 bytes lacks the
  // Count word and fails at offset 4.
  if (bytes.size() < kHeaderBytes) throw EReadError("List item data ends early", 4);
  const std::size_t count = cursor.Count(kMinItemBytes);
  std::vector<TListItemData> items;
  items.reserve(count);
  for (std::size_t i = 0; i < count; ++i) items.push_back(ReadItem(cursor));
  // Items that read without error can still leave bytes over, and those make the block invalid.
  if (cursor.Remaining() != 0) {
    throw EReadError("List item data goes on after the items", static_cast<std::int64_t>(cursor.At()));
  }
  return items;
}

}  // namespace kestrune
