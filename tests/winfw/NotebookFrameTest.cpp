// The notebook (pages without tabs, one shown at a time, filling it) and
// the frame (a scrolling container of controls placed on a form), both in
// code and read from descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Notebook.h"
#include "framework/win/Panel.h"
#include "framework/win/ScrollBox.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// Copies a TStrings into a vector so EXPECT_EQ can compare and print whole lists.
std::vector<std::string> Lines(const TStrings& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

struct TChanges {
  int count = 0;
  // Counts OnPageChanged. A call that leaves the page where it was must not add to the count.
  void Changed(TObject*) { ++count; }
};

class NotebookTest : public ::testing::Test {
protected:
  // SetPages makes three pages. Each page gets a 60x40 panel at (10,10) in its own colour (red,
  // lime, blue), so the screen tells which page shows.
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(30, 30, 300, 220);
    form.SetColor(clWhite);
    notebook = new TNotebook(&form);
    notebook->SetBounds(20, 20, 200, 150);
    notebook->SetParent(&form);
    notebook->OnPageChanged = TNotifyEvent::Bind<&TChanges::Changed>(&changes);
    notebook->SetPages({"General", "Colours", "About"});
    // A coloured panel on each page shows which page the screen shows.
    const TColor colours[] = {clRed, clLime, clBlue};
    for (int i = 0; i < 3; ++i) {
      auto* panel = new TPanel(&form);
      panel->SetBevelOuter(TPanelBevel::bvNone);
      panel->SetColor(colours[i]);
      panel->SetBounds(10, 10, 60, 40);
      panel->SetParent(notebook->Page(i));
    }
    form.Show();
    testing::Flush(form.Handle());
  }

  // The colour the screen shows inside the first page's panel.
  std::uint32_t PanelPixel() {
    // Form point (50,50) is the notebook's offset of 20 plus 30, which is 20 into the panel
    // spanning 10..70 by 10..50 of the page, since the page fills the notebook. Flush runs first
    // so the read pixels are painted.
    testing::Flush(form.Handle());
    return testing::TPixels::Client(form.Handle()).At(20 + 30, 20 + 30);
  }

  TChanges changes;
  TForm form{nullptr};
  TNotebook* notebook = nullptr;
};

TEST_F(NotebookTest, OnlyTheActivePageShowsAndFillsTheNotebook) {
  ASSERT_EQ(notebook->PageCount(), 3);
  EXPECT_EQ(Lines(notebook->Pages()), (std::vector<std::string>{"General", "Colours", "About"}));
  EXPECT_EQ(notebook->PageIndex(), 0);
  EXPECT_EQ(notebook->ActivePage(), "General");
  EXPECT_TRUE(notebook->Page(0)->Showing());
  EXPECT_FALSE(notebook->Page(1)->Showing());
  // The page's bounds equal the notebook's client rectangle, and still do after a resize.
  EXPECT_EQ(notebook->Page(0)->BoundsRect(), notebook->ClientRect());
  EXPECT_TRUE(testing::NearColor(PanelPixel(), testing::ScreenRgb(clRed)));
  notebook->SetBounds(20, 20, 250, 180);  // the page follows the notebook
  EXPECT_EQ(notebook->Page(0)->BoundsRect(), notebook->ClientRect());
}

TEST_F(NotebookTest, PagesAreChosenByIndexOrCaption) {
  struct Case {
    int index;            // -1: by caption
    const char* caption;  // by caption when index is -1
    int expected;
    int changes;
  };
  // Traced in order from page 0: index 2 moves (1 change). "colours" finds Colours despite the
  // case (2). A missing caption, 7 and -5 all leave page 1 and add no change. 1 is already active,
  // so no change. 0 moves (3).
  const Case cases[] = {
      {2, nullptr, 2, 1},     {-1, "colours", 1, 2},  {-1, "Missing", 1, 2},
      {7, nullptr, 1, 2},     {-5, nullptr, 1, 2},    {1, nullptr, 1, 2},
      {0, nullptr, 0, 3},
  };
  for (const Case& c : cases) {
    if (c.index == -1) {
      notebook->SetActivePage(c.caption);
    } else {
      notebook->SetPageIndex(c.index);
    }
    EXPECT_EQ(notebook->PageIndex(), c.expected) << c.index << " " << (c.caption ? c.caption : "");
    EXPECT_EQ(changes.count, c.changes);
    // Exactly the chosen page is showing each time.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(notebook->Page(i)->Showing(), i == c.expected) << i;
  }
  notebook->SetActivePage("About");
  EXPECT_TRUE(testing::NearColor(PanelPixel(), testing::ScreenRgb(clBlue)));
}

TEST_F(NotebookTest, RemovingPagesKeepsAPageShown) {
  notebook->SetPageIndex(1);
  delete notebook->Page(1);  // the active page goes: the next takes its place
  EXPECT_EQ(Lines(notebook->Pages()), (std::vector<std::string>{"General", "About"}));
  EXPECT_EQ(notebook->ActivePage(), "About");
  EXPECT_TRUE(notebook->Page(1)->Showing());
  // The first page takes the caption "One" and the later pages, including the active About, go, so
  // page 0 becomes active.
  notebook->SetPages({"One"});  // fewer captions: the later pages go
  EXPECT_EQ(notebook->PageCount(), 1);
  EXPECT_EQ(notebook->PageIndex(), 0);
  EXPECT_EQ(notebook->ActivePage(), "One");
  EXPECT_TRUE(notebook->Page(0)->Showing());
  // With no pages, PageIndex is -1 and ActivePage is empty.
  notebook->SetPages({});
  EXPECT_EQ(notebook->PageIndex(), -1);
  EXPECT_EQ(notebook->ActivePage(), "");
}

TEST_F(NotebookTest, ThePageListEditsThePages) {
  notebook->SetPageIndex(1);
  TStrings& pages = notebook->Pages();
  // Inserting before the active page moves its index from 1 to 2 while it stays active. The new
  // page is owned by the notebook.
  pages.Insert(0, "Start");
  EXPECT_EQ(Lines(pages), (std::vector<std::string>{"Start", "General", "Colours", "About"}));
  EXPECT_EQ(notebook->Page(0)->Owner(), notebook);
  EXPECT_EQ(notebook->ActivePage(), "Colours");  // the active page stays active
  EXPECT_EQ(notebook->PageIndex(), 2);
  // Changing a string in the list renames the matching page.
  pages.SetStrings(3, "Credits");
  EXPECT_EQ(notebook->Page(3)->Caption(), "Credits");
  pages.Delete(1);
  pages.Add("End");
  EXPECT_EQ(Lines(pages), (std::vector<std::string>{"Start", "Colours", "Credits", "End"}));
  EXPECT_EQ(notebook->PageCount(), 4);
  // Index 4 is past the last of four pages, so the call throws and no page is removed.
  EXPECT_THROW(pages.Delete(4), EStringListError);
  EXPECT_EQ(notebook->PageCount(), 4);
  pages.Clear();
  EXPECT_EQ(notebook->PageCount(), 0);
}

TEST_F(NotebookTest, PagesAndTheirControlsGoThroughADescriptionInBothForms) {
  // Registration lets the reader create the classes named in the description.
  RegisterCoreClasses();
  RegisterWinClasses();
  notebook->SetName("Book");
  // Each page's first control is its panel; the names let the copy be searched.
  for (int i = 0; i < 3; ++i) notebook->Page(i)->Controls(0)->SetName("Panel" + std::to_string(i));
  notebook->SetPageIndex(2);
  // Both formats must keep the pages, page index 2, and each panel's parent page.
  for (TDescriptionFormat format : {TDescriptionFormat::dfBinary, TDescriptionFormat::dfText}) {
    TMemoryStream stored;
    WriteComponentToStream(stored, form, format);
    if (format == TDescriptionFormat::dfText) {
      const std::string text(stored.Bytes().begin(), stored.Bytes().end());
      const std::size_t list = text.find("Pages.Strings = (");
      EXPECT_NE(list, std::string::npos) << text;
      // In text, the page list, ending 'About'), comes before the first page's panel object.
      EXPECT_LT(text.find("'About')"), text.find("object Panel0")) << text;
    }
    TForm copy(nullptr);
    TReadOnlyMemoryStream stream(stored.Bytes().data(), stored.Bytes().size());
    ReadForm(copy, stream);
    auto* read = dynamic_cast<TNotebook*>(copy.FindComponent("Book"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Lines(read->Pages()), (std::vector<std::string>{"General", "Colours", "About"}));
    // Pages come both from the list and from the stored page objects, yet there must be three, not
    // six.
    ASSERT_EQ(read->PageCount(), 3);  // the pages read as children, not made twice
    EXPECT_EQ(read->PageIndex(), 2);
    for (int i = 0; i < 3; ++i) {
      auto* panel = dynamic_cast<TControl*>(copy.FindComponent("Panel" + std::to_string(i)));
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->Parent(), read->Page(i));
    }
  }
}

// The description stores two pages, Old and Other, with Panel1 in the first, but its page list
// decides which pages remain and their captions.
TEST(NotebookDescriptionTest, ReadingThePageListCreatesAndRenamesPages) {
  RegisterCoreClasses();
  RegisterWinClasses();
  struct Case {
    const char* pages;
    std::vector<std::string> expected;
    bool panelKept;
  };
  const Case cases[] = {
      {"('One' 'Two' 'Three')", {"One", "Two", "Three"}, true},  // the stored page renamed, two made
      {"('Solo')", {"Solo"}, true},                              // the second stored page goes
      {"()", {}, false},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(
                                 "object Form1: TForm\r\n"
                                 "  object Book: TNotebook\r\n"
                                 "    Pages.Strings = ") +
                             c.pages +
                             "\r\n"
                             "    object Page1: TPage\r\n"
                             "      Caption = 'Old'\r\n"
                             "      object Panel1: TPanel\r\n"
                             "      end\r\n"
                             "    end\r\n"
                             "    object Page2: TPage\r\n"
                             "      Caption = 'Other'\r\n"
                             "    end\r\n"
                             "  end\r\n"
                             "end\r\n";
    TForm form(nullptr);
    TReadOnlyMemoryStream stream(text.data(), text.size());
    ReadForm(form, stream);
    auto* notebook = dynamic_cast<TNotebook*>(form.FindComponent("Book"));
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(Lines(notebook->Pages()), c.expected) << c.pages;
    // PageIndex is 0 while any page remains and -1 when none does.
    EXPECT_EQ(notebook->PageIndex(), c.expected.empty() ? -1 : 0);
    // The form owns the panel: it stays, inside the first page while there is one.
    auto* panel = dynamic_cast<TControl*>(form.FindComponent("Panel1"));
    ASSERT_NE(panel, nullptr);
    // With "()" no page remains, so the panel stays in the form with no parent.
    EXPECT_EQ(panel->Parent(), c.panelKept ? notebook->Page(0) : nullptr) << c.pages;
  }
}

// The notebook opens on page 1 (Second). Panel2 sits at Top 200 in a frame only 80 high, so it
// lies past the frame's bottom.
const char* const kNotebookDescription = R"(object Form1: TForm
  Left = 10
  Top = 10
  Width = 300
  Height = 200
  Caption = 'Notebook'
  object Notebook1: TNotebook
    Left = 0
    Top = 0
    Width = 280
    Height = 180
    PageIndex = 1
    object Page1: TPage
      Caption = 'First'
      object Panel1: TPanel
        Left = 4
        Top = 4
        Width = 50
        Height = 30
      end
    end
    object Page2: TPage
      Caption = 'Second'
    end
  end
  object Frame1: TFrame
    Left = 10
    Top = 10
    Width = 120
    Height = 80
    object Panel2: TPanel
      Left = 10
      Top = 200
      Width = 50
      Height = 30
    end
  end
end
)";

TEST(NotebookDescriptionTest, NotebookAndFrameAreReadFromADescription) {
  RegisterCoreClasses();
  RegisterWinClasses();
  TForm described(nullptr);
  TReadOnlyMemoryStream stream(kNotebookDescription, std::char_traits<char>::length(kNotebookDescription));
  ReadForm(described, stream);
  auto* notebook = dynamic_cast<TNotebook*>(described.FindComponent("Notebook1"));
  ASSERT_NE(notebook, nullptr);
  EXPECT_EQ(Lines(notebook->Pages()), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(notebook->PageIndex(), 1);
  auto* panel1 = dynamic_cast<TControl*>(described.FindComponent("Panel1"));
  ASSERT_NE(panel1, nullptr);
  EXPECT_EQ(panel1->Parent(), notebook->Page(0));
  auto* frame = dynamic_cast<TFrame*>(described.FindComponent("Frame1"));
  ASSERT_NE(frame, nullptr);
  auto* panel2 = dynamic_cast<TControl*>(described.FindComponent("Panel2"));
  ASSERT_NE(panel2, nullptr);
  EXPECT_EQ(panel2->Parent(), frame);
  // The frame's parent is the form it was read into.
  EXPECT_EQ(frame->Parent(), &described);
  described.Show();
  // After Show, page 1 is showing, while page 0 and Panel1 on it are not.
  EXPECT_TRUE(notebook->Page(1)->Showing());
  EXPECT_FALSE(notebook->Page(0)->Showing());
  EXPECT_FALSE(panel1->Showing());
  // The frame scrolls: its child reaches past its bottom.
  frame->UpdateScrollBars();
  EXPECT_TRUE(frame->VertScrollBar().IsScrollBarVisible());
  // 230 is Panel2's Top of 200 plus its Height of 30.
  EXPECT_EQ(frame->VertScrollBar().Range(), 230);
}

}  // namespace
}  // namespace kestrune
