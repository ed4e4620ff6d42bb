// The themed message box: the settings component and its global instance,
// the box built from them, and the result of each button by key, by
// accelerator and by a real click, on the skinned form under RevUdavi.
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <functional>
#include <memory>

#include "controls/win/TeButton.h"
#include "controls/win/TeLabel.h"
#include "forms/win/DefaultForm.h"
#include "forms/win/TeMessage.h"
#include "forms/win/TeMessageForm.h"
#include "forms/win/TeMessageIcon.h"
#include "tests/panelswin/PanelsHost.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::TThemeChoice;

// The settings in force follow the TTeMessage components made global. The second made global wins
// over the first. Destroying it hands the role back to the first, and clearing the first falls
// back to GlobalMessage().
TEST(TeMessageBoxTest, GlobalSettingsFollowTheGlobalComponents) {
  EXPECT_EQ(&MessageSettings(), &GlobalMessage());
  {
    // Neither component has an owner, so the test controls when each is destroyed: first at the
    // end of the block, second at the reset.
    TTeMessage first(nullptr);
    auto second = std::make_unique<TTeMessage>(nullptr);
    // Merely creating components does not move the settings; only SetGlobal(true) does.
    EXPECT_EQ(&MessageSettings(), &GlobalMessage());
    first.SetGlobal(true);
    second->SetGlobal(true);
    EXPECT_EQ(&MessageSettings(), second.get());
    // Destroying the global component while first is still global hands the settings back to
    // first, not to GlobalMessage().
    second.reset();
    EXPECT_EQ(&MessageSettings(), &first);
    first.SetGlobal(false);
    EXPECT_EQ(&MessageSettings(), &GlobalMessage());
    // first is left global on purpose, so the check after the block shows that its destruction
    // restores GlobalMessage().
    first.SetGlobal(true);
  }
  EXPECT_EQ(&MessageSettings(), &GlobalMessage());
}

// The form takes its message font, button font, hints, stay-on-top, shadow, blending and position
// from the TTeMessage it is given. The first box is built inside a block so that a second one can
// be built after three display flags are turned off.
TEST(TeMessageBoxTest, TheBoxHonoursTheSettings) {
  // Collects application error messages raised while the boxes are built; the test ends by
  // requiring that there were none.
  testing::TApplicationErrors errors;
  TTeMessage settings(nullptr);
  settings.MessageFont().SetSize(14);
  settings.ButtonFont().SetName("Courier New");
  settings.SetShowHints(true);
  settings.SetStayOnTop(true);
  settings.Shadow().SetEnabled(true);
  settings.Blending().SetValue(200);
  settings.SetPosition(TPosition::poDesktopCenter);
  {
    // MB_YESNO yields two buttons, Yes first and No second; MB_ICONQUESTION gives the box an icon.
    TTeMessageForm box(nullptr, u"Delete the file?", u"Files", MB_YESNO | MB_ICONQUESTION, settings);
    EXPECT_EQ(box.WideCaption(), u"Files");
    EXPECT_EQ(box.MessageLabel().Caption(), u"Delete the file?");
    EXPECT_EQ(box.MessageLabel().Font().Size(), 14);
    ASSERT_EQ(box.ButtonCount(), 2);
    // The ampersand in the caption marks the accelerator letter, while the hint of No carries the
    // plain word.
    EXPECT_EQ(box.Buttons(0).Caption(), u"&Yes");
    EXPECT_EQ(box.Buttons(0).Font().Name(), "Courier New");
    EXPECT_EQ(box.Buttons(1).Hint(), "No");
    EXPECT_TRUE(box.Buttons(1).ShowHint());
    // With no MB_DEFBUTTON flag, the first button is the default.
    EXPECT_TRUE(box.Buttons(0).Default());
    EXPECT_NE(box.Icon(), nullptr);
    // A tick for Yes, a cross for No.
    TBitmap yes, no;
    // The glyphs are copied into standalone bitmaps so their pixels can be read through a canvas.
    yes.Assign(box.Buttons(0).Glyph());
    no.Assign(box.Buttons(1).Glyph());
    EXPECT_EQ(yes.Width(), 12);
    EXPECT_EQ(no.Width(), 12);
    // The point (5,9) is one the tick covers; on the cross it matches the pixel at (0,11), so the
    // two glyphs differ at that spot.
    EXPECT_EQ(yes.Canvas().Pixels(5, 9), TColor{0x00208020});
    EXPECT_EQ(no.Canvas().Pixels(5, 9), no.Canvas().Pixels(0, 11));
    EXPECT_TRUE(box.Skin().StayOnTop());
    EXPECT_TRUE(box.Skin().Shadow().Enabled());
    EXPECT_EQ(box.Skin().Blending().Value(), 200);
    EXPECT_EQ(box.Position(), TPosition::poDesktopCenter);
    // Only the buttons answer a Yes / No box: no close box.
    EXPECT_FALSE(box.Skin().BorderIcons().Contains(TTeBorderIcon::kbiClose));
    // A result of 0 means no button stands for cancel, so Escape and the system close leave a Yes
    // / No box open, as the click test's Escape case shows.
    EXPECT_EQ(box.CancelResult(), 0);
  }
  // These flags affect only the next box, since the first one has already been destroyed.
  settings.SetShowIconImage(false);
  settings.SetShowHints(false);
  settings.SetShowButtonGlyph(false);
  TTeMessageForm box(nullptr, u"Saved.", u"Files", MB_OK | MB_ICONINFORMATION, settings);
  EXPECT_TRUE(box.Buttons(0).Glyph().Empty());
  EXPECT_EQ(box.Icon(), nullptr);
  EXPECT_FALSE(box.Buttons(0).ShowHint());
  // With a lone OK the close box returns, and the click test expects IDOK from it.
  EXPECT_TRUE(box.Skin().BorderIcons().Contains(TTeBorderIcon::kbiClose));
  EXPECT_TRUE(errors.messages.empty());
}

// The box's buttons in RevUdavi's push-button look, not the classic one.
TEST(TeMessageBoxTest, RevUdaviDrawsTheButtons) {
  // The same box is shot once without a theme and once under RevUdavi. More than a quarter of the
  // Cancel button's pixels must differ; for a 75 by 23 button, that is more than 431 pixels.
  testing::TApplicationErrors errors;
  RegisterFormSkinClasses();
  testing::TPixels looks[2];
  TRect area;
  for (TThemeChoice theme : {TThemeChoice::None, TThemeChoice::RevUdavi}) {
    testing::UseTheme(theme);
    TTeMessageForm box(nullptr, u"The message of the box.", u"Question", MB_OKCANCEL, GlobalMessage());
    // poDesigned with fixed bounds puts both shots at the same screen spot, so the two pixel sets
    // line up.
    box.SetPosition(TPosition::poDesigned);
    box.SetBounds(60, 60, box.Width(), box.Height());
    box.Show();
    testing::Flush(box.Handle());
    // The bool index stores the unthemed look at 0 and RevUdavi's at 1.
    looks[theme == TThemeChoice::RevUdavi] = testing::TPixels::Client(box.Handle());
    // In MB_OKCANCEL, Buttons(1) is Cancel; its rectangle limits the comparison to that button.
    area = box.Buttons(1).BoundsRect();
    box.Hide();
  }
  // Resets to no theme so that later tests start unthemed.
  testing::UseTheme(TThemeChoice::None);
  EXPECT_GT(testing::CountDifferent(looks[0], looks[1], area, 0, 0, 8), area.Width() * area.Height() / 4);
  EXPECT_TRUE(errors.messages.empty());
}

// What the test does once the box is up, step by step, from timers.
std::deque<std::function<void(TTeMessageForm&)>> steps;
// Set by the OnShow handler and cleared after each case; RunStep does nothing while it is null.
TTeMessageForm* shownBox = nullptr;

// This timer callback runs inside ShowModal's message loop. Each tick kills its own timer and runs
// the next queued step on the box, brought to the foreground first so that keys and clicks reach
// it. It then arms a fresh 150 ms timer while steps remain.
void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  // A tick that arrives after the case has ended, or before the box is known, is ignored.
  if (steps.empty() || !shownBox) return;
  // The step is taken out of the queue before it runs, so a step that closes the box leaves the
  // queue already shorter.
  auto step = std::move(steps.front());
  steps.pop_front();
  ::SetForegroundWindow(shownBox->Handle());
  step(*shownBox);
  if (!steps.empty()) ::SetTimer(nullptr, 0, 150, &RunStep);
}

// The OnShow handler, bound with a null data pointer. Starting the first timer here means no input
// is sent before the box is on screen.
void Shown(void*, TObject* sender) {
  shownBox = static_cast<TTeMessageForm*>(sender);
  ::SetTimer(nullptr, 0, 150, &RunStep);
}

// A typed key goes to the focused window, so the step has no use for the box.
std::function<void(TTeMessageForm&)> Key(WORD key) {
  return [key](TTeMessageForm&) { testing::TypeKey(key); };
}

// Clicks with the real mouse at the button's centre, converted to screen coordinates.
std::function<void(TTeMessageForm&)> Click(int index) {
  return [index](TTeMessageForm& box) {
    TTeButton& button = box.Buttons(index);
    // The centre in the button's client coordinates; a 75 by 23 button gives (37, 11) before
    // ClientToScreen.
    POINT centre{button.Width() / 2, button.Height() / 2};
    ::ClientToScreen(button.Handle(), &centre);
    testing::ClickAt({centre.x, centre.y});
  };
}

std::function<void(TTeMessageForm&)> CloseBox() {
  // Posted rather than sent, so the system close passes through the modal loop just as a click on
  // the close box would.
  return [](TTeMessageForm& box) { ::PostMessageW(box.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); };
}

// Each case queues its actions, shows the box modally and checks the result. The queue must be
// empty afterwards, which proves every action ran before the box closed.
TEST(TeMessageBoxTest, EachButtonAnswersByKeyAndClick) {
  struct TCase {
    const char* name;
    UINT flags;
    std::vector<std::function<void(TTeMessageForm&)>> actions;
    int expected;
  };
  // When Escape and close are ignored on Yes / No, only the trailing Click(0) ends the box.
  // MB_DEFBUTTON2 makes No the default for Enter. A lone OK answers IDOK to Escape and to the
  // close box.
  const TCase cases[] = {
      {"OK by Enter", MB_OK, {Key(VK_RETURN)}, IDOK},
      {"OK by Escape", MB_OK, {Key(VK_ESCAPE)}, IDOK},
      {"OK by the close box", MB_OK, {CloseBox()}, IDOK},
      {"OK by click", MB_OKCANCEL, {Click(0)}, IDOK},
      {"Cancel by click", MB_OKCANCEL, {Click(1)}, IDCANCEL},
      {"Cancel by Escape", MB_OKCANCEL, {Key(VK_ESCAPE)}, IDCANCEL},
      {"Yes by click", MB_YESNO, {Click(0)}, IDYES},
      {"No by click", MB_YESNO, {Click(1)}, IDNO},
      {"No by its letter", MB_YESNO, {Key('N')}, IDNO},
      {"Escape and close ignored without Cancel", MB_YESNO, {Key(VK_ESCAPE), CloseBox(), Click(0)}, IDYES},
      {"second default by Enter", MB_YESNOCANCEL | MB_DEFBUTTON2, {Key(VK_RETURN)}, IDNO},
      {"Cancel by the close box", MB_YESNOCANCEL, {CloseBox()}, IDCANCEL},
      {"Abort by click", MB_ABORTRETRYIGNORE, {Click(0)}, IDABORT},
      {"Retry by its letter", MB_ABORTRETRYIGNORE, {Key('R')}, IDRETRY},
      {"Ignore by click", MB_ABORTRETRYIGNORE, {Click(2)}, IDIGNORE},
      {"Retry by click", MB_RETRYCANCEL, {Click(0)}, IDRETRY},
      {"Try again by click", MB_CANCELTRYCONTINUE, {Click(1)}, IDTRYAGAIN},
      {"Continue by click", MB_CANCELTRYCONTINUE | MB_ICONWARNING, {Click(2)}, IDCONTINUE},
  };
  testing::TApplicationErrors errors;
  RegisterFormSkinClasses();
  // Every case runs under RevUdavi.
  testing::UseTheme(TThemeChoice::RevUdavi);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTeMessageForm box(nullptr, u"The message of the box.", u"Question", c.flags, GlobalMessage());
    // Fills the global queue that RunStep consumes.
    steps.assign(c.actions.begin(), c.actions.end());
    box.OnShow = TNotifyEvent(nullptr, &Shown);
    EXPECT_EQ(box.ShowModal(), c.expected);
    EXPECT_TRUE(steps.empty());
    // Cleared so that a stray tick left over from this case cannot reach the destroyed box.
    shownBox = nullptr;
  }
  testing::UseTheme(TThemeChoice::None);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
