// The real launcher program, started from a folder whose path holds a space,
// with stand-in tools beside it: its caption, window, tiles, clicks and the
// message for a tool that is not installed.
#include <gtest/gtest.h>

#include "LauncherTesting.h"
#include "launcher/MainForm.h"

namespace kestrune {
namespace {

using namespace testing;

// Each entry gives where a tile stands in the launcher's client area and the artwork file that
// should show there. The name is matched against the Name of the kToolTiles entries.
struct TTilePlace {
  const char* name;
  int left, top;
  const char* picture;
};
// There are two rows of three tiles, at tops 101 and 301 and lefts 10, 277 and 534. Clicks aim 100
// pixels in from each tile's top-left corner.
const TTilePlace kTilePlaces[] = {
    {"iORV", 534, 101, "tile_orv.bmp"}, {"iPEL", 10, 101, "tile_pel.bmp"}, {"iTRM", 277, 101, "tile_trm.bmp"},
    {"iQUO", 10, 301, "tile_quo.bmp"},  {"iZEN", 277, 301, "tile_zen.bmp"}, {"iFAS", 534, 301, "tile_fas.bmp"},
};

std::string ArtworkFile(const char* name) {
  // The artwork is read from the source tree, and WindowsPath turns the joined forward-slash path
  // into a platform path.
  return WindowsPath(std::string(KESTRUNE_SOURCE_DIR) + "/resources/artwork/" + name);
}

// Gives the client area's top-left on the screen, which is added to tile places to get the screen
// points to sample or click.
POINT ClientOrigin(HWND window) {
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  return origin;
}

// A path counts as present whenever its attributes can be read, whether it is a file or a folder.
bool Exists(const std::string& fileName) { return ::GetFileAttributesA(fileName.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Samples of a tile's picture match what the screen shows where the tile stands.
bool TileShowsItsPicture(HWND window, const TTilePlace& tile) {
  const TBmpPixels picture(ArtworkFile(tile.picture));
  const POINT origin = ClientOrigin(window);
  const TPixels screen = TPixels::Screen(origin.x + tile.left, origin.y + tile.top, 200, 200);
  // Samples are taken at 20, 65, 110 and 155 on each axis, 16 points per tile. A single sample
  // that does not match in NearColor fails the whole tile.
  for (int y = 20; y < 200; y += 45)
    for (int x = 20; x < 200; x += 45)
      if (!NearColor(screen.At(x, y), picture.At(x, y))) return false;
  return true;
}

// Each row starts a fresh suite folder and launcher. A null file means no .ver file is written at
// all. The file's whole text follows "Kestrune ", line break included, and both an empty file and
// a missing file leave only the prefix with its trailing space.
TEST(LauncherProgram, CaptionFollowsTheVersionFile) {
  struct Row {
    const char* file;
    const char* caption;
  } const rows[] = {
      {"2.1\r\n", "Kestrune 2.1"},
      {"2.1\r\nbeta", "Kestrune 2.1\r\nbeta"},
      {"", "Kestrune "},
      {nullptr, "Kestrune "},
  };
  for (const Row& row : rows) {
    TSuiteFolder suite;
    if (row.file) WriteFile(suite.Launcher() + ".ver", row.file);
    TLauncherProcess launcher(suite.Launcher());
    HWND window = launcher.WaitForMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowText(window), row.caption);
  }
}

TEST(LauncherProgram, AnUnreadableVersionFileIsReportedAndTheWindowStillOpens) {
  TSuiteFolder suite;
  WriteFile(suite.Launcher() + ".ver", "2.1");
  // Share mode 0 keeps other openers out of the file while this handle is held, so the launcher
  // cannot read its version file.
  HANDLE locked = ::CreateFileA((suite.Launcher() + ".ver").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  TLauncherProcess launcher(suite.Launcher());
  HWND box = launcher.WaitForDialog();
  ASSERT_NE(box, nullptr);
  // The message must name the version file. The stream output shows the full text when it does
  // not.
  EXPECT_NE(MessageBoxText(box).find("kestrune.exe.ver"), std::string::npos) << MessageBoxText(box);
  CloseDialog(box);
  HWND window = launcher.WaitForMainWindow();
  ::CloseHandle(locked);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowText(window), "Kestrune x.x");
}

TEST(LauncherProgram, FixedCentredWindowWithEveryTileInPlace) {
  TSuiteFolder suite;
  TLauncherProcess launcher(suite.Launcher());
  HWND window = launcher.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  RECT client{};
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, 744);
  EXPECT_EQ(client.bottom, 504);
  // The style bits must show a fixed frame: no sizing border and no maximize box, but a system
  // menu and a minimize box.
  const LONG style = ::GetWindowLongA(window, GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN), screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
  // A tolerance of 1 allows for halving an odd difference. For example, a 1024-pixel-wide screen
  // and a 751-pixel-wide window put left at 136, and 137 is also accepted.
  EXPECT_NEAR(frame.left, (screenWidth - (frame.right - frame.left)) / 2, 1);
  EXPECT_NEAR(frame.top, (screenHeight - (frame.bottom - frame.top)) / 2, 1);
  for (const TTilePlace& tile : kTilePlaces)
    EXPECT_TRUE(WaitUntil([&] { return TileShowsItsPicture(window, tile); }, 10s)) << tile.name;
}

TEST(LauncherProgram, AClickOnEachTileStartsItsToolAndPulsesTheTile) {
  TSuiteFolder suite;
  for (const TToolTile& tile : kToolTiles) suite.InstallTool(tile.RelativePath);
  const std::string planted = suite.Parent() + "Kestrune.exe";
  ::CopyFileA(WindowsPath(KESTRUNE_FAKE_TOOL_EXE).c_str(), planted.c_str(), FALSE);
  TLauncherProcess launcher(suite.Launcher());
  HWND window = launcher.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  for (const TTilePlace& tile : kTilePlaces) {
    ::SetForegroundWindow(window);
    const POINT origin = ClientOrigin(window);
    ClickAt(origin.x + tile.left + 100, origin.y + tile.top + 100);
    const TToolTile* entry = nullptr;
    for (const TToolTile& t : kToolTiles)
      if (std::string(t.Name) == tile.name) entry = &t;
    ASSERT_NE(entry, nullptr);
    // FakeTool writes this marker, its own path plus ".started", when it is launched. Waiting for
    // the marker shows that this tile started this tool.
    const std::string marker = suite.Folder() + entry->RelativePath + ".started";
    EXPECT_TRUE(WaitUntil([&] { return Exists(marker); })) << tile.name;
    // The tile shrinks and grows back; once the pulse is over its picture is whole again.
    EXPECT_TRUE(WaitUntil([&] { return TileShowsItsPicture(window, tile); })) << tile.name;
  }
  EXPECT_FALSE(Exists(planted + ".started"));
  // After six launches the launcher itself must still be running.
  EXPECT_TRUE(launcher.Running());
}

TEST(LauncherProgram, AMissingToolIsReportedWhileTheTileKeepsPulsing) {
  // No tool is installed in this suite folder, so the click must end in the launcher's report that
  // the tool is missing.
  TSuiteFolder suite;
  TLauncherProcess launcher(suite.Launcher());
  HWND window = launcher.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  const TTilePlace& tile = kTilePlaces[1];  // iPEL, a shell tile
  ::SetForegroundWindow(window);
  const POINT origin = ClientOrigin(window);
  ClickAt(origin.x + tile.left + 100, origin.y + tile.top + 100);
  HWND box = launcher.WaitForDialog();
  ASSERT_NE(box, nullptr);
  const std::string text = MessageBoxText(box);
  const std::string path = suite.Folder() + "PEL\\pelsic.exe";
  // The last path.size() + 2 characters must be exactly "\r\n" followed by the full path of the
  // missing tool. The box therefore ends with that path on its own line.
  EXPECT_EQ(text.substr(text.size() - path.size() - 2), "\r\n" + path);
  EXPECT_NE(text.find("The tool you selected can not be started"), std::string::npos);
  EXPECT_EQ(WindowText(box), "Information");
  // Behind the box the timer still runs: the pulse ends and the tile is whole.
  EXPECT_TRUE(WaitUntil([&] { return TileShowsItsPicture(window, tile); }));
  CloseDialog(box);
  // "#32770" is the platform's dialog window class. Waiting until the launcher has no such window
  // confirms the message box is gone.
  EXPECT_TRUE(WaitUntil([&] { return launcher.FindWindowOfClass("#32770") == nullptr; }));
  EXPECT_TRUE(launcher.Running());
}

}  // namespace
}  // namespace kestrune
