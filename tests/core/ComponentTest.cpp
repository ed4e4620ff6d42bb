#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Exceptions.h"
#include "tests/core/SampleComponents.h"

namespace kestrune {
namespace {

using sample::TSampleComponent;
using sample::TSampleFont;

class ComponentTest : public ::testing::Test {
protected:
  void SetUp() override { sample::CallLog = &log; }
  void TearDown() override { sample::CallLog = nullptr; }
  std::vector<std::string> log;
};

// Records the start of its destruction step and whether it was marked as going.
class TTracedComponent : public TComponent {
public:
  TTracedComponent(TComponent* owner, std::string name, std::vector<std::string>& log)
      : TComponent(owner), log_(log) {
    SetName(name);
  }

protected:
  void BeforeDestruction() override {
    log_.push_back(Name() + (ComponentState().Contains(TComponentState::csDestroying) ? " destroying" : ""));
    inherited::BeforeDestruction();
  }

private:
  using inherited = TComponent;
  std::vector<std::string>& log_;
};

// A component with a part of its own in the destruction step and in its
// destructor; the log shows what ran in which order.
class TWholeComponent : public TComponent {
public:
  TWholeComponent(TComponent* owner, std::vector<std::string>& log) : TComponent(owner), log_(log) {
    SetName("Whole");
    new TTracedComponent(this, "Owned", log);
  }
  ~TWholeComponent() override { log_.push_back("destructor"); }
  std::string label = "whole";

protected:
  void BeforeDestruction() override {
    log_.push_back("own step");
    TComponent::BeforeDestruction();
  }

private:
  std::vector<std::string>& log_;
};

// Hears free notices and checks that the component is still whole.
class TWatcher : public TComponent {
public:
  TWatcher(TComponent* owner, std::string who, std::vector<std::string>& log)
      : TComponent(owner), who_(std::move(who)), log_(log) {}
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    auto* whole = dynamic_cast<TWholeComponent*>(component);
    if (component->Name() == "Whole") log_.push_back(who_ + (whole ? " sees " + whole->label : " sees a part"));
  }
private:
  std::string who_;
  std::vector<std::string>& log_;
};

TEST_F(ComponentTest, OwnerFreesItsComponentsInReverseOrder) {
  {
    TComponent owner(nullptr);
    new TTracedComponent(&owner, "First", log);
    auto* second = new TTracedComponent(&owner, "Second", log);
    new TTracedComponent(second, "Grandchild", log);
    new TTracedComponent(&owner, "Third", log);
    EXPECT_EQ(owner.ComponentCount(), 3);
  }
  // Each entry marks the start of a destruction: Second's own part runs
  // before it frees what it owns.
  EXPECT_EQ(log, (std::vector<std::string>{"Third destroying", "Second destroying", "Grandchild destroying",
                                           "First destroying"}));
}

enum class TFreeWay { Delete, OwnerFreesItsComponents, OwnerGoes, UniquePtr };

class DestructionOrderTest : public ::testing::TestWithParam<TFreeWay> {};

TEST_P(DestructionOrderTest, TheStepRunsWhileTheObjectIsWholeThenTheDestructors) {
  std::vector<std::string> log;
  TWatcher subscriber(nullptr, "subscriber", log);
  const bool owned = GetParam() != TFreeWay::UniquePtr;
  auto owner = std::make_unique<TWatcher>(nullptr, "owner", log);
  auto* whole = new TWholeComponent(owned ? owner.get() : nullptr, log);
  std::unique_ptr<TComponent> held(owned ? nullptr : whole);
  whole->FreeNotification(&subscriber);
  switch (GetParam()) {
    case TFreeWay::Delete: delete whole; break;
    case TFreeWay::OwnerFreesItsComponents: owner->DestroyComponents(); break;
    case TFreeWay::OwnerGoes: owner.reset(); break;
    case TFreeWay::UniquePtr: held.reset(); break;
  }
  std::vector<std::string> expected{"own step", "subscriber sees whole", "Owned destroying"};
  // An owner that frees its components has let go of them first.
  if (GetParam() == TFreeWay::Delete) expected.push_back("owner sees whole");
  expected.push_back("destructor");
  EXPECT_EQ(log, expected);
  if (owner) EXPECT_EQ(owner->ComponentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, DestructionOrderTest,
                         ::testing::Values(TFreeWay::Delete, TFreeWay::OwnerFreesItsComponents, TFreeWay::OwnerGoes,
                                           TFreeWay::UniquePtr));

TEST_F(ComponentTest, AComponentOnTheStackStillRunsTheStep) {
  std::vector<std::string> log;
  {
    TWatcher subscriber(nullptr, "subscriber", log);
    TComponent holder(nullptr);
    {
      TTracedComponent onStack(nullptr, "Stack", log);
      new TTracedComponent(&onStack, "Child", log);
      onStack.FreeNotification(&holder);
    }
    EXPECT_EQ(holder.ComponentCount(), 0);
  }
  // The stack object's own override is gone by the time the base runs the
  // step; its children are still freed through theirs.
  EXPECT_EQ(log, (std::vector<std::string>{"Child destroying"}));
}

TEST_F(ComponentTest, ComponentFreedDirectlyLeavesItsOwner) {
  TComponent owner(nullptr);
  auto* a = new TTracedComponent(&owner, "A", log);
  auto* b = new TTracedComponent(&owner, "B", log);
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), b);
  EXPECT_EQ(b->ComponentIndex(), 0);
  EXPECT_EQ(owner.FindComponent("A"), nullptr);
}

TEST_F(ComponentTest, NamesAreIdentifiersUniqueWithinTheOwner) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Button1");
  for (const char* bad : {"1Button", "Button 1", "Button-1", "Bütton", "."}) {
    EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
  }
  EXPECT_THROW(b->SetName("BUTTON1"), EComponentError);
  EXPECT_EQ(b->Name(), "");
  b->SetName("_Button2");
  a->SetName("button1");  // its own name in another case
  EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
  EXPECT_EQ(owner.FindComponent("_button2"), b);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST_F(ComponentTest, InsertingANamedComponentChecksTheNewOwner) {
  TComponent first(nullptr), second(nullptr);
  auto* a = new TComponent(&first);
  a->SetName("Same");
  (new TComponent(&second))->SetName("same");
  EXPECT_THROW(second.InsertComponent(*a), EComponentError);
  EXPECT_EQ(a->Owner(), &first);
  a->SetName("Other");
  second.InsertComponent(*a);
  EXPECT_EQ(a->Owner(), &second);
  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(second.ComponentCount(), 2);
  second.RemoveComponent(*a);
  std::unique_ptr<TComponent> released(a);  // the caller owns it now
  EXPECT_EQ(released->Owner(), nullptr);
  EXPECT_EQ(second.ComponentCount(), 1);
}

TEST_F(ComponentTest, RemovalIsNotifiedToTheOwnerAndEveryComponentItOwns) {
  TSampleComponent owner(nullptr);
  owner.SetName("Owner");
  std::vector<TSampleComponent*> parts;
  for (const char* name : {"A", "B", "C"}) {
    parts.push_back(new TSampleComponent(&owner));
    parts.back()->SetName(name);
  }
  TComponent elsewhere(nullptr);
  auto* watcher = new TSampleComponent(&elsewhere);
  watcher->SetName("Watcher");
  watcher->SetLink(parts[1]);
  log.clear();
  delete parts[1];
  // Subscribers hear first; then the owner passes the notice on (last owned
  // first) before its own part.
  EXPECT_EQ(log, (std::vector<std::string>{"Watcher remove B", "C remove B", "A remove B", "Owner remove B"}));
}

TEST_F(ComponentTest, FreeNotificationWorksBothWays) {
  TComponent left(nullptr), right(nullptr);
  auto* holder = new TSampleComponent(&left);
  auto* target = new TSampleComponent(&right);
  holder->SetName("Holder");
  target->SetName("Target");

  holder->SetLink(target);
  log.clear();
  delete target;
  EXPECT_EQ(holder->Link(), nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"Holder remove Target"});

  // The other side going first removes the link on both sides, so the later
  // destruction does not reach a freed subscriber.
  auto* target2 = new TSampleComponent(&right);
  holder->SetLink(target2);
  delete holder;
  log.clear();
  delete target2;
  EXPECT_TRUE(log.empty());
}

TEST_F(ComponentTest, RemovedFreeNotificationIsNotSent) {
  TComponent left(nullptr), right(nullptr);
  auto* holder = new TSampleComponent(&left);
  auto* target = new TSampleComponent(&right);
  holder->SetLink(target);
  holder->SetLink(nullptr);  // drops the subscription
  log.clear();
  delete target;
  EXPECT_TRUE(log.empty());
}

// Copies a font's size into itself, and knows how to assign itself to a font.
class TSizeSource : public TPersistent {
public:
  int size = 0;

protected:
  void AssignTo(TPersistent& dest) const override {
    if (auto* font = dynamic_cast<TSampleFont*>(&dest)) {
      font->SetSize(size);
      return;
    }
    TPersistent::AssignTo(dest);
  }
};

TEST_F(ComponentTest, AssignFallsBackToAssignToAndThenFails) {
  TSampleFont font, other;
  other.SetName("Courier");
  font.Assign(other);
  EXPECT_EQ(font.Name(), "Courier");

  TSizeSource source;
  source.size = 21;
  font.Assign(source);
  EXPECT_EQ(font.Size(), 21);

  TComponent component(nullptr);
  try {
    font.Assign(component);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TComponent to a TSampleFont");
  }
  TSampleFont target;
  EXPECT_THROW(source.Assign(target), EConvertError);
}

}  // namespace
}  // namespace kestrune
