// The main window made in-process from the description stored in the
// program's resources: every stored value where it belongs.
#include <gtest/gtest.h>

#include <string>

#include "controls/win/TeDivider.h"
#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Image.h"
#include "framework/win/Timer.h"
#include "framework/win/WinClasses.h"
#include "launcher/MainForm.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// Each test gets a fresh form. The core, window and launcher classes are registered before
// CreateForm, which builds the form from the stored description. TearDown deletes the form again.
class MainFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterLauncherClasses();
    Application().Initialize();
    Application().CreateForm(form);
    // A fatal failure in SetUp keeps the test body from running, so the tests use form without
    // checking it.
    ASSERT_NE(form, nullptr);
  }
  void TearDown() override { delete form; }

  TfMain* form = nullptr;
};

// The client rectangle, not the outer bounds, is checked against 744 x 504, so the result does not
// hang on the size of the frame.
TEST_F(MainFormTest, TheWindowHasEveryStoredValue) {
  HWND window = form->Handle();
  RECT client{};
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, 744);
  EXPECT_EQ(client.bottom, 504);
  EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsDialog);
  EXPECT_EQ(form->BorderIcons(), (TBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize}));
  EXPECT_EQ(form->Position(), TPosition::poScreenCenter);
  EXPECT_EQ(form->Color(), clBtnFace);
  EXPECT_EQ(form->Font().Name(), "MS Sans Serif");
  EXPECT_EQ(form->Font().Height(), -11);
  EXPECT_EQ(form->PixelsPerInch(), 96);
  EXPECT_EQ(form->TextHeight(), 13);
  // A nonzero answer for both sizes means the form carries a big and a small icon.
  EXPECT_NE(::SendMessageA(window, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(::SendMessageA(window, WM_GETICON, ICON_SMALL, 0), 0);
  // FormCreate ran: the folder is the test program's, ending in a delimiter.
  EXPECT_EQ(form->LauncherFolder(), LauncherFolderOf(ExecutablePath()));
  EXPECT_EQ(form->LauncherFolder().back(), '\\');
  EXPECT_EQ(form->Caption().find("x.x"), std::string::npos);
}

TEST_F(MainFormTest, BackgroundTilesAndTimerInTheirPlaces) {
  auto* image = dynamic_cast<TImage*>(form->FindComponent("Image1"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width(), 750);
  EXPECT_EQ(image->Height(), 510);
  EXPECT_EQ(image->Picture().Graphic()->Width(), 750);
  ASSERT_NE(dynamic_cast<TTeDivider*>(form->FindComponent("TeDivider1")), nullptr);

  // The tiles are listed in their expected component order; the loop checks each position and the
  // order together.
  struct Place {
    const char* name;
    int left, top;
  } const places[] = {{"iFAS", 534, 301}, {"iTRM", 277, 101}, {"iPEL", 10, 101},
                      {"iORV", 534, 101}, {"iQUO", 10, 301},  {"iZEN", 277, 301}};
  // Every tile's OnClick is compared with this one binding of iPELClick, so all six must share the
  // one handler.
  const auto click = TNotifyEvent::Bind<&TfMain::iPELClick>(form);
  // Starting at -1 lets the first tile pass with any index from 0 up; each later tile must have a
  // strictly higher index.
  int previousIndex = -1;
  for (const Place& place : places) {
    auto* tile = dynamic_cast<TImage*>(form->FindComponent(place.name));
    ASSERT_NE(tile, nullptr) << place.name;
    EXPECT_EQ(tile->Left(), place.left);
    EXPECT_EQ(tile->Top(), place.top);
    EXPECT_EQ(tile->Width(), 200);
    EXPECT_EQ(tile->Height(), 200);
    EXPECT_TRUE(tile->Stretch());
    EXPECT_EQ(tile->Cursor(), crHandPoint);
    EXPECT_EQ(tile->OnClick, click) << place.name;  // one handler for all six
    EXPECT_EQ(tile->Picture().Graphic()->Width(), 200);
    EXPECT_GT(tile->ComponentIndex(), previousIndex) << "z-order of " << place.name;
    previousIndex = tile->ComponentIndex();
  }
  auto* timer = dynamic_cast<TTimer*>(form->FindComponent("tAnimation"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Interval(), 100u);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->OnTimer, TNotifyEvent::Bind<&TfMain::tAnimationTimer>(form));
}

// The block of the text description between "object <name>" and its end.
std::string ObjectBlock(const std::string& text, const std::string& name) {
  // The two-space indent and the trailing colon match only a direct child of the form, and
  // "TeDivider1" cannot match a "TeDivider10".
  const std::size_t start = text.find("  object " + name + ":");
  if (start == std::string::npos) return {};
  // Deeper objects end with more indent, so this finds the block's own end. For "  object A: T\n
  // X = 1\n  end" the result is "  object A: T\n    X = 1\n", keeping the last newline. It returns
  // empty when either marker is missing.
  const std::size_t end = text.find("\n  end", start);
  return end == std::string::npos ? std::string() : text.substr(start, end + 1 - start);
}

TEST_F(MainFormTest, TheDividerWritesBackItsStoredValues) {
  auto* divider = dynamic_cast<TTeDivider*>(form->FindComponent("TeDivider1"));
  ASSERT_NE(divider, nullptr);
  EXPECT_EQ(divider->BoundsRect(), Rect(0, 0, 744, 30));
  EXPECT_EQ(divider->Align(), TAlign::alTop);
  EXPECT_EQ(divider->Orientation(), TTeDividerOrientation::sdHorizontal);
  EXPECT_EQ(divider->ThemeObject(), "Divider");
  EXPECT_FALSE(divider->TranparentPicture());
  EXPECT_EQ(divider->Color(), clBtnFace);
  EXPECT_FALSE(divider->ParentColor());
  EXPECT_EQ(divider->Space(), 0);
  EXPECT_EQ(divider->GetPicture(), nullptr);

  TMemoryStream stream;
  WriteComponentToStream(stream, *form, TDescriptionFormat::dfText);
  const std::string text(reinterpret_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
  const std::string block = ObjectBlock(text, "TeDivider1");
  // rfind at position 0 is a starts-with test: the block must open with the object's header line.
  ASSERT_EQ(block.rfind("  object TeDivider1: TTeDivider\n", 0), 0u) << block;
  for (const char* line : {"Left = 0", "Top = 0", "Width = 744", "Height = 30", "ThemeObject = 'Divider'",
                           "TranparentPicture = False", "Color = clBtnFace", "ParentColor = False", "Space = 0"}) {
    // Each property is searched as a whole line at the four-space indent, so "Width = 744" cannot
    // match inside a longer value.
    EXPECT_NE(block.find(std::string("\n    ") + line + "\n"), std::string::npos) << line << " in\n" << block;
  }
  // Their creation values: not written.
  for (const char* name : {"Align =", "AutoSize =", "Orientation =", "Transparent =", "Version_Extra ="}) {
    EXPECT_EQ(block.find(std::string("\n    ") + name), std::string::npos) << name << " in\n" << block;
  }
}

// The form is shown and its painting flushed. The top 744 x 30 strip of the client is then
// compared with the same strip of the background bitmap; zero differing pixels means the divider
// leaves the picture showing.
TEST_F(MainFormTest, TheBackgroundPictureStillShowsWhereTheDividerLies) {
  auto* image = dynamic_cast<TImage*>(form->FindComponent("Image1"));
  ASSERT_NE(image, nullptr);
  auto* background = dynamic_cast<TBitmap*>(image->Picture().Graphic());
  ASSERT_NE(background, nullptr);
  form->Show();
  testing::Flush(form->Handle());
  const auto client = testing::TPixels::Client(form->Handle());
  const auto picture = testing::TPixels::FromDC(background->Canvas().Handle(), 0, 0, 744, 30);
  EXPECT_EQ(testing::CountDifferent(client, picture, Rect(0, 0, 744, 30)), 0);
}

TEST_F(MainFormTest, ThemeEngineAndListWithTheirStoredValuesBeforeTheDivider) {
  auto* engine = dynamic_cast<TTeThemeEngine*>(form->FindComponent("TeThemeEngine1"));
  auto* list = dynamic_cast<TTeThemeList*>(form->FindComponent("TeThemeList1"));
  ASSERT_NE(engine, nullptr);
  ASSERT_NE(list, nullptr);
  // Component order must be engine, then list, then divider.
  EXPECT_LT(engine->ComponentIndex(), list->ComponentIndex());
  EXPECT_LT(list->ComponentIndex(), form->FindComponent("TeDivider1")->ComponentIndex());
  EXPECT_EQ(engine->DeltaHue(), 0);
  EXPECT_EQ(engine->DeltaBrightness(), 0);
  EXPECT_EQ(engine->ThemeList(), list);
  EXPECT_EQ(engine->ThemeIndex(), 0);
  EXPECT_EQ(engine->ThemeBuilding(), "No theme");
  EXPECT_EQ(engine->Version(), "7.02");
  // One item, the launcher's own stored theme, made current at load.
  ASSERT_EQ(list->Themes().Count(), 1);
  EXPECT_EQ(list->Themes().Items(0)->Tag(), 0);
  EXPECT_EQ(list->Themes().Items(0)->ThemeStore(), "RevUdavi");
  const std::unique_ptr<TteTheme> stored = list->Themes().Items(0)->CreateTheme();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Name(), "RevUdavi");
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_EQ(CurrentTheme()->Name(), "RevUdavi");
  // An index of 0 or more means the engine is registered among the theme manager's clients.
  EXPECT_GE(ThemeManager().Clients().IndexOf(*engine), 0);
}

TEST_F(MainFormTest, ATileFreedInTheMiddleOfItsPulseLeavesThePulseList) {
  // A tile of its own, so that the click starts no tool.
  auto* tile = new TImage(form);
  tile->SetName("iExtra");
  tile->SetBounds(300, 20, 100, 100);
  tile->SetParent(form);
  tile->OnClick = TNotifyEvent::Bind<&TfMain::iPELClick>(form);
  form->Show();
  // The click starts a pulse on the tile, and two manual ticks run it. The test then checks that
  // exactly one record exists and that it refers to this tile.
  tile->Click();
  form->tAnimationTimer(nullptr);
  form->tAnimationTimer(nullptr);
  ASSERT_EQ(form->Pulses().Records().size(), 1u);
  ASSERT_EQ(form->Pulses().Records()[0].Control, tile);
  EXPECT_EQ(tile->Width(), 100);  // grown back after the second tick

  // Deleting the tile must clear its record's Control rather than leave it pointing at freed
  // memory.
  delete tile;
  for (const TTilePulse& record : form->Pulses().Records()) EXPECT_EQ(record.Control, nullptr);
  // The pulse goes on without it.
  for (int tick = 0; tick < 12; ++tick) form->tAnimationTimer(nullptr);
  // A null result shows the form's component list dropped the freed tile as well.
  EXPECT_EQ(form->FindComponent("iExtra"), nullptr);
}

}  // namespace
}  // namespace kestrune
