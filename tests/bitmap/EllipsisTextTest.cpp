#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bitmap/EllipsisText.h"

namespace kestrune {
namespace {

// 'W' 12, 'i' 2, '.' 3, anything else 10 pixels.
std::int32_t Measure(std::string_view text) {
  std::int32_t width = 0;
  for (char ch : text) width += ch == 'W' ? 12 : ch == 'i' ? 2 : ch == '.' ? 3 : 10;
  return width;
}

TEST(EllipsisTextTest, KeepsTheLongestPrefixThatFitsWithTheDots) {
  struct Case {
    const char* text;
    std::int32_t maxWidth;
    const char* expect;
  };
  for (const Case& c : {Case{"Hello", 50, "Hello"},    // fits exactly
                        Case{"Hello", 49, "Hell..."},  // "H..." 19, "He..." 29, "Hel..." 39, "Hell..." 49
                        Case{"Hello", 48, "Hel..."},
                        Case{"Hello", 18, "..."},      // even "H..." is too wide
                        Case{"WiWi", 20, "..."},       // "W..." is 21
                        Case{"WiWi", 23, "Wi..."},     // "Wi..." 23, "WiW..." 35
                        Case{"", 0, ""}}) {
    EXPECT_EQ(EllipsisText(c.text, c.maxWidth, Measure), c.expect) << c.text << " in " << c.maxWidth;
  }
}

// Every character (not byte) 10 pixels, dots 3; counts the measures.
struct TCharacterMeasure {
  int calls = 0;
  std::int32_t operator()(std::string_view text) {
    ++calls;
    std::int32_t width = 0;
    for (char ch : text) {
      if ((static_cast<unsigned char>(ch) & 0xC0) == 0x80) continue;
      width += ch == '.' ? 3 : 10;
    }
    return width;
  }
};

TEST(EllipsisTextTest, CutsBetweenWholeUtf8Characters) {
  // "é" is two bytes, "€" three: a cut by bytes could land inside either.
  const std::string text = "\xC3\xA9t\xE2\x82\xAC\xC3\xA9t\xE2\x82\xAC";
  for (std::int32_t maxWidth = 0; maxWidth < 70; ++maxWidth) {
    TCharacterMeasure measure;
    const std::string cut = EllipsisText(text, maxWidth, std::ref(measure));
    ASSERT_GE(cut.size(), 3u);
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_EQ(text.compare(0, kept.size(), kept), 0);
    if (kept.size() < text.size()) {
      EXPECT_NE(static_cast<unsigned char>(text[kept.size()]) & 0xC0, 0x80) << "cut inside a character at " << maxWidth;
    }
    // The longest: one more character would not fit.
    const std::int32_t characters = (static_cast<std::int32_t>(maxWidth) - 9) / 10;
    if (maxWidth < 60) EXPECT_EQ(measure(cut), characters < 0 ? 9 : characters * 10 + 9) << maxWidth;
  }
}

TEST(EllipsisTextTest, ALongCaptionTakesFewMeasures) {
  const std::string text(100000, 'x');
  TCharacterMeasure measure;
  EXPECT_EQ(EllipsisText(text, 509, std::ref(measure)), std::string(50, 'x') + "...");
  EXPECT_LE(measure.calls, 20);
}

}  // namespace
}  // namespace kestrune
