// Modal forms: the result, the other windows disabled meanwhile and enabled
// again, and the close questions.
#include <gtest/gtest.h>

#include "framework/win/Application.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// What the dialog sees while it is up, and what it does then.
struct TModalScript {
  // The owner's window, whose enabled state is read from inside OnShow.
  HWND owner = nullptr;
  bool ownerEnabledMeanwhile = true;
  // The value of Application().ModalLevel() seen inside OnShow; it is 1 while one modal form runs.
  int modalLevelMeanwhile = 0;
  WPARAM key = 0;         // pressed where the focus is, when set
  bool closeAtOnce = false;
  int refusals = 0;       // OnCloseQuery says no this many times
  int closeQueries = 0;
  TCloseAction action = TCloseAction::caHide;

  // Runs as the dialog shows inside ShowModal, so it sees the owner disabled and the modal level
  // raised. The key is posted, so the modal loop handles it after OnShow returns.
  void Shown(TObject* sender) {
    ownerEnabledMeanwhile = ::IsWindowEnabled(owner) != FALSE;
    modalLevelMeanwhile = Application().ModalLevel();
    if (key) {
      ::PostMessageA(::GetFocus(), WM_KEYDOWN, key, 1);
    }
    // A Close from OnShow goes through OnCloseQuery and OnClose like any other close, and
    // ShowModal then returns mrCancel.
    if (closeAtOnce) static_cast<TCustomForm*>(sender)->Close();
  }
  // Refuses while refusals is above zero, counting it down. Each refusal posts Escape, which the
  // Cancel button turns into mrCancel and so into another close query. With refusals at 1, the
  // first query refuses and the second accepts, giving 2 queries.
  void CloseQuery(TObject* sender, bool& canClose) {
    ++closeQueries;
    (void)sender;
    canClose = refusals == 0;
    if (refusals > 0) {
      --refusals;
      // The user tries again: Escape this time.
      ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    }
  }
  // Hands the scripted action to OnClose; it is caHide unless a test changes it.
  void Closing(TObject*, TCloseAction& closeAction) { closeAction = action; }
};

class ModalFormTest : public ::testing::Test {
protected:
  // OK is the default button with mrOk and Cancel is the cancel button with mrCancel, so Enter and
  // Escape map to them. The script is bound to the dialog's OnShow, OnCloseQuery and OnClose.
  void SetUp() override {
    owner.SetBounds(100, 100, 300, 200);
    owner.Show();
    dialog.SetBounds(150, 150, 240, 120);
    ok = new TButton(&dialog);
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    ok->SetBounds(10, 10, 80, 25);
    ok->SetParent(&dialog);
    cancel = new TButton(&dialog);
    cancel->SetCaption("Cancel");
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    cancel->SetBounds(100, 10, 80, 25);
    cancel->SetParent(&dialog);
    script.owner = owner.Handle();
    dialog.OnShow = TNotifyEvent::Bind<&TModalScript::Shown>(&script);
    dialog.OnCloseQuery = TCloseQueryEvent::Bind<&TModalScript::CloseQuery>(&script);
    dialog.OnClose = TCloseEvent::Bind<&TModalScript::Closing>(&script);
  }

  TModalScript script;
  TForm owner{nullptr};
  TForm dialog{nullptr};
  TButton* ok = nullptr;
  TButton* cancel = nullptr;
};

TEST_F(ModalFormTest, EnterOnTheDefaultButtonReturnsItsResultWithTheOwnerDisabledMeanwhile) {
  script.key = VK_RETURN;
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_FALSE(script.ownerEnabledMeanwhile);
  EXPECT_EQ(script.modalLevelMeanwhile, 1);
  // After ShowModal returns, the owner is enabled again, the dialog is hidden and not modal, and
  // the level is back to 0.
  EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(::IsWindowVisible(dialog.Handle()));
  EXPECT_FALSE(dialog.Modal());
  EXPECT_EQ(Application().ModalLevel(), 0);
}

TEST_F(ModalFormTest, EscapeGivesTheCancelButtonsResult) {
  script.key = VK_ESCAPE;
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
}

TEST_F(ModalFormTest, CloseAnswersCancel) {
  script.closeAtOnce = true;
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(script.closeQueries, 1);
}

TEST_F(ModalFormTest, RefusedCloseKeepsTheLoopGoing) {
  script.closeAtOnce = true;
  script.refusals = 1;
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(script.closeQueries, 2);
  EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
}

TEST_F(ModalFormTest, CloseActionNoneKeepsTheFormOpenUntilTheNextResult) {
  script.key = VK_RETURN;
  script.action = TCloseAction::caNone;
  // After the first refusal the dialog is let go by the next Enter.
  struct TSecondTry {
    TModalScript* script;
    int calls = 0;
    // Enter gives mrOk, but the first close is kept open by caNone and posts Escape. The second
    // close leaves the action as passed in, and ShowModal returns mrCancel, the later result.
    void Closing(TObject*, TCloseAction& action) {
      if (++calls == 1) {
        action = TCloseAction::caNone;
        ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
      }
    }
  } second{&script};
  dialog.OnClose = TCloseEvent::Bind<&TSecondTry::Closing>(&second);
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(second.calls, 2);
}

TEST_F(ModalFormTest, AVisibleFormCannotBecomeModal) {
  dialog.Show();
  // The call throws before anything is disabled, so the owner stays enabled.
  EXPECT_THROW(dialog.ShowModal(), EInvalidOperation);
  EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
}

TEST_F(ModalFormTest, ButtonWithAResultClickedByThePlatformEndsTheLoop) {
  struct TClicker {
    TButton* button;
    void Shown(TObject*) { ::PostMessageA(button->Handle(), BM_CLICK, 0, 0); }
  } clicker{cancel};
  // BM_CLICK makes the platform press the Cancel button, and that button's ModalResult ends the
  // loop.
  dialog.OnShow = TNotifyEvent::Bind<&TClicker::Shown>(&clicker);
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

}  // namespace
}  // namespace kestrune
namespace kestrune {
namespace {

// The platform button's own press: by message and by the mouse, once each.
TEST(ButtonTest, PlatformPressIsOneClick) {
  TForm form(nullptr);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  form.Show();
  struct TCounter {
    int clicks = 0;
    void Click(TObject*) { ++clicks; }
  } counter;
  // BM_CLICK sent to the button must fire OnClick exactly once. A down and an up inside it at
  // (5,5) must fire it once more.
  button->OnClick = TNotifyEvent::Bind<&TCounter::Click>(&counter);
  ::SendMessageA(button->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(counter.clicks, 1);
  ::SendMessageA(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::SendMessageA(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(counter.clicks, 2);
  // Released outside: no click.
  ::SendMessageA(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::SendMessageA(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
  EXPECT_EQ(counter.clicks, 2);
  // The capture taken on button down is released on button up, even when the release is off the
  // button.
  EXPECT_EQ(::GetCapture(), nullptr);
}

}  // namespace
}  // namespace kestrune
