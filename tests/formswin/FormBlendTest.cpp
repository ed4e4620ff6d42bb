// A skinned form over a solid window: the translucent frame and client and
// the drop shadow show that window through them, the window's shape holds
// the shadow's copy, and no shadow comes from a size of 0 or less; the show
// animation ends on the form's own pixels and survives the form being
// hidden, shown again or losing its component while it plays.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <functional>
#include <memory>

#include "effects/AnimationEngine.h"
#include "forms/win/ScreenCapture.h"
#include "tests/formswin/FormFrameFixture.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/TestWindow.h"

namespace kestrune {
namespace {

using testing::CountDifferent;
using testing::Over;
using testing::TPixels;

constexpr std::uint32_t kSolid = 0x00C000u;  // 0x00RRGGBB
constexpr std::uint32_t kShadowRgb = 0x3F3F3Fu;


// The pixel is within tolerance of expected in every channel.
::testing::AssertionResult Near(std::uint32_t pixel, std::uint32_t expected, int tolerance = 1) {
  if (testing::NearColor(pixel, expected, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hex << "pixel " << pixel << " expected " << expected;
}

// A window that paints itself in the solid colour whenever asked.
class TSolidWindow {
public:
  TSolidWindow(int width, int height) {
    static const char* name = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = ::DefWindowProcA;
      wc.hInstance = ::GetModuleHandleA(nullptr);
      wc.hbrBackground = ::CreateSolidBrush(RGB((kSolid >> 16) & 0xFF, (kSolid >> 8) & 0xFF, kSolid & 0xFF));
      wc.lpszClassName = "KestruneSolidWindow";
      ::RegisterClassA(&wc);
      return wc.lpszClassName;
    }();
    window_.reset(::CreateWindowExA(0, name, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr));
  }
  HWND Handle() const { return window_.get(); }

private:
  TWindowHandle window_;
};

class FormBlendTest : public FormFrameTest {
protected:
  void SetUp() override {
    FormFrameTest::SetUp();
    // A solid window under where the form comes, below it in the z-order.
    solid = std::make_unique<TSolidWindow>(700, 560);
    testing::Flush(solid->Handle());
  }
  void TearDown() override {
    StopTimer();
    FormFrameTest::TearDown();
  }

  HWND Window() const { return form.HandleIfAllocated(); }
  TRect ClientArea() const {
    const TPoint size = skin->FormSize();
    return Rect(margins.Left, margins.Top, size.X - margins.Right, size.Y - margins.Bottom);
  }
  bool InRegion(TPoint p) const {
    TRegionHandle region(::CreateRectRgn(0, 0, 0, 0));
    if (::GetWindowRgn(Window(), region.get()) == ERROR) return false;
    return ::PtInRegion(region.get(), p.X, p.Y) != 0;
  }

  // A thread timer that runs step until it answers true, as the form's show
  // animation plays (the animation handles messages, timers among them).
  using TStep = std::function<bool()>;
  static TStep*& ActiveTimer() {
    static TStep* step = nullptr;
    return step;
  }
  static UINT_PTR& TimerId() {
    static UINT_PTR id = 0;
    return id;
  }
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD) {
    TStep* step = ActiveTimer();
    if (step && !(*step)()) return;
    StopTimer();
  }
  static void StopTimer() {
    ActiveTimer() = nullptr;
    if (TimerId()) ::KillTimer(nullptr, TimerId());
    TimerId() = 0;
  }
  void DuringShow(TStep& step) {
    ActiveTimer() = &step;
    TimerId() = ::SetTimer(nullptr, 0, 15, &TimerProc);
  }
  static std::string AnimationOf(const std::string& effect) {
    return "    Animation.Enabled = True\n    Animation.EffectKind = '" + effect + "'\n    Animation.Time = 600\n";
  }
  // The form as it paints itself, compared with what the screen shows.
  int DifferencesFromItsOwnPaint() {
    testing::Flush(Window());
    ::RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    const TPoint size = skin->FormSize();
    const TPixels requested = TPixels::FromPaintFrame(Window(), size.X, size.Y);
    const TPixels screen = TPixels::Window(Window());
    const int cut = margins.Cut;
    return CountDifferent(screen, requested, Rect(0, cut, size.X, size.Y)) +
           CountDifferent(screen, requested, Rect(cut, 0, size.X - cut, cut));
  }

  // Opens the animated form, acting on it once while its transition plays.
  void InterruptShow(const std::function<void()>& act) {
    bool acted = false;
    TStep step = [&] {
      if (!skin || !skin->ShowAnimating()) return false;
      acted = true;
      // Once: acting handles messages, this timer's among them.
      StopTimer();
      act();
      return true;
    };
    DuringShow(step);
    Open("TTeForm", "kbsDialog", AnimationOf("Fade"));
    ASSERT_TRUE(acted);
    testing::Flush(Window());
  }

  std::unique_ptr<TSolidWindow> solid;
};

TEST_F(FormBlendTest, ShadowAndBlendingShowTheWindowBelowThroughThem) {
  struct TCase {
    TTeFormPerformance mode;
    bool blending;
  };
  constexpr TCase kCases[] = {{TTeFormPerformance::ksfpNoBuffer, false},
                              {TTeFormPerformance::ksfpNoBuffer, true},
                              {TTeFormPerformance::ksfpSharedBuffer, true},
                              {TTeFormPerformance::ksfpDoubleBuffer, true}};
  Open("TTeForm", "kbsDialog", "    Shadow.Enabled = True\n    Shadow.Size = 6\n    Blending.Value = 128\n");
  for (const TCase& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.blending);
    skin->SetPerformance(c.mode);
    skin->Blending().SetEnabled(c.blending);
    ::RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    testing::Flush(Window());
    const TPoint w = skin->FormSize();
    const TPoint ww = skin->WindowSize();
    ASSERT_EQ(ww.X, w.X + 6);
    ASSERT_EQ(ww.Y, w.Y + 6);
    const TPixels screen = TPixels::Window(Window());
    const TRect client = ClientArea();
    const int midY = (client.Top + client.Bottom) / 2;
    // Right of the form: full shadow next to it, the faded outer lines last.
    EXPECT_TRUE(Near(screen.At(w.X, midY), Over(kShadowRgb, kSolid, 128)));
    EXPECT_TRUE(Near(screen.At(ww.X - 3, midY), Over(kShadowRgb, kSolid, 108)));
    EXPECT_TRUE(Near(screen.At(ww.X - 2, midY), Over(kShadowRgb, kSolid, 58)));
    EXPECT_TRUE(Near(screen.At(ww.X - 1, midY), Over(kShadowRgb, kSolid, 8)));
    // Below the form likewise.
    const int midX = (client.Left + client.Right) / 2;
    EXPECT_TRUE(Near(screen.At(midX, w.Y), Over(kShadowRgb, kSolid, 128)));
    EXPECT_TRUE(Near(screen.At(midX, ww.Y - 1), Over(kShadowRgb, kSolid, 8)));
    // The region: the form's shape and its copy moved by the shadow's size.
    EXPECT_TRUE(InRegion({ww.X - 1, ww.Y - 1}));
    EXPECT_TRUE(InRegion({ww.X - 1, 6 + margins.Cut}));
    EXPECT_FALSE(InRegion({ww.X - 1, 6 + margins.Cut - 1}));
    EXPECT_FALSE(InRegion({w.X - 1, 0}));
    EXPECT_FALSE(InRegion({2, ww.Y - 1}));
    // The frame's left border and the client: opaque, or half over the window.
    const std::uint32_t frame = TFrameTestTheme::FrameColor(skin->FrameActive());
    const std::uint32_t fill = TFrameTestTheme::ClientColor();
    EXPECT_TRUE(Near(screen.At(2, midY), c.blending ? Over(frame, kSolid, 128) : frame));
    EXPECT_TRUE(Near(screen.At(midX, midY), c.blending ? Over(fill, kSolid, 128) : fill));
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormBlendTest, ADraggedFormShowsTheWindowBelowAtEachStep) {
  // Steps within what one read of the screen holds and past it, the mouse
  // kept on the caption: each step's frame comes from the move's own paint.
  struct TStep {
    int dx, dy;
  };
  constexpr TStep kSteps[] = {{3, 0}, {3, 2}, {-5, 4}, {40, -6}, {-60, 30}, {2, 2}, {0, -70}};
  Open("TTeForm", "kbsDialog",
       "    Shadow.Enabled = True\n    Shadow.Size = 6\n    Blending.Enabled = True\n    Blending.Value = 128\n");
  const RECT start = WindowRect();
  POINT mouse{start.left + 60, start.top + 15};
  ASSERT_EQ(::SendMessageW(Window(), WM_NCHITTEST, 0, MAKELPARAM(mouse.x, mouse.y)), HTCAPTION);
  ::SendMessageW(Window(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(mouse.x, mouse.y));
  const auto clientPoint = [&] {
    POINT p = mouse;
    ::ScreenToClient(Window(), &p);
    return MAKELPARAM(p.x, p.y);
  };
  const std::uint32_t frame = TFrameTestTheme::FrameColor(true);
  const std::uint32_t fill = TFrameTestTheme::ClientColor();
  for (const TStep& step : kSteps) {
    SCOPED_TRACE(step.dx * 1000 + step.dy);
    const RECT before = WindowRect();
    mouse.x += step.dx;
    mouse.y += step.dy;
    ::SendMessageW(Window(), WM_MOUSEMOVE, MK_LBUTTON, clientPoint());
    const RECT after = WindowRect();
    ASSERT_EQ(after.left - before.left, step.dx);
    ASSERT_EQ(after.top - before.top, step.dy);
    testing::Flush(Window());
    const TPixels screen = TPixels::Window(Window());
    const TPoint w = skin->FormSize();
    const TRect client = ClientArea();
    const int midY = (client.Top + client.Bottom) / 2;
    const int midX = (client.Left + client.Right) / 2;
    EXPECT_TRUE(Near(screen.At(2, midY), Over(frame, kSolid, 128)));
    EXPECT_TRUE(Near(screen.At(midX, 1), Over(frame, kSolid, 128)));
    EXPECT_TRUE(Near(screen.At(midX, midY), Over(fill, kSolid, 128)));
    EXPECT_TRUE(Near(screen.At(w.X, midY), Over(kShadowRgb, kSolid, 128)));
    EXPECT_TRUE(Near(screen.At(midX, w.Y), Over(kShadowRgb, kSolid, 128)));
  }
  ::SendMessageW(Window(), WM_LBUTTONUP, 0, clientPoint());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormBlendTest, NoShadowWhileItsSizeIsZeroOrLessWhateverTheOrder) {
  struct TCase {
    const char* name;
    std::function<void(TTeShadow&)> set;
    bool drawn;
  };
  const TCase kCases[] = {
      {"size 0, then enabled", [](TTeShadow& s) { s.SetSize(0); s.SetEnabled(true); }, false},
      {"enabled, then size 0", [](TTeShadow& s) { s.SetEnabled(true); s.SetSize(0); }, false},
      {"size -3, then enabled", [](TTeShadow& s) { s.SetSize(-3); s.SetEnabled(true); }, false},
      {"enabled, size 5", [](TTeShadow& s) { s.SetEnabled(true); s.SetSize(5); }, true},
  };
  Open();
  const TPoint before = skin->WindowSize();
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    c.set(skin->Shadow());
    testing::Flush(Window());
    const TPoint w = skin->FormSize();
    const TPoint ww = skin->WindowSize();
    EXPECT_EQ(ww.X - w.X, c.drawn ? 5 : 0);
    EXPECT_EQ(ww.Y - w.Y, c.drawn ? 5 : 0);
    if (c.drawn) {
      // The shadow's copy of the shape: right of the form's cut top corner.
      EXPECT_TRUE(InRegion({ww.X - 1, 5 + margins.Cut}));
    } else {
      EXPECT_EQ(ww, before);
    }
    skin->Shadow().SetEnabled(false);
    testing::Flush(Window());
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormBlendTest, AMovedCaptureHoldsTheScreenItCovers) {
  // Stripes of two colours each way, so that a shifted copy shows.
  ASSERT_TRUE(Pump([] { return TPixels::Screen(1, 1, 1, 1).At(0, 0) == kSolid; }));
  {
    TWindowDC dc = TWindowDC::Client(solid->Handle());
    TBrushHandle red(::CreateSolidBrush(RGB(200, 30, 30)));
    TBrushHandle blue(::CreateSolidBrush(RGB(30, 30, 200)));
    for (int i = 0; i < 700; i += 7) {
      const RECT column{i, 0, i + 3, 560};
      const RECT row{0, i, 700, i + 2};
      ::FillRect(dc.get(), &column, red.get());
      ::FillRect(dc.get(), &row, blue.get());
    }
    ::GdiFlush();
  }
  ASSERT_TRUE(Pump([] { return TPixels::Screen(1, 1, 1, 1).At(0, 0) == 0x1E1EC8u; }));
  struct TMove {
    int dx, dy;
  };
  // Small steps within what the last read held, steps past it on each
  // side, and a jump clear of the old place.
  constexpr TMove kMoves[] = {{10, 0}, {-10, 0}, {0, 7},   {0, -7},   {13, -9}, {-4, 11},
                              {3, 3},  {60, 0},  {-70, 50}, {2, -80}, {300, 200}};
  TScreenCapture capture;
  TRect r = Rect(100, 80, 340, 260);
  ASSERT_TRUE(capture.Update(r));
  for (const TMove& m : kMoves) {
    SCOPED_TRACE(m.dx * 1000 + m.dy);
    r = Rect(r.Left + m.dx, r.Top + m.dy, r.Right + m.dx, r.Bottom + m.dy);
    ASSERT_TRUE(capture.Update(r));
    EXPECT_EQ(capture.Rect(), r);
    const TPixels screen = TPixels::Screen(r.Left, r.Top, r.Width(), r.Height());
    int different = 0;
    for (int y = 0; y < r.Height(); ++y) {
      for (int x = 0; x < r.Width(); ++x) different += testing::Rgb(capture.Bitmap()->Pixels(x, y)) != screen.At(x, y);
    }
    EXPECT_EQ(different, 0);
  }
  // Too large to hold: refused, the capture kept.
  EXPECT_FALSE(capture.Update(Rect(0, 0, 1 << 20, 1 << 20)));
  EXPECT_EQ(capture.Rect(), r);
}

TEST_F(FormBlendTest, ExtremeSizesAreClampedBeforeTheScreenIsCaptured) {
  Open("TTeForm", "kbsDialog", "    Blending.Enabled = True\n");
  const RECT before = WindowRect();
  const int screenWidth = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int screenHeight = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
  for (int side : {INT_MAX, 1 << 20, -5, INT_MIN}) {
    SCOPED_TRACE(side);
    WINDOWPOS pos{Window(), nullptr, 40, 30, side, side, SWP_NOZORDER | SWP_NOACTIVATE};
    ::SendMessageW(Window(), WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_LE(pos.cx, screenWidth);
    EXPECT_LE(pos.cy, screenHeight);
    const TRect captured = skin->CaptureRect();
    EXPECT_LE(captured.Width64(), screenWidth);
    EXPECT_LE(captured.Height64(), screenHeight);
    EXPECT_GT(captured.Width64(), 0);
  }
  form.SetBounds(before.left, before.top, before.right - before.left, before.bottom - before.top);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormBlendTest, ShowAnimationEndsOnTheFormsPixels) {
  bool seenPlaying = false;
  TStep step = [&] { return seenPlaying = skin && skin->ShowAnimating() && skin->CaptureMode(); };
  DuringShow(step);
  Open("TTeForm", "kbsDialog", AnimationOf("Fade") + "    Shadow.Enabled = True\n");
  EXPECT_TRUE(seenPlaying);
  EXPECT_FALSE(skin->ShowAnimating());
  EXPECT_FALSE(skin->CaptureMode());
  EXPECT_EQ(DifferencesFromItsOwnPaint(), 0);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormBlendTest, AnUnknownEffectShowsTheFormWithoutAnimation) {
  bool seenPlaying = false;
  TStep step = [&] { return seenPlaying = true; };
  DuringShow(step);
  Open("TTeForm", "kbsDialog", AnimationOf("No such effect"));
  EXPECT_TRUE(::IsWindowVisible(Window()));
  EXPECT_FALSE(skin->ShowAnimating());
  EXPECT_FALSE(skin->CaptureMode());
  EXPECT_EQ(DifferencesFromItsOwnPaint(), 0);
  EXPECT_FALSE(seenPlaying && skin->ShowAnimating());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormBlendTest, HidingTheFormMidAnimationLeavesTheScreenAsItWas) {
  InterruptShow([this] { form.Hide(); });
  EXPECT_FALSE(::IsWindowVisible(Window()));
  // The transition's last frame does not stay on the screen.
  const RECT r = WindowRect();
  ASSERT_TRUE(Pump([&] {
    const TPixels under = TPixels::Screen(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return under.At((r.right - r.left) / 2, (r.bottom - r.top) / 2) == kSolid;
  }));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormBlendTest, ShowingTheFormAgainMidAnimationEndsOnItsPixels) {
  InterruptShow([this] {
    form.Hide();
    form.Show();
  });
  EXPECT_TRUE(::IsWindowVisible(Window()));
  EXPECT_FALSE(skin->ShowAnimating());
  EXPECT_FALSE(skin->CaptureMode());
  EXPECT_EQ(DifferencesFromItsOwnPaint(), 0);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormBlendTest, AComponentDestroyedMidAnimationIsNotTouchedAfter) {
  InterruptShow([this] {
    delete skin;
    skin = nullptr;
  });
  EXPECT_TRUE(::IsWindowVisible(Window()));
  for (int slot = 0; slot < TteAnimationEngine::kSlotCount; ++slot) {
    EXPECT_FALSE(AnimationEngine().IsAnimationActive(slot)) << slot;
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
