/*
 * Tests how TPicture serializes its graphic. The data is a length-prefixed class name, then the
 * graphic's own stream, with a 4-byte size in between for bitmaps and JPEGs. ReadData must rebuild
 * an equal graphic, or throw EReadError and keep the graphic it had. Further tests cover replacing
 * the graphic through Bitmap(), copying with Assign and change notices reaching OnChange. The last
 * ones send a published picture and icon through a component's text description.
 */
#include <gtest/gtest.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/Component.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/TextDescription.h"
#include "framework/win/WinClasses.h"
#include "framework/win/JpegImage.h"
#include "tests/wingfx/TestImages.h"

namespace kestrune {
namespace {

// Copies the characters as bytes, so a string built with an explicit length keeps its embedded
// zero bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

void LoadGraphic(TGraphic& graphic, const std::vector<std::uint8_t>& file) {
  TReadOnlyMemoryStream stream(file.data(), file.size());
  graphic.LoadFromStream(stream);
}

// Returns exactly what WriteData produces, the form the tests compare against and feed back to
// ReadData.
std::vector<std::uint8_t> DataOf(const TPicture& picture) {
  TMemoryStream stream;
  picture.WriteData(stream);
  return stream.Bytes();
}

void ReadDataInto(TPicture& picture, const std::vector<std::uint8_t>& data) {
  TReadOnlyMemoryStream stream(data.data(), data.size());
  picture.ReadData(stream);
}

class PictureTest : public ::testing::Test {
protected:
  // Runs before each test, ahead of any lookup by class name such as CreateGraphicByName.
  void SetUp() override { RegisterWinClasses(); }
};

TEST_F(PictureTest, DataHoldsClassNameThenTheGraphicsOwnStream) {
  struct Case {
    const char* className;
    std::vector<std::uint8_t> file;
    bool sized;  // the graphic's stream is prefixed with its 4-byte length
  };
  const std::vector<Case> cases = {
      {"TBitmap", test::MakeBmp({.Width = 3, .Height = 2, .BitCount = 24}), true},
      {"TIcon", test::MakeIco({{16, 0xFF123456}, {32, 0xFF654321}}), false},
      {"TJPEGImage", test::TinyJpeg(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<TGraphic> graphic = CreateGraphicByName(c.className);
    ASSERT_TRUE(graphic);
    LoadGraphic(*graphic, c.file);
    TPicture picture;
    picture.SetGraphic(graphic.get());

    const std::vector<std::uint8_t> data = DataOf(picture);
    TMemoryStream ownStream;
    graphic->SaveToStream(ownStream);
    const std::vector<std::uint8_t>& own = ownStream.Bytes();
    const std::string name = c.className;
    // Expected layout: one byte with the name length (7 for TBitmap), the name, then for sized
    // graphics the stream length in four bytes low byte first, then the stream itself; TIcon's
    // stream follows the name directly.
    std::vector<std::uint8_t> expected = {static_cast<std::uint8_t>(name.size())};
    expected.insert(expected.end(), name.begin(), name.end());
    if (c.sized) {
      const auto size = static_cast<std::uint32_t>(own.size());
      for (int b = 0; b < 4; ++b) expected.push_back(static_cast<std::uint8_t>(size >> (8 * b)));
    }
    expected.insert(expected.end(), own.begin(), own.end());
    EXPECT_EQ(data, expected);

    // Reading the data into a fresh picture must give the same class and size, and write back the
    // same data byte for byte.
    TPicture again;
    ReadDataInto(again, data);
    ASSERT_NE(again.Graphic(), nullptr);
    EXPECT_EQ(again.Graphic()->ClassName(), name);
    EXPECT_EQ(again.Width(), picture.Width());
    EXPECT_EQ(again.Height(), picture.Height());
    EXPECT_EQ(DataOf(again), data);
  }
}

TEST_F(PictureTest, MalformedDataFailsAndKeepsTheEarlierGraphic) {
  const std::vector<std::uint8_t> bmp = test::MakeBmp({.Width = 2, .Height = 2, .BitCount = 24});
  // Builds TBitmap data whose 4-byte size field says declared while file follows, so the two can
  // be made to disagree.
  auto sizedBitmap = [&](std::uint32_t declared, std::vector<std::uint8_t> file) {
    std::vector<std::uint8_t> data = Bytes("\x07TBitmap");
    for (int b = 0; b < 4; ++b) data.push_back(static_cast<std::uint8_t>(declared >> (8 * b)));
    data.insert(data.end(), file.begin(), file.end());
    return data;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> data;
  };
  // Each case breaks one step of reading: the name length (0x20 = 32 claims more than the 7 bytes
  // present), the class lookup, the class kind, the size field, or the graphic's own bytes. The
  // JPEG case passes length 18 because its size field holds zero bytes: 1 + 10 name + 4 size + 3
  // payload.
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"name longer than the value", Bytes("\x20TBitmap")},
      {"unknown class", Bytes("\x04TFoo")},
      {"class that is no graphic", Bytes("\x05TFont")},
      {"size missing", Bytes("\x07TBitmap")},
      {"size beyond the value", sizedBitmap(static_cast<std::uint32_t>(bmp.size() + 1), bmp)},
      {"huge size", sizedBitmap(0xFFFFFFF0u, bmp)},
      {"bitmap that is no BMP", sizedBitmap(8, std::vector<std::uint8_t>(8, 'Z'))},
      {"icon that is no icon", Bytes("\x05TIcon\x01\x02\x03")},
      {"jpeg that is no jpeg", Bytes(std::string("\x0ATJPEGImage\x03\0\0\0abc", 18))},
  };
  for (const Case& c : cases) {
    TPicture picture;
    // Every case starts from a 2 x 2 bitmap, so the checks below can see that the failed read left
    // it in place.
    LoadGraphic(picture.Bitmap(), bmp);
    EXPECT_THROW(ReadDataInto(picture, c.data), EReadError) << c.what;
    ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr) << c.what;
    EXPECT_EQ(picture.Width(), 2) << c.what;
  }
}

TEST_F(PictureTest, AskingForABitmapReplacesAnotherGraphic) {
  TPicture picture;
  LoadGraphic(picture.Icon(), test::MakeIco({{16, 0xFF123456}}));
  EXPECT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
  // Asking for Bitmap() on a picture that holds an icon replaces the icon with a bitmap, here
  // sized 5 x 4.
  picture.Bitmap().SetSize(5, 4);
  EXPECT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 5);

  TPicture copy;
  copy.Assign(picture);
  // Assign gives the copy its own graphic object rather than sharing the source's.
  ASSERT_NE(copy.Graphic(), picture.Graphic());
  EXPECT_EQ(copy.Width(), 5);
}

TEST_F(PictureTest, ChangesOfTheGraphicReachThePicturesListener) {
  struct TCounter {
    int calls = 0;
    void Count(TObject*) { ++calls; }
  } counter;
  TPicture picture;
  TBitmap& bitmap = picture.Bitmap();
  // The listener is bound after Bitmap() created the graphic, so the single counted call comes
  // from SetSize on the bitmap reaching the picture.
  picture.OnChange = TNotifyEvent::Bind<&TCounter::Count>(&counter);
  bitmap.SetSize(3, 3);
  EXPECT_EQ(counter.calls, 1);
}

// Stands for a picture control: a component with a published picture.
// and, like a form, a published icon.
class TPictureHolder : public TComponent {
  KESTRUNE_CLASS(TPictureHolder, TComponent)
public:
  using TComponent::TComponent;
  TPicture& Picture() { return picture_; }
  TIcon& Icon() { return icon_; }
  // Publishes both members by member pointer under the names Picture and Icon, the prefixes of the
  // Data entries the description tests search for.
  static void DescribeProperties(TPropertyList& list) {
    list.Object("Picture", &TPictureHolder::picture_);
    list.Object("Icon", &TPictureHolder::icon_);
  }

private:
  TPicture picture_;
  TIcon icon_;
};
KESTRUNE_IMPLEMENT_CLASS(TPictureHolder)

TEST_F(PictureTest, PictureDataTravelsThroughADescription) {
  // The holder's class is registered before its description is written and then read back into a
  // second holder.
  RegisterClasses<TPictureHolder>();
  TPictureHolder holder(nullptr);
  LoadGraphic(holder.Picture().Bitmap(), test::MakeBmp({.Width = 4, .Height = 3, .BitCount = 32}));
  const std::string text = WriteTextDescription(WriteComponent(holder));
  EXPECT_NE(text.find("Picture.Data"), std::string::npos) << text;

  TPictureHolder again(nullptr);
  ReadComponent(ReadTextDescription(text), again);
  auto* bitmap = dynamic_cast<TBitmap*>(again.Picture().Graphic());
  ASSERT_NE(bitmap, nullptr);
  // Pixel rows must match exactly; the 32-bit 4 x 3 image makes the round trip without loss.
  EXPECT_EQ(bitmap->Pixels().Rows, holder.Picture().Bitmap().Pixels().Rows);
  // The holder's icon was never loaded, and the text must carry no entry for it.
  EXPECT_EQ(text.find("Icon.Data"), std::string::npos) << "an empty icon is not stored";
}

TEST_F(PictureTest, IconPublishedOnItsOwnIsStoredAsItsFile) {
  RegisterClasses<TPictureHolder>();
  TPictureHolder holder(nullptr);
  LoadGraphic(holder.Icon(), test::MakeIco({{16, 0xFF123456}, {32, 0xFF654321}}));
  const TDescObject description = WriteComponent(holder);
  const std::string text = WriteTextDescription(description);
  EXPECT_NE(text.find("Icon.Data"), std::string::npos) << text;

  TPictureHolder again(nullptr);
  ReadComponent(ReadTextDescription(text), again);
  // The icon's own bytes come back unchanged, holding both the 16 and the 32 pixel images.
  EXPECT_EQ(again.Icon().Data(), holder.Icon().Data());
  EXPECT_EQ(again.Icon().ImageCount(), 2);
}

}  // namespace
}  // namespace kestrune
