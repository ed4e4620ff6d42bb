// The themed memo and list view on real forms: the theme's frame around the
// theme's client rectangle, the list view's themed header, the memo states,
// the in-place bars over the platform's bars scrolling the control, and
// AutoSizeColumn.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/win/TeListView.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/TeMemo.h"
#include "bitmap/win/CanvasShapes.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "tests/memowin/PlatformHost.h"
#include "tests/support/GeometryPrint.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

using testing::TLook;
using testing::TPixels;

// This selects which control a test builds, so the frame and in-place bar tests can loop over
// both.
enum class TKind { Memo, ListView };
const char* KindName(TKind kind) { return kind == TKind::Memo ? "memo" : "list view"; }

// The memo gets a vertical bar and 60 CRLF-terminated lines whose letter cycles through the
// alphabet (i = 27 gives "line b"), so there is text below the visible area to scroll to.
TTeMemo* NewMemo(TForm& form) {
  auto* memo = new TTeMemo(&form);
  memo->SetBounds(20, 20, 200, 120);
  memo->SetScrollBars(TScrollStyle::ssVertical);
  memo->SetParent(&form);
  std::u16string text;
  for (int i = 0; i < 60; ++i) text += u"line " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u"\r\n";
  memo->SetWideText(text);
  return memo;
}

// Two report columns each columnWidth wide are added. The default of 260 makes 520 pixels, wider
// than the 240-pixel view, and the 60 items give the vertical range.
TTeListView* NewListView(TForm& form, int columnWidth = 260) {
  auto* view = new TTeListView(&form);
  view->SetBounds(20, 20, 240, 160);
  view->SetViewStyle(TViewStyle::vsReport);
  view->SetParent(&form);
  for (const char* caption : {"Name", "Size"}) {
    TListColumn* column = view->Columns().Add();
    column->SetCaption(caption);
    column->SetWidth(columnWidth);
  }
  for (int i = 0; i < 60; ++i) view->Items().Add()->SetCaption("Item " + std::to_string(i));
  return view;
}

TWinControl* NewControl(TKind kind, TForm& form) {
  if (kind == TKind::Memo) return NewMemo(form);
  return NewListView(form);
}

// What the theme paints for the control's whole window.
TPixels ThemeFrame(TKind kind, const TRect& whole, std::uint8_t state = 0) {
  // This paints with whatever theme is current, so callers install RevUdavi before calling it. It
  // paints onto Rendered's red surface, so corners the theme leaves unpainted keep the host
  // colour, just as the form shows through them on screen.
  TteTheme* theme = GetTheme();
  return testing::Rendered(whole.Width(), whole.Height(), [&](TCanvas& canvas) {
    if (kind == TKind::Memo) {
      theme->DrawMemo(0, canvas, TteStateRect{whole, state}, kDefaultThemeObject);
    } else {
      theme->DrawList(0, canvas, whole, kDefaultThemeObject);
    }
  });
}

struct TFrameMatch {
  int same = 0;
  int total = 0;
};

// The frame's pixels (outside the client area and the platform's bars)
// compared with what the theme paints.
TFrameMatch CompareFrame(HWND window, const TPixels& expected) {
  // Window pixels inside the client rectangle or either platform bar are skipped; every other
  // pixel is counted and compared. The expected image must be at least the window's size, since it
  // is indexed with the window's coordinates.
  const TPixels actual = TPixels::Window(window);
  const TRect client = testing::ClientInWindow(window);
  const TRect screen = testing::ScreenRectOf(window);
  TRect bars[2];
  int i = 0;
  for (LONG which : {OBJID_VSCROLL, OBJID_HSCROLL}) {
    const TRect bar = testing::PlatformBarRect(window, which);
    // Bars arrive in screen coordinates and are shifted by the window's screen origin. A bar at
    // screen left 300 in a window at left 100 lands at 200. A hidden bar's empty rectangle stays
    // zero-sized after the shift.
    bars[i++] = Rect(bar.Left - screen.Left, bar.Top - screen.Top, bar.Right - screen.Left, bar.Bottom - screen.Top);
  }
  TFrameMatch match;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      const TPoint p{x, y};
      if (client.Contains(p) || bars[0].Contains(p) || bars[1].Contains(p)) continue;
      ++match.total;
      if (actual.At(x, y) == expected.At(x, y)) ++match.same;

    }
  }
  return match;
}

// For each kind the control is built under no theme and then under RevUdavi. matches is indexed by
// the themed flag: [0] holds the unthemed run and [1] the themed run.
TEST(TeMemoListViewTest, FramesShowTheThemesPixelsAroundItsClientRectangle) {
  for (TKind kind : {TKind::Memo, TKind::ListView}) {
    TFrameMatch matches[2];
    for (TLook look : {TLook::None, TLook::RevUdavi}) {
      SCOPED_TRACE(std::string(KindName(kind)) + ", " + testing::LookName(look));
      testing::TPlatformHost host(look);
      TWinControl* control = NewControl(kind, host.Form());
      host.Flush();
      HWND window = control->Handle();
      const TRect whole = testing::WholeOf(window);
      const TRect client = testing::ClientInWindow(window);
      const bool themed = look == TLook::RevUdavi;
      if (kind == TKind::Memo) EXPECT_EQ(static_cast<TTeMemo*>(control)->HasThemeObject(), themed);
      if (kind == TKind::ListView) EXPECT_EQ(static_cast<TTeListView*>(control)->HasThemeObject(), themed);
      // The theme in force decides the frame's thickness; without one the
      // platform's border stays (2 pixels of client edge).
      SetCurrentTheme(testing::RevUdaviTheme());
      // RevUdavi is installed even in the unthemed run, so that the expected client rectangle and
      // frame can be computed. It is removed again before the window is compared, so that run
      // still shows the platform frame.
      const TRect themeClient =
          kind == TKind::Memo ? GetTheme()->GetMemoClientRect(0, TteStateRect{whole, 0}, kDefaultThemeObject)
                              : GetTheme()->GetListClientRect(0, whole, kDefaultThemeObject);
      const TPixels expected = ThemeFrame(kind, whole);
      // The themed run keeps RevUdavi installed, just as its host set it up.
      if (!themed) RemoveCurrentTheme();
      if (themed) {
        EXPECT_EQ(client.Left, themeClient.Left);
        EXPECT_EQ(client.Top, themeClient.Top);
      } else {
        EXPECT_EQ(client.Left, ::GetSystemMetrics(SM_CXEDGE));
        EXPECT_EQ(client.Top, ::GetSystemMetrics(SM_CYEDGE));
      }
      // The bool indexes the array as 0 or 1.
      matches[themed] = CompareFrame(window, expected);
      EXPECT_GT(matches[themed].total, 0);
      EXPECT_TRUE(host.errors.messages.empty());
    }
    SCOPED_TRACE(KindName(kind));
    // The themed frame must match every counted pixel. The unthemed one must differ somewhere,
    // which shows the comparison can fail at all.
    EXPECT_EQ(matches[1].same, matches[1].total);
    EXPECT_LT(matches[0].same, matches[0].total);
  }
}

TEST(TeMemoListViewTest, HeaderSectionsShowTheThemesPixels) {
  testing::MouseTo({2, 2});  // no section hot
  for (TLook look : {TLook::None, TLook::RevUdavi}) {
    SCOPED_TRACE(testing::LookName(look));
    testing::TPlatformHost host(look);
    TTeListView* view = NewListView(host.Form(), 90);
    host.Flush();
    // LVM_GETHEADER returns the report view's header window. Its client coordinates are the ones
    // all the rectangles below use.
    HWND header = reinterpret_cast<HWND>(::SendMessageW(view->Handle(), LVM_GETHEADER, 0, 0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(view->HasHeaderThemeObject(), look == TLook::RevUdavi);
    RECT first{};
    // HDM_GETITEMRECT returns nonzero on success and gives the first section's rectangle in the
    // header's client coordinates.
    ASSERT_TRUE(::SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)));
    RECT client{};
    ::GetClientRect(header, &client);
    SetCurrentTheme(testing::RevUdaviTheme());
    // The expected image is the header background with only the first section drawn over it, in
    // state 0.
    const TPixels expected = testing::Rendered(client.right, client.bottom, [&](TCanvas& canvas) {
      GetTheme()->DrawHeader(0, canvas, Rect(0, 0, client.right, client.bottom), kDefaultThemeObject);
      const TRect section = Rect(first.left, first.top, first.right, first.bottom);
      GetTheme()->DrawHeaderSection(0, canvas, TtePartRect{section, 0}, kDefaultThemeObject);
    });
    if (look == TLook::None) RemoveCurrentTheme();
    const TPixels actual = TPixels::Client(header);
    // The left and bottom strips of the first section and what lies right of
    // the last one: no text reaches them.
    int same = 0;
    int total = 0;
    const auto compare = [&](int x, int y) {
      ++total;
      if (actual.At(x, y) == expected.At(x, y)) ++same;
    };
    // Three samples are taken: a 4-pixel strip at the first section's left edge, the row two
    // pixels above its bottom, and the column three pixels in from the header's right edge.
    for (int y = first.top; y < first.bottom; ++y)
      for (int x = first.left; x < first.left + 4; ++x) compare(x, y);
    for (int x = first.left; x < first.right; ++x) compare(x, first.bottom - 2);
    for (int y = client.top; y < client.bottom; ++y) compare(client.right - 3, y);
    // Under RevUdavi every sample must match. Without a theme at least one must differ, so a match
    // is not vacuous.
    if (look == TLook::RevUdavi) {
      EXPECT_EQ(same, total);
    } else {
      EXPECT_LT(same, total);
    }
  }
}

// The first section's left strip (no text reaches it).
std::vector<std::uint32_t> SectionStrip(const TPixels& pixels, const RECT& section) {
  // Pixels are collected row by row, 4 per row, giving 4 times the section height in all. Both the
  // rendered and the shown strips use this order, so the vectors compare element by element.
  std::vector<std::uint32_t> strip;
  for (int y = section.top; y < section.bottom; ++y)
    for (int x = section.left; x < section.left + 4; ++x) strip.push_back(pixels.At(x, y));
  return strip;
}

TEST(TeMemoListViewTest, HeaderSectionsShowHotAndPressed) {
  testing::MouseTo({2, 2});
  testing::TPlatformHost host(TLook::RevUdavi);
  TTeListView* view = NewListView(host.Form(), 90);
  host.Flush();
  HWND header = reinterpret_cast<HWND>(::SendMessageW(view->Handle(), LVM_GETHEADER, 0, 0));
  ASSERT_NE(header, nullptr);
  RECT first{};
  ASSERT_TRUE(::SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)));
  RECT client{};
  ::GetClientRect(header, &client);
  // The state goes into the high byte of the 16-bit value, so 4 becomes 0x0400. The sequence below
  // uses 4 for hot and 1 for pressed.
  const auto rendered = [&](std::uint8_t state) {
    return SectionStrip(testing::Rendered(client.right, client.bottom, [&](TCanvas& canvas) {
      const TRect section = Rect(first.left, first.top, first.right, first.bottom);
      GetTheme()->DrawHeaderSection(0, canvas, TtePartRect{section, static_cast<std::uint16_t>(state << 8)},
                                    kDefaultThemeObject);
    }), first);
  };
  const auto shown = [&] { return SectionStrip(TPixels::Client(header), first); };
  EXPECT_EQ(shown(), rendered(0));
  // The section under the pointer is hot; held down, pressed; released, hot
  // again; left, normal.
  POINT over{first.left + 20, (first.top + first.bottom) / 2};
  ::ClientToScreen(header, &over);
  testing::MouseTo({over.x, over.y});
  EXPECT_TRUE(testing::PumpUntil([&] { return shown() == rendered(4); }));
  // The hot and normal strips must differ, otherwise the wait above would prove nothing.
  EXPECT_NE(rendered(4), rendered(0));
  testing::MouseButton(true, true);
  EXPECT_TRUE(testing::PumpUntil([&] { return shown() == rendered(1); }));
  EXPECT_NE(rendered(1), rendered(4));
  testing::MouseButton(true, false);
  EXPECT_TRUE(testing::PumpUntil([&] { return shown() == rendered(4); }));
  testing::MouseTo({2, 2});
  EXPECT_TRUE(testing::PumpUntil([&] { return shown() == rendered(0); }));
  EXPECT_TRUE(host.errors.messages.empty());
}

// The memo comes from NewMemo. The list view is bare, with no columns or items, and sits beside
// it, so both reframe from one theme change.
TEST(TeMemoListViewTest, AThemeTakenOrDroppedReframesBothControls) {
  testing::TPlatformHost host(TLook::None);
  TTeMemo* memo = NewMemo(host.Form());
  auto* view = new TTeListView(&host.Form());
  view->SetBounds(240, 20, 180, 120);
  view->SetParent(&host.Form());
  host.Flush();
  // Without a theme, both client areas start one client edge in. Where a platform visual style is
  // in force, the frame must also match that style's own part.
  const auto expectPlatformFrame = [&] {
    for (HWND window : {memo->Handle(), view->Handle()}) {
      EXPECT_EQ(testing::ClientInWindow(window).Left, ::GetSystemMetrics(SM_CXEDGE));
    }
    // The platform's visual style draws the memo's border when one is in force.
    if (!PlatformStylesInForce()) return;
    // Each entry gives a window, the platform class name, and the part and state to draw for
    // comparison.
    const struct {
      HWND window;
      const wchar_t* className;
      int part;
      int state;
    } styled[] = {{memo->Handle(), L"Edit", 1, 1}, {view->Handle(), L"ListView", 0, 0}};
    for (const auto& s : styled) {
      const TRect whole = testing::WholeOf(s.window);
      bool drawn = false;
      const TPixels style = testing::Rendered(whole.Width(), whole.Height(), [&](TCanvas& canvas) {
        drawn = DrawPlatformPart(s.window, canvas.Handle(), s.className, s.part, s.state, whole);
      });
      if (!drawn) continue;  // the style has no such part
      const TFrameMatch match = CompareFrame(s.window, style);
      EXPECT_EQ(match.same, match.total);
    }
  };
  expectPlatformFrame();
  SetCurrentTheme(testing::RevUdaviTheme());
  host.Flush();
  const TRect memoWhole = testing::WholeOf(memo->Handle());
  const TRect viewWhole = testing::WholeOf(view->Handle());
  // Once the theme is installed, the memo's client left and the list view's client top move to the
  // theme's client rectangles.
  EXPECT_EQ(testing::ClientInWindow(memo->Handle()).Left,
            GetTheme()->GetMemoClientRect(0, TteStateRect{memoWhole, 0}, kDefaultThemeObject).Left);
  EXPECT_EQ(testing::ClientInWindow(view->Handle()).Top,
            GetTheme()->GetListClientRect(0, viewWhole, kDefaultThemeObject).Top);
  // Only the memo's frame pixels are compared with the theme here.
  const TFrameMatch themed = CompareFrame(memo->Handle(), ThemeFrame(TKind::Memo, memoWhole));
  EXPECT_EQ(themed.same, themed.total);
  // Removing the theme must return both controls to the platform frame checked at the start.
  RemoveCurrentTheme();
  host.Flush();
  expectPlatformFrame();
  EXPECT_TRUE(host.errors.messages.empty());
}

// A theme whose memo is one colour per state, frame and fill alike.
class TStateMemoTheme : public TteTheme {
public:
  // Each state from 0 to 4 has its own colour. Any other state falls to the default branch and
  // shares the colour of 0.
  static TColor ColorOf(std::uint8_t state) {
    switch (state) {
      case 1: return 0x00A02080;
      case 2: return 0x0020A020;
      case 3: return 0x00606060;
      case 4: return 0x0000C0E0;
      default: return 0x00C08040;
    }
  }
  bool HasMemoObject(TteSubclass, const std::string&) override { return true; }
  // The client area is inset by 3 pixels on every side, which is why the tests expect a client
  // left of 3.
  TRect GetMemoClientRect(TteSubclass, const TteStateRect& r, const std::string&) override {
    return Rect(r.Rect.Left + 3, r.Rect.Top + 3, r.Rect.Right - 3, r.Rect.Bottom - 3);
  }
  void DrawMemo(TteSubclass, TCanvas& canvas, const TteStateRect& r, const std::string&) override {
    // The whole rectangle is filled with one colour, so the frame and the fill behind the text
    // show the same state colour.
    FillRectColor(canvas, r.Rect, ColorOf(r.State));
  }
};

// The link owns its theme by value, so GetTheme's pointer stays valid for as long as the link
// exists.
class TStateMemoLink : public TteCustomThemeLink {
public:
  using TteCustomThemeLink::TteCustomThemeLink;
  TStateMemoTheme theme;
  TteTheme* GetTheme() override { return &theme; }
};

TEST(TeMemoListViewTest, AThemeLinkSetOrFreedReframesTheMemo) {
  testing::TPlatformHost host(TLook::None);
  TTeMemo* memo = NewMemo(host.Form());
  host.Flush();
  HWND window = memo->Handle();
  // The platform's client left is recorded before any link, so the value after freeing the link
  // can be compared with it.
  const int platformLeft = testing::ClientInWindow(window).Left;
  auto* link = new TStateMemoLink(&host.Form());
  memo->SetThemeLink(link);
  host.Flush();
  EXPECT_TRUE(memo->HasThemeObject());
  // 3 comes from the inset in TStateMemoTheme::GetMemoClientRect.
  EXPECT_EQ(testing::ClientInWindow(window).Left, 3);
  const TRect whole = testing::WholeOf(window);
  const TFrameMatch match = CompareFrame(window, testing::Rendered(whole.Width(), whole.Height(), [&](TCanvas& canvas) {
    FillRectColor(canvas, whole, TStateMemoTheme::ColorOf(0));
  }));
  EXPECT_EQ(match.same, match.total);
  // Freeing the link must clear the memo's ThemeLink and put the platform frame back, with no
  // flush failures in between.
  delete link;
  host.Flush();
  EXPECT_EQ(memo->ThemeLink(), nullptr);
  EXPECT_FALSE(memo->HasThemeObject());
  EXPECT_EQ(testing::ClientInWindow(window).Left, platformLeft);
  EXPECT_TRUE(host.errors.messages.empty());
}

TEST(TeMemoListViewTest, MemoStatesReachTheFrameAndTheFill) {
  struct TCase {
    bool enabled;
    bool readOnly;
    bool focused;
    std::uint8_t state;
  };
  // Expected states traced from the table: editable, enabled and unfocused is 0; read-only is 4
  // whether or not it is focused; disabled is 3 whether or not it is read-only; focused and
  // editable is 2.
  const TCase cases[] = {{true, false, false, 0}, {true, true, false, 4}, {false, false, false, 3},
                         {false, true, false, 3}, {true, false, true, 2}, {true, true, true, 4}};
  testing::MouseTo({2, 2});  // not over the memo
  testing::TPlatformHost host(TLook::None);
  // The theme is installed directly, without a link. The host's destructor removes it afterwards.
  SetCurrentTheme(std::make_unique<TStateMemoTheme>());
  TTeMemo* memo = NewMemo(host.Form());
  // The second memo takes the focus in the unfocused cases, so the first one loses it.
  auto* other = new TTeMemo(&host.Form());
  other->SetBounds(260, 20, 80, 60);
  other->SetParent(&host.Form());
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "enabled " << c.enabled << ", read-only " << c.readOnly << ", focused "
                                      << c.focused);
    memo->SetEnabled(c.enabled);
    memo->SetReadOnly(c.readOnly);
    (c.focused ? memo : other)->SetFocus();
    host.Flush();
    EXPECT_EQ(memo->FrameState(), c.state);
    HWND window = memo->Handle();
    EXPECT_EQ(testing::ClientInWindow(window).Left, 3);
    const TRect whole = testing::WholeOf(window);
    const TFrameMatch match = CompareFrame(window, testing::Rendered(whole.Width(), whole.Height(), [&](TCanvas& canvas) {
      FillRectColor(canvas, whole, TStateMemoTheme::ColorOf(c.state));
    }));
    EXPECT_EQ(match.same, match.total);
    // Behind the text (right of the short lines) the state's fill shows.
    RECT client{};
    ::GetClientRect(window, &client);
    // The sample is 4 pixels in from the client's right edge at half its height, right of the
    // short lines. It must show the state's colour converted to screen RGB.
    EXPECT_EQ(TPixels::Client(window).At(client.right - 4, client.bottom / 2),
              testing::ScreenRgb(TStateMemoTheme::ColorOf(c.state)));
  }
  // Under the pointer (not read-only, not disabled): hot, and back.
  memo->SetReadOnly(false);
  memo->SetEnabled(true);
  // (60, 40) in the memo's client coordinates lies inside its text area.
  POINT middle{60, 40};
  ::ClientToScreen(memo->Handle(), &middle);
  testing::MouseTo({middle.x, middle.y});
  // With the pointer over it, an editable enabled memo goes to state 1.
  EXPECT_TRUE(testing::PumpUntil([&] { return memo->FrameState() == 1; }));
  host.Flush();
  HWND window = memo->Handle();
  const TRect whole = testing::WholeOf(window);
  const TFrameMatch hot = CompareFrame(window, testing::Rendered(whole.Width(), whole.Height(), [&](TCanvas& canvas) {
    FillRectColor(canvas, whole, TStateMemoTheme::ColorOf(1));
  }));
  EXPECT_EQ(hot.same, hot.total);
  testing::MouseTo({2, 2});
  // After the pointer leaves, only "no longer hot" is checked, since the state left depends on the
  // focus from the last case.
  EXPECT_TRUE(testing::PumpUntil([&] { return memo->FrameState() != 1; }));
  EXPECT_TRUE(host.errors.messages.empty());
}

TEST(TeMemoListViewTest, InplaceBarsCoverThePlatformBarsAndScrollTheControl) {
  for (TKind kind : {TKind::Memo, TKind::ListView}) {
    SCOPED_TRACE(KindName(kind));
    testing::TPlatformHost host(TLook::RevUdavi);
    TWinControl* control = NewControl(kind, host.Form());
    int scrolled = 0;
    // The counter counts OnScroll calls. It is bound for the list view only, so only that kind
    // checks it.
    struct TCounter {
      int* count;
      void Scrolled(TObject*, TTeScrollCode, std::int32_t&) { ++*count; }
    } counter{&scrolled};
    TTeSubScrollBar* bars = nullptr;
    if (kind == TKind::Memo) {
      bars = static_cast<TTeMemo*>(control)->InplaceBars();
    } else {
      auto* view = static_cast<TTeListView*>(control);
      view->OnScroll = TTeScrollEvent::Bind<&TCounter::Scrolled>(&counter);
      bars = view->InplaceBars();
    }
    host.Flush();
    ASSERT_NE(bars, nullptr);
    HWND window = control->Handle();
    // Each platform bar is either shown and covered exactly by its in-place bar's screen
    // rectangle, or hidden together with its in-place bar.
    const LONG kinds[] = {OBJID_VSCROLL, OBJID_HSCROLL};
    for (LONG which : kinds) {
      // The memo has no horizontal bar: its in-place bar stays hidden.
      const bool shown = which == OBJID_VSCROLL || kind == TKind::ListView;
      TTeInplaceScrollBar* bar = which == OBJID_VSCROLL ? bars->Vertical() : bars->Horizontal();
      ASSERT_NE(bar, nullptr);
      const TRect platform = testing::PlatformBarRect(window, which);
      EXPECT_EQ(!platform.IsEmpty(), shown);
      EXPECT_EQ(bar->HandleAllocated() && ::IsWindowVisible(bar->Handle()), shown);
      if (shown) EXPECT_EQ(testing::ScreenRectOf(bar->Handle()), platform);
    }
    // The top is the first visible line for the memo and the top item index for the list view.
    // Both start at 0.
    const auto top = [&] {
      return static_cast<int>(::SendMessageW(window, kind == TKind::Memo ? EM_GETFIRSTVISIBLELINE : LVM_GETTOPINDEX, 0, 0));
    };
    ASSERT_EQ(top(), 0);
    TTeInplaceScrollBar& vertical = *bars->Vertical();
    // The second button's rectangle is in the in-place bar's client coordinates. Its centre is
    // converted to screen coordinates and clicked, which must scroll the control down.
    const TRect second = vertical.ScrollBar().Geometry().SecondButtonRect();
    POINT press{(second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2};
    ::ClientToScreen(vertical.Handle(), &press);
    testing::ClickAt({press.x, press.y});
    EXPECT_TRUE(testing::PumpUntil([&] { return top() > 0; }));
    testing::MouseTo({2, 2});
    host.Flush();
    // SIF_POS reads only the platform bar's position. The in-place bar must report the same value,
    // which shows the two stay in step.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    ::GetScrollInfo(window, SB_VERT, &info);
    EXPECT_GT(info.nPos, 0);
    EXPECT_EQ(vertical.ScrollBar().Position(), info.nPos);
    if (kind == TKind::ListView) EXPECT_GT(scrolled, 0);
    EXPECT_TRUE(host.errors.messages.empty());
  }
}

TEST(TeMemoListViewTest, AutoSizeColumnFillsWithTheLastColumn) {
  struct TCase {
    bool autoSize;
    int first;
    int second;
    int viewWidth;
    int expectLast;  // -1: the client width less the others
  };
  // Traced with columns of 80, 60 and 50: when auto-sizing, the last column becomes the client
  // width less 140. Column widths of 250 and 200 (450 in all) exceed the client, so it becomes 0.
  // Without auto-sizing it keeps its 50.
  const TCase cases[] = {
      {true, 80, 60, 300, -1},
      {true, 80, 60, 420, -1},
      {true, 250, 200, 300, 0},  // the others are wider than the view
      {false, 80, 60, 300, 50},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "auto " << c.autoSize << ", width " << c.viewWidth);
    testing::TPlatformHost host(TLook::None);
    auto* view = new TTeListView(&host.Form());
    view->SetBounds(10, 10, 200, 120);
    view->SetViewStyle(TViewStyle::vsReport);
    view->SetParent(&host.Form());
    for (int width : {c.first, c.second, 50}) view->Columns().Add()->SetWidth(width);
    view->SetAutoSizeColumn(c.autoSize);
    // The view is built 200 wide and resized only after AutoSizeColumn is set, so the refit on a
    // resize is what gets tested.
    view->SetBounds(10, 10, c.viewWidth, 120);
    host.Flush();
    RECT client{};
    ::GetClientRect(view->Handle(), &client);
    const int expected = c.expectLast >= 0 ? c.expectLast : static_cast<int>(client.right) - c.first - c.second;
    EXPECT_EQ(view->Columns().Items(2)->Width(), expected);
  }
}

TEST(TeMemoListViewTest, AColumnResizedRefitsTheLastAndTellsWhich) {
  testing::TPlatformHost host(TLook::None);
  auto* view = new TTeListView(&host.Form());
  view->SetBounds(10, 10, 300, 120);
  view->SetViewStyle(TViewStyle::vsReport);
  view->SetParent(&host.Form());
  for (int width : {80, 60, 50}) view->Columns().Add()->SetWidth(width);
  view->SetAutoSizeColumn(true);
  std::vector<int> resized;
  struct TLog {
    std::vector<int>* columns;
    void Resized(TObject*, int column) { columns->push_back(column); }
  } log{&resized};
  view->OnColumnResized = TTeColumnResizedEvent::Bind<&TLog::Resized>(&log);
  host.Flush();
  // As a drag of the first divider ends: the header tells the list view.
  ::SendMessageW(view->Handle(), LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(120, 0));
  host.Flush();
  RECT client{};
  ::GetClientRect(view->Handle(), &client);
  EXPECT_EQ(view->Columns().Items(0)->Width(), 120);
  // For a client width of 296, this would be 296 - 180 = 116.
  EXPECT_EQ(view->Columns().Items(2)->Width(), client.right - 120 - 60);
  ASSERT_FALSE(resized.empty());
  EXPECT_EQ(resized.front(), 0);
  // The columns put into the window anew (a caption changed) keep the
  // dragged width, and the last one fills again.
  view->Columns().Items(1)->SetCaption("Renamed");
  host.Flush();
  EXPECT_EQ(view->Columns().Items(0)->Width(), 120);
  EXPECT_EQ(view->Columns().Items(2)->Width(), client.right - 120 - 60);
}

}  // namespace
}  // namespace kestrune
