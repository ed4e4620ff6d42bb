// The label, the panels, the notebook with its pages, the frame and the
// message settings read from a form description by their class names, with
// out-of-range values that must not crash.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "controls/win/PanelClasses.h"
#include "controls/win/TeFrame.h"
#include "controls/win/TeLabel.h"
#include "controls/win/TeNotebook.h"
#include "controls/win/TePage.h"
#include "controls/win/TePanel.h"
#include "controls/win/TeTransPanel.h"
#include "forms/win/TeMessage.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Edit.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tests/support/win/DescribedForm.h"

namespace kestrune {
namespace {

// The fixture adds TDescribedForm to the gtest base, and that is where Read, Find, form, errors
// and MessageSettings used by the cases below come from.
class PanelsDescriptionTest : public ::testing::Test, public testing::TDescribedForm {
protected:
  // gtest calls this once before the first case of the suite, so the core, window, panel and
  // message classes are all registered before any description is read by class name.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterPanelClasses();
    RegisterMessageClasses();
  }
};

TEST_F(PanelsDescriptionTest, ValuesAsWritten) {
  // Edit1 is there only so that the label's FocusControl = Edit1 has a control to name.
  Read(
      "  object Edit1: TEdit\n"
      "    Left = 100\n"
      "  end\n"
      "  object TeLabel1: TTeLabel\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 80\n"
      "    Height = 30\n"
      "    Caption = '&Name'\n"
      "    Alignment = taCenter\n"
      "    Layout = tlBottom\n"
      "    AutoSize = False\n"
      "    FocusControl = Edit1\n"
      "    ShowGlyph = True\n"
      "    GlyphThemeObject = 'Check'\n"
      "    GlyphSpace = 9\n"
      "    ThemeObject = 'Caption'\n"
      "  end\n"
      "  object TePanel1: TTePanel\n"
      "    ThemeObject = 'Blue'\n"
      "    BevelOuter = bvLowered\n"
      "  end\n"
      "  object TeTransPanel1: TTeTransPanel\n"
      "    Alignment = taLeftJustify\n"
      "    Locked = True\n"
      "  end\n"
      "  object TeNotebook1: TTeNotebook\n"
      "    PageIndex = 1\n"
      "    object TePage1: TTePage\n"
      "      Caption = 'First'\n"
      "    end\n"
      "    object TePage2: TTePage\n"
      "      Caption = 'Second'\n"
      "    end\n"
      "  end\n"
      "  object TeFrame1: TTeFrame\n"
      "    ThemeObject = 'Frame'\n"
      "  end\n"
      "  object TeMessage1: TTeMessage\n"
      "    BorderIcons = [kbiClose]\n"
      "    MessageFont.Height = -16\n"
      "    Position = poMainFormCenter\n"
      "    ShowHints = True\n"
      "    Global = True\n"
      "  end\n");
  auto* label = Find<TTeLabel>("TeLabel1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), u"&Name");
  EXPECT_EQ(label->Alignment(), TAlignment::taCenter);
  EXPECT_EQ(label->Layout(), TTextLayout::tlBottom);
  EXPECT_FALSE(label->AutoSize());
  // With AutoSize = False the written bounds stand: Left 8 and Width 80 give a right edge of 88,
  // and Top 8 and Height 30 give a bottom edge of 38.
  EXPECT_EQ(label->BoundsRect(), Rect(8, 8, 88, 38));
  EXPECT_EQ(label->FocusControl(), Find<TEdit>("Edit1"));
  EXPECT_EQ(label->GlyphThemeObject(), "Check");
  EXPECT_EQ(label->GlyphSpace(), 9);
  EXPECT_EQ(label->ThemeObject(), "Caption");
  auto* panel = Find<TTePanel>("TePanel1");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->ThemeObject(), "Blue");
  EXPECT_EQ(panel->Kind(), 1);
  auto* see = Find<TTeTransPanel>("TeTransPanel1");
  ASSERT_NE(see, nullptr);
  EXPECT_EQ(see->Alignment(), TAlignment::taLeftJustify);
  EXPECT_TRUE(see->Locked());
  // The description gives TeTransPanel1 no BevelOuter, so this checks the value the see-through
  // panel has when nothing is written.
  EXPECT_EQ(see->BevelOuter(), TPanelBevel::bvNone);
  auto* notebook = Find<TTeNotebook>("TeNotebook1");
  ASSERT_NE(notebook, nullptr);
  // This is an ASSERT so that the case stops before Page(1) is asked for on a notebook that read
  // fewer than two pages.
  ASSERT_EQ(notebook->PageCount(), 2);
  EXPECT_EQ(notebook->PageIndex(), 1);
  // PageIndex counts from zero, so 1 picks TePage2, and its caption 'Second' is what ActivePage
  // reports.
  EXPECT_EQ(notebook->Page(1), Find<TTePage>("TePage2"));
  EXPECT_EQ(notebook->ActivePage(), "Second");
  EXPECT_EQ(Find<TTeFrame>("TeFrame1")->ThemeObject(), "Frame");
  auto* message = Find<TTeMessage>("TeMessage1");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->BorderIcons(), TTeBorderIcons{TTeBorderIcon::kbiClose});
  EXPECT_EQ(message->MessageFont().Height(), -16);
  EXPECT_EQ(message->Position(), TPosition::poMainFormCenter);
  EXPECT_TRUE(message->ShowHints());
  // Global = True is checked only here: the shared message settings must be this very object.
  EXPECT_EQ(&MessageSettings(), message);
  // Every value above is in range, so reading the whole description must leave no message in
  // errors.
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PanelsDescriptionTest, OutOfRangeValuesStayHarmless) {
  // Left sits 47 below INT_MAX (2147483647 - 2147483600), so any width over 47 pushes Left + Width
  // past the int range. GlyphSpace is INT_MAX itself.
  Read(
      "  object TeLabel1: TTeLabel\n"
      "    Left = 2147483600\n"
      "    Caption = 'Far away'\n"
      "    GlyphSpace = 2147483647\n"
      "    ShowGlyph = True\n"
      "    GlyphThemeObject = 'default'\n"
      "    Alignment = taRightJustify\n"
      "  end\n"
      "  object TeNotebook1: TTeNotebook\n"
      "    PageIndex = 99\n"
      "  end\n");
  auto* label = Find<TTeLabel>("TeLabel1");
  ASSERT_NE(label, nullptr);
  // Only non-negative sizes are required here, not exact ones, because the far-off values leave no
  // single right answer.
  EXPECT_GE(label->Width(), 0);
  EXPECT_GE(label->Height(), 0);
  // PageIndex 99 is written for a notebook with no pages, and it reads back as -1.
  EXPECT_EQ(Find<TTeNotebook>("TeNotebook1")->PageIndex(), -1);
  // Showing and hiding puts the far-off values on a real window; the case passes as long as both
  // calls return.
  form.Show();
  form.Hide();
}

}  // namespace
}  // namespace kestrune
