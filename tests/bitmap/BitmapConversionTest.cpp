/*
 * Checks how TteBitmap and TteBitmapLink exchange contents with other TPersistent types. A fixture
 * installs conversions for a fake picture class and restores the previous set afterwards. Another
 * bitmap seen as a TPersistent is copied directly, unknown types throw EConvertError in both
 * directions, and the link publishes its properties in a fixed order.
 */
#include <gtest/gtest.h>

#include <string>

#include "bitmap/BitmapList.h"
#include "bitmap/TteBitmap.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

// Stands in for a platform picture: a size and one colour.
class TFakePicture : public TPersistent {
  KESTRUNE_CLASS(TFakePicture, TPersistent)
public:
  std::int32_t width = 0, height = 0;
  TteColor color = 0;
};
KESTRUNE_IMPLEMENT_CLASS(TFakePicture)

namespace {

// Returns false for any other source type. On a match, every pixel takes the picture's single
// colour.
bool FromFakePicture(TteBitmap& target, const TPersistent& source) {
  const auto* picture = dynamic_cast<const TFakePicture*>(&source);
  if (!picture) return false;
  target.SetSize(picture->width, picture->height);
  for (std::int32_t y = 0; y < target.Height(); ++y)
    for (std::int32_t x = 0; x < target.Width(); ++x) target.SetPixels(x, y, picture->color);
  return true;
}

// Only pixel (0, 0) is read, which is enough for a single-colour picture.
bool ToFakePicture(const TteBitmap& source, TPersistent& dest) {
  auto* picture = dynamic_cast<TFakePicture*>(&dest);
  if (!picture) return false;
  picture->width = source.Width();
  picture->height = source.Height();
  picture->color = source.Pixels(0, 0);
  return true;
}

class BitmapConversionTest : public ::testing::Test {
protected:
  // Keeping the previous conversions and restoring them in TearDown leaves other tests with the
  // set they started with.
  void SetUp() override { previous_ = SetBitmapConversions({FromFakePicture, ToFakePicture}); }
  void TearDown() override { SetBitmapConversions(previous_); }
  TteBitmapConversions previous_;
};

TEST_F(BitmapConversionTest, PlatformPicturesGoThroughTheInstalledConversions) {
  TFakePicture picture;
  picture.width = 3;
  picture.height = 2;
  picture.color = 0xFF112233u;
  TteBitmap bitmap;
  const TPersistent& source = picture;
  bitmap.Assign(source);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Pixels(2, 1), 0xFF112233u);

  TFakePicture copy;
  copy.Assign(bitmap);  // falls back to the bitmap's AssignTo
  EXPECT_EQ(copy.width, 3);
  EXPECT_EQ(copy.color, 0xFF112233u);
}

TEST_F(BitmapConversionTest, AnotherBitmapSeenAsPersistentIsCopiedDirectly) {
  TteBitmap source;
  source.SetSize(2, 2);
  source.SetName("src");
  TteBitmap target;
  target.Assign(static_cast<const TPersistent&>(source));
  EXPECT_EQ(target.Name(), "src");
  EXPECT_EQ(target.Width(), 2);
}

TEST(BitmapPersistenceTest, UnknownSourcesAreConversionErrors) {
  TteBitmap bitmap;
  TPersistent stranger;
  // A plain TPersistent matches no installed conversion, so both directions fail.
  EXPECT_THROW(bitmap.Assign(stranger), EConvertError);
  EXPECT_THROW(stranger.Assign(bitmap), EConvertError);
  TteBitmapLink link;
  try {
    link.Assign(stranger);
    FAIL() << "assigned";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TPersistent to a TteBitmapLink");
  }
}

TEST(BitmapPersistenceTest, LinkPublishesItsRectangleAndName) {
  std::string names;
  for (const TPropertyInfo& property : TteBitmapLink::StaticClassInfo().Properties()) names += property.Name() + " ";
  // The names are expected in exactly this order, each followed by a space.
  EXPECT_EQ(names, "Left Top Right Bottom Name ");
}

}  // namespace
}  // namespace kestrune
