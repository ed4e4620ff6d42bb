// The clickable controls as the two code-drawn themes, the launcher's theme
// and the platform's own look (the test prefix's) paint them, state by
// state, compared with committed sheets (tests/controlswin/golden). No
// captions: the sheets show the faces, marks and glyph cells alone, free of
// the fonts at hand. KESTRUNE_UPDATE_GOLDEN=1 writes the sheet; a
// missing sheet fails, and a mismatch writes the actual sheet and a
// difference picture into the build folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controls/win/TeButton.h"
#include "controls/win/TeCheckBox.h"
#include "controls/win/TeSpeedButton.h"
#include "engine/CustomTheme.h"
#include "engine/ThemeManager.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/PngFile.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

using testing::GlyphStrip;
using testing::PaintIntoMemory;
using testing::TPixels;
using testing::TRgbPicture;

constexpr int kCell = 100, kRow = 35, kColumns = 4, kRowsPerTheme = 3;

std::string UnderWine(const std::string& unixPath) {
  std::string path = unixPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

class ButtonSheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::PrepareForm(form, 120, 60);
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

  // The sheet against tests/controlswin/golden/<name>.png.
  void CompareWithGolden(const std::string& name) {
    const std::string golden =
        UnderWine(std::string(KESTRUNE_SOURCE_DIR) + "/tests/controlswin/golden/" + name + ".png");
    if (std::getenv("KESTRUNE_UPDATE_GOLDEN")) {
      ASSERT_TRUE(testing::WritePng(golden, sheet));
      GTEST_SKIP() << "sheet written: " << golden;
    }
    const std::optional<TRgbPicture> expected = testing::ReadPng(golden);
    ASSERT_TRUE(expected.has_value()) << "no committed sheet " << golden;
    ASSERT_EQ(expected->Width, sheet.Width);
    ASSERT_EQ(expected->Height, sheet.Height);
    TRgbPicture difference{sheet.Width, sheet.Height, {}};
    int differences = 0;
    for (int y = 0; y < sheet.Height; ++y) {
      for (int x = 0; x < sheet.Width; ++x) {
        const bool same = sheet.At(x, y) == expected->At(x, y);
        differences += same ? 0 : 1;
        difference.Pixels.push_back(same ? 0xFFFFFF : 0xFF0000);
      }
    }
    if (differences > 0) {
      const std::string out = UnderWine(std::string(KESTRUNE_BINARY_DIR) + "/" + name + "-");
      testing::WritePng(out + "actual.png", sheet);
      testing::WritePng(out + "difference.png", difference);
    }
    EXPECT_EQ(differences, 0) << "actual and difference written into " << KESTRUNE_BINARY_DIR;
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
  void PutSpeed(int row, int column) { Put(PaintIntoMemory(form, 120, 60), 80, 0, row, column); }

  // One theme's three rows from row first: button normal, hot, pressed,
  // disabled; check box unchecked, checked, mixed, checked and disabled;
  // speed button up, hot, latched, disabled.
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
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeButton* button = nullptr;
  TTeCheckBox* box = nullptr;
  TTeSpeedButton* speed = nullptr;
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

}  // namespace
}  // namespace kestrune
