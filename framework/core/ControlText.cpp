/*
 * Reads the meaning out of control texts. FindMnemonic scans a caption of either character width
 * for its first single ampersand. IsAccel compares that mnemonic with a key, folding Latin-1 case,
 * and converts 8-bit captions to UTF-16 first. StripHotkey builds the caption as displayed, and
 * the two hint functions split the hint at its first bar.
 */
#include "framework/core/ControlText.h"

#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

template <typename Char>
Char FindMnemonic(std::basic_string_view<Char> caption) {
  // The loop stops one unit before the end, so a trailing lone '&' gives no mnemonic: "Save&"
  // yields 0.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != Char('&')) continue;
    if (caption[i + 1] != Char('&')) return caption[i + 1];
    // Skipping the second ampersand keeps it from starting a mnemonic: "&&O" yields 0, while
    // "&&&b" yields 'b'.
    ++i;  // "&&" stands for one ampersand
  }
  return 0;
}

// Upper case of the Latin-1 letters; any other unit stays as it is.
constexpr char16_t Latin1Upper(char16_t c) {
  // Units 0xE0 to 0xFE, except 0xF7, shift down by 0x20 just as a to z do, so 0xE9 becomes 0xC9.
  const bool lower = (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
  return lower ? static_cast<char16_t>(c - 0x20) : c;
}

}  // namespace

char MnemonicChar(std::string_view caption) { return FindMnemonic(caption); }
char16_t MnemonicChar(std::u16string_view caption) { return FindMnemonic(caption); }

bool IsAccel(char16_t key, std::u16string_view caption) {
  const char16_t mnemonic = MnemonicChar(caption);
  // A caption without a mnemonic never matches, not even a zero key; for "&Open", both 'o' and 'O'
  // match.
  return mnemonic != 0 && key != 0 && Latin1Upper(mnemonic) == Latin1Upper(key);
}

// The 8-bit caption is converted first, so that the mnemonic is compared in the same UTF-16 units
// as the key.
bool IsAccel(char16_t key, std::string_view caption) { return IsAccel(key, std::u16string_view(AnsiToUtf16(caption))); }

std::string StripHotkey(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // An ampersand with a following character is dropped and that character is kept as it is, so
    // "&&" keeps one '&' and "&Open" gives "Open"; a trailing lone '&' is dropped.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    else if (caption[i] == '&') continue;
    shown.push_back(caption[i]);
  }
  return shown;
}

std::string GetShortHint(std::string_view hint) {
  std::size_t bar = hint.find('|');
  // For "Open|Opens a file" this is "Open"; for "a|b|c" it is "a".
  return std::string(bar == std::string_view::npos ? hint : hint.substr(0, bar));
}

std::string GetLongHint(std::string_view hint) {
  std::size_t bar = hint.find('|');
  // For "a|b|c" this is "b|c", because only the first bar splits.
  return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

}  // namespace kestrune
