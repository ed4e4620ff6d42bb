// Every drawing operation with random rectangles and points: in range,
// negative, reversed and at the ends of the 32-bit range. Under the native
// build's AddressSanitizer any read or write outside a bitmap fails the run;
// Draw, Tile and DrawUnder are also checked pixel by pixel against a plain
// per-pixel model of what they should do.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "bitmap/BitmapDraw.h"
#include "bitmap/BitmapRowOps.h"
#include "bitmap/TteBitmap.h"

namespace kestrune {
namespace {

// The fixed seed on random_ makes every run draw the same sequence, so a failing round can be
// replayed.
constexpr int kRounds = 3000;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class DrawFuzzTest : public ::testing::Test {
protected:
  // Returns 0 to bound - 1; bound must not be zero.
  std::uint32_t Next(std::uint32_t bound) { return random_() % bound; }

  // A coordinate near a bitmap of the given extent, or far off, or extreme.
  std::int32_t Coordinate(std::int32_t extent) {
    // One case in eight falls 1 to 1000 before the edge, one in eight is an extreme, and the rest
    // land in -3 to extent + 3.
    switch (Next(8)) {
      case 0: return -static_cast<std::int32_t>(Next(1000)) - 1;
      case 1: {
        const std::int32_t extremes[] = {kMin, kMin + 1, kMax, kMax - 1, 1 << 30, -(1 << 30), 65536, -65536};
        return extremes[Next(8)];
      }
      // For extent 10, Next(17) gives 0..16, and subtracting 3 gives -3..13.
      default: return static_cast<std::int32_t>(Next(static_cast<std::uint32_t>(extent) + 7)) - 3;
    }
  }

  TRect Rectangle(std::int32_t width, std::int32_t height) {
    // Edges drawn on their own give reversed and empty rectangles as well.
    return {Coordinate(width), Coordinate(height), Coordinate(width), Coordinate(height)};
  }

  // Alpha 0, opaque, the transparent key with random alpha, or anything at all.
  TteColor Pixel() {
    switch (Next(4)) {
      case 0: return random_() & 0x00FFFFFF;
      case 1: return random_() | 0xFF000000;
      case 2: return (random_() & 0xFF000000) | kTransparentKey;
      default: return random_();
    }
  }

  void Randomise(TteBitmap& bitmap) {
    // Each side is 1 to 24.
    bitmap.SetSize(1 + static_cast<std::int32_t>(Next(24)), 1 + static_cast<std::int32_t>(Next(24)));
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
      for (std::int32_t x = 0; x < bitmap.Width(); ++x) bitmap.SetPixels(x, y, Pixel());
    }
    // About a third of bitmaps blend and half use the key; both may be set at once.
    bitmap.SetAlphaBlend(Next(3) == 0);
    bitmap.SetTransparent(Next(2) == 0);
  }

  static std::vector<TteColor> Snapshot(const TteBitmap& bitmap) {
    // Reads Width times Height pixels straight from Bits, as rows packed end to end.
    return {bitmap.Bits(), bitmap.Bits() + static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()};
  }

  // What one source pixel does to one target pixel in the source's mode.
  static TteColor Apply(const TteBitmap& source, TteColor s, TteColor d) {
    // Blend takes precedence over the key, and the key over a copy. A key pixel leaves the target
    // as it was; any other pixel is made opaque.
    if (source.AlphaBlend()) return ScalarRowRoutines().BlendPixel(s, d);
    if (source.Transparent()) return IsTransparentKey(s) ? d : s | 0xFF000000;
    return s;
  }

  // The bounds are 64-bit, so edges beyond the 32-bit range compare without wrapping.
  static bool Inside(const TteBitmap& bitmap, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    return l >= 0 && t >= 0 && r <= bitmap.Width() && b <= bitmap.Height();
  }

  // Draw(Target, Dst, Src), one pixel at a time.
  static std::vector<TteColor> ModelDraw(const TteBitmap& target, const TRect& dst, const TteBitmap& source,
                                         const std::vector<TteColor>& sourcePixels, const TRect& src) {
    // Works on a copy of the target and reads the source from sourcePixels, a separate snapshot.
    // Drawing a bitmap onto itself is therefore modelled against its original pixels.
    std::vector<TteColor> out = Snapshot(target);
    const std::int64_t sw = std::int64_t{src.Right} - src.Left, sh = std::int64_t{src.Bottom} - src.Top;
    // An empty, reversed or out-of-bounds source rectangle draws nothing.
    if (sw <= 0 || sh <= 0 || !Inside(source, src.Left, src.Top, src.Right, src.Bottom)) return out;
    const std::int64_t dw = std::int64_t{dst.Right} - dst.Left, dh = std::int64_t{dst.Bottom} - dst.Top;
    for (std::int32_t y = 0; y < target.Height(); ++y) {
      for (std::int32_t x = 0; x < target.Width(); ++x) {
        if (x < dst.Left || x >= dst.Right || y < dst.Top || y >= dst.Bottom) continue;
        // The offset into the destination is formed in 64 bits, since x - dst.Left passes
        // INT32_MAX when dst.Left is near kMin.
        const std::int32_t sx = NearestSourceIndex(x - std::int64_t{dst.Left}, dw, src.Left, src.Right);
        const std::int32_t sy = NearestSourceIndex(y - std::int64_t{dst.Top}, dh, src.Top, src.Bottom);
        TteColor& d = out[static_cast<std::size_t>(y) * target.Width() + x];
        d = Apply(source, sourcePixels[static_cast<std::size_t>(sy) * source.Width() + sx], d);
      }
    }
    return out;
  }

  // Tile(Target, Dst, Src) without a clip: each pixel of Dst belongs to one
  // tile, drawn when that tile's (possibly cut) part lies inside the source.
  static std::vector<TteColor> ModelTile(const TteBitmap& target, const TRect& dst, const TteBitmap& source,
                                         const TRect& src) {
    std::vector<TteColor> out = Snapshot(target);
    const std::int64_t w = std::int64_t{src.Right} - src.Left, h = std::int64_t{src.Bottom} - src.Top;
    if (w <= 0 || h <= 0) return out;
    for (std::int32_t y = 0; y < target.Height(); ++y) {
      for (std::int32_t x = 0; x < target.Width(); ++x) {
        if (x < dst.Left || x >= dst.Right || y < dst.Top || y >= dst.Bottom) continue;
        const std::int64_t dx = x - std::int64_t{dst.Left}, dy = y - std::int64_t{dst.Top};
        // dx / w * w is the start of this pixel's tile, and cutW is the part of that tile before
        // dst.Right. With w 10, dst 0..25 and dx 22, the tile starts at 20 and is cut to 5.
        const std::int64_t cutW = std::min(w, dst.Right - (dst.Left + dx / w * w));
        const std::int64_t cutH = std::min(h, dst.Bottom - (dst.Top + dy / h * h));
        // A tile whose cut part does not lie inside the source leaves its pixels alone.
        if (!Inside(source, src.Left, src.Top, src.Left + cutW, src.Top + cutH)) continue;
        TteColor& d = out[static_cast<std::size_t>(y) * target.Width() + x];
        // dx and dy are never negative here, so % gives the offset within the tile.
        d = Apply(source, source.Pixels(static_cast<std::int32_t>(src.Left + dx % w),
                                        static_cast<std::int32_t>(src.Top + dy % h)), d);
      }
    }
    return out;
  }

  static std::vector<TteColor> ModelDrawUnder(const TteBitmap& self, std::int32_t X, std::int32_t Y,
                                              const TteBitmap& source, const TRect& srcRect) {
    std::vector<TteColor> out = Snapshot(self);
    // The source rectangle is clamped to the source, and its clamped corner is what lands at (X,
    // Y).
    const std::int64_t l = std::max<std::int64_t>(srcRect.Left, 0), t = std::max<std::int64_t>(srcRect.Top, 0);
    const std::int64_t r = std::min<std::int64_t>(srcRect.Right, source.Width());
    const std::int64_t b = std::min<std::int64_t>(srcRect.Bottom, source.Height());
    for (std::int64_t sy = t; sy < b; ++sy) {
      for (std::int64_t sx = l; sx < r; ++sx) {
        const std::int64_t x = X + (sx - l), y = Y + (sy - t);
        if (x < 0 || y < 0 || x >= self.Width() || y >= self.Height()) continue;
        TteColor& d = out[static_cast<std::size_t>(y) * self.Width() + static_cast<std::size_t>(x)];
        // Unlike Apply, the bitmap's own pixel is blended over the source pixel, so the source
        // shows only through its holes.
        d = ScalarRowRoutines().BlendPixel(d, source.Pixels(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy)));
      }
    }
    return out;
  }

  std::mt19937 random_{0x6b657374};
  TteBitmap target_;
  TteBitmap source_;
};

TEST_F(DrawFuzzTest, DrawMatchesThePixelModel) {
  for (int round = 0; round < kRounds; ++round) {
    Randomise(target_);
    Randomise(source_);
    const TRect dst = Rectangle(target_.Width(), target_.Height());
    const TRect src = Rectangle(source_.Width(), source_.Height());
    // The expectation is taken before the call, because Draw changes target_.
    const auto expected = ModelDraw(target_, dst, source_, Snapshot(source_), src);
    source_.Draw(target_, dst, src);
    ASSERT_EQ(Snapshot(target_), expected) << "round " << round;
  }
}

TEST_F(DrawFuzzTest, DrawAtAPointMatchesThePixelModel) {
  for (int round = 0; round < kRounds; ++round) {
    Randomise(target_);
    Randomise(source_);
    const std::int32_t x = Coordinate(target_.Width()), y = Coordinate(target_.Height());
    // A quarter of rounds use the whole source, the rest a random rectangle.
    const TRect src = Next(4) == 0 ? TRect{0, 0, source_.Width(), source_.Height()}
                                   : Rectangle(source_.Width(), source_.Height());
    // Unscaled: the model's destination is SrcRect's size at (x, y), which
    // may pass the 32-bit range; the model only reads it where it is inside.
    const std::int64_t right = std::int64_t{x} + src.Right - src.Left;
    const std::int64_t bottom = std::int64_t{y} + src.Bottom - src.Top;
    std::vector<TteColor> expected;
    if (right > kMax || bottom > kMax || right < kMin || bottom < kMin) {
      expected = Snapshot(target_);  // nothing of it can land inside
    } else {
      const TRect dst{x, y, static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
      expected = ModelDraw(target_, dst, source_, Snapshot(source_), src);
    }
    source_.Draw(target_, x, y, src);
    ASSERT_EQ(Snapshot(target_), expected) << "round " << round;
  }
}

TEST_F(DrawFuzzTest, DrawOntoItselfMatchesThePixelModel) {
  for (int round = 0; round < kRounds; ++round) {
    Randomise(target_);
    const TRect dst = Rectangle(target_.Width(), target_.Height());
    const TRect src = Rectangle(target_.Width(), target_.Height());
    // The same bitmap is target and source; the snapshot fixes which pixels the model reads.
    const auto expected = ModelDraw(target_, dst, target_, Snapshot(target_), src);
    target_.Draw(target_, dst, src);
    ASSERT_EQ(Snapshot(target_), expected) << "round " << round;
  }
}

TEST_F(DrawFuzzTest, TileMatchesThePixelModel) {
  for (int round = 0; round < kRounds; ++round) {
    Randomise(target_);
    Randomise(source_);
    const TRect dst = Rectangle(target_.Width(), target_.Height());
    const TRect src = Rectangle(source_.Width(), source_.Height());
    const auto expected = ModelTile(target_, dst, source_, src);
    source_.Tile(target_, dst, src);
    ASSERT_EQ(Snapshot(target_), expected) << "round " << round;
    // With a clip, only fewer tiles are drawn: no crash, no hang.
    source_.Tile(target_, dst, src, Rectangle(target_.Width(), target_.Height()));
  }
}

TEST_F(DrawFuzzTest, DrawUnderMatchesThePixelModel) {
  for (int round = 0; round < kRounds; ++round) {
    Randomise(target_);
    Randomise(source_);
    const std::int32_t x = Coordinate(target_.Width()), y = Coordinate(target_.Height());
    const TRect src = Rectangle(source_.Width(), source_.Height());
    const auto expected = ModelDrawUnder(target_, x, y, source_, src);
    target_.DrawUnder(source_, x, y, src);
    ASSERT_EQ(Snapshot(target_), expected) << "round " << round;
  }
}

TEST_F(DrawFuzzTest, RectangleOperationsStayInside) {
  for (int round = 0; round < kRounds; ++round) {
    Randomise(target_);
    const TRect rect = Rectangle(target_.Width(), target_.Height());
    const auto before = Snapshot(target_);
    // The random rectangle may be reversed, empty or far off the bitmap.
    target_.SetAlpha(static_cast<std::uint8_t>(Next(256)), rect);
    target_.FillRect(rect, Pixel());
    // Pixels outside the rectangle are what they were.
    for (std::int32_t y = 0; y < target_.Height(); ++y) {
      for (std::int32_t x = 0; x < target_.Width(); ++x) {
        if (x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom) continue;
        ASSERT_EQ(target_.Pixels(x, y), before[static_cast<std::size_t>(y) * target_.Width() + x]);
      }
    }
    const std::int32_t x = Coordinate(target_.Width()), y = Coordinate(target_.Height());
    // Each run GetRegionRects returns must have some area, whatever the seed point.
    for (const TRect& run : target_.GetRegionRects(x, y)) ASSERT_FALSE(run.IsEmpty());
  }
}

TEST_F(DrawFuzzTest, BottomUpViewsStayInside) {
  // A bottom-up view (negative stride) gets what a top-down bitmap of the
  // same size gets, row for row mirrored, and nothing lands in the guard rows
  // before and after its memory.
  constexpr TteColor kGuard = 0x5A5A5A5A;
  for (int round = 0; round < kRounds; ++round) {
    Randomise(source_);
    const std::int32_t width = 1 + static_cast<std::int32_t>(Next(20)), height = 1 + static_cast<std::int32_t>(Next(20));
    // One row's width of guard pixels on each side of the view's memory.
    const std::size_t guard = static_cast<std::size_t>(width);
    std::vector<TteColor> memory(static_cast<std::size_t>(width) * height + 2 * guard, kGuard);
    TteColor* rows = memory.data() + guard;
    // The view starts at the last stored row with a stride of -width, so view row y is memory row
    // height - 1 - y.
    const TPixelView bottomUp{rows + static_cast<std::size_t>(height - 1) * width, width, height, -width};
    TteBitmap topDown;
    topDown.SetSize(width, height);
    // Filled with the guard value so that both views start alike.
    topDown.FillRect({0, 0, width, height}, kGuard);
    const TRect dst = Rectangle(width, height);
    const TRect src = Rectangle(source_.Width(), source_.Height());
    const TRect clip = Rectangle(width, height);
    // Both views get the same calls with the same random rectangles.
    for (const TPixelView& view : {bottomUp, PixelView(topDown)}) {
      DrawPixels(view, dst, PixelView(source_), src, DrawModeOf(source_));
      TilePixels(view, dst, PixelView(source_), src, DrawModeOf(source_), clip);
    }
    for (std::size_t i = 0; i < guard; ++i) {
      ASSERT_EQ(memory[i], kGuard) << "round " << round;
      ASSERT_EQ(memory[memory.size() - 1 - i], kGuard) << "round " << round;
    }
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t x = 0; x < width; ++x) {
        // Row y of the top-down bitmap must match the mirrored row in memory.
        ASSERT_EQ(rows[static_cast<std::size_t>(height - 1 - y) * width + x], topDown.Pixels(x, y))
            << "round " << round << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace kestrune
