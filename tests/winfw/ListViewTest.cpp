// The platform's list view wrapped as TListView: columns in its header,
// items with sub-items, selection by a real click, and everything kept
// across a new window.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/win/Form.h"
#include "framework/win/ListView.h"

namespace kestrune {
namespace {

struct TSelections {
  std::vector<std::pair<std::string, bool>> Log;
  void Selected(TObject*, TListItem* item, bool selected) { Log.emplace_back(item ? item->Caption() : "?", selected); }
};

std::string ItemText(HWND window, int item, int subItem) {
  char text[64] = {};
  LVITEMA info{};
  info.iSubItem = subItem;
  info.pszText = text;
  info.cchTextMax = sizeof(text);
  ::SendMessageA(window, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
  return text;
}

std::string HeaderText(HWND header, int index) {
  char text[64] = {};
  HDITEMA info{};
  info.mask = HDI_TEXT;
  info.pszText = text;
  info.cchTextMax = sizeof(text);
  ::SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
  return text;
}

class ListViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(40, 40, 360, 240);
    view = new TListView(&form);
    view->SetBounds(10, 10, 300, 200);
    view->SetParent(&form);
    view->SetViewStyle(TViewStyle::vsReport);
    view->SetRowSelect(true);
    view->OnSelectItem = TEvent<TObject*, TListItem*, bool>::Bind<&TSelections::Selected>(&selections);
    TListColumn* name = view->Columns().Add();
    name->SetCaption("Name");
    name->SetWidth(120);
    TListColumn* size = view->Columns().Add();
    size->SetCaption("Size");
    size->SetAlignment(TAlignment::taRightJustify);
    view->Items().BeginUpdate();
    for (const char* file : {"alpha.txt", "beta.png", "gamma.ini"}) {
      TListItem* item = view->Items().Add();
      item->SetCaption(file);
      item->SetSubItems({std::to_string(std::string(file).size()) + " KB"});
    }
    view->Items().EndUpdate();
    form.Show();
    testing::Flush(form.Handle());
  }

  TForm form{nullptr};
  TListView* view = nullptr;
  TSelections selections;
};

TEST_F(ListViewTest, ColumnsReachTheHeaderAndItemsTheList) {
  HWND window = view->Handle();
  EXPECT_EQ(::SendMessageA(window, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(ItemText(window, 1, 0), "beta.png");
  EXPECT_EQ(ItemText(window, 1, 1), "8 KB");
  HWND header = view->HeaderHandle();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(HeaderText(header, 0), "Name");
  EXPECT_EQ(HeaderText(header, 1), "Size");
  EXPECT_EQ(::SendMessageA(window, LVM_GETCOLUMNWIDTH, 0, 0), 120);
  view->Columns().Items(0)->SetCaption("File");
  EXPECT_EQ(HeaderText(view->HeaderHandle(), 0), "File");
  view->Items().Item(2)->SetCaption("delta.ini");
  EXPECT_EQ(ItemText(window, 2, 0), "delta.ini");
  view->Items().Delete(0);
  EXPECT_EQ(::SendMessageA(window, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(ItemText(window, 0, 0), "beta.png");
}

TEST_F(ListViewTest, ClickSelectsAnItemAndReportsIt) {
  HWND window = view->Handle();
  RECT r{};
  r.left = LVIR_BOUNDS;
  ASSERT_TRUE(::SendMessageA(window, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r)));
  LPARAM at = MAKELPARAM(r.left + 20, (r.top + r.bottom) / 2);
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageA(window, WM_LBUTTONUP, 0, at);
  testing::Flush(form.Handle());
  ASSERT_NE(view->Selected(), nullptr);
  EXPECT_EQ(view->Selected()->Caption(), "gamma.ini");
  EXPECT_EQ(view->SelCount(), 1);
  ASSERT_FALSE(selections.Log.empty());
  EXPECT_EQ(selections.Log.back(), (std::pair<std::string, bool>{"gamma.ini", true}));
  view->SetSelected(view->Items().Item(0));
  EXPECT_TRUE(view->Items().Item(0)->Selected());
  EXPECT_FALSE(view->Items().Item(2)->Selected());
}

TEST_F(ListViewTest, ItemsWidthsAndSelectionSurviveANewWindow) {
  HWND before = view->Handle();
  view->SetSelected(view->Items().Item(1));
  ::SendMessageA(before, LVM_SETCOLUMNWIDTH, 1, 77);  // as a drag of the header would
  view->SetReadOnly(true);  // a style taken only at creation
  HWND after = view->Handle();
  EXPECT_NE(before, after);
  EXPECT_EQ(::SendMessageA(after, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(ItemText(after, 2, 1), "9 KB");
  EXPECT_EQ(view->Columns().Items(1)->Width(), 77);
  ASSERT_NE(view->Selected(), nullptr);
  EXPECT_EQ(view->Selected()->Caption(), "beta.png");
  EXPECT_FALSE(::GetWindowLongA(after, GWL_STYLE) & LVS_EDITLABELS);
}

}  // namespace
}  // namespace kestrune
