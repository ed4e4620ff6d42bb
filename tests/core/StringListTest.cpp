/*
 * Tests TStringList: text splitting and joining, case-sensitive and insensitive lookup, sorted
 * insertion under each duplicates rule, name=value access, objects attached to lines, index
 * checks, nested change notification, the InsertItem and Delete hooks a descendant overrides,
 * stream and file round trips, Assign, and the Strings property a filer sees. Lines and Fill are
 * helpers that read a list out as a vector and add lines to it. Sorted lists keep their order on
 * every change, and several tests check that a refused operation leaves the earlier lines and
 * objects as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Filer.h"
#include "framework/core/StringList.h"

using namespace kestrune;

namespace {
// Copies every line in index order so whole lists compare with EXPECT_EQ.
std::vector<std::string> Lines(const TStrings& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

// Adds in order through Add, so a sorted list places each line and applies its duplicates rule as
// it goes.
TStringList& Fill(TStringList& list, const std::vector<std::string>& lines) {
  for (const auto& line : lines) list.Add(line);
  return list;
}

struct TextCase {
  std::string text;
  std::vector<std::string> lines;
};

class StringListText : public ::testing::TestWithParam<TextCase> {};

// SetText replaces the old line, and Text writes each line followed by CR LF, the last included,
// so empty text gives an empty string.
TEST_P(StringListText, SplitsOnAnyLineEndAndJoinsWithCrLf) {
  TStringList list;
  list.Add("old");
  list.SetText(GetParam().text);
  EXPECT_EQ(Lines(list), GetParam().lines);
  std::string joined;
  for (const auto& line : GetParam().lines) joined += line + "\r\n";
  EXPECT_EQ(list.Text(), joined);
}

// CR LF, LF or CR ends a line, a final end adds no line, LF followed by CR ends two lines, and an
// embedded NUL stays in its line.
INSTANTIATE_TEST_SUITE_P(Cases, StringListText,
                         ::testing::Values(TextCase{"", {}}, TextCase{"a", {"a"}}, TextCase{"a\r\n", {"a"}},
                                           TextCase{"\r\n", {""}}, TextCase{"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                                           TextCase{"a\r\r\nb", {"a", "", "b"}}, TextCase{"a\n\r", {"a", ""}},
                                           TextCase{"a\n\nb\n", {"a", "", "b"}},
                                           TextCase{std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}}));

// IndexOf ignores ASCII case by default and returns the first match, so button finds index 1;
// after SetCaseSensitive(true) only exact matches count and a miss is -1.
TEST(StringList, IndexOfIgnoresCaseUnlessCaseSensitive) {
  TStringList list;
  Fill(list, {"Window.Caption", "Button", "button"});
  EXPECT_EQ(list.IndexOf("WINDOW.CAPTION"), 0);
  EXPECT_EQ(list.IndexOf("button"), 1);
  EXPECT_EQ(list.IndexOf("missing"), -1);
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf("button"), 2);
  EXPECT_EQ(list.IndexOf("WINDOW.CAPTION"), -1);
}

// Sorting ignores case by default, so Apple comes before fig. Add returns the insertion index:
// banana goes to 1, zucchini to the end at 4, and a to 0.
TEST(StringList, SortedListsInsertInOrderAndFind) {
  TStringList list;
  Fill(list, {"pear", "Apple", "fig"});
  list.SetSorted(true);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"Apple", "fig", "pear"}));
  EXPECT_EQ(list.Add("banana"), 1);
  EXPECT_EQ(list.Add("zucchini"), 4);
  EXPECT_EQ(list.Add("a"), 0);
  int index = -1;
  // Find reports the index of a match, or on a miss the index where the text would be inserted:
  // grape would go before pear at 4.
  EXPECT_TRUE(list.Find("FIG", index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(list.Find("grape", index));
  EXPECT_EQ(index, 4);
  EXPECT_EQ(list.IndexOf("PEAR"), 4);
  // A sorted list refuses Insert, Exchange and Move and keeps its contents.
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
  EXPECT_THROW(list.Exchange(0, 1), EStringListError);
  EXPECT_THROW(list.Move(0, 2), EStringListError);
  EXPECT_EQ(list.Strings(0), "a");
  EXPECT_EQ(list.Count(), 6);
  // Changing a line moves it to its place.
  list.SetStrings(0, "yam");
  // yam sorts just before zucchini, so it lands at Count() - 2.
  EXPECT_EQ(list.Strings(list.Count() - 2), "yam");
  list.SetCaseSensitive(true);  // upper case sorts before lower case byte-wise
  EXPECT_EQ(list.Strings(0), "Apple");
  EXPECT_EQ(list.Strings(1), "banana");
}

// Duplicates mode, whether adding B after b throws, and the expected count.
struct DuplicateCase {
  TDuplicates mode;
  bool throws;
  int countAfter;
};

class StringListDuplicates : public ::testing::TestWithParam<DuplicateCase> {};

// Under dupIgnore the second B is dropped and the returned index points at the existing line;
// dupAccept keeps both; dupError throws on AddObject and also when SetStrings would turn a into a
// second b, leaving a untouched.
TEST_P(StringListDuplicates, SortedListsHonourTheDuplicatesRule) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(GetParam().mode);
  int first = 1;
  list.AddObject("b", &first);
  list.Add("a");
  int second = 2;
  if (GetParam().throws) {
    EXPECT_THROW(list.AddObject("B", &second), EStringListError);
    EXPECT_THROW(list.SetStrings(0, "b"), EStringListError);
    EXPECT_EQ(list.Strings(0), "a");
  } else {
    const int index = list.AddObject("B", &second);
    EXPECT_TRUE(SameText(list.Strings(index), "b"));
  }
  EXPECT_EQ(list.Count(), GetParam().countAfter);
  // The first "b" keeps its object whatever happens to the second.
  const auto lines = Lines(list);
  // Lower-case b finds the first line added, whose object must still be &first in every mode.
  const auto at = std::find(lines.begin(), lines.end(), "b") - lines.begin();
  EXPECT_EQ(list.ObjectAs<int*>(static_cast<int>(at)), &first);
}

// Loading text must give the same lines as adding them one by one, for both case settings and each
// duplicates mode; where adding is refused, SetText must throw and leave the fresh list empty.
TEST_P(StringListDuplicates, LoadedTextIsInTheOrderOfAddingLineByLine) {
  // Equal lines that differ in case show where each one went.
  const std::vector<std::string> lines = {"b", "A", "a", "c", "B", "a", "", "C", "b", ""};
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  for (bool caseSensitive : {false, true}) {
    SCOPED_TRACE(caseSensitive);
    TStringList one;
    one.SetCaseSensitive(caseSensitive);
    one.SetSorted(true);
    one.SetDuplicates(GetParam().mode);
    TStringList loaded;
    loaded.SetCaseSensitive(caseSensitive);
    loaded.SetSorted(true);
    loaded.SetDuplicates(GetParam().mode);
    bool refused = false;
    try {
      Fill(one, lines);
    } catch (const EStringListError&) {
      refused = true;
    }
    if (refused) {
      EXPECT_THROW(loaded.SetText(text), EStringListError);
      EXPECT_EQ(loaded.Count(), 0);
    } else {
      loaded.SetText(text);
      EXPECT_EQ(Lines(loaded), Lines(one));
    }
  }
}

TEST(StringList, RefusedTextKeepsTheOldLines) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(TDuplicates::dupError);
  int tag = 5;
  list.AddObject("kept", &tag);
  list.Add("also kept");
  // X equals x when case is ignored, so dupError refuses the whole text; the list keeps its
  // earlier lines and the object on kept.
  EXPECT_THROW(list.SetText("x\ny\nX\n"), EStringListError);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"also kept", "kept"}));
  EXPECT_EQ(list.ObjectAs<int*>(1), &tag);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringListDuplicates,
                         ::testing::Values(DuplicateCase{TDuplicates::dupIgnore, false, 2},
                                           DuplicateCase{TDuplicates::dupAccept, false, 3},
                                           DuplicateCase{TDuplicates::dupError, true, 2}));

// A name is the text before the first equals sign and the value the rest, so Formula=a=b has value
// a=b. A line without one reports an empty name but is not found by IndexOfName, which returns 4
// for the line that starts with =. Values matches names ignoring case, SetValues rewrites the line
// using the name as passed or appends a new one, and an empty value deletes the line.
TEST(StringList, NamesAndValues) {
  TStringList list;
  Fill(list, {"SizingType=Stretch", "Font=Tahoma, 8, Bold", "no equals", "Formula=a=b", "=empty name"});
  EXPECT_EQ(list.Names(0), "SizingType");
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.ValueFromIndex(2), "");
  EXPECT_EQ(list.Values("FONT"), "Tahoma, 8, Bold");
  EXPECT_EQ(list.Values("formula"), "a=b");
  EXPECT_EQ(list.Values("no equals"), "");
  EXPECT_EQ(list.IndexOfName(""), 4);
  list.SetValues("sizingtype", "Tile");
  EXPECT_EQ(list.Strings(0), "sizingtype=Tile");
  list.SetValues("New", "1");
  EXPECT_EQ(list.Strings(list.Count() - 1), "New=1");
  list.SetValues("Font", "");
  EXPECT_EQ(list.IndexOfName("Font"), -1);
  EXPECT_EQ(list.Count(), 5);
}

// ObjectAs yields the stored object only when asked for the exact type it was stored as, and a
// line added without one has no object; Exchange and Move carry each object with its line.
TEST(StringList, ObjectsAreTypedAndFollowTheirLines) {
  TStringList list;
  int value = 7;
  list.AddObject("pointer", &value);
  list.AddObject("shared", std::make_shared<std::string>("kept"));
  list.Add("none");
  EXPECT_EQ(list.ObjectAs<int*>(0), &value);
  EXPECT_EQ(list.ObjectAs<long*>(0), nullptr);  // another type reads as empty
  EXPECT_EQ(*list.ObjectAs<std::shared_ptr<std::string>>(1), "kept");
  EXPECT_FALSE(list.Objects(2).has_value());
  list.Exchange(0, 2);
  EXPECT_EQ(list.ObjectAs<int*>(2), &value);
  // Move takes a line out and puts it back at the target index, so moving 2 to 0 and then 0 to 2
  // restores the order.
  list.Move(2, 0);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"pointer", "none", "shared"}));
  EXPECT_EQ(list.ObjectAs<int*>(0), &value);
  list.Move(0, 2);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"none", "shared", "pointer"}));
  EXPECT_EQ(list.ObjectAs<int*>(2), &value);
  list.Move(2, 0);
  list.Delete(0);
  EXPECT_EQ(list.Strings(0), "none");
}

// Reads, deletes and object writes need an index in 0..Count()-1; Insert also accepts Count() to
// append.
TEST(StringList, BadIndexesThrow) {
  TStringList list;
  list.Add("a");
  EXPECT_THROW(list.Strings(1), EStringListError);
  EXPECT_THROW(list.Strings(-1), EStringListError);
  EXPECT_THROW(list.Delete(1), EStringListError);
  EXPECT_THROW(list.Insert(2, "x"), EStringListError);
  EXPECT_THROW(list.SetObjects(5, 1), EStringListError);
  EXPECT_NO_THROW(list.Insert(1, "end"));
}

// Logs each notice, writing ? when the sender is not the watched list.
class ChangeLog {
public:
  void Changing(TObject* sender) { log.push_back(sender == watched ? "changing" : "?"); }
  void Changed(TObject* sender) { log.push_back(sender == watched ? "changed" : "?"); }
  TObject* watched = nullptr;
  std::vector<std::string> log;
};

// A single change sends OnChanging before and OnChange after. Within nested BeginUpdate pairs
// OnChanging is logged once and OnChange only at the outermost EndUpdate, and SetText counts as
// one change.
TEST(StringList, ReportsChangesOncePerOutermostUpdate) {
  TStringList list;
  ChangeLog log;
  log.watched = &list;
  list.OnChanging = TNotifyEvent::Bind<&ChangeLog::Changing>(&log);
  list.OnChange = TNotifyEvent::Bind<&ChangeLog::Changed>(&log);
  list.Add("a");
  EXPECT_EQ(log.log, (std::vector<std::string>{"changing", "changed"}));
  log.log.clear();
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add("b");
  list.Delete(0);
  list.EndUpdate();
  EXPECT_EQ(log.log, (std::vector<std::string>{"changing"}));
  list.EndUpdate();
  list.EndUpdate();  // unbalanced: ignored
  EXPECT_EQ(log.log, (std::vector<std::string>{"changing", "changed"}));
  log.log.clear();
  list.SetText("x\r\ny\r\nz");
  EXPECT_EQ(log.log, (std::vector<std::string>{"changing", "changed"}));
}

// A descendant that keeps state per line sees every insertion and deletion.
class CountingList : public TStringList {
public:
  int inserted = 0, deleted = 0;
  // The count rises only after the base delete returns, so a delete that throws is not counted.
  void Delete(int index) override {
    TStringList::Delete(index);
    ++deleted;
  }

protected:
  // Add, Insert, SetText, Move and sorted re-placement all reach this hook, as the totals below
  // show.
  void InsertItem(int index, const std::string& s, std::any object) override {
    TStringList::InsertItem(index, s, std::move(object));
    ++inserted;
  }
};

// SetText inserts 2, Insert 1, AddObject 1, Move deletes and reinserts once, Add 1, and SetStrings
// on the sorted list deletes and reinserts once: 7 insertions and 2 deletions, leaving 5 lines.
// Sorting itself inserts nothing.
TEST(StringList, InsertAndDeleteHooksSeeEveryChange) {
  CountingList list;
  list.SetText("a\nb");
  list.Insert(0, "c");
  list.AddObject("d", 1);
  list.Move(3, 0);
  list.SetSorted(true);
  list.Add("e");
  list.SetStrings(0, "f");
  EXPECT_EQ(list.inserted, 7);
  EXPECT_EQ(list.deleted, 2);
  EXPECT_EQ(list.Count(), 5);
}

// SaveToStream writes each line with CR LF; after rewinding to 0, LoadFromStream reads the same
// lines back.
TEST(StringList, StreamsAndFilesRoundTrip) {
  TStringList list;
  Fill(list, {"[Window.Caption]", "", "Font=Tahoma"});
  TMemoryStream stream;
  list.SaveToStream(stream);
  EXPECT_EQ(std::string(stream.Bytes().begin(), stream.Bytes().end()), "[Window.Caption]\r\n\r\nFont=Tahoma\r\n");
  stream.SetPosition(0);
  TStringList back;
  back.LoadFromStream(stream);
  EXPECT_TRUE(back.Equals(list));

  const std::string file = std::string(KESTRUNE_BINARY_DIR) + "/stringlist_test.txt";
  list.SaveToFile(file);
  TStringList fromFile;
  fromFile.LoadFromFile(file);
  EXPECT_EQ(Lines(fromFile), Lines(list));
  std::remove(file.c_str());
  // A failed LoadFromFile throws EFOpenError and leaves the lines loaded earlier.
  EXPECT_THROW(fromFile.LoadFromFile(file), EFOpenError);
  EXPECT_EQ(Lines(fromFile), Lines(list));
}

// Assign replaces the old lines with the source's lines and objects; assigning a plain TPersistent
// throws EConvertError and leaves the copy as it was.
TEST(StringList, AssignCopiesLinesAndObjectsAndRefusesOtherClasses) {
  TStringList source;
  int tag = 1;
  source.AddObject("one", &tag);
  source.Add("two");
  TStringList copy;
  copy.Add("old");
  copy.Assign(source);
  EXPECT_EQ(Lines(copy), Lines(source));
  EXPECT_EQ(copy.ObjectAs<int*>(0), &tag);
  TPersistent other;
  EXPECT_THROW(copy.Assign(other), EConvertError);
  EXPECT_EQ(copy.Count(), 2);
}

// Records the custom value a persistent object defines.
class CapturingFiler : public TFiler {
public:
  // Keeps the last name, callbacks and hasData flag so the test can run the reader and writer
  // itself.
  void DefineProperty(std::string_view name, const TReadProc& readData, const TWriteProc& writeData,
                      bool hasData) override {
    this->name = name;
    read = readData;
    write = writeData;
    this->hasData = hasData;
  }
  // Binary properties are ignored.
  void DefineBinaryProperty(std::string_view, const TStreamProc&, const TStreamProc&, bool) override {}
  std::string name;
  TReadProc read;
  TWriteProc write;
  bool hasData = false;
};

// An empty list defines Strings with hasData false. The captured write callback stores the lines
// in a TDescValue, and the read callback restores them into another list; a value of another kind
// throws EReadError and leaves the lines unchanged.
TEST(StringList, StoresItsLinesAsAStringsList) {
  TStringList list;
  CapturingFiler filer;
  list.DefineProperties(filer);
  EXPECT_EQ(filer.name, "Strings");
  EXPECT_FALSE(filer.hasData);

  Fill(list, {"first", "second"});
  list.DefineProperties(filer);
  EXPECT_TRUE(filer.hasData);
  TDescValue stored;
  TWriterValue writer(stored);
  filer.write(writer);

  TStringList back;
  // The callbacks are captured again from back, so reading fills back rather than list.
  back.DefineProperties(filer);
  TReaderValue reader(stored);
  filer.read(reader);
  EXPECT_EQ(Lines(back), Lines(list));

  TDescValue notAList;
  notAList.Kind = TDescValueKind::dvkInteger;
  TReaderValue bad(notAList);
  EXPECT_THROW(filer.read(bad), EReadError);
  EXPECT_EQ(Lines(back), Lines(list));
}
}  // namespace
