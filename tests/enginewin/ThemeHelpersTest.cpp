// Font keeping and the image-list bitmap.
#include <gtest/gtest.h>

#include <memory>

#include "ThemeDrawingTesting.h"
#include "engine/win/FontKeeping.h"
#include "framework/win/Graphics.h"
#include "framework/win/ImageList.h"

namespace kestrune::testing {
namespace {

// The stream begins with bytes the base class must not claim; AsTheme gives a pointer for a
// TteTheme, but null for an object from TteCustomTheme's class and for null itself.
TEST(ThemeClass, BaseThemeIsTheDefaultFormatAndClaimsNoStream) {
  TteThemeClass cls = ThemeClassOf<TteTheme>();
  EXPECT_EQ(cls->ClassName(), "TteTheme");
  EXPECT_EQ(cls->GetFormatName(), "Default");
  EXPECT_FALSE(cls->GetConfig().Builtin);
  EXPECT_FALSE(cls->GetConfig().CanLoadFile);
  TMemoryStream stream({'K', 'S', 'M', 'S', 'S', 'T', 'L'});
  EXPECT_FALSE(cls->CanLoadFromStream(stream));
  auto theme = cls->Create();
  EXPECT_EQ(theme->ThemeClass(), cls);
  EXPECT_EQ(theme->Name(), "Default theme");
  EXPECT_NE(AsTheme(theme.get()), nullptr);
  auto portable = ThemeClassOf<TteCustomTheme>()->Create();
  EXPECT_EQ(AsTheme(portable.get()), nullptr);
  EXPECT_EQ(AsTheme(nullptr), nullptr);
}

// The saved copy is tied to the font object: restoring brings back name, size and style as they
// were at the last SaveFont.
TEST(FontKeeping, SaveRestoreAndForget) {
  TFont font;
  font.SetName("Tahoma");
  font.SetSize(12);
  font.SetStyle({TFontStyle::fsBold});
  EXPECT_FALSE(IsFontSaved(font));
  SaveFont(font);
  EXPECT_TRUE(IsFontSaved(font));
  font.SetName("Courier New");
  font.SetSize(8);
  font.SetStyle({});
  RestoreFont(font);
  EXPECT_EQ(font.Name(), "Tahoma");
  EXPECT_EQ(font.Size(), 12);
  EXPECT_EQ(font.Style(), (TFontStyles{TFontStyle::fsBold}));

  // Saving again replaces the kept copy.
  font.SetColor(0x00123456);
  // A second save overwrites the first copy, so the colour set just before it is what RestoreFont
  // brings back.
  SaveFont(font);
  font.SetColor(0);
  RestoreFont(font);
  EXPECT_EQ(font.Color(), 0x00123456u);

  // Each font keeps its own copy.
  TFont other;
  other.SetName("Arial");
  SaveFont(other);
  other.SetName("Verdana");
  // Restoring one font must not take values from another font's copy.
  RestoreFont(font);
  RestoreFont(other);
  EXPECT_EQ(font.Name(), "Tahoma");
  EXPECT_EQ(other.Name(), "Arial");

  // Once forgotten, RestoreFont leaves the font as it is, and forgetting a font that has nothing
  // kept is allowed.
  ForgetFont(font);
  EXPECT_FALSE(IsFontSaved(font));
  font.SetName("Courier New");
  RestoreFont(font);
  EXPECT_EQ(font.Name(), "Courier New");
  ForgetFont(font);  // nothing kept: nothing happens
  ForgetFont(other);
}

// TColor holds 0x00BBGGRR, so kRed reads back from a bitmap as 0xFF0000 and kMagenta as 0xFF00FF.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kMagenta = 0xFF00FF;

// A 16 x 16 picture: a red square from (3, 3) to (12, 12) on magenta.
std::unique_ptr<TBitmap> SquareOnMagenta() {
  auto bitmap = std::make_unique<TBitmap>(16, 16, TPixelFormat::pf24bit);
  bitmap->Canvas().Brush().SetColor(kMagenta);
  bitmap->Canvas().FillRect(Rect(0, 0, 16, 16));
  bitmap->Canvas().Brush().SetColor(kRed);
  // FillRect excludes Right and Bottom, so Rect(3, 3, 13, 13) paints pixels 3 to 12 on each axis.
  bitmap->Canvas().FillRect(Rect(3, 3, 13, 13));
  return bitmap;
}

TEST(ImageListBitmap, MaskedListGivesAKeyedBitmap) {
  TImageList images(nullptr);
  auto picture = SquareOnMagenta();
  // The first image added gets index 0, and every magenta pixel is the mask colour.
  ASSERT_EQ(images.AddMasked(*picture, kMagenta), 0);
  const TteBitmap* bitmap = ImageListBitmap(&images, 0, true);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 16);
  EXPECT_EQ(bitmap->Height(), 16);
  EXPECT_TRUE(bitmap->Transparent());
  EXPECT_FALSE(bitmap->AlphaBlend());
  // (5, 5) lies in the red square; (1, 1) and (14, 8) lie in the magenta border, which must come
  // out as the transparent key.
  EXPECT_EQ(bitmap->Pixels(5, 5) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_TRUE(IsTransparentKey(bitmap->Pixels(1, 1)));
  EXPECT_TRUE(IsTransparentKey(bitmap->Pixels(14, 8)));
}

TEST(ImageListBitmap, UnmaskedListGivesAPlainPicture) {
  TImageList images(nullptr);
  images.SetMasked(false);
  auto picture = SquareOnMagenta();
  ASSERT_EQ(images.Add(*picture), 0);
  const TteBitmap* bitmap = ImageListBitmap(&images, 0, true);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_FALSE(bitmap->Transparent());
  EXPECT_EQ(bitmap->Pixels(5, 5) & 0xFFFFFFu, 0xFF0000u);
  // Without a mask the magenta border stays a real colour instead of becoming the key.
  EXPECT_EQ(bitmap->Pixels(1, 1) & 0xFFFFFFu, 0xFF00FFu);
}

TEST(ImageListBitmap, OneResultReplacedByEachCall) {
  TImageList images(nullptr);
  auto picture = SquareOnMagenta();
  images.AddMasked(*picture, kMagenta);
  auto blue = std::make_unique<TBitmap>(16, 16, TPixelFormat::pf24bit);
  // TColor 0xFF0000 is blue, read back as 0x0000FF; with no magenta, even its corner (1, 1) keeps
  // its colour.
  blue->Canvas().Brush().SetColor(0xFF0000);
  blue->Canvas().FillRect(Rect(0, 0, 16, 16));
  images.AddMasked(*blue, kMagenta);

  // Each result is checked before the next call, since this test holds that a call replaces the
  // bitmap the previous one returned.
  const TteBitmap* first = ImageListBitmap(&images, 0, true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Pixels(5, 5) & 0xFFFFFFu, 0xFF0000u);
  const TteBitmap* second = ImageListBitmap(&images, 1, true);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Pixels(1, 1) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(second->Pixels(5, 5) & 0xFFFFFFu, 0x0000FFu);

  // Disabled: the embossed look, no longer the image's own colour.
  const TteBitmap* disabled = ImageListBitmap(&images, 0, false);
  ASSERT_NE(disabled, nullptr);
  EXPECT_NE(disabled->Pixels(5, 5) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_TRUE(IsTransparentKey(disabled->Pixels(0, 0)));

  // With two images, index 2 is past the end; it, a negative index and a null list all give null.
  EXPECT_EQ(ImageListBitmap(&images, 2, true), nullptr);
  EXPECT_EQ(ImageListBitmap(&images, -1, true), nullptr);
  EXPECT_EQ(ImageListBitmap(nullptr, 0, true), nullptr);
}

}  // namespace
}  // namespace kestrune::testing
