/*
 * Tests TmsuxThemeObject, which reads one ini section from a TMsStylesData. It stores each key as
 * a lower-cased name and value in text order and parses known keys into typed fields. Image keys
 * are resolved by name in the data's bitmap list; binding may mark key-coloured pixels and sets
 * the transparency switches. The fixture replaces the whole ini text before each object is built,
 * so each Load sees only its own text, while images added to the list persist across loads in one
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/Exceptions.h"
#include "themes/msstyles/MsStylesData.h"
#include "themes/msstyles/ThemeObject.h"

namespace kestrune {
namespace {

class ThemeObjectTest : public ::testing::Test {
protected:
  // Section lookup ignores case: the default "S" also finds "[s]".
  std::unique_ptr<TmsuxThemeObject> Load(const std::string& Text, const std::string& Section = "S") {
    data_.Ini().SetText(Text);
    return std::make_unique<TmsuxThemeObject>(data_.Ini(), Section, data_.Bitmaps(), &data_);
  }
  TteBitmap& AddImage(const std::string& Name, std::int32_t W, std::int32_t H, TteColor Fill) {
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->SetSize(W, H);
    bitmap->Fill(Fill);
    bitmap->SetName(Name);
    return *data_.Bitmaps().Add(std::move(bitmap));
  }
  TMsStylesData data_;
};

TEST_F(ThemeObjectTest, DefaultsBeforeAnyKey) {
  // TextColor is the only key, so every other getter shows its default. "1 2 3" becomes 0x030201,
  // which puts the first (red) component in the low byte.
  auto object = Load("[S]\r\nTextColor=1 2 3\r\n");
  EXPECT_TRUE(object->IsLoaded());
  EXPECT_EQ(object->BgType(), TmsuxBgType::btUnset);
  EXPECT_EQ(object->TextColor(), TColor{0x030201});
  EXPECT_EQ(object->ImageCount(), 1);
  EXPECT_EQ(object->ImageLayout(), TmsuxImageLayout::ilHorizontal);
  EXPECT_EQ(object->SizingType(), TmsuxSizingType::stStretch);
  EXPECT_EQ(object->FillColor(), clNone);
  EXPECT_EQ(object->TransparentColor(), TColor{0xFF00FF});
  EXPECT_EQ(object->TextShadowColor(), TColor{0x282828});
  EXPECT_FALSE(object->Transparent());
  EXPECT_FALSE(object->ImageTransparent());
  EXPECT_FALSE(object->ImageFile().IsValid());
}

TEST_F(ThemeObjectTest, AnAbsentSectionHasNoProperties) {
  auto object = Load("[Other]\r\nA=1\r\n", "Missing");
  // An absent section leaves IsLoaded false, but Section still reports the requested name.
  EXPECT_FALSE(object->IsLoaded());
  EXPECT_EQ(object->Section(), "Missing");
}

TEST_F(ThemeObjectTest, KeysSetTypedFieldsAndAreKeptLowerCasedInTextOrder) {
  auto object = Load(
      "[s]\r\nSizingMargins=15, 1, 14, 1\r\nBGTYPE = BorderFill\r\nBorderSize=2\r\nContentMargins=1,2,3\r\n"
      "ImageCount=5\r\nTextShadowOffset=1 2\r\nGlyphType=ImageGlyph\r\n");
  EXPECT_EQ(object->SizingMargins(), (TmsuxMargins{15, 1, 14, 1}));
  // ContentMargins gives only three values, so it falls back to all-zero margins, as
  // ParseMsMargins does.
  EXPECT_EQ(object->ContentMargins(), TmsuxMargins{});
  // "BGTYPE = BorderFill" is still recognised: key case and the blanks around '=' do not matter.
  EXPECT_EQ(object->BgType(), TmsuxBgType::btBorderFill);
  EXPECT_EQ(object->BorderSize(), 2);
  EXPECT_EQ(object->ImageCount(), 5);
  EXPECT_EQ(object->TextShadowOffset().Y, 2);
  EXPECT_EQ(object->GlyphType(), TmsuxGlyphType::gtImageGlyph);
  ASSERT_EQ(object->PropCount(), 7);
  // The second key keeps index 1. Its name is stored lower-cased; its value keeps its case without
  // the surrounding blanks.
  EXPECT_EQ(object->Props()[1].Name, "bgtype");
  EXPECT_EQ(object->Props()[1].Value, "BorderFill");
  // FindProp ignores case and returns null for an unknown key.
  ASSERT_NE(object->FindProp("SIZINGMARGINS"), nullptr);
  EXPECT_EQ(object->FindProp("sizingmargins")->Value, "15, 1, 14, 1");
  EXPECT_EQ(object->FindProp("nothing"), nullptr);
  // SetProp updates both the typed field and the existing property; the count stays 7, so no entry
  // is added.
  object->SetProp("BorderSize", "4");
  EXPECT_EQ(object->BorderSize(), 4);
  EXPECT_EQ(object->PropCount(), 7);
  EXPECT_EQ(object->FindProp("bordersize")->Value, "4");
}

TEST_F(ThemeObjectTest, AValueThatIsNoNumberRaisesTheConversionError) {
  // A parse failure in a numeric key escapes the constructor as EConvertError.
  EXPECT_THROW(Load("[S]\r\nImageCount=many\r\n"), EConvertError);
  EXPECT_THROW(Load("[S]\r\nTextColor=1 two 3\r\n"), EConvertError);
}

TEST_F(ThemeObjectTest, PropertiesPastTheLimitAreNotKeptButStillApply) {
  std::string text = "[S]\r\n";
  // Key0 to Key59 are 60 keys. BorderSize and ImageFile come 61st and 62nd, past the 51 kept
  // properties, so they get no entries, yet their fields are set and the image is bound.
  for (int i = 0; i < 60; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  AddImage("DEFAULT_BUTTON_BMP", 4, 6, 0xFF102030);
  text += "BorderSize=9\r\nImageFile=Default\\Button.bmp\r\n";
  auto object = Load(text);
  EXPECT_EQ(object->PropCount(), 51);
  EXPECT_EQ(object->FindProp("bordersize"), nullptr);
  EXPECT_EQ(object->BorderSize(), 9);
  EXPECT_TRUE(object->ImageFile().IsValid());
  EXPECT_EQ(object->BgType(), TmsuxBgType::btImageFile);
}

TEST_F(ThemeObjectTest, AnImageKeyBindsTheUpperCaseImageAndTheLastBackgroundKeyDecides) {
  TteBitmap& image = AddImage("DEFAULT_BUTTON_BMP", 19, 115, 0xFF336699);
  auto object = Load("[S]\r\nImageFile=Default\\Button.bmp\r\n");
  // "Default\Button.bmp" is looked up as DEFAULT_BUTTON_BMP ignoring case. The link covers the
  // whole 19 x 115 image.
  EXPECT_EQ(object->ImageFile().Bitmap(), &image);
  EXPECT_EQ(object->ImageFile().Rect(), (TRect{0, 0, 19, 115}));
  EXPECT_EQ(object->BgType(), TmsuxBgType::btImageFile);
  // A BgType key that follows ImageFile overrides the btImageFile that ImageFile set, so the last
  // such key decides.
  auto borderAfter = Load("[S]\r\nImageFile=Default\\Button.bmp\r\nBgType=borderfill\r\n");
  EXPECT_EQ(borderAfter->BgType(), TmsuxBgType::btBorderFill);
  // GlyphImageFile binds its image but leaves BgType unset.
  auto glyphOnly = Load("[S]\r\nGlyphImageFile=Default\\Button.bmp\r\n");
  EXPECT_EQ(glyphOnly->BgType(), TmsuxBgType::btUnset);
  EXPECT_TRUE(glyphOnly->GlyphImageFile().IsValid());
}

TEST_F(ThemeObjectTest, AMissingImageLeavesAnEmptyBitmapUnderItsNameAndAnInvalidLink) {
  auto object = Load("[S]\r\nImageFile=Nowhere\\Gone.bmp\r\n");
  // An unknown image name adds an empty bitmap under the upper-cased converted name, and the link
  // stays invalid.
  TteBitmap* made = data_.Bitmaps().GetBitmapByName("NOWHERE_GONE_BMP");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->Empty());
  EXPECT_FALSE(object->ImageFile().IsValid());
  EXPECT_EQ(data_.Bitmaps().Count(), 1);
  // The same name in lower case finds that placeholder again instead of adding another.
  Load("[S]\r\nImageFile=nowhere\\gone.bmp\r\n");
  EXPECT_EQ(data_.Bitmaps().Count(), 1);  // found again ignoring case
}

TEST_F(ThemeObjectTest, TheMainImageIsKeyedByTransparentColorAndSetsTheSwitch) {
  TteBitmap& image = AddImage("A_BMP", 3, 3, 0xFF00FF00);
  image.SetPixels(1, 1, 0xFF00FF00 | 0x00FF00FF);
  image.SetPixels(0, 0, 0xFFFF00FF);  // the default key colour, magenta
  // Binding ImageFile marks the image Transparent and keys the pixels in the default colour,
  // leaving other pixels alone. It also turns on both switches.
  auto object = Load("[S]\r\nImageFile=a.bmp\r\n");
  EXPECT_TRUE(image.Transparent());
  EXPECT_TRUE(IsTransparentKey(image.Pixels(0, 0)));
  EXPECT_FALSE(IsTransparentKey(image.Pixels(2, 2)));
  EXPECT_TRUE(object->ImageTransparent());
  EXPECT_TRUE(object->Transparent());
}

TEST_F(ThemeObjectTest, GlyphTransparentKeysTheGlyphButLeavesTheSwitch) {
  TteBitmap& glyph = AddImage("G_BMP", 2, 2, 0xFFFF00FF);
  // GlyphTransparent keys the glyph image, but ImageTransparent and Transparent stay false.
  auto object = Load("[S]\r\nGlyphTransparent=true\r\nGlyphImageFile=g.bmp\r\nBgType=BorderFill\r\n");
  EXPECT_TRUE(glyph.Transparent());
  EXPECT_FALSE(object->ImageTransparent());
  EXPECT_FALSE(object->Transparent());
}

TEST_F(ThemeObjectTest, NumberedImagesAreKeyedWithoutGlyphTransparent) {
  TteBitmap& one = AddImage("ONE_BMP", 2, 2, 0xFF000000);
  // TransparentColor comes after ImageFile1 in the text and still sets the key used on it, so
  // black pixels are keyed. No GlyphTransparent is needed for numbered images.
  auto object = Load("[S]\r\nImageFile1=one.bmp\r\nTransparentColor=0 0 0\r\n");
  EXPECT_TRUE(one.Transparent());
  EXPECT_TRUE(IsTransparentKey(one.Pixels(1, 1)));
  EXPECT_TRUE(object->ImageTransparent());
}

TEST_F(ThemeObjectTest, AnAlphaBlendedImageSetsTheSwitch) {
  TteBitmap& image = AddImage("AB_BMP", 2, 2, 0x80102030);
  image.SetAlphaBlend(true);
  // An image with alpha blend set turns on both switches without any key colour.
  auto object = Load("[S]\r\nImageFile=ab.bmp\r\n");
  EXPECT_TRUE(object->ImageTransparent());
  EXPECT_TRUE(object->Transparent());
}

TEST_F(ThemeObjectTest, LoadedRebindsLinksToTheListsCurrentImage) {
  AddImage("X_BMP", 2, 2, 0xFF000001);
  auto object = Load("[S]\r\nImageFile=x.bmp\r\n");
  // The old bitmap is gone after Clear. Loaded looks the name up again and binds the new object
  // with the same name.
  data_.Bitmaps().Clear();
  TteBitmap& replacement = AddImage("X_BMP", 2, 2, 0xFF000002);
  object->Loaded();
  EXPECT_EQ(object->ImageFile().Bitmap(), &replacement);
}

TEST_F(ThemeObjectTest, HueAndBrightnessTurnTheColoursButNotTheNoColourValue) {
  auto object = Load("[S]\r\nBorderColor=100 100 100\r\nTextColor=10 20 30\r\n");
  // Brightness 10 adds 10 to each component: 100 becomes 110 (0x6E), and 10 20 30 becomes 20 30
  // 40, i.e. 0x281E14. FillColor stays clNone.
  object->ChangeBrightness(10);
  EXPECT_EQ(object->BorderColor(), TColor{0x6E6E6E});
  EXPECT_EQ(object->TextColor(), TColor{0x281E14});
  EXPECT_EQ(object->FillColor(), clNone);
  auto red = Load("[S]\r\nFillColor=255 0 0\r\n");
  // ChangeHue(85) turns pure red 255 0 0 into pure green 0x00FF00.
  red->ChangeHue(85);
  EXPECT_EQ(red->FillColor(), TColor{0x00FF00});
}

}  // namespace
}  // namespace kestrune
