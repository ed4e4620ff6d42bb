// Image lists drawn into a bitmap and read back: plain, masked by colour and
// by a mask picture, disabled (embossed), and the change notices users get.
#include <gtest/gtest.h>

#include "WindowTesting.h"
#include "framework/win/Graphics.h"
#include "framework/win/ImageList.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/TextDescription.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// TColor keeps red in the low byte, the reverse of what TTarget::At returns, so kRed reads back as
// 0xFF0000 and kBlue as 0x0000FF.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kMagenta = 0xFF00FF;
constexpr TColor kWhite = 0xFFFFFF;

// A 16 x 16 picture: a red square from (3, 3) to (12, 12) on magenta.
std::unique_ptr<TBitmap> SquareOnMagenta() {
  auto bitmap = testing::SolidBitmap(16, 16, kMagenta);
  bitmap->Canvas().Brush().SetColor(kRed);
  // The right and bottom edges are exclusive, so the square covers pixels 3 to 12 on both axes.
  bitmap->Canvas().FillRect(Rect(3, 3, 13, 13));
  return bitmap;
}

// A white target to draw on, read back as 0x00RRGGBB.
struct TTarget {
  // At 40 x 40 the target holds two 16-pixel images side by side, at x 0 and x 20.
  TBitmap bitmap{40, 40, TPixelFormat::pf24bit};
  TTarget() {
    bitmap.Canvas().Brush().SetColor(kWhite);
    bitmap.Canvas().FillRect(Rect(0, 0, 40, 40));
  }
  std::uint32_t At(int x, int y) { return testing::TPixels::FromDC(bitmap.DC(), x, y, 1, 1).At(0, 0); }
};

// Counts change notices and keeps the sender of the latest one, so a test can check both.
struct TNotices {
  int Count = 0;
  TObject* Sender = nullptr;
  void Changed(TObject* sender) {
    ++Count;
    Sender = sender;
  }
};

TEST(ImageListTest, MaskColourMakesPixelsSeeThrough) {
  TImageList images(nullptr);
  auto picture = SquareOnMagenta();
  // AddMasked returns the index of the new image, which is 0 in an empty list.
  EXPECT_EQ(images.AddMasked(*picture, kMagenta), 0);
  EXPECT_EQ(images.Count(), 1);
  TTarget target;
  images.Draw(target.bitmap.Canvas(), 10, 10, 0);
  // (15, 15) is picture pixel (5, 5), inside the square. (11, 11) is (1, 1) and (24, 18) is (14,
  // 8), both magenta and so left undrawn.
  EXPECT_EQ(target.At(10 + 5, 10 + 5), 0xFF0000u);  // red
  EXPECT_EQ(target.At(10 + 1, 10 + 1), 0xFFFFFFu);  // the white beneath
  EXPECT_EQ(target.At(10 + 14, 10 + 8), 0xFFFFFFu);
}

TEST(ImageListTest, MaskPictureMarksSeeThroughPixelsInWhite) {
  TImageList images(nullptr);
  auto picture = testing::SolidBitmap(16, 16, kBlue);
  auto mask = testing::SolidBitmap(16, 16, kWhite);
  // Colour 0 is black, which marks opaque pixels in the mask. The white right half stays
  // see-through.
  mask->Canvas().Brush().SetColor(0);
  mask->Canvas().FillRect(Rect(0, 0, 8, 16));  // left half opaque
  ASSERT_EQ(images.Add(*picture, mask.get()), 0);
  TTarget target;
  images.Draw(target.bitmap.Canvas(), 0, 0, 0);
  // (2, 8) lies in the opaque left half and shows blue. (12, 8) lies in the white half of the mask
  // and shows the target.
  EXPECT_EQ(target.At(2, 8), 0x0000FFu);
  EXPECT_EQ(target.At(12, 8), 0xFFFFFFu);
}

TEST(ImageListTest, WidePictureAddsOneImagePerWidth) {
  TImageList images(nullptr);
  // The strip is red, blue and red in thirds. Add cuts it into 16-wide images, so index 1 is the
  // blue one.
  auto strip = testing::SolidBitmap(48, 16, kRed);
  strip->Canvas().Brush().SetColor(kBlue);
  strip->Canvas().FillRect(Rect(16, 0, 32, 16));
  images.SetMasked(false);
  EXPECT_EQ(images.Add(*strip), 0);
  EXPECT_EQ(images.Count(), 3);
  TBitmap copy;
  ASSERT_TRUE(images.GetBitmap(1, copy));
  EXPECT_EQ(copy.Width(), 16);
  EXPECT_EQ(::GetPixel(copy.DC(), 8, 8), RGB(0, 0, 255));
  // Index 3 is past the last of the three images, so GetBitmap reports failure instead of filling
  // copy.
  EXPECT_FALSE(images.GetBitmap(3, copy));
  // Moving the blue image from 1 to 2 shifts the red one at 2 down to 1.
  images.Move(1, 2);
  ASSERT_TRUE(images.GetBitmap(2, copy));
  EXPECT_EQ(::GetPixel(copy.DC(), 8, 8), RGB(0, 0, 255));
  images.Delete(0);
  EXPECT_EQ(images.Count(), 2);
  EXPECT_THROW(images.Delete(5), EInvalidOperation);
}

TEST(ImageListTest, DisabledImageIsEmbossedInButtonColours) {
  TImageList images(nullptr);
  auto picture = SquareOnMagenta();
  images.AddMasked(*picture, kMagenta);
  TTarget target;
  // The trailing false draws the image disabled. Inside the square (picture 6, 6) the button
  // shadow colour shows, and outside the shape the target stays white.
  images.Draw(target.bitmap.Canvas(), 10, 10, 0, false);
  EXPECT_EQ(target.At(10 + 6, 10 + 6), testing::ScreenRgb(clBtnShadow));
  // The highlight shows one pixel right of and below the shape.
  EXPECT_EQ(target.At(10 + 13, 10 + 13), testing::ScreenRgb(clBtnHighlight));
  EXPECT_EQ(target.At(10 + 1, 10 + 1), 0xFFFFFFu);
}

TEST(ImageListTest, ImagesAndMasksTravelInADescription) {
  RegisterCoreClasses();
  RegisterWinClasses();
  TImageList images(nullptr);
  images.SetName("Images1");
  images.SetSize(16, 16);
  auto picture = SquareOnMagenta();
  images.AddMasked(*picture, kMagenta);
  auto blue = testing::SolidBitmap(16, 16, kBlue);
  images.Add(*blue);
  // The list goes to a component stream and then to text, where the pictures and masks appear as a
  // Bitmap data block.
  const std::string text = WriteTextDescription(WriteComponent(images));
  EXPECT_NE(text.find("Bitmap = {"), std::string::npos);
  auto read = ReadComponent(ReadTextDescription(text));
  auto* copy = dynamic_cast<TImageList*>(read.get());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Count(), 2);
  TTarget target;
  copy->Draw(target.bitmap.Canvas(), 0, 0, 0);
  copy->Draw(target.bitmap.Canvas(), 20, 0, 1);
  // Image 0's square is red at (5, 5). Image 1, drawn at x 20, is blue at picture pixel (8, 8).
  EXPECT_EQ(target.At(5, 5), 0xFF0000u);
  EXPECT_EQ(target.At(1, 1), 0xFFFFFFu);  // still see-through
  EXPECT_EQ(target.At(28, 8), 0x0000FFu);
  // Stored pictures of another size are refused, the list kept as it was.
  TImageList other(nullptr);
  other.SetSize(24, 24);
  // The stored images are 16 x 16 but other expects 24 x 24.
  EXPECT_THROW(ReadComponent(ReadTextDescription(text), other), EReadError);
}

TEST(ImageListTest, UsersHearOfChangesAndLoseAFreedList) {
  TNotices notices;
  TChangeLink link;
  link.OnChange = TNotifyEvent::Bind<&TNotices::Changed>(&notices);
  {
    TImageList images(nullptr);
    // Connects the link to the list, so its changes call notices.Changed.
    link.SetSender(&images);
    auto picture = SquareOnMagenta();
    images.AddMasked(*picture, kMagenta);
    EXPECT_EQ(notices.Count, 1);
    EXPECT_EQ(notices.Sender, &images);
    // The two adds between BeginUpdate and EndUpdate send a single notice, so the count goes from
    // 1 to 2.
    images.BeginUpdate();
    images.AddMasked(*picture, kMagenta);
    images.AddMasked(*picture, kMagenta);
    images.EndUpdate();
    EXPECT_EQ(notices.Count, 2);
    images.SetWidth(24);  // a new size empties the list
    EXPECT_EQ(images.Count(), 0);
    EXPECT_EQ(notices.Count, 3);
    TTarget target;
    images.Draw(target.bitmap.Canvas(), 0, 0, 0);  // nothing to draw: no error
    EXPECT_EQ(target.At(0, 0), 0xFFFFFFu);
  }
  // Destroying the list cleared the link's sender, so the link does not point at a freed list.
  EXPECT_EQ(link.Sender(), nullptr);
}

}  // namespace
}  // namespace kestrune
