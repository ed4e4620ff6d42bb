// The engine component over the process's theme manager: the setters and
// their effects on one another, the theme-change handler, Loaded and the
// start-up sequence of a description carrying an engine and a list.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Messages.h"
#include "tests/engine/TestThemes.h"

namespace kestrune {
namespace {

using testing::SignatureBytes;
using testing::TBuiltinTestTheme;
using testing::TFailingTheme;
using testing::TSignatureTheme;

// A bare owner, so the engines and lists in a test share one root that can be written and read as
// a description.
class TEngineRoot : public TComponent {
  KESTRUNE_CLASS(TEngineRoot, TComponent)
public:
  explicit TEngineRoot(TComponent* owner) : TComponent(owner) {}
};
KESTRUNE_IMPLEMENT_CLASS(TEngineRoot)

// Hears the theme-change codes through the manager, as any client does.
class TCodeListener : public TObject {
public:
  // Registered only for its own lifetime; registering while a theme is current already delivers
  // one code.
  TCodeListener() { AddClient(*this); }
  ~TCodeListener() override { RemoveClient(*this); }
  std::vector<std::uintptr_t> Codes;
  void Dispatch(TMessage& message) override {
    // Keeps the WParam of theme-change messages in order of arrival and ignores every other
    // message.
    if (message.Msg == WM_TETHEMECHANGE) Codes.push_back(message.WParam);
  }
};
using TCodes = std::vector<std::uintptr_t>;

class ThemeEngineTest : public ::testing::Test {
protected:
  // Registers the engine, list and root classes and four theme classes once before any test, so
  // descriptions can be read and list items and files turned into themes.
  static void SetUpTestSuite() {
    RegisterThemeEngineClasses();
    RegisterThemeListClasses();
    RegisterClasses<TEngineRoot>();
    RegisterThemeClass(ThemeClassOf<TteCustomTheme>());
    RegisterThemeClass(ThemeClassOf<TFailingTheme>());
    RegisterThemeClass(ThemeClassOf<TSignatureTheme>());
    RegisterThemeClass(ThemeClassOf<TBuiltinTestTheme>());
  }
  // The current theme is held by the process's theme manager, so each test starts and ends with
  // none to keep it from reaching the next test.
  ThemeEngineTest() { RemoveCurrentTheme(); }
  ~ThemeEngineTest() override { RemoveCurrentTheme(); }

  // A list of stored "SIGA" themes with these names (empty: an empty item).
  TTeThemeList* MakeList(const std::vector<std::string>& names) {
    // Each list is owned by root; a non-empty name stores SignatureBytes for that name, and an
    // empty one leaves the item with no data.
    auto* list = new TTeThemeList(&root);
    for (const std::string& name : names) {
      TTeThemeStream* item = list->Themes().Add();
      if (!name.empty()) item->SetData(name, SignatureBytes(name));
    }
    return list;
  }
  // Gives "(none)" when no theme is current, so comparisons never go through a null pointer.
  std::string CurrentName() const { return CurrentTheme() ? CurrentTheme()->Name() : "(none)"; }

  TEngineRoot root{nullptr};
};

TEST_F(ThemeEngineTest, CreatedWithNoSelection) {
  auto* engine = new TTeThemeEngine(&root);
  EXPECT_EQ(engine->ThemeIndex(), -1);
  EXPECT_EQ(engine->ThemeBuilding(), "No theme");
  // Version is fixed at 7.02; the setter is accepted and ignored.
  EXPECT_EQ(engine->Version(), "7.02");
  engine->SetVersion("1.0");
  EXPECT_EQ(engine->Version(), "7.02");
  EXPECT_GE(ThemeManager().Clients().IndexOf(*engine), 0);
  delete engine;
  // Deleting the engine took it off the manager's client list, and no other client was left.
  EXPECT_EQ(ThemeManager().Clients().Count(), 0);
}

TEST_F(ThemeEngineTest, ThemeIndexSelectsAnItemClampedToTheLast) {
  auto* engine = new TTeThemeEngine(&root);
  engine->SetThemeList(MakeList({"A", "B"}));
  TCodeListener listener;
  // Index 5 in a two-item list is clamped to 1; building a theme where there was none sends 1, 3,
  // 2.
  engine->SetThemeIndex(5);
  EXPECT_EQ(engine->ThemeIndex(), 1);
  EXPECT_EQ(CurrentName(), "B");
  EXPECT_EQ(listener.Codes, (TCodes{1, 3, 2}));
  // Choosing a list item leaves ThemeBuilding at No theme.
  EXPECT_EQ(engine->ThemeBuilding(), "No theme");
  listener.Codes.clear();
  engine->SetThemeIndex(0);
  EXPECT_EQ(CurrentName(), "A");
  // Replacing one theme with another sends 0 instead of 3 between the 1 and the 2.
  EXPECT_EQ(listener.Codes, (TCodes{1, 0, 2}));
  // A negative index with no theme file removes the theme.
  engine->SetThemeIndex(-1);
  EXPECT_EQ(CurrentTheme(), nullptr);
}

TEST_F(ThemeEngineTest, AnItemWithoutAReadableThemeChangesNothing) {
  auto* engine = new TTeThemeEngine(&root);
  TTeThemeList* list = MakeList({"A", ""});
  list->Themes().Add()->SetData("Broken", {'F', 'A', 'I', 'L', 0});
  engine->SetThemeList(list);
  engine->SetThemeIndex(0);
  TCodeListener listener;
  EXPECT_EQ(listener.Codes, (TCodes{3}));  // registered while a theme is current
  listener.Codes.clear();
  engine->SetThemeIndex(1);  // empty item
  engine->SetThemeIndex(2);  // a class claims it and fails
  // Neither the empty item nor the item whose claiming class fails sends any code, and A stays
  // current.
  EXPECT_TRUE(listener.Codes.empty()) << ::testing::PrintToString(listener.Codes);
  EXPECT_EQ(CurrentName(), "A");
  // The index is stored even though no theme was built from it.
  EXPECT_EQ(engine->ThemeIndex(), 2);
}

TEST_F(ThemeEngineTest, ThemeBuildingSelectsABuiltInClassByFormatName) {
  auto* engine = new TTeThemeEngine(&root);
  engine->SetThemeList(MakeList({"A"}));
  engine->SetThemeIndex(0);
  engine->SetThemeBuilding("flat");
  // The format name matches without regard to case and is shown in its registered spelling;
  // choosing a built-in clears the list index.
  EXPECT_EQ(engine->ThemeBuilding(), "Flat");
  EXPECT_EQ(engine->ThemeIndex(), -1);
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_EQ(CurrentTheme()->ThemeClass(), ThemeClassOf<TBuiltinTestTheme>());
  TteCustomTheme* builtin = CurrentTheme();
  // An unknown name, and the format name of a class that is not built in.
  for (const char* name : {"Marble", "Signature", "Default"}) {
    engine->SetThemeBuilding(name);
    // An unmatched name shows No theme but leaves the built-in theme in place.
    EXPECT_EQ(engine->ThemeBuilding(), "No theme") << name;
    EXPECT_EQ(CurrentTheme(), builtin) << name;
  }
  engine->SetThemeBuilding("No theme");
  // Setting No theme does not remove the current theme either.
  EXPECT_EQ(CurrentTheme(), builtin);
}

TEST_F(ThemeEngineTest, OtherEnginesFollowTheCurrentTheme) {
  auto* chooser = new TTeThemeEngine(&root);
  auto* follower = new TTeThemeEngine(&root);
  auto* listless = new TTeThemeEngine(&root);
  TTeThemeList* list = MakeList({"A", "B"});
  chooser->SetThemeList(list);
  follower->SetThemeList(MakeList({"X", "B"}));
  TCodeListener listener;
  chooser->SetThemeIndex(1);
  // The follower looks up the new theme's name in its own list, where B also sits at index 1.
  EXPECT_EQ(follower->ThemeIndex(), 1);  // found by name
  // The follower stored the index; no theme was built anew.
  EXPECT_EQ(listener.Codes, (TCodes{1, 3, 2}));
  // An engine without a list keeps index -1 and shows No theme.
  EXPECT_EQ(listless->ThemeIndex(), -1);
  EXPECT_EQ(listless->ThemeBuilding(), "No theme");
  chooser->SetThemeBuilding("Flat");
  // A built-in chosen through one engine is reported by the others, which also drop their list
  // index.
  EXPECT_EQ(follower->ThemeBuilding(), "Flat");
  EXPECT_EQ(follower->ThemeIndex(), -1);
  RemoveCurrentTheme();
  // Removing the theme directly resets the engines' fields, shown here on the chooser.
  EXPECT_EQ(chooser->ThemeBuilding(), "No theme");
  EXPECT_EQ(chooser->ThemeIndex(), -1);
}

TEST_F(ThemeEngineTest, OnThemeChangedFiresForNewAndRemovedThemesOnly) {
  struct TCounter {
    int Count = 0;
    void Changed(TObject*) { ++Count; }
  } counter;
  auto* engine = new TTeThemeEngine(&root);
  // The engine keeps a pointer to counter from here on, so it has to be gone before counter leaves
  // scope.
  engine->OnThemeChanged = TNotifyEvent::Bind<&TCounter::Changed>(&counter);
  engine->SetThemeList(MakeList({"A", "B"}));
  engine->SetThemeIndex(0);  // 1, 3, 2
  engine->SetThemeIndex(1);  // 1, 0, 2
  ApplyDeltaHue(10);         // 5
  RemoveCurrentTheme();      // 1, 4, 2
  // One firing for each of the two themes built and one for the removal; code 5 from the hue shift
  // fires nothing.
  EXPECT_EQ(counter.Count, 3);
  delete engine;  // before the counter goes
}

TEST_F(ThemeEngineTest, HueShiftIsKeptAfterAReturnToZero) {
  auto* engine = new TTeThemeEngine(&root);
  engine->SetThemeList(MakeList({"A", "B"}));
  engine->SetThemeIndex(0);
  engine->SetDeltaHue(30);
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 30);
  // A zero shift is not passed on, so the theme keeps 30 while the engine reads 0.
  engine->SetDeltaHue(0);
  EXPECT_EQ(engine->DeltaHue(), 0);
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 30);
  // A new theme takes the engine's non-zero shifts.
  engine->SetDeltaHue(12);
  engine->SetDeltaBrightness(-7);
  EXPECT_EQ(CurrentTheme()->DeltaBrightness(), -7);
  // The theme built for index 1 starts with the engine's stored shifts.
  engine->SetThemeIndex(1);
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 12);
  EXPECT_EQ(CurrentTheme()->DeltaBrightness(), -7);
}

TEST_F(ThemeEngineTest, RemovingTheListComponentRemovesTheCurrentTheme) {
  auto* engine = new TTeThemeEngine(&root);
  TTeThemeList* list = MakeList({"A"});
  engine->SetThemeList(list);
  engine->SetThemeIndex(0);
  ASSERT_NE(CurrentTheme(), nullptr);
  // Deleting the list component makes the engine remove the current theme and clear both its index
  // and its list pointer.
  delete list;
  EXPECT_EQ(CurrentTheme(), nullptr);
  EXPECT_EQ(engine->ThemeIndex(), -1);
  EXPECT_EQ(engine->ThemeList(), nullptr);
  // Setting no list keeps the current theme.
  engine->SetThemeBuilding("Flat");
  engine->SetThemeList(nullptr);
  EXPECT_NE(CurrentTheme(), nullptr);
}

TEST_F(ThemeEngineTest, ThemeFileLoadsAFileOrRemovesTheTheme) {
  // A temporary file holding a signature theme named FromFile.
  const std::string path = ::testing::TempDir() + "engine-theme.sta";
  {
    TFileStream file(path, TFileMode::fmCreate);
    const auto bytes = SignatureBytes("FromFile");
    file.WriteBuffer(bytes.data(), bytes.size());
  }
  auto* engine = new TTeThemeEngine(&root);
  // Loading from a file leaves the list index at -1.
  engine->SetThemeFile(path);
  EXPECT_EQ(CurrentName(), "FromFile");
  EXPECT_EQ(engine->ThemeFile(), path);
  EXPECT_EQ(engine->ThemeIndex(), -1);
  // A file that cannot be found removes the current theme; the old one is not kept.
  engine->SetThemeFile(path + ".missing");
  EXPECT_EQ(CurrentTheme(), nullptr);
  std::remove(path.c_str());
}

TEST_F(ThemeEngineTest, OldestStorageVersionIsConvertedThroughTheManager) {
  TTeThemeList* list = MakeList({""});
  TTeThemeStream* item = list->Themes().Items(0);
  // Version byte 1 followed directly by the theme's own bytes, with no name or length.
  std::vector<std::uint8_t> value{1};
  const auto theme = SignatureBytes("Legacy");
  value.insert(value.end(), theme.begin(), theme.end());
  TMemoryStream stream(value);
  // Reading a version-1 value builds its theme through the theme manager, takes the name from it
  // and keeps it as LegacyTheme.
  item->ReadData(stream);
  EXPECT_EQ(item->ThemeStore(), "Legacy");
  EXPECT_NE(item->LegacyTheme(), nullptr);
  // CreateTheme still builds a separate theme from the stored data.
  std::unique_ptr<TteCustomTheme> rebuilt = item->CreateTheme<TteCustomTheme>();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->Name(), "Legacy");
  // Loaded frees the kept legacy theme.
  list->Loaded();
  EXPECT_EQ(item->LegacyTheme(), nullptr);
}

TEST_F(ThemeEngineTest, DescriptionStartUpSelectsTheStoredTheme) {
  {
    // Engine before list, as in the launcher's window.
    auto* engine = new TTeThemeEngine(&root);
    // The names let the description link engine to list and let FindComponent locate both after
    // reading.
    engine->SetName("TeThemeEngine1");
    auto* list = MakeList({"RevUdavi"});
    list->SetName("TeThemeList1");
    engine->SetThemeList(list);
    engine->SetThemeIndex(0);
  }
  TMemoryStream stored;
  WriteComponentToStream(stored, root);
  // Deletes from the end so the indices still to visit stay valid as each component leaves root;
  // deleting the list also removes the theme.
  for (int i = root.ComponentCount() - 1; i >= 0; --i) delete root.Components(i);
  ASSERT_EQ(CurrentTheme(), nullptr);

  TCodeListener listener;
  // The listener exists before reading so it hears every code sent while the description loads.
  TEngineRoot loaded(nullptr);
  stored.SetPosition(0);
  ReadComponentFromStream(stored, loaded);
  auto* engine = dynamic_cast<TTeThemeEngine*>(loaded.FindComponent("TeThemeEngine1"));
  ASSERT_NE(engine, nullptr);
  // The engine comes before the list in the description, yet after reading it holds the stored
  // item's theme.
  EXPECT_EQ(CurrentName(), "RevUdavi");
  EXPECT_EQ(engine->ThemeIndex(), 0);
  EXPECT_EQ(engine->ThemeList(), loaded.FindComponent("TeThemeList1"));
  // Removals while reading, then the stored theme at Loaded.
  ASSERT_GE(listener.Codes.size(), 3u);
  EXPECT_EQ(TCodes(listener.Codes.end() - 3, listener.Codes.end()), (TCodes{1, 3, 2}));
  // No code 3 comes before the last three, so no theme was built until the end of loading; earlier
  // codes are removals only.
  for (std::size_t i = 0; i + 3 < listener.Codes.size(); ++i) EXPECT_NE(listener.Codes[i], 3u);
}

}  // namespace
}  // namespace kestrune
