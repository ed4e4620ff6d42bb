// The themed tab control on a real form: its setters, a refused change,
// real keys and accelerators, a held scroll button and a capture taken away,
// pages following the tabs, the painting order through a theme and the
// classic look's pixels read back from a memory device context.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/win/TeButton.h"
#include "controls/win/TeTabControl.h"
#include "controls/win/TeTabSheet.h"
#include "engine/win/ThemeLookup.h"
#include "controls/win/PaintSurface.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tests/support/GeometryPrint.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/VisualStyleSettings.h"

namespace kestrune {
namespace {

using testing::TPixels;

// Counts the control's two notifications. The allow field is the answer handed back through
// OnChanging, so a test can refuse a tab change.
struct TTabLog {
  int changes = 0;
  int changing = 0;
  bool allow = true;
  void Changed(TObject*) { ++changes; }
  // Counts every query and writes allow into the by-reference flag. With allow false the control
  // is expected to keep its index and send no OnChange, as the refused-change test checks.
  void Changing(TObject*, bool& allowChange) {
    ++changing;
    allowChange = allow;
  }
};

// Each test gets a 400x300 form with one 300x200 tab control at (10,10) whose change events feed
// the shared log.
class TabControlTest : public ::testing::Test {
protected:
  void SetUp() override {
    host.SetBounds(0, 0, 400, 300);
    // This is the same colour value as kGreen, which the pixel checks compare against.
    host.SetColor(static_cast<TColor>(0x00008000));
    // The host is passed as owner, so the form frees the control and tabs is never deleted here.
    // SetParent then places it inside the form's window.
    tabs = new TTeTabControl(&host);
    tabs->SetParent(&host);
    tabs->SetBounds(10, 10, 300, 200);
    tabs->OnChange = TNotifyEvent::Bind<&TTabLog::Changed>(&log);
    tabs->OnChanging = TTeTabChangingEvent::Bind<&TTabLog::Changing>(&log);
  }

  void AddTabs(std::initializer_list<const char*> captions) {
    for (const char* caption : captions) tabs->Tabs().Add(caption);
  }

  // Bringing the form to the foreground lets synthesized keys and clicks reach it. Flush then
  // handles pending messages so that layout and the first paint are done before any assertion.
  void ShowHost() {
    host.Show();
    ::SetForegroundWindow(host.Handle());
    testing::Flush(host.Handle());
  }

  // Converts a point in the tab control's coordinates to screen coordinates. It first adds the
  // control's offset in the form's client area, so (20,5) becomes (30,15) for a control at
  // (10,10), then lets ClientToScreen add the window's position.
  TPoint ScreenOf(TPoint inTabs) {
    POINT p{tabs->Left() + inTabs.X, tabs->Top() + inTabs.Y};
    ::ClientToScreen(host.Handle(), &p);
    return {p.x, p.y};
  }

  // The memory DC travels in wParam so the control paints into it instead of the screen. Some
  // tests call this only to trigger the drawing callbacks and ignore the pixels.
  TPixels Painted() {
    testing::TMemorySurface surface(tabs->Width(), tabs->Height());
    tabs->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    return surface.Pixels();
  }

  // Declared before host, so it is destroyed after the form and still outlives anything the form
  // does while being torn down.
  testing::TApplicationErrors errors;
  TForm host{nullptr};
  TTeTabControl* tabs = nullptr;
  TTabLog log;
};

// Checks a control with no owner: default size 289x193, no selection and the "default" theme
// object. Left or right tabs force MultiLine on. Turning it off then throws and leaves it true.
// After moving to the bottom it may go off again, and ScrollOpposite switches it back on.
TEST_F(TabControlTest, NewControlAndTheMultiLineRule) {
  TTeTabControl c(nullptr);
  EXPECT_EQ(c.Width(), 289);
  EXPECT_EQ(c.Height(), 193);
  EXPECT_EQ(c.TabIndex(), -1);
  EXPECT_EQ(c.TabPosition(), TTeTabPosition::kttpTop);
  EXPECT_FALSE(c.MultiLine());
  EXPECT_TRUE(c.TabStop());
  EXPECT_EQ(c.ThemeObject(), "default");
  c.SetTabPosition(TTeTabPosition::kttpLeft);
  EXPECT_TRUE(c.MultiLine());
  try {
    c.SetMultiLine(false);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "MultiLine must be True when TabPosition is kttpLeft or kttpRight");
  }
  EXPECT_TRUE(c.MultiLine());
  c.SetTabPosition(TTeTabPosition::kttpBottom);
  c.SetMultiLine(false);
  EXPECT_FALSE(c.MultiLine());
  c.SetScrollOpposite(true);
  EXPECT_TRUE(c.MultiLine());
}

// An out-of-range index such as 5 is ignored without even asking OnChanging. Deleting the selected
// last tab moves the selection to the new last one, and with no tabs both the index and TabAt give
// -1.
TEST_F(TabControlTest, TabIndexFollowsTheTabList) {
  AddTabs({"One", "Two", "Three"});
  EXPECT_EQ(tabs->TabIndex(), 0);  // the first tab is selected once there are tabs
  tabs->SetTabIndex(5);
  EXPECT_EQ(tabs->TabIndex(), 0);
  EXPECT_EQ(log.changing, 0);
  tabs->SetTabIndex(2);
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_EQ(log.changes, 1);
  tabs->Tabs().Delete(2);
  EXPECT_EQ(tabs->TabIndex(), 1);
  tabs->Tabs().Clear();
  EXPECT_EQ(tabs->TabIndex(), -1);
  EXPECT_EQ(tabs->TabAt(20, 10), -1);
}

// Twenty long captions overflow the 300-pixel control, so scroll buttons appear. A refused change
// neither selects nor scrolls. An allowed one scrolls just far enough that tab 19 is on screen.
TEST_F(TabControlTest, ARefusedChangeScrollsNothingAndReportsNoChange) {
  for (int i = 0; i < 20; ++i) tabs->Tabs().Add("Tab number " + std::to_string(i));
  ShowHost();
  ASSERT_TRUE(tabs->Layout().ScrollButtonsShown());
  log.allow = false;
  tabs->SetTabIndex(19);
  EXPECT_EQ(tabs->TabIndex(), 0);
  EXPECT_EQ(tabs->FirstVisibleTab(), 0);
  EXPECT_EQ(log.changing, 1);
  EXPECT_EQ(log.changes, 0);
  log.allow = true;
  tabs->SetTabIndex(19);
  EXPECT_EQ(tabs->TabIndex(), 19);
  EXPECT_GT(tabs->FirstVisibleTab(), 0);
  EXPECT_LE(tabs->FirstVisibleTab(), 19);
  EXPECT_EQ(log.changes, 1);
  // The selected tab ends clear of the scroll buttons.
  const TTeTabLayout layout = tabs->Layout();
  // Tab 19 must end at or before the left scroll button, the leftmost of the pair.
  EXPECT_LE(layout.TabRect(19).Right, layout.ScrollLeftRect().Left);
}

// Right and Down both move forward, Left and Up move back, and Alt plus the underlined letter
// picks that tab. The five counted changes are Right, Down, Up, Left and Alt+G; the ignored Right
// at the last tab adds none.
TEST_F(TabControlTest, ArrowKeysAndAccelerators) {
  AddTabs({"&Alpha", "&Beta", "&Gamma"});
  ShowHost();
  tabs->SetFocus();
  testing::Flush(host.Handle());
  ASSERT_TRUE(tabs->Focused());
  testing::TypeKey(VK_RIGHT);
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->TabIndex() == 1; }));
  testing::TypeKey(VK_DOWN);
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->TabIndex() == 2; }));
  // No pump follows this key, so the wait for index 1 after VK_UP also shows the extra Right
  // changed nothing.
  testing::TypeKey(VK_RIGHT);  // past the last: stays
  testing::TypeKey(VK_UP);
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->TabIndex() == 1; }));
  testing::TypeKey(VK_LEFT);
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->TabIndex() == 0; }));
  testing::TypeKeyHolding(VK_MENU, 'G');
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->TabIndex() == 2; }));
  EXPECT_EQ(log.changes, 5);
  EXPECT_TRUE(errors.messages.empty());
}

// Clicks the centre of the second tab's rectangle. The click both selects the tab and moves focus
// into the control.
TEST_F(TabControlTest, ClickSelectsTheTabUnderThePointer) {
  AddTabs({"One", "Two", "Three"});
  ShowHost();
  const TRect second = tabs->Layout().TabRect(1);
  testing::ClickAt(ScreenOf({(second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2}));
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->TabIndex() == 1; }));
  EXPECT_TRUE(tabs->Focused());
}

// Hovering marks a tab hot without selecting it. Moving 40 pixels past the control's bottom-right
// corner clears HotTab to -1.
TEST_F(TabControlTest, ThePointerMakesATabHotUntilItLeaves) {
  AddTabs({"One", "Two", "Three"});
  ShowHost();
  const TRect third = tabs->Layout().TabRect(2);
  testing::MouseTo(ScreenOf({(third.Left + third.Right) / 2, (third.Top + third.Bottom) / 2}));
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->HotTab() == 2; }));
  testing::MouseTo(ScreenOf({tabs->Width() + 40, tabs->Height() + 40}));
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->HotTab() == -1; }));
  EXPECT_EQ(tabs->TabIndex(), 0);
}

// Holding the left button on the right scroll button keeps scrolling on a timer until
// FirstVisibleTab reaches at least 4. After release the timer stops, and a further flush proves no
// late tick moves the first visible tab.
TEST_F(TabControlTest, AHeldScrollButtonRepeatsUntilReleased) {
  for (int i = 0; i < 30; ++i) tabs->Tabs().Add("Tab number " + std::to_string(i));
  ShowHost();
  const TTeTabLayout layout = tabs->Layout();
  ASSERT_TRUE(layout.ScrollButtonsShown());
  const TRect right = layout.ScrollRightRect();
  testing::MouseTo(ScreenOf({(right.Left + right.Right) / 2, (right.Top + right.Bottom) / 2}));
  testing::MouseButton(true, true);
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->FirstVisibleTab() >= 4; }));
  EXPECT_TRUE(tabs->ScrollTimerRunning());
  testing::MouseButton(true, false);
  ASSERT_TRUE(testing::PumpUntil([&] { return !tabs->ScrollTimerRunning(); }));
  const std::int32_t stopped = tabs->FirstVisibleTab();
  testing::Flush(host.Handle());
  EXPECT_EQ(tabs->FirstVisibleTab(), stopped);
  EXPECT_EQ(tabs->TabIndex(), 0);  // scrolling selects nothing

  // A capture taken away mid-press stops the scrolling as a release would.
  const TRect left = tabs->Layout().ScrollLeftRect();
  testing::MouseTo(ScreenOf({(left.Left + left.Right) / 2, (left.Top + left.Bottom) / 2}));
  testing::MouseButton(true, true);
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->ScrollTimerRunning(); }));
  ::ReleaseCapture();
  ASSERT_TRUE(testing::PumpUntil([&] { return !tabs->ScrollTimerRunning(); }));
  // The real button is released afterwards so that later input is not left with a held button.
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
  EXPECT_TRUE(errors.messages.empty());
}

// The description lists TabIndex before Tabs.Strings, so index 2 is out of range when it is read
// and has to be kept until loading ends. MultiLine is not in the text; it comes from TabPosition
// kttpRight. The three Register calls let ReadForm create the form and control by class name.
TEST(TabControlDescriptionTest, TabIndexReadBeforeItsTabsIsAppliedWhenLoaded) {
  RegisterCoreClasses();
  RegisterWinClasses();
  RegisterTabControlClasses();
  testing::TApplicationErrors errors;
  TForm form(nullptr);
  const std::string text =
      "object fTabs: TForm\n  ClientHeight = 300\n  ClientWidth = 400\n"
      "  object TeTabControl1: TTeTabControl\n"
      "    Left = 8\n    Top = 8\n    Width = 300\n    Height = 200\n"
      "    TabIndex = 2\n"
      "    TabPosition = kttpRight\n"
      "    Tabs.Strings = (\n      'One'\n      'Two'\n      'Three')\n"
      "  end\n"
      "end\n";
  // The stream reads text in place, so text must stay alive until ReadForm returns; both are
  // locals of this test.
  TReadOnlyMemoryStream stream(text.data(), text.size());
  ReadForm(form, stream);
  auto* tabs = dynamic_cast<TTeTabControl*>(form.FindComponent("TeTabControl1"));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->Tabs().Count(), 3);
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_EQ(tabs->TabPosition(), TTeTabPosition::kttpRight);
  EXPECT_TRUE(tabs->MultiLine());
  EXPECT_TRUE(errors.messages.empty());
}

// Records the index and active flag of each OnDrawTab call. Setting fail makes the handler throw
// instead.
struct TDrawLog {
  std::vector<int> drawn;
  std::vector<bool> active;
  bool fail = false;
  void Draw(TObject*, int index, const TRect&, bool isActive) {
    if (fail) throw std::runtime_error("drawing failed");
    drawn.push_back(index);
    active.push_back(isActive);
  }
};

// The logs are cleared after ShowHost so only the explicit paint counts. Unselected tabs 0 and 2
// come first in index order, and the selected tab 1 comes last with the active flag set.
TEST_F(TabControlTest, OwnerDrawGetsEveryTabInPaintOrder) {
  TDrawLog draw;
  tabs->SetOwnerDraw(true);
  tabs->OnDrawTab = TTeDrawTabEvent::Bind<&TDrawLog::Draw>(&draw);
  AddTabs({"One", "Two", "Three"});
  tabs->SetTabIndex(1);
  ShowHost();
  draw.drawn.clear();
  draw.active.clear();
  Painted();
  EXPECT_EQ(draw.drawn, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(draw.active, (std::vector<bool>{false, false, true}));
}

// An exception from the owner-draw handler during timed scrolling reaches the application error
// handler, and the timer must stop. Waiting for FirstVisibleTab to reach at least 2 shows the
// timer has ticked and repainted before drawing starts to fail.
TEST_F(TabControlTest, AnErrorWhileScrollingStopsTheTimer) {
  TDrawLog draw;
  tabs->SetOwnerDraw(true);
  tabs->OnDrawTab = TTeDrawTabEvent::Bind<&TDrawLog::Draw>(&draw);
  for (int i = 0; i < 30; ++i) tabs->Tabs().Add("Tab number " + std::to_string(i));
  ShowHost();
  const TRect right = tabs->Layout().ScrollRightRect();
  testing::MouseTo(ScreenOf({(right.Left + right.Right) / 2, (right.Top + right.Bottom) / 2}));
  testing::MouseButton(true, true);
  ASSERT_TRUE(testing::PumpUntil([&] { return tabs->ScrollTimerRunning() && tabs->FirstVisibleTab() >= 2; }));
  draw.fail = true;
  ASSERT_TRUE(testing::PumpUntil([&] { return !tabs->ScrollTimerRunning(); }));
  draw.fail = false;
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
  ASSERT_FALSE(errors.messages.empty());
  EXPECT_EQ(errors.messages.front(), "drawing failed");
}

// Records show and hide events as text with each sheet's caption. The sender is cast to
// TTeTabSheet, so it may only be bound to sheets.
struct TPageLog {
  std::vector<std::string> events;
  void Shown(TObject* sender) { events.push_back("show " + static_cast<TTeTabSheet*>(sender)->Caption()); }
  void Hidden(TObject* sender) { events.push_back("hide " + static_cast<TTeTabSheet*>(sender)->Caption()); }
};

// With pages on, parenting a sheet to the control adds a tab with the caption "New Page 0". Adding
// a tab string creates a page with that caption, which becomes active. Selecting tab 0 hides
// Options before showing the first page.
TEST_F(TabControlTest, PagesFollowTheTabs) {
  tabs->SetUsePages(true);
  TPageLog pageLog;
  auto* first = new TTeTabSheet(&host);
  first->SetParent(tabs);
  EXPECT_EQ(first->Caption(), "New Page 0");
  EXPECT_EQ(tabs->Tabs().Count(), 1);
  tabs->Tabs().Add("Options");
  ASSERT_EQ(tabs->PageCount(), 2);
  TTeTabSheet* options = tabs->Pages(1);
  EXPECT_EQ(options->Caption(), "Options");
  EXPECT_EQ(tabs->ActivePage(), options);
  for (TTeTabSheet* page : {first, options}) {
    page->OnShow = TNotifyEvent::Bind<&TPageLog::Shown>(&pageLog);
    page->OnHide = TNotifyEvent::Bind<&TPageLog::Hidden>(&pageLog);
  }
  tabs->SetTabIndex(0);
  EXPECT_EQ(tabs->ActivePage(), first);
  EXPECT_TRUE(first->Visible());
  EXPECT_FALSE(options->Visible());
  EXPECT_EQ(pageLog.events, (std::vector<std::string>{"hide Options", "show New Page 0"}));
  EXPECT_EQ(log.changes, 0);  // with pages the change is the page's

  // A hidden page has no tab; the tab after it now names the next page.
  first->SetPageVisible(false);
  // Only Options has a tab now, so PageOfTab(0) skips the hidden page.
  ASSERT_EQ(tabs->Tabs().Count(), 1);
  EXPECT_EQ(tabs->Tabs().Strings(0), "Options");
  EXPECT_EQ(tabs->PageOfTab(0), options);

  // Unlike the earlier SetTabIndex, SetActivePage raises OnChange once, and index 0 is Options's
  // only tab.
  tabs->SetActivePage(options);
  EXPECT_EQ(tabs->TabIndex(), 0);
  EXPECT_EQ(log.changes, 1);

  // The active page fills the client area on whichever side the tabs stand.
  ShowHost();
  // After each position change the page's bounds must equal the layout's client rectangle. The
  // streamed side names the failing case.
  for (const TTeTabPosition side : {TTeTabPosition::kttpBottom, TTeTabPosition::kttpLeft, TTeTabPosition::kttpTop}) {
    tabs->SetTabPosition(side);
    const TRect client = tabs->Layout().ClientRect();
    EXPECT_EQ(Rect(options->Left(), options->Top(), options->Left() + options->Width(),
                   options->Top() + options->Height()),
              client)
        << static_cast<int>(side);
  }

  // The page goes: no list keeps it.
  delete options;
  // Deleting the active page drops its tab, so the hidden first page is the only page left, with
  // no active page and no selection.
  EXPECT_EQ(tabs->PageCount(), 1);
  EXPECT_EQ(tabs->ActivePage(), nullptr);
  EXPECT_EQ(tabs->Tabs().Count(), 0);
  EXPECT_EQ(tabs->TabIndex(), -1);
}

// Turning pages on removes ordinary children: the button is freed, and the form's component list
// shrinks by one. The loop compares pointer values only and never dereferences the freed button.
TEST_F(TabControlTest, SwitchingPagesOnFreesTheChildren) {
  auto* button = new TTeButton(&host);
  button->SetParent(tabs);
  const int before = host.ComponentCount();
  tabs->SetUsePages(true);
  EXPECT_EQ(tabs->ControlCount(), 0);
  EXPECT_EQ(host.ComponentCount(), before - 1);
  for (int i = 0; i < host.ComponentCount(); ++i) EXPECT_NE(host.Components(i), button);
}

// ---- painting

// A theme with a tab object named "tabs" recording each drawing.
class TRecordingTabTheme : public TteTheme {
public:
  // Each call is logged as text with its rectangle, and the part's Low/High values are logged as
  // they come.
  std::vector<std::string> calls;
  // Answers true only for the name "tabs", which the painting test sets as its ThemeObject.
  bool HasTabObject(TteSubclass, const std::string& name) override { return name == "tabs"; }
  void DrawTabPane(TteSubclass, TCanvas&, const TRect& rect, const std::string&) override {
    calls.push_back("pane" + RectText(rect));
  }
  void DrawTab(TteSubclass, TCanvas&, const TtePartRect& part, const std::string&) override {
    calls.push_back("tab " + std::to_string(part.Low()) + "/" + std::to_string(part.High()) + RectText(part.Rect));
  }
  void DrawTabScrollButton(TteSubclass, TCanvas&, const TtePartRect& part, const std::string&) override {
    calls.push_back("scroll " + std::to_string(part.Low()) + "/" + std::to_string(part.High()));
  }
  // Text drawing records nothing, so the log holds only the pane, tabs and scroll buttons.
  void DrawTabText(TteSubclass, TCanvas&, const TteTextInfo&, const TtePartRect&, const std::string&) override {}
};

// Hands the control the theme embedded in the link. The link is owned by the host form.
class TTabThemeLink : public TteCustomThemeLink {
public:
  using TteCustomThemeLink::TteCustomThemeLink;
  TRecordingTabTheme theme;
  TteTheme* GetTheme() override { return &theme; }
};

// Each tab takes its own row, giving three rows. The unselected tabs 0 and 2 paint first, then the
// pane, then selected tab 1, which the theme receives as part 0/3. Calls from ShowHost and the
// first paint are cleared, so only the second paint is compared.
TEST_F(TabControlTest, ThemePaintsFarRowsFirstThenPaneThenSelected) {
  auto* link = new TTabThemeLink(&host);
  tabs->SetThemeLink(link);
  tabs->SetThemeObject("tabs");
  tabs->SetTabHeight(20);
  tabs->SetTabWidth(150);
  tabs->SetMultiLine(true);
  AddTabs({"A", "B", "C"});  // one per row: 150 + 150 does not fit in 296
  tabs->SetTabIndex(1);
  // A tab under the pointer paints hot: the pointer goes where no tab is.
  testing::MouseTo({::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1});
  ShowHost();
  Painted();
  link->theme.calls.clear();
  Painted();
  const TTeTabLayout layout = tabs->Layout();
  ASSERT_EQ(layout.RowCount(), 3);
  EXPECT_EQ(link->theme.calls,
            (std::vector<std::string>{"tab 0/0" + RectText(layout.TabRect(0)), "tab 0/0" + RectText(layout.TabRect(2)),
                                      "pane" + RectText(layout.PaneRect()),
                                      "tab 0/3" + RectText(layout.TabRect(1))}));
}

// Its presence makes the child test run, and its value is the path of the file the child writes
// its report to.
constexpr char kLookChildVariable[] = "KESTRUNE_TAB_CONTROL_LOOK_CHILD";
constexpr std::uint32_t kGreen = 0x008000;

// The classic look: a pane of button face edged in highlight and dark
// shadow; the selected tab 2 pixels above the others; the parent's colour
// beside and above the tabs.
bool ClassicLook(const TPixels& p, const TTeTabLayout& layout, int width) {
  const TRect pane = layout.PaneRect();
  const TRect selected = layout.TabRect(0);
  const TRect other = layout.TabRect(1);
  const std::uint32_t highlight = testing::ScreenRgb(clBtnHighlight);
  const int otherMiddle = (other.Left + other.Right) / 2;
  return p.At(pane.Left, pane.Top + 10) == highlight &&
         p.At(pane.Right - 1, pane.Bottom - 1) == testing::ScreenRgb(cl3DDkShadow) &&
         p.At((pane.Left + pane.Right) / 2, (pane.Top + pane.Bottom) / 2) == testing::ScreenRgb(clBtnFace) &&
         p.At((selected.Left + selected.Right) / 2, selected.Top - 2) == highlight &&
         p.At(otherMiddle, other.Top - 1) == kGreen && p.At(otherMiddle, other.Top) == highlight &&
         p.At(width - 5, 5) == kGreen;
}

// Run as the child: "S" with a visual style in force, else "C"; then '1'
// when the control painted the classic look, and '1' each when a caption on
// the left and on the right runs along its tab.
TEST(TabControlLookChild, Report) {
  const char* file = std::getenv(kLookChildVariable);
  // Ordinary test runs have no variable and skip, so nothing is written.
  if (!file) GTEST_SKIP() << "run by the tab control look tests only";
  std::ofstream out(file);
  TForm host(nullptr);
  host.SetColor(static_cast<TColor>(kGreen));
  auto* tabs = new TTeTabControl(&host);
  tabs->SetParent(&host);
  tabs->SetBounds(0, 0, 300, 200);
  tabs->SetTabHeight(20);
  tabs->Tabs().Add("One");
  tabs->Tabs().Add("Two");
  host.Show();
  testing::Flush(host.Handle());
  testing::TMemorySurface surface(300, 200);
  tabs->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  // The stream prints the bool as 1 or 0 because no boolalpha is set, so the report starts like
  // "C1".
  out << (PlatformStylesInForce() ? "S" : "C") << ClassicLook(surface.Pixels(), tabs->Layout(), 300);
  // On the left and right the captions run along the tabs.
  tabs->Tabs().SetStrings(0, "Long caption");
  for (const TTeTabPosition side : {TTeTabPosition::kttpLeft, TTeTabPosition::kttpRight}) {
    tabs->SetTabPosition(side);
    // Selecting tab 1 leaves tab 0 unselected, so its pixels are measured on the normal face.
    tabs->SetTabIndex(1);
    testing::TMemorySurface turned(300, 200);
    tabs->Perform(WM_PAINT, reinterpret_cast<WPARAM>(turned.DC()), 0);
    const TPixels p = turned.Pixels();
    const TRect tab = tabs->Layout().TabRect(0);
    const std::uint32_t face = testing::ScreenRgb(clBtnFace);
    // Starts as an inverted, empty box. Every pixel inside the tab, inset by 3, that differs from
    // the button face grows it. For example, ink 8 wide and 60 tall passes, while 60 wide and 8
    // tall fails. If no pixel differs the box stays empty and the report gets 0.
    TRect ink{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int y = tab.Top + 3; y < tab.Bottom - 3; ++y) {
      for (int x = tab.Left + 3; x < tab.Right - 3; ++x) {
        if (p.At(x, y) == face) continue;
        ink = Rect(std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1));
      }
    }
    out << (!ink.IsEmpty() && ink.Height() > 2 * ink.Width());
  }
}

// With ThemeActive set to "0" for the child, its report must read "C": no visual style, the
// classic look, and vertical captions on both the left and the right.
TEST(TabControlLookTest, ClassicWithoutAVisualStyle) {
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "0");
  EXPECT_EQ(testing::RunSelfAsChild("TabControlLookChild.Report", kLookChildVariable), "C111");
}

}  // namespace
}  // namespace kestrune
