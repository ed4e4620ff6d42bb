/*
 * Exercises TMemIniFile, an in-memory INI store, by loading text with SetText and reading it back
 * through ReadString, ReadSection and the calls related to them. The fixture loads kTheme before
 * each of its tests, so every one starts from the same comments, duplicate keys and repeated
 * header. Lookups match section and key names without regard to case, split a line at its first
 * "=", and answer with the first of duplicate keys. Writes change only the text after the "=", put
 * new keys after a section's last entry, and throw EIniFileException for names or values that
 * would not read back. Text gives the stored lines back, except that a repeated header's entries
 * move into the first section of that name.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/core/IniFile.h"
#include "framework/core/StringList.h"

using namespace kestrune;

namespace {
// Copies every string of a TStrings into a vector, so a whole list compares in one EXPECT_EQ and
// prints readably when it fails.
std::vector<std::string> Lines(const TStrings& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

// CRLF text holding one instance of each parsing case: a leading comment, a key before any
// section, spaces around a key and after a value, a line without "=", a commented key, an empty
// key, a value holding "=", a duplicate key in other case, a blank line, and a second header for
// Window.Caption.
const char* const kTheme =
    "; converted style\r\n"
    "Version=ignored before any section\r\n"
    "[Window.Caption]\r\n"
    "SizingType=Stretch\r\n"
    "SizingMargins=15, 1, 14, 1\r\n"
    "  TextColor =255 255 255 \r\n"
    "no equals sign here\r\n"
    "; Commented=out\r\n"
    "=no key\r\n"
    "Formula=a=b\r\n"
    "sizingtype=Tile\r\n"
    "\r\n"
    "[Button.Pushbutton(Disabled)]\r\n"
    "Font=Tahoma, 8, Bold\r\n"
    "Transparent=1\r\n"
    "[window.CAPTION]\r\n"
    "ContentMargins=1\r\n";

class IniFileTest : public ::testing::Test {
protected:
  // Each fixture test parses kTheme afresh, so writes made in one test never reach another.
  void SetUp() override { ini.SetText(kTheme); }
  TMemIniFile ini;
};

struct LookupCase {
  std::string section, key, expected;
};

// Joins the loaded fixture to a parameter, so each LookupCase runs against a fresh parse of
// kTheme.
class IniLookup : public IniFileTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(IniLookup, MatchesNamesIgnoringCaseAndGivesTheTextAfterTheFirstEquals) {
  const LookupCase& t = GetParam();
  EXPECT_EQ(ini.ReadString(t.section, t.key, "<none>"), t.expected);
  EXPECT_EQ(ini.ValueExists(t.section, t.key), t.expected != "<none>");
}

// The TextColor case shows the key is trimmed while the value keeps its trailing space. The last
// six cases are lines that never become entries: no "=", a comment, an empty key, a key before any
// header, a missing section, and a key from another section.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniLookup,
    ::testing::Values(LookupCase{"Window.Caption", "SizingType", "Stretch"},
                      LookupCase{"WINDOW.caption", "SIZINGTYPE", "Stretch"},  // the first of two
                      LookupCase{"window.caption", "textcolor", "255 255 255 "},
                      LookupCase{"Window.Caption", "Formula", "a=b"},
                      LookupCase{"Window.Caption", "ContentMargins", "1"},  // from the repeated header
                      LookupCase{"button.pushbutton(disabled)", "font", "Tahoma, 8, Bold"},
                      LookupCase{"Window.Caption", "no equals sign here", "<none>"},
                      LookupCase{"Window.Caption", "; Commented", "<none>"},
                      LookupCase{"Window.Caption", "", "<none>"}, LookupCase{"", "Version", "<none>"},
                      LookupCase{"Missing", "SizingType", "<none>"},
                      LookupCase{"Window.Caption", "Font", "<none>"}));

TEST_F(IniFileTest, ListsKeysInTextOrderOnce) {
  TStringList keys;
  // The stale entry shows that ReadSection clears the target list before filling it.
  keys.Add("stale");
  ini.ReadSection("WINDOW.CAPTION", keys);
  // The second sizingtype line is left out and the first spelling kept; ContentMargins, from the
  // repeated header, comes last.
  EXPECT_EQ(Lines(keys), (std::vector<std::string>{"SizingType", "SizingMargins", "TextColor", "Formula", "ContentMargins"}));
  // A missing section still empties the list instead of leaving the earlier keys.
  ini.ReadSection("Missing", keys);
  EXPECT_EQ(keys.Count(), 0);

  TStringList sections;
  ini.ReadSections(sections);
  // Each section appears once, under the spelling of its first header.
  EXPECT_EQ(Lines(sections), (std::vector<std::string>{"Window.Caption", "Button.Pushbutton(Disabled)"}));
  EXPECT_TRUE(ini.SectionExists("button.PUSHBUTTON(disabled)"));
  EXPECT_FALSE(ini.SectionExists("Button"));

  TStringList values;
  ini.ReadSectionValues("Button.Pushbutton(Disabled)", values);
  EXPECT_EQ(Lines(values), (std::vector<std::string>{"Font=Tahoma, 8, Bold", "Transparent=1"}));
}

TEST_F(IniFileTest, GivesBackTheTextItWasGiven) {
  std::string expected = kTheme;
  // The repeated header joins the first section; everything else stays.
  const std::string repeated = "[window.CAPTION]\r\nContentMargins=1\r\n";
  // Erasing from the found position to the end works only because the repeated block is the last
  // text in kTheme.
  expected.erase(expected.find(repeated));
  // The moved entry goes right before the Button header, after the blank line that ended the first
  // section.
  expected.insert(expected.find("[Button"), "ContentMargins=1\r\n");
  EXPECT_EQ(ini.Text(), expected);

  TStringList lines;
  ini.GetStrings(lines);
  TMemIniFile copy;
  // Passing the lines through GetStrings and SetStrings must give the same text as Text on the
  // original.
  copy.SetStrings(lines);
  EXPECT_EQ(copy.Text(), expected);
}

// The expected ReadBool result of a case: false, true, or whichever default was passed.
enum class B { no, yes, deflt };
struct NumberCase {
  std::string value;
  // -1 is also the default given to ReadInteger, so no case can expect -1 as a parsed number.
  int asInteger;  // -1: the default
  B asBool;
};

class IniNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IniNumbers, ReadsIntegersAndBooleansOrTheDefault) {
  TMemIniFile ini;
  // The line ends in "\n" alone and the names are read back in lower case, so every case also
  // relies on LF-only lines and case-blind matching.
  ini.SetText("[S]\nK=" + GetParam().value);
  EXPECT_EQ(ini.ReadInteger("s", "k", -1), GetParam().asInteger);
  // Running with both defaults tells a parsed false apart from a default that happens to be false.
  for (bool defaultValue : {false, true}) {
    const B b = GetParam().asBool;
    EXPECT_EQ(ini.ReadBool("s", "k", defaultValue), b == B::deflt ? defaultValue : b == B::yes);
  }
}

// Spaces around a number are ignored and "$" marks hex ("$FF" gives 255); any nonzero integer
// reads as true. "True" and "FALSE" are booleans but not integers, while a number past 32 bits, an
// empty value, a word and a decimal give the default for both.
INSTANTIATE_TEST_SUITE_P(Cases, IniNumbers,
                         ::testing::Values(NumberCase{"12", 12, B::yes}, NumberCase{" -3 ", -3, B::yes},
                                           NumberCase{"0", 0, B::no}, NumberCase{"$FF", 255, B::yes},
                                           NumberCase{"True", -1, B::yes}, NumberCase{"FALSE", -1, B::no},
                                           NumberCase{"99999999999", -1, B::deflt}, NumberCase{"", -1, B::deflt},
                                           NumberCase{"maybe", -1, B::deflt}, NumberCase{"1.5", -1, B::deflt}));

TEST_F(IniFileTest, WritesReplaceOrAddAfterTheLastEntry) {
  // A differently spelled key replaces the value of the first SizingType line in place.
  ini.WriteString("window.caption", "SIZINGTYPE", "TrueSize");
  ini.WriteString("Button.Pushbutton(Disabled)", "TextColor", "0 0 0");
  // Writing to a missing section creates it at the end of the text.
  ini.WriteInteger("New Section", "Count", 3);
  ini.WriteBool("New Section", "Flag", true);
  EXPECT_EQ(ini.ReadString("Window.Caption", "SizingType", ""), "TrueSize");
  EXPECT_EQ(ini.ReadInteger("new section", "count", 0), 3);

  TMemIniFile reread;
  // Parsing the written text again checks what the text itself holds, not only the state kept in
  // memory.
  reread.SetText(ini.Text());
  TStringList keys;
  reread.ReadSection("Button.Pushbutton(Disabled)", keys);
  EXPECT_EQ(Lines(keys), (std::vector<std::string>{"Font", "Transparent", "TextColor"}));
  EXPECT_TRUE(reread.ReadBool("New Section", "Flag", false));
  // The first of the two SizingType lines changed; the second is still there.
  EXPECT_NE(reread.Text().find("SizingType=TrueSize\r\n"), std::string::npos);
  EXPECT_NE(reread.Text().find("sizingtype=Tile\r\n"), std::string::npos);
}

// A line is split at its first "=": the key trimmed, the value untouched, and
// a written value replaces only what follows the "=", so the rest of the line
// reads back as it was written.
TEST(IniFile, WrittenValuesKeepTheLineAsWritten) {
  // Each case gives the text, the key used to read and write, the value read first, the value
  // written and the full text after the write.
  struct Case {
    std::string text, key, value, written, after;
  } cases[] = {
      {"[S]\r\n  Key  = old \r\n", "key", " old ", "new", "[S]\r\n  Key  =new\r\n"},
      {"[S]\r\nk=a=b\r\n", "K", "a=b", "c=d", "[S]\r\nk=c=d\r\n"},
      {"[S]\r\n;k=1\r\nk = 2\r\n", "k", " 2", "3", "[S]\r\n;k=1\r\nk =3\r\n"},
      {"[S]\r\n = x\r\nk=\r\n", "k", "", "y", "[S]\r\n = x\r\nk=y\r\n"},
  };
  for (const Case& c : cases) {
    TMemIniFile ini;
    ini.SetText(c.text);
    EXPECT_EQ(ini.ReadString("s", c.key, "none"), c.value) << c.text;
    TStringList keys;
    ini.ReadSection("S", keys);
    // One key each time: commented lines and lines whose key trims to empty are not entries.
    EXPECT_EQ(keys.Count(), 1) << c.text;
    ini.WriteString("S", c.key, c.written);
    // Only the text after the "=" changes, so the spacing before it stays as written.
    EXPECT_EQ(ini.Text(), c.after) << c.text;
    EXPECT_EQ(ini.ReadString("S", c.key, "none"), c.written) << c.text;
  }
}

TEST(IniFile, NewKeysGoAfterTheLastEntryOfTheirSection) {
  TMemIniFile ini;
  ini.SetText("[A]\r\nx=1\r\n; note\r\n\r\n[B]\r\n");
  ini.WriteString("a", "y", "2");
  ini.WriteString("b", "z", "3");
  ini.WriteString("C", "w", "");
  // y=2 goes right after x=1, ahead of the comment and blank line; z=3 goes under the empty [B]; C
  // is created at the end.
  EXPECT_EQ(ini.Text(), "[A]\r\nx=1\r\ny=2\r\n; note\r\n\r\n[B]\r\nz=3\r\n[C]\r\nw=\r\n");
  // An empty value still counts as an existing key.
  EXPECT_TRUE(ini.ValueExists("C", "w"));
}

// Each refused name would parse differently on reading back: an "=" or a leading space in the key,
// an empty key, a leading ";" or "[" read as comment or header, a line break or "]" in a section
// name, and a line break in the value.
TEST_F(IniFileTest, RefusesNamesAndValuesThatWouldNotReadBack) {
  const std::string before = ini.Text();
  EXPECT_THROW(ini.WriteString("A", "k=v", "x"), EIniFileException);
  EXPECT_THROW(ini.WriteString("A", "", "x"), EIniFileException);
  EXPECT_THROW(ini.WriteString("A", " k", "x"), EIniFileException);
  EXPECT_THROW(ini.WriteString("A", ";k", "x"), EIniFileException);
  EXPECT_THROW(ini.WriteString("A", "[k", "x"), EIniFileException);
  EXPECT_THROW(ini.WriteString("A\n", "k", "x"), EIniFileException);
  EXPECT_THROW(ini.WriteString("A]", "k", "x"), EIniFileException);
  EXPECT_THROW(ini.WriteString("A", "k", "two\r\nlines"), EIniFileException);
  // Refused writes leave the text unchanged, and section A is never created.
  EXPECT_EQ(ini.Text(), before);
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
  // DeleteKey removes only the first matching line, so the later duplicate becomes the one that
  // answers.
  ini.DeleteKey("Window.Caption", "sizingtype");
  // The second SizingType line now answers.
  EXPECT_EQ(ini.ReadString("Window.Caption", "SizingType", ""), "Tile");
  ini.EraseSection("WINDOW.CAPTION");
  EXPECT_FALSE(ini.SectionExists("Window.Caption"));
  EXPECT_EQ(ini.ReadString("Button.Pushbutton(Disabled)", "Transparent", ""), "1");
  // Deleting from, or erasing, a missing section throws nothing.
  ini.DeleteKey("Missing", "x");
  ini.EraseSection("Missing");
  // SetText replaces all earlier content.
  ini.SetText("");
  EXPECT_FALSE(ini.SectionExists("Button.Pushbutton(Disabled)"));
}

TEST(IniFile, SectionHeadersTolerateOddSpelling) {
  TMemIniFile ini;
  // Header lines are trimmed inside and out, an unclosed header still names a section, a name runs
  // to the last "]", and "[]" names the empty section, which, unlike text before any header, can
  // be read.
  ini.SetText("  [ Spaced ]  \n a = 1\n[Unclosed\nb=2\n[x]y]\nc=3\n[]\nd=4");
  // The key around "=" is trimmed but the value keeps its leading space.
  EXPECT_EQ(ini.ReadString("Spaced", "a", ""), " 1");
  EXPECT_EQ(ini.ReadString("Unclosed", "b", ""), "2");
  EXPECT_EQ(ini.ReadString("x]y", "c", ""), "3");
  EXPECT_EQ(ini.ReadString("", "d", ""), "4");
}

TEST(IniFile, FilesRoundTrip) {
  const std::string file = std::string(KESTRUNE_BINARY_DIR) + "/inifile_test.ini";
  TMemIniFile ini;
  ini.SetText(kTheme);
  ini.SaveToFile(file);
  TMemIniFile back;
  back.LoadFromFile(file);
  // The file is removed before the checks, so a failed expectation does not leave it behind.
  std::remove(file.c_str());
  EXPECT_EQ(back.Text(), ini.Text());
  // Loading a missing file throws EFOpenError and leaves the loaded text as it was.
  EXPECT_THROW(back.LoadFromFile(file), EFOpenError);
  EXPECT_EQ(back.Text(), ini.Text());
}
}  // namespace
