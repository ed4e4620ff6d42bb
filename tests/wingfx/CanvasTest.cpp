/*
 * Exercises TCanvas drawing on a 64 by 32 TBitmap and checks the result by reading the bitmap's
 * pixels straight from memory, so every expectation is an exact 0x00RRGGBB value. The fixture's
 * Clear, Pixel and CountPixelsNot helpers build each test: paint a known background, draw, then
 * sample single pixels or count the pixels that changed within an area. Other tests use
 * GetCurrentObject to watch which pen, brush and font are selected into the canvas's DC, and check
 * that the canvas and the TSavedDC, TSelectedObject and handle wrappers put back the DC's original
 * objects and delete the handles they own.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/SysColors.h"
#include "framework/win/Canvas.h"
#include "framework/win/Graphics.h"

namespace kestrune {
namespace {

// A 32-bit bitmap is the drawing surface: a real memory DC whose pixels the
// test reads straight from memory.
class CanvasTest : public ::testing::Test {
protected:
  // Each test gets a new 64 by 32 surface, so no drawing carries over from one test to the next.
  CanvasTest() : surface_(64, 32) {}

  TCanvas& Canvas() { return surface_.Canvas(); }
  // 0x00RRGGBB of the pixel, read from the section.
  std::uint32_t Pixel(int x, int y) {
    // Four bytes per pixel, so column x starts at byte x * 4 of the scan line.
    const std::uint8_t* p = surface_.ScanLine(y) + x * 4;
    // Memory holds blue, green, red, so byte 2 becomes the high byte and byte 0 the low one.
    return static_cast<std::uint32_t>(p[2] << 16 | p[1] << 8 | p[0]);
  }
  // Covers the whole 64 by 32 surface, so later counts compare against a single known colour.
  void Clear(TColor colour) {
    Canvas().Brush().SetColor(colour);
    Canvas().FillRect(Rect(0, 0, 64, 32));
  }
  // Counts the pixels whose colour differs from background, with Right and Bottom exclusive like
  // the GDI rectangles used here; an empty or inverted area gives 0.
  int CountPixelsNot(std::uint32_t background, const TRect& area) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) count += Pixel(x, y) != background;
    return count;
  }

  TBitmap surface_;
};

// Reorders a COLORREF, which keeps red in the low byte, into Pixel's layout; 0x00336699 has red
// 0x99, green 0x66 and blue 0x33, so it becomes 0x996633.
std::uint32_t Rgb(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

TEST_F(CanvasTest, FillRectPaintsBrushColourInsideOnly) {
  struct Case {
    TColor colour;
  };
  // clBtnFace is a system colour rather than an RGB value, so the expected pixel is computed
  // through PlatformColor and not taken from c.colour.
  for (const Case& c : {Case{clRed}, Case{clNavy}, Case{static_cast<TColor>(0x123456)}, Case{clBtnFace}}) {
    Clear(clWhite);
    Canvas().Brush().SetColor(c.colour);
    Canvas().FillRect(Rect(10, 5, 20, 15));
    // Resolving first lets one expectation serve both plain RGB values and system colours.
    const std::uint32_t expected = Rgb(PlatformColor(c.colour));
    EXPECT_EQ(Pixel(10, 5), expected) << std::hex << c.colour;
    EXPECT_EQ(Pixel(19, 14), expected);
    EXPECT_EQ(Pixel(20, 14), 0xFFFFFFu);  // right edge exclusive
    EXPECT_EQ(Pixel(19, 15), 0xFFFFFFu);  // bottom edge exclusive
    // Reading back through the canvas gives the resolved RGB, so a system colour comes back as its
    // platform value and not as clBtnFace.
    EXPECT_EQ(Canvas().Pixels(12, 7), static_cast<TColor>(PlatformColor(c.colour)));
  }
}

TEST_F(CanvasTest, SystemColoursResolveThroughThePlatform) {
  EXPECT_EQ(PlatformColor(clBtnFace), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(PlatformColor(clWindowText), ::GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(PlatformColor(static_cast<TColor>(0x00336699)), 0x00336699u);
}

TEST_F(CanvasTest, AnInstalledColourLookupReachesTheCanvas) {
  // The lookup answers only COLOR_BTNFACE and returns 0 for every other index.
  const TSysColorFunction previous =
      SetSysColorFunction([](int index) -> TColor { return index == COLOR_BTNFACE ? 0x00123456 : 0; });
  Clear(clWhite);
  Canvas().Brush().SetColor(clBtnFace);
  Canvas().FillRect(Rect(0, 0, 8, 8));
  // The previous lookup is restored before any check, so a failing expectation cannot leave the
  // replacement installed for later tests.
  SetSysColorFunction(previous);
  // The lookup gave 0x00123456; read as a COLORREF that is red 0x56, green 0x34, blue 0x12, so
  // Pixel reads 0x563412.
  EXPECT_EQ(Pixel(3, 3), 0x563412u);
  // Once restored, clBtnFace resolves through GetSysColor again, while the pixels already painted
  // keep the lookup's colour.
  EXPECT_EQ(PlatformColor(clBtnFace), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(CanvasTest, TextOutDrawsInsideItsExtentAndNowhereElse) {
  Clear(clWhite);
  Canvas().Font().SetColor(clBlack);
  // A clear brush stops TextOut from filling the cell background, so only glyph pixels differ from
  // white.
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
  const TSize extent = Canvas().TextExtent(std::string_view("Wg"));
  ASSERT_GT(extent.Cx, 0);
  ASSERT_GT(extent.Cy, 0);
  Canvas().TextOut(4, 2, std::string_view("Wg"));
  const TRect textArea = Bounds(4, 2, extent.Cx, extent.Cy);
  EXPECT_GT(CountPixelsNot(0xFFFFFF, textArea), 5);
  // Equal counts mean every changed pixel lies inside the measured extent, so TextExtent covers
  // all that TextOut draws.
  EXPECT_EQ(CountPixelsNot(0xFFFFFF, Rect(0, 0, 64, 32)), CountPixelsNot(0xFFFFFF, textArea));
}

TEST_F(CanvasTest, WideTextMeasuresLikeNarrowText) {
  EXPECT_EQ(Canvas().TextExtent(std::string_view("Kestrune")), Canvas().TextExtent(std::u16string_view(u"Kestrune")));
  EXPECT_LT(Canvas().TextWidth(std::string_view("i")), Canvas().TextWidth(std::string_view("iiii")));
}

TEST_F(CanvasTest, BiggerFontGivesTallerText) {
  Canvas().Font().SetName("Tahoma");  // an outline font: it scales to any height
  const int small = Canvas().TextHeight(std::string_view("X"));
  // A negative height asks for a character height of 30 pixels, well above the default font.
  Canvas().Font().SetHeight(-30);
  EXPECT_GT(Canvas().TextHeight(std::string_view("X")), small + 10);
}

TEST_F(CanvasTest, ChangedFontIsSelectedOutBeforeItsHandleGoes) {
  // The canvas's DC, taken before any text call, so its original font can be compared later.
  HDC dc = Canvas().Handle();
  const HGDIOBJ original = ::GetCurrentObject(dc, OBJ_FONT);
  // A text measurement creates the font and selects it into the DC.
  Canvas().TextWidth(std::string_view("x"));
  const HFONT first = Canvas().Font().Handle();
  ASSERT_EQ(::GetCurrentObject(dc, OBJ_FONT), first);

  // Changing the style must select the DC's original font back before deleting the old handle,
  // because GDI cannot properly delete a font that is still selected.
  Canvas().Font().SetStyle({TFontStyle::fsBold});
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), original);
  EXPECT_EQ(::GetObjectType(first), 0u) << "the old font handle must have been deleted";

  // The next text call makes and selects a new handle for the bold font.
  Canvas().TextWidth(std::string_view("x"));
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), Canvas().Font().Handle());
  // Letting go of the DC must leave its original font selected.
  Canvas().SetHandle(nullptr);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), original);
}

TEST_F(CanvasTest, PenAndBrushAreSelectedOutWhenTheDcIsLet) {
  HDC dc = Canvas().Handle();
  const HGDIOBJ pen = ::GetCurrentObject(dc, OBJ_PEN);
  const HGDIOBJ brush = ::GetCurrentObject(dc, OBJ_BRUSH);
  Canvas().Pen().SetColor(clRed);
  Canvas().Brush().SetColor(clBlue);
  // Drawing selects the red pen and blue brush into the DC.
  Canvas().Rectangle(2, 2, 20, 20);
  EXPECT_NE(::GetCurrentObject(dc, OBJ_PEN), pen);
  Canvas().SetHandle(nullptr);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), pen);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_BRUSH), brush);
}

TEST_F(CanvasTest, RectangleUsesPenForOutlineAndBrushInside) {
  Clear(clWhite);
  Canvas().Pen().SetColor(clRed);
  Canvas().Brush().SetColor(clBlue);
  Canvas().Rectangle(2, 2, 20, 12);
  // The pen draws the outline on the rectangle's first row and column.
  EXPECT_EQ(Pixel(2, 2), 0xFF0000u);
  // With right and bottom exclusive, 19,11 is the last pixel of the outline and 20,12 lies
  // outside.
  EXPECT_EQ(Pixel(19, 11), 0xFF0000u);
  EXPECT_EQ(Pixel(10, 6), 0x0000FFu);
  EXPECT_EQ(Pixel(20, 12), 0xFFFFFFu);

  // With a clear brush, Rectangle draws only the outline and leaves the interior as it was.
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
  Canvas().Rectangle(30, 2, 40, 12);
  EXPECT_EQ(Pixel(35, 6), 0xFFFFFFu);
}

TEST_F(CanvasTest, LinesPolygonsAndEllipsesUseThePen) {
  Clear(clWhite);
  Canvas().Pen().SetColor(clLime);
  Canvas().MoveTo(0, 30);
  Canvas().LineTo(40, 30);
  EXPECT_EQ(Pixel(20, 30), 0x00FF00u);
  // LineTo moves the pen position to the line's end point.
  EXPECT_EQ(Canvas().PenPos(), Point(40, 30));

  Canvas().Brush().SetColor(clRed);
  const TPoint triangle[] = {{44, 2}, {62, 2}, {53, 20}};
  Canvas().Polygon(triangle);
  // The polygon is filled with the current red brush, and the pen draws its edges.
  EXPECT_EQ(Pixel(53, 6), 0xFF0000u);
  Canvas().Ellipse(2, 2, 22, 22);
  EXPECT_EQ(Pixel(12, 12), 0xFF0000u);
  // The ellipse's bounding corner lies outside the curve, so it stays white.
  EXPECT_EQ(Pixel(3, 3), 0xFFFFFFu);
}

TEST_F(CanvasTest, CopyRectAndDrawCopyPixels) {
  TBitmap source(4, 4);
  source.Canvas().Brush().SetColor(clFuchsia);
  source.Canvas().FillRect(Rect(0, 0, 4, 4));
  Clear(clWhite);
  // Draw copies the 4 by 4 source unscaled, covering 10 to 13 in each direction.
  Canvas().Draw(10, 10, source);
  EXPECT_EQ(Pixel(10, 10), 0xFF00FFu);
  EXPECT_EQ(Pixel(13, 13), 0xFF00FFu);
  EXPECT_EQ(Pixel(14, 14), 0xFFFFFFu);
  // StretchDraw scales 4 to 20 pixels, so the target's last pixel 39,19 still gets the source
  // colour.
  Canvas().StretchDraw(Rect(20, 0, 40, 20), source);
  EXPECT_EQ(Pixel(39, 19), 0xFF00FFu);
  Canvas().CopyRect(Rect(50, 20, 54, 24), source.Canvas(), Rect(0, 0, 4, 4));
  EXPECT_EQ(Pixel(53, 23), 0xFF00FFu);
}

TEST_F(CanvasTest, TextRectClipsToItsRectangle) {
  Clear(clWhite);
  Canvas().Font().SetColor(clBlack);
  Canvas().Font().SetHeight(-20);
  Canvas().Brush().SetColor(clYellow);
  // With 20 pixel glyphs, four W characters reach well past the 10 pixel wide rectangle.
  Canvas().TextRect(Rect(5, 5, 15, 15), 5, 0, std::string_view("WWWW"));
  // Everything that changed, yellow background included, stays inside the rectangle, so the text
  // is clipped to it.
  EXPECT_EQ(CountPixelsNot(0xFFFFFF, Rect(0, 0, 64, 32)), CountPixelsNot(0xFFFFFF, Rect(5, 5, 15, 15)));
  // Some pixels inside are not yellow, so glyphs were drawn over the brush background.
  EXPECT_GT(CountPixelsNot(0xFFFF00, Rect(5, 5, 15, 15)), 0);
}

// Checks that the scoped DC helpers undo their changes while an exception unwinds the stack.
TEST(SelectedObjectTest, RestoresThePreviousObjectWhenDrawingThrows) {
  TBitmap surface(8, 8);
  HDC dc = surface.DC();
  const HGDIOBJ before = ::GetCurrentObject(dc, OBJ_PEN);
  TPenHandle pen(::CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
  try {
    TSavedDC saved(dc);
    ::SetViewportOrgEx(dc, 3, 3, nullptr);
    // Declared after saved, so it is destroyed first and the pen is selected out before the DC
    // state is restored.
    TSelectedObject selected(dc, pen.get());
    ASSERT_EQ(::GetCurrentObject(dc, OBJ_PEN), pen.get());
    throw std::runtime_error("drawing failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), before);
  POINT origin{};
  ::GetViewportOrgEx(dc, &origin);
  // The restored DC state puts the viewport origin back from 3,3 to 0.
  EXPECT_EQ(origin.x, 0);
  // release takes the handle from the wrapper, so the test deletes it itself and the wrapper does
  // not delete it a second time.
  EXPECT_TRUE(::DeleteObject(pen.release()));
}

TEST(HandleTest, MovingTransfersOwnershipOnce) {
  TBrushHandle a(::CreateSolidBrush(RGB(1, 2, 3)));
  const HBRUSH raw = a.get();
  TBrushHandle b(std::move(a));
  // The moved-from wrapper is empty, so only b can delete the brush.
  EXPECT_FALSE(a);
  EXPECT_EQ(b.get(), raw);
  b.reset();
  // An object type of 0 means the brush handle no longer exists, so reset deleted it.
  EXPECT_EQ(::GetObjectType(raw), 0u);
}

}  // namespace
}  // namespace kestrune
