// Bytes -> a sequence of edit operations (typing any code point, Backspace,
// Delete, caret and word steps with and without Shift, selections, paste of
// any UTF-16, cut, copy, undo, text set in code, and the read-only,
// password, length and letter-case settings switched at any time).
// After every step: anchor and caret lie in the text and never inside a
// surrogate pair; typing and pasting never take the text past MaxLength
// (a text set longer in code may stay so, but does not grow); a read-only
// edit's text does not change by editing; a password edit gives nothing to
// the clipboard; a folded edit holds only folded text; and undoing
// everything brings back the text the undo stack started from.
#include <cstddef>
#include <cstdint>
#include <string>

#include "controls/EditModel.h"
#include "fuzz/ByteReader.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

constexpr int kMaxSteps = 2000;
constexpr int kMaxChunk = 64;

std::u16string Units(fuzz::TByteReader& in) {
  std::u16string units(in.Byte() % kMaxChunk, u'\0');
  for (char16_t& unit : units) {
    // Mostly letters, some surrogates, breaks and controls.
    const std::uint8_t kind = in.Byte();
    const std::uint8_t low = in.Byte();
    switch (kind % 8) {
      case 0: unit = static_cast<char16_t>(0xD800 + low); break;
      case 1: unit = static_cast<char16_t>(0xDC00 + low); break;
      case 2: unit = static_cast<char16_t>(low % 40); break;
      case 3: unit = static_cast<char16_t>((kind << 8) | low); break;
      default: unit = static_cast<char16_t>(u'a' + low % 30); break;
    }
  }
  return units;
}

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void RequirePosition(const std::u16string& text, int position) {
  Require(position >= 0 && position <= static_cast<int>(text.size()));
  const auto p = static_cast<std::size_t>(position);
  if (p > 0 && p < text.size()) Require(!(IsHigh(text[p - 1]) && IsLow(text[p])));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TByteReader in(data, size);
  TTeEditModel model;
  std::u16string clipboard = u"clip";
  std::u16string base;
  for (int step = 0; step < kMaxSteps && in.More(); ++step) {
    const std::u16string before = model.Text();
    const int countBefore = model.CharCount();
    const std::u16string clipBefore = clipboard;
    const std::uint8_t op = in.Byte();
    bool editing = true;
    switch (op % 20) {
      case 0: model.Type(static_cast<char32_t>(static_cast<std::uint32_t>(in.Int()) % 0x110010)); break;
      case 1: model.Type(static_cast<char32_t>(u'a' + in.Byte() % 26)); break;
      case 2: model.Backspace(); break;
      case 3: model.Delete(); break;
      case 4: model.DeleteSelection(); break;
      case 5: model.Paste(clipboard); break;
      case 6: model.Cut(clipboard); break;
      case 7: model.Undo(); break;
      case 8: editing = false; model.Copy(clipboard); break;
      case 9: editing = false; clipboard = Units(in); break;
      case 10: editing = false; model.SetSelection(in.Int(), in.Int()); break;
      case 11: editing = false; model.MoveLeft(in.Bool(), in.Bool()); break;
      case 12: editing = false; model.MoveRight(in.Bool(), in.Bool()); break;
      case 13: editing = false; model.MoveTo(in.Int(), in.Bool()); break;
      case 14: editing = false; model.SelectWordAt(in.Int()); break;
      case 15:
        editing = false;
        model.SetText(Units(in));
        base = model.Text();
        break;
      case 16:
        editing = false;
        model.SetCharCase(static_cast<TEditCharCase>(in.Byte() % 3));
        break;
      case 17: editing = false; model.SetMaxLength(in.Int() % 100); break;
      case 18:
        editing = false;
        model.SetReadOnly(in.Bool());
        model.SetPassword(in.Bool());
        break;
      default: {
        editing = false;
        const bool readOnly = model.ReadOnly();
        model.SetReadOnly(false);
        while (model.UndoDepth() > 0) {
          const std::size_t depth = model.UndoDepth();
          model.Undo();
          Require(model.UndoDepth() < depth);
        }
        Require(model.Text() == base);
        model.SetReadOnly(readOnly);
        break;
      }
    }
    const std::u16string& text = model.Text();
    RequirePosition(text, model.Anchor());
    RequirePosition(text, model.Caret());
    if (editing) {
      if (model.ReadOnly()) Require(text == before);
      if (model.Password()) Require(clipboard == clipBefore);
      if (model.MaxLength() > 0 && op % 20 != 7) {
        const int count = model.CharCount();
        Require(count <= model.MaxLength() || count <= countBefore);
      }
    } else if (op % 20 == 8 && model.Password()) {
      Require(clipboard == clipBefore);
    }
    Require(TTeEditModel::Fold(text, model.CharCase()) == text);
    if (model.UndoDepth() == 0 && text != base) base = text;
  }
  return 0;
}
