/*
 * Tests the reading and writing of TMsStylesData. The format is a signature, then a compressed
 * payload that holds the theme name, the ini text and a counted list of images. Each image entry
 * is its bitmap data, its name and two flag bytes. Sample data is written, read back and compared
 * with ExpectSameThemeData. Bad input takes one of two paths: foreign input answers false, while
 * damaged, cut or oversized input raises EReadError. Either way the data loaded earlier must be
 * left in place. Further tests cover file routing by extension, the pristine snapshot, Assign and
 * CollapseBlanksAroundEquals.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"
#include "framework/core/ZlibStream.h"
#include "tests/msstyles/ThemeDataExpect.h"
#include "themes/msstyles/MsStylesData.h"

namespace kestrune {
namespace {

// Every test file goes to the system temp directory under the kestrune_msstyles_ prefix, so each
// test can remove it again by the same path.
std::string TempPath(const std::string& Name) {
  return (std::filesystem::temp_directory_path() / ("kestrune_msstyles_" + Name)).string();
}

// Each pixel gets x*7 and y*3, wrapped to a byte, as its first two components; the last two are
// fixed at 9 and 200. For example, pixel (2, 5) becomes (14, 15, 9, 200), so swapped rows, columns
// or images show up as different pixels.
void AddImage(TMsStylesData& Data, const std::string& Name, std::int32_t W, std::int32_t H, bool Transparent,
              bool AlphaBlend) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetSize(W, H);
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x) bitmap->SetPixels(x, y, TeColor(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 3), 9, 200));
  bitmap->SetName(Name);
  bitmap->SetTransparent(Transparent);
  bitmap->SetAlphaBlend(AlphaBlend);
  Data.Bitmaps().Add(std::move(bitmap));
}

// The two images differ in size and carry opposite flag pairs, so a round trip that drops or swaps
// a flag fails the comparison. The ini text uses CRLF line ends.
void FillSample(TMsStylesData& Data) {
  Data.SetThemeName("Sample");
  Data.Ini().SetText("[Button.Pushbutton]\r\nImageFile=Default\\Button.bmp\r\nImageCount=5\r\n");
  AddImage(Data, "DEFAULT_BUTTON_BMP", 19, 115, false, true);
  AddImage(Data, "DEFAULT_CLOSEBUTTON_BMP", 21, 8, true, false);
}

void ExpectSameData(const TMsStylesData& A, const TMsStylesData& B) { test::ExpectSameThemeData(A, B); }

// A stream of the signature and a compressed payload written by hand.
std::vector<std::uint8_t> StreamOf(const std::function<void(TStream&)>& WritePayload) {
  TMemoryStream payload;
  WritePayload(payload);
  TMemoryStream out;
  out.WriteBuffer(kMsStylesSignature.data(), kMsStylesSignature.size());
  TCompressionStream deflater(TCompressionLevel::clFastest, out);
  deflater.WriteBuffer(payload.Memory(), payload.Bytes().size());
  deflater.Finish();
  return out.Bytes();
}

TEST(MsStylesData, WritingAndReadingBackGivesTheSameData) {
  TMsStylesData source;
  FillSample(source);
  TMemoryStream stream;
  source.WriteData(stream);
  // The first 7 bytes are the signature; the layout test below skips exactly these 7 before
  // decompressing.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.Memory()), 7), "KSMSSTL");
  stream.SetPosition(0);
  TMsStylesData copy;
  // LoadFromStream keeps the exact bytes it consumed as the pristine copy, so the comparison below
  // expects the whole written stream.
  ASSERT_TRUE(copy.LoadFromStream(stream));
  ExpectSameData(source, copy);
  EXPECT_EQ(copy.Pristine().Bytes(), stream.Bytes());  // the bytes read are the pristine copy
  // Image 0 is the 19 x 115 button with alpha blend on and transparency off; image 1 carries the
  // opposite pair.
  EXPECT_EQ(copy.Bitmaps().Bitmaps(0)->Width(), 19);
  EXPECT_TRUE(copy.Bitmaps().Bitmaps(0)->AlphaBlend());
  EXPECT_FALSE(copy.Bitmaps().Bitmaps(0)->Transparent());
  EXPECT_TRUE(copy.Bitmaps().Bitmaps(1)->Transparent());
}

TEST(MsStylesData, ThePayloadHasTheDocumentedLayoutAndEndsAfterTheLastEntry) {
  TMsStylesData source;
  FillSample(source);
  TMemoryStream stream;
  source.WriteData(stream);
  // Position 7 is just past the signature, and everything after it is one compressed stream.
  stream.SetPosition(7);
  TDecompressionStream payload(stream);
  EXPECT_EQ(ReadLengthString(payload, "name"), "Sample");
  EXPECT_EQ(ReadLengthString(payload, "text"), source.Ini().Text());
  // The image count is a 32-bit integer: 2 for the sample.
  ASSERT_EQ(ReadInt32(payload), 2);
  for (int i = 0; i < 2; ++i) {
    TteBitmap bitmap;
    // Each entry is read in order: bitmap data, then its name, then two flag bytes.
    bitmap.LoadFromStream(payload);
    EXPECT_EQ(ReadLengthString(payload, "name"), source.Bitmaps().Bitmaps(i)->Name());
    std::uint8_t flags[2];
    payload.ReadBuffer(flags, 2);
  }
  std::uint8_t extra;
  // A read that returns 0 bytes shows that nothing follows the last entry.
  EXPECT_EQ(payload.Read(&extra, 1), 0u);
}

TEST(MsStylesData, ReadingWithoutTheSignatureAnswersFalseAndKeepsEverything) {
  TMsStylesData data;
  FillSample(data);
  // The seventh byte is 'X' instead of 'L', so the signature check fails.
  TMemoryStream stream(std::vector<std::uint8_t>{'K', 'S', 'M', 'S', 'S', 'T', 'X', 0, 0});
  EXPECT_FALSE(data.LoadFromStream(stream));
  // A refused signature leaves the stream position at 0 and the loaded name and images unchanged.
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(data.ThemeName(), "Sample");
  EXPECT_EQ(data.Bitmaps().Count(), 2);
  TMemoryStream empty;
  // ReadData on an empty stream also answers false rather than throwing.
  EXPECT_FALSE(data.ReadData(empty));
  EXPECT_EQ(data.Bitmaps().Count(), 2);
}

TEST(MsStylesData, DamagedOrCutDataRaisesAReadErrorAndKeepsTheEarlierData) {
  TMsStylesData source;
  FillSample(source);
  TMemoryStream good;
  source.WriteData(good);
  std::vector<std::vector<std::uint8_t>> bad;
  // Keeping only the first half of the bytes cuts the compressed stream short.
  bad.push_back(std::vector<std::uint8_t>(good.Bytes().begin(), good.Bytes().begin() + good.Bytes().size() / 2));
  auto flipped = good.Bytes();
  // XOR with 0x5A changes one byte in the middle of the compressed data.
  flipped[flipped.size() / 2] ^= 0x5A;
  bad.push_back(flipped);
  bad.push_back(StreamOf([](TStream& s) {  // more images announced than present
    WriteLengthString(s, "N");
    WriteLengthString(s, "[a]\r\n");
    // Three images are announced but none follow, so reading the first entry runs off the end of
    // the payload.
    WriteInt32(s, 3);
  }));
  bad.push_back(StreamOf([](TStream& s) {  // a negative image count
    WriteLengthString(s, "N");
    WriteLengthString(s, "");
    WriteInt32(s, -1);
  }));
  bad.push_back(StreamOf([](TStream& s) {  // an image beyond the bitmap limit
    WriteLengthString(s, "N");
    WriteLengthString(s, "");
    WriteInt32(s, 1);
    WriteLengthString(s, "BIG");
    WriteInt32(s, 40000);
    WriteInt32(s, 40000);
  }));
  bad.push_back(StreamOf([](TStream& s) {  // a name longer than the payload
    // 1 << 30 (1073741824) is announced as the name length, with no bytes behind it.
    WriteInt32(s, 1 << 30);
  }));
  // Each case starts from fresh sample data renamed "Earlier". After the throw, the name, the
  // address of the first bitmap and the count must all be unchanged. The address check shows the
  // existing objects stay in place, not merely equal copies.
  for (std::size_t i = 0; i < bad.size(); ++i) {
    TMsStylesData data;
    FillSample(data);
    data.SetThemeName("Earlier");
    const TteBitmap* first = data.Bitmaps().Bitmaps(0);
    TMemoryStream stream(bad[i]);
    EXPECT_THROW(data.LoadFromStream(stream), EReadError) << i;
    EXPECT_EQ(data.ThemeName(), "Earlier") << i;
    EXPECT_EQ(data.Bitmaps().Bitmaps(0), first) << i;
    EXPECT_EQ(data.Bitmaps().Count(), 2) << i;
  }
}

TEST(MsStylesData, APayloadInflatingBeyondTheCapIsRefused) {
  TMemoryStream stream;
  stream.WriteBuffer(kMsStylesSignature.data(), kMsStylesSignature.size());
  {
    TCompressionStream deflater(TCompressionLevel::clMax, stream);
    WriteLengthString(deflater, "N");
    const std::vector<std::uint8_t> zeros(1 << 20, 0);
    // The loop writes 1 MiB blocks of zeros until the total exceeds kMaxMsStylesPayload: (cap /
    // 2^20 + 1) blocks in all. Zeros compress very well, so the stream stays small while it
    // inflates past the cap.
    for (std::int64_t written = 0; written <= kMaxMsStylesPayload; written += static_cast<std::int64_t>(zeros.size()))
      deflater.WriteBuffer(zeros.data(), zeros.size());
    // Finish runs inside the scope, so the compressed data is complete before the stream is
    // rewound.
    deflater.Finish();
  }
  TMsStylesData data;
  FillSample(data);
  stream.SetPosition(0);
  // Going over the payload cap raises EReadError, and the earlier sample data survives.
  EXPECT_THROW(data.LoadFromStream(stream), EReadError);
  EXPECT_EQ(data.ThemeName(), "Sample");
  EXPECT_EQ(data.Bitmaps().Count(), 2);
}

TEST(MsStylesData, ThemeFilesRoundTripAndOthersAreRefused) {
  TMsStylesData source;
  FillSample(source);
  const std::string path = TempPath("roundtrip.theme");
  source.SaveThemeFile(path);
  TMsStylesData copy;
  ASSERT_TRUE(copy.LoadThemeFile(path));
  ExpectSameData(source, copy);

  const std::string desktop = TempPath("desktop.theme");
  {
    // This is a plain text theme file with the same extension but no signature.
    TFileStream file(desktop, TFileMode::fmCreate);
    const std::string text = "[Theme]\nDisplayName=Something\n";
    file.WriteBuffer(text.data(), text.size());
  }
  // A foreign .theme file and a missing file both answer false instead of throwing, and neither
  // load changes copy.
  EXPECT_FALSE(copy.LoadThemeFile(desktop));
  EXPECT_FALSE(copy.LoadThemeFile(TempPath("missing.theme")));
  ExpectSameData(source, copy);
  std::remove(path.c_str());
  std::remove(desktop.c_str());
}

TEST(MsStylesData, FilesGoByTheirExtension) {
  TMsStylesData source;
  FillSample(source);
  const std::string module = TempPath("by_ext.msstyles");
  // SaveFile refuses the .msstyles extension by answering false, and it creates no file.
  EXPECT_FALSE(source.SaveFile(module));
  EXPECT_FALSE(std::filesystem::exists(module));
  // The upper-case ".THEME" extension still routes to the theme format, so the extension match
  // ignores case.
  const std::string theme = TempPath("by_ext.THEME");
  EXPECT_TRUE(source.SaveFile(theme));
  TMsStylesData copy;
  EXPECT_TRUE(copy.LoadFile(theme));
  ExpectSameData(source, copy);
  // The theme file is no module: importing it under another name fails.
  const std::string renamed = TempPath("by_ext.msstyles");
  std::filesystem::copy_file(theme, renamed, std::filesystem::copy_options::overwrite_existing);
  EXPECT_FALSE(copy.LoadFile(renamed));
  ExpectSameData(source, copy);
  std::remove(theme.c_str());
  std::remove(renamed.c_str());
  // The filter pairs each description with its pattern, all separated by '|'.
  EXPECT_EQ(MsStylesFileFilter(), "Microsoft msstyles (*.msstyles)|*.msstyles|Theme files (*.theme)|*.theme");
}

TEST(MsStylesData, PristineCopyAndAssign) {
  TMsStylesData data;
  FillSample(data);
  // No pristine copy exists until WritePristine takes one.
  EXPECT_FALSE(data.HasPristine());
  data.WritePristine();
  ASSERT_TRUE(data.HasPristine());
  // Both the hue change and the rename come after the snapshot; ReloadPristine undoes both, so the
  // data matches a freshly filled reference.
  data.Bitmaps().Bitmaps(0)->ChangeHue(40);
  data.SetThemeName("Changed");
  data.ReloadPristine();
  TMsStylesData reference;
  FillSample(reference);
  ExpectSameData(reference, data);

  TMsStylesData copy;
  // Assign copies the name, text and images but not the pristine snapshot.
  copy.Assign(data);
  ExpectSameData(data, copy);
  EXPECT_FALSE(copy.HasPristine());
}

TEST(MsStylesData, BlanksAroundEqualsAreRemovedAndNothingElse) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"[a]\r\nKey = Value\r\n", "[a]\r\nKey=Value\r\n"},
      {"Key=Value", "Key=Value"},
      {"A  =  B", "A = B"},
      {"x = y = z", "x=y=z"},
      {"last = line", "last=line"},
      {" = ", "="},
  };
  // Only one blank on each side of '=' is removed, as "A  =  B" gives "A = B". Every '=' is
  // treated alike ("x = y = z"), and CRLF and text without blanks pass through unchanged.
  for (const Case& c : cases) EXPECT_EQ(TMsStylesData::CollapseBlanksAroundEquals(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace kestrune
