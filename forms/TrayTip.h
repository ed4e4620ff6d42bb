#pragma once
// The tip of the notification icon: the platform's first icon record holds
// 64 bytes of ANSI text with its terminating zero, so the text converted to
// the ANSI code page is cut to 63 bytes, never through a double-byte
// character.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrune {

inline constexpr std::size_t kTrayTipBytes = 63;

// Whether a byte starts a double-byte character in the code page in force.
using TLeadByteTest = bool (*)(unsigned char byte);

// The longest run of whole characters from the start of ansi that fits in
// kTrayTipBytes (a lead byte without its second byte is dropped).
std::string CutTrayTip(std::string_view ansi, TLeadByteTest isLeadByte);

}  // namespace kestrune
