/*
 * Holds a single-line edit's text, anchor and caret as UTF-16 offsets, and applies typing,
 * deletion, paste, cut and undo to them. Methods that set anchor or caret snap the offset through
 * CharStart, off the low half of a surrogate pair. Case folding maps unit to unit, so text is
 * folded on entry without moving positions. Runs of Backspace or Delete merge into one removal,
 * and runs of typing into one insertion. A replaced selection is a removal plus a chained
 * insertion, which Undo reverts together.
 */
#include "controls/EditModel.h"

#include <algorithm>

#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

// A high unit followed by a low unit forms one character.
bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Letter case of the alphabets whose capitals and smalls pair one to one in
// a single UTF-16 unit; anything else keeps its case, so folding never
// changes the length of a text (and so never moves the caret).
char16_t ToUpper(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
  if (c == 0xFF) return 0x178;
  // In the alternating blocks the capital sits one unit below its small letter, with parity
  // telling which is which.
  if (c >= 0x100 && c <= 0x137 && (c & 1) != 0 && c != 0x131) return static_cast<char16_t>(c - 1);
  if (c >= 0x139 && c <= 0x148 && (c & 1) == 0) return static_cast<char16_t>(c - 1);
  if (c >= 0x14A && c <= 0x177 && (c & 1) != 0) return static_cast<char16_t>(c - 1);
  if ((c == 0x17A || c == 0x17C || c == 0x17E)) return static_cast<char16_t>(c - 1);
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<char16_t>(c - 32);
  if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 32);
  if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 80);
  return c;
}

char16_t ToLower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x137 && (c & 1) == 0 && c != 0x130) return static_cast<char16_t>(c + 1);
  if (c >= 0x139 && c <= 0x148 && (c & 1) != 0) return static_cast<char16_t>(c + 1);
  if (c >= 0x14A && c <= 0x177 && (c & 1) == 0) return static_cast<char16_t>(c + 1);
  if ((c == 0x179 || c == 0x17B || c == 0x17D)) return static_cast<char16_t>(c + 1);
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<char16_t>(c + 32);
  if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
  return c;
}

// A valid pair counts as one character and a lone surrogate as one; a pair cut by end counts its
// high half alone.
int CountChars(std::u16string_view text, std::size_t begin, std::size_t end) {
  int count = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (IsHigh(text[i]) && i + 1 < end && IsLow(text[i + 1])) ++i;
    ++count;
  }
  return count;
}

// The length of text's first `chars` characters.
std::size_t CharsPrefix(std::u16string_view text, int chars) {
  std::size_t i = 0;
  // Stops when the text runs out, so asking for more characters than exist gives the full length;
  // chars of 0 or less gives 0.
  for (; i < text.size() && chars > 0; --chars) {
    i += IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]) ? 2 : 1;
  }
  return i;
}

}  // namespace

bool TTeEditModel::Printable(char32_t codePoint) {
  // Refuses controls below space, DEL, lone surrogate values and anything past the last Unicode
  // code point.
  if (codePoint < 32 || codePoint == 0x7F) return false;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
  return codePoint <= 0x10FFFF;
}

std::u16string TTeEditModel::Fold(std::u16string_view text, TEditCharCase charCase) {
  std::u16string out(text);
  if (charCase == TEditCharCase::ecUpperCase) {
    for (char16_t& c : out) c = ToUpper(c);
  } else if (charCase == TEditCharCase::ecLowerCase) {
    for (char16_t& c : out) c = ToLower(c);
  }
  return out;
}

std::u16string TTeEditModel::PasteText(std::u16string_view clipboard) {
  std::u16string out;
  for (std::size_t i = 0; i < clipboard.size(); ++i) {
    const char16_t c = clipboard[i];
    // Only the first line is pasted: e.g. "ab\r\ncd" gives "ab".
    if (c == u'\r' || c == u'\n') break;
    if (IsHigh(c) && i + 1 < clipboard.size() && IsLow(clipboard[i + 1])) {
      out.push_back(c);
      out.push_back(clipboard[++i]);
    } else if (IsHigh(c) || IsLow(c)) {
      out.push_back(0xFFFD);
    } else if (Printable(c)) {
      out.push_back(c);
    }
  }
  return out;
}

void TTeEditModel::SetText(std::u16string_view value) {
  text_ = Fold(value, charCase_);
  // A new text resets the selection and the history, since old offsets and undo entries describe
  // the previous text.
  anchor_ = caret_ = 0;
  undo_.clear();
}

void TTeEditModel::SetCharCase(TEditCharCase value) {
  if (value == charCase_) return;
  charCase_ = value;
  text_ = Fold(text_, value);
  // Text the stack would bring back was folded the old way.
  undo_.clear();
}

std::u16string TTeEditModel::SelText() const {
  return text_.substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
}

int TTeEditModel::CharCount() const { return CountChars(text_, 0, text_.size()); }

int TTeEditModel::CharStart(int position) const {
  position = std::clamp(position, 0, Length());
  const auto p = static_cast<std::size_t>(position);
  // A position on the low half of a valid pair moves back onto its high half; a lone low unit is a
  // character of its own and stays.
  if (position > 0 && p < text_.size() && IsLow(text_[p]) && IsHigh(text_[p - 1])) return position - 1;
  return position;
}

int TTeEditModel::NextChar(int position) const {
  position = CharStart(position);
  if (position >= Length()) return Length();
  const auto p = static_cast<std::size_t>(position);
  // Snaps first, then steps over a whole valid pair (two units) or a single unit.
  return position + (IsHigh(text_[p]) && p + 1 < text_.size() && IsLow(text_[p + 1]) ? 2 : 1);
}

int TTeEditModel::PrevChar(int position) const {
  position = CharStart(position);
  if (position <= 0) return 0;
  const auto p = static_cast<std::size_t>(position);
  return position - (p >= 2 && IsLow(text_[p - 1]) && IsHigh(text_[p - 2]) ? 2 : 1);
}

void TTeEditModel::SetSelection(int anchor, int caret) {
  anchor_ = CharStart(anchor);
  caret_ = CharStart(caret);
}

void TTeEditModel::MoveTo(int position, bool extend) {
  caret_ = CharStart(position);
  if (!extend) anchor_ = caret_;
}

void TTeEditModel::MoveLeft(bool word, bool extend) {
  if (word) {
    // A password edit has no word stops: word moves go straight to the start or the end.
    MoveTo(password_ ? 0 : WordLeft(caret_), extend);
  } else {
    MoveTo(PrevChar(caret_), extend);
  }
}

void TTeEditModel::MoveRight(bool word, bool extend) {
  if (word) {
    MoveTo(password_ ? Length() : WordRight(caret_), extend);
  } else {
    MoveTo(NextChar(caret_), extend);
  }
}

// 0 blank, 1 punctuation, 2 word.
int TTeEditModel::CharClass(int position) const {
  // Looks at one unit, so surrogate halves and non-ASCII letters all count as word characters.
  const char16_t c = text_[static_cast<std::size_t>(position)];
  if (c <= 32 || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B)) return 0;
  if (c < 128 && !((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_')) {
    return 1;
  }
  return 2;
}

int TTeEditModel::WordRight(int position) const {
  int p = CharStart(position);
  if (p >= Length()) return Length();
  const int kind = CharClass(p);
  // Inside a blank run only the blanks are skipped; otherwise the run of the current class is
  // skipped, then the blanks after it. E.g. in "ab, cd", from 0 the result is 2 (the comma), and
  // from 2 it is 4.
  if (kind != 0) {
    while (p < Length() && CharClass(p) == kind) p = NextChar(p);
  }
  while (p < Length() && CharClass(p) == 0) p = NextChar(p);
  return p;
}

int TTeEditModel::WordLeft(int position) const {
  int p = CharStart(position);
  while (p > 0 && CharClass(PrevChar(p)) == 0) p = PrevChar(p);
  if (p > 0) {
    const int kind = CharClass(PrevChar(p));
    while (p > 0 && CharClass(PrevChar(p)) == kind) p = PrevChar(p);
  }
  return p;
}

void TTeEditModel::SelectWordAt(int position) {
  if (password_) {
    SelectAll();
    return;
  }
  if (text_.empty()) return;
  int p = CharStart(position);
  // At the end of the text the run before the position is taken.
  if (p >= Length()) p = PrevChar(p);
  // Selects the whole run of p's class, so a blank selects the blank run and punctuation the
  // punctuation run.
  const int kind = CharClass(p);
  int start = p;
  while (start > 0 && CharClass(PrevChar(start)) == kind) start = PrevChar(start);
  int end = NextChar(p);
  while (end < Length() && CharClass(end) == kind) end = NextChar(end);
  SetSelection(start, end);
}

int TTeEditModel::Room() const {
  // maxLength_ 0 means no limit, reported as -1.
  if (maxLength_ == 0) return -1;
  // Counts characters, not units, and leaves out the selection, which new input replaces: max 5
  // and text "abcd" with "bc" selected give room 3.
  const int kept = CharCount() - CountChars(text_, static_cast<std::size_t>(SelStart()),
                                            static_cast<std::size_t>(SelStart() + SelLength()));
  return std::max(0, maxLength_ - kept);
}

void TTeEditModel::RecordRemoval(int position, const std::u16string& removed) {
  if (removed.empty()) return;
  if (!undo_.empty()) {
    TAction& top = undo_.back();
    // Merges only into an unchained removal: Backspace (position plus size meets the top's
    // position) prepends, and Delete at the same spot appends. E.g. backspacing "c" at 2 and then
    // "b" at 1 leaves one removal, "bc" at 1.
    if (top.removal && !top.chained) {
      if (position + static_cast<int>(removed.size()) == top.position) {
        top.removed.insert(0, removed);
        top.position = position;
        return;
      }
      if (position == top.position) {
        top.removed += removed;
        return;
      }
    }
  }
  undo_.push_back({true, position, removed, 0, false});
}

void TTeEditModel::RecordInsertion(int position, int length, bool chained) {
  if (length <= 0) return;
  if (!chained && !undo_.empty()) {
    TAction& top = undo_.back();
    // Typing merges only where the top insertion ended; a chained insertion can grow this way too,
    // and then undoes along with its removal.
    if (!top.removal && position == top.position + top.inserted) {
      top.inserted += length;
      return;
    }
  }
  undo_.push_back({false, position, {}, length, chained});
}

void TTeEditModel::RemoveRange(int start, int end) {
  text_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
  // A removal can join a lone high and a lone low surrogate into a pair.
  anchor_ = caret_ = CharStart(start);
}

void TTeEditModel::ReplaceSelection(const std::u16string& insert) {
  bool chained = false;
  const int start = SelStart();
  if (HasSelection()) {
    const std::u16string removed = SelText();
    // A fresh action, so that undo brings back exactly this selection.
    undo_.push_back({true, start, removed, 0, false});
    text_.erase(static_cast<std::size_t>(start), removed.size());
    // The insertion that follows is chained to this removal, so one Undo restores the selection
    // whole.
    chained = true;
  }
  text_.insert(static_cast<std::size_t>(start), insert);
  RecordInsertion(start, static_cast<int>(insert.size()), chained);
  anchor_ = caret_ = CharStart(start + static_cast<int>(insert.size()));
}

TEditOutcome TTeEditModel::Type(char32_t codePoint) {
  if (!Printable(codePoint)) return TEditOutcome::kUnchanged;
  // Room 0 refuses; -1 or any positive room lets one character in, replacing the selection.
  if (readOnly_ || Room() == 0) return TEditOutcome::kRefused;
  std::u16string unit;
  AppendUtf16(unit, codePoint);
  // Folded with the current case, as SetText and SetCharCase fold.
  ReplaceSelection(Fold(unit, charCase_));
  return TEditOutcome::kChanged;
}

TEditOutcome TTeEditModel::DeleteSelection() {
  if (readOnly_) return TEditOutcome::kRefused;
  if (!HasSelection()) return TEditOutcome::kUnchanged;
  const int start = SelStart();
  const std::u16string removed = SelText();
  // Always a fresh action, never merged into a Backspace or Delete run.
  undo_.push_back({true, start, removed, 0, false});
  RemoveRange(start, start + SelLength());
  return TEditOutcome::kChanged;
}

TEditOutcome TTeEditModel::Backspace() {
  if (readOnly_) return TEditOutcome::kRefused;
  if (HasSelection()) return DeleteSelection();
  if (caret_ == 0) return TEditOutcome::kUnchanged;
  // The caret steps back over a whole surrogate pair when it follows one.
  const int start = PrevChar(caret_);
  RecordRemoval(start, text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(caret_ - start)));
  RemoveRange(start, caret_);
  return TEditOutcome::kChanged;
}

TEditOutcome TTeEditModel::Delete() {
  if (readOnly_) return TEditOutcome::kRefused;
  if (HasSelection()) return DeleteSelection();
  if (caret_ >= Length()) return TEditOutcome::kUnchanged;
  const int end = NextChar(caret_);
  RecordRemoval(caret_, text_.substr(static_cast<std::size_t>(caret_), static_cast<std::size_t>(end - caret_)));
  RemoveRange(caret_, end);
  return TEditOutcome::kChanged;
}

TEditOutcome TTeEditModel::Paste(std::u16string_view clipboard) {
  if (readOnly_) return TEditOutcome::kRefused;
  std::u16string insert = Fold(PasteText(clipboard), charCase_);
  if (insert.empty()) return TEditOutcome::kUnchanged;
  const int room = Room();
  // Trimmed by characters, so a surrogate pair is never split; room 1 with a pair first keeps both
  // of its units.
  if (room >= 0) insert.resize(CharsPrefix(insert, room));
  // Input that met a room of 0 is refused rather than ignored.
  if (insert.empty()) return TEditOutcome::kRefused;
  ReplaceSelection(insert);
  return TEditOutcome::kChanged;
}

bool TTeEditModel::Copy(std::u16string& out) const {
  if (!CanCopy()) return false;
  out = SelText();
  return true;
}

TEditOutcome TTeEditModel::Cut(std::u16string& out) {
  // Refused in a password edit before anything is copied.
  if (readOnly_ || password_) return TEditOutcome::kRefused;
  if (!Copy(out)) return TEditOutcome::kUnchanged;
  return DeleteSelection();
}

TEditOutcome TTeEditModel::Undo() {
  if (readOnly_) return TEditOutcome::kRefused;
  bool changed = false;
  // Pops actions until one is not chained: a chained insertion takes the selection removal beneath
  // it along.
  while (!undo_.empty()) {
    const TAction action = std::move(undo_.back());
    undo_.pop_back();
    // Positions describe the text the action was made on; one that no
    // longer fits it is dropped rather than applied somewhere else.
    if (action.removal) {
      if (action.position >= 0 && action.position <= Length()) {
        text_.insert(static_cast<std::size_t>(action.position), action.removed);
        // The caret goes after the restored text: restoring "bc" at 1 puts it at 3.
        anchor_ = caret_ = action.position + static_cast<int>(action.removed.size());
        changed = true;
      }
    } else if (action.position >= 0 && action.inserted <= Length() - action.position) {
      text_.erase(static_cast<std::size_t>(action.position), static_cast<std::size_t>(action.inserted));
      anchor_ = caret_ = action.position;
      changed = true;
    }
    if (!action.chained) break;
  }
  // Restored text can end beside a surrogate half, so both positions are snapped again.
  anchor_ = CharStart(anchor_);
  caret_ = CharStart(caret_);
  // kUnchanged when the stack was empty or no popped action fitted the text.
  return changed ? TEditOutcome::kChanged : TEditOutcome::kUnchanged;
}

}  // namespace kestrune
