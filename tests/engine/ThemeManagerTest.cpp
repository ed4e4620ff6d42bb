// The theme manager on its own (a manager of the test's own): the class
// registry, clients, the current theme with its messages, the loaders,
// shifts and the platform's notices.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/ThemeManager.h"
#include "framework/core/Messages.h"
#include "tests/engine/TestThemes.h"
#include "tests/support/TempFolder.h"

namespace kestrune {
namespace {

using testing::LiveTestThemes;
using testing::SignatureBytes;
using testing::TBuiltinTestTheme;
using testing::TFailingTheme;
using testing::TSignatureTheme;

// One received theme-change message, as its WParam code and LParam value; the defaulted equality
// lets a test compare a whole received sequence against a literal vector of pairs.
struct THeard {
  std::uintptr_t WParam;
  std::intptr_t LParam;
  bool operator==(const THeard&) const = default;
};

// A client that records only WM_TETHEMECHANGE messages, in arrival order, and ignores every other
// message; Codes keeps just the WParam of each, for tests that check the sequence but not the
// LParam.
class TListener : public TObject {
public:
  std::vector<THeard> Heard;
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_TETHEMECHANGE) Heard.push_back({message.WParam, message.LParam});
  }
  std::vector<std::uintptr_t> Codes() const {
    std::vector<std::uintptr_t> codes;
    for (const THeard& heard : Heard) codes.push_back(heard.WParam);
    return codes;
  }
};

using TCodes = std::vector<std::uintptr_t>;

// The four classes are registered in this order; the registry index checks and the stream loader,
// which asks classes in registration order, both depend on it.
class ThemeManagerTest : public ::testing::Test {
protected:
  ThemeManagerTest() {
    manager.RegisterThemeClass(ThemeClassOf<TteCustomTheme>());
    manager.RegisterThemeClass(ThemeClassOf<TFailingTheme>());
    manager.RegisterThemeClass(ThemeClassOf<TSignatureTheme>());
    manager.RegisterThemeClass(ThemeClassOf<TBuiltinTestTheme>());
  }
  // Builds a theme by running SignatureBytes(name) through the stream loader, so the result is a
  // TSignatureTheme whose Name() reads back as the given name; the caller owns it.
  std::unique_ptr<TteCustomTheme> Signature(const std::string& name) {
    TMemoryStream stream(SignatureBytes(name));
    return manager.LoadThemeFromStream(stream);
  }
  TteThemeManager manager{nullptr};
};

// Both an index equal to the count (4) and a negative index give nullptr rather than failing.
TEST_F(ThemeManagerTest, RegistryKeepsRegistrationOrder) {
  ASSERT_EQ(manager.ClassCount(), 4);
  EXPECT_EQ(manager.Classes(0), ThemeClassOf<TteCustomTheme>());
  EXPECT_EQ(manager.Classes(2), ThemeClassOf<TSignatureTheme>());
  EXPECT_EQ(manager.Classes(4), nullptr);
  EXPECT_EQ(manager.Classes(-1), nullptr);
}

// A first AddClient returns 0, and a repeat returns nonzero without adding an entry: early, the
// first entry, gets 1 and late, the second, gets 2, and the count stays at 2.
TEST_F(ThemeManagerTest, AddClientTwiceKeepsOneEntryAndSendsNoSecondMessage) {
  TListener early, late;
  EXPECT_EQ(manager.AddClient(early), 0);
  EXPECT_TRUE(early.Heard.empty());  // no theme: nothing
  manager.SetCurrentTheme(Signature("A"));
  // Cleared so that the next check covers only the repeated AddClient.
  early.Heard.clear();
  EXPECT_EQ(manager.AddClient(early), 1);
  EXPECT_TRUE(early.Heard.empty());
  EXPECT_EQ(manager.AddClient(late), 0);
  // A client added while a theme is current gets exactly one message, code 3 with LParam 0, which
  // is also the middle code sent when a first theme is set.
  EXPECT_EQ(late.Heard, (std::vector<THeard>{{3, 0}}));
  EXPECT_EQ(manager.AddClient(late), 2);
  EXPECT_EQ(late.Heard.size(), 1u);
  EXPECT_EQ(manager.Clients().Count(), 2);
  // The listeners are stack locals and the fixture's manager outlives them, so each is removed
  // before it goes out of scope; the other tests do the same.
  manager.RemoveClient(early);
  manager.RemoveClient(late);
}

// Every change is bracketed by code 1 and code 2, and the middle code tells what happened: 3 when
// there was no theme before, 0 when one theme replaces another, 4 on removal. LiveTestThemes
// counts living test theme instances, which shows that the replaced theme and the removed one are
// freed.
TEST_F(ThemeManagerTest, FirstThemeSendsOneThreeTwoAndTheNextOneZeroTwo) {
  TListener listener;
  manager.AddClient(listener);
  const int live = LiveTestThemes();
  manager.SetCurrentTheme(Signature("A"));
  EXPECT_EQ(listener.Codes(), (TCodes{1, 3, 2}));
  listener.Heard.clear();
  manager.SetCurrentTheme(Signature("B"));
  EXPECT_EQ(listener.Codes(), (TCodes{1, 0, 2}));
  EXPECT_EQ(LiveTestThemes(), live + 1);  // A was freed
  EXPECT_EQ(manager.CurrentTheme()->Name(), "B");
  listener.Heard.clear();
  manager.RemoveCurrentTheme();
  EXPECT_EQ(listener.Codes(), (TCodes{1, 4, 2}));
  EXPECT_EQ(manager.CurrentTheme(), nullptr);
  EXPECT_EQ(LiveTestThemes(), live);
  // Also with no theme at all.
  listener.Heard.clear();
  manager.RemoveCurrentTheme();
  // The removal sequence is sent even though there was no theme to remove.
  EXPECT_EQ(listener.Codes(), (TCodes{1, 4, 2}));
  manager.RemoveClient(listener);
}

// The current theme handed back in a new unique_ptr must be recognised as the same object: no
// messages go out, it stays current, and its name can still be read, so it was not freed.
TEST_F(ThemeManagerTest, TheCurrentThemeHandedInAgainChangesNothing) {
  TListener listener;
  manager.SetCurrentTheme(Signature("A"));
  TteCustomTheme* current = manager.CurrentTheme();
  manager.AddClient(listener);
  listener.Heard.clear();
  // For a moment two owners hold the same pointer; the test expects the manager to accept this
  // without the theme being freed.
  manager.SetCurrentTheme(std::unique_ptr<TteCustomTheme>(current));
  EXPECT_TRUE(listener.Heard.empty());
  ASSERT_TRUE(manager.IsCurrentTheme(current));
  EXPECT_EQ(current->Name(), "A");  // still alive and whole
  EXPECT_FALSE(manager.IsCurrentTheme(nullptr));
  // None behaves as a removal.
  manager.SetCurrentTheme(nullptr);
  // A null theme gives the same 1, 4, 2 sequence as RemoveCurrentTheme.
  EXPECT_EQ(listener.Codes(), (TCodes{1, 4, 2}));
  EXPECT_EQ(manager.CurrentTheme(), nullptr);
  manager.RemoveClient(listener);
}

// The data begins after a two-byte prefix, so the loader must start at the stream's position and
// not at 0. TteCustomTheme and TFailingTheme are asked before TSignatureTheme, so if either
// rejected probe moved the position, the signature would be read at the wrong offset.
TEST_F(ThemeManagerTest, StreamLoaderAsksTheClassesInOrderFromTheSamePosition) {
  TMemoryStream stream;
  stream.WriteBuffer("xx", 2);
  const auto bytes = SignatureBytes("Stored");
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(2);
  std::unique_ptr<TteCustomTheme> theme = manager.LoadThemeFromStream(stream);
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->ThemeClass(), ThemeClassOf<TSignatureTheme>());
  EXPECT_EQ(theme->Name(), "Stored");
}

TEST_F(ThemeManagerTest, StreamLoaderAnswersNoneForForeignShortOrFailingData) {
  const int live = LiveTestThemes();
  // The inputs are an empty stream, two bytes that are too short, a foreign 7-byte header, and
  // data that the failing class takes by its prefix but cannot load.
  for (std::vector<std::uint8_t> bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'S', 'I'},
                                          std::vector<std::uint8_t>{'K', 'S', 'M', 'S', 'S', 'T', 'L'},
                                          std::vector<std::uint8_t>{'F', 'A', 'I', 'L', 1, 2, 3}}) {
    TMemoryStream stream(bytes);
    EXPECT_EQ(manager.LoadThemeFromStream(stream), nullptr);
  }
  EXPECT_EQ(LiveTestThemes(), live);  // the failing instance was freed
}

// An extension must match a pattern as a whole and without regard to case: .sta and .stb map to
// the signature class, while .st and .stax do not. Only the last path component counts, so
// dir.sta\theme has no extension, and a trailing dot, no dot, or an empty name all give nullptr.
TEST_F(ThemeManagerTest, FindClassForFileMatchesWholeExtensionPatterns) {
  struct TCase {
    const char* FileName;
    TteThemeClass Class;
  };
  const TCase cases[] = {
      {"theme.sta", ThemeClassOf<TSignatureTheme>()}, {"C:\\x\\THEME.STB", ThemeClassOf<TSignatureTheme>()},
      {"theme.fail", ThemeClassOf<TFailingTheme>()},  {"theme.st", nullptr},
      {"theme.stax", nullptr},                        {"theme.a", nullptr},
      {"theme", nullptr},                             {"theme.", nullptr},
      {"dir.sta\\theme", nullptr},                    {"", nullptr},
  };
  // The file name goes with any failure, so the failing case can be identified.
  for (const TCase& c : cases) EXPECT_EQ(manager.FindClassForFile(c.FileName), c.Class) << c.FileName;
}

// A folder of theme files for one test, removed afterwards.
class TThemeFiles {
public:
  // The temporary ofstream is destroyed at the end of the full expression, which flushes and
  // closes the file before its path is returned to a loader.
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(folder_.Folder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return Path(name);
  }
  std::string Path(const std::string& name) const { return folder_.Path(name); }
  std::string Folder() const { return folder_.Folder().string(); }

private:
  testing::TTempFolder folder_{"kestrune-themes-"};
};

TEST_F(ThemeManagerTest, FileLoaderUsesTheClassOfTheExtensionElseTheSignature) {
  TThemeFiles files;
  std::unique_ptr<TteCustomTheme> byClass = manager.LoadThemeFromFile(files.Write("a.sta", SignatureBytes("ByExt")));
  ASSERT_NE(byClass, nullptr);
  EXPECT_EQ(byClass->Name(), "ByExt");
  // The loaded theme keeps the path it was loaded from as its FileName.
  EXPECT_EQ(byClass->FileName(), files.Path("a.sta"));
  // No extension: the signature decides.
  std::unique_ptr<TteCustomTheme> bySignature = manager.LoadThemeFromFile(files.Write("plain", SignatureBytes("Sig")));
  ASSERT_NE(bySignature, nullptr);
  EXPECT_EQ(bySignature->Name(), "Sig");
}

TEST_F(ThemeManagerTest, FileLoaderFindsRelativeNamesInTheProgramFolder) {
  TThemeFiles files;
  files.Write("relative-theme.sta", SignatureBytes("Rel"));
  EXPECT_EQ(manager.LoadThemeFromFile("relative-theme.sta"), nullptr);  // no program folder known
  manager.SetProgramFolder(files.Folder());
  std::unique_ptr<TteCustomTheme> theme = manager.LoadThemeFromFile("relative-theme.sta");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->Name(), "Rel");
  // A relative name that is not in the program folder also gives nullptr.
  EXPECT_EQ(manager.LoadThemeFromFile("missing.sta"), nullptr);
  // A drive path that is not there is not looked for elsewhere.
  EXPECT_EQ(manager.LoadThemeFromFile("Q:relative-theme.sta"), nullptr);
}

// Every failure gives nullptr: an empty name, failing content under its own extension and under no
// extension, unrecognised content, a file that is too short for its extension, and a folder. The
// unchanged live count shows that any instance created before a failure is freed.
TEST_F(ThemeManagerTest, FileLoaderAnswersNoneForEveryFailure) {
  TThemeFiles files;
  const int live = LiveTestThemes();
  EXPECT_EQ(manager.LoadThemeFromFile(""), nullptr);
  EXPECT_EQ(manager.LoadThemeFromFile(files.Write("broken.fail", {'F', 'A', 'I', 'L'})), nullptr);
  EXPECT_EQ(manager.LoadThemeFromFile(files.Write("broken", {'F', 'A', 'I', 'L'})), nullptr);
  EXPECT_EQ(manager.LoadThemeFromFile(files.Write("foreign.xyz", {'Z', 'Z', 'Z', 'Z'})), nullptr);
  EXPECT_EQ(manager.LoadThemeFromFile(files.Write("short.sta", {'S', 'I'})), nullptr);
  EXPECT_EQ(manager.LoadThemeFromFile(files.Folder()), nullptr);  // a folder, not a file
  EXPECT_EQ(LiveTestThemes(), live);
}

TEST_F(ThemeManagerTest, SaveWritesOnlyWhatTheClassCanSave) {
  TMemoryStream saved;
  std::unique_ptr<TteCustomTheme> theme = Signature("Saved");
  manager.SaveThemeToStream(theme.get(), saved);
  // The signature theme named Saved writes 9 bytes.
  EXPECT_EQ(saved.Size(), 9);
  TMemoryStream none;
  std::unique_ptr<TteCustomTheme> builtin = ThemeClassOf<TBuiltinTestTheme>()->Create();
  manager.SaveThemeToStream(builtin.get(), none);
  manager.SaveThemeToStream(nullptr, none);
  // Neither a class that cannot save nor a null theme writes any bytes.
  EXPECT_EQ(none.Size(), 0);
}

// Shifts do nothing without a theme, and zero shifts send no message. Each non-zero call sets its
// value on the current theme and sends one message, code 5 with LParam 1, so three calls give
// three messages.
TEST_F(ThemeManagerTest, ShiftsReachTheCurrentThemeAndTheClients) {
  TListener listener;
  manager.AddClient(listener);
  manager.ApplyDeltaHue(30);  // no theme: nothing
  EXPECT_TRUE(listener.Heard.empty());
  manager.SetCurrentTheme(Signature("A"));
  listener.Heard.clear();
  manager.ApplyDeltaHue(0);
  manager.ApplyDeltas(0, 0);
  EXPECT_TRUE(listener.Heard.empty());
  manager.ApplyDeltaHue(30);
  EXPECT_EQ(manager.CurrentTheme()->DeltaHue(), 30);
  manager.ApplyDeltaBrightness(-20);
  EXPECT_EQ(manager.CurrentTheme()->DeltaBrightness(), -20);
  // ApplyDeltas replaces both values rather than adding to them: hue goes from 30 to 10, not 40,
  // and brightness goes from -20 to 0.
  manager.ApplyDeltas(10, 0);
  EXPECT_EQ(manager.CurrentTheme()->DeltaHue(), 10);
  EXPECT_EQ(manager.CurrentTheme()->DeltaBrightness(), 0);
  EXPECT_EQ(listener.Heard, (std::vector<THeard>{{5, 1}, {5, 1}, {5, 1}}));
  manager.RemoveClient(listener);
}

// A namespace-scope counter that the captureless lambda given to SetStylesRefresh can reach; the
// test resets it before sending the messages.
int stylesRefreshes = 0;

// Each of the three platform notices reaches the clients as code 5 with LParam 0, while the
// unrelated message and WM_TETHEMECHANGE itself are ignored. The styles refresh runs only once
// across all of them.
TEST_F(ThemeManagerTest, PlatformNoticesBecomeColourChanges) {
  TListener listener;
  manager.AddClient(listener);
  manager.SetStylesRefresh([] { ++stylesRefreshes; });
  stylesRefreshes = 0;
  for (std::uint32_t msg : {kPlatformThemeChanged, kPlatformSysColorChange, kPlatformDisplayChange, 0x0010u,
                            WM_TETHEMECHANGE}) {
    TMessage message{msg, 0, 0, 0};
    manager.WindowProc(message);
  }
  EXPECT_EQ(listener.Heard, (std::vector<THeard>{{5, 0}, {5, 0}, {5, 0}}));
  EXPECT_EQ(stylesRefreshes, 1);
  manager.RemoveClient(listener);
}

// The manager owns its current theme, so when the manager is destroyed at the end of the block,
// the theme is freed and the live count returns to where it started.
TEST_F(ThemeManagerTest, FreeingTheManagerFreesTheCurrentTheme) {
  const int live = LiveTestThemes();
  {
    TteThemeManager local(nullptr);
    local.RegisterThemeClass(ThemeClassOf<TSignatureTheme>());
    TMemoryStream stream(SignatureBytes("Owned"));
    local.SetCurrentTheme(local.LoadThemeFromStream(stream));
    EXPECT_EQ(LiveTestThemes(), live + 1);
  }
  EXPECT_EQ(LiveTestThemes(), live);
}

}  // namespace
}  // namespace kestrune
