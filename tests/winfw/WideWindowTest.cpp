// The framework's windows are Unicode windows: text outside the 8-bit code
// page (and beyond the first plane) round-trips through real edit windows and
// form captions, a typed character reaches OnKeyPress as its UTF-16 unit, and
// windows made by someone else, 8-bit or wide, keep working under the chain.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Application.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/Subclass.h"
#include "framework/win/WideText.h"

namespace kestrune {
namespace {

// Texts no 8-bit code page holds whole: Greek, a check mark, CJK, a
// character beyond the first plane (a surrogate pair), and Latin-1.
const std::u16string kTexts[] = {
    u"\u03A9mega \u2713 \u65E5\u672C",
    u"smile \U0001F600 end",
    u"caf\u00E9 \u00FCber",
    u"",
};

std::u16string SentText(HWND window) {
  const auto length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const auto copied = ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(WideChars(text)));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

class WideWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(60, 60, 320, 220);
    edit = new TEdit(&form);
    edit->SetBounds(10, 10, 200, 24);
    edit->SetParent(&form);
    memo = new TMemo(&form);
    memo->SetBounds(10, 50, 200, 120);
    memo->SetParent(&form);
  }

  TForm form{nullptr};
  TEdit* edit = nullptr;
  TMemo* memo = nullptr;
};

TEST_F(WideWindowTest, TheFrameworksWindowsAreUnicodeWindows) {
  form.Show();
  for (HWND window : {form.Handle(), edit->Handle(), memo->Handle(), Application().Handle()}) {
    EXPECT_TRUE(::IsWindowUnicode(window));
  }
}

TEST_F(WideWindowTest, TextOutsideTheCodePageRoundTripsThroughEditAndMemo) {
  form.Show();
  for (TCustomEdit* control : {static_cast<TCustomEdit*>(edit), static_cast<TCustomEdit*>(memo)}) {
    for (const std::u16string& text : kTexts) {
      control->SetWideText(text);
      EXPECT_EQ(control->WideText(), text);
      EXPECT_EQ(WindowText(control->Handle()), text);
      EXPECT_EQ(SentText(control->Handle()), text);
      // The 8-bit view has one "?" per character the code page lacks.
      EXPECT_EQ(control->Caption(), Utf16ToAnsi(text));
    }
    // Text sent by someone else with the wide message is the control's text.
    const std::u16string sent = u"\u0416\u0443\u043A \U0001D11E";
    ::SendMessageW(control->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(WideChars(sent)));
    EXPECT_EQ(control->WideText(), sent);
  }
}

TEST_F(WideWindowTest, WideTextSurvivesANewWindowAndWaitsForTheFirstOne) {
  const std::u16string text = kTexts[0];
  // Before any window exists, the object keeps the text.
  memo->SetWideText(text);
  EXPECT_FALSE(memo->HandleAllocated());
  EXPECT_EQ(memo->WideText(), text);
  form.Show();
  EXPECT_EQ(WindowText(memo->Handle()), text);
  // A style the platform takes only at creation: a new window, same text.
  HWND before = memo->Handle();
  memo->SetScrollBars(TScrollStyle::ssVertical);
  EXPECT_NE(memo->Handle(), before);
  EXPECT_EQ(WindowText(memo->Handle()), text);
}

TEST_F(WideWindowTest, MemoLinesAreReadWide) {
  const std::u16string lines = u"\u03B1\u03B2\u03B3\r\n\U0001F600 two\r\n\u65E5";
  memo->SetWideText(lines);  // no window yet
  EXPECT_EQ(memo->LineCount(), 3);
  EXPECT_EQ(memo->WideLine(1), u"\U0001F600 two");
  form.Show();
  EXPECT_EQ(memo->LineCount(), 3);
  EXPECT_EQ(memo->WideLine(0), u"\u03B1\u03B2\u03B3");
  EXPECT_EQ(memo->WideLine(1), u"\U0001F600 two");
  EXPECT_EQ(memo->WideLine(2), u"\u65E5");
  EXPECT_EQ(memo->WideLine(3), u"");
  EXPECT_EQ(memo->Line(2), "?");
}

struct TPressLog {
  std::u16string keys;
  void KeyPress(TObject*, char16_t& key) {
    keys.push_back(key);
    if (key == u'\u00D7') key = 0;  // swallowed: the edit never sees it
  }
};

TEST_F(WideWindowTest, ATypedCharacterArrivesAsItsUtf16Unit) {
  TPressLog log;
  edit->OnKeyPress = TKeyPressEvent::Bind<&TPressLog::KeyPress>(&log);
  form.Show();
  edit->SetWideText(u"");
  // Posted, so that they come through the application's message loop.
  const std::u16string typed = u"\u03A9\u00D7\u65E5\U0001F600a";
  for (char16_t unit : typed) ::PostMessageW(edit->Handle(), WM_CHAR, unit, 1);
  ASSERT_TRUE(testing::PumpUntil([&] { return log.keys.size() == typed.size(); }));
  EXPECT_EQ(log.keys, typed);
  EXPECT_EQ(edit->WideText(), u"\u03A9\u65E5\U0001F600a");
}

TEST_F(WideWindowTest, AWideCaptionOnAFormIsTheWindowsText) {
  const std::u16string caption = kTexts[0];
  form.SetWideCaption(caption);  // before the window
  form.Show();
  std::u16string read(64, u'\0');
  read.resize(static_cast<std::size_t>(::GetWindowTextW(form.Handle(), WideChars(read), 64)));
  EXPECT_EQ(read, caption);
  form.SetWideCaption(kTexts[1]);  // on the window
  EXPECT_EQ(WindowText(form.Handle()), kTexts[1]);
  EXPECT_EQ(form.WideCaption(), kTexts[1]);
  // A caption set in the code page reads back the same, both ways.
  form.SetCaption("Caf\xE9");
  EXPECT_EQ(WindowText(form.Handle()), u"Caf\u00E9");
  EXPECT_EQ(form.Caption(), "Caf\xE9");
}

struct TTextWatch {
  TSubclass link;
  std::u16string seen;
  void Proc(TMessage& message) {
    if (message.Msg == WM_SETTEXT) seen = reinterpret_cast<const char16_t*>(message.LParam);
    link.CallPrevious(message);
  }
};

TEST_F(WideWindowTest, AFormsChainSeesItsTextAsUtf16) {
  form.Show();
  TTextWatch watch;
  watch.link = TSubclass(form.Handle(), TWndMethod::Bind<&TTextWatch::Proc>(&watch));
  form.SetWideCaption(kTexts[1]);
  EXPECT_EQ(watch.seen, kTexts[1]);
  // Even text set with the 8-bit call arrives in UTF-16.
  ::SetWindowTextA(form.Handle(), "plain");
  EXPECT_EQ(watch.seen, u"plain");
  EXPECT_EQ(form.WideCaption(), u"plain");
}

// ---- windows made by someone else

struct TForeignLog {
  std::vector<UINT> ansiProc;  // what the window's own procedure got
  std::string ansiText;
  std::u16string wideText;
  std::vector<UINT> chain;  // what the link saw
};

TForeignLog* foreignLog = nullptr;

LRESULT CALLBACK AnsiProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETTEXT) foreignLog->ansiText = reinterpret_cast<const char*>(lParam);
  if (msg == WM_CHAR || msg == WM_APP) foreignLog->ansiProc.push_back(msg == WM_CHAR ? static_cast<UINT>(wParam) : msg);
  return ::DefWindowProcA(window, msg, wParam, lParam);
}

LRESULT CALLBACK WideProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETTEXT) foreignLog->wideText = reinterpret_cast<const char16_t*>(lParam);
  return ::DefWindowProcW(window, msg, wParam, lParam);
}

struct TForeignLink {
  TSubclass link;
  void Proc(TMessage& message) {
    if (message.Msg == WM_SETTEXT || message.Msg == WM_CHAR || message.Msg == WM_APP)
      foreignLog->chain.push_back(message.Msg);
    link.CallPrevious(message);
  }
};

class ForeignWindowTest : public ::testing::Test {
protected:
  void SetUp() override { foreignLog = &log; }
  void TearDown() override { foreignLog = nullptr; }
  TForeignLog log;
};

TEST_F(ForeignWindowTest, AnAnsiWindowUnderTheChainKeepsItsMessagesAndText) {
  HWND window = testing::MakePlatformWindow(&AnsiProc, false);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(::IsWindowUnicode(window));
  const LONG_PTR original = ::GetWindowLongPtrA(window, GWLP_WNDPROC);
  {
    TForeignLink link;
    link.link = TSubclass(window, TWndMethod::Bind<&TForeignLink::Proc>(&link));
    // The window stays what its maker made it.
    EXPECT_FALSE(::IsWindowUnicode(window));
    EXPECT_TRUE(::SetWindowTextA(window, "plain text"));
    EXPECT_EQ(log.ansiText, "plain text");
    char text[32] = {};
    ::GetWindowTextA(window, text, sizeof(text));
    EXPECT_STREQ(text, "plain text");
    EXPECT_EQ(WindowText(window), u"plain text");
    // Through the application's (wide) loop, the 8-bit procedure still gets
    // its characters and posted messages.
    ::PostMessageA(window, WM_CHAR, 'x', 1);
    ::PostMessageA(window, WM_APP, 0, 0);
    ASSERT_TRUE(testing::PumpUntil([&] { return log.ansiProc.size() == 2; }));
    EXPECT_EQ(log.ansiProc, (std::vector<UINT>{'x', WM_APP}));
    EXPECT_EQ(log.chain, (std::vector<UINT>{WM_SETTEXT, WM_CHAR, WM_APP}));
  }
  // The last link gone: the window's own procedure is back, 8-bit as before.
  EXPECT_EQ(::GetWindowLongPtrA(window, GWLP_WNDPROC), original);
  EXPECT_FALSE(::IsWindowUnicode(window));
  EXPECT_TRUE(::SetWindowTextA(window, "after"));
  EXPECT_EQ(log.ansiText, "after");
  ::DestroyWindow(window);
}

TEST_F(ForeignWindowTest, AWideWindowUnderTheChainKeepsTextOutsideTheCodePage) {
  HWND window = testing::MakePlatformWindow(&WideProc, true);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(::IsWindowUnicode(window));
  const LONG_PTR original = ::GetWindowLongPtrW(window, GWLP_WNDPROC);
  {
    TForeignLink link;
    link.link = TSubclass(window, TWndMethod::Bind<&TForeignLink::Proc>(&link));
    EXPECT_TRUE(::IsWindowUnicode(window));
    ::SetWindowTextW(window, WideChars(kTexts[0]));
    EXPECT_EQ(log.wideText, kTexts[0]);
    EXPECT_EQ(WindowText(window), kTexts[0]);
    EXPECT_EQ(log.chain, (std::vector<UINT>{WM_SETTEXT}));
  }
  EXPECT_EQ(::GetWindowLongPtrW(window, GWLP_WNDPROC), original);
  ::DestroyWindow(window);
}

}  // namespace
}  // namespace kestrune
