// Kestrune's own skin Dusk through the skin-file theme on Windows: damaged
// files of every variant leave it drawn, a save that fails leaves the old
// file, the frame painted strip by strip equals the skin drawn whole, and a
// form switched to it by the theme engine and back to the launcher's own
// visual style takes each one's frame.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/win/BitmapCanvas.h"
#include "engine/ThemeEngine.h"
#include "engine/ThemeList.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeEngineWin.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "resources/themes/RevUdavi/ThemeBuild.h"
#include "tests/support/TempFolder.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameForm.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "themes/msstyles/win/ThemeMsStyles.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string PackedSkin(const std::string& Name, const std::string& Extension) {
  return std::string(KESTRUNE_SKINS_DIR) + "/" + Name + "." + Extension;
}

Bytes ReadBytes(const std::string& FileName) {
  std::ifstream file(std::filesystem::path(FileName), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

void WriteBytes(const std::string& FileName, const Bytes& Data) {
  std::ofstream file(std::filesystem::path(FileName), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(Data.data()), static_cast<std::streamsize>(Data.size()));
}

std::unique_ptr<TTeSkinFile> SkinTheme(const std::string& Name) {
  auto theme = CreateTheme<TTeSkinFile>();
  EXPECT_TRUE(theme->LoadFromFile(PackedSkin(Name, "mskn"))) << Name;
  return theme;
}

// A window of the skin drawn onto a bitmap: every pixel.
std::vector<TteColor> FramePixels(TTeSkinFile& Theme) {
  TteBitmap bitmap;
  bitmap.SetSize(300, 200);
  bitmap.Fill(0xFF000000);
  TteWindowInfo info;
  info.Rect = {0, 0, 300, 200};
  info.Active = true;
  Theme.DrawWindow(TteWindowSubclass::kwscNormal, GetCanvas(bitmap), info, "default");
  ::GdiFlush();
  return {bitmap.Bits(), bitmap.Bits() + 300 * 200};
}

// A pattern no skin draws: the underneath a frame paint must keep or blend with.
void FillPattern(TteBitmap& Bitmap) {
  for (std::int32_t y = 0; y < Bitmap.Height(); ++y) {
    for (std::int32_t x = 0; x < Bitmap.Width(); ++x) Bitmap.SetPixels(x, y, 0xFF000000u | (x * 7919u + y * 104729u));
  }
}

class DuskTheme : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    StartThemeEngine();
    RegisterSkinFileTheme();
  }
  testing::TTempFolder folder{"dusk"};
};

TEST_F(DuskTheme, DamagedFilesOfEveryVariantLeaveDuskDrawn) {
  auto theme = SkinTheme("Dusk");
  ASSERT_EQ(theme->Name(), "Dusk");
  const std::string kept = theme->FileName();
  const std::vector<TteColor> drawn = FramePixels(*theme);
  for (const std::string extension : {"uskn", "kskn", "xskn", "mskn"}) {
    const Bytes whole = ReadBytes(PackedSkin("Dusk", extension));
    ASSERT_GT(whole.size(), 64u) << extension;
    Bytes halved(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    Bytes headerOnly(whole.begin(), whole.begin() + 12);
    // Past the signature: the compressed body's header, or the plain body's first count.
    Bytes broken = whole;
    for (std::size_t i = 9; i < 17; ++i) broken[i] = 0xFF;
    for (const Bytes* damaged : {&halved, &headerOnly, &broken}) {
      const std::string name = folder.Path("damaged." + extension);
      WriteBytes(name, *damaged);
      SCOPED_TRACE(extension + " of " + std::to_string(damaged->size()) + " bytes");
      EXPECT_FALSE(theme->LoadFromFile(name));
      TMemoryStream stream(*damaged);
      EXPECT_FALSE(theme->LoadFromStream(stream));
      EXPECT_EQ(theme->FileName(), kept);
      EXPECT_EQ(theme->Name(), "Dusk");
      EXPECT_EQ(FramePixels(*theme), drawn);
    }
  }
}

TEST_F(DuskTheme, AFailedSaveLeavesTheOldFileAndNoTemporary) {
  // More images than the binary variant's marker can count: the writer refuses.
  auto crowded = std::make_unique<TSeSkinSource>();
  crowded->SetSkinName("Crowded");
  for (int i = 0; i < 4096; ++i) {
    auto image = std::make_unique<TteBitmap>();
    image->SetSize(1, 1);
    image->SetName("i" + std::to_string(i));
    crowded->Bitmaps().Add(std::move(image));
  }
  auto form = std::make_unique<TSeSkinObject>(nullptr);
  form->SetName("Form");
  crowded->AddObject(std::move(form));
  TMemoryStream plain;
  crowded->SaveToStream(plain, TSeSkinFilterUncompressed::Instance());
  plain.SetPosition(0);
  auto theme = CreateTheme<TTeSkinFile>();
  ASSERT_TRUE(theme->LoadFromStream(plain));

  const std::string target = folder.Path("kept.mskn");
  ASSERT_TRUE(SkinTheme("Dusk")->SaveToFile(target));
  const Bytes before = ReadBytes(target);
  ASSERT_FALSE(before.empty());
  EXPECT_FALSE(theme->SaveToFile(target));
  EXPECT_EQ(ReadBytes(target), before);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Folder())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"kept.mskn"});
}

// Painted into a device context, the frame is the skin drawn whole over the
// same underneath, and the client keeps what it had: keyed corners and
// translucent parts blend with what lay there, opaque strips replace it.
TEST_F(DuskTheme, TheFramePaintedInStripsIsTheSkinDrawnWhole) {
  for (const std::string name : {"Dusk", "Pebble"}) {
    SCOPED_TRACE(name);
    auto theme = SkinTheme(name);
    for (const TRect window : {TRect{0, 0, 400, 300}, TRect{0, 0, 97, 61}}) {
      TteWindowInfo info;
      info.Rect = window;
      info.Active = true;
      const auto kind = TteWindowSubclass::kwscNormal;
      TteBitmap painted;
      painted.SetSize(window.Width(), window.Height());
      FillPattern(painted);
      TteBitmap expected;
      expected.Assign(painted);
      theme->DrawWindow(kind, GetCanvas(painted), info, "default");
      ::GdiFlush();
      TSeCanvas canvas(expected, kNoRect);
      theme->Core().DrawWindow(kind, canvas, info, "default");
      const TRect client = theme->GetWindowClientRect(kind, window, "default");
      TteBitmap underneath;
      underneath.SetSize(window.Width(), window.Height());
      FillPattern(underneath);
      int wrong = 0;
      for (std::int32_t y = 0; y < window.Height(); ++y) {
        for (std::int32_t x = 0; x < window.Width(); ++x) {
          const bool inClient = client.Contains({x, y});
          const TteColor want = (inClient ? underneath : expected).Pixels(x, y) | 0xFF000000u;
          if ((painted.Pixels(x, y) | 0xFF000000u) != want && wrong++ < 5) {
            ADD_FAILURE() << "at " << x << "," << y << (inClient ? " (client)" : "");
          }
        }
      }
      EXPECT_EQ(wrong, 0) << window.Width() << "x" << window.Height();
    }
  }
}

// The whole frame as the frame component paints it: window, caption with its
// text, and the caption buttons normal, hot and pressed.
void PaintFrame(TTeSkinFile& Theme, TCanvas& Canvas, const TteWindowInfo& Info) {
  const auto kind = TteWindowSubclass::kwscNormal;
  Theme.DrawWindow(kind, Canvas, Info, "default");
  Theme.DrawWindowCaption(kind, Canvas, Theme.GetWindowCaptionRect(kind, Info, "default"), Info, "default");
  std::uint8_t state = 0;
  for (TteWindowButton button : {TteWindowButton::kwbClose, TteWindowButton::kwbMaximize, TteWindowButton::kwbMinimize}) {
    const TRect rect = Theme.GetWindowButtonRect(kind, Info, button, "default");
    Theme.DrawWindowButton(kind, Canvas, WindowButtonInfo(rect, button, state++), "default");
  }
  ::GdiFlush();
}

// Onto a bitmap of the library the theme paints straight into its pixels;
// onto any other device context it reads the pixels back and blits them.
// Both give the same frame over the same underneath, also with the
// drawing moved by the viewport origin and cut by a clip of several pieces.
TEST_F(DuskTheme, TheFramePaintedStraightIntoABitmapIsTheBlittedFrame) {
  constexpr int kSide = 440;
  struct TPlacement {
    const char* what;
    POINT origin;
    bool clipped;
  };
  const TPlacement placements[] = {{"plain", {0, 0}, false}, {"moved and clipped", {13, 7}, true}};
  TteWindowInfo info;
  info.Rect = {0, 0, 400, 300};
  info.Active = true;
  info.Buttons = TteWindowButtons{} + TteWindowButton::kwbClose + TteWindowButton::kwbMinimize +
                 TteWindowButton::kwbMaximize + TteWindowButton::kwbSysMenu;
  info.Caption = u"Kestrune Dusk";
  for (const std::string name : {"Dusk", "Pebble"}) {
    auto theme = SkinTheme(name);
    // The title's text room depends on where the title was before a paint:
    // a first paint lays it out, so both compared paints come after one.
    TteBitmap first;
    first.SetSize(kSide, kSide);
    PaintFrame(*theme, GetCanvas(first), info);
    for (const TPlacement& placement : placements) {
      SCOPED_TRACE(name + ", " + placement.what);
      TteBitmap direct;
      direct.SetSize(kSide, kSide);
      FillPattern(direct);
      testing::TMemorySurface blitted(kSide, kSide);
      ::BitBlt(blitted.DC(), 0, 0, kSide, kSide, static_cast<HDC>(direct.DC()), 0, 0, SRCCOPY);
      const testing::TPixels underneath = testing::TPixels::FromDC(blitted.DC(), 0, 0, kSide, kSide);
      for (HDC dc : {static_cast<HDC>(direct.DC()), blitted.DC()}) {
        ::SetViewportOrgEx(dc, placement.origin.x, placement.origin.y, nullptr);
        if (placement.clipped) {
          ::IntersectClipRect(dc, 20, 2, 380, 280);
          ::ExcludeClipRect(dc, 150, 0, 190, 300);
        }
        TCanvas canvas;
        canvas.SetHandle(dc);
        PaintFrame(*theme, canvas, info);
        canvas.SetHandle(nullptr);
        ::SelectClipRgn(dc, nullptr);
        ::SetViewportOrgEx(dc, 0, 0, nullptr);
      }
      const testing::TPixels straight = testing::TPixels::FromDC(static_cast<HDC>(direct.DC()), 0, 0, kSide, kSide);
      const testing::TPixels through = testing::TPixels::FromDC(blitted.DC(), 0, 0, kSide, kSide);
      const TRect all{0, 0, kSide, kSide};
      EXPECT_EQ(testing::CountDifferent(straight, through, all), 0);
      EXPECT_GT(testing::CountDifferent(straight, underneath, all), 4000) << "the frame was painted";
      // Outside the clip the underneath is kept.
      const TRect cut{150 + placement.origin.x, 0, 190 + placement.origin.x, kSide};
      if (placement.clipped) EXPECT_EQ(testing::CountDifferent(straight, underneath, cut), 0);
    }
  }
}

// --- A form switched between skins by the theme engine.

// The launcher's own stored visual style as a list item's value.
std::string SiblingsWithRevUdavi() {
  static const std::string siblings = [] {
    std::ifstream file(std::filesystem::path(KESTRUNE_SOURCE_DIR "/resources/themes/RevUdavi/RevUdavi.ini"),
                       std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    TMsStylesData data;
    revudavi::BuildThemeData(data, text);
    const std::string plain =
        "  object TeThemeEngine1: TTeThemeEngine\n"
        "    ThemeList = TeThemeList1\n"
        "    ThemeIndex = 0\n"
        "  end\n"
        "  object TeThemeList1: TTeThemeList\n"
        "    Themes = <\n"
        "      item\n"
        "        ThemeStore = 'RevUdavi'\n"
        "        ThemeStream = {00}\n"
        "      end>\n"
        "  end\n";
    const Bytes value = revudavi::StoredThemeValue(revudavi::kThemeName, revudavi::ThemeStreamBytes(data));
    return revudavi::WithStoredTheme(plain, revudavi::kThemeName, value);
  }();
  return siblings;
}

class DuskForm : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    StartThemeEngine();
    RegisterSkinFileTheme();
    RegisterMsStylesTheme();
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterFormSkinClasses();
    RegisterThemeEngineClasses();
    RegisterThemeListClasses();
  }
  void SetUp() override {
    const std::string text = testing::FrameFormDescription("TTeForm", "kbsStandard", "", SiblingsWithRevUdavi());
    TReadOnlyMemoryStream stream(text.data(), text.size());
    ReadForm(form, stream);
    engine = dynamic_cast<TTeThemeEngine*>(form.FindComponent("TeThemeEngine1"));
    ASSERT_NE(engine, nullptr);
    form.Show();
    testing::Flush(form.Handle());
  }
  void TearDown() override { RemoveCurrentTheme(); }

  static TteTheme& Current() { return *dynamic_cast<TteTheme*>(CurrentTheme()); }
  // The window's frame as it is, and as the current theme wants it.
  struct TFrame {
    RECT window{};
    TRect client;
    TRect wanted;
  };
  TFrame Frame() {
    testing::Flush(form.Handle());
    TFrame frame;
    ::GetWindowRect(form.Handle(), &frame.window);
    RECT client{};
    ::GetClientRect(form.Handle(), &client);
    POINT origin{0, 0};
    ::ClientToScreen(form.Handle(), &origin);
    const std::int32_t left = origin.x - frame.window.left;
    const std::int32_t top = origin.y - frame.window.top;
    frame.client = {left, top, left + client.right, top + client.bottom};
    const TRect whole{0, 0, frame.window.right - frame.window.left, frame.window.bottom - frame.window.top};
    frame.wanted = Current().GetWindowClientRect(TteWindowSubclass::kwscNormal, whole, "default");
    return frame;
  }
  // The window's outline is the current theme's (none: the rectangle).
  void ExpectTheThemesRegion() {
    const TFrame frame = Frame();
    const int w = frame.window.right - frame.window.left;
    const int h = frame.window.bottom - frame.window.top;
    TRegionHandle expected = Current().GetWindowRegion(TteWindowSubclass::kwscNormal, {0, 0, w, h}, "default");
    if (!expected) expected.reset(::CreateRectRgn(0, 0, w, h));
    TRegionHandle actual(::CreateRectRgn(0, 0, 0, 0));
    if (::GetWindowRgn(form.Handle(), actual.get()) == ERROR) actual.reset(::CreateRectRgn(0, 0, w, h));
    EXPECT_TRUE(::EqualRgn(actual.get(), expected.get()));
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeThemeEngine* engine = nullptr;
};

TEST_F(DuskForm, SwitchedToDuskAndBackTheFrameFollows) {
  ASSERT_NE(CurrentTheme(), nullptr);
  ASSERT_EQ(CurrentTheme()->Name(), "RevUdavi");
  const TFrame revUdavi = Frame();
  EXPECT_EQ(revUdavi.client, revUdavi.wanted);
  ExpectTheThemesRegion();

  engine->SetThemeFile(PackedSkin("Dusk", "mskn"));
  ASSERT_NE(CurrentTheme(), nullptr);
  ASSERT_EQ(CurrentTheme()->Name(), "Dusk");
  const TFrame dusk = Frame();
  EXPECT_EQ(dusk.client, dusk.wanted);
  EXPECT_NE(dusk.client.Top, revUdavi.client.Top) << "the skins' caption bands differ";
  ExpectTheThemesRegion();

  engine->SetThemeIndex(0);
  ASSERT_EQ(CurrentTheme()->Name(), "RevUdavi");
  const TFrame back = Frame();
  EXPECT_EQ(back.client, back.wanted);
  EXPECT_EQ(back.client.Left, revUdavi.client.Left);
  EXPECT_EQ(back.client.Top, revUdavi.client.Top);
  EXPECT_EQ(back.window.right - back.window.left - back.client.Right, revUdavi.window.right - revUdavi.window.left -
                                                                         revUdavi.client.Right);
  ExpectTheThemesRegion();
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
