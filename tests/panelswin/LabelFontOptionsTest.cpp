// The label's font options: the text painted and measured in the label's
// font (or the theme's) with the options applied, a run-time change shown at
// the next repaint, and the options read from a description.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "controls/win/PanelClasses.h"
#include "controls/win/TeLabel.h"
#include "framework/core/CoreClasses.h"
#include "framework/win/WinClasses.h"
#include "tests/panelswin/PanelsHost.h"
#include "tests/support/DescriptionText.h"
#include "tests/support/win/DescribedForm.h"

namespace kestrune {
namespace {

using testing::TPanelsHost;
using testing::TThemeChoice;

// Every label gets the same starting bounds and the wide caption "WWWW label", so two labels
// differ only in the options passed in.
TTeLabel* NewLabel(TForm& form, int top, const TTeFontOptions& options) {
  auto* label = new TTeLabel(&form);
  label->SetParent(&form);
  label->SetBounds(10, top, 65, 17);
  label->SetFontOptions(options);
  label->SetCaption(u"WWWW label");
  return label;
}

// Counts pixels in area, right and bottom exclusive, whose byte 1 is above 200 while bytes 0 and 2
// are below 80. For example, 0x0000FF00 counts, but 0x00C8C800 does not, because its byte 2 is
// 0xC8.
int GreenPixels(const testing::TPixels& p, const TRect& area) {
  int n = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      const std::uint32_t c = p.At(x, y);
      n += ((c >> 8) & 0xFF) > 200 && ((c >> 16) & 0xFF) < 80 && (c & 0xFF) < 80 ? 1 : 0;
    }
  }
  return n;
}

// The size the label takes (AutoSize) is the text's in the adjusted font.
TEST(LabelFontOptionsTest, AutoSizeMeasuresInTheAdjustedFont) {
  // Each pass builds its own host, and the host's destructor removes the theme before the next
  // pass.
  for (TThemeChoice choice : {TThemeChoice::None, TThemeChoice::RevUdavi}) {
    SCOPED_TRACE(testing::ThemeName(choice));
    TPanelsHost host(choice);
    TTeFontOptions larger;
    // A larger size and bold both make the text bigger, so the adjusted label must beat the plain
    // one in width and in height.
    larger.SetSizeDelta(6);
    larger.SetBold(true);
    TTeLabel* plain = NewLabel(host.Form(), 10, TTeFontOptions());
    TTeLabel* adjusted = NewLabel(host.Form(), 40, larger);
    EXPECT_GT(adjusted->Width(), plain->Width());
    EXPECT_GT(adjusted->Height(), plain->Height());
    EXPECT_TRUE(host.errors.messages.empty());
  }
}

TEST(LabelFontOptionsTest, WithoutAThemeTheTextTakesTheOptionsColourAtTheNextRepaint) {
  TPanelsHost host(TThemeChoice::None);
  TTeLabel* label = NewLabel(host.Form(), 10, TTeFontOptions());
  // The first flush paints the label before the colour change, which gives a baseline of no green.
  host.Flush();
  EXPECT_EQ(GreenPixels(host.Pixels(), label->BoundsRect()), 0);
  label->FontOptions().SetFontColor(clLime);
  // The options are changed in place, so nothing repaints by itself; Invalidate followed by Flush
  // forces the next repaint.
  label->Invalidate();
  host.Flush();
  // Any count over 20 shows that the text strokes, not just stray pixels, took the lime colour.
  EXPECT_GT(GreenPixels(host.Pixels(), label->BoundsRect()), 20);
  // The label's own font keeps its colour.
  EXPECT_NE(label->Font().Color(), clLime);
  EXPECT_TRUE(host.errors.messages.empty());
}

class LabelFontOptionsDescriptionTest : public ::testing::Test, public testing::TDescribedForm {
protected:
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterPanelClasses();
  }
};

TEST_F(LabelFontOptionsDescriptionTest, OptionsAreReadAndWrittenBack) {
  Read(
      "  object TeLabel1: TTeLabel\n"
      "    Caption = 'Label'\n"
      "    FontOptions.Italic = True\n"
      "    FontOptions.SizeDelta = 2\n"
      "  end\n");
  auto* label = Find<TTeLabel>("TeLabel1");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->FontOptions().Italic());
  EXPECT_FALSE(label->FontOptions().Bold());
  EXPECT_EQ(label->FontOptions().SizeDelta(), 2);
  // The form is written back to text. Italic and SizeDelta must appear as read, while Bold, left
  // false, must not be written at all.
  const std::string text = testing::DescriptionText(form);
  EXPECT_NE(text.find("FontOptions.Italic = True"), std::string::npos) << text;
  EXPECT_NE(text.find("FontOptions.SizeDelta = 2"), std::string::npos) << text;
  EXPECT_EQ(text.find("FontOptions.Bold"), std::string::npos) << text;
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
