/*
 * Checks the canvas helpers on a 120 by 120 white bitmap: text, vertical text, a frame glyph and a
 * silhouette must leave ink only where expected, found by scanning for pixels that are no longer
 * white. Two more tests check that nested mouse capture is released only by the last matching end,
 * and that the key repeat delay follows the system setting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BitmapWinTesting.h"
#include "bitmap/win/BitmapCanvas.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "bitmap/win/CanvasText.h"
#include "bitmap/win/KeyboardRepeat.h"
#include "framework/win/MouseCapture.h"

namespace kestrune::testing {
namespace {

constexpr TteColor kWhite = TeColor(255, 255, 255);

// Bounding box of the pixels that are no longer white.
TRect InkBounds(const TteBitmap& bitmap) {
  // Starts inverted, left and top at the far edges and right and bottom at 0, so the first inked
  // pixel sets every side; with no ink it stays inverted.
  TRect box{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (Rgb(bitmap.Pixels(x, y)) != Rgb(kWhite)) {
        // Right and Bottom are exclusive, hence the + 1: a lone ink pixel at (5, 7) gives {5, 7,
        // 6, 8}.
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
      }
  return box;
}

// Edges count as inside, so ink reaching the rectangle's border still passes.
bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

class CanvasHelpers : public ::testing::Test {
protected:
  CanvasHelpers() {
    target_.SetSize(120, 120);
    target_.Fill(kWhite);
    // Black text, so every glyph pixel differs from the white ground.
    GetCanvas(target_).Font().SetColor(0);
  }
  TteBitmap target_;
};

TEST_F(CanvasHelpers, DrawTextWideInksItsRectOnly) {
  const TRect area{10, 20, 110, 50};
  const int height = DrawTextWide(GetCanvas(target_), area, u"Kestrune", DT_LEFT | DT_TOP | DT_SINGLELINE);
  ::GdiFlush();
  EXPECT_GT(height, 0);
  const TRect ink = InkBounds(target_);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_TRUE(Inside(ink, area));
  EXPECT_GT(ink.Width(), ink.Height());  // a line of text is wider than high
}

TEST_F(CanvasHelpers, DrawVerticalTextRunsDownTheRect) {
  for (bool clockwise : {true, false}) {
    target_.Fill(kWhite);
    const TRect area{40, 5, 70, 115};
    DrawVerticalText(GetCanvas(target_), area, u"Kestrune", clockwise, DT_LEFT | DT_TOP | DT_SINGLELINE);
    const TRect ink = InkBounds(target_);
    ASSERT_FALSE(ink.IsEmpty()) << clockwise;
    EXPECT_TRUE(Inside(ink, area)) << clockwise;
    EXPECT_GT(ink.Height(), ink.Width()) << clockwise;
  }
}

TEST_F(CanvasHelpers, FrameGlyphShowsOnlyItsStrokesInTheColour) {
  const TRect area{30, 30, 46, 46};
  DrawFrameGlyph(GetCanvas(target_), area, DFC_CAPTION, RGB(0, 0, 200), DFCS_CAPTIONCLOSE);
  const TRect ink = InkBounds(target_);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_TRUE(Inside(ink, area));
  for (int y = ink.Top; y < ink.Bottom; ++y)
    for (int x = ink.Left; x < ink.Right; ++x) {
      const TteColor c = Rgb(target_.Pixels(x, y));
      // Only white or the requested blue, with red and blue either way round, may appear; any
      // blended shade fails.
      EXPECT_TRUE(c == Rgb(kWhite) || c == Rgb(TeColor(200, 0, 0)) || c == Rgb(TeColor(0, 0, 200))) << x << "," << y;
    }
}

TEST_F(CanvasHelpers, SilhouetteShowsTheShapeAtPartialAlpha) {
  TteBitmap shape;
  shape.SetSize(4, 4);
  shape.Fill(TeColor(9, 9, 9));
  shape.SetPixels(0, 0, kTransparentKey);
  DrawSilhouette(GetCanvas(target_), 10, 10, RGB(0, 0, 0), shape);
  EXPECT_EQ(target_.Pixels(10, 10), kWhite);
  // The expected shade is white scaled by (256 - 100) / 256: 255 * 156 >> 8 = 155 in each channel;
  // (10, 10) is the key pixel and (14, 10) lies past the 4-pixel width, so both stay white.
  const std::uint8_t shaded = static_cast<std::uint8_t>((255 * (256 - 100)) >> 8);
  EXPECT_EQ(Rgb(target_.Pixels(11, 10)), Rgb(TeColor(shaded, shaded, shaded)));
  EXPECT_EQ(target_.Pixels(14, 10), kWhite);
}

TEST(MouseCaptureNesting, OnlyTheLastEndReleases) {
  TTestWindow window(10, 10);
  BeginCapture(window.Handle());
  BeginCapture(window.Handle());
  EXPECT_EQ(::GetCapture(), window.Handle());
  EndCapture();
  EXPECT_EQ(::GetCapture(), window.Handle());
  EndCapture();
  EXPECT_EQ(::GetCapture(), nullptr);
  EndCapture();  // unmatched: ignored
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(KeyboardRepeat, FollowsTheSettings) {
  DWORD delay = 0;
  ASSERT_TRUE(::SystemParametersInfoA(SPI_GETKEYBOARDDELAY, 0, &delay, 0));
  // The system gives the delay setting as 0 to 3 and the helper must return (setting + 1) * 200,
  // so setting 1 expects 400.
  EXPECT_EQ(KeyRepeatDelay(), (static_cast<int>(delay) + 1) * 200);
  EXPECT_GT(KeyRepeatInterval(), 0);
}

}  // namespace
}  // namespace kestrune::testing
