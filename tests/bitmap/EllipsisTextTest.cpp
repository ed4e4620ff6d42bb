#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kestrune
