/*
 * Tests TteBitmapList lookups and TteBitmapLink, the named rectangle into a bitmap. Most of the
 * file checks CheckingMasked, which sorts the see-through pixels of the link's rectangle into
 * corner, border or centre by the given margins. A table of hand-made cases pins the edges of each
 * band. A randomized comparison against CheckByVisitingEveryPixel then covers rectangles and
 * margins that are inverted, negative or reach past the bitmap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "bitmap/BitmapList.h"

namespace kestrune {
namespace {

std::unique_ptr<TteBitmap> NamedBitmap(const std::string& name, std::int32_t w = 1, std::int32_t h = 1) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetName(name);
  bitmap->SetSize(w, h);
  return bitmap;
}

TEST(TteBitmapListTest, FindsByNameIgnoringCaseAndIndexesSafely) {
  TteBitmapList list;
  // The two names differ only in case, and lookup returns the first one added; only after it is
  // deleted does the second match. Bitmaps(i) returns null outside 0..Count-1.
  TteBitmap* first = list.Add(NamedBitmap("DEFAULT_BUTTON_BMP"));
  TteBitmap* second = list.Add(NamedBitmap("default_button_bmp"));
  EXPECT_EQ(list.GetBitmapByName("default_button_bmp"), first);
  EXPECT_EQ(list.GetBitmapByName("Default_Button_Bmp"), first);
  EXPECT_EQ(list.GetBitmapByName("DEFAULT_BUTTON"), nullptr);
  EXPECT_EQ(list.Bitmaps(1), second);
  EXPECT_EQ(list.Bitmaps(2), nullptr);
  EXPECT_EQ(list.Bitmaps(-1), nullptr);
  list.Delete(0);
  EXPECT_EQ(list.GetBitmapByName("DEFAULT_BUTTON_BMP"), second);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetBitmapByName("DEFAULT_BUTTON_BMP"), nullptr);
}

TEST(TteBitmapListTest, LinkCarriesBitmapNameAndRectangle) {
  TteBitmapList list;
  TteBitmap* bitmap = list.Add(NamedBitmap("Frame", 20, 10));
  EXPECT_EQ(list.GetBitmapLink("missing", Rect(0, 0, 1, 1)), nullptr);
  // The name is matched without regard to case, but the link takes the bitmap's stored name,
  // "Frame", not the query.
  auto link = list.GetBitmapLink("FRAME", Rect(2, 3, 12, 8));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Bitmap(), bitmap);
  EXPECT_EQ(link->Name(), "Frame");
  EXPECT_EQ(link->Rect(), Rect(2, 3, 12, 8));
  EXPECT_TRUE(link->IsValid());

  TteBitmapLink copy;
  // Assign copies the masked flags along with the bitmap and the rectangle.
  link->SetMaskedCorner(true);
  copy.Assign(*link);
  EXPECT_EQ(copy.Bitmap(), bitmap);
  EXPECT_EQ(copy.Right(), 12);
  EXPECT_TRUE(copy.MaskedCorner());
}

TEST(TteBitmapLinkTest, ValidOnlyWithABitmapAndPositiveSides) {
  TteBitmap bitmap;
  struct Case {
    TRect rect;
    bool valid;
  };
  // Each link is invalid until it has a bitmap. A zero or reversed side makes it invalid. The full
  // int32 width, which does not fit in 32 bits as Right - Left, is still expected to be valid.
  for (const Case& c : {Case{Rect(0, 0, 1, 1), true}, Case{Rect(0, 0, 0, 5), false}, Case{Rect(5, 5, 0, 0), false},
                        Case{Rect(INT32_MIN, 0, INT32_MAX, 1), true}, Case{Rect(0, INT32_MAX, 1, INT32_MIN), false}}) {
    TteBitmapLink link;
    link.SetRect(c.rect);
    EXPECT_FALSE(link.IsValid());
    link.SetBitmap(&bitmap);
    EXPECT_EQ(link.IsValid(), c.valid) << c.rect.Left << "," << c.rect.Top << "," << c.rect.Right << "," << c.rect.Bottom;
  }
}

struct MaskFlags {
  bool border, corner, center;
  bool operator==(const MaskFlags&) const = default;
};

MaskFlags Check(TteBitmap& bitmap, const TRect& rect, const TRect& margins) {
  TteBitmapLink link;
  link.SetBitmap(&bitmap);
  link.SetRect(rect);
  link.SetMaskedBorder(true);  // cleared by the check when nothing is found
  link.CheckingMasked(margins);
  return {link.MaskedBorder(), link.MaskedCorner(), link.MaskedCenter()};
}

// Every pixel gets alpha 255, which counts as opaque, so only holes written afterwards are
// classified.
void FillOpaque(TteBitmap& bitmap) {
  for (std::int32_t y = 0; y < bitmap.Height(); ++y)
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) bitmap.SetPixels(x, y, 0xFF336699u);
}

struct MaskCase {
  const char* what;
  TPoint hole;  // see-through pixel, or (-1, -1) for none
  TteColor holeColor;
  TRect rect, margins;
  MaskFlags expect;
};

class CheckingMaskedTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(CheckingMaskedTest, ClassifiesSeeThroughPixels) {
  const MaskCase c = GetParam();
  TteBitmap bitmap;
  bitmap.SetSize(10, 10);
  FillOpaque(bitmap);
  // For hole (-1, -1) the write lands outside the bitmap and is ignored, leaving the bitmap fully
  // opaque.
  bitmap.SetPixels(c.hole.X, c.hole.Y, c.holeColor);
  EXPECT_EQ(Check(bitmap, c.rect, c.margins), c.expect);
}

const TRect kWhole = Rect(0, 0, 10, 10);
const TRect kMargins2 = Rect(2, 2, 2, 2);

// With margins of 2 on a 10-wide rectangle, the right band starts at 10 - 2 = 8, so (8, 5) is
// border and (7, 7) is centre. Any alpha below 255 counts, even 0xFE. Positions are relative to
// the link: (3, 3) in Rect(3, 3, 8, 8) is its top-left corner pixel. Starting at x = -1 reads a
// column of zeros from beyond the bitmap, which lands in the left band and its corners.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckingMaskedTest,
    ::testing::Values(MaskCase{"opaque", {-1, -1}, 0, kWhole, kMargins2, {false, false, false}},
                      MaskCase{"top left corner", {1, 1}, 0x00000000u, kWhole, kMargins2, {false, true, false}},
                      MaskCase{"bottom right corner", {9, 9}, 0xFE000000u, kWhole, kMargins2, {false, true, false}},
                      MaskCase{"top band", {5, 0}, 0x80FFFFFFu, kWhole, kMargins2, {true, false, false}},
                      MaskCase{"right band starts at W-MR", {8, 5}, 0, kWhole, kMargins2, {true, false, false}},
                      MaskCase{"centre ends before W-MR", {7, 7}, 0, kWhole, kMargins2, {false, false, true}},
                      MaskCase{"magic grey never counts", {5, 5}, 0x33333333u, kWhole, kMargins2, {false, false, false}},
                      MaskCase{"no margins: all centre", {0, 0}, 0, kWhole, Rect(0, 0, 0, 0), {false, false, true}},
                      MaskCase{"relative to the link", {3, 3}, 0, Rect(3, 3, 8, 8), Rect(1, 1, 1, 1), {false, true, false}},
                      MaskCase{"outside the link", {0, 0}, 0, Rect(3, 3, 8, 8), Rect(1, 1, 1, 1), {false, false, false}},
                      MaskCase{"beyond the bitmap reads 0", {-1, -1}, 0, Rect(-1, 0, 9, 10), kMargins2, {true, true, false}},
                      MaskCase{"huge rectangle", {-1, -1}, 0, Rect(0, 0, INT32_MAX, INT32_MAX), Rect(0, 0, 0, 0), {false, false, true}},
                      // Left and right margins leave one middle column, at x = -1; the
                      // negative top and bottom margins leave no corner rows.
                      MaskCase{"extreme margins", {4, 4}, 0, Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX),
                               Rect(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN), {true, false, true}}),
    [](const auto& info) {
      // gtest parameter names may contain only letters, digits and underscores, so every other
      // character becomes '_'.
      std::string name = info.param.what;
      for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// The plain reading: visit every pixel of the rectangle with the checked read.
MaskFlags CheckByVisitingEveryPixel(const TteBitmap& bitmap, const TRect& r, const TRect& m) {
  // Pixels with alpha 255 and the exact value 0x33333333 are skipped. All-zero margins put every
  // other pixel in the centre. Otherwise, a pixel in both a horizontal and a vertical band is a
  // corner, a pixel in one band is a border, and any other is centre. An inverted rectangle runs
  // no loop and leaves all flags false.
  MaskFlags flags{false, false, false};
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  for (int x = r.Left; x < r.Right; ++x)
    for (int y = r.Top; y < r.Bottom; ++y) {
      const TteColor pixel = bitmap.Pixels(x, y);
      if ((pixel >> 24) == 255 || pixel == 0x33333333u) continue;
      if (m == TRect{}) {
        flags.center = true;
        continue;
      }
      const int px = x - r.Left, py = y - r.Top;
      const bool left = px < m.Left, right = px >= w - m.Right, top = py < m.Top, bottom = py >= h - m.Bottom;
      if ((left || right) && (top || bottom)) flags.corner = true;
      else if (left || right || top || bottom) flags.border = true;
      else flags.center = true;
    }
  return flags;
}

TEST(TteBitmapLinkTest, AgreesWithAVisitOfEveryPixelOnRandomCases) {
  std::mt19937 random(1234);
  auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  TteBitmap bitmap;
  bitmap.SetSize(12, 9);
  // The fixed seed makes a failing round reproducible from the round number printed. Holes are
  // either fully transparent or the skipped grey value, and rectangles may be inverted or reach
  // past the 12 by 9 bitmap. One margin set in five is all zero, and the rest may be negative.
  for (int round = 0; round < 3000; ++round) {
    FillOpaque(bitmap);
    for (int holes = in(0, 3); holes > 0; --holes) bitmap.SetPixels(in(0, 11), in(0, 8), in(0, 1) ? 0 : 0x33333333u);
    const TRect rect = Rect(in(-4, 12), in(-4, 9), in(-4, 16), in(-4, 13));
    const TRect margins = in(0, 4) == 0 ? TRect{} : Rect(in(-2, 8), in(-2, 8), in(-2, 8), in(-2, 8));
    ASSERT_EQ(Check(bitmap, rect, margins), CheckByVisitingEveryPixel(bitmap, rect, margins))
        << "round " << round << " rect " << rect.Left << "," << rect.Top << "," << rect.Right << "," << rect.Bottom
        << " margins " << margins.Left << "," << margins.Top << "," << margins.Right << "," << margins.Bottom;
  }
}

}  // namespace
}  // namespace kestrune
