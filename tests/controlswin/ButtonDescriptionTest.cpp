// The clickable controls read from a form description: their values, a Kind
// whose caption is already given, a State read without a click, a latched
// group, and out-of-range or odd values that must not crash or overflow.
#include <gtest/gtest.h>

#include <string>

#include "controls/win/ButtonClasses.h"
#include "controls/win/TeButton.h"
#include "controls/win/TeCheckBox.h"
#include "controls/win/TeRadioButton.h"
#include "controls/win/TeSpeedButton.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/win/DescribedForm.h"

namespace kestrune {
namespace {

class ButtonDescriptionTest : public ::testing::Test, public testing::TDescribedForm {
protected:
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterButtonClasses();
  }
};

TEST_F(ButtonDescriptionTest, ValuesAsWritten) {
  testing::TClicks clicks;
  Read(
      "  object TeButton1: TTeButton\n"
      "    Caption = 'Go &ahead'\n"
      "    Kind = bkYes\n"
      "    ModalResult = 9\n"
      "    Spacing = 7\n"
      "    Layout = blGlyphTop\n"
      "  end\n"
      "  object TeCheckBox1: TTeCheckBox\n"
      "    Caption = 'Check'\n"
      "    State = kcbsMixed\n"
      "    AllowGrayed = True\n"
      "  end\n"
      "  object TeRadioButton1: TTeRadioButton\n"
      "    Checked = True\n"
      "  end\n"
      "  object TeSpeedButton1: TTeSpeedButton\n"
      "    GroupIndex = 2\n"
      "    Down = True\n"
      "  end\n");
  auto* button = Find<TTeButton>("TeButton1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Caption(), u"Go &ahead");  // given while loading: kept
  EXPECT_TRUE(button->Default());
  EXPECT_EQ(button->Layout(), TTeButtonLayout::blGlyphTop);
  EXPECT_EQ(button->Spacing(), 7);
  auto* box = Find<TTeCheckBox>("TeCheckBox1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->State(), TTeCheckBoxState::kcbsMixed);
  EXPECT_TRUE(box->AllowGrayed());
  auto* radio = Find<TTeRadioButton>("TeRadioButton1");
  ASSERT_NE(radio, nullptr);
  EXPECT_TRUE(radio->Checked());
  auto* speed = Find<TTeSpeedButton>("TeSpeedButton1");
  ASSERT_NE(speed, nullptr);
  EXPECT_TRUE(speed->Down());
  EXPECT_EQ(speed->ButtonState(), TTeSpeedState::Latched);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ButtonDescriptionTest, OutOfRangeValuesStayHarmless) {
  Read(
      "  object TeButton1: TTeButton\n"
      "    Caption = '&'\n"
      "    NumGlyphs = 2147483647\n"
      "    Spacing = -2147483648\n"
      "    WordWrap = True\n"
      "  end\n"
      "  object TeSpeedButton1: TTeSpeedButton\n"
      "    Caption = 'x'\n"
      "    Margin = 2147483647\n"
      "    Spacing = -2147483648\n"
      "  end\n"
      "  object TeCheckBox1: TTeCheckBox\n"
      "    Caption = 'a&&b'\n"
      "    Spacing = 2147483647\n"
      "    AutoSize = True\n"
      "  end\n");
  auto* button = Find<TTeButton>("TeButton1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->NumGlyphs(), 4);
  EXPECT_EQ(Find<TTeCheckBox>("TeCheckBox1")->Width(), kMaxAutoWidth);
  form.Show();
  for (const char* name : {"TeButton1", "TeCheckBox1"}) {
    auto* control = Find<TTeControl>(name);
    ASSERT_NE(control, nullptr);
    testing::PaintIntoMemory(*control);
  }
  form.Repaint();
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
