// The launcher's logic in-process: the platform class table, the version
// text, the pulse geometry and the choice of shell verb.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "LauncherTesting.h"
#include "framework/core/CoreClasses.h"
#include "framework/win/Image.h"
#include "framework/win/WinClasses.h"
#include "launcher/MainForm.h"
#include "launcher/PlatformClass.h"
#include "launcher/TilePulse.h"
#include "launcher/ToolLaunch.h"
#include "launcher/VersionText.h"

namespace kestrune {
namespace {

using namespace testing;

// Each row installs a version query through SetVersionQuery and checks the class GetPlatformClass
// derives from it. The query is then cleared, and the class must agree with PlatformClassOf
// applied to the real QueryPlatformVersion.
TEST(PlatformClass, EveryVersionRecordOfTheTable) {
  struct Row {
    // An empty optional stands for a query that failed, and that row expects 5.
    std::optional<TPlatformVersion> version;
    int expected;
  };
  const Row rows[] = {
      {TPlatformVersion{1, 4, 10}, 0},  // 95/98/Me
      {TPlatformVersion{2, 5, 1}, 1},   // NT 5.1
      {TPlatformVersion{2, 5, 2}, 1},   // NT 5.2
      {TPlatformVersion{2, 5, 0}, 2},   // NT 5.0
      {TPlatformVersion{2, 4, 0}, 2},   // NT 4
      {TPlatformVersion{2, 3, 51}, 2},  // NT 3.51
      {TPlatformVersion{2, 7, 0}, 2},   // a later NT
      {TPlatformVersion{2, 10, 0}, 2},
      {TPlatformVersion{3, 6, 0}, 3},   // an unknown platform id
      {TPlatformVersion{9, 1, 0}, 3},
      {TPlatformVersion{2, 6, 0}, 4},   // NT 6.x
      {TPlatformVersion{2, 6, 3}, 4},
      {std::nullopt, 5},                // the query failed
      {TPlatformVersion{0, 3, 1}, 6},   // Win32s
  };
  for (const Row& row : rows) {
    // The hook captures the loop variable by reference. It is replaced on the next iteration and
    // cleared after the loop, so it never runs with a row that has gone out of scope.
    SetVersionQuery([&] { return row.version; });
    // The failure message names the row by its platform id and major.minor, or "failed" for the
    // empty row, so a wrong class points at its row.
    EXPECT_EQ(GetPlatformClass(), row.expected)
        << (row.version ? std::to_string(row.version->PlatformId) + " " + std::to_string(row.version->MajorVersion) +
                              "." + std::to_string(row.version->MinorVersion)
                        : "failed");
  }
  // An empty hook must make GetPlatformClass fall back to the real query, as the next expectation
  // checks.
  SetVersionQuery({});
  EXPECT_EQ(GetPlatformClass(), PlatformClassOf(QueryPlatformVersion()));
}

// Each test gets a fresh suite folder, so version files never carry over between tests.
class VersionTextTest : public ::testing::Test {
protected:
  TSuiteFolder suite;
  // Members are built in declaration order, so suite already exists when its folder is read here;
  // swapping the two members would read an unbuilt object.
  std::string exe = suite.Folder() + "launcher.exe";
};

// The version file is the exe path plus ".ver", and its text replaces "x.x" in the caption.
// Surrounding blanks and trailing line breaks are trimmed, but an inner line break is kept: "
// \t2.1 \r\n\r\n" gives "2.1". An empty or missing file leaves an empty version, so the caption
// keeps only its trailing space.
TEST_F(VersionTextTest, CaptionFromTheVersionFile) {
  struct Row {
    const char* file;  // nullptr: no version file
    const char* caption;
  } const rows[] = {
      {"2.1\r\n", "Kestrune 2.1"},
      {"2.1\n", "Kestrune 2.1"},
      {"2.1\r\nbeta\r\n", "Kestrune 2.1\r\nbeta"},
      {"  \t2.1 \r\n\r\n", "Kestrune 2.1"},
      {"", "Kestrune "},
      {nullptr, "Kestrune "},
  };
  for (const Row& row : rows) {
    ::DeleteFileA((exe + ".ver").c_str());
    if (row.file) WriteFile(exe + ".ver", row.file);
    // A new object for each row, because the text is read once and cached, as the next test shows.
    TVersionText version(exe);
    EXPECT_EQ(version.ApplyVersion("Kestrune x.x"), row.caption) << (row.file ? row.file : "(no file)");
  }
}

// "X.X" and "x.X" are both replaced, so the match ignores case. The file is rewritten to 4.0 after
// the first read, yet 3.0 is still returned, so the file is read only once.
TEST_F(VersionTextTest, ReplacesEveryOccurrenceIgnoringCaseAndCachesTheText) {
  WriteFile(exe + ".ver", "3.0");
  TVersionText version(exe);
  EXPECT_EQ(version.ApplyVersion("X.X and x.X"), "3.0 and 3.0");
  WriteFile(exe + ".ver", "4.0");
  EXPECT_EQ(version.GetVersionText(), "3.0");
}

TEST_F(VersionTextTest, AFileThatCannotBeReadThrows) {
  WriteFile(exe + ".ver", "2.1");
  // A share mode of 0 denies every other open, so the read inside GetVersionText fails while this
  // handle is held.
  HANDLE locked = ::CreateFileA((exe + ".ver").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  TVersionText version(exe);
  EXPECT_ANY_THROW(version.GetVersionText());
  ::CloseHandle(locked);
  // Once the lock is released, the same object reads the file, so a failed read is not cached as
  // an empty text.
  EXPECT_EQ(version.GetVersionText(), "2.1");
}

// The folder keeps everything up to and including the last backslash. A drive root keeps "D:\\",
// and a space in a folder name is kept as it is.
TEST(LauncherFolder, EndsInOneDelimiter) {
  EXPECT_EQ(LauncherFolderOf("C:\\Suite\\launcher.exe"), "C:\\Suite\\");
  EXPECT_EQ(LauncherFolderOf("D:\\launcher.exe"), "D:\\");
  EXPECT_EQ(LauncherFolderOf("C:\\Kestrune Suite\\kestrune.exe"), "C:\\Kestrune Suite\\");
}

// Two parentless 200 by 200 images, at left 10 and left 277, both pulsed by one TTilePulses.
class PulseTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterWinClasses();
    tile.SetBounds(10, 101, 200, 200);
    other.SetBounds(277, 101, 200, 200);
  }
  // Rebuilds the control's rectangle from left, top, width and height so it can be compared with
  // Bounds values.
  static TRect BoundsOf(const TControl& c) { return Bounds(c.Left(), c.Top(), c.Width(), c.Height()); }

  TImage tile{nullptr};
  TImage other{nullptr};
  TTilePulses pulses;
};

// Odd ticks inset the tile by 5 on each side: 10+5=15, 101+5=106, 200-10=190. Even ticks restore
// it. The eleventh step restores the tile and nulls the record's Control. The record stays in the
// list and does nothing afterwards.
TEST_F(PulseTest, ShrinksOnOddTicksAndEndsRestoredAfterTheEleventh) {
  pulses.StartPulse(tile);
  const TRect original = Bounds(10, 101, 200, 200), shrunk = Bounds(15, 106, 190, 190);
  for (int tick = 1; tick <= 10; ++tick) {
    pulses.Step();
    EXPECT_EQ(BoundsOf(tile), tick % 2 ? shrunk : original) << "tick " << tick;
  }
  ASSERT_EQ(pulses.Records().size(), 1u);
  EXPECT_EQ(pulses.Records()[0].Control, &tile);
  pulses.Step();
  EXPECT_EQ(BoundsOf(tile), original);
  EXPECT_EQ(pulses.Records()[0].Control, nullptr);
  pulses.Step();  // an ended record is inert
  EXPECT_EQ(BoundsOf(tile), original);
}

// A click during a pulse reuses the record and resets its Counter to 10. It does not add a record
// or re-read the bounds. Only a click after the record has ended appends a new one.
TEST_F(PulseTest, ASecondClickRestartsTheCountInOneRecord) {
  pulses.StartPulse(tile);
  for (int i = 0; i < 3; ++i) pulses.Step();  // shrunk after an odd count
  pulses.StartPulse(tile);
  ASSERT_EQ(pulses.Records().size(), 1u);
  EXPECT_EQ(pulses.Records()[0].Counter, 10);
  // Re-reading the bounds while the tile is shrunk would record 15, and the pulse would then end
  // with the tile still shrunk.
  EXPECT_EQ(pulses.Records()[0].OrigLeft, 10);  // bounds are not captured again
  for (int i = 0; i < 11; ++i) pulses.Step();
  EXPECT_EQ(BoundsOf(tile), Bounds(10, 101, 200, 200));
  EXPECT_EQ(pulses.Records()[0].Control, nullptr);
  pulses.StartPulse(tile);  // a later click appends a new record
  EXPECT_EQ(pulses.Records().size(), 2u);
}

// The second step is the tile's tick 2, which restores it, and the other image's tick 1, which
// shrinks it: 277+5=282 and 101+5=106.
TEST_F(PulseTest, TwoTilesPulseIndependently) {
  pulses.StartPulse(tile);
  pulses.Step();
  pulses.StartPulse(other);
  pulses.Step();
  EXPECT_EQ(BoundsOf(tile), Bounds(10, 101, 200, 200));
  EXPECT_EQ(BoundsOf(other), Bounds(282, 106, 190, 190));
}

// Closes the next message box this process shows, keeping its text.
class TMessageBoxCloser {
public:
  // The thread starts in the constructor and polls for a visible dialog-class window of this
  // process. It stores the dialog's text and caption, then posts OK to close it, while the test
  // thread is blocked inside the call that showed the box.
  TMessageBoxCloser()
      : thread_([this] {
          WaitUntil([this] {
            HWND box = FindBox();
            if (!box) return false;
            text_ = MessageBoxText(box);
            caption_ = WindowText(box);
            CloseDialog(box);
            return true;
          });
        }) {}
  // Joining is required, because destroying a std::thread that is still joinable calls
  // std::terminate.
  ~TMessageBoxCloser() {
    if (thread_.joinable()) thread_.join();
  }
  // Joining first makes text_ and caption_ fully written and visible. Caption does not join, so
  // Text must be called before it, as the tests do.
  const std::string& Text() {
    if (thread_.joinable()) thread_.join();
    return text_;
  }
  const std::string& Caption() const { return caption_; }

private:
  // "#32770" is the system dialog class that message boxes use.
  static HWND FindBox() { return FindProcessWindow(::GetCurrentProcessId(), "#32770"); }
  std::string text_, caption_;
  // Declared last so that text_ and caption_ are already constructed when the thread, started in
  // the constructor, writes to them.
  std::thread thread_;
};

// LaunchShell shows the box for the missing path and returns -1 only after the closer has
// dismissed it. The text must equal NotInstalledMessage, start with the fixed lead-in and end with
// the full path.
TEST(ToolLaunch, MissingToolShowsTheMessageWithItsFullPathAndReturnsMinusOne) {
  const std::string missing = "C:\\Kestrune Suite\\PEL\\pelsic.exe";
  TMessageBoxCloser closer;
  EXPECT_EQ(LaunchShell(missing, "", ".", 1), -1);
  EXPECT_EQ(closer.Text(), NotInstalledMessage(missing));
  EXPECT_EQ(closer.Caption(), "Information");
  const std::string expectedEnd =
      "perform a Complete installation.\r\n\r\nThis error message appears because the following file could not be "
      "found:\r\n" +
      missing;
  EXPECT_EQ(closer.Text().substr(closer.Text().size() - expectedEnd.size()), expectedEnd);
  // rfind starting at position 0 can only match at the start, so this checks that the text starts
  // with the lead-in.
  EXPECT_EQ(closer.Text().rfind("The tool you selected can not be started because it appears not to be installed.\r\n"
                                "This is probably because you have chosen NOT to install it when you installed "
                                "Kestrune.\r\n\r\nPlease run the Kestrune setup again (you can download it from\r\n",
                                0),
            0u);
}

// The executor is replaced so that it records each request and returns 42. Version 2 6.1 (class 4
// in the table) must ask for "runas", and 2 5.1 (class 1) for "open". File, parameters, directory
// and show command are passed through unchanged.
TEST(ToolLaunch, ShellVerbFollowsThePlatformClass) {
  TSuiteFolder suite;
  suite.InstallTool("ORV\\orvane.exe");
  const std::string tool = suite.Folder() + "ORV\\orvane.exe";
  std::vector<TShellRequest> requests;
  SetShellExecutor([&](const TShellRequest& r) {
    requests.push_back(r);
    return std::intptr_t{42};
  });
  SetVersionQuery([] { return std::optional<TPlatformVersion>(TPlatformVersion{2, 6, 1}); });
  EXPECT_EQ(LaunchShell(tool, "", ".", 1), 42);
  SetVersionQuery([] { return std::optional<TPlatformVersion>(TPlatformVersion{2, 5, 1}); });
  EXPECT_EQ(LaunchShell(tool, "", ".", 1), 42);
  // Both hooks are cleared before the ASSERT below, so a failing assertion cannot return early and
  // leave them installed for later tests.
  SetVersionQuery({});
  SetShellExecutor({});
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Verb, "runas");
  EXPECT_EQ(requests[1].Verb, "open");
  for (const TShellRequest& r : requests) {
    EXPECT_EQ(r.File, tool);
    EXPECT_EQ(r.Parameters, "");
    EXPECT_EQ(r.Directory, ".");
    EXPECT_EQ(r.ShowCommand, 1);
  }
}

// The suite folder name contains a space. If the path were passed unquoted, the prefix up to that
// space could start a planted program instead of the tool.
TEST(ToolLaunch, AProcessToolInAFolderWithASpaceStartsItselfNotAPlantedPrefix) {
  TSuiteFolder suite;
  suite.InstallTool("QUO\\quorrel.exe");
  // "<parent>\Kestrune.exe" is what an unquoted "<parent>\Kestrune Suite\..." is tried as first.
  const std::string planted = suite.Parent() + "Kestrune.exe";
  ::CopyFileA(WindowsPath(KESTRUNE_FAKE_TOOL_EXE).c_str(), planted.c_str(), FALSE);
  const std::string tool = suite.Folder() + "QUO\\quorrel.exe";
  LaunchProcess(tool);
  // Each copy of the fake tool writes its own path plus ".started". The planted copy is checked
  // only after the real tool's marker has appeared.
  EXPECT_TRUE(WaitUntil([&] { return ::GetFileAttributesA((tool + ".started").c_str()) != INVALID_FILE_ATTRIBUTES; }));
  EXPECT_EQ(::GetFileAttributesA((planted + ".started").c_str()), INVALID_FILE_ATTRIBUTES);
  // The marker holds the command line the tool received: its quoted path and no arguments.
  EXPECT_EQ(ReadFile(tool + ".started"), "\"" + tool + "\"");  // no arguments
}

}  // namespace
}  // namespace kestrune
