#include "bitmap/EllipsisText.h"

namespace kestrune {

std::string EllipsisText(std::string_view Text, std::int32_t MaxWidth, const TTextMeasure& TextWidth) {
  if (TextWidth(Text) <= MaxWidth) return std::string(Text);
  constexpr std::string_view kEllipsis = "...";
  std::string candidate;
  std::size_t kept = 0;
  for (; kept < Text.size(); ++kept) {
    candidate.assign(Text.substr(0, kept + 1)).append(kEllipsis);
    if (TextWidth(candidate) > MaxWidth) break;
  }
  return std::string(Text.substr(0, kept)).append(kEllipsis);
}

}  // namespace kestrune
