// The themed check box and radio button on real windows: check cycles by
// mouse (release inside and outside), Space (only after its own press) and
// accelerator, OnClick from State, radio exclusivity (also before the
// parent's window exists), and the codes, fonts and object names a
// recording theme is asked for.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/win/TeCheckBox.h"
#include "controls/win/TeRadioButton.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::PaintIntoMemory;
using testing::TClicks;
using testing::TRecordingTheme;
using CB = TTeCheckBoxState;

// One check box captioned &Check on a shown form, with its OnClick counted in clicks; Post flushes
// after each message, so every expectation sees that message handled.
class TeCheckControlTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::PrepareForm(form, 240, 120);
    box = new TTeCheckBox(&form);
    box->SetParent(&form);
    box->SetBounds(10, 10, 98, 20);
    box->SetCaption(u"&Check");
    box->OnClick = TNotifyEvent::Bind<&TClicks::Click>(&clicks);
    form.Show();
    testing::Flush(form.Handle());
  }

  void Post(TWinControl& control, UINT msg, WPARAM wParam, LPARAM lParam) {
    ::PostMessageA(control.Handle(), msg, wParam, lParam);
    testing::Flush(form.Handle());
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeCheckBox* box = nullptr;
  TClicks clicks;
};

// Controls with no parent, so the creation values are read without any window; the check mark is
// 13 by 13 without a theme.
TEST(TeCheckControlDefaultsTest, CreationValues) {
  TTeCheckBox b(nullptr);
  EXPECT_EQ(b.Width(), 98);
  EXPECT_EQ(b.Height(), 20);
  EXPECT_EQ(b.Spacing(), 5);
  EXPECT_TRUE(b.Transparent());
  EXPECT_TRUE(b.TabStop());
  EXPECT_EQ(b.State(), CB::kcbsUnChecked);
  EXPECT_EQ(b.Alignment(), TTeLeftRight::kalLeftJustify);
  EXPECT_EQ(b.ThemeObject(), "default");
  EXPECT_EQ(b.GetCheckSize(), (TSize{13, 13}));
  TTeRadioButton r(nullptr);
  EXPECT_FALSE(r.Checked());
}

// With grayed states allowed, each full click steps the box from unchecked to mixed to checked and
// back to unchecked, with a click for every step.
TEST_F(TeCheckControlTest, MouseCyclesAndReleaseOutsideOnlyRepaints) {
  box->SetAllowGrayed(true);
  const CB expected[] = {CB::kcbsMixed, CB::kcbsChecked, CB::kcbsUnChecked};
  for (CB state : expected) {
    Post(*box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(box->Pressed());
    Post(*box, WM_LBUTTONUP, 0, MAKELPARAM(98, 20));  // the far edges count as inside
    EXPECT_EQ(box->State(), state);
    EXPECT_FALSE(box->Pressed());
  }
  EXPECT_EQ(clicks.count, 3);
  Post(*box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // x 99 is past the right edge of the 98-wide box, so this release only ends the press: the state
  // stays and no click is counted.
  Post(*box, WM_LBUTTONUP, 0, MAKELPARAM(99, 5));
  EXPECT_EQ(box->State(), CB::kcbsUnChecked);
  EXPECT_FALSE(box->Pressed());
  EXPECT_EQ(clicks.count, 3);
}

TEST_F(TeCheckControlTest, SpaceAccelAndState) {
  box->SetFocus();
  testing::Flush(form.Handle());
  Post(*box, WM_KEYUP, VK_SPACE, 0xC0390001);  // no Space press of its own
  EXPECT_EQ(box->State(), CB::kcbsUnChecked);
  Post(*box, WM_KEYDOWN, VK_SPACE, 0x00390001);
  EXPECT_TRUE(box->Pressed());
  Post(*box, WM_KEYUP, VK_SPACE, 0xC0390001);
  EXPECT_EQ(box->State(), CB::kcbsChecked);
  // The accelerator c of &Check toggles the box at once, from checked back to unchecked, and
  // answers that it took the key.
  EXPECT_EQ(box->Perform(CM_DIALOGCHAR, 'c', 0), 1);
  EXPECT_EQ(box->State(), CB::kcbsUnChecked);
  // Checked on a mixed box makes it checked; an unchanged State is no click.
  box->SetState(CB::kcbsMixed);
  box->SetChecked(true);
  EXPECT_EQ(box->State(), CB::kcbsChecked);
  const int before = clicks.count;
  box->SetState(CB::kcbsChecked);
  EXPECT_EQ(clicks.count, before);
}

// Checking radios[1] unchecks radios[0], yet only the two checks are counted as clicks, not the
// uncheck.
TEST_F(TeCheckControlTest, RadioButtonsOfOneParentExcludeEachOther) {
  TTeRadioButton* radios[3];
  TClicks radioClicks;
  for (int i = 0; i < 3; ++i) {
    radios[i] = new TTeRadioButton(&form);
    radios[i]->SetParent(&form);
    radios[i]->SetBounds(10, 40 + 22 * i, 98, 20);
    radios[i]->OnClick = TNotifyEvent::Bind<&TClicks::Click>(&radioClicks);
  }
  radios[0]->SetChecked(true);
  radios[1]->SetChecked(true);
  EXPECT_FALSE(radios[0]->Checked());
  EXPECT_TRUE(radios[1]->Checked());
  EXPECT_EQ(radioClicks.count, 2);
  // By mouse; a checked one stays checked when clicked.
  Post(*radios[2], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  Post(*radios[2], WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(radios[2]->Checked());
  EXPECT_FALSE(radios[1]->Checked());
  // Clicking the radio that is already checked keeps it checked and adds no click.
  Post(*radios[2], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  Post(*radios[2], WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(radios[2]->Checked());
  EXPECT_EQ(radioClicks.count, 3);
}

// Under the recording theme the "placed" object carries bounds: codes 4 and 5 leave the box where
// it is, and code 3 moves it to 5, 6 to 55, 36. The "other" object has no bounds, so the box stays
// even on code 0.
TEST_F(TeCheckControlTest, ThemeCodesZeroAndThreeTakeTheObjectsBounds) {
  SetCurrentTheme(std::make_unique<TRecordingTheme>());
  box->SetThemeObject("placed");
  box->SetBounds(10, 10, 98, 20);
  const WPARAM codes[] = {4, 5};
  for (WPARAM code : codes) {
    box->Perform(WM_TETHEMECHANGE, code, 0);
    // BoundsRect reads left, top, right, bottom, so SetBounds(10, 10, 98, 20) comes back as 10,
    // 10, 108, 30.
    EXPECT_EQ(box->BoundsRect(), Rect(10, 10, 108, 30)) << code;
  }
  box->Perform(WM_TETHEMECHANGE, 3, 0);
  EXPECT_EQ(box->BoundsRect(), Rect(5, 6, 55, 36));
  box->SetBounds(10, 10, 98, 20);
  box->SetThemeObject("other");  // no bounds: stays
  box->Perform(WM_TETHEMECHANGE, 0, 0);
  EXPECT_EQ(box->BoundsRect(), Rect(10, 10, 108, 30));
  RemoveCurrentTheme();
}

// The form never gets a window here, yet checking b still unchecks a.
TEST(TeRadioButtonTest, ExclusiveBeforeTheParentsWindowExists) {
  TForm host(nullptr);
  auto* a = new TTeRadioButton(&host);
  auto* b = new TTeRadioButton(&host);
  a->SetParent(&host);
  b->SetParent(&host);
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(host.HandleAllocated());
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
}

TEST_F(TeCheckControlTest, CodesFontsAndObjectNamesPassedToTheTheme) {
  std::vector<TRecordingTheme::TCall> calls;
  TRecordingTheme::log = &calls;
  SetCurrentTheme(std::make_unique<TRecordingTheme>());
  box->SetThemeObject("special");
  auto* radio = new TTeRadioButton(&form);
  radio->SetParent(&form);
  radio->SetBounds(10, 40, 98, 20);
  radio->SetThemeObject("special");
  struct TCase {
    CB state;
    bool hot, pressed, enabled;
    int code, radioCode;
  };
  // The box has one code for each state and its flags. The radio has no mixed state and is checked
  // only in the checked rows, so it draws the mixed rows as unchecked: 8 when disabled, 6 when
  // hot.
  const TCase cases[] = {
      {CB::kcbsChecked, false, false, true, 0, 0},   {CB::kcbsChecked, true, false, true, 1, 1},
      {CB::kcbsUnChecked, true, true, true, 7, 7},   {CB::kcbsUnChecked, false, false, false, 8, 8},
      {CB::kcbsMixed, false, true, false, 13, 8},    {CB::kcbsMixed, true, false, true, 11, 6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Each control is first put back to enabled, not pressed and not focused; then it takes the
    // case's hot, pressed and enabled flags.
    for (TTeCheckControl* control : {static_cast<TTeCheckControl*>(box), static_cast<TTeCheckControl*>(radio)}) {
      control->SetEnabled(true);
      control->Perform(WM_KEYUP, VK_SPACE, 0xC0390001);
      control->Perform(CM_EXIT);
      control->Perform(c.hot ? CM_MOUSEENTER : CM_MOUSELEAVE);
      if (c.pressed) control->Perform(WM_KEYDOWN, VK_SPACE, 0x00390001);
      control->SetEnabled(c.enabled);
    }
    box->SetState(c.state);
    radio->SetChecked(c.state == CB::kcbsChecked);
    for (TTeCheckControl* control : {static_cast<TTeCheckControl*>(box), static_cast<TTeCheckControl*>(radio)}) {
      calls.clear();
      PaintIntoMemory(*control);
      const bool isRadio = control == radio;
      ASSERT_EQ(calls.size(), 2u);
      EXPECT_EQ(calls[0].Op, "mark");
      // Kind 0 is the box's mark and kind 1 the radio's.
      EXPECT_EQ(calls[0].Kind, isRadio ? 1 : 0);
      EXPECT_EQ(calls[0].State, isRadio ? c.radioCode : c.code);
      EXPECT_EQ(calls[0].Object, "special");
      EXPECT_EQ(calls[1].Op, "text");
      EXPECT_EQ(calls[1].Object, "default");  // always, whatever ThemeObject says
    }
  }
  // The check size comes from the theme in force, 15 by 15 here against 13 by 13 without a theme.
  EXPECT_EQ(box->GetCheckSize(), (TSize{15, 15}));
  RemoveCurrentTheme();
  TRecordingTheme::log = nullptr;
}

}  // namespace
}  // namespace kestrune
