// The theme manager on the platform, under Wine: the platform's broadcasts
// reach it through the application window, controls hear theme changes as
// control messages (colour changes only while visible), the "No theme" text
// comes from the program's resources, and the theme look-ups ask the link's
// theme or the current one.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "engine/win/EngineResources.h"
#include "engine/win/ThemeEngineWin.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "framework/win/Control.h"
#include "platform/PlatformBinding.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using TCodes = std::vector<std::uintptr_t>;

// A client object that is not a control.
class TObjectClient : public TObject {
public:
  TObjectClient() { AddClient(*this); }
  ~TObjectClient() override { RemoveClient(*this); }
  TCodes Codes;
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_TETHEMECHANGE) Codes.push_back(message.WParam);
  }
};

// A windowless control that registers as a client, as themed controls do.
class TClientControl : public TControl {
public:
  explicit TClientControl(TComponent* owner) : TControl(owner) { AddClient(*this); }
  ~TClientControl() override { RemoveClient(*this); }
  TCodes Codes;

protected:
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_TETHEMECHANGE) Codes.push_back(message.WParam);
    TControl::WndProc(message);
  }
};

// Claims buttons under the names it is given, and "Bold" tool bars only.
class TNamedTheme : public TteTheme {
  KESTRUNE_THEME_CLASS(TNamedTheme, TteTheme)
public:
  std::set<std::string> ButtonNames;
  bool HasButtonObject(TteButtonSubclass, const std::string& objectName) override {
    return ButtonNames.count(objectName) > 0;
  }
  bool HasToolBarObject(TteSubclass kind, const std::string& objectName) override {
    return kind == 1 && objectName == "Bold";
  }
};
KESTRUNE_IMPLEMENT_CLASS(TNamedTheme)

std::unique_ptr<TNamedTheme> NamedTheme(std::set<std::string> buttons) {
  auto theme = CreateTheme<TNamedTheme>();
  theme->ButtonNames = std::move(buttons);
  return theme;
}

class TTestLink : public TteCustomThemeLink {
public:
  TTestLink() : TteCustomThemeLink(nullptr) {}
  std::unique_ptr<TteTheme> Theme;
  TteTheme* GetTheme() override { return Theme.get(); }
};

class ThemeManagerWinTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    StartThemeEngine();
    Application().Handle();
  }
  ThemeManagerWinTest() { RemoveCurrentTheme(); }
  ~ThemeManagerWinTest() override { RemoveCurrentTheme(); }
};

TEST_F(ThemeManagerWinTest, TheBaseThemeClassIsRegisteredFirst) {
  StartThemeEngine();  // a second start changes nothing
  ASSERT_GE(ThemeManager().ClassCount(), 1);
  EXPECT_EQ(ThemeManager().Classes(0), ThemeClassOf<TteTheme>());
  int baseClasses = 0;
  for (int i = 0; i < ThemeManager().ClassCount(); ++i)
    baseClasses += ThemeManager().Classes(i) == ThemeClassOf<TteTheme>();
  EXPECT_EQ(baseClasses, 1);
  // The base class never claims a stream or a file and is not built in.
  TMemoryStream stream(std::vector<std::uint8_t>{'K', 'S', 'M', 'S', 'S', 'T', 'L'});
  EXPECT_EQ(LoadThemeFromStream(stream), nullptr);
  EXPECT_FALSE(ThemeClassOf<TteTheme>()->GetConfig().Builtin);
}

TEST_F(ThemeManagerWinTest, NoThemeIsAStringResourceOfTheProgram) {
  char text[64] = {};
  ASSERT_GT(::LoadStringA(::GetModuleHandleA(nullptr), IDS_TE_NOTHEME, text, sizeof text), 0);
  EXPECT_STREQ(text, "No theme");
  EXPECT_EQ(LoadNoThemeText(), "No theme");
  EXPECT_EQ(NoThemeText(), "No theme");
}

TEST_F(ThemeManagerWinTest, PlatformBroadcastsReachTheManagerThroughTheApplicationWindow) {
  TObjectClient client;
  // Broadcast to every top-level window, as the platform does.
  for (UINT msg : {WM_SYSCOLORCHANGE, WM_THEMECHANGED}) {
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(HWND_BROADCAST, msg, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
  }
  ::SendMessageA(Application().Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
  testing::PumpUntil([&] { return client.Codes.size() >= 3; });
  EXPECT_EQ(client.Codes, (TCodes{5, 5, 5}));
  // The visual style was asked again: the flag is the platform's answer now.
  auto* isAppThemed = PlatformBinding().StylesEntry<BOOL WINAPI()>(TStylesEntry::IsAppThemed);
  auto* isThemeActive = PlatformBinding().StylesEntry<BOOL WINAPI()>(TStylesEntry::IsThemeActive);
  ASSERT_TRUE(isAppThemed && isThemeActive);
  EXPECT_EQ(PlatformBinding().StylesActive(), isAppThemed() && isThemeActive());
}

TEST_F(ThemeManagerWinTest, ControlsHearChangesAsControlMessagesAndColoursOnlyWhenVisible) {
  TClientControl shown(nullptr);
  TClientControl hidden(nullptr);
  hidden.SetVisible(false);
  TObjectClient other;
  SetCurrentTheme(NamedTheme({}));
  ApplyDeltaHue(20);
  RemoveCurrentTheme();
  EXPECT_EQ(shown.Codes, (TCodes{1, 3, 2, 5, 1, 4, 2}));
  EXPECT_EQ(hidden.Codes, (TCodes{1, 3, 2, 1, 4, 2}));
  EXPECT_EQ(other.Codes, (TCodes{1, 3, 2, 5, 1, 4, 2}));
}

TEST_F(ThemeManagerWinTest, HasAsksTheCurrentThemeForTheNameThenForDefault) {
  EXPECT_FALSE(HasButton(TteButtonSubclass::kbscPushButton, "Fancy"));  // no theme
  EXPECT_EQ(GetTheme(), nullptr);
  SetCurrentTheme(NamedTheme({"Fancy"}));
  EXPECT_TRUE(HasButton(TteButtonSubclass::kbscPushButton, "Fancy"));
  EXPECT_FALSE(HasButton(TteButtonSubclass::kbscPushButton, "Other"));
  EXPECT_TRUE(HasToolBar(1, "Bold"));
  EXPECT_FALSE(HasToolBar(0, "Bold"));
  EXPECT_FALSE(HasWindow(TteWindowSubclass::kwscNormal, "Fancy"));  // the base answers false
  SetCurrentTheme(NamedTheme({"default"}));
  EXPECT_TRUE(HasButton(TteButtonSubclass::kbscPushButton, "Other"));  // the answer for "default"
  EXPECT_EQ(GetTheme(), CurrentDrawingTheme());
}

TEST_F(ThemeManagerWinTest, ALinkWithAThemeAnswersForTheGivenNameOnly) {
  SetCurrentTheme(NamedTheme({"default", "Fancy"}));
  TTestLink link;
  EXPECT_EQ(GetTheme(&link), CurrentDrawingTheme());  // no theme of its own
  EXPECT_TRUE(HasButton(TteButtonSubclass::kbscPushButton, "Other", &link));
  link.Theme = NamedTheme({"default"});
  EXPECT_EQ(GetTheme(&link), link.Theme.get());
  EXPECT_FALSE(HasButton(TteButtonSubclass::kbscPushButton, "Fancy", &link));  // even when false
  EXPECT_TRUE(HasButton(TteButtonSubclass::kbscPushButton, "default", &link));
}

TEST_F(ThemeManagerWinTest, ATheThemeChangeMessageLeavesTheEngineWithoutAListAlone) {
  // The engine's handler with no list treats it as holding no match.
  TTeThemeEngine engine(nullptr);
  SetCurrentTheme(NamedTheme({}));
  EXPECT_EQ(engine.ThemeIndex(), -1);
  EXPECT_EQ(engine.ThemeBuilding(), "No theme");
}

}  // namespace
}  // namespace kestrune
