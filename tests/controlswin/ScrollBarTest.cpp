// The themed scroll bar on a real form: its classic and visual-style pixels,
// the range setters' notices, and real input through SendInput — a held
// arrow repeating, a thumb drag to the end, and a capture taken away
// mid-drag ending the drag without a further step.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/PlatformPartPixels.h"
#include "controls/win/TeControl.h"
#include "controls/win/TeScrollBar.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/Messages.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/TextDescription.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "tests/support/GeometryPrint.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "tests/support/win/ScopedWheelLines.h"
#include "tests/support/win/VisualStyleSettings.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

using testing::TPixels;

// Records every OnScroll as (code, proposed) and counts OnChange.
struct TScrollLog {
  std::vector<std::pair<TTeScrollCode, std::int32_t>> scrolls;
  int changes = 0;
  void Scrolled(TObject*, TTeScrollCode code, std::int32_t& pos) { scrolls.emplace_back(code, pos); }
  void Changed(TObject*) { ++changes; }
  int Count(TTeScrollCode code) const {
    return static_cast<int>(std::count_if(scrolls.begin(), scrolls.end(), [&](const auto& s) { return s.first == code; }));
  }
};

class ScrollBarTest : public ::testing::Test {
protected:
  void SetUp() override {
    host.SetBounds(0, 0, 300, 200);
    bar = new TTeScrollBar(&host);
    bar->SetParent(&host);
    bar->SetBounds(20, 30, 200, ::GetSystemMetrics(SM_CYVTHUMB));
    bar->OnScroll = TTeScrollEvent::Bind<&TScrollLog::Scrolled>(&log);
    bar->OnChange = TNotifyEvent::Bind<&TScrollLog::Changed>(&log);
  }

  void ShowHost() {
    host.Show();
    ::SetForegroundWindow(host.Handle());
    testing::Flush(host.Handle());
  }

  // A point of the bar on the screen.
  TPoint ScreenOf(TPoint inBar) {
    POINT p{bar->Left() + inBar.X, bar->Top() + inBar.Y};
    ::ClientToScreen(host.Handle(), &p);
    return {p.x, p.y};
  }

  // Presses the left button on the thumb's middle; returns that point.
  TPoint PressThumb() {
    const TRect thumb = bar->Geometry().ThumbRect();
    const TPoint press{(thumb.Left + thumb.Right) / 2, thumb.Bottom / 2};
    testing::MouseTo(ScreenOf(press));
    testing::MouseButton(true, true);
    return press;
  }

  static bool Pump(const std::function<bool()>& done) { return testing::PumpUntil(done); }

  testing::TApplicationErrors errors;
  TForm host{nullptr};
  TTeScrollBar* bar = nullptr;
  TScrollLog log;
};

TEST_F(ScrollBarTest, NewBar) {
  TTeScrollBar b(nullptr);
  EXPECT_EQ(b.Width(), 121);
  EXPECT_EQ(b.Height(), ::GetSystemMetrics(SM_CYVTHUMB));
  EXPECT_EQ(b.Orientation(), TTeScrollOrientation::ksoHorizontal);
  EXPECT_EQ(b.Min(), 0);
  EXPECT_EQ(b.Max(), 100);
  EXPECT_EQ(b.Performance(), TTePerformance::kspDoubleBuffer);
  EXPECT_EQ(b.ThemeObject(), "default");
  EXPECT_TRUE(b.ShowButtons());
  b.SetSmallChange(0);
  b.SetLargeChange(100000);
  EXPECT_EQ(b.SmallChange(), 1);
  EXPECT_EQ(b.LargeChange(), 32767);
  b.SetOrientation(TTeScrollOrientation::ksoVertical);
  b.SetBorderWidth(2);
  b.AdjustThickness();
  EXPECT_EQ(b.Width(), ::GetSystemMetrics(SM_CYVTHUMB) + 4);
}

TEST_F(ScrollBarTest, SetPositionPastMaxStillNotifies) {
  bar->SetPosition(100);
  EXPECT_EQ(log.changes, 1);
  bar->SetPosition(120);
  EXPECT_EQ(bar->Position(), 100);
  EXPECT_EQ(log.changes, 2);
  bar->SetPosition(100);
  EXPECT_EQ(log.changes, 2);
}

TEST_F(ScrollBarTest, ARangeReadFromADescriptionIsReconciledAsOne) {
  struct TCase {
    const char* properties;
    std::int32_t min, max, pageSize, position;
  };
  const TCase cases[] = {
      // In order, the setters would clamp Min 200 to the old Max 100.
      {"Min = 200\n Max = 300\n PageSize = 20\n Position = 250\n", 200, 300, 20, 250},
      {"Position = -5\n Min = -10\n", -10, 100, 0, -5},
      // Reversed and out of range: the setters' rules, applied once.
      {"Min = 50\n Max = 10\n PageSize = 99\n Position = 70\n", 50, 50, 1, 50},
      {"Min = -2147483648\n Max = 2147483647\n PageSize = -4\n Position = 2147483647\n", INT32_MIN, INT32_MAX, 0,
       INT32_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.properties);
    TTeScrollBar read(nullptr);
    read.SetName("Bar");
    ReadComponent(ReadTextDescription(std::string("object Bar: TTeScrollBar\n ") + c.properties + "end\n"), read);
    EXPECT_EQ(read.Min(), c.min);
    EXPECT_EQ(read.Max(), c.max);
    EXPECT_EQ(read.PageSize(), c.pageSize);
    EXPECT_EQ(read.Position(), c.position);
  }
  // By class name, as a description names it.
  RegisterScrollBarClasses();
  const auto made = ReadComponent(ReadTextDescription("object Bar: TTeScrollBar\n Orientation = ksoVertical\n"
                                                      " Max = 7\nend\n"));
  const auto* madeBar = dynamic_cast<const TTeScrollBar*>(made.get());
  ASSERT_NE(madeBar, nullptr);
  EXPECT_EQ(madeBar->Orientation(), TTeScrollOrientation::ksoVertical);
  EXPECT_EQ(madeBar->Max(), 7);
  // And back: written and read again, the same range.
  bar->SetMax(300);
  bar->SetMin(200);
  bar->SetPageSize(20);
  bar->SetPosition(250);
  bar->SetName("Bar");
  const std::string text = WriteTextDescription(WriteComponent(*bar));
  TTeScrollBar copy(nullptr);
  copy.SetName("Bar");
  ReadComponent(ReadTextDescription(text), copy);
  EXPECT_EQ(copy.Min(), 200);
  EXPECT_EQ(copy.Max(), 300);
  EXPECT_EQ(copy.Position(), 250);
  // Outside a read the setters act at once again.
  copy.SetMin(400);
  EXPECT_EQ(copy.Min(), 300);
}

using testing::TScopedWheelLines;

TEST_F(ScrollBarTest, WheelScrollsBySettingLinesOrPages) {
  struct TCase {
    UINT lines;
    int delta;
    std::int32_t position;
  };
  const TCase cases[] = {
      {3, -120, 53}, {3, 120, 47}, {7, -240, 64}, {0, -120, 51}, {121, -120, 100}, {WHEEL_PAGESCROLL, 120, 40},
      {3, 30, 50},  // less than a notch: nothing yet
  };
  bar->SetPageSize(10);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lines << " lines, delta " << c.delta);
    TScopedWheelLines lines(c.lines);
    bar->SetPosition(50);
    // The wheel notice a windowless control gets from its host.
    bar->Perform(CM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(c.delta))), 0);
    EXPECT_EQ(bar->Position(), c.position);
  }
}

TEST_F(ScrollBarTest, KeysStepThroughTheHandler) {
  log.scrolls.clear();
  bar->ScrollStep(VK_END);
  EXPECT_EQ(bar->Position(), 100);
  bar->SetPageSize(10);
  bar->ScrollStep(VK_PRIOR);
  EXPECT_EQ(bar->Position(), 90);
  bar->ScrollStep(VK_HOME);
  bar->ScrollStep(VK_UP);
  EXPECT_EQ(bar->Position(), 0);
  bar->ScrollStep('A');
  EXPECT_EQ((log.scrolls), (std::vector<std::pair<TTeScrollCode, std::int32_t>>{
                               {TTeScrollCode::kscBottom, 100},
                               {TTeScrollCode::kscPageBack, 90},
                               {TTeScrollCode::kscTop, 0},
                               {TTeScrollCode::kscLineBack, 0}}));
}

TEST_F(ScrollBarTest, AThemeChangeRepaintsTheBar) {
  ShowHost();
  RECT dirty{};
  ASSERT_FALSE(::GetUpdateRect(host.Handle(), &dirty, FALSE));
  Broadcast(WM_TETHEMECHANGE, 0, 0);
  ASSERT_TRUE(::GetUpdateRect(host.Handle(), &dirty, FALSE));
  EXPECT_LE(dirty.left, bar->Left());
  EXPECT_GE(dirty.right, bar->Left() + bar->Width());
}

// A bar placed straight on a plain form shows the launcher's theme there as
// it paints it anywhere else, the theme taken into use before the form shows
// or after.
TEST_F(ScrollBarTest, OnAPlainFormTheThemeDrawsIt) {
  bar->SetMax(100);
  bar->SetPosition(30);
  for (const bool themeFirst : {true, false}) {
    SCOPED_TRACE(themeFirst ? "theme, then shown" : "shown, then theme");
    RemoveCurrentTheme();
    auto theme = testing::RevUdaviTheme();
    ASSERT_NE(theme, nullptr);
    if (themeFirst) SetCurrentTheme(std::move(theme));
    ShowHost();
    if (!themeFirst) {
      SetCurrentTheme(std::move(theme));
      testing::Flush(host.Handle());
    }
    const TPoint origin = ScreenOf({0, 0});
    const TPixels shown = TPixels::Screen(origin.X, origin.Y, bar->Width(), bar->Height());
    testing::TMemorySurface painted(bar->Width(), bar->Height());
    bar->Perform(WM_PAINT, reinterpret_cast<WPARAM>(painted.DC()), 0);
    const TPixels expected = painted.Pixels();
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < bar->Height(); ++y)
      for (int x = 0; x < bar->Width(); ++x) colours.push_back(expected.At(x, y));
    std::sort(colours.begin(), colours.end());
    EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 4) << "the theme drew no bar";
    EXPECT_EQ(testing::CountDifferent(shown, expected, Rect(0, 0, bar->Width(), bar->Height())), 0);
    host.Hide();
  }
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ScrollBarTest, HeldArrowRepeatsAndEveryReleaseEnds) {
  ShowHost();
  const TRect second = bar->Geometry().SecondButtonRect();
  testing::MouseTo(ScreenOf({(second.Left + second.Right) / 2, second.Bottom / 2}));
  testing::MouseButton(true, true);
  ASSERT_TRUE(Pump([&] { return bar->Position() >= 1; }));
  // The keyboard delay, then the repeat: more steps come while it is held.
  ASSERT_TRUE(Pump([&] { return bar->Position() >= 4; }));
  testing::MouseButton(true, false);
  ASSERT_TRUE(Pump([&] { return log.Count(TTeScrollCode::kscEndScroll) == 1; }));
  const std::int32_t released = bar->Position();
  testing::Flush(host.Handle());
  ::Sleep(50);
  testing::Flush(host.Handle());
  EXPECT_EQ(bar->Position(), released);  // no step after the release
  EXPECT_EQ(log.scrolls.back().first, TTeScrollCode::kscEndScroll);
  EXPECT_EQ(log.Count(TTeScrollCode::kscLineForward), released);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ScrollBarTest, AHeldArrowPausesWhileThePointerIsOffIt) {
  ShowHost();
  const TRect second = bar->Geometry().SecondButtonRect();
  const TPoint onArrow{(second.Left + second.Right) / 2, second.Bottom / 2};
  testing::MouseTo(ScreenOf(onArrow));
  testing::MouseButton(true, true);
  ASSERT_TRUE(Pump([&] { return bar->Position() >= 2; }));
  // Off the bar with the button down: the arrow lets go visually and waits.
  testing::MouseTo(ScreenOf({onArrow.X, onArrow.Y + 60}));
  ASSERT_TRUE(Pump([&] { return !bar->Tracker().Held(TTeScrollPart::kspSecondButton); }));
  const std::int32_t paused = bar->Position();
  ::Sleep(300);
  testing::Flush(host.Handle());
  EXPECT_EQ(bar->Position(), paused);
  // Back on it: the steps resume.
  testing::MouseTo(ScreenOf(onArrow));
  EXPECT_TRUE(Pump([&] { return bar->Position() > paused; }));
  testing::MouseButton(true, false);
  ASSERT_TRUE(Pump([&] { return log.Count(TTeScrollCode::kscEndScroll) == 1; }));
  EXPECT_TRUE(errors.messages.empty());
}

// Raises on the third line step.
struct TFailingHandler {
  int steps = 0;
  void Scrolled(TObject*, TTeScrollCode code, std::int32_t&) {
    if (code == TTeScrollCode::kscLineForward && ++steps == 3) throw std::runtime_error("third step");
  }
};

TEST_F(ScrollBarTest, ARepeatStepThatRaisesStopsTheRepeatAndReachesTheErrorHandler) {
  ShowHost();
  TFailingHandler handler;
  bar->OnScroll = TTeScrollEvent::Bind<&TFailingHandler::Scrolled>(&handler);
  const TRect second = bar->Geometry().SecondButtonRect();
  testing::MouseTo(ScreenOf({(second.Left + second.Right) / 2, second.Bottom / 2}));
  testing::MouseButton(true, true);
  ASSERT_TRUE(Pump([&] { return !errors.messages.empty(); }));
  // Held still, but nothing repeats any more.
  const std::int32_t stopped = bar->Position();
  ::Sleep(300);
  testing::Flush(host.Handle());
  EXPECT_EQ(bar->Position(), stopped);
  EXPECT_EQ(handler.steps, 3);
  EXPECT_EQ(errors.messages, (std::vector<std::string>{"third step"}));
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
}

TEST_F(ScrollBarTest, ThumbDraggedToTheEnd) {
  ShowHost();
  const TPoint press = PressThumb();
  ASSERT_TRUE(Pump([&] { return bar->Tracker().Dragging(); }));
  testing::MouseTo(ScreenOf({press.X + 400, press.Y}));
  ASSERT_TRUE(Pump([&] { return bar->Position() == 100; }));
  testing::MouseButton(true, false);
  ASSERT_TRUE(Pump([&] { return log.Count(TTeScrollCode::kscEndScroll) == 1; }));
  EXPECT_FALSE(bar->Tracker().Dragging());
  ASSERT_GE(log.scrolls.size(), 3u);
  EXPECT_EQ(log.scrolls.front(), std::make_pair(TTeScrollCode::kscThumbTrack, 0));
  EXPECT_EQ(log.scrolls[log.scrolls.size() - 2], std::make_pair(TTeScrollCode::kscThumbPosition, 100));
}

TEST_F(ScrollBarTest, CancelModeMidDragEndsItWithoutFurtherSteps) {
  ShowHost();
  const TPoint press = PressThumb();
  ASSERT_TRUE(Pump([&] { return bar->Tracker().Dragging(); }));
  testing::MouseTo(ScreenOf({press.X + 40, press.Y}));
  ASSERT_TRUE(Pump([&] { return bar->Position() > 0; }));
  ::SendMessageW(host.Handle(), WM_CANCELMODE, 0, 0);
  ASSERT_TRUE(Pump([&] { return log.Count(TTeScrollCode::kscEndScroll) == 1; }));
  EXPECT_FALSE(bar->Tracker().Dragging());
  EXPECT_EQ(log.Count(TTeScrollCode::kscThumbPosition), 1);
  const std::int32_t ended = bar->Position();
  // The pointer goes on moving with the button still down: no drag follows it.
  testing::MouseTo(ScreenOf({press.X + 120, press.Y}));
  testing::Flush(host.Handle());
  EXPECT_EQ(bar->Position(), ended);
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
  EXPECT_EQ(bar->Position(), ended);
  EXPECT_TRUE(errors.messages.empty());
}

// ---- a themed control's own bars

// A themed control that records its scroll messages and, when asked, moves
// the bar elsewhere from its handler.
class TScrollingControl : public TTeControl {
public:
  using TTeControl::TTeControl;
  struct TReceived {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    std::int32_t position;
  };
  std::vector<TReceived> received;
  std::optional<std::int32_t> override;

  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_HSCROLL || message.Msg == WM_VSCROLL) {
      received.push_back({message.Msg, message.WParam, message.LParam, ScrollingPosition()});
      if (override) SetScrollingPosition(*override);
    }
    TTeControl::Dispatch(message);
  }
};

TEST_F(ScrollBarTest, AControlsBarsSitInTheirStripsAndPassTheirRequestsOn) {
  auto* control = new TScrollingControl(&host);
  control->SetParent(&host);
  control->SetBounds(10, 10, 150, 100);
  control->SetScrollBars(3);
  control->HandleNeeded();
  TTeScrollBar* horizontal = control->HorizontalScrollBar();
  TTeScrollBar* vertical = control->VerticalScrollBar();
  ASSERT_NE(horizontal, nullptr);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(horizontal->Orientation(), TTeScrollOrientation::ksoHorizontal);
  EXPECT_EQ(vertical->Orientation(), TTeScrollOrientation::ksoVertical);
  EXPECT_EQ(horizontal->BoundsRect(), *control->ScrollBarLayout().Horizontal);
  EXPECT_EQ(vertical->BoundsRect(), *control->ScrollBarLayout().Vertical);
  control->SetBounds(10, 10, 180, 120);
  EXPECT_EQ(vertical->BoundsRect(), *control->ScrollBarLayout().Vertical);

  // A position past 16 bits: the high word has its low half, the control
  // reads the whole of it beside the message.
  vertical->SetMax(100000);
  vertical->ScrollStep(VK_END);
  ASSERT_EQ(control->received.size(), 1u);
  EXPECT_EQ(control->received[0].msg, static_cast<UINT>(WM_VSCROLL));
  EXPECT_EQ(LOWORD(control->received[0].wParam), 7);
  EXPECT_EQ(HIWORD(control->received[0].wParam), static_cast<WORD>(100000));
  EXPECT_EQ(control->received[0].lParam, 0);
  EXPECT_EQ(control->received[0].position, 100000);
  EXPECT_EQ(vertical->Position(), 100000);

  // The control's answer is the position the bar takes.
  control->override = 12;
  horizontal->ScrollStep(VK_RIGHT);
  ASSERT_EQ(control->received.size(), 2u);
  EXPECT_EQ(control->received[1].msg, static_cast<UINT>(WM_HSCROLL));
  EXPECT_EQ(LOWORD(control->received[1].wParam), 1);
  EXPECT_EQ(control->received[1].position, 1);
  EXPECT_EQ(horizontal->Position(), 12);

  // A line back is code 0.
  horizontal->ScrollStep(VK_LEFT);
  EXPECT_EQ(LOWORD(control->received.back().wParam), 0);

  // None asked for: none made on the next window.
  control->SetScrollBars(0);
  EXPECT_EQ(control->HorizontalScrollBar(), nullptr);
  EXPECT_EQ(control->VerticalScrollBar(), nullptr);
}

// ---- the theme's scroll-bar object

// A theme with a scroll-bar object named "bars" that records each drawing as
// "operation part/state (rect)".
class TRecordingScrollTheme : public TteTheme {
public:
  std::vector<std::string> calls;
  bool HasScrollBarObject(TteSubclass, const std::string& name) override { return name == "bars"; }
  void DrawScrollBarButton(TteSubclass kind, TCanvas&, const TtePartRect& part, const std::string& name) override {
    Record("button", kind, part, name);
  }
  void DrawScrollBarTrack(TteSubclass kind, TCanvas&, const TtePartRect& part, const std::string& name) override {
    Record("track", kind, part, name);
  }

private:
  void Record(const char* what, TteSubclass kind, const TtePartRect& part, const std::string& name) {
    calls.push_back(std::string(what) + " " + std::to_string(part.Low()) + "/" + std::to_string(part.High()) +
                    RectText(part.Rect) + (kind == 0 && name == "bars" ? "" : " wrong kind or name"));
  }
};

class TScrollThemeLink : public TteCustomThemeLink {
public:
  using TteCustomThemeLink::TteCustomThemeLink;
  TRecordingScrollTheme theme;
  TteTheme* GetTheme() override { return &theme; }
};

class ScrollBarThemeTest : public ScrollBarTest {
protected:
  void SetUp() override {
    ScrollBarTest::SetUp();
    link = new TScrollThemeLink(&host);
    bar->SetThemeLink(link);
    bar->SetThemeObject("bars");
    bar->SetBounds(0, 0, 121, 17);
    bar->SetPosition(50);
  }
  std::vector<std::string> Painted() {
    link->theme.calls.clear();
    testing::TMemorySurface surface(bar->Width(), bar->Height());
    bar->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    return link->theme.calls;
  }
  TScrollThemeLink* link = nullptr;
};

TEST_F(ScrollBarThemeTest, PartsAndStatesInPaintOrder) {
  const int t = ::GetSystemMetrics(SM_CYVTHUMB);
  const TTeScrollGeometry g = bar->Geometry();
  const auto rect = RectText;
  ASSERT_EQ(g.ButtonSize(), std::min(t, 121 / 2));
  EXPECT_EQ(Painted(), (std::vector<std::string>{"button 4/0" + rect(g.FirstButtonRect()),
                                                 "button 5/0" + rect(g.SecondButtonRect()),
                                                 "track 1/0" + rect(g.TrackRect()),
                                                 "button 8/0" + rect(g.ThumbRect())}));
  // Hot first button, then held; the thumb hot.
  bar->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(Painted()[0], "button 4/2" + rect(g.FirstButtonRect()));
  bar->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  EXPECT_EQ(Painted()[0].substr(0, 10), "button 4/1");
  bar->Perform(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  const TRect thumb = bar->Geometry().ThumbRect();
  bar->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(thumb.Left + 1, 2));
  EXPECT_EQ(Painted().back().substr(0, 10), "button 8/2");
  bar->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(thumb.Left + 1, 2));
  EXPECT_EQ(Painted().back().substr(0, 10), "button 8/1");
  bar->Perform(WM_LBUTTONUP, 0, MAKELPARAM(thumb.Left + 1, 2));
  // Disabled: state 3 and no thumb.
  bar->SetEnabled(false);
  EXPECT_EQ(Painted(), (std::vector<std::string>{"button 4/3" + rect(g.FirstButtonRect()),
                                                 "button 5/3" + rect(g.SecondButtonRect()),
                                                 "track 1/0" + rect(g.TrackRect())}));
}

TEST_F(ScrollBarThemeTest, VerticalPartsAndNoButtons) {
  bar->SetOrientation(TTeScrollOrientation::ksoVertical);
  bar->SetBounds(0, 0, 17, 121);
  bar->SetShowButtons(false);
  const std::vector<std::string> calls = Painted();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "track 0/0 (0,0,17,121)");
  EXPECT_EQ(calls[1].substr(0, 10), "button 9/0");
}

TEST_F(ScrollBarThemeTest, AnObjectTheThemeLacksIsNotDrawnByIt) {
  bar->SetThemeObject("other");
  EXPECT_TRUE(Painted().empty());
}

TEST_F(ScrollBarThemeTest, RemovingTheLinkClearsIt) {
  delete link;
  link = nullptr;
  EXPECT_EQ(bar->ThemeLink(), nullptr);
}

constexpr char kLookChildVariable[] = "KESTRUNE_SCROLL_BAR_LOOK_CHILD";
constexpr int kBarWidth = 200;

// A surface the bar's size in magenta.
testing::TMemorySurface BarSurface() { return {kBarWidth, ::GetSystemMetrics(SM_CYVTHUMB)}; }

// The classic look: a button-face thumb framed in 3-D light, a track of the
// scroll-bar and highlight colours in a checker.
bool ClassicLook(const TPixels& p, const TTeScrollGeometry& g) {
  const TRect thumb = g.ThumbRect();
  const TRect track = g.TrackRect();
  const std::uint32_t a = p.At(track.Left + 2, 4);
  const std::uint32_t b = p.At(track.Left + 3, 4);
  const std::uint32_t scroll = testing::ScreenRgb(clScrollBar);
  const std::uint32_t light = testing::ScreenRgb(clBtnHighlight);
  return p.At((thumb.Left + thumb.Right) / 2, thumb.Bottom / 2) == testing::ScreenRgb(clBtnFace) &&
         p.At(thumb.Left, thumb.Top) == testing::ScreenRgb(cl3DLight) &&
         ((a == scroll && b == light) || (a == light && b == scroll));
}

// The platform's own scroll-bar parts where the bar has them: the lower
// track, the left and right arrows, the horizontal thumb, all normal.
TPixels PlatformLook(HWND window, const TTeScrollGeometry& g) {
  testing::TMemorySurface s = BarSurface();
  EXPECT_TRUE(DrawPlatformPart(window, s.DC(), L"ScrollBar", 4, 1, g.TrackRect()));
  EXPECT_TRUE(DrawPlatformPart(window, s.DC(), L"ScrollBar", 1, 9, g.FirstButtonRect()));
  EXPECT_TRUE(DrawPlatformPart(window, s.DC(), L"ScrollBar", 1, 13, g.SecondButtonRect()));
  EXPECT_TRUE(DrawPlatformPart(window, s.DC(), L"ScrollBar", 2, 1, g.ThumbRect()));
  return s.Pixels();
}

// Run as the child: "S" with a visual style in force, else "C"; then '1'
// when the bar painted that look.
TEST(ScrollBarLookChild, Report) {
  const char* file = std::getenv(kLookChildVariable);
  if (!file) GTEST_SKIP() << "run by the scroll-bar look tests only";
  std::ofstream out(file);
  TForm host(nullptr);
  auto* bar = new TTeScrollBar(&host);
  bar->SetParent(&host);
  bar->SetBounds(0, 0, kBarWidth, ::GetSystemMetrics(SM_CYVTHUMB));
  bar->SetPosition(40);
  testing::TMemorySurface painted = BarSurface();
  bar->Perform(WM_PAINT, reinterpret_cast<WPARAM>(painted.DC()), 0);
  const TPixels p = painted.Pixels();
  if (PlatformStylesInForce()) {
    const TPixels expected = PlatformLook(host.Handle(), bar->Geometry());
    bool same = true;
    for (int y = 0; y < painted.Height(); ++y)
      for (int x = 0; x < kBarWidth; ++x) same = same && p.At(x, y) == expected.At(x, y);
    out << "S" << same;
  } else {
    out << "C" << ClassicLook(p, bar->Geometry());
  }
}

// The bar painted on a library bitmap, as into a control's kept buffer.
std::vector<TteColor> PaintedOnBitmap(TTeScrollBar& bar) {
  TteBitmap bitmap;
  bitmap.SetSize(bar.Width(), bar.Height());
  bitmap.Fill(0xFF204060u);
  bar.Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap.DC()), 0);
  ::GdiFlush();
  return {bitmap.Bits(), bitmap.Bits() + static_cast<std::size_t>(bar.Width()) * bar.Height()};
}

// Run as the child: "C" without a visual style, then '1' when every
// classic paint copied from an earlier one equals the bar drawn afresh in
// that state, and '1' when the states drew differently.
TEST(ScrollBarLookChild, RememberedClassic) {
  const char* file = std::getenv(kLookChildVariable);
  if (!file) GTEST_SKIP() << "run by the scroll-bar look tests only";
  NeedBitmapWinBinding();
  std::ofstream out(file);
  TForm host(nullptr);
  auto* bar = new TTeScrollBar(&host);
  bar->SetParent(&host);
  bar->SetBounds(0, 0, kBarWidth, ::GetSystemMetrics(SM_CYVTHUMB));
  const std::function<void()> states[] = {
      [&] { bar->SetPosition(40); }, [&] { bar->SetPosition(40); }, [&] { bar->SetPosition(90); },
      [&] { bar->SetEnabled(false); }, [&] { bar->SetEnabled(true); }, [&] { bar->SetPosition(40); },
  };
  // First the states in turn with the drawings kept (the repeated ones are
  // copies), then each again drawn afresh.
  ForgetPartPixels();
  std::vector<std::vector<TteColor>> remembered;
  for (const auto& state : states) {
    state();
    remembered.push_back(PaintedOnBitmap(*bar));
  }
  bool same = true;
  std::vector<std::vector<TteColor>> drawn;
  for (std::size_t i = 0; i < std::size(states); ++i) {
    states[i]();
    ForgetPartPixels();
    drawn.push_back(PaintedOnBitmap(*bar));
    same = same && remembered[i] == drawn[i];
  }
  const bool differ = drawn[1] != drawn[2] && drawn[2] != drawn[3] && drawn[0] == drawn[5];
  out << (PlatformStylesInForce() ? "S" : "C") << same << differ;
}

TEST(ScrollBarLookTest, RememberedClassicEqualsTheDrawing) {
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "0");
  EXPECT_EQ(testing::RunSelfAsChild("ScrollBarLookChild.RememberedClassic", kLookChildVariable), "C11");
}

TEST(ScrollBarLookTest, ClassicWithoutAVisualStyle) {
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "0");
  EXPECT_EQ(testing::RunSelfAsChild("ScrollBarLookChild.Report", kLookChildVariable), "C1");
}

TEST(ScrollBarLookTest, ThePlatformsPartsUnderAVisualStyle) {
  testing::TThemeManagerSettings settings;
  settings.SetLightStyleActive();
  EXPECT_EQ(testing::RunSelfAsChild("ScrollBarLookChild.Report", kLookChildVariable), "S1");
}

}  // namespace
}  // namespace kestrune
