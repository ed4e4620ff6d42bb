/*
 * String helpers: ASCII-only case-insensitive comparison, search and hashing, trimming, pattern
 * replacement, integer formatting and parsing, file-name splitting, and conversion between UTF-8,
 * UTF-16 and code page 1252. Case folding touches only ASCII letters, so bytes above 127 always
 * compare as they are. The Try parsers report failure through a bool, and the others throw
 * EConvertError.
 */
#include "framework/core/StrUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "framework/core/Exceptions.h"

namespace kestrune {

// Upper-cased bytes are compared as unsigned, so bytes above 127 sort after ASCII. A proper prefix
// sorts first, so "ab" against "ABC" gives -1.
int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Names mostly match byte for byte; case folding only where they differ.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// Reduces compare's sign to -1, 0 or 1.
int CompareStr(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {
// Eight bytes with every ASCII capital turned to lower case; other bytes,
// those above 127 too, unchanged.
std::uint64_t LowerCaseWord(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  // Clearing each byte's top bit first keeps the additions below from carrying into the next byte.
  const std::uint64_t low7 = w & ~kHigh;
  // Adding 0x80 - 'A' sets a byte's top bit exactly when its low seven bits are at least 'A',
  // since 0x41 + 0x3F = 0x80.
  const std::uint64_t atLeastA = low7 + kOnes * (0x80 - 'A');
  // Here the top bit is set for bytes above 'Z': 'Z' + 0x25 = 0x7F, while '[' + 0x25 = 0x80.
  const std::uint64_t aboveZ = low7 + kOnes * (0x80 - 'Z' - 1);
  // A capital is at least 'A', not above 'Z', and had its top bit clear in w. For 'Q' (0x51),
  // atLeastA holds 0x90 and aboveZ holds 0x76, so the flag survives.
  const std::uint64_t capitals = atLeastA & ~aboveZ & ~w & kHigh;
  // Shifting the 0x80 flag down two places gives 0x20, the gap between a capital and its lower
  // case: 0x51 | 0x20 = 0x71, which is 'q'.
  return w | (capitals >> 2);
}
}  // namespace

std::size_t TTextHash::operator()(std::string_view s) const noexcept {
  // Eight lower-cased bytes at a time (names are hashed on every look-up).
  std::uint64_t h = 14695981039346656037ull ^ s.size();
  std::size_t i = 0;
  for (;; i += 8) {
    std::uint64_t word = 0;
    // The last word may hold fewer than eight bytes, and the rest stay zero. An empty string still
    // runs once with a zero word.
    const std::size_t n = std::min<std::size_t>(8, s.size() - i);
    if (n > 0) std::memcpy(&word, s.data() + i, n);
    h = (h ^ LowerCaseWord(word)) * 1099511628211ull;
    // Folding the high bits down spreads the multiplication before the next word is mixed in.
    h ^= h >> 29;
    if (i + 8 >= s.size()) break;
  }
  return static_cast<std::size_t>(h ^ (h >> 32));
}

std::string UpperCase(std::string_view s) {
  std::string result(s);
  std::transform(result.begin(), result.end(), result.begin(), AsciiUpper);
  return result;
}

std::string LowerCase(std::string_view s) {
  std::string result(s);
  std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
  return result;
}

namespace {
// Every byte up to space counts as blank, so tabs, line breaks and other control bytes are
// trimmed, but bytes above 127 are not.
constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string_view TrimView(std::string_view s) {
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && IsBlank(s[first])) ++first;
  while (last > first && IsBlank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string TrimLeft(std::string_view s) {
  std::size_t first = 0;
  while (first < s.size() && IsBlank(s[first])) ++first;
  return std::string(s.substr(first));
}

std::string TrimRight(std::string_view s) {
  std::size_t last = s.size();
  while (last > 0 && IsBlank(s[last - 1])) --last;
  return std::string(s.substr(0, last));
}

// Returns npos for an empty pattern, a start past the end, or too little room left. "abc" searched
// for "BC" from 0 gives 1.
std::size_t FindText(std::string_view s, std::string_view sub, std::size_t from) {
  if (sub.empty() || from > s.size() || s.size() - from < sub.size()) return std::string_view::npos;
  const auto equal = [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); };
  const auto it = std::search(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(), sub.begin(), sub.end(), equal);
  return it == s.end() ? std::string_view::npos : static_cast<std::size_t>(it - s.begin());
}

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags) {
  // An empty pattern would match at every position, so the text is returned unchanged.
  if (oldPattern.empty()) return std::string(s);
  const bool ignoreCase = flags.Contains(TReplaceFlag::rfIgnoreCase);
  const bool all = flags.Contains(TReplaceFlag::rfReplaceAll);
  std::string result;
  result.reserve(s.size());
  std::size_t from = 0;
  // Each search starts after the previous match, so inserted text is never searched again. "aaa"
  // with "aa" replaced by "b" and rfReplaceAll gives "ba".
  while (from <= s.size()) {
    const std::size_t at = ignoreCase ? FindText(s, oldPattern, from) : s.find(oldPattern, from);
    if (at == std::string_view::npos) break;
    result.append(s.substr(from, at - from)).append(newPattern);
    from = at + oldPattern.size();
    if (!all) break;
  }
  result.append(s.substr(std::min(from, s.size())));
  return result;
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

// Digits are produced lowest first and then reversed. The digits argument pads with zeros but
// never truncates, so 255 gives "00FF" with 4 digits and "FF" with 1, and zero gives "0".
std::string IntToHex(std::uint64_t value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  do {
    result.push_back(kHex[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  while (static_cast<int>(result.size()) < digits) result.push_back('0');
  std::reverse(result.begin(), result.end());
  return result;
}

namespace {
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 exceeds every base, so any non-digit makes ParseInteger fail.
  return 99;
}

// Accumulates the magnitude in unsigned 64 bits and refuses a digit that
// would take it past the limit, so no input can overflow.
bool ParseInteger(std::string_view s, std::uint64_t positiveLimit, std::int64_t& value) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  unsigned base = 10;
  // A hex prefix, "$" or "0x", comes after the sign, so "-$1F" gives -31.
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Input with nothing after the sign or prefix is rejected, the empty string included.
  if (i == s.size()) return false;
  // A negative value may reach one more, so 2147483648 is accepted for int only with a minus sign.
  const std::uint64_t limit = negative ? positiveLimit + 1 : positiveLimit;
  std::uint64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    const int digit = DigitValue(s[i]);
    if (digit >= static_cast<int>(base)) return false;
    // Checks that magnitude * base + digit stays within the limit before computing it. With limit
    // 2147483647, magnitude 214748364 followed by 8 fails, because (2147483647 - 8) / 10 =
    // 214748363, while 7 passes.
    if (magnitude > (limit - static_cast<unsigned>(digit)) / base) return false;
    magnitude = magnitude * base + static_cast<unsigned>(digit);
  }
  // -limit-1 is representable; build it without overflowing.
  value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  return true;
}

[[noreturn]] void ThrowNotAnInteger(std::string_view s) {
  throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
}
}  // namespace

bool TryStrToInt64(std::string_view s, std::int64_t& value) {
  return ParseInteger(s, std::numeric_limits<std::int64_t>::max(), value);
}

bool TryStrToInt(std::string_view s, int& value) {
  std::int64_t wide = 0;
  if (!ParseInteger(s, std::numeric_limits<int>::max(), wide)) return false;
  // ParseInteger already kept the value within int's range, so the narrowing keeps it.
  value = static_cast<int>(wide);
  return true;
}

int StrToInt(std::string_view s) {
  int value = 0;
  if (!TryStrToInt(s, value)) ThrowNotAnInteger(s);
  return value;
}

int StrToIntDef(std::string_view s, int defaultValue) {
  int value = 0;
  return TryStrToInt(s, value) ? value : defaultValue;
}

std::int64_t StrToInt64(std::string_view s) {
  std::int64_t value = 0;
  if (!TryStrToInt64(s, value)) ThrowNotAnInteger(s);
  return value;
}

namespace {
// Index just past the folder part: after the last delimiter or drive colon.
std::size_t NameStart(std::string_view fileName) {
  const std::size_t at = fileName.find_last_of("\\/:");
  return at == std::string_view::npos ? 0 : at + 1;
}

// Index of the extension's dot within the name part, or the end.
std::size_t ExtensionStart(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  // A dot in a folder is not an extension: in "a.b\c" the dot lies before the name start 4, so the
  // extension is empty.
  return dot == std::string_view::npos || dot < NameStart(fileName) ? fileName.size() : dot;
}
}  // namespace

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string result(path);
  // An empty path becomes a lone delimiter.
  if (result.empty() || !IsPathDelimiter(result.back())) result.push_back(PathDelim);
  return result;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
  // Removes at most one trailing delimiter.
  if (!path.empty() && IsPathDelimiter(path.back())) path.remove_suffix(1);
  return std::string(path);
}

// The folder part keeps its trailing delimiter or colon, so "C:\dir\f.txt" gives "C:\dir\".
std::string ExtractFilePath(std::string_view fileName) { return std::string(fileName.substr(0, NameStart(fileName))); }

std::string ExtractFileName(std::string_view fileName) { return std::string(fileName.substr(NameStart(fileName))); }

std::string ExtractFileExt(std::string_view fileName) {
  return std::string(fileName.substr(ExtensionStart(fileName)));
}

std::string ChangeFileExt(std::string_view fileName, std::string_view extension) {
  std::string result(fileName.substr(0, ExtensionStart(fileName)));
  result.append(extension);
  return result;
}

// A code point above U+FFFF becomes a surrogate pair: U+1F600 minus 0x10000 is 0xF600, which gives
// 0xD83D and 0xDE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

namespace {
constexpr char16_t kReplacement = 0xFFFD;

// Writes one to four bytes, chosen by the code point's range.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// One code point from s at i; on a bad sequence consumes its longest valid
// prefix (at least one byte) and yields the replacement character.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t cp = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // Lead bytes 0xC0 and 0xC1 could only start overlong forms, so they reach the replacement branch
  // together with stray continuation bytes and 0xF5 and above.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    // Running out of input, or meeting a byte out of range, stops before that byte, so the next
    // call starts decoding there.
    if (i >= s.size()) return kReplacement;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return kReplacement;
    cp = (cp << 6) | (c & 0x3F);
    ++i;
  }
  return cp;
}
}  // namespace

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  // DecodeUtf8 always advances i by at least one byte, so the loop ends.
  for (std::size_t i = 0; i < s.size();) AppendUtf16(out, DecodeUtf8(s, i));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t unit = s[i];
    char32_t cp = unit;
    // A high surrogate followed by a low one combines into one code point. A lone surrogate of
    // either kind becomes U+FFFD.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (s[++i] - 0xDC00);
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

namespace {
// Bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ToCp1252(char16_t c) {
  // Bytes below 0x80 and from 0xA0 to 0xFF keep their code. Other characters are looked up in the
  // 0x80..0x9F table, and anything not found becomes '?'.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}
}  // namespace

std::u16string AnsiToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    // Only bytes 0x80..0x9F go through the table; every other byte is its own code unit.
    out.push_back(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : static_cast<char16_t>(b));
  }
  return out;
}

std::string Utf16ToAnsi(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    out.push_back(ToCp1252(s[i]));
    // A surrogate pair is one character: one "?".
    if (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
  }
  return out;
}

}  // namespace kestrune
