// The platform's list view wrapped as TListView: columns in its header,
// items with sub-items, selection by a real click, and everything kept
// across a new window.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/ListView.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// Logs each OnSelectItem call as a caption and a flag, using "?" when no item is passed.
struct TSelections {
  std::vector<std::pair<std::string, bool>> Log;
  void Selected(TObject*, TListItem* item, bool selected) { Log.emplace_back(item ? item->Caption() : "?", selected); }
};

// Asks the control for one cell's text, at most 63 characters. The zeroed buffer gives an empty
// string if the message fills nothing.
std::string ItemText(HWND window, int item, int subItem) {
  char text[64] = {};
  LVITEMA info{};
  info.iSubItem = subItem;
  info.pszText = text;
  info.cchTextMax = sizeof(text);
  ::SendMessageA(window, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
  return text;
}

// HDI_TEXT makes HDM_GETITEMA fill only the caption into the buffer.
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
    // Report style is needed for the header and the sub-item columns to show.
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
      // The size text is the file name's length: "alpha.txt" has 9 characters and gives "9 KB",
      // "beta.png" gives "8 KB".
      item->SetSubItems({std::to_string(std::string(file).size()) + " KB"});
    }
    view->Items().EndUpdate();
    form.Show();
    // Processes pending messages so the window and its items exist before a test queries them.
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
  // Deleting item 0 shifts the others up, so "beta.png" moves to index 0.
  view->Items().Delete(0);
  EXPECT_EQ(::SendMessageA(window, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(ItemText(window, 0, 0), "beta.png");
}

TEST_F(ListViewTest, ClickSelectsAnItemAndReportsIt) {
  HWND window = view->Handle();
  RECT r{};
  // For LVM_GETITEMRECT, the left field says which part of the item to return. LVIR_BOUNDS asks
  // for the whole row.
  r.left = LVIR_BOUNDS;
  ASSERT_TRUE(::SendMessageA(window, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r)));
  // The click lands 20 pixels in from the row's left edge, halfway down. MAKELPARAM packs x into
  // the low word and y into the high word.
  LPARAM at = MAKELPARAM(r.left + 20, (r.top + r.bottom) / 2);
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageA(window, WM_LBUTTONUP, 0, at);
  testing::Flush(form.Handle());
  ASSERT_NE(view->Selected(), nullptr);
  EXPECT_EQ(view->Selected()->Caption(), "gamma.ini");
  EXPECT_EQ(view->SelCount(), 1);
  ASSERT_FALSE(selections.Log.empty());
  EXPECT_EQ(selections.Log.back(), (std::pair<std::string, bool>{"gamma.ini", true}));
  // Selecting from code replaces the clicked selection, as the next two checks show.
  view->SetSelected(view->Items().Item(0));
  EXPECT_TRUE(view->Items().Item(0)->Selected());
  EXPECT_FALSE(view->Items().Item(2)->Selected());
}

TEST_F(ListViewTest, ItemsWidthsAndSelectionSurviveANewWindow) {
  HWND before = view->Handle();
  view->SetSelected(view->Items().Item(1));
  ::SendMessageA(before, LVM_SETCOLUMNWIDTH, 1, 77);  // as a drag of the header would
  view->SetReadOnly(true);  // a style taken only at creation
  // After SetReadOnly, reading Handle gives a new window.
  HWND after = view->Handle();
  EXPECT_NE(before, after);
  EXPECT_EQ(::SendMessageA(after, LVM_GETITEMCOUNT, 0, 0), 3);
  // Row 2 is "gamma.ini", 9 characters, so its size text is "9 KB".
  EXPECT_EQ(ItemText(after, 2, 1), "9 KB");
  EXPECT_EQ(view->Columns().Items(1)->Width(), 77);
  ASSERT_NE(view->Selected(), nullptr);
  EXPECT_EQ(view->Selected()->Caption(), "beta.png");
  // The new window was created without LVS_EDITLABELS, so the read-only setting took effect.
  EXPECT_FALSE(::GetWindowLongA(after, GWL_STYLE) & LVS_EDITLABELS);
}

// The captions, sub-items, image indexes and selection of a list view's items.
struct TItemState {
  std::string Caption;
  std::vector<std::string> SubItems;
  int ImageIndex;
  bool Selected;
  // The defaulted == compares caption, sub-items, image index and selection member by member.
  bool operator==(const TItemState&) const = default;
};

// Snapshots the component's items rather than the window's, so it works on a list view that has no
// window yet.
std::vector<TItemState> ItemStates(const TListView& view) {
  std::vector<TItemState> states;
  const TListItems& items = view.Items();
  for (int i = 0; i < items.Count(); ++i) {
    const TListItem& item = *items.Item(i);
    states.push_back({item.Caption(), item.SubItems(), item.ImageIndex(), item.Selected()});
  }
  return states;
}

TEST_F(ListViewTest, ColumnsAndItemsGoThroughADescriptionInBothForms) {
  RegisterCoreClasses();
  RegisterWinClasses();
  view->SetName("Files");
  view->Items().Item(2)->SetImageIndex(4);
  // The empty last sub-item checks that an empty string is stored and read back too.
  view->Items().Item(0)->SetSubItems({"5 KB", "text", ""});
  view->SetSelected(view->Items().Item(1));
  const std::vector<TItemState> expected = ItemStates(*view);
  ASSERT_TRUE(expected[1].Selected);
  // The same checks run for the binary form and the text form of the description.
  for (TDescriptionFormat format : {TDescriptionFormat::dfBinary, TDescriptionFormat::dfText}) {
    TMemoryStream stored;
    WriteComponentToStream(stored, form, format);
    if (format == TDescriptionFormat::dfText) {
      const std::string text(stored.Bytes().begin(), stored.Bytes().end());
      EXPECT_NE(text.find("Items.Data = {"), std::string::npos) << text;
      EXPECT_NE(text.find("Columns = <"), std::string::npos) << text;
    }
    TForm copy(nullptr);
    TReadOnlyMemoryStream stream(stored.Bytes().data(), stored.Bytes().size());
    ReadForm(copy, stream);
    auto* read = dynamic_cast<TListView*>(copy.FindComponent("Files"));
    ASSERT_NE(read, nullptr);
    // Reading the form creates no window. The equality on the next line shows that the selection
    // is kept in the item until the window exists.
    EXPECT_FALSE(read->HandleAllocated());
    EXPECT_EQ(ItemStates(*read), expected);  // the selection waits for the window
    ASSERT_EQ(read->Columns().Count(), 2);
    EXPECT_EQ(read->Columns().Items(0)->Caption(), "Name");
    EXPECT_EQ(read->Columns().Items(0)->Width(), 120);
    EXPECT_EQ(read->Columns().Items(1)->Alignment(), TAlignment::taRightJustify);
    copy.Show();
    HWND window = read->Handle();
    EXPECT_EQ(::SendMessageA(window, LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(ItemText(window, 0, 1), "5 KB");
    // Once the window exists, the stored selection reaches it as exactly one selected row.
    EXPECT_EQ(::SendMessageA(window, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    EXPECT_EQ(ItemStates(*read), expected);
  }
}

TEST_F(ListViewTest, MalformedItemDataIsAReadErrorThatLeavesTheItems) {
  RegisterCoreClasses();
  RegisterWinClasses();
  view->SetName("Files");
  const std::vector<TItemState> before = ItemStates(*view);
  // Each string below must be refused with EReadError, and none may change the view's items, even
  // in part.
  const char* const cases[] = {
      "{}",                                  // no size
      "{0C000000 01000000 00000000}",        // one item announced, none there
      "{18000000 01000000 00000000 00000000 00000000 FFFFFF7F}",  // caption past the end
      "{0C000000 00000000 00000000}",        // bytes after the items
      "{14000000 01000000 00000000 02000000 00000000}",  // unknown flag
  };
  for (const char* data : cases) {
    const std::string text = std::string("object Form1: TForm\r\n  object Files: TListView\r\n    Items.Data = ") + data +
                             "\r\n  end\r\nend\r\n";
    TReadOnlyMemoryStream stream(text.data(), text.size());
    EXPECT_THROW(ReadForm(form, stream), EReadError) << data;
    EXPECT_EQ(ItemStates(*view), before) << data;
  }
}

}  // namespace
}  // namespace kestrune
