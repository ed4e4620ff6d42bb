// References from one root's components to another root's, stored as
// "Owner.Name": set when the other root is read, before or after, and
// forgotten when the component holding them goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CrossRootReferences.h"
#include "framework/core/Stream.h"
#include "tests/core/SampleComponents.h"

namespace kestrune {
namespace {

using sample::TSampleComponent;

class CrossRootReferenceTest : public ::testing::Test {
protected:
  void SetUp() override {
    sample::RegisterSampleClasses();
    pendingBefore = PendingCrossRootReferences();
  }
  std::size_t pendingBefore = 0;
};

std::unique_ptr<TComponent> ReadText(const std::string& text) {
  TReadOnlyMemoryStream stream(text.data(), text.size());
  return ReadComponentFromStream(stream);
}

// A root whose component A refers to Target on the root Other.
std::unique_ptr<TComponent> Referring(const std::string& rootName, const std::string& reference) {
  return ReadText("object " + rootName + ": TSampleComponent\n  object A: TSampleComponent\n    Link = " + reference +
                  "\n  end\nend\n");
}

std::unique_ptr<TComponent> Other(const std::string& name = "CrossOther") {
  return ReadText("object " + name + ": TSampleComponent\n  object Target: TSampleComponent\n  end\nend\n");
}

TSampleComponent& Component(TComponent& root, const char* name) {
  return dynamic_cast<TSampleComponent&>(*root.FindComponent(name));
}

TEST_F(CrossRootReferenceTest, ARootReadLaterReceivesTheReference) {
  auto first = Referring("CrossFirst", "CrossOther.Target");
  EXPECT_EQ(Component(*first, "A").Link(), nullptr);
  EXPECT_EQ(PendingCrossRootReferences(), pendingBefore + 1);
  auto other = Other();
  EXPECT_EQ(Component(*first, "A").Link(), &Component(*other, "Target"));
  EXPECT_EQ(PendingCrossRootReferences(), pendingBefore);
  // Written back the way it was read.
  const TDescObject written = WriteComponent(*first);
  const auto& properties = written.Children.at(0).Properties;
  const auto link = std::find_if(properties.begin(), properties.end(), [](const TDescProperty& p) { return p.Name == "Link"; });
  ASSERT_NE(link, properties.end());
  EXPECT_EQ(link->Value().Text, "CrossOther.Target");
  // The other root going clears the reference as any freed component does.
  other.reset();
  EXPECT_EQ(Component(*first, "A").Link(), nullptr);
}

TEST_F(CrossRootReferenceTest, ARootReadBeforeIsFoundAtOnce) {
  auto other = Other();
  auto first = Referring("CrossFirst", "crossother.target");  // names compare without case
  EXPECT_EQ(Component(*first, "A").Link(), &Component(*other, "Target"));
  EXPECT_EQ(PendingCrossRootReferences(), pendingBefore);
  auto toRoot = Referring("CrossSecond", "CrossOther");
  EXPECT_EQ(Component(*toRoot, "A").Link(), other.get());
}

TEST_F(CrossRootReferenceTest, AFreedHolderIsForgotten) {
  auto first = Referring("CrossFirst", "CrossOther.Target");
  EXPECT_EQ(PendingCrossRootReferences(), pendingBefore + 1);
  first.reset();
  EXPECT_EQ(PendingCrossRootReferences(), pendingBefore);
  auto other = Other();  // nothing left to set: no write into freed memory
  EXPECT_EQ(PendingCrossRootReferences(), pendingBefore);
}

TEST_F(CrossRootReferenceTest, UnknownComponentsAndWrongClassesStayUnset) {
  auto missing = Referring("CrossFirst", "CrossOther.Nobody");
  auto other = ReadText("object CrossOther: TSampleComponent\n  object Target: TSampleControl\n  end\nend\n");
  EXPECT_EQ(Component(*missing, "A").Link(), nullptr);
  EXPECT_EQ(PendingCrossRootReferences(), pendingBefore);
  auto wrongClass = Referring("CrossSecond", "CrossOther.Target");
  EXPECT_EQ(Component(*wrongClass, "A").Link(), nullptr);
}

}  // namespace
}  // namespace kestrune
