// The parent rules of real controls against descriptions: the fuzz target's
// regression inputs, read with panels in place of the control-like sample
// class, fail to read and leave no loop; SetParent refuses every ancestor.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "framework/core/ComponentReader.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Panel.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

class DescribedTreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterWinClasses();
  }
};

// A regression input of the component-reader fuzz target, with every sample
// class replaced by the real panel.
std::string WithPanels(const char* name) {
  std::ifstream file(std::string(KESTRUNE_SOURCE_DIR) + "/fuzz/corpus/fuzz_component_reader/" + name,
                     std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return std::regex_replace(text.str(), std::regex("TSample(Control|Component)"), "TPanel");
}

bool ChainEnds(const TControl& control) {
  int steps = 0;
  for (const TControl* c = &control; c != nullptr; c = c->Parent()) {
    if (++steps > 1000) return false;
  }
  return true;
}

TEST_F(DescribedTreeTest, SetParentRefusesEveryAncestor) {
  TPanel root(nullptr);
  auto* a = new TPanel(&root);
  auto* b = new TPanel(&root);
  auto* c = new TPanel(&root);
  a->SetParent(&root);
  b->SetParent(a);
  c->SetParent(b);
  for (TPanel* descendant : {a, b, c}) EXPECT_THROW(a->SetParent(descendant), EComponentError);
  EXPECT_EQ(a->Parent(), &root);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(c->Parent(), b);
  EXPECT_EQ(a->ControlCount(), 1);
}

TEST_F(DescribedTreeTest, RegressionInputsFailToReadAndLeaveNoLoop) {
  for (const char* name : {"reuse_makes_cycle.txt", "reuse_builds_chain.txt"}) {
    SCOPED_TRACE(name);
    const std::string text = WithPanels(name);
    ASSERT_NE(text.find("TPanel"), std::string::npos);
    // Into an existing root, so that what the read made before it failed can
    // still be looked at: it is freed, and nothing left behind is looped.
    TPanel root(nullptr);
    auto* premade = new TPanel(&root);
    premade->SetName("A");
    premade->SetParent(&root);
    TReadOnlyMemoryStream stream(text.data(), text.size());
    EXPECT_THROW(ReadComponentFromStream(stream, root), EReadError);
    EXPECT_EQ(root.ComponentCount(), 1);
    EXPECT_EQ(premade->Parent(), &root);
    EXPECT_TRUE(ChainEnds(*premade));
  }
}

TEST_F(DescribedTreeTest, TheDeepestPanelReads) {
  const std::string text = WithPanels("deepest_component_with_font.txt");
  TReadOnlyMemoryStream stream(text.data(), text.size());
  std::unique_ptr<TComponent> root = ReadComponentFromStream(stream);
  auto* deepest = dynamic_cast<TPanel*>(root->FindComponent("N64"));
  ASSERT_NE(deepest, nullptr);
  int depth = 0;
  for (const TControl* c = deepest; c != nullptr; c = c->Parent()) ++depth;
  EXPECT_EQ(depth, 64);
  EXPECT_EQ(deepest->Font().Size(), 9);
}

}  // namespace
}  // namespace kestrune
