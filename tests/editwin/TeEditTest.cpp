// The themed edit on a real form: one table of starting text, selection and
// flags, keys typed through SendInput (modifiers held the same way), and the
// text, selection, clipboard (seeded with a sentinel), undo depth and beeps
// they leave; the window text a password edit gives away (none); the mouse;
// the context menu's abilities; and password cells that show nothing of the
// text they stand for.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/win/TeEdit.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/TextDescription.h"
#include "framework/win/Clipboard.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::TPixels;

// The beep hook is installed by SetUp; beeps is reset before each table row, so a row's count
// holds only the refusals its own keys caused.
int beeps = 0;
void CountBeep() { ++beeps; }

// The sentinel is placed on the clipboard before each row, so a row expecting it shows that its
// keys left the clipboard untouched.
const std::u16string kSentinel = u"<sentinel>";

// One key stroke: the key, typed while the modifier (if any) is held.
struct TStroke {
  WORD modifier;
  WORD key;
};
constexpr WORD kNone = 0;

// Lowercase letters become their virtual-key codes, which are the uppercase ASCII values: 'a' (97)
// becomes 65. Typed without Shift these keys give lowercase text, so Letters("abc") yields "abc".
std::vector<TStroke> Letters(const char* text) {
  std::vector<TStroke> strokes;
  for (const char* p = text; *p; ++p) strokes.push_back({kNone, static_cast<WORD>(*p >= 'a' ? *p - 32 : *p)});
  return strokes;
}

class TeEditTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The previous beep hook is kept for TearDown to restore. SetForegroundWindow lets the
    // SendInput keys and clicks reach this form.
    previousBeep = SetEditBeep(&CountBeep);
    beeps = 0;
    host.SetBounds(0, 0, 420, 160);
    edit = new TTeEdit(&host);
    edit->SetParent(&host);
    edit->SetNativeBorder(false);
    edit->SetBounds(10, 10, 200, 21);
    host.Show();
    ::SetForegroundWindow(host.Handle());
    testing::Flush(host.Handle());
  }

  void TearDown() override { SetEditBeep(previousBeep); }

  void Focus() {
    edit->SetFocus();
    testing::Flush(host.Handle());
  }

  // Each stroke is sent as real input, with the modifier held around the key when one is set. A
  // single flush at the end lets the edit handle every key before the checks.
  void Type(const std::vector<TStroke>& strokes) {
    for (const TStroke& s : strokes) {
      if (s.modifier) {
        testing::TypeKeyHolding(s.modifier, s.key);
      } else {
        testing::TypeKey(s.key);
      }
    }
    testing::Flush(host.Handle());
  }

  TPoint ScreenAt(int x) {
    // The point is at client x and halfway down the edit's recorded height, converted to screen
    // coordinates because the mouse helpers take screen points.
    POINT p{x, edit->RecordedHeight() / 2};
    ::ClientToScreen(edit->Handle(), &p);
    return {p.x, p.y};
  }

  // The client x of the boundary before unit position in the shown text.
  int XOf(int position) {
    // Anchor and caret are saved and put back with SetSelection(anchor, caret), so measuring
    // leaves the selection as it was, including its direction.
    const int caret = edit->Model().Caret();
    const int anchor = edit->Model().Anchor();
    edit->SetSelection(position, position);
    const int x = edit->CaretX();
    edit->SetSelection(anchor, caret);
    return x;
  }

  testing::TApplicationErrors errors;
  TEditBeep previousBeep = nullptr;
  TForm host{nullptr};
  TTeEdit* edit = nullptr;
};

// The defaults describe a plain editable edit; a maxLength of 0 means no limit.
struct TFlags {
  bool readOnly = false;
  TTePasswordKind password = TTePasswordKind::pkNone;
  int maxLength = 0;
  TEditCharCase charCase = TEditCharCase::ecNormal;
};

// A row gives the starting text, anchor and caret, the flags, and the strokes to type. It then
// gives the text, anchor, caret, clipboard, undo depth and beep count those strokes must leave.
struct TRow {
  const char* name;
  std::u16string text;
  int anchor, caret;
  TFlags flags;
  std::vector<TStroke> keys;
  std::u16string wantText;
  int wantAnchor, wantCaret;
  std::u16string wantClipboard;
  std::size_t wantUndo;
  int wantBeeps;
};

TEST_F(TeEditTest, KeysLeaveTextSelectionClipboardAndUndo) {
  const TFlags ro{true};
  const TFlags pw{false, TTePasswordKind::pkRect};
  const TFlags max5{false, TTePasswordKind::pkNone, 5};
  const TFlags upper{false, TTePasswordKind::pkNone, 0, TEditCharCase::ecUpperCase};
  const WORD ctrl = VK_CONTROL;
  const WORD shift = VK_SHIFT;
  const std::u16string s = kSentinel;
  // Runs of typing or backspacing form one undo step, so a single Ctrl+Z restores the start and
  // leaves depth 0. In "max length pastes what fits", 5 - 3 = 2 units fit, so the first two units
  // of the sentinel, "<s", are pasted. In read-only, each refused key beeps once: X, Backspace and
  // Delete give 3. Shift+Right twice from 0 leaves anchor 0 and caret 2, and copies "ab".
  const TRow rows[] = {
      {"three letters, one undo", u"", 0, 0, {}, {{0, 'A'}, {0, 'B'}, {0, 'C'}, {ctrl, 'Z'}}, u"", 0, 0, s, 0, 0},
      {"three letters typed", u"", 0, 0, {}, Letters("abc"), u"abc", 3, 3, s, 1, 0},
      {"three backspaces, one undo", u"abcdef", 6, 6, {}, {{0, VK_BACK}, {0, VK_BACK}, {0, VK_BACK}, {ctrl, 'Z'}},
       u"abcdef", 6, 6, s, 0, 0},
      {"typing over a selection, one undo", u"hello", 1, 4, {}, {{0, 'X'}, {0, 'Y'}, {ctrl, 'Z'}}, u"hello", 4, 4, s,
       0, 0},
      {"read-only ignores typing and deleting", u"abc", 1, 1, ro, {{0, 'X'}, {0, VK_BACK}, {0, VK_DELETE}}, u"abc", 1,
       1, s, 0, 3},
      {"read-only moves and copies", u"abc", 0, 0, ro, {{shift, VK_RIGHT}, {shift, VK_RIGHT}, {ctrl, 'C'}}, u"abc", 0,
       2, u"ab", 0, 0},
      {"read-only refuses paste, cut and undo", u"abc", 0, 3, ro, {{ctrl, 'V'}, {ctrl, 'X'}, {ctrl, 'Z'}}, u"abc", 0,
       3, s, 0, 3},
      {"read-only refuses shift+insert", u"abc", 3, 3, ro, {{shift, VK_INSERT}}, u"abc", 3, 3, s, 0, 1},
      {"password copy leaves the clipboard", u"secret", 0, 6, pw, {{ctrl, 'C'}, {ctrl, VK_INSERT}}, u"secret", 0, 6, s,
       0, 0},
      {"password ctrl+x does nothing", u"secret", 0, 6, pw, {{ctrl, 'X'}}, u"secret", 0, 6, s, 0, 1},
      {"password shift+delete only deletes", u"secret", 0, 6, pw, {{shift, VK_DELETE}}, u"", 0, 0, s, 1, 0},
      {"password shift+backspace only deletes", u"secret", 2, 4, pw, {{shift, VK_BACK}}, u"seet", 2, 2, s, 1, 0},
      {"password ctrl+left to the start", u"ab cd ef", 5, 5, pw, {{ctrl, VK_LEFT}}, u"ab cd ef", 0, 0, s, 0, 0},
      {"password ctrl+right to the end", u"ab cd ef", 1, 1, pw, {{ctrl, VK_RIGHT}}, u"ab cd ef", 8, 8, s, 0, 0},
      {"ctrl+right to the next word", u"ab cd ef", 1, 1, {}, {{ctrl, VK_RIGHT}}, u"ab cd ef", 3, 3, s, 0, 0},
      {"shift+delete cuts", u"abcdef", 1, 3, {}, {{shift, VK_DELETE}}, u"adef", 1, 1, u"bc", 1, 0},
      {"shift+backspace cuts", u"abcdef", 1, 3, {}, {{shift, VK_BACK}}, u"adef", 1, 1, u"bc", 1, 0},
      {"ctrl+x then ctrl+v at the end", u"abcdef", 1, 3, {}, {{ctrl, 'X'}, {0, VK_END}, {ctrl, 'V'}}, u"adefbc", 6, 6,
       u"bc", 2, 0},
      {"ctrl+insert and shift+insert", u"abcdef", 0, 2, {}, {{ctrl, VK_INSERT}, {0, VK_END}, {shift, VK_INSERT}},
       u"abcdefab", 8, 8, u"ab", 1, 0},
      {"max length refuses typing", u"abcde", 5, 5, max5, {{0, 'F'}}, u"abcde", 5, 5, s, 0, 1},
      {"max length pastes what fits", u"abc", 3, 3, max5, {{ctrl, 'V'}}, u"abc<s", 5, 5, s, 1, 0},
      {"upper case folds typing", u"", 0, 0, upper, Letters("ab"), u"AB", 2, 2, s, 1, 0},
      {"ctrl+a selects all", u"abc", 1, 1, {}, {{ctrl, 'A'}}, u"abc", 0, 3, s, 0, 0},
      {"home and end with shift", u"abcd", 2, 2, {}, {{shift, VK_HOME}}, u"abcd", 2, 0, s, 0, 0},
      {"a plain key drops the selection", u"abcd", 0, 4, {}, {{0, VK_HOME}}, u"abcd", 0, 0, s, 0, 0},
      {"up and down do nothing", u"abcd", 1, 3, {}, {{0, VK_UP}, {0, VK_DOWN}}, u"abcd", 1, 3, s, 0, 0},
  };
  Focus();
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    // ReadOnly is turned off before the flags, text and selection are applied and set only at the
    // end, so a read-only row still starts from its own text and selection.
    edit->SetReadOnly(false);
    edit->SetPasswordKind(row.flags.password);
    edit->SetMaxLength(row.flags.maxLength);
    edit->SetCharCase(row.flags.charCase);
    edit->SetText(row.text);
    edit->SetSelection(row.anchor, row.caret);
    edit->SetReadOnly(row.flags.readOnly);
    Clipboard().SetWideText(kSentinel);
    beeps = 0;
    Type(row.keys);
    EXPECT_EQ(edit->Text(), row.wantText);
    EXPECT_EQ(edit->Model().Anchor(), row.wantAnchor);
    EXPECT_EQ(edit->Model().Caret(), row.wantCaret);
    EXPECT_EQ(Clipboard().WideText(), row.wantClipboard);
    EXPECT_EQ(edit->Model().UndoDepth(), row.wantUndo);
    EXPECT_EQ(beeps, row.wantBeeps);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(TeEditTest, NewEditAndWhatADescriptionStores) {
  TTeEdit fresh(nullptr);
  // The defaults are checked on an edit with no owner or parent.
  EXPECT_EQ(fresh.Width(), 121);
  EXPECT_EQ(fresh.Height(), 21);
  EXPECT_EQ(fresh.BevelKind(), TTeBevelKind::kbkSingle);
  EXPECT_EQ(fresh.BorderWidth(), 3);
  EXPECT_EQ(fresh.Performance(), TTePerformance::kspDoubleBuffer);
  EXPECT_TRUE(fresh.TabStop() && fresh.AutoSelect() && fresh.AutoSize() && fresh.HideSelection());
  EXPECT_EQ(fresh.MaxLength(), 0);
  EXPECT_EQ(fresh.ThemeObject(), "default");

  RegisterEditClasses();
  fresh.SetName("Edit");
  std::string text = WriteTextDescription(WriteComponent(fresh));
  // Default values are left out of the written description: with MaxLength 0 and no password kind,
  // neither name appears.
  EXPECT_EQ(text.find("MaxLength"), std::string::npos) << text;
  EXPECT_EQ(text.find("PasswordKind"), std::string::npos) << text;
  fresh.SetText(u"abc");
  fresh.SetPasswordKind(TTePasswordKind::pkTriangle);
  fresh.SetMaxLength(2);
  text = WriteTextDescription(WriteComponent(fresh));
  TTeEdit copy(nullptr);
  copy.SetName("Edit");
  // ReadComponent fills the existing copy, whose name matches the object name "Edit" in the text.
  ReadComponent(ReadTextDescription(text), copy);
  // A text longer than MaxLength is kept whole: the limit is for typing.
  EXPECT_EQ(copy.Text(), u"abc");
  EXPECT_EQ(copy.MaxLength(), 2);
  EXPECT_EQ(copy.PasswordKind(), TTePasswordKind::pkTriangle);

  // An out-of-range limit reads as no limit.
  const std::string bad = "object Edit: TTeEdit\n  MaxLength = -5\nend\n";
  TTeEdit negative(nullptr);
  negative.SetName("Edit");
  ReadComponent(ReadTextDescription(bad), negative);
  // The description sets -5, and the value read back is 0.
  EXPECT_EQ(negative.MaxLength(), 0);
}

TEST_F(TeEditTest, WindowTextOfAPasswordEditIsEmpty) {
  edit->SetText(u"hunter2");
  wchar_t buffer[32] = L"untouched";
  // Before any password kind, WM_GETTEXT returns 7 and fills the buffer. Once pkCircle is set,
  // WM_GETTEXTLENGTH, WM_GETTEXT and GetWindowTextW all report 0 and the buffer comes back empty,
  // while Text() still holds the value.
  EXPECT_EQ(::SendMessageW(edit->Handle(), WM_GETTEXT, 32, reinterpret_cast<LPARAM>(buffer)), 7);
  EXPECT_EQ(std::wstring(buffer), L"hunter2");
  edit->SetPasswordKind(TTePasswordKind::pkCircle);
  EXPECT_EQ(::SendMessageW(edit->Handle(), WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_EQ(::SendMessageW(edit->Handle(), WM_GETTEXT, 32, reinterpret_cast<LPARAM>(buffer)), 0);
  EXPECT_EQ(std::wstring(buffer), L"");
  EXPECT_EQ(::GetWindowTextW(edit->Handle(), buffer, 32), 0);
  // What the platform keeps of the window's text, read without a message.
  EXPECT_EQ(::InternalGetWindowText(edit->Handle(), buffer, 32), 0);
  EXPECT_EQ(edit->Text(), u"hunter2");

  // WM_SETTEXT is a text change not made by editing: undo forgets.
  edit->SetPasswordKind(TTePasswordKind::pkNone);
  Focus();
  Type({{0, VK_END}, {0, 'X'}});
  // The typed X makes one undo step; WM_SETTEXT must drop it, so Ctrl+Z afterwards still leaves
  // "fresh".
  ASSERT_EQ(edit->Model().UndoDepth(), 1u);
  ::SendMessageW(edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"fresh"));
  EXPECT_EQ(edit->Text(), u"fresh");
  EXPECT_EQ(edit->Model().UndoDepth(), 0u);
  Type({{VK_CONTROL, 'Z'}});
  EXPECT_EQ(edit->Text(), u"fresh");
}

TEST_F(TeEditTest, MouseSelects) {
  edit->SetText(u"alpha beta gamma");
  Focus();
  // A press puts the caret at the nearest boundary.
  testing::ClickAt(ScreenAt(XOf(6) + 1));
  testing::Flush(host.Handle());
  EXPECT_EQ(edit->Model().Caret(), 6);
  EXPECT_FALSE(edit->Model().HasSelection());
  ::Sleep(::GetDoubleClickTime() + 50);

  // Shift+click extends from there.
  testing::KeyState(VK_SHIFT, true);
  testing::ClickAt(ScreenAt(XOf(10)));
  testing::KeyState(VK_SHIFT, false);
  testing::Flush(host.Handle());
  EXPECT_EQ(edit->Model().Anchor(), 6);
  EXPECT_EQ(edit->Model().Caret(), 10);
  ::Sleep(::GetDoubleClickTime() + 50);

  // A drag selects what it crosses.
  testing::MouseTo(ScreenAt(XOf(0)));
  testing::MouseButton(true, true);
  // The drag passes just left of the midpoint between 4 and 5, then ends on 5, the boundary after
  // "alpha".
  testing::MouseTo(ScreenAt((XOf(4) + XOf(5)) / 2 - 1));
  testing::MouseTo(ScreenAt(XOf(5)));
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
  EXPECT_EQ(edit->Model().Anchor(), 0);
  EXPECT_EQ(edit->Model().Caret(), 5);
  ::Sleep(::GetDoubleClickTime() + 50);

  // A double click takes the word.
  const TPoint inGamma = ScreenAt((XOf(12) + XOf(13)) / 2);
  testing::ClickAt(inGamma);
  testing::ClickAt(inGamma);
  testing::Flush(host.Handle());
  EXPECT_EQ(edit->SelStart(), 11);
  EXPECT_EQ(edit->SelLength(), 5);
  ::Sleep(::GetDoubleClickTime() + 50);

  // ... but all of a password.
  edit->SetPasswordKind(TTePasswordKind::pkRect);
  testing::ClickAt(inGamma);
  testing::ClickAt(inGamma);
  testing::Flush(host.Handle());
  // With a password kind, the same double click selects all 16 units, not the word.
  EXPECT_EQ(edit->SelStart(), 0);
  EXPECT_EQ(edit->SelLength(), 16);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(TeEditTest, ContextMenuItemsActOnlyWhenTheyCan) {
  using E = TTeEditMenuItem;
  // The loop casts i to TTeEditMenuItem, so the order of want must match that enumeration's values
  // 0 to 5.
  struct TCase {
    const char* name;
    std::u16string text;
    int anchor, caret;
    bool readOnly;
    TTePasswordKind password;
    bool typed;
    bool clipboardText;
    // Undo, Cut, Copy, Paste, Delete, Select All.
    bool want[6];
  };
  // With everything selected, Select All is off. Read-only keeps only Copy and Select All. A
  // password edit turns Cut and Copy off but leaves Paste and Delete on.
  const TCase cases[] = {
      {"empty", u"", 0, 0, false, TTePasswordKind::pkNone, false, false, {false, false, false, false, false, false}},
      {"text, clipboard", u"abc", 1, 1, false, TTePasswordKind::pkNone, false, true,
       {false, false, false, true, false, true}},
      {"selection", u"abc", 0, 2, false, TTePasswordKind::pkNone, false, false, {false, true, true, false, true, true}},
      {"all selected", u"abc", 0, 3, false, TTePasswordKind::pkNone, false, false,
       {false, true, true, false, true, false}},
      {"after typing", u"abc", 3, 3, false, TTePasswordKind::pkNone, true, false,
       {true, false, false, false, false, true}},
      {"read-only", u"abc", 0, 2, true, TTePasswordKind::pkNone, false, true, {false, false, true, false, false, true}},
      {"password", u"abc", 0, 2, false, TTePasswordKind::pkChar, false, true, {false, false, false, true, true, true}},
  };
  Focus();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    edit->SetReadOnly(false);
    edit->SetPasswordKind(c.password);
    edit->SetText(c.text);
    edit->SetSelection(c.anchor, c.caret);
    // Typing D at position 3 makes the one undo step that enables Undo in "after typing"; it is
    // typed before ReadOnly is set.
    if (c.typed) Type({{0, 'D'}});
    edit->SetReadOnly(c.readOnly);
    if (c.clipboardText) {
      Clipboard().SetWideText(kSentinel);
    } else {
      Clipboard().Clear();
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(edit->MenuItemEnabled(static_cast<E>(i)), c.want[i]) << i;
  }
  // A disabled command does nothing when asked anyway.
  edit->SetReadOnly(true);
  Clipboard().SetWideText(kSentinel);
  // The edit still holds the last case's "abc" and the sentinel is on the clipboard, so a paste
  // that did run would change the text.
  edit->ExecuteMenuItem(E::emPaste);
  EXPECT_EQ(edit->Text(), u"abc");
}

TEST_F(TeEditTest, PasswordCellsShowNothingOfTheText) {
  // Two edits, one at y 10 and one at y 60, show different texts of the same length, 7 units. For
  // each masked kind, their client pixels must match exactly.
  TTeEdit* other = new TTeEdit(&host);
  other->SetParent(&host);
  other->SetNativeBorder(false);
  other->SetBounds(10, 60, 200, 21);
  // The mouse is moved away from the form so neither edit is drawn in a hover state.
  testing::MouseTo({1000, 700});
  // Neither edit focused: no caret in the pixels compared.
  ::SetFocus(host.Handle());
  testing::Flush(host.Handle());
  ASSERT_FALSE(edit->Focused());
  const TTePasswordKind kinds[] = {TTePasswordKind::pkChar, TTePasswordKind::pkRect, TTePasswordKind::pkRoundRect,
                                   TTePasswordKind::pkCircle, TTePasswordKind::pkTriangle};
  // The flush and UpdateWindow make sure the new kind and text have painted before the client
  // pixels are captured.
  auto paint = [&](TTeEdit* e, const std::u16string& text, TTePasswordKind kind) {
    e->SetPasswordKind(kind);
    e->SetText(text);
    testing::Flush(host.Handle());
    ::UpdateWindow(e->Handle());
    return TPixels::Client(e->Handle());
  };
  const TRect whole = Rect(0, 0, 200, 21);
  for (TTePasswordKind kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const TPixels a = paint(edit, u"Wilma1!", kind);
    const TPixels b = paint(other, u"iiiiii.", kind);
    EXPECT_EQ(testing::CountDifferent(a, b, whole), 0);
    // The cells are there: a shorter text paints fewer.
    const TPixels shorter = paint(other, u"iii", kind);
    EXPECT_GT(testing::CountDifferent(a, shorter, whole), 0);
  }
  // Plain text does show its shape.
  const TPixels a = paint(edit, u"Wilma1!", TTePasswordKind::pkNone);
  const TPixels b = paint(other, u"iiiiii.", TTePasswordKind::pkNone);
  // These two texts, unmasked, must differ, which shows that the zero counts above come from the
  // masking.
  EXPECT_GT(testing::CountDifferent(a, b, whole), 0);
}

// A password shown as characters looks exactly like a plain edit showing
// that many mask characters: each cell holds one, at the place and height
// the plain text puts it, scrolled and selected alike.
TEST_F(TeEditTest, CharacterMasksLookLikeThePlainMaskText) {
  // The plain edit shows count asterisks with no password kind. The masked edit must match it
  // pixel for pixel at each height, when scrolled and when selected.
  TTeEdit* plain = new TTeEdit(&host);
  plain->SetParent(&host);
  plain->SetNativeBorder(false);
  testing::MouseTo({1000, 700});
  ::SetFocus(host.Handle());
  struct TCase {
    const char* name;
    int height;
    std::u16string text;
    bool selectAll;
  };
  const std::u16string longText(300, u'w');
  const TCase cases[] = {
      {"short", 21, u"Wilma1!", false},
      {"taller", 23, u"Wilma1!", false},
      {"taller still", 25, u"Wilma1!", false},
      {"pairs count once", 21, u"a\U0001F600b\U0001F600", false},
      {"scrolled to the end", 21, longText, false},
      {"selected", 21, u"Wilma1!", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // count is the number of code points: each low surrogate (0xDC00 to 0xDFFF) ends a pair and is
    // subtracted. u"a\U0001F600b\U0001F600" has six UTF-16 units, which gives 6 - 2 = 4 masks.
    const int count = static_cast<int>(c.text.size()) -
                      static_cast<int>(std::count_if(c.text.begin(), c.text.end(), [](char16_t u) {
                        return u >= 0xDC00 && u <= 0xDFFF;
                      }));
    const auto show = [&](TTeEdit* e, const std::u16string& text, TTePasswordKind kind) {
      // Both edits are laid out at the case's height, edit at y 10 and plain at y 60.
      // HideSelection is turned off so the selection is drawn even though neither edit has focus.
      e->SetBounds(10, e == edit ? 10 : 60, 200, c.height);
      e->SetHideSelection(false);
      e->SetPasswordKind(kind);
      e->SetText(text);
      const int end = static_cast<int>(text.size());
      if (c.selectAll) {
        e->SetSelection(0, end);
      } else {
        // A collapsed selection at the end scrolls the 300-unit text to its end in both edits.
        e->SetSelection(end, end);
      }
      testing::Flush(host.Handle());
      ::RedrawWindow(e->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      return TPixels::Client(e->Handle());
    };
    const TPixels masked = show(edit, c.text, TTePasswordKind::pkChar);
    const TPixels shown = show(plain, std::u16string(static_cast<std::size_t>(count), u'*'), TTePasswordKind::pkNone);
    const TRect whole = Rect(0, 0, 200, c.height);
    EXPECT_EQ(testing::CountDifferent(masked, shown, whole), 0);
    // The masks are drawn: without them the edit looks otherwise.
    const TPixels empty = show(plain, u"", TTePasswordKind::pkNone);
    EXPECT_GT(testing::CountDifferent(masked, empty, whole), 0);
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
