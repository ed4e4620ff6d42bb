// A control linked to an action: it shows the action's caption, state and
// hint, its click runs the action, and it lets go of an action that is freed.
#include <gtest/gtest.h>

#include <string>

#include "WindowTesting.h"
#include "framework/core/Actions.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/win/ControlActionLink.h"
#include "framework/win/Form.h"
#include "framework/win/Image.h"
#include "framework/win/Panel.h"

namespace kestrune {
namespace {

struct TRuns {
  int Count = 0;
  int OwnClicks = 0;
  void Run(TObject*) { ++Count; }
  void Own(TObject*) { ++OwnClicks; }
};

TEST(ControlActionTest, ControlFollowsItsActionAndClickRunsIt) {
  TForm form(nullptr);
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  form.SetBounds(50, 50, 200, 150);
  TActionList list(&form);
  auto* action = new TAction(&form);
  action->SetActionList(&list);
  action->SetCaption("Go");
  action->SetHint("Goes");
  TRuns runs;
  action->SetOnExecute(TNotifyEvent::Bind<&TRuns::Run>(&runs));

  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetAction(action);
  auto* image = new TImage(&form);
  image->SetBounds(120, 20, 40, 40);
  image->SetParent(&form);
  image->SetAction(action);
  form.Show();
  testing::Flush(form.Handle());

  EXPECT_EQ(panel->Caption(), "Go");
  EXPECT_EQ(panel->Hint(), "Goes");
  char text[16] = {};
  ::GetWindowTextA(panel->Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "Go");
  action->SetCaption("Went");
  action->SetEnabled(false);
  EXPECT_EQ(panel->Caption(), "Went");
  EXPECT_FALSE(panel->Enabled());
  EXPECT_FALSE(::IsWindowEnabled(panel->Handle()));
  action->SetEnabled(true);

  // A click on the windowless control runs the action.
  ::PostMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(130, 30));
  ::PostMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(130, 30));
  testing::Flush(form.Handle());
  EXPECT_EQ(runs.Count, 1);
  EXPECT_EQ(action->ActionComponent(), image);

  // A handler of its own wins over the action's.
  image->OnClick = TNotifyEvent::Bind<&TRuns::Own>(&runs);
  ::PostMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(130, 30));
  ::PostMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(130, 30));
  testing::Flush(form.Handle());
  EXPECT_EQ(runs.Count, 1);
  EXPECT_EQ(runs.OwnClicks, 1);

  // Linked values are the action's: not stored with the control.
  const TPropertyInfo* caption = TPanel::StaticClassInfo().Properties().Find("Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(caption->IsStored(*panel));
  panel->SetCaption("Own caption");
  EXPECT_TRUE(caption->IsStored(*panel));

  delete action;
  EXPECT_EQ(panel->Action(), nullptr);
  EXPECT_EQ(image->Action(), nullptr);
}

}  // namespace
}  // namespace kestrune
