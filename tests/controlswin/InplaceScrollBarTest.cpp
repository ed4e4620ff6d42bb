// Themed bars laid over the scroll bars of raw platform controls: a
// multi-line edit and a list view made with the platform's own classes. The
// bars cover the platform bars and show the theme's pixels, follow what the
// control does by itself (keys, wheel, hiding, moving, destruction), and
// carry real drags to the control, past the 16 bits of a scroll message.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "bitmap/win/CanvasShapes.h"
#include "controls/win/TeInplaceScrollBar.h"
#include "controls/win/TeSubScrollBar.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "framework/win/CommonControls.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "framework/win/ListView.h"
#include "framework/win/Panel.h"
#include "framework/win/ScrollBox.h"
#include "framework/win/Subclass.h"
#include "tests/support/GeometryPrint.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::TPixels;

// A theme whose scroll-bar object paints each piece in one plain colour.
class TPlainScrollTheme : public TteTheme {
public:
  static constexpr TColor kButton = 0x00203040;
  static constexpr TColor kTrack = 0x0030A050;
  static constexpr TColor kThumb = 0x00C02070;
  bool HasScrollBarObject(TteSubclass, const std::string&) override { return true; }
  void DrawScrollBarButton(TteSubclass, TCanvas& canvas, const TtePartRect& part, const std::string&) override {
    // Parts whose Low() is 8 or more get the thumb colour and the rest get the button colour. The
    // pixel checks at the first button and at the thumb rely on this split, and the three distinct
    // colours let each piece be told apart on screen.
    FillRectColor(canvas, part.Rect, part.Low() >= 8 ? kThumb : kButton);
  }
  void DrawScrollBarTrack(TteSubclass, TCanvas& canvas, const TtePartRect& part, const std::string&) override {
    FillRectColor(canvas, part.Rect, kTrack);
  }
};

// Each request as the host's notice reports it, after the control has it.
struct TRequestLog {
  std::vector<TTeScrollCode> codes;
  // Only the code is kept, in arrival order; the sender and the position reference are ignored.
  // Tests look at the last one or two entries to see how a request ended.
  void Scrolled(TObject*, TTeScrollCode code, std::int32_t&) { codes.push_back(code); }
};

// Lines are joined with CRLF and no break follows the last, so the edit holds exactly count lines.
// For example, 3 gives "0\r\n1\r\n2". The reserve is only a rough size.
std::wstring NumberedLines(int count) {
  std::wstring text;
  text.reserve(static_cast<std::size_t>(count) * 8);
  for (int i = 0; i < count; ++i) {
    if (i) text += L"\r\n";
    text += std::to_wstring(i);
  }
  return text;
}

class InplaceScrollBarTest : public ::testing::Test {
protected:
  // The host needs a window handle before any raw child is created, because every control here
  // takes host.Handle() as its parent.
  void SetUp() override {
    host.SetBounds(0, 0, 420, 320);
    host.HandleNeeded();
  }

  // Bringing the host to the foreground lets synthetic keys and mouse input reach it. Flush then
  // pumps until the first paint and placement are done.
  void ShowHost() {
    host.Show();
    ::SetForegroundWindow(host.Handle());
    testing::Flush(host.Handle());
  }

  HWND MakeEdit(int lines) {
    // Both WS_VSCROLL and WS_HSCROLL are set so the platform gives the edit two bars to cover. A
    // limit of 0 lifts the edit's text limit to its maximum, which the 70000-line text needs.
    control.reset(::CreateWindowExW(0, L"EDIT", L"",
                                    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                        ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                                    10, 10, 220, 160, host.Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ::SendMessageW(control.get(), EM_SETLIMITTEXT, 0, 0);
    const std::wstring text = NumberedLines(lines);
    ::SendMessageW(control.get(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return control.get();
  }

  HWND MakeReportList(int items, DWORD view = LVS_REPORT) {
    // The list-view class must be registered through the common controls before CreateWindowExW
    // can find it.
    INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
    CommonControls().InitCommonControlsEx(&init);
    control.reset(::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | view, 10, 10, 220,
                                    160, host.Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr));
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = 400;  // wider than the view: a horizontal bar too
    // The caption sits in a writable array because pszText is a non-const pointer.
    wchar_t caption[] = L"Item";
    column.pszText = caption;
    ::SendMessageW(control.get(), LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    for (int i = 0; i < items; ++i) {
      std::wstring text = L"Item " + std::to_wstring(i);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = i;
      // The string lives until the insert message returns, which is as long as the list reads it
      // here.
      item.pszText = text.data();
      ::SendMessageW(control.get(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    return control.get();
  }

  // Only the vertical bar's requests are logged. Showing the host afterwards lets the bars take
  // their places over the platform bars before any check.
  void Follow(HWND window) {
    sub = std::make_unique<TTeSubScrollBar>(nullptr, window);
    sub->Vertical()->OnScroll = TTeScrollEvent::Bind<&TRequestLog::Scrolled>(&requests);
    ShowHost();
  }

  TTeInplaceScrollBar& Vertical() { return *sub->Vertical(); }
  // This is the themed bar inside the vertical in-place bar, whose Geometry and Tracker the tests
  // read.
  TTeScrollBar& Bar() { return sub->Vertical()->ScrollBar(); }

  // The control the bars follow, whoever owns its window.
  HWND Followed() const { return sub ? sub->Control() : control.get(); }

  // SIF_ALL fills range, page, position and track position from the followed control's platform
  // bar.
  SCROLLINFO PlatformInfo(int bar = SB_VERT) const {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(Followed(), bar, &info);
    return info;
  }

  // The platform bar's rectangle on the screen.
  RECT PlatformBar(LONG which = OBJID_VSCROLL) const {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    ::GetScrollBarInfo(Followed(), which, &info);
    return info.rcScrollBar;
  }

  // A point of the themed bar on the screen.
  TPoint ScreenOf(TPoint inBar) {
    // The point is converted from the themed bar's client coordinates, so offsets such as press.Y
    // + 2000 are measured from inside the bar.
    POINT p{inBar.X, inBar.Y};
    ::ClientToScreen(Vertical().Handle(), &p);
    return {p.x, p.y};
  }

  // This presses the button without releasing it, so each caller finishes the drag itself with
  // MouseButton(true, false). The press point is returned in bar coordinates so later moves can be
  // taken from it.
  TPoint PressThumb() {
    const TRect thumb = Bar().Geometry().ThumbRect();
    const TPoint press{(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
    testing::MouseTo(ScreenOf(press));
    testing::MouseButton(true, true);
    return press;
  }

  // The bar shows what the platform bar holds.
  void ExpectInStep() {
    // The platform's nMax is inclusive, while the themed bar's Max is one past it. A 70000-line
    // edit reports nMax 69999 and the bar reports Max 70000.
    const SCROLLINFO info = PlatformInfo();
    EXPECT_EQ(Bar().Min(), info.nMin);
    EXPECT_EQ(Bar().Max(), info.nMax + 1);
    EXPECT_EQ(Bar().PageSize(), static_cast<std::int32_t>(info.nPage));
    EXPECT_EQ(Bar().Position(), info.nPos);
  }

  // Every test ends by checking that nothing was reported here.
  testing::TApplicationErrors errors;
  TForm host{nullptr};
  // Resetting this destroys the raw window. Members are destroyed in reverse order, so sub goes
  // before the control and the host.
  TWindowHandle control;
  std::unique_ptr<TTeSubScrollBar> sub;
  TRequestLog requests;
};

TEST_F(InplaceScrollBarTest, CoversThePlatformBarsAndPaintsTheThemesPixels) {
  // The guard below removes the theme on every way out, including an ASSERT that returns early.
  SetCurrentTheme(std::make_unique<TPlainScrollTheme>());
  struct TThemeGone {
    ~TThemeGone() { RemoveCurrentTheme(); }
  } themeGone;
  MakeEdit(100);
  Follow(control.get());
  // Each themed bar must sit exactly on its platform bar on the screen, with its inner bar filling
  // its own client area from 0,0.
  for (LONG which : {OBJID_VSCROLL, OBJID_HSCROLL}) {
    SCOPED_TRACE(which == OBJID_VSCROLL ? "vertical" : "horizontal");
    TTeInplaceScrollBar& bar = which == OBJID_VSCROLL ? *sub->Vertical() : *sub->Horizontal();
    ASSERT_TRUE(bar.HandleAllocated());
    EXPECT_TRUE(::IsWindowVisible(bar.Handle()));
    RECT placed{};
    ::GetWindowRect(bar.Handle(), &placed);
    const RECT platform = PlatformBar(which);
    EXPECT_EQ(RectText(Rect(placed.left, placed.top, placed.right, placed.bottom)),
              RectText(Rect(platform.left, platform.top, platform.right, platform.bottom)));
    EXPECT_EQ(bar.ScrollBar().BoundsRect(), Rect(0, 0, platform.right - platform.left, platform.bottom - platform.top));
  }
  // What the screen shows where the platform's vertical bar is.
  const RECT platform = PlatformBar();
  // The screen is captured where the platform's vertical bar lies. Seeing the theme's colours
  // there shows that the themed bar covers it.
  const TPixels screen = TPixels::Screen(platform.left, platform.top, platform.right - platform.left,
                                         platform.bottom - platform.top);
  const TTeScrollGeometry g = Bar().Geometry();
  const TRect first = g.FirstButtonRect();
  const TRect thumb = g.ThumbRect();
  const TRect forward = g.PageForwardRect();
  // The forward page must be taller than two pixels so its sample point lands inside it. Every
  // sample is taken 2 pixels in from an edge.
  ASSERT_GT(forward.Height(), 2);
  EXPECT_EQ(screen.At(first.Left + 2, first.Top + 2), testing::ScreenRgb(TPlainScrollTheme::kButton));
  EXPECT_EQ(screen.At(thumb.Left + 2, (thumb.Top + thumb.Bottom) / 2), testing::ScreenRgb(TPlainScrollTheme::kThumb));
  EXPECT_EQ(screen.At(forward.Left + 2, (forward.Top + forward.Bottom) / 2),
            testing::ScreenRgb(TPlainScrollTheme::kTrack));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InplaceScrollBarTest, SeventyThousandLinesDraggedToTheEndPassTheMessagesWord) {
  // Seventy thousand lines goes past 65535, the largest position the 16-bit word of a scroll
  // message can carry.
  MakeEdit(70000);
  Follow(control.get());
  ExpectInStep();
  ASSERT_EQ(Bar().Max(), 70000);
  const TPoint press = PressThumb();
  ASSERT_TRUE(testing::PumpUntil([&] { return Bar().Tracker().Dragging(); }));
  // Moving 2000 pixels down goes far past the bar's end, so the thumb is pinned at the last
  // position.
  testing::MouseTo(ScreenOf({press.X, press.Y + 2000}));
  // Waiting for a first visible line above 65535 shows the position reached the edit untruncated.
  ASSERT_TRUE(testing::PumpUntil([&] { return ::SendMessageW(control.get(), EM_GETFIRSTVISIBLELINE, 0, 0) > 65535; }));
  testing::MouseButton(true, false);
  // Release first, then wait until the last logged request is the end of the scroll.
  ASSERT_TRUE(testing::PumpUntil([&] { return !requests.codes.empty() && requests.codes.back() == TTeScrollCode::kscEndScroll; }));
  testing::Flush(host.Handle());
  const SCROLLINFO info = PlatformInfo();
  // The last page of lines in view, as far as the edit scrolls.
  EXPECT_EQ(::SendMessageW(control.get(), EM_GETFIRSTVISIBLELINE, 0, 0), info.nPos);
  // This is the last page. With an nMax of 69999 and, say, a page of 10, the position is 69990.
  EXPECT_EQ(info.nPos, info.nMax + 1 - static_cast<int>(info.nPage));
  ExpectInStep();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InplaceScrollBarTest, KeysAndWheelOnTheControlKeepTheBarInStep) {
  MakeEdit(300);
  Follow(control.get());
  ::SetFocus(control.get());
  // Two Page Down keys go to the focused edit itself. The bar only sees their effect.
  testing::TypeKey(VK_NEXT);
  testing::TypeKey(VK_NEXT);
  ASSERT_TRUE(testing::PumpUntil([&] { return PlatformInfo().nPos > 0; }));
  testing::Flush(host.Handle());
  ExpectInStep();
  const int afterKeys = PlatformInfo().nPos;
  // A notch down, as the platform hands it to the focused control.
  ::SendMessageW(control.get(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  testing::Flush(host.Handle());
  // One notch toward the user moves further down than the keys left it.
  EXPECT_GT(PlatformInfo().nPos, afterKeys);
  ExpectInStep();
  // Ctrl is held by key state around End so the edit jumps to its last line. The wait ends once
  // position plus page covers all 300 lines.
  testing::KeyState(VK_CONTROL, true);
  testing::TypeKey(VK_END);
  testing::KeyState(VK_CONTROL, false);
  ASSERT_TRUE(testing::PumpUntil([&] { return PlatformInfo().nPos + static_cast<int>(PlatformInfo().nPage) >= 300; }));
  testing::Flush(host.Handle());
  ExpectInStep();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InplaceScrollBarTest, CaptureLostMidDragEndsItAtTheControl) {
  MakeEdit(500);
  Follow(control.get());
  const TPoint press = PressThumb();
  ASSERT_TRUE(testing::PumpUntil([&] { return Bar().Tracker().Dragging(); }));
  // A move of 30 pixels is enough to scroll the edit before the capture is taken away.
  testing::MouseTo(ScreenOf({press.X, press.Y + 30}));
  ASSERT_TRUE(testing::PumpUntil([&] { return ::SendMessageW(control.get(), EM_GETFIRSTVISIBLELINE, 0, 0) > 0; }));
  ::SendMessageW(Vertical().Handle(), WM_CANCELMODE, 0, 0);
  // Cancel mode must stop the tracker's drag.
  ASSERT_TRUE(testing::PumpUntil([&] { return !Bar().Tracker().Dragging(); }));
  // The drag ends with a thumb position followed by an end of scroll, so the control is left at
  // the last dragged line.
  ASSERT_GE(requests.codes.size(), 3u);
  EXPECT_EQ(requests.codes[requests.codes.size() - 2], TTeScrollCode::kscThumbPosition);
  EXPECT_EQ(requests.codes.back(), TTeScrollCode::kscEndScroll);
  testing::Flush(host.Handle());
  const int ended = PlatformInfo().nPos;
  EXPECT_GT(ended, 0);
  EXPECT_EQ(::SendMessageW(control.get(), EM_GETFIRSTVISIBLELINE, 0, 0), ended);
  // The pointer goes on with the button down: nothing follows it.
  testing::MouseTo(ScreenOf({press.X, press.Y + 90}));
  // The button is still down after the cancel, and the further move of 90 pixels must change
  // nothing.
  testing::Flush(host.Handle());
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
  EXPECT_EQ(PlatformInfo().nPos, ended);
  ExpectInStep();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InplaceScrollBarTest, AReportListIsScrolledByRows) {
  MakeReportList(1000);
  Follow(control.get());
  ExpectInStep();
  const auto top = [&] { return static_cast<int>(::SendMessageW(control.get(), LVM_GETTOPINDEX, 0, 0)); };
  // More than one row per page is needed, or the last-page checks could not tell a page from a
  // row.
  const int perPage = static_cast<int>(::SendMessageW(control.get(), LVM_GETCOUNTPERPAGE, 0, 0));
  ASSERT_GT(perPage, 1);
  // One click on the lower arrow: one row.
  const TRect second = Bar().Geometry().SecondButtonRect();
  testing::ClickAt(ScreenOf({(second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2}));
  ASSERT_TRUE(testing::PumpUntil([&] { return !requests.codes.empty() && requests.codes.back() == TTeScrollCode::kscEndScroll; }));
  testing::Flush(host.Handle());
  EXPECT_EQ(top(), 1);
  // Dragged to the end: the last page of rows, not short of it.
  requests.codes.clear();
  const TPoint press = PressThumb();
  ASSERT_TRUE(testing::PumpUntil([&] { return Bar().Tracker().Dragging(); }));
  testing::MouseTo(ScreenOf({press.X, press.Y + 2000}));
  // The end is the last full page. With 9 rows per page it is 991.
  ASSERT_TRUE(testing::PumpUntil([&] { return top() == 1000 - perPage; }));
  testing::MouseButton(true, false);
  ASSERT_TRUE(testing::PumpUntil([&] { return !requests.codes.empty() && requests.codes.back() == TTeScrollCode::kscEndScroll; }));
  testing::Flush(host.Handle());
  EXPECT_EQ(top(), 1000 - perPage);
  ExpectInStep();
  // Keys on the list itself.
  ::SetFocus(control.get());
  // Home pressed on the focused list brings the top back to 0, and the bar must follow.
  testing::TypeKey(VK_HOME);
  ASSERT_TRUE(testing::PumpUntil([&] { return top() == 0; }));
  testing::Flush(host.Handle());
  ExpectInStep();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InplaceScrollBarTest, ASmallIconListStepsByItsTopItemsHeight) {
  MakeReportList(400, LVS_SMALLICON | LVS_ALIGNTOP);
  Follow(control.get());
  ASSERT_TRUE(sub->Vertical()->Showing());
  ExpectInStep();
  RECT item{};
  // LVM_GETITEMRECT reads which rectangle to return from the left field, so LVIR_BOUNDS goes there
  // before the call.
  item.left = LVIR_BOUNDS;
  ASSERT_TRUE(::SendMessageW(control.get(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)));
  const int itemHeight = item.bottom - item.top;
  ASSERT_GT(itemHeight, 0);
  const TRect second = Bar().Geometry().SecondButtonRect();
  testing::ClickAt(ScreenOf({(second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2}));
  ASSERT_TRUE(testing::PumpUntil([&] { return !requests.codes.empty() && requests.codes.back() == TTeScrollCode::kscEndScroll; }));
  testing::Flush(host.Handle());
  // The view's position counts pixels here: one line is one item's height.
  EXPECT_EQ(PlatformInfo().nPos, itemHeight);
  ExpectInStep();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InplaceScrollBarTest, FollowsTheControlsWindow) {
  MakeEdit(100);
  Follow(control.get());
  HWND bar = Vertical().Handle();
  ASSERT_TRUE(::IsWindowVisible(bar));
  // Moved: the bar goes with the platform bar.
  ::SetWindowPos(control.get(), nullptr, 40, 30, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE);
  // The themed bar is expected to move with the platform bar after the control moves.
  testing::Flush(host.Handle());
  RECT placed{};
  ::GetWindowRect(bar, &placed);
  const RECT platform = PlatformBar();
  EXPECT_EQ(RectText(Rect(placed.left, placed.top, placed.right, placed.bottom)),
            RectText(Rect(platform.left, platform.top, platform.right, platform.bottom)));
  // Raised above everything: the bars come back on top of it.
  ::SetWindowPos(control.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // GW_CHILD gives the topmost child and GW_HWNDNEXT walks down the z-order. Meeting the bar
  // before the control means the bar is above it.
  bool barAbove = false;
  for (HWND w = ::GetWindow(host.Handle(), GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
    if (w == control.get()) break;
    if (w == bar) barAbove = true;
  }
  EXPECT_TRUE(barAbove);
  // A bar the platform hides, then the whole control hidden and shown.
  ::ShowScrollBar(control.get(), SB_VERT, FALSE);
  testing::Flush(host.Handle());
  // Hiding only the platform's vertical bar must hide the themed bar too.
  EXPECT_FALSE(::IsWindowVisible(bar));
  ::ShowScrollBar(control.get(), SB_VERT, TRUE);
  testing::Flush(host.Handle());
  EXPECT_TRUE(::IsWindowVisible(bar));
  ::ShowWindow(control.get(), SW_HIDE);
  // This is checked with no pump in between, so hiding the control has to hide the bar at once.
  EXPECT_FALSE(::IsWindowVisible(bar));
  ::ShowWindow(control.get(), SW_SHOW);
  testing::Flush(host.Handle());
  EXPECT_TRUE(::IsWindowVisible(bar));
  // Destroyed: the bars are dead, hidden, and ask it nothing more.
  control.reset();
  EXPECT_TRUE(Vertical().Dead());
  EXPECT_FALSE(::IsWindowVisible(bar));
  EXPECT_TRUE(sub->Detached());
  // Once detached, stepping and synchronising must report no errors.
  Bar().ScrollStep(VK_END);
  Vertical().Synchronize();
  testing::Flush(host.Handle());
  // The bars are freed before the fixture destroys the host.
  sub.reset();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InplaceScrollBarTest, AControlGivenAnotherParentTakesItsBarsAlong) {
  MakeEdit(100);
  Follow(control.get());
  // The panel is owned by the host, which frees it.
  auto* panel = new TPanel(&host);
  panel->SetParent(&host);
  panel->SetBounds(150, 20, 250, 250);
  testing::Flush(host.Handle());
  ::SetParent(control.get(), panel->Handle());
  ::SetWindowPos(control.get(), nullptr, 5, 5, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE);
  testing::Flush(host.Handle());
  // Both bars must move to the new parent and stay shown.
  for (TTeInplaceScrollBar* bar : {sub->Vertical(), sub->Horizontal()}) {
    EXPECT_EQ(::GetParent(bar->Handle()), panel->Handle());
    EXPECT_TRUE(::IsWindowVisible(bar->Handle()));
  }
  RECT placed{};
  ::GetWindowRect(Vertical().Handle(), &placed);
  const RECT platform = PlatformBar();
  EXPECT_EQ(RectText(Rect(placed.left, placed.top, placed.right, placed.bottom)),
            RectText(Rect(platform.left, platform.top, platform.right, platform.bottom)));
  EXPECT_TRUE(errors.messages.empty());
}

// A framework list view wraps the platform's under a class name of its own:
// its object says it is a list view, and its rows are scrolled as rows.
TEST_F(InplaceScrollBarTest, AFrameworkListViewIsKnownByItsObject) {
  auto* list = new TListView(&host);
  list->SetParent(&host);
  list->SetBounds(10, 10, 220, 160);
  list->SetViewStyle(TViewStyle::vsReport);
  list->Columns().Add()->SetWidth(150);
  // The update bracket batches the 1000 additions.
  list->Items().BeginUpdate();
  for (int i = 0; i < 1000; ++i) list->Items().Add()->SetCaption("Row " + std::to_string(i));
  list->Items().EndUpdate();
  Follow(list->Handle());
  const auto top = [&] { return static_cast<int>(::SendMessageW(list->Handle(), LVM_GETTOPINDEX, 0, 0)); };
  const int perPage = static_cast<int>(::SendMessageW(list->Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
  ExpectInStep();
  // A thousand rows give Max 1000, one past the last index of 999.
  ASSERT_EQ(Bar().Max(), 1000);
  const TPoint press = PressThumb();
  ASSERT_TRUE(testing::PumpUntil([&] { return Bar().Tracker().Dragging(); }));
  testing::MouseTo(ScreenOf({press.X, press.Y + 2000}));
  // This is an EXPECT rather than an ASSERT, so the button is still released if the wait fails.
  EXPECT_TRUE(testing::PumpUntil([&] { return top() == 1000 - perPage; }));
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
  ExpectInStep();
  // The bars are freed while the host still owns the list's window.
  sub.reset();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InplaceScrollBarTest, AParentDestroyedFirstLeavesTheBarsDeadAndFreeable) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 250);
  // The edit is a child of the form, so destroying the form destroys it.
  HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, 10, 10, 200, 150,
                                form->Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  // These bars are built on the stack and outlive the edit's window.
  TTeSubScrollBar bars(nullptr, edit);
  form->Show();
  testing::Flush(form->Handle());
  form.reset();
  // The bars must notice the window's destruction without any explicit call.
  EXPECT_TRUE(bars.Detached());
  ASSERT_NE(bars.Vertical(), nullptr);
  EXPECT_TRUE(bars.Vertical()->Dead());
  bars.Vertical()->Synchronize();
  bars.Vertical()->ScrollBar().ScrollStep(VK_END);
  // Not a window: refused before anything is made.
  EXPECT_ANY_THROW(TTeSubScrollBar(nullptr, edit));
  EXPECT_TRUE(errors.messages.empty());
}

// A scroll box's own bar settings may ask for a thinner bar than the
// platform's: the themed bar keeps to that thickness at the outer edge.
TEST_F(InplaceScrollBarTest, AScrollBoxsBarSizeReplacesTheThickness) {
  auto* box = new TScrollBox(&host);
  box->SetParent(&host);
  box->SetBounds(10, 10, 200, 150);
  // With automatic scrolling off, the range set by hand stays as given.
  box->SetAutoScroll(false);
  // A range of 1000 makes the box show a vertical bar.
  box->VertScrollBar().SetRange(1000);
  box->VertScrollBar().SetSize(9);
  box->HandleNeeded();
  Follow(box->Handle());
  const RECT platform = PlatformBar();
  // The platform bar must be thicker than 9 pixels, or the size setting would change nothing
  // visible.
  ASSERT_GT(platform.right - platform.left, 9);
  RECT placed{};
  ::GetWindowRect(Vertical().Handle(), &placed);
  // The themed bar is 9 pixels wide, flush with the platform bar's right edge and as tall as it.
  EXPECT_EQ(RectText(Rect(placed.left, placed.top, placed.right, placed.bottom)),
            RectText(Rect(platform.right - 9, platform.top, platform.right, platform.bottom)));
  EXPECT_EQ(Bar().Width(), 9);
  sub.reset();
  EXPECT_TRUE(errors.messages.empty());
}

// A control of no class the bars know, with a bar set by hand, that
// records the scroll messages reaching it.
TEST_F(InplaceScrollBarTest, AnyOtherControlGetsTheRangeAsOneAndTheScrollMessage) {
  control.reset(::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 10, 10, 120, 160,
                                  host.Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr));
  std::vector<WPARAM> received;
  // The recorder keeps the WPARAM of each WM_VSCROLL and then passes every message on to the
  // previous procedure.
  struct TRecorder {
    std::vector<WPARAM>* received;
    TSubclass* link;
    void Handle(TMessage& m) {
      if (m.Msg == WM_VSCROLL) received->push_back(m.WParam);
      link->CallPrevious(m);
    }
  };
  // The link is built empty first so the recorder can hold its address, then assigned the real
  // subclass.
  TSubclass link;
  TRecorder recorder{&received, &link};
  link = TSubclass(control.get(), TWndMethod::Bind<&TRecorder::Handle>(&recorder));
  Follow(control.get());
  // Set one by one from 0..100, Min 200 would first meet Max 100.
  SCROLLINFO info{sizeof info, SIF_ALL, 200, 299, 20, 250, 0};
  ::SetScrollInfo(control.get(), SB_VERT, &info, TRUE);
  ::RedrawWindow(control.get(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  testing::Flush(host.Handle());
  // These values come from the SCROLLINFO set by hand above: Max 300 is nMax 299 plus one, with a
  // page of 20 and a position of 250.
  EXPECT_EQ(Bar().Min(), 200);
  EXPECT_EQ(Bar().Max(), 300);
  EXPECT_EQ(Bar().PageSize(), 20);
  EXPECT_EQ(Bar().Position(), 250);
  // End sends SB_BOTTOM with 300 in the high word, and Down sends SB_LINEDOWN with 0 there.
  Bar().ScrollStep(VK_END);
  Bar().ScrollStep(VK_DOWN);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0], MAKEWPARAM(SB_BOTTOM, 300));
  EXPECT_EQ(received[1], MAKEWPARAM(SB_LINEDOWN, 0));
  // The subclass is removed before the recorder and the control go out of scope.
  link.Remove();
  EXPECT_TRUE(errors.messages.empty());
}

// A host's own kind of themed bar, made by its factory.
class TMarkedScrollBar : public TTeScrollBar {
public:
  using TTeScrollBar::TTeScrollBar;
};

TEST_F(InplaceScrollBarTest, TheFactoryMakesTheThemedBar) {
  MakeEdit(10);
  int made = 0;
  // The factory runs once for each bar, which makes the count 2.
  TTeSubScrollBar withFactory(nullptr, control.get(), [&](TComponent* owner) -> TTeScrollBar* {
    ++made;
    auto* bar = new TMarkedScrollBar(owner);
    // The border of 3 set here is overridden: each bar built by the in-place bar ends with a
    // border of 0 and double buffering.
    bar->SetBorderWidth(3);
    return bar;
  });
  EXPECT_EQ(made, 2);
  for (TTeInplaceScrollBar* bar : {withFactory.Vertical(), withFactory.Horizontal()}) {
    EXPECT_NE(dynamic_cast<TMarkedScrollBar*>(&bar->ScrollBar()), nullptr);
    EXPECT_EQ(bar->ScrollBar().BorderWidth(), 0);
    EXPECT_EQ(bar->ScrollBar().Performance(), TTePerformance::kspDoubleBuffer);
  }
  EXPECT_EQ(withFactory.Vertical()->ScrollBar().Orientation(), TTeScrollOrientation::ksoVertical);
  EXPECT_EQ(withFactory.Horizontal()->ScrollBar().Orientation(), TTeScrollOrientation::ksoHorizontal);
  // Without one, or with one that makes nothing: a plain bar.
  TTeInplaceScrollBar plain(nullptr, [](TComponent*) -> TTeScrollBar* { return nullptr; });
  EXPECT_EQ(plain.ScrollBar().ClassName(), "TTeScrollBar");
  // The bar places itself; others' bounds are refused.
  const TRect before = plain.BoundsRect();
  // The in-place bar sets its own bounds, so these are ignored and the old rectangle stays.
  plain.SetBounds(before.Left + 5, before.Top + 5, 50, 50);
  EXPECT_EQ(plain.BoundsRect(), before);
}

}  // namespace
}  // namespace kestrune
