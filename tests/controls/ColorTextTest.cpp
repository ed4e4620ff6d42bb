// The colour an item text names: identifiers, "name=number", bare numbers,
// and texts that name none.
#include <gtest/gtest.h>

#include <optional>

#include "controls/ColorText.h"

namespace kestrune {

namespace {

TEST(ColorTextTest, Table) {
  struct TCase {
    const char* text;
    const char* name;
    std::optional<TColor> color;
  };
  // The name is the text before the first '=', or the whole text when there is none. Identifiers
  // match regardless of case, and '$' and '0x' mark hex. 4294967296, one past the 32-bit range,
  // gives no colour, and so does a right side like "b=12" that is not a number.
  const TCase cases[] = {
      {"clRed", "clRed", clRed},
      {"CLBTNFACE", "CLBTNFACE", clBtnFace},
      {"Sea=$00C08000", "Sea", 0x00C08000},
      {"Sea=0x10", "Sea", 0x10},
      {"a=b=12", "a", std::nullopt},
      {"=255", "", 255},
      {"255", "255", 255},
      {"$FF00FF", "$FF00FF", 0xFF00FF},
      {"-2147483633", "-2147483633", clBtnFace},
      {"4294967296", "4294967296", std::nullopt},
      {"clNotAColour", "clNotAColour", std::nullopt},
      {"Sea=", "Sea", std::nullopt},
      {"", "", std::nullopt},
      {"$", "$", std::nullopt},
  };
  for (const TCase& c : cases) {
    const TTeColorText parsed = ParseColorText(c.text);
    EXPECT_EQ(parsed.Name, c.name) << c.text;
    EXPECT_EQ(parsed.Color, c.color) << c.text;
  }
}

}  // namespace

}  // namespace kestrune
