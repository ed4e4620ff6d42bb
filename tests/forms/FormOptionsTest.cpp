// The option objects of the form-skinning component: defaults, clamps,
// change notices, what Assign copies, and a round trip through a description.
#include <gtest/gtest.h>

#include <string>

#include "forms/FormOptions.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Properties.h"
#include "framework/core/Stream.h"
#include "tests/support/DescriptionText.h"

namespace kestrune {

// Holds one of each option object, as the form component publishes them.
class TOptionsHolder : public TComponent {
  KESTRUNE_CLASS(TOptionsHolder, TComponent)
public:
  explicit TOptionsHolder(TComponent* owner) : TComponent(owner) {}
  TTeBlending blending;
  TTeShadow shadow;
  TTeGravitation gravitation;
  TTeDragging dragging;
  TTeAnimation animation;
  TTePopupMenuOptions menuOptions;
  // Publishes each option object under the name that the written description uses, as in the
  // Gravitation.OwnedForm line expected below.
  static void DescribeProperties(TPropertyList& list) {
    list.Object("Animation", &TOptionsHolder::animation);
    list.Object("Blending", &TOptionsHolder::blending);
    list.Object("Dragging", &TOptionsHolder::dragging);
    list.Object("Gravitation", &TOptionsHolder::gravitation);
    list.Object("SystemMenuOptions", &TOptionsHolder::menuOptions);
    list.Object("Shadow", &TOptionsHolder::shadow);
  }
};
KESTRUNE_IMPLEMENT_CLASS(TOptionsHolder)

namespace {

using testing::TChangeCounter;
// Renders a component as its text description, so two objects can be compared property by property
// with one string comparison.
std::string WriteText(TComponent& root) { return testing::DescriptionText(root); }

// A fresh holder writes exactly one property line, Gravitation's OwnedForm as False, even though
// every value is at its default.
TEST(FormOptionsTest, FreshObjectsWriteNothingButTheAlwaysStoredFlag) {
  TOptionsHolder holder(nullptr);
  holder.SetName("Holder");
  const std::string text = WriteText(holder);
  EXPECT_EQ(text, "object Holder: TOptionsHolder\n  Gravitation.OwnedForm = False\nend\n");
}

TEST(FormOptionsTest, ChangedValuesRoundTripThroughADescription) {
  TOptionsHolder holder(nullptr);
  holder.SetName("Holder");
  holder.blending.SetEnabled(true);
  holder.blending.SetValue(77);
  holder.shadow.SetEnabled(true);
  holder.shadow.SetSize(9);
  holder.gravitation.SetSize(33);
  holder.gravitation.SetSnapToForms(true);
  holder.dragging.SetSizeable(false);
  holder.dragging.SetDragMode(TTeFormDragMode::kfdmSystemSettings);
  holder.animation.SetDirection(TTeDirection::kdRotate180);
  holder.animation.SetEffectKind("Fade");
  holder.animation.SetTime(900);
  holder.menuOptions.Shadow().SetSize(12);

  // Writes in the binary format, rewinds to position 0 so the reader starts at the first byte, and
  // reads into a fresh holder. Equal text descriptions then show that every published value came
  // through, including the shadow nested inside the menu options.
  TMemoryStream stream;
  WriteComponentToStream(stream, holder, TDescriptionFormat::dfBinary);
  stream.SetPosition(0);
  TOptionsHolder copy(nullptr);
  ReadComponentFromStream(stream, copy);
  EXPECT_EQ(WriteText(copy), WriteText(holder));
  EXPECT_EQ(copy.blending.Value(), 77);
  EXPECT_EQ(copy.shadow.Size(), 9);
  EXPECT_EQ(copy.gravitation.Size(), 33);
  EXPECT_TRUE(copy.gravitation.SnapToForms());
  EXPECT_FALSE(copy.dragging.Sizeable());
  EXPECT_EQ(copy.dragging.DragMode(), TTeFormDragMode::kfdmSystemSettings);
  EXPECT_EQ(copy.animation.Direction(), TTeDirection::kdRotate180);
  EXPECT_EQ(copy.animation.EffectKind(), "Fade");
  EXPECT_EQ(copy.animation.Time(), 900);
  EXPECT_EQ(copy.menuOptions.Shadow().Size(), 12);
}

// One clamp case holds a setter and a getter as plain function pointers, so each case can target a
// different option object on the same holder.
struct TClampCase {
  const char* name;
  void (*set)(TOptionsHolder&, std::int32_t);
  std::int32_t (*get)(const TOptionsHolder&);
  std::int32_t value;
  std::int32_t expected;
};

class FormOptionsClampTest : public ::testing::TestWithParam<TClampCase> {};

// Each case builds a fresh holder, so no value set by an earlier case carries over.
TEST_P(FormOptionsClampTest, SettersClampToTheirRange) {
  const TClampCase& c = GetParam();
  TOptionsHolder holder(nullptr);
  c.set(holder, c.value);
  EXPECT_EQ(c.get(holder), c.expected);
}

// Lets the test framework print a case by its name in messages instead of dumping its bytes.
void PrintTo(const TClampCase& c, std::ostream* out) { *out << c.name; }

// These lambdas capture nothing, so they convert to the function pointers that TClampCase holds.
constexpr auto kBlendingSet = [](TOptionsHolder& h, std::int32_t v) { h.blending.SetValue(v); };
constexpr auto kBlendingGet = [](const TOptionsHolder& h) { return h.blending.Value(); };
constexpr auto kShadowSet = [](TOptionsHolder& h, std::int32_t v) { h.shadow.SetSize(v); };
constexpr auto kShadowGet = [](const TOptionsHolder& h) { return h.shadow.Size(); };
constexpr auto kGravitySet = [](TOptionsHolder& h, std::int32_t v) { h.gravitation.SetSize(v); };
constexpr auto kGravityGet = [](const TOptionsHolder& h) { return h.gravitation.Size(); };
// The 32-bit extremes check that clamping still holds at the ends of the range.
constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

// The cases pin blending to 0..255, shadow size to 0..20 and gravitation size to 1..50. For
// example, 256 becomes 255, and a gravitation size of 0 becomes 1. The last argument names each
// instantiated test after its case, such as blending_low.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormOptionsClampTest,
    ::testing::Values(TClampCase{"blending_low", kBlendingSet, kBlendingGet, -1, 0},
                      TClampCase{"blending_min", kBlendingSet, kBlendingGet, kMin, 0},
                      TClampCase{"blending_in", kBlendingSet, kBlendingGet, 200, 200},
                      TClampCase{"blending_high", kBlendingSet, kBlendingGet, 256, 255},
                      TClampCase{"shadow_high", kShadowSet, kShadowGet, 21, 20},
                      TClampCase{"shadow_max", kShadowSet, kShadowGet, kMax, 20},
                      TClampCase{"shadow_in", kShadowSet, kShadowGet, 7, 7},
                      TClampCase{"shadow_negative", kShadowSet, kShadowGet, -5, 0},
                      TClampCase{"gravity_low", kGravitySet, kGravityGet, 0, 1},
                      TClampCase{"gravity_min", kGravitySet, kGravityGet, kMin, 1},
                      TClampCase{"gravity_in", kGravitySet, kGravityGet, 50, 50},
                      TClampCase{"gravity_high", kGravitySet, kGravityGet, 51, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// Any size of zero or below turns Enabled off even after it was switched on, while size 1 leaves
// it on.
TEST(FormOptionsTest, AShadowSizeOfZeroOrLessSwitchesTheShadowOff) {
  for (std::int32_t size : {0, -1, INT32_MIN}) {
    TTeShadow shadow;
    shadow.SetEnabled(true);
    shadow.SetSize(size);
    EXPECT_FALSE(shadow.Enabled()) << size;
  }
  TTeShadow shadow;
  shadow.SetEnabled(true);
  shadow.SetSize(1);
  EXPECT_TRUE(shadow.Enabled());
}

// Drawn needs both Enabled and a size above zero. Setting size 0 before enabling still draws
// nothing, and a later size of 6 draws at 6, so the enable was kept. DrawnSize is 0 whenever
// nothing is drawn, including on a fresh shadow.
TEST(FormOptionsTest, NoShadowIsDrawnWithoutSizeWhateverTheOrder) {
  TTeShadow sizeFirst;
  sizeFirst.SetSize(0);
  sizeFirst.SetEnabled(true);
  EXPECT_FALSE(sizeFirst.Drawn());
  EXPECT_EQ(sizeFirst.DrawnSize(), 0);
  sizeFirst.SetSize(6);
  EXPECT_TRUE(sizeFirst.Drawn());
  EXPECT_EQ(sizeFirst.DrawnSize(), 6);
  TTeShadow enabledFirst;
  enabledFirst.SetEnabled(true);
  enabledFirst.SetSize(0);
  EXPECT_FALSE(enabledFirst.Drawn());
  TTeShadow off;
  EXPECT_EQ(off.DrawnSize(), 0);
}

TEST(FormOptionsTest, AnimationDirectionReadsBackOnlyTheRotations) {
  const std::pair<TTeDirection, TTeDirection> cases[] = {
      {TTeDirection::kdNone, TTeDirection::kdNone},           {TTeDirection::kdNoRotate, TTeDirection::kdNone},
      {TTeDirection::kdRotate90, TTeDirection::kdRotate90},   {TTeDirection::kdRotate180, TTeDirection::kdRotate180},
      {TTeDirection::kdRotate270, TTeDirection::kdRotate270},
  };
  // Each case starts from kdRotate90, so the read value shows the new setting replaced it.
  // kdNoRotate reads back as kdNone.
  for (auto [set, read] : cases) {
    TTeAnimation animation;
    animation.SetDirection(TTeDirection::kdRotate90);
    animation.SetDirection(set);
    EXPECT_EQ(animation.Direction(), read) << static_cast<int>(set);
  }
  // The remaining animation clamps: resolution at least 1, tile count at most 20, time at least
  // 50.
  TTeAnimation animation;
  animation.SetResolution(0);
  animation.SetTileCount(1000);
  animation.SetTime(1);
  EXPECT_EQ(animation.Resolution(), 1);
  EXPECT_EQ(animation.TileCount(), 20);
  EXPECT_EQ(animation.Time(), 50);
}

TEST(FormOptionsTest, AssignCopiesWhatEachClassCopies) {
  TOptionsHolder from(nullptr), to(nullptr);
  from.gravitation.SetEnabled(false);
  from.gravitation.SetSize(5);
  from.gravitation.SetSnapToForms(true);
  from.gravitation.SetSnapToDesktop(false);
  from.gravitation.SetOwnedForm(true);
  // Gravitation's Assign takes only Enabled and Size. OwnedForm, like the snap flags, keeps the
  // target's own value (false here) whatever the source holds.
  to.gravitation.Assign(from.gravitation);
  EXPECT_FALSE(to.gravitation.Enabled());
  EXPECT_EQ(to.gravitation.Size(), 5);
  // The snap flags stay the form's own.
  EXPECT_FALSE(to.gravitation.SnapToForms());
  EXPECT_TRUE(to.gravitation.SnapToDesktop());
  EXPECT_FALSE(to.gravitation.OwnedForm());

  from.dragging.SetMoveable(false);
  from.dragging.SetSizeable(false);
  from.dragging.SetDragMode(TTeFormDragMode::kfdmBorder);
  // Dragging's Assign copies all three values: Moveable, Sizeable and DragMode.
  to.dragging.Assign(from.dragging);
  EXPECT_FALSE(to.dragging.Moveable());
  EXPECT_FALSE(to.dragging.Sizeable());
  EXPECT_EQ(to.dragging.DragMode(), TTeFormDragMode::kfdmBorder);

  from.menuOptions.Blending().SetValue(10);
  from.menuOptions.Shadow().SetEnabled(true);
  from.menuOptions.Animation().SetTileCount(3);
  // Blending, shadow and animation all differ, yet assigning the whole menu options raises exactly
  // one change notice.
  TChangeCounter counter;
  to.menuOptions.OnChange = counter.Event();
  to.menuOptions.Assign(from.menuOptions);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(to.menuOptions.Blending().Value(), 10);
  EXPECT_TRUE(to.menuOptions.Shadow().Enabled());
  EXPECT_EQ(to.menuOptions.Animation().TileCount(), 3);

  // Across classes: refused, nothing changed.
  EXPECT_THROW(to.shadow.Assign(from.blending), Exception);
  // The refused Assign leaves the target's shadow size at its default.
  EXPECT_EQ(to.shadow.Size(), TTeShadow::kDefaultSize);
}

TEST(FormOptionsTest, ChangesNotifyOnceAndUnchangedValuesNotAtAll) {
  TTeFormOptions options;
  TChangeCounter counter;
  options.OnChange = counter.Event();
  options.Blending().SetValue(150);  // the default: no change
  // Size 4 raises no notice either, so it equals a fresh shadow's size.
  options.Shadow().SetSize(4);
  EXPECT_EQ(counter.count, 0);
  // 300 clamps to 255 and notifies once; setting 255 again finds the value unchanged and stays
  // silent, so the count stays at 1.
  options.Blending().SetValue(300);
  options.Blending().SetValue(255);  // clamped to the same value
  EXPECT_EQ(counter.count, 1);
  options.Shadow().SetSize(0);  // size and Enabled (already off) in one notice
  options.Animation().SetEnabled(true);
  // Size 0 adds one notice and enabling the animation adds another, giving 3.
  EXPECT_EQ(counter.count, 3);
  TTeBlending blending;
  // Setting from a fresh blending copies its default back. That differs from the current 255, so
  // it notifies a fourth time.
  options.SetBlending(blending);
  EXPECT_EQ(counter.count, 4);
  EXPECT_EQ(options.Blending().Value(), TTeBlending::kDefaultValue);
}

}  // namespace
}  // namespace kestrune
