// The skinned frame's painting under the test theme: the frame and client
// background painted into a device context on request, the four buffering
// modes against each other on the screen, the client left alone by frame
// paints, the caption band after a caption change, the window's shape, and
// windows of every size and messages from any sender painting right.
#include <gtest/gtest.h>

#include <windows.h>

#include "forms/win/FormImages.h"
#include "framework/core/Messages.h"
#include "tests/formswin/FormFrameFixture.h"
#include "tests/support/win/Pixels.h"

namespace kestrune {
namespace {

using testing::CountDifferent;
using testing::TPixels;

// The four frame buffering modes; the mode tests loop over all of them and set each one on the
// skin in turn.
constexpr TTeFormPerformance kModes[] = {TTeFormPerformance::ksfpNoBuffer, TTeFormPerformance::ksfpSharedBuffer,
                                         TTeFormPerformance::ksfpPersistentBuffer,
                                         TTeFormPerformance::ksfpDoubleBuffer};

// Derives window geometry from the window rectangle and the theme margins, and reads pixels
// through the testing support helpers.
class FormPaintTest : public FormFrameTest {
protected:
  HWND Window() const { return form.HandleIfAllocated(); }
  // Outer width and height of the window, in window coordinates.
  TPoint Size() const {
    RECT r = WindowRect();
    return {r.right - r.left, r.bottom - r.top};
  }
  // Client rectangle in window coordinates, taking each margin off its side; for example, a
  // 400x300 window with margins 4, 30, 4, 4 gives (4,30)-(396,296).
  TRect Client() const {
    const TPoint size = Size();
    return Rect(margins.Left, margins.Top, size.X - margins.Right, size.Y - margins.Bottom);
  }
  // The four strips round the client, less the cut corners.
  std::vector<TRect> FrameStrips() const {
    const TPoint size = Size();
    const TRect c = Client();
    const int cut = margins.Cut;
    // Five rectangles: the top row band between the two cut corners, the rest of the caption band
    // at full width, the bottom band, and the left and right sides beside the client. The corner
    // squares above cut are left out.
    return {Rect(cut, 0, size.X - cut, cut), Rect(0, cut, size.X, c.Top), Rect(0, c.Bottom, size.X, size.Y),
            Rect(0, c.Top, c.Left, c.Bottom), Rect(c.Right, c.Top, size.X, c.Bottom)};
  }
  // Counts differing pixels over the frame strips only, so client content never affects the
  // result.
  int FrameDifferences(const TPixels& a, const TPixels& b) const {
    int count = 0;
    for (const TRect& strip : FrameStrips()) count += CountDifferent(a, b, strip);
    return count;
  }
  // GdiFlush pushes batched GDI output to the surface before any pixels are read back.
  void Repaint() {
    skin->RepaintFrame();
    ::GdiFlush();
  }
  // Fills the client area through the client DC with one colour.
  void FillClient(std::uint32_t rgb) {
    // Takes rgb as 0xRRGGBB, split into channels for the RGB macro; for example, 0x00FF00 becomes
    // RGB(0,255,0). The fill starts at the client DC origin.
    TWindowDC dc = TWindowDC::Client(Window());
    TBrushHandle brush(::CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
    RECT r{0, 0, kClientWidth, kClientHeight};
    ::FillRect(dc.get(), &r, brush.get());
    ::GdiFlush();
  }
};

TEST_F(FormPaintTest, PaintFrameMessageDrawsTheActiveFrameAndClientAtItsOffset) {
  Open();
  // Inactive on screen: the message still paints the active frame.
  ::SendMessageW(Window(), WM_NCACTIVATE, FALSE, 0);
  const TPoint size = Size();
  const TRect c = Client();
  const TPoint close = Centre(ThemeButton(TteWindowButton::kwbClose));
  const TPoint minimize = Centre(ThemeButton(TteWindowButton::kwbMinimize));
  struct TCase {
    int dx, dy;
  };
  // The zero, positive and negative offsets check that the frame paint is translated in both
  // directions.
  for (const TCase& offset : {TCase{0, 0}, TCase{9, 5}, TCase{-3, -2}}) {
    SCOPED_TRACE(::testing::Message() << offset.dx << "," << offset.dy);
    LRESULT answer = 0;
    // The buffer is 20 pixels larger than the window, so there is room past the window where the
    // fill colour must survive.
    const int width = size.X + 20;
    const int height = size.Y + 20;
    // 0xFF00FF is the colour expected wherever the frame paint does not reach; answer receives the
    // message result.
    const TPixels p = TPixels::FromPaintFrame(Window(), width, height, offset.dx, offset.dy, 0xFF00FF, &answer);
    EXPECT_EQ(answer, 1);
    // Maps window coordinates to buffer coordinates by adding the offset.
    auto at = [&](int x, int y) { return p.At(x + offset.dx, y + offset.dy); };
    // These three points lie in the left, right and bottom frame borders.
    EXPECT_EQ(at(4, c.Top + 20), TFrameTestTheme::FrameColor(true));
    EXPECT_EQ(at(size.X - 2, c.Top + 20), TFrameTestTheme::FrameColor(true));
    EXPECT_EQ(at(c.Left + 40, size.Y - 2), TFrameTestTheme::FrameColor(true));
    EXPECT_EQ(at(c.Left + 60, margins.Top / 2), TFrameTestTheme::CaptionColor(true));
    EXPECT_EQ(at(close.X, close.Y), TFrameTestTheme::ButtonColor(TteWindowButton::kwbClose, 0));
    EXPECT_EQ(at(minimize.X, minimize.Y), TFrameTestTheme::ButtonColor(TteWindowButton::kwbMinimize, 0));
    // Exactly the client rectangle holds the client colour.
    int clientPixels = 0;
    for (int y = c.Top; y < c.Bottom; ++y) {
      for (int x = c.Left; x < c.Right; ++x) clientPixels += at(x, y) == TFrameTestTheme::ClientColor();
    }
    // Every client pixel must match, and the two pixels just left of and above the client must
    // not.
    EXPECT_EQ(clientPixels, c.Width() * c.Height());
    EXPECT_NE(at(c.Left - 1, c.Top), TFrameTestTheme::ClientColor());
    EXPECT_NE(at(c.Left, c.Top - 1), TFrameTestTheme::ClientColor());
    // Nothing outside the window's place.
    if (offset.dx > 0) EXPECT_EQ(p.At(offset.dx - 1, offset.dy + 40), 0xFF00FFu);
    EXPECT_EQ(p.At(offset.dx + size.X, offset.dy + 40), 0xFF00FFu);
    EXPECT_EQ(p.At(offset.dx + 40, offset.dy + size.Y), 0xFF00FFu);
  }
  // The window was made inactive, and painting the active frame on request must not change the
  // skin's state.
  EXPECT_FALSE(skin->FrameActive());
}

TEST_F(FormPaintTest, EveryModePaintsTheSameFrameOnTheScreenAsOnRequest) {
  Open();
  const TPoint size = Size();
  // The reference is taken once, before any mode changes.
  const TPixels requested = TPixels::FromPaintFrame(Window(), size.X, size.Y);
  for (TTeFormPerformance mode : kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    skin->SetPerformance(mode);
    // The green fill shows whether a frame paint has written into the client.
    FillClient(0x00FF00);
    Repaint();
    const TPixels screen = TPixels::Window(Window());
    EXPECT_EQ(FrameDifferences(screen, requested), 0);
    // The frame paint copies strips: the client keeps what it had.
    EXPECT_EQ(CountDifferent(screen, screen, Client()), 0);
    int untouched = 0;
    const TRect c = Client();
    for (int y = c.Top; y < c.Bottom; ++y) {
      for (int x = c.Left; x < c.Right; ++x) untouched += screen.At(x, y) == 0x00FF00u;
    }
    // Every client pixel is still green after the frame repaint.
    EXPECT_EQ(untouched, c.Width() * c.Height());
    // The client background in the same mode is the theme's fill.
    ::RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // A full redraw with erase must give the client the theme colour in this mode too.
    EXPECT_EQ(TPixels::Client(Window()).At(kClientWidth / 2, kClientHeight / 2), TFrameTestTheme::ClientColor());
  }
  EXPECT_TRUE(errors.messages.empty());
}

// A shared buffer smaller than the window (a window across monitors, a
// screen grown since the buffer was made).
TteBitmap& SmallSharedBuffer() {
  // Created and sized to 50x40 on the first call only; the same bitmap persists for the rest of
  // the run.
  static TteBitmap buffer;
  if (buffer.Empty()) buffer.SetSize(50, 40);
  return buffer;
}

TEST_F(FormPaintTest, APaintedCopyOfTheFormShowsTheSkinnedFrame) {
  Open();
  Repaint();
  // Compares only the frame strips, because the client contents of the copy and of the screen may
  // differ.
  EXPECT_EQ(FrameDifferences(TPixels::FromPaintTo(form), TPixels::Window(Window())), 0);
}

TEST_F(FormPaintTest, RequestsLargerThanTheSharedBufferPaintThroughABufferOfTheirOwn) {
  Open();
  const TPoint size = Size();
  const TPixels requested = TPixels::FromPaintFrame(Window(), size.X, size.Y);
  skin->SetPerformance(TTeFormPerformance::ksfpSharedBuffer);
  // Repaints in shared mode with a buffer too small for the window.
  SetSharedPaintBufferSource(&SmallSharedBuffer);
  ::RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Repaint();
  const TPixels screen = TPixels::Window(Window());
  const TPixels client = TPixels::Client(Window());
  // The source is restored before the checks, so SharedPaintBuffer below uses the default buffer
  // again.
  SetSharedPaintBufferSource(nullptr);
  EXPECT_EQ(FrameDifferences(screen, requested), 0);
  EXPECT_EQ(client.At(kClientWidth - 1, kClientHeight - 1), TFrameTestTheme::ClientColor());
  // The small buffer keeps its size: the larger request did not grow it.
  EXPECT_EQ(SmallSharedBuffer().Width(), 50);
  EXPECT_EQ(SmallSharedBuffer().Height(), 40);
  // A request the shared buffer holds is painted in it.
  EXPECT_FALSE(TFormSurface::Shared(size.X, size.Y).OwnsBitmap());
  EXPECT_TRUE(TFormSurface::Shared(SharedPaintBuffer().Width() + 1, 10).OwnsBitmap());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormPaintTest, AfterACaptionChangeTheBandIsThePaintAndTheCaptionStyleIsBack) {
  Open();
  ASSERT_TRUE(::SetWindowTextW(Window(), L"A longer caption than before"));
  testing::Flush(Window());
  const TPoint size = Size();
  const TPixels screen = TPixels::Window(Window());
  const TPixels requested = TPixels::FromPaintFrame(Window(), size.X, size.Y);
  const int cut = margins.Cut;
  // These two rectangles together cover the caption band above the client, with the cut corners
  // left out.
  EXPECT_EQ(CountDifferent(screen, requested, Rect(cut, 0, size.X - cut, margins.Top)), 0);
  EXPECT_EQ(CountDifferent(screen, requested, Rect(0, cut, size.X, margins.Top)), 0);
  EXPECT_NE(::GetWindowLongW(Window(), GWL_STYLE) & WS_CAPTION, 0);
}

TEST_F(FormPaintTest, RegionIsTheWindowLessTheThemesCutCorners) {
  Open();
  const TPoint size = Size();
  // An empty region serves as the target for GetWindowRgn, and ERROR means the window has no
  // region.
  TRegionHandle region(::CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(::GetWindowRgn(Window(), region.get()), ERROR);
  const int cut = margins.Cut;
  int wrong = 0;
  // The scan runs one pixel past every edge, so points outside the window must also be outside the
  // region.
  for (int y = -1; y <= size.Y; ++y) {
    for (int x = -1; x <= size.X; ++x) {
      const bool inWindow = x >= 0 && y >= 0 && x < size.X && y < size.Y;
      // Only the top two corners are cut, as squares of side cut; with cut 5 and width 400, a
      // point is cut where y<5 and either x<5 or x>=395.
      const bool corner = y < cut && (x < cut || x >= size.X - cut);
      // Each point where region membership and the expected shape disagree adds one.
      wrong += (::PtInRegion(region.get(), x, y) != 0) != (inWindow && !corner);
    }
  }
  EXPECT_EQ(wrong, 0);
  // The client rectangle lies wholly inside.
  const TRect c = Client();
  RECT client{c.Left, c.Top, c.Right, c.Bottom};
  TRegionHandle clientRegion(::CreateRectRgnIndirect(&client));
  ::CombineRgn(clientRegion.get(), clientRegion.get(), region.get(), RGN_DIFF);
  RECT left{};
  EXPECT_EQ(::GetRgnBox(clientRegion.get(), &left), NULLREGION);
}

TEST_F(FormPaintTest, WindowsOfAnySizePaintInEveryModeWithoutErrors) {
  Open();
  for (TTeFormPerformance mode : kModes) {
    skin->SetPerformance(mode);
    // The sizes run from zero to very large. The size is read back at Size() afterwards because it
    // may differ from the size requested.
    for (SIZE size : {SIZE{0, 0}, SIZE{1, 1}, SIZE{10, 12}, SIZE{40000, 30000}, SIZE{320, 240}}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(mode) << " " << size.cx << "x" << size.cy);
      ::SetWindowPos(Window(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      testing::Flush(Window());
      Repaint();
      ::RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
      const TPoint s = Size();
      LRESULT answer = 0;
      // The request is capped at 65x65 so the largest window needs no huge buffer; the +1 keeps
      // the buffer non-empty for a zero-sized window.
      TPixels::FromPaintFrame(Window(), std::min(s.X, 64) + 1, std::min(s.Y, 64) + 1, 0, 0, 0xFF00FF, &answer);
      EXPECT_EQ(answer, 1);
    }
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormPaintTest, MessagesFromAnySenderLeaveTheFramePaintingRight) {
  Open();
  const TPoint size = Size();
  const TPixels before = TPixels::FromPaintFrame(Window(), size.X, size.Y);
  HDC screen = ::GetDC(nullptr);
  // A value derived from a real screen DC handle, which is released on the next line before the
  // messages are sent.
  const auto foreignDC = reinterpret_cast<LPARAM>(screen) ^ 0x5A5A0000;
  ::ReleaseDC(nullptr, screen);
  struct TCase {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    bool answerZero;
  };
  // Each case carries extreme or meaningless parameters. Only the paint-frame requests, given no
  // DC, a foreign value or the window handle, must answer 0.
  const TCase cases[] = {
      {WM_TETHEMECHANGE, 0xFFFF, 0, false},
      {WM_TETHEMELINK, 0, 0x7FFFFFFF, false},
      {WM_ERASEBKGND, 0, 0x10, false},
      {WM_ERASEBKGND, 0, -1, false},
      {CM_TEPAINTFRAME, 0, 0, true},
      {CM_TEPAINTFRAME, 0x80008000, foreignDC, true},
      {CM_TEPAINTFRAME, 0, reinterpret_cast<LPARAM>(Window()), true},
      {WM_TESKIN_FRAMECHANGED, 0xFFFFFFFF, -1, false},
      {WM_TESKIN_FRAMECHANGED, 12, 0, false},
      {WM_TESKIN_APPLYSTATE, 0x7FFFFFFF, 0, false},
      {WM_TESKIN_APPLYSTATE, 5, -1, false},
      {WM_NCHITTEST, 0, MAKELPARAM(0x8000, 0x8000), false},
      {WM_NCMOUSEMOVE, HTCLOSE, MAKELPARAM(0x7FFF, 0x7FFF), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.msg << " " << c.wParam << " " << c.lParam);
    const LRESULT result = ::SendMessageW(Window(), c.msg, c.wParam, c.lParam);
    if (c.answerZero) EXPECT_EQ(result, 0);
    testing::Flush(Window());
    ASSERT_TRUE(::IsWindow(Window()));
    EXPECT_EQ(Size().X, size.X);
    EXPECT_EQ(Size().Y, size.Y);
    const TPixels after = TPixels::FromPaintFrame(Window(), size.X, size.Y);
    // After every message, the whole requested frame must match the reference taken before the
    // messages.
    EXPECT_EQ(CountDifferent(before, after, Rect(0, 0, size.X, size.Y)), 0);
  }
  // The skin stays active through every message.
  EXPECT_TRUE(skin->Active());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormPaintTest, WindowlessControlGetsTheThemesFillForExactlyItsRectangle) {
  Open();
  const TRect place = Bounds(40, 30, 50, 20);
  // A request as a windowless child makes it: its own device context with
  // the origin at the form client's, clipped to the child.
  const int width = 90, height = 60;
  void* bits = nullptr;
  // A 90x60 top-down section leaves a 10-pixel margin on the left and top of the 50x20 control,
  // with more room on the right and bottom.
  TBitmapHandle section = testing::TopDownSection(width, height, bits);
  TMemoryDC dc(::CreateCompatibleDC(nullptr));
  TSelectedObject selected(dc.get(), section.get());
  TBrushHandle magenta(::CreateSolidBrush(RGB(255, 0, 255)));
  RECT all{0, 0, width, height};
  ::FillRect(dc.get(), &all, magenta.get());
  ::SetViewportOrgEx(dc.get(), -place.Left + 10, -place.Top + 10, nullptr);
  PaintFormBackground(form, form, dc.get(), place);
  ::SetViewportOrgEx(dc.get(), 0, 0, nullptr);
  const TPixels p = TPixels::FromDC(dc.get(), 0, 0, width, height);
  int inside = 0, outside = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool in = x >= 10 && y >= 10 && x < 10 + place.Width() && y < 10 + place.Height();
      (in ? inside : outside) += in ? p.At(x, y) == TFrameTestTheme::ClientColor() : p.At(x, y) == 0xFF00FFu;
    }
  }
  // With a 50x20 place, the counts must be 1000 inside and 4400 outside.
  EXPECT_EQ(inside, place.Width() * place.Height());
  EXPECT_EQ(outside, width * height - place.Width() * place.Height());
}

TEST(FormButtonImages, SixSixteenPixelImagesWithMagentaSeeThrough) {
  TCustomImageList& images = FormButtonImages();
  ASSERT_EQ(images.Count(), 6);
  EXPECT_EQ(images.Width(), 16);
  EXPECT_EQ(images.Height(), 16);
  for (int index = 0; index < images.Count(); ++index) {
    void* bits = nullptr;
    TBitmapHandle section = testing::TopDownSection(16, 16, bits);
    TMemoryDC dc(::CreateCompatibleDC(nullptr));
    TSelectedObject selected(dc.get(), section.get());
    RECT all{0, 0, 16, 16};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    images.Draw(dc.get(), 0, 0, index);
    const TPixels p = TPixels::FromDC(dc.get(), 0, 0, 16, 16);
    int ink = 0, see = 0, other = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const std::uint32_t c = p.At(x, y);
        (c == 0 ? ink : c == 0xFFFFFFu ? see : other) += 1;
      }
    }
    EXPECT_GT(ink, 3) << index;
    EXPECT_GT(see, 100) << index;
    EXPECT_EQ(other, 0) << index;
  }
}

}  // namespace
}  // namespace kestrune
