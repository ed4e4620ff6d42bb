// Parent chains of components read from descriptions: a reused name reads
// into the component where it stands and never moves it, no parent change
// closes a loop, and the nesting cap bounds the tree that results.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/TextDescription.h"
#include "framework/core/Stream.h"
#include "tests/core/SampleComponents.h"

namespace kestrune {
namespace {

using sample::TSampleControl;
using sample::TSampleFrame;

// Frees, when loaded, every other component of its owner whose name starts
// with "Doomed", as a container dropping parts its stored values leave out.
class TCullingComponent : public TComponent {
  KESTRUNE_CLASS(TCullingComponent, TComponent)
public:
  explicit TCullingComponent(TComponent* owner) : TComponent(owner) {}
  int loadedCount = 0;
  void Loaded() override {
    TComponent::Loaded();
    ++loadedCount;
    for (int i = Owner()->ComponentCount() - 1; i >= 0; --i) {
      if (Owner()->Components(i)->Name().starts_with("Doomed")) delete Owner()->Components(i);
    }
  }
};
KESTRUNE_IMPLEMENT_CLASS(TCullingComponent)

class ComponentTreeTest : public ::testing::Test {
protected:
  void SetUp() override { sample::RegisterSampleClasses(); }
};

std::string CorpusFile(const std::string& name) {
  std::ifstream file(std::string(KESTRUNE_SOURCE_DIR) + "/fuzz/corpus/fuzz_component_reader/" + name,
                     std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::unique_ptr<TComponent> ReadText(const std::string& text) {
  TReadOnlyMemoryStream stream(text.data(), text.size());
  return ReadComponentFromStream(stream);
}

TEST_F(ComponentTreeTest, SetParentRefusesEveryAncestorAndKeepsTheTree) {
  TSampleControl root(nullptr);
  auto* a = new TSampleControl(&root);
  auto* b = new TSampleControl(&root);
  auto* c = new TSampleControl(&root);
  b->SetParent(a);
  c->SetParent(b);
  for (TSampleControl* descendant : {a, b, c}) {
    EXPECT_THROW(a->SetParent(descendant), EComponentError);
  }
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(c->Parent(), b);
  EXPECT_EQ(a->ControlCount(), 1);
  c->SetParent(a);  // moving down a branch of one's own ancestor is fine
  EXPECT_EQ(c->Parent(), a);
  EXPECT_EQ(b->ControlCount(), 0);
}

TEST_F(ComponentTreeTest, AComponentFreedByAnothersLoadedStepIsNotLoaded) {
  RegisterClasses<TCullingComponent>();
  const std::string text =
      "object Root: TSampleControl\r\n"
      "  object Culler: TCullingComponent\r\n  end\r\n"
      "  object Doomed1: TCullingComponent\r\n  end\r\n"
      "  object Kept: TCullingComponent\r\n  end\r\n"
      "  object Doomed2: TSampleControl\r\n  end\r\n"
      "end\r\n";
  std::unique_ptr<TComponent> root = ReadText(text);
  ASSERT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->FindComponent("Doomed1"), nullptr);
  EXPECT_EQ(root->FindComponent("Doomed2"), nullptr);
  EXPECT_EQ(static_cast<TCullingComponent*>(root->FindComponent("Culler"))->loadedCount, 1);
  EXPECT_EQ(static_cast<TCullingComponent*>(root->FindComponent("Kept"))->loadedCount, 1);
}

TEST_F(ComponentTreeTest, FramePartsAreOverriddenInPlaceAndOnlyTheirDifferencesAreWritten) {
  const std::string text =
      "object Root: TSampleControl\n"
      "  inline First: TSampleFrame\n"
      "    inherited Part: TSampleControl\n"
      "      inherited Inner: TSampleControl\n"
      "        Left = 7\n"
      "      end\n"
      "      object Added: TSampleControl\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "  inline Second: TSampleFrame\n"
      "    Left = 9\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TComponent> root = ReadText(text);
  auto* first = dynamic_cast<TSampleFrame*>(root->FindComponent("First"));
  auto* second = dynamic_cast<TSampleFrame*>(root->FindComponent("Second"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(first->ComponentCount(), 2);  // Part and Inner, read into rather than made again
  EXPECT_EQ(static_cast<TSampleControl*>(first->FindComponent("Inner"))->Left(), 7);
  EXPECT_EQ(static_cast<TSampleControl*>(second->FindComponent("Inner"))->Left(), 2);
  EXPECT_EQ(first->Left(), 5);
  EXPECT_EQ(second->Left(), 9);
  auto* added = dynamic_cast<TSampleControl*>(root->FindComponent("Added"));  // not a part: the root's
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Parent(), first->FindComponent("Part"));

  const TDescObject written = WriteComponent(*root);
  EXPECT_EQ(WriteTextDescription(written), text);
}

// Each is a fuzz regression input: before, the first recursed through the
// colour notices of two controls parented to each other until the stack
// overflowed, the others read into trees no writer could store.
TEST_F(ComponentTreeTest, RegressionInputsFailToRead) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"reuse_makes_cycle.txt", "already inside another component"},
      {"reuse_builds_chain.txt", "already inside another component"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = CorpusFile(c.file);
    ASSERT_FALSE(text.empty());
    try {
      ReadText(text);
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(ComponentTreeTest, TheDeepestComponentWritesBack) {
  std::unique_ptr<TComponent> root = ReadText(CorpusFile("deepest_component_with_font.txt"));
  const TDescObject written = WriteComponent(*root);
  EXPECT_EQ(WriteComponent(*ReadComponent(written)), written);
}

TEST_F(ComponentTreeTest, AReusedNameReadsAgainWhereItStands) {
  std::unique_ptr<TComponent> root = ReadText(
      "object Root: TSampleControl\n"
      "  object A: TSampleControl\n"
      "    object B: TSampleControl\n"
      "      Left = 1\n"
      "    end\n"
      "    object B: TSampleControl\n"
      "      Left = 2\n"
      "    end\n"
      "  end\n"
      "  object A: TSampleControl\n"
      "    Left = 3\n"
      "  end\n"
      "end\n");
  auto& a = dynamic_cast<TSampleControl&>(*root->FindComponent("A"));
  auto& b = dynamic_cast<TSampleControl&>(*root->FindComponent("B"));
  EXPECT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(a.Parent(), root.get());
  EXPECT_EQ(b.Parent(), &a);
  EXPECT_EQ(b.ScreenLeft(), 5);
}

TEST_F(ComponentTreeTest, ParentColorFollowsDownTheTree) {
  std::unique_ptr<TComponent> root = ReadText(
      "object Root: TSampleControl\n"
      "  Color = clRed\n"
      "  object A: TSampleControl\n"
      "    ParentColor = True\n"
      "    object B: TSampleControl\n"
      "      ParentColor = True\n"
      "    end\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(dynamic_cast<TSampleControl&>(*root->FindComponent("B")).Color(), clRed);
  dynamic_cast<TSampleControl&>(*root).SetColor(clBlue);
  EXPECT_EQ(dynamic_cast<TSampleControl&>(*root->FindComponent("B")).Color(), clBlue);
}

TEST_F(ComponentTreeTest, AComponentWithoutParentIsReusedOnlyAtTheRoot) {
  // A premade control without a parent stands directly inside the root,
  // with a branch 60 deep under it: taking it into a nested container would
  // also make the tree deeper than any stored form.
  TSampleControl root(nullptr);
  auto* top = new TSampleControl(&root);
  top->SetName("Top");
  TSampleControl* parent = top;
  for (int i = 0; i < 60; ++i) {
    auto* control = new TSampleControl(&root);
    control->SetParent(parent);
    parent = control;
  }
  const std::string nested =
      "object Root: TSampleControl\n"
      "  object A: TSampleControl\n"
      "    object B: TSampleControl\n"
      "      object Top: TSampleControl\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "end\n";
  TReadOnlyMemoryStream stream(nested.data(), nested.size());
  EXPECT_THROW(ReadComponentFromStream(stream, root), EReadError);
  EXPECT_EQ(top->Parent(), nullptr);
  EXPECT_EQ(root.ComponentCount(), 61);

  const std::string atRoot = "object Root: TSampleControl\n  object Top: TSampleControl\n    Left = 7\n  end\nend\n";
  TReadOnlyMemoryStream again(atRoot.data(), atRoot.size());
  ReadComponentFromStream(again, root);
  EXPECT_EQ(top->Parent(), &root);
  EXPECT_EQ(top->Left(), 7);
}

}  // namespace
}  // namespace kestrune
