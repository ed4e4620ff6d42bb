// A theme font becomes the platform font a canvas draws with, and back.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "engine/win/ThemeFontConvert.h"

namespace kestrune {
namespace {

// Reads back the LOGFONTA the font's handle describes; GetObjectA returns the number of bytes it
// wrote, so any count other than the record's size fails the test, and lf then stays zero-filled.
LOGFONTA LogFontOf(TFont& font) {
  LOGFONTA lf{};
  EXPECT_EQ(::GetObjectA(font.Handle(), sizeof lf, &lf), static_cast<int>(sizeof lf));
  return lf;
}

TEST(ThemeFontConvert, ThemeFontOntoAPlatformFont) {
  struct TCase {
    const char* Name;
    int Size;
    TFontCharset Charset;
    TColor Color;
    TFontStyles Style;
    TFontPitch Pitch;
  };
  // Across the three cases each pitch, each of the four style flags, a zero and two non-zero
  // charsets, a system colour and a plain RGB value each appear at least once.
  const TCase cases[] = {
      {"Tahoma", 10, 1, clWhite, {TFontStyle::fsBold}, TFontPitch::fpDefault},
      {"Courier New", 8, 0, clBtnShadow, {TFontStyle::fsItalic, TFontStyle::fsUnderline}, TFontPitch::fpFixed},
      {"Arial", 14, 238, 0x00123456, {TFontStyle::fsStrikeOut}, TFontPitch::fpVariable},
  };
  for (const TCase& c : cases) {
    TteFont theme;
    theme.SetName(c.Name);
    theme.SetSize(c.Size);
    theme.SetCharset(c.Charset);
    theme.SetColor(c.Color);
    theme.SetStyle(c.Style);
    theme.SetPitch(c.Pitch);

    TFont font;
    AssignThemeFont(font, theme);
    EXPECT_EQ(font.Name(), c.Name);
    EXPECT_EQ(font.Size(), c.Size);
    EXPECT_EQ(font.Color(), c.Color);
    EXPECT_EQ(font.Style(), c.Style);
    EXPECT_EQ(font.Pitch(), c.Pitch);
    const LOGFONTA lf = LogFontOf(font);
    EXPECT_EQ(std::string(lf.lfFaceName), c.Name);
    // A negative lfHeight asks for character height rather than cell height; at 96 pixels per
    // inch, size 10 gives MulDiv(10, 96, 72) = 13.33, rounded to 13, so lfHeight must be -13.
    EXPECT_EQ(lf.lfHeight, -::MulDiv(c.Size, font.PixelsPerInch(), 72));
    // Bold is the only style that changes the weight, so every other case must come out at
    // FW_NORMAL.
    EXPECT_EQ(lf.lfWeight, c.Style.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(lf.lfItalic != 0, c.Style.Contains(TFontStyle::fsItalic));
    EXPECT_EQ(lf.lfUnderline != 0, c.Style.Contains(TFontStyle::fsUnderline));
    EXPECT_EQ(lf.lfStrikeOut != 0, c.Style.Contains(TFontStyle::fsStrikeOut));
    EXPECT_EQ(lf.lfCharSet, c.Charset);

    // Converting the platform font back must give a theme font equal to the one the case started
    // from, so no property is lost either way.
    TteFont back;
    AssignThemeFont(back, font);
    EXPECT_TRUE(back == theme) << c.Name;
  }
}

}  // namespace
}  // namespace kestrune
