#pragma once
// Text helpers shared by the whole framework. Names (sections, keys, classes,
// images) compare ignoring ASCII letter case only: the stored data is 8-bit
// text whose meaning must not depend on the machine's locale.
//
// The framework's wide string is std::u16string (UTF-16 code units), the same
// on every platform, so wide text crosses into the Windows layer unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/Set.h"

namespace kestrune {

constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive (ASCII) ordering: negative, zero or positive.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// Byte-wise ordering: negative, zero or positive.
int CompareStr(std::string_view a, std::string_view b);

// Hash and equality of names ignoring ASCII case, for maps keyed by name.
// Both are transparent: a lookup by string_view allocates nothing.
struct TTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept;
};
struct TTextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return SameText(a, b); }
};
template <typename V>
using TTextMap = std::unordered_map<std::string, V, TTextHash, TTextEqual>;

std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

// Strip every character up to and including the space (codes 0..32), so
// control characters and stray line ends go too.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string_view TrimView(std::string_view s);

// Calls f(line) for each line of text (8-bit or UTF-16). Lines end at CR LF,
// LF or CR; a final line end adds no empty line.
namespace detail {
template <typename Char, typename F>
void ForEachLineOf(std::basic_string_view<Char> text, F&& f) {
  // The next CR and the next LF are each found by a single-character scan
  // and kept until passed, so every character is looked at at most twice
  // (a search for any of a set tests each character against the set one
  // call at a time, several times slower).
  constexpr std::size_t npos = std::basic_string_view<Char>::npos;
  std::size_t nextCr = text.find(Char('\r'));
  std::size_t nextLf = text.find(Char('\n'));
  std::size_t start = 0;
  while (start < text.size()) {
    if (nextCr < start) nextCr = text.find(Char('\r'), start);
    if (nextLf < start) nextLf = text.find(Char('\n'), start);
    const std::size_t end = std::min(nextCr, nextLf);
    if (end == npos) {
      f(text.substr(start));
      return;
    }
    f(text.substr(start, end - start));
    start = end + (text[end] == Char('\r') && end + 1 < text.size() && text[end + 1] == Char('\n') ? 2 : 1);
  }
}
}  // namespace detail

template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  detail::ForEachLineOf(text, f);
}

template <typename F>
void ForEachLine(std::u16string_view text, F&& f) {
  detail::ForEachLineOf(text, f);
}

enum class TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = TSet<TReplaceFlag>;

// An empty pattern matches nothing: the text comes back unchanged.
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags);

// Position of sub in s ignoring ASCII case, or npos.
std::size_t FindText(std::string_view s, std::string_view sub, std::size_t from = 0);

std::string IntToStr(std::int64_t value);
// Upper-case hexadecimal, zero-padded to at least digits characters.
std::string IntToHex(std::uint64_t value, int digits);

// Integers as people and stored files write them: optional leading blanks,
// an optional sign, then decimal digits or hexadecimal after "$" or "0x".
// Anything else, or a value outside the 32-bit (64-bit) range, is bad text.
int StrToInt(std::string_view s);          // throws EConvertError
int StrToIntDef(std::string_view s, int defaultValue);
bool TryStrToInt(std::string_view s, int& value);
std::int64_t StrToInt64(std::string_view s);  // throws EConvertError
bool TryStrToInt64(std::string_view s, std::int64_t& value);

// Paths: both "\" and "/" separate folders (stored paths come from Windows,
// tests also run on other systems); a new delimiter is the platform's own.
#if defined(_WIN32)
inline constexpr char PathDelim = '\\';
#else
inline constexpr char PathDelim = '/';
#endif
constexpr bool IsPathDelimiter(char c) { return c == '\\' || c == '/'; }

std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// Everything up to and including the last delimiter (or drive colon).
std::string ExtractFilePath(std::string_view fileName);
std::string ExtractFileName(std::string_view fileName);
// The extension with its dot, or empty.
std::string ExtractFileExt(std::string_view fileName);
// Replaces the extension (the last dot of the name part on) or appends one.
std::string ChangeFileExt(std::string_view fileName, std::string_view extension);

// Invalid or truncated sequences and lone surrogates become U+FFFD, so any
// bytes convert and the result is always well formed.
std::u16string Utf8ToUtf16(std::string_view s);
// One code point (at most 0x10FFFF) as one or two UTF-16 units.
void AppendUtf16(std::u16string& out, char32_t cp);
std::string Utf16ToUtf8(std::u16string_view s);

// 8-bit text in the Western Windows code page (1252), the code page of the
// stored themes and skins. Its five unassigned bytes map to the control
// characters of the same value, so every byte converts and comes back;
// characters the code page lacks become "?".
std::u16string AnsiToUtf16(std::string_view s);
std::string Utf16ToAnsi(std::u16string_view s);

}  // namespace kestrune
