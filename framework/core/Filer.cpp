/*
 * Implements typed access to a description value. TReaderValue checks the stored kind before
 * handing out a field and throws EReadError through Invalid on any mismatch. TWriterValue
 * overwrites the referenced TDescValue as a whole, so no field of an earlier kind survives. Both
 * hold references, so the wrapped value must outlive them, and list elements get new accessors
 * over the same storage.
 */
#include "framework/core/Filer.h"

#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

void TReaderValue::Invalid() const { throw EReadError("Invalid property value"); }

void TReaderValue::Expect(TDescValueKind kind) const {
  if (value_.Kind != kind) Invalid();
}

std::int64_t TReaderValue::ReadInteger() const {
  Expect(TDescValueKind::dvkInteger);
  return value_.Int;
}

long double TReaderValue::ReadFloat() const {
  // An integer is widened rather than rejected, so a stored 3 reads as 3.0 where a float is asked
  // for.
  if (value_.Kind == TDescValueKind::dvkInteger) return static_cast<long double>(value_.Int);
  Expect(TDescValueKind::dvkFloat);
  return value_.Float;
}

bool TReaderValue::ReadBoolean() const {
  if (value_.Kind == TDescValueKind::dvkTrue) return true;
  Expect(TDescValueKind::dvkFalse);
  return false;
}

std::string TReaderValue::ReadString() const {
  // Wide strings are held as UTF-8. Each UTF-16 unit below 0x100 becomes one byte and any other
  // becomes '?', so "é€" narrows to 0xE9 followed by '?'.
  if (value_.Kind == TDescValueKind::dvkWideString) {
    // Characters beyond one byte have no 8-bit form here.
    std::string narrow;
    for (char16_t c : Utf8ToUtf16(value_.Text)) narrow += c < 0x100 ? static_cast<char>(c) : '?';
    return narrow;
  }
  Expect(TDescValueKind::dvkString);
  return value_.Text;
}

std::u16string TReaderValue::ReadWideString() const {
  if (value_.Kind == TDescValueKind::dvkString) {
    // 8-bit strings are taken byte for character.
    std::u16string wide;
    wide.reserve(value_.Text.size());
    // The cast through unsigned char keeps byte 0xE9 as U+00E9 instead of a sign-extended value.
    for (char c : value_.Text) wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return wide;
  }
  Expect(TDescValueKind::dvkWideString);
  return Utf8ToUtf16(value_.Text);
}

const std::string& TReaderValue::ReadIdent() const {
  Expect(TDescValueKind::dvkIdent);
  return value_.Text;
}

const std::vector<std::uint8_t>& TReaderValue::ReadBinary() const {
  Expect(TDescValueKind::dvkBinary);
  return value_.Bytes;
}

std::vector<std::string> TReaderValue::ReadSet() const {
  Expect(TDescValueKind::dvkSet);
  return value_.SetItems;
}

int TReaderValue::ListCount() const {
  Expect(TDescValueKind::dvkList);
  return static_cast<int>(value_.List.size());
}

TReaderValue TReaderValue::ListItem(int index) const {
  // ListCount also throws when the value is not a list, so this check rejects both a wrong kind
  // and an index outside 0..count-1.
  if (index < 0 || index >= ListCount()) Invalid();
  return TReaderValue(value_.List[static_cast<std::size_t>(index)]);
}

void TWriterValue::WriteInteger(std::int64_t v) { value_ = DescInt(v); }

void TWriterValue::WriteFloat(long double v, TDescFloatKind kind) {
  value_ = TDescValue{};
  value_.Kind = TDescValueKind::dvkFloat;
  value_.Float = v;
  value_.FloatKind = kind;
}

void TWriterValue::WriteBoolean(bool v) { value_ = DescBool(v); }

void TWriterValue::WriteString(std::string v) { value_ = DescString(std::move(v)); }

void TWriterValue::WriteWideString(std::u16string_view v) {
  value_ = TDescValue{};
  value_.Kind = TDescValueKind::dvkWideString;
  value_.Text = Utf16ToUtf8(v);
}

void TWriterValue::WriteIdent(std::string v) { value_ = DescIdent(std::move(v)); }

void TWriterValue::WriteBinary(std::vector<std::uint8_t> bytes) {
  value_ = TDescValue{};
  value_.Kind = TDescValueKind::dvkBinary;
  value_.Bytes = std::move(bytes);
}

void TWriterValue::WriteSet(std::vector<std::string> names) {
  value_ = TDescValue{};
  value_.Kind = TDescValueKind::dvkSet;
  value_.SetItems = std::move(names);
}

void TWriterValue::WriteNil() { value_ = TDescValue{}; }

void TWriterValue::BeginList() {
  value_ = TDescValue{};
  value_.Kind = TDescValueKind::dvkList;
}

TWriterValue TWriterValue::AddListItem() {
  // Adding an item to a value that is not a list first turns it into an empty list, which discards
  // its earlier content.
  if (value_.Kind != TDescValueKind::dvkList) BeginList();
  return TWriterValue(value_.List.emplace_back());
}

}  // namespace kestrune
