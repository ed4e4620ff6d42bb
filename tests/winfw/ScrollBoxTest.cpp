// A scroll box on a real form: the platform bars appear when the children
// reach past the client area, and scrolling moves the children.
#include <gtest/gtest.h>

#include "WindowTesting.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"
#include "framework/win/ScrollBox.h"

namespace kestrune {
namespace {

// Fixture: the box's children reach to 350 (the panel's top of 300 plus its height of 50), well
// past the box's client height. With no border, the box's client area is its full 200 by 150,
// apart from any bar.
class ScrollBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(40, 40, 300, 250);
    box = new TScrollBox(&form);
    box->SetBounds(10, 10, 200, 150);
    box->SetBorderStyle(TBorderStyle::bsNone);
    box->SetParent(&form);
    low = new TPanel(&form);
    low->SetBounds(10, 300, 50, 50);  // below the visible area
    low->SetParent(box);
    form.Show();
    // Called explicitly after Show, so the bars and their ranges are settled before any test reads
    // them.
    box->UpdateScrollBars();
    testing::Flush(form.Handle());
  }
  bool HasStyle(DWORD style) { return (::GetWindowLongA(box->Handle(), GWL_STYLE) & style) != 0; }

  TForm form{nullptr};
  TScrollBox* box = nullptr;
  TPanel* low = nullptr;
};

TEST_F(ScrollBoxTest, BarsShowOnlyWhereChildrenReachPast) {
  EXPECT_TRUE(HasStyle(WS_VSCROLL));
  EXPECT_FALSE(HasStyle(WS_HSCROLL));
  // 350 is the lowest child edge, 300 + 50. The platform reports it as nMax 349 because its range
  // runs from 0 to 349 inclusive.
  EXPECT_EQ(box->VertScrollBar().Range(), 350);
  EXPECT_TRUE(box->VertScrollBar().IsScrollBarVisible());
  EXPECT_FALSE(box->HorzScrollBar().IsScrollBarVisible());
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  ASSERT_TRUE(::GetScrollInfo(box->Handle(), SB_VERT, &info));
  EXPECT_EQ(info.nMax, 349);
  EXPECT_EQ(static_cast<int>(info.nPage), box->ClientHeight());
}

TEST_F(ScrollBoxTest, ScrollMessagesMoveTheChildren) {
  ::SendMessageA(box->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
  // One line down moves the position by 8, and every child moves up by the same amount: 300 - 8 =
  // 292.
  EXPECT_EQ(box->VertScrollBar().Position(), 8);
  EXPECT_EQ(low->Top(), 292);
  ::SendMessageA(box->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
  // The last position is the range minus the page. For example, a client height of 150 gives a
  // bottom of 200, which puts the panel's top at 100.
  const int bottom = 350 - box->ClientHeight();
  EXPECT_EQ(box->VertScrollBar().Position(), bottom);
  EXPECT_EQ(low->Top(), 300 - bottom);
  EXPECT_EQ(::GetScrollPos(box->Handle(), SB_VERT), bottom);
  ::SendMessageA(box->Handle(), WM_VSCROLL, SB_PAGEDOWN, 0);  // already at the end
  EXPECT_EQ(box->VertScrollBar().Position(), bottom);
  // A negative position is clamped to 0, and the children return to their unscrolled places.
  box->VertScrollBar().SetPosition(-50);
  EXPECT_EQ(box->VertScrollBar().Position(), 0);
  EXPECT_EQ(low->Top(), 300);
}

TEST_F(ScrollBoxTest, ScrollInViewAndShrinkingRangeScrollBack) {
  box->ScrollInView(low);
  EXPECT_EQ(low->Top() + low->Height(), box->ClientHeight());
  // After ScrollInView the position is 350 - ClientHeight, so the top is ClientHeight - 50. Moving
  // it by -250 and undoing the scroll gives (ClientHeight - 300) + (350 - ClientHeight) = 50.
  low->SetTop(low->Top() - 250);  // now it fits: the bar goes, the children come back
  box->UpdateScrollBars();
  EXPECT_FALSE(box->VertScrollBar().IsScrollBarVisible());
  EXPECT_EQ(box->VertScrollBar().Position(), 0);
  EXPECT_FALSE(HasStyle(WS_VSCROLL));
  EXPECT_EQ(low->Top(), 50);
}

}  // namespace
}  // namespace kestrune
