#pragma once
// The arithmetic of a themed bar laid over a platform control's own scroll
// bar: the range it mirrors from the platform's scroll information, and how a
// requested position reaches a platform control whose scroll message carries
// the position in a 16-bit word.
#include <cstdint>
#include <optional>

#include "controls/ScrollRange.h"

namespace kestrune {

// The platform's scroll information as it reports it.
struct TTePlatformScrollInfo {
  std::int32_t Min = 0;
  std::int32_t Max = 0;
  std::uint32_t Page = 0;
  std::int32_t Position = 0;
};

// Min := the platform minimum, Max := the platform maximum + 1 (in 64 bits,
// saturated), PageSize := the page (saturated), Position := the platform
// position, or keep when a request is on its way to the platform control (its
// answer is not in yet); all four reconciled as one.
TTeScrollRange MirroredRange(const TTePlatformScrollInfo& info, std::optional<std::int32_t> keepPosition);

// The position a platform scroll message can carry in its high word.
inline constexpr std::int64_t kMaxMessagePosition = 0xFFFF;

// A platform edit asked to go to requested while at current: nothing when the
// message's high word carries the position; else the lines to scroll by
// (positive: down), saturated to 32 bits.
std::optional<std::int32_t> EditLinesFor(std::int32_t requested, std::int32_t current);

}  // namespace kestrune
