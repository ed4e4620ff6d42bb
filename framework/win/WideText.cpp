#include "framework/win/WideText.h"

#include <algorithm>

#include "framework/core/StrUtils.h"

namespace kestrune {

std::u16string WindowText(HWND window) {
  const int length = std::max(::GetWindowTextLengthW(window), 0);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const int copied = ::GetWindowTextW(window, WideChars(text), length + 1);
  // The text may have become shorter between the two calls.
  text.resize(static_cast<std::size_t>(std::clamp(copied, 0, length)));
  return text;
}

std::string WindowClassName(HWND window) {
  // A class name has at most 256 characters.
  std::u16string name(257, u'\0');
  const int length = ::GetClassNameW(window, WideChars(name), static_cast<int>(name.size()));
  name.resize(static_cast<std::size_t>(std::clamp(length, 0, 256)));
  return Utf16ToAnsi(name);
}

}  // namespace kestrune
