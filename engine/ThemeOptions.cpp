/*
 * Implements the two-byte option set: reading and writing an option by index with bounds checks,
 * copying from another options set, and a stream form of one count byte holding the count less
 * one, followed by the raw option bytes.
 */
#include "engine/ThemeOptions.h"

#include "engine/ThemeSetStream.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteThemeDrawing)
KESTRUNE_IMPLEMENT_CLASS(TteThemeMetrics)
KESTRUNE_IMPLEMENT_CLASS(TteThemeOptions)

std::uint8_t TteThemeOptions::Option(int Index) const {
  return Index >= 0 && Index < kCount ? options_[static_cast<std::size_t>(Index)] : 0;
}

void TteThemeOptions::SetOption(int Index, std::uint8_t Value) {
  if (Index >= 0 && Index < kCount) options_[static_cast<std::size_t>(Index)] = Value;
}

void TteThemeOptions::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TteThemeOptions*>(&Source);
  // Any source that is not an options set falls back to the base class's Assign.
  if (other == nullptr) return TteThemeSet::Assign(Source);
  options_ = other->options_;
}

void TteThemeOptions::ReadFromStream(TStream& Stream) {
  // Count byte 0 means one entry and 255 means 256; SetOption ignores indexes from 2 up, so longer
  // input is read to its end but only two bytes are kept.
  const std::int64_t count = ReadSetCount(Stream, TSetCountForm::scfByteLessOne);
  for (std::int64_t i = 0; i < count; ++i) {
    const auto value = Stream.ReadValue<std::uint8_t>();
    SetOption(static_cast<int>(i), value);
  }
}

void TteThemeOptions::WriteToStream(TStream& Stream) const {
  // Writes count byte 1 (kCount 2 less one), then both bytes, which ReadFromStream reads back as
  // two entries.
  WriteSetCount(Stream, kCount, TSetCountForm::scfByteLessOne);
  Stream.WriteBuffer(options_.data(), options_.size());
}

}  // namespace kestrune
