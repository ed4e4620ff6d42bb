// A colour list's swatch in a memory DC: filled and framed for a text that
// names a colour, framed only for one that does not.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/win/ColorSwatch.h"
#include "framework/win/Canvas.h"
#include "tests/support/win/MemorySurface.h"

namespace kestrune {
namespace {

TEST(ColorSwatchTest, FilledOrFramedOnly) {
  struct TCase {
    const char* text;
    std::uint32_t inside;  // 0x00RRGGBB
  };
  const TCase cases[] = {
      {"clRed", 0xFF0000},
      {"Sea=$00C08000", 0x0080C0},
      {"255", 0xFF0000},
      // No colour: the surface's own magenta stays inside the frame.
      {"clNotAColour", 0xFF00FF},
      {"Sea=oops", 0xFF00FF},
      {"", 0xFF00FF},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    testing::TMemorySurface surface(30, 20);
    TCanvas canvas;
    canvas.SetHandle(surface.DC());
    EXPECT_NO_THROW(DrawColorSwatch(canvas, Rect(5, 3, 25, 17), c.text));
    canvas.SetHandle(nullptr);
    const testing::TPixels p = surface.Pixels();
    EXPECT_EQ(p.At(5, 3), 0x000000u);
    EXPECT_EQ(p.At(24, 16), 0x000000u);
    EXPECT_EQ(p.At(15, 10), c.inside);
    EXPECT_EQ(p.At(4, 10), 0xFF00FFu);
  }
}

}  // namespace
}  // namespace kestrune
