// The skin-file theme on Windows: its class-level answers and life cycle
// (loads that keep the skin on failure, saves under a shift, hue shifts that
// do not add up), and a skin current on a real form with the frame
// component: insets, hit tests, the window's outline, the close button under
// real input and the frame painted on request.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "bitmap/TteColor.h"
#include "bitmap/win/BitmapCanvas.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeEngineWin.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tests/skin/SkinFixtures.h"
#include "tests/skin/SkinThemeFixture.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameForm.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "themes/skin/win/SkinFileTheme.h"
#include "themes/skin/win/SkinRegionWin.h"

namespace kestrune {
namespace {

using skintest::LooksOf;

// The coloured skin as a stream the theme reads.
std::unique_ptr<TMemoryStream> ColouredStream() {
  // The skin is written with the maximum-compression filter, so every load in this file goes
  // through the compressed path.
  auto stream = std::make_unique<TMemoryStream>();
  skintest::ColouredSkin()->SaveToStream(*stream, TSeSkinFilterMaxCompression::Instance());
  // Saving leaves the position at the end; rewinding is needed or the theme would read nothing.
  stream->SetPosition(0);
  return stream;
}

std::unique_ptr<TTeSkinFile> ColouredTheme() {
  auto theme = CreateTheme<TTeSkinFile>();
  auto stream = ColouredStream();
  // A failed load is reported here but the theme is still returned, so the calling test goes on
  // with an empty theme.
  EXPECT_TRUE(theme->LoadFromStream(*stream));
  return theme;
}

// The theme's splitter drawn onto a bitmap's canvas: the pixel in its middle.
std::uint32_t SplitterPixel(TTeSkinFile& Theme) {
  // The 40x20 bitmap is filled opaque black first, so any pixel the splitter leaves undrawn stays
  // black rather than undefined.
  TteBitmap bitmap;
  bitmap.SetSize(40, 20);
  bitmap.Fill(0xFF000000);
  Theme.DrawSplitter(0, GetCanvas(bitmap), {0, 0, 40, 20}, "default");
  ::GdiFlush();
  // GdiFlush above lets batched drawing reach the bits before they are read; the alpha byte is
  // forced to 0xFF so only the colour is compared, whatever alpha the drawing left.
  return bitmap.Pixels(20, 10) | 0xFF000000u;
}

TEST(SkinFileTheme, ClassAnswers) {
  EXPECT_EQ(TTeSkinFile::GetFormatName(), "DiruVorudo 3 theme");
  const TteThemeConfig config = TTeSkinFile::GetConfig();
  EXPECT_FALSE(config.Builtin);
  EXPECT_TRUE(config.CanSave);
  EXPECT_TRUE(config.CanLoadFile);
  EXPECT_EQ(config.DefaultExt, "mskn");
  EXPECT_EQ(config.Filter, SkinFilterList());
  auto stream = ColouredStream();
  EXPECT_TRUE(TTeSkinFile::CanLoadFromStream(*stream));
  // Eight bytes that are not a skin stream must be turned down by the class check alone, with no
  // theme created.
  TMemoryStream other(std::vector<std::uint8_t>{'K', 'S', 'M', 'S', 'S', 'T', 'L', 0});
  EXPECT_FALSE(TTeSkinFile::CanLoadFromStream(other));
}

TEST(SkinFileTheme, RegisteredSecond) {
  StartThemeEngine();
  RegisterSkinFileTheme();
  // At least two classes must be registered before index 1 is read, and the skin-file class must
  // take that second place.
  ASSERT_GE(ClassCount(), 2);
  EXPECT_EQ(Classes(1), ThemeClassOf<TTeSkinFile>());
}

TEST(SkinFileTheme, ALoadedSkinDrawsAndNamesTheTheme) {
  auto theme = ColouredTheme();
  EXPECT_EQ(theme->Name(), "Coloured");
  EXPECT_EQ(SplitterPixel(*theme), LooksOf("Splitter").Normal);
  EXPECT_TRUE(theme->HasWindowObject(TteWindowSubclass::kwscNormal, "default"));
}

// A theme that has loaded nothing still answers for hints and labels but has no button or window
// objects.
TEST(SkinFileTheme, ANewThemeHasOnlyHintsAndLabels) {
  auto theme = CreateTheme<TTeSkinFile>();
  EXPECT_TRUE(theme->HasHintObject(0, "default"));
  EXPECT_TRUE(theme->HasLabelObject(0, "default"));
  EXPECT_FALSE(theme->HasButtonObject(TteButtonSubclass::kbscPushButton, "default"));
  EXPECT_FALSE(theme->HasWindowObject(TteWindowSubclass::kwscNormal, "default"));
}

TEST(SkinFileTheme, DamagedLoadsAnswerFalseAndKeepTheSkin) {
  auto theme = ColouredTheme();
  theme->SetFileName("kept.mskn");
  auto good = ColouredStream();
  // The first half of a valid stream: ColouredStream leaves the position at 0, so these are its
  // leading bytes.
  std::vector<std::uint8_t> half(static_cast<std::size_t>(good->Size() / 2));
  good->ReadBuffer(half.data(), static_cast<std::int64_t>(half.size()));
  TMemoryStream damaged(half);
  EXPECT_FALSE(theme->LoadFromStream(damaged));
  EXPECT_FALSE(theme->LoadFromFile("Z:\\nowhere\\missing.mskn"));
  // Neither the truncated stream nor a path that cannot exist may change the file name or the
  // drawn skin.
  EXPECT_EQ(theme->FileName(), "kept.mskn");
  EXPECT_EQ(SplitterPixel(*theme), LooksOf("Splitter").Normal);
}

TEST(SkinFileTheme, HueShiftsDoNotAddUpAndSavesStoreTheUnshiftedSkin) {
  auto theme = ColouredTheme();
  // A shift of 30 must change the splitter; after UpdateAll the pixel equals the first shifted
  // one, so the shift is applied to the unshifted skin and not again on top of itself.
  theme->SetDeltaHue(30);
  const std::uint32_t once = SplitterPixel(*theme);
  EXPECT_NE(once, LooksOf("Splitter").Normal);
  theme->UpdateAll();
  EXPECT_EQ(SplitterPixel(*theme), once);
  TMemoryStream saved;
  ASSERT_TRUE(theme->SaveToStream(saved));
  saved.SetPosition(0);
  auto reloaded = CreateTheme<TTeSkinFile>();
  ASSERT_TRUE(reloaded->LoadFromStream(saved));
  // The saved stream reloads to the unshifted colour: the shift is not written into the file.
  EXPECT_EQ(SplitterPixel(*reloaded), LooksOf("Splitter").Normal);
}

TEST(SkinFileTheme, AssignCopiesTheSkin) {
  auto source = ColouredTheme();
  auto copy = CreateTheme<TTeSkinFile>();
  copy->Assign(*source);
  EXPECT_EQ(SplitterPixel(*copy), LooksOf("Splitter").Normal);
  // Assigning a theme to itself must leave its skin intact.
  copy->Assign(*copy);
  EXPECT_EQ(SplitterPixel(*copy), LooksOf("Splitter").Normal);
}

TEST(SkinFileTheme, StaticTextFontsBoundsAndCustomColoursComeFromNamedObjects) {
  auto theme = ColouredTheme();
  theme->Core().Named("Splitter")->Font().SetName("Courier New");
  TteFont font;
  // A static-text font comes from the named object, whose font was just set; a button font with
  // the same name falls back to the theme's own font table.
  theme->AssignFont(font, TteThemeFonts::StaticTextHot, "Splitter");
  EXPECT_EQ(font.Name(), "Courier New");
  theme->AssignFont(font, TteThemeFonts::ButtonTextNormal, "Splitter");
  EXPECT_EQ(font.Name(), theme->Fonts().Fonts(TteThemeFonts::ButtonTextNormal).Name());
  EXPECT_EQ(theme->GetObjectBounds("Picture"), (TRect{1, 2, 30, 40}));
  EXPECT_EQ(theme->GetCustomColor("Accent"), TeColorToColor(LooksOf("CustomColors\\Accent").Normal));
  // An unknown custom colour answers clNone rather than a default colour.
  EXPECT_EQ(theme->GetCustomColor("Nowhere"), clNone);
}

// Menu items 7 to 9 are the MDI child's minimize, restore and close buttons:
// a skin without the children "Min", "Restore" and "Close" still shows them,
// as the platform's caption glyphs in black; a child the skin has is drawn.
TEST(SkinFileTheme, MdiButtonsWithoutChildrenAreTheBlackCaptionGlyphs) {
  auto theme = ColouredTheme();
  const TRect rect{0, 0, 18, 16};
  const auto drawn = [&](TteMenuSubclass Kind, std::uint8_t Part, std::uint8_t State) {
    TteBitmap bitmap;
    bitmap.SetSize(rect.Width(), rect.Height());
    bitmap.Fill(0xFFFFFFFF);
    // Part goes in the low byte and state in the high byte, so part 9 in state 2 becomes 0x0209.
    theme->DrawMenuItem(Kind, GetCanvas(bitmap), TtePartRect{rect, static_cast<std::uint16_t>(Part | State << 8)}, "default");
    ::GdiFlush();
    return testing::TPixels::FromDC(static_cast<HDC>(bitmap.DC()), 0, 0, rect.Width(), rect.Height());
  };
  const struct {
    std::uint8_t part;
    unsigned glyph;
  } buttons[] = {{7, DFCS_CAPTIONMIN}, {8, DFCS_CAPTIONRESTORE}, {9, DFCS_CAPTIONCLOSE}};
  for (const auto& button : buttons) {
    TteBitmap expected;
    expected.SetSize(rect.Width(), rect.Height());
    expected.Fill(0xFFFFFFFF);
    DrawFrameGlyph(GetCanvas(expected), rect, DFC_CAPTION, clBlack, button.glyph);
    ::GdiFlush();
    const testing::TPixels glyph = testing::TPixels::FromDC(static_cast<HDC>(expected.DC()), 0, 0, 18, 16);
    int black = 0;
    for (int y = 0; y < rect.Height(); ++y) {
      for (int x = 0; x < rect.Width(); ++x) black += glyph.At(x, y) == 0 ? 1 : 0;
    }
    // More than four black pixels must be present, so matching the glyph cannot pass on two blank
    // bitmaps.
    ASSERT_GT(black, 4) << int(button.part);
    // Both menu kinds in each of states 0 to 3 must give exactly the platform glyph.
    for (TteMenuSubclass kind : {TteMenuSubclass::kmscMenuBar, TteMenuSubclass::kmscPopupMenu}) {
      for (std::uint8_t state : {0, 1, 2, 3}) {
        EXPECT_EQ(testing::CountDifferent(drawn(kind, button.part, state), glyph, rect), 0)
            << "part " << int(button.part) << ", kind " << int(kind) << ", state " << int(state);
      }
    }
  }
  // Given the child, the skin draws it.
  TSeSkinObject* popup = theme->Core().Table(TSeTableObject::stPopupMenu);
  ASSERT_NE(popup, nullptr);
  auto& close = skintest::AddObject(*popup, "Close", {0, 0, 8, 8});
  close.SetColor(clLime);
  // Once the skin has a lime Close child, the middle pixel (9,8) of the 18x16 item is lime,
  // 0x00FF00, and no longer the black glyph.
  EXPECT_EQ(drawn(TteMenuSubclass::kmscPopupMenu, 9, 0).At(9, 8), 0x00FF00u);
}

// --- A skin current on a form.

constexpr int kClientWidth = 320;
// These match ClientWidth and ClientHeight in the form text read in SetUp.
constexpr int kClientHeight = 240;

class SkinFileForm : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterFormSkinClasses();
  }

  void SetUp() override {
    // The skin is made current before the form is read and shown, so the form is created and shown
    // under it.
    SetCurrentTheme(ColouredTheme());
    const std::string text =
        "object fSkinned: TForm\n"
        "  Left = 120\n"
        "  Top = 90\n"
        "  Caption = 'Skin test'\n"
        "  ClientHeight = 240\n"
        "  ClientWidth = 320\n"
        "  object TeForm1: TTeForm\n"
        "    BorderIcons = [kbiClose, kbiSystemMenu]\n"
        "    BorderStyle = kbsDialog\n"
        "    Performance = ksfpNoBuffer\n"
        "  end\n"
        "end\n";
    TReadOnlyMemoryStream stream(text.data(), text.size());
    ReadForm(form, stream);
    skin = dynamic_cast<TTeDefaultForm*>(form.FindComponent("TeForm1"));
    ASSERT_NE(skin, nullptr);
    // The close log is set to allow closing and is bound to OnClose, so a close request is counted
    // in asked and the form may close.
    closes.allow = true;
    skin->OnClose = TTeFormActionEvent::Bind<&testing::TCloseLog::OnClose>(&closes);
    form.Show();
    ::SetForegroundWindow(form.Handle());
    testing::Flush(form.Handle());
  }
  void TearDown() override {
    testing::MouseButton(true, false);
    RemoveCurrentTheme();
  }

  // The static_cast holds because SetUp made a TTeSkinFile the current theme.
  TTeSkinFile& Theme() const { return *static_cast<TTeSkinFile*>(CurrentTheme()); }
  RECT WindowRect() const {
    RECT r{};
    ::GetWindowRect(form.HandleIfAllocated(), &r);
    return r;
  }
  int Width() const { return WindowRect().right - WindowRect().left; }
  int Height() const { return WindowRect().bottom - WindowRect().top; }
  LRESULT HitAt(TPoint p) const {
    const RECT r = WindowRect();
    // WM_NCHITTEST takes screen coordinates, so the window-relative point is offset by the
    // window's top-left, with x in the low word and y in the high word.
    return ::SendMessageW(form.HandleIfAllocated(), WM_NCHITTEST, 0, MAKELPARAM(r.left + p.X, r.top + p.Y));
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeDefaultForm* skin = nullptr;
  testing::TCloseLog closes;
};

TEST_F(SkinFileForm, WindowMinusClientIsTheSkinsInsets) {
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, kClientWidth);
  EXPECT_EQ(client.bottom, kClientHeight);
  // The skin's insets are 4 on the left, right and bottom and 24 on top, so 320x240 gives a
  // 328x268 window.
  EXPECT_EQ(Width(), kClientWidth + 4 + 4);
  EXPECT_EQ(Height(), kClientHeight + 24 + 4);
  POINT origin{0, 0};
  ::ClientToScreen(form.Handle(), &origin);
  EXPECT_EQ(origin.x - WindowRect().left, 4);
  EXPECT_EQ(origin.y - WindowRect().top, 24);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SkinFileForm, HitTestGrid) {
  const int w = Width();
  const int h = Height();
  struct TCase {
    const char* where;
    TPoint p;
    LRESULT code;
  };
  const TCase cases[] = {
      {"caption", {w / 2, 12}, HTCAPTION},   {"close", {w - 8, 12}, HTCLOSE},
      {"window icon", {8, 12}, HTSYSMENU},   {"client", {w / 2, h / 2}, HTCLIENT},
      {"top edge of a dialog frame", {w / 2, 1}, HTCLIENT},
  };
  for (const TCase& c : cases) EXPECT_EQ(HitAt(c.p), c.code) << c.where;
}

TEST_F(SkinFileForm, TheWindowsOutlineIsTheSkins) {
  // kwscDialog is used because the form's BorderStyle is kbsDialog.
  TRegionHandle expected = Theme().GetWindowRegion(TteWindowSubclass::kwscDialog, {0, 0, Width(), Height()}, "default");
  ASSERT_TRUE(expected);
  TRegionHandle actual(::CreateRectRgn(0, 0, 0, 0));
  // GetWindowRgn answers ERROR when the window has no region of its own.
  if (::GetWindowRgn(form.Handle(), actual.get()) == ERROR) {
    // No region set: the window keeps its rectangle, which must be the skin's.
    TRegionHandle whole(::CreateRectRgn(0, 0, Width(), Height()));
    EXPECT_TRUE(::EqualRgn(whole.get(), expected.get()));
  } else {
    EXPECT_TRUE(::EqualRgn(actual.get(), expected.get()));
  }
}

TEST_F(SkinFileForm, PaintFrameDrawsTheSkinsObjects) {
  TteBitmap target;
  target.SetSize(Width(), Height());
  target.Fill(0xFF000000);
  ::SendMessageW(form.Handle(), CM_TEPAINTFRAME, 0, reinterpret_cast<LPARAM>(target.DC()));
  ::GdiFlush();
  const auto at = [&](int x, int y) { return target.Pixels(x, y) | 0xFF000000u; };
  EXPECT_EQ(at(Width() / 2, 1), LooksOf("Form\\Top").Normal);
  EXPECT_EQ(at(1, Height() / 2), LooksOf("Form\\Left").Normal);
  EXPECT_EQ(at(Width() - 2, Height() / 2), LooksOf("Form\\Right").Normal);
  EXPECT_EQ(at(Width() / 2, Height() - 2), LooksOf("Form\\Bottom").Normal);
  // This is the same point the hit-test grid finds as HTCLOSE.
  EXPECT_EQ(at(Width() - 8, 12), LooksOf("Form\\Close").Normal);
  // The caption's last pixel row lies below any text of the caption.
  EXPECT_EQ(at(Width() - 30, 23), LooksOf("Form\\Title").Normal);
}

TEST_F(SkinFileForm, AClickOnCloseClosesTheForm) {
  const RECT r = WindowRect();
  // The click is sent at the close button's screen position; PumpUntil runs messages for up to
  // five seconds until the window is hidden.
  testing::ClickAt({r.right - 8, r.top + 12});
  ASSERT_TRUE(testing::PumpUntil([&] { return !::IsWindowVisible(form.Handle()); }, std::chrono::seconds(5)));
  // The close event must have been asked exactly once.
  EXPECT_EQ(closes.asked, 1);
}

}  // namespace
}  // namespace kestrune
