#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BitmapWinTesting.h"
#include "bitmap/BitmapDraw.h"
#include "bitmap/win/BitmapCanvas.h"
#include "bitmap/win/BitmapDrawDC.h"

namespace kestrune::testing {
namespace {

constexpr TteColor kRed = TeColor(200, 10, 20);
constexpr TteColor kGreen = TeColor(10, 200, 20);
constexpr COLORREF kGround = RGB(40, 80, 120);
constexpr TteColor kGroundPixel = TeColor(40, 80, 120);

// A 4 x 4 source: left half red, right half green, with (1, 1) the key.
void MakeSource(TteBitmap& source) {
  source.SetSize(4, 4);
  source.FillRect({0, 0, 2, 4}, kRed);
  source.FillRect({2, 0, 4, 4}, kGreen);
  source.SetPixels(1, 1, kTransparentKey);
}

class DrawOntoWindow : public ::testing::Test {
protected:
  DrawOntoWindow() : window_(64, 64), dc_(TWindowDC::Client(window_.Handle())) { window_.Fill(kGround); }
  TteColor At(int x, int y) {
    return TPixels::FromDC(dc_.get(), x, y, 1, 1).At(0, 0);
  }
  TTestWindow window_;
  TWindowDC dc_;
  TteBitmap source_;
};

TEST_F(DrawOntoWindow, CopyPutsEveryPixel) {
  MakeSource(source_);
  Draw(source_, dc_.get(), 5, 6);
  EXPECT_EQ(At(5, 6), Rgb(kRed));
  EXPECT_EQ(At(6, 7), Rgb(kTransparentKey));
  EXPECT_EQ(At(8, 9), Rgb(kGreen));
  EXPECT_EQ(At(9, 6), Rgb(kGroundPixel));  // just right of the bitmap
}

TEST_F(DrawOntoWindow, KeyLeavesHoles) {
  MakeSource(source_);
  source_.SetTransparent(true);
  Draw(source_, dc_.get(), 5, 6);
  EXPECT_EQ(At(5, 6), Rgb(kRed));
  EXPECT_EQ(At(6, 7), Rgb(kGroundPixel));
  EXPECT_EQ(At(8, 9), Rgb(kGreen));
}

TEST_F(DrawOntoWindow, BlendMixesWithWhatIsThere) {
  source_.SetSize(3, 1);
  source_.SetPixels(0, 0, TeColor(200, 200, 200, 128));
  source_.SetPixels(1, 0, TeColor(200, 200, 200, 0));
  source_.SetPixels(2, 0, TeColor(200, 200, 200, 255));
  source_.SetAlphaBlend(true);
  Draw(source_, dc_.get(), 10, 10);
  auto mixed = [](int s, int d) { return (s * 128 + d * (256 - 128)) >> 8; };
  EXPECT_EQ(At(10, 10), Rgb(TeColor(mixed(200, 40), mixed(200, 80), mixed(200, 120))));
  EXPECT_EQ(At(11, 10), Rgb(kGroundPixel));
  EXPECT_EQ(At(12, 10), Rgb(TeColor(200, 200, 200)));
}

TEST_F(DrawOntoWindow, StretchTakesNearestPixelsInEveryMode) {
  source_.SetSize(2, 1);
  source_.SetPixels(0, 0, kRed);
  source_.SetPixels(1, 0, kGreen);
  for (int mode = 0; mode < 3; ++mode) {
    source_.SetTransparent(mode == 1);
    source_.SetAlphaBlend(mode == 2);
    Draw(source_, dc_.get(), TRect{20, 20, 24, 22}, TRect{0, 0, 2, 1});
    for (int y : {20, 21}) {
      EXPECT_EQ(At(20, y), Rgb(kRed)) << mode;
      EXPECT_EQ(At(21, y), Rgb(kRed)) << mode;
      EXPECT_EQ(At(22, y), Rgb(kGreen)) << mode;
      EXPECT_EQ(At(23, y), Rgb(kGreen)) << mode;
    }
    window_.Fill(kGround);
  }
}

TEST_F(DrawOntoWindow, SourceRectOutsideDrawsNothing) {
  MakeSource(source_);
  Draw(source_, dc_.get(), TRect{0, 0, 10, 10}, TRect{-1, 0, 3, 3});
  EXPECT_EQ(At(1, 1), Rgb(kGroundPixel));
}

TEST_F(DrawOntoWindow, DestinationsTooWideForThePlatformDrawNothing) {
  MakeSource(source_);
  for (bool key : {false, true}) {
    source_.SetTransparent(key);
    for (const TRect& dst : {TRect{INT32_MIN, 0, INT32_MAX, 10}, TRect{0, INT32_MIN, 10, INT32_MAX},
                             TRect{-10, -10, INT32_MAX, INT32_MAX}}) {
      Draw(source_, dc_.get(), dst, TRect{0, 0, 4, 4});
      EXPECT_EQ(At(0, 0), Rgb(kGroundPixel));
      EXPECT_EQ(At(5, 5), Rgb(kGroundPixel));
    }
  }
}

TEST_F(DrawOntoWindow, TileWithClipRectSkipsMissedTiles) {
  source_.SetSize(4, 4);
  source_.Fill(kRed);
  Tile(source_, dc_.get(), TRect{0, 0, 12, 4}, TRect{0, 0, 4, 4}, TRect{5, 0, 6, 1});
  EXPECT_EQ(At(1, 1), Rgb(kGroundPixel));
  EXPECT_EQ(At(4, 3), Rgb(kRed));  // the hit tile is drawn whole
  EXPECT_EQ(At(9, 1), Rgb(kGroundPixel));
}

// A DC whose pixels are another TteBitmap: the draw becomes pixel work,
// shifted by the DC's window origin.
TEST(DrawOntoBitmapDC, FollowsTheWindowOrigin) {
  TteBitmap target;
  target.SetSize(20, 20);
  TteBitmap source;
  source.SetSize(2, 2);
  source.Fill(TeColor(1, 2, 3, 77));
  HDC dc = static_cast<HDC>(target.DC());
  POINT old{};
  ::SetWindowOrgEx(dc, 5, 3, &old);
  Draw(source, dc, 10, 10);
  ::SetWindowOrgEx(dc, old.x, old.y, nullptr);
  EXPECT_EQ(target.Pixels(5, 7), TeColor(1, 2, 3, 77));  // copy keeps all four bytes
  EXPECT_EQ(target.Pixels(6, 8), TeColor(1, 2, 3, 77));
  EXPECT_EQ(target.Pixels(10, 10), 0u);
}

// A child control painted into its parent's buffer: the viewport origin moves
// the pixels as well, with or against the window origin.
TEST(DrawOntoBitmapDC, FollowsTheViewportOrigin) {
  struct TCase {
    POINT viewport;
    POINT window;
    POINT expected;
  };
  for (const TCase& c : {TCase{{7, 4}, {0, 0}, {17, 14}}, TCase{{7, 4}, {5, 3}, {12, 11}}}) {
    TteBitmap target;
    target.SetSize(30, 30);
    TteBitmap source;
    source.SetSize(2, 2);
    source.Fill(TeColor(1, 2, 3, 77));
    HDC dc = static_cast<HDC>(target.DC());
    ::SetViewportOrgEx(dc, c.viewport.x, c.viewport.y, nullptr);
    ::SetWindowOrgEx(dc, c.window.x, c.window.y, nullptr);
    Draw(source, dc, 10, 10);
    EXPECT_EQ(target.Pixels(c.expected.x, c.expected.y), TeColor(1, 2, 3, 77));
    EXPECT_EQ(target.Pixels(c.expected.x + 1, c.expected.y + 1), TeColor(1, 2, 3, 77));
    EXPECT_EQ(target.Pixels(10, 10), 0u);
  }
}

// A bottom-up 32-bit section selected into a DC no TteBitmap owns: pixels are
// written straight into its memory, within the DC's clip box.
TEST(DrawOntoForeignSection, WritesIntoTheSectionWithinTheClip) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, 8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  TBitmapHandle section(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  TMemoryDC dc(::CreateCompatibleDC(nullptr));
  TSelectedObject selected(dc.get(), section.get());
  ASSERT_TRUE(selected);
  // Stored bottom-up: row y of the picture is row 7 - y in memory.
  auto pixel = [&](int x, int y) { return static_cast<TteColor*>(bits)[(7 - y) * 8 + x]; };
  ::IntersectClipRect(dc.get(), 0, 0, 8, 3);

  TteBitmap source;
  source.SetSize(4, 4);
  source.Fill(TeColor(100, 100, 100, 128));
  source.SetAlphaBlend(true);
  Draw(source, dc.get(), 1, 1);
  EXPECT_EQ(pixel(1, 1), TeColor((100 * 128) >> 8, (100 * 128) >> 8, (100 * 128) >> 8, (128 * 128) >> 8));
  EXPECT_EQ(pixel(4, 2), TeColor(50, 50, 50, 64));
  EXPECT_EQ(pixel(0, 1), 0u);
  EXPECT_EQ(pixel(1, 3), 0u);  // below the clip
}

// A clip of several rectangles (a frame round an excluded client, two
// disjoint pieces, more pieces than are drawn one by one): every pixel
// inside the clip is what the same draw gives without a clip, every pixel
// outside it stays, in each drawing mode and stretched.
TEST(DrawOntoBitmapDC, AClipOfSeveralRectanglesKeepsEveryPixelOutsideIt) {
  enum class TMode { Copy, Key, Blend };
  // Stretched across hole and pieces; the many-piece clip goes the
  // platform's way, whose stretch rounds otherwise, so it is drawn unscaled.
  const TRect stretched = Rect(3, 1, 37, 29);
  const TRect unscaled = Rect(13, 11, 21, 17);
  std::vector<TRect> comb;
  for (int y = 0; y < 30; y += 2) {
    for (int x = y % 4; x < 40; x += 4) comb.push_back(Rect(x, y, x + 1, y + 1));
  }
  // A clip: base combined with each of pieces by op.
  struct TShape {
    const char* name;
    TRect base;
    std::vector<TRect> pieces;
    int op;
    TRect destination;
  };
  const TShape shapes[] = {
      {"frame round a hole", Rect(0, 0, 40, 30), {Rect(6, 5, 33, 24)}, RGN_DIFF, stretched},
      {"two pieces", Rect(2, 2, 15, 12), {Rect(20, 14, 38, 28)}, RGN_OR, stretched},
      {"a comb of many pieces", TRect{}, comb, RGN_OR, unscaled},
  };
  auto makeClip = [](const TShape& shape) {
    TRegionHandle r(::CreateRectRgn(shape.base.Left, shape.base.Top, shape.base.Right, shape.base.Bottom));
    for (const TRect& piece : shape.pieces) {
      TRegionHandle other(::CreateRectRgn(piece.Left, piece.Top, piece.Right, piece.Bottom));
      ::CombineRgn(r.get(), r.get(), other.get(), shape.op);
    }
    return r;
  };
  auto makeSource = [](TteBitmap& source, TMode mode) {
    source.SetSize(8, 6);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) source.SetPixels(x, y, TeColor(30 * x, 40 * y, 90, mode == TMode::Blend ? 40 + 25 * x : 255));
    }
    if (mode == TMode::Key) {
      source.SetPixels(2, 2, kTransparentKey);
      source.SetPixels(5, 3, kTransparentKey);
      source.SetTransparent(true);
    }
    source.SetAlphaBlend(mode == TMode::Blend);
  };
  auto makeTarget = [](TteBitmap& target) {
    target.SetSize(40, 30);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) target.SetPixels(x, y, TeColor(7 * x, 5 * y, 200, 255));
    }
  };
  for (const TShape& shape : shapes) {
    for (TMode mode : {TMode::Copy, TMode::Key, TMode::Blend}) {
      SCOPED_TRACE(std::string(shape.name) + " mode " + std::to_string(static_cast<int>(mode)));
      TteBitmap source, expected, clipped, before;
      makeSource(source, mode);
      makeTarget(expected);
      makeTarget(clipped);
      makeTarget(before);
      Draw(source, static_cast<HDC>(expected.DC()), shape.destination, Rect(0, 0, 8, 6));
      TRegionHandle clip = makeClip(shape);
      HDC dc = static_cast<HDC>(clipped.DC());
      const int saved = ::SaveDC(dc);
      ::SelectClipRgn(dc, clip.get());
      Draw(source, dc, shape.destination, Rect(0, 0, 8, 6));
      ::RestoreDC(dc, saved);
      ::GdiFlush();
      RECT box{};
      EXPECT_EQ(::GetClipBox(dc, &box), SIMPLEREGION);  // the DC's own clip is back
      for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
          const TteColor want = ::PtInRegion(clip.get(), x, y) ? expected.Pixels(x, y) : before.Pixels(x, y);
          // The platform's transparent blit (the many-piece fallback) leaves the alpha byte its own way.
          ASSERT_EQ(clipped.Pixels(x, y) & 0x00FFFFFFu, want & 0x00FFFFFFu) << x << ", " << y;
        }
      }
    }
  }
}

TEST(FindBitmapByDC, FindsTheLiveBitmapOfEachDC) {
  auto bitmap = std::make_unique<TteBitmap>();
  EXPECT_EQ(bitmap->DC(), nullptr);
  bitmap->SetSize(3, 3);
  void* first = bitmap->DC();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(::GetObjectType(static_cast<HDC>(first)), static_cast<DWORD>(OBJ_MEMDC));
  EXPECT_EQ(FindBitmapByDC(first), bitmap.get());
  bitmap->SetSize(4, 3);
  EXPECT_EQ(FindBitmapByDC(bitmap->DC()), bitmap.get());
  EXPECT_NE(FindBitmapByDC(first), bitmap.get());
  void* last = bitmap->DC();
  bitmap.reset();
  EXPECT_EQ(FindBitmapByDC(last), nullptr);
}

TEST(BitmapCanvas, FollowsTheDCAndWritesThePixels) {
  TteBitmap bitmap;
  bitmap.SetSize(4, 4);
  TCanvas& canvas = GetCanvas(bitmap);
  EXPECT_EQ(canvas.Handle(), bitmap.DC());
  bitmap.SetSize(6, 5);
  EXPECT_EQ(canvas.Handle(), bitmap.DC());
  EXPECT_EQ(&GetCanvas(bitmap), &canvas);
  canvas.Brush().SetColor(RGB(1, 2, 3));
  canvas.FillRect({1, 1, 3, 2});
  ::GdiFlush();
  EXPECT_EQ(Rgb(bitmap.Pixels(2, 1)), Rgb(TeColor(1, 2, 3)));
  EXPECT_EQ(bitmap.Pixels(3, 1), 0u);
}

}  // namespace
}  // namespace kestrune::testing
