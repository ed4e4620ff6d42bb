/*
 * Checks the property layer against TSampleComponent's described properties. It covers setters
 * that refuse, with EConvertError, values their field cannot hold, round trips through getter and
 * setter, defaults and stored predicates, event values that keep their signature, and enumeration
 * name tables. Two further suites check the text forms of colours and cursors in both directions.
 */
#include <gtest/gtest.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/Colors.h"
#include "framework/core/Cursors.h"
#include "framework/core/Properties.h"
#include "tests/core/SampleComponents.h"

namespace kestrune {
namespace {

using sample::TSampleComponent;
using sample::TShape;
using sample::TShapes;

// Looks a property up in the sample class's list and throws std::logic_error when it is missing,
// so a misspelt name fails the test instead of dereferencing null; the lowercase "caption" lookup
// below expects lookup to ignore case.
const TPropertyInfo& Property(std::string_view name) {
  const TPropertyInfo* info = TSampleComponent::StaticClassInfo().Properties().Find(name);
  if (info == nullptr) throw std::logic_error("no property " + std::string(name));
  return *info;
}

TEST(PropertyTest, SettersRefuseValuesOutsideTheirType) {
  struct Case {
    const char* property;
    TPropertyValue value;
    bool accepted;
  };
  // Each field's type sets the limits. Tiny is std::int8_t, so 127 fits and 128 or -129 do not;
  // Unsigned takes 0xFFFFFFFF but not -1. Shape has three values, so 2 is the last, and 0b1000
  // names no member of Shapes. Color takes up to 32 bits. A string is never parsed into a number,
  // and a narrow string is not widened for the u16string Hint.
  const Case cases[] = {
      {"Tiny", std::int64_t{127}, true},
      {"Tiny", std::int64_t{128}, false},
      {"Tiny", std::int64_t{-129}, false},
      {"Unsigned", std::int64_t{0xFFFFFFFF}, true},
      {"Unsigned", std::int64_t{-1}, false},
      {"Left", std::string("12"), false},
      {"Shape", std::int64_t{2}, true},
      {"Shape", std::int64_t{3}, false},
      {"Shapes", std::int64_t{0b111}, true},
      {"Shapes", std::int64_t{0b1000}, false},
      {"Visible", std::int64_t{2}, false},
      {"Ratio", std::int64_t{3}, true},  // integers widen to floats
      {"Scale", 1e300L, false},           // beyond a float
      {"Hint", std::string("narrow"), false},
      {"Color", std::int64_t{0x1FFFFFFF}, true},
      {"Color", std::int64_t{0x100000000}, false},
  };
  for (const Case& c : cases) {
    // A fresh component per case, so an accepted value cannot change what a later case sees.
    TSampleComponent component(nullptr);
    if (c.accepted) {
      EXPECT_NO_THROW(Property(c.property).SetValue(component, c.value)) << c.property;
    } else {
      EXPECT_THROW(Property(c.property).SetValue(component, c.value), EConvertError) << c.property;
    }
  }
}

TEST(PropertyTest, ValuesTravelThroughGetterAndSetter) {
  TSampleComponent component(nullptr);
  const TShapes shapes{TShape::shSquare, TShape::shTriangle};
  // A set property travels as its bit pattern widened to std::int64_t.
  Property("Shapes").SetValue(component, static_cast<std::int64_t>(shapes.Bits()));
  EXPECT_EQ(component.Shapes, shapes);
  Property("Caption").SetValue(component, std::string("Hello"));
  EXPECT_EQ(component.Caption(), "Hello");
  EXPECT_EQ(std::get<std::string>(Property("caption").GetValue(component)), "Hello");
  // Big is 64-bit, so -5'000'000'000, far outside 32 bits, must arrive unchanged.
  Property("Big").SetValue(component, std::int64_t{-5'000'000'000});
  EXPECT_EQ(component.Big, -5'000'000'000);
  // 0.5 is exact in float, so narrowing the long double loses nothing and the comparison can be
  // exact.
  Property("Scale").SetValue(component, 0.5L);
  EXPECT_EQ(component.Scale, 0.5f);
}

TEST(PropertyTest, DefaultsAndStoredPredicates) {
  TSampleComponent component(nullptr);
  EXPECT_TRUE(Property("Left").IsDefault(component));
  EXPECT_TRUE(Property("Color").IsDefault(component));
  // Big is described with NoDefault, so IsDefault is false even though it still holds 0.
  EXPECT_FALSE(Property("Big").HasDefault());
  EXPECT_FALSE(Property("Big").IsDefault(component));
  component.SetLeft(3);
  component.Color = clWindow;
  EXPECT_FALSE(Property("Left").IsDefault(component));
  EXPECT_FALSE(Property("Color").IsDefault(component));

  // Caption's stored predicate is IsCaptionStored, which is false only for the exact text
  // "(none)".
  EXPECT_TRUE(Property("Caption").IsStored(component));
  component.SetCaption("(none)");
  EXPECT_FALSE(Property("Caption").IsStored(component));
}

TEST(PropertyTest, EventsKeepTheirSignature) {
  TSampleComponent root(nullptr), other(nullptr);
  // An unassigned event reads back as a method value whose Code is null.
  TPropertyValue click = Property("OnClick").GetValue(root);
  EXPECT_EQ(std::get<TMethodValue>(click).Code, nullptr);

  root.OnClick = TNotifyEvent::Bind<&TSampleComponent::Clicked>(&root);
  // The value carries both receiver and method, so calling other's OnClick runs Clicked on root
  // and bumps root's count, not other's.
  Property("OnClick").SetValue(other, Property("OnClick").GetValue(root));
  EXPECT_EQ(other.OnClick, root.OnClick);
  other.OnClick(&other);
  EXPECT_EQ(root.Clicks, 1);

  root.OnChange = TEvent<TObject*, int>::Bind<&TSampleComponent::Changed>(&root);
  // OnChange takes (TObject*, int) while OnClick takes one TObject*, so handing one's value to the
  // other is refused; std::monostate then clears the event.
  EXPECT_THROW(Property("OnClick").SetValue(other, Property("OnChange").GetValue(root)), EConvertError);
  Property("OnClick").SetValue(other, std::monostate{});
  EXPECT_FALSE(other.OnClick.Assigned());
}

TEST(PropertyTest, EnumerationNamesComeFromOneTable) {
  EXPECT_EQ(EnumName(TShape::shSquare), "shSquare");
  // Name lookup ignores case, and an unknown name gives std::nullopt rather than some default
  // value.
  EXPECT_EQ(EnumValue<TShape>("SHTRIANGLE"), TShape::shTriangle);
  EXPECT_EQ(EnumValue<TShape>("shHexagon"), std::nullopt);
  // Shape points at the very static table EnumTypeInfo returns, and the set property Shapes
  // reports the table of its element type.
  EXPECT_EQ(Property("Shape").Enumeration(), &sample::EnumTypeInfo(TShape{}));
  EXPECT_EQ(Property("Shapes").Enumeration()->TypeName(), "TShape");
}

TEST(ColorIdentTest, IdentifiersAndNumbers) {
  struct Case {
    TColor color;
    const char* text;
  };
  // The second entry shows that clBtnFace is 0x8000000F. Colours without an identifier print as
  // "$" and eight hex digits, and each text must read back to the same colour.
  const Case cases[] = {
      {clBtnFace, "clBtnFace"},     {0x8000000F, "clBtnFace"},  {clWindowText, "clWindowText"},
      {clHighlight, "clHighlight"}, {clInfoBk, "clInfoBk"},     {clNone, "clNone"},
      {clDefault, "clDefault"},     {0x000000, "clBlack"},      {0xFFFFFF, "clWhite"},
      {clSilver, "clSilver"},       {0x0080FF, "$000080FF"},    {0x80000019, "$80000019"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorToString(c.color), c.text) << c.text;
    EXPECT_EQ(StringToColor(c.text), c.color) << c.text;
  }
  // "CLLTGRAY" is accepted, case ignored, as a second identifier for clSilver.
  EXPECT_EQ(IdentToColor("CLLTGRAY"), clSilver);
  // Decimal text reads as a signed 32-bit value: 0x8000000F is 2147483663, and minus 2^32 that
  // gives -2147483633, so this is clBtnFace; 4294967296 is 2^32 and does not fit.
  EXPECT_EQ(StringToColor("-2147483633"), clBtnFace);
  EXPECT_THROW(StringToColor("clPlaid"), EConvertError);
  EXPECT_THROW(StringToColor("4294967296"), EConvertError);
}

TEST(CursorIdentTest, IdentifiersForTheStandardCursors) {
  // -22 prints as "crSizeAll" while "crSize" also reads as -22, so two identifiers share one value
  // and printing picks "crSizeAll".
  EXPECT_EQ(CursorToIdent(crHandPoint), "crHandPoint");
  EXPECT_EQ(CursorToIdent(-22), "crSizeAll");
  EXPECT_EQ(IdentToCursor("crSize"), -22);
  EXPECT_EQ(IdentToCursor("CRDEFAULT"), 0);
  // Values with no standard cursor, negative or positive, give std::nullopt.
  EXPECT_EQ(CursorToIdent(-5), std::nullopt);
  EXPECT_EQ(CursorToIdent(7), std::nullopt);
}

}  // namespace
}  // namespace kestrune
