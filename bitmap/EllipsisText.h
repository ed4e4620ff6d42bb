#pragma once
// Shortening a text with "..." to fit a width. The width of a text is asked
// of the caller, so the rule works with any font and any drawing target.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kestrune {

using TTextMeasure = std::function<std::int32_t(std::string_view Text)>;

// Text (UTF-8) itself when it fits MaxWidth; else the longest prefix of whole
// characters that still fits with "..." after it, followed by "..." (just
// "..." when no prefix fits). TextWidth is asked about O(log n) times; it must
// not make a prefix narrower than a shorter one.
std::string EllipsisText(std::string_view Text, std::int32_t MaxWidth, const TTextMeasure& TextWidth);

}  // namespace kestrune
