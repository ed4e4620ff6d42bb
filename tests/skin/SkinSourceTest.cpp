// Skin sources: the four filters and every older variant, the checks that
// keep damaged or hostile files out, and the file handling around them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap/TteColor.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"
#include "framework/core/ZlibStream.h"
#include "tests/skin/SkinFixtures.h"
#include "tests/skin/SkinVariants.h"
#include "tests/support/TempFolder.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/SkinSource.h"

namespace kestrune {
namespace {

using skintest::AddObject;
using skintest::Dump;
using skintest::TSkinTail;
using skintest::TSkinVariant;
using Bytes = std::vector<std::uint8_t>;

constexpr TteColor kMagentaPixel = 0xFFFF00FFu;
// The top byte 0x80 is neither 0 nor 255, so any image holding this pixel counts as partly
// transparent in AsKeyed.
constexpr TteColor kHalfBlue = 0x800000FFu;

// Returns a W by H image in one colour with a name, so tests can add it to a source's image list
// and find it again by that name.
std::unique_ptr<TteBitmap> Picture(const char* Name, std::int32_t W, std::int32_t H, TteColor Fill) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetSize(W, H);
  bitmap->Fill(Fill);
  bitmap->SetName(Name);
  return bitmap;
}

// Same lines, the first difference named.
void ExpectSame(const std::vector<std::string>& Actual, const std::vector<std::string>& Expected) {
  // Walks only the common length, so a shorter list is never indexed past its end. The first
  // differing line is reported and the check stops there; the size check runs only when all shared
  // lines agree.
  for (std::size_t i = 0; i < std::min(Actual.size(), Expected.size()); ++i) {
    if (Actual[i] != Expected[i]) {
      ADD_FAILURE() << "line " << i << ": " << Actual[i] << " instead of " << Expected[i];
      return;
    }
  }
  EXPECT_EQ(Actual.size(), Expected.size());
}

void SetAllSysColors(TteThemeSysColors& Colors, TColor Value) {
  // Keys each colour by the Value of the first kCount name-table entries rather than by a running
  // index.
  for (const auto& entry : TteThemeSysColors::NameTable().first(TteThemeSysColors::kCount)) {
    Colors.SetColor(entry.Value, Value);
  }
}

// A link as a description stores it: a name and a rectangle.
template <typename TSetter>
void SetLink(TSetter&& Set, const char* Name, const TRect& R) {
  TteBitmapLink link;
  link.SetName(Name);
  link.SetRect(R);
  // Hands the finished link to the caller's setter, so one helper serves SetBitmap, SetBitmapHot
  // or any other link property.
  Set(link);
}

// A small skin of every part: three images (keyed, blended, plain), a frame
// with title, caption button and client, objects with every property set,
// and colour and font sets unlike the defaults.
std::unique_ptr<TSeSkinSource> FixtureSkin() {
  auto source = std::make_unique<TSeSkinSource>();
  source->SetSkinName("Fixture");
  source->SetSkinVersion("1.2");
  source->SetAuthor("Tests");
  source->SetAuthorEMail("tests@kestrune.invalid");
  source->SetAuthorURL("https://kestrune.invalid/tests");
  // The form's link below finds this image by the name "frame".
  source->Bitmaps().Add(skintest::NinePartPicture(true))->SetName("frame");
  TteBitmap* blended = source->Bitmaps().Add(Picture("blended", 4, 4, 0xFF204060));
  // One half-alpha pixel plus the AlphaBlend flag make this the blended image; filters that store
  // no flags must still reach AlphaBlend from that pixel, as AsKeyed shows.
  blended->SetPixels(1, 1, kHalfBlue);
  blended->SetAlphaBlend(true);
  source->Bitmaps().Add(Picture("plain", 6, 3, 0xFF3366CC));

  // Top-level form with 4-pixel margins whose links name images added above, by name and rectangle
  // only.
  auto form = skintest::MakeObject<TSeBitmapObject>("Form", Rect(0, 0, 120, 80));
  SetLink([&](const TteBitmapLink& l) { form->SetBitmap(l); }, "frame", Rect(0, 0, 12, 12));
  form->SetMarginLeft(4);
  form->SetMarginTop(4);
  form->SetMarginRight(4);
  form->SetMarginBottom(4);
  form->SetKind(TSeKind::skForm);
  form->SetColor(0x00203040);
  auto& title = AddObject(*form, "Title", Rect(4, 0, 60, 20), TSeAlign::saText);
  title.SetKind(TSeKind::skTitle);
  title.SetColor(0x00102030);
  auto& close = AddObject<TSeSystemButton>(*form, "Close", Rect(100, 2, 116, 18));
  close.SetAction(TSeAction::sbaClose);
  SetLink([&](const TteBitmapLink& l) { close.SetBitmap(l); }, "plain", Rect(0, 0, 6, 3));
  SetLink([&](const TteBitmapLink& l) { close.SetBitmapHot(l); }, "blended", Rect(0, 0, 4, 4));
  auto& client = AddObject(*form, "Client", Rect(4, 20, 116, 76), TSeAlign::saClient);
  client.SetKind(TSeKind::skClient);
  client.SetMasked(false);
  source->AddObject(std::move(form));

  // seed grows by 17 before each use, so the three objects get properties from seeds 28, 45 and 62
  // and are named Filled28, Filled45 and Filled62.
  int seed = 11;
  for (TClass cls : {&TSeColorButtonObject::StaticClassInfo(), &TSeButtonBitmapBoxObject::StaticClassInfo(),
                     &TSeTextObject::StaticClassInfo()}) {
    // Creates each class through its class info, as a reader would, then takes ownership as a skin
    // object.
    auto object = std::unique_ptr<TSeSkinObject>(dynamic_cast<TSeSkinObject*>(cls->NewInstance(nullptr)));
    skintest::FillProperties(*object, seed += 17);
    object->SetName(std::string("Filled") + std::to_string(seed));
    object->SetKind(TSeKind::skNone);
    // Each filled object gets one child, so child records under every class are written and read
    // too.
    AddObject<TSeActiveObject>(*object, "Inner", Rect(1, 1, 5, 5));
    source->AddObject(std::move(object));
  }
  // Colour i is 0x010101 times (i+3), e.g. 0x030303 for i=0, so no two entries are equal and none
  // is zero.
  for (int i = 0; i < TteThemeColors::kCount; ++i) source->Colors().SetColors(i, 0x00010101 * (i + 3));
  SetAllSysColors(source->SysColors(), 0x00020406);
  for (int i = 0; i < TteThemeFonts::kCount; ++i) {
    source->Fonts().Fonts(i).SetName("Face" + std::to_string(i));
    // Sizes cycle through 7..11, so i=5 gets 7 again.
    source->Fonts().Fonts(i).SetSize(7 + i % 5);
    // Font texts store plain colours.
    source->Fonts().Fonts(i).SetColor(0x00102030 + i);
  }
  // Called last, after every image and every object holding a link has been added.
  source->ResolveBitmaps();
  return source;
}

// One image flattened for comparison; the defaulted == lets EXPECT_EQ compare whole lists, with
// pixels and both flags included.
struct TPixels {
  std::string Name;
  std::int32_t W, H;
  std::vector<TteColor> Pixels;
  bool Transparent, AlphaBlend;
  bool operator==(const TPixels&) const = default;
};

std::vector<TPixels> Images(const TSeSkinSource& Source) {
  std::vector<TPixels> out;
  for (std::int32_t i = 0; i < Source.Bitmaps().Count(); ++i) {
    const TteBitmap& b = *Source.Bitmaps().Bitmaps(i);
    // Copies exactly Width*Height pixels from Bits(), widening to size_t before multiplying.
    std::vector<TteColor> pixels(b.Bits(), b.Bits() + static_cast<std::size_t>(b.Width()) * b.Height());
    out.push_back({b.Name(), b.Width(), b.Height(), std::move(pixels), b.Transparent(), b.AlphaBlend()});
  }
  return out;
}

// Names, objects and sets, as text for readable failures.
std::vector<std::string> Content(const TSeSkinSource& Source) {
  std::vector<std::string> out{Source.SkinName(), Source.SkinVersion(), Source.Author(), Source.AuthorEMail(),
                               Source.AuthorURL()};
  // Order matters because ExpectSame compares line by line, so metadata, object dumps and each set
  // always come in this sequence.
  for (std::int32_t i = 0; i < Source.ObjectCount(); ++i) {
    const auto dump = Dump(*Source.Objects(i));
    out.insert(out.end(), dump.begin(), dump.end());
  }
  for (int i = 0; i < TteThemeColors::kCount; ++i) out.push_back("colour " + std::to_string(Source.Colors().Colors(i)));
  for (int i = 0; i < TteThemeSysColors::kCount; ++i) {
    out.push_back("system " + std::to_string(Source.SysColors().Entry(i)));
  }
  for (int i = 0; i < TteThemeFonts::kCount; ++i) {
    const TteFont& f = Source.Fonts().Fonts(i);
    out.push_back("font " + f.Name() + " " + std::to_string(f.Size()) + " " + std::to_string(f.Color()));
  }
  return out;
}

// Writes through the given filter into memory and returns the bytes, so tests can inspect or
// damage them before loading.
Bytes Saved(const TSeSkinSource& Source, const TSeSkinFilter& Filter) {
  TMemoryStream stream;
  Source.SaveToStream(stream, Filter);
  return stream.Bytes();
}

void Load(TSeSkinSource& Target, const Bytes& Skin) {
  // Reads from a read-only view of the bytes, so the vector must outlive the call.
  TReadOnlyMemoryStream stream(Skin.data(), Skin.size());
  Target.LoadFromStream(stream);
}

bool IsNear(TteColor A, TteColor B) {
  // Compares the low three bytes with a tolerance of 5 each and ignores the top byte. For example,
  // 0xFFFA04FA is near kMagentaPixel (differences 5, 4, 5), but 0xFFF900FF is not (difference 6).
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((A >> shift) & 0xFF) - int((B >> shift) & 0xFF)) > 5) return false;
  }
  return true;
}

// Images as keying gives them when their flags are not stored: colours
// within 5 of magenta or of the key become the key, every image is
// Transparent, AlphaBlend where alpha is partial.
std::vector<TPixels> AsKeyed(std::vector<TPixels> Images) {
  for (TPixels& image : Images) {
    for (TteColor& pixel : image.Pixels) {
      if (IsNear(pixel, kMagentaPixel) || IsNear(pixel, kTransparentKey)) pixel = kTransparentKey;
    }
    image.Transparent = true;
    // The top byte is read as alpha, and 0 or 255 do not count. So kHalfBlue (0x80) makes its
    // image AlphaBlend, while a fully opaque image does not.
    image.AlphaBlend = std::any_of(image.Pixels.begin(), image.Pixels.end(),
                                   [](TteColor c) { return (c >> 24) != 0 && (c >> 24) != 255; });
  }
  return Images;
}

std::uint32_t WordAt(const Bytes& B, std::size_t At) {
  // Little-endian 32-bit read. The last byte is widened to uint32 first, because shifting a
  // promoted int of 128 or more left by 24 would overflow. Bytes 03 00 00 00 read as 3.
  return B[At] | (B[At + 1] << 8) | (B[At + 2] << 16) | (std::uint32_t{B[At + 3]} << 24);
}

// Where the image count word stands: after the five names.
std::size_t ImageWordOffset(const Bytes& Body) {
  std::size_t at = 0;
  // Each name is a 4-byte length followed by that many bytes, so names of lengths 7 and 3 move the
  // offset to 11 and then to 18.
  for (int i = 0; i < 5; ++i) at += 4 + WordAt(Body, at);
  return at;
}

TEST(SkinSource, FiltersAreRegisteredInOrderWithTheirFileDialogList) {
  std::vector<std::string> names;
  // Pins the order of SkinFilters, the dialog string built from it, extension lookup that ignores
  // case and the folder part, the default filter, and a fresh source's name and version.
  for (TSeSkinFilterClass f : SkinFilters()) names.push_back(std::string(f->ClassName()));
  EXPECT_EQ(names, (std::vector<std::string>{"TSeSkinFilterUncompressed", "TSeSkinFilterCompressed",
                                             "TSeSkinFilterUltraCompressed", "TSeSkinFilterMaxCompression"}));
  EXPECT_EQ(SkinFilterList(),
            "Uncompressed Skin (*.uskn)|*.uskn|Compressed Skin (*.kskn)|*.kskn|Ultra Compressed Skin (*.xskn)|*.xskn|"
            "Maximum Compressed (*.mskn)|*.mskn");
  EXPECT_EQ(SkinFilterByExtension("C:\\Skins\\Dusk.MSKN"), &TSeSkinFilterMaxCompression::Instance());
  EXPECT_EQ(SkinFilterByExtension("dusk.skin"), nullptr);
  EXPECT_EQ(DefaultSkinFilter(), &TSeSkinFilterCompressed::Instance());
  EXPECT_EQ(TSeSkinSource().SkinName(), "Untitled Theme");
  EXPECT_EQ(TSeSkinSource().SkinVersion(), "6.0");
}

TEST(SkinSource, EachFilterKeepsTheWholeSkin) {
  const auto original = FixtureSkin();
  // One row per filter, holding the second zlib header byte expected after KSLZ; 0 marks the
  // uncompressed filter, whose body is checked only by reloading.
  struct {
    const TSeSkinFilter& Filter;
    std::uint8_t ZlibLevelByte;  // 0: not compressed
  } rows[] = {{TSeSkinFilterUncompressed::Instance(), 0},
              {TSeSkinFilterCompressed::Instance(), 0x01},
              {TSeSkinFilterUltraCompressed::Instance(), 0x9C},
              {TSeSkinFilterMaxCompression::Instance(), 0x9C}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Filter.ClassName());
    const Bytes skin = Saved(*original, row.Filter);
    ASSERT_GT(skin.size(), 11u);
    // Every saved skin starts with the filter's 4-byte signature followed by a zero byte.
    EXPECT_EQ(std::string(skin.begin(), skin.begin() + 4), row.Filter.Signature());
    EXPECT_EQ(skin[4], 0);
    if (row.ZlibLevelByte != 0) {
      EXPECT_EQ(std::string(skin.begin() + 5, skin.begin() + 9), "KSLZ");
      EXPECT_EQ(skin[9], 0x78);
      EXPECT_EQ(skin[10], row.ZlibLevelByte);
      // Inflates the body to read the image count word. Only the maximum filter marks it with
      // 0x00FFF000, giving 0x00FFF003 for the fixture's three images.
      const Bytes body = skintest::InflatedBody(skin);
      const std::uint32_t word = WordAt(body, ImageWordOffset(body));
      const bool maximum = &row.Filter == &TSeSkinFilterMaxCompression::Instance();
      EXPECT_EQ(word, maximum ? (0x00FFF000u | 3u) : 3u);
    }
    TSeSkinSource copy;
    Load(copy, skin);
    ExpectSame(Content(copy), Content(*original));
    // Only the maximum filter stores image flags, so for the other filters the reloaded images are
    // what keying produces, as AsKeyed computes.
    const bool flagsStored = &row.Filter == &TSeSkinFilterMaxCompression::Instance();
    EXPECT_EQ(Images(copy), flagsStored ? Images(*original) : AsKeyed(Images(*original)));
    // Links point into the new source's images.
    auto* close = static_cast<TSeSystemButton*>(copy.FindObject("form\\close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Bitmap().Bitmap(), copy.Bitmaps().GetBitmapByName("plain"));
    // The fixture never sets a charset, so every filter must read back kDefaultCharset.
    EXPECT_EQ(close->Font().Charset(), kDefaultCharset);
  }
}

TSkinVariant Variant(const TSeSkinFilter& Filter, TSeImageForm Images, TSkinTail Tail = TSkinTail::stAllSets,
                     TSeRecordForm Records = TSeRecordForm::rfBinary, bool TextChildren = false,
                     std::vector<Bytes> Leading = {}, bool WithSignature = true) {
  // Defaults give all sets, binary records, binary children, no leading records and a signature.
  TSkinVariant v;
  v.Filter = &Filter;
  v.WithSignature = WithSignature;
  v.Images = Images;
  v.Tail = Tail;
  v.Records = Records;
  v.TextChildren = TextChildren;
  v.LeadingRecords = std::move(Leading);
  return v;
}

// A source with a magenta pixel, a key pixel and objects named as the
// derived colours and fonts look for them.
std::unique_ptr<TSeSkinSource> OlderSkin() {
  auto source = std::make_unique<TSeSkinSource>();
  TteBitmap* picture = source->Bitmaps().Add(Picture("pic", 3, 1, 0xFF112233));
  // Pixel (0,0) is magenta, pixel (1,0) a second colour and pixel (2,0) keeps the fill; the test
  // checks the first against the low 24 bits of the second.
  picture->SetPixels(0, 0, kMagentaPixel);
  picture->SetPixels(1, 0, 0xFF7F007F);
  auto form = skintest::MakeObject("Form", Rect(0, 0, 50, 30));
  form->SetColor(0x00111111);
  AddObject(*form, "Title", Rect(0, 0, 50, 10)).SetKind(TSeKind::skTitle);
  // Children(0) is the Title just added; CaptionNormal is derived from its colour when no sets are
  // stored.
  form->Children(0)->SetColor(0x00222222);
  auto& client = AddObject(*form, "Client", Rect(0, 10, 50, 30));
  client.SetKind(TSeKind::skClient);
  auto& nested = AddObject<TSeTextObject>(client, "Nested", Rect(1, 11, 5, 15));
  // An empty-text object two levels down, so reading must rebuild both class and depth.
  nested.SetText(u"");
  source->AddObject(std::move(form));
  auto button = skintest::MakeObject("Button", Rect(0, 0, 20, 10));
  button->SetColor(0x00333333);
  TSeFont hot;
  hot.SetName("HotFace");
  // The hot font of the button's text child is the one derived font 12 takes.
  AddObject<TSeTextObject>(*button, "Text", Rect(0, 0, 20, 10)).SetFontHot(hot);
  source->AddObject(std::move(button));
  // Colour i is 0x050505 times (i+1), e.g. 0x282828 for i=7, which the sStored and sColorsAndFonts
  // rows compare.
  for (int i = 0; i < TteThemeColors::kCount; ++i) source->Colors().SetColors(i, 0x00050505 * (i + 1));
  source->Fonts().Fonts(3).SetName("StoredFace");
  SetAllSysColors(source->SysColors(), 0x00020406);
  return source;
}

TEST(SkinSource, OlderVariantsAreReadAsTheirCountWordsSay) {
  const auto older = OlderSkin();
  const TSeSkinFilter& maximum = TSeSkinFilterMaxCompression::Instance();
  const TSeSkinFilter& plain = TSeSkinFilterUncompressed::Instance();
  // Describes what each variant's tail leaves in the loaded source: every set stored, colours and
  // fonts only, or nothing, in which case colours and fonts are derived from objects.
  enum class TSets { sStored, sColorsAndFonts, sDerived };
  struct TRow {
    const char* What;
    TSkinVariant Variant;
    bool MagentaKeyed;
    TSets Sets;
  };
  const TRow rows[] = {
      {"images as records without flags", Variant(maximum, TSeImageForm::ifRecords), true, TSets::sStored},
      {"images as bitmap files (the oldest)", Variant(maximum, TSeImageForm::ifBitmapFiles), false, TSets::sStored},
      {"colours and fonts only", Variant(maximum, TSeImageForm::ifRecordsWithFlags, TSkinTail::stColorsAndFonts), true,
       TSets::sColorsAndFonts},
      {"no sets: derived", Variant(maximum, TSeImageForm::ifBitmapFiles, TSkinTail::stNothing), false, TSets::sDerived},
      {"text-form children in a text filter",
       Variant(plain, TSeImageForm::ifRecords, TSkinTail::stAllSets, TSeRecordForm::rfText, true), true, TSets::sStored},
      {"text-form children in binary records",
       Variant(maximum, TSeImageForm::ifRecords, TSkinTail::stAllSets, TSeRecordForm::rfBinary, true), true,
       TSets::sStored},
      {"unknown class first, binary",
       Variant(maximum, TSeImageForm::ifRecordsWithFlags, TSkinTail::stAllSets, TSeRecordForm::rfBinary, false,
               {skintest::UnknownClassRecord(TSeRecordForm::rfBinary)}),
       true, TSets::sStored},
      {"unknown class first, text",
       Variant(plain, TSeImageForm::ifRecords, TSkinTail::stAllSets, TSeRecordForm::rfText, false,
               {skintest::UnknownClassRecord(TSeRecordForm::rfText)}),
       true, TSets::sStored},
      {"no signature, compression mark first",
       Variant(TSeSkinFilterCompressed::Instance(), TSeImageForm::ifRecords, TSkinTail::stAllSets,
               TSeRecordForm::rfText, false, {}, false),
       true, TSets::sStored},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.What);
    Bytes skin = skintest::SkinBytes(*older, row.Variant);
    TSeSkinSource loaded;
    // Seeded with a value unlike the stored 0x00020406, so a variant without system colours shows
    // the old value 0x00ABCDEF kept.
    SetAllSysColors(loaded.SysColors(), 0x00ABCDEF);
    ASSERT_NO_THROW(Load(loaded, skin));

    ASSERT_EQ(loaded.ObjectCount(), 2);
    EXPECT_EQ(loaded.Objects(0)->Name(), "Form");
    ASSERT_NE(loaded.FindObject("form\\nested"), nullptr);
    EXPECT_EQ(loaded.FindObject("form\\nested")->ClassName(), "TSeTextObject");
    EXPECT_FALSE(loaded.FindObject("form\\client")->Masked());
    EXPECT_EQ(static_cast<TSeTextObject*>(loaded.FindObject("button\\text"))->FontHot().Name(), "HotFace");

    ASSERT_EQ(loaded.Bitmaps().Count(), 1);
    const TteBitmap& picture = *loaded.Bitmaps().Bitmaps(0);
    EXPECT_EQ(picture.Name(), "pic");
    const bool flagsStored = row.Variant.Images == TSeImageForm::ifRecordsWithFlags;
    // Without stored flags the picture must come back Transparent. With MagentaKeyed, pixel (0,0)
    // takes the low 24 bits of pixel (1,0); otherwise it keeps magenta's. With flags stored, the
    // pixel is left untouched.
    if (!flagsStored) {
      EXPECT_EQ(picture.Pixels(0, 0) & 0xFFFFFF, row.MagentaKeyed ? 0x7F007Fu : 0xFF00FFu);
      EXPECT_TRUE(picture.Transparent());
    } else {
      EXPECT_EQ(picture.Pixels(0, 0), kMagentaPixel);
    }
    // The fill is near neither magenta nor the key, so every variant leaves it as saved.
    EXPECT_EQ(picture.Pixels(2, 0), 0xFF112233u);

    switch (row.Sets) {
      case TSets::sStored:
        EXPECT_EQ(loaded.Colors().Colors(7), older->Colors().Colors(7));
        EXPECT_EQ(loaded.Fonts().Fonts(3).Name(), "StoredFace");
        EXPECT_EQ(loaded.SysColors().Entry(5), 0x00020406u);
        break;
      case TSets::sColorsAndFonts:
        EXPECT_EQ(loaded.Colors().Colors(7), older->Colors().Colors(7));
        EXPECT_EQ(loaded.Fonts().Fonts(3).Name(), "StoredFace");
        EXPECT_EQ(loaded.SysColors().Entry(5), 0x00ABCDEFu);
        break;
      case TSets::sDerived:
        // Window comes from the form colour 0x111111, CaptionNormal from the title colour 0x222222
        // and ButtonHot from the button colour 0x333333. The other expected values match no colour
        // or font set in OlderSkin.
        EXPECT_EQ(loaded.Colors().Colors(TteThemeColors::Border), clBlack);
        EXPECT_EQ(loaded.Colors().Colors(TteThemeColors::EditSelection), static_cast<TColor>(0x8000000D));
        EXPECT_EQ(loaded.Colors().Colors(TteThemeColors::Window), 0x00111111u);
        EXPECT_EQ(loaded.Colors().Colors(TteThemeColors::CaptionNormal), 0x00222222u);
        EXPECT_EQ(loaded.Colors().Colors(TteThemeColors::ButtonHot), 0x00333333u);
        EXPECT_EQ(loaded.Colors().Colors(TteThemeColors::Hint), static_cast<TColor>(0x80000018));
        EXPECT_EQ(loaded.Fonts().Fonts(12).Name(), "HotFace");  // button text, state 5
        EXPECT_EQ(loaded.Fonts().Fonts(27).Name(), "Tahoma");
        EXPECT_EQ(loaded.Fonts().Fonts(33).Color(), clWhite);
        EXPECT_EQ(loaded.Fonts().Fonts(65).Color(), 0x00808080u);
        break;
    }
  }
}

TEST(SkinSource, AnObjectCountWordOfThreeReadsThreeObjectsAndDerivesTheColours) {
  auto source = OlderSkin();
  source->AddObject(skintest::MakeObject("Third", Rect(0, 0, 1, 1)));
  const TSkinVariant variant =
      Variant(TSeSkinFilterMaxCompression::Instance(), TSeImageForm::ifRecordsWithFlags, TSkinTail::stNothing);
  // Body and framing are built separately so the reader sees a count word of three. With no sets
  // stored, colours come out derived with the same clBlack and 0x8000000D values as the sDerived
  // row.
  const Bytes body = skintest::SkinBody(*source, variant);
  const Bytes skin = skintest::FrameSkinBody(body, *variant.Filter);
  TSeSkinSource loaded;
  Load(loaded, skin);
  EXPECT_EQ(loaded.ObjectCount(), 3);
  EXPECT_EQ(loaded.Colors().Colors(4), clBlack);
  EXPECT_EQ(loaded.Colors().Colors(16), static_cast<TColor>(0x8000000D));
}

TEST(SkinSource, SearchesSplitAtTheFirstBackslash) {
  TSeSkinSource source;
  auto form = skintest::MakeObject("Form", Rect(0, 0, 10, 10));
  auto& bar = AddObject(*form, "Bar", Rect(0, 0, 5, 5));
  auto& close = AddObject(bar, "Close", Rect(0, 0, 1, 1));
  source.AddObject(std::move(form));
  source.AddObject(skintest::MakeObject("Form", Rect(0, 0, 10, 10)));
  source.AddObject(skintest::MakeObject("Close", Rect(0, 0, 10, 10)));
  // The path splits at the first backslash: "Form" picks the first top-level Form, then "Close" is
  // found below it even as a grandchild under Bar, and the second Form is never looked at.
  EXPECT_EQ(source.FindObject("Form\\Close"), &close);
  EXPECT_EQ(source.FindObject("form"), source.Objects(0));
  // Without a backslash only top-level objects are searched, ignoring case, so the nested Close is
  // skipped.
  EXPECT_EQ(source.FindObject("close"), source.Objects(2));
  EXPECT_EQ(source.FindObject("Form\\Missing"), nullptr);
  EXPECT_EQ(source.FindObject("Nothing"), nullptr);
  // Indexes outside 0..ObjectCount-1 give nullptr.
  EXPECT_EQ(source.Objects(3), nullptr);
  EXPECT_EQ(source.Objects(-1), nullptr);
}

TEST(SkinSource, AssignCopiesEverythingAndFromItselfDoesNothing) {
  const auto original = FixtureSkin();
  TSeSkinSource copy;
  copy.Assign(*original);
  ExpectSame(Content(copy), Content(*original));
  EXPECT_EQ(Images(copy), Images(*original));
  auto* close = static_cast<TSeSystemButton*>(copy.FindObject("form\\close"));
  // Links in the copy resolve to the copy's own images, and its objects refer to the copy's image
  // list, not the original's.
  EXPECT_EQ(close->Bitmap().Bitmap(), copy.Bitmaps().GetBitmapByName("plain"));
  EXPECT_EQ(close->Bitmaps(), &copy.Bitmaps());

  const auto before = Content(copy);
  // Assigning a source to itself must leave content and object count unchanged.
  copy.Assign(copy);
  EXPECT_EQ(Content(copy), before);
  EXPECT_EQ(copy.ObjectCount(), original->ObjectCount());

  // Clear drops objects and images but keeps the name and colour sets, as the checks below show.
  copy.Clear();
  EXPECT_EQ(copy.ObjectCount(), 0);
  EXPECT_EQ(copy.Bitmaps().Count(), 0);
  EXPECT_EQ(copy.SkinName(), "Fixture");
  EXPECT_EQ(copy.Colors().Colors(5), original->Colors().Colors(5));
}

TEST(SkinSource, CanLoadFromStreamKnowsSignaturesAndTheCompressionMark) {
  // A signature followed by a zero byte, or KSLZ on its own, can be loaded; a non-zero fifth byte,
  // fewer than four bytes or another header cannot. The explicit lengths keep the embedded zero
  // bytes in the strings.
  struct {
    std::string Bytes;
    bool Expected;
  } rows[] = {{std::string("_UCT\0", 5), true}, {std::string("_MCT\0xx", 7), true}, {"KSLZ", true},
              {std::string("_UCT\1", 5), false}, {"KSL", false},  {"", false}, {"TPF0....", false}};
  for (const auto& row : rows) {
    TReadOnlyMemoryStream stream(row.Bytes.data(), row.Bytes.size());
    EXPECT_EQ(TSeSkinSource::CanLoadFromStream(stream), row.Expected) << row.Bytes;
    // The probe rewinds, so the stream stays at 0 whatever the answer.
    EXPECT_EQ(stream.Position(), 0);
  }
}

// Damage done to a good skin, by filter.
struct TDamage {
  const char* What;
  // A plain function pointer, so only captureless lambdas fit; damages that need the fixture build
  // it inside.
  Bytes (*Apply)(const Bytes& Skin, const TSeSkinFilter& Filter);
};

// A Keep beyond the size returns the whole skin rather than reading past its end.
Bytes Truncated(const Bytes& Skin, std::size_t Keep) { return Bytes(Skin.begin(), Skin.begin() + std::min(Keep, Skin.size())); }

// Body bytes rewritten, framing as the filter frames it.
Bytes WithBody(const Bytes& Skin, const TSeSkinFilter& Filter, const std::function<void(Bytes&)>& Change) {
  // Compressed filters have the body inflated; for the uncompressed filter it is everything after
  // the 4-byte signature and the zero byte.
  Bytes body = Filter.Compression() ? skintest::InflatedBody(Skin) : Bytes(Skin.begin() + 5, Skin.end());
  Change(body);
  return skintest::FrameSkinBody(body, Filter);
}

void PutWord(Bytes& B, std::size_t At, std::uint32_t Word) {
  // Little-endian write, the inverse of WordAt.
  for (int i = 0; i < 4; ++i) B[At + i] = static_cast<std::uint8_t>(Word >> (8 * i));
}

std::size_t ObjectWordOffset(const Bytes& Body, const TSeSkinSource& Source) {
  // Skips the image count word and each image: a name (length word plus bytes), width and height
  // words, 4 bytes per pixel and, when the count word carries the 0x00FFF000 mark, two more bytes.
  // A 1 by 1 image named "p" with the mark takes 5 + 8 + 4 + 2 = 19 bytes.
  std::size_t at = ImageWordOffset(Body) + 4;
  const bool flags = (WordAt(Body, ImageWordOffset(Body)) & 0x00FFF000u) == 0x00FFF000u;
  for (std::int32_t i = 0; i < Source.Bitmaps().Count(); ++i) {
    at += 4 + WordAt(Body, at);  // name
    const std::uint32_t w = WordAt(Body, at), h = WordAt(Body, at + 4);
    at += 8 + std::size_t{w} * h * 4 + (flags ? 2 : 0);
  }
  return at;
}

TEST(SkinSource, DamagedSkinsOfEveryFilterAreRefusedAndTheSourceKeepsItsSkin) {
  const auto fixture = FixtureSkin();
  // Each damage hits the saved bytes directly or, through WithBody, one word of the body with the
  // framing rebuilt, so the reader gets as far as the bad word.
  const TDamage damages[] = {
      {"cut after the signature", [](const Bytes& s, const TSeSkinFilter&) { return Truncated(s, 7); }},
      {"cut in the middle", [](const Bytes& s, const TSeSkinFilter&) { return Truncated(s, s.size() / 2); }},
      {"last byte missing", [](const Bytes& s, const TSeSkinFilter&) { return Truncated(s, s.size() - 1); }},
      {"zlib data flipped",
       [](const Bytes& s, const TSeSkinFilter&) {
         Bytes d = s;
         // Every seventh byte from 12 on is flipped. For compressed filters that lies past the
         // zlib header; for the uncompressed one it changes body bytes.
         for (std::size_t i = 12; i < d.size(); i += 7) d[i] ^= 0x5A;
         return d;
       }},
      {"name longer than the body",
       [](const Bytes& s, const TSeSkinFilter& f) {
         return WithBody(s, f, [](Bytes& b) { PutWord(b, 0, 0x7FFFFFF0); });
       }},
      {"huge image count",
       [](const Bytes& s, const TSeSkinFilter& f) {
         return WithBody(s, f, [](Bytes& b) { PutWord(b, ImageWordOffset(b), 0x00FFFFFF); });
       }},
      {"huge object count",
       [](const Bytes& s, const TSeSkinFilter& f) {
         auto source = FixtureSkin();
         return WithBody(s, f, [&](Bytes& b) { PutWord(b, ObjectWordOffset(b, *source), 0x00FFFFFF); });
       }},
      {"object count above the records",
       [](const Bytes& s, const TSeSkinFilter& f) {
         auto source = FixtureSkin();
         // The low bits ask for 40 objects, while the fixture stores four top-level objects.
         return WithBody(s, f, [&](Bytes& b) { PutWord(b, ObjectWordOffset(b, *source), 0x00FF0000 | 40); });
       }},
  };
  for (TSeSkinFilterClass filter : SkinFilters()) {
    const Bytes good = Saved(*fixture, *filter);
    for (const TDamage& damage : damages) {
      SCOPED_TRACE(std::string(filter->ClassName()) + ": " + damage.What);
      const Bytes bad = damage.Apply(good, *filter);
      TSeSkinSource target;
      // The target first holds the good skin, so a refused load can be seen to leave it untouched.
      Load(target, good);
      const auto before = Content(target);
      const auto imagesBefore = Images(target);
      TSeSkinObject* formBefore = target.FindObject("Form");
      TReadOnlyMemoryStream stream(bad.data(), bad.size());
      EXPECT_THROW(target.LoadFromStream(stream), EReadError);
      EXPECT_EQ(Content(target), before);
      EXPECT_EQ(Images(target), imagesBefore);
      // Even the top-level object pointer is unchanged, so a failing load does not rebuild objects
      // in place.
      EXPECT_EQ(target.FindObject("Form"), formBefore);
    }
  }
}

TEST(SkinSource, ABodyInflatingPastTheCapIsRefusedWithoutInflatingItAll) {
  // 80 MiB of zeros deflate to a small stream.
  TMemoryStream stored;
  // Signature, zero byte and compression mark as a compressed file has them: 9 bytes, with the
  // zero kept by the explicit length.
  const std::string signature("_DCT\0KSLZ", 9);
  stored.WriteBuffer(signature.data(), signature.size());
  {
    TCompressionStream z(TCompressionLevel::clFastest, stored);
    const Bytes zeros(1 << 20, 0);
    // 80 writes of 1 MiB of zeros give 80 MiB inflated, from a stream checked below to be under 1
    // MiB.
    for (int i = 0; i < 80; ++i) z.WriteBuffer(zeros.data(), zeros.size());
    z.Finish();
  }
  EXPECT_LT(stored.Size(), 1 << 20);
  TSeSkinSource target;
  stored.SetPosition(0);
  EXPECT_THROW(target.LoadFromStream(stored), EReadError);
  // The refused load leaves the fresh source without objects.
  EXPECT_EQ(target.ObjectCount(), 0);
}

TEST(SkinSource, WritersRefuseWhatTheCountWordsOrReadersCannotHold) {
  TSeSkinSource many;
  // One image more than the marked count word holds, which the maximum filter must refuse with
  // EWriteError.
  for (int i = 0; i < kMaxSkinImagesMarked + 1; ++i) many.Bitmaps().Add(Picture("p", 1, 1, 0xFF000000));
  TMemoryStream out;
  EXPECT_THROW(many.SaveToStream(out, TSeSkinFilterMaxCompression::Instance()), EWriteError);
  // The plain count of the text forms carries them.
  TMemoryStream plain;
  EXPECT_NO_THROW(many.SaveToStream(plain, TSeSkinFilterUncompressed::Instance()));

  TSeSkinSource crowded;
  auto parent = skintest::MakeObject("Crowd", Rect(0, 0, 1, 1));
  // Parent and clone each carry kMaxSkinObjects/2 children, so with both parents the source has 2
  // * (kMaxSkinObjects/2 + 1) objects, which exceeds the limit whether it is even or odd. For
  // example, a limit of 11 gives 12.
  for (std::int64_t i = 0; i < kMaxSkinObjects / 2; ++i) AddObject(*parent, "", Rect(0, 0, 1, 1));
  crowded.AddObject(std::move(parent));
  crowded.AddObject(crowded.Objects(0)->Clone());
  TMemoryStream refused;
  EXPECT_THROW(crowded.SaveToStream(refused, TSeSkinFilterUncompressed::Instance()), EWriteError);
}

Bytes FileBytes(const std::string& Path) {
  // Reads the whole file; a missing file yields an empty vector.
  std::ifstream in(Path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& Path, const Bytes& B) {
  std::ofstream out(Path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(B.data()), static_cast<std::streamsize>(B.size()));
}

std::vector<std::string> FolderEntries(const std::filesystem::path& Folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Folder)) names.push_back(entry.path().filename().string());
  // Sorted so that two listings compare equal whatever order the directory iterator gives.
  std::sort(names.begin(), names.end());
  return names;
}

// Restores the process-wide default filter at scope exit, so a test changing it does not affect
// later tests, even when an ASSERT returns early.
class DefaultFilterGuard {
public:
  DefaultFilterGuard() : saved_(DefaultSkinFilter()) {}
  ~DefaultFilterGuard() { SetDefaultSkinFilter(saved_); }

private:
  TSeSkinFilterClass saved_;
};

TEST(SkinSource, FilesAreSavedWithTheirExtensionsFilterAndReadBySignatureFirst) {
  DefaultFilterGuard guard;
  // Uncompressed is made the default so that the file below without a known extension can be
  // recognised by its 'U'.
  SetDefaultSkinFilter(&TSeSkinFilterUncompressed::Instance());
  testing::TTempFolder folder("skin-files");
  const auto fixture = FixtureSkin();
  for (TSeSkinFilterClass filter : SkinFilters()) {
    const std::string path = folder.Path("fixture." + std::string(filter->Extension()));
    ASSERT_TRUE(fixture->SaveToFile(path));
    const Bytes stored = FileBytes(path);
    EXPECT_EQ(std::string(stored.begin(), stored.begin() + 4), filter->Signature());
    TSeSkinSource loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ExpectSame(Content(loaded), Content(*fixture));
  }
  // No known extension: the default filter writes.
  ASSERT_TRUE(fixture->SaveToFile(folder.Path("fixture.skin")));
  // Byte 1 must be 'U', the second signature byte of the default filter set above.
  EXPECT_EQ(FileBytes(folder.Path("fixture.skin"))[1], 'U');

  // A compressed skin under the uncompressed extension: its signature wins.
  WriteFile(folder.Path("misnamed.uskn"), Saved(*fixture, TSeSkinFilterCompressed::Instance()));
  TSeSkinSource misnamed;
  ASSERT_TRUE(misnamed.LoadFromFile(folder.Path("misnamed.uskn")));
  ExpectSame(Content(misnamed), Content(*fixture));

  // Not read: an extension naming no filter, a missing file, an empty name.
  TSeSkinSource kept;
  kept.Assign(*fixture);
  // This file, written by the test itself, is refused only for its extension, so the extension is
  // checked before any signature is read.
  EXPECT_FALSE(kept.LoadFromFile(folder.Path("fixture.skin")));
  EXPECT_FALSE(kept.LoadFromFile(folder.Path("missing.kskn")));
  EXPECT_FALSE(kept.LoadFromFile(""));
  ExpectSame(Content(kept), Content(*fixture));
  // A damaged file raises and keeps the source.
  const Bytes good = FileBytes(folder.Path("fixture.kskn"));
  WriteFile(folder.Path("damaged.kskn"), Truncated(good, good.size() - 3));
  // Damage raises EReadError rather than returning false.
  EXPECT_THROW(kept.LoadFromFile(folder.Path("damaged.kskn")), EReadError);
  ExpectSame(Content(kept), Content(*fixture));
}

TEST(SkinSource, ARelativeNameMissingHereIsLookedForBesideTheProgram) {
  const std::string folder = SkinExecutableFolder();
  ASSERT_FALSE(folder.empty());
  // Named from the clock so an earlier run cannot have left the file. It must be absent from the
  // current folder, or the lookup beside the program would never be exercised.
  const std::string name = "kestrune-beside-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
                           ".uskn";
  ASSERT_FALSE(FileExists(name));
  const auto fixture = FixtureSkin();
  ASSERT_TRUE(fixture->SaveToFile(folder + name));
  TSeSkinSource loaded;
  const bool read = loaded.LoadFromFile(name);
  // Removed before the expectations, so a failing check does not leave the file beside the
  // program.
  std::filesystem::remove(folder + name);
  EXPECT_TRUE(read);
  ExpectSame(Content(loaded), Content(*fixture));
}

TEST(SkinSource, AFailedSaveLeavesTheOldFileAndNoTemporary) {
  testing::TTempFolder folder("skin-save");
  const auto fixture = FixtureSkin();
  const std::string path = folder.Path("old.mskn");
  ASSERT_TRUE(fixture->SaveToFile(path));
  const Bytes old = FileBytes(path);
  // Listing taken before the failing saves, to show that they leave no temporary or new file
  // behind.
  const auto entries = FolderEntries(folder.Folder());

  TSeSkinSource unstorable;
  for (int i = 0; i < kMaxSkinImagesMarked + 1; ++i) unstorable.Bitmaps().Add(Picture("p", 1, 1, 0xFF000000));
  // Too many images for the maximum filter, so SaveToFile returns false and the old file keeps its
  // bytes.
  EXPECT_FALSE(unstorable.SaveToFile(path));
  EXPECT_EQ(FileBytes(path), old);
  EXPECT_EQ(FolderEntries(folder.Folder()), entries);

  // A missing folder makes the save fail without creating anything.
  EXPECT_FALSE(fixture->SaveToFile(folder.Path("no-such-folder/new.mskn")));
  EXPECT_EQ(FolderEntries(folder.Folder()), entries);
}

}  // namespace
}  // namespace kestrune
