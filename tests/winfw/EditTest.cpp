// The platform's edit control wrapped as TEdit and TMemo on a real form:
// text, lines, selection, limits, read-only state, change notices, colours,
// and state kept across a new window. Also the UTF-16 clipboard text, the
// caret and wide text drawing.
#include <gtest/gtest.h>

#include <string>

#include "WindowTesting.h"
#include "framework/win/Caret.h"
#include "framework/win/Clipboard.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/Graphics.h"
#include "framework/win/Panel.h"

namespace kestrune {
namespace {

struct TChanges {
  int Count = 0;
  void Changed(TObject*) { ++Count; }
};

// Each test gets a memo at (10,10), 200 by 120, on a borderless form, with OnChange counted from
// before the window is shown.
class EditTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(60, 60, 300, 200);
    memo = new TMemo(&form);
    memo->SetBounds(10, 10, 200, 120);
    memo->SetParent(&form);
    memo->OnChange = TNotifyEvent::Bind<&TChanges::Changed>(&changes);
    form.Show();
    testing::Flush(form.Handle());
  }
  void Type(const std::string& text) {
    // Sends each byte as WM_CHAR straight to the memo's window, not through the queue; the cast
    // keeps bytes above 127 from becoming negative values.
    for (char c : text) ::SendMessageA(memo->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
  }

  TForm form{nullptr};
  TMemo* memo = nullptr;
  TChanges changes;
};

TEST_F(EditTest, TheWindowIsThePlatformEditAndHoldsTheText) {
  char name[64] = {};
  ::GetClassNameA(memo->Handle(), name, sizeof(name));
  EXPECT_STREQ(name, "TMemo");
  memo->SetCaption("first\r\nsecond\r\nthird");
  // One SetCaption raises OnChange once, not once per line.
  EXPECT_EQ(changes.Count, 1);
  EXPECT_EQ(memo->LineCount(), 3);
  EXPECT_EQ(memo->Line(1), "second");
  // Lines count from zero, so Line(1) is the second line and Line(3) lies past the last one and
  // gives an empty string.
  EXPECT_EQ(memo->Line(3), "");
  char text[64] = {};
  ::GetWindowTextA(memo->Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "first\r\nsecond\r\nthird");
}

TEST_F(EditTest, TypingChangesTheTextAndRaisesOnChange) {
  Type("ab");
  EXPECT_EQ(memo->Caption(), "ab");
  // Each typed character raises its own OnChange, and the caret ends after the text.
  EXPECT_EQ(changes.Count, 2);
  EXPECT_EQ(memo->SelStart(), 2);
  EXPECT_TRUE(memo->Modified());
}

TEST_F(EditTest, SelectionIsReadAndReplaced) {
  memo->SetCaption("Hello world");
  // "Hello " is six characters, so a start of 6 and length of 5 select "world".
  memo->SetSelStart(6);
  memo->SetSelLength(5);
  EXPECT_EQ(memo->SelStart(), 6);
  EXPECT_EQ(memo->SelLength(), 5);
  EXPECT_EQ(memo->SelText(), "world");
  memo->SetSelText("there");
  EXPECT_EQ(memo->Caption(), "Hello there");
  memo->SelectAll();
  // SelectAll covers all 11 characters of the replaced text.
  EXPECT_EQ(memo->SelLength(), 11);
}

TEST_F(EditTest, ReadOnlyAndMaxLengthHoldBackTyping) {
  // A limit of 3 drops the last three of six typed characters; read-only then refuses further
  // input and shows on the window as ES_READONLY.
  memo->SetMaxLength(3);
  Type("abcdef");
  EXPECT_EQ(memo->Caption(), "abc");
  memo->SetReadOnly(true);
  Type("x");
  EXPECT_EQ(memo->Caption(), "abc");
  EXPECT_TRUE(::GetWindowLongA(memo->Handle(), GWL_STYLE) & ES_READONLY);
}

TEST_F(EditTest, TextSelectionAndSettingsSurviveANewWindow) {
  memo->SetCaption("keep me");
  memo->SetSelStart(2);
  memo->SetSelLength(3);
  memo->SetMaxLength(20);
  HWND before = memo->Handle();
  memo->SetScrollBars(TScrollStyle::ssVertical);  // a style taken only at creation
  HWND after = memo->Handle();
  // A new handle shows the window was made again; caption, selection and limit must be carried
  // over to it.
  EXPECT_NE(before, after);
  EXPECT_TRUE(::GetWindowLongA(after, GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(memo->Caption(), "keep me");
  EXPECT_EQ(memo->SelStart(), 2);
  EXPECT_EQ(memo->SelLength(), 3);
  // EM_GETLIMITTEXT reads the limit from the new window itself, not from the wrapper.
  EXPECT_EQ(::SendMessageA(after, EM_GETLIMITTEXT, 0, 0), 20);
}

TEST_F(EditTest, WideTextUsesTheWidePlatformCalls) {
  const std::u16string text = u"Gr\u00FC\u00DFe \u00E0 tous";
  memo->SetWideText(text);
  EXPECT_EQ(memo->WideText(), text);
  EXPECT_EQ(changes.Count, 1);
  // A TEdit with no parent must still keep wide text.
  TEdit unparented(nullptr);
  unparented.SetWideText(u"caf\u00E9");
  EXPECT_EQ(unparented.WideText(), u"caf\u00E9");
}

TEST_F(EditTest, BackgroundIsTheControlColour) {
  // The TColor has red in the low byte while the pixel reader gives red in the high byte, so
  // 0x00FFFF is expected back as 0xFFFF00.
  memo->SetColor(0x00FFFF);  // yellow
  memo->SetCaption("");
  memo->Invalidate();
  testing::Flush(form.Handle());
  const auto pixels = testing::TPixels::Client(memo->Handle());
  // The point is five pixels in from the bottom-right corner, and with the caption empty no text
  // lies there.
  EXPECT_EQ(pixels.At(pixels.Width() - 5, pixels.Height() - 5), 0xFFFF00u);
}

TEST_F(EditTest, SingleLineEditKeepsOneLine) {
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetTop(150);
  edit->SetCaption("one line");
  // A TEdit is made without ES_MULTILINE.
  EXPECT_FALSE(::GetWindowLongA(edit->Handle(), GWL_STYLE) & ES_MULTILINE);
  EXPECT_EQ(edit->Caption(), "one line");
}

// ---- wide captions, clipboard text, caret, wide drawing

TEST(WideCaptionTest, WideCaptionKeepsWhatTheCodePageLacks) {
  TForm form(nullptr);
  form.SetBounds(20, 20, 200, 100);
  const std::u16string caption = u"\u041F\u0440\u0438\u0432\u0435\u0442 caf\u00E9";
  form.SetWideCaption(caption);
  // WideCaption keeps every character, while the narrow read of the window text gives question
  // marks for the six the code page lacks and keeps the last character, which it has.
  EXPECT_EQ(form.WideCaption(), caption);
  char text[64] = {};
  ::GetWindowTextA(form.Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "?????? caf\xE9");
  // A narrow caption replaces the wide one, and a narrow caption converts to wide through the code
  // page.
  form.SetCaption("Plain");
  EXPECT_EQ(form.WideCaption(), u"Plain");
  TPanel panel(nullptr);
  panel.SetCaption("Gr\xFC\xDF");
  EXPECT_EQ(panel.WideCaption(), u"Gr\u00FC\u00DF");
}


TEST(ClipboardTextTest, Utf16TextGoesThereAndComesBack) {
  // The last character lies outside the basic plane and takes a surrogate pair in UTF-16, so the
  // round trip checks pairs too.
  const std::u16string text = u"\u041F\u0440\u0438\u0432\u0435\u0442 \u4E16\u754C \U0001F600";
  Clipboard().SetWideText(text);
  EXPECT_TRUE(Clipboard().HasText());
  EXPECT_TRUE(Clipboard().HasFormat(CF_UNICODETEXT));
  EXPECT_EQ(Clipboard().WideText(), text);
  // Narrow text put on the clipboard reads back both as wide and as narrow text, and a memo pastes
  // it unchanged.
  Clipboard().SetAsText("plain \xE9");
  EXPECT_EQ(Clipboard().WideText(), u"plain \u00E9");
  EXPECT_EQ(Clipboard().AsText(), "plain \xE9");
  // A memo pastes what is there.
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->PasteFromClipboard();
  EXPECT_EQ(memo->Caption(), "plain \xE9");
  Clipboard().Clear();
  EXPECT_FALSE(Clipboard().HasText());
  // After Clear there is no text, and WideText gives an empty string.
  EXPECT_EQ(Clipboard().WideText(), u"");
}

TEST(CaretTest, CaretBelongsToItsWindowAndNestsShowAndHide) {
  TForm form(nullptr);
  form.SetBounds(40, 40, 200, 100);
  form.Show();
  TCaret caret;
  // A new caret starts hidden.
  ASSERT_TRUE(caret.Create(form.Handle(), 2, 14));
  EXPECT_FALSE(caret.Visible());
  caret.SetPos({20, 30});
  EXPECT_EQ(caret.Pos(), Point(20, 30));
  caret.Show();
  EXPECT_TRUE(caret.Visible());
  // Show and Hide nest: after two Hides one Show leaves the caret hidden and a second makes it
  // visible.
  caret.Hide();
  caret.Hide();
  caret.Show();
  EXPECT_FALSE(caret.Visible());
  caret.Show();
  EXPECT_TRUE(caret.Visible());
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  // The thread's GUI information names the caret's window, which is the form until Destroy and
  // none after.
  ASSERT_TRUE(::GetGUIThreadInfo(::GetCurrentThreadId(), &info));
  EXPECT_EQ(info.hwndCaret, form.Handle());
  caret.Destroy();
  ASSERT_TRUE(::GetGUIThreadInfo(::GetCurrentThreadId(), &info));
  EXPECT_EQ(info.hwndCaret, nullptr);
}

TEST(WideDrawTextTest, MeasuresAndDrawsWideText) {
  TBitmap bitmap(120, 40, TPixelFormat::pf24bit);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(0xFFFFFF);
  canvas.FillRect(Rect(0, 0, 120, 40));
  canvas.Font().SetColor(0);
  TRect needed = Rect(0, 0, 0, 0);
  // DT_CALCRECT only measures: the empty rectangle is widened to fit the text and the height is
  // returned, with nothing drawn.
  int height = canvas.DrawText(u"\u00C4pfel", needed, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GT(height, 0);
  EXPECT_GT(needed.Width(), 10);
  EXPECT_EQ(needed.Height(), height);
  TRect box = Rect(0, 0, 120, 40);
  canvas.DrawText(u"\u00C4pfel", box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const auto pixels = testing::TPixels::FromDC(bitmap.DC(), 0, 0, 120, 40);
  // Counts pixels that are exactly black, the font colour, on the white fill; there must be more
  // than 10, all with x between 21 and 99.
  int dark = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      if (pixels.At(x, y) == 0) {
        ++dark;
        // Centred text stays clear of the left and right quarters.
        EXPECT_GT(x, 20);
        EXPECT_LT(x, 100);
      }
    }
  }
  EXPECT_GT(dark, 10);
}

}  // namespace
}  // namespace kestrune
