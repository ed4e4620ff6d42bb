// The themed label on a real form: its edge cases as a table, the
// accelerator handing the focus on, and its glyph square drawn by RevUdavi
// (nothing without a theme), pressed by the real mouse.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "controls/win/TeLabel.h"
#include "framework/win/Handles.h"
#include "framework/win/Button.h"
#include "framework/win/Edit.h"
#include "tests/panelswin/PanelsHost.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::TPanelsHost;
using testing::TThemeChoice;

// Measures text in font on a memory DC, which gives the sizes the label is checked against without
// asking the label. The handle is taken off the canvas before dc goes out of scope, so the canvas
// is not left holding it.
TSize TextSize(const TFont& font, const std::u16string& text) {
  TMemoryDC dc(::CreateCompatibleDC(nullptr));
  TCanvas canvas;
  canvas.SetHandle(dc.get());
  canvas.Font().Assign(font);
  const TSize size = canvas.TextExtent(text);
  canvas.SetHandle(nullptr);
  return size;
}

TTeLabel* NewLabel(TForm& form, int left, int top) {
  auto* label = new TTeLabel(&form);
  label->SetBounds(left, top, 65, 17);
  label->SetParent(&form);
  return label;
}

// Each case gets a fresh label at (50, 20) captioned "Label", then runs act and check, and the
// label is deleted, so no state carries from one case to the next.
TEST(TeLabelTest, EdgeCases) {
  struct TCase {
    const char* name;
    std::function<void(TTeLabel&)> act;
    std::function<void(TTeLabel&)> check;
  };
  const TCase cases[] = {
      {"empty caption takes one space",
       [](TTeLabel& l) { l.SetCaption(u""); },
       [](TTeLabel& l) {
         // An empty caption is measured as a single space, so the label keeps the width and height
         // of one space rather than shrinking to zero.
         const TSize space = TextSize(l.Font(), u" ");
         EXPECT_EQ(l.Width(), space.Cx);
         EXPECT_EQ(l.Height(), space.Cy);
       }},
      {"lone prefix keeps a line",
       [](TTeLabel& l) { l.SetCaption(u"&"); },
       [](TTeLabel& l) { EXPECT_EQ(l.Height(), TextSize(l.Font(), u" ").Cy); }},
      {"right-justified keeps its right edge",
       [](TTeLabel& l) {
         l.SetAlignment(TAlignment::taRightJustify);
         l.SetCaption(u"a much longer caption");
       },
       [](TTeLabel& l) {
         // "Label" first put its right edge here.
         EXPECT_EQ(l.Left() + l.Width(), 50 + TextSize(l.Font(), u"Label").Cx);
         // With AutoSize on, the width becomes the new text's width, and the existing right edge
         // fixes where the label's left side must now be.
         EXPECT_EQ(l.Width(), TextSize(l.Font(), u"a much longer caption").Cx);
       }},
      {"left-justified keeps its left edge",
       [](TTeLabel& l) { l.SetCaption(u"a much longer caption"); },
       [](TTeLabel& l) {
         EXPECT_EQ(l.Left(), 50);
         EXPECT_EQ(l.Width(), TextSize(l.Font(), u"a much longer caption").Cx);
       }},
      {"transparent off and on again",
       [](TTeLabel& l) {
         l.SetTransparent(false);
         // An ASSERT inside the lambda returns only from the lambda, so a failure here skips
         // turning transparency back on, and the check then reports it too.
         ASSERT_TRUE(l.ControlStyle().Contains(TControlStyleFlag::csOpaque));
         l.SetTransparent(true);
       },
       [](TTeLabel& l) {
         EXPECT_TRUE(l.Transparent());
         EXPECT_FALSE(l.ControlStyle().Contains(TControlStyleFlag::csOpaque));
       }},
      {"word wrap in a fixed width adds lines",
       [](TTeLabel& l) {
         // The width is fixed at 40 while AutoSize is off. Once wrapping is on and AutoSize
         // returns, the check expects the width to stay at or under 40 and the height to reach at
         // least two lines of "one".
         l.SetAutoSize(false);
         l.SetWidth(40);
         l.SetWordWrap(true);
         l.SetAutoSize(true);
         l.SetCaption(u"one two three four");
       },
       [](TTeLabel& l) {
         EXPECT_LE(l.Width(), 40);
         EXPECT_GE(l.Height(), 2 * TextSize(l.Font(), u"one").Cy);
       }},
      {"without AutoSize the size stays",
       [](TTeLabel& l) {
         l.SetAutoSize(false);
         // This restores the starting 65 x 17, which the "Label" caption may have changed while
         // AutoSize was on.
         l.SetBounds(50, 20, 65, 17);
         l.SetCaption(u"a much longer caption");
       },
       [](TTeLabel& l) {
         EXPECT_EQ(l.Width(), 65);
         EXPECT_EQ(l.Height(), 17);
       }},
  };
  // All of these cases share one unthemed host, so the expected sizes come from the plain font.
  TPanelsHost host(TThemeChoice::None);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTeLabel* label = NewLabel(host.Form(), 50, 20);
    label->SetCaption(u"Label");
    c.act(*label);
    c.check(*label);
    delete label;
  }
  EXPECT_TRUE(host.errors.messages.empty());
}

// Only the row with the accelerator shown, the label enabled and a focus control linked expects
// Alt+N to move focus to the edit. Each other row turns off one of the three.
TEST(TeLabelTest, AcceleratorFocusesTheFocusControl) {
  struct TCase {
    bool showAccel;
    bool enabled;
    bool linked;
    bool focused;
  };
  const TCase cases[] = {
      {true, true, true, true},
      {false, true, true, false},
      {true, false, true, false},
      {true, true, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.showAccel << c.enabled << c.linked);
    TPanelsHost host(TThemeChoice::None);
    auto* button = new TButton(&host.Form());
    button->SetBounds(10, 100, 80, 25);
    button->SetParent(&host.Form());
    auto* edit = new TEdit(&host.Form());
    edit->SetBounds(100, 20, 100, 21);
    edit->SetParent(&host.Form());
    TTeLabel* label = NewLabel(host.Form(), 10, 22);
    label->SetCaption(u"&Name");
    label->SetShowAccelChar(c.showAccel);
    label->SetEnabled(c.enabled);
    if (c.linked) label->SetFocusControl(edit);
    // The button takes focus first so that a move to the edit can be seen, and the ASSERT confirms
    // that starting point.
    host.Form().SetActiveControl(button);
    host.Flush();
    ASSERT_EQ(::GetFocus(), button->Handle());
    // The N typed with Alt held matches the & prefix in "&Name".
    testing::TypeKeyHolding(VK_MENU, 'N');
    // When focus is expected the wait can end early, so it gets up to 3000 ms. A row that must not
    // move focus can only be judged by waiting out the full time, so it is kept to 300 ms.
    testing::PumpUntil([&] { return ::GetFocus() == edit->Handle(); }, std::chrono::milliseconds(c.focused ? 3000 : 300));
    EXPECT_EQ(::GetFocus() == edit->Handle(), c.focused);
  }
}

// Once the edit is deleted, the label must report no focus control rather than the freed one.
TEST(TeLabelTest, FreedFocusControlIsForgotten) {
  TPanelsHost host(TThemeChoice::None);
  auto* edit = new TEdit(&host.Form());
  edit->SetParent(&host.Form());
  TTeLabel* label = NewLabel(host.Form(), 10, 22);
  label->SetFocusControl(edit);
  delete edit;
  EXPECT_EQ(label->FocusControl(), nullptr);
}

// Counts the pixels of the glyph square (label at (20, 20), 100 x 24) that
// differ from the form's colour.
int GlyphPixels(TPanelsHost& host) {
  // The square runs from 21 to 42 on both axes, one pixel inside the label's corner at (20, 20),
  // which makes 22 x 22 = 484 pixels.
  const testing::TPixels p = host.Pixels();
  const std::uint32_t background = testing::ScreenRgb(testing::kHostColor);
  int drawn = 0;
  for (int y = 21; y < 43; ++y) {
    for (int x = 21; x < 43; ++x) drawn += p.At(x, y) != background;
  }
  return drawn;
}

// An empty caption and no AutoSize keep the label at 100 x 24 with only the glyph to draw. Turning
// ActiveGlyph on lets it follow the mouse, and the flush paints it before the label is returned.
TTeLabel* GlyphLabel(TPanelsHost& host) {
  TTeLabel* label = NewLabel(host.Form(), 20, 20);
  label->SetAutoSize(false);
  label->SetBounds(20, 20, 100, 24);
  label->SetCaption(u"");
  label->SetShowGlyph(true);
  label->SetGlyphThemeObject("default");
  label->SetActiveGlyph(true);
  host.Flush();
  return label;
}

TEST(TeLabelTest, GlyphSquareIsDrawnByTheThemeOnly) {
  {
    TPanelsHost host(TThemeChoice::None);
    GlyphLabel(host);
    EXPECT_EQ(GlyphPixels(host), 0);
  }
  TPanelsHost host(TThemeChoice::RevUdavi);
  // The check needs more than half of the 484 square pixels, which is more than 242, to differ
  // from the form's colour.
  GlyphLabel(host);
  // The push-button face fills the square.
  EXPECT_GT(GlyphPixels(host), 22 * 22 / 2);
  EXPECT_TRUE(host.errors.messages.empty());
}

TEST(TeLabelTest, PressingTheActiveGlyphShowsItPressed) {
  TPanelsHost host(TThemeChoice::RevUdavi);
  TTeLabel* label = GlyphLabel(host);
  // This snapshot is taken before any mouse input and is used later to compare against the pressed
  // look.
  const testing::TPixels normal = host.Pixels();
  // (31, 31) is about the middle of the 21 to 42 square. It is converted to screen coordinates
  // because the mouse is moved on the screen.
  POINT centre{31, 31};
  ::ClientToScreen(host.Form().Handle(), &centre);
  testing::MouseTo({centre.x, centre.y});
  testing::PumpUntil([&] { return label->GlyphState() == 1; });
  EXPECT_EQ(label->GlyphState(), 1);
  testing::MouseButton(true, true);
  testing::PumpUntil([&] { return label->GlyphState() == 2; });
  EXPECT_EQ(label->GlyphState(), 2);
  host.Flush();
  // The pressed look must change at least one pixel inside the square's rectangle (21, 21, 43,
  // 43).
  EXPECT_GT(testing::CountDifferent(normal, host.Pixels(), Rect(21, 21, 43, 43)), 0);
  testing::MouseButton(true, false);
  testing::PumpUntil([&] { return label->GlyphState() != 2; });
  EXPECT_NE(label->GlyphState(), 2);
  // Off the glyph but over the label: not hot.
  POINT text{90, 31};
  ::ClientToScreen(host.Form().Handle(), &text);
  testing::MouseTo({text.x, text.y});
  // At (90, 31) the pointer is over the label but off the glyph, so the state must return to 0.
  testing::PumpUntil([&] { return label->GlyphState() == 0; });
  EXPECT_EQ(label->GlyphState(), 0);
  EXPECT_TRUE(host.errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
