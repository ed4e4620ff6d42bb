// Dusk and Pebble through the four stored variants: names, every property,
// the colour and font sets, pixels and flags (as stored in .mskn, as keying
// gives them in the text forms); the stored headers and count words; and
// the editable source's round trip.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "SkinSourceDir.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StreamValues.h"
#include "framework/core/ZlibStream.h"
#include "tests/skinauthor/SkinAuthorFixtures.h"

namespace kestrune::skinauthor {
namespace {

template <typename TSet>
std::vector<std::uint8_t> SetBytes(const TSet& Set) {
  TMemoryStream stream;
  Set.WriteToStream(stream);
  return {stream.Memory(), stream.Memory() + stream.Size()};
}

// Stores with the maximum compression filter, so two sources compare by what they would store.
std::vector<std::uint8_t> StoredBytes(const TSeSkinSource& Source) {
  TMemoryStream stream;
  Source.SaveToStream(stream, TSeSkinFilterMaxCompression::Instance());
  return {stream.Memory(), stream.Memory() + stream.Size()};
}

std::vector<std::uint8_t> FileBytes(const std::string& FileName) {
  TFileStream file(FileName, TFileMode::fmOpenRead);
  // Reads the whole file at once, with the buffer sized from the file's length.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Size()));
  file.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

// Pixel comparison requires equal dimensions first and then compares all of A's bytes.
bool SamePixels(const TteBitmap& A, const TteBitmap& B) {
  return A.Width() == B.Width() && A.Height() == B.Height() &&
         std::memcmp(A.Bits(), B.Bits(), sizeof(TteColor) * static_cast<std::size_t>(A.Width()) * A.Height()) == 0;
}

// What a variant gives back of an image: .mskn the image as stored; the
// text forms key it with magenta, then the key.
std::unique_ptr<TteBitmap> AsRead(const TteBitmap& Image, bool FlagsStored) {
  auto read = std::make_unique<TteBitmap>();
  read->Assign(Image);
  // The .mskn form stores pixels and flags, so its expected image is a plain copy.
  if (FlagsStored) return read;
  // Text forms give back what keying with magenta, then the key, then the alpha check produces on
  // the stored pixels.
  read->CheckingTransparent(TeColor(255, 0, 255));
  read->CheckingTransparent(kTransparentKey);
  read->CheckingAlphaBlend();
  return read;
}

// Every font's character set in an object tree, sub-objects included.
void CollectCharsets(const TObject& Object, std::vector<std::int64_t>& Out) {
  // Non-null object properties are searched recursively; only a property named "Charset" adds a
  // value.
  for (const TPropertyInfo& p : Object.ClassInfo().Properties()) {
    const TPropertyValue value = p.GetValue(Object);
    if (p.Kind() == TPropertyKind::pkObject) {
      if (auto* const* sub = std::get_if<TObject*>(&value); sub && *sub) CollectCharsets(**sub, Out);
    } else if (p.Name() == "Charset") {
      Out.push_back(std::get<std::int64_t>(value));
    }
  }
  // Skin objects also pass their children, so one call covers a whole top-level tree.
  if (const auto* skin = dynamic_cast<const TSeSkinObject*>(&Object)) {
    for (std::int32_t i = 0; i < skin->ChildCount(); ++i) CollectCharsets(*skin->Children(i), Out);
  }
}

class SkinVariants : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {
protected:
  const std::string& Skin() const { return std::get<0>(GetParam()); }
  const std::string& Ext() const { return std::get<1>(GetParam()); }
};

TEST_P(SkinVariants, KeepNamesPropertiesAndSets) {
  const auto source = LoadReference(Skin());
  const auto packed = LoadPacked(Skin(), Ext());
  // The stored skin name must equal the skin's own name, e.g. "Dusk", not just match the source.
  EXPECT_EQ(packed->SkinName(), Skin());
  EXPECT_EQ(packed->SkinName(), source->SkinName());
  EXPECT_EQ(packed->SkinVersion(), source->SkinVersion());
  EXPECT_EQ(packed->Author(), source->Author());
  EXPECT_EQ(packed->AuthorEMail(), source->AuthorEMail());
  EXPECT_EQ(packed->AuthorURL(), source->AuthorURL());
  ASSERT_GT(packed->ObjectCount(), 0);
  // Every stored property of every object, children nested.
  EXPECT_EQ(themetool::SkinObjectsToText(*packed), themetool::SkinObjectsToText(*source));
  EXPECT_EQ(SetBytes(packed->Colors()), SetBytes(source->Colors()));
  EXPECT_EQ(SetBytes(packed->SysColors()), SetBytes(source->SysColors()));
  EXPECT_EQ(SetBytes(packed->Fonts()), SetBytes(source->Fonts()));
}

TEST_P(SkinVariants, KeepPixelsAndFlags) {
  const auto source = LoadReference(Skin());
  const auto packed = LoadPacked(Skin(), Ext());
  // Only the .mskn form stores the flags; every other form derives them by keying.
  const bool flagsStored = Ext() == "mskn";
  ASSERT_EQ(packed->Bitmaps().Count(), source->Bitmaps().Count());
  for (std::int32_t i = 0; i < source->Bitmaps().Count(); ++i) {
    const TteBitmap& original = *source->Bitmaps().Bitmaps(i);
    const auto expectedImage = AsRead(original, flagsStored);
    const TteBitmap& expected = *expectedImage;
    const TteBitmap& read = *packed->Bitmaps().Bitmaps(i);
    SCOPED_TRACE(original.Name());
    EXPECT_EQ(read.Name(), original.Name());
    EXPECT_EQ(read.Transparent(), expected.Transparent());
    EXPECT_EQ(read.AlphaBlend(), expected.AlphaBlend());
    EXPECT_TRUE(SamePixels(read, expected));
  }
}

TEST_P(SkinVariants, LoadingUnmasksClientsAndSetsTheDefaultCharset) {
  const auto packed = LoadPacked(Skin(), Ext());
  for (std::int32_t i = 0; i < packed->ObjectCount(); ++i) {
    TSeSkinObject& top = *packed->Objects(i);
    // A top object's client, if it has one, must come back unmasked after loading.
    if (TSeSkinObject* client = top.FindKind(TSeKind::skClient)) {
      EXPECT_FALSE(client->Masked()) << top.Name();
    }
    std::vector<std::int64_t> charsets;
    CollectCharsets(top, charsets);
    // Every top-level object must yield at least one charset, and every value found must be the
    // default.
    ASSERT_FALSE(charsets.empty());
    for (std::int64_t charset : charsets) EXPECT_EQ(charset, kDefaultCharset) << top.Name();
  }
}

// Two skins by four extensions give eight cases, named like Dusk_uskn.
INSTANTIATE_TEST_SUITE_P(KestruneSkins, SkinVariants,
                         ::testing::Combine(::testing::ValuesIn(SkinNames()), ::testing::ValuesIn(Extensions())),
                         [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param); });

// Signature, compression mark, the zlib header's level byte, and the image
// count word with or without the flags marker.
TEST(SkinVariantHeaders, SignatureZlibLevelAndImageWord) {
  struct Row {
    const char* Ext;
    const char* Signature;
    int ZlibLevelByte;  // -1: not compressed
    bool FlagsMarker;
  };
  const Row rows[] = {{"uskn", "_UCT", -1, false},
                      {"kskn", "_DCT", 0x01, false},
                      {"xskn", "_TCT", 0x9C, false},
                      {"mskn", "_MCT", 0x9C, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Ext);
    const std::string name = PackedFile("Dusk", row.Ext);
    const std::vector<std::uint8_t> bytes = FileBytes(name);
    ASSERT_GT(bytes.size(), 16u);
    // Five bytes are compared, one more than the visible signature characters.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), std::string(row.Signature, 5));
    TFileStream file(name, TFileMode::fmOpenRead);
    std::int64_t images = 0;
    std::uint32_t word = 0;
    // Uncompressed: the body starts right after the five signature bytes, so the five names are
    // skipped and then the image word is read.
    if (row.ZlibLevelByte < 0) {
      file.Seek(5, TSeekOrigin::soBeginning);
      for (int i = 0; i < 5; ++i) ReadLengthString(file, "name");
      word = static_cast<std::uint32_t>(ReadInt32(file));
    } else {
      // Compressed: a four-byte mark sits at offsets 5 to 8, and the zlib stream starts at offset
      // 9 with bytes 9 and 10 as its header.
      EXPECT_EQ(std::string(bytes.begin() + 5, bytes.begin() + 9), "KSLZ");
      EXPECT_EQ(bytes[9], 0x78);
      EXPECT_EQ(bytes[10], row.ZlibLevelByte);
      file.Seek(9, TSeekOrigin::soBeginning);
      TDecompressionStream body(file);
      for (int i = 0; i < 5; ++i) ReadLengthString(body, "name");
      word = static_cast<std::uint32_t>(ReadInt32(body));
    }
    images = LoadReference("Dusk")->Bitmaps().Count();
    if (row.FlagsMarker) {
      // With the flags marker, the marker bits must all be set and the remaining bits must hold
      // exactly the image count. Example: 40 images give 0x00FFF028.
      EXPECT_EQ(word & 0x00FFF000u, 0x00FFF000u);
      EXPECT_EQ(word & 0xFF000FFFu, static_cast<std::uint32_t>(images));
    } else {
      EXPECT_EQ(word, static_cast<std::uint32_t>(images));
    }
  }
}

// Unpacking a .mskn and packing the source again gives the same file; a
// source written and read again stores the same skin.
TEST(SkinSourceRoundTrip, MsknUnpackedAndPackedIsTheSameFile) {
  // Skips the test rather than failing it when the build cannot read source folders.
  if (!CanReadSources()) GTEST_SKIP() << "this build reads no PNG, so no source folders";
  for (const std::string& skin : SkinNames()) {
    SCOPED_TRACE(skin);
    TTempFolder temp("skin-roundtrip");
    const auto packed = LoadPacked(skin, "mskn");
    // The .mskn is unpacked to a source folder, read back and packed again, and the result must
    // match the committed file byte for byte.
    themetool::SaveSkinSourceDir(*packed, temp.Path("source"));
    TSeSkinSource again;
    themetool::LoadSkinSourceDir(temp.Path("source"), again);
    ASSERT_TRUE(again.SaveToFile(temp.Path("again.mskn")));
    EXPECT_EQ(FileBytes(temp.Path("again.mskn")), FileBytes(PackedFile(skin, "mskn")));
  }
}

TEST(SkinSourceRoundTrip, SourceWrittenAndReadKeepsEverything) {
  if (!CanReadSources()) GTEST_SKIP() << "this build reads no PNG, so no source folders";
  for (const std::string& skin : SkinNames()) {
    SCOPED_TRACE(skin);
    TTempFolder temp("skin-source");
    const auto source = LoadReference(skin);
    themetool::SaveSkinSourceDir(*source, temp.Path());
    TSeSkinSource again;
    themetool::LoadSkinSourceDir(temp.Path(), again);
    // Compares by stored bytes, so any difference in any object, image or set shows up.
    EXPECT_EQ(StoredBytes(again), StoredBytes(*source));
  }
}

// A broken source leaves the target as it was and names what is wrong.
TEST(SkinSourceRoundTrip, BrokenSourceFailsAndKeepsTheTarget) {
  if (!CanReadSources()) GTEST_SKIP() << "this build reads no PNG, so no source folders";
  TTempFolder temp("skin-broken");
  const auto pebble = LoadReference("Pebble");
  themetool::SaveSkinSourceDir(*pebble, temp.Path());
  {
    // The scope closes the file before loading, so the broken objects.txt is fully written first.
    TFileStream objects(temp.Path("objects.txt"), TFileMode::fmCreate);
    const std::string text = "object Form: TNoSuchClass\nend\n";
    objects.WriteBuffer(text.data(), text.size());
  }
  TSeSkinSource target;
  themetool::LoadSkinSourceDir(SourceFolder("Dusk"), target);
  const std::vector<std::uint8_t> before = StoredBytes(target);
  // A throwing load must leave the target as it was, both for an unknown class and for a missing
  // folder.
  EXPECT_ANY_THROW(themetool::LoadSkinSourceDir(temp.Path(), target));
  EXPECT_EQ(StoredBytes(target), before);
  EXPECT_ANY_THROW(themetool::LoadSkinSourceDir(temp.Path("missing"), target));
  EXPECT_EQ(StoredBytes(target), before);
}

}  // namespace
}  // namespace kestrune::skinauthor
