/*
 * These tests check the class registry and message dispatch. They cover lookup by name, refusal of
 * a second class under a taken name, ancestry checks made on class info alone, creation by name
 * with an owner, and property and method tables inherited from the base class. The fixture
 * registers the sample classes before each test so that name lookups can find them. The last test
 * builds a two-level Dispatch override chain and checks which class handles each message number
 * and where unhandled numbers end up.
 */
#include <gtest/gtest.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "tests/core/SampleComponents.h"

namespace kestrune {
namespace {

using sample::TSampleChild;
using sample::TSampleComponent;
using sample::TSampleFont;

class ClassInfoTest : public ::testing::Test {
protected:
  void SetUp() override { sample::RegisterSampleClasses(); }
};

TEST_F(ClassInfoTest, FindsRegisteredClassesIgnoringCase) {
  // Both GetClass and FindClass compare names without regard to case. They differ only on a miss:
  // GetClass returns nullptr and FindClass throws EClassNotFound.
  EXPECT_EQ(GetClass("tsamplecomponent"), &TSampleComponent::StaticClassInfo());
  EXPECT_EQ(GetClass("TSAMPLECHILD"), &TSampleChild::StaticClassInfo());
  EXPECT_EQ(FindClass("TComponent"), &TComponent::StaticClassInfo());
  // A name that only starts with a registered name gives nullptr, so whole names are compared.
  EXPECT_EQ(GetClass("TSampleComponentX"), nullptr);
  EXPECT_THROW(FindClass("TNoSuchClass"), EClassNotFound);
}

TEST_F(ClassInfoTest, RefusesAnotherClassUnderATakenName) {
  // This is a different class info under the name "TSampleFont" in another case, so registering it
  // throws and the name keeps pointing at the original class.
  TClassInfo impostor("tsamplefont", &TPersistent::StaticClassInfo(), nullptr, nullptr, nullptr);
  EXPECT_THROW(RegisterClass(impostor), Exception);
  EXPECT_NO_THROW(RegisterClass(TSampleFont::StaticClassInfo()));
  EXPECT_EQ(GetClass("TSampleFont"), &TSampleFont::StaticClassInfo());
}

TEST_F(ClassInfoTest, InheritsFromWithoutAnInstance) {
  struct Case {
    TClass cls;
    TClass ancestor;
    bool expected;
  };
  // Each row asks whether cls inherits from ancestor. A class counts as its own ancestor, and the
  // relation never runs upward, so a parent does not inherit from its child.
  const Case cases[] = {
      {&TSampleChild::StaticClassInfo(), &TSampleComponent::StaticClassInfo(), true},
      {&TSampleChild::StaticClassInfo(), &TComponent::StaticClassInfo(), true},
      {&TSampleChild::StaticClassInfo(), &TObject::StaticClassInfo(), true},
      {&TSampleChild::StaticClassInfo(), &TSampleChild::StaticClassInfo(), true},
      {&TSampleComponent::StaticClassInfo(), &TSampleChild::StaticClassInfo(), false},
      {&TSampleFont::StaticClassInfo(), &TComponent::StaticClassInfo(), false},
      {&TCollectionItem::StaticClassInfo(), &TPersistent::StaticClassInfo(), true},
  };
  for (const Case& c : cases) {
    // Streaming both names into the failure message identifies which row failed.
    EXPECT_EQ(c.cls->InheritsFrom(c.ancestor), c.expected) << c.cls->ClassName() << " / " << c.ancestor->ClassName();
  }
  EXPECT_EQ(TSampleChild::StaticClassInfo().ClassParent(), &TSampleComponent::StaticClassInfo());
}

TEST_F(ClassInfoTest, CreatesByNameWithTheOwner) {
  TComponent owner(nullptr);
  TObject* created = FindClass("TSampleChild")->NewInstance(&owner);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->ClassName(), "TSampleChild");
  EXPECT_TRUE(created->Is<TSampleComponent>());
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), created);
  // A collection needs its item class: no factory for it.
  EXPECT_FALSE(TCollection::StaticClassInfo().CanCreate());
  // A class with no factory makes NewInstance return nullptr instead of throwing.
  EXPECT_EQ(TCollection::StaticClassInfo().NewInstance(nullptr), nullptr);
}

TEST_F(ClassInfoTest, PropertiesListTheBaseClassFirst) {
  std::vector<std::string> parent, child;
  for (const auto& p : TSampleComponent::StaticClassInfo().Properties()) parent.push_back(p.Name());
  for (const auto& p : TSampleChild::StaticClassInfo().Properties()) child.push_back(p.Name());
  ASSERT_FALSE(parent.empty());
  EXPECT_EQ(parent.front(), "Tag");  // TComponent's own
  parent.push_back("Extra");
  // The child's list equals the parent's list with "Extra" appended, so inherited properties come
  // first in their own order and the class's own properties follow.
  EXPECT_EQ(child, parent);
  // Property lookup by name also ignores case.
  EXPECT_NE(TSampleChild::StaticClassInfo().Properties().Find("extra"), nullptr);
}

TEST_F(ClassInfoTest, MethodsAreInheritedAndFoundByName) {
  const TMethodTable& methods = TSampleChild::StaticClassInfo().Methods();
  // The child's method table includes handlers from TSampleComponent, and Find ignores case.
  const auto* clicked = methods.Find("CLICKED");
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(clicked->Signature, EventSignature<TNotifyEvent>());
  // Signatures compare by event type, so a handler taking (TObject*, int) differs from a notify
  // handler.
  EXPECT_EQ(methods.Find("Changed")->Signature, (EventSignature<TEvent<TObject*, int>>()));
  EXPECT_EQ(methods.Find("Destroy"), nullptr);
}

// Each class handles its own message numbers and passes the rest up; the
// chain ends in DefaultHandler.
class TDispatchBase : public TObject {
public:
  std::vector<std::string> seen;
  // This level handles message 1 and passes everything else to TObject::Dispatch, which this test
  // shows reaching DefaultHandler.
  void Dispatch(TMessage& message) override {
    if (message.Msg == 1) {
      seen.push_back("base 1");
      return;
    }
    TObject::Dispatch(message);
  }
  void DefaultHandler(TMessage& message) override {
    seen.push_back("default " + std::to_string(message.Msg));
    // A Result of 7 marks messages that reached the default handler; handled messages keep the 0
    // they started with.
    message.Result = 7;
  }
};
class TDispatchDerived : public TDispatchBase {
public:
  // The derived class checks its own number first and only then defers to the base, so the most
  // derived handler wins.
  void Dispatch(TMessage& message) override {
    if (message.Msg == 2) {
      seen.push_back("derived 2");
      return;
    }
    TDispatchBase::Dispatch(message);
  }
};

TEST(DispatchTest, PassesUnhandledMessagesUpToTheDefaultHandler) {
  TDispatchDerived object;
  // Trace: 1 passes through the derived class to the base, which handles it. 2 is handled by the
  // derived class. 3 passes both levels, and DefaultHandler sets Result to 7.
  for (std::uint32_t msg : {1u, 2u, 3u}) {
    TMessage message{msg, 0, 0, 0};
    object.Dispatch(message);
    EXPECT_EQ(message.Result, msg == 3 ? 7 : 0);
  }
  EXPECT_EQ(object.seen, (std::vector<std::string>{"base 1", "derived 2", "default 3"}));
}

}  // namespace
}  // namespace kestrune
