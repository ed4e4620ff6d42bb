// Searches through a skin object tree, caption-button visibility by window
// state and by the shown-button set, and the recursive setters.
#include <gtest/gtest.h>

#include <optional>

#include "tests/skin/SkinFixtures.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune {
namespace {

using skintest::AddObject;
using skintest::MakeObject;

// Form { Caption { Close (button, sbaClose), Title (skTitle) }, Close (plain), Close (plain) }
struct TTree {
  // Members are built in declaration order, so each AddObject finds its parent already made, and
  // PlainClose is added before SecondClose.
  std::unique_ptr<TSeSkinObject> Form = MakeObject("Form", Rect(0, 0, 100, 100));
  TSeSkinObject& Caption = AddObject(*Form, "Caption", Rect(0, 0, 100, 20));
  TSeSystemButton& Button = AddObject<TSeSystemButton>(Caption, "Close", Rect(80, 0, 100, 20));
  TSeSkinObject& Title = AddObject(Caption, "Title", Rect(0, 0, 80, 20));
  TSeSkinObject& PlainClose = AddObject(*Form, "Close", Rect(0, 20, 100, 100));
  TSeSkinObject& SecondClose = AddObject(*Form, "Close", Rect(0, 20, 100, 100));
  // The action and kind are set once every member exists. The tree has three objects named Close,
  // one of them the button under Caption.
  TTree() {
    Button.SetAction(TSeAction::sbaClose);
    Title.SetKind(TSeKind::skTitle);
  }
};

// Case is ignored. CLOSE finds the button because Caption's children are searched before Form's
// later Close objects. A backslash path whose later part is missing still returns the part it
// found, while a missing first part gives null.
TEST(SkinSearch, NamesAreFoundDepthFirstIgnoringCaseAndDuplicatesGiveTheFirst) {
  TTree t;
  struct {
    const char* Name;
    TSeSkinObject* Expected;
  } cases[] = {
      {"form", t.Form.get()},          {"CLOSE", &t.Button},
      {"title", &t.Title},             {"Caption\\Nothing", &t.Caption},
      {"Missing", nullptr},            {"Missing\\Close", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(t.Form->FindChild(c.Name), c.Expected) << c.Name;
  EXPECT_EQ(t.Caption.FindChild("close"), &t.Button);
}

// The root itself answers for skNone, a TSeSystemButton reports skSysButton, and sbaNone matches
// nothing. A TSeSysButtonSkinObject added deep under PlainClose is found by its action as well.
TEST(SkinSearch, KindsAndActionsAreFoundDepthFirstAndActionsOnlyOnButtons) {
  TTree t;
  EXPECT_EQ(t.Form->FindKind(TSeKind::skNone), t.Form.get());
  EXPECT_EQ(t.Form->FindKind(TSeKind::skSysButton), &t.Button);
  EXPECT_EQ(t.Form->FindKind(TSeKind::skTitle), &t.Title);
  EXPECT_EQ(t.Form->FindKind(TSeKind::skClient), nullptr);
  EXPECT_EQ(t.Form->FindAction(TSeAction::sbaClose), &t.Button);
  EXPECT_EQ(t.Form->FindAction(TSeAction::sbaNone), nullptr);
  auto& skinButton = AddObject<TSeSysButtonSkinObject>(t.PlainClose, "Min", Rect(0, 0, 5, 5));
  skinButton.SetAction(TSeAction::sbaMinimize);
  EXPECT_EQ(t.Form->FindAction(TSeAction::sbaMinimize), &skinButton);
}

// Where children overlap, the last one added wins. Transparent kinds and hidden children are
// passed over, down to the form. The right edge, 100, and any point left of 0 are outside.
TEST(SkinSearch, HitTestsTakeTheLastChildAndSkipTransparentObjects) {
  TTree t;
  EXPECT_EQ(t.Form->ObjectAtPoint({90, 5}), &t.Button);
  EXPECT_EQ(t.Form->ObjectAtPoint({10, 5}), &t.Title);
  // Both plain Close objects cover the point: the last in order answers.
  EXPECT_EQ(t.Form->ObjectAtPoint({50, 50}), &t.SecondClose);
  t.SecondClose.SetKind(TSeKind::skTranparent);
  EXPECT_EQ(t.Form->ObjectAtPoint({50, 50}), &t.PlainClose);
  t.PlainClose.SetVisible(false);
  EXPECT_EQ(t.Form->ObjectAtPoint({50, 50}), t.Form.get());
  EXPECT_EQ(t.Form->ObjectAtPoint({100, 50}), nullptr);
  EXPECT_EQ(t.Form->ObjectAtPoint({-1, 0}), nullptr);
}

// Visible is empty where CaptionButtonVisibleInState has no answer for the state.
struct TStateCase {
  TSeAction Action;
  TSeState State;
  std::optional<bool> Visible;
};

// Each row is checked on the free function and on both button classes. The buttons start hidden,
// so a state with no answer leaves them hidden, while a row with an answer must set visibility
// either way.
TEST(CaptionButtons, VisibilityFollowsTheWindowState) {
  using enum TSeAction;
  const TStateCase cases[] = {
      {sbaClose, 0, true},        {sbaRestore, 0, false},     {sbaMaximize, 0, true},    {sbaRollDown, 0, false},
      {sbaRestore, 2, true},      {sbaMaximize, 2, false},    {sbaRollDown, 2, false},   {sbaMinimize, 2, true},
      {sbaMinimize, 3, false},    {sbaMaximize, 3, false},    {sbaRollUp, 3, false},     {sbaRestore, 3, true},
      {sbaClose, 3, true},        {sbaRestore, 4, false},     {sbaRollUp, 4, false},     {sbaRollDown, 4, true},
      {sbaClose, 5, std::nullopt}, {sbaClose, 8, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CaptionButtonVisibleInState(c.Action, c.State), c.Visible)
        << EnumName(c.Action) << " in state " << int{c.State};
    for (bool skinClass : {false, true}) {
      std::unique_ptr<TSeSkinObject> button;
      if (skinClass) {
        auto b = MakeObject<TSeSysButtonSkinObject>("b", Rect(0, 0, 1, 1));
        b->SetAction(c.Action);
        button = std::move(b);
      } else {
        auto b = MakeObject<TSeSystemButton>("b", Rect(0, 0, 1, 1));
        b->SetAction(c.Action);
        button = std::move(b);
      }
      button->SetVisible(false);
      button->SetState(c.State);
      // value_or(false) stands for the hidden start: with no answer, SetState must leave Visible
      // as it was.
      EXPECT_EQ(button->Visible(), c.Visible.value_or(false)) << EnumName(c.Action) << " " << int{c.State};
    }
  }
}

// Beyond the state, a button shows only when the set holds its own bit. Restore needs
// kwbRestoreMin in state 0 and kwbRestoreMax in state 2, and sbaSysMenu is not satisfied by
// kwbClose.
TEST(CaptionButtons, TheShownButtonSetDecides) {
  using enum TSeAction;
  using W = TteWindowButton;
  struct {
    TSeAction Action;
    TSeState State;
    TteWindowButtons Buttons;
    bool Visible;
  } cases[] = {
      {sbaClose, 0, {W::kwbClose}, true},          {sbaClose, 0, {W::kwbHelp}, false},
      {sbaHelp, 0, {W::kwbHelp}, true},            {sbaMinimize, 0, {W::kwbMinimize}, true},
      {sbaMaximize, 0, {W::kwbMaximize}, true},    {sbaMaximize, 0, {W::kwbRestoreMax}, false},
      {sbaRestore, 0, {W::kwbRestoreMax}, false},  {sbaRestore, 0, {W::kwbRestoreMin}, true},
      {sbaRestore, 2, {W::kwbRestoreMax}, true},   {sbaRestore, 2, {W::kwbRestoreMin}, false},
      {sbaRollUp, 0, {W::kwbRollup}, true},        {sbaRollDown, 0, {W::kwbRolldown}, true},
      {sbaTray, 0, {W::kwbTray}, true},            {sbaSysMenu, 0, {W::kwbSysMenu}, true},
      {sbaSysMenu, 0, {W::kwbClose}, false},
  };
  for (const auto& c : cases) {
    auto button = MakeObject<TSeSystemButton>("b", Rect(0, 0, 1, 1));
    button->SetAction(c.Action);
    button->SetState(c.State);
    button->SetButtons(c.Buttons);
    EXPECT_EQ(button->Visible(), c.Visible) << EnumName(c.Action) << " in state " << int{c.State};
  }
  // The Part's example: restore hidden in state 0, shown in state 2 with bit 6.
  auto restore = MakeObject<TSeSystemButton>("r", Rect(0, 0, 1, 1));
  restore->SetAction(sbaRestore);
  restore->SetState(0);
  EXPECT_FALSE(restore->Visible());
  restore->SetState(2);
  restore->SetButtons({W::kwbRestoreMax});
  EXPECT_TRUE(restore->Visible());
  // Actions no bit names leave visibility alone.
  auto custom = MakeObject<TSeSystemButton>("c", Rect(0, 0, 1, 1));
  // sbaCustom has no bit in the set, so an empty set does not turn it on, and it still reports the
  // skSysButton kind.
  custom->SetAction(sbaCustom);
  custom->SetVisible(false);
  custom->SetButtons({});
  EXPECT_FALSE(custom->Visible());
  EXPECT_EQ(custom->Kind(), TSeKind::skSysButton);
}

// Adding moves the child into the parent's list: the component that owned it ends with no
// components, the child's owner is null, and its parent is set. Children gives null for an index
// past the end or below 0.
TEST(SkinChildren, AddedChildrenBelongToTheListAloneAndKnowTheirParent) {
  TComponent holder(nullptr);
  auto child = std::make_unique<TSeSkinObject>(&holder);
  auto parent = MakeObject("p", Rect(0, 0, 1, 1));
  TSeSkinObject& added = parent->AddChild(std::move(child));
  EXPECT_EQ(holder.ComponentCount(), 0);
  EXPECT_EQ(added.Owner(), nullptr);
  EXPECT_EQ(added.Parent(), parent.get());
  EXPECT_EQ(parent->Children(0), &added);
  EXPECT_EQ(parent->Children(1), nullptr);
  EXPECT_EQ(parent->Children(-1), nullptr);
  parent->ClearChildren();
  EXPECT_EQ(parent->ChildCount(), 0);
}

// The setters are called once on the root and must reach every level, here down to the text object
// under Title. Charset must also reach the text object's hot, focused, pressed and disabled fonts
// and the button's active font.
TEST(SkinSetters, StateActiveButtonsAndCharsetReachEveryDescendant) {
  TTree t;
  auto& text = AddObject<TSeTextObject>(t.Title, "text", Rect(0, 0, 1, 1));
  t.Form->SetState(kSeStateHot);
  t.Form->SetActive(true);
  t.Form->SetButtons({TteWindowButton::kwbHelp});
  t.Form->SetCharset(0xCC);
  const std::vector<const TSeSkinObject*> all{t.Form.get(), &t.Caption, &t.Button, &t.Title, &text, &t.SecondClose};
  for (const TSeSkinObject* o : all) {
    EXPECT_EQ(o->State(), kSeStateHot) << o->Name();
    EXPECT_TRUE(o->Active()) << o->Name();
    EXPECT_EQ(o->Buttons(), TteWindowButtons{TteWindowButton::kwbHelp}) << o->Name();
    EXPECT_EQ(o->Font().Charset(), 0xCC) << o->Name();
  }
  for (const TSeFont* f : {&text.FontHot(), &text.FontFocused(), &text.FontPressed(), &text.FontDisabled(),
                           &t.Button.ActiveFont()}) {
    EXPECT_EQ(f->Charset(), 0xCC);
  }
  // The close button hides: its bit is not in the set.
  EXPECT_FALSE(t.Button.Visible());
}

}  // namespace
}  // namespace kestrune
