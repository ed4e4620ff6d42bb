// Proves that the Win32 test environment behaves like Windows where the
// framework depends on it: real windows and window procedures, message round
// trips, painting that can be read back from a device context, a frame drawn
// by the system (no window manager decorates it) and the fonts of the prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "tests/support/win/Pixels.h"

namespace {

// Two private messages, taken from the application's range above WM_APP.
constexpr UINT kDoubleAndAdd = WM_APP + 1;
constexpr UINT kRecordPosted = WM_APP + 2;
constexpr COLORREF kClientColour = RGB(200, 30, 60);
constexpr COLORREF kMarkColour = RGB(20, 180, 90);
// A RECT's right and bottom are exclusive, so the mark covers x from 10 to 29 and y from 12 to 21.
constexpr RECT kMark{10, 12, 30, 22};
constexpr COLORREF kFrameColour = RGB(40, 90, 210);
constexpr int kClientWidth = 160;
constexpr int kClientHeight = 100;

// --- small RAII owners, local to this test ---------------------------------

class WindowDC {
public:
  // GetWindowDC gives a DC for the whole window, frame included, with its origin at the window's
  // top-left corner; GetDC gives the client area. A null window gives the screen's DC, which the
  // font tests use.
  WindowDC(HWND window, bool wholeWindow)
      : window_(window), dc_(wholeWindow ? GetWindowDC(window) : GetDC(window)) {}
  ~WindowDC() {
    // Released only if one was obtained, so a failed GetDC is not released.
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

private:
  HWND window_;
  HDC dc_;
};

// A pixel read back, as a COLORREF, so that it compares with RGB(...) directly.
COLORREF PixelAt(const kestrune::testing::TPixels& pixels, int x, int y) {
  // TPixels holds red in bits 16 to 23 and blue in the low byte, the reverse of a COLORREF. The
  // channels are therefore taken apart and rebuilt with RGB.
  const std::uint32_t p = pixels.At(x, y);
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void FillWith(HDC dc, const RECT& area, COLORREF colour) {
  // A brush is made for each fill and deleted at once, so nothing has to outlive the call.
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

// --- the window under test ---------------------------------------------------

struct WindowState {
  // Stays 0 until kRecordPosted is handled, which is how the posted-message test tells before from
  // after.
  WPARAM postedValue = 0;
  int paints = 0;
  int framePaints = 0;
  bool paintsOwnFrame = false;
  bool quitWhenDestroyed = false;
};

// The client rectangle is excluded from the clip, so the fill reaches only the frame. Example: a
// window at screen 40,40 whose client starts at 48,71 gets its client rectangle moved by 8,31 into
// window coordinates, and its whole rectangle starts at 0,0.
void PaintOwnFrame(HWND window) {
  WindowDC dc(window, true);
  RECT whole{};
  GetWindowRect(window, &whole);
  POINT clientOrigin{0, 0};
  ClientToScreen(window, &clientOrigin);
  RECT client{};
  GetClientRect(window, &client);
  OffsetRect(&client, clientOrigin.x - whole.left, clientOrigin.y - whole.top);
  OffsetRect(&whole, -whole.left, -whole.top);
  ExcludeClipRect(dc.get(), client.left, client.top, client.right, client.bottom);
  FillWith(dc.get(), whole, kFrameColour);
}

LRESULT CALLBACK SmokeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_NCCREATE stores it; some messages arrive before that, hence the null checks in
  // cases that can run that early.
  auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // lpCreateParams is the WindowState given as the last argument of CreateWindowExA. The break
      // lets DefWindowProc still handle WM_NCCREATE, whose result lets creation go on.
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      break;
    }
    case kDoubleAndAdd:
      // For example, wParam 1000 and lParam 7 give 2007.
      return static_cast<LRESULT>(wParam * 2 + static_cast<WPARAM>(lParam));
    case kRecordPosted:
      state->postedValue = wParam;
      // A quit code of 0 tells the loop in the posted-message test that this message, and not the
      // guard timer, ended it.
      PostQuitMessage(0);
      return 0;
    case WM_DESTROY:
      // Only the standalone program quits on close; test windows are destroyed without posting
      // WM_QUIT.
      if (state && state->quitWhenDestroyed) PostQuitMessage(0);
      break;
    case WM_TIMER:
      // A guard against a message that never comes: the loop ends anyway.
      PostQuitMessage(1);
      return 0;
    case WM_NCPAINT:
      // Returning 0 skips DefWindowProc, so the system draws no frame over the one painted here.
      if (state && state->paintsOwnFrame) {
        ++state->framePaints;
        PaintOwnFrame(window);
        return 0;
      }
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      RECT client{};
      GetClientRect(window, &client);
      // The whole client is filled first and the mark over it, so the mark's pixels end up in
      // kMarkColour.
      FillWith(dc, client, kClientColour);
      FillWith(dc, kMark, kMarkColour);
      EndPaint(window, &ps);
      if (state) ++state->paints;
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class WindowClass {
public:
  // If registration fails the atom stays 0; registered() reports that, and nothing is
  // unregistered.
  WindowClass() : instance_(GetModuleHandleA(nullptr)) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = SmokeWindowProc;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kName;
    atom_ = RegisterClassExA(&wc);
  }
  ~WindowClass() {
    if (atom_) UnregisterClassA(kName, instance_);
  }
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;
  bool registered() const { return atom_ != 0; }

  static constexpr const char* kName = "KestruneSmokeWindow";

private:
  HINSTANCE instance_;
  ATOM atom_ = 0;
};

class Window {
public:
  // AdjustWindowRectEx grows the 160 by 100 client rectangle to the outer size for this style
  // without a menu, so the created window's client area is exactly kClientWidth by kClientHeight.
  // The state goes in as the creation parameter that WM_NCCREATE stores.
  Window(WindowState* state, const char* caption) {
    RECT bounds{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&bounds, kStyle, FALSE, 0);
    handle_ = CreateWindowExA(0, WindowClass::kName, caption, kStyle, 40, 40, bounds.right - bounds.left,
                              bounds.bottom - bounds.top, nullptr, nullptr, GetModuleHandleA(nullptr), state);
  }
  ~Window() {
    if (handle_) DestroyWindow(handle_);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  HWND get() const { return handle_; }

  // UpdateWindow delivers WM_PAINT at once if anything is invalid; the pump then runs whatever
  // else showing queued.
  void ShowAndPaint() const {
    ShowWindow(handle_, SW_SHOW);
    UpdateWindow(handle_);
    PumpPending();
  }

  static void PumpPending() {
    MSG msg;
    // PeekMessageA returns at once when the queue is empty, so this drains what is pending without
    // waiting, unlike a GetMessageA loop.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

private:
  static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
  HWND handle_ = nullptr;
};

class WindowSmokeTest : public ::testing::Test {
protected:
  // Every test here creates windows of this class, so one that could not be registered stops the
  // test.
  void SetUp() override { ASSERT_TRUE(windowClass_.registered()); }

  WindowClass windowClass_;
  WindowState state_;
};

// --- messages ------------------------------------------------------------------

TEST_F(WindowSmokeTest, SentMessageReturnsTheProcedureResult) {
  Window window(&state_, "smoke");
  ASSERT_NE(window.get(), nullptr);
  const struct {
    WPARAM w;
    LPARAM l;
  } cases[] = {{0, 0}, {21, 0}, {1000, 7}, {0x12345, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(SendMessageA(window.get(), kDoubleAndAdd, c.w, c.l), static_cast<LRESULT>(c.w * 2 + c.l))
        << "wParam " << c.w << " lParam " << c.l;
  }
}

TEST_F(WindowSmokeTest, PostedMessageIsHandledByTheMessageLoop) {
  Window window(&state_, "smoke");
  ASSERT_NE(window.get(), nullptr);
  ASSERT_TRUE(PostMessageA(window.get(), kRecordPosted, 4242, 0));
  // A posted message waits in the queue, so nothing has handled it before the loop below.
  EXPECT_EQ(state_.postedValue, 0u) << "handled before the loop ran";

  // A 10-second timer as the guard: if the posted message is lost, WM_TIMER ends the loop with
  // code 1.
  SetTimer(window.get(), 1, 10000, nullptr);
  MSG msg;
  int result;
  // GetMessageA returns 0 for WM_QUIT and -1 on error; either ends the loop.
  while ((result = GetMessageA(&msg, nullptr, 0, 0)) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  KillTimer(window.get(), 1);
  EXPECT_EQ(result, 0);
  // The quit's code arrives in msg.wParam: 0 came from kRecordPosted, and 1 would have come from
  // the timer.
  EXPECT_EQ(msg.wParam, 0u) << "the guard timer ended the loop";
  EXPECT_EQ(state_.postedValue, 4242u);
}

// --- painting and reading back ------------------------------------------------

TEST_F(WindowSmokeTest, PaintedClientPixelsReadBackFromTheWindowDC) {
  Window window(&state_, "smoke");
  ASSERT_NE(window.get(), nullptr);
  window.ShowAndPaint();
  EXPECT_GE(state_.paints, 1);

  // The client DC's origin is the client's top-left corner, so the sample points below are client
  // coordinates.
  WindowDC client(window.get(), false);
  const auto dib = kestrune::testing::TPixels::FromDC(client.get(), 0, 0, kClientWidth, kClientHeight);
  ASSERT_EQ(dib.Width(), kClientWidth);

  // The client's corners and the mark's corners, plus one pixel just right of the mark (30,21) and
  // one just left of it (9,12). The last two show that the mark's right and bottom edges are
  // exclusive.
  const struct {
    int x, y;
    COLORREF expected;
  } samples[] = {
      {0, 0, kClientColour},
      {kClientWidth - 1, kClientHeight - 1, kClientColour},
      {kMark.left, kMark.top, kMarkColour},
      {kMark.right - 1, kMark.bottom - 1, kMarkColour},
      {kMark.right, kMark.bottom - 1, kClientColour},
      {kMark.left - 1, kMark.top, kClientColour},
  };
  for (const auto& s : samples) {
    EXPECT_EQ(PixelAt(dib, s.x, s.y), s.expected) << "at " << s.x << "," << s.y;
  }
}

// Each channel of a gradient pixel lies between the channels of its two ends.
bool BetweenColours(COLORREF pixel, COLORREF a, COLORREF b) {
  // Each channel may stray 2 past either end. For example, with ends 10 and 200 a channel of 8
  // passes and 7 fails.
  auto between = [](int v, int x, int y) { return v >= std::min(x, y) - 2 && v <= std::max(x, y) + 2; };
  return between(GetRValue(pixel), GetRValue(a), GetRValue(b)) &&
         between(GetGValue(pixel), GetGValue(a), GetGValue(b)) &&
         between(GetBValue(pixel), GetBValue(a), GetBValue(b));
}

TEST_F(WindowSmokeTest, SystemDrawsTheFrameAndCaption) {
  // An empty caption, so no text lies under the sampled pixel.
  Window window(&state_, "");
  ASSERT_NE(window.get(), nullptr);
  window.ShowAndPaint();

  RECT whole{}, client{};
  GetWindowRect(window.get(), &whole);
  GetClientRect(window.get(), &client);
  const int width = whole.right - whole.left;
  const int height = whole.bottom - whole.top;
  ASSERT_GT(width, client.right) << "the window has no frame of its own";
  ASSERT_GT(height, client.bottom);

  WindowDC dc(window.get(), true);
  const auto dib = kestrune::testing::TPixels::FromDC(dc.get(), 0, 0, width, height);
  ASSERT_EQ(dib.Width(), width);

  // Away from the icon and the buttons, in the middle of the caption bar.
  const int captionY = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  const COLORREF caption = PixelAt(dib, width * 2 / 5, captionY);
  // The window may or may not have the focus, so either gradient is accepted.
  const bool active = BetweenColours(caption, GetSysColor(COLOR_ACTIVECAPTION), GetSysColor(COLOR_GRADIENTACTIVECAPTION));
  const bool inactive =
      BetweenColours(caption, GetSysColor(COLOR_INACTIVECAPTION), GetSysColor(COLOR_GRADIENTINACTIVECAPTION));
  EXPECT_TRUE(active || inactive) << std::hex << "caption pixel 0x" << caption;
}

TEST_F(WindowSmokeTest, NonClientPaintOfTheWindowReachesTheScreen) {
  // Set before the window is created, so every non-client paint, the first included, goes through
  // PaintOwnFrame.
  state_.paintsOwnFrame = true;
  Window window(&state_, "smoke");
  ASSERT_NE(window.get(), nullptr);
  window.ShowAndPaint();
  // Frame changes come with a non-client paint, as a skinned form relies on.
  const int before = state_.framePaints;
  // SWP_FRAMECHANGED makes the system recompute the frame. The other flags keep position, size, Z
  // order and activation as they are, so that is the only change.
  SetWindowPos(window.get(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Window::PumpPending();
  EXPECT_GT(state_.framePaints, before);

  RECT whole{};
  GetWindowRect(window.get(), &whole);
  const int width = whole.right - whole.left;
  const int height = whole.bottom - whole.top;
  WindowDC dc(window.get(), true);
  const auto dib = kestrune::testing::TPixels::FromDC(dc.get(), 0, 0, width, height);
  ASSERT_EQ(dib.Width(), width);

  POINT origin{0, 0};
  ClientToScreen(window.get(), &origin);
  const int clientX = origin.x - whole.left;
  const int clientY = origin.y - whole.top;
  // Pixels of the frame: near the top-left corner, in the middle of the area above the client, and
  // near the bottom-right corner. Then comes one pixel just inside the client, which the clip must
  // have kept.
  EXPECT_EQ(PixelAt(dib, 1, 1), kFrameColour);
  EXPECT_EQ(PixelAt(dib, width / 2, clientY / 2), kFrameColour);
  EXPECT_EQ(PixelAt(dib, width - 2, height - 2), kFrameColour);
  EXPECT_EQ(PixelAt(dib, clientX + 1, clientY + 1), kClientColour) << "the frame painted over the client area";
}

// --- fonts of the prefix ----------------------------------------------------------

int CALLBACK CountFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM counter) {
  // The LPARAM carries the counter's address. Returning nonzero continues the enumeration, so
  // every matching face is counted.
  ++*reinterpret_cast<int*>(counter);
  return 1;
}

TEST(PrefixFontsTest, TahomaIsInstalled) {
  WindowDC screen(nullptr, false);
  LOGFONTA query{};
  query.lfCharSet = DEFAULT_CHARSET;
  // lstrcpynA copies at most LF_FACESIZE characters, terminator included, into the face-name
  // array.
  lstrcpynA(query.lfFaceName, "Tahoma", LF_FACESIZE);
  int faces = 0;
  EnumFontFamiliesExA(screen.get(), &query, CountFace, reinterpret_cast<LPARAM>(&faces), 0);
  EXPECT_GT(faces, 0);
}

TEST(PrefixFontsTest, CaptionFontDrawsGlyphs) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof(metrics);
  // cbSize must be set before the call, or SystemParametersInfoA fails.
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
  HFONT font = CreateFontIndirectA(&metrics.lfCaptionFont);
  ASSERT_NE(font, nullptr);

  WindowDC screen(nullptr, false);
  HDC memory = CreateCompatibleDC(screen.get());
  // Made compatible with the screen's DC, not the memory DC, whose default bitmap is monochrome,
  // so the text is drawn in colour.
  HBITMAP surface = CreateCompatibleBitmap(screen.get(), 120, 40);
  ASSERT_NE(surface, nullptr);
  // Each previous object is kept and put back before the font and bitmap are deleted, so neither
  // is deleted while selected into a DC.
  HGDIOBJ previousSurface = SelectObject(memory, surface);
  const RECT area{0, 0, 120, 40};
  FillWith(memory, area, RGB(255, 255, 255));
  HGDIOBJ previous = SelectObject(memory, font);
  SetBkMode(memory, TRANSPARENT);
  SetTextColor(memory, RGB(0, 0, 0));
  RECT text = area;
  DrawTextA(memory, "Kestrune", -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  // Makes sure the batched drawing has been done before the pixels are read.
  GdiFlush();
  SelectObject(memory, previous);
  DeleteObject(font);
  // Read while the bitmap is still selected into the memory DC.
  const auto dib = kestrune::testing::TPixels::FromDC(memory, 0, 0, 120, 40);
  SelectObject(memory, previousSurface);
  DeleteObject(surface);
  DeleteDC(memory);

  int inked = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x)
      if (GetRValue(PixelAt(dib, x, y)) < 128) ++inked;
  // A word of eight letters covers far more than a few stray pixels.
  EXPECT_GT(inked, 40);
}

// The test window on its own until it is closed: a small program to try
// scripts/run.sh's screenshot of a virtual display with.
int ShowWindowUntilClosed() {
  WindowClass windowClass;
  WindowState state;
  state.quitWhenDestroyed = true;
  Window window(&state, "Kestrune smoke window");
  if (!windowClass.registered() || !window.get()) return 1;
  window.ShowAndPaint();
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The flag is checked before InitGoogleTest, so Google Test never sees it.
  if (argc > 1 && std::string_view(argv[1]) == "--show-window") return ShowWindowUntilClosed();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
