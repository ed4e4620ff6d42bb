// The launcher's stored theme RevUdavi: the description's stored item, the
// stream's structure, the images the frame depends on, and a text whose
// every section the theme draws from is there and builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ThemeList.h"
#include "framework/core/DescriptionTree.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"
#include "framework/core/StreamValues.h"
#include "framework/core/StrUtils.h"
#include "framework/core/StringList.h"
#include "framework/core/TextDescription.h"
#include "framework/core/ZlibStream.h"
#include "resources/themes/RevUdavi/ThemeBuild.h"
#include "themes/msstyles/ThemeObject.h"

#ifdef _WIN32
#include <windows.h>

#include "engine/ThemeManager.h"
#include "engine/win/ThemeEngineWin.h"
#include "themes/msstyles/win/ThemeMsStyles.h"
#endif

namespace kestrune {
namespace {

// Sizes the buffer to the whole file and reads it in one call, so the text is the file byte for
// byte.
std::string ReadFileText(const std::string& FileName) {
  TFileStream file(FileName, TFileMode::fmOpenRead);
  std::string text(static_cast<std::size_t>(file.Size()), '\0');
  file.ReadBuffer(text.data(), text.size());
  return text;
}

// Read once on first use and shared by every test after that.
const std::string& ThemeText() {
  static const std::string text = ReadFileText(KESTRUNE_SOURCE_DIR "/resources/themes/RevUdavi/RevUdavi.ini");
  return text;
}

// Built once from the theme text on first use. The object is allocated and never deleted, so it
// stays valid for the rest of the process.
const TMsStylesData& Theme() {
  static const auto* data = [] {
    auto* d = new TMsStylesData;
    revudavi::BuildThemeData(*d, ThemeText());
    return d;
  }();
  return *data;
}

// Returns the first direct child with exactly this name, or null; deeper levels are not searched.
const TDescObject* FindChild(const TDescObject& Parent, std::string_view Name) {
  for (const TDescObject& child : Parent.Children)
    if (child.Name == Name) return &child;
  return nullptr;
}

// Returns the first property with exactly this name, or null.
const TDescProperty* FindProperty(const std::vector<TDescProperty>& Properties, std::string_view Name) {
  for (const TDescProperty& p : Properties)
    if (p.Name == Name) return &p;
  return nullptr;
}

// The "ThemeStream" bytes of TeThemeList1's items in the built description.
std::vector<std::vector<std::uint8_t>> StoredValues() {
  // If the list or its Themes property is missing, the result is empty, which the tests then see
  // as a count of zero. Items without a ThemeStream are skipped.
  const TDescObject root = ReadTextDescription(ReadFileText(KESTRUNE_THEMED_DESCRIPTION));
  const TDescObject* list = FindChild(root, "TeThemeList1");
  if (list == nullptr) return {};
  const TDescProperty* themes = FindProperty(list->Properties, "Themes");
  if (themes == nullptr) return {};
  std::vector<std::vector<std::uint8_t>> values;
  for (const TDescCollectionItem& item : themes->Value().Items)
    if (const TDescProperty* value = FindProperty(item.Properties, "ThemeStream")) values.push_back(value->Value().Bytes);
  return values;
}

// 17 bytes come before the payload. A value of 1017 bytes therefore carries a data length of 1000.
constexpr std::int64_t kHeader = 1 + 4 + 8 + 4;  // version, name length, "RevUdavi", data length

// Reads the header in order: storage version 3, name length 8, the name, then a data length equal
// to everything after the 17 header bytes. The payload must begin with the 7-byte signature.
TEST(RevUdaviStoredItem, TheDescriptionCarriesOneItemOfStorageVersion3NamedRevUdavi) {
  const auto values = StoredValues();
  ASSERT_EQ(values.size(), 1u);
  const std::vector<std::uint8_t>& value = values.front();
  // The value must be longer than the header, so that reading the signature after it stays inside
  // the buffer.
  ASSERT_GT(value.size(), static_cast<std::size_t>(kHeader));
  TReadOnlyMemoryStream stream(value.data(), value.size());
  EXPECT_EQ(stream.ReadValue<std::uint8_t>(), 3);
  EXPECT_EQ(ReadInt32(stream), 8);
  std::string name(8, '\0');
  stream.ReadBuffer(name.data(), name.size());
  EXPECT_EQ(name, "RevUdavi");
  EXPECT_EQ(ReadInt32(stream), static_cast<std::int64_t>(value.size()) - kHeader);
  std::string signature(7, '\0');
  stream.ReadBuffer(signature.data(), signature.size());
  EXPECT_EQ(signature, "KSMSSTL");
}

// ReadData must take the whole value: the stored data is the value minus the 17 header bytes, and
// the stream ends exactly at its size.
TEST(RevUdaviStoredItem, TheItemReadsAsTheStoredThemeRevUdavi) {
  const auto values = StoredValues();
  ASSERT_EQ(values.size(), 1u);
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  TReadOnlyMemoryStream stream(values.front().data(), values.front().size());
  item->ReadData(stream);
  EXPECT_EQ(item->ThemeStore(), "RevUdavi");
  EXPECT_EQ(item->Data().Bytes().size(), values.front().size() - kHeader);
  EXPECT_EQ(stream.Position(), stream.Size());
}

#ifdef _WIN32
// The launcher's item, through the manager with the visual-styles class
// registered, gives the visual-styles theme RevUdavi: built, with its frame
// metrics and a window region whose top corners are cut.
TEST(RevUdaviStoredItem, CreateThemeGivesTheVisualStylesThemeRevUdavi) {
  // The engine is started and the visual-styles class registered before CreateTheme, so the item
  // can produce that theme class.
  StartThemeEngine();
  RegisterMsStylesTheme();
  const auto values = StoredValues();
  ASSERT_EQ(values.size(), 1u);
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  TReadOnlyMemoryStream stream(values.front().data(), values.front().size());
  item->ReadData(stream);
  std::unique_ptr<TTeThemeMsStyles> theme = item->CreateTheme<TTeThemeMsStyles>();
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->Name(), "RevUdavi");
  EXPECT_FALSE(theme->IsEmptyTheme());
  EXPECT_TRUE(theme->IsDefined("Window.Caption"));
  const TRect window{0, 0, 300, 120};
  // For a 300x120 window, the border of 4 gives left 4, right 300-4=296 and bottom 120-4=116. The
  // top is 4 + caption height 25 = 29, matching the SysMetrics values checked below.
  EXPECT_EQ(theme->GetWindowClientRect(TteWindowSubclass::kwscNormal, window, ""), (TRect{4, 29, 296, 116}));
  const TRegionHandle region = theme->GetWindowRegion(TteWindowSubclass::kwscNormal, window, "");
  ASSERT_NE(region.get(), nullptr);
  // Both top corner pixels lie outside the region. Points just below the top edge, on the left
  // edge and in the middle lie inside.
  EXPECT_FALSE(PtInRegion(region.get(), 0, 0)) << "a rounded top-left corner";
  EXPECT_FALSE(PtInRegion(region.get(), 299, 0)) << "a rounded top-right corner";
  EXPECT_TRUE(PtInRegion(region.get(), 150, 1));
  EXPECT_TRUE(PtInRegion(region.get(), 0, 60));
  EXPECT_TRUE(PtInRegion(region.get(), 150, 60));
}
#endif

// Walks the payload field by field and answers where it ended.
TEST(RevUdaviStream, ThePayloadEndsRightAfterItsLastImageEntry) {
  // Skips the 7-byte signature; everything after it is one compressed payload.
  const std::vector<std::uint8_t> bytes = revudavi::ThemeStreamBytes(Theme());
  TReadOnlyMemoryStream source(bytes.data(), bytes.size());
  source.Seek(7, TSeekOrigin::soBeginning);
  TDecompressionStream payload(source);
  // The payload reads as name, theme text, image count, then per image a bitmap, its name and two
  // single-byte fields.
  EXPECT_EQ(ReadLengthString(payload, "name"), "RevUdavi");
  EXPECT_FALSE(ReadLengthString(payload, "text").empty());
  const std::int32_t count = ReadInt32(payload);
  EXPECT_EQ(count, Theme().Bitmaps().Count());
  for (std::int32_t i = 0; i < count; ++i) {
    TteBitmap image;
    image.LoadFromStream(payload);
    ReadLengthString(payload, "image name");
    payload.ReadValue<std::uint8_t>();
    payload.ReadValue<std::uint8_t>();
  }
  std::uint8_t beyond = 0;
  // Reading one more byte must give nothing. The source must also sit at its end, so no bytes
  // follow the compressed data.
  EXPECT_EQ(payload.Read(&beyond, 1), 0u) << "bytes follow the last image entry";
  EXPECT_EQ(source.Position(), source.Size()) << "bytes follow the compressed payload";
}

// Round-trips the built theme. The name, the full text, and for each image in order its name,
// flags and every pixel must come back equal.
TEST(RevUdaviStream, ReadingTheStreamBackGivesTheSameThemeWhole) {
  const std::vector<std::uint8_t> bytes = revudavi::ThemeStreamBytes(Theme());
  TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  TMsStylesData read;
  ASSERT_TRUE(read.ReadData(stream));
  EXPECT_EQ(read.ThemeName(), "RevUdavi");
  EXPECT_EQ(read.Ini().Text(), Theme().Ini().Text());
  ASSERT_EQ(read.Bitmaps().Count(), Theme().Bitmaps().Count());
  for (int i = 0; i < read.Bitmaps().Count(); ++i) {
    const TteBitmap& a = *read.Bitmaps().Bitmaps(i);
    const TteBitmap& b = *Theme().Bitmaps().Bitmaps(i);
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.Transparent(), b.Transparent()) << a.Name();
    EXPECT_EQ(a.AlphaBlend(), b.AlphaBlend()) << a.Name();
    // Checking equal pixel counts first keeps std::equal from reading past the end of b's bits.
    ASSERT_EQ(a.Width() * a.Height(), b.Width() * b.Height());
    EXPECT_TRUE(std::equal(a.Bits(), a.Bits() + a.Width() * a.Height(), b.Bits())) << a.Name();
  }
}

// ---- images

struct TImageCase {
  // Image name as looked up in the theme.
  const char* Name;
  int Width;
  int Height;
  // Expected Transparent flag of the image.
  bool Transparent;
  // Expected AlphaBlend flag of the image.
  bool AlphaBlend;
};

// Each image is found by name and must have exactly these sizes and flags. The caption must also
// be the first image in the list.
TEST(RevUdaviImages, TheFrameAndButtonImagesHaveTheirFixedShapeAndFlags) {
  const TImageCase cases[] = {
      {"DEFAULT_FRAMECAPTION_BMP", 150, 58, true, false},
      {"DEFAULT_BUTTON_BMP", 19, 115, false, true},
      {"DEFAULT_CLOSEBUTTON_BMP", 21, 168, true, false},
  };
  for (const TImageCase& c : cases) {
    const TteBitmap* image = Theme().Bitmaps().GetBitmapByName(c.Name);
    ASSERT_NE(image, nullptr) << c.Name;
    EXPECT_EQ(image->Width(), c.Width) << c.Name;
    EXPECT_EQ(image->Height(), c.Height) << c.Name;
    EXPECT_EQ(image->Transparent(), c.Transparent) << c.Name;
    EXPECT_EQ(image->AlphaBlend(), c.AlphaBlend) << c.Name;
  }
  EXPECT_EQ(Theme().Bitmaps().Bitmaps(0)->Name(), "DEFAULT_FRAMECAPTION_BMP");
}

// The caption's 58 rows hold two frames of 29 rows each. In each frame, both top corners carry the
// key, while the middle (75, top+12) and the left edge lower down (0, top+20) do not.
TEST(RevUdaviImages, TheCaptionsCornersCarryTheKeyAndItsMiddleDoesNot) {
  const TteBitmap& caption = *Theme().Bitmaps().GetBitmapByName("DEFAULT_FRAMECAPTION_BMP");
  for (int frame = 0; frame < 2; ++frame) {
    const int top = frame * 29;
    EXPECT_EQ(caption.Pixels(0, top), kTransparentKey);
    EXPECT_EQ(caption.Pixels(149, top), kTransparentKey);
    EXPECT_FALSE(IsTransparentKey(caption.Pixels(75, top + 12)));
    EXPECT_FALSE(IsTransparentKey(caption.Pixels(0, top + 20))) << "only the top corners are rounded";
  }
}

// Hover and pressed must read clearly: the frames of each state differ
// plainly at the middle of the control.
TEST(RevUdaviImages, HotAndPressedFramesDifferFromNormalOnes) {
  // Frames are stacked vertically, so each frame is height / Frames rows. The button's 115 rows
  // give 23 per frame, and column 3 is sampled at row frame*23+11.
  struct TStateCase {
    const char* Name;
    int Frames;
  };
  const TStateCase cases[] = {{"DEFAULT_BUTTON_BMP", 5}, {"DEFAULT_CLOSEBUTTON_BMP", 8}, {"DEFAULT_SCROLLARROWS_BMP", 16},
                              {"DEFAULT_TOOLBARBUTTON_BMP", 6}};
  for (const TStateCase& c : cases) {
    const TteBitmap& image = *Theme().Bitmaps().GetBitmapByName(c.Name);
    const int h = image.Height() / c.Frames;
    // Left of any glyph, inside the face.
    auto middle = [&](int frame) { return image.Pixels(3, frame * h + h / 2); };
    // The sum of absolute differences over red, green, blue and alpha. Each pair among frames 0, 1
    // and 2 must differ by more than 20.
    auto distance = [](TteColor a, TteColor b) {
      return std::abs(TeRed(a) - TeRed(b)) + std::abs(TeGreen(a) - TeGreen(b)) + std::abs(TeBlue(a) - TeBlue(b)) +
             std::abs(TeAlpha(a) - TeAlpha(b));
    };
    EXPECT_GT(distance(middle(0), middle(1)), 20) << c.Name << " hot";
    EXPECT_GT(distance(middle(0), middle(2)), 20) << c.Name << " pressed";
    EXPECT_GT(distance(middle(1), middle(2)), 20) << c.Name << " hot against pressed";
  }
}

// ---- the text

TEST(RevUdaviText, EverySectionTheThemeDrawsFromIsDefined) {
  // The lookups use these names exactly as written, in mixed case.
  const char* sections[] = {
      "Window", "Window.Caption", "Window.FrameLeft", "Window.FrameRight", "Window.FrameBottom",
      "Window.CloseButton", "Window.HelpButton", "Window.MaxButton", "Window.MinButton", "Window.RestoreButton",
      "Window.SmallCaption", "Window.SmallFrameLeft", "Window.SmallFrameRight", "Window.SmallFrameBottom",
      "Window.SmallCloseButton", "Window.SysButton", "Window.Caption(Active)", "Window.Caption(Inactive)",
      "Window.MDIMinButton", "Window.MDICloseButton", "Window.MDIRestoreButton", "Button.Pushbutton",
      "Button.Pushbutton(Disabled)", "Button.Pushbutton(Defaulted)", "Spin", "Spin.Up", "Spin.Down", "Spin.Uphorz",
      "Spin.Downhorz", "button.checkbox", "Button.checkbox(checkeddisabled)", "Button.checkbox(unchecked disabled)",
      "Button.checkbox(mixeddisabled)", "button.radiobutton", "Button.radiobutton(checkeddisabled)",
      "Button.radiobutton(unchecked disabled)", "ScrollBar.ArrowBtn", "ScrollBar.ThumbBtnHorz",
      "ScrollBar.ThumbBtnVert", "ScrollBar.LowerTrackHorz", "ScrollBar.UpperTrackHorz", "ScrollBar.LowerTrackVert",
      "ScrollBar.UpperTrackVert", "ScrollBar.GripperHorz", "ScrollBar.GripperVert", "Progress", "Progress.Bar",
      "Progress.BarVert", "Progress.Chunk", "Progress.ChunkVert", "TrackBar", "TrackBar.Thumb", "TrackBar.ThumbTop",
      "TrackBar.ThumbBottom", "TrackBar.ThumbVert", "TrackBar.ThumbLeft", "TrackBar.ThumbRight", "TrackBar.Track",
      "TrackBar.TrackVert", "TrackBar.Tics", "button.groupbox", "edit", "edit.edittext(disabled)",
      "edit.edittext(readonly)", "combobox", "combobox(disabled)", "combobox(hot)", "Combobox.DropDownButton",
      "header", "header.headeritem", "status", "status.pane", "status.gripperpane", "status.gripper", "rebar",
      "rebar.band", "rebar.gripper", "rebar.grippervert", "rebar.chevron", "rebar.chevronvert", "toolbar",
      "toolbar.button", "toolbar.separator", "toolbar.dropdownbutton", "toolbar.splitbutton",
      "toolbar.splitbuttondropdown", "tab", "tab.pane", "tab.toptabitem", "tab.body", "tab.toptabitemleftedge",
      "tab.toptabitemrightedge", "explorerbar", "explorerbar.SpecialGroupBackground",
      "explorerbar.NormalGroupCollapse", "explorerbar.NormalGroupExpand", "explorerbar.NormalGroupHead",
      "explorerbar.headerclose", "listview", "SysMetrics", "menu"};
  // A missing section is reported by name, and the loop goes on to the rest.
  for (const char* section : sections) EXPECT_TRUE(Theme().Ini().SectionExists(section)) << section;
}

TEST(RevUdaviText, SysMetricsGivesTheFrameMetricsColoursAndFonts) {
  // The values are compared as text. A caption of 25 and a border of 4 give the 29 and 4 offsets
  // of the client rectangle test.
  const TMemIniFile& ini = Theme().Ini();
  EXPECT_EQ(ini.ReadString("SysMetrics", "CaptionBarHeight", ""), "25");
  EXPECT_EQ(ini.ReadString("SysMetrics", "BorderWidth", ""), "4");
  EXPECT_EQ(ini.ReadString("SysMetrics", "SMCaptionBarHeight", ""), "17");
  EXPECT_EQ(ini.ReadString("SysMetrics", "SMBorderWidth", ""), "3");
  for (const char* key : {"Window", "BtnFace", "Highlight", "BtnShadow", "HighlightText", "Menu", "MenuBar",
                          "MenuHilight", "CaptionText", "InactiveCaptionText", "CaptionFont", "MenuFont",
                          "StatusFont", "MsgBoxFont"})
    EXPECT_TRUE(ini.ValueExists("SysMetrics", key)) << key;
}

// Every section builds into an object without a conversion error, and every
// image key it holds binds to an image of the theme; every image is used.
TEST(RevUdaviText, EverySectionBuildsAndBindsOnlyImagesTheThemeHas) {
  // Builds a fresh copy so that its image list is separate from the shared theme's. It expects at
  // least 200 sections.
  TMsStylesData data;
  revudavi::BuildThemeData(data, ThemeText());
  TStringList sections;
  data.Ini().ReadSections(sections);
  EXPECT_GE(sections.Count(), 200);
  std::set<std::string> used;
  for (int i = 0; i < sections.Count(); ++i) {
    // Every section is built as an object. Each of the five image keys with a name must bind to an
    // image, and its name is recorded in upper case.
    TmsuxThemeObject object(data.Ini(), sections.Strings(i), data.Bitmaps(), &data);
    for (TmsuxImageKey key : {TmsuxImageKey::ikImageFile, TmsuxImageKey::ikImageFile1, TmsuxImageKey::ikImageFile2,
                              TmsuxImageKey::ikImageFile3, TmsuxImageKey::ikGlyphImageFile}) {
      const TteBitmapLink& link = object.ImageLink(key);
      if (link.Name().empty()) continue;
      EXPECT_TRUE(link.IsValid()) << sections.Strings(i) << " " << link.Name();
      used.insert(UpperCase(link.Name()));
    }
  }
  // The fresh build must end with the same image count as the shared theme.
  EXPECT_EQ(data.Bitmaps().Count(), Theme().Bitmaps().Count()) << "a section named an image the theme lacks";
  // Names are recorded upper-cased but looked up as stored, so an image counts as used only if its
  // stored name is already upper case.
  for (int i = 0; i < data.Bitmaps().Count(); ++i)
    EXPECT_TRUE(used.count(data.Bitmaps().Bitmaps(i)->Name())) << data.Bitmaps().Bitmaps(i)->Name() << " unused";
}

// ---- the build step's pieces

TEST(RevUdaviBuild, TheValueGoesToTheNamedItemOnlyAndAMissingItemIsAnError) {
  // Two items, Other and RevUdavi, each stored as a single zero byte. Only RevUdavi's stream must
  // become AB 01, Other's must stay 00, and asking for an absent name must throw.
  const std::string description =
      "object F: TForm\n  object L: TTeThemeList\n    Themes = <\n      item\n        ThemeStore = 'Other'\n"
      "        ThemeStream = {00}\n      end\n      item\n        ThemeStore = 'RevUdavi'\n"
      "        ThemeStream = {00}\n      end>\n  end\nend\n";
  const std::string out = revudavi::WithStoredTheme(description, "RevUdavi", {0xAB, 0x01});
  const TDescObject root = ReadTextDescription(out);
  // The first child of the root is the object holding the Themes collection.
  const auto& items = FindProperty(root.Children.at(0).Properties, "Themes")->Value().Items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(FindProperty(items[0].Properties, "ThemeStream")->Value().Bytes, std::vector<std::uint8_t>{0});
  EXPECT_EQ(FindProperty(items[1].Properties, "ThemeStream")->Value().Bytes, (std::vector<std::uint8_t>{0xAB, 0x01}));
  EXPECT_THROW(revudavi::WithStoredTheme(description, "Absent", {1}), Exception);
}

}  // namespace
}  // namespace kestrune
