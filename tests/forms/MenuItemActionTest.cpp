// Items linked to actions: what they take and keep, what a click runs, what
// updating does, and what descriptions leave out while a value is linked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/menus/MenuItem.h"
#include "forms/menus/ShortCut.h"
#include "framework/core/Actions.h"
#include "framework/core/ComponentWriter.h"

namespace kestrune {
namespace {

// Each handler appends its name to the log, so a test can check which handlers ran and in what
// order.
struct TCalls {
  std::vector<std::string> log;
  void Action(TObject*) { log.push_back("action"); }
  void Own(TObject*) { log.push_back("own"); }
  void Update(TObject*) { log.push_back("update"); }
};

struct TLinked {
  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
  TTeItem* root = new TTeItem(owner.get());
  TAction* action = new TAction(owner.get());
  TTeItem* item = new TTeItem(owner.get());
  TCalls calls;

  TLinked() {
    root->Add(item);
    // The action's values are all set before SetAction, so linking alone has to copy them to the
    // item.
    action->SetCaption("&Print\xE2\x80\xA6");
    action->SetChecked(true);
    action->SetHint("Prints the page");
    action->SetHelpContext(12);
    action->SetImageIndex(3);
    action->SetShortCut(TextToShortCut("Ctrl+P"));
    action->SetOnExecute(TNotifyEvent::Bind<&TCalls::Action>(&calls));
    // OnUpdate is assigned directly, unlike the execute handler, which goes through a setter.
    action->OnUpdate = TNotifyEvent::Bind<&TCalls::Update>(&calls);
    item->SetAction(action);
  }
};

TEST(MenuItemActionTest, TheItemTakesTheActionsValuesAndFollowsItsChanges) {
  TLinked t;
  // The caption given to the action as UTF-8 reads back from the item as UTF-16, and DisplayText
  // drops the '&'.
  EXPECT_EQ(t.item->Caption(), u"&Print\u2026");
  EXPECT_EQ(t.item->DisplayText(), u"Print\u2026");
  EXPECT_TRUE(t.item->Checked());
  EXPECT_EQ(t.item->Hint(), "Prints the page");
  EXPECT_EQ(t.item->HelpContext(), 12);
  EXPECT_EQ(t.item->ImageIndex(), 3);
  EXPECT_EQ(t.item->ShortCutText(), u"Ctrl+P");

  // These changes are made after the link, so the item's values show that it follows the action.
  t.action->SetEnabled(false);
  t.action->SetVisible(false);
  t.action->SetCaption("Print");
  EXPECT_FALSE(t.item->Enabled());
  EXPECT_FALSE(t.item->Visible());
  EXPECT_EQ(t.item->Caption(), u"Print");

  t.action->SetImageIndex(4);
  EXPECT_EQ(t.item->ImageIndex(), 4);

  // Freed, the action leaves the item with what it had.
  delete t.action;
  // After the action is deleted the link is cleared, and the item keeps the image index 4 and the
  // disabled state it last took.
  EXPECT_EQ(t.item->Action(), nullptr);
  EXPECT_EQ(t.item->ImageIndex(), 4);
  EXPECT_FALSE(t.item->Enabled());
}

TEST(MenuItemActionTest, AClickRunsTheItemsOwnHandlerOnlyWhenItIsNotTheActions) {
  struct TCase {
    const char* name;
    bool ownHandler;
    bool action;
    std::vector<std::string> runs;
  };
  // The first case logs "update" before "action", so a click updates the action before executing
  // it.
  const TCase cases[] = {
      {"the action's handler taken over: the action, updated first", false, true, {"update", "action"}},
      {"a handler of its own beside the action: the item's", true, true, {"own"}},
      {"no action: the item's", true, false, {"own"}},
  };
  for (const TCase& c : cases) {
    TLinked t;
    // Clearing the action leaves the item with only the handler set just below.
    if (!c.action) t.item->SetAction(nullptr);
    if (c.ownHandler) t.item->OnClick = TNotifyEvent::Bind<&TCalls::Own>(&t.calls);
    t.item->RunClick();
    EXPECT_EQ(t.calls.log, c.runs) << c.name;
    // When the click runs through the action, the action records the item as its ActionComponent.
    if (c.action && !c.ownHandler) EXPECT_EQ(t.action->ActionComponent(), t.item) << c.name;
  }
}

TEST(MenuItemActionTest, ChildrenUpdateTheirActionsBeforeTheyShow) {
  TLinked t;
  auto* plain = new TTeItem(t.owner.get());
  t.root->Add(plain);
  // Only the linked item has an action, so the plain child adds nothing and exactly one update is
  // logged.
  InitiateActions(*t.root);
  EXPECT_EQ(t.calls.log, std::vector<std::string>{"update"});
}

TEST(MenuItemActionTest, LinkedValuesAreNotWrittenAndTheActionAndImagesAre) {
  TLinked t;
  t.action->SetName("PrintAction");
  auto* images = new TComponent(t.owner.get());
  images->SetName("Images1");
  t.item->SetImages(images);
  auto names = [](const TDescObject& object) {
    std::vector<std::string> result;
    for (const auto& p : object.Properties) result.push_back(p.Name);
    return result;
  };
  // While caption, enabled and the other values come from the action they are not written, so only
  // the Action and Images references are.
  const TDescObject linked = WriteComponent(*t.item);
  EXPECT_EQ(names(linked), (std::vector<std::string>{"Action", "Images"}));
  // Values of its own are written again.
  t.item->SetCaption(u"Mine");
  t.item->SetEnabled(false);
  // Values set on the item itself are written again, in the order Enabled, then Caption.
  EXPECT_EQ(names(WriteComponent(*t.item)), (std::vector<std::string>{"Action", "Enabled", "Caption", "Images"}));
  // A freed image list is forgotten.
  delete images;
  EXPECT_EQ(t.item->Images(), nullptr);
}

}  // namespace
}  // namespace kestrune
