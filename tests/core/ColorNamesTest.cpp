/*
 * These tests check colour naming. GetColorValues calls back once per named colour, ColorToString
 * and StringToColor convert between names and values, and ColorToIdent gives a name only when one
 * exists. The first test checks that each enumerated name maps to a distinct value and back to the
 * same name, and the second checks round trips, aliases, unnamed values and unknown names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/core/Colors.h"
#include "framework/core/Exceptions.h"

namespace kestrune {
namespace {

TEST(ColorNamesTest, ColorValuesListEachNamedColourOnceInOrder) {
  std::vector<std::string> names;
  GetColorValues([&](const std::string& name) { names.push_back(name); });
  ASSERT_GE(names.size(), 40u);
  EXPECT_EQ(names[0], "clBlack");
  EXPECT_EQ(names[15], "clWhite");
  std::set<TColor> values;
  for (const std::string& name : names) {
    TColor color = StringToColor(name);
    // A false second element from insert means an earlier name already produced this value.
    EXPECT_TRUE(values.insert(color).second) << name << " repeats a colour";
    EXPECT_EQ(ColorToString(color), name);
  }
  // clNone and clDefault convert by name but are not listed among the enumerated colours.
  EXPECT_EQ(values.count(clNone), 0u);
  EXPECT_EQ(values.count(clDefault), 0u);
  EXPECT_EQ(values.count(clBtnFace), 1u);
}

struct TColorText {
  TColor Color;
  const char* Text;
};

TEST(ColorNamesTest, NamesAndNumbersRoundTrip) {
  for (const TColorText& c : {TColorText{clBtnFace, "clBtnFace"}, TColorText{clRed, "clRed"},
                              TColorText{clNone, "clNone"}, TColorText{0x00123456, "$00123456"},
                              TColorText{clSilver, "clSilver"}}) {
    EXPECT_EQ(ColorToString(c.Color), c.Text);
    EXPECT_EQ(StringToColor(c.Text), c.Color);
  }
  // Another name also maps to clSilver, and the lookup ignores case, but the value is always
  // written back as "clSilver".
  EXPECT_EQ(StringToColor("clltgray"), clSilver);
  EXPECT_EQ(ColorToIdent(clMenu), std::optional<std::string>("clMenu"));
  // Where there is no identifier, ColorToIdent returns nullopt while ColorToString falls back to
  // the hex form.
  EXPECT_EQ(ColorToIdent(0x00123456), std::nullopt);
  EXPECT_THROW(StringToColor("clNoSuchColour"), EConvertError);
}

}  // namespace
}  // namespace kestrune
