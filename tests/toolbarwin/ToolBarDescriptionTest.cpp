// The tool bar family through a description: written as text and read
// back, every property as it was set, the children in their places, the
// panel's button found again, values equal to a creation value kept (a
// ButtonWidth a resize would otherwise replace, a large button's glyph back
// at the left); and a description that names them read from text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "controls/win/ButtonClasses.h"
#include "controls/win/ExtraClasses.h"
#include "controls/win/PanelClasses.h"
#include "controls/win/TeOutlookBarButton.h"
#include "controls/win/TeOutlookBarPanel.h"
#include "controls/win/TeSpeedButton.h"
#include "controls/win/TeSpeedContainer.h"
#include "controls/win/TeSpeedDivider.h"
#include "controls/win/TeSpeedSpace.h"
#include "controls/win/TeToolBar.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tests/support/GeometryPrint.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/DescribedForm.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// Each test calls this before building or reading a description.
void RegisterAll() {
  RegisterCoreClasses();
  RegisterWinClasses();
  RegisterButtonClasses();
  RegisterPanelClasses();
  RegisterExtraClasses();
}

// The control gets the form as owner, then its name, then its bounds, and last its parent.
template <typename T>
T* Make(TForm& form, TWinControl& parent, const char* name, const TRect& bounds) {
  auto* control = new T(&form);
  control->SetName(name);
  control->SetBoundsRect(bounds);
  control->SetParent(&parent);
  return control;
}

TEST(ToolBarDescription, RoundTrip) {
  RegisterAll();
  testing::TApplicationErrors errors;
  TForm form(nullptr);
  form.SetName("fBars");
  form.SetBounds(0, 0, 400, 300);
  auto* bar = Make<TTeToolBar>(form, form, "Bar1", Rect(0, 0, 300, 40));
  bar->SetBorderWidth(2);
  bar->SetDividerWidth(5);
  bar->SetThemeObject("Strip");
  // Equal to its creation value, unlike the 40 its sizing gave it.
  bar->SetButtonWidth(29);
  auto* speed = Make<TTeSpeedButton>(form, *bar, "Speed1", Rect(0, 0, 23, 23));
  // The lefts 0, 1 and 2 set the order in which the bar lines up the speed button, divider and
  // space.
  Make<TTeSpeedDivider>(form, *bar, "Divider1", Rect(1, 0, 8, 20))->SetThemeObject("Line");
  Make<TTeSpeedSpace>(form, *bar, "Space1", Rect(2, 0, 12, 20));
  auto* container = Make<TTeSpeedContainer>(form, form, "Holder1", Rect(0, 50, 200, 90));
  container->SetThemeObject("Holder");
  auto* panel = Make<TTeOutlookBarPanel>(form, form, "Shortcuts1", Rect(0, 100, 120, 280));
  auto* big = Make<TTeOutlookBarButton>(form, *panel, "Big1", Rect(10, 10, 74, 74));
  auto* plain = Make<TTeOutlookBarButton>(form, *panel, "Big2", Rect(10, 80, 74, 144));
  plain->SetLayout(TTeButtonLayout::blGlyphLeft);
  // Big1 keeps its creation layout, and the panel refers to it; both are checked after reading.
  panel->SetButton(big);
  // The place the bar gave the button is kept, not the 23 x 23 asked for, to compare with the
  // read-back copy.
  const TRect speedPlaced = speed->BoundsRect();
  ASSERT_EQ(speedPlaced.Height(), 32);

  TMemoryStream out;
  WriteComponentToStream(out, form, TDescriptionFormat::dfText);
  // The whole stream as text, so single properties can be searched for.
  const std::string text(reinterpret_cast<const char*>(out.Memory()), static_cast<std::size_t>(out.Size()));
  EXPECT_NE(text.find("ButtonWidth = 29"), std::string::npos) << text;
  EXPECT_NE(text.find("Layout = blGlyphLeft"), std::string::npos) << text;
  // Creation values are not written.
  EXPECT_EQ(text.find("ButtonAutoSize"), std::string::npos) << text;
  // Big1's layout is its creation value blGlyphTop, so its absence shows that the value was left
  // out.
  EXPECT_EQ(text.find("blGlyphTop"), std::string::npos) << text;

  TForm back(nullptr);
  // Writing left the position at the end; reading starts from the front.
  out.SetPosition(0);
  ReadForm(back, out);
  auto* bar2 = dynamic_cast<TTeToolBar*>(back.FindComponent("Bar1"));
  ASSERT_NE(bar2, nullptr);
  EXPECT_EQ(bar2->BorderWidth(), 2);
  EXPECT_EQ(bar2->DividerWidth(), 5);
  EXPECT_EQ(bar2->ButtonWidth(), 29);
  // ButtonAutoSize was not written, so its true comes from creation.
  EXPECT_TRUE(bar2->ButtonAutoSize());
  EXPECT_EQ(bar2->ThemeObject(), "Strip");
  EXPECT_EQ(bar2->BoundsRect(), Rect(0, 0, 300, 40));
  auto* speed2 = dynamic_cast<TTeSpeedButton*>(back.FindComponent("Speed1"));
  ASSERT_NE(speed2, nullptr);
  EXPECT_EQ(speed2->Parent(), bar2);
  EXPECT_EQ(speed2->BoundsRect(), speedPlaced);
  auto* divider2 = dynamic_cast<TTeSpeedDivider*>(back.FindComponent("Divider1"));
  ASSERT_NE(divider2, nullptr);
  EXPECT_EQ(divider2->ThemeObject(), "Line");
  // DividerWidth 5 replaces the 7 given at creation (left 1, right 8).
  EXPECT_EQ(divider2->Width(), 5);
  ASSERT_NE(dynamic_cast<TTeSpeedSpace*>(back.FindComponent("Space1")), nullptr);
  auto* container2 = dynamic_cast<TTeSpeedContainer*>(back.FindComponent("Holder1"));
  ASSERT_NE(container2, nullptr);
  EXPECT_EQ(container2->ThemeObject(), "Holder");
  auto* panel2 = dynamic_cast<TTeOutlookBarPanel*>(back.FindComponent("Shortcuts1"));
  ASSERT_NE(panel2, nullptr);
  auto* big2 = dynamic_cast<TTeOutlookBarButton*>(back.FindComponent("Big1"));
  ASSERT_NE(big2, nullptr);
  // The panel's reference is resolved by name to the new Big1.
  EXPECT_EQ(panel2->Button(), big2);
  EXPECT_EQ(big2->Layout(), TTeButtonLayout::blGlyphTop);
  auto* plain2 = dynamic_cast<TTeOutlookBarButton*>(back.FindComponent("Big2"));
  ASSERT_NE(plain2, nullptr);
  EXPECT_EQ(plain2->Layout(), TTeButtonLayout::blGlyphLeft);

  // The button's going clears the panel's reference.
  delete big2;
  EXPECT_EQ(panel2->Button(), nullptr);
  // No application error was recorded through the writing, reading and deleting.
  EXPECT_TRUE(errors.messages.empty());
}

TEST(ToolBarDescription, ReadFromText) {
  RegisterAll();
  testing::TDescribedForm described;
  described.Read(
      "  object Bar1: TTeToolBar\n    Left = 0\n    Top = 0\n    Width = 250\n    Height = 33\n"
      "    ButtonWidth = 31\n    ButtonAutoSize = False\n    DividerWidth = 6\n"
      "    object Speed1: TTeSpeedButton\n      Left = 40\n      Top = 0\n      Width = 20\n      Height = 20\n"
      "    end\n"
      "    object Divider1: TTeSpeedDivider\n      Left = 10\n      Top = 0\n      Width = 4\n      Height = 20\n"
      "    end\n  end\n");
  auto* bar = described.Find<TTeToolBar>("Bar1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->ButtonWidth(), 31);
  EXPECT_FALSE(bar->ButtonAutoSize());
  EXPECT_EQ(bar->DividerWidth(), 6);
  // Lined up after reading: own lengths, the divider first.
  EXPECT_EQ(described.Find<TTeSpeedDivider>("Divider1")->BoundsRect(), Rect(11, 2, 15, 31));
  // ButtonAutoSize is False, so the divider keeps 4 rather than DividerWidth 6, and the button
  // keeps 20. Top 2 and bottom 31 follow from the bar height 33.
  EXPECT_EQ(described.Find<TTeSpeedButton>("Speed1")->BoundsRect(), Rect(15, 2, 35, 31));
  EXPECT_TRUE(described.errors.messages.empty());
}

// Property lines placed inside the bar's object, ahead of its children.
struct ExtremeCase {
  const char* values;
};

TEST(ToolBarDescription, ExtremeValuesLeaveNoInvertedChildrenAndNoErrors) {
  RegisterAll();
  // Each 32-bit int extreme, and 1073741824 (2^30) with ButtonAutoSize off.
  const ExtremeCase cases[] = {
      {"    ButtonWidth = 2147483647\n    DividerWidth = 2147483647\n"},
      {"    ButtonWidth = -2147483648\n    DividerWidth = -2147483648\n"},
      {"    BorderWidth = -2147483648\n"},
      {"    BorderWidth = 2147483647\n"},
      {"    BorderWidth = 1073741824\n    ButtonAutoSize = False\n"},
  };
  // Each case gets a fresh form, and SCOPED_TRACE names the values in any failure.
  for (const ExtremeCase& c : cases) {
    SCOPED_TRACE(c.values);
    testing::TDescribedForm described;
    described.Read(std::string("  object Bar1: TTeToolBar\n    Width = 250\n    Height = 33\n") + c.values +
                   "    object Speed1: TTeSpeedButton\n      ShowChevron = True\n    end\n"
                   "    object Divider1: TTeSpeedDivider\n      Left = 30\n    end\n"
                   "    object Speed2: TTeSpeedButton\n      Left = 60\n    end\n  end\n");
    auto* bar = described.Find<TTeToolBar>("Bar1");
    ASSERT_NE(bar, nullptr);
    // Showing and flushing makes the bar line up and paint with the extreme values.
    described.form.Show();
    testing::Flush(described.form.Handle());
    // Every child is checked: no right edge left of its left and no bottom above its top.
    for (int i = 0; i < bar->ControlCount(); ++i) {
      const TRect r = bar->Controls(i)->BoundsRect();
      EXPECT_GE(r.Right, r.Left) << i;
      EXPECT_GE(r.Bottom, r.Top) << i;
    }
    EXPECT_TRUE(described.errors.messages.empty());
  }
}

}  // namespace
}  // namespace kestrune
