/*
 * Tests menus and actions. TMenuItem trees keep order and parents, reject loops and leave the tree
 * when freed; hotkeys, command ids and shortcuts reach the right item and click it; radio items
 * and grouped actions uncheck the rest of their group; and changes are reported to the menu's
 * OnChange. Description text read with ReadComponent links items to actions, whose caption, hint,
 * shortcut and handler flow to the items and are not written again. Freeing an action unlinks its
 * clients, and freeing a menu frees its items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Actions.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/MenuItems.h"
#include "framework/core/Properties.h"
#include "framework/core/TextDescription.h"

namespace kestrune {
namespace {

// A form-like root: owns the menu, its items and the actions, and offers a
// method descriptions bind clicks to.
class TMenuHost : public TComponent {
  // The class is registered in SetUp, so the reader can create a TMenuHost named in a description.
  KESTRUNE_CLASS(TMenuHost, TComponent)
public:
  using TComponent::TComponent;
  std::vector<std::string> Clicks;
  void ItemClick(TObject* sender) { Clicks.push_back(dynamic_cast<TComponent*>(sender)->Name()); }
  // Publishes ItemClick under the name that descriptions use for OnClick and OnExecute.
  static void DescribeMethods(TMethodTable& table) { table.Add<&TMenuHost::ItemClick>("ItemClick"); }
};
KESTRUNE_IMPLEMENT_CLASS(TMenuHost)

class MenuItemsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Class registration must come before any ReadComponent call, so that descriptions can name
    // TMenu, TMenuItem, TAction and TMenuHost.
    RegisterCoreClasses();
    RegisterClasses<TMenuHost>();
  }
  // Owns every item and menu the tests make, so their memory goes with the fixture.
  TComponent host{nullptr};
  // Items belong to host as owner; adding them to a tree is a separate step.
  TMenuItem* NewItem(const std::string& caption) {
    auto* item = new TMenuItem(&host);
    item->SetCaption(caption);
    return item;
  }
};

TEST_F(MenuItemsTest, TreeKeepsOrderParentsAndMenu) {
  TMenu menu(&host);
  TMenuItem* file = NewItem("&File");
  TMenuItem* open = NewItem("&Open...");
  TMenuItem* line = NewItem("-");
  TMenuItem* exit = NewItem("E&xit");
  menu.Items()->Add(file);
  file->Add(open);
  file->Add(exit);
  // Inserting at index 1 moves exit to index 2.
  file->Insert(1, line);
  ASSERT_EQ(file->Count(), 3);
  EXPECT_EQ(file->Items(1), line);
  EXPECT_TRUE(line->IsLine());
  EXPECT_EQ(exit->MenuIndex(), 2);
  EXPECT_EQ(exit->Parent(), file);
  EXPECT_EQ(exit->GetParentMenu(), &menu);
  // A top-level item's parent component is the menu; a nested item's is the item holding it.
  EXPECT_EQ(file->GetParentComponent(), &menu);
  EXPECT_EQ(exit->GetParentComponent(), file);
  // Find matches the caption without the hotkey ampersand and regardless of case.
  EXPECT_EQ(file->Find("open..."), open);
  exit->SetMenuIndex(0);
  EXPECT_EQ(file->Items(0), exit);
  // Adding an item already in a tree, or adding an item under its own child, throws EMenuError and
  // leaves the count at 3.
  EXPECT_THROW(menu.Items()->Add(open), EMenuError);
  EXPECT_THROW(open->Add(file), EMenuError);
  EXPECT_EQ(file->Count(), 3);
  // Freeing an item takes it and its sub-items out of the tree.
  delete file;
  EXPECT_EQ(menu.Items()->Count(), 0);
  // Freeing file also freed its three sub-items, so only the menu is still owned by host.
  EXPECT_EQ(host.ComponentCount(), 1);
}

TEST_F(MenuItemsTest, HotkeysAndCommands) {
  EXPECT_EQ(StripHotkey("&File"), "File");
  // "&&" stands for a literal ampersand, so the hotkey is the character after the single "&"; a
  // trailing "&" has no character and gives 0.
  EXPECT_EQ(StripHotkey("Save && E&xit"), "Save & Exit");
  EXPECT_EQ(MnemonicChar("Save && E&xit"), 'x');
  EXPECT_EQ(MnemonicChar("No key&"), 0);
  TMenu menu(&host);
  TMenuItem* a = NewItem("A");
  TMenuItem* b = NewItem("B");
  menu.Items()->Add(a);
  a->Add(b);
  // Each item gets its own command id.
  EXPECT_NE(a->Command(), b->Command());
  EXPECT_EQ(menu.Items()->FindCommand(b->Command()), b);
  std::vector<TMenuItem*> clicked;
  struct TRecorder {
    std::vector<TMenuItem*>* Out;
    void Clicked(TObject* sender) { Out->push_back(static_cast<TMenuItem*>(sender)); }
  } recorder{&clicked};
  b->OnClick = TNotifyEvent::Bind<&TRecorder::Clicked>(&recorder);
  EXPECT_TRUE(menu.DispatchCommand(b->Command()));
  // DispatchCommand reports whether an item with that id exists; id 0 matches none.
  EXPECT_FALSE(menu.DispatchCommand(0));
  b->SetEnabled(false);
  menu.DispatchCommand(b->Command());
  // Dispatching to the disabled item did not click it, so only the first dispatch is recorded.
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(MenuItemsTest, RadioItemsOfAGroupExcludeEachOther) {
  TMenu menu(&host);
  std::vector<TMenuItem*> items;
  for (int i = 0; i < 4; ++i) {
    items.push_back(NewItem("R" + std::to_string(i)));
    items.back()->SetRadioItem(true);
    items.back()->SetGroupIndex(i < 3 ? 1 : 2);
    items.back()->SetAutoCheck(true);
    menu.Items()->Add(items.back());
  }
  items[3]->SetChecked(true);
  items[0]->SetChecked(true);
  // Clicking an auto-check radio item checks it and unchecks the other items of group 1 only.
  items[1]->Click();
  EXPECT_FALSE(items[0]->Checked());
  EXPECT_TRUE(items[1]->Checked());
  EXPECT_TRUE(items[3]->Checked());  // another group
  // Clicking a checked radio item does not uncheck it.
  items[1]->Click();                 // a radio item stays checked
  EXPECT_TRUE(items[1]->Checked());
}

TEST_F(MenuItemsTest, ChangesReachTheMenu) {
  TMenu menu(&host);
  struct TChanges {
    int Count = 0;
    bool LastRebuild = false;
    void Changed(TObject*, TMenuItem*, bool rebuild) {
      ++Count;
      LastRebuild = rebuild;
    }
  } changes;
  menu.OnChange = TMenuChangeEvent::Bind<&TChanges::Changed>(&changes);
  TMenuItem* a = NewItem("A");
  menu.Items()->Add(a);
  // Adding an item to the menu's tree reports one change, with rebuild set.
  EXPECT_EQ(changes.Count, 1);
  EXPECT_TRUE(changes.LastRebuild);
  TMenuItem* b = NewItem("B");
  a->Add(b);
  b->SetChecked(true);
  // Nesting b and checking it each report one change; the check is reported without rebuild.
  EXPECT_EQ(changes.Count, 3);
  EXPECT_FALSE(changes.LastRebuild);
}

TEST_F(MenuItemsTest, ShortCutClicksParentsThenItemAndStopsAtDisabled) {
  TMenu menu(&host);
  TMenuItem* edit = NewItem("&Edit");
  TMenuItem* copy = NewItem("&Copy");
  copy->SetShortCut(TextToShortCut("Ctrl+C"));
  menu.Items()->Add(edit);
  edit->Add(copy);
  std::vector<std::string> order;
  struct TRecorder {
    std::vector<std::string>* Out;
    void Clicked(TObject* sender) { Out->push_back(static_cast<TMenuItem*>(sender)->Caption()); }
  } recorder{&order};
  edit->OnClick = copy->OnClick = TNotifyEvent::Bind<&TRecorder::Clicked>(&recorder);
  // IsShortCut finds the item anywhere in the tree and clicks its parents first, from the top
  // down, then the item.
  EXPECT_TRUE(menu.IsShortCut(TextToShortCut("Ctrl+C")));
  EXPECT_EQ(order, (std::vector<std::string>{"&Edit", "&Copy"}));
  EXPECT_FALSE(menu.IsShortCut(TextToShortCut("Ctrl+V")));
  edit->SetEnabled(false);
  order.clear();
  // With the parent disabled, the shortcut is still reported as handled, but nothing is clicked.
  EXPECT_TRUE(menu.IsShortCut(TextToShortCut("Ctrl+C")));
  EXPECT_TRUE(order.empty());
}

// SaveItem gets its caption, hint, shortcut and handler only through its Action; ExitItem sets its
// own shortcut and OnClick.
const char* const kMenuDescription = R"(object Host: TMenuHost
  object ActionList1: TActionList
    object SaveAction: TAction
      Caption = '&Save'
      Hint = 'Saves the file'
      ShortCut = 16467
      OnExecute = ItemClick
    end
  end
  object PopupMenu1: TMenu
    object FileItem: TMenuItem
      Caption = '&File'
      object SaveItem: TMenuItem
        Action = SaveAction
      end
      object LineItem: TMenuItem
        Caption = '-'
      end
      object ExitItem: TMenuItem
        Caption = 'E&xit'
        ShortCut = 32883
        OnClick = ItemClick
      end
    end
  end
end
)";

TEST_F(MenuItemsTest, ReadsTreeAndActionsFromADescriptionAndWritesThemBack) {
  auto root = ReadComponent(ReadTextDescription(kMenuDescription));
  auto& host = dynamic_cast<TMenuHost&>(*root);
  auto* menu = dynamic_cast<TMenu*>(host.FindComponent("PopupMenu1"));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Items()->Count(), 1);
  TMenuItem* file = menu->Items()->Items(0);
  ASSERT_EQ(file->Count(), 3);
  TMenuItem* save = file->Items(0);
  EXPECT_EQ(save->Name(), "SaveItem");
  // The action's properties reach the item.
  EXPECT_EQ(save->Caption(), "&Save");
  EXPECT_EQ(save->Hint(), "Saves the file");
  // The numeric ShortCut values in the description read back as these key texts.
  EXPECT_EQ(ShortCutToText(save->ShortCut()), "Ctrl+S");
  EXPECT_EQ(ShortCutToText(file->Items(2)->ShortCut()), "Alt+F4");
  EXPECT_TRUE(file->Items(1)->IsLine());

  save->Click();
  file->Items(2)->Click();
  // The linked item runs the action's OnExecute with the action as sender, so SaveAction is
  // recorded; ExitItem is its own sender.
  EXPECT_EQ(host.Clicks, (std::vector<std::string>{"SaveAction", "ExitItem"}));

  // Linked properties are the action's, so they are not written again.
  std::string text = WriteTextDescription(WriteComponent(host));
  EXPECT_NE(text.find("Action = SaveAction"), std::string::npos);
  // The search starts at SaveItem's object, so the action's own Caption line, written earlier,
  // cannot match.
  EXPECT_EQ(text.find("Caption = '&Save'", text.find("object SaveItem")), std::string::npos);
  auto again = ReadComponent(ReadTextDescription(text));
  auto* menu2 = dynamic_cast<TMenu*>(again->FindComponent("PopupMenu1"));
  ASSERT_NE(menu2, nullptr);
  ASSERT_EQ(menu2->Items()->Count(), 1);
  ASSERT_EQ(menu2->Items()->Items(0)->Count(), 3);
  // After reading the text back, the linked item again gets its caption from the action.
  EXPECT_EQ(menu2->Items()->Items(0)->Items(0)->Caption(), "&Save");
  EXPECT_EQ(menu2->Items()->Items(0)->Items(2)->Caption(), "E&xit");
}

TEST_F(MenuItemsTest, DescriptionNamingAnItemInsideItselfMakesNoLoop) {
  const char* text = R"(object Host: TMenuHost
  object Menu1: TMenu
    object Item1: TMenuItem
      Caption = 'x'
      object Item1: TMenuItem
        Caption = 'y'
      end
    end
  end
end
)";
  // The reader takes a reused name only where it stands: the description
  // fails with the read error instead of making the item its own child.
  try {
    ReadComponent(ReadTextDescription(text));
    FAIL() << "the description was read";
  } catch (const EReadError& e) {
    // Only the text of the message is checked, so its wording must stay as it is.
    EXPECT_NE(std::string(e.what()).find("already inside another component"), std::string::npos) << e.what();
  }
}

TEST_F(MenuItemsTest, AnItemIsNeverPlacedInsideItself) {
  auto* outer = new TMenuItem(&host);
  auto* inner = new TMenuItem(&host);
  outer->Add(inner);
  // Making outer a child of its own child is ignored, without throwing, and both items stay as
  // they were.
  outer->SetParentComponent(inner);
  EXPECT_EQ(outer->Count(), 1);
  EXPECT_EQ(inner->Count(), 0);
  EXPECT_EQ(outer->Parent(), nullptr);
}

// ---- actions

struct TCounter {
  int Count = 0;
  void Run(TObject*) { ++Count; }
};

TEST_F(MenuItemsTest, ActionChangesReachLinkedItemsOnly) {
  TActionList list(&host);
  auto* action = new TAction(&host);
  action->SetActionList(&list);
  action->SetCaption("Print");
  TCounter counter;
  action->SetOnExecute(TNotifyEvent::Bind<&TCounter::Run>(&counter));
  TMenuItem* linked = NewItem("");
  TMenuItem* other = NewItem("");
  // Linking copies the action's caption onto the item at once.
  linked->SetAction(action);
  other->SetAction(action);
  EXPECT_EQ(linked->Caption(), "Print");
  EXPECT_EQ(action->ClientCount(), 2);

  // Later changes to the action's Enabled and Caption reach every linked item.
  action->SetEnabled(false);
  EXPECT_FALSE(linked->Enabled());
  action->SetCaption("Print...");
  EXPECT_EQ(linked->Caption(), "Print...");
  action->SetEnabled(true);
  linked->Click();
  EXPECT_EQ(counter.Count, 1);
  // ActionComponent is the client that ran the action last.
  EXPECT_EQ(action->ActionComponent(), linked);

  // Freeing the action unlinks its clients.
  delete action;
  EXPECT_EQ(linked->Action(), nullptr);
  EXPECT_EQ(other->Action(), nullptr);
  EXPECT_EQ(list.ActionCount(), 0);
  // With neither an action nor a handler, Click does nothing and throws nothing.
  linked->Click();  // no action, no handler: nothing
}

TEST_F(MenuItemsTest, GroupedActionsAndAutoCheck) {
  TActionList list(&host);
  std::vector<TAction*> actions;
  TCounter counter;
  for (int i = 0; i < 3; ++i) {
    actions.push_back(new TAction(&host));
    actions.back()->SetActionList(&list);
    actions.back()->SetGroupIndex(1);
    actions.back()->SetAutoCheck(true);
    actions.back()->SetOnExecute(TNotifyEvent::Bind<&TCounter::Run>(&counter));
  }
  TMenuItem* item = NewItem("");
  item->SetAction(actions[1]);
  // An auto-check action that runs becomes checked and unchecks the others of group 1.
  actions[0]->Execute();
  EXPECT_TRUE(actions[0]->Checked());
  actions[1]->Execute();
  EXPECT_FALSE(actions[0]->Checked());
  EXPECT_TRUE(actions[1]->Checked());
  // An item linked to the action follows its Checked state.
  EXPECT_TRUE(item->Checked());
  actions[1]->Execute();  // a grouped action stays checked
  EXPECT_TRUE(actions[1]->Checked());
  // Each of the three runs called the action's handler, including the run on an action already
  // checked.
  EXPECT_EQ(counter.Count, 3);
  EXPECT_EQ(list.IndexOfAction(actions[2]), 2);
  // SetIndex moves the action within its list's order.
  actions[2]->SetIndex(0);
  EXPECT_EQ(list.Actions(0), actions[2]);
}

TEST_F(MenuItemsTest, ListHandlersComeFirstAndSuspendedListsRunNothing) {
  TActionList list(&host);
  auto* action = new TAction(&host);
  action->SetActionList(&list);
  TCounter own;
  action->SetOnExecute(TNotifyEvent::Bind<&TCounter::Run>(&own));
  struct TListHandler {
    int Count = 0;
    bool Handle = true;
    void Execute(TBasicAction*, bool& handled) {
      ++Count;
      handled = Handle;
    }
  } handler;
  list.OnExecute = TActionEvent::Bind<&TListHandler::Execute>(&handler);
  // The list's OnExecute runs first; when it sets handled, the action's own handler is skipped and
  // Execute gives true.
  EXPECT_TRUE(action->Execute());
  EXPECT_EQ(handler.Count, 1);
  EXPECT_EQ(own.Count, 0);
  handler.Handle = false;
  action->Execute();
  EXPECT_EQ(own.Count, 1);
  list.SetState(TActionListState::asSuspended);
  // A suspended list runs neither handler, and Execute gives false.
  EXPECT_FALSE(action->Execute());
  EXPECT_EQ(own.Count, 1);
}

TEST_F(MenuItemsTest, UpdateDisablesAnActionNobodyRuns) {
  TAction action(&host);
  // Update with no handler anywhere gives false and disables the action.
  EXPECT_FALSE(action.Update());
  EXPECT_FALSE(action.Enabled());
  TAction handled(&host);
  TCounter counter;
  handled.SetOnExecute(TNotifyEvent::Bind<&TCounter::Run>(&counter));
  handled.Update();
  EXPECT_TRUE(handled.Enabled());
  // Switched off by its owner, it stays off.
  handled.SetEnabled(false);
  // Once its owner sets Enabled to false, Update does not turn it back on.
  handled.Update();
  EXPECT_FALSE(handled.Enabled());
}

TEST_F(MenuItemsTest, ItemsAndActionsFreedInAnyOrder) {
  auto* action = new TAction(&host);
  TMenu* menu = new TMenu(&host);
  TMenuItem* a = NewItem("A");
  a->SetAction(action);
  menu->Items()->Add(a);
  // Freeing the menu frees item a, which unlinks it from the action.
  delete menu;  // frees the tree with it
  EXPECT_EQ(action->ClientCount(), 0);
  delete action;
  // Host's count reaching 0 shows that the menu, its item and the action are all gone.
  EXPECT_EQ(host.ComponentCount(), 0);
}

}  // namespace
}  // namespace kestrune
