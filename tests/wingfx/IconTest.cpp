/*
 * Loads icon files from MakeIco, in which each image is a different solid colour, and checks which
 * image each icon handle and size query resolves to. Inspect draws a handle into a TBitmap and
 * returns the image width and its centre colour, so a handle can be traced back to its source
 * image. Further tests cover a real launcher icon, giving both handles to a window, byte-for-byte
 * saving, and malformed files that must fail without losing the loaded icon.
 */
#include <gtest/gtest.h>

#include "framework/win/Graphics.h"
#include "tests/wingfx/TestImages.h"

namespace kestrune {
namespace {

using test::MakeIco;

// Each image a different solid colour, so an icon handle tells which image it came from.
const std::vector<std::pair<int, std::uint32_t>> kImages = {
    {48, 0xFF0000C0}, {16, 0xFF00C000}, {32, 0xFFC00000}, {24, 0xFFC0C000}};

void ReadIcon(TIcon& icon, const std::vector<std::uint8_t>& file) {
  TReadOnlyMemoryStream stream(file.data(), file.size());
  icon.LoadFromStream(stream);
}

struct TIconPixel {
  int width = 0;
  std::uint32_t colour = 0;  // 0x00RRGGBB of the centre pixel
};

// Reports width 0 and colour 0 when GetIconInfo fails.
TIconPixel Inspect(HICON icon) {
  ICONINFO info{};
  if (!::GetIconInfo(icon, &info)) return {};
  // GetIconInfo creates colour and mask bitmaps that the caller must delete, so both are wrapped
  // to be freed on return.
  TBitmapHandle colour(info.hbmColor);
  TBitmapHandle mask(info.hbmMask);
  BITMAP bm{};
  ::GetObjectA(colour.get(), sizeof bm, &bm);
  TBitmap surface(bm.bmWidth, bm.bmHeight);
  ::DrawIconEx(surface.DC(), 0, 0, icon, bm.bmWidth, bm.bmHeight, 0, nullptr, DI_NORMAL);
  // Samples the centre pixel, whose bytes are stored as blue, green, red.
  const std::uint8_t* p = surface.ScanLine(bm.bmHeight / 2) + (bm.bmWidth / 2) * 4;
  return {bm.bmWidth, static_cast<std::uint32_t>(p[2] << 16 | p[1] << 8 | p[0])};
}

int IndexOfSize(const TIcon& icon, int size) {
  for (int i = 0; i < icon.ImageCount(); ++i)
    if (icon.Images()[static_cast<std::size_t>(i)].Width == size) return i;
  return -1;
}

TEST(IconTest, BigAndSmallHandlesComeFromTheMatchingImages) {
  TIcon icon;
  ReadIcon(icon, MakeIco(kImages));
  ASSERT_EQ(icon.ImageCount(), 4);
  const int big = ::GetSystemMetrics(SM_CXICON);
  const int small = ::GetSystemMetrics(SM_CXSMICON);
  // The expected widths and colours assume the standard 32 and 16 pixel icon sizes, so the test
  // stops here on any other metrics.
  ASSERT_EQ(big, 32);
  ASSERT_EQ(small, 16);

  const TIconPixel bigPixel = Inspect(icon.Handle());
  EXPECT_EQ(bigPixel.width, 32);
  // The 32 pixel image was stored as 0xFFC00000; with the alpha byte dropped it reads back as
  // 0xC00000.
  EXPECT_EQ(bigPixel.colour, 0xC00000u);
  const TIconPixel smallPixel = Inspect(icon.SmallHandle());
  EXPECT_EQ(smallPixel.width, 16);
  // Likewise the 16 pixel image, 0xFF00C000, reads back as 0x00C000.
  EXPECT_EQ(smallPixel.colour, 0x00C000u);
  EXPECT_EQ(icon.Width(), 32);
  EXPECT_EQ(icon.Height(), 32);
}

TEST(IconTest, ImageForEachStoredSizeIsThatImage) {
  TIcon icon;
  ReadIcon(icon, MakeIco(kImages));
  for (const auto& [size, colour] : kImages) {
    // Each size stored exactly in the file must map to the image of that width.
    const int index = icon.ImageIndexForSize(size, size);
    ASSERT_GE(index, 0);
    EXPECT_EQ(icon.Images()[static_cast<std::size_t>(index)].Width, size);
  }
}

TEST(IconTest, LauncherIconHasItsEightImages) {
  TIcon icon;
  icon.LoadFromFile(test::ArtworkPath("kestrune.ico"));
  ASSERT_EQ(icon.ImageCount(), 8);
  // All eight sizes must be present, whatever order the file stores them in.
  for (int size : {128, 96, 72, 64, 48, 32, 24, 16}) EXPECT_GE(IndexOfSize(icon, size), 0) << size;
  EXPECT_EQ(icon.ImageIndexForSize(16, 16), IndexOfSize(icon, 16));
  EXPECT_EQ(icon.ImageIndexForSize(32, 32), IndexOfSize(icon, 32));
  EXPECT_EQ(Inspect(icon.Handle()).width, 32);
  EXPECT_EQ(Inspect(icon.SmallHandle()).width, 16);
}

TEST(IconTest, WindowTakesBothIcons) {
  TIcon icon;
  ReadIcon(icon, MakeIco(kImages));
  TWindowHandle window(::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(window);
  ::SendMessageA(window.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon.Handle()));
  ::SendMessageA(window.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.SmallHandle()));
  // WM_GETICON returns the very handles that were set, so the window holds the icon's handles and
  // not copies.
  EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageA(window.get(), WM_GETICON, ICON_BIG, 0)), icon.Handle());
  EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageA(window.get(), WM_GETICON, ICON_SMALL, 0)), icon.SmallHandle());
}

TEST(IconTest, SaveWritesTheFileAsRead) {
  const std::vector<std::uint8_t> file = MakeIco(kImages);
  TIcon icon;
  ReadIcon(icon, file);
  TMemoryStream saved;
  icon.SaveToStream(saved);
  // Saving reproduces the loaded file byte for byte.
  EXPECT_EQ(saved.Bytes(), file);
}

TEST(IconTest, MalformedFilesFailAndKeepTheEarlierIcon) {
  for (const test::TBadFile& c : test::MalformedIcoFiles()) {
    TIcon icon;
  ReadIcon(icon, MakeIco(kImages));
    TReadOnlyMemoryStream stream(c.file.data(), c.file.size());
    // The failed load must leave the four images read earlier in place.
    EXPECT_THROW(icon.LoadFromStream(stream), EReadError) << c.what;
    EXPECT_EQ(icon.ImageCount(), 4) << c.what;
  }
}

}  // namespace
}  // namespace kestrune
