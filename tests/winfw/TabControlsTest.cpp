// The platform's tab control wrapped as TTabControl and TPageControl with
// TTabSheet pages: tabs, selection by a real click, a refused change, pages
// shown one at a time in the body, and page controls read from a description.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "framework/win/TabControls.h"

namespace kestrune {
namespace {

// Records each tab event as a string in Log, in the order fired. Changing answers with Allow, so
// setting Allow to false makes the next change be refused.
struct TTabEvents {
  std::vector<std::string> Log;
  bool Allow = true;
  void Changing(TObject*, bool& allow) {
    Log.push_back("changing");
    allow = Allow;
  }
  void Changed(TObject*) { Log.push_back("change"); }
  void Shown(TObject* sender) { Log.push_back("show " + static_cast<TControl*>(sender)->Caption()); }
  void Hidden(TObject* sender) { Log.push_back("hide " + static_cast<TControl*>(sender)->Caption()); }
};

class TabControlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(50, 50, 360, 260);
  }
  // Clicks the middle of tab index of a tab control window.
  void ClickTab(HWND tabs, int index) {
    RECT r{};
    // The rectangle comes back in the tab window's client coordinates, the same ones the mouse
    // messages take. A zero reply, as for an index with no tab, fails the assertion before any
    // click is sent.
    ASSERT_TRUE(::SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ::SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(tabs, WM_LBUTTONUP, 0, at);
    testing::Flush(form.Handle());
  }
  // Points both change events of any tab or page control at the fixture's one TTabEvents, so each
  // test reads a single shared Log.
  void Attach(TCustomTabControl& control) {
    control.OnChanging = TTabChangingEvent::Bind<&TTabEvents::Changing>(&events);
    control.OnChange = TNotifyEvent::Bind<&TTabEvents::Changed>(&events);
  }

  TForm form{nullptr};
  TTabEvents events;
};

TEST_F(TabControlsTest, TabsFollowTheListAndAClickSelects) {
  auto* tabs = new TTabControl(&form);
  tabs->SetParent(&form);
  Attach(*tabs);
  tabs->Tabs().Add("One");
  tabs->Tabs().Add("Two");
  tabs->SetTabIndex(0);
  form.Show();
  testing::Flush(form.Handle());
  char name[64] = {};
  ::GetClassNameA(tabs->Handle(), name, sizeof(name));
  EXPECT_STREQ(name, "TTabControl");
  // This tab is added after the window exists. The count is read from the window, so the platform
  // control must follow the list.
  tabs->Tabs().Add("Three");
  EXPECT_EQ(::SendMessageA(tabs->Handle(), TCM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(tabs->TabIndex(), 0);
  // Tab 2 is "Three". The click first asks OnChanging, which allows it, then fires OnChange,
  // giving exactly the two log entries.
  ClickTab(tabs->Handle(), 2);
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_EQ(events.Log, (std::vector<std::string>{"changing", "change"}));
  // From here Changing answers false, so the click on tab 1 must leave the index at 2.
  events.Allow = false;
  ClickTab(tabs->Handle(), 1);
  EXPECT_EQ(tabs->TabIndex(), 2);
  // DisplayRect is the body below the tab row: its top has to clear the tabs and its bottom has to
  // stay inside the control.
  TRect body = tabs->DisplayRect();
  EXPECT_GT(body.Top, 10);  // below the tabs
  EXPECT_LT(body.Bottom, tabs->Height());
}

TEST_F(TabControlsTest, PagesShowOneAtATimeInTheBody) {
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  Attach(*pages);
  std::vector<TTabSheet*> sheets;
  for (const char* caption : {"First", "Hidden", "Third"}) {
    auto* sheet = new TTabSheet(&form);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pages);
    sheet->OnShow = TNotifyEvent::Bind<&TTabEvents::Shown>(&events);
    sheet->OnHide = TNotifyEvent::Bind<&TTabEvents::Hidden>(&events);
    sheets.push_back(sheet);
  }
  // Hiding the middle sheet's tab keeps it a page but drops it from the platform tab list. So
  // PageCount is 3 while the window holds 2 items, and Third's tab index is 1.
  sheets[1]->SetTabVisible(false);
  pages->SetActivePage(sheets[0]);
  form.Show();
  testing::Flush(form.Handle());
  EXPECT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(::SendMessageA(pages->Handle(), TCM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_TRUE(::IsWindowVisible(sheets[0]->Handle()));
  // The active sheet fills exactly the body the page control reports.
  EXPECT_EQ(sheets[0]->BoundsRect(), pages->DisplayRect());
  EXPECT_EQ(sheets[2]->TabIndex(), 1);

  // Cleared so that only the events of the click below are compared.
  events.Log.clear();
  // Tab 1 now belongs to Third. The log fixes the order: the change is asked first, the new page
  // is shown before the old one is hidden, and OnChange comes last.
  ClickTab(pages->Handle(), 1);
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  EXPECT_TRUE(sheets[2]->Showing());
  EXPECT_FALSE(sheets[0]->Showing());
  EXPECT_EQ(events.Log, (std::vector<std::string>{"changing", "show Third", "hide First", "change"}));

  pages->SelectNextPage(true);  // wraps round, past the page without a tab
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  // Moving Third to page index 0 reorders the pages to Third, First, Hidden. The tab list follows,
  // so First, still active, now sits at tab 1.
  sheets[2]->SetPageIndex(0);
  EXPECT_EQ(pages->Pages(0), sheets[2]);
  EXPECT_EQ(::SendMessageA(pages->Handle(), TCM_GETCURSEL, 0, 0), 1);  // still the first page's tab

  delete sheets[0];  // the active page goes: another takes its place
  EXPECT_EQ(pages->PageCount(), 2);
  // Some page must be active once the active one is deleted. The assertion stops the test before a
  // null page is used.
  ASSERT_NE(pages->ActivePage(), nullptr);
  EXPECT_TRUE(pages->ActivePage()->Showing());
}

const char* const kPagesDescription = R"(object Form1: TForm
  Left = 10
  Top = 10
  Width = 300
  Height = 200
  Caption = 'Pages'
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 280
    Height = 180
    ActivePage = Sheet2
    object Sheet1: TTabSheet
      Caption = 'General'
    end
    object Sheet2: TTabSheet
      Caption = 'Details'
      ImageIndex = 1
    end
  end
end
)";

TEST_F(TabControlsTest, PageControlIsReadFromADescription) {
  // Both registrations run before ReadForm, which makes the objects from the class names in the
  // text.
  RegisterCoreClasses();
  RegisterWinClasses();
  TForm described(nullptr);
  TReadOnlyMemoryStream stream(kPagesDescription, std::char_traits<char>::length(kPagesDescription));
  ReadForm(described, stream);
  auto* pages = dynamic_cast<TPageControl*>(described.FindComponent("PageControl1"));
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->Pages(1)->Caption(), "Details");
  EXPECT_EQ(pages->Pages(1)->ImageIndex(), 1);
  // ActivePage = Sheet2 appears in the text before Sheet2 itself is read, yet it still resolves to
  // the second page.
  EXPECT_EQ(pages->ActivePage(), pages->Pages(1));
  described.Show();
  // Showing the form creates the windows, and the platform's selection then matches the page that
  // was read as active.
  EXPECT_EQ(::SendMessageA(pages->Handle(), TCM_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(pages->Pages(1)->Showing());
  EXPECT_FALSE(pages->Pages(0)->Showing());
}

}  // namespace
}  // namespace kestrune
