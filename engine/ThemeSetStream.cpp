/*
 * Reads and writes the set stream format shared by all theme sets: the entry count in either of
 * its two forms, then each entry as three length-prefixed strings. Only the value string is handed
 * back to the caller.
 */
#include "engine/ThemeSetStream.h"

#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"

namespace kestrune {

void WriteSetCount(TStream& Stream, int Count, TSetCountForm Form) {
  if (Form == TSetCountForm::scfInt32) {
    WriteInt32(Stream, Count);
  } else {
    // Count 2 is stored as byte 1; ReadSetCount adds the one back.
    Stream.WriteValue(static_cast<std::uint8_t>(Count - 1));
  }
}

std::int64_t ReadSetCount(TStream& Stream, TSetCountForm Form) {
  if (Form == TSetCountForm::scfByteLessOne) return std::int64_t{Stream.ReadValue<std::uint8_t>()} + 1;
  // The position is taken before the count, so the error points at where the bad count starts.
  const std::int64_t at = Stream.Position();
  const std::int32_t count = ReadInt32(Stream);
  if (count < 0) throw EReadError("Negative entry count of a theme set", at);
  return count;
}

void WriteSetEntry(TStream& Stream, std::string_view Name, std::string_view Value) {
  WriteLengthString(Stream, Name);
  WriteLengthString(Stream, ":");
  WriteLengthString(Stream, Value);
}

void ReadSetEntries(TStream& Stream, TSetCountForm Form, int Size,
                    const std::function<void(int Index, const std::string& Value)>& Assign) {
  const std::int64_t count = ReadSetCount(Stream, Form);
  // Each entry takes at least its three lengths, so a count the stream cannot
  // hold ends in a read error after at most Remaining() / 12 entries.
  for (std::int64_t index = 0; index < count; ++index) {
    ReadLengthString(Stream, "theme set entry name");
    ReadLengthString(Stream, "theme set separator");
    const std::string value = ReadLengthString(Stream, "theme set entry value");
    // Entries at or past Size are still read, so the stream ends up just after the whole set.
    if (index < Size) Assign(static_cast<int>(index), value);
  }
}

}  // namespace kestrune
