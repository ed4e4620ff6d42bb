/*
 * Tests the 66-font theme set and the text form of a single font. A recording theme stands in for
 * the owner that fits fonts to named objects, and TFontSpec builds and compares fonts from tables
 * of attributes. The tests cover names and defaults, GetFont's choice between the set's own font
 * and one shared scratch font, parsing and writing of font text, colour shifts that resolve system
 * colours even at zero, and the stream round trip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"
#include "framework/core/SysColors.h"
#include "tests/support/ScopedSysColors.h"

namespace kestrune {
namespace {

// A theme as the font set sees it: records each AssignFont and makes the
// font it fits underlined and 1 point larger.
class TRecordingTheme : public TteThemeSetOwner {
public:
  // Records the call, then marks the font so tests can see it was fitted: one point larger and
  // underlined on top of its current style.
  void AssignFont(TteFont& Target, int FontIndex, const std::string& ObjectName) override {
    Calls.push_back(std::to_string(FontIndex) + " " + ObjectName);
    Target.SetStyle(Target.Style() + TFontStyle::fsUnderline);
    Target.SetSize(Target.Size() + 1);
  }
  std::vector<std::string> Calls;
};

// The attributes of a font, for tables.
struct TFontSpec {
  std::string Name;
  int Size;
  TColor Color;
  TFontStyles Style;
  TFontCharset Charset = 1;

  void ApplyTo(TteFont& font) const {
    font.SetName(Name);
    font.SetSize(Size);
    font.SetColor(Color);
    font.SetStyle(Style);
    font.SetCharset(Charset);
  }
  // Builds a second font from the same spec and uses TteFont's equality, so every attribute
  // ApplyTo sets is compared.
  bool Matches(const TteFont& font) const {
    TteFont expected;
    ApplyTo(expected);
    return font == expected;
  }
};

std::unique_ptr<TteFont> MakeFont(const TFontSpec& spec) {
  auto font = std::make_unique<TteFont>();
  spec.ApplyTo(*font);
  return font;
}

TEST(ThemeFonts, NamesInIndexOrder) {
  EXPECT_EQ(TteThemeFonts::FontName(0), "CaptionTextNormal");
  EXPECT_EQ(TteThemeFonts::FontName(TteThemeFonts::PanelTextDisabled), "PanelTextDisabled");
  EXPECT_EQ(TteThemeFonts::FontName(TteThemeFonts::EditBoxTextSelected), "EditBoxTextSelected");
  EXPECT_EQ(TteThemeFonts::FontName(TteThemeFonts::HeaderSectionTextHot), "HeaderSectionTextHot");
  // 65 is the last index; 66 is past the end and gives an empty name.
  EXPECT_EQ(TteThemeFonts::FontName(65), "PopupMenuItemTextDisabled");
  EXPECT_EQ(TteThemeFonts::FontName(66), "");
  EXPECT_EQ(TteThemeFonts::PopupMenuItemTextDisabled, 65);
  for (int i = 0; i < TteThemeFonts::kCount; ++i) EXPECT_FALSE(TteThemeFonts::FontName(i).empty()) << i;
}

TEST(ThemeFonts, NewFontsAreTahoma) {
  TteThemeFonts fonts;
  for (int i = 0; i < TteThemeFonts::kCount; ++i) EXPECT_EQ(fonts.Fonts(i).Name(), "Tahoma") << i;
}

TEST(ThemeFonts, Defaults) {
  TteThemeFonts fonts;
  // Fonts the defaults do not name keep what they have.
  const TFontSpec marked{"Marked", 13, 0x123456, {TFontStyle::fsItalic}, 0};
  // Marking every font first shows which fonts SetDefaults leaves untouched.
  for (int i = 0; i < TteThemeFonts::kCount; ++i) marked.ApplyTo(fonts.Fonts(i));
  fonts.SetDefaults();

  struct TRow {
    int First, Last, Size;
    TColor Color;
    bool Bold;
  };
  // Rows cover ranges of indices; those in no row, such as 8, 9 and 34 to 36, must still match
  // marked afterwards.
  const TRow rows[] = {
      {0, 0, 10, clWhite, true},    {1, 1, 10, clSilver, true},    {2, 2, 8, clWhite, true},
      {3, 3, 8, clSilver, true},    {4, 7, 8, clBlack, false},     {10, 13, 8, clBlack, false},
      {14, 14, 8, clBtnShadow, false}, {15, 25, 8, clBlack, false}, {26, 26, 8, clBtnShadow, false},
      {27, 27, 8, clBlack, false},  {28, 28, 8, clBtnShadow, false}, {29, 31, 8, clBlack, false},
      {32, 32, 8, clBtnShadow, false}, {33, 33, 8, clWhite, false}, {37, 37, 8, clBtnShadow, false},
      {41, 41, 8, clBtnShadow, false}, {46, 46, 8, clBlack, false}, {65, 65, 8, clBtnShadow, false},
  };
  std::vector<bool> named(TteThemeFonts::kCount, false);
  for (const TRow& row : rows) {
    for (int i = row.First; i <= row.Last; ++i) {
      named[static_cast<std::size_t>(i)] = true;
      const TteFont& font = fonts.Fonts(i);
      EXPECT_EQ(font.Name(), "Tahoma") << i;
      EXPECT_EQ(font.Size(), row.Size) << i;
      EXPECT_EQ(font.Color(), row.Color) << i;
      EXPECT_EQ(font.Style(), row.Bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{}) << i;
      EXPECT_EQ(font.Charset(), 0) << i;  // not part of the defaults
    }
  }
  for (int i = 0; i < TteThemeFonts::kCount; ++i) {
    // Fonts the defaults skip keep every marked attribute, name and charset included.
    if (!named[static_cast<std::size_t>(i)]) EXPECT_TRUE(marked.Matches(fonts.Fonts(i))) << i;
  }
}

TEST(ThemeFonts, GetFontForDefaultIsTheSetsOwnFont) {
  TRecordingTheme theme;
  TteThemeFonts fonts(&theme);
  fonts.SetDefaults();
  // The object name default matches without regard to case and returns the set's own font without
  // asking the theme.
  EXPECT_EQ(&fonts.GetFont(TteThemeFonts::ButtonTextHot, "default"), &fonts.Fonts(TteThemeFonts::ButtonTextHot));
  EXPECT_EQ(&fonts.GetFont(TteThemeFonts::ButtonTextHot, "Default"), &fonts.Fonts(TteThemeFonts::ButtonTextHot));
  EXPECT_TRUE(theme.Calls.empty());
}

TEST(ThemeFonts, GetFontForAnObjectIsTheScratchFontFittedByTheTheme) {
  TRecordingTheme theme;
  TteThemeFonts fonts(&theme);
  fonts.SetDefaults();
  // Any other object name copies the entry into one scratch font and lets the theme fit it.
  TteFont& scratch = fonts.GetFont(TteThemeFonts::CaptionTextNormal, "other");
  EXPECT_NE(&scratch, &fonts.Fonts(TteThemeFonts::CaptionTextNormal));
  EXPECT_EQ(theme.Calls, (std::vector<std::string>{"0 other"}));
  // CaptionTextNormal's default 10 point bold plus the theme's step gives 11, bold and underlined.
  EXPECT_EQ(scratch.Size(), 11);
  EXPECT_EQ(scratch.Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline}));
  // The set's own font is untouched; the next call reuses the scratch font.
  EXPECT_EQ(fonts.Fonts(TteThemeFonts::CaptionTextNormal).Size(), 10);
  EXPECT_EQ(&fonts.GetFont(TteThemeFonts::StaticTextHot, "panel"), &scratch);
  // 9 and not 12 shows the scratch font was refilled from the requested entry and not grown again
  // from 11.
  EXPECT_EQ(scratch.Size(), 9);
}

TEST(ThemeFonts, GetFontWithoutThemeIsTheSetsOwnFont) {
  TteThemeFonts fonts;
  // With no owning theme there is nothing to fit, so any object name gets the set's own font.
  EXPECT_EQ(&fonts.GetFont(3, "other"), &fonts.Fonts(3));
}

TEST(FontText, Writes) {
  struct TCase {
    TFontSpec Font;
    std::string Text;
  };
  // Text is name, size, charset, red, green, blue, then lower-case style words in the order bold,
  // italic, underline, strikeout whatever order the set lists them; 0x00302010 gives red 16, green
  // 32, blue 48 because the low byte is red.
  const TCase cases[] = {
      {{"Tahoma", 8, clWhite, {TFontStyle::fsBold}}, "Tahoma,8,1,255,255,255,bold"},
      {{"Arial", 10, 0x00302010, {}}, "Arial,10,1,16,32,48"},
      {{"Courier New", 12, clBlack,
        {TFontStyle::fsStrikeOut, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsBold}, 0},
       "Courier New,12,0,0,0,0,bold,italic,underline,strikeout"},
  };
  for (const TCase& c : cases) EXPECT_EQ(FontToText(*MakeFont(c.Font)), c.Text);
}

TEST(FontText, WritesSystemColoursResolved) {
  TScopedSysColors desktop([](int) -> TColor { return 0x00405060; });
  // The system colour is resolved first: 0x00405060 gives red 0x60 = 96, green 0x50 = 80, blue
  // 0x40 = 64.
  EXPECT_EQ(FontToText(*MakeFont({"Tahoma", 8, clBtnShadow, {}})), "Tahoma,8,1,96,80,64");
}

TEST(FontText, Reads) {
  struct TCase {
    const char* Text;
    const char* Name;
    int Size;
    TColor Color;
    TFontStyles Style;
  };
  // Commas and semicolons both separate fields and spaces around them are trimmed (10, 20, 30 give
  // 0x001E140A); style words ignore case, unknown or empty words are skipped, a negative size is
  // kept, and a charset such as 238 is read but not applied.
  const TCase cases[] = {
      {"Tahoma,8,1,255,255,255,bold", "Tahoma", 8, clWhite, {TFontStyle::fsBold}},
      {"Verdana,9,0,1,2,3,italic", "Verdana", 9, 0x00030201, {TFontStyle::fsItalic}},
      {"Verdana,9,0,1,2,3,bold,italic", "Verdana", 9, 0x00030201, {TFontStyle::fsBold, TFontStyle::fsItalic}},
      {" Times New Roman ; 11 ;0; 10 , 20 ; 30 ; underline ; strikeout", "Times New Roman", 11, 0x001E140A,
       {TFontStyle::fsUnderline, TFontStyle::fsStrikeOut}},
      {"Arial,7,0,0,0,0", "Arial", 7, clBlack, {}},
      {"Arial,7,0,0,0,0,BOLD,unknown,,", "Arial", 7, clBlack, {TFontStyle::fsBold}},
      {"Arial,-11,238,0,0,0", "Arial", -11, clBlack, {}},
  };
  for (const TCase& c : cases) {
    TteFont font;
    // Every field starts different from the text, so each field the parser sets is visible.
    TFontSpec{"Before", 20, clRed, {TFontStyle::fsStrikeOut}, 5}.ApplyTo(font);
    TextToFont(c.Text, font);
    EXPECT_EQ(font.Name(), c.Name) << c.Text;
    EXPECT_EQ(font.Size(), c.Size) << c.Text;
    EXPECT_EQ(font.Color(), c.Color) << c.Text;
    EXPECT_EQ(font.Style(), c.Style) << c.Text;
    EXPECT_EQ(font.Charset(), 5) << c.Text;  // the character set is not applied
  }
}

TEST(FontText, BadTextIsAConversionErrorAndLeavesTheFont) {
  // Each text fails a different check: too few fields, an empty face, an unreadable number, a
  // channel outside 0 to 255, an empty blue, or a size too large for an int.
  const char* bad[] = {
      "",
      "Tahoma",
      "Tahoma,8,1,255,255",          // blue missing
      ",8,1,255,255,255",            // face missing
      "Tahoma,eight,1,255,255,255",  // unreadable size
      "Tahoma,8,x,255,255,255",      // unreadable character set
      "Tahoma,8,1,256,0,0",          // a channel out of range
      "Tahoma,8,1,0,-1,0",
      "Tahoma,8,1,0,0,",
      "Tahoma,99999999999,1,0,0,0",
  };
  for (const char* text : bad) {
    const TFontSpec before{"Before", 20, clRed, {TFontStyle::fsStrikeOut}};
    TteFont font;
    before.ApplyTo(font);
    EXPECT_THROW(TextToFont(text, font), EConvertError) << text;
    // The font is unchanged after the throw, so the whole text is checked before any attribute is
    // assigned.
    EXPECT_TRUE(before.Matches(font)) << text;
  }
}

TEST(ThemeFonts, ZeroHueStillResolvesFontColours) {
  TScopedSysColors desktop([](int) -> TColor { return 0x00405060; });
  TteThemeFonts fonts;
  fonts.SetDefaults();
  fonts.ChangeHue(0);
  // Unlike the colour set, a zero hue shift still replaces the system colour with its resolved
  // RGB.
  EXPECT_EQ(fonts.Fonts(TteThemeFonts::ButtonTextDisabled).Color(), 0x00405060u);
  EXPECT_EQ(fonts.Fonts(TteThemeFonts::CaptionTextNormal).Color(), clWhite);
  fonts.ChangeBrightness(-0x20);
  // -0x20 per channel: 0x40, 0x50, 0x60 become 0x20, 0x30, 0x40, and white becomes 0xDF in each
  // channel.
  EXPECT_EQ(fonts.Fonts(TteThemeFonts::ButtonTextDisabled).Color(), 0x00203040u);
  EXPECT_EQ(fonts.Fonts(TteThemeFonts::CaptionTextNormal).Color(), 0x00DFDFDFu);
  fonts.ChangeHue(85);
  // The hue shift starts from the colour left by the brightness change.
  EXPECT_EQ(fonts.Fonts(TteThemeFonts::ButtonTextDisabled).Color(),
            ChangeColorHue(0x00203040, 85));
}

TEST(ThemeFonts, StreamLayoutAndRoundTrip) {
  TteThemeFonts fonts;
  fonts.SetDefaults();
  TFontSpec{"Arial", 12, 0x00010203, {TFontStyle::fsItalic}}.ApplyTo(fonts.Fonts(8));
  TMemoryStream stream;
  fonts.WriteToStream(stream);
  stream.SetPosition(0);
  // The leading byte is 65, the last index, one below the 66 fonts.
  EXPECT_EQ(stream.ReadValue<std::uint8_t>(), 65);
  EXPECT_EQ(ReadLengthString(stream, "name"), "CaptionTextNormal");
  EXPECT_EQ(ReadLengthString(stream, "separator"), ":");
  // A fresh font carries charset 1, and SetDefaults leaves it in place.
  EXPECT_EQ(ReadLengthString(stream, "value"), "Tahoma,10,1,255,255,255,bold");

  TteThemeFonts copy;
  stream.SetPosition(0);
  copy.ReadFromStream(stream);
  EXPECT_EQ(stream.Remaining(), 0);
  for (int i = 0; i < TteThemeFonts::kCount; ++i) {
    EXPECT_EQ(copy.Fonts(i).Name(), fonts.Fonts(i).Name()) << i;
    EXPECT_EQ(copy.Fonts(i).Size(), fonts.Fonts(i).Size()) << i;
    // System colours are written resolved, so the copy holds RGB where the source may hold a
    // system colour.
    EXPECT_EQ(copy.Fonts(i).Color(), ColorToRGB(fonts.Fonts(i).Color())) << i;
    EXPECT_EQ(copy.Fonts(i).Style(), fonts.Fonts(i).Style()) << i;
  }
}

TEST(ThemeFonts, AssignCopiesFontByFont) {
  TteThemeFonts source;
  source.SetDefaults();
  TFontSpec{"Symbol", 30, clLime, {TFontStyle::fsUnderline}, 2}.ApplyTo(source.Fonts(40));
  TteThemeFonts target;
  target.Assign(source);
  for (int i = 0; i < TteThemeFonts::kCount; ++i) EXPECT_TRUE(target.Fonts(i) == source.Fonts(i)) << i;
  // Assign copies attributes into the target's own fonts; no font object is shared.
  EXPECT_NE(&target.Fonts(40), &source.Fonts(40));
}

}  // namespace
}  // namespace kestrune
