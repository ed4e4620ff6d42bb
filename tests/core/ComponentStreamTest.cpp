/*
 * These tests check how components are saved to descriptions and read back. WriteComponent turns a
 * live component tree into a TDescObject. The binary and text writers and readers turn
 * descriptions into bytes or text and back. ReadComponent and ReadComponentFromStream build new
 * components or fill an existing one. The fixture points sample::CallLog at its log so the sample
 * components can record insert and Loaded calls in order. The helpers build descriptions by hand,
 * and the tests cover round trips, default suppression, forward references, event binding,
 * collections, skipping unknown entries, failures that undo a partial read, and picking the format
 * from the stream.
 */
#include <gtest/gtest.h>

#include "framework/core/BinaryDescription.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/TextDescription.h"
#include "tests/core/SampleComponents.h"

namespace kestrune {
namespace {

using sample::TSampleChild;
using sample::TSampleComponent;
using sample::TSampleItem;
using sample::TShape;

class ComponentStreamTest : public ::testing::Test {
protected:
  void SetUp() override {
    sample::RegisterSampleClasses();
    sample::CallLog = &log;
  }
  // The pointer is cleared because the log vector is destroyed along with the fixture.
  void TearDown() override { sample::CallLog = nullptr; }
  std::vector<std::string> log;
};

// This builds one description node; properties and children are optional and default to empty.
TDescObject Object(std::string className, std::string name, std::vector<TDescProperty> properties = {},
                   std::vector<TDescObject> children = {}) {
  TDescObject object;
  object.ClassName = std::move(className);
  object.Name = std::move(name);
  object.Properties = std::move(properties);
  object.Children = std::move(children);
  return object;
}

TDescValue Binary(std::vector<std::uint8_t> bytes) {
  TDescValue value;
  value.Kind = TDescValueKind::dvkBinary;
  value.Bytes = std::move(bytes);
  return value;
}

TDescValue Items(std::vector<std::vector<TDescProperty>> items) {
  TDescValue value;
  value.Kind = TDescValueKind::dvkCollection;
  // Each item carries only its properties; the other two fields stay false and 0.
  for (auto& properties : items) value.Items.push_back(TDescCollectionItem{false, 0, std::move(properties)});
  return value;
}

template <typename T = TSampleComponent>
T& Child(TComponent& root, std::string_view name) {
  // Throwing a logic_error makes a missing or wrongly typed child fail the test instead of
  // dereferencing null. T defaults to TSampleComponent.
  auto* child = dynamic_cast<T*>(root.FindComponent(name));
  if (child == nullptr) throw std::logic_error("no component " + std::string(name));
  return *child;
}

std::vector<std::uint8_t> ToBinary(const TDescObject& description) {
  TMemoryStream stream;
  WriteBinaryDescription(stream, description);
  return stream.Bytes();
}

TDescObject FromBinary(const std::vector<std::uint8_t>& bytes) {
  TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  return ReadBinaryDescription(stream);
}

// A root holding a value of every kind away from its default, children two
// levels deep, a collection, custom values, references and events.
std::unique_ptr<TSampleComponent> FullSample() {
  // Every field below is set away from its default so that the writer must emit it.
  auto root = std::make_unique<TSampleComponent>(nullptr);
  TSampleComponent& r = *root;
  r.SetName("Root");
  r.SetLeft(-7);
  r.Tiny = -100;
  r.Small = 30000;
  // 1 << 40 is 1099511627776, which does not fit in 32 bits, so the 64-bit integer form is
  // exercised.
  r.Big = std::int64_t{1} << 40;
  // 0xFFFFFFF0 is 4294967280, an unsigned value with the top bit set.
  r.Unsigned = 0xFFFFFFF0;
  r.Shape = TShape::shTriangle;
  r.Shapes = {TShape::shCircle, TShape::shTriangle};
  r.Visible = false;
  r.Ratio = 2.5;
  r.Scale = 0.25f;
  r.SetCaption("It's a caption");
  // Non-ASCII UTF-16 text tests that wide strings survive both formats.
  r.Hint = u"Gr\u00fc\u00dfe \u0436";
  r.Color = 0x80000019;  // a system colour without an identifier
  r.Cursor = crHandPoint;
  r.Font.SetName("Courier New");
  r.Font.SetSize(11);
  r.Font.SetColor(0x123456);
  r.Lines = {"one", "two"};
  r.Blob = {0, 1, 2, 255};
  r.OnClick = TNotifyEvent::Bind<&TSampleComponent::Clicked>(&r);

  auto* a = new TSampleChild(&r);
  a->SetName("A");
  a->SetParentComponent(&r);
  a->Extra = 9;
  auto* b = new TSampleComponent(&r);
  b->SetName("B");
  b->SetParentComponent(&r);
  b->SetTag(42);
  // B's handlers are methods of the root, so they are written by the root's method names.
  b->OnClick = TNotifyEvent::Bind<&TSampleComponent::Clicked>(&r);
  b->OnChange = TEvent<TObject*, int>::Bind<&TSampleComponent::Changed>(&r);
  auto* c = new TSampleComponent(&r);
  c->SetName("C");
  // C is owned by the root but its parent component is A, so it is written nested under A.
  c->SetParentComponent(a);
  c->Cursor = -5;  // no identifier
  c->OnClick = TNotifyEvent::Bind<&TSampleComponent::OtherClicked>(&r);
  // A refers forward to its sibling B, and C refers back up to the root.
  a->SetLink(b);
  c->SetLink(&r);

  auto* first = dynamic_cast<TSampleItem*>(r.Items.Add());
  first->Caption = "first";
  first->Value = 3;
  first->Payload = {9, 8};
  auto* second = dynamic_cast<TSampleItem*>(r.Items.Add());
  second->Caption = "second";
  // This item holds a component reference from inside a collection.
  second->Target = b;
  return root;
}

TEST_F(ComponentStreamTest, EveryKindRoundTripsBinaryTextBinaryByteForByte) {
  auto root = FullSample();
  // The chain runs component to description, then to binary, to description, to text, to
  // description and back to binary. Byte-for-byte equality shows that the text form loses nothing.
  const TDescObject written = WriteComponent(*root);
  const std::vector<std::uint8_t> binary = ToBinary(written);
  const std::string text = WriteTextDescription(FromBinary(binary));
  EXPECT_EQ(ToBinary(ReadTextDescription(text)), binary) << text;

  // Reading it back gives components that write the same description.
  TReadOnlyMemoryStream stream(binary.data(), binary.size());
  std::unique_ptr<TComponent> copy = ReadComponentFromStream(stream);
  EXPECT_EQ(WriteComponent(*copy), written);
  auto& r = dynamic_cast<TSampleComponent&>(*copy);
  EXPECT_EQ(r.Hint, root->Hint);
  // The system colour has no identifier, so it travels as a number and comes back unchanged.
  EXPECT_EQ(r.Color, 0x80000019u);
  EXPECT_EQ(r.Font.Name(), "Courier New");
  EXPECT_EQ(r.Blob, root->Blob);
  EXPECT_EQ(Child<TSampleChild>(r, "A").Link(), &Child(r, "B"));
  EXPECT_EQ(Child(r, "C").GetParentComponent(), &Child(r, "A"));
  EXPECT_EQ(dynamic_cast<TSampleItem*>(r.Items.Items(1))->Target, &Child(r, "B"));
}

TEST_F(ComponentStreamTest, WritesOnlyWhatDiffersFromTheDefaults) {
  auto names = [](const TDescObject& object) {
    std::vector<std::string> result;
    for (const auto& p : object.Properties) result.push_back(p.Name);
    return result;
  };
  TSampleComponent component(nullptr);
  // Big declares no default and Caption only a stored predicate: always written.
  EXPECT_EQ(names(WriteComponent(component)), (std::vector<std::string>{"Big", "Caption"}));
  component.SetCaption("(none)");
  component.SetLeft(4);
  component.Font.SetSize(9);
  // Setting Caption to "(none)" makes it drop out, so that is the value its stored predicate
  // skips. The output follows property-list order, not the order the values were set, and nested
  // values use dotted names such as Font.Size.
  EXPECT_EQ(names(WriteComponent(component)), (std::vector<std::string>{"Left", "Big", "Font.Size"}));
}

TEST_F(ComponentStreamTest, ReferencesResolveForwardAndMissingOnesStayUnset) {
  // A's "b" names B before B exists and in another case, so references are resolved after the
  // whole tree is read. The unknown name "Nobody" leaves Link as nullptr without an error.
  auto root = ReadComponent(Object("TSampleComponent", "Root", {},
                                   {Object("TSampleComponent", "A", {DescProperty("Link", DescIdent("b"))}),
                                    Object("TSampleComponent", "B", {DescProperty("Link", DescIdent("Nobody"))}),
                                    Object("TSampleComponent", "C", {DescProperty("Link", DescIdent("Root"))})}));
  EXPECT_EQ(Child(*root, "A").Link(), &Child(*root, "B"));
  EXPECT_EQ(Child(*root, "B").Link(), nullptr);
  EXPECT_EQ(Child(*root, "C").Link(), root.get());
}

TEST_F(ComponentStreamTest, LoadedRunsLastInCreationOrder) {
  auto root = ReadComponent(Object("TSampleComponent", "Root", {},
                                   {Object("TSampleComponent", "A", {DescProperty("Link", DescIdent("B"))}),
                                    Object("TSampleComponent", "B")}));
  // Children join the root unnamed, then get their names; Loaded sees the
  // states cleared and the references resolved.
  EXPECT_EQ(log, (std::vector<std::string>{"Root insert ", "A insert ", "Root insert ", "Loaded Root",
                                           "Loaded A -> B", "Loaded B"}));
  // After loading, the root's component state is empty again.
  EXPECT_TRUE(root->ComponentState().Empty());
}

TEST_F(ComponentStreamTest, EventsBindByNameAndShareHandlers) {
  // "Clicked" and "clicked" bind to the same root method. "Gone" names no method, so C's OnChange
  // stays unassigned without an error.
  auto owned = ReadComponent(Object(
      "TSampleComponent", "Root", {},
      {Object("TSampleComponent", "A", {DescProperty("OnClick", DescIdent("Clicked"))}),
       Object("TSampleComponent", "B",
              {DescProperty("OnClick", DescIdent("clicked")), DescProperty("OnChange", DescIdent("Changed"))}),
       Object("TSampleComponent", "C",
              {DescProperty("OnClick", DescIdent("OtherClicked")), DescProperty("OnChange", DescIdent("Gone"))})}));
  auto& root = dynamic_cast<TSampleComponent&>(*owned);
  auto& a = Child(root, "A");
  auto& b = Child(root, "B");
  auto& c = Child(root, "C");
  EXPECT_EQ(a.OnClick, b.OnClick);
  EXPECT_EQ(a.OnClick, TNotifyEvent::Bind<&TSampleComponent::Clicked>(&root));
  EXPECT_NE(a.OnClick, c.OnClick);
  EXPECT_FALSE(c.OnChange.Assigned());

  a.OnClick(&a);
  b.OnClick(&b);
  c.OnClick(&c);
  // A and B call Clicked, and C calls OtherClicked. The later step from 102 to 103 shows that one
  // call to Clicked adds one.
  EXPECT_EQ(root.Clicks, 102);
  b.OnChange(&b, 9);
  EXPECT_EQ(root.LastChange, 9);

  TNotifyEvent saved = a.OnClick;
  // An empty event is unassigned, and calling it does nothing.
  a.OnClick = {};
  a.OnClick(&a);
  EXPECT_EQ(root.Clicks, 102);
  a.OnClick = saved;
  a.OnClick(&a);
  EXPECT_EQ(root.Clicks, 103);
}

TEST_F(ComponentStreamTest, CollectionsReadTheirItems) {
  // The second item's Target names A, a child read after the Items property, so collection item
  // references are resolved after the tree is read.
  auto owned = ReadComponent(Object(
      "TSampleComponent", "Root",
      {DescProperty("Items", Items({{DescProperty("Caption", DescString("a")), DescProperty("Value", DescInt(1)),
                                     DescProperty("Payload", Binary({7, 7, 7}))},
                                    {DescProperty("Caption", DescString("b")), DescProperty("Target", DescIdent("A"))}}))},
      {Object("TSampleComponent", "A")}));
  auto& root = dynamic_cast<TSampleComponent&>(*owned);
  ASSERT_EQ(root.Items.Count(), 2);
  auto* first = dynamic_cast<TSampleItem*>(root.Items.Items(0));
  auto* second = dynamic_cast<TSampleItem*>(root.Items.Items(1));
  EXPECT_EQ(first->Caption, "a");
  EXPECT_EQ(first->Value, 1);
  EXPECT_EQ(first->Payload, (std::vector<std::uint8_t>{7, 7, 7}));
  EXPECT_EQ(second->Target, &Child(root, "A"));
}

TEST_F(ComponentStreamTest, ACollectionStoredTwiceDropsTheFirstItemsReferences) {
  // The second Items value replaces the first, so the reference held by the dropped item is not
  // applied and the count ends at 0.
  auto owned = ReadComponent(Object(
      "TSampleComponent", "Root",
      {DescProperty("Items", Items({{DescProperty("Target", DescIdent("A"))}})),
       DescProperty("Items", Items({}))},
      {Object("TSampleComponent", "A")}));
  EXPECT_EQ(dynamic_cast<TSampleComponent&>(*owned).Items.Count(), 0);
}

TEST_F(ComponentStreamTest, UnknownPropertiesAndClassesAreSkipped) {
  // Unknown properties are skipped, including dotted paths under an unknown name or under a
  // property that is not an object. An unknown class is skipped along with its subtree, including
  // Inner, and so is a class that is not a component. Font.Size still applies, and the sibling
  // After is still read.
  auto owned = ReadComponent(Object(
      "TSampleComponent", "Root",
      {DescProperty("Bogus", DescInt(5)), DescProperty("Font.Bogus", DescInt(1)),
       DescProperty("Bogus.Name", DescString("x")), DescProperty("Left.Deeper", DescInt(1)),
       DescProperty("Font.Size", DescInt(12))},
      {Object("TNoSuchClass", "Ghost", {DescProperty("Left", DescString("not even valid"))},
              {Object("TSampleComponent", "Inner")}),
       Object("TSampleFont", "NotAComponent"), Object("TSampleComponent", "After")}));
  auto& root = dynamic_cast<TSampleComponent&>(*owned);
  EXPECT_EQ(root.Font.Size(), 12);
  ASSERT_EQ(root.ComponentCount(), 1);
  EXPECT_EQ(root.Components(0)->Name(), "After");
}

TEST_F(ComponentStreamTest, BadValuesFailAndUndoTheRead) {
  // Each value mismatches the kind or the range of its property. One of them, OnClick, names a
  // method whose signature does not fit the event.
  const std::vector<TDescProperty> bad = {
      DescProperty("Left", DescString("text")),
      DescProperty("Tiny", DescInt(1000)),
      DescProperty("Shape", DescIdent("shHexagon")),
      DescProperty("Visible", DescInt(1)),
      DescProperty("Color", DescIdent("clPlaid")),
      DescProperty("Cursor", DescInt(std::int64_t{1} << 40)),
      DescProperty("Font", DescInt(1)),
      DescProperty("Items", DescInt(5)),
      DescProperty("Link", DescInt(5)),
      DescProperty("OnClick", DescIdent("Changed")),  // the wrong signature
      DescProperty("Lines", DescInt(5)),
      DescProperty("Blob", DescString("not binary")),
  };
  TSampleComponent existing(nullptr);
  // "existing" already owns one child. Its count stays 1 after each failure, so the read undoes
  // its partial work, including the child "Made" that was created before the bad property was
  // reached.
  new TSampleComponent(&existing);
  for (const TDescProperty& property : bad) {
    const TDescObject description =
        Object("TSampleComponent", "Root", {}, {Object("TSampleComponent", "Made"), Object("TSampleChild", "Bad", {property})});
    try {
      ReadComponent(description);
      ADD_FAILURE() << property.Name << " was accepted";
    } catch (const EReadError& e) {
      // The message is the same whichever property is bad.
      EXPECT_STREQ(e.what(), "Invalid property value") << property.Name;
    }
    EXPECT_THROW(ReadComponent(description, existing), EReadError) << property.Name;
    EXPECT_EQ(existing.ComponentCount(), 1) << property.Name;
    EXPECT_TRUE(existing.ComponentState().Empty()) << property.Name;
  }
}

TEST_F(ComponentStreamTest, StructuralFaultsFail) {
  try {
    ReadComponent(Object("TNoSuchClass", "Root"));
    ADD_FAILURE() << "no error";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Class TNoSuchClass not found");
  }
  // Two sibling children may not share a name, and a name containing a space is refused.
  EXPECT_THROW(ReadComponent(Object("TSampleComponent", "Root", {},
                                    {Object("TSampleComponent", "Twin"), Object("TSampleChild", "Twin")})),
               EReadError);
  EXPECT_THROW(ReadComponent(Object("TSampleComponent", "Root", {}, {Object("TSampleComponent", "bad name")})),
               EReadError);
  TDescObject crowded = Object("TSampleComponent", "Root");
  // One child more than kMaxDescriptionComponents fails the read, and "existing" gains no
  // components.
  crowded.Children.resize(kMaxDescriptionComponents + 1, Object("TComponent", ""));
  TSampleComponent existing(nullptr);
  EXPECT_THROW(ReadComponent(crowded, existing), EReadError);
  EXPECT_EQ(existing.ComponentCount(), 0);

  TDescObject deep = Object("TSampleComponent", "Leaf");
  // Each pass wraps the previous node in a new parent, so Leaf ends up kMaxDescriptionDepth + 1
  // levels below the root, one more than allowed.
  for (int i = 0; i < kMaxDescriptionDepth + 1; ++i) deep = Object("TSampleComponent", "", {}, {std::move(deep)});
  EXPECT_THROW(ReadComponent(deep), EReadError);
}

TEST_F(ComponentStreamTest, ReadsIntoAnExistingInstance) {
  TSampleComponent root(nullptr);
  root.SetName("Old");
  root.SetLeft(5);
  auto* premade = new TSampleChild(&root);
  premade->SetName("A");
  // Reading into an existing instance replaces the name but keeps Left, because values absent from
  // the description are not reset. The existing child A is reused by name and filled in, and B is
  // created.
  ReadComponent(Object("TSampleComponent", "Root", {DescProperty("Caption", DescString("c"))},
                       {Object("TSampleChild", "A", {DescProperty("Extra", DescInt(3))}), Object("TSampleComponent", "B")}),
                root);
  EXPECT_EQ(root.Name(), "Root");
  EXPECT_EQ(root.Left(), 5);
  EXPECT_EQ(root.Caption(), "c");
  ASSERT_EQ(root.ComponentCount(), 2);
  EXPECT_EQ(root.Components(0), premade);
  EXPECT_EQ(premade->Extra, 3);
  EXPECT_EQ(root.Components(1)->Name(), "B");
}

TEST_F(ComponentStreamTest, StreamsChooseTheFormBySignature) {
  auto root = FullSample();
  const TDescObject expected = WriteComponent(*root);
  for (TDescriptionFormat format : {TDescriptionFormat::dfBinary, TDescriptionFormat::dfText}) {
    TMemoryStream stream;
    WriteComponentToStream(stream, *root, format);
    // Only the binary form starts with the four bytes "TPF0", and the reader chooses the format
    // from these bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.Memory()), 4) == "TPF0",
              format == TDescriptionFormat::dfBinary);
    // The stream is rewound because writing leaves the position at the end.
    stream.SetPosition(0);
    TSampleComponent copy(nullptr);
    ReadComponentFromStream(stream, copy);
    EXPECT_EQ(WriteComponent(copy), expected);
  }
}

}  // namespace
}  // namespace kestrune
