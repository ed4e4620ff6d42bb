// Import of a visual-style module this project did not write: the one the
// platform layer's own package ships, found at test time.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/StringList.h"
#include "tests/msstyles/ThemeDataExpect.h"
#include "tests/support/TempFolder.h"
#include "themes/msstyles/MsStylesData.h"
#include "themes/msstyles/PartDraw.h"

namespace kestrune {
namespace {

std::string FindLightModule() {
  // The environment variable is used even if it names a missing file; in that case ImportModule
  // fails the assertion in SetUp.
  if (const char* given = std::getenv("KESTRUNE_LIGHT_MSSTYLES")) return given;
  for (const char* candidate : {
#if defined(_WIN32)
           "Z:\\usr\\lib\\i386-linux-gnu\\wine\\i386-windows\\light.msstyles",
           "C:\\windows\\resources\\themes\\light\\light.msstyles",
#else
           "/usr/lib/i386-linux-gnu/wine/i386-windows/light.msstyles",
           "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/light.msstyles",
#endif
       }) {
    // The error_code overload keeps an unreadable path from throwing; that path simply counts as
    // absent.
    std::error_code error;
    if (std::filesystem::exists(candidate, error)) return candidate;
  }
  // An empty result makes SetUp skip every test in the fixture.
  return {};
}

class LightMsStyles : public ::testing::Test {
protected:
  void SetUp() override {
    path_ = FindLightModule();
    // GTEST_SKIP ends SetUp, and the test body does not run.
    if (path_.empty()) GTEST_SKIP() << "light.msstyles not installed (it comes with the wine32 package)";
    ASSERT_TRUE(data_.ImportModule(path_));
  }
  // Objects for every section: binding their image keys reads the images.
  void BuildAllObjects() {
    TStringList sections;
    data_.Ini().ReadSections(sections);
    for (int i = 0; i < sections.Count(); ++i)
      objects_.push_back(std::make_unique<TmsuxThemeObject>(data_.Ini(), sections.Strings(i), data_.Bitmaps(), &data_));
  }
  std::string path_;
  TMsStylesData data_;
  std::vector<std::unique_ptr<TmsuxThemeObject>> objects_;
};

TEST_F(LightMsStyles, ImportGivesTheNameTheListsAndTheText) {
  // As with imported modules, the name is the file name without its extension.
  EXPECT_EQ(data_.ThemeName(), "light");
  EXPECT_FALSE(data_.ColorNames().empty());
  EXPECT_FALSE(data_.SizeNames().empty());
  EXPECT_FALSE(data_.ResourceNames().empty());
  TStringList sections;
  data_.Ini().ReadSections(sections);
  EXPECT_GT(sections.Count(), 50);
  EXPECT_TRUE(data_.Ini().SectionExists("Button.Pushbutton"));
  // Blanks around "=" are gone from every entry.
  EXPECT_EQ(data_.Ini().Text().find(" = "), std::string::npos);
}

TEST_F(LightMsStyles, SectionsBindTheImagesTheyName) {
  BuildAllObjects();
  ASSERT_GT(data_.Bitmaps().Count(), 10);
  int read = 0;
  int alpha = 0;
  // Counted after BuildAllObjects, since binding is what reads the images. Every name must be
  // stored upper-case, and every image must have been read.
  for (std::int32_t i = 0; i < data_.Bitmaps().Count(); ++i) {
    const TteBitmap& bitmap = *data_.Bitmaps().Bitmaps(i);
    EXPECT_EQ(bitmap.Name(), UpperCase(bitmap.Name()));
    if (!bitmap.Empty()) ++read;
    if (bitmap.AlphaBlend()) ++alpha;
  }
  EXPECT_EQ(read, data_.Bitmaps().Count()) << "every image a section names is in the module";
  EXPECT_GT(alpha, 0) << "32-bit images keep their alpha";
  // More than 20 sections must draw from an image file whose bitmap bound.
  int bound = 0;
  for (const auto& object : objects_)
    if (object->BgType() == TmsuxBgType::btImageFile && object->ImageFile().IsValid()) ++bound;
  EXPECT_GT(bound, 20);
  const TteBitmap* button = nullptr;
  for (const auto& object : objects_)
    if (SameText(object->Section(), "Button.Pushbutton")) button = object->ImageFile().Bitmap();
  ASSERT_NE(button, nullptr);
  EXPECT_GT(button->Width(), 0);
  EXPECT_GT(button->Height(), 0);
}

// The module's status pane and the 19-pixel maximize glyph give their shape
// by alpha 0 and 255 alone; drawn over white, their see-through pixels stay
// white instead of showing the black stored under them.
TEST_F(LightMsStyles, ImagesShapedByAnAlphaMaskShowTheBackgroundThrough) {
  // Status.Pane is drawn at 40 by 15 over opaque white. A pixel that is exactly black would show
  // the colour stored under a see-through pixel. More than half of the 600 pixels must stay white.
  BuildAllObjects();
  for (const char* name : {"BLUE_STATUS_PANE_BMP", "BLUE_WINDOW_MAX_BUTTON_GLYPH_19PX_BMP"}) {
    const TteBitmap* image = data_.Bitmaps().GetBitmapByName(name);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_TRUE(image->AlphaBlend()) << name;
  }
  TmsuxThemeObject* pane = nullptr;
  for (const auto& object : objects_)
    if (SameText(object->Section(), "Status.Pane")) pane = object.get();
  ASSERT_NE(pane, nullptr);
  TteBitmap target;
  target.SetSize(40, 15);
  target.Fill(0xFFFFFFFF);
  TmsuxBitmapTarget to(target);
  DrawThemeObject(*pane, to, {0, 0, 40, 15}, 1);
  int black = 0;
  int white = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 40; ++x) {
      black += (target.Pixels(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
      white += (target.Pixels(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    }
  EXPECT_EQ(black, 0);
  EXPECT_GT(white, 40 * 15 / 2) << "most of the pane is see-through";
}

TEST_F(LightMsStyles, ARoundTripThroughAThemeFileKeepsNameTextImagesAndFlags) {
  BuildAllObjects();
  // The theme file goes into a temporary folder and is removed once loaded. The copy is then
  // compared with the imported data by ExpectSameThemeData.
  const testing::TTempFolder folder("kestrune-light-");
  const std::string file = folder.Path("roundtrip.theme");
  data_.SaveThemeFile(file);
  TMsStylesData copy;
  ASSERT_TRUE(copy.LoadThemeFile(file));
  std::remove(file.c_str());
  EXPECT_EQ(copy.ThemeName(), "light");
  test::ExpectSameThemeData(data_, copy);
}

}  // namespace
}  // namespace kestrune
