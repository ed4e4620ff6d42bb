#include "framework/core/ControlText.h"

#include "framework/core/StrUtils.h"

namespace kestrune {

char MnemonicChar(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    ++i;  // "&&" stands for one ampersand
  }
  return 0;
}

bool IsAccel(char key, std::string_view caption) {
  char mnemonic = MnemonicChar(caption);
  return mnemonic != 0 && key != 0 && AsciiUpper(mnemonic) == AsciiUpper(key);
}

std::string StripHotkey(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    else if (caption[i] == '&') continue;
    shown.push_back(caption[i]);
  }
  return shown;
}

std::string GetShortHint(std::string_view hint) {
  std::size_t bar = hint.find('|');
  return std::string(bar == std::string_view::npos ? hint : hint.substr(0, bar));
}

std::string GetLongHint(std::string_view hint) {
  std::size_t bar = hint.find('|');
  return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

}  // namespace kestrune
