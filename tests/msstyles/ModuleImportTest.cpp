/*
 * Checks the module reader on images made by TModuleBuilder, then visual-style import from such
 * images written to disk. The reader tests cover lookup by name or number, truncated, corrupted,
 * overlong and self-referencing images, and the bounds of the name-list and text decoders. The
 * import tests build modules with StyleModule, import them into TMsStylesData, bind sections
 * through TmsuxThemeObject and draw them with DrawThemeObject. Written files go to one shared
 * temporary folder and are removed by the test that wrote them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/Exceptions.h"
#include "framework/core/ModuleResources.h"
#include "framework/core/Stream.h"
#include "tests/msstyles/ModuleBuilder.h"
#include "tests/support/TempFolder.h"
#include "themes/msstyles/MsStylesData.h"
#include "themes/msstyles/PartDraw.h"

namespace kestrune {
namespace {

using test::ArgbDib;
using test::NameListBytes;
using test::SolidDib;
using test::TModuleBuilder;
using test::Utf16Bytes;

// The folder is a function-local static, made on first use and shared by every test in the run.
// Files therefore need distinct names, or must be removed before a name is reused.
std::string TempPath(const std::string& Name) {
  static const testing::TTempFolder folder("kestrune-msstyles-import-");
  return folder.Path(Name);
}

std::string WriteModule(const std::string& Name, const std::vector<std::uint8_t>& Bytes) {
  const std::string path = TempPath(Name);
  TMemoryStream(Bytes).SaveToFile(path);
  return path;
}

// Holds the colour, size and file-resource name lists, and a text resource named like the first
// file-resource name. It also holds one bitmap, which the ImageFile path Default\Button.bmp binds
// to in the import test.
TModuleBuilder StyleModule(const std::string& Text) {
  TModuleBuilder builder;
  const auto one = TResourceId::FromNumber(1);
  builder.Add(TResourceId::FromName("COLORNAMES"), one, NameListBytes({"NormalColor", "Metallic"}));
  builder.Add(TResourceId::FromName("SIZENAMES"), one, NameListBytes({"NormalSize"}));
  builder.Add(TResourceId::FromName("FILERESNAMES"), one, NameListBytes({"NORMALBLUE_INI", "OTHER_INI"}));
  builder.Add(TResourceId::FromName("TEXTFILE"), TResourceId::FromName("NORMALBLUE_INI"), Utf16Bytes(Text));
  builder.Add(TResourceId::FromNumber(kResourceTypeBitmap), TResourceId::FromName("DEFAULT_BUTTON_BMP"),
              SolidDib(4, 10, 0x336699));
  return builder;
}

TEST(ModuleResources, FindsResourcesByNameOrNumberIgnoringCase) {
  TModuleBuilder builder;
  builder.Add(TResourceId::FromName("TEXTFILE"), TResourceId::FromName("Main_INI"), {1, 2, 3});
  builder.Add(TResourceId::FromNumber(2), TResourceId::FromNumber(7), {4, 5});
  builder.Add(TResourceId::FromNumber(2), TResourceId::FromName("PIC"), {6});
  const TModuleResources module(builder.Build());
  // Type and name strings match whatever their case.
  const auto text = module.Find(TResourceId::FromName("textfile"), TResourceId::FromName("MAIN_ini"));
  ASSERT_TRUE(text);
  EXPECT_EQ(std::vector<std::uint8_t>(text->begin(), text->end()), (std::vector<std::uint8_t>{1, 2, 3}));
  // Parse reads "#2" as number 2, and Parse("7") also finds the item added as number 7.
  // FromName("7") does not, since a string never matches a number.
  const auto seven = module.Find(TResourceId::Parse("#2"), TResourceId::Parse("7"));
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->size(), 2u);
  EXPECT_FALSE(module.Find(TResourceId::FromNumber(2), TResourceId::FromName("7")));
  EXPECT_FALSE(module.Find(TResourceId::FromNumber(3), TResourceId::FromNumber(7)));
  // Types and Names list entries in the order they were added.
  ASSERT_EQ(module.Types().size(), 2u);
  EXPECT_EQ(module.Types()[0].Name, "TEXTFILE");
  const auto names = module.Names(TResourceId::FromNumber(2));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].ToString(), "#7");
  EXPECT_EQ(names[1].ToString(), "PIC");
}

TEST(ModuleResources, BadModulesFailClearlyAndBadEntriesAreNotFound) {
  TModuleBuilder builder;
  builder.Add(TResourceId::FromName("T"), TResourceId::FromNumber(1), {1, 2, 3, 4});
  const std::vector<std::uint8_t> good = builder.Build();
  // Three cases throw EReadError: an empty image, one cut to 100 bytes (inside the headers), and
  // one whose PE signature is broken at 0x41.
  EXPECT_THROW(TModuleResources(std::vector<std::uint8_t>{}), EReadError);
  EXPECT_THROW(TModuleResources(std::vector<std::uint8_t>(good.begin(), good.begin() + 100)), EReadError);
  auto notPe = good;
  notPe[0x41] = 'X';
  EXPECT_THROW(TModuleResources{notPe}, EReadError);
  // Every cut of the file either fails to open or answers within its bytes.
  for (std::size_t size = 0; size <= good.size(); ++size) {
    try {
      const TModuleResources module(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
      const auto found = module.Find(TResourceId::FromName("T"), TResourceId::FromNumber(1));
      if (found) {
        EXPECT_EQ(found->size(), 4u);
      }
      // The data is the last thing in the image, so only the full length can find it. Every
      // shorter length must either throw EReadError or find nothing.
      EXPECT_EQ(found.has_value(), size == good.size()) << size;
    } catch (const EReadError&) {
    }
  }
  // A data entry reaching past its section is not found. In this module
  // the entry follows the three one-entry directories (24 bytes each).
  auto longEntry = good;
  // 0x200 + 72 + 4 = 0x24C is the size field of the only data entry, which follows the root, type
  // and language directories of 24 bytes each.
  constexpr std::size_t kSizeField = 0x200 + 3 * 24 + 4;
  ASSERT_EQ(longEntry[kSizeField], 4u);
  // Size 5 reaches one byte past the section's end. 0xFFFFFFF0 is large enough that adding it to
  // the entry's offset wraps in 32 bits. Both must be rejected without throwing.
  for (std::uint32_t size : {5u, 0xFFFFFFF0u}) {
    for (int i = 0; i < 4; ++i) longEntry[kSizeField + i] = static_cast<std::uint8_t>(size >> (8 * i));
    const TModuleResources module(longEntry);
    EXPECT_FALSE(module.Find(TResourceId::FromName("T"), TResourceId::FromNumber(1))) << size;
  }
}

TEST(ModuleResources, DirectoriesPointingBackAtTheRootEndTheWalk) {
  TModuleBuilder builder;
  builder.Add(TResourceId::FromName("T"), TResourceId::FromNumber(1), {1, 2, 3, 4});
  auto looped = builder.Build();
  // The root's one entry is a directory: point it at the root itself.
  constexpr std::size_t kRootEntryData = 0x200 + 16 + 4;
  // Little-endian 0x80000000 is the subdirectory flag with offset 0, which is the root itself. The
  // walk must stop, leaving no types and no match.
  for (int i = 0; i < 4; ++i) looped[kRootEntryData + i] = i == 3 ? 0x80 : 0;
  const TModuleResources module(looped);
  EXPECT_FALSE(module.Find(TResourceId::FromName("T"), TResourceId::FromNumber(1)));
  EXPECT_TRUE(module.Types().empty());
}

TEST(ModuleResources, NameListsAndTextStayWithinTheirBytes) {
  EXPECT_EQ(ReadResourceNameList(NameListBytes({"A", "Bc"})), (std::vector<std::string>{"A", "Bc"}));
  // No terminator: the list ends with the bytes; an odd last byte is dropped.
  std::vector<std::uint8_t> open = {'X', 0, 'Y', 0, 'Z'};
  EXPECT_EQ(ReadResourceNameList(open), (std::vector<std::string>{"XY"}));
  EXPECT_TRUE(ReadResourceNameList({}).empty());
  // A leading FF FE byte-order mark is skipped, and the text ends at the first zero unit, so the x
  // after it is never read.
  EXPECT_EQ(ReadResourceText(std::vector<std::uint8_t>{0xFF, 0xFE, 'h', 0, 'i', 0, 0, 0, 'x', 0}), "hi");
  // A unit below 0x100, such as 0xE9, becomes that single byte, and the odd trailing b is dropped.
  EXPECT_EQ(ReadResourceText(std::vector<std::uint8_t>{'a', 0, 0xE9, 0, 'b'}), "a\xE9");
}

TEST(MsStylesImport, AModuleGivesNameListsTextAndImagesAsObjectsBindThem) {
  // The text has blanks around =, a value that itself contains =, and a last line with no line
  // break.
  const std::string path = WriteModule("Luna.msstyles", StyleModule("[Button.Pushbutton]\r\nImageFile = Default\\Button.bmp\r\n"
                                                                    "ImageCount=5\r\nText = a = b\r\nLast = line").Build());
  TMsStylesData data;
  ASSERT_TRUE(data.ImportModule(path));
  // The theme name is the file name without its extension.
  EXPECT_EQ(data.ThemeName(), "Luna");
  EXPECT_EQ(data.FileName(), path);
  EXPECT_EQ(data.ColorNames(), (std::vector<std::string>{"NormalColor", "Metallic"}));
  EXPECT_EQ(data.SizeNames(), (std::vector<std::string>{"NormalSize"}));
  EXPECT_EQ(data.ResourceNames(), (std::vector<std::string>{"NORMALBLUE_INI", "OTHER_INI"}));
  EXPECT_EQ(data.Ini().ReadString("Button.Pushbutton", "ImageFile", ""), "Default\\Button.bmp");
  // Blanks around every = are removed, including those inside the value, so "a = b" reads back as
  // a=b.
  EXPECT_EQ(data.Ini().ReadString("Button.Pushbutton", "Text", ""), "a=b");
  EXPECT_EQ(data.Ini().ReadString("Button.Pushbutton", "Last", ""), "line");
  // Import reads no bitmap. Constructing the object below binds DEFAULT_BUTTON_BMP through its
  // ImageFile path.
  EXPECT_EQ(data.Bitmaps().Count(), 0);

  TmsuxThemeObject object(data.Ini(), "Button.Pushbutton", data.Bitmaps(), &data);
  ASSERT_TRUE(object.ImageFile().IsValid());
  EXPECT_EQ(object.ImageFile().Bitmap()->Name(), "DEFAULT_BUTTON_BMP");
  EXPECT_EQ(object.ImageFile().Bitmap()->Width(), 4);
  EXPECT_EQ(object.ImageFile().Bitmap()->Height(), 10);
  // Only the colour bits are compared; 0x336699 is the colour SolidDib filled the 4 by 10 image
  // with.
  EXPECT_EQ(object.ImageFile().Bitmap()->Pixels(0, 0) & 0xFFFFFF, 0x336699u);
  data.ReleaseModule();
  std::remove(path.c_str());
}

// A 32-bit image may give its shape by alpha 0 and 255 alone (caption-button
// glyphs and status panes of real modules do): its see-through pixels are
// black underneath and must not be drawn as black.
TEST(MsStylesImport, AnAlphaMaskLetsTheBackgroundShowThrough) {
  // Each case is a 2 by 2 image drawn at its own size over white; Left and Right are the expected
  // colours of the second row's two pixels. Only an alpha channel of just 0 and 255 counts as a
  // mask. An all-zero alpha counts as unused and an all-255 alpha as opaque, so both draw the
  // stored black, as the 24-bit image does.
  constexpr std::uint32_t kRed = 0xFFCC0000, kHole = 0x00000000, kUnusedAlpha = 0x00CC0000;
  struct Case {
    const char* Name;
    std::vector<std::uint8_t> Dib;
    bool Blended;
    std::uint32_t Left, Right;  // drawn over white
  } cases[] = {
      {"mask", ArgbDib(2, {kHole, kRed, kHole, kRed}), true, 0xFFFFFF, 0xCC0000},
      {"channel unused", ArgbDib(2, {kHole, kUnusedAlpha, kHole, kUnusedAlpha}), false, 0x000000, 0xCC0000},
      {"opaque", ArgbDib(2, {0xFF000000, kRed, 0xFF000000, kRed}), false, 0x000000, 0xCC0000},
      {"24 bits", test::SolidDib(2, 2, 0x000000), false, 0x000000, 0x000000},
  };
  // Each case adds GLYPH_BMP, bound from glyph.bmp, to a fresh module at the same path, which is
  // removed at the end of the iteration. std::move empties the case's bytes, and each case is used
  // once.
  for (Case& c : cases) {
    TModuleBuilder builder = StyleModule("[Window.MaxButton]\r\nImageFile = glyph.bmp\r\nSizingType = TrueSize\r\n");
    builder.Add(TResourceId::FromNumber(kResourceTypeBitmap), TResourceId::FromName("GLYPH_BMP"), std::move(c.Dib));
    const std::string path = WriteModule("mask.msstyles", builder.Build());
    TMsStylesData data;
    ASSERT_TRUE(data.ImportModule(path));
    TmsuxThemeObject object(data.Ini(), "Window.MaxButton", data.Bitmaps(), &data);
    ASSERT_TRUE(object.ImageFile().IsValid()) << c.Name;
    EXPECT_EQ(object.ImageFile().Bitmap()->AlphaBlend(), c.Blended) << c.Name;

    TteBitmap target;
    target.SetSize(2, 2);
    target.Fill(0xFFFFFFFF);
    TmsuxBitmapTarget to(target);
    DrawThemeObject(object, to, {0, 0, 2, 2}, 1);
    EXPECT_EQ(target.Pixels(0, 1) & 0xFFFFFF, c.Left) << c.Name;
    EXPECT_EQ(target.Pixels(1, 1) & 0xFFFFFF, c.Right) << c.Name;
    data.ReleaseModule();
    std::remove(path.c_str());
  }
}

TEST(MsStylesImport, FailuresKeepTheEarlierData) {
  TMsStylesData data;
  data.SetThemeName("Earlier");
  // A missing file and a five-byte text file are not modules; both return false.
  EXPECT_FALSE(data.ImportModule(TempPath("absent.msstyles")));
  const std::string notModule = WriteModule("text.msstyles", {'h', 'e', 'l', 'l', 'o'});
  EXPECT_FALSE(data.ImportModule(notModule));

  TModuleBuilder emptyList = StyleModule("[a]\r\n");
  emptyList.Add(TResourceId::FromName("SIZENAMES"), TResourceId::FromNumber(1), {0, 0});
  TModuleBuilder noSizes;
  noSizes.Add(TResourceId::FromName("COLORNAMES"), TResourceId::FromNumber(1), NameListBytes({"C"}));
  TModuleBuilder noText;
  noText.Add(TResourceId::FromName("COLORNAMES"), TResourceId::FromNumber(1), NameListBytes({"C"}));
  noText.Add(TResourceId::FromName("SIZENAMES"), TResourceId::FromNumber(1), NameListBytes({"S"}));
  noText.Add(TResourceId::FromName("FILERESNAMES"), TResourceId::FromNumber(1), NameListBytes({"T"}));

  TModuleBuilder emptyColors;
  emptyColors.Add(TResourceId::FromName("COLORNAMES"), TResourceId::FromNumber(1), {0, 0});
  emptyColors.Add(TResourceId::FromName("SIZENAMES"), TResourceId::FromNumber(1), NameListBytes({"S"}));
  emptyColors.Add(TResourceId::FromName("FILERESNAMES"), TResourceId::FromNumber(1), NameListBytes({"T"}));
  // An empty colour list also returns false. A module lacking SIZENAMES, or lacking the TEXTFILE
  // resource, throws EReadError naming that resource.
  EXPECT_FALSE(data.ImportModule(WriteModule("empty.msstyles", emptyColors.Build())));

  try {
    data.ImportModule(WriteModule("nosizes.msstyles", noSizes.Build()));
    ADD_FAILURE() << "no error";
  } catch (const EReadError& error) {
    EXPECT_STREQ(error.what(), "Resource SIZENAMES not found");
  }
  try {
    data.ImportModule(WriteModule("notext.msstyles", noText.Build()));
    ADD_FAILURE() << "no error";
  } catch (const EReadError& error) {
    EXPECT_STREQ(error.what(), "Resource TEXTFILE not found");
  }
  // After every failure, whether it returned false or threw, the name set earlier stays and no
  // file name is recorded.
  EXPECT_EQ(data.ThemeName(), "Earlier");
  EXPECT_TRUE(data.FileName().empty());
  for (const char* name : {"text.msstyles", "empty.msstyles", "nosizes.msstyles", "notext.msstyles"})
    std::remove(TempPath(name).c_str());
}

}  // namespace
}  // namespace kestrune
