// The clickable controls as the two code-drawn themes, the launcher's theme,
// a skin made here, the platform's own look (the test prefix's visual style)
// and the classic look (a child run with that style off) paint them, state
// by state, compared with committed sheets (tests/controlswin/golden). No
// captions: the sheets show the faces, marks and glyph cells alone, free of
// the fonts at hand. KESTRUNE_UPDATE_GOLDEN=1 writes the sheet; a
// missing sheet fails, and a mismatch writes the actual sheet and a
// difference picture into the build folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controls/win/TeButton.h"
#include "controls/win/TeCheckBox.h"
#include "controls/win/TeRadioButton.h"
#include "controls/win/TeSpeedButton.h"
#include "engine/CustomTheme.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeEngineWin.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/Messages.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "platform/PlatformBinding.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/GoldenSheet.h"
#include "tests/support/PngFile.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "tests/support/win/VisualStyleSettings.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/SkinSource.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune {
namespace {

using testing::GlyphStrip;
using testing::PaintIntoMemory;
using testing::TPixels;
using testing::TRgbPicture;

constexpr int kCell = 100, kRow = 35, kColumns = 4, kRowsPerTheme = 4;

class ButtonSheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::PrepareForm(form, 120, 85);
    button = new TTeButton(&form);
    button->SetParent(&form);
    button->SetBounds(0, 0, 75, 25);
    button->SetFXEnabled(false);
    button->SetTabStop(false);
    box = new TTeCheckBox(&form);
    box->SetParent(&form);
    box->SetBounds(0, 30, 98, 20);
    box->SetTabStop(false);
    box->SetAllowGrayed(true);
    radio = new TTeRadioButton(&form);
    radio->SetParent(&form);
    radio->SetBounds(0, 60, 98, 20);
    radio->SetTabStop(false);
    speed = new TTeSpeedButton(&form);
    speed->SetParent(&form);
    speed->SetBounds(80, 0, 29, 29);
    speed->SetGlyph(*GlyphStrip(64, 16, {clRed, clLime, clBlue, clYellow}));
    speed->SetGroupIndex(1);
    speed->SetAllowAllUp(true);
    form.Show();
    testing::Flush(form.Handle());
  }

  // A sheet of themes rows of three.
  void StartSheet(int themes) {
    sheet = {kCell * kColumns, kRow * kRowsPerTheme * themes, {}};
    sheet.Pixels.assign(static_cast<std::size_t>(sheet.Width) * sheet.Height, 0xFFFFFF);
  }

  // The sheet against tests/controlswin/golden/<name>.png: empty when they
  // match, else what differs ("written" when the sheet was rewritten).
  std::string GoldenDifferences(const std::string& name) {
    return testing::GoldenDifferences(sheet, "tests/controlswin/golden", name);
  }
  void CompareWithGolden(const std::string& name) {
    const std::string differences = GoldenDifferences(name);
    if (differences == "written") GTEST_SKIP() << "sheet written: " << name;
    EXPECT_EQ(differences, "");
  }

  void Put(const TPixels& p, int left, int top, int row, int column) {
    const int x0 = column * kCell, y0 = row * kRow;
    for (int y = 0; y < std::min(kRow, p.Height() - top); ++y) {
      for (int x = 0; x < std::min(kCell, p.Width() - left); ++x) {
        sheet.Pixels[static_cast<std::size_t>(y0 + y) * sheet.Width + x0 + x] = p.At(left + x, top + y);
      }
    }
  }
  void PutButton(int row, int column) { Put(PaintIntoMemory(*button), 0, 0, row, column); }
  void PutBox(int row, int column) { Put(PaintIntoMemory(*box), 0, 0, row, column); }
  void PutRadio(int row, int column) { Put(PaintIntoMemory(*radio), 0, 0, row, column); }
  void PutSpeed(int row, int column) { Put(PaintIntoMemory(form, 120, 60), 80, 0, row, column); }

  // One theme's four rows from row first: button normal, hot, pressed,
  // disabled; check box unchecked, checked, mixed, checked and disabled;
  // speed button up, hot, latched, disabled; radio button unchecked,
  // checked, and both disabled.
  void DrawRows(int first) {
    button->Perform(CM_MOUSELEAVE);
    PutButton(first, 0);
    button->Perform(CM_MOUSEENTER);
    PutButton(first, 1);
    ::PostMessageA(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    testing::Flush(form.Handle());
    PutButton(first, 2);
    ::PostMessageA(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));
    testing::Flush(form.Handle());
    // The press took the focus: the next theme's row starts unfocused too.
    ::SetFocus(form.Handle());
    testing::Flush(form.Handle());
    button->Perform(CM_MOUSELEAVE);
    button->SetEnabled(false);
    PutButton(first, 3);
    button->SetEnabled(true);

    // The pointer may rest over the box: its marks are drawn not hot.
    box->Perform(CM_MOUSELEAVE);
    const TTeCheckBoxState states[] = {TTeCheckBoxState::kcbsUnChecked, TTeCheckBoxState::kcbsChecked,
                                       TTeCheckBoxState::kcbsMixed};
    for (int i = 0; i < 3; ++i) {
      box->SetState(states[i]);
      PutBox(first + 1, i);
    }
    box->SetState(TTeCheckBoxState::kcbsChecked);
    box->SetEnabled(false);
    PutBox(first + 1, 3);
    box->SetEnabled(true);

    speed->Perform(CM_MOUSELEAVE);
    PutSpeed(first + 2, 0);
    speed->Perform(CM_MOUSEENTER);
    PutSpeed(first + 2, 1);
    speed->Perform(CM_MOUSELEAVE);
    speed->SetDown(true);
    PutSpeed(first + 2, 2);
    speed->SetDown(false);
    speed->SetEnabled(false);
    PutSpeed(first + 2, 3);
    speed->SetEnabled(true);

    radio->Perform(CM_MOUSELEAVE);
    for (int i = 0; i < 4; ++i) {
      radio->SetChecked(i % 2 == 1);
      radio->SetEnabled(i < 2);
      PutRadio(first + 3, i);
    }
    radio->SetEnabled(true);
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeButton* button = nullptr;
  TTeCheckBox* box = nullptr;
  TTeSpeedButton* speed = nullptr;
  TTeRadioButton* radio = nullptr;
  TRgbPicture sheet;
};

TEST_F(ButtonSheetTest, FlatAndOfficeXPLooksMatchTheCommittedSheet) {
  StartSheet(2);
  SetCurrentTheme(CreateTheme<TTeFlatTheme>());
  DrawRows(0);
  SetCurrentTheme(CreateTheme<TTeOfficeXPTheme>());
  DrawRows(kRowsPerTheme);
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
  CompareWithGolden("buttons-flat");
}

TEST_F(ButtonSheetTest, TheLaunchersThemeAndThePlatformsLookMatchTheCommittedSheet) {
  StartSheet(2);
  auto theme = testing::RevUdaviTheme();
  ASSERT_NE(theme, nullptr);
  SetCurrentTheme(std::move(theme));
  DrawRows(0);
  RemoveCurrentTheme();
  DrawRows(kRowsPerTheme);
  EXPECT_TRUE(errors.messages.empty());
  CompareWithGolden("buttons-revudavi-platform");
}

// A skin of flat colours for each state: "Button" (its "Face"),
// "Checkbox" and "RadioButton" (13 x 13 marks), "SpeedButton" (its "FlatFace") and the
// "ControlBar" the skin's tool-bar objects need.
std::unique_ptr<TTeSkinFile> ButtonTestSkin() {
  TSeSkinSource skin;
  skin.SetSkinName("Buttons");
  const auto add = [&skin](const std::string& name) -> TSeSkinObject& {
    auto object = std::make_unique<TSeSkinObject>(nullptr);
    object->SetName(name);
    object->SetBounds({0, 0, 40, 20});
    object->SetColor(clNone);
    return skin.AddObject(std::move(object));
  };
  const auto addFace = [](TSeSkinObject& parent, const std::string& name, TRect bounds, TColor normal, TColor hot,
                          TColor pressed, TColor focused, TColor disabled) {
    auto face = std::make_unique<TSeColorButtonObject>(nullptr);
    face->SetName(name);
    face->SetBounds(bounds);
    face->SetColor(normal);
    face->SetHotColor(hot);
    face->SetPressedColor(pressed);
    face->SetFocusedColor(focused);
    face->SetDisabledColor(disabled);
    parent.AddChild(std::move(face));
  };
  addFace(add("Button"), "Face", {0, 0, 40, 20}, 0xC0A080, 0xF0C0A0, 0x804020, 0xE0B090, 0xB0B0B0);
  TSeSkinObject& box = add("Checkbox");
  addFace(box, "Checked", {0, 0, 13, 13}, 0x00A000, 0x40E040, 0x006000, 0x00A000, 0x90B090);
  addFace(box, "Unchecked", {0, 0, 13, 13}, 0x0000A0, 0x4040E0, 0x000060, 0x0000A0, 0x9090B0);
  addFace(box, "Mixed", {0, 0, 13, 13}, 0x00A0A0, 0x40E0E0, 0x006060, 0x00A0A0, 0x90B0B0);
  TSeSkinObject& radio = add("RadioButton");
  addFace(radio, "Checked", {0, 0, 13, 13}, 0xA000A0, 0xE040E0, 0x600060, 0xA000A0, 0xB090B0);
  addFace(radio, "Unchecked", {0, 0, 13, 13}, 0xA0A000, 0xE0E040, 0x606000, 0xA0A000, 0xB0B090);
  addFace(add("SpeedButton"), "FlatFace", {0, 0, 29, 29}, 0x606060, 0xA0E0E0, 0x204080, 0x606060, 0xC0C0C0);
  add("ControlBar").SetColor(0x808000);
  TMemoryStream stream;
  skin.SaveToStream(stream, TSeSkinFilterMaxCompression::Instance());
  stream.SetPosition(0);
  auto theme = CreateTheme<TTeSkinFile>();
  theme->LoadFromStream(stream);
  return theme;
}

TEST_F(ButtonSheetTest, ASkinMadeInTheTestMatchesTheCommittedSheet) {
  StartSheet(1);
  StartThemeEngine();
  RegisterSkinFileTheme();
  SetCurrentTheme(ButtonTestSkin());
  ASSERT_TRUE(HasButton(TteButtonSubclass::kbscPushButton, "default", nullptr));
  ASSERT_TRUE(HasCheckBox(TteCheckBoxSubclass::kcscCheckBox, "default", nullptr));
  ASSERT_TRUE(HasCheckBox(TteCheckBoxSubclass::kcscRadioButton, "default", nullptr));
  ASSERT_TRUE(HasToolBar(1, "default", nullptr));
  DrawRows(0);
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
  CompareWithGolden("buttons-skin");
}

constexpr const char* kClassicReport = "KESTRUNE_BUTTON_SHEET_CLASSIC_REPORT";

// Run as a child with the prefix's visual style off: writes "ok", or what
// differed from the classic sheet.
TEST_F(ButtonSheetTest, ChildWithoutVisualStyle) {
  const char* report = std::getenv(kClassicReport);
  if (!report) GTEST_SKIP() << "run by TheClassicLookMatchesTheCommittedSheet";
  std::ofstream out(report);
  RemoveCurrentTheme();
  if (PlatformBinding().StylesActive()) {
    out << "a visual style is still in force";
    return;
  }
  StartSheet(1);
  DrawRows(0);
  const std::string differences = GoldenDifferences("buttons-classic");
  out << (differences.empty() ? std::string("ok") : differences);
  if (!errors.messages.empty()) out << "; errors: " << errors.messages.front();
}

TEST(ButtonSheetClassic, TheClassicLookMatchesTheCommittedSheet) {
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "0");
  const std::string report = testing::RunSelfAsChild("ButtonSheetTest.ChildWithoutVisualStyle", kClassicReport);
  if (report == "written") GTEST_SKIP() << "sheet written: buttons-classic";
  EXPECT_EQ(report, "ok");
}

}  // namespace
}  // namespace kestrune
