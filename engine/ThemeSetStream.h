#pragma once
// The stream format the theme sets share: an entry count, then per entry a
// name string, the string ":" and the value as text (strings are 32-bit
// lengths and single-byte characters). Readers take the count from the
// stream and assign entries by position; the names are read, not compared,
// and entries beyond the set's size are read and dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/Stream.h"

namespace kestrune {

// How the count is stored: one byte holding count - 1, or a 32-bit count.
enum class TSetCountForm { scfByteLessOne, scfInt32 };

void WriteSetCount(TStream& Stream, int Count, TSetCountForm Form);
// Throws EReadError for a negative 32-bit count or a stream that ends early.
std::int64_t ReadSetCount(TStream& Stream, TSetCountForm Form);

void WriteSetEntry(TStream& Stream, std::string_view Name, std::string_view Value);

// Reads the count and every entry; Assign gets the position and value text
// of each entry below Size. What Assign throws ends the read there.
void ReadSetEntries(TStream& Stream, TSetCountForm Form, int Size,
                    const std::function<void(int Index, const std::string& Value)>& Assign);

}  // namespace kestrune
