// The themed spin button on a real form: clicks and keys stepping within
// its limits, the auto-repeat by hand, the slider dragged by the real
// mouse and saturating at the largest position, the associated control
// written and polled, focus on a press, what a description keeps, and its
// parts' pixels with no theme and under RevUdavi.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <string>

#include "controls/win/ExtraClasses.h"
#include "controls/win/TeSpinButton.h"
#include "controls/win/TeSpinPartButton.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Graphics.h"
#include "framework/win/WinClasses.h"
#include "tests/spinwin/InputForm.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

// Counts each spin event by kind; with refuse set, OnChanging vetoes every change.
// ClicksStepWithinTheLimits copies the whole log before a click and checks the differences, so
// counts left over from earlier cases do not matter.
struct TSpinLog {
  int up = 0;
  int down = 0;
  int changing = 0;
  bool refuse = false;
  void Up(TObject*) { ++up; }
  void Down(TObject*) { ++down; }
  void Changing(TObject*, bool& allow) {
    ++changing;
    if (refuse) allow = false;
  }
};

// Each test starts with no current theme and a borderless 200×120 form at (40,40). The form holds
// one spin button at (100,20), sized 15×21, whose up, down and changing events feed log. The form
// is shown in front for real input; TearDown releases the mouse button and drops any theme a test
// set.
class SpinButtonTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Cleared before anything is built, so the spin button starts with its classic look whatever
    // theme an earlier test left current.
    RemoveCurrentTheme();
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(40, 40, 200, 120);
    // RevUdaviDrawsItsSpinParts fills its expected images with this colour before the theme draws
    // over them, so the themed parts must show the form's colour beneath their images.
    form.SetColor(static_cast<TColor>(0x00C08040));
    spin = new TTeSpinButton(&form);
    spin->SetParent(&form);
    spin->SetBounds(100, 20, 15, 21);
    spin->OnUpClick = TNotifyEvent::Bind<&TSpinLog::Up>(&log);
    spin->OnDownClick = TNotifyEvent::Bind<&TSpinLog::Down>(&log);
    spin->OnChanging = TTeSpinChangingEvent::Bind<&TSpinLog::Changing>(&log);
    testing::ShowForInput(form);
  }
  void TearDown() override { testing::EndInput(); }

  // Maps a point given relative to the control's top-left to the screen. It adds the control's
  // Left and Top and converts from the form's client area, so it holds only for controls placed
  // directly on the form. For example, the spin at (100,20) with (5,4) gives form point (105,24).
  TPoint ScreenOf(TControl& control, TPoint at) {
    POINT p{control.Left() + at.X, control.Top() + at.Y};
    ::ClientToScreen(form.Handle(), &p);
    return {p.x, p.y};
  }
  // The part buttons are placed inside the spin, so the point is taken relative to the spin. It
  // lands 5 right and 4 down from the part's corner: for the up part at (0,0) that is spin point
  // (5,4). The flush lets the handlers run before the test checks anything.
  void Click(TControl& button) {
    testing::ClickAt(ScreenOf(*spin, {button.Left() + 5, button.Top() + 4}));
    testing::Flush(form.Handle());
  }
  void Key(WORD key) {
    testing::TypeKey(key);
    testing::Flush(form.Handle());
  }
  // Repaints first so the capture reflects the current theme, state and enabled flags, then reads
  // the spin's own window rather than the form.
  testing::TPixels SpinPixels() {
    spin->Repaint();
    return testing::TPixels::FromDC(::GetDC(spin->Handle()), 0, 0, spin->Width(), spin->Height());
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeSpinButton* spin = nullptr;
  TSpinLog log;
};

// Built without an owner or parent, so only the stored defaults are checked and no window takes
// part.
TEST(SpinButtonDefaultsTest, CreationValues) {
  TTeSpinButton spin(nullptr);
  EXPECT_EQ(spin.Width(), 15);
  EXPECT_EQ(spin.Height(), 21);
  EXPECT_EQ(spin.Min(), 0);
  EXPECT_EQ(spin.Max(), 0);
  EXPECT_EQ(spin.Position(), 0);
  EXPECT_EQ(spin.Increment(), 1);
  EXPECT_FALSE(spin.EnabledSlider());
  EXPECT_EQ(spin.SpinAlign(), TTeSpinAlign::saRight);
  EXPECT_EQ(spin.Performance(), TTePerformance::kspDoubleBuffer);
  // Key presses act on this part, so a fresh spin button answers Space with an up step.
  EXPECT_EQ(spin.FocusedButton(), spin.UpButton());
  EXPECT_EQ(spin.UpButton()->Caption(), u"up");
  EXPECT_EQ(spin.DownButton()->Caption(), u"down");
  EXPECT_FALSE(spin.UpButton()->ShowCaption());
  EXPECT_TRUE(spin.UpButton()->AllowTimer());
  // The library's own arrows.
  EXPECT_EQ(spin.UpGlyph().Width(), 9);
  EXPECT_EQ(spin.UpGlyph().Height(), 6);
  EXPECT_EQ(spin.DownGlyph().Width(), 9);
  EXPECT_FALSE(spin.Polling());
}

TEST_F(SpinButtonTest, ClicksStepWithinTheLimits) {
  struct TCase {
    std::int32_t min, max, position, increment;
    bool up;
    std::int32_t expected;
  };
  // A step that passes a limit stops at it: -15 minus 10 is -25, which is held at -20. With equal
  // limits there are none, so INT_MAX-2 plus 5 must saturate at INT_MAX rather than wrap to a
  // negative value.
  const TCase cases[] = {
      {0, 10, 10, 1, true, 10},  // at the top: stays, the click is still told
      {0, 10, 3, 1, true, 4},
      {0, 10, 0, 1, false, 0},
      {0, 0, 0, 1, false, -1},  // equal limits: no limits
      {0, 0, 5, 7, true, 12},
      {-20, 20, -15, 10, false, -20},
      {0, 0, INT_MAX - 2, 5, true, INT_MAX},
      {0, 0, INT_MIN + 2, 5, false, INT_MIN},
  };
  for (const TCase& c : cases) {
    // The limits are cleared to 0..0 first, then Max is set before Min. This way neither setter is
    // clamped against the other limit left by the previous case; LimitsMoveThePosition shows a Min
    // above Max turning into Max.
    spin->SetMax(0);
    spin->SetMin(0);
    spin->SetMax(c.max);
    spin->SetMin(c.min);
    spin->SetIncrement(c.increment);
    spin->SetPosition(c.position);
    // Confirms the start position was taken as given, so a wrong result below comes from the click
    // alone.
    ASSERT_EQ(spin->Position(), c.position);
    const TSpinLog before = log;
    Click(c.up ? static_cast<TControl&>(*spin->UpButton()) : *spin->DownButton());
    EXPECT_EQ(spin->Position(), c.expected) << c.min << ".." << c.max << " at " << c.position;
    // Each click raises exactly one event of its own direction, even when the position cannot
    // move, as in the first case.
    EXPECT_EQ(log.up - before.up, c.up ? 1 : 0);
    EXPECT_EQ(log.down - before.down, c.up ? 0 : 1);
  }
}

// OnChanging is asked once and refuses, so the position stays 0; OnUpClick is still raised for the
// click.
TEST_F(SpinButtonTest, RefusedChangeKeepsThePosition) {
  log.refuse = true;
  Click(*spin->UpButton());
  EXPECT_EQ(spin->Position(), 0);
  EXPECT_EQ(log.changing, 1);
  EXPECT_EQ(log.up, 1);
}

TEST_F(SpinButtonTest, LimitsMoveThePosition) {
  spin->SetMax(100);
  spin->SetPosition(80);
  // Lowering Max below the position pulls the position down with it, from 80 to 50.
  spin->SetMax(50);
  EXPECT_EQ(spin->Position(), 50);
  spin->SetMin(70);  // above Max: becomes Max
  EXPECT_EQ(spin->Min(), 50);
  spin->SetMin(-10);
  // The limits narrow from -10..50 to -10..-5, so the position drops from 50 to -5.
  spin->SetMax(-5);
  EXPECT_EQ(spin->Position(), -5);
  spin->SetMax(-30);  // below Min: becomes Min
  EXPECT_EQ(spin->Max(), -10);
  // Equal limits are none: the position stays.
  EXPECT_EQ(spin->Position(), -5);
}

// The Up and Down keys both step and move FocusedButton to their part, and Space clicks whichever
// part is focused. The sequence Up, Space, Down, Space therefore gives 1, 2, 1, 0, with two events
// of each direction.
TEST_F(SpinButtonTest, KeysClickTheFocusedButton) {
  spin->SetFocus();
  testing::Flush(form.Handle());
  ASSERT_TRUE(spin->Focused());
  Key(VK_UP);
  EXPECT_EQ(spin->Position(), 1);
  Key(VK_SPACE);
  EXPECT_EQ(spin->Position(), 2);
  Key(VK_DOWN);
  EXPECT_EQ(spin->FocusedButton(), spin->DownButton());
  EXPECT_EQ(spin->Position(), 1);
  Key(VK_SPACE);
  EXPECT_EQ(spin->Position(), 0);
  EXPECT_EQ(log.up, 2);
  EXPECT_EQ(log.down, 2);
}

// The repeat timer is driven by hand through RepeatTick, so each tick is exactly one step and the
// test does not depend on timing.
TEST_F(SpinButtonTest, HeldButtonRepeatsByHand) {
  TTeSpinPartButton& up = *spin->UpButton();
  testing::MouseTo(ScreenOf(*spin, {5, 4}));
  testing::MouseButton(true, true);
  testing::Flush(form.Handle());
  // Asserted because the ticks below only step while the part is in repeat mode.
  ASSERT_TRUE(up.Repeating());
  const std::int32_t start = spin->Position();
  up.RepeatTick();
  EXPECT_EQ(spin->Position(), start + 1);
  up.RepeatTick();
  EXPECT_EQ(spin->Position(), start + 2);
  testing::MouseButton(true, false);
  testing::Flush(form.Handle());
  EXPECT_FALSE(up.Repeating());
  // From position 0 with increment 1, every step raised one OnUpClick, so the count equals the
  // final position.
  EXPECT_EQ(log.up, spin->Position());
}

// With the slider on, the 21-high spin splits into the up part at rows 0..9, a strip at 9..11 and
// the down part at 12..21. Row 11 is therefore between the parts but off the strip.
TEST_F(SpinButtonTest, SliderSaturatesAtTheLargestPosition) {
  spin->SetEnabledSlider(true);
  EXPECT_EQ(spin->UpButton()->BoundsRect(), Rect(0, 0, 15, 9));
  EXPECT_EQ(spin->DownButton()->BoundsRect(), Rect(0, 12, 15, 21));
  EXPECT_EQ(spin->SliderRect(), Rect(0, 9, 15, 11));
  spin->SetMax(7);
  // Equal limits mean none, which lets the start position sit far above any range.
  spin->SetMin(7);
  spin->SetIncrement(10);
  // The position is 47 below INT_MAX, so upward moves of 3 and 6 pixels at increment 10 carry it
  // past, and it must stop at INT_MAX.
  spin->SetPosition(2147483600);
  ASSERT_EQ(spin->Position(), 2147483600);

  // Point (7,10) lies inside SliderRect, where the cursor turns to crSizeNS and a press starts
  // sliding.
  const TPoint strip = ScreenOf(*spin, {7, 10});
  testing::MouseTo(strip);
  testing::Flush(form.Handle());
  EXPECT_EQ(spin->Cursor(), crSizeNS);
  testing::MouseButton(true, true);
  testing::Flush(form.Handle());
  EXPECT_TRUE(spin->Sliding());
  testing::MouseTo({strip.X, strip.Y - 3});
  testing::MouseTo({strip.X, strip.Y - 6});
  testing::Flush(form.Handle());
  EXPECT_EQ(spin->Position(), INT_MAX);
  testing::MouseButton(true, false);
  testing::Flush(form.Handle());
  EXPECT_FALSE(spin->Sliding());

  // Downward, within limits: every move adds the whole distance again.
  spin->SetMin(0);
  // The limits pass through 0..0 before Max becomes 1000, as in ClicksStepWithinTheLimits. The
  // position is set afterwards, so no limit change moves it.
  spin->SetMax(0);
  spin->SetMax(1000);
  spin->SetPosition(500);
  spin->SetIncrement(1);
  testing::MouseTo(strip);
  testing::MouseButton(true, true);
  testing::MouseTo({strip.X, strip.Y + 4});
  testing::Flush(form.Handle());
  // The platform may repeat a move at one place: each one steps again.
  EXPECT_LT(spin->Position(), 500);
  // Each move steps by the 4-pixel distance times increment 1. The drop is therefore a multiple of
  // 4 however many moves the platform delivered.
  EXPECT_EQ((500 - spin->Position()) % 4, 0);
  testing::MouseButton(true, false);
  testing::Flush(form.Handle());
  // Between the parts but off the strip, the usual cursor.
  testing::MouseTo(ScreenOf(*spin, {7, 11}));
  testing::Flush(form.Handle());
  EXPECT_EQ(spin->Cursor(), crDefault);
}

TEST_F(SpinButtonTest, AssociatedControlIsWrittenAndPolled) {
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(10, 60, 80, 23);
  edit->SetWideCaption(u"12");
  spin->SetPosition(3);
  log = {};
  // Associating writes the position into the edit, replacing "12" with "3", resizes the spin to
  // the edit's height and starts polling its text.
  spin->SetAssociate(edit);
  EXPECT_TRUE(spin->Polling());
  // Placed as a 15-wide strip beside it, as high as it.
  EXPECT_EQ(spin->BoundsRect(), Rect(90, 60, 105, 83));
  spin->SetSpinAlign(TTeSpinAlign::saLeft);
  // Aligned left, the 15-wide strip ends at the edit's left edge 10, so it starts at -5.
  EXPECT_EQ(spin->BoundsRect(), Rect(-5, 60, 10, 83));
  EXPECT_EQ(edit->WideCaption(), u"3");

  struct TCase {
    const char16_t* typed;
    std::int32_t expected;
  };
  // Surrounding spaces are trimmed, and " -40 " is read as -40. A text that is not a number, or
  // one beyond the 32-bit range, leaves the last position. 2147483647 fits and is taken.
  const TCase cases[] = {{u"12", 12}, {u" -40 ", -40}, {u"abc", -40}, {u"99999999999", -40}, {u"2147483647", INT_MAX}};
  for (const TCase& c : cases) {
    edit->SetWideCaption(c.typed);
    // One poll read by hand, so each case checks a single reading of the text.
    spin->PollTick();
    EXPECT_EQ(spin->Position(), c.expected) << std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed));
  }
  // A text that holds no position is replaced whatever the position is.
  edit->SetWideCaption(u"abc");
  spin->SetPosition(INT_MAX - 1);
  EXPECT_EQ(edit->WideCaption(), u"2147483646");
  spin->SetPosition(INT_MAX);
  EXPECT_EQ(edit->WideCaption(), u"2147483647");

  // The real timer takes a typed text within a few of its periods.
  edit->SetWideCaption(u"77");
  // PumpUntil keeps pumping messages, so here the spin's own polling timer must read "77".
  EXPECT_TRUE(testing::PumpUntil([&] { return spin->Position() == 77; }));

  // A press on a part moves the focus to the associated control.
  spin->SetSpinAlign(TTeSpinAlign::saRight);
  spin->SetFocus();
  testing::Flush(form.Handle());
  // Stepping down from 77 gives 76, and the press moves the focus to the associated edit.
  Click(*spin->DownButton());
  EXPECT_EQ(spin->FocusedButton(), spin->DownButton());
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(spin->Position(), 76);

  // Deleting the edit clears the spin's link to it and stops polling.
  delete edit;
  EXPECT_EQ(spin->Associate(), nullptr);
  EXPECT_FALSE(spin->Polling());
}

TEST_F(SpinButtonTest, DescriptionKeepsTheSliderAndValues) {
  spin->SetName("Spin1");
  spin->SetEnabledSlider(true);
  spin->SetMax(90);
  spin->SetPosition(42);
  TMemoryStream out;
  WriteComponentToStream(out, form, TDescriptionFormat::dfText);
  const std::string text(reinterpret_cast<const char*>(out.Memory()), static_cast<std::size_t>(out.Size()));
  // The slider flag, Max and Position must each be written into the text description.
  for (const char* stored : {"EnabledSlider = True", "Max = 90", "Position = 42"}) {
    EXPECT_NE(text.find(stored), std::string::npos) << stored << "\n" << text;
  }
  // The parts belong to the spin button: never stored as children.
  EXPECT_EQ(text.find("TTeSpinPartButton"), std::string::npos) << text;

  RegisterCoreClasses();
  RegisterWinClasses();
  RegisterExtraClasses();
  TForm reloaded(nullptr);
  out.SetPosition(0);
  ReadForm(reloaded, out);
  auto* back = dynamic_cast<TTeSpinButton*>(reloaded.FindComponent("Spin1"));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->EnabledSlider());
  EXPECT_EQ(back->Max(), 90);
  EXPECT_EQ(back->Position(), 42);
  // The part layout read back has the slider's split, so the layout follows EnabledSlider after
  // reading.
  EXPECT_EQ(back->UpButton()->BoundsRect(), Rect(0, 0, 15, 9));
  EXPECT_TRUE(errors.messages.empty());
}

// The authored arrows, row by row, drawn into each part with no theme.
TEST_F(SpinButtonTest, ClassicPartsShowTheLibrarysArrows) {
  // A 9×6 mask in which '#' marks a black pixel. The down arrow uses the same rows in reverse
  // order.
  static const char* const kUp[6] = {".........", "....#....", "...###...", "..#####..", ".#######.", "........."};
  const testing::TPixels pixels = SpinPixels();
  struct TCase {
    TTeSpinPartButton* button;
    bool up;
  };
  for (const TCase& c : {TCase{spin->UpButton(), true}, TCase{spin->DownButton(), false}}) {
    const TRect area = c.button->BoundsRect();
    // The arrow is centred in its part: a 15-wide part puts it (15-9)/2 = 3 pixels in.
    const int left = area.Left + (area.Width() - 9) / 2;
    const int top = area.Top + (area.Height() - 6) / 2;
    for (int row = 0; row < 6; ++row) {
      const char* mask = kUp[c.up ? row : 5 - row];
      for (int col = 0; col < 9; ++col) {
        // Only pure black counts, so any anti-aliased or grey arrow pixel fails the mask.
        const bool black = pixels.At(left + col, top + row) == 0;
        EXPECT_EQ(black, mask[col] == '#') << (c.up ? "up" : "down") << " row " << row << " col " << col;
      }
    }
  }
  // Disabled: the arrow turns grey, not black.
  spin->UpButton()->SetEnabled(false);
  const testing::TPixels grey = SpinPixels();
  // The point lies on the up arrow, which must no longer be pure black.
  EXPECT_NE(grey.At(7, 2 + 2 + 1), 0u);
}

// Unbuffered first: each test runs in a process of its own, so the theme's
// images meet a window's own device context before any paint buffer exists.
TEST_F(SpinButtonTest, RevUdaviDrawsItsSpinParts) {
  // The same check runs once without a buffer and once double buffered. The theme is removed at
  // the start of each pass so the classic capture is unthemed.
  for (const TTePerformance performance : {TTePerformance::kspNoBuffer, TTePerformance::kspDoubleBuffer}) {
    RemoveCurrentTheme();
    spin->SetPerformance(performance);
    const testing::TPixels classic = SpinPixels();
    auto theme = testing::RevUdaviTheme();
    ASSERT_NE(theme, nullptr);
    SetCurrentTheme(std::move(theme));
    testing::Flush(form.Handle());
    const testing::TPixels themed = SpinPixels();
    TteTheme* current = GetTheme(nullptr);
    ASSERT_NE(current, nullptr);
    for (TTeSpinPartButton* button : {spin->UpButton(), spin->DownButton()}) {
      const TRect area = button->BoundsRect();
      const TRect local = Rect(0, 0, area.Width(), area.Height());
      TBitmap expected;
      expected.SetSize(area.Width(), area.Height());
      expected.Canvas().Brush().SetColor(form.Color());
      expected.Canvas().FillRect(local);
      const auto kind = button->IsUp() ? TteButtonSubclass::kbscSpinUp : TteButtonSubclass::kbscSpinDown;
      // The expected image is the theme drawing the matching spin part over the form's colour, at
      // the part's size.
      current->DrawButton(kind, expected.Canvas(), {local, 0}, "default");
      const testing::TPixels drawn = testing::TPixels::FromDC(expected.Canvas().Handle(), 0, 0, area.Width(), area.Height());
      // The themed capture must match the theme's own drawing within 8 per channel; area.Left and
      // area.Top place the part's image within the spin.
      EXPECT_EQ(testing::CountDifferent(drawn, themed, local, area.Left, area.Top, 8), 0)
          << static_cast<int>(performance) << (button->IsUp() ? " up" : " down");
      // More than a quarter of the part must differ from the classic look, so the theme visibly
      // took over the drawing.
      EXPECT_GT(testing::CountDifferent(classic, themed, area, 0, 0, 8), area.Width() * area.Height() / 4);
    }
  }
}

}  // namespace
}  // namespace kestrune
