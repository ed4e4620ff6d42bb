/*
 * Turns an object tree (TDescObject with properties, values and children) into an indented text
 * form and back. TTextReader is a recursive-descent parser over one string_view: its methods share
 * pos_ and line_, and every error is thrown as EReadError tagged with the current line. The reader
 * charges a node budget for each object, value, set member and collection item, and limits nesting
 * by kMaxDescriptionDepth. TTextWriter appends to a single output string and limits nesting by the
 * same bound, counted the same way, so text it writes stays within the reader's depth limit.
 * Reading and writing agree on the number suffixes, the string code rules and the "item"/"end"
 * keywords, so a written description reads back to the same kinds.
 */
#include "framework/core/TextDescription.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "framework/core/BinaryDescription.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

// A longer string is written as several pieces joined by " +" on new lines, each piece at most
// this many atoms.
constexpr std::size_t kPieceAtoms = 64;     // characters of a string per line
// WriteBinary starts a new indented line before every 32 bytes, the first included.
constexpr std::size_t kBinaryLineBytes = 32;  // bytes of binary data per line

// Bytes 0x80 and above count as name characters, so UTF-8 names pass the scan; ReadWord then
// leaves it to IsDescIdentifier to accept or reject the word.
bool IsIdentStart(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u >= 0x80;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The dot lets a dotted name such as Font.Size scan as one word; it also makes "1.x" fail as a
// malformed number.
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c) || c == '.'; }
// Gives -1 for any other character, which ends hex numbers, character codes and binary digits.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Text counts as valid when converting it to UTF-16 and back gives exactly the same bytes.
bool IsValidUtf8(std::string_view s) { return Utf16ToUtf8(Utf8ToUtf16(s)) == s; }

// ---------------------------------------------------------------- reading

// One piece of a string literal: quoted bytes, or a character code.
struct TStringPart {
  // IsCode chooses between the two forms: Raw holds the bytes of a quoted piece, Code the value of
  // a #code.
  bool IsCode = false;
  std::string Raw;
  std::uint32_t Code = 0;
  bool MarksWide = false;  // a code above 255 or written with four digits or more
};

class TTextReader {
public:
  explicit TTextReader(std::string_view text) : text_(text) {
    // Only the first three bytes are checked; a mark anywhere else is read as text.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a UTF-8 byte order mark
  }

  TDescObject ReadRoot() {
    SkipBlanks();
    // The first word must be object, inherited or inline (checked in ReadHeaderKeywords); the root
    // starts at depth 1, as the writer counts it.
    TDescObject root = ReadObject(ReadWord("object"), 1);
    SkipBlanks();
    // Anything other than blanks after the root's "end" is refused rather than ignored.
    if (!AtEnd()) Fail("text after the end of the description");
    return root;
  }

private:
  // Fail and FailOnLine never return, so callers such as ReadValue need no return after them.
  [[noreturn]] void Fail(const std::string& message) const { FailOnLine(line_, message); }
  [[noreturn]] static void FailOnLine(std::size_t line, const std::string& message) {
    throw EReadError("Text description, line " + std::to_string(line) + ": " + message);
  }

  // Rethrows the budget's error with the current line added, so an exhausted budget reports where
  // reading stopped.
  void Spend() {
    try {
      budget_.Spend();
    } catch (const EReadError& e) {
      Fail(e.what());
    }
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Peek gives '\0' at the end, which matches no token start, so callers see the end as an
  // unexpected character.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  char PeekAt(std::size_t ahead) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }

  // Only '\n' advances line_, so a CR LF pair counts as one line and a lone CR counts as none.
  void SkipBlanks() {
    while (!AtEnd()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++pos_;
    }
  }

  void Expect(char c) {
    SkipBlanks();
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++pos_;
  }

  // A dotted name (or keyword); what names the expected thing in the error.
  std::string ReadWord(const char* what) {
    SkipBlanks();
    if (!IsIdentStart(Peek())) Fail(std::string("expected ") + what);
    const std::size_t start = pos_;
    while (!AtEnd() && IsIdentChar(text_[pos_])) ++pos_;
    std::string word(text_.substr(start, pos_ - start));
    // The word is cut to 40 characters in the message, so an overlong token cannot make the error
    // huge.
    if (!IsDescIdentifier(word)) Fail("'" + word.substr(0, 40) + "' is not a valid name");
    return word;
  }

  TDescObject ReadObject(const std::string& keyword, int depth) {
    // Checked before anything is read, so each level of nested objects is refused as soon as it
    // goes past the limit.
    if (depth > kMaxDescriptionDepth) Fail("description nested too deeply");
    Spend();
    TDescObject object;
    ReadHeaderKeywords(keyword, object);
    const std::string first = ReadWord("a name or class name");
    SkipBlanks();
    // "Name: Class" gives a named object; a single word is taken as the class of an unnamed
    // object.
    if (Peek() == ':') {
      ++pos_;
      object.Name = first;
      object.ClassName = ReadWord("a class name");
    } else {
      object.ClassName = first;
    }
    SkipBlanks();
    // An optional "[n]" after the class sets ffChildPos and stores n, which ReadInteger requires
    // to be an integer.
    if (Peek() == '[') {
      ++pos_;
      object.Flags.Include(TFilerFlag::ffChildPos);
      object.Position = ReadInteger("a child position");
      Expect(']');
    }
    ReadBody(object.Properties, &object, depth);
    return object;
  }

  void ReadHeaderKeywords(const std::string& keyword, TDescObject& object) {
    if (SameText(keyword, "inline")) {
      object.Flags.Include(TFilerFlag::ffInline);
    } else if (SameText(keyword, "inherited")) {
      object.Flags.Include(TFilerFlag::ffInherited);
      // "inherited inline" sets both flags; a bare "inline" after inherited may also be an
      // object's name, which the lookahead decides.
      if (NextWordIsInlineKeyword()) {
        ReadWord("inline");
        object.Flags.Include(TFilerFlag::ffInline);
      }
    } else if (!SameText(keyword, "object")) {
      Fail("expected object, inherited or inline");
    }
  }

  // "inherited inline Name: T" against "inherited inline: T" (an object named inline).
  bool NextWordIsInlineKeyword() {
    SkipBlanks();
    // The lookahead only peeks: it resets pos_ and line_ to these saved values, so the next
    // ReadWord reads the same word again.
    const std::size_t at = pos_;
    const std::size_t line = line_;
    bool keyword = false;
    if (IsIdentStart(Peek())) {
      while (!AtEnd() && IsIdentChar(text_[pos_])) ++pos_;
      if (SameText(text_.substr(at, pos_ - at), "inline")) {
        SkipBlanks();
        // "inline" is the keyword only when another name follows it: "inherited inline Button1:
        // TButton" gives true, "inherited inline: TButton" gives false.
        keyword = IsIdentStart(Peek());
      }
    }
    pos_ = at;
    line_ = line;
    return keyword;
  }

  // Properties (and, in an object, children) up to "end". A word followed by
  // "=" is always a property, so properties may be named end or object.
  void ReadBody(std::vector<TDescProperty>& properties, TDescObject* object, int depth) {
    for (;;) {
      std::string word = ReadWord("a property name or end");
      SkipBlanks();
      // The "=" check comes before the keyword checks, so "end = 1" is read as a property named
      // end.
      if (Peek() == '=') {
        ++pos_;
        properties.push_back(DescProperty(std::move(word), ReadValue(depth)));
      } else if (SameText(word, "end")) {
        return;
      } else if (object && (SameText(word, "object") || SameText(word, "inherited") || SameText(word, "inline"))) {
        object->Children.push_back(ReadObject(word, depth + 1));
      } else {
        Fail("expected '=' after '" + word + "'");
      }
    }
  }

  TDescValue ReadValue(int depth) {
    Spend();
    SkipBlanks();
    const char c = Peek();
    // The first character decides the kind of value; a number may start with '-' or with '$' for
    // hexadecimal.
    if (c == '\'' || c == '#') return ReadString();
    if (c == '-' || c == '$' || IsDigit(c)) return ReadNumber();
    if (c == '[') return ReadSet();
    if (c == '(') return ReadList(depth + 1);
    if (c == '{') return ReadBinary();
    if (c == '<') return ReadCollection(depth + 1);
    // Any other name is kept as an identifier value.
    if (IsIdentStart(c)) return DescIdentValue(ReadWord("a value"));
    Fail("expected a value");
  }

  std::int64_t ReadInteger(const char* what) {
    SkipBlanks();
    const char c = Peek();
    if (c != '-' && c != '$' && !IsDigit(c)) Fail(std::string("expected ") + what);
    const TDescValue v = ReadNumber();
    // A float in this place is refused: "[1.5]" fails although it reads as a valid number.
    if (v.Kind != TDescValueKind::dvkInteger) Fail(std::string("expected an integer as ") + what);
    return v.Int;
  }

  // ---- numbers

  TDescValue ReadNumber() {
    const std::size_t start = pos_;
    const bool negative = Peek() == '-';
    if (negative) ++pos_;
    // "-$10" reads as -16: the sign is taken first and applied to the hex value.
    if (Peek() == '$') {
      ++pos_;
      return DescInt(ReadHexInteger(negative));
    }
    const std::size_t intStart = pos_;
    SkipDigits();
    const std::size_t intEnd = pos_;
    if (intEnd == intStart) Fail("malformed number");
    std::size_t fracStart = pos_, fracEnd = pos_;
    bool isFloat = false;
    // A dot counts as a decimal point only before a digit; in "1.x" it is left in place and then
    // fails the malformed-number check.
    if (Peek() == '.' && IsDigit(PeekAt(1))) {
      ++pos_;
      fracStart = pos_;
      SkipDigits();
      fracEnd = pos_;
      isFloat = true;
    }
    long exponent = 0;
    // An e counts as an exponent only before a digit, or a sign and a digit; "1e" leaves the e,
    // which then fails as malformed.
    if ((Peek() == 'e' || Peek() == 'E') && (IsDigit(PeekAt(1)) || ((PeekAt(1) == '+' || PeekAt(1) == '-') && IsDigit(PeekAt(2))))) {
      ++pos_;
      exponent = ReadExponent();
      isFloat = true;
    }
    // The literal for strtod and its relatives stops before the suffix letter, so "2.5r" is parsed
    // as "2.5".
    const std::size_t literalEnd = pos_;
    std::optional<TDescFloatKind> kind = ReadFloatSuffix();
    if (IsIdentChar(Peek())) Fail("malformed number");
    const std::string_view literal = text_.substr(start, literalEnd - start);
    // Without a dot, an exponent or a suffix the number is an integer: "42" gives 42, while "42r"
    // gives a double.
    if (!isFloat && !kind) return DescInt(ParseDecimalInteger(literal));
    // Without a suffix a float is extended.
    TDescValue v = DescFloat(0, kind.value_or(TDescFloatKind::dfkExtended));
    if (v.FloatKind == TDescFloatKind::dfkCurrency) {
      // Currency is built from the digit strings, not the literal, so no binary rounding enters
      // the scaled value.
      v.Float = CurrencyValue(ParseCurrency(negative, text_.substr(intStart, intEnd - intStart),
                                            text_.substr(fracStart, fracEnd - fracStart), exponent));
    } else {
      v.Float = ParseFloat(std::string(literal), v.FloatKind);
    }
    return v;
  }

  void SkipDigits() {
    while (IsDigit(Peek())) ++pos_;
  }

  long ReadExponent() {
    const bool negative = Peek() == '-';
    if (Peek() == '+' || Peek() == '-') ++pos_;
    long value = 0;
    while (IsDigit(Peek())) {
      // Digits past this size are still consumed but no longer added, so value stays below about a
      // million and cannot overflow.
      if (value < 100000) value = value * 10 + (Peek() - '0');  // far beyond any float's range already
      ++pos_;
    }
    return negative ? -value : value;
  }

  std::optional<TDescFloatKind> ReadFloatSuffix() {
    std::optional<TDescFloatKind> kind;
    switch (Peek()) {
      case 's': case 'S': kind = TDescFloatKind::dfkSingle; break;
      case 'r': case 'R': kind = TDescFloatKind::dfkDouble; break;
      case 'd': case 'D': kind = TDescFloatKind::dfkDate; break;
      case 'c': case 'C': kind = TDescFloatKind::dfkCurrency; break;
      default: return std::nullopt;
    }
    // In "1.5sx" the suffix is not taken, and the following IsIdentChar check reports the number
    // as malformed.
    if (IsIdentChar(PeekAt(1))) return std::nullopt;  // left for the malformed-number check
    ++pos_;
    return kind;
  }

  std::int64_t ReadHexInteger(bool negative) {
    std::uint64_t value = 0;
    int digits = 0;
    for (int d; (d = HexDigitValue(Peek())) >= 0; ++pos_, ++digits) {
      // Sixteen hex digits fill 64 bits; a seventeenth fails here before the shift would lose
      // bits.
      if (digits == 16) Fail("hexadecimal number too large");
      value = value << 4 | static_cast<std::uint64_t>(d);
    }
    if (digits == 0 || IsIdentChar(Peek())) Fail("malformed hexadecimal number");
    // The value is negated modulo 2^64 and then read as signed, so "$FFFFFFFFFFFFFFFF" gives -1
    // and "-$1" also gives -1.
    return static_cast<std::int64_t>(negative ? 0 - value : value);
  }

  std::int64_t ParseDecimalInteger(std::string_view literal) {
    std::int64_t value = 0;
    // from_chars takes the leading '-' itself, so "-9223372036854775808" fits while one more fails
    // as out of range.
    const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (ec != std::errc() || end != literal.data() + literal.size()) Fail("integer out of range");
    return value;
  }

  // Exact: digits times a power of ten, rounded half away from zero at the
  // fourth decimal, with no binary float in between.
  std::int64_t ParseCurrency(bool negative, std::string_view intDigits, std::string_view fracDigits, long exponent) {
    std::string digits = std::string(intDigits) + std::string(fracDigits);
    // The result is scaled by 10^4: "12c" has shift 0 - 0 + 4 = 4 and becomes 120000; "1.23456c"
    // has shift 0 - 5 + 4 = -1.
    const long shift = exponent - static_cast<long>(fracDigits.size()) + 4;
    const std::size_t first = digits.find_first_not_of('0');
    // All zeros, or no digits at all, give exactly zero.
    if (first == std::string::npos) return 0;
    digits.erase(0, first);
    bool roundUp = false;
    if (shift >= 0) {
      // Past 20 appended zeros the value can no longer fit in 64 bits, so it fails before a huge
      // string is built.
      if (shift > 20) Fail("currency value out of range");
      digits.append(static_cast<std::size_t>(shift), '0');
    } else {
      const std::size_t cut = static_cast<std::size_t>(-shift);
      // Every digit is cut off and the first cut digit lies below the rounding place: "1e-6c" has
      // shift -2 and one digit, so it gives 0.
      if (cut > digits.size()) return 0;
      // For "1.23456c" the digits "123456" lose their last digit "6", which is 5 or more, so 12345
      // rounds up to 12346, that is 1.2346.
      roundUp = digits[digits.size() - cut] >= '5';
      digits.erase(digits.size() - cut);
    }
    // A negative value may reach 2^63 in magnitude, one more than a positive value may, so the
    // most negative int64 can be read.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t value = 0;
    for (char c : digits) {
      const auto d = static_cast<std::uint64_t>(c - '0');
      // Checks the next step before making it: value * 10 + d would go past limit exactly when
      // value > (limit - d) / 10.
      if (value > (limit - d) / 10) Fail("currency value out of range");
      value = value * 10 + d;
    }
    if (roundUp) {
      // Rounding up would pass the limit only when value already equals it.
      if (value == limit) Fail("currency value out of range");
      ++value;
    }
    return negative ? static_cast<std::int64_t>(0 - value) : static_cast<std::int64_t>(value);
  }

  long double ParseFloat(std::string literal, TDescFloatKind kind) {
    // The C library reads the locale's decimal point; the text form always uses '.'.
    const char point = *std::localeconv()->decimal_point;
    // In a locale with ',' as decimal point, "1.5" becomes "1,5" before parsing; otherwise strtod
    // would stop at the '.' and give 1.
    if (point != '.')
      for (char& c : literal)
        if (c == '.') c = point;
    long double value = 0;
    switch (kind) {
      // Each kind is parsed at its own precision, so a single rounds like a float and not like an
      // extended value cut down later.
      case TDescFloatKind::dfkSingle: value = std::strtof(literal.c_str(), nullptr); break;
      case TDescFloatKind::dfkDouble:
      case TDescFloatKind::dfkDate: value = std::strtod(literal.c_str(), nullptr); break;
      default: value = std::strtold(literal.c_str(), nullptr); break;
    }
    // A literal too large for its kind, such as 1e400r, becomes infinity and is refused here.
    if (!std::isfinite(value)) Fail("number out of range");
    return value;
  }

  // ---- strings

  TDescValue ReadString() {
    // Errors found after the pieces are joined report the line the string started on, not the line
    // it ended on.
    const std::size_t firstLine = line_;
    std::vector<TStringPart> parts;
    for (;;) {
      ReadStringPiece(parts);
      SkipBlanks();
      // Pieces joined with '+' may stand on different lines, which is the only way a string
      // continues past a line end.
      if (Peek() != '+') break;
      ++pos_;
      SkipBlanks();
      if (Peek() != '\'' && Peek() != '#') Fail("expected a string after '+'");
    }
    return StringValue(parts, firstLine);
  }

  // Quoted text and codes with nothing between them: 'a'#13#10'b'.
  void ReadStringPiece(std::vector<TStringPart>& parts) {
    while (Peek() == '\'' || Peek() == '#') {
      if (Peek() == '\'')
        parts.push_back(ReadQuoted());
      else
        parts.push_back(ReadCharacterCode());
    }
  }

  TStringPart ReadQuoted() {
    TStringPart part;
    ++pos_;
    for (;;) {
      // A quoted piece must close on its own line.
      if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail("unterminated string");
      const char c = text_[pos_++];
      if (c != '\'') {
        part.Raw.push_back(c);
      } else if (Peek() == '\'') {
        part.Raw.push_back('\'');
        ++pos_;
      } else {
        return part;
      }
    }
  }

  TStringPart ReadCharacterCode() {
    TStringPart part;
    part.IsCode = true;
    ++pos_;
    const bool hex = Peek() == '$';
    if (hex) ++pos_;
    int digits = 0;
    for (;; ++pos_, ++digits) {
      const int d = hex ? HexDigitValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
      if (d < 0) break;
      part.Code = part.Code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
      // Checked after each digit, so the code cannot overflow however many digits follow.
      if (part.Code > 0xFFFF) Fail("character code above 65535");
    }
    if (digits == 0) Fail("malformed character code");
    // Four digits mark a wide string even for a small code: #0233 is wide while #233 is the single
    // byte 233.
    part.MarksWide = part.Code > 255 || digits >= 4;
    return part;
  }

  static TDescValue StringValue(const std::vector<TStringPart>& parts, std::size_t line) {
    bool wideCodes = false, rawNonAscii = false, rawUtf8 = true;
    for (const TStringPart& p : parts) {
      wideCodes = wideCodes || p.MarksWide;
      for (char c : p.Raw) rawNonAscii = rawNonAscii || static_cast<unsigned char>(c) >= 0x80;
      if (!p.IsCode && !IsValidUtf8(p.Raw)) rawUtf8 = false;
    }
    // A wide code such as #0233 next to raw bytes that are not valid UTF-8 cannot be joined into
    // one wide string, so this fails.
    if (wideCodes && !rawUtf8) FailOnLine(line, "a string mixes wide character codes with bytes that are not UTF-8");
    // A string becomes wide when it has a wide code, or raw non-ASCII bytes that form valid UTF-8:
    // 'café' is read as the wide string café.
    if (wideCodes || (rawNonAscii && rawUtf8)) {
      std::u16string units;
      for (const TStringPart& p : parts) {
        if (p.IsCode)
          units.push_back(static_cast<char16_t>(p.Code));
        else
          units += Utf8ToUtf16(p.Raw);
      }
      return DescWideString(Utf16ToUtf8(units));
    }
    std::string bytes;
    for (const TStringPart& p : parts) {
      if (p.IsCode)
        bytes.push_back(static_cast<char>(p.Code));
      else
        bytes += p.Raw;
    }
    return DescString(std::move(bytes));
  }

  // ---- sets, lists, binary data, collections

  TDescValue ReadSet() {
    ++pos_;
    TDescValue d = DescSet({});
    SkipBlanks();
    // "[]" gives an empty set.
    if (Peek() == ']') {
      ++pos_;
      return d;
    }
    for (;;) {
      Spend();
      d.SetItems.push_back(ReadWord("a set member"));
      SkipBlanks();
      if (Peek() == ']') break;
      if (Peek() != ',') Fail("expected ',' or ']' in a set");
      ++pos_;
    }
    ++pos_;
    return d;
  }

  void CheckDepth(int depth) const {
    if (depth > kMaxDescriptionDepth) Fail("description nested too deeply");
  }

  TDescValue ReadList(int depth) {
    CheckDepth(depth);
    ++pos_;
    TDescValue d = DescList({});
    for (SkipBlanks(); Peek() != ')'; SkipBlanks()) {
      // Peek returns '\0' at the end, so the loop would not stop by itself; this check gives the
      // end a clearer error than ReadValue would.
      if (AtEnd()) Fail("unterminated list");
      d.List.push_back(ReadValue(depth));
    }
    ++pos_;
    return d;
  }

  TDescValue ReadBinary() {
    ++pos_;
    TDescValue d = DescBinary({});
    int high = -1;
    // Blanks and line breaks may appear anywhere between digits, even between the two halves of a
    // byte.
    for (SkipBlanks(); Peek() != '}'; SkipBlanks()) {
      const int digit = HexDigitValue(Peek());
      if (digit < 0) Fail(AtEnd() ? "unterminated binary data" : "expected a hexadecimal digit in binary data");
      ++pos_;
      // The first digit of a byte is kept until its second arrives; "{4A}" gives the one byte
      // 0x4A.
      if (high < 0) {
        high = digit;
      } else {
        d.Bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit));
        high = -1;
      }
    }
    // A trailing half byte is refused rather than dropped.
    if (high >= 0) Fail("odd number of hexadecimal digits in binary data");
    ++pos_;
    return d;
  }

  TDescValue ReadCollection(int depth) {
    CheckDepth(depth);
    ++pos_;
    TDescValue d = DescCollection({});
    for (SkipBlanks(); Peek() != '>'; SkipBlanks()) {
      // Each item starts with the word "item" and an optional "[n]" index, and its body ends at
      // "end" like an object's.
      if (!SameText(ReadWord("item or '>'"), "item")) Fail("expected item or '>' in a collection");
      Spend();
      TDescCollectionItem item;
      SkipBlanks();
      if (Peek() == '[') {
        ++pos_;
        item.HasIndex = true;
        item.Index = ReadInteger("an item index");
        Expect(']');
      }
      ReadBody(item.Properties, nullptr, depth);
      d.Items.push_back(std::move(item));
    }
    ++pos_;
    return d;
  }

  // A view into the caller's text, which must stay alive while the reader works.
  std::string_view text_;
  TDescNodeBudget budget_;
  std::size_t pos_ = 0;
  // Counts from 1, as error messages show it.
  std::size_t line_ = 1;
};

// ---------------------------------------------------------------- writing

template <typename T>
std::string ShortestFloat(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string s(buffer, result.ptr);
  // to_chars gives the shortest text that reads back exactly, but 3.0 comes out as "3", which the
  // reader would take as an integer, so ".0" is added.
  if (s.find_first_of(".e") == std::string::npos) s += ".0";  // so it reads back as a float
  return s;
}

std::string CurrencyText(long double value) {
  const std::int64_t n = CurrencyScaled(value);
  // The magnitude is taken in unsigned arithmetic, so the most negative int64 is negated without
  // overflow.
  const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string fraction = std::to_string(magnitude % 10000);
  // The fraction has four decimal places and its trailing zeros are cut, keeping one: 12346 gives
  // "1.2346c", 10000 gives "1.0c", -5 gives "-0.0005c".
  fraction.insert(0, 4 - fraction.size(), '0');
  while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
  std::string text = n < 0 ? "-" : "";
  text += std::to_string(magnitude / 10000);
  text += '.';
  text += fraction;
  text += 'c';
  return text;
}

std::string FloatText(const TDescValue& v) {
  // Text cannot hold infinity or NaN, and the reader refuses them too, so writing fails at once.
  if (!std::isfinite(v.Float)) throw EWriteError("A description cannot store a float that is not a finite number");
  switch (v.FloatKind) {
    // The suffix letters match those ReadFloatSuffix reads, so each kind reads back as itself; the
    // value is cast to that kind's own precision first.
    case TDescFloatKind::dfkSingle: return ShortestFloat(static_cast<float>(v.Float)) + "s";
    case TDescFloatKind::dfkDouble: return ShortestFloat(static_cast<double>(v.Float)) + "r";
    case TDescFloatKind::dfkDate: return ShortestFloat(static_cast<double>(v.Float)) + "d";
    case TDescFloatKind::dfkCurrency: return CurrencyText(v.Float);
    case TDescFloatKind::dfkExtended: break;
  }
  // Extended floats have no suffix; the reader takes a float without one as extended.
  return ShortestFloat(v.Float);
}

// A string as atoms (a quoted character or a code), so that long strings break
// between characters and never inside a code or a doubled quote.
struct TAtom {
  bool Quoted;
  std::string Text;
};

// "#" and the code in decimal, zero-padded to at least minDigits.
std::string CodeText(unsigned code, std::size_t minDigits) {
  const std::string digits = std::to_string(code);
  std::string text(1, '#');
  if (digits.size() < minDigits) text.append(minDigits - digits.size(), '0');
  text += digits;
  return text;
}

void AppendAsciiAtom(std::vector<TAtom>& atoms, unsigned unit) {
  // A quote is written doubled inside quotes; control characters and bytes from 127 up become
  // codes: a tab gives #9.
  if (unit == '\'')
    atoms.push_back({true, "''"});
  else if (unit >= 32 && unit < 127)
    atoms.push_back({true, std::string(1, static_cast<char>(unit))});
  else
    atoms.push_back({false, CodeText(unit, 0)});
}

std::vector<TAtom> StringAtoms(const TDescValue& v) {
  std::vector<TAtom> atoms;
  const bool wide = v.Kind == TDescValueKind::dvkWideString;
  if (!wide) {
    for (char c : v.Text) AppendAsciiAtom(atoms, static_cast<unsigned char>(c));
    return atoms;
  }
  // A wide string is split into UTF-16 units; a character outside the basic plane becomes two
  // codes, which the reader joins again.
  for (char16_t unit : Utf8ToUtf16(v.Text)) {
    if (unit < 0x80) {
      AppendAsciiAtom(atoms, unit);
    } else {
      // é is written "#0233": the four digits make the reader treat it as wide, unlike "#233", the
      // narrow byte 233.
      atoms.push_back({false, CodeText(unit, 4)});  // four digits mark a wide string
    }
  }
  return atoms;
}

std::string RenderAtoms(std::vector<TAtom>::const_iterator first, std::vector<TAtom>::const_iterator last) {
  std::string s;
  bool open = false;
  for (auto it = first; it != last; ++it) {
    // A quote opens or closes only where quoted atoms and codes alternate: atoms a, #13, b give
    // 'a'#13'b'.
    if (it->Quoted != open) {
      s += '\'';
      open = it->Quoted;
    }
    s += it->Text;
  }
  if (open) s += '\'';
  return s;
}

class TTextWriter {
public:
  std::string Take() { return std::move(out_); }

  void WriteObject(const TDescObject& object, int level) {
    // Counts objects, lists and collections together, as the reader does, so the root is at depth
    // 1.
    const TNesting nesting(depth_);
    Indent(level);
    WriteHeader(object);
    out_ += '\n';
    WriteProperties(object.Properties, level + 1);
    for (const TDescObject& child : object.Children) WriteObject(child, level + 1);
    Indent(level);
    out_ += "end\n";
  }

private:
  // Objects, lists and collections count together, as the readers count them.
  class TNesting {
  public:
    explicit TNesting(int& depth) : depth_(depth) {
      // The constructor undoes its own increment before throwing, since the destructor does not
      // run for an object whose construction failed.
      if (++depth_ > kMaxDescriptionDepth) {
        --depth_;
        throw EWriteError("Description nested too deeply to store");
      }
    }
    ~TNesting() { --depth_; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

  private:
    int& depth_;
  };

  static const std::string& Name(const std::string& name, const char* what) {
    // A name the reader would refuse fails while writing, so no unreadable text is produced.
    if (!IsDescIdentifier(name)) throw EWriteError(std::string("Not a valid ") + what + ": '" + name + "'");
    return name;
  }

  void Indent(int level) { out_.append(static_cast<std::size_t>(level) * 2, ' '); }

  void WriteHeader(const TDescObject& object) {
    const bool inherited = object.Flags.Contains(TFilerFlag::ffInherited);
    const bool isInline = object.Flags.Contains(TFilerFlag::ffInline);
    // Each pair of flags has its own header keyword, as ReadHeaderKeywords expects.
    out_ += inherited && isInline ? "inherited inline " : inherited ? "inherited " : isInline ? "inline " : "object ";
    // An empty name gives the one-word header, which the reader takes as the class of an unnamed
    // object.
    if (!object.Name.empty()) out_ += Name(object.Name, "object name") + ": ";
    out_ += Name(object.ClassName, "class name");
    if (object.Flags.Contains(TFilerFlag::ffChildPos)) out_ += " [" + std::to_string(object.Position) + "]";
  }

  void WriteProperties(const std::vector<TDescProperty>& properties, int level) {
    for (const TDescProperty& p : properties) {
      Indent(level);
      out_ += Name(p.Name, "property name") + " = ";
      // Continuation lines of a value are indented one level deeper than its property.
      WriteValue(p.Value(), level + 1);
      out_ += '\n';
    }
  }

  // Writes from the current column; lines the value continues on are at level.
  void WriteValue(const TDescValue& v, int level) {
    switch (v.Kind) {
      case TDescValueKind::dvkNil: out_ += "nil"; return;
      case TDescValueKind::dvkFalse: out_ += "False"; return;
      case TDescValueKind::dvkTrue: out_ += "True"; return;
      case TDescValueKind::dvkInteger: out_ += std::to_string(v.Int); return;
      case TDescValueKind::dvkFloat: out_ += FloatText(v); return;
      case TDescValueKind::dvkIdent: out_ += Name(v.Text, "identifier"); return;
      case TDescValueKind::dvkString:
      case TDescValueKind::dvkWideString: return WriteString(v, level);
      case TDescValueKind::dvkSet: return WriteSet(v);
      case TDescValueKind::dvkBinary: return WriteBinary(v.Bytes, level);
      case TDescValueKind::dvkList: return WriteList(v.List, level);
      case TDescValueKind::dvkCollection: return WriteCollection(v.Items, level);
    }
  }

  void WriteString(const TDescValue& v, int level) {
    const std::vector<TAtom> atoms = StringAtoms(v);
    // An empty string has no atoms, so it is written as "''".
    if (atoms.empty()) {
      out_ += "''";
      return;
    }
    // A string of 130 atoms is written as pieces of 64, 64 and 2 atoms, joined by " +" with line
    // breaks.
    for (std::size_t at = 0; at < atoms.size(); at += kPieceAtoms) {
      if (at > 0) {
        out_ += " +\n";
        Indent(level);
      }
      const auto first = atoms.begin() + static_cast<std::ptrdiff_t>(at);
      out_ += RenderAtoms(first, first + static_cast<std::ptrdiff_t>(std::min(kPieceAtoms, atoms.size() - at)));
    }
  }

  void WriteSet(const TDescValue& v) {
    out_ += '[';
    for (std::size_t i = 0; i < v.SetItems.size(); ++i) {
      if (i > 0) out_ += ", ";
      out_ += Name(v.SetItems[i], "set member");
    }
    out_ += ']';
  }

  void WriteBinary(const std::vector<std::uint8_t>& bytes, int level) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out_ += '{';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // The line break comes before each group of 32 bytes, the first group included, so data
      // starts on the line after '{'; no bytes give "{}".
      if (i % kBinaryLineBytes == 0) {
        out_ += '\n';
        Indent(level);
      }
      out_ += kHex[bytes[i] >> 4];
      out_ += kHex[bytes[i] & 15];
    }
    out_ += '}';
  }

  void WriteList(const std::vector<TDescValue>& items, int level) {
    // A list counts one nesting level, as ReadValue counts one with depth + 1.
    const TNesting nesting(depth_);
    out_ += '(';
    for (const TDescValue& item : items) {
      // Each item sits on its own line; an empty list is written as "()".
      out_ += '\n';
      Indent(level);
      WriteValue(item, level + 1);
    }
    out_ += ')';
  }

  void WriteCollection(const std::vector<TDescCollectionItem>& items, int level) {
    const TNesting nesting(depth_);
    out_ += '<';
    for (const TDescCollectionItem& item : items) {
      out_ += '\n';
      Indent(level);
      out_ += "item";
      // The index is written only when the item has one, as the reader sets HasIndex only for
      // "[n]".
      if (item.HasIndex) out_ += " [" + std::to_string(item.Index) + "]";
      out_ += '\n';
      // Properties go one level deeper than "item" and its "end".
      WriteProperties(item.Properties, level + 1);
      Indent(level);
      out_ += "end";
    }
    out_ += '>';
  }

  std::string out_;
  int depth_ = 0;
};

}  // namespace

TDescObject ReadTextDescription(std::string_view text) {
  // The reader is built over the caller's text and used only inside this call, while the text
  // still exists.
  return ReadWithinMemory([&] { return TTextReader(text).ReadRoot(); });
}

std::string WriteTextDescription(const TDescObject& root) {
  TTextWriter writer;
  // The root is written at indent level 0 and its children one level deeper each.
  writer.WriteObject(root, 0);
  return writer.Take();
}

}  // namespace kestrune
