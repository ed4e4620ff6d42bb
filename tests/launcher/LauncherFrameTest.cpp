// The launcher's themed frame: the main window made in-process from the
// program's resources under its stored theme RevUdavi (margins, place, hit
// areas, shape, the frame on the screen against its paint on request and a
// golden picture, the tiles' cursor, minimising), the same window from a
// description whose stored theme is damaged (the plain frame, still
// working), and the real program closed by its close button and by Alt+F4.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "LauncherTesting.h"
#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "launcher/MainForm.h"
#include "tests/support/PngFile.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using namespace testing;

// Every frame tested here, themed or plain, must keep the client area at this size.
constexpr int kClientWidth = 744;
constexpr int kClientHeight = 504;

std::string SourceFile(const std::string& relative) {
  return WindowsPath(std::string(KESTRUNE_SOURCE_DIR) + "/" + relative);
}

// Reads an integer from the [SysMetrics] section of RevUdavi's ini file in the source tree. A
// missing key gives -1, which the caller's ASSERT_GT rejects.
int RevUdaviMetric(const char* key) {
  const std::string ini = SourceFile("resources/themes/RevUdavi/RevUdavi.ini");
  return static_cast<int>(::GetPrivateProfileIntA("SysMetrics", key, -1, ini.c_str()));
}

// Gives the client area's offset inside the window rectangle. X is the left margin and Y is the
// top margin, which is border plus caption under RevUdavi.
TPoint ClientOffset(HWND window) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  return {origin.x - frame.left, origin.y - frame.top};
}

TPoint SizeOf(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

// Integer division rounds down. For example, a rectangle from 10 to 21 has its centre at 15.
TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Adds the window rectangle's top-left to a point given in window coordinates, giving screen
// coordinates.
TPoint ToScreen(HWND window, TPoint windowPoint) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return {r.left + windowPoint.X, r.top + windowPoint.Y};
}

LRESULT HitAt(HWND window, TPoint windowPoint) {
  const TPoint s = ToScreen(window, windowPoint);
  // WM_NCHITTEST takes screen coordinates packed into LPARAM. The return value is the hit code the
  // window's own handler gives.
  return ::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(s.X, s.Y));
}

// Pixels of the frame (outside the client rectangle, inside the window's
// shape) that differ between the screen and the paint on request.
int FrameDifferences(HWND window, const TPixels& a, const TPixels& b) {
  // Every window pixel is compared except those in the client rectangle. When the window has a
  // region, pixels outside that region are skipped as well.
  const TPoint size = SizeOf(window);
  const TPoint offset = ClientOffset(window);
  const TRect client = Bounds(offset.X, offset.Y, kClientWidth, kClientHeight);
  TRegionHandle region(::CreateRectRgn(0, 0, 0, 0));
  // GetWindowRgn gives ERROR when the window keeps its rectangle. In that case no pixel of the
  // frame is skipped for shape.
  const bool shaped = ::GetWindowRgn(window, region.get()) != ERROR;
  int count = 0;
  for (int y = 0; y < size.Y; ++y) {
    for (int x = 0; x < size.X; ++x) {
      if (client.Contains({x, y}) || (shaped && !::PtInRegion(region.get(), x, y))) continue;
      count += a.At(x, y) != b.At(x, y);
    }
  }
  return count;
}

// Clicks the button's centre and waits until either the window or the application reports being
// minimized. It always restores the window and waits for that, so later checks see a normal
// window, and it returns whether minimizing happened.
bool MinimizesByItsButton(HWND window, const TRect& button) {
  ClickAt(ToScreen(window, Centre(button)));
  const bool minimized = PumpUntil([&] { return ::IsIconic(window) || Application().Minimized(); });
  Application().Restore();
  PumpUntil([&] { return !::IsIconic(window); });
  return minimized;
}

// Each test makes its own form, and TearDown deletes it. TearDown calls MouseButton before the
// delete.
class LauncherFrameTest : public ::testing::Test {
protected:
  // This runs once for the whole suite: the classes that reading the launcher's resources needs
  // are registered, and the application is initialized a single time.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterLauncherClasses();
    Application().Initialize();
  }
  void TearDown() override {
    MouseButton(true, false);
    delete form;
  }
  void Show() {
    ASSERT_NE(form, nullptr);
    // The frame is handled by the form's TTeForm component named TeForm1. Every frame check reads
    // its buttons, hot area and metrics.
    skin = dynamic_cast<TTeForm*>(form->FindComponent("TeForm1"));
    ASSERT_NE(skin, nullptr);
    form->Show();
    ::SetForegroundWindow(form->Handle());
    Flush(form->Handle());
  }
  // The window from the program's resources, under RevUdavi.
  void OpenStored() {
    // CreateForm builds the TfMain from the program's resources and stores the new object in form.
    Application().CreateForm(form);
    Show();
  }
  HWND Window() const { return form->Handle(); }

  TApplicationErrors errors;
  TfMain* form = nullptr;
  TTeForm* skin = nullptr;
};

TEST_F(LauncherFrameTest, MarginsComeFromTheThemesMetricsAndTheWindowIsCentred) {
  OpenStored();
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_EQ(CurrentTheme()->Name(), "RevUdavi");
  // The skin must be the form's first component.
  EXPECT_EQ(skin->ComponentIndex(), 0);
  const int border = RevUdaviMetric("BorderWidth");
  const int caption = RevUdaviMetric("CaptionBarHeight");
  ASSERT_GT(border, 0);
  ASSERT_GT(caption, 0);
  const TPoint offset = ClientOffset(Window());
  const TPoint size = SizeOf(Window());
  EXPECT_EQ(offset.X, border);
  // The expected top margin is the border plus the caption bar. For example, a border of 4 and a
  // caption of 24 give a client offset of (4, 28) and a window of 752 x 536.
  EXPECT_EQ(offset.Y, border + caption);
  EXPECT_EQ(size.X, kClientWidth + 2 * border);
  EXPECT_EQ(size.Y, kClientHeight + caption + 2 * border);
  RECT client{};
  ::GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, kClientWidth);
  EXPECT_EQ(client.bottom, kClientHeight);
  RECT frame{};
  ::GetWindowRect(Window(), &frame);
  EXPECT_NEAR(frame.left, (::GetSystemMetrics(SM_CXSCREEN) - size.X) / 2, 1);
  EXPECT_NEAR(frame.top, (::GetSystemMetrics(SM_CYSCREEN) - size.Y) / 2, 1);
}

TEST_F(LauncherFrameTest, HitGridAnswersTheButtonsAndTheFixedEdges) {
  OpenStored();
  const TPoint size = SizeOf(Window());
  const TPoint offset = ClientOffset(Window());
  struct TCase {
    const char* name;
    TPoint at;
    LRESULT code;
  };
  // The fixed frame has no sizing hit codes, so points on the edges and in the bottom-right corner
  // all answer HTCLIENT. The caption case sits halfway down the top margin.
  const TCase cases[] = {
      {"icon", Centre(skin->GetButtonRect(TTeBorderIcon::kbiSystemMenu)), HTSYSMENU},
      {"minimize", Centre(skin->GetButtonRect(TTeBorderIcon::kbiMinimize)), HTMINBUTTON},
      {"close", Centre(skin->GetButtonRect(TTeBorderIcon::kbiClose)), HTCLOSE},
      {"caption", {size.X / 2, offset.Y / 2}, HTCAPTION},
      {"left edge", {1, size.Y / 2}, HTCLIENT},
      {"right edge", {size.X - 2, size.Y / 2}, HTCLIENT},
      {"bottom edge", {size.X / 2, size.Y - 2}, HTCLIENT},
      {"bottom-right corner", {size.X - 2, size.Y - 2}, HTCLIENT},
      {"client", {size.X / 2, size.Y / 2}, HTCLIENT},
  };
  for (const TCase& c : cases) EXPECT_EQ(HitAt(Window(), c.at), c.code) << c.name;
  // The rollup and tray buttons have no place of their own in this theme:
  // where the theme would put them, the caption moves the window.
  for (TTeBorderIcon icon : {TTeBorderIcon::kbiRollup, TTeBorderIcon::kbiTray}) {
    const TRect place = skin->GetButtonRect(icon);
    // An empty rectangle means the theme gives the button no place at all, and such buttons are
    // not checked.
    if (!place.IsEmpty()) EXPECT_EQ(HitAt(Window(), Centre(place)), HTCAPTION) << static_cast<int>(icon);
  }
}

TEST_F(LauncherFrameTest, WindowFromPointMissesACutCorner) {
  OpenStored();
  TRegionHandle region(::CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(::GetWindowRgn(Window(), region.get()), ERROR);
  // The test holds only if RevUdavi's region cuts away the window's top-left pixel.
  ASSERT_FALSE(::PtInRegion(region.get(), 0, 0));
  const TPoint corner = ToScreen(Window(), {0, 0});
  // Outside the region the window must not catch the point, and it must still catch a point 10
  // pixels down in the middle of the caption.
  EXPECT_NE(::WindowFromPoint(POINT{corner.X, corner.Y}), Window());
  const TPoint caption = ToScreen(Window(), {SizeOf(Window()).X / 2, 10});
  EXPECT_EQ(::WindowFromPoint(POINT{caption.X, caption.Y}), Window());
}

TEST_F(LauncherFrameTest, ScreenFrameIsItsPaintOnRequestAndTheGoldenPicture) {
  OpenStored();
  const TPoint size = SizeOf(Window());
  ASSERT_TRUE(skin->FrameActive());
  // No button hot: the mouse away from the window until the hover ends.
  MouseTo({0, 0});
  // The hot area is a button while the mouse is over one, and a hot button would be drawn
  // differently. The test waits until it is none, client or caption.
  ASSERT_TRUE(PumpUntil([&] {
    const TFrameArea hot = skin->HotArea();
    return hot == TFrameArea::kfaNone || hot == TFrameArea::kfaClient || hot == TFrameArea::kfaCaption;
  }));
  // RepaintFrame runs before the screen capture so the frame on the screen is up to date.
  skin->RepaintFrame();
  const TPixels screen = TPixels::Window(Window());
  LRESULT answer = 0;
  const TPixels requested = TPixels::FromPaintFrame(Window(), size.X, size.Y, 0, 0, 0xFF00FF, &answer);
  // The frame's handler must answer 1 to the paint request.
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(FrameDifferences(Window(), screen, requested), 0);

  TRgbPicture picture{size.X, size.Y, {}};
  // The pixels are copied row by row, y outer and x inner, which is the order the PNG picture
  // holds them.
  for (int y = 0; y < size.Y; ++y) {
    for (int x = 0; x < size.X; ++x) picture.Pixels.push_back(requested.At(x, y));
  }
  const std::string golden = SourceFile("tests/launcher/golden/launcher-frame.png");
  // With KESTRUNE_UPDATE_GOLDEN set, the test writes the current picture as the golden file and
  // skips instead of comparing.
  if (std::getenv("KESTRUNE_UPDATE_GOLDEN")) {
    ASSERT_TRUE(WritePng(golden, picture));
    GTEST_SKIP() << "golden picture written: " << golden;
  }
  const std::optional<TRgbPicture> expected = ReadPng(golden);
  ASSERT_TRUE(expected.has_value()) << golden;
  ASSERT_EQ(expected->Width, size.X);
  ASSERT_EQ(expected->Height, size.Y);
  // The caption's text depends on the fonts at hand: a few of its pixels may
  // differ; everything else is exact.
  const TRect icon = skin->GetButtonRect(TTeBorderIcon::kbiSystemMenu);
  const TRect minimize = skin->GetButtonRect(TTeBorderIcon::kbiMinimize);
  // The text band runs from the icon's right edge to the minimize button's left edge, down the
  // full top margin.
  const TRect text = Rect(icon.Right, 0, minimize.Left, ClientOffset(Window()).Y);
  int textDifferences = 0;
  int otherDifferences = 0;
  // otherBox starts inside out, with left at the width and right at 0, so the first differing
  // pixel sets all four sides. It is reported only with the failure message.
  TRect otherBox = Rect(size.X, size.Y, 0, 0);
  for (int y = 0; y < size.Y; ++y) {
    for (int x = 0; x < size.X; ++x) {
      if (picture.At(x, y) == expected->At(x, y)) continue;
      if (text.Contains({x, y})) {
        ++textDifferences;
        continue;
      }
      ++otherDifferences;
      otherBox = Rect(std::min(otherBox.Left, x), std::min(otherBox.Top, y), std::max(otherBox.Right, x + 1),
                      std::max(otherBox.Bottom, y + 1));
    }
  }
  EXPECT_EQ(otherDifferences, 0) << "within (" << otherBox.Left << ", " << otherBox.Top << ", " << otherBox.Right
                                 << ", " << otherBox.Bottom << ")";
  // Up to a tenth of the text band may differ. For example, a 600 x 30 band allows 1800 differing
  // pixels.
  EXPECT_LE(textDifferences, text.Width() * text.Height() / 10);
}

TEST_F(LauncherFrameTest, TilesShowTheHandCursor) {
  OpenStored();
  // This is the point 100 pixels into the iPEL tile, whose top-left is (10, 101) in the client
  // area.
  POINT tile{10 + 100, 101 + 100};
  ::ClientToScreen(Window(), &tile);
  MouseTo({tile.x, tile.y});
  // The cursor must become the one CursorHandle gives for crHandPoint.
  EXPECT_TRUE(PumpUntil([] { return ::GetCursor() == CursorHandle(crHandPoint); }));
}

TEST_F(LauncherFrameTest, MinimizeButtonMinimizesTheApplication) {
  OpenStored();
  EXPECT_TRUE(MinimizesByItsButton(Window(), skin->GetButtonRect(TTeBorderIcon::kbiMinimize)));
  EXPECT_TRUE(errors.messages.empty());
}

// The window's outline; none while it keeps its rectangle.
TRegionHandle OutlineOf(HWND window) {
  // An empty handle stands for a window with no region. The region object created here is returned
  // only when GetWindowRgn fills it.
  TRegionHandle region(::CreateRectRgn(0, 0, 0, 0));
  if (::GetWindowRgn(window, region.get()) == ERROR) return {};
  return region;
}

bool SameOutline(const TRegionHandle& a, const TRegionHandle& b) {
  // Two empty handles count as the same outline. Only one empty handle counts as a different
  // outline. Otherwise EqualRgn decides.
  if (!a || !b) return !a && !b;
  return ::EqualRgn(a.get(), b.get()) != FALSE;
}

// Kestrune's skin Dusk made current through the window's own theme engine:
// the frame is the skin's (client where the skin puts it, the skin's
// outline); back to the stored RevUdavi, the frame is RevUdavi's again.
TEST_F(LauncherFrameTest, SwitchedToTheDuskSkinAndBackTheFrameFollows) {
  OpenStored();
  auto* engine = dynamic_cast<TTeThemeEngine*>(form->FindComponent("TeThemeEngine1"));
  ASSERT_NE(engine, nullptr);
  // The dialog kind is the one used to ask Dusk for the client rectangle and region expected for
  // this window.
  const auto kind = TteWindowSubclass::kwscDialog;
  const TPoint revUdaviOffset = ClientOffset(Window());
  const TPoint revUdaviSize = SizeOf(Window());
  const TRegionHandle revUdaviOutline = OutlineOf(Window());
  // The return to RevUdavi is checked against this outline, so RevUdavi must give the window a
  // region.
  ASSERT_TRUE(revUdaviOutline) << "RevUdavi cuts the corners";

  // Loading Dusk's file through the form's own engine is what makes Dusk the current theme.
  engine->SetThemeFile(WindowsPath(std::string(KESTRUNE_SKINS_DIR) + "/Dusk.mskn"));
  ASSERT_NE(CurrentTheme(), nullptr);
  ASSERT_EQ(CurrentTheme()->Name(), "Dusk");
  Flush(Window());
  auto& dusk = *dynamic_cast<TteTheme*>(CurrentTheme());
  const TPoint size = SizeOf(Window());
  // Dusk is asked for the client rectangle of a window this size. The window's client offset must
  // equal its top-left, and the client size must equal its size.
  const TRect wanted = dusk.GetWindowClientRect(kind, {0, 0, size.X, size.Y}, "default");
  EXPECT_EQ(ClientOffset(Window()), (TPoint{wanted.Left, wanted.Top}));
  RECT client{};
  ::GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, wanted.Width());
  EXPECT_EQ(client.bottom, wanted.Height());
  EXPECT_NE(ClientOffset(Window()), revUdaviOffset) << "the two frames' margins differ";
  const TRegionHandle duskOutline(dusk.GetWindowRegion(kind, {0, 0, size.X, size.Y}, "default"));
  EXPECT_TRUE(SameOutline(OutlineOf(Window()), duskOutline));

  // Index 0 must bring back RevUdavi. The margins, size and outline must then match what was saved
  // before the switch.
  engine->SetThemeIndex(0);
  ASSERT_NE(CurrentTheme(), nullptr);
  ASSERT_EQ(CurrentTheme()->Name(), "RevUdavi");
  Flush(Window());
  EXPECT_EQ(ClientOffset(Window()), revUdaviOffset);
  EXPECT_EQ(SizeOf(Window()), revUdaviSize);
  EXPECT_TRUE(SameOutline(OutlineOf(Window()), revUdaviOutline));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(LauncherFrameTest, DamagedStoredThemeLeavesThePlainFrameOnAWorkingWindow) {
  // Any theme still current is removed first, so that CurrentTheme stays null once the damaged
  // description is read.
  RemoveCurrentTheme();
  // The source description's stored theme is a single byte: no theme.
  const std::string text = ReadFile(SourceFile("resources/fMain.txt"));
  ASSERT_FALSE(text.empty());
  // The form is read from the text description, not created from the program's resources, so the
  // damaged stored theme is what gets loaded.
  form = new TfMain(nullptr);
  TReadOnlyMemoryStream stream(text.data(), text.size());
  ReadForm(*form, stream);
  Show();
  EXPECT_EQ(CurrentTheme(), nullptr);
  // The skin must stay active with no theme and fall back to the plain frame's metrics.
  EXPECT_TRUE(skin->Active());
  const TPlainFrameMetrics& metrics = skin->Metrics();
  const TPoint offset = ClientOffset(Window());
  EXPECT_EQ(offset.X, metrics.FrameWidth);
  EXPECT_EQ(offset.Y, metrics.FrameWidth + metrics.CaptionHeight);
  RECT client{};
  ::GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, kClientWidth);
  EXPECT_EQ(client.bottom, kClientHeight);
  // The plain frame: border strips in the button face inside a raised edge,
  // on the screen as on request.
  const TPoint size = SizeOf(Window());
  skin->RepaintFrame();
  const TPixels screen = TPixels::Window(Window());
  const TPixels requested = TPixels::FromPaintFrame(Window(), size.X, size.Y);
  EXPECT_EQ(FrameDifferences(Window(), screen, requested), 0);
  // This check applies only without a visual style. Columns from 2 up to FrameWidth - 1, at
  // mid-height on both sides, must show the button face; columns 0 and 1 are left to the two-pixel
  // raised edge.
  if (!metrics.VisualStyle) {
    for (int x = 2; x < metrics.FrameWidth; ++x) {
      EXPECT_EQ(requested.At(x, size.Y / 2), ScreenRgb(clBtnFace)) << x;
      EXPECT_EQ(requested.At(size.X - 1 - x, size.Y / 2), ScreenRgb(clBtnFace)) << x;
    }
  }
  EXPECT_TRUE(MinimizesByItsButton(Window(), skin->GetButtonRect(TTeBorderIcon::kbiMinimize)));
  EXPECT_TRUE(errors.messages.empty());
}

// ---- the real program

// The close button's place, found by asking the window's hit test along the
// middle of its caption from the right.
TPoint CloseButtonOnScreen(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  // y lies halfway between the window's top and the client's top, so the scan runs along the
  // middle of the caption.
  const int y = (r.top + origin.y) / 2;
  for (int x = r.right - 1; x > r.left; --x) {
    // Scanning starts at the right edge and moves left, and the first HTCLOSE found gives the
    // point. The point returned is 3 pixels further left, so it lies inside the button rather than
    // on its edge. Without any hit, the right edge is returned.
    if (::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return {x - 3, y};
  }
  return {r.right - 1, y};
}

TEST(LauncherProgramFrame, CloseButtonEndsTheProgram) {
  TSuiteFolder suite;
  TLauncherProcess launcher(suite.Launcher());
  HWND window = launcher.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  ::SetForegroundWindow(window);
  const TPoint close = CloseButtonOnScreen(window);
  // The hit test is asked again at the chosen point to confirm it before clicking.
  ASSERT_EQ(::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(close.X, close.Y)), HTCLOSE);
  ClickAt(close.X, close.Y);
  EXPECT_TRUE(WaitUntil([&] { return !launcher.Running(); }, 10s));
}

TEST(LauncherProgramFrame, AltF4EndsTheProgram) {
  TSuiteFolder suite;
  TLauncherProcess launcher(suite.Launcher());
  HWND window = launcher.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  // SetForegroundWindow can be refused, so the test retries until the window really is in front.
  // Alt+F4 goes to the foreground window.
  ASSERT_TRUE(WaitUntil([&] { return ::SetForegroundWindow(window) && ::GetForegroundWindow() == window; }, 10s));
  TypeKeyHolding(VK_MENU, VK_F4);
  EXPECT_TRUE(WaitUntil([&] { return !launcher.Running(); }, 10s));
}

}  // namespace
}  // namespace kestrune
