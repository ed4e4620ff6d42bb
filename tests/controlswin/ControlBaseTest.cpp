// The themed control bases on real windows: the paint order and its clipping,
// the three buffering modes painting the same pixels, bevels and border, the
// recorded size, focus and mouse tracking, the platform's scroll bars kept
// off, erase requests with any lParam, and placement by a theme.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap/TteColor.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "controls/win/TeControl.h"
#include "controls/win/TeGraphicControl.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "framework/win/Notebook.h"
#include "framework/win/ScrollBox.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameTestTheme.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::ScreenRgb;
using testing::TPixels;

// Every fresh surface is filled with this magenta, so a pixel that still reads 0xFF00FF after a
// paint was never touched by the control under test.
constexpr COLORREF kUnpainted = RGB(255, 0, 255);

// A 32-bit memory surface filled with kUnpainted, read back as TPixels.
class TMemorySurface {
public:
  // The negative height makes the section top-down, so row 0 is the top row as TPixels counts it.
  // At 32 bits each pixel is one whole DWORD, and the whole surface starts as kUnpainted.
  TMemorySurface(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dc_.reset(::CreateCompatibleDC(nullptr));
    bitmap_.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The bitmap that was selected before is kept, so the destructor can put it back before the
    // bitmap handle is released.
    old_ = ::SelectObject(dc_.get(), bitmap_.get());
    TBrushHandle brush(::CreateSolidBrush(kUnpainted));
    RECT r{0, 0, width, height};
    ::FillRect(dc_.get(), &r, brush.get());
  }
  // This body runs before the members are destroyed, so the DIB is no longer selected when bitmap_
  // frees it, and dc_ goes last.
  ~TMemorySurface() { ::SelectObject(dc_.get(), old_); }
  HDC DC() const { return dc_.get(); }
  TPixels Pixels() const { return TPixels::FromDC(dc_.get(), 0, 0, width_, height_); }

private:
  int width_, height_;
  TMemoryDC dc_;
  TBitmapHandle bitmap_;
  HGDIOBJ old_ = nullptr;
};

// The pixels are listed row by row, so pixel (x, y) sits at index x + y * width. The tests that
// index a result directly rely on this layout.
std::vector<std::uint32_t> AllPixels(const TPixels& p) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) out.push_back(p.At(x, y));
  return out;
}

// Records the order of its paint steps; its border may paint the whole
// control (the clip keeps it outside the inner rectangle) and its client may
// paint nothing.
class TLoggingControl : public TTeControl {
public:
  using TTeControl::TTeControl;
  // When set, each paint step pushes its name here, so a test can check the order of the steps.
  std::vector<std::string>* log = nullptr;
  // With clNone only the base border is painted. Any other colour then floods the whole control,
  // so the test can show what the clip lets through.
  TColor borderFill = clNone;
  // When false, the client step is still logged but paints nothing, so the surface's magenta shows
  // through the inner rectangle.
  bool paintsClient = true;
  // Where not empty, the client paint fills only this part of the control.
  TRect clientPart{};
  // This is what OpaqueClientRect reports. It is empty by default, which means no claim is made.
  TRect opaqueClaim{};

protected:
  // The border step is logged first, then the base border is drawn, and then the optional flood
  // covers the full recorded size. Whatever of the flood survives shows where the border step is
  // clipped.
  void PaintBorder() override {
    if (log) log->push_back("border");
    TTeControl::PaintBorder();
    if (borderFill == clNone) return;
    Canvas().Brush().SetColor(borderFill);
    Canvas().FillRect(Rect(0, 0, RecordedWidth(), RecordedHeight()));
  }
  void PaintClient() override {
    if (log) log->push_back("client");
    if (!paintsClient) return;
    // With no part set, the base fill is used. Otherwise only clientPart gets the control's
    // colour, and the rest of the inner rectangle is left as it was.
    if (clientPart.IsEmpty()) {
      TTeControl::PaintClient();
      return;
    }
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(clientPart);
  }
  TRect OpaqueClientRect() const override { return opaqueClaim; }
};

// A windowless child in one colour; optionally paints its parent's
// background first and records what it saw.
class TColourChild : public TTeGraphicControl {
public:
  using TTeGraphicControl::TTeGraphicControl;
  std::vector<std::string>* log = nullptr;
  bool drawsParentBackground = false;
  bool sawParentPainting = false;

  // The flag is read right after the base has handled the message, and only for WParam 1. This
  // records that ParentPainting was on while the parent was painting, even though it is off again
  // once the paint ends.
  void Dispatch(TMessage& message) override {
    TTeGraphicControl::Dispatch(message);
    if (message.Msg == CM_TEPARENTPAINTING && message.WParam == 1) sawParentPainting = ParentPainting();
  }

protected:
  void PaintControl() override {
    if (log) log->push_back("child");
    // Instead of its own colour, the child paints what its parent shows behind it into its own
    // canvas and stops there.
    if (drawsParentBackground) {
      DrawParentBackground(*this, Canvas().Handle());
      return;
    }
    TTeGraphicControl::PaintControl();
  }
};

class ControlBaseTest : public ::testing::Test {
protected:
  // The control is owned by the host form, so the form frees it. Many pixel coordinates below
  // assume its 120 x 80 size.
  void SetUp() override {
    host.SetBounds(0, 0, 300, 200);
    control = new TLoggingControl(&host);
    control->SetParent(&host);
    control->SetBounds(10, 10, 120, 80);
  }

  // Paints the control into a fresh surface the size of its recorded size.
  TPixels PaintToSurface() {
    // The memory DC travels in WM_PAINT's wParam, so the control paints into it rather than onto
    // its window.
    TMemorySurface surface(control->RecordedWidth(), control->RecordedHeight());
    control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    return surface.Pixels();
  }

  testing::TApplicationErrors errors;
  TForm host{nullptr};
  TLoggingControl* control = nullptr;
};

// Both bases start at 100 x 30 in clBtnFace. Only the windowed base is opaque, and it starts with
// no buffer and the native border.
TEST_F(ControlBaseTest, ConstructionDefaults) {
  TTeControl c(nullptr);
  EXPECT_EQ(c.Width(), 100);
  EXPECT_EQ(c.Height(), 30);
  EXPECT_EQ(c.RecordedWidth(), 100);
  EXPECT_EQ(c.Color(), clBtnFace);
  EXPECT_TRUE(c.ControlStyle().Contains(TControlStyleFlag::csOpaque));
  EXPECT_FALSE(c.DoubleBuffered());
  EXPECT_EQ(c.Performance(), TTePerformance::kspNoBuffer);
  EXPECT_TRUE(c.NativeBorder());
  TTeGraphicControl g(nullptr);
  EXPECT_EQ(g.Width(), 100);
  EXPECT_EQ(g.Height(), 30);
  EXPECT_FALSE(g.ControlStyle().Contains(TControlStyleFlag::csOpaque));
  EXPECT_EQ(g.Color(), clBtnFace);
}

// With a border width of 3 the inner rectangle runs from (3, 3) to (117, 77). Pixel (2, 40) is
// still border and turns red, while (3, 3) and (116, 76) stay magenta. The child at (40, 30)
// paints last, so (45, 35) is its blue.
TEST_F(ControlBaseTest, PaintsBorderThenClientThenWindowlessChildrenWithTheBorderKeptOutOfTheInside) {
  std::vector<std::string> log;
  control->log = &log;
  control->borderFill = static_cast<TColor>(RGB(200, 0, 0));
  control->paintsClient = false;
  control->SetBorderWidth(3);
  auto* child = new TColourChild(&host);
  child->log = &log;
  child->SetParent(control);
  child->SetBounds(40, 30, 10, 10);
  child->SetColor(static_cast<TColor>(RGB(0, 0, 200)));
  const TPixels p = PaintToSurface();
  EXPECT_EQ(log, (std::vector<std::string>{"border", "client", "child"}));
  EXPECT_EQ(p.At(0, 0), 0xC80000u);  // the border, everywhere outside the inner rectangle
  EXPECT_EQ(p.At(2, 40), 0xC80000u);
  EXPECT_EQ(p.At(119, 79), 0xC80000u);
  EXPECT_EQ(p.At(3, 3), 0xFF00FFu);  // ... and nowhere inside it
  EXPECT_EQ(p.At(116, 76), 0xFF00FFu);
  EXPECT_EQ(p.At(45, 35), 0x0000C8u);  // the child last
}

// Without the native border, both one-pixel frames take the control's colour (0x0A141E is RGB(10,
// 20, 30)), and the client shrinks by 2 on each side.
TEST_F(ControlBaseTest, BorderWidthTwoDrawsTwoNestedFramesInColor) {
  control->SetNativeBorder(false);
  control->SetBorderWidth(2);
  control->SetColor(static_cast<TColor>(RGB(10, 20, 30)));
  EXPECT_EQ(control->GetClientRect(), Rect(2, 2, 118, 78));
  const TPixels p = PaintToSurface();
  for (int x : {0, 1, 60, 118, 119}) EXPECT_EQ(p.At(x, 0), 0x0A141Eu) << x;
  EXPECT_EQ(p.At(1, 79), 0x0A141Eu);
}

// Each bevel is one pixel wide. The raised outer one puts the dark shadow on its right and bottom,
// and the lowered inner one puts it on its left. Together they take 2 pixels off each side of the
// client.
TEST_F(ControlBaseTest, BevelsInTheirCutColours) {
  control->SetNativeBorder(false);
  control->SetBevelWidth(1);
  control->SetBevelOuter(TTeBevelCut::kbvRaised);
  control->SetBevelInner(TTeBevelCut::kbvLowered);
  const TPixels p = PaintToSurface();
  EXPECT_EQ(p.At(0, 40), ScreenRgb(clBtnHighlight));   // outer left
  EXPECT_EQ(p.At(119, 40), ScreenRgb(cl3DDkShadow));   // outer right
  EXPECT_EQ(p.At(60, 79), ScreenRgb(cl3DDkShadow));    // outer bottom
  EXPECT_EQ(p.At(1, 40), ScreenRgb(cl3DDkShadow));     // inner left
  EXPECT_EQ(p.At(60, 78), ScreenRgb(clBtnFace));       // inner bottom
  EXPECT_EQ(control->GetClientRect(), Rect(2, 2, 118, 78));
}

// A flat bevel of 2 plus a border of 1 is painted once per mode into a fresh surface, each time
// with the child on top. The three results must match pixel for pixel.
TEST_F(ControlBaseTest, TheThreeModesPaintTheSamePixels) {
  control->SetNativeBorder(false);
  control->SetBevelKind(TTeBevelKind::kbkFlat);
  control->SetBevelWidth(2);
  control->SetBorderWidth(1);
  control->SetColor(static_cast<TColor>(RGB(90, 120, 150)));
  auto* child = new TColourChild(&host);
  child->SetParent(control);
  child->SetBounds(20, 20, 30, 12);
  child->SetColor(static_cast<TColor>(RGB(1, 2, 3)));
  std::vector<std::vector<std::uint32_t>> results;
  for (auto mode : {TTePerformance::kspNoBuffer, TTePerformance::kspSharedBuffer, TTePerformance::kspDoubleBuffer}) {
    control->SetPerformance(mode);
    results.push_back(AllPixels(PaintToSurface()));
  }
  // The shared buffer is a picture with a device context, not a fallback.
  EXPECT_NE(SharedControlBuffer().DC(), nullptr);
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(results[0], results[2]);
  // Every pixel was painted: nothing of the surface shows through.
  for (std::uint32_t pixel : results[0]) ASSERT_NE(pixel, 0xFF00FFu);
}

// The control is 10 pixels wider than the shared buffer. Index (Width + 5) + 8 * RecordedWidth is
// pixel (Width + 5, 8), which lies past the buffer's width. It must still show RGB(11, 22, 33),
// 0x0B1621.
TEST_F(ControlBaseTest, APaintWiderThanTheSharedBufferGetsABufferOfItsOwn) {
  control->SetNativeBorder(false);
  control->SetBevelWidth(1);
  control->SetColor(static_cast<TColor>(RGB(11, 22, 33)));
  control->SetBounds(0, 0, SharedControlBuffer().Width() + 10, 16);
  control->SetPerformance(TTePerformance::kspNoBuffer);
  const auto direct = AllPixels(PaintToSurface());
  control->SetPerformance(TTePerformance::kspSharedBuffer);
  const auto shared = AllPixels(PaintToSurface());
  EXPECT_EQ(direct, shared);
  EXPECT_EQ(shared[static_cast<std::size_t>(SharedControlBuffer().Width()) + 5 + 8 * control->RecordedWidth()],
            0x0B1621u);
}

// Each mode repaints the shown window and the messages are flushed before the client is read back.
// Index 60 + 40 * 120 is pixel (60, 40) of the 120-pixel-wide client, which should read RGB(40,
// 160, 80), 0x28A050.
TEST_F(ControlBaseTest, PaintsOnTheScreenAlikeInEveryMode) {
  host.Show();
  control->SetNativeBorder(false);
  control->SetBevelWidth(1);
  control->SetColor(static_cast<TColor>(RGB(40, 160, 80)));
  std::vector<std::vector<std::uint32_t>> results;
  for (auto mode : {TTePerformance::kspNoBuffer, TTePerformance::kspSharedBuffer, TTePerformance::kspDoubleBuffer}) {
    control->SetPerformance(mode);
    control->Repaint();
    testing::Flush(control->Handle());
    results.push_back(AllPixels(TPixels::Client(control->Handle())));
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(results[0], results[2]);
  EXPECT_EQ(results[0][60 + 40 * 120], 0x28A050u);
}

// SetScrollBars(3) gives both bars. Each takes SM_CYVTHUMB from the right or the bottom, and the
// corner (119, 79) where they meet is painted in the control's colour like the client.
TEST_F(ControlBaseTest, ScrollBarCornerAndClientWithBothBars) {
  control->SetNativeBorder(false);
  control->SetScrollBars(3);
  control->SetColor(static_cast<TColor>(RGB(0, 0, 90)));
  const int bar = ::GetSystemMetrics(SM_CYVTHUMB);
  EXPECT_EQ(control->GetClientRect(), Rect(0, 0, 120 - bar, 80 - bar));
  ASSERT_TRUE(control->ScrollBarLayout().Horizontal.has_value());
  EXPECT_EQ(*control->ScrollBarLayout().Vertical, Rect(120 - bar, 0, 120, 80 - bar));
  const TPixels p = PaintToSurface();
  EXPECT_EQ(p.At(119, 79), 0x00005Au);
  EXPECT_EQ(p.At(100, 60), 0x00005Au);
}

// Through the shared buffer, what the target clips away stays as it was,
// and inside the clip every pixel the paint leaves shows the key, never what
// an earlier paint left in the buffer, also beside a part the client claims
// to cover opaquely.
TEST_F(ControlBaseTest, TheSharedBufferKeysWhatThePaintLeavesInsideTheClipOnly) {
  // kKey is the transparent key as it reads back with its top byte dropped. kStale is poured into
  // the shared buffer before every case, so anything stale that leaks through would show as
  // 0x123456.
  constexpr std::uint32_t kColor = 0x3C5A78u;
  constexpr std::uint32_t kKey = kTransparentKey & 0x00FFFFFFu;
  constexpr std::uint32_t kStale = 0x123456u;
  const TRect part = Rect(20, 20, 60, 50);
  // This fill starts left of the control and runs far below it. Only its part inside the control
  // can appear.
  const TRect beyond = Rect(-5, 20, 60, 500);  // a client paint reaching past the control
  struct Case {
    const char* name;
    std::optional<TRect> clip;  // none: the whole surface
    TRect paint;                // what the client fills
    TRect claim;
  };
  const Case cases[] = {
      {"whole, no claim", std::nullopt, part, TRect{}},
      {"whole, claimed part", std::nullopt, part, part},
      {"clip across the part, claimed part", Rect(30, 10, 100, 60), part, part},
      {"clip inside the part, claimed part", Rect(25, 25, 40, 45), part, part},
      {"clip beside the part, no claim", Rect(70, 0, 200, 100), part, TRect{}},
      {"clip reaching outside, claimed part", Rect(-10, -10, 50, 30), part, part},
      {"claim reaching past the control", std::nullopt, beyond, beyond},
      {"claim reaching past the control, clipped", Rect(0, 40, 90, 200), beyond, beyond},
      {"empty clip, claimed part", Rect(0, 0, 0, 0), part, part},
  };
  control->SetNativeBorder(false);
  control->SetBorderWidth(2);
  control->SetColor(static_cast<TColor>(RGB(0x3C, 0x5A, 0x78)));
  control->SetPerformance(TTePerformance::kspSharedBuffer);
  const TRect inner = Rect(2, 2, 118, 78);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control->clientPart = c.paint;
    control->opaqueClaim = c.claim;
    // Refilling before every case keeps one case's paint from passing for the next case's result.
    SharedControlBuffer().Fill(kStale);
    TMemorySurface surface(120, 80);
    if (c.clip) {
      // SelectClipRgn works on a copy of the region, so the handle can be freed at the end of this
      // block while the clip stays on the DC.
      TRegionHandle clip(::CreateRectRgn(c.clip->Left, c.clip->Top, c.clip->Right, c.clip->Bottom));
      ::SelectClipRgn(surface.DC(), clip.get());
    }
    control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    const TPixels p = surface.Pixels();
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 120; ++x) {
        const TPoint at{x, y};
        // Outside the clip the surface keeps its magenta. Inside the clip, the 2-pixel frame and
        // the painted part show the colour, and everything else shows the key. For "clip across
        // the part", (35, 15) is inside both the clip and the inner rectangle but above the part,
        // so it expects kKey. Pixel (40, 30) lies in the part, so it expects kColor.
        const std::uint32_t expected = c.clip && !c.clip->Contains(at) ? 0xFF00FFu
                                       : !inner.Contains(at) || c.paint.Contains(at) ? kColor
                                                                                 : kKey;
        ASSERT_EQ(p.At(x, y), expected) << x << ", " << y;
      }
    }
  }
}

// A client paint that fails.
class TFailingControl : public TTeControl {
public:
  using TTeControl::TTeControl;

protected:
  void PaintClient() override { throw std::runtime_error("client paint failed"); }
};

// In every mode the exception comes out of Perform. Afterwards the canvas holds no handle and
// SaveDC's depth is back where it was before the paint.
TEST_F(ControlBaseTest, AFailedPaintLeavesTheCanvasOffEveryBuffer) {
  auto* failing = new TFailingControl(&host);
  failing->SetParent(&host);
  failing->SetNativeBorder(false);
  for (auto mode : {TTePerformance::kspNoBuffer, TTePerformance::kspSharedBuffer, TTePerformance::kspDoubleBuffer}) {
    failing->SetPerformance(mode);
    TMemorySurface surface(100, 30);
    const int saved = ::SaveDC(surface.DC());
    EXPECT_THROW(failing->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0), std::runtime_error);
    EXPECT_FALSE(failing->Canvas().HandleAllocated());
    // The device context's saved states are all given back.
    EXPECT_EQ(::SaveDC(surface.DC()), saved + 1);
  }
}

// A zero width and then a zero height each leave the whole surface magenta, and neither reports an
// application error.
TEST_F(ControlBaseTest, ZeroSizePaintsNothing) {
  TMemorySurface surface(20, 20);
  control->SetBounds(10, 10, 0, 30);
  control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  control->SetBounds(10, 10, 30, 0);
  control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  const TPixels p = surface.Pixels();
  for (std::uint32_t pixel : AllPixels(p)) ASSERT_EQ(pixel, 0xFF00FFu);
  EXPECT_TRUE(errors.messages.empty());
}

// The size is changed straight on the window, bypassing SetBounds. The recorded size must follow
// it, and then follow SetBounds again.
TEST_F(ControlBaseTest, RecordsTheSizeAWindowPositionChangeAnnounces) {
  HWND window = control->Handle();
  ::SetWindowPos(window, nullptr, 0, 0, 64, 48, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(control->RecordedWidth(), 64);
  EXPECT_EQ(control->RecordedHeight(), 48);
  control->SetBounds(1, 1, 70, 50);
  EXPECT_EQ(control->RecordedWidth(), 70);
}

// A class that asks for the platform's scroll bars after its base.
class TScrollingControl : public TTeControl {
public:
  using TTeControl::TTeControl;

protected:
  // The scroll styles are added after the base's CreateParams has run. Even so, the window checked
  // below must not carry them.
  void CreateParams(TCreateParams& params) override {
    TTeControl::CreateParams(params);
    params.Style |= WS_HSCROLL | WS_VSCROLL;
  }
};

TEST_F(ControlBaseTest, TheWindowNeverCarriesThePlatformsScrollBars) {
  auto* c = new TScrollingControl(&host);
  c->SetParent(&host);
  c->SetScrollBars(3);
  const LONG style = ::GetWindowLongW(c->Handle(), GWL_STYLE);
  EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0);
  EXPECT_EQ(::GetWindowLongW(control->Handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
}

// Each event is bound to its own counter, so one enter and one leave must count exactly once each.
TEST_F(ControlBaseTest, FocusAndMouseTracking) {
  int entered = 0, left = 0;
  struct TCounter {
    int* n;
    void Count(TObject*) { ++*n; }
  } enter{&entered}, leave{&left};
  control->OnMouseEnter = TNotifyEvent::Bind<&TCounter::Count>(&enter);
  control->OnMouseLeave = TNotifyEvent::Bind<&TCounter::Count>(&leave);
  control->Perform(CM_MOUSEENTER);
  EXPECT_TRUE(control->MouseInControl());
  control->Perform(CM_MOUSELEAVE);
  EXPECT_FALSE(control->MouseInControl());
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 1);
  control->Perform(CM_ENTER);
  EXPECT_TRUE(control->HasFocus());
  control->Perform(CM_EXIT);
  EXPECT_FALSE(control->HasFocus());
  // Hiding a control that has focus also clears HasFocus.
  control->Perform(CM_ENTER);
  control->Hide();
  EXPECT_FALSE(control->HasFocus());
}

TEST_F(ControlBaseTest, EraseRequestsFromAnySenderAreAnsweredAndLParamIsOnlyCompared) {
  control->SetNativeBorder(false);
  control->SetColor(static_cast<TColor>(RGB(7, 77, 177)));
  HWND window = control->Handle();
  TMemorySurface surface(120, 80);
  TBrushHandle notADC(::CreateSolidBrush(RGB(1, 2, 3)));
  struct TCase {
    WPARAM dc;
    LPARAM lParam;
    bool paints;
  };
  // By this table, only the surface's DC with a nonzero lParam paints. A DC with lParam 0, a null
  // wParam, an unknown value and a brush handle paint nothing. Every case is still answered with
  // 1.
  const TCase cases[] = {
      {reinterpret_cast<WPARAM>(surface.DC()), 0, false},
      {0, 1, false},
      {0, static_cast<LPARAM>(0xDEADBEEF), false},
      {0x1234, 1, false},  // no device context of this process
      {reinterpret_cast<WPARAM>(notADC.get()), 1, false},  // a handle, but not a device context
      {reinterpret_cast<WPARAM>(surface.DC()), static_cast<LPARAM>(0x80000000u), true},
      {reinterpret_cast<WPARAM>(surface.DC()), -1, true},
      {reinterpret_cast<WPARAM>(surface.DC()), 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dc << " " << c.lParam);
    // The surface is reset to magenta before each case, so an earlier paint cannot make a later
    // case look painted.
    TBrushHandle reset(::CreateSolidBrush(kUnpainted));
    RECT all{0, 0, 120, 80};
    ::FillRect(surface.DC(), &all, reset.get());
    EXPECT_EQ(::SendMessageW(window, WM_ERASEBKGND, c.dc, c.lParam), 1);
    EXPECT_EQ(surface.Pixels().At(60, 40), c.paints ? 0x074DB1u : 0xFF00FFu);
  }
  // None of the odd wParam values may destroy the window or raise an application error.
  EXPECT_TRUE(::IsWindow(window));
  EXPECT_TRUE(errors.messages.empty());
}

// ---- the parent background

class ParentBackgroundTest : public ControlBaseTest {
protected:
  // The painters are registered once for the whole suite, before any of its tests run. The
  // registry test below depends on their order.
  static void SetUpTestSuite() { RegisterStandardBackgroundPainters(); }
};

// The child covers (0, 0) to (30, 30) of the control, on top of a green 40 x 40 sibling. Its
// background shows the parent's 2-pixel border (0x0064C8) and client (0xC86400) but not the
// sibling. The painting flags are all off again afterwards.
TEST_F(ParentBackgroundTest, AWindowlessChildOfAThemedControlGetsBorderAndClientButNoSiblings) {
  control->SetNativeBorder(false);
  control->SetBorderWidth(2);
  control->borderFill = static_cast<TColor>(RGB(0, 100, 200));
  control->SetColor(static_cast<TColor>(RGB(200, 100, 0)));
  auto* below = new TColourChild(&host);
  below->SetParent(control);
  below->SetBounds(0, 0, 40, 40);
  below->SetColor(static_cast<TColor>(RGB(0, 255, 0)));
  auto* child = new TColourChild(&host);
  child->SetParent(control);
  child->SetBounds(0, 0, 30, 30);
  child->drawsParentBackground = true;
  TMemorySurface surface(30, 30);
  child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  const TPixels p = surface.Pixels();
  EXPECT_EQ(p.At(0, 0), 0x0064C8u);  // the parent's border
  EXPECT_EQ(p.At(1, 20), 0x0064C8u);
  EXPECT_EQ(p.At(10, 10), 0xC86400u);  // the parent's client, not the sibling
  EXPECT_EQ(p.At(29, 29), 0xC86400u);
  EXPECT_TRUE(child->sawParentPainting);
  EXPECT_FALSE(child->ParentPainting());
  EXPECT_FALSE(child->ControlState().Contains(TControlStateFlag::csPaintCopy));
}

// While CM_TEPARENTPAINTING with 1 is in force, the child's own WM_PAINT leaves magenta. After a 0
// it paints its default clBtnFace again.
TEST_F(ParentBackgroundTest, AControlAskedForItsParentsBackgroundPaintsNothingOfItself) {
  auto* child = new TColourChild(&host);
  child->SetParent(control);
  child->SetBounds(5, 5, 10, 10);
  child->Perform(CM_TEPARENTPAINTING, 1);
  EXPECT_TRUE(child->ParentPainting());
  TMemorySurface surface(10, 10);
  child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  EXPECT_EQ(surface.Pixels().At(5, 5), 0xFF00FFu);
  child->Perform(CM_TEPARENTPAINTING, 0);
  EXPECT_FALSE(child->ParentPainting());
  child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  EXPECT_EQ(surface.Pixels().At(5, 5), ScreenRgb(clBtnFace));
}

// The form has no registered painter, so the background comes from the form painting itself: every
// pixel is RGB(33, 66, 99), 0x214263.
TEST_F(ParentBackgroundTest, AParentWithoutAPainterPaintsItself) {
  host.SetColor(static_cast<TColor>(RGB(33, 66, 99)));
  host.HandleNeeded();
  auto* child = new TColourChild(&host);
  child->SetParent(&host);
  child->SetBounds(150, 20, 20, 20);
  TMemorySurface surface(20, 20);
  DrawParentBackground(*child, surface.DC());
  for (std::uint32_t pixel : AllPixels(surface.Pixels())) ASSERT_EQ(pixel, 0x214263u);
}

TEST_F(ParentBackgroundTest, TheRegistryHoldsThePaintersInTheirOrder) {
  auto& registry = BackgroundPainters();
  ASSERT_GE(registry.Count(), 3u);
  EXPECT_EQ(registry.ClassAt(0), &TTeControl::StaticClassInfo());
  EXPECT_EQ(registry.ClassAt(1), &TPage::StaticClassInfo());
  EXPECT_EQ(registry.ClassAt(2), &TFrame::StaticClassInfo());
  // A themed control finds a painter. The plain form finds none, which is the fallback case tested
  // above.
  EXPECT_NE(FindBackgroundPainter(*control), nullptr);
  EXPECT_EQ(FindBackgroundPainter(host), nullptr);
}

// Fills a surface with what a windowless child at (x, y) of parent sees behind it.
TPixels BackgroundSeenAt(TComponent& owner, TWinControl& parent, int x, int y) {
  // The child is owned by the given owner, which frees it. It is 12 x 12 to match the surface.
  auto* child = new TColourChild(&owner);
  child->SetParent(&parent);
  child->SetBounds(x, y, 12, 12);
  TMemorySurface surface(12, 12);
  DrawParentBackground(*child, surface.DC());
  return surface.Pixels();
}

TEST_F(ParentBackgroundTest, ANotebookPageShowsTheNotebooksColour) {
  auto* notebook = new TNotebook(&host);
  notebook->SetParent(&host);
  notebook->SetBounds(0, 0, 100, 80);
  notebook->SetColor(static_cast<TColor>(RGB(12, 34, 56)));
  notebook->SetPages({"one"});
  ASSERT_NE(notebook->Page(0), nullptr);
  const TPixels p = BackgroundSeenAt(host, *notebook->Page(0), 4, 4);
  // The page shows its notebook's colour, RGB(12, 34, 56).
  for (std::uint32_t pixel : AllPixels(p)) ASSERT_EQ(pixel, 0x0C2238u);
}

TEST_F(ParentBackgroundTest, AFrameShowsItsOwnParentsBackground) {
  host.SetColor(static_cast<TColor>(RGB(90, 9, 45)));
  host.HandleNeeded();
  auto* frame = new TFrame(&host);
  frame->SetParent(&host);
  frame->SetBounds(150, 40, 100, 100);
  frame->SetColor(static_cast<TColor>(RGB(0, 0, 0)));
  const TPixels p = BackgroundSeenAt(host, *frame, 5, 5);
  // The frame's own black never shows. The child sees the host's RGB(90, 9, 45) behind the frame.
  for (std::uint32_t pixel : AllPixels(p)) ASSERT_EQ(pixel, 0x5A092Du);
}

// ---- placement by a theme

class TPlacingTheme : public TteTheme {
public:
  TRect GetObjectBounds(const std::string& name) override {
    // Only "placed" has bounds, 50 x 20 with its top at 7 and its left at 10000. Every other name
    // gets an empty rectangle.
    return name == "placed" ? Rect(10000, 7, 10050, 27) : TRect{};
  }
};

class TTestLink : public TteCustomThemeLink {
public:
  using TteCustomThemeLink::TteCustomThemeLink;
  TPlacingTheme theme;
  // The link hands out its own theme member, so placement works without any current theme.
  TteTheme* GetTheme() override { return &theme; }
};

// From the theme's bounds the control takes top 7, width 50 and height 20, while its left stays
// 10. An object the theme has no bounds for leaves the bounds unchanged.
TEST_F(ControlBaseTest, ApplyThemeBoundsTakesTheThemesPlace) {
  TTestLink link(nullptr);
  ApplyThemeBounds(*control, &link, "placed", false);
  EXPECT_EQ(control->BoundsRect(), Rect(10, 7, 60, 27));
  EXPECT_EQ(control->RecordedWidth(), 50);
  ApplyThemeBounds(*control, &link, "other", true);
  EXPECT_EQ(control->BoundsRect(), Rect(10, 7, 60, 27));
}

}  // namespace
}  // namespace kestrune
