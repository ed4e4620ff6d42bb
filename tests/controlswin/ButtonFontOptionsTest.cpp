// The push button's font options: the caption font the theme is handed (the
// state's theme font with the options applied), the layout measured in that
// font, the control's own font adjusted without a theme object, a change
// shown at the next repaint without asking for one, and the options read
// from and written to a description.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "controls/win/ButtonClasses.h"
#include "controls/win/TeButton.h"
#include "engine/ThemeManager.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "framework/win/WinClasses.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/DescriptionText.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/DescribedForm.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::PaintIntoMemory;
using testing::TRecordingTheme;

class ButtonFontOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::PrepareForm(form, 200, 80);
    button = new TTeButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 150, 40);
    button->SetCaption(u"WWWW");
    button->SetTabStop(false);
    button->SetFXEnabled(false);
    form.Show();
    testing::Flush(form.Handle());
    button->Perform(CM_MOUSELEAVE);
  }
  void TearDown() override {
    RemoveCurrentTheme();
    TRecordingTheme::log = nullptr;
  }

  // The one text call of a paint under the recording theme.
  TRecordingTheme::TCall TextCall() {
    calls.clear();
    PaintIntoMemory(*button);
    for (const auto& call : calls) {
      if (call.Op == "text") return call;
    }
    ADD_FAILURE() << "no text drawn";
    return {};
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeButton* button = nullptr;
  std::vector<TRecordingTheme::TCall> calls;
};

TEST_F(ButtonFontOptionsTest, TheThemeDrawsTheCaptionInItsFontWithTheOptionsApplied) {
  TRecordingTheme::log = &calls;
  auto owned = std::make_unique<TRecordingTheme>();
  TRecordingTheme* theme = owned.get();
  SetCurrentTheme(std::move(owned));
  // The normal caption font of the theme, already italic: the options add,
  // they never take a style away.
  TteFont& themeFont = theme->Fonts().GetFont(10, "default");
  themeFont.SetName("Arial");
  themeFont.SetSize(9);
  themeFont.SetStyle(TFontStyles{TFontStyle::fsItalic});
  themeFont.SetColor(clNavy);

  const TRecordingTheme::TCall plain = TextCall();
  EXPECT_EQ(plain.FontName, "Arial");
  EXPECT_EQ(plain.FontSize, 9);
  EXPECT_EQ(plain.FontStyle, TFontStyles{TFontStyle::fsItalic});
  EXPECT_EQ(plain.FontColor, clNavy);

  struct TCase {
    const char* what;
    void (*set)(TTeFontOptions&);
    std::string name;
    int size;
    TFontStyles style;
    TColor color;
  };
  const TFontStyles italic{TFontStyle::fsItalic};
  const TCase cases[] = {
      {"bold", [](TTeFontOptions& o) { o.SetBold(true); }, "Arial", 9, italic + TFontStyle::fsBold, clNavy},
      {"underline and strike-out",
       [](TTeFontOptions& o) { o.SetUnderline(true), o.SetStrikeOut(true); }, "Arial", 9,
       italic + TFontStyle::fsUnderline + TFontStyle::fsStrikeOut, clNavy},
      {"size", [](TTeFontOptions& o) { o.SetSizeDelta(5); }, "Arial", 14, italic, clNavy},
      {"face", [](TTeFontOptions& o) { o.SetFontName("Courier New"); }, "Courier New", 9, italic, clNavy},
      {"colour", [](TTeFontOptions& o) { o.SetFontColor(clMaroon); }, "Arial", 9, italic, clMaroon},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTeFontOptions options;
    c.set(options);
    button->SetFontOptions(options);
    const TRecordingTheme::TCall call = TextCall();
    EXPECT_EQ(call.FontName, c.name);
    EXPECT_EQ(call.FontSize, c.size);
    EXPECT_EQ(call.FontStyle, c.style);
    EXPECT_EQ(call.FontColor, c.color);
  }
  // The theme's own font is left as it was.
  EXPECT_EQ(themeFont.Size(), 9);
  EXPECT_EQ(themeFont.Style(), italic);
  EXPECT_TRUE(errors.messages.empty());
}

// Each theme caption font given a size of its own: the font on the canvas
// at the text call tells which one the state chose.
TEST_F(ButtonFontOptionsTest, EachStateDrawsInItsThemeFont) {
  TRecordingTheme::log = &calls;
  auto owned = std::make_unique<TRecordingTheme>();
  for (int font = 10; font <= 14; ++font) owned->Fonts().GetFont(font, "default").SetSize(20 + font);
  SetCurrentTheme(std::move(owned));
  button->FontOptions().SetSizeDelta(-1);
  struct TCase {
    const char* name;
    void (*set)(TTeButton&);
    int font;
  };
  const TCase cases[] = {
      {"normal", [](TTeButton&) {}, 10},
      {"focused", [](TTeButton& b) { b.Perform(CM_ENTER); }, 13},
      {"hot", [](TTeButton& b) { b.Perform(CM_MOUSEENTER); }, 12},
      {"pressed", [](TTeButton& b) { b.Perform(WM_KEYDOWN, VK_SPACE, 0x00390001); }, 11},
      {"disabled", [](TTeButton& b) { b.SetEnabled(false); }, 14},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*button);
    EXPECT_EQ(TextCall().FontSize, 20 + c.font - 1);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ButtonFontOptionsTest, TheCaptionIsPlacedByItsSizeInTheAdjustedFont) {
  TRecordingTheme::log = &calls;
  SetCurrentTheme(std::make_unique<TRecordingTheme>());
  const TRect plain = TextCall().Rect;
  button->FontOptions().SetSizeDelta(8);
  const TRect larger = TextCall().Rect;
  EXPECT_GT(larger.Width(), plain.Width());
  EXPECT_GT(larger.Height(), plain.Height());
  // Still centred in the button.
  EXPECT_NEAR(larger.Left + larger.Right, 150, 2);
  EXPECT_NEAR(larger.Top + larger.Bottom, 40, 2);
}

// Without a theme object the control's own font is adjusted: a caption in
// FontColor, and nothing else of it on the face.
TEST_F(ButtonFontOptionsTest, WithoutThemeObjectTheControlsFontTakesTheOptions) {
  const auto reddish = [](const testing::TPixels& p) {
    int n = 0;
    for (int y = 0; y < p.Height(); ++y) {
      for (int x = 0; x < p.Width(); ++x) {
        const std::uint32_t c = p.At(x, y);
        n += ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80 ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_EQ(reddish(PaintIntoMemory(*button)), 0);
  button->FontOptions().SetFontColor(clRed);
  EXPECT_GT(reddish(PaintIntoMemory(*button)), 20);
  // Bold text covers more pixels than the same text in the normal face.
  button->FontOptions().SetFontColor(clNone);
  button->Font().SetColor(clRed);
  const int normal = reddish(PaintIntoMemory(*button));
  button->FontOptions().SetBold(true);
  EXPECT_GT(reddish(PaintIntoMemory(*button)), normal);
  // The control's own font is not changed by painting with the options.
  EXPECT_FALSE(button->Font().Style().Contains(TFontStyle::fsBold));
  EXPECT_TRUE(errors.messages.empty());
}

// At run time a change shows at the next repaint: it asks for none itself.
TEST_F(ButtonFontOptionsTest, ARunTimeChangeDoesNotInvalidate) {
  testing::Flush(form.Handle());
  ::ValidateRect(button->Handle(), nullptr);
  ASSERT_FALSE(::GetUpdateRect(button->Handle(), nullptr, FALSE));
  button->FontOptions().SetBold(true);
  TTeFontOptions other;
  other.SetSizeDelta(2);
  button->SetFontOptions(other);
  EXPECT_FALSE(::GetUpdateRect(button->Handle(), nullptr, FALSE));
  // SetFontOptions copies: the button's options do not follow the source.
  EXPECT_EQ(button->FontOptions().SizeDelta(), 2);
  EXPECT_FALSE(button->FontOptions().Bold());
  other.SetSizeDelta(7);
  EXPECT_EQ(button->FontOptions().SizeDelta(), 2);
}

class ButtonFontOptionsDescriptionTest : public ::testing::Test, public testing::TDescribedForm {
protected:
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterButtonClasses();
  }
  std::string WriteText() { return testing::DescriptionText(form); }
};

TEST_F(ButtonFontOptionsDescriptionTest, OptionsAreReadAndOnlyTheChangedOnesWritten) {
  Read(
      "  object TeButton1: TTeButton\n"
      "    Caption = 'Go'\n"
      "    FontOptions.Bold = True\n"
      "    FontOptions.SizeDelta = -3\n"
      "    FontOptions.FontName = 'Courier New'\n"
      "    FontOptions.FontColor = clRed\n"
      "  end\n"
      "  object TeButton2: TTeButton\n"
      "    Caption = 'Plain'\n"
      "  end\n");
  auto* button = Find<TTeButton>("TeButton1");
  ASSERT_NE(button, nullptr);
  const TTeFontOptions& o = button->FontOptions();
  EXPECT_TRUE(o.Bold());
  EXPECT_FALSE(o.Italic());
  EXPECT_EQ(o.SizeDelta(), -3);
  EXPECT_EQ(o.FontName(), "Courier New");
  EXPECT_EQ(o.FontColor(), clRed);
  const std::string text = WriteText();
  EXPECT_NE(text.find("FontOptions.Bold = True"), std::string::npos) << text;
  EXPECT_NE(text.find("FontOptions.SizeDelta = -3"), std::string::npos) << text;
  EXPECT_NE(text.find("FontOptions.FontName = 'Courier New'"), std::string::npos) << text;
  EXPECT_NE(text.find("FontOptions.FontColor = clRed"), std::string::npos) << text;
  EXPECT_EQ(text.find("FontOptions.Italic"), std::string::npos) << text;
  // The plain button writes no options at all.
  const std::size_t plain = text.find("object TeButton2");
  ASSERT_NE(plain, std::string::npos);
  EXPECT_EQ(text.find("FontOptions", plain), std::string::npos) << text;
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ButtonFontOptionsDescriptionTest, ExtremeSizeDeltasPaintWithoutHarm) {
  Read(
      "  object TeButton1: TTeButton\n"
      "    Caption = 'Go'\n"
      "    FontOptions.SizeDelta = 2147483647\n"
      "  end\n"
      "  object TeButton2: TTeButton\n"
      "    Caption = 'Go'\n"
      "    FontOptions.SizeDelta = -2147483648\n"
      "  end\n");
  for (const char* name : {"TeButton1", "TeButton2"}) {
    SCOPED_TRACE(name);
    auto* button = Find<TTeButton>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->FontOptions().SizeDelta(), 0);
    PaintIntoMemory(*button);
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
