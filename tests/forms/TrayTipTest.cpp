// The notification icon's tip: 63 bytes at most, whole characters only.
#include <gtest/gtest.h>

#include <string>

#include "forms/TrayTip.h"

namespace kestrune {
namespace {

// No byte counts as a lead, so every byte is a whole character.
bool SingleByte(unsigned char) { return false; }
// Lead bytes of a double-byte code page: 0x81..0x9F and 0xE0..0xFC.
bool DoubleByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

TEST(TrayTipTest, CutsToSixtyThreeBytesOfWholeCharacters) {
  struct TCase {
    const char* name;
    std::string text;
    TLeadByteTest lead;
    std::string expected;
  };
  // 0x82 falls in DoubleByte's lead range, so this pair is one two-byte character, and 32 of them
  // make 64 bytes.
  const std::string pair = "\x82\xA0";
  std::string pairs32;
  for (int i = 0; i < 32; ++i) pairs32 += pair;
  // After "k", 31 pairs end exactly at byte 63. With no "k", a 32nd pair would need bytes 63 and
  // 64, so only 31 pairs (62 bytes) remain.
  const TCase cases[] = {
      {"short", "Kestrune 2.1", SingleByte, "Kestrune 2.1"},
      {"exactly 63", std::string(63, 'k'), SingleByte, std::string(63, 'k')},
      {"64 single bytes", std::string(64, 'k'), SingleByte, std::string(63, 'k')},
      {"a pair would straddle byte 63", "k" + pairs32, DoubleByte, "k" + pairs32.substr(0, 62)},
      {"pairs only: 31 of them", pairs32, DoubleByte, pairs32.substr(0, 62)},
      {"a lead byte without its second byte", "ab\x82", DoubleByte, "ab"},
      {"no test: bytes", std::string(70, 'z'), nullptr, std::string(63, 'z')},
      {"empty", "", DoubleByte, ""},
  };
  for (const TCase& c : cases) {
    const std::string tip = CutTrayTip(c.text, c.lead);
    EXPECT_EQ(tip, c.expected) << c.name;
    // This is checked for every case, not only where the expected text already shows it.
    EXPECT_LE(tip.size(), kTrayTipBytes) << c.name;
  }
}

}  // namespace
}  // namespace kestrune
