/*
 * Walks the text one character at a time, a lead byte counting two, and stops before 63 bytes
 * would be exceeded.
 */
#include "forms/TrayTip.h"

namespace kestrune {

std::string CutTrayTip(std::string_view ansi, TLeadByteTest isLeadByte) {
  std::size_t end = 0;
  while (end < ansi.size()) {
    const std::size_t length = isLeadByte && isLeadByte(static_cast<unsigned char>(ansi[end])) ? 2 : 1;
    if (end + length > ansi.size() || end + length > kTrayTipBytes) break;
    end += length;
  }
  return std::string(ansi.substr(0, end));
}

}  // namespace kestrune
