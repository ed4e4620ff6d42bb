// Skin object records: every class with every published property through both
// record forms, children in "Objects", the class-name rules, unknown classes,
// and the limits on nesting and object counts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/core/BinaryDescription.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Properties.h"
#include "framework/core/StreamValues.h"
#include "tests/skin/SkinFixtures.h"
#include "themes/skin/SkinObjectStream.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune {
namespace {

using skintest::AddObject;
using skintest::Dump;
using skintest::FillProperties;
using skintest::MakeObject;

// Builds an instance of Class through its NewInstance with no owner; the result is null when that
// instance is not a TSeSkinObject.
std::unique_ptr<TSeSkinObject> NewOf(TClass Class) {
  return std::unique_ptr<TSeSkinObject>(dynamic_cast<TSeSkinObject*>(Class->NewInstance(nullptr)));
}

// One object of Class with every property set, two children (one a caption
// button) and a grandchild; two siblings share a name.
std::unique_ptr<TSeSkinObject> FilledTree(TClass Class, int Seed) {
  // The root is of the class under test, while its descendants use fixed classes, so every record
  // holds nested records of other classes.
  auto root = NewOf(Class);
  root->SetName("Root");
  FillProperties(*root, Seed);
  // This is set after FillProperties so the tree holds a charset other than the default; the round
  // trip below expects kDefaultCharset back instead.
  root->SetCharset(0xCC);
  auto& button = AddObject<TSeSystemButton>(*root, "Twin", Rect(1, 2, 3, 4));
  FillProperties(button, Seed + 50);
  auto& text = AddObject<TSeTextObject>(*root, "Twin", Rect(5, 6, 7, 8));
  FillProperties(text, Seed + 90);
  // The grandchild has an empty name. Its Seed offset, like those of its siblings, keeps its
  // values apart from the others'.
  auto& grandchild = AddObject<TSeBitmapBoxObject>(text, "", Rect(0, 0, 2, 2));
  FillProperties(grandchild, Seed + 130);
  return root;
}

std::vector<std::uint8_t> RecordBytes(TSeSkinObject& Object, TSeRecordForm Form) {
  TMemoryStream stream;
  WriteSkinObjectRecord(stream, Object, Form);
  return stream.Bytes();
}

// Besides reading, this checks that the reader stopped exactly at the end of the bytes, so a
// record read short or long fails here.
std::unique_ptr<TSeSkinObject> ReadRecordBytes(const std::vector<std::uint8_t>& Bytes, TSeRecordForm Form) {
  TReadOnlyMemoryStream stream(Bytes.data(), Bytes.size());
  auto object = ReadSkinObjectRecord(stream, Form);
  EXPECT_EQ(stream.Position(), stream.Size());
  return object;
}

// Walks the whole tree, because Dump leaves charsets out and they need a check of their own.
void ExpectCharset(const TSeSkinObject& Object, TFontCharset Charset) {
  EXPECT_EQ(Object.Font().Charset(), Charset) << Object.Name();
  for (std::int32_t c = 0; c < Object.ChildCount(); ++c) ExpectCharset(*Object.Children(c), Charset);
}

TEST(SkinRecords, TheRegistryHoldsTheSeventeenClassesInOrder) {
  const std::vector<std::string> expected{
      "TSeSkinObject",          "TSeActiveObject",          "TSeBitmapObject",        "TSeActiveBitmap",
      "TSeSystemButton",        "TSeButtonObject",          "TSeTextObject",          "TSeLinkSkinObject",
      "TSeBitmapSkinObject",    "TSeFormBitmapSkinObject",  "TSeSysButtonSkinObject", "TSeActiveSkinObject",
      "TSeColorButtonObject",   "TSeBitmapBoxObject",       "TSeActiveBitmapBoxObject", "TSeButtonBitmapBoxObject",
      "TSeRollPanelObject"};
  // Comparing whole lists checks both order and count, not just membership.
  std::vector<std::string> names;
  for (TClass c : SkinObjectClasses()) names.push_back(c->ClassName());
  EXPECT_EQ(names, expected);
}

TEST(SkinRecords, EveryClassKeepsEveryPropertyAndItsChildrenInBothForms) {
  // Seeds 3, 6, 9 and so on give each class different values.
  int seed = 0;
  for (TClass cls : SkinObjectClasses()) {
    auto original = FilledTree(cls, seed += 3);
    for (TSeRecordForm form : {TSeRecordForm::rfBinary, TSeRecordForm::rfText}) {
      auto copy = ReadRecordBytes(RecordBytes(*original, form), form);
      ASSERT_NE(copy, nullptr) << cls->ClassName();
      EXPECT_EQ(copy->ClassType(), cls);
      // Dump lists every published value and every child by path, so a single dropped property or
      // child in either form shows up here.
      EXPECT_EQ(Dump(*copy), Dump(*original)) << cls->ClassName();
      // Loading sets the charset itself, so the 0xCC held by the original comes back as the
      // default in both forms.
      ExpectCharset(*copy, kDefaultCharset);
    }
    // Copying gives the same tree.
    auto clone = original->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(Dump(*clone), Dump(*original)) << cls->ClassName();
  }
}

// The link's masked flags are set to true, yet the text holds no MaskedCenter and reading gives
// false. The font and kind lines appear without being set, so they carry a new object's values.
TEST(SkinRecords, TheTextFormUsesFontAndLinkPathsAndNeverStoresMaskedFlags) {
  auto object = MakeObject<TSeBitmapObject>("Frame", Rect(0, 0, 10, 10));
  TteBitmapLink link;
  link.SetName("pic");
  link.SetRect(Rect(1, 2, 3, 4));
  link.SetMaskedCenter(true);
  link.SetMaskedBorder(true);
  object->SetBitmap(link);
  object->SetColor(clNone);
  AddObject(*object, "Child", Rect(0, 0, 1, 1));
  const auto bytes = RecordBytes(*object, TSeRecordForm::rfText);
  const std::string text(bytes.begin(), bytes.end());
  for (const char* part : {"Font.Height = -11", "Font.Name = 'Tahoma'", "Bitmap.Name = 'pic'", "Bitmap.Left = 1",
                           "Bitmap.Bottom = 4", "Color = clNone", "Objects = {", "Kind = skNone"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
  }
  EXPECT_EQ(text.find("MaskedCenter"), std::string::npos);
  auto copy = ReadRecordBytes(bytes, TSeRecordForm::rfText);
  ASSERT_NE(copy, nullptr);
  const auto& read = static_cast<TSeBitmapObject&>(*copy).Bitmap();
  EXPECT_EQ(read.Name(), "pic");
  EXPECT_EQ(read.Rect(), Rect(1, 2, 3, 4));
  EXPECT_FALSE(read.MaskedCenter());
}

// A record of ClassName holding Object's description.
std::vector<std::uint8_t> RecordOf(const std::string& ClassName, TSeSkinObject& Object) {
  // A record is the class name as a length string, then the byte count of the description as an
  // int32, then the description itself. The count is what lets a reader step over a body it cannot
  // use.
  TMemoryStream description;
  WriteComponentToStream(description, Object);
  TMemoryStream record;
  WriteLengthString(record, ClassName);
  WriteInt32(record, static_cast<std::int32_t>(description.Size()));
  record.WriteBuffer(description.Memory(), static_cast<std::size_t>(description.Size()));
  return record.Bytes();
}

// The cases are an exact registered name and a name whose TXy prefix falls back to the TSe class
// with the same rest. The other three are read as unknown: an unregistered name, a bare prefix,
// and a name that differs only in case.
TEST(SkinRecords, TheRecordsClassNameDecidesWithItsFallbacksAndUnknownOnesAreSkipped) {
  auto plain = MakeObject("Plain", Rect(0, 0, 4, 4));
  struct {
    const char* ClassName;
    const char* Expected;  // null: skipped
  } cases[] = {{"TSeActiveObject", "TSeActiveObject"}, {"TXyBitmapObject", "TSeBitmapObject"},
               {"TSeNoSuchObject", nullptr},          {"TSe", nullptr},
               {"tseskinobject", nullptr}};
  for (const auto& c : cases) {
    auto bytes = RecordOf(c.ClassName, *plain);
    // A second record behind it must still be read in step.
    const auto second = RecordOf("TSeTextObject", *plain);
    bytes.insert(bytes.end(), second.begin(), second.end());
    TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    auto first = ReadSkinObjectRecord(stream, TSeRecordForm::rfBinary);
    if (c.Expected == nullptr) {
      EXPECT_EQ(first, nullptr) << c.ClassName;
    } else {
      ASSERT_NE(first, nullptr) << c.ClassName;
      EXPECT_EQ(first->ClassName(), c.Expected);
      EXPECT_EQ(first->Name(), "Plain");
    }
    auto next = ReadSkinObjectRecord(stream, TSeRecordForm::rfBinary);
    ASSERT_NE(next, nullptr) << c.ClassName;
    EXPECT_EQ(next->ClassName(), "TSeTextObject");
  }
}

// A record whose "Objects" value is Children as given.
std::vector<std::uint8_t> RecordWithChildren(const std::vector<std::uint8_t>& Children) {
  // Builds a TSeSkinObject description whose only property is a binary Objects value holding
  // exactly Children, so a test can hand the reader any count word and records.
  TDescObject description;
  description.ClassName = "TSeSkinObject";
  TDescValue objects;
  objects.Kind = TDescValueKind::dvkBinary;
  objects.Bytes = Children;
  description.Properties.push_back(DescProperty("Objects", objects));
  TMemoryStream body;
  WriteBinaryDescription(body, description);
  TMemoryStream record;
  WriteLengthString(record, "TSeSkinObject");
  WriteInt32(record, static_cast<std::int32_t>(body.Size()));
  record.WriteBuffer(body.Memory(), static_cast<std::size_t>(body.Size()));
  return record.Bytes();
}

// The count word as the int32 that starts an Objects value.
std::vector<std::uint8_t> CountWord(std::uint32_t Word) {
  TMemoryStream s;
  WriteInt32(s, static_cast<std::int32_t>(Word));
  return s.Bytes();
}

TEST(SkinRecords, NestingIsLimitedOnReadingAndOnWriting) {
  // The deepest tree both sides accept, then one level more.
  auto root = MakeObject("r", Rect(0, 0, 1, 1));
  TSeSkinObject* last = root.get();
  // Builds a chain of kMaxSkinObjectDepth children under the root; last follows the deepest one so
  // that one more level can be added later.
  for (int i = 0; i < kMaxSkinObjectDepth; ++i) last = &AddObject(*last, "c", Rect(0, 0, 1, 1));
  const auto deepest = RecordBytes(*root, TSeRecordForm::rfBinary);
  auto read = ReadRecordBytes(deepest, TSeRecordForm::rfBinary);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(SkinObjectTreeDepth(*read), kMaxSkinObjectDepth);

  // One level past the limit, and the writer throws EWriteError.
  AddObject(*last, "c", Rect(0, 0, 1, 1));
  TMemoryStream refused;
  EXPECT_THROW(WriteSkinObjectRecord(refused, *root, TSeRecordForm::rfBinary), EWriteError);

  // The marker bit with a count of 1 wraps the deepest accepted record as the single binary-form
  // child of a new root, which is one level too deep for the reader.
  auto children = CountWord(kSeChildMarker | 1);
  children.insert(children.end(), deepest.begin(), deepest.end());
  const auto tooDeep = RecordWithChildren(children);
  TReadOnlyMemoryStream stream(tooDeep.data(), tooDeep.size());
  EXPECT_THROW(ReadSkinObjectRecord(stream, TSeRecordForm::rfBinary), EReadError);
}

// Each case puts a count word before Records leaf records. Counts larger than the bytes can hold,
// a count of 3 with only 2 records, and a count past kMaxSkinObjects all throw EReadError rather
// than building a tree.
TEST(SkinRecords, CountsBeyondTheBytesOrTheObjectLimitAreReadErrors) {
  auto leaf = MakeObject("", Rect(0, 0, 1, 1));
  const auto leafRecord = RecordBytes(*leaf, TSeRecordForm::rfBinary);
  struct {
    const char* What;
    std::uint32_t Word;
    int Records;
  } cases[] = {{"huge binary count", kSeChildMarker | 0xFFF00000u, 0},
               {"huge text count", 0x7FFFFFFF, 0},
               {"count above the records", kSeChildMarker | 3, 2},
               {"more objects than allowed", kSeChildMarker | static_cast<std::uint32_t>(kMaxSkinObjects + 1),
                static_cast<int>(kMaxSkinObjects + 1)}};
  for (const auto& c : cases) {
    auto children = CountWord(c.Word);
    for (int i = 0; i < c.Records; ++i) children.insert(children.end(), leafRecord.begin(), leafRecord.end());
    const auto record = RecordWithChildren(children);
    TReadOnlyMemoryStream stream(record.data(), record.size());
    EXPECT_THROW(ReadSkinObjectRecord(stream, TSeRecordForm::rfBinary), EReadError) << c.What;
  }
  // The same without the marker: text-form children, here none.
  const auto empty = RecordWithChildren(CountWord(0));
  auto read = ReadRecordBytes(empty, TSeRecordForm::rfBinary);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ChildCount(), 0);
}

// Without the marker, the count word announces text-form records, here 2 of them. The second child
// is checked for its name, its class and its parent link.
TEST(SkinRecords, TextFormChildrenAreReadWhenTheCountWordHasNoMarker) {
  auto child = MakeObject<TSeTextObject>("Kid", Rect(1, 1, 2, 2));
  const auto childRecord = RecordBytes(*child, TSeRecordForm::rfText);
  auto children = CountWord(2);
  children.insert(children.end(), childRecord.begin(), childRecord.end());
  children.insert(children.end(), childRecord.begin(), childRecord.end());
  auto read = ReadRecordBytes(RecordWithChildren(children), TSeRecordForm::rfBinary);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->ChildCount(), 2);
  EXPECT_EQ(read->Children(1)->Name(), "Kid");
  EXPECT_EQ(read->Children(1)->ClassName(), "TSeTextObject");
  EXPECT_EQ(read->Children(1)->Parent(), read.get());
}

// Assigning a tree from itself leaves its dump unchanged. Assigning a child of the tree into a
// fresh object makes that object's dump match the child's as it was before.
TEST(SkinRecords, AssignFromItselfChangesNothingAndFromADescendantCopiesTheOldTree) {
  auto tree = FilledTree(&TSeActiveObject::StaticClassInfo(), 5);
  const auto before = Dump(*tree);
  tree->Assign(*tree);
  EXPECT_EQ(Dump(*tree), before);
  TSeSkinObject* text = tree->Children(1);
  const auto textBefore = Dump(*text);
  auto copy = MakeObject<TSeTextObject>("x", TRect{});
  copy->Assign(*text);
  EXPECT_EQ(Dump(*copy), textBefore);
}

}  // namespace
}  // namespace kestrune
