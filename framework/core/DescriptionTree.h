#pragma once
// A window description as a small tree of values: what the binary ("TPF0") and
// text readers produce and the writers consume. The component reader and writer
// work on this tree, so the two stored forms never need type information and
// converting between them is a read of one form and a write of the other.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/Set.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

enum class TDescValueKind {
  dvkNil,         // nil
  dvkInteger,     // Int (the writer picks the smallest tag that holds it)
  dvkFloat,       // Float with FloatKind
  dvkString,      // Text: 8-bit string
  dvkWideString,  // Text: UTF-8 of a wide (UTF-16) string
  dvkIdent,       // Text: identifier (enumeration value, colour name, event handler)
  dvkFalse,
  dvkTrue,
  dvkSet,         // SetItems: identifiers
  dvkBinary,      // Bytes
  dvkList,        // List: ( ... )
  dvkCollection,  // Items: < item ... end >
};

// How a float is stored: the text form marks single, currency and date values
// with a suffix so that they come back with their own tag.
enum class TDescFloatKind { dfkExtended, dfkSingle, dfkCurrency, dfkDate, dfkDouble };

struct TDescValue;
struct TDescProperty;
struct TDescCollectionItem;
bool operator==(const TDescProperty& a, const TDescProperty& b);
bool operator==(const TDescCollectionItem& a, const TDescCollectionItem& b);

struct TDescProperty {
  std::string Name;  // may be a dotted path such as Font.Name
  std::vector<TDescValue> ValueHolder;  // exactly one value (a vector so the type may be incomplete here)

  const TDescValue& Value() const { return ValueHolder.front(); }
  TDescValue& Value() { return ValueHolder.front(); }
};

struct TDescCollectionItem {
  bool HasIndex = false;  // "item [3]" in text, an integer before the item in binary
  std::int64_t Index = 0;
  std::vector<TDescProperty> Properties;
};

struct TDescValue {
  TDescValueKind Kind = TDescValueKind::dvkNil;
  std::int64_t Int = 0;
  long double Float = 0;
  TDescFloatKind FloatKind = TDescFloatKind::dfkExtended;
  std::string Text;
  std::vector<std::string> SetItems;
  std::vector<std::uint8_t> Bytes;
  std::vector<TDescValue> List;
  std::vector<TDescCollectionItem> Items;

};

bool operator==(const TDescValue& a, const TDescValue& b);

inline bool operator==(const TDescProperty& a, const TDescProperty& b) {
  return a.Name == b.Name && a.ValueHolder == b.ValueHolder;
}
inline bool operator==(const TDescCollectionItem& a, const TDescCollectionItem& b) {
  return a.HasIndex == b.HasIndex && a.Index == b.Index && a.Properties == b.Properties;
}
inline bool operator==(const TDescValue& a, const TDescValue& b) {
  return a.Kind == b.Kind && a.Int == b.Int && a.Float == b.Float && a.FloatKind == b.FloatKind &&
         a.Text == b.Text && a.SetItems == b.SetItems && a.Bytes == b.Bytes && a.List == b.List &&
         a.Items == b.Items;
}

enum class TFilerFlag { ffInherited, ffChildPos, ffInline };
using TFilerFlags = TSet<TFilerFlag>;

struct TDescObject {
  TFilerFlags Flags;       // "inherited" / "inline" in text; the flag byte in binary
  std::int64_t Position = 0;  // with ffChildPos only
  std::string ClassName;
  std::string Name;
  std::vector<TDescProperty> Properties;  // in stream order
  std::vector<TDescObject> Children;      // in stream order

  bool operator==(const TDescObject&) const = default;
};

// Names in both forms (classes, objects, properties, identifiers, set
// members): a letter or underscore, then letters, digits and underscores, with
// dots between parts (Font.Name, Form1.Button1). Bytes above 127 count as
// letters so that names in UTF-8 pass through unchanged. At most 255 bytes:
// the binary form stores them with a length byte.
inline bool IsDescIdentifier(std::string_view s) {
  if (s.empty() || s.size() > 255) return false;
  bool atPartStart = true;
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    const bool letter = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u >= 0x80;
    const bool digit = u >= '0' && u <= '9';
    if (c == '.') {
      if (atPartStart) return false;
      atPartStart = true;
    } else if (letter || (digit && !atPartStart)) {
      atPartStart = false;
    } else {
      return false;
    }
  }
  return !atPartStart;
}

// Readers spend one node of this budget on every object, value, collection
// item and set member they add to a tree. A node costs a few hundred bytes of
// memory however few input bytes it took (a nil value is one byte), so the
// budget is what bounds the tree's memory; strings and binary data are
// bounded by the input itself.
inline constexpr std::int64_t kMaxDescriptionNodes = std::int64_t{1} << 18;

class TDescNodeBudget {
public:
  // Throws EReadError (with the offset, when known) once the budget is spent.
  void Spend(std::int64_t at = -1) {
    if (++spent_ > kMaxDescriptionNodes) throw EReadError("Description holds too many values", at);
  }

private:
  std::int64_t spent_ = 0;
};

// Readers refuse nesting deeper than this (objects, lists and collections
// together), so hostile input cannot exhaust the stack.
inline constexpr int kMaxDescriptionDepth = 64;
// A property path (Font.Name) has at most this many parts; the sub-objects it
// walks through are not nesting of the stored tree.
inline constexpr int kMaxPropertyPathSegments = 16;

// Small constructors for building trees in code and tests.
inline TDescProperty DescProperty(std::string name, TDescValue value) {
  TDescProperty p;
  p.Name = std::move(name);
  p.ValueHolder.push_back(std::move(value));
  return p;
}
inline TDescValue DescInt(std::int64_t v) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkInteger;
  d.Int = v;
  return d;
}
inline TDescValue DescString(std::string s) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkString;
  d.Text = std::move(s);
  return d;
}
inline TDescValue DescIdent(std::string s) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkIdent;
  d.Text = std::move(s);
  return d;
}
// Wide text (UTF-8) that holds only ASCII is the same text as an 8-bit
// string; readers keep a string wide only when it needs to be.
inline TDescValue DescWideString(std::string utf8) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkString;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) d.Kind = TDescValueKind::dvkWideString;
  d.Text = std::move(utf8);
  return d;
}
// An identifier spelled True, False or nil (in any letter case) is that value
// in both stored forms.
inline TDescValue DescIdentValue(std::string ident) {
  TDescValue d;
  if (SameText(ident, "True")) {
    d.Kind = TDescValueKind::dvkTrue;
  } else if (SameText(ident, "False")) {
    d.Kind = TDescValueKind::dvkFalse;
  } else if (SameText(ident, "nil")) {
    d.Kind = TDescValueKind::dvkNil;
  } else {
    d.Kind = TDescValueKind::dvkIdent;
    d.Text = std::move(ident);
  }
  return d;
}
inline TDescValue DescBool(bool b) {
  TDescValue d;
  d.Kind = b ? TDescValueKind::dvkTrue : TDescValueKind::dvkFalse;
  return d;
}
inline TDescValue DescNil() { return TDescValue{}; }
inline TDescValue DescFloat(long double v, TDescFloatKind kind = TDescFloatKind::dfkExtended) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkFloat;
  d.Float = v;
  d.FloatKind = kind;
  return d;
}
inline TDescValue DescSet(std::vector<std::string> items) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkSet;
  d.SetItems = std::move(items);
  return d;
}
inline TDescValue DescBinary(std::vector<std::uint8_t> bytes) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkBinary;
  d.Bytes = std::move(bytes);
  return d;
}
inline TDescValue DescList(std::vector<TDescValue> items) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkList;
  d.List = std::move(items);
  return d;
}
inline TDescCollectionItem DescItem(std::vector<TDescProperty> properties) {
  TDescCollectionItem item;
  item.Properties = std::move(properties);
  return item;
}
inline TDescCollectionItem DescIndexedItem(std::int64_t index, std::vector<TDescProperty> properties) {
  TDescCollectionItem item = DescItem(std::move(properties));
  item.HasIndex = true;
  item.Index = index;
  return item;
}
inline TDescValue DescCollection(std::vector<TDescCollectionItem> items) {
  TDescValue d;
  d.Kind = TDescValueKind::dvkCollection;
  d.Items = std::move(items);
  return d;
}

}  // namespace kestrune
