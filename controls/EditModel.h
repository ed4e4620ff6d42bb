#pragma once
// TTeEditModel: what a single-line edit knows apart from its window — the
// UTF-16 text, the selection as anchor and caret, the undo stack and the
// rules that gate editing (read-only, password, length limit, letter case).
//
// A character is a code point: the caret never stands inside a surrogate
// pair, and one step, one Backspace or one Delete takes a whole pair. A lone
// surrogate counts as one character. Positions are UTF-16 indexes.
//
// Editing calls answer with a TEditOutcome; kRefused is an edit that was
// asked for and not made (the owner beeps), kUnchanged one that had nothing
// to do. Changing the text other than by editing (SetText, SetCharCase)
// clears the undo stack, since its positions no longer describe the text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/EditCharCase.h"

namespace kestrune {

enum class TEditOutcome { kChanged, kUnchanged, kRefused };

class TTeEditModel {
public:
  TTeEditModel() = default;

  const std::u16string& Text() const { return text_; }
  // Kept whole whatever MaxLength says, folded to CharCase; caret at the
  // start, nothing selected, undo cleared.
  void SetText(std::u16string_view value);

  int Caret() const { return caret_; }
  int Anchor() const { return anchor_; }
  int SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  int SelLength() const { return anchor_ < caret_ ? caret_ - anchor_ : anchor_ - caret_; }
  bool HasSelection() const { return anchor_ != caret_; }
  std::u16string SelText() const;
  // Both ends clamped to the text and moved off the inside of a pair.
  void SetSelection(int anchor, int caret);
  void SelectAll() { SetSelection(0, Length()); }
  int Length() const { return static_cast<int>(text_.size()); }
  // Code points in the text.
  int CharCount() const;

  // 0: no limit. Counts characters; limits typing and pasting only.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value) { maxLength_ = value < 0 ? 0 : value; }
  TEditCharCase CharCase() const { return charCase_; }
  // A new case folds the text and clears undo.
  void SetCharCase(TEditCharCase value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  // A password edit never gives its text away: no copy, no cut, no word
  // steps (word boundaries tell the text's shape).
  bool Password() const { return password_; }
  void SetPassword(bool value) { password_ = value; }

  // Caret moves. With extend the anchor stays, else the selection collapses.
  void MoveTo(int position, bool extend);
  void MoveLeft(bool word, bool extend);
  void MoveRight(bool word, bool extend);
  void MoveHome(bool extend) { MoveTo(0, extend); }
  void MoveEnd(bool extend) { MoveTo(Length(), extend); }
  // The word around position (a password edit selects all).
  void SelectWordAt(int position);
  // The previous / next word boundary from position.
  int WordLeft(int position) const;
  int WordRight(int position) const;
  // Position rounded down to a character start.
  int CharStart(int position) const;
  int NextChar(int position) const;
  int PrevChar(int position) const;

  // One typed code point, replacing the selection. Control characters
  // (below 32, and 0x7F) and surrogate code units are not printable.
  TEditOutcome Type(char32_t codePoint);
  TEditOutcome Backspace();
  TEditOutcome Delete();
  TEditOutcome DeleteSelection();
  // Up to the first line break, less control characters, lone surrogates
  // replaced; as much as MaxLength lets in.
  TEditOutcome Paste(std::u16string_view clipboard);
  // The text to put on the clipboard; false when copying is not allowed or
  // there is nothing selected.
  bool Copy(std::u16string& out) const;
  // Copy, then delete the selection.
  TEditOutcome Cut(std::u16string& out);
  TEditOutcome Undo();

  bool CanUndo() const { return !readOnly_ && !undo_.empty(); }
  bool CanCopy() const { return !password_ && HasSelection(); }
  bool CanCut() const { return !readOnly_ && CanCopy(); }
  bool CanPaste(bool clipboardHasText) const { return !readOnly_ && clipboardHasText; }
  bool CanDelete() const { return !readOnly_ && HasSelection(); }
  bool CanSelectAll() const { return !text_.empty() && SelLength() < Length(); }
  std::size_t UndoDepth() const { return undo_.size(); }
  void ClearUndo() { undo_.clear(); }

  static bool Printable(char32_t codePoint);
  // The text a paste would offer: up to the first line break, control
  // characters dropped, lone surrogates as U+FFFD.
  static std::u16string PasteText(std::u16string_view clipboard);
  static std::u16string Fold(std::u16string_view text, TEditCharCase charCase);

private:
  struct TAction {
    bool removal = false;
    int position = 0;
    std::u16string removed;  // removal
    int inserted = 0;        // insertion: UTF-16 length
    bool chained = false;    // undone together with the action below it
  };

  // Replaces the selection with insert (already folded and fitted); the
  // removal and the insertion are one undo step.
  void ReplaceSelection(const std::u16string& insert);
  void RemoveRange(int start, int end);
  void RecordRemoval(int position, const std::u16string& removed);
  void RecordInsertion(int position, int length, bool chained);
  // How many more characters fit with the selection gone; -1: no limit.
  int Room() const;
  int CharClass(int position) const;

  std::u16string text_;
  int anchor_ = 0;
  int caret_ = 0;
  int maxLength_ = 0;
  TEditCharCase charCase_ = TEditCharCase::ecNormal;
  bool readOnly_ = false;
  bool password_ = false;
  std::vector<TAction> undo_;
};

}  // namespace kestrune
