/*
 * Tests DrawThemeObject, which paints a TmsuxThemeObject into a TmsuxBitmapTarget. Image
 * backgrounds take one frame of a strip (StripFrame), split it into nine bands by the sizing
 * margins (SizingBands), then stretch, tile or copy each band. Border-fill backgrounds outline and
 * then fill, and a glyph is centred on top. The expected pixels come either from drawing the same
 * source rectangles directly with TteBitmap::Draw and Tile, or from Marker colours that reveal
 * which source pixel landed where. LastImage gives the image link used by the latest draw, or null
 * when no image was drawn.
 */
#include "themes/msstyles/PartDraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bitmap/BitmapList.h"
#include "bitmap/TteBitmap.h"
#include "bitmap/TteColor.h"
#include "framework/core/IniFile.h"

namespace kestrune {
namespace {

// The canvas starts in this colour, so any pixel still equal to it afterwards was not painted.
constexpr TteColor kBackdrop = 0xFF102030u;

// Every pixel tells where it came from: red = x, green = y.
TteColor Marker(std::int32_t X, std::int32_t Y) { return TeColor(static_cast<std::uint8_t>(X), static_cast<std::uint8_t>(Y), 77, 255); }

class PartDrawTest : public ::testing::Test {
protected:
  TteBitmap& AddImage(const std::string& Name, std::int32_t W, std::int32_t H) {
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->SetName(Name);
    bitmap->SetSize(W, H);
    for (std::int32_t y = 0; y < H; ++y)
      for (std::int32_t x = 0; x < W; ++x) bitmap->SetPixels(x, y, Marker(x, y));
    return *bitmaps_.Add(std::move(bitmap));
  }
  TmsuxThemeObject& Object(const std::string& Keys) {
    ini_.SetText("[Part]\n" + Keys);
    // Objects here have no owning data, so image links resolve in bitmaps_ alone. Each call
    // replaces object_, so a reference from an earlier call is gone after the next one.
    object_ = std::make_unique<TmsuxThemeObject>(ini_, "Part", bitmaps_, nullptr);
    return *object_;
  }
  static std::unique_ptr<TteBitmap> Canvas(std::int32_t W, std::int32_t H) {
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->SetSize(W, H);
    bitmap->Fill(kBackdrop);
    return bitmap;
  }
  static void ExpectSamePixels(const TteBitmap& Actual, const TteBitmap& Expected) {
    ASSERT_EQ(Actual.Width(), Expected.Width());
    ASSERT_EQ(Actual.Height(), Expected.Height());
    for (std::int32_t y = 0; y < Actual.Height(); ++y)
      for (std::int32_t x = 0; x < Actual.Width(); ++x)
        ASSERT_EQ(Actual.Pixels(x, y), Expected.Pixels(x, y)) << "at " << x << "," << y;
  }

  TteBitmapList bitmaps_;
  TMemIniFile ini_;
  std::unique_ptr<TmsuxThemeObject> object_;
};

TEST_F(PartDrawTest, StripFramesFollowTheLayout) {
  struct Case {
    TmsuxImageLayout Layout;
    std::int32_t Count, Index;
    TRect Expected;
  } cases[] = {
      {TmsuxImageLayout::ilVertical, 5, 2, {0, 23, 19, 46}},
      {TmsuxImageLayout::ilVertical, 5, 5, {0, 92, 19, 115}},
      {TmsuxImageLayout::ilHorizontal, 3, 1, {0, 0, 6, 115}},
      {TmsuxImageLayout::ilHorizontal, 3, 3, {12, 0, 18, 115}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StripFrame(19, 115, c.Count, c.Index, c.Layout), c.Expected);
  }
}

TEST_F(PartDrawTest, ZeroMarginsGiveOnePixelBandsAlongTheEdges) {
  // With zero margins the centre is the whole rectangle and each edge band is one pixel thick.
  const TmsuxBands bands = SizingBands({0, 0, 10, 8}, {});
  EXPECT_EQ(bands.Centre, (TRect{0, 0, 10, 8}));
  EXPECT_EQ(bands.Left, (TRect{0, 0, 1, 8}));
  EXPECT_EQ(bands.Top, (TRect{0, 0, 10, 1}));
  EXPECT_EQ(bands.Right, (TRect{9, 0, 10, 8}));
  EXPECT_EQ(bands.Bottom, (TRect{0, 7, 10, 8}));
}

// The stretch example: a 19 x 115 strip of five frames with margins 8, 8, 9, 9
// into (0, 0, 75, 23), frame 2.
TEST_F(PartDrawTest, StretchLaysOutTheNineGrid) {
  TteBitmap& strip = AddImage("BUTTON_BMP", 19, 115);
  TmsuxThemeObject& object = Object(
      "imagefile=button.bmp\nimagecount=5\nimagelayout=vertical\nsizingmargins=8,8,9,9\nsizingtype=stretch\n");
  auto actual = Canvas(75, 23);
  TmsuxBitmapTarget target(*actual);
  DrawThemeObject(object, target, {0, 0, 75, 23}, 2);

  auto expected = Canvas(75, 23);
  // Frame 2 is source y 23..46. With margins 8, 8, 9, 9 the centre source is x 8..11 (19 - 8) by y
  // 32..37, and it stretches to x 8..67 (75 - 8) by y 9..14 (23 - 9). The corners are copied at
  // their own size.
  strip.Draw(*expected, {8, 9, 67, 14}, {8, 32, 11, 37});
  strip.Draw(*expected, {8, 0, 67, 9}, {8, 23, 11, 32});
  strip.Draw(*expected, {8, 14, 67, 23}, {8, 37, 11, 46});
  strip.Draw(*expected, {0, 9, 8, 14}, {0, 32, 8, 37});
  strip.Draw(*expected, {67, 9, 75, 14}, {11, 32, 19, 37});
  strip.Draw(*expected, 0, 0, {0, 23, 8, 32});
  strip.Draw(*expected, 67, 0, {11, 23, 19, 32});
  strip.Draw(*expected, 0, 14, {0, 37, 8, 46});
  strip.Draw(*expected, 67, 14, {11, 37, 19, 46});
  ExpectSamePixels(*actual, *expected);
  ASSERT_NE(object.LastImage(), nullptr);
  EXPECT_EQ(object.LastImage()->Rect(), (TRect{0, 23, 19, 46}));
  // The canvas corners show frame 2's own corners: (0, 23) top-left and (18, 45) bottom-right.
  EXPECT_EQ(actual->Pixels(0, 0), Marker(0, 23));
  EXPECT_EQ(actual->Pixels(74, 22), Marker(18, 45));
}

TEST_F(PartDrawTest, StretchWithoutMarginsIsOneStretchOfTheFrame) {
  TteBitmap& strip = AddImage("STRIP_BMP", 12, 30);
  TmsuxThemeObject& object = Object("imagefile=strip.bmp\nimagecount=3\nimagelayout=vertical\n");
  auto actual = Canvas(40, 25);
  TmsuxBitmapTarget target(*actual);
  DrawThemeObject(object, target, {3, 2, 37, 21}, 3);
  auto expected = Canvas(40, 25);
  // Frame 3 of three 10-high frames is y 20..30. It matches one whole stretch, so no edge bands
  // are drawn separately.
  strip.Draw(*expected, {3, 2, 37, 21}, {0, 20, 12, 30});
  ExpectSamePixels(*actual, *expected);
}

TEST_F(PartDrawTest, IndexBeyondTheCountDrawsTheLastFrame) {
  AddImage("STRIP_BMP", 8, 16);
  TmsuxThemeObject& object = Object("imagefile=strip.bmp\nimagecount=4\nimagelayout=vertical\nsizingtype=truesize\n");
  auto actual = Canvas(8, 4);
  TmsuxBitmapTarget target(*actual);
  // Index 7 exceeds the count of 4, so frame 4 is drawn: y 12..16 of the 16-high strip.
  DrawThemeObject(object, target, {0, 0, 8, 4}, 7);
  EXPECT_EQ(actual->Pixels(0, 0), Marker(0, 12));
  EXPECT_EQ(actual->Pixels(7, 3), Marker(7, 15));
}

TEST_F(PartDrawTest, NarrowRectangleDrawsCornersButNoCentre) {
  AddImage("STRIP_BMP", 20, 20);
  TmsuxThemeObject& object = Object("imagefile=strip.bmp\nsizingmargins=6,6,5,5\nsizingtype=stretch\n");
  auto actual = Canvas(20, 20);
  TmsuxBitmapTarget target(*actual);
  DrawThemeObject(object, target, {0, 0, 8, 20}, 1);
  // Left corner whole, right corner drawn over it from x = 2.
  EXPECT_EQ(actual->Pixels(0, 0), Marker(0, 0));
  EXPECT_EQ(actual->Pixels(2, 0), Marker(14, 0));
  EXPECT_EQ(actual->Pixels(7, 19), Marker(19, 19));
  EXPECT_EQ(actual->Pixels(1, 19), Marker(1, 19));
  for (std::int32_t x = 8; x < 20; ++x) EXPECT_EQ(actual->Pixels(x, 10), kBackdrop);
}

TEST_F(PartDrawTest, TrueSizeCentresAndOverhangs) {
  AddImage("GLYPH_BMP", 6, 6);
  TmsuxThemeObject& object = Object("imagefile=glyph.bmp\nsizingtype=truesize\n");
  struct Case {
    TRect D;
    TPoint Origin;
  } cases[] = {{{0, 0, 10, 10}, {2, 2}}, {{0, 0, 11, 9}, {2, 1}}, {{4, 4, 8, 8}, {3, 3}}};
  for (const Case& c : cases) {
    auto actual = Canvas(12, 12);
    TmsuxBitmapTarget target(*actual);
    DrawThemeObject(object, target, c.D, 1);
    EXPECT_EQ(actual->Pixels(c.Origin.X, c.Origin.Y), Marker(0, 0));
    EXPECT_EQ(actual->Pixels(c.Origin.X + 5, c.Origin.Y + 5), Marker(5, 5));
    EXPECT_EQ(actual->Pixels(c.Origin.X + 6, c.Origin.Y + 6), kBackdrop);
  }
}

TEST_F(PartDrawTest, TileRepeatsCentreAndEdges) {
  TteBitmap& strip = AddImage("STRIP_BMP", 9, 9);
  TmsuxThemeObject& object = Object("imagefile=strip.bmp\nsizingmargins=2,2,2,2\nsizingtype=tile\n");
  auto actual = Canvas(30, 30);
  TmsuxBitmapTarget target(*actual);
  DrawThemeObject(object, target, {0, 0, 30, 30}, 1);
  auto expected = Canvas(30, 30);
  // Tile repeats the centre and edge bands over their destinations; the corners are copied once.
  strip.Tile(*expected, {2, 2, 28, 28}, {2, 2, 7, 7});
  strip.Tile(*expected, {2, 0, 28, 2}, {2, 0, 7, 2});
  strip.Tile(*expected, {2, 28, 28, 30}, {2, 7, 7, 9});
  strip.Tile(*expected, {0, 2, 2, 28}, {0, 2, 2, 7});
  strip.Tile(*expected, {28, 2, 30, 28}, {7, 2, 9, 7});
  strip.Draw(*expected, 0, 0, {0, 0, 2, 2});
  strip.Draw(*expected, 28, 0, {7, 0, 9, 2});
  strip.Draw(*expected, 0, 28, {0, 7, 2, 9});
  strip.Draw(*expected, 28, 28, {7, 7, 9, 9});
  ExpectSamePixels(*actual, *expected);
}

TEST_F(PartDrawTest, MixedSizingTypesTileOnlyTheirPart) {
  TteBitmap& strip = AddImage("STRIP_BMP", 9, 9);
  struct Case {
    const char* Type;
    bool TileCentre, TileEdges;
  } cases[] = {{"bordertileclientstretch", false, true}, {"borderstretchclienttile", true, false}};
  for (const Case& c : cases) {
    TmsuxThemeObject& object = Object(std::string("imagefile=strip.bmp\nsizingmargins=2,2,2,2\nsizingtype=") + c.Type);
    auto actual = Canvas(30, 30);
    TmsuxBitmapTarget target(*actual);
    DrawThemeObject(object, target, {0, 0, 30, 30}, 1);
    auto expected = Canvas(30, 30);
    auto piece = [&](bool tiled, const TRect& d, const TRect& s) {
      if (tiled) strip.Tile(*expected, d, s); else strip.Draw(*expected, d, s);
    };
    piece(c.TileCentre, {2, 2, 28, 28}, {2, 2, 7, 7});
    piece(c.TileEdges, {2, 0, 28, 2}, {2, 0, 7, 2});
    piece(c.TileEdges, {2, 28, 28, 30}, {2, 7, 7, 9});
    piece(c.TileEdges, {0, 2, 2, 28}, {0, 2, 2, 7});
    piece(c.TileEdges, {28, 2, 30, 28}, {7, 2, 9, 7});
    strip.Draw(*expected, 0, 0, {0, 0, 2, 2});
    strip.Draw(*expected, 28, 0, {7, 0, 9, 2});
    strip.Draw(*expected, 0, 28, {0, 7, 2, 9});
    strip.Draw(*expected, 28, 28, {7, 7, 9, 9});
    SCOPED_TRACE(c.Type);
    ExpectSamePixels(*actual, *expected);
  }
}

TEST_F(PartDrawTest, TileDirectionsDrawNoBackground) {
  AddImage("STRIP_BMP", 9, 9);
  for (const char* type : {"tilevertical", "tilehorizontal"}) {
    TmsuxThemeObject& object = Object(std::string("imagefile=strip.bmp\nsizingtype=") + type);
    auto actual = Canvas(10, 10);
    TmsuxBitmapTarget target(*actual);
    DrawThemeObject(object, target, {0, 0, 10, 10}, 1);
    // With these two sizing types and no margins, the centre pixel stays unpainted.
    EXPECT_EQ(actual->Pixels(5, 5), kBackdrop) << type;
  }
}

TEST_F(PartDrawTest, BorderFillOutlinesThenFills) {
  TmsuxThemeObject& object =
      Object("bgtype=borderfill\nbordersize=2\nbordercolor=255 0 0\nfillcolor=0 0 255\n");
  auto actual = Canvas(10, 10);
  TmsuxBitmapTarget target(*actual);
  DrawThemeObject(object, target, {0, 0, 10, 10}, 1);
  // ColorToTeColor reads the red component from the low byte, so 0x0000FF is red. The 2-pixel
  // border surrounds a blue 6 x 6 inside.
  const TteColor red = ColorToTeColor(0x0000FF, 255), blue = ColorToTeColor(0xFF0000, 255);
  for (std::int32_t y = 0; y < 10; ++y)
    for (std::int32_t x = 0; x < 10; ++x) {
      const bool inner = x >= 2 && x < 8 && y >= 2 && y < 8;
      EXPECT_EQ(actual->Pixels(x, y), inner ? blue : red) << x << "," << y;
    }
  // A border-fill draw uses no image, so LastImage is null.
  EXPECT_EQ(object.LastImage(), nullptr);
}

// However large BorderSize is, the outlines stop once nothing is left.
TEST_F(PartDrawTest, HugeBorderSizeStopsWhenTheRectangleIsUsedUp) {
  TmsuxThemeObject& object =
      Object("bgtype=borderfill\nbordersize=2147483647\nbordercolor=255 0 0\nfillcolor=0 0 255\n");
  auto actual = Canvas(7, 5);
  TmsuxBitmapTarget target(*actual);
  // The border size of 2147483647 (INT32_MAX) is cut off once the 7 x 5 rectangle is used up,
  // leaving every pixel border colour and nothing for the fill.
  DrawThemeObject(object, target, {0, 0, 7, 5}, 1);
  const TteColor red = ColorToTeColor(0x0000FF, 255);
  for (std::int32_t y = 0; y < 5; ++y)
    for (std::int32_t x = 0; x < 7; ++x) EXPECT_EQ(actual->Pixels(x, y), red) << x << "," << y;
}

TEST_F(PartDrawTest, UnsetBackgroundFillsAndNoneFillLeavesTheTarget) {
  auto actual = Canvas(4, 4);
  TmsuxBitmapTarget target(*actual);
  // Unset BgType with no fill colour leaves the target untouched.
  DrawThemeObject(Object("textcolor=1 2 3\n"), target, {0, 0, 4, 4}, 1);
  EXPECT_EQ(actual->Pixels(1, 1), kBackdrop);
  // With only a fill colour, the unset background fills just the 2 x 2 rectangle; (3, 3) keeps the
  // backdrop.
  DrawThemeObject(Object("fillcolor=0 255 0\n"), target, {0, 0, 2, 2}, 1);
  EXPECT_EQ(actual->Pixels(1, 1), ColorToTeColor(0x00FF00, 255));
  EXPECT_EQ(actual->Pixels(3, 3), kBackdrop);
}

TEST_F(PartDrawTest, NoneBackgroundDrawsNotEvenItsGlyph) {
  AddImage("GLYPH_BMP", 4, 4);
  TmsuxThemeObject& object = Object("glyphimagefile=glyph.bmp\nglyphtype=imageglyph\nbgtype=none\n");
  auto actual = Canvas(10, 10);
  TmsuxBitmapTarget target(*actual);
  // BgType none suppresses the glyph as well, so the whole canvas stays backdrop.
  DrawThemeObject(object, target, {0, 0, 10, 10}, 1);
  for (std::int32_t y = 0; y < 10; ++y)
    for (std::int32_t x = 0; x < 10; ++x) ASSERT_EQ(actual->Pixels(x, y), kBackdrop);
}

TEST_F(PartDrawTest, GlyphIsCentredOverTheBackground) {
  AddImage("GLYPHS_BMP", 8, 4);
  TmsuxThemeObject& object = Object(
      "bgtype=borderfill\nbordersize=1\nbordercolor=0 0 0\nfillcolor=255 255 255\nglyphimagefile=glyphs.bmp\n"
      "glyphtype=imageglyph\nimagecount=2\n");
  auto actual = Canvas(10, 10);
  TmsuxBitmapTarget target(*actual);
  // The 8-wide glyph strip holds two 4-wide frames, and frame 2 is x 4..8. It is centred at (10 -
  // 4) / 2 = 3, so (3, 3) shows Marker(4, 0) and (6, 6) shows Marker(7, 3). The 1-pixel black
  // border and the white fill remain around it.
  DrawThemeObject(object, target, {0, 0, 10, 10}, 2);
  EXPECT_EQ(actual->Pixels(3, 3), Marker(4, 0));
  EXPECT_EQ(actual->Pixels(6, 6), Marker(7, 3));
  EXPECT_EQ(actual->Pixels(2, 2), ColorToTeColor(0xFFFFFF, 255));
  EXPECT_EQ(actual->Pixels(0, 0), ColorToTeColor(0, 255));
}

TEST_F(PartDrawTest, DpiChoosesTheWidestImageThatFits) {
  AddImage("SMALL_BMP", 4, 4);
  AddImage("MIDDLE_BMP", 8, 8);
  AddImage("LARGE_BMP", 16, 16);
  TmsuxThemeObject& object = Object(
      "imageselecttype=dpi\nimagefile1=small.bmp\nimagefile2=middle.bmp\nimagefile3=large.bmp\nsizingtype=truesize\n"
      "contentmargins=1,1,0,0\n");
  struct Case {
    std::int32_t Width;
    std::int32_t ExpectedWidth;
  } cases[] = {{11, 8}, {10, 4}, {18, 8}, {19, 16}};
  for (const Case& c : cases) {
    auto actual = Canvas(c.Width, 20);
    TmsuxBitmapTarget target(*actual);
    DrawThemeObject(object, target, {0, 0, c.Width, 20}, 1);
    ASSERT_NE(object.LastImage(), nullptr);
    EXPECT_EQ(object.LastImage()->Bitmap()->Width(), c.ExpectedWidth) << c.Width;
  }
}

// A key-coloured pixel of an image whose object is not image-transparent is
// copied as it is, and the bitmap keeps its own flags afterwards. (A glyph-
// transparent object keys its numbered images without taking the switch.)
TEST_F(PartDrawTest, OpaqueObjectCopiesKeyPixelsAndRestoresFlags) {
  TteBitmap& image = AddImage("KEYED_BMP", 4, 4);
  TmsuxThemeObject& object =
      Object("imageselecttype=dpi\nimagefile1=keyed.bmp\nglyphtransparent=true\nsizingtype=truesize\n");
  // glyphtransparent keys the numbered image, setting its Transparent flag, but leaves the object
  // opaque.
  ASSERT_FALSE(object.ImageTransparent());
  ASSERT_TRUE(image.Transparent());
  image.SetPixels(1, 1, kTransparentKey);
  auto actual = Canvas(4, 4);
  TmsuxBitmapTarget target(*actual);
  DrawThemeObject(object, target, {0, 0, 4, 4}, 1);
  EXPECT_EQ(actual->Pixels(1, 1), kTransparentKey);
  EXPECT_EQ(actual->Pixels(2, 1), Marker(2, 1));
  // After the draw the bitmap still reports Transparent and not AlphaBlend.
  EXPECT_TRUE(image.Transparent());
  EXPECT_FALSE(image.AlphaBlend());
}

// The same image drawn by an image-transparent object leaves key pixels out.
TEST_F(PartDrawTest, TransparentObjectSkipsKeyPixels) {
  TteBitmap& image = AddImage("KEYED_BMP", 4, 4);
  // Magenta is the default key colour, so binding makes the object image-transparent.
  image.SetPixels(1, 1, ColorToTeColor(0xFF00FF, 255));
  TmsuxThemeObject& object = Object("imagefile=keyed.bmp\nsizingtype=truesize\n");
  ASSERT_TRUE(object.ImageTransparent());
  auto actual = Canvas(4, 4);
  TmsuxBitmapTarget target(*actual);
  DrawThemeObject(object, target, {0, 0, 4, 4}, 1);
  EXPECT_EQ(actual->Pixels(1, 1), kBackdrop);
  EXPECT_EQ(actual->Pixels(2, 1), Marker(2, 1));
}

TEST_F(PartDrawTest, MissingImageDrawsNothing) {
  TmsuxThemeObject& object = Object("imagefile=absent.bmp\nglyphtype=imageglyph\nfillcolor=255 0 0\n");
  auto actual = Canvas(4, 4);
  TmsuxBitmapTarget target(*actual);
  // The image is missing, and the fill colour is not used in its place: the canvas keeps its
  // backdrop and LastImage stays null.
  DrawThemeObject(object, target, {0, 0, 4, 4}, 1);
  EXPECT_EQ(actual->Pixels(2, 2), kBackdrop);
  EXPECT_EQ(object.LastImage(), nullptr);
}

}  // namespace
}  // namespace kestrune
