// The single-line edit's model: a table of starting states and operation
// scripts with the text, selection, clipboard and undo they must leave, and
// the character, word and paste rules on their own.
#include <gtest/gtest.h>

#include <string>

#include "controls/EditModel.h"

namespace kestrune {

namespace {

struct TFlags {
  bool readOnly = false;
  bool password = false;
  int maxLength = 0;
  TEditCharCase charCase = TEditCharCase::ecNormal;
};

// Script letters: a character in quotes is typed ('x'), '<' '>' caret left
// and right, '{' '}' with Shift, '[' ']' word left/right, 'H' 'E' home/end,
// 'B' Backspace, 'D' Delete, 'C' copy, 'X' cut, 'V' paste, 'Z' undo,
// 'A' select all. Anything else between quotes is typed as is.
struct TCase {
  // Shown by SCOPED_TRACE, so a failing expectation names its row.
  const char* name;
  std::u16string text;
  int anchor, caret;
  TFlags flags;
  const char* script;
  std::u16string wantText;
  int wantAnchor, wantCaret;
  std::u16string wantClipboard;
  // Expected UndoDepth() after the script: how many separate undo steps remain.
  std::size_t wantUndo;
  // Expected number of kRefused outcomes; an action that simply does nothing is not counted.
  int refusals;
};

// Every case starts with this in the clipboard, so a row expecting it back means no copy or cut
// reached the clipboard.
constexpr char16_t kSentinel[] = u"<sentinel>";

// Runs each script letter against the model in order. Only kRefused outcomes are counted, so an
// action that changes nothing, such as Backspace at the start, adds no refusal. A bad letter hits
// FAIL(), which returns from this function and leaves the rest of the script unrun.
void RunScript(TTeEditModel& model, const char* script, std::u16string& clipboard, int& refusals) {
  auto note = [&](TEditOutcome outcome) {
    if (outcome == TEditOutcome::kRefused) ++refusals;
  };
  for (const char* p = script; *p; ++p) {
    switch (*p) {
      case '\'':
        // Each character is widened through unsigned char, so '\x7f' reaches Type as 127 and not
        // as a negative value.
        for (++p; *p && *p != '\''; ++p) note(model.Type(static_cast<unsigned char>(*p)));
        break;
      // The two flags are passed as (word step, extend selection), as the letter table maps them.
      case '<': model.MoveLeft(false, false); break;
      case '>': model.MoveRight(false, false); break;
      case '{': model.MoveLeft(false, true); break;
      case '}': model.MoveRight(false, true); break;
      case '[': model.MoveLeft(true, false); break;
      case ']': model.MoveRight(true, false); break;
      case 'H': model.MoveHome(false); break;
      case 'E': model.MoveEnd(false); break;
      case 'B': note(model.Backspace()); break;
      case 'D': note(model.Delete()); break;
      // Copy returns no outcome here, so it never adds a refusal.
      case 'C': model.Copy(clipboard); break;
      case 'X': note(model.Cut(clipboard)); break;
      case 'V': note(model.Paste(clipboard)); break;
      case 'Z': note(model.Undo()); break;
      case 'A': model.SelectAll(); break;
      default: FAIL() << "bad script letter " << *p;
    }
  }
}

TEST(EditModelTest, ScriptsLeaveTextSelectionClipboardAndUndo) {
  // The flags are built by position: readOnly, password, maxLength, then charCase.
  const TFlags ro{true};
  const TFlags pw{false, true};
  const TFlags max5{false, false, 5};
  const TFlags upper{false, false, 0, TEditCharCase::ecUpperCase};
  const std::u16string s = kSentinel;
  // Worked row, "cut and paste back": "abcdef" with 1..3 selected cuts "bc" to leave "adef". End
  // moves to 4, and paste gives "adefbc" with the caret at 6 and two undo steps. In "max length
  // pastes what fits", "abc" has room for 2 under a limit of 5, so only "<s" of the clipboard goes
  // in.
  const TCase cases[] = {
      {"three typed letters are one undo step", u"", 0, 0, {}, "'abc'Z", u"", 0, 0, s, 0, 0},
      {"three backspaces are one undo step", u"abcdef", 6, 6, {}, "BBBZ", u"abcdef", 6, 6, s, 0, 0},
      {"three deletes are one undo step", u"abcdef", 1, 1, {}, "DDDZ", u"abcdef", 4, 4, s, 0, 0},
      {"typing over a selection is one step", u"hello", 1, 4, {}, "'XY'Z", u"hello", 4, 4, s, 0, 0},
      {"typing over a selection", u"hello", 1, 4, {}, "'XY'", u"hXYo", 3, 3, s, 2, 0},
      {"read-only ignores typing and deletes", u"abc", 1, 1, ro, "'x'BD", u"abc", 1, 1, s, 0, 3},
      {"read-only moves and copies", u"abc", 0, 0, ro, "}}C>", u"abc", 3, 3, u"ab", 0, 0},
      {"read-only refuses paste, cut and undo", u"abc", 0, 3, ro, "VXZ", u"abc", 0, 3, s, 0, 3},
      {"password refuses copy", u"secret", 0, 6, pw, "C", u"secret", 0, 6, s, 0, 0},
      {"password refuses cut", u"secret", 0, 6, pw, "X", u"secret", 0, 6, s, 0, 1},
      {"password word steps go to the ends", u"ab cd ef", 4, 4, pw, "]", u"ab cd ef", 8, 8, s, 0, 0},
      {"password word left to the start", u"ab cd ef", 4, 4, pw, "[", u"ab cd ef", 0, 0, s, 0, 0},
      {"password still undoes", u"", 0, 0, pw, "'ab'Z", u"", 0, 0, s, 0, 0},
      {"cut and paste back", u"abcdef", 1, 3, {}, "XEV", u"adefbc", 6, 6, u"bc", 2, 0},
      {"paste stops at a line break", u"", 0, 0, {}, "V", u"<sentinel>", 10, 10, s, 1, 0},
      {"max length refuses typing when full", u"abcde", 5, 5, max5, "'f'", u"abcde", 5, 5, s, 0, 1},
      {"max length lets typing over a selection", u"abcde", 0, 2, max5, "'f'", u"fcde", 1, 1, s, 2, 0},
      {"max length pastes what fits", u"abc", 3, 3, max5, "V", u"abc<s", 5, 5, s, 1, 0},
      {"max length refuses a paste with no room", u"abcde", 2, 2, max5, "V", u"abcde", 2, 2, s, 0, 1},
      {"upper case folds typing", u"", 0, 0, upper, "'aB1'", u"AB1", 3, 3, s, 1, 0},
      {"upper case folds pasting", u"", 0, 0, upper, "V", u"<SENTINEL>", 10, 10, s, 1, 0},
      {"shift extends from the caret", u"abcdef", 2, 2, {}, "}}}{", u"abcdef", 2, 4, s, 0, 0},
      {"a plain step collapses the selection", u"abcdef", 2, 4, {}, ">", u"abcdef", 5, 5, s, 0, 0},
      {"word right stops at the next word", u"one two", 0, 0, {}, "]", u"one two", 4, 4, s, 0, 0},
      {"word left from the end", u"one two", 7, 7, {}, "[", u"one two", 4, 4, s, 0, 0},
      {"backspace at the start", u"ab", 0, 0, {}, "B", u"ab", 0, 0, s, 0, 0},
      {"delete at the end", u"ab", 2, 2, {}, "D", u"ab", 2, 2, s, 0, 0},
      {"backspace then typing is two steps", u"ab", 2, 2, {}, "B'x'Z", u"a", 1, 1, s, 1, 0},
      {"undo with nothing to undo", u"ab", 1, 1, {}, "Z", u"ab", 1, 1, s, 0, 0},
      {"select all then delete", u"abc", 0, 0, {}, "AD", u"", 0, 0, s, 1, 0},
      {"del key typed is not printable", u"", 0, 0, {}, "'\x7f'", u"", 0, 0, s, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTeEditModel model;
    // The case is set before the text, and the flags after the text and selection.
    model.SetCharCase(c.flags.charCase);
    model.SetText(c.text);
    model.SetSelection(c.anchor, c.caret);
    model.SetReadOnly(c.flags.readOnly);
    model.SetPassword(c.flags.password);
    model.SetMaxLength(c.flags.maxLength);
    // Only the line-break row gets a clipboard holding "\r\n"; paste then inserts the 10 units
    // before the break.
    std::u16string clipboard = c.name == std::string("paste stops at a line break") ? u"<sentinel>\r\nrest" : s;
    int refusals = 0;
    RunScript(model, c.script, clipboard, refusals);
    EXPECT_EQ(model.Text(), c.wantText);
    EXPECT_EQ(model.Anchor(), c.wantAnchor);
    EXPECT_EQ(model.Caret(), c.wantCaret);
    // The same row expects its altered clipboard back untouched, since paste only reads it.
    EXPECT_EQ(clipboard, c.name == std::string("paste stops at a line break") ? u"<sentinel>\r\nrest" : c.wantClipboard);
    EXPECT_EQ(model.UndoDepth(), c.wantUndo);
    EXPECT_EQ(refusals, c.refusals);
  }
}

TEST(EditModelTest, CharacterIsACodePoint) {
  // "a", U+1F600 as a pair, "b", then a lone high surrogate.
  const std::u16string text = u"a\xD83D\xDE00" u"b\xD800";
  TTeEditModel model;
  model.SetText(text);
  // The caret goes 0, 1, then jumps the pair to 3, then 4, then 5 past the lone surrogate, and
  // stays at 5 at the end.
  const int steps[] = {0, 1, 3, 4, 5, 5};
  for (int i = 0; i + 1 < 6; ++i) {
    EXPECT_EQ(model.Caret(), steps[i]);
    model.MoveRight(false, false);
    EXPECT_EQ(model.Caret(), steps[i + 1]);
  }
  // Four characters in five units: the pair counts once and the lone surrogate once.
  EXPECT_EQ(model.CharCount(), 4);
  model.SetSelection(2, 2);
  // Offset 2 lies between the two halves of the pair, so the selection is pulled back to 1.
  EXPECT_EQ(model.Caret(), 1) << "the inside of a pair is no place for the caret";
  model.MoveTo(3, false);
  // From 3, just after the pair, one Backspace removes both of its units.
  EXPECT_EQ(model.Backspace(), TEditOutcome::kChanged);
  EXPECT_EQ(model.Text(), u"ab\xD800");
  EXPECT_EQ(model.Undo(), TEditOutcome::kChanged);
  EXPECT_EQ(model.Text(), text);
  // The text holds 4 characters, so a limit of 5 leaves room for one more character, which may be
  // two units.
  model.SetMaxLength(5);
  EXPECT_EQ(model.Type(U'\U0001F600'), TEditOutcome::kChanged) << "one character, two units";
  EXPECT_EQ(model.Type(U'x'), TEditOutcome::kRefused);
  // A bare surrogate unit is ignored outright and is not counted as a refusal of a full text.
  EXPECT_EQ(model.Type(0xD800), TEditOutcome::kUnchanged) << "a surrogate unit is not typed";
}

TEST(EditModelTest, DeletingJoinsLoneSurrogatesWithoutSplittingThem) {
  TTeEditModel model;
  // A high surrogate, "x", then a low surrogate, with the caret at 2 just after "x".
  model.SetText(u"\xD83D" u"x\xDE00");
  model.MoveTo(2, false);
  model.Backspace();
  EXPECT_EQ(model.Text(), u"\xD83D\xDE00");
  // Removing "x" joins the halves into one pair, so offset 1 is now inside it and the caret lands
  // at 0.
  EXPECT_EQ(model.Caret(), 0);
}

TEST(EditModelTest, PasteTextKeepsOneLinePrintable) {
  struct TPaste {
    std::u16string clipboard;
    std::u16string offered;
  };
  const TPaste cases[] = {
      {u"abc", u"abc"},
      {u"ab\ncd", u"ab"},
      {u"ab\rcd", u"ab"},
      {u"\r\nab", u""},
      {u"a\tb\x7f" u"c\x01", u"abc"},
      {u"\xDC00z\xD800", u"\xFFFDz\xFFFD"},
      {u"\xD83D\xDE00", u"\xD83D\xDE00"},
  };
  // Expected rules: the text is cut at the first "\n" or "\r", control characters such as tab, DEL
  // and 0x01 are dropped, a lone surrogate becomes U+FFFD, and a whole pair is kept.
  for (const TPaste& c : cases) EXPECT_EQ(TTeEditModel::PasteText(c.clipboard), c.offered);
}

TEST(EditModelTest, NonEditingChangesClearUndo) {
  TTeEditModel model;
  model.SetText(u"abc");
  model.MoveEnd(false);
  model.Type(U'd');
  ASSERT_EQ(model.UndoDepth(), 1u);
  // Setting the text in code drops the undo history, so the typed "d" can no longer be undone.
  model.SetText(u"x");
  EXPECT_EQ(model.UndoDepth(), 0u);
  EXPECT_EQ(model.Undo(), TEditOutcome::kUnchanged);
  EXPECT_EQ(model.Text(), u"x");

  model.MoveEnd(false);
  model.Type(U'y');
  // Changing the case folds the text already there and also clears undo.
  model.SetCharCase(TEditCharCase::ecUpperCase);
  EXPECT_EQ(model.Text(), u"XY");
  EXPECT_EQ(model.UndoDepth(), 0u);
  // A text set in code is kept whole whatever the limit.
  model.SetMaxLength(2);
  model.SetText(u"abcdef");
  EXPECT_EQ(model.Text(), u"ABCDEF");
}

TEST(EditModelTest, LetterCaseFoldsWithoutChangingLength) {
  struct TFold {
    std::u16string text;
    std::u16string upper;
    std::u16string lower;
  };
  const TFold cases[] = {
      {u"aZ1", u"AZ1", u"az1"},
      {u"\u00e9\u00c9\u00df\u00f7", u"\u00c9\u00c9\u00df\u00f7", u"\u00e9\u00e9\u00df\u00f7"},
      {u"\u0436\u0416\u0451", u"\u0416\u0416\u0401", u"\u0436\u0436\u0451"},
      {u"\u03c9\u03a9\u03c2", u"\u03a9\u03a9\u03c2", u"\u03c9\u03c9\u03c2"},
      {u"\u0105\u0104\u017c", u"\u0104\u0104\u017b", u"\u0105\u0105\u017c"},
  };
  for (const TFold& c : cases) {
    // Every row keeps its length under folding; ecNormal must hand the text back as it was.
    EXPECT_EQ(TTeEditModel::Fold(c.text, TEditCharCase::ecUpperCase), c.upper);
    EXPECT_EQ(TTeEditModel::Fold(c.text, TEditCharCase::ecLowerCase), c.lower);
    EXPECT_EQ(TTeEditModel::Fold(c.text, TEditCharCase::ecNormal), c.text);
  }
}

TEST(EditModelTest, WordsAndDoubleClick) {
  struct TWord {
    std::u16string text;
    int at;
    int start, end;
    bool password;
  };
  const TWord cases[] = {
      {u"one two", 1, 0, 3, false},
      {u"one two", 5, 4, 7, false},
      {u"one two", 7, 4, 7, false},
      {u"one  two", 4, 3, 5, false},
      {u"a.b", 1, 1, 2, false},
      {u"one two", 1, 0, 7, true},
      {u"", 0, 0, 0, false},
  };
  for (const TWord& c : cases) {
    TTeEditModel model;
    model.SetText(c.text);
    model.SetPassword(c.password);
    // Rows: a caret between two spaces selects just that run of spaces, and "." alone counts as a
    // word. In password mode the whole text is selected; on empty text the selection is 0..0.
    model.SelectWordAt(c.at);
    EXPECT_EQ(model.SelStart(), c.start) << c.at;
    EXPECT_EQ(model.SelStart() + model.SelLength(), c.end) << c.at;
  }
  TTeEditModel model;
  model.SetText(u"ab, cd  ef");
  // In "ab, cd  ef" the steps stop before ",", at "cd", at "ef", then stay at the end, 10.
  const int rights[] = {2, 4, 8, 10, 10};
  int p = 0;
  for (int want : rights) EXPECT_EQ(p = model.WordRight(p), want);
  // Going back the same stops come in reverse, and the walk stays at 0 at the start.
  const int lefts[] = {8, 4, 2, 0, 0};
  for (int want : lefts) EXPECT_EQ(p = model.WordLeft(p), want);
}

TEST(EditModelTest, MenuAbilitiesFollowTheState) {
  TTeEditModel model;
  // Nothing can be selected in an empty text.
  EXPECT_FALSE(model.CanSelectAll());
  model.SetText(u"abc");
  EXPECT_TRUE(model.CanSelectAll());
  // With only a caret there is nothing to copy or delete.
  EXPECT_FALSE(model.CanCopy());
  EXPECT_FALSE(model.CanDelete());
  // The argument alone decides CanPaste here, with the text unchanged.
  EXPECT_TRUE(model.CanPaste(true));
  EXPECT_FALSE(model.CanPaste(false));
  model.SelectAll();
  // Once everything is selected, Select All is no longer offered.
  EXPECT_FALSE(model.CanSelectAll());
  EXPECT_TRUE(model.CanCopy());
  EXPECT_TRUE(model.CanCut());
  EXPECT_TRUE(model.CanDelete());
  model.SetPassword(true);
  // Password mode blocks copy and cut but still allows deleting the selection.
  EXPECT_FALSE(model.CanCopy());
  EXPECT_FALSE(model.CanCut());
  EXPECT_TRUE(model.CanDelete());
  model.DeleteSelection();
  EXPECT_TRUE(model.CanUndo());
  model.SetReadOnly(true);
  // Read-only turns off undo and paste even with an undo step pending.
  EXPECT_FALSE(model.CanUndo());
  EXPECT_FALSE(model.CanPaste(true));
}

}  // namespace

}  // namespace kestrune
