#pragma once
// UTF-16 text and the platform's wide calls. The framework's windows are
// Unicode windows: their text, and the text of their messages, is UTF-16
// whatever the code page, so that no character is lost on the way.
#include <windows.h>

#include <string>
#include <string_view>

namespace kestrune {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the platform's wide characters are UTF-16 units");

// The units of text for a wide call. The result is null-terminated when text
// views a whole std::u16string.
inline const wchar_t* WideChars(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }
inline wchar_t* WideChars(std::u16string& text) { return reinterpret_cast<wchar_t*>(text.data()); }

// The window's text (empty for a window that does not exist).
std::u16string WindowText(HWND window);
// The name of the window's class (class names are plain ASCII).
std::string WindowClassName(HWND window);

}  // namespace kestrune
