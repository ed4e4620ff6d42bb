#pragma once
// What the texts of controls mean beyond their letters: the mnemonic of a
// caption ("&Open": Alt+O, "&&" a plain ampersand) and the two parts of a hint
// ("short|long": the short part in the hint window, the long one in the
// application's hint).
#include <string>
#include <string_view>

namespace kestrune {

// The character after the caption's mnemonic ampersand, or 0 when it has none.
char MnemonicChar(std::string_view caption);
char16_t MnemonicChar(std::u16string_view caption);
// Whether key, a character message's UTF-16 unit, is the caption's mnemonic
// (any case for the letters of the Latin-1 range).
bool IsAccel(char16_t key, std::u16string_view caption);
// The same for an 8-bit caption in the code page.
bool IsAccel(char16_t key, std::string_view caption);
// The caption as shown: "&&" as "&", mnemonic ampersands removed.
std::string StripHotkey(std::string_view caption);

// The part before the first '|' (the whole hint when it has none).
std::string GetShortHint(std::string_view hint);
// The part after the first '|' (the whole hint when it has none).
std::string GetLongHint(std::string_view hint);

}  // namespace kestrune
