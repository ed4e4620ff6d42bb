// The speed-button tool bar on a real form: where it lines up its children
// with no theme (the three buttons of 50, 10 and 30, then a border, then a
// resize), a table of children (chevrons, dividers, gaps, hidden buttons,
// a line longer than the bar, a vertical bar, ButtonAutoSize off), a child
// moved by code, the client area under RevUdavi and on a control bar, the
// children lined up again when the theme comes and goes, and the no-copy
// flag on every move.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/ToolBarGeometry.h"
#include "controls/win/TeControlBar.h"
#include "controls/win/TeSpeedButton.h"
#include "controls/win/TeSpeedDivider.h"
#include "controls/win/TeSpeedSpace.h"
#include "controls/win/TeToolBar.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"
#include "tests/support/GeometryPrint.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

class ToolBarLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    RemoveCurrentTheme();
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(40, 40, 420, 360);
    form.Show();
    testing::Flush(form.Handle());
  }
  void TearDown() override { RemoveCurrentTheme(); }

  TTeToolBar* Bar(TWinControl& parent, int width = 300, int height = 29) {
    auto* bar = new TTeToolBar(&form);
    bar->SetParent(&parent);
    bar->SetBounds(0, 0, width, height);
    return bar;
  }
  template <typename T>
  T* Child(TTeToolBar& bar, int left, int top, int width, int height) {
    auto* child = new T(&form);
    child->SetBounds(left, top, width, height);
    child->SetParent(&bar);
    return child;
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
};

TEST_F(ToolBarLayoutTest, CreationValues) {
  TTeToolBar bar(nullptr);
  EXPECT_EQ(bar.Height(), 29);
  EXPECT_EQ(bar.BorderWidth(), 0);
  EXPECT_EQ(bar.ButtonWidth(), 29);
  EXPECT_TRUE(bar.ButtonAutoSize());
  EXPECT_EQ(bar.DividerWidth(), 8);
  EXPECT_EQ(bar.Color(), clBtnFace);
  EXPECT_EQ(bar.ThemeObject(), "default");
  EXPECT_EQ(bar.ThemeLink(), nullptr);
}

TEST_F(ToolBarLayoutTest, ThreeButtonsThenABorderThenAResize) {
  TTeToolBar* bar = Bar(form);
  std::vector<TTeSpeedButton*> buttons;
  bar->DisableAlign();
  for (const int left : {50, 10, 30}) buttons.push_back(Child<TTeSpeedButton>(*bar, left, 2, 23, 23));
  bar->EnableAlign();
  // In the order of the buttons first at 10, 30 and 50.
  EXPECT_EQ(buttons[1]->BoundsRect(), Rect(11, 2, 40, 27));
  EXPECT_EQ(buttons[2]->BoundsRect(), Rect(40, 2, 69, 27));
  EXPECT_EQ(buttons[0]->BoundsRect(), Rect(69, 2, 98, 27));

  bar->SetBorderWidth(2);
  EXPECT_EQ(buttons[1]->BoundsRect(), Rect(13, 4, 42, 25));
  EXPECT_EQ(buttons[2]->BoundsRect(), Rect(42, 4, 71, 25));
  EXPECT_EQ(buttons[0]->BoundsRect(), Rect(71, 4, 100, 25));
  EXPECT_EQ(bar->ButtonWidth(), 29);

  bar->SetBounds(0, 0, 300, 29);
  EXPECT_EQ(bar->ButtonWidth(), 25);
  for (TTeSpeedButton* button : buttons) EXPECT_EQ(button->Width(), 25);
  EXPECT_EQ(buttons[1]->Left(), 13);
  EXPECT_EQ(buttons[0]->Left(), 63);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ToolBarLayoutTest, ButtonWidthFollowsTheBreadthTheBarHadBeforeTheResize) {
  TTeToolBar* bar = Bar(form);
  bar->SetBorderWidth(2);
  // Horizontal before: the new height, less the border on both sides.
  bar->SetBounds(0, 0, 40, 200);
  EXPECT_EQ(bar->ButtonWidth(), 196);
  // Vertical before: the new width.
  bar->SetBounds(0, 0, 40, 210);
  EXPECT_EQ(bar->ButtonWidth(), 36);
  bar->SetButtonAutoSize(false);
  bar->SetBounds(0, 0, 300, 29);
  EXPECT_EQ(bar->ButtonWidth(), 36);
}

enum class Kind { Button, ChevronButton, Divider, Space, Panel, HiddenButton };

struct Piece {
  Kind kind;
  int left, top, width, height;
  TRect expected;  // empty for a hidden child: it keeps its bounds
};

struct LayoutCase {
  const char* name;
  int width, height;
  bool autoSize;
  std::vector<Piece> pieces;
};

TEST_F(ToolBarLayoutTest, ChildrenTable) {
  const std::vector<LayoutCase> cases = {
      {"a chevron adds its width, dividers take DividerWidth, others their own",
       300,
       29,
       true,
       {{Kind::ChevronButton, 0, 0, 23, 23, {11, 2, 54, 27}},
        {Kind::Divider, 5, 0, 2, 9, {54, 2, 62, 27}},
        {Kind::Space, 6, 0, 13, 9, {62, 2, 75, 27}},
        {Kind::Panel, 7, 0, 40, 9, {75, 2, 115, 27}},
        {Kind::Button, 8, 0, 23, 23, {115, 2, 144, 27}}}},
      {"hidden buttons neither move nor take room",
       300,
       29,
       true,
       {{Kind::Button, 0, 0, 23, 23, {11, 2, 40, 27}},
        {Kind::HiddenButton, 1, 1, 23, 23, {1, 1, 24, 24}},
        {Kind::Button, 2, 0, 23, 23, {40, 2, 69, 27}}}},
      {"nothing wraps: buttons past the end stay on the line",
       80,
       29,
       true,
       {{Kind::Button, 0, 0, 23, 23, {11, 2, 40, 27}},
        {Kind::Button, 1, 0, 23, 23, {40, 2, 69, 27}},
        {Kind::Button, 2, 0, 23, 23, {69, 2, 98, 27}}}},
      // ButtonWidth from the second resize: the bar's width, as the bar was
      // vertical before it.
      {"a vertical bar goes by tops and gives the whole width",
       33,
       200,
       true,
       {{Kind::Button, 0, 60, 23, 23, {11, 43, 31, 76}},
        {Kind::Divider, 0, 10, 23, 3, {11, 2, 31, 10}},
        {Kind::Button, 0, 30, 23, 23, {11, 10, 31, 43}}}},
      {"ButtonAutoSize off: every child its own length",
       300,
       29,
       false,
       {{Kind::Button, 0, 0, 23, 23, {11, 2, 34, 27}},
        {Kind::Divider, 1, 0, 3, 9, {34, 2, 37, 27}},
        {Kind::ChevronButton, 2, 0, 40, 23, {37, 2, 77, 27}}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTeToolBar* bar = Bar(form, c.width, c.height);
    bar->SetBounds(0, 0, c.width, c.height);
    bar->SetButtonAutoSize(c.autoSize);
    // All children at their first edges when the bar lines them up.
    bar->DisableAlign();
    std::vector<TControl*> children;
    for (const Piece& p : c.pieces) {
      TControl* child = nullptr;
      switch (p.kind) {
        case Kind::Button:
        case Kind::HiddenButton:
        case Kind::ChevronButton: {
          auto* button = new TTeSpeedButton(&form);
          button->SetShowChevron(p.kind == Kind::ChevronButton);
          button->SetVisible(p.kind != Kind::HiddenButton);
          child = button;
          break;
        }
        case Kind::Divider: child = new TTeSpeedDivider(&form); break;
        case Kind::Space: child = new TTeSpeedSpace(&form); break;
        case Kind::Panel: child = new TPanel(&form); break;
      }
      child->SetBounds(p.left, p.top, p.width, p.height);
      child->SetParent(bar);
      children.push_back(child);
    }
    bar->EnableAlign();
    for (std::size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(children[i]->BoundsRect(), c.pieces[i].expected) << "child " << i;
    }
    delete bar;
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ToolBarLayoutTest, AChildMovedByCodeGoesFirstAmongEqualEdges) {
  TTeToolBar* bar = Bar(form);
  bar->DisableAlign();
  TTeSpeedButton* a = Child<TTeSpeedButton>(*bar, 0, 0, 23, 23);
  TTeSpeedButton* b = Child<TTeSpeedButton>(*bar, 1, 0, 23, 23);
  TTeSpeedButton* c = Child<TTeSpeedButton>(*bar, 2, 0, 23, 23);
  bar->EnableAlign();
  ASSERT_EQ(b->Left(), 40);
  // c moved onto b's edge comes before b; a, further left, stays first.
  c->SetLeft(40);
  EXPECT_EQ(a->Left(), 11);
  EXPECT_EQ(c->Left(), 40);
  EXPECT_EQ(b->Left(), 69);
  // Moved to the far end, a goes last.
  a->SetLeft(250);
  EXPECT_EQ(c->Left(), 11);
  EXPECT_EQ(b->Left(), 40);
  EXPECT_EQ(a->Left(), 69);
}

TEST_F(ToolBarLayoutTest, UnderRevUdaviTheThemeGivesTheClientAreaAndTheChildrenFollow) {
  TTeToolBar* bar = Bar(form);
  bar->SetBorderWidth(1);
  TTeSpeedButton* button = Child<TTeSpeedButton>(*bar, 0, 0, 23, 23);
  ASSERT_EQ(button->BoundsRect(), Rect(12, 3, 41, 26));

  auto theme = testing::RevUdaviTheme();
  ASSERT_NE(theme, nullptr);
  SetCurrentTheme(std::move(theme));
  testing::Flush(form.Handle());
  ASSERT_TRUE(HasToolBar(kToolBarSubclass, "default"));
  ASSERT_NE(bar->ToolBarTheme(), nullptr);
  const TRect themeRect = GetTheme()->GetToolBarClientRect(kToolBarSubclass, Rect(0, 0, 300, 29), "default");
  const TRect expected = ShrinkToolBarRect(themeRect, 1);
  EXPECT_EQ(bar->ToolBarClientRect(), expected);
  EXPECT_EQ(button->BoundsRect(), Rect(expected.Left, expected.Top, expected.Left + 29, expected.Bottom));

  // A name the theme lacks falls back to "default"; the rectangle is the
  // default object's whatever the name.
  bar->SetThemeObject("NoSuchObject");
  EXPECT_EQ(bar->ToolBarClientRect(), expected);

  RemoveCurrentTheme();
  testing::Flush(form.Handle());
  EXPECT_EQ(bar->ToolBarTheme(), nullptr);
  EXPECT_EQ(button->BoundsRect(), Rect(12, 3, 41, 26));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ToolBarLayoutTest, OnAControlBarTheWholeBarIsClient) {
  auto* controlBar = new TTeControlBar(&form);
  controlBar->SetParent(&form);
  controlBar->SetBounds(0, 0, 400, 60);
  TTeToolBar* bar = Bar(*controlBar);
  bar->SetBorderWidth(2);
  EXPECT_EQ(bar->ToolBarClientRect(), Rect(2, 2, bar->Width() - 2, bar->Height() - 2));
  SetCurrentTheme(testing::RevUdaviTheme());
  testing::Flush(form.Handle());
  ASSERT_NE(bar->ToolBarTheme(), nullptr);
  EXPECT_EQ(bar->ToolBarClientRect(), Rect(2, 2, bar->Width() - 2, bar->Height() - 2));
}

TEST_F(ToolBarLayoutTest, EveryMoveRepaintsTheWholeBar) {
  TTeToolBar* bar = Bar(form);
  for (const UINT flags : {UINT{SWP_NOZORDER}, UINT{SWP_NOSIZE | SWP_NOZORDER}, UINT{SWP_NOMOVE}}) {
    WINDOWPOS pos{bar->Handle(), nullptr, 5, 6, 300, 29, flags};
    bar->Perform(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_NE(pos.flags & SWP_NOCOPYBITS, 0u) << flags;
  }
}

}  // namespace
}  // namespace kestrune
