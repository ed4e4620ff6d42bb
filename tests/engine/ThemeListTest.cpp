/*
 * Tests how a theme list item stores its theme: the versioned binary value WriteData and ReadData
 * handle, building a theme from the stored bytes through the installed store services, and the
 * item's place in component descriptions. A small test format and counting services replace the
 * real manager for each test, and the fixture checks that no test theme outlives its test. Value
 * builds stored values by hand, so layouts, older versions and damaged input can be fed in
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ThemeList.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"
#include "framework/core/TextDescription.h"

namespace kestrune {
namespace {

// A theme format for the tests: "TEST" then a length-prefixed theme name.
class TTestTheme : public TPersistent {
  KESTRUNE_CLASS(TTestTheme, TPersistent)
public:
  // Alive counts live instances so tests can check that kept or rejected themes are freed.
  explicit TTestTheme(std::string name = {}) : Name(std::move(name)) { ++Alive; }
  ~TTestTheme() override { --Alive; }
  std::string Name;
  static inline int Alive = 0;
};
KESTRUNE_IMPLEMENT_CLASS(TTestTheme)

// The manager's part, as the tests need it: reads the test format and saves
// a theme as it.
class TTestServices : public TteThemeStoreServices {
public:
  std::unique_ptr<TPersistent> LoadThemeFromStream(TStream& stream) override {
    ++Loads;
    char signature[4] = {};
    // A short read or any signature other than the four bytes TEST gives null.
    if (stream.Read(signature, 4) != 4 || std::string(signature, 4) != "TEST") return nullptr;
    try {
      // A name cut short raises EReadError, which also becomes null.
      return std::make_unique<TTestTheme>(ReadLengthString(stream, "name"));
    } catch (const EReadError&) {
      return nullptr;
    }
  }
  void SaveThemeToStream(TPersistent& theme, TStream& stream) override {
    stream.WriteBuffer("TEST", 4);
    // Writes the layout the loader reads, so a saved theme loads back with its name.
    WriteLengthString(stream, dynamic_cast<TTestTheme&>(theme).Name);
  }
  std::string ThemeName(const TPersistent& theme) override { return dynamic_cast<const TTestTheme&>(theme).Name; }
  // Counts every load attempt, failed ones included.
  int Loads = 0;
};

std::vector<std::uint8_t> TestThemeData(const std::string& name) {
  TMemoryStream stream;
  stream.WriteBuffer("TEST", 4);
  WriteLengthString(stream, name);
  return stream.Bytes();
}

class ThemeListTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterThemeListClasses();
    // Keeps the previous services so TearDown can put them back for later tests.
    previous_ = SetThemeStoreServices(&services_);
    TTestTheme::Alive = 0;
  }
  void TearDown() override {
    SetThemeStoreServices(previous_);
    // Every TTestTheme built during the test must be freed by now.
    EXPECT_EQ(TTestTheme::Alive, 0);
  }

  static std::vector<std::uint8_t> Write(const TTeThemeStream& item) {
    TMemoryStream stream;
    item.WriteData(stream);
    return stream.Bytes();
  }
  static void Read(TTeThemeStream& item, const std::vector<std::uint8_t>& bytes) {
    TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    item.ReadData(stream);
  }

  TTestServices services_;
  TteThemeStoreServices* previous_ = nullptr;
};

// Builds a stored value: version byte, length-prefixed name, data length, data. Version 2 stores
// the length in 8 bytes and other versions in 4; the length is passed separately so it can
// disagree with the data.
std::vector<std::uint8_t> Value(std::uint8_t version, const std::string& name, const std::vector<std::uint8_t>& data,
                                std::uint64_t length) {
  TMemoryStream stream;
  stream.WriteValue(version);
  WriteLengthString(stream, name);
  if (version == 2) {
    stream.WriteValue(length);  // both builds are little-endian
  } else {
    WriteInt32(stream, static_cast<std::int32_t>(length));
  }
  stream.WriteBuffer(data.data(), data.size());
  return stream.Bytes();
}

TEST_F(ThemeListTest, NewItemIsEmptyAndWritesOneZeroByte) {
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  EXPECT_EQ(item->ThemeStore(), "(empty)");
  EXPECT_EQ(item->DisplayName(), "(empty)");
  // An empty item is written as the version byte 0 alone.
  EXPECT_EQ(Write(*item), std::vector<std::uint8_t>{0});

  TTeThemeStream* other = list.Themes().Add();
  other->SetData("Kept", {1, 2, 3});
  Read(*other, {0});  // nothing follows: the item keeps what it has
  EXPECT_EQ(other->ThemeStore(), "Kept");
  EXPECT_EQ(other->Data().Bytes(), (std::vector<std::uint8_t>{1, 2, 3}));

  TTeThemeStream* fresh = list.Themes().Add();
  // Reading an empty item's value into a new item leaves it empty.
  Read(*fresh, Write(*item));
  EXPECT_TRUE(fresh->Data().Bytes().empty());
  EXPECT_EQ(fresh->ThemeStore(), "(empty)");
}

TEST_F(ThemeListTest, Version3LayoutAndRoundTrip) {
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  std::vector<std::uint8_t> data(1000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 31);
  item->SetData("RevUdavi", data);
  const std::vector<std::uint8_t> written = Write(*item);
  EXPECT_EQ(written, Value(3, "RevUdavi", data, data.size()));
  // 1 version byte, 4 bytes of name length, the 8 bytes of RevUdavi, 4 bytes of data length and
  // the 1000 data bytes.
  ASSERT_EQ(written.size(), 1u + 4 + 8 + 4 + 1000);

  TTeThemeStream* copy = list.Themes().Add();
  Read(*copy, written);
  EXPECT_EQ(copy->ThemeStore(), "RevUdavi");
  EXPECT_EQ(copy->Data().Bytes(), data);
}

TEST_F(ThemeListTest, Version2ReadsAsVersion3AndUsesTheLow32BitsOfItsLength) {
  const std::vector<std::uint8_t> data{9, 8, 7, 6, 5};
  TTeThemeList list(nullptr);
  TTeThemeStream* v3 = list.Themes().Add();
  Read(*v3, Value(3, "Same", data, data.size()));
  TTeThemeStream* v2 = list.Themes().Add();
  Read(*v2, Value(2, "Same", data, data.size()));
  TTeThemeStream* v2high = list.Themes().Add();
  // Only the low 32 bits of the 8-byte length count, so 0xABCD000000000005 reads as 5.
  Read(*v2high, Value(2, "Same", data, 0xABCD000000000000ull | data.size()));
  for (TTeThemeStream* item : {v2, v2high}) {
    EXPECT_EQ(item->ThemeStore(), v3->ThemeStore());
    EXPECT_EQ(item->Data().Bytes(), v3->Data().Bytes());
    // Written again, every one is the version-3 value.
    EXPECT_EQ(Write(*item), Write(*v3));
  }
}

TEST_F(ThemeListTest, UnknownVersionsReadNothingMore) {
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  item->SetData("Kept", {4});
  for (std::uint8_t version : {std::uint8_t{4}, std::uint8_t{200}}) {
    const std::vector<std::uint8_t> bytes{version, 0xFF, 0xFF, 0xFF, 0xFF};
    TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    item->ReadData(stream);
    // For versions 4 and 200 only the version byte is consumed, no error is raised and the item
    // keeps its data.
    EXPECT_EQ(stream.Position(), 1);
    EXPECT_EQ(item->ThemeStore(), "Kept");
  }
}

TEST_F(ThemeListTest, BadValuesAreReadErrorsAndLeaveTheItem) {
  const std::vector<std::uint8_t> data{1, 2, 3, 4};
  // Overwrites four bytes at offset at with value, lowest byte first, to damage a length field in
  // place.
  auto withInt32At = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
  };
  const std::vector<std::uint8_t> good = Value(3, "Name", data, data.size());
  struct TCase {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
  };
  // Offset 1 is the name length. Cutting good to 10 bytes ends inside the data length (1 + 4 + the
  // 4 bytes of Name + 1); the last case has a zero name length and only three of the eight length
  // bytes.
  const TCase cases[] = {
      {"no version byte", {}},
      {"negative name length", withInt32At(good, 1, 0xFFFFFFFFu)},
      {"name longer than the value", withInt32At(good, 1, 1000)},
      {"name length cut", {3, 4, 0}},
      {"data length past the end", Value(3, "Name", data, 5)},
      {"huge data length", Value(3, "Name", data, 0xFFFFFFF0u)},
      {"version 2 low bits past the end", Value(2, "Name", data, 0x00000001FFFFFFFFull)},
      {"data length cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 10)},
      {"version 2 length cut", std::vector<std::uint8_t>{2, 0, 0, 0, 0, 1, 2, 3}},
  };
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  item->SetData("Before", {7, 7});
  for (const TCase& c : cases) {
    TReadOnlyMemoryStream stream(c.Bytes.data(), c.Bytes.size());
    EXPECT_THROW(item->ReadData(stream), EReadError) << c.Name;
    // Name and data both stay as they were, so nothing is assigned until the whole value has been
    // read.
    EXPECT_EQ(item->ThemeStore(), "Before") << c.Name;
    EXPECT_EQ(item->Data().Bytes(), (std::vector<std::uint8_t>{7, 7})) << c.Name;
  }
}

TEST_F(ThemeListTest, CreateThemeBuildsANewThemeEachTimeAndLeavesTheData) {
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  // With no data the services are never asked, so Loads stays 0.
  EXPECT_EQ(item->CreateTheme<TTestTheme>(), nullptr);  // no data
  EXPECT_EQ(services_.Loads, 0);

  item->SetData("Stored", TestThemeData("Inside"));
  auto first = item->CreateTheme<TTestTheme>();
  auto second = item->CreateTheme<TTestTheme>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Each call builds a separate theme owned by the caller, and the stored bytes are not consumed.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->Name, "Inside");
  EXPECT_EQ(item->Data().Bytes(), TestThemeData("Inside"));

  item->SetData("Foreign", {'K', 'S', 'M', 'S'});
  // Data not in the test format gives no theme.
  EXPECT_EQ(item->CreateTheme<TTestTheme>(), nullptr);

  // A theme of another class than asked for is freed, not handed out.
  item->SetData("Stored", TestThemeData("Inside"));
  // TearDown's Alive check confirms the TTestTheme loaded here was freed.
  EXPECT_EQ(item->CreateTheme<TTeThemeList>(), nullptr);
}

TEST_F(ThemeListTest, NoManagerNoTheme) {
  // With no services installed nothing can be loaded.
  SetThemeStoreServices(nullptr);
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  item->SetData("Stored", TestThemeData("Inside"));
  EXPECT_EQ(item->CreateTheme<TTestTheme>(), nullptr);
  std::vector<std::uint8_t> v1{1};
  const auto theme = TestThemeData("Old");
  v1.insert(v1.end(), theme.begin(), theme.end());
  Read(*item, v1);
  // A version-1 value needs the services to rebuild its theme, so without them the item ends
  // empty.
  EXPECT_TRUE(item->Data().Bytes().empty());
  EXPECT_EQ(item->ThemeStore(), "(empty)");
}

// Version 1 put the theme's own bytes straight after the version byte, with no name or length.
std::vector<std::uint8_t> Version1Value(const std::vector<std::uint8_t>& theme) {
  std::vector<std::uint8_t> bytes{1};
  bytes.insert(bytes.end(), theme.begin(), theme.end());
  return bytes;
}

TEST_F(ThemeListTest, Version1IsBuiltSavedAndKeptUntilTheListIsLoaded) {
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  Read(*item, Version1Value(TestThemeData("Legacy")));
  EXPECT_EQ(item->ThemeStore(), "Legacy");
  // The data is the theme saved again by the services, and the name comes from the theme itself.
  EXPECT_EQ(item->Data().Bytes(), TestThemeData("Legacy"));
  ASSERT_NE(item->LegacyTheme(), nullptr);
  // The theme built from the version-1 value stays alive, held by the item as LegacyTheme.
  EXPECT_EQ(TTestTheme::Alive, 1);
  // Written again it is a version-3 value.
  EXPECT_EQ(Write(*item)[0], 3);

  TTeThemeStream* unreadable = list.Themes().Add();
  unreadable->SetData("Before", {1});
  Read(*unreadable, Version1Value({'N', 'O', 'P', 'E'}));
  // Unlike an unknown version, an unreadable version-1 value empties the item and drops its old
  // contents.
  EXPECT_TRUE(unreadable->Data().Bytes().empty());
  EXPECT_EQ(unreadable->ThemeStore(), "(empty)");
  EXPECT_EQ(unreadable->LegacyTheme(), nullptr);

  // Loaded frees kept legacy themes but leaves the saved data.
  list.Loaded();
  EXPECT_EQ(item->LegacyTheme(), nullptr);
  EXPECT_EQ(TTestTheme::Alive, 0);
  EXPECT_EQ(item->Data().Bytes(), TestThemeData("Legacy"));
}

TEST_F(ThemeListTest, VersionReadsConstantAndIsNotStored) {
  TTeThemeList list(nullptr);
  list.SetVersion("1.0");
  // The version is the constant 7.02 and the setter has no effect.
  EXPECT_EQ(list.Version(), "7.02");
  const TDescObject written = WriteComponent(list);
  // Version is not among the written properties.
  for (const TDescProperty& property : written.Properties) EXPECT_NE(property.Name, "Version");
}

// Runs the description tests once for each description format.
class ThemeListDescriptionTest : public ThemeListTest, public ::testing::WithParamInterface<TDescriptionFormat> {};

TEST_P(ThemeListDescriptionTest, ItemsRoundTripThroughADescription) {
  TTeThemeList list(nullptr);
  list.SetName("TeThemeList1");
  TTeThemeStream* stored = list.Themes().Add();
  stored->SetData("RevUdavi", TestThemeData("RevUdavi"));
  // A negative tag checks that its sign survives both formats.
  stored->SetTag(-42);
  list.Themes().Add();  // an empty item
  TTeThemeStream* third = list.Themes().Add();
  third->SetData("Third", {0, 1, 2, 255});

  TMemoryStream stream;
  WriteComponentToStream(stream, list, GetParam());
  stream.SetPosition(0);
  std::unique_ptr<TComponent> read = ReadComponentFromStream(stream);
  auto* copy = dynamic_cast<TTeThemeList*>(read.get());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Themes().Count(), 3);
  for (int i = 0; i < 3; ++i) {
    // Name, data bytes and tag survive for each item, the empty middle item included.
    EXPECT_EQ(copy->Themes().Items(i)->ThemeStore(), list.Themes().Items(i)->ThemeStore()) << i;
    EXPECT_EQ(copy->Themes().Items(i)->Data().Bytes(), list.Themes().Items(i)->Data().Bytes()) << i;
    EXPECT_EQ(copy->Themes().Items(i)->Tag(), list.Themes().Items(i)->Tag()) << i;
  }
  // The data read back still loads as a theme.
  auto theme = copy->Themes().Items(0)->CreateTheme<TTestTheme>();
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->Name, "RevUdavi");
}

INSTANTIATE_TEST_SUITE_P(Forms, ThemeListDescriptionTest,
                         ::testing::Values(TDescriptionFormat::dfBinary, TDescriptionFormat::dfText));

TEST_F(ThemeListTest, ThemeStoreInADescriptionIsIgnored) {
  TTeThemeList list(nullptr);
  list.Themes().Add()->SetData("FromData", {5, 6});
  TMemoryStream stream;
  WriteComponentToStream(stream, list, TDescriptionFormat::dfText);
  std::string text(stream.Bytes().begin(), stream.Bytes().end());
  // The description shows ThemeStore as text; the test edits it to show that reading takes the
  // name from the stored value instead.
  const std::size_t at = text.find("ThemeStore = 'FromData'");
  ASSERT_NE(at, std::string::npos) << text;
  // 23 is the length of ThemeStore = 'FromData'.
  text.replace(at, 23, "ThemeStore = 'Display only'");

  TReadOnlyMemoryStream edited(text.data(), text.size());
  std::unique_ptr<TComponent> read = ReadComponentFromStream(edited);
  auto& copy = dynamic_cast<TTeThemeList&>(*read);
  EXPECT_EQ(copy.Themes().Items(0)->ThemeStore(), "FromData");
  // The display name follows the stored value as well.
  EXPECT_EQ(copy.Themes().Items(0)->DisplayName(), "FromData");
}

TEST_F(ThemeListTest, Version1InADescriptionIsFreedWhenReadingEnds) {
  TTeThemeList list(nullptr);
  list.Themes().Add()->SetData("X", {1});
  TDescObject description = WriteComponent(list);
  // The item's "ThemeStream" value replaced by a version-1 value.
  bool replaced = false;
  // Properties[0] holds the themes collection here; each item's ThemeStream bytes are replaced.
  for (TDescCollectionItem& item : description.Properties[0].Value().Items) {
    for (TDescProperty& property : item.Properties) {
      if (property.Name != "ThemeStream") continue;
      property.Value().Bytes = Version1Value(TestThemeData("Legacy"));
      replaced = true;
    }
  }
  ASSERT_TRUE(replaced);
  // When reading ends, the legacy theme built from the version-1 value has been freed while the
  // name stays.
  std::unique_ptr<TComponent> read = ReadComponent(description);
  auto& copy = dynamic_cast<TTeThemeList&>(*read);
  EXPECT_EQ(copy.Themes().Items(0)->ThemeStore(), "Legacy");
  EXPECT_EQ(copy.Themes().Items(0)->LegacyTheme(), nullptr);
  EXPECT_EQ(TTestTheme::Alive, 0);
}

TEST_F(ThemeListTest, ACutValueIsAReadErrorOfTheDescription) {
  TTeThemeList list(nullptr);
  list.Themes().Add()->SetData("Cut", {1, 2, 3, 4, 5, 6});
  TDescObject description = WriteComponent(list);
  for (TDescCollectionItem& item : description.Properties[0].Value().Items) {
    for (TDescProperty& property : item.Properties) {
      // Dropping the last two data bytes leaves the data length pointing past the end.
      if (property.Name == "ThemeStream") property.Value().Bytes.resize(property.Value().Bytes.size() - 2);
    }
  }
  // The item's EReadError reaches the caller of ReadComponent.
  EXPECT_THROW(ReadComponent(description), EReadError);
}

}  // namespace
}  // namespace kestrune
