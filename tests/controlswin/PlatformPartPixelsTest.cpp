// Visual-style parts drawn again over the same pixels are copied from the
// last drawing: every copy must equal what the platform itself draws there,
// over other pixels and under other clips alike.
#include <gtest/gtest.h>

#include <windows.h>
#include <uxtheme.h>

#include <cwchar>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/PlatformPartPixels.h"
#include "framework/win/Handles.h"
#include "platform/PlatformBinding.h"
#include "tests/support/win/MemorySurface.h"

namespace kestrune {
namespace {

constexpr int kSide = 48;

std::vector<TteColor> PixelsOf(const TteBitmap& bitmap) {
  ::GdiFlush();
  return {bitmap.Bits(), bitmap.Bits() + static_cast<std::size_t>(kSide) * kSide};
}

// The platform's own drawing, with nothing remembered.
void DrawDirectly(HDC dc, const wchar_t* className, int part, int state, const RECT& r) {
  const TPlatformBinding& binding = PlatformBinding();
  auto* open = binding.StylesEntry<HTHEME WINAPI(HWND, LPCWSTR)>(TStylesEntry::OpenThemeData);
  auto* draw = binding.StylesEntry<HRESULT WINAPI(HTHEME, HDC, int, int, const RECT*, const RECT*)>(
      TStylesEntry::DrawThemeBackground);
  auto* close = binding.StylesEntry<HRESULT WINAPI(HTHEME)>(TStylesEntry::CloseThemeData);
  HTHEME theme = open(nullptr, className);
  ASSERT_NE(theme, nullptr);
  draw(theme, dc, part, state, &r, nullptr);
  close(theme);
}

struct TPartCase {
  const wchar_t* ClassName;
  int Part;
  int State;
  TteColor Under;  // what the part is drawn over
  bool Clipped;    // the middle excluded, as a frame is drawn
  TPoint Origin;   // the viewport origin, as for a child painted in its parent's buffer
};

TEST(PlatformPartPixelsTest, RepeatedDrawingsEqualThePlatformsOwn) {
  NeedBitmapWinBinding();
  if (!PlatformStylesInForce()) GTEST_SKIP() << "no visual style in force";
  ForgetPartPixels();
  const TPartCase cases[] = {
      {L"Button", 1, 1, 0x00000000u, false, {0, 0}},   {L"Button", 1, 1, 0xFF336699u, false, {0, 0}},
      {L"Button", 1, 2, 0xFF336699u, false, {0, 0}},   {L"Button", 1, 1, 0xFF336699u, true, {0, 0}},
      {L"Button", 1, 1, 0xFF336699u, false, {5, 3}},   {L"Edit", 1, 1, 0x00000000u, true, {0, 0}},
      {L"Scrollbar", 1, 5, 0xFFFFFFFFu, false, {0, 0}}, {L"Scrollbar", 3, 1, 0xFF102030u, false, {2, 2}},
  };
  // Twice over: the second round finds every drawing remembered.
  for (int round = 0; round < 2; ++round) {
    for (const TPartCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << "round " << round << " part " << c.Part << " state " << c.State
                                      << " under " << std::hex << c.Under << " clipped " << c.Clipped);
      TteBitmap remembered;
      TteBitmap direct;
      for (TteBitmap* b : {&remembered, &direct}) {
        b->SetSize(kSide, kSide);
        b->Fill(c.Under);
        const HDC dc = static_cast<HDC>(b->DC());
        ASSERT_NE(dc, nullptr);
        ::SetViewportOrgEx(dc, c.Origin.X, c.Origin.Y, nullptr);
        if (c.Clipped) ::ExcludeClipRect(dc, 6, 6, 30, 30);
      }
      const RECT r{2, 2, 36, 36};
      ASSERT_TRUE(DrawPlatformPart(nullptr, static_cast<HDC>(remembered.DC()), c.ClassName, c.Part, c.State,
                                   Rect(r.left, r.top, r.right, r.bottom)));
      DrawDirectly(static_cast<HDC>(direct.DC()), c.ClassName, c.Part, c.State, r);
      const std::vector<TteColor> expected = PixelsOf(direct);
      ASSERT_NE(expected, std::vector<TteColor>(expected.size(), c.Under)) << "the part drew nothing";
      EXPECT_EQ(PixelsOf(remembered), expected);
    }
  }
  ForgetPartPixels();
}

// Any drawing keyed by what it depends on: copied only for the same key
// over the same pixels, and then equal to what the drawing left.
TEST(PlatformPartPixelsTest, KeyedDrawingsAreCopiedOnlyForTheSameKeyAndPixels) {
  NeedBitmapWinBinding();
  ForgetPartPixels();
  struct TKeyedCase {
    const wchar_t* Key;
    TteColor Under;
    bool Drawn;  // the drawing itself ran, nothing being remembered for it
  };
  const TKeyedCase cases[] = {
      {L"red", 0xFF000000u, true},  {L"red", 0xFF000000u, false}, {L"blue", 0xFF000000u, true},
      {L"red", 0xFF00FF00u, true},  {L"red", 0xFF000000u, false}, {L"blue", 0xFF000000u, false},
  };
  for (const TKeyedCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << std::string(c.Key, c.Key + std::wcslen(c.Key)) << " under "
                                    << std::hex << c.Under);
    TteBitmap bitmap;
    bitmap.SetSize(kSide, kSide);
    bitmap.Fill(c.Under);
    const HDC dc = static_cast<HDC>(bitmap.DC());
    ASSERT_NE(dc, nullptr);
    const COLORREF ink = std::wcscmp(c.Key, L"red") == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255);
    bool ran = false;
    ASSERT_TRUE(DrawRemembered(dc, c.Key, Rect(0, 0, kSide, kSide), [&] {
      ran = true;
      TBrushHandle brush(::CreateSolidBrush(ink));
      const RECT r{4, 4, 20, 20};
      ::FillRect(dc, &r, brush.get());
      return true;
    }));
    EXPECT_EQ(ran, c.Drawn);
    TteBitmap expected;
    expected.SetSize(kSide, kSide);
    expected.Fill(c.Under);
    TBrushHandle brush(::CreateSolidBrush(ink));
    const RECT r{4, 4, 20, 20};
    ::FillRect(static_cast<HDC>(expected.DC()), &r, brush.get());
    EXPECT_EQ(PixelsOf(bitmap), PixelsOf(expected));
  }
  // A device context that is not a library bitmap's is drawn on each time.
  testing::TMemorySurface surface(kSide, kSide);
  int runs = 0;
  for (int i = 0; i < 2; ++i) DrawRemembered(surface.DC(), L"red", Rect(0, 0, kSide, kSide), [&] { return ++runs > 0; });
  EXPECT_EQ(runs, 2);
  ForgetPartPixels();
}

}  // namespace
}  // namespace kestrune
