#include "controls/MirroredScroll.h"

#include "framework/core/Geometry.h"

namespace kestrune {

TTeScrollRange MirroredRange(const TTePlatformScrollInfo& info, std::optional<std::int32_t> keepPosition) {
  return TTeScrollRange::Reconciled(info.Min, SaturateToInt32(std::int64_t{info.Max} + 1),
                                    SaturateToInt32(std::int64_t{info.Page}), keepPosition.value_or(info.Position));
}

std::optional<std::int32_t> EditLinesFor(std::int32_t requested, std::int32_t current) {
  if (requested >= 0 && requested <= kMaxMessagePosition) return std::nullopt;
  return SaturateToInt32(std::int64_t{requested} - current);
}

}  // namespace kestrune
