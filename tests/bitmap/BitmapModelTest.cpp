/*
 * Pins down TteBitmap's own behaviour: how SetSize treats signs, zeros and refused sizes; what
 * reads and writes outside the pixels do; and what Assign copies. A fixture installs a factory of
 * FakeSurface objects, each with its own made-up device context. This lets tests follow the DC
 * registry behind FindBitmapByDC, the canvas hook's rebinding, the order in which the canvas and
 * surface are freed, and which failures keep the old surface.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "framework/core/Exceptions.h"

namespace kestrune {
namespace {

// Gives every bitmap pixel (x, y) a distinct value so copies can be checked.
void Paint(TteBitmap& bitmap, TteColor seed) {
  // Pixel (x, y) gets seed + y × 1000 + x, so seed 7 at (3, 2) gives 2010. Values stay distinct
  // while the width is under 1000.
  for (std::int32_t y = 0; y < bitmap.Height(); ++y)
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) bitmap.SetPixels(x, y, seed + static_cast<TteColor>(y * 1000 + x));
}

// Reads Width × Height values straight from Bits, which relies on the pixel buffer being one
// contiguous run.
std::vector<TteColor> PixelsOf(const TteBitmap& bitmap) {
  return bitmap.Empty() ? std::vector<TteColor>{}
                        : std::vector<TteColor>(bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height());
}

struct SizeCase {
  std::int32_t w, h;
  std::int32_t expectW, expectH;
};

class SetSizeTest : public ::testing::TestWithParam<SizeCase> {};

// Negative sides are taken by absolute value, and a zero on either side leaves 0 by 0, so (0, 20)
// gives an empty bitmap. Any pixels created start at 0.
TEST_P(SetSizeTest, TakesAbsoluteValuesAndIgnoresZero) {
  const SizeCase c = GetParam();
  TteBitmap bitmap;
  bitmap.SetSize(c.w, c.h);
  EXPECT_EQ(bitmap.Width(), c.expectW);
  EXPECT_EQ(bitmap.Height(), c.expectH);
  EXPECT_EQ(bitmap.Empty(), c.expectW == 0);
  for (TteColor pixel : PixelsOf(bitmap)) ASSERT_EQ(pixel, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SetSizeTest,
                         ::testing::Values(SizeCase{-30, 20, 30, 20}, SizeCase{30, -20, 30, 20}, SizeCase{0, 20, 0, 0},
                                           SizeCase{20, 0, 0, 0}, SizeCase{1, 1, 1, 1}));

TEST(TteBitmapTest, ResizingToNothingOrTheSameSizeKeepsThePixels) {
  TteBitmap bitmap;
  bitmap.SetSize(4, 3);
  Paint(bitmap, 7);
  const auto before = PixelsOf(bitmap);
  const TteColor* bits = bitmap.Bits();
  // A zero side, and (-4, -3), which is the same size by absolute value, both leave the buffer and
  // its pixels in place. Only a real change of size, here to 5 by 3, gives cleared pixels.
  bitmap.SetSize(0, 20);
  bitmap.SetSize(-4, -3);
  EXPECT_EQ(bitmap.Bits(), bits);
  EXPECT_EQ(PixelsOf(bitmap), before);
  bitmap.SetSize(5, 3);
  EXPECT_EQ(bitmap.Pixels(0, 0), 0u);
}

class RefusedSizeTest : public ::testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

TEST_P(RefusedSizeTest, ThrowsAndLeavesTheBitmapAsItWas) {
  TteBitmap bitmap;
  bitmap.SetSize(3, 2);
  Paint(bitmap, 1);
  const auto before = PixelsOf(bitmap);
  try {
    bitmap.SetSize(GetParam().first, GetParam().second);
    FAIL() << "size accepted";
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Can't allocate the DIB handle");
  }
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(PixelsOf(bitmap), before);
}

// Refused sizes include INT32_MIN, whose absolute value is not an int32, and a side over
// kMaxBitmapSide in either sign. Squares whose sides are each allowed, such as kMaxBitmapSide by
// kMaxBitmapSide, are refused too.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RefusedSizeTest,
    ::testing::Values(std::pair{INT32_MIN, 1}, std::pair{1, INT32_MIN}, std::pair{kMaxBitmapSide + 1, 1},
                      std::pair{1, -(kMaxBitmapSide + 1)}, std::pair{kMaxBitmapSide, kMaxBitmapSide},
                      std::pair{65536, 65536}, std::pair{INT32_MAX, INT32_MAX}));

TEST(TteBitmapTest, PixelsOutsideReadZeroAndIgnoreWrites) {
  TteBitmap empty;
  EXPECT_EQ(empty.Pixels(0, 0), 0u);
  empty.SetPixels(0, 0, 5);  // must not crash

  TteBitmap bitmap;
  bitmap.SetSize(4, 3);
  for (std::int32_t y = 0; y < 3; ++y)
    for (std::int32_t x = 0; x < 4; ++x) bitmap.SetPixels(x, y, 0xFF102030u);
  // Reads outside the bitmap give 0 and writes there change nothing, even at the int32 extremes
  // and on an empty bitmap.
  for (auto [x, y] : {std::pair{4, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{0, -1}, std::pair{INT32_MIN, INT32_MAX}}) {
    EXPECT_EQ(bitmap.Pixels(x, y), 0u) << x << "," << y;
    bitmap.SetPixels(x, y, 0xFFFFFFFFu);
  }
  for (TteColor pixel : PixelsOf(bitmap)) EXPECT_EQ(pixel, 0xFF102030u);
  bitmap.SetPixels(3, 2, 9);
  EXPECT_EQ(bitmap.Pixels(3, 2), 9u);
  EXPECT_EQ(*bitmap.PixelPtr(3, 2), 9u);
  EXPECT_EQ(bitmap.ScanLine(2) + 3, bitmap.PixelPtr(3, 2));
}

TEST(TteBitmapTest, AssignCopiesPixelsNameAndFlags) {
  TteBitmap source;
  source.SetSize(5, 2);
  Paint(source, 100);
  source.SetName("DEFAULT_BUTTON_BMP");
  source.SetAlphaBlend(true);
  source.SetTransparent(true);

  TteBitmap target;
  target.SetSize(2, 2);
  target.Assign(source);
  EXPECT_EQ(target.Width(), 5);
  EXPECT_EQ(target.Height(), 2);
  EXPECT_EQ(PixelsOf(target), PixelsOf(source));
  // The buffers differ, so the copy is deep and not shared.
  EXPECT_NE(target.Bits(), source.Bits());
  EXPECT_EQ(target.Name(), "DEFAULT_BUTTON_BMP");
  EXPECT_TRUE(target.AlphaBlend());
  EXPECT_TRUE(target.Transparent());
}

TEST(TteBitmapTest, AssignFromAnEmptyBitmapOrItselfChangesNothing) {
  TteBitmap target;
  target.SetSize(3, 3);
  Paint(target, 5);
  target.SetName("kept");
  const auto before = PixelsOf(target);

  TteBitmap empty;
  empty.SetName("other");
  empty.SetTransparent(true);
  // An empty source is ignored entirely, including its name and Transparent flag. Assigning a
  // bitmap to itself is also a no-op.
  target.Assign(empty);
  target.Assign(target);
  EXPECT_EQ(target.Name(), "kept");
  EXPECT_FALSE(target.Transparent());
  EXPECT_EQ(PixelsOf(target), before);
}

// A surface with a made-up device context, standing in for the platform's.
struct SurfaceLog {
  std::vector<std::string> events;
  int made = 0;
};

class FakeSurface final : public TteBitmapSurface {
public:
  // The DC grows by 16 for each surface, so every one is distinct and non-null. Handle is DC + 1,
  // so it never equals the DC.
  FakeSurface(std::int32_t w, std::int32_t h, SurfaceLog& log)
      : pixels_(static_cast<std::size_t>(w) * h), log_(log),
        dc_(reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x1000 + 16 * ++log.made))) {}
  ~FakeSurface() override { log_.events.push_back("surface freed"); }
  TteColor* Bits() override { return pixels_.data(); }
  void* Handle() const override { return static_cast<char*>(dc_) + 1; }
  void* DC() const override { return dc_; }

private:
  std::vector<TteColor> pixels_;
  SurfaceLog& log_;
  void* dc_;
};

class CanvasHookLog final : public TteBitmapCanvasHook {
public:
  explicit CanvasHookLog(SurfaceLog& log) : log_(log) {}
  ~CanvasHookLog() override { log_.events.push_back("canvas freed"); }
  void Rebind(void* dc) override { log_.events.push_back(dc ? "rebound" : "rebound to none"); boundTo = dc; }
  void* boundTo = nullptr;

private:
  SurfaceLog& log_;
};

class SurfaceFactoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Throws EOutOfResources carrying failWith_ whenever a test sets it, which fails the next
    // allocation on demand. TearDown reinstalls the previous factory.
    previous_ = SetBitmapSurfaceFactory([this](std::int32_t w, std::int32_t h) -> std::unique_ptr<TteBitmapSurface> {
      if (failWith_) throw EOutOfResources(failWith_);
      return std::make_unique<FakeSurface>(w, h, log_);
    });
  }
  void TearDown() override { SetBitmapSurfaceFactory(std::move(previous_)); }

  SurfaceLog log_;
  const char* failWith_ = nullptr;
  TteBitmapSurfaceFactory previous_;
};

TEST_F(SurfaceFactoryTest, RegistryFollowsTheDeviceContext) {
  void* firstDC = nullptr;
  void* secondDC = nullptr;
  {
    TteBitmap bitmap;
    EXPECT_EQ(bitmap.DC(), nullptr);
    EXPECT_EQ(FindBitmapByDC(nullptr), nullptr);
    bitmap.SetSize(2, 2);
    firstDC = bitmap.DC();
    ASSERT_NE(firstDC, nullptr);
    EXPECT_NE(bitmap.Handle(), nullptr);
    EXPECT_EQ(FindBitmapByDC(firstDC), &bitmap);

    TteBitmap other;
    other.SetSize(1, 1);
    EXPECT_EQ(FindBitmapByDC(other.DC()), &other);

    // Resizing to a new size makes a new surface. The old DC leaves the registry, and the new one
    // maps to the bitmap until its destruction removes it.
    bitmap.SetSize(3, 3);
    secondDC = bitmap.DC();
    EXPECT_EQ(FindBitmapByDC(firstDC), nullptr);
    EXPECT_EQ(FindBitmapByDC(secondDC), &bitmap);
  }
  EXPECT_EQ(FindBitmapByDC(secondDC), nullptr);
}

TEST_F(SurfaceFactoryTest, FactoryFailureKeepsTheOldSurface) {
  // Each allocation error message passes through unchanged. The bitmap keeps its size, its pixels
  // and its registered DC.
  for (const char* message : {kCantAllocateDib, kCantCreateCompatibleDC, kCantSelectObjectIntoDC}) {
    TteBitmap bitmap;
    failWith_ = nullptr;
    bitmap.SetSize(2, 1);
    bitmap.SetPixels(1, 0, 42);
    void* dc = bitmap.DC();
    failWith_ = message;
    try {
      bitmap.SetSize(5, 5);
      FAIL() << "no error";
    } catch (const EOutOfResources& e) {
      EXPECT_STREQ(e.what(), message);
    }
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Pixels(1, 0), 42u);
    EXPECT_EQ(FindBitmapByDC(dc), &bitmap);
  }
}

TEST_F(SurfaceFactoryTest, CanvasIsReboundOnResizeAndFreedBeforeTheSurface) {
  {
    TteBitmap bitmap;
    auto hook = std::make_unique<CanvasHookLog>(log_);
    CanvasHookLog* canvas = hook.get();
    bitmap.SetCanvasHook(std::move(hook));
    bitmap.SetSize(2, 2);
    EXPECT_EQ(canvas->boundTo, bitmap.DC());
    bitmap.SetSize(4, 4);
    EXPECT_EQ(canvas->boundTo, bitmap.DC());
    // Clearing the log here leaves only the destruction events, which must free the canvas hook
    // before the surface its DC came from.
    log_.events.clear();
  }
  EXPECT_EQ(log_.events, (std::vector<std::string>{"canvas freed", "surface freed"}));
}

TEST_F(SurfaceFactoryTest, LoadingKeepsTheDeviceContextWhenTheSizeStays) {
  TteBitmap stored;
  stored.SetSize(2, 1);
  stored.SetPixels(1, 0, 0xFF00FF00u);
  TMemoryStream stream;
  stored.SaveToStream(stream);

  TteBitmap bitmap;
  bitmap.SetSize(2, 1);
  void* dc = bitmap.DC();
  stream.SetPosition(0);
  // Loading pixels of the size the bitmap already has keeps its DC. A bitmap of another size gets
  // a new DC, registered under that bitmap.
  bitmap.LoadFromStream(stream);
  EXPECT_EQ(bitmap.DC(), dc);
  EXPECT_EQ(bitmap.Pixels(1, 0), 0xFF00FF00u);

  TteBitmap other;
  other.SetSize(5, 5);
  stream.SetPosition(0);
  other.LoadFromStream(stream);
  EXPECT_EQ(other.Width(), 2);
  EXPECT_EQ(FindBitmapByDC(other.DC()), &other);
}

}  // namespace
}  // namespace kestrune
