#include "bitmap/EllipsisText.h"

#include <vector>

namespace kestrune {

namespace {

constexpr std::string_view kEllipsis = "...";

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte lengths of Text's prefixes that end between whole UTF-8
// characters, shortest first (0 included, the whole text not).
std::vector<std::size_t> CharacterPrefixes(std::string_view Text) {
  std::vector<std::size_t> prefixes{0};
  for (std::size_t i = 1; i < Text.size(); ++i) {
    if (!IsUtf8Continuation(Text[i])) prefixes.push_back(i);
  }
  return prefixes;
}

}  // namespace

std::string EllipsisText(std::string_view Text, std::int32_t MaxWidth, const TTextMeasure& TextWidth) {
  if (TextWidth(Text) <= MaxWidth) return std::string(Text);
  auto dotted = [&](std::size_t length) { return std::string(Text.substr(0, length)).append(kEllipsis); };
  // A longer prefix is never narrower, so the longest one that fits is found
  // by bisection: a few measures, even for a long caption.
  const std::vector<std::size_t> prefixes = CharacterPrefixes(Text);
  std::size_t fits = 0;  // prefixes[0] (nothing) always goes, as "..." alone
  std::size_t tooWide = prefixes.size();
  while (tooWide - fits > 1) {
    const std::size_t middle = fits + (tooWide - fits) / 2;
    if (TextWidth(dotted(prefixes[middle])) <= MaxWidth) {
      fits = middle;
    } else {
      tooWide = middle;
    }
  }
  return dotted(prefixes[fits]);
}

}  // namespace kestrune
