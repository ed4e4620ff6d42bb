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
// Whether key (any case for letters) is the caption's mnemonic.
bool IsAccel(char key, std::string_view caption);
// The caption as shown: "&&" as "&", mnemonic ampersands removed.
std::string StripHotkey(std::string_view caption);

// The part before the first '|' (the whole hint when it has none).
std::string GetShortHint(std::string_view hint);
// The part after the first '|' (the whole hint when it has none).
std::string GetLongHint(std::string_view hint);

}  // namespace kestrune
