// The clickable controls read from a form description: their values, a Kind
// whose caption is already given, a State read without a click, a latched
// group, and out-of-range or odd values that must not crash or overflow.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/win/ButtonClasses.h"
#include "controls/win/TeButton.h"
#include "controls/win/TeCheckBox.h"
#include "controls/win/TeRadioButton.h"
#include "controls/win/TeSpeedButton.h"
#include "engine/ThemeManager.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/ImageList.h"
#include "framework/win/Menus.h"
#include "framework/win/WinClasses.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/win/DescribedForm.h"

namespace kestrune {
namespace {

// The fixture adds TDescribedForm's Read, Find, form and errors to a gtest test.
class ButtonDescriptionTest : public ::testing::Test, public testing::TDescribedForm {
protected:
  // The classes are registered once per suite, before any description is read, so that objects can
  // be created by their class names.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterButtonClasses();
  }
};

// The caption written beside Kind bkYes stays as written, and Default is expected true. Down is
// kept because GroupIndex 2 lets the speed button latch, and IsDownStored is true since Down came
// from the description. An empty errors list means the reader reported nothing.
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
  // Find gives nullptr for a missing name. The ASSERT stops the test before that pointer is
  // dereferenced.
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
  EXPECT_TRUE(speed->IsDownStored());
  EXPECT_EQ(speed->ButtonState(), TTeSpeedState::Latched);
  EXPECT_TRUE(errors.messages.empty());
}

// The speed button takes its caption, Down and image index from Action1, so IsDownStored is false.
// The plain button keeps its own ImageIndex 2 but still takes the action's caption.
TEST_F(ButtonDescriptionTest, SpeedButtonMenusImagesAndAction) {
  Read(
      "  object ImageList1: TImageList\n"
      "  end\n"
      "  object PopupMenu1: TPopupMenu\n"
      "  end\n"
      "  object PopupMenu2: TPopupMenu\n"
      "  end\n"
      "  object ActionList1: TActionList\n"
      "    object Action1: TAction\n"
      "      Caption = 'Run'\n"
      "      Checked = True\n"
      "      ImageIndex = 3\n"
      "    end\n"
      "  end\n"
      "  object TeSpeedButton1: TTeSpeedButton\n"
      "    Action = Action1\n"
      "    DropDownMenu = PopupMenu1\n"
      "    ChevronMenu = PopupMenu2\n"
      "    MenuPosition = dmpRight\n"
      "    Images = ImageList1\n"
      "    ImageHotIndex = 4\n"
      "    ImageDisabledIndex = 5\n"
      "    NumGlyphs = 3\n"
      "    ShowGlyph = False\n"
      "  end\n"
      "  object TeButton1: TTeButton\n"
      "    Images = ImageList1\n"
      "    ImageIndex = 2\n"
      "    Action = Action1\n"
      "  end\n");
  auto* speed = Find<TTeSpeedButton>("TeSpeedButton1");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->DropDownMenu(), Find<TPopupMenu>("PopupMenu1"));
  EXPECT_EQ(speed->ChevronMenu(), Find<TPopupMenu>("PopupMenu2"));
  EXPECT_EQ(speed->MenuPosition(), TTeChevronPos::dmpRight);
  EXPECT_EQ(speed->Images(), Find<TImageList>("ImageList1"));
  EXPECT_EQ(speed->ImageHotIndex(), 4);
  EXPECT_EQ(speed->ImageDisabledIndex(), 5);
  EXPECT_EQ(speed->NumGlyphs(), 3);
  EXPECT_FALSE(speed->ShowGlyph());
  // From the action: its caption, checked state and image.
  EXPECT_EQ(speed->Caption(), u"Run");
  EXPECT_TRUE(speed->Down());
  EXPECT_FALSE(speed->IsDownStored());
  EXPECT_EQ(speed->ImageIndex(), 3);
  // A value of the button's own is kept while loading.
  auto* button = Find<TTeButton>("TeButton1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->ImageIndex(), 2);
  EXPECT_EQ(button->Caption(), u"Run");
  EXPECT_TRUE(errors.messages.empty());
}

// The recording theme is active only while reading. Bounds of (5, 6, 55, 36) instead of (100, 100,
// 20, 20) show that the theme's placement was applied after the position properties.
TEST_F(ButtonDescriptionTest, LoadingEndsWithTheThemesBounds) {
  SetCurrentTheme(std::make_unique<testing::TRecordingTheme>());
  // The object is named before the position: only the end of loading can
  // give the theme's bounds the last word.
  Read(
      "  object TeButton1: TTeButton\n"
      "    ThemeObject = 'placed'\n"
      "    Left = 100\n"
      "    Top = 100\n"
      "    Width = 20\n"
      "    Height = 20\n"
      "  end\n"
      "  object TeSpeedButton1: TTeSpeedButton\n"
      "    ThemeObject = 'placed'\n"
      "    Left = 100\n"
      "    Top = 100\n"
      "    Width = 20\n"
      "    Height = 20\n"
      "  end\n");
  RemoveCurrentTheme();
  for (const char* name : {"TeButton1", "TeSpeedButton1"}) {
    SCOPED_TRACE(name);
    auto* control = Find<TControl>(name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->BoundsRect(), Rect(5, 6, 55, 36));
  }
  EXPECT_TRUE(errors.messages.empty());
}

// Extreme counts are pulled into range: NumGlyphs becomes 4 on the button and 1 on the speed
// button. The auto-sized check box stops at kMaxAutoWidth despite a huge spacing. Showing,
// painting into memory and repainting must then finish without errors for captions of '&' and
// 'a&&b'.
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
      "    NumGlyphs = -2147483648\n"
      "    ImageIndex = 2147483647\n"
      "    ImageHotIndex = -2147483648\n"
      "  end\n"
      "  object TeCheckBox1: TTeCheckBox\n"
      "    Caption = 'a&&b'\n"
      "    Spacing = 2147483647\n"
      "    AutoSize = True\n"
      "  end\n");
  auto* button = Find<TTeButton>("TeButton1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->NumGlyphs(), 4);
  EXPECT_EQ(Find<TTeSpeedButton>("TeSpeedButton1")->NumGlyphs(), 1);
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
