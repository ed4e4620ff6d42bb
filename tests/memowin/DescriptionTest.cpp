// The memo and the list view read from a form description by their class
// names, written back and read again with the same values.
#include <gtest/gtest.h>

#include <string>

#include "controls/win/ExtraClasses.h"
#include "controls/win/TeListView.h"
#include "controls/win/TeMemo.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/TextDescription.h"
#include "framework/win/WinClasses.h"
#include "tests/support/win/DescribedForm.h"

namespace kestrune {
namespace {

class MemoDescriptionTest : public ::testing::Test, public testing::TDescribedForm {
protected:
  // Runs once for the whole suite, before any test reads a description; the classes are registered
  // first so that the class names written after "object" in the description can be resolved.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterExtraClasses();
  }
};

// Both the freshly read controls and their written-and-reread copies go through this one helper,
// so both are held to the same values. Columns().Items(1) is the second item, so it must carry the
// caption 'Size'.
void ExpectWritten(TTeMemo& memo, TTeListView& view) {
  EXPECT_EQ(memo.ThemeObject(), "Notes");
  EXPECT_EQ(memo.ScrollBars(), TScrollStyle::ssBoth);
  EXPECT_TRUE(memo.ReadOnly());
  EXPECT_EQ(view.ThemeObject(), "Grid");
  EXPECT_TRUE(view.AutoSizeColumn());
  EXPECT_TRUE(view.DisableEraseBkgnd());
  EXPECT_EQ(view.ViewStyle(), TViewStyle::vsReport);
  // ASSERT_EQ inside a void helper returns only from the helper. A wrong column count therefore
  // skips the Items(1) dereference, and the calling test still goes on.
  ASSERT_EQ(view.Columns().Count(), 2);
  EXPECT_EQ(view.Columns().Items(1)->Caption(), "Size");
}

TEST_F(MemoDescriptionTest, ValuesSurviveAWriteAndARead) {
  Read(
      "  object Memo1: TTeMemo\n"
      "    Left = 8\n"
      "    Width = 120\n"
      "    Height = 80\n"
      "    ReadOnly = True\n"
      "    ScrollBars = ssBoth\n"
      "    ThemeObject = 'Notes'\n"
      "  end\n"
      "  object View1: TTeListView\n"
      "    Left = 140\n"
      "    Width = 150\n"
      "    Height = 100\n"
      "    AutoSizeColumn = True\n"
      "    DisableEraseBkgnd = True\n"
      "    ThemeObject = 'Grid'\n"
      "    ViewStyle = vsReport\n"
      "    Columns = <\n"
      "      item\n"
      "        Caption = 'Name'\n"
      "      end\n"
      "      item\n"
      "        Caption = 'Size'\n"
      "      end>\n"
      "  end\n");
  auto* memo = Find<TTeMemo>("Memo1");
  auto* view = Find<TTeListView>("View1");
  // Both lookups are checked for null before ExpectWritten dereferences them.
  ASSERT_NE(memo, nullptr);
  ASSERT_NE(view, nullptr);
  ExpectWritten(*memo, *view);

  // The fixture's form is written as a component stream, turned into text, and read into a
  // separate empty TForm. The copy then passes ExpectWritten only if the writer emitted every
  // value the description set.
  const std::string text = WriteTextDescription(WriteComponent(form));
  TForm copy(nullptr);
  TReadOnlyMemoryStream stream(text.data(), text.size());
  ReadForm(copy, stream);
  auto* memoCopy = dynamic_cast<TTeMemo*>(copy.FindComponent("Memo1"));
  auto* viewCopy = dynamic_cast<TTeListView*>(copy.FindComponent("View1"));
  // Streaming the text into the failure message shows the written description whenever a control
  // is missing from the copy.
  ASSERT_NE(memoCopy, nullptr) << text;
  ASSERT_NE(viewCopy, nullptr) << text;
  ExpectWritten(*memoCopy, *viewCopy);
  // No application errors may be raised across the first read, the write or the second read.
  EXPECT_TRUE(errors.messages.empty());
}

// Each control is created with nothing set but its name. A property absent from the written text
// was left at its default and skipped.
TEST_F(MemoDescriptionTest, DefaultsAreNotWritten) {
  TTeMemo memo(nullptr);
  memo.SetName("Memo");
  TTeListView view(nullptr);
  view.SetName("View");
  // The same three names are searched in both texts. A property one class does not have simply
  // cannot be found, so the check still holds for that text.
  for (const std::string& text :
       {WriteTextDescription(WriteComponent(memo)), WriteTextDescription(WriteComponent(view))}) {
    EXPECT_EQ(text.find("ThemeObject"), std::string::npos) << text;
    EXPECT_EQ(text.find("AutoSizeColumn"), std::string::npos) << text;
    EXPECT_EQ(text.find("DisableEraseBkgnd"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace kestrune
