/*
 * Tests the 22 named theme colours and the 26-entry system-colour set: index-to-name mapping,
 * defaults, out-of-range access, hue and brightness shifts, and the text form each set writes to
 * and reads from a stream. A scoped fake desktop supplies the system colours, so shifts that
 * resolve them give predictable numbers. Written turns a set into bytes, and comparing two such
 * results is how most tests show that an operation changed nothing or changed every entry.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bitmap/TteColor.h"
#include "engine/ThemeColors.h"
#include "framework/core/StreamValues.h"
#include "framework/core/SysColors.h"
#include "tests/support/ScopedSysColors.h"

namespace kestrune {
namespace {

// A desktop whose system colour n is 0x00010203 * n + 0x40, distinct for every index.
TColor DistinctSysColor(int index) { return static_cast<TColor>(0x00010203 * index + 0x40); }

// Returns the bytes WriteToStream produces in a fresh memory stream, so equal results mean every
// written entry is equal; used for both set types.
std::vector<std::uint8_t> Written(const auto& set) {
  TMemoryStream stream;
  set.WriteToStream(stream);
  return stream.Bytes();
}

TEST(ThemeColors, NamesInIndexOrder) {
  const std::vector<std::string> expected{
      "CaptionNormal", "CaptionInactive", "WindowBorder",  "Window",         "Border",      "PanelNormal",
      "PanelDisabled", "ButtonNormal",    "ButtonHot",     "ButtonPressed",  "ButtonFocused", "ButtonDisabled",
      "EditNormal",    "EditHot",         "EditFocused",   "EditDisabled",   "EditSelection", "Hint",
      "List",          "Tree",            "Grid",          "BarDock"};
  ASSERT_EQ(static_cast<int>(expected.size()), TteThemeColors::kCount);
  for (int i = 0; i < TteThemeColors::kCount; ++i) EXPECT_EQ(TteThemeColors::ColorName(i), expected[i]) << i;
  EXPECT_EQ(TteThemeColors::ColorName(-1), "");
  // Index 22 is one past the last entry; both ends of the range give an empty name and do not
  // fail.
  EXPECT_EQ(TteThemeColors::ColorName(22), "");
}

TEST(ThemeColors, DefaultsLeaveBorderAsItWas) {
  TteThemeColors colors;
  // A new set starts all zero, and SetDefaults fills every entry except Border, so Border still
  // reads zero afterwards.
  for (int i = 0; i < TteThemeColors::kCount; ++i) EXPECT_EQ(colors.Colors(i), 0u) << i;
  colors.SetDefaults();
  EXPECT_EQ(colors.Colors(TteThemeColors::Border), 0u);

  const std::array<TColor, TteThemeColors::kCount> expected{
      0x00FF0000, 0x00C0C0C0, 0x00808080, 0x00C0C0C0, 0,          0x8000000F, 0x8000000F, 0x8000000F,
      0x8000000F, 0x8000000F, 0x8000000F, 0x8000000F, 0x80000005, 0x80000005, 0x80000005, 0x8000000F,
      0x8000000D, 0x80000018, 0x80000005, 0x80000005, 0x80000005, 0x8000000F};
  for (int i = 0; i < TteThemeColors::kCount; ++i) EXPECT_EQ(colors.Colors(i), expected[i]) << i;

  // Non-zero Border and Window values show which entries SetDefaults overwrites: Window goes back
  // to clSilver while Border keeps 0x123456.
  colors.SetColors(TteThemeColors::Border, 0x123456);
  colors.SetColors(TteThemeColors::Window, 0x654321);
  colors.SetDefaults();
  EXPECT_EQ(colors.Colors(TteThemeColors::Border), 0x123456u);
  EXPECT_EQ(colors.Colors(TteThemeColors::Window), clSilver);
}

TEST(ThemeColors, OutOfRangeIndicesReadZeroAndWriteNothing) {
  TteThemeColors colors;
  // Writes at 22 and -1 are dropped, so the reads below see zero rather than clRed.
  colors.SetColors(22, clRed);
  colors.SetColors(-1, clRed);
  EXPECT_EQ(colors.Colors(22), 0u);
  EXPECT_EQ(colors.Colors(-1), 0u);
}

TEST(ThemeColors, ZeroShiftsChangeNothing) {
  TteThemeColors colors;
  colors.SetDefaults();
  // Snapshot before shifting; zero shifts must leave every entry byte for byte, system colours
  // included.
  const auto before = Written(colors);
  colors.ChangeHue(0);
  colors.ChangeBrightness(0);
  EXPECT_EQ(Written(colors), before);
  EXPECT_EQ(colors.Colors(TteThemeColors::ButtonNormal), clBtnFace);  // still the system colour
}

TEST(ThemeColors, AShiftStaysWhenZeroFollows) {
  TteThemeColors colors;
  colors.SetDefaults();
  colors.ChangeHue(30);
  const auto shifted = Written(colors);
  // The shift of 30 is neither undone nor applied again by the zero calls, so the bytes still
  // match the shifted snapshot.
  colors.ChangeHue(0);
  colors.ChangeBrightness(0);
  EXPECT_EQ(Written(colors), shifted);
  EXPECT_NE(colors.Colors(TteThemeColors::CaptionNormal), clBlue);
}

TEST(ThemeColors, ShiftsResolveSystemColoursAndShiftEachEntry) {
  // System colour n reads as 0x00010203 * n + 0x40 while desktop lives; for n = 2 that is
  // 0x00020406 + 0x40 = 0x00020446, so each resolved entry shows which index it came from.
  TScopedSysColors desktop(DistinctSysColor);
  TteThemeColors colors;
  colors.SetDefaults();
  TteThemeColors hue;
  // Both shifted sets start from the same unshifted defaults through Assign, so each result can be
  // checked against one source.
  hue.Assign(colors);
  hue.ChangeHue(40);
  TteThemeColors bright;
  bright.Assign(colors);
  bright.ChangeBrightness(-30);
  for (int i = 0; i < TteThemeColors::kCount; ++i) {
    // The expected value repeats the set's steps: resolve to RGB, convert with ColorToTeColor at
    // alpha 255, shift, and convert back.
    const TColor rgb = ColorToRGB(colors.Colors(i));
    EXPECT_EQ(hue.Colors(i), TeColorToColor(ChangeHueOf(ColorToTeColor(rgb, 255), 40))) << i;
    EXPECT_EQ(bright.Colors(i), TeColorToColor(ChangeBrightnessOf(ColorToTeColor(rgb, 255), -30))) << i;
    // After a shift no entry is left as a system colour, not even one the hue change leaves
    // unchanged.
    EXPECT_FALSE(IsSystemColor(hue.Colors(i))) << i;
  }
  // Blue turned by a third of the scale is no longer blue; brightness clamps.
  EXPECT_NE(hue.Colors(TteThemeColors::CaptionNormal), clBlue);
  // CaptionNormal's default is 0x00FF0000; -30 takes the blue byte from 255 to 225 (0xE1) while
  // the zero green and red bytes clamp at 0.
  EXPECT_EQ(bright.Colors(TteThemeColors::CaptionNormal), 0x00E10000u);
}

TEST(ThemeColors, StreamLayoutAndRoundTrip) {
  TteThemeColors colors;
  colors.SetDefaults();
  colors.SetColors(TteThemeColors::Border, 0x00123456);
  TMemoryStream stream;
  colors.WriteToStream(stream);

  stream.SetPosition(0);
  // The leading byte is 21, one below kCount; the round trip below still fills every entry and
  // leaves nothing unread.
  EXPECT_EQ(stream.ReadValue<std::uint8_t>(), 21);
  // Each entry is three length-prefixed strings: the name, a ':' separator and the colour text.
  EXPECT_EQ(ReadLengthString(stream, "name"), "CaptionNormal");
  EXPECT_EQ(ReadLengthString(stream, "separator"), ":");
  EXPECT_EQ(ReadLengthString(stream, "value"), "clBlue");
  // Skips the three strings of entries 1 to 3, leaving the stream at Border's name.
  for (int i = 1; i < TteThemeColors::Border; ++i) {
    for (int s = 0; s < 3; ++s) ReadLengthString(stream, "skipped");
  }
  EXPECT_EQ(ReadLengthString(stream, "name"), "Border");
  ReadLengthString(stream, "separator");
  EXPECT_EQ(ReadLengthString(stream, "value"), "$00123456");

  stream.SetPosition(0);
  TteThemeColors copy;
  copy.ReadFromStream(stream);
  EXPECT_EQ(stream.Remaining(), 0);
  for (int i = 0; i < TteThemeColors::kCount; ++i) EXPECT_EQ(copy.Colors(i), colors.Colors(i)) << i;
}

TEST(ThemeColors, ColourStringsUseThePlatformNamesElseHex) {
  struct TCase {
    TColor Color;
    const char* Text;
  };
  const TCase cases[] = {
      {clBtnFace, "clBtnFace"},   {clWindowText, "clWindowText"}, {clWhite, "clWhite"},
      {clBlack, "clBlack"},       {clSkyBlue, "clSkyBlue"},       {clNone, "clNone"},
      {clDefault, "clDefault"},   {clInfoBk, "clInfoBk"},         {0x00123456, "$00123456"},
      {0x80000019, "$80000019"},  {0xFFFFFFFF, "$FFFFFFFF"},
  };
  TteThemeColors colors;
  // Only indices 0 to 10 get a case; the other entries stay zero.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) colors.SetColors(i, cases[i].Color);
  TMemoryStream stream;
  colors.WriteToStream(stream);
  // Position 1 skips the leading byte so the loop starts at the first entry's name.
  stream.SetPosition(1);
  for (const TCase& c : cases) {
    ReadLengthString(stream, "name");
    ReadLengthString(stream, "separator");
    EXPECT_EQ(ReadLengthString(stream, "value"), c.Text);
  }
  stream.SetPosition(0);
  TteThemeColors copy;
  copy.ReadFromStream(stream);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) EXPECT_EQ(copy.Colors(i), cases[i].Color) << i;
}

TEST(ThemeColors, AssignCopiesEveryColour) {
  TteThemeColors source;
  // Distinct values i * 7 make any entry that Assign skips or misplaces show up as a byte
  // difference.
  for (int i = 0; i < TteThemeColors::kCount; ++i) source.SetColors(i, static_cast<TColor>(i * 7));
  TteThemeColors target;
  target.Assign(source);
  EXPECT_EQ(Written(target), Written(source));
}

TEST(ThemeSysColors, NameTableHas27EntriesOfWhichTheSetKeeps26) {
  const auto table = TteThemeSysColors::NameTable();
  // The table has 27 rows but the set keeps only the first 26, so row 26, clWindowText, has no
  // slot; row 10 repeats row 1's value under the name clActiveCaption.
  ASSERT_EQ(table.size(), 27u);
  EXPECT_EQ(table[10].Value, table[1].Value);
  EXPECT_STREQ(table[10].Name, "clActiveCaption");
  EXPECT_STREQ(table[26].Name, "clWindowText");
  EXPECT_EQ(table[9].Value, clDefault);
  EXPECT_EQ(TteThemeSysColors::kCount, 26);
}

TEST(ThemeSysColors, ANewSetIsASnapshotOfTheDesktop) {
  TScopedSysColors desktop(DistinctSysColor);
  TteThemeSysColors snapshot;
  // Dropping the fake desktop right after construction shows the set keeps copied values and does
  // not read the desktop again.
  SetSysColorFunction(nullptr);  // the desktop changes afterwards: the set keeps its values
  const auto table = TteThemeSysColors::NameTable();
  for (int i = 0; i < TteThemeSysColors::kCount; ++i) {
    const TColor value = table[static_cast<std::size_t>(i)].Value;
    // Rows that are system colours are expected as the fake desktop's value for their index; other
    // rows, such as clDefault, keep their table value.
    const TColor expected = IsSystemColor(value) ? DistinctSysColor(SystemColorIndex(value)) : value;
    EXPECT_EQ(snapshot.Entry(i), expected) << table[static_cast<std::size_t>(i)].Name;
  }
}

TEST(ThemeSysColors, LookUpByValue) {
  TteThemeSysColors set;
  set.SetColor(clBtnFace, 0x112233);
  EXPECT_EQ(set.GetColor(clBtnFace), 0x112233u);
  // clBtnFace is row 4, so GetColor and Entry(4) reach the same slot.
  EXPECT_EQ(set.Entry(4), 0x112233u);
  // Lookups miss with clNone both for clWindowText, the row without a slot, and for a value absent
  // from the table.
  EXPECT_EQ(set.GetColor(clWindowText), clNone);
  EXPECT_EQ(set.GetColor(0x00FF00FF), clNone);
  set.SetColor(clWindowText, 0x445566);  // not one of the 26: nothing
  EXPECT_EQ(set.GetColor(clWindowText), clNone);
}

TEST(ThemeSysColors, ActiveCaptionIsEntryOneWhateverEntryTenHolds) {
  // Entries are addressed by position in the stream: give 1 and 10 different values.
  TteThemeSysColors source;
  TMemoryStream stream;
  source.WriteToStream(stream);
  TteThemeSysColors set;
  stream.SetPosition(0);
  set.ReadFromStream(stream);
  // Lookup by value stops at the first matching row, so clActiveCaption reaches entry 1 even
  // though row 10 carries that name.
  set.SetColor(clActiveCaption, 0x0000AA);
  EXPECT_EQ(set.Entry(1), 0x0000AAu);
  EXPECT_EQ(set.GetColor(clActiveCaption), 0x0000AAu);

  TMemoryStream edited;
  WriteInt32(edited, 26);
  for (int i = 0; i < 26; ++i) {
    WriteLengthString(edited, TteThemeSysColors::NameTable()[static_cast<std::size_t>(i)].Name);
    WriteLengthString(edited, ":");
    // Every entry is clBlack except 1 and 10, which get different hex values so the test can tell
    // which one GetColor reads.
    WriteLengthString(edited, i == 10 ? "$000000BB" : i == 1 ? "$000000CC" : "clBlack");
  }
  edited.SetPosition(0);
  set.ReadFromStream(edited);
  EXPECT_EQ(set.Entry(10), 0x0000BBu);
  EXPECT_EQ(set.GetColor(clActiveCaption), 0x0000CCu);
}

TEST(ThemeSysColors, StreamLayoutAndRoundTrip) {
  TScopedSysColors desktop(DistinctSysColor);
  TteThemeSysColors set;
  set.SetColor(clInfoBk, clRed);
  TMemoryStream stream;
  set.WriteToStream(stream);
  stream.SetPosition(0);
  // Unlike the colour set's single byte, this count is a 32-bit integer equal to the 26 entries.
  EXPECT_EQ(ReadInt32(stream), 26);
  EXPECT_EQ(ReadLengthString(stream, "name"), "clActiveBorder");
  EXPECT_EQ(ReadLengthString(stream, "separator"), ":");

  // The desktop is gone before the copy is built and read, so matching entries show they came from
  // the stream.
  SetSysColorFunction(nullptr);
  TteThemeSysColors copy;
  stream.SetPosition(0);
  copy.ReadFromStream(stream);
  for (int i = 0; i < TteThemeSysColors::kCount; ++i) EXPECT_EQ(copy.Entry(i), set.Entry(i)) << i;
  EXPECT_EQ(copy.GetColor(clInfoBk), clRed);
}

TEST(ThemeSysColors, ShiftsLikeTheColourSet) {
  TteThemeSysColors set;
  const auto before = Written(set);
  set.ChangeHue(0);
  set.ChangeBrightness(0);
  EXPECT_EQ(Written(set), before);
  set.SetColor(clBtnFace, 0x00102030);
  set.ChangeBrightness(16);
  // A brightness of 16 adds 0x10 to each channel: 0x10, 0x20, 0x30 become 0x20, 0x30, 0x40.
  EXPECT_EQ(set.GetColor(clBtnFace), 0x00203040u);
}

}  // namespace
}  // namespace kestrune
