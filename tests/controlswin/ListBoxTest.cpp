// The themed list box on a real form: creation values and what a
// description stores, the height snapping to whole items, clicks with Shift
// and Ctrl and on check boxes through real input, keys, the wheel after the
// platform's lines-per-notch setting, columns, and the pixels of a classic
// paint into a memory device context.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "controls/win/TeListBox.h"
#include "controls/win/TeScrollBar.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Messages.h"
#include "framework/core/TextDescription.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "framework/win/Panel.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/ScopedWheelLines.h"

namespace kestrune {
namespace {

using testing::TPixels;

struct TListLog {
  std::vector<int> checks;
  int clicks = 0;
  void ClickCheck(TObject*, int index) { checks.push_back(index); }
  void Clicked(TObject*) { ++clicks; }
};

std::vector<int> SelectedItems(const TTeListBox& list) {
  std::vector<int> result;
  for (int i = 0; i < list.Items().Count(); ++i)
    if (list.Selected(i)) result.push_back(i);
  return result;
}

class ListBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    host.SetBounds(0, 0, 320, 260);
    list = new TTeListBox(&host);
    list->SetParent(&host);
    list->SetNativeBorder(false);
    list->HandleNeeded();
    // Six rows of 16 inside whatever frame the bevels take.
    list->SetBounds(10, 10, 121, 96 + Frame());
    list->OnClickCheck = TTeClickCheckEvent::Bind<&TListLog::ClickCheck>(&log);
    list->OnClick = TNotifyEvent::Bind<&TListLog::Clicked>(&log);
  }

  int Frame() const { return list->RecordedHeight() - list->GetClientRect().Height(); }

  void Fill(int count) {
    TStringsUpdate update(list->Items());
    for (int i = 0; i < count; ++i) list->Items().Add("Item " + std::to_string(i));
  }

  void ShowHost() {
    host.Show();
    ::SetForegroundWindow(host.Handle());
    testing::Flush(host.Handle());
  }

  // The screen point at the middle of a rectangle of the list.
  TPoint ScreenOf(const TRect& r) {
    POINT p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    ::ClientToScreen(list->Handle(), &p);
    return {p.x, p.y};
  }

  void ClickItem(int index, WORD modifier = 0) {
    TRect r = list->GetItemRect(index);
    if (list->ShowCheckBoxes()) r.Left += TTeListBox::kCheckColumnWidth;
    if (modifier) testing::KeyState(modifier, true);
    testing::ClickAt(ScreenOf(r));
    if (modifier) testing::KeyState(modifier, false);
    testing::Flush(host.Handle());
  }

  void ClickCheckBox(int index) {
    const TRect r = list->GetItemRect(index);
    testing::ClickAt(ScreenOf(Rect(r.Left, r.Top, r.Left + TTeListBox::kCheckColumnWidth, r.Bottom)));
    // A quick second click would be a double click.
    testing::Flush(host.Handle());
    ::Sleep(::GetDoubleClickTime() + 50);
  }

  void Key(WORD key) {
    testing::TypeKey(key);
    testing::Flush(host.Handle());
  }

  testing::TApplicationErrors errors;
  TForm host{nullptr};
  TTeListBox* list = nullptr;
  TListLog log;
};

TEST_F(ListBoxTest, NewListBoxAndWhatADescriptionStores) {
  TTeListBox fresh(nullptr);
  EXPECT_EQ(fresh.ItemHeight(), 16);
  EXPECT_EQ(fresh.Width(), 121);
  EXPECT_EQ(fresh.Height(), 97);
  EXPECT_EQ(fresh.BevelKind(), TTeBevelKind::kbkSingle);
  EXPECT_EQ(fresh.BevelWidth(), 1);
  EXPECT_EQ(fresh.Performance(), TTePerformance::kspDoubleBuffer);
  EXPECT_TRUE(fresh.TabStop());
  EXPECT_TRUE(fresh.Flat());
  EXPECT_EQ(fresh.Current(), -1);
  EXPECT_EQ(fresh.Anchor(), -1);
  EXPECT_EQ(fresh.ThemeObject(), "default");

  RegisterListBoxClasses();
  fresh.SetName("List");
  fresh.Items().Add("one");
  fresh.Items().Add("two");
  std::string text = WriteTextDescription(WriteComponent(fresh));
  EXPECT_EQ(text.find("ItemHeight"), std::string::npos) << text;
  fresh.SetItemHeight(15);
  text = WriteTextDescription(WriteComponent(fresh));
  EXPECT_NE(text.find("ItemHeight = 15"), std::string::npos) << text;
  TTeListBox copy(nullptr);
  copy.SetName("List");
  ReadComponent(ReadTextDescription(text), copy);
  EXPECT_EQ(copy.ItemHeight(), 15);
  ASSERT_EQ(copy.Items().Count(), 2);
  EXPECT_EQ(copy.Items().Strings(1), "two");
  EXPECT_EQ(copy.Items().States().size(), 2u);
}

TEST_F(ListBoxTest, HeightSnapsToWholeItems) {
  // One pixel of frame at the top and one at the bottom.
  list->SetBevelInner(TTeBevelCut::kbvNone);
  list->SetBounds(10, 10, 121, 120);
  ASSERT_EQ(Frame(), 2);
  const struct {
    int requested, height;
  } cases[] = {{100, 98}, {98, 98}, {50, 50}, {65, 50}, {200, 194}};
  for (auto c : cases) {
    list->SetBounds(10, 10, 121, c.requested);
    EXPECT_EQ(list->Height(), c.height) << c.requested;
  }
  // Word-wrapped items have no one height to snap to.
  list->SetWordWrap(true);
  list->SetBounds(10, 10, 121, 100);
  EXPECT_EQ(list->Height(), 100);
}

TEST_F(ListBoxTest, ShiftAndCtrlClicks) {
  Fill(10);
  list->SetMultiSelect(true);
  ShowHost();
  ClickItem(2);
  ClickItem(5, VK_SHIFT);
  EXPECT_EQ(SelectedItems(*list), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(list->SelCount(), 4);
  ClickItem(3, VK_CONTROL);
  EXPECT_EQ(SelectedItems(*list), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(list->Anchor(), -1);
  EXPECT_EQ(list->Current(), 3);
  ClickItem(1);
  EXPECT_EQ(SelectedItems(*list), (std::vector<int>{1}));
  EXPECT_TRUE(list->HasFocus());
}

TEST_F(ListBoxTest, CheckBoxesCycleByClickAndSpace) {
  Fill(4);
  list->SetShowCheckBoxes(true);
  list->SetAllowGrayed(true);
  ShowHost();
  using S = TTeCheckState;
  for (S want : {S::kcsChecked, S::kcsGrayed, S::kcsUnchecked}) {
    ClickCheckBox(1);
    EXPECT_EQ(list->Checked(1), want);
  }
  EXPECT_EQ(log.checks, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(list->Current(), 1);
  Key(VK_SPACE);
  EXPECT_EQ(list->Checked(1), S::kcsChecked);
  EXPECT_EQ(log.checks.size(), 3u);
  list->SetCheckEnabled(2, false);
  ClickCheckBox(2);
  EXPECT_EQ(list->Checked(2), S::kcsUnchecked);
  EXPECT_EQ(list->Current(), 2);
  EXPECT_EQ(log.checks.size(), 3u);
  // Clicking the text does not touch the check.
  ClickItem(3);
  EXPECT_EQ(list->Checked(3), S::kcsUnchecked);
  list->SetChecked(0, S::kcsGrayed);
  list->SetAllowGrayed(false);
  EXPECT_EQ(list->Checked(0), S::kcsChecked);
}

TEST_F(ListBoxTest, Keys) {
  Fill(20);
  ShowHost();
  list->SetFocus();
  testing::Flush(host.Handle());
  ASSERT_EQ(list->ScrollBar()->PageSize(), 6);
  struct TCase {
    WORD key;
    int current;
    int first;
  };
  const TCase cases[] = {
      {VK_DOWN, 0, 0},  {VK_DOWN, 1, 0},      {VK_NEXT, 6, 1},  {VK_NEXT, 11, 6}, {VK_END, 19, 14},
      {VK_PRIOR, 14, 14}, {VK_UP, 13, 13}, {VK_HOME, 0, 0}, {VK_LEFT, 0, 0}, {VK_RIGHT, 1, 0},
  };
  int clicks = 0;
  int previous = -1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << c.key);
    Key(c.key);
    EXPECT_EQ(list->Current(), c.current);
    EXPECT_EQ(list->VisibleRange().First, c.first);
    EXPECT_EQ(list->ScrollBar()->Position(), c.first);
    EXPECT_EQ(SelectedItems(*list), std::vector<int>{c.current});
    if (c.current != previous) ++clicks;
    previous = c.current;
    EXPECT_EQ(log.clicks, clicks);
  }
}

TEST_F(ListBoxTest, KeysInAnEmptyListDoNothing) {
  ShowHost();
  list->SetFocus();
  for (WORD key : {VK_DOWN, VK_END, VK_NEXT, VK_SPACE}) Key(key);
  EXPECT_EQ(list->Current(), -1);
  EXPECT_EQ(log.clicks, 0);
}

TEST_F(ListBoxTest, WheelFollowsTheLinesSetting) {
  Fill(30);
  ShowHost();
  list->SetFocus();
  // 30 items, a page of 6: the list scrolls to 24 at most.
  struct TCase {
    UINT lines;
    int delta;
    int position;
  };
  const TCase cases[] = {
      {1, -120, 11},  {3, -120, 13},   {0, -120, 11},  {7, -120, 17},  {3, 120, 7},  {3, -30, 10}, {3, -240, 16},
      {121, -120, 24}, {120, 120, 0}, {WHEEL_PAGESCROLL, -120, 16}, {WHEEL_PAGESCROLL, 240, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lines << " lines, delta " << c.delta);
    testing::TScopedWheelLines lines(c.lines);
    list->ScrollBar()->SetPosition(10);
    POINT p{20, 20};
    ::ClientToScreen(list->Handle(), &p);
    ::SendMessageW(list->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(c.delta))),
                   MAKELPARAM(p.x, p.y));
    EXPECT_EQ(list->ScrollBar()->Position(), c.position);
    EXPECT_EQ(list->VisibleRange().First, c.position);
  }
}

TEST_F(ListBoxTest, ColumnsCountAgainstTheBarsHeight) {
  list->SetBounds(10, 10, 200, 48 + Frame());
  ASSERT_EQ(list->GetClientRect().Height(), 48);
  Fill(10);
  list->SetColumns(2);
  TTeScrollBar* bar = list->ScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Orientation(), TTeScrollOrientation::ksoHorizontal);
  const int perColumn = (48 - bar->Height()) / 16;
  ASSERT_GT(perColumn, 0);
  EXPECT_EQ(bar->Max(), (10 + perColumn - 1) / perColumn - 1);
  EXPECT_EQ(bar->PageSize(), 2);
  EXPECT_TRUE(bar->Visible());
  // The second shown column starts at half the width.
  const TRect second = list->GetItemRect(perColumn);
  EXPECT_EQ(second.Left, list->GetClientRect().Left + list->GetClientRect().Width() / 2);
  EXPECT_EQ(list->GetItemRect(2 * perColumn).IsEmpty(), true);
}

TEST_F(ListBoxTest, ClassicPaintPixels) {
  list->Items().Add("Alpha");
  list->Items().Add("-");
  list->Items().Add("Gamma");
  list->HandleNeeded();
  list->SetCurrent(2);
  testing::TMemorySurface surface(list->RecordedWidth(), list->RecordedHeight());
  list->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  const TPixels p = surface.Pixels();
  const std::uint32_t window = testing::ScreenRgb(clWindow);
  const std::uint32_t highlight = testing::ScreenRgb(clHighlight);
  const std::uint32_t text = testing::ScreenRgb(clWindowText);
  const TRect first = list->GetItemRect(0);
  const TRect separator = list->GetItemRect(1);
  const TRect selected = list->GetItemRect(2);
  ASSERT_FALSE(selected.IsEmpty());
  // The selected row is filled with the highlight colour to its right edge.
  EXPECT_EQ(p.At(selected.Right - 2, selected.Top + 1), highlight);
  EXPECT_EQ(p.At(selected.Left + 1, selected.Bottom - 1), highlight);
  EXPECT_EQ(p.At(first.Right - 2, first.Top + 1), window);
  // The separator: a line 3 pixels in from each side at the middle.
  const int middle = separator.Top + separator.Height() / 2;
  EXPECT_EQ(p.At(separator.Left + 3, middle), text);
  EXPECT_EQ(p.At(separator.Right - 4, middle), text);
  EXPECT_EQ(p.At(separator.Left + 2, middle), window);
  EXPECT_EQ(p.At(separator.Left + 10, middle - 2), window);
  // Below the last item: the window colour.
  EXPECT_EQ(p.At(selected.Left + 5, selected.Bottom + 2), window);
  // Some text of the first item in the text colour.
  int textPixels = 0;
  for (int y = first.Top; y < first.Bottom; ++y)
    for (int x = first.Left; x < first.Left + 40; ++x) textPixels += p.At(x, y) == text;
  EXPECT_GT(textPixels, 5);
}

TEST_F(ListBoxTest, DragSelectionAutoScrollsAndEndsWhenCaptureIsLost) {
  Fill(30);
  list->SetMultiSelect(true);
  ShowHost();
  const TTeScrollTracker& tracker = list->ScrollBar()->Tracker();
  testing::MouseTo(ScreenOf(list->GetItemRect(1)));
  testing::MouseButton(true, true);
  testing::Flush(host.Handle());
  testing::MouseTo(ScreenOf(list->GetItemRect(3)));
  testing::Flush(host.Handle());
  EXPECT_EQ(SelectedItems(*list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list->Current(), 3);
  // Below the list: the bar scrolls forward and the range follows the last
  // fully visible item.
  const TRect last = list->GetItemRect(5);
  testing::MouseTo(ScreenOf(Rect(last.Left, last.Bottom + 20, last.Right, last.Bottom + 22)));
  ASSERT_TRUE(testing::PumpUntil([&] { return list->ScrollBar()->Position() >= 3; }));
  EXPECT_TRUE(tracker.AutoScrollingForward());
  EXPECT_EQ(list->Current(), list->VisibleRange().LastFull);
  EXPECT_EQ(list->Anchor(), 1);
  EXPECT_EQ(list->SelCount(), list->Current());
  // Another window takes the mouse: no more scrolling, no more selecting.
  ::SetCapture(host.Handle());
  testing::Flush(host.Handle());
  EXPECT_FALSE(tracker.AutoScrollingForward());
  const int position = list->ScrollBar()->Position();
  const int current = list->Current();
  ::ReleaseCapture();
  testing::MouseTo(ScreenOf(list->GetItemRect(position + 1)));
  testing::Flush(host.Handle());
  EXPECT_EQ(list->ScrollBar()->Position(), position);
  EXPECT_EQ(list->Current(), current);
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
  EXPECT_TRUE(errors.messages.empty());
}

struct TMeasure {
  void Measure(TObject*, TCanvas&, int index, int& height) { height = index % 3 == 0 ? 40 : index % 3 == 1 ? 0 : 16; }
};

TEST_F(ListBoxTest, MeasuredItemsSetTheRangeAndTheRows) {
  TMeasure measure;
  list->SetListStyle(TTeListBoxStyle::lbOwnerDrawVariable);
  list->OnMeasureItem = TTeMeasureItemEvent::Bind<&TMeasure::Measure>(&measure);
  // Heights 40, 1 (0 counts as 1), 16, 40, 1, 16, ... in 96 pixels.
  Fill(9);
  TTeScrollBar* bar = list->ScrollBar();
  EXPECT_EQ(bar->PageSize(), 0);
  // From item 4 on, 1 + 16 + 40 + 1 + 16 = 74 pixels fit; with item 3 (40) they would not.
  EXPECT_EQ(bar->Max(), 4);
  EXPECT_TRUE(bar->Visible());
  EXPECT_EQ(list->GetItemRect(1).Height(), 1);
  EXPECT_EQ(list->GetItemTop(2), list->GetClientRect().Top + 41);
  EXPECT_EQ(list->VisibleRange().LastFull, 2);
  list->SetCurrent(8);
  EXPECT_EQ(bar->Position(), 4);
  EXPECT_EQ(list->VisibleRange().LastFull, 8);
  EXPECT_EQ(list->GetItemTop(0), -1);
}

// What a drag tells its target and its source.
struct TDragLog {
  std::vector<TObject*> dropped;  // sources dropped on the target
  std::vector<TObject*> ended;    // targets the source's drags ended on
  void Over(TObject*, TObject*, int, int, TDragOverState, bool& accept) { accept = true; }
  void Drop(TObject*, TObject* source, int, int) { dropped.push_back(source); }
  void End(TObject*, TObject* target, int, int) { ended.push_back(target); }
};

// With automatic drag mode and MultiSelect a plain press on a selected item
// drags at once, the selection kept; a drop lands on a control that accepts,
// Escape cancels. Any other press selects as always.
TEST_F(ListBoxTest, APressOnTheSelectionDragsIt) {
  struct TCase {
    int press;
    WORD modifier;
    bool escape;
    bool drags;
  };
  const TCase cases[] = {{1, 0, false, true}, {1, 0, true, true}, {0, 0, false, false}, {1, VK_SHIFT, false, false}};
  Fill(5);
  list->SetMultiSelect(true);
  list->SetDragMode(TDragMode::dmAutomatic);
  auto* target = new TPanel(&host);
  target->SetParent(&host);
  target->SetBounds(180, 10, 100, 100);
  TDragLog drag;
  target->OnDragOver = TDragOverEvent::Bind<&TDragLog::Over>(&drag);
  target->OnDragDrop = TDragDropEvent::Bind<&TDragLog::Drop>(&drag);
  list->OnEndDrag = TEndDragEvent::Bind<&TDragLog::End>(&drag);
  ShowHost();
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "press " << c.press << " modifier " << c.modifier << " escape " << c.escape);
    drag = {};
    list->SetCurrent(1);
    for (int i = 0; i < 5; ++i) list->SetSelected(i, i == 1 || i == 2);
    testing::Flush(host.Handle());
    const TRect item = list->GetItemRect(c.press);
    testing::MouseTo(ScreenOf(item));
    if (c.modifier) testing::KeyState(c.modifier, true);
    testing::MouseButton(true, true);
    testing::Flush(host.Handle());
    EXPECT_EQ(list->Dragging(), c.drags);
    POINT over{50, 50};
    ::ClientToScreen(target->Handle(), &over);
    testing::MouseTo({over.x, over.y});
    testing::Flush(host.Handle());
    if (c.escape) {
      testing::TypeKey(VK_ESCAPE);
      testing::Flush(host.Handle());
    }
    testing::MouseButton(true, false);
    if (c.modifier) testing::KeyState(c.modifier, false);
    testing::Flush(host.Handle());
    EXPECT_FALSE(list->Dragging());
    const bool dropped = c.drags && !c.escape;
    EXPECT_EQ(drag.dropped, dropped ? std::vector<TObject*>{list} : std::vector<TObject*>{});
    EXPECT_EQ(drag.ended, c.drags ? std::vector<TObject*>{dropped ? target : nullptr} : std::vector<TObject*>{});
    if (c.drags) {
      EXPECT_EQ(SelectedItems(*list), (std::vector<int>{1, 2}));
      EXPECT_EQ(list->Current(), 1);
    } else {
      EXPECT_NE(SelectedItems(*list), (std::vector<int>{1, 2}));
    }
  }
  EXPECT_TRUE(errors.messages.empty());
}

struct TSteppedHeights {
  void Measure(TObject*, TCanvas&, int index, int& height) { height = 12 + (index % 3) * 7; }
};

// A scroll of less than half the list moves the rows already on the window
// and paints only the rows it uncovers, a longer one repaints the list:
// either way the window shows exactly what a whole repaint shows, with the
// focused current item, fixed and measured rows, up and down.
TEST_F(ListBoxTest, AScrolledWindowShowsWhatAWholeRepaintShows) {
  struct TCase {
    const char* name;
    bool measured;
    int start;
    int end;
    bool byLine;  // the bar's own line step, else a new position
    bool moved;   // the rows are moved, not repainted
  };
  // Measured rows are 12, 19 and 26 high in turn, in a list 96 high.
  const TCase cases[] = {
      {"line down, fixed rows", false, 0, 1, true, true},
      {"line up, fixed rows", false, 5, 4, true, true},
      {"two down (38), measured rows", true, 2, 4, false, true},
      {"line up, measured rows", true, 6, 5, true, true},
      {"two up (45), measured rows", true, 9, 7, false, true},
      {"three down (57), measured rows", true, 2, 5, false, false},
      {"eight up, measured rows", true, 20, 12, false, false},
  };
  TSteppedHeights heights;
  Fill(40);
  ShowHost();
  list->SetFocus();
  TTeScrollBar* bar = list->ScrollBar();
  const HWND window = list->Handle();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.measured) {
      list->SetListStyle(TTeListBoxStyle::lbOwnerDrawVariable);
      list->OnMeasureItem = TTeMeasureItemEvent::Bind<&TSteppedHeights::Measure>(&heights);
    }
    list->SetCurrent(c.start + 1);
    bar->SetPosition(c.start);
    list->Invalidate();
    testing::Flush(host.Handle());
    const TPixels before = TPixels::Client(window);

    if (c.byLine) {
      bar->ScrollStep(c.end > c.start ? VK_DOWN : VK_UP);
    } else {
      bar->SetPosition(c.end);
    }
    ASSERT_EQ(bar->Position(), c.end);
    // Only the uncovered rows (and the bar) wait for paint after a move: the
    // row at the side the list moves away from is not among them.
    TRegionHandle pending(::CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(::GetUpdateRgn(window, pending.get(), FALSE), ERROR);
    const TRect area = list->GetClientRect();
    const int keptY = c.end > c.start ? area.Top + 1 : area.Bottom - 2;
    EXPECT_EQ(::PtInRegion(pending.get(), area.Left + 20, keptY) != FALSE, !c.moved);
    ::UpdateWindow(window);
    const TPixels scrolled = TPixels::Client(window);
    EXPECT_GT(testing::CountDifferent(before, scrolled, area), 0);

    list->Invalidate();
    ::UpdateWindow(window);
    const TPixels whole = TPixels::Client(window);
    EXPECT_EQ(testing::CountDifferent(scrolled, whole, Rect(0, 0, list->RecordedWidth(), list->RecordedHeight())), 0);
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
