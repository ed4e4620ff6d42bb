// Layout on real windows: every alignment, limits, anchors and automatic
// size, followed again when the parent resizes or a child hides.
#include <gtest/gtest.h>

#include "framework/win/Application.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// Puts alCustom children in the top-right corner of what is left, one under
// the other.
class TCornerForm : public TForm {
public:
  using TForm::TForm;
  // Counts calls, to show that the form's own placing was used at all.
  int customCalls = 0;

protected:
  // alignRect is the area still free. The child goes to its right edge and top, and the free
  // area's top moves down by the child's height, so the next custom child goes beneath. Example:
  // right 330, top 30 and a child 20 by 15 give left 310 and top 30, and the top then becomes 45.
  void CustomAlignPosition(TControl*, int& newLeft, int& newTop, int& newWidth, int& newHeight,
                           TRect& alignRect) override {
    ++customCalls;
    newLeft = alignRect.Right - newWidth;
    newTop = alignRect.Top;
    alignRect.Top += newHeight;
    (void)newHeight;
  }
};

class AlignTest : public ::testing::Test {
protected:
  // Only the requested heights of top (30) and bottom (40) and widths of left (60) and right (70)
  // matter; each aligned edge takes the full free length. The client panel takes whatever is left.
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsSizeable);
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    top = MakePanel(TAlign::alTop, Bounds(0, 0, 50, 30));
    bottom = MakePanel(TAlign::alBottom, Bounds(0, 0, 50, 40));
    left = MakePanel(TAlign::alLeft, Bounds(0, 0, 60, 50));
    right = MakePanel(TAlign::alRight, Bounds(0, 0, 70, 50));
    client = MakePanel(TAlign::alClient, Bounds(0, 0, 10, 10));
    custom = MakePanel(TAlign::alCustom, Bounds(0, 0, 20, 15));
    form.Show();
    testing::Flush(form.Handle());
  }

  TPanel* MakePanel(TAlign align, TRect bounds) {
    auto* panel = new TPanel(&form);
    panel->SetBevelOuter(TPanelBevel::bvNone);
    panel->SetBoundsRect(bounds);
    panel->SetAlign(align);
    panel->SetParent(&form);
    return panel;
  }

  // Where the window of a control really is, in its parent's client area.
  static TRect WindowBounds(TWinControl& control) {
    RECT r{};
    ::GetWindowRect(control.Handle(), &r);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control.Handle()), reinterpret_cast<POINT*>(&r), 2);
    return Rect(r.left, r.top, r.right, r.bottom);
  }

  TCornerForm form{nullptr};
  TPanel* top = nullptr;
  TPanel* bottom = nullptr;
  TPanel* left = nullptr;
  TPanel* right = nullptr;
  TPanel* client = nullptr;
  TPanel* custom = nullptr;
};

TEST_F(AlignTest, EveryAlignmentTakesItsPlace) {
  // In the 400 by 300 client, top takes rows 0 to 30 and bottom takes 260 to 300. Left and right
  // fill the height between them, and client gets 60 to 330 across.
  EXPECT_EQ(WindowBounds(*top), Rect(0, 0, 400, 30));
  EXPECT_EQ(WindowBounds(*bottom), Rect(0, 260, 400, 300));
  EXPECT_EQ(WindowBounds(*left), Rect(0, 30, 60, 260));
  EXPECT_EQ(WindowBounds(*right), Rect(330, 30, 400, 260));
  EXPECT_EQ(WindowBounds(*client), Rect(60, 30, 330, 260));
  // The form's own placing of the custom child: top right of what was left.
  EXPECT_EQ(WindowBounds(*custom), Bounds(330 - 20, 30, 20, 15));
  EXPECT_GT(form.customCalls, 0);
}

TEST_F(AlignTest, ResizingTheFormAlignsAgain) {
  form.SetClientWidth(500);
  form.SetClientHeight(350);
  testing::Flush(form.Handle());
  EXPECT_EQ(WindowBounds(*top), Rect(0, 0, 500, 30));
  // At 500 by 350, bottom moves to 310 and right to 430; the left edge and top strip stay put.
  EXPECT_EQ(WindowBounds(*bottom), Rect(0, 310, 500, 350));
  EXPECT_EQ(WindowBounds(*right), Rect(430, 30, 500, 310));
  EXPECT_EQ(WindowBounds(*client), Rect(60, 30, 430, 310));
}

TEST_F(AlignTest, HidingAChildGivesItsStripToTheOthers) {
  top->Hide();
  // With top hidden, its 30 rows go to the side panels, which now start at 0.
  EXPECT_EQ(WindowBounds(*left), Rect(0, 0, 60, 260));
  EXPECT_EQ(WindowBounds(*client), Rect(60, 0, 330, 260));
  top->Show();
  EXPECT_EQ(WindowBounds(*client), Rect(60, 30, 330, 260));
}

TEST_F(AlignTest, ConstraintsHoldWhileAligningAndResizing) {
  left->Constraints().SetMinWidth(90);
  client->Constraints().SetMaxHeight(100);
  EXPECT_EQ(WindowBounds(*left), Rect(0, 30, 90, 260));
  // The minimum width widens left to 90, and client can then be at most 100 high, so it ends at 30
  // plus 100.
  EXPECT_EQ(WindowBounds(*client), Rect(90, 30, 330, 130));
  // Whoever moves the window, the limits hold.
  ::SetWindowPos(left->Handle(), nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(left->Width(), 90);
  form.SetClientHeight(400);
  testing::Flush(form.Handle());
  EXPECT_EQ(WindowBounds(*client).Height(), 100);
  // With the client 400 high, left fills the height between the strips, 400 minus 30 minus 40;
  // client stays at its maximum of 100.
  EXPECT_EQ(WindowBounds(*left).Height(), 400 - 30 - 40);
}

TEST_F(AlignTest, MovingAnAlignedChildReordersItsGroup) {
  TPanel* second = MakePanel(TAlign::alTop, Bounds(0, 100, 50, 20));
  // Asked for at 100, the new top-aligned panel goes after the existing one, at 30 to 50.
  EXPECT_EQ(WindowBounds(*second), Rect(0, 30, 400, 50));
  // Moved above the first one: it goes first.
  second->SetTop(0);
  EXPECT_EQ(WindowBounds(*second), Rect(0, 0, 400, 20));
  EXPECT_EQ(WindowBounds(*top), Rect(0, 20, 400, 50));
}

TEST_F(AlignTest, AnchoredChildKeepsItsDistances) {
  auto* stretched = new TButton(&form);
  auto* corner = new TButton(&form);
  for (TWinControl* c : {static_cast<TWinControl*>(stretched), static_cast<TWinControl*>(corner)}) {
    c->SetParent(client);
  }
  stretched->SetBounds(10, 10, 100, 25);
  stretched->SetAnchors({TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight});
  corner->SetBounds(170, 190, 80, 25);
  corner->SetAnchors({TAnchorKind::akRight, TAnchorKind::akBottom});
  // Client is 400 minus 60 minus 70, that is 270 wide, so the gap is 160. At 460 the client
  // becomes 330, and its height grows 20 (from 230 to 250), which moves the bottom-right button by
  // 60 and 20.
  const int gapRight = client->ClientWidth() - 110;
  form.SetClientWidth(460);
  form.SetClientHeight(320);
  testing::Flush(form.Handle());
  EXPECT_EQ(client->ClientWidth(), 330);
  EXPECT_EQ(WindowBounds(*stretched), Rect(10, 10, 330 - gapRight, 35));
  EXPECT_EQ(WindowBounds(*corner), Bounds(170 + 60, 190 + 20, 80, 25));
}

TEST_F(AlignTest, AutoSizedPanelHoldsItsChildren) {
  auto* box = new TPanel(&form);
  box->SetBevelOuter(TPanelBevel::bvNone);
  box->SetParent(client);
  box->SetBounds(5, 5, 10, 10);
  auto* inside = new TButton(&form);
  inside->SetParent(box);
  inside->SetBounds(20, 30, 80, 25);
  box->SetAutoSize(true);
  // The panel fits its child's right and bottom edges: 20 plus 80 is 100 and 30 plus 25 is 55.
  // Widening the child to 120 gives 140.
  EXPECT_EQ(box->Width(), 100);
  EXPECT_EQ(box->Height(), 55);
  inside->SetBounds(20, 30, 120, 25);
  EXPECT_EQ(box->Width(), 140);
}

TEST_F(AlignTest, PanelBordersNarrowTheAlignedArea) {
  client->SetBorderWidth(4);
  auto* inner = new TPanel(&form);
  inner->SetParent(client);
  inner->SetAlign(TAlign::alClient);
  // Client is 270 by 230, and a border of 4 takes 4 pixels from every side of the area its child
  // fills.
  EXPECT_EQ(WindowBounds(*inner), Rect(4, 4, 270 - 4, 230 - 4));
}

}  // namespace
}  // namespace kestrune
