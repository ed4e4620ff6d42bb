/*
 * Reads and writes the binary form of an object description: a signature, then a tree of objects.
 * Each object is an optional flag byte, a class name, an object name, a zero-terminated list of
 * tagged property values and zero-terminated children. TBinaryReader walks a TStream recursively,
 * checks every count against the bytes left, bounds nesting by kMaxDescriptionDepth and spends a
 * TDescNodeBudget per object and value; each failure throws EReadError with the offset where the
 * bad item starts. TBinaryWriter emits the same layout, picks the smallest integer and string
 * tags, and checks names and depth so that what it writes reads back. Free functions convert
 * currency and 10-byte extended floats and test for the signature.
 */
#include "framework/core/BinaryDescription.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

// A first byte whose high four bits equal this marker is a flag byte, and its low bits hold the
// flags below.
constexpr std::uint8_t kFlagMarker = 0xF0;
constexpr std::uint8_t kFlagInherited = 1;
constexpr std::uint8_t kFlagChildPos = 2;
constexpr std::uint8_t kFlagInline = 4;

// The 10-byte layout has a 15-bit biased exponent under a sign bit and a 64-bit mantissa whose top
// bit is the integer bit.
constexpr int kExtendedBias = 16383;
constexpr int kExtendedMantissaBits = 64;

bool IsIntegerTag(std::uint8_t tag) {
  const auto t = static_cast<TDescValueTag>(tag);
  return t == TDescValueTag::vaInt8 || t == TDescValueTag::vaInt16 || t == TDescValueTag::vaInt32 ||
         t == TDescValueTag::vaInt64;
}

// Bytes are assembled from the last down, so p[0] is the lowest byte; bytes 34 12 give 0x1234. The
// final cast to a signed T restores negative values, which ReadInteger then sign-extends to int64.
template <typename T>
T FromLittleEndian(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) v = (v << 8) | p[i];
  return static_cast<T>(v);
}

// Converting a negative value to uint64 keeps its two's complement bits, so the low sizeof(T)
// bytes carry it exactly.
template <typename T>
void ToLittleEndian(T value, std::uint8_t* p) {
  auto v = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i, v >>= 8) p[i] = static_cast<std::uint8_t>(v);
}

class TBinaryReader {
public:
  explicit TBinaryReader(TStream& stream) : stream_(stream) {}

  void ReadSignature() {
    const std::int64_t at = stream_.Position();
    std::array<std::uint8_t, 4> sig{};
    // Remaining is checked before reading, so a short stream gets a positioned error rather than a
    // partial read.
    if (stream_.Remaining() < 4) Fail("Binary description too short for its signature", at);
    stream_.ReadBuffer(sig.data(), sig.size());
    if (sig != kBinaryDescriptionSignature) Fail("Not a binary description: no TPF0 signature", at);
  }

  // The root is read at depth 1 and each child one deeper. The budget spent per object bounds the
  // total work whatever the shape of the tree. A first byte not marked as flags is the class
  // name's length byte.
  TDescObject ReadObject(int depth) {
    const std::int64_t at = stream_.Position();
    if (depth > kMaxDescriptionDepth) Fail("Description nested too deeply", at);
    budget_.Spend(at);
    TDescObject object;
    std::uint8_t first = PeekByte();
    if ((first & 0xF0) == kFlagMarker) {
      ReadByte();
      ReadFlags(first, object);
    }
    object.ClassName = ReadName("class name", false);
    object.Name = ReadName("object name", true);
    ReadProperties(object.Properties, depth);
    while (PeekByte() != 0) object.Children.push_back(ReadObject(depth + 1));
    ReadByte();
    return object;
  }

private:
  [[noreturn]] static void Fail(const std::string& message, std::int64_t at) { throw EReadError(message, at); }

  // Every count is checked before its bytes are read or allocated, so a huge declared length fails
  // with a message instead of allocating.
  void Need(std::uint64_t count, const char* what) {
    const std::int64_t remaining = stream_.Remaining();
    if (count > static_cast<std::uint64_t>(remaining))
      Fail(std::string("Binary description ends inside ") + what, stream_.Position());
  }

  std::uint8_t ReadByte() {
    Need(1, "a value");
    return stream_.ReadValue<std::uint8_t>();
  }

  // The byte is read and then the position is stepped back by one. Peeking at the end of the
  // stream fails, so every loop that watches for a zero terminator stops with an error on
  // truncated data.
  std::uint8_t PeekByte() {
    const std::uint8_t b = ReadByte();
    stream_.Seek(-1, TSeekOrigin::soCurrent);
    return b;
  }

  template <typename T>
  T ReadLittleEndian(const char* what) {
    Need(sizeof(T), what);
    std::uint8_t bytes[sizeof(T)];
    stream_.ReadBuffer(bytes, sizeof bytes);
    return FromLittleEndian<T>(bytes);
  }

  std::string ReadBytesAsString(std::uint64_t count, const char* what) {
    Need(count, what);
    std::string s(static_cast<std::size_t>(count), '\0');
    stream_.ReadBuffer(s.data(), s.size());
    return s;
  }

  std::string ReadShortString(const char* what) { return ReadBytesAsString(ReadByte(), what); }

  // Only the object name may be empty (a zero length byte); every other name must pass
  // IsDescIdentifier, the same test WriteName applies.
  std::string ReadName(const char* what, bool mayBeEmpty) {
    const std::int64_t at = stream_.Position();
    std::string name = ReadShortString(what);
    if (name.empty() && mayBeEmpty) return name;
    if (!IsDescIdentifier(name)) Fail(std::string("Binary description has an invalid ") + what, at);
    return name;
  }

  // A child position follows the flag byte as a tagged integer, ahead of the class name.
  void ReadFlags(std::uint8_t flagByte, TDescObject& object) {
    if (flagByte & kFlagInherited) object.Flags.Include(TFilerFlag::ffInherited);
    if (flagByte & kFlagInline) object.Flags.Include(TFilerFlag::ffInline);
    if (flagByte & kFlagChildPos) {
      object.Flags.Include(TFilerFlag::ffChildPos);
      object.Position = ReadIntegerValue("child position");
    }
  }

  std::int64_t ReadIntegerValue(const char* what) {
    const std::int64_t at = stream_.Position();
    const std::uint8_t tag = ReadByte();
    if (!IsIntegerTag(tag)) Fail(std::string("Binary description expects an integer as ") + what, at);
    return ReadInteger(static_cast<TDescValueTag>(tag));
  }

  // Callers have already checked the tag, so the default case is vaInt64.
  std::int64_t ReadInteger(TDescValueTag tag) {
    switch (tag) {
      case TDescValueTag::vaInt8: return ReadLittleEndian<std::int8_t>("an integer");
      case TDescValueTag::vaInt16: return ReadLittleEndian<std::int16_t>("an integer");
      case TDescValueTag::vaInt32: return ReadLittleEndian<std::int32_t>("an integer");
      default: return ReadLittleEndian<std::int64_t>("an integer");
    }
  }

  // The list ends at a zero byte, which is consumed, so an object with no properties costs a
  // single byte here.
  void ReadProperties(std::vector<TDescProperty>& properties, int depth) {
    while (PeekByte() != 0) {
      std::string name = ReadName("property name", false);
      properties.push_back(DescProperty(std::move(name), ReadValue(depth)));
    }
    ReadByte();
  }

  // Every value spends from the budget, so both long lists and deep nesting run into its limit.
  // Lists and collections are read one level deeper than the property that holds them.
  TDescValue ReadValue(int depth) {
    const std::int64_t at = stream_.Position();
    budget_.Spend(at);
    const std::uint8_t tag = ReadByte();
    switch (static_cast<TDescValueTag>(tag)) {
      case TDescValueTag::vaInt8:
      case TDescValueTag::vaInt16:
      case TDescValueTag::vaInt32:
      case TDescValueTag::vaInt64: return DescInt(ReadInteger(static_cast<TDescValueTag>(tag)));
      case TDescValueTag::vaList: return ReadList(depth + 1, at);
      case TDescValueTag::vaExtended: return DescFloat(ReadExtended(), TDescFloatKind::dfkExtended);
      case TDescValueTag::vaSingle: return DescFloat(ReadFinite<float>(at), TDescFloatKind::dfkSingle);
      case TDescValueTag::vaDouble: return DescFloat(ReadFinite<double>(at), TDescFloatKind::dfkDouble);
      case TDescValueTag::vaDate: return DescFloat(ReadFinite<double>(at), TDescFloatKind::dfkDate);
      case TDescValueTag::vaCurrency:
        return DescFloat(CurrencyValue(ReadLittleEndian<std::int64_t>("a currency value")),
                          TDescFloatKind::dfkCurrency);
      case TDescValueTag::vaString: return DescString(ReadShortString("a string"));
      case TDescValueTag::vaLString: return DescString(ReadBytesAsString(ReadLength(), "a string"));
      case TDescValueTag::vaUTF8String:
        return DescWideString(Utf16ToUtf8(Utf8ToUtf16(ReadBytesAsString(ReadLength(), "a string"))));
      case TDescValueTag::vaWString: return DescWideString(ReadWideString());
      case TDescValueTag::vaIdent: return DescIdentValue(ReadName("identifier", false));
      case TDescValueTag::vaFalse: return DescBool(false);
      case TDescValueTag::vaTrue: return DescBool(true);
      case TDescValueTag::vaNil: return DescNil();
      case TDescValueTag::vaSet: return ReadSet();
      case TDescValueTag::vaBinary: return ReadBinary();
      case TDescValueTag::vaCollection: return ReadCollection(depth + 1, at);
      // vaNull is refused as a value; any tag outside the switch reaches the unknown-tag error
      // below.
      case TDescValueTag::vaNull: Fail("Binary description has a property without a value", at);
    }
    Fail("Binary description has an unknown value tag " + std::to_string(tag), at);
  }

  std::uint32_t ReadLength() { return ReadLittleEndian<std::uint32_t>("a length"); }

  // A decoding error is rethrown with the offset where the ten bytes start.
  long double ReadExtended() {
    const std::int64_t at = stream_.Position();
    Need(10, "an extended value");
    std::array<std::uint8_t, 10> bytes{};
    stream_.ReadBuffer(bytes.data(), bytes.size());
    try {
      return DecodeExtended(bytes);
    } catch (const EReadError& e) {
      Fail(e.what(), at);
    }
  }

  // The raw bits are copied into a float of the stored width. NaN and infinities are refused, just
  // as the writer never stores them.
  template <typename T>
  long double ReadFinite(std::int64_t at) {
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    const Bits bits = ReadLittleEndian<Bits>("a float");
    T value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) Fail("Binary description holds a float that is not a finite number", at);
    return value;
  }

  std::string ReadWideString() {
    const std::uint32_t count = ReadLength();
    // The count times two is checked in 64 bits before count units are allocated; each unit is
    // read little-endian.
    Need(std::uint64_t{count} * 2, "a wide string");
    std::u16string units(count, u'\0');
    for (auto& unit : units) unit = ReadLittleEndian<std::uint16_t>("a wide string");
    return Utf16ToUtf8(units);
  }

  // Set members do not go through ReadValue, so each one spends from the budget here.
  TDescValue ReadSet() {
    TDescValue d = DescSet({});
    while (PeekByte() != 0) {
      budget_.Spend(stream_.Position());
      d.SetItems.push_back(ReadName("set member", false));
    }
    ReadByte();
    return d;
  }

  TDescValue ReadBinary() {
    const std::uint32_t count = ReadLength();
    Need(count, "binary data");
    TDescValue d = DescBinary({});
    d.Bytes.resize(count);
    stream_.ReadBuffer(d.Bytes.data(), d.Bytes.size());
    return d;
  }

  // ReadValue has already added one to depth; the check reports the offset of the list's tag.
  TDescValue ReadList(int depth, std::int64_t at) {
    if (depth > kMaxDescriptionDepth) Fail("Description nested too deeply", at);
    TDescValue d = DescList({});
    while (PeekByte() != 0) d.List.push_back(ReadValue(depth));
    ReadByte();
    return d;
  }

  // Each item is an optional integer index, then a vaList tag, then a property list ending in
  // zero, and a final zero ends the collection. Item properties are read at the collection's
  // depth.
  TDescValue ReadCollection(int depth, std::int64_t at) {
    if (depth > kMaxDescriptionDepth) Fail("Description nested too deeply", at);
    TDescValue d = DescCollection({});
    while (PeekByte() != 0) {
      budget_.Spend(stream_.Position());
      TDescCollectionItem item;
      if (IsIntegerTag(PeekByte())) {
        item.HasIndex = true;
        item.Index = ReadIntegerValue("collection index");
      }
      const std::int64_t itemAt = stream_.Position();
      if (ReadByte() != static_cast<std::uint8_t>(TDescValueTag::vaList))
        Fail("Binary description has a malformed collection item", itemAt);
      ReadProperties(item.Properties, depth);
      d.Items.push_back(std::move(item));
    }
    ReadByte();
    return d;
  }

  TStream& stream_;
  TDescNodeBudget budget_;
};

class TBinaryWriter {
public:
  explicit TBinaryWriter(TStream& stream) : stream_(stream) {}

  void WriteObject(const TDescObject& object, int depth) {
    CheckDepth(depth);
    WriteFlags(object);
    WriteName(object.ClassName, "class name");
    // An empty object name is written as a zero length byte, the only empty name the reader
    // accepts.
    if (object.Name.empty())
      WriteByte(0);
    else
      WriteName(object.Name, "object name");
    WriteProperties(object.Properties, depth);
    for (const TDescObject& child : object.Children) WriteObject(child, depth + 1);
    WriteByte(0);
  }

private:
  // The writer uses the same limit as the reader, so nothing is written deeper than ReadObject
  // accepts.
  static void CheckDepth(int depth) {
    if (depth > kMaxDescriptionDepth) throw EWriteError("Description nested too deeply to store");
  }

  void WriteByte(std::uint8_t b) { stream_.WriteValue(b); }
  void WriteTag(TDescValueTag tag) { WriteByte(static_cast<std::uint8_t>(tag)); }

  template <typename T>
  void WriteLittleEndian(T value) {
    std::uint8_t bytes[sizeof(T)];
    ToLittleEndian(value, bytes);
    stream_.WriteBuffer(bytes, sizeof bytes);
  }

  void WriteShortString(std::string_view s) {
    WriteByte(static_cast<std::uint8_t>(s.size()));
    stream_.WriteBuffer(s.data(), s.size());
  }

  // Names are checked as the reader checks them, so what is written reads back.
  void WriteName(std::string_view s, const char* what) {
    if (!IsDescIdentifier(s)) throw EWriteError(std::string("Not a valid ") + what + ": '" + std::string(s) + "'");
    WriteShortString(s);
  }

  void WriteLength(std::size_t n) {
    // Lengths are 32-bit; a longer one throws rather than being cut.
    if (n > std::numeric_limits<std::uint32_t>::max()) throw EWriteError("Value too large for a binary description");
    WriteLittleEndian(static_cast<std::uint32_t>(n));
  }

  // The flag byte is also written, with no flags, before a class name whose
  // length byte would otherwise read as one.
  void WriteFlags(const TDescObject& object) {
    std::uint8_t flags = 0;
    if (object.Flags.Contains(TFilerFlag::ffInherited)) flags |= kFlagInherited;
    if (object.Flags.Contains(TFilerFlag::ffChildPos)) flags |= kFlagChildPos;
    if (object.Flags.Contains(TFilerFlag::ffInline)) flags |= kFlagInline;
    // A class name of 240 to 255 bytes has a length byte whose high four bits match the marker, so
    // an empty flag byte goes first to keep the reader from taking that length byte as flags.
    if (flags == 0 && (object.ClassName.size() & 0xF0) != kFlagMarker) return;
    WriteByte(kFlagMarker | flags);
    // The position goes out as a tagged integer because ReadFlags reads it through
    // ReadIntegerValue.
    if (flags & kFlagChildPos) WriteInteger(object.Position);
  }

  void WriteProperties(const std::vector<TDescProperty>& properties, int depth) {
    for (const TDescProperty& p : properties) {
      WriteName(p.Name, "property name");
      WriteValue(p.Value(), depth);
    }
    WriteByte(0);
  }

  // The smallest tag that holds the value is chosen: 200 needs vaInt16, while -128 fits vaInt8.
  void WriteInteger(std::int64_t v) {
    if (v >= INT8_MIN && v <= INT8_MAX) {
      WriteTag(TDescValueTag::vaInt8);
      WriteLittleEndian(static_cast<std::int8_t>(v));
    } else if (v >= INT16_MIN && v <= INT16_MAX) {
      WriteTag(TDescValueTag::vaInt16);
      WriteLittleEndian(static_cast<std::int16_t>(v));
    } else if (v >= INT32_MIN && v <= INT32_MAX) {
      WriteTag(TDescValueTag::vaInt32);
      WriteLittleEndian(static_cast<std::int32_t>(v));
    } else {
      WriteTag(TDescValueTag::vaInt64);
      WriteLittleEndian(v);
    }
  }

  void WriteString(std::string_view s) {
    // Text of up to 255 bytes uses vaString with a one-byte length; longer text uses vaLString
    // with a 32-bit length.
    if (s.size() <= 255) {
      WriteTag(TDescValueTag::vaString);
      WriteShortString(s);
    } else {
      WriteTag(TDescValueTag::vaLString);
      WriteLength(s.size());
      stream_.WriteBuffer(s.data(), s.size());
    }
  }

  void WriteWideString(const std::string& utf8) {
    // When DescWideString gives a plain string kind, the text is written as a narrow string.
    // Otherwise it is written as UTF-16 units with a count of units, not bytes.
    if (DescWideString(utf8).Kind == TDescValueKind::dvkString) return WriteString(utf8);
    const std::u16string units = Utf8ToUtf16(utf8);
    WriteTag(TDescValueTag::vaWString);
    WriteLength(units.size());
    for (char16_t unit : units) WriteLittleEndian(static_cast<std::uint16_t>(unit));
  }

  void WriteIdent(const std::string& s, int depth) {
    const TDescValue named = DescIdentValue(s);
    // When DescIdentValue makes another kind out of the text, that value is written instead, so
    // only real identifiers get vaIdent.
    if (named.Kind != TDescValueKind::dvkIdent) return WriteValue(named, depth);
    WriteTag(TDescValueTag::vaIdent);
    WriteName(s, "identifier");
  }

  void WriteFloat(const TDescValue& v) {
    // Each float kind keeps its own tag, so it reads back as the same kind.
    if (!std::isfinite(v.Float)) throw EWriteError("A description cannot store a float that is not a finite number");
    switch (v.FloatKind) {
      case TDescFloatKind::dfkExtended: {
        WriteTag(TDescValueTag::vaExtended);
        const auto bytes = EncodeExtended(v.Float);
        stream_.WriteBuffer(bytes.data(), bytes.size());
        return;
      }
      case TDescFloatKind::dfkSingle: return WriteBits<float, std::uint32_t>(TDescValueTag::vaSingle, v.Float);
      case TDescFloatKind::dfkDouble: return WriteBits<double, std::uint64_t>(TDescValueTag::vaDouble, v.Float);
      case TDescFloatKind::dfkDate: return WriteBits<double, std::uint64_t>(TDescValueTag::vaDate, v.Float);
      case TDescFloatKind::dfkCurrency:
        WriteTag(TDescValueTag::vaCurrency);
        return WriteLittleEndian(CurrencyScaled(v.Float));
    }
  }

  template <typename T, typename Bits>
  void WriteBits(TDescValueTag tag, long double value) {
    // A value beyond the narrow type's range throws instead of becoming infinity; inside the range
    // the cast may round, as when a double is stored as single.
    if (std::fabs(value) > std::numeric_limits<T>::max()) throw EWriteError("Float out of range for its stored kind");
    const T narrow = static_cast<T>(value);
    Bits bits;
    std::memcpy(&bits, &narrow, sizeof bits);
    WriteTag(tag);
    WriteLittleEndian(bits);
  }

  void WriteValue(const TDescValue& v, int depth) {
    switch (v.Kind) {
      case TDescValueKind::dvkNil: return WriteTag(TDescValueTag::vaNil);
      case TDescValueKind::dvkInteger: return WriteInteger(v.Int);
      case TDescValueKind::dvkFloat: return WriteFloat(v);
      case TDescValueKind::dvkString: return WriteString(v.Text);
      case TDescValueKind::dvkWideString: return WriteWideString(v.Text);
      case TDescValueKind::dvkIdent: return WriteIdent(v.Text, depth);
      case TDescValueKind::dvkFalse: return WriteTag(TDescValueTag::vaFalse);
      case TDescValueKind::dvkTrue: return WriteTag(TDescValueTag::vaTrue);
      case TDescValueKind::dvkSet:
        WriteTag(TDescValueTag::vaSet);
        for (const std::string& item : v.SetItems) WriteName(item, "set member");
        return WriteByte(0);
      case TDescValueKind::dvkBinary:
        WriteTag(TDescValueTag::vaBinary);
        WriteLength(v.Bytes.size());
        return stream_.WriteBuffer(v.Bytes.data(), v.Bytes.size());
      case TDescValueKind::dvkList:
        // Lists and collections are checked at depth + 1, as the reader counts them.
        CheckDepth(depth + 1);
        WriteTag(TDescValueTag::vaList);
        for (const TDescValue& item : v.List) WriteValue(item, depth + 1);
        return WriteByte(0);
      case TDescValueKind::dvkCollection:
        CheckDepth(depth + 1);
        WriteTag(TDescValueTag::vaCollection);
        for (const TDescCollectionItem& item : v.Items) {
          if (item.HasIndex) WriteInteger(item.Index);
          WriteTag(TDescValueTag::vaList);
          WriteProperties(item.Properties, depth + 1);
        }
        return WriteByte(0);
    }
  }

  TStream& stream_;
};

}  // namespace

// Currency is stored as a count of ten-thousandths: 1.2345 becomes 12345. The bounds are -2^63
// inclusive and 2^63 exclusive, because 2^63 itself is not an int64.
std::int64_t CurrencyScaled(long double value) {
  const long double scaled = std::round(value * 10000.0L);
  if (!(scaled >= -9223372036854775808.0L && scaled < 9223372036854775808.0L))
    throw EWriteError("Currency value out of range");
  // Near the ends of the range the product rounds; the neighbour whose
  // quotient gives back the value exactly is the integer that was stored.
  const auto n = static_cast<std::int64_t>(scaled);
  for (std::int64_t delta : {0, -1, 1, -2, 2}) {
    // A neighbour whose sum would overflow int64 is skipped; if no neighbour matches exactly, the
    // rounded n is kept.
    if ((delta < 0 && n < INT64_MIN - delta) || (delta > 0 && n > INT64_MAX - delta)) continue;
    if (CurrencyValue(n + delta) == value) return n + delta;
  }
  return n;
}

// This inverts CurrencyScaled, dividing in long double.
long double CurrencyValue(std::int64_t scaled) { return scaled / 10000.0L; }

// frexp gives a fraction in [0.5, 1), so fraction times 2^64 lands in [2^63, 2^64) with the
// integer bit set, and the stored exponent is exponent - 1 plus the bias. Example: 1.0 gives
// fraction 0.5 and exponent 1, so biased 16383 and mantissa 2^63. Zero leaves exponent and
// mantissa at 0 and keeps only the sign, so -0.0 round-trips.
std::array<std::uint8_t, 10> EncodeExtended(long double value) {
  if (!std::isfinite(value)) throw EWriteError("An extended value must be a finite number");
  std::uint16_t signExponent = std::signbit(value) ? 0x8000 : 0;
  std::uint64_t mantissa = 0;
  const long double magnitude = std::fabs(value);
  if (magnitude != 0) {
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
    int biased = exponent - 1 + kExtendedBias;
    if (biased >= 0x7FFF) throw EWriteError("Value too large for an extended float");
    if (biased > 0) {
      mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kExtendedMantissaBits));
    } else {  // subnormal: the exponent field is 0 and the scale is that of exponent 1
      // The subnormal scale of 2^(bias - 1 + 63) matches the scale of exponent field 1 used by
      // DecodeExtended.
      mantissa = static_cast<std::uint64_t>(std::ldexp(magnitude, kExtendedBias - 1 + kExtendedMantissaBits - 1));
      biased = 0;
    }
    signExponent |= static_cast<std::uint16_t>(biased);
  }
  std::array<std::uint8_t, 10> bytes{};
  // The mantissa fills bytes 0 to 7 and the sign and exponent fill bytes 8 and 9, both
  // little-endian.
  ToLittleEndian(mantissa, bytes.data());
  ToLittleEndian(signExponent, bytes.data() + 8);
  return bytes;
}

// The value is mantissa times 2^(biased - bias - 63); with biased 16383 and mantissa 2^63 that
// gives 1.0. An all-ones exponent field, which is not finite, throws.
long double DecodeExtended(const std::array<std::uint8_t, 10>& bytes) {
  const auto mantissa = FromLittleEndian<std::uint64_t>(bytes.data());
  const auto signExponent = FromLittleEndian<std::uint16_t>(bytes.data() + 8);
  const int biased = signExponent & 0x7FFF;
  if (biased == 0x7FFF) throw EReadError("An extended value is not a finite number");
  // Exponent 0 scales like exponent 1 (subnormals); a clear integer bit on a
  // normal exponent still denotes mantissa * 2^(e - bias - 63).
  const int scale = (biased == 0 ? 1 : biased) - kExtendedBias - (kExtendedMantissaBits - 1);
  const long double magnitude = std::ldexp(static_cast<long double>(mantissa), scale);
  return (signExponent & 0x8000) ? -magnitude : magnitude;
}

// Only the leading bytes are compared; a span shorter than the signature gives false.
bool IsBinaryDescription(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kBinaryDescriptionSignature.size() &&
         std::equal(kBinaryDescriptionSignature.begin(), kBinaryDescriptionSignature.end(), bytes.begin());
}

// At most the signature's length is read, and the position is restored so the caller can go on
// reading from where it was; a stream too short for the signature gives false.
bool IsBinaryDescription(TStream& stream) {
  const std::int64_t start = stream.Position();
  std::array<std::uint8_t, kBinaryDescriptionSignature.size()> head{};
  const std::size_t got = stream.Read(head.data(), head.size());
  stream.SetPosition(start);
  return IsBinaryDescription(std::span<const std::uint8_t>(head.data(), got));
}

// Reads one object from the current position with no signature, inside ReadWithinMemory, which is
// given the starting offset.
TDescObject ReadBinaryObject(TStream& stream) {
  return ReadWithinMemory([&] { return TBinaryReader(stream).ReadObject(1); }, stream.Position());
}

// Expects the signature before the root object, the layout WriteBinaryDescription writes.
TDescObject ReadBinaryDescription(TStream& stream) {
  return ReadWithinMemory(
      [&] {
        TBinaryReader reader(stream);
        reader.ReadSignature();
        return reader.ReadObject(1);
      },
      stream.Position());
}

// Writes with no signature, for ReadBinaryObject to read back.
void WriteBinaryObject(TStream& stream, const TDescObject& object) { TBinaryWriter(stream).WriteObject(object, 1); }

void WriteBinaryDescription(TStream& stream, const TDescObject& root) {
  stream.WriteBuffer(kBinaryDescriptionSignature.data(), kBinaryDescriptionSignature.size());
  WriteBinaryObject(stream, root);
}

}  // namespace kestrune
