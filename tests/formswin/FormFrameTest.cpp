// The skinned frame on a real form read from a description, under a test
// theme of known margins and places: the client size through theme changes,
// the platform's hit tests, the caption buttons, the caption drag and the
// system menu driven by real input, activation, caption changes, what the
// component stores, and messages from any sender.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuResources.h"
#include "forms/menus/win/PopupMenu.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Messages.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Image.h"
#include "framework/win/Menus.h"
#include "framework/win/WinClasses.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameForm.h"
#include "tests/support/win/FrameTestTheme.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"
#include "tests/formswin/FormFrameFixture.h"

namespace kestrune {
namespace {

// ---- geometry

TEST_F(FormFrameTest, ClientSizeStaysWhileTheThemeSetsChangesAndRemovesTheMargins) {
  Open();
  struct TStep {
    const char* name;
    bool theme;
    TFrameTestMargins margins;
  };
  // The first four fields are left, top, right and bottom; "no theme" leaves the margins unused.
  const TStep steps[] = {
      {"first theme", true, {6, 30, 7, 8, 4}},
      {"wider margins", true, {11, 41, 3, 17, 4}},
      {"no theme", false, {}},
      {"theme again", true, {5, 24, 5, 5, 4}},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.theme) {
      SetCurrentTheme(std::make_unique<TFrameTestTheme>(step.margins));
    } else {
      RemoveCurrentTheme();
    }
    // Flushing lets the theme change reach the form before anything is measured.
    testing::Flush(form.Handle());
    RECT client{};
    ::GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, kClientWidth);
    EXPECT_EQ(client.bottom, kClientHeight);
    RECT window = WindowRect();
    if (step.theme) {
      EXPECT_TRUE(skin->Active());
      // With the first theme the window is 320 + 6 + 7 = 333 wide and 240 + 30 + 8 = 278 high.
      EXPECT_EQ(window.right - window.left, kClientWidth + step.margins.Left + step.margins.Right);
      EXPECT_EQ(window.bottom - window.top, kClientHeight + step.margins.Top + step.margins.Bottom);
      POINT origin{0, 0};
      ::ClientToScreen(form.Handle(), &origin);
      // The client origin sits exactly the left and top margin inside the window.
      EXPECT_EQ(origin.x - window.left, step.margins.Left);
      EXPECT_EQ(origin.y - window.top, step.margins.Top);
    } else {
      // Without a theme only the component's state is checked; the window size is not.
      EXPECT_FALSE(skin->Active());
    }
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormFrameTest, PlatformHitCodesFollowTheThemeAndTheDraggingOptions) {
  Open();
  RECT r = WindowRect();
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  struct TCase {
    const char* where;
    TPoint p;
    LRESULT fixed;     // the launcher's settings: dialog, not sizeable
    LRESULT sizeable;  // standard border, sizeable
  };
  // Points are in window coordinates. Edges and corners answer HTCLIENT under the fixed dialog
  // border and the sizing codes once the border is sizeable; rollup and tray answer HTBORDER in
  // both settings.
  const TCase cases[] = {
      {"caption", {60, 15}, HTCAPTION, HTCAPTION},
      {"window icon", Centre(ThemeButton(TteWindowButton::kwbSysMenu)), HTSYSMENU, HTSYSMENU},
      {"close", Centre(ThemeButton(TteWindowButton::kwbClose)), HTCLOSE, HTCLOSE},
      {"minimize", Centre(ThemeButton(TteWindowButton::kwbMinimize)), HTMINBUTTON, HTMINBUTTON},
      {"rollup", Centre(ThemeButton(TteWindowButton::kwbRollup)), HTBORDER, HTBORDER},
      {"tray", Centre(ThemeButton(TteWindowButton::kwbTray)), HTBORDER, HTBORDER},
      {"left edge", {2, h / 2}, HTCLIENT, HTLEFT},
      {"right edge", {w - 2, h / 2}, HTCLIENT, HTRIGHT},
      {"bottom edge", {w / 2, h - 2}, HTCLIENT, HTBOTTOM},
      {"top-left corner", {1, 1}, HTCLIENT, HTTOPLEFT},
      {"bottom-right corner", {w - 1, h - 1}, HTCLIENT, HTBOTTOMRIGHT},
      {"client", {w / 2, h / 2}, HTCLIENT, HTCLIENT},
  };
  for (const TCase& c : cases) EXPECT_EQ(HitAt(c.p), c.fixed) << c.where;
  skin->SetBorderStyle(TTeBorderStyle::kbsStandard);
  skin->Dragging().SetSizeable(true);
  testing::Flush(form.Handle());
  RECT after = WindowRect();
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  // The window size must not change, so the same points still land on the same parts; the client
  // size is printed if it does.
  ASSERT_EQ(after.right - after.left, w) << client.right << "x" << client.bottom;
  ASSERT_EQ(after.bottom - after.top, h) << client.right << "x" << client.bottom;
  for (const TCase& c : cases) EXPECT_EQ(HitAt(c.p), c.sizeable) << c.where << " (sizeable)";
  // With moving switched off, the caption answers as client area.
  skin->Dragging().SetMoveable(false);
  EXPECT_EQ(HitAt({60, 15}), HTCLIENT);
}

TEST_F(FormFrameTest, PlainFrameAnswersFromThePlatformMetrics) {
  // This class draws the plain frame, whose places come from the platform metrics instead of the
  // theme.
  Open("TTeDefaultForm");
  const TPlainFrameMetrics metrics = ReadPlainFrameMetrics();
  RECT r = WindowRect();
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  // The computed client area must equal the real one, so the button places derived from it can be
  // trusted to match the window.
  const TRect client = PlainClientArea(TTeBorderStyle::kbsDialog, w, h, metrics);
  RECT real{};
  ::GetClientRect(form.Handle(), &real);
  EXPECT_EQ(real.right, kClientWidth);
  EXPECT_EQ(real.bottom, kClientHeight);
  EXPECT_EQ(client.Width(), kClientWidth);
  EXPECT_EQ(client.Height(), kClientHeight);
  const TPlainButtonPlaces places =
      PlainButtonPlaces(TTeBorderStyle::kbsDialog, skin->BorderIcons(), TTeWindowState::kwsNormal, client, metrics);
  EXPECT_EQ(HitAt(Centre(places[TTeBorderIcon::kbiClose])), HTCLOSE);
  EXPECT_EQ(HitAt(Centre(places[TTeBorderIcon::kbiMinimize])), HTMINBUTTON);
  // Three pixels above the client top, at mid-width, lies inside the caption.
  EXPECT_EQ(HitAt({client.Left + client.Width() / 2, client.Top - 3}), HTCAPTION);
  EXPECT_EQ(HitAt({w / 2, h / 2}), HTCLIENT);
}

TEST_F(FormFrameTest, CalcSizeWithoutValidRectanglesShrinksNeverInverted) {
  Open();
  struct TCase {
    RECT in;
    RECT out;
  };
  // With wParam FALSE the rectangle goes in as the window and comes out as the client. First case:
  // 100+6, 100+30, 400-7, 300-8. When the margins exceed the size, as in 5 by 10, the result
  // collapses to an empty rectangle at the input's right and bottom. At the 16-bit extremes it is
  // -32768+6, -32768+30, 32767-7, 32767-8.
  const TCase cases[] = {
      {{100, 100, 400, 300}, {106, 130, 393, 292}},
      {{100, 100, 105, 110}, {105, 110, 105, 110}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{-32768, -32768, 32767, 32767}, {-32762, -32738, 32760, 32759}},
  };
  for (const TCase& c : cases) {
    RECT r = c.in;
    EXPECT_EQ(::SendMessageW(form.Handle(), WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r)), 0);
    EXPECT_EQ(r.left, c.out.left);
    EXPECT_EQ(r.top, c.out.top);
    EXPECT_EQ(r.right, c.out.right);
    EXPECT_EQ(r.bottom, c.out.bottom);
  }
}

TEST_F(FormFrameTest, TinyAndHugeWindowsKeepAProperClientRectangle) {
  Open();
  // A size of 0 by 0 is smaller than the margins alone, and 5000 by 4000 is larger than most
  // screens; the client rectangle must never come out negative.
  for (SIZE size : {SIZE{0, 0}, SIZE{1, 1}, SIZE{10, 12}, SIZE{5000, 4000}}) {
    ::SetWindowPos(form.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    testing::Flush(form.Handle());
    RECT client{};
    ::GetClientRect(form.Handle(), &client);
    EXPECT_GE(client.right, 0);
    EXPECT_GE(client.bottom, 0);
  }
  EXPECT_TRUE(errors.messages.empty());
}

// ---- what the component stores

TEST_F(FormFrameTest, DescriptionKeepsTheLaunchersValuesAndNothingElse) {
  Open();
  TMemoryStream out;
  WriteComponentToStream(out, form, TDescriptionFormat::dfText);
  const std::string whole(reinterpret_cast<const char*>(out.Memory()), static_cast<std::size_t>(out.Size()));
  // Only the component's block is examined, from its object line up to the first "end" after it.
  const std::size_t begin = whole.find("object TeForm1: TTeForm");
  ASSERT_NE(begin, std::string::npos) << whole;
  const std::string text = whole.substr(begin, whole.find("end", begin) - begin);
  // The launcher's settings must be written out.
  for (const char* stored : {"BorderIcons = [kbiClose, kbiSystemMenu, kbiMinimize, kbiRollup, kbiTray]",
                             "BorderStyle = kbsDialog", "Dragging.Sizeable = False", "Gravitation.OwnedForm = False",
                             "SystemMenuLinkMerge = False", "SystemMenuLinkMergeAtFirst = False",
                             "Performance = ksfpNoBuffer"}) {
    EXPECT_NE(text.find(stored), std::string::npos) << stored << "\n" << text;
  }
  // These properties must not appear in the written text at all.
  for (const char* absent : {"Caption", "MenuBar", "WindowMenu", "Active", "ThemeObject", "MinimizeApplication"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
  }
}

// ---- caption changes

TEST_F(FormFrameTest, CaptionChangeKeepsItsResultAndPutsBackOnlyTheRemovedStyle) {
  Open();
  const LONG_PTR before = ::GetWindowLongPtrW(form.Handle(), GWL_STYLE);
  ASSERT_EQ(before & WS_CAPTION, WS_CAPTION);
  // The same text is set twice, so setting an unchanged caption is covered as well.
  for (const wchar_t* text : {L"Another caption", L"Another caption"}) {
    EXPECT_TRUE(::SetWindowTextW(form.Handle(), text));
    testing::Flush(form.Handle());
    EXPECT_EQ(::GetWindowLongPtrW(form.Handle(), GWL_STYLE) & WS_CAPTION, WS_CAPTION);
  }
  EXPECT_EQ(skin->Caption(), u"Another caption");
  // A window that never had a caption style does not get one.
  ::SetWindowLongPtrW(form.Handle(), GWL_STYLE, before & ~WS_CAPTION);
  EXPECT_TRUE(::SetWindowTextW(form.Handle(), L"Third"));
  testing::Flush(form.Handle());
  EXPECT_EQ(::GetWindowLongPtrW(form.Handle(), GWL_STYLE) & WS_CAPTION, 0);
}

// ---- messages from any sender

TEST_F(FormFrameTest, MessagesFromAnySenderLeaveTheWindowWorking) {
  Open();
  RECT client{};
  struct TCase {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  };
  // Values include odd parameters and 16-bit coordinates at both ends: 0x8000 reads as -32768 and
  // 0x7FFF as 32767.
  const TCase cases[] = {
      {WM_TETHEMECHANGE, 77, 0},
      {WM_TETHEMECHANGE, 0, 0x12345678},
      {WM_TETHEMELINK, 0, 0x12345678},
      {WM_TETHEMELINK, 0, -1},
      {WM_ERASEBKGND, 0, 0x1234},
      {WM_ERASEBKGND, 0, -1},
      {CM_TEPAINTFRAME, 0, 0x0BADF00D},
      {CM_TEPAINTFRAME, 0xFFFFFFFF, 0},
      {WM_TESKIN_FRAMECHANGED, 99, 0},
      {WM_TESKIN_APPLYSTATE, 99, -1},
      {WM_SYSCOMMAND, 0xFFF0, 0},
      {WM_NCHITTEST, 0, MAKELPARAM(0x8000, 0x8000)},
      {WM_NCHITTEST, 0, MAKELPARAM(0x7FFF, 0x7FFF)},
      {WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(0x8000, 0x7FFF)},
      {WM_NCLBUTTONUP, HTCLOSE, MAKELPARAM(0x7FFF, 0x8000)},
      {WM_SETCURSOR, 0, MAKELPARAM(0xFFFF, 0)},
  };
  for (const TCase& c : cases) {
    const LRESULT result = ::SendMessageW(form.Handle(), c.msg, c.wParam, c.lParam);
    // Only the frame paint message has a result that is checked; it must be 0.
    if (c.msg == CM_TEPAINTFRAME) EXPECT_EQ(result, 0);
    testing::Flush(form.Handle());
    // ASSERT stops the loop as soon as a message has destroyed the window.
    ASSERT_TRUE(::IsWindow(form.Handle()));
    ::GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, kClientWidth) << std::hex << c.msg;
    EXPECT_EQ(client.bottom, kClientHeight) << std::hex << c.msg;
  }
  // After all the messages, none of them asked to close, and the component is still active.
  EXPECT_EQ(closes.asked, 0);
  EXPECT_TRUE(skin->Active());
  EXPECT_TRUE(errors.messages.empty());
}

// ---- real input

TEST_F(FormFrameTest, ButtonActsOnlyWhenPressedAndReleasedOverIt) {
  Open();
  const TPoint close = ScreenOf(Centre(ThemeButton(TteWindowButton::kwbClose)));
  const TPoint caption = ScreenOf({60, 15});
  // Press, move off, release elsewhere: nothing.
  testing::MouseTo(close);
  testing::MouseButton(true, true);
  // Each step waits on the component's own state, because real input arrives through the message
  // queue.
  ASSERT_TRUE(Pump([&] { return skin->ButtonLook(TFrameArea::kfaClose) == TFrameButtonLook::kblPressed; }));
  testing::MouseTo(caption);
  ASSERT_TRUE(Pump([&] { return skin->HotArea() == TFrameArea::kfaCaption; }));
  EXPECT_EQ(skin->ButtonLook(TFrameArea::kfaClose), TFrameButtonLook::kblNormal);
  testing::MouseButton(true, false);
  // Releasing over the caption ends the press without acting.
  ASSERT_TRUE(Pump([&] { return skin->PressedArea() == TFrameArea::kfaClient; }));
  EXPECT_EQ(closes.asked, 0);
  // Press, move off and back on: pressed again, and the release acts. (The
  // press lands apart from the first, which would make it a double click.)
  const TRect closeRect = ThemeButton(TteWindowButton::kwbClose);
  testing::MouseTo(ScreenOf({closeRect.Right - 2, closeRect.Bottom - 2}));
  testing::MouseButton(true, true);
  ASSERT_TRUE(Pump([&] { return skin->PressedArea() == TFrameArea::kfaClose; }));
  testing::MouseTo(caption);
  ASSERT_TRUE(Pump([&] { return skin->HotArea() == TFrameArea::kfaCaption; }));
  testing::MouseTo(close);
  ASSERT_TRUE(Pump([&] { return skin->ButtonLook(TFrameArea::kfaClose) == TFrameButtonLook::kblPressed; }));
  testing::MouseButton(true, false);
  // Only the release over the button, after the pointer has come back, asks to close, and it asks
  // once.
  EXPECT_TRUE(Pump([&] { return closes.asked == 1; }));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormFrameTest, HoverClearsOnceTheMouseHasLeftTheWindow) {
  Open();
  testing::MouseTo(ScreenOf(Centre(ThemeButton(TteWindowButton::kwbMinimize))));
  ASSERT_TRUE(Pump([&] { return skin->ButtonLook(TFrameArea::kfaMinimize) == TFrameButtonLook::kblHot; }));
  RECT r = WindowRect();
  // Sixty pixels past the window's bottom-right corner lies outside the window, so no further move
  // reaches the frame.
  testing::MouseTo({r.right + 60, r.bottom + 60});
  EXPECT_TRUE(Pump([&] { return skin->HotArea() != TFrameArea::kfaMinimize; }));
  EXPECT_EQ(skin->ButtonLook(TFrameArea::kfaMinimize), TFrameButtonLook::kblNormal);
}

// Full drag (the outline drag has tests of its own).
TEST_F(FormFrameTest, CaptionDragMovesTheWindowAndALostCaptureEndsIt) {
  Open();
  {
    skin->Dragging().SetDragMode(TTeFormDragMode::kfdmFullDrag);
    const RECT start = WindowRect();
    const TPoint from = ScreenOf({60, 15});
    testing::MouseTo(from);
    testing::MouseButton(true, true);
    ASSERT_TRUE(Pump([&] { return skin->DragActive(); }));
    // Four moves of 10 by 6 add up to 40 by 24, which is how far the window must follow.
    for (int step = 1; step <= 4; ++step) testing::MouseTo({from.X + 10 * step, from.Y + 6 * step});
    ASSERT_TRUE(Pump([&] { return WindowRect().left == start.left + 40 && WindowRect().top == start.top + 24; }));
    // The capture goes away mid-drag: the window no longer follows the mouse.
    ::SendMessageW(form.Handle(), WM_CANCELMODE, 0, 0);
    // Checked right after the send, with no pump, so WM_CANCELMODE itself must end the drag.
    EXPECT_FALSE(skin->DragActive());
    testing::MouseTo({from.X + 100, from.Y + 50});
    testing::Flush(form.Handle());
    // A move after the cancel must leave the window where the drag left it.
    EXPECT_EQ(WindowRect().left, start.left + 40);
    EXPECT_EQ(WindowRect().top, start.top + 24);
    testing::MouseButton(true, false);
    testing::Flush(form.Handle());
    // The release away from any press acts on nothing.
    EXPECT_EQ(closes.asked, 0);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormFrameTest, InactiveFrameShowsEveryButtonInactive) {
  Open();
  EXPECT_TRUE(skin->FrameActive());
  // A second form in front takes the activation away; it is destroyed at the end of the test.
  TForm other{nullptr};
  other.SetBounds(10, 10, 100, 80);
  other.Show();
  ::SetForegroundWindow(other.Handle());
  ASSERT_TRUE(Pump([&] { return !skin->FrameActive(); }));
  for (TFrameArea area : {TFrameArea::kfaClose, TFrameArea::kfaMinimize, TFrameArea::kfaSysMenu}) {
    EXPECT_EQ(skin->ButtonLook(area), TFrameButtonLook::kblInactive);
  }
}

// The system menu runs its own message loop: a timer of this thread looks at
// it from inside and answers with a key.
struct TMenuWatch {
  // The fields are static because the thread timer's callback gets no context pointer; the test
  // reads what the callback stored.
  static inline RECT shown{};
  static inline bool seen = false;
  static inline WORD answer = VK_ESCAPE;
  static inline int ticks = 0;
  static inline std::vector<std::wstring> items;
  static inline HWND askAgain = nullptr;
  // Runs every 30 ms, also inside the menu's own loop. On the first tick that finds an open,
  // looping view, it records the view's rectangle and each item as caption, plus a tab and the
  // shortcut when there is one. Separators are stored as empty text. It then posts the answer key.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    TTePopupMenu* menu = CurrentPopupMenu();
    TTeItemView* view = menu ? menu->OpenView() : nullptr;
    if (view && view->Looping() && !seen) {
      seen = true;
      ::GetWindowRect(view->ControlHandle(), &shown);
      items.clear();
      const TTeItem& root = *menu->Items();
      for (int i = 0; i < root.Count(); ++i) {
        const TTeItem& item = *root.Items(i);
        std::u16string text = item.IsSeparator() ? u"" : item.Caption();
        if (!item.ShortCutText().empty()) text += u"\t" + item.ShortCutText();
        items.emplace_back(text.begin(), text.end());
      }
      // Asked for again while open (a second Alt+Space): the open menu stays.
      if (askAgain) ::SendMessageW(askAgain, WM_SYSCOMMAND, SC_KEYMENU, ' ');
      ::PostMessageW(::GetFocus() ? ::GetFocus() : view->ControlHandle(), WM_KEYDOWN, answer, 0);
    }
    // Stops once the menu has been seen, or after more than 150 ticks, roughly 4.5 seconds; a menu
    // that never looped is closed then.
    if (++ticks > 150 || seen) {
      ::KillTimer(nullptr, id);
      if (!seen && menu) menu->CloseMenu();
    }
  }
  // Resets the shared state before each menu; items are replaced only when a menu is seen.
  static void Start(WORD key, HWND again = nullptr) {
    askAgain = again;
    seen = false;
    ticks = 0;
    shown = {};
    answer = key;
    ::SetTimer(nullptr, 0, 30, &Tick);
  }
};

TEST_F(FormFrameTest, SystemMenuOpensAtItsPlacesAndCloseRunsTheCloseAction) {
  Open();
  // A right click on the caption: at the mouse point; Escape closes it.
  const TPoint caption = ScreenOf({70, 16});
  TMenuWatch::Start(VK_ESCAPE);
  testing::MouseTo(caption);
  testing::MouseButton(false, true);
  testing::MouseButton(false, false);
  ASSERT_TRUE(Pump([&] { return TMenuWatch::seen && CurrentPopupMenu() == nullptr; }));
  // A menu from a right click opens with its top-left corner at the mouse point.
  EXPECT_EQ(TMenuWatch::shown.left, caption.X);
  EXPECT_EQ(TMenuWatch::shown.top, caption.Y);
  EXPECT_EQ(closes.asked, 0);
  // A click on the window icon: below the icon; "&Close" closes.
  const TRect icon = ThemeButton(TteWindowButton::kwbSysMenu);
  TMenuWatch::Start('C');
  testing::ClickAt(ScreenOf(Centre(icon)));
  ASSERT_TRUE(Pump([&] { return closes.asked == 1; }));
  // A menu from the icon opens at the icon's bottom-left corner.
  EXPECT_EQ(TMenuWatch::shown.left, ScreenOf({icon.Left, icon.Bottom}).X);
  EXPECT_EQ(TMenuWatch::shown.top, ScreenOf({icon.Left, icon.Bottom}).Y);
  // Alt+Space is the same menu, and the platform's own does not follow it;
  // asked for again while it is open, it stays the one that runs.
  closes.allow = true;
  TMenuWatch::Start('C', form.Handle());
  ::SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
  ASSERT_TRUE(Pump([&] { return closes.asked == 2; }));
  EXPECT_TRUE(Pump([&] { return !::IsWindowVisible(form.Handle()); }));
  EXPECT_TRUE(errors.messages.empty());
}

// ---- cursor, window actions, layout limits, a frameless body

TEST_F(FormFrameTest, CursorIsAnsweredForTheFrameOnlyAndTheClientKeepsItsOwn) {
  Open();
  form.SetCursor(crHandPoint);
  skin->SetBorderStyle(TTeBorderStyle::kbsStandard);
  testing::Flush(form.Handle());
  struct TCase {
    WORD code;
    bool sizeable;
    HCURSOR expected;
  };
  // Before each case the cursor is set to none, so the cursor afterwards comes only from the
  // form's WM_SETCURSOR answer. The low word carries the hit code.
  const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
  // Sizing codes give the sizing cursors only while the form is sizeable. Caption and buttons give
  // the arrow, and the client keeps the form's own hand cursor.
  const TCase cases[] = {
      {HTLEFT, true, ::LoadCursor(nullptr, IDC_SIZEWE)},
      {HTBOTTOM, true, ::LoadCursor(nullptr, IDC_SIZENS)},
      {HTTOPLEFT, true, ::LoadCursor(nullptr, IDC_SIZENWSE)},
      {HTBOTTOMLEFT, true, ::LoadCursor(nullptr, IDC_SIZENESW)},
      {HTLEFT, false, arrow},
      {HTCAPTION, true, arrow},
      {HTCLOSE, true, arrow},
      {HTCLIENT, true, CursorHandle(crHandPoint)},
  };
  for (const TCase& c : cases) {
    skin->Dragging().SetSizeable(c.sizeable);
    ::SetCursor(nullptr);
    ::SendMessageW(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()),
                   MAKELPARAM(c.code, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), c.expected) << "hit code " << c.code;
  }
}

// The form minimizes the application with it (MinimizeApplication).
TEST_F(FormFrameTest, MinimizeButtonMinimizesAndARestoreCommandBringsItBack) {
  Open();
  testing::ClickAt(ScreenOf(Centre(ThemeButton(TteWindowButton::kwbMinimize))));
  // Minimizing takes the application down with the form, hides the window and clears the hover.
  ASSERT_TRUE(Pump([&] { return Application().Minimized(); }));
  EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsMinimized);
  EXPECT_FALSE(::IsWindowVisible(form.Handle()));
  EXPECT_EQ(skin->HotArea(), TFrameArea::kfaNone);
  ::SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(Pump([&] { return ::IsWindowVisible(form.Handle()) && !Application().Minimized(); }));
  EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsNormal);
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  // After the restore the client size is the same as before minimizing.
  EXPECT_EQ(client.right, kClientWidth);
  EXPECT_EQ(client.bottom, kClientHeight);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormFrameTest, NewMarginsReachAFormHeldAtItsMaximumSize) {
  Open();
  const RECT window = WindowRect();
  // The maximum size is pinned to the current size, so the window cannot grow to take wider
  // margins.
  form.Constraints().SetMaxWidth(window.right - window.left);
  form.Constraints().SetMaxHeight(window.bottom - window.top);
  const TFrameTestMargins wider{14, 40, 12, 16, 4};
  SetCurrentTheme(std::make_unique<TFrameTestTheme>(wider));
  testing::Flush(form.Handle());
  const RECT after = WindowRect();
  POINT origin{0, 0};
  ::ClientToScreen(form.Handle(), &origin);
  EXPECT_EQ(origin.x - after.left, wider.Left);
  EXPECT_EQ(origin.y - after.top, wider.Top);
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  // The client shrinks by the wider margins instead: a 333 by 278 window gives 333 - 14 - 12 = 307
  // by 278 - 40 - 16 = 222.
  EXPECT_EQ(client.right, (after.right - after.left) - wider.Left - wider.Right);
  EXPECT_EQ(client.bottom, (after.bottom - after.top) - wider.Top - wider.Bottom);
}

TEST_F(FormFrameTest, DisabledNonClientAreaMakesTheBodyTheClientAndTheCaption) {
  Open();
  skin->SetDisabledNCArea(true);
  testing::Flush(form.Handle());
  RECT window = WindowRect();
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  // The client area covers the whole window; its middle answers as caption, and the close button's
  // place still answers as close.
  EXPECT_EQ(client.right, window.right - window.left);
  EXPECT_EQ(client.bottom, window.bottom - window.top);
  EXPECT_EQ(HitAt({client.right / 2, client.bottom / 2}), HTCAPTION);
  EXPECT_EQ(HitAt(Centre(ThemeButton(TteWindowButton::kwbClose))), HTCLOSE);
}

// A linked menu shown as it is, or merged into the built-in items at the end
// or at the top; its items chosen from the merged menu run as themselves.
struct TLinkedClicks {
  std::vector<std::string> clicked;
  // Records the caption of each chosen item; the sender is expected to be a TMenuItem.
  void Click(TObject* sender) { clicked.push_back(dynamic_cast<TMenuItem*>(sender)->Caption()); }
};

TEST_F(FormFrameTest, SystemMenuShowsTheLinkedMenuAloneOrMergedIn) {
  Open();
  // The menu and its items are owned by the form.
  auto* linked = new TPopupMenu(&form);
  TLinkedClicks clicks;
  for (const char* caption : {"&Alpha", "&Beta"}) {
    auto* item = new TMenuItem(&form);
    item->SetCaption(caption);
    item->OnClick = TNotifyEvent::Bind<&TLinkedClicks::Click>(&clicks);
    linked->Items()->Add(item);
  }
  skin->SetSystemMenuLink(linked);
  struct TCase {
    const char* name;
    bool merge;
    bool atFirst;
    std::vector<std::wstring> items;
  };
  const std::wstring close = L"&Close\tAlt+F4";
  // Merged, the built-in minimize, rollup, tray, separator and close items come before or after
  // the two linked ones.
  const TCase cases[] = {
      {"alone", false, false, {L"&Alpha", L"&Beta"}},
      {"merged last", true, false,
       {L"Mi&nimize", L"Ro&llup", L"Minimize to &Tray", L"", close, L"&Alpha", L"&Beta"}},
      {"merged first", true, true,
       {L"&Alpha", L"&Beta", L"Mi&nimize", L"Ro&llup", L"Minimize to &Tray", L"", close}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    skin->SetSystemMenuLinkMerge(c.merge);
    skin->SetSystemMenuLinkMergeAtFirst(c.atFirst);
    TMenuWatch::Start(VK_ESCAPE);
    ::SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    testing::Flush(form.Handle());
    ASSERT_TRUE(TMenuWatch::seen);
    EXPECT_EQ(TMenuWatch::items, c.items);
  }
  // The last case left the merge with the linked items first, so 'B' picks the linked "&Beta". It
  // must run its own handler and ask nothing of close.
  TMenuWatch::Start('B');
  ::SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
  ASSERT_TRUE(Pump([&] { return !clicks.clicked.empty(); }));
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"&Beta"});
  EXPECT_EQ(closes.asked, 0);
}

// A theme link with a theme of its own, and a theme that has no window object.
class TTestThemeLink : public TteCustomThemeLink {
public:
  explicit TTestThemeLink(TComponent* owner) : TteCustomThemeLink(owner) {}
  // Returns whatever theme is held at the moment, so replacing the held theme changes what the
  // link answers.
  TteTheme* GetTheme() override { return theme.get(); }
  std::unique_ptr<TFrameTestTheme> theme;
};

class TNoWindowTheme : public TFrameTestTheme {
public:
  // Answers no for every window subclass and name.
  bool HasWindowObject(TteWindowSubclass, const std::string&) override { return false; }
};

TEST_F(FormFrameTest, ThemeLinkAnswersForItsFormAndAThemeWithoutWindowLeavesThePlainFrame) {
  Open();
  // Gives the client origin's left and top offsets inside the window, followed by the client width
  // and height.
  auto margins = [this] {
    RECT window = WindowRect();
    POINT origin{0, 0};
    ::ClientToScreen(form.Handle(), &origin);
    RECT client{};
    ::GetClientRect(form.Handle(), &client);
    return std::vector<long>{origin.x - window.left, origin.y - window.top, client.right, client.bottom};
  };
  auto* link = new TTestThemeLink(&form);
  link->theme = std::make_unique<TFrameTestTheme>(TFrameTestMargins{9, 33, 9, 9, 4});
  static_cast<TTeForm*>(skin)->SetThemeLink(link);
  testing::Flush(form.Handle());
  EXPECT_EQ(margins(), (std::vector<long>{9, 33, kClientWidth, kClientHeight}));
  // The link's theme changes: only a notice naming this link lays out again.
  link->theme = std::make_unique<TFrameTestTheme>(TFrameTestMargins{3, 21, 3, 3, 4});
  // A notice carrying any other value is ignored, so the top margin stays 33.
  Broadcast(WM_TETHEMELINK, 0, 0x4711);
  testing::Flush(form.Handle());
  EXPECT_EQ(margins()[1], 33);
  // A notice carrying this link's address lays the form out with the new 3 and 21 margins.
  Broadcast(WM_TETHEMELINK, 0, reinterpret_cast<std::intptr_t>(link));
  testing::Flush(form.Handle());
  EXPECT_EQ(margins(), (std::vector<long>{3, 21, kClientWidth, kClientHeight}));
  // The link goes: the current theme answers again.
  delete link;
  testing::Flush(form.Handle());
  EXPECT_EQ(margins(), (std::vector<long>{6, 30, kClientWidth, kClientHeight}));
  // A theme without the window object: the plain frame, still hooked.
  SetCurrentTheme(std::make_unique<TNoWindowTheme>());
  testing::Flush(form.Handle());
  EXPECT_FALSE(skin->Active());
  // The plain frame's offsets are taken from a 100 by 100 window, on the assumption that left and
  // top do not depend on the size.
  const TRect plain = PlainClientArea(TTeBorderStyle::kbsDialog, 100, 100, ReadPlainFrameMetrics());
  skin->SetActive(true);
  testing::Flush(form.Handle());
  EXPECT_EQ(margins(), (std::vector<long>{plain.Left, plain.Top, kClientWidth, kClientHeight}));
  EXPECT_TRUE(errors.messages.empty());
}

// With DisabledNCArea a windowless control painted where the frame has a
// button gets the press and the release itself; the button does not act.
struct TImageLog {
  std::vector<std::string> entries;
  // Records the press with its position in the control's own coordinates, and the release.
  void Down(TObject*, TMouseButton, TShiftState, int x, int y) {
    entries.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  }
  void Up(TObject*, TMouseButton, TShiftState, int, int) { entries.push_back("up"); }
};

TEST_F(FormFrameTest, DisabledNonClientAreaHandsFrameClicksToAWindowlessControl) {
  Open();
  skin->SetDisabledNCArea(true);
  testing::Flush(form.Handle());
  const TRect close = ThemeButton(TteWindowButton::kwbClose);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  // The image covers the close button's place exactly.
  image->SetBounds(close.Left, close.Top, close.Width(), close.Height());
  TImageLog log;
  image->OnMouseDown = TMouseEvent::Bind<&TImageLog::Down>(&log);
  image->OnMouseUp = TMouseEvent::Bind<&TImageLog::Up>(&log);
  // The frame still names the button; its mouse messages reach the control.
  EXPECT_EQ(HitAt(Centre(close)), HTCLOSE);
  const TPoint at = Centre(close);
  const LPARAM screen = MAKELPARAM(ScreenOf(at).X, ScreenOf(at).Y);
  ::SendMessageW(form.Handle(), WM_NCLBUTTONDOWN, HTCLOSE, screen);
  ::SendMessageW(form.Handle(), WM_NCLBUTTONUP, HTCLOSE, screen);
  testing::Flush(form.Handle());
  // The centre relative to the button's top-left corner is where the image must see the press.
  const std::string down = "down " + std::to_string(at.X - close.Left) + "," + std::to_string(at.Y - close.Top);
  EXPECT_EQ(log.entries, (std::vector<std::string>{down, "up"}));
  // The press and release belong to the image, so no close is asked.
  EXPECT_EQ(closes.asked, 0);
}

TEST_F(FormFrameTest, StoredWindowStateIsAppliedOnceTheFormIsHooked) {
  Open("TTeForm", "kbsStandard", "    WindowState = kwsMaximized\n");
  EXPECT_TRUE(Pump([&] { return skin->WindowState() == TTeWindowState::kwsMaximized; }));
  const RECT r = WindowRect();
  // The maximized window must cover exactly the work area the component reports.
  EXPECT_EQ(Rect(r.left, r.top, r.right, r.bottom), skin->GetWorkArea());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormFrameTest, FormOutlivingItsComponentGetsThePlatformFrameBack) {
  Open();
  HWND window = form.Handle();
  HRGN probe = ::CreateRectRgn(0, 0, 0, 0);
  // While the component is present the window has a region; once the component is deleted there is
  // none.
  EXPECT_NE(::GetWindowRgn(window, probe), ERROR);
  delete skin;
  skin = nullptr;
  testing::Flush(window);
  EXPECT_EQ(::GetWindowRgn(window, probe), ERROR);
  ::DeleteObject(probe);
  RECT frame{0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)));
  RECT r = WindowRect();
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  EXPECT_EQ(origin.x - r.left, -frame.left);
  EXPECT_EQ(origin.y - r.top, -frame.top);
  EXPECT_TRUE(errors.messages.empty());
}

// An opaque 16 x 16 icon of one colour.
TIconHandle SolidIcon(COLORREF color) {
  HDC screen = ::GetDC(nullptr);
  HBITMAP picture = ::CreateCompatibleBitmap(screen, 16, 16);
  HDC dc = ::CreateCompatibleDC(screen);
  HGDIOBJ old = ::SelectObject(dc, picture);
  HBRUSH brush = ::CreateSolidBrush(color);
  RECT all{0, 0, 16, 16};
  ::FillRect(dc, &all, brush);
  ::DeleteObject(brush);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  // 16 by 16 bits at one bit per pixel make 32 bytes. Each 16-pixel row fills exactly one word of
  // the monochrome bitmap, and zero mask bits keep the colour.
  const std::vector<std::uint8_t> bits(16 * 16 / 8, 0);  // mask: all opaque
  HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, bits.data());
  ICONINFO info{TRUE, 0, 0, mask, picture};
  // The colour bitmap is selected out of its DC before being used for the icon. Both bitmaps are
  // deleted after CreateIconIndirect, which copies them.
  TIconHandle icon(::CreateIconIndirect(&info));
  ::DeleteObject(mask);
  ::DeleteObject(picture);
  return icon;
}

// The centre pixel of the component's window icon, drawn on white.
COLORREF WindowIconCentre(TTeDefaultForm& skin) {
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 32, 32);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  RECT all{0, 0, 32, 32};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::DrawIconEx(dc, 0, 0, skin.WindowIcon(), 16, 16, 0, nullptr, DI_NORMAL);
  // Pixel 8,8 is the centre of the 16 by 16 icon.
  const COLORREF pixel = ::GetPixel(dc, 8, 8);
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  return pixel;
}

TEST_F(FormFrameTest, WindowIconIsCopiedAgainWhenTheIconChanges) {
  Open();
  // Two different colours, so a copy left over from the first icon fails the second pass.
  for (COLORREF color : {RGB(200, 30, 40), RGB(20, 180, 60)}) {
    TIconHandle icon = SolidIcon(color);
    ::SendMessageW(form.Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.get()));
    ASSERT_NE(skin->WindowIcon(), nullptr);
    EXPECT_EQ(WindowIconCentre(*skin), color);
    ::SendMessageW(form.Handle(), WM_SETICON, ICON_SMALL, 0);
  }
}

}  // namespace
}  // namespace kestrune
