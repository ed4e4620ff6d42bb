// The engine: settings, registry, slots, ticks and frames.
#include <gtest/gtest.h>

#include <vector>

#include "EffectTesting.h"
#include "effects/AnimationEngine.h"
#include "effects/EffectRegistry.h"
#include "effects/Stopwatch.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"

namespace kestrune {
namespace {

using namespace testing;

constexpr TteColor kFrom = 0xFF102030;
constexpr TteColor kTo = 0xFFF0E0D0;

// Counts frames and remembers the last one drawn.
class TCountingTarget : public TteFrameTarget {
public:
  // Holds references into the fixture, which owns the counter and the picture, so the fixture must
  // outlive every target it hands to the engine.
  TCountingTarget(int& Frames, TteBitmap& Last) : frames_(Frames), last_(Last) {}
  bool CanDraw() override { return true; }
  void DrawFrame(const TteBitmap& Work, std::int32_t, std::int32_t) override {
    ++frames_;
    // Copies the frame so it can still be inspected after the animation has ended.
    last_.Assign(Work);
  }

private:
  int& frames_;
  TteBitmap& last_;
};

class Engine : public ::testing::Test {
protected:
  // Both pictures are 20 x 10, the area every pixel check below stays within.
  void SetUp() override {
    MakeSolid(from_, 20, 10, kFrom);
    MakeSolid(to_, 20, 10, kTo);
  }
  // Every target made here counts into the same frames_ and last_, so restarts keep adding to one
  // count.
  std::unique_ptr<TteFrameTarget> Counting() { return std::make_unique<TCountingTarget>(frames_, last_); }

  TteAnimationEngine engine_;
  TteAnimationRec rec_{nullptr};
  TteBitmap from_;
  TteBitmap to_;
  TteBitmap last_;
  int frames_ = 0;
};

TEST(AnimationRec, SettersClamp) {
  TteAnimationRec rec(nullptr);
  // Defaults: a time of 400 and the random-selection effect.
  EXPECT_EQ(rec.Time(), 400);
  EXPECT_EQ(rec.Effect(), "[ RANDOM ] - Random selection");
  struct {
    int In, Time, Resolution, TileCount;
  } cases[] = {{10, 50, 10, 10}, {10000, 9000, 10, 20}, {0, 50, 1, 1}, {-3, 50, 1, 1}, {11, 50, 10, 11}, {21, 50, 10, 20}, {5, 50, 5, 5}};
  for (const auto& c : cases) {
    rec.SetTime(c.In);
    rec.SetResolution(c.In);
    rec.SetTileCount(c.In);
    EXPECT_EQ(rec.Time(), c.Time) << c.In;
    EXPECT_EQ(rec.Resolution(), c.Resolution) << c.In;
    EXPECT_EQ(rec.TileCount(), c.TileCount) << c.In;
  }
}

TEST(AnimationRec, AssignCopiesEverySetting) {
  TteAnimationRec a(nullptr);
  TteAnimationRec b(nullptr);
  a.SetEffect("Fade");
  a.SetTime(700);
  a.SetResolution(3);
  a.SetTileCount(4);
  a.SetRotation(TteRotation::krRotate270);
  a.SetEnabled(true);
  // The guide picture is reached through Bitmap() as a TteBitmap; giving it a 3 x 2 size lets the
  // copy be checked by its width.
  auto& guide = dynamic_cast<TteBitmap&>(a.Bitmap());
  MakeSolid(guide, 3, 2, 0xFF808080);
  b.Assign(a);
  EXPECT_EQ(b.Effect(), "Fade");
  EXPECT_EQ(b.Time(), 700);
  EXPECT_EQ(b.Resolution(), 3);
  EXPECT_EQ(b.TileCount(), 4);
  EXPECT_EQ(b.Rotation(), TteRotation::krRotate270);
  EXPECT_TRUE(b.Enabled());
  EXPECT_EQ(dynamic_cast<TteBitmap&>(b.Bitmap()).Width(), 3);
}

TEST(AnimationRec, IsRegisteredWithItsPublishedProperties) {
  RegisterEffectsClasses();
  TClass cls = GetClass("TteAnimationRec");
  ASSERT_EQ(cls, &TteAnimationRec::StaticClassInfo());
  std::vector<std::string> names;
  for (const TPropertyInfo& info : cls->Properties()) names.push_back(info.Name());
  // The last seven entries are the class's own, listed alphabetically after the inherited ones.
  const std::vector<std::string> own(names.end() - 7, names.end());
  EXPECT_EQ(own, (std::vector<std::string>{"Bitmap", "Effect", "Enabled", "Resolution", "Rotation", "TileCount", "Time"}));
  TteAnimationRec rec(nullptr);
  EXPECT_FALSE(cls->Properties().Find("Effect")->HasDefault());  // always stored
  // Time counts as default while it equals its initial 400 and stops counting so after a change.
  EXPECT_TRUE(cls->Properties().Find("Time")->IsDefault(rec));
  rec.SetTime(700);
  EXPECT_FALSE(cls->Properties().Find("Time")->IsDefault(rec));
}

TEST(Registry, FindsByDisplayNameOrBareNameIgnoringCase) {
  // Lookup matches either the full display name or the bare name, ignoring case, but a prefix such
  // as "Fad" matches nothing.
  const TteProcItem* fade = ProcList().FindProc("fade");
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->Name, "[ FADE ] - Fade");
  EXPECT_EQ(ProcList().FindProc("[ FADE ] - Fade"), fade);
  EXPECT_EQ(ProcList().FindProc("[ fade ] - FADE"), fade);
  EXPECT_EQ(ProcList().FindProc("Fad"), nullptr);
  EXPECT_EQ(ProcList().FindProc("[ SLIDE ] - interlace")->Kind, TteProcKind::pkSlide);
  EXPECT_EQ(ProcList().FindProc("Push")->Name, "[ MANUAL ] - Push");
  EXPECT_EQ(ProcList().FindProc("SlideDown")->Name, "[ FADE ] - SlideDown");
}

// A do-nothing procedure with the fade signature, for registrations that must not draw.
void SpareEffect(std::uint8_t*, std::int32_t, std::int32_t, std::uint8_t) {}

TEST(Registry, RefusesDuplicatesAndStaysUnchanged) {
  const int count = ProcList().Count();
  try {
    // Fade is already registered, so this must throw before FAIL is reached.
    RegisterProc("Fade", TteProcKind::pkFade, &SpareEffect);
    FAIL();
  } catch (const EProcItemError& e) {
    EXPECT_STREQ(e.what(), "Effect procedute Fade already exists in list");
  }
  // A procedure already in the list is refused under a new name too, and neither attempt changes
  // the count.
  EXPECT_THROW(RegisterProc("Brand new", TteProcKind::pkFade, effects::Plasma), EProcItemError);
  EXPECT_EQ(ProcList().Count(), count);
}

TEST(Registry, OwnListNamesKindsAndLeavesUnknownKindsUnnamed) {
  TteProcList list;
  list.Register("One", TteProcKind::pkSlide, &effects::Corner);
  // Kind 7 is outside the known kinds: its item gets an empty name and no procedure, and index 2
  // is past the end and gives null.
  list.Register("Two", static_cast<TteProcKind>(7), &SpareEffect);
  EXPECT_EQ(list.Items(0)->Name, "[ SLIDE ] - One");
  EXPECT_EQ(list.Items(1)->Name, "");
  EXPECT_FALSE(list.Items(1)->HasProc());
  EXPECT_EQ(list.Items(2), nullptr);
}

TEST(Registry, EffectNamesHoldsSixtyLines) {
  const TStringList& names = EffectNames();
  // 60 lines: the random and bitmap choices first, then the 58 catalogue effects, ending with
  // Push.
  ASSERT_EQ(names.Count(), 60);
  EXPECT_EQ(names.Strings(0), "[ RANDOM ] - Random selection");
  EXPECT_EQ(names.Strings(1), "[ BITMAP ] - Bitmap Animation");
  EXPECT_EQ(names.Strings(2), "[ FADE ] - SmoothDiagonal");
  EXPECT_EQ(names.Strings(59), "[ MANUAL ] - Push");
}

TEST_F(Engine, ProgressRunsInTwentyMillisecondSteps) {
  struct {
    int Time;
    int Frames;
  } cases[] = {{400, 20}, {100, 5}, {50, 3}, {1000, 50}};
  for (const auto& c : cases) {
    rec_.SetEffect("Fade");
    rec_.SetTime(c.Time);
    frames_ = 0;
    const int slot = engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_);
    ASSERT_GE(slot, 0);
    std::vector<int> progress;
    while (engine_.IsAnimationActive(slot)) {
      // Progress is sampled 0.01 ms past each 20 ms step, before the tick that draws it; for 100
      // ms this yields 20, 40, 60, 80 and 100.
      progress.push_back(engine_.Transition(slot)->ProgressAt(0.01 + 20.0 * (progress.size() + 1)));
      engine_.AnimationTick();
    }
    EXPECT_EQ(frames_, c.Frames) << c.Time;
    EXPECT_EQ(progress.back(), 100);
    if (c.Time == 100) EXPECT_EQ(progress, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(last_.Pixels(5, 5), kTo);
    // After the last frame the tick turns itself off.
    EXPECT_FALSE(engine_.TickEnabled());
  }
}

TEST_F(Engine, BufferSizeFollowsResolutionAndTiles) {
  TteBitmap big;
  MakeSolid(big, 200, 100, kFrom);
  TteBitmap bigTo;
  MakeSolid(bigTo, 200, 100, kTo);
  rec_.SetEffect("Fade");
  int slot = engine_.StartAnimation(Counting(), 0, 0, &big, &bigTo, rec_);
  // With the default settings the buffer is one cell larger each way than the 200 x 100 picture.
  EXPECT_EQ(engine_.Transition(slot)->W(), 201);
  EXPECT_EQ(engine_.Transition(slot)->H(), 101);
  engine_.StopAnimation(slot, false);
  rec_.SetResolution(3);
  rec_.SetTileCount(2);
  slot = engine_.StartAnimation(Counting(), 0, 0, &big, &bigTo, rec_);
  // With resolution 3 and two tiles the sizes equal 200 div 6 + 1 = 34 and 100 div 6 + 1 = 17.
  EXPECT_EQ(engine_.Transition(slot)->W(), 34);
  EXPECT_EQ(engine_.Transition(slot)->H(), 17);
  engine_.StopAnimation(slot, false);
}

TEST_F(Engine, RefusedStartsKeepTheSlotIdle) {
  TteBitmap empty;
  rec_.SetEffect("Fade");
  // An empty to-picture, a null from-picture and an unknown effect each return the requested
  // index, or 0 when none is given, yet leave the slot idle, so no tick starts and ticking draws
  // nothing.
  EXPECT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &empty, rec_, 4), 4);
  EXPECT_FALSE(engine_.IsAnimationActive(4));
  EXPECT_EQ(engine_.StartAnimation(Counting(), 0, 0, nullptr, &to_, rec_), 0);
  rec_.SetEffect("No such effect");
  EXPECT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_, 7), 7);
  EXPECT_FALSE(engine_.IsAnimationActive(7));
  EXPECT_FALSE(engine_.TickEnabled());
  engine_.AnimationTick();
  EXPECT_EQ(frames_, 0);
}

TEST_F(Engine, SlotIndicesOutsideTheTableAreIgnored) {
  rec_.SetEffect("Fade");
  for (int slot : {-2, 201, 5000, -100000}) {
    // Indices outside the table return -1, and stop, release and the queries ignore them.
    EXPECT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_, slot), -1);
    EXPECT_FALSE(engine_.IsAnimationActive(slot));
    engine_.StopAnimation(slot, true);
    engine_.ReleaseAnimationSlot(slot);
    EXPECT_FALSE(engine_.IsSlotReserved(slot));
  }
  EXPECT_FALSE(engine_.TickEnabled());
}

TEST_F(Engine, ReservedAndRunningSlotsAreNotHandedOut) {
  rec_.SetEffect("Fade");
  // Free slots are handed out lowest first, skipping both reserved and running ones.
  EXPECT_EQ(engine_.ReserveAnimationSlot(), 0);
  EXPECT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_), 1);
  EXPECT_EQ(engine_.ReserveAnimationSlot(), 2);
  // a reserved slot runs when asked for by index
  EXPECT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_, 0), 0);
  EXPECT_TRUE(engine_.IsAnimationActive(0));
  engine_.StopAnimation(0, false);
  // Stopping keeps the reservation; only a release makes the slot free for ReserveAnimationSlot
  // again.
  EXPECT_TRUE(engine_.IsSlotReserved(0));
  engine_.ReleaseAnimationSlot(0);
  EXPECT_EQ(engine_.ReserveAnimationSlot(), 0);
}

TEST_F(Engine, ExecuteWithNoFreeSlotReturnsAtOnce) {
  rec_.SetEffect("Fade");
  // Even indices run and odd ones are reserved, so the whole table is taken.
  for (int i = 0; i < TteAnimationEngine::kSlotCount; ++i) {
    if (i % 2) {
      engine_.ReserveAnimationSlot();
    } else {
      ASSERT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_), i);
    }
  }
  EXPECT_EQ(engine_.ReserveAnimationSlot(), -1);
  EXPECT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_), -1);
  EXPECT_FALSE(engine_.ExecuteAnimation(Counting(), 0, 0, &from_, &to_, rec_));
  EXPECT_EQ(frames_, 0);
  engine_.AnimationTick();
  // One tick draws one frame for each running slot, 101 of them.
  EXPECT_EQ(frames_, 101);
}

TEST_F(Engine, ExecuteRunsToTheEnd) {
  rec_.SetEffect("CircleSlideOut");
  rec_.SetTime(200);
  TteBitmap screen;
  MakeSolid(screen, 40, 30, 0xFF000000);
  // The 20 x 10 picture is drawn at (10, 10), covering columns 10 to 29 and rows 10 to 19, while
  // pixels outside keep the screen's black.
  EXPECT_FALSE(engine_.ExecuteAnimation(std::make_unique<TteBitmapFrameTarget>(screen), 10, 10, &from_, &to_, rec_));
  EXPECT_EQ(screen.Pixels(10, 10), kTo);
  EXPECT_EQ(screen.Pixels(29, 19), kTo);
  EXPECT_EQ(screen.Pixels(9, 9), 0xFF000000u);
  EXPECT_FALSE(engine_.TickEnabled());
}

TEST_F(Engine, WaitingOnAReservedSlotRunsItToTheEndAndAnIdleOneAtOnce) {
  // Waiting on an idle slot returns at once without drawing.
  engine_.WaitAnimation(5);
  EXPECT_EQ(frames_, 0);
  const int slot = engine_.ReserveAnimationSlot();
  rec_.SetEffect("Fade");
  rec_.SetTime(200);
  ASSERT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_, slot), slot);
  engine_.WaitAnimation(slot);
  EXPECT_FALSE(engine_.IsAnimationActive(slot));
  EXPECT_GT(frames_, 1);
  EXPECT_EQ(last_.Pixels(19, 9), kTo);
  // Waiting runs the slot to its end without releasing its reservation.
  EXPECT_TRUE(engine_.IsSlotReserved(slot));
}

TEST_F(Engine, StoppingWithFinalFrameShowsTheWholeToPicture) {
  rec_.SetEffect("SlideDown");
  int slot = engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_);
  engine_.AnimationTick();
  // After one tick SlideDown has not yet reached the bottom row.
  EXPECT_EQ(last_.Pixels(5, 9), kFrom);
  // Stopping with the final frame draws the whole to-picture before the slot goes idle.
  engine_.StopAnimation(slot, true);
  EXPECT_FALSE(engine_.IsAnimationActive(slot));
  for (int y = 0; y < 10; ++y) EXPECT_EQ(last_.Pixels(3, y), kTo);
}

TEST_F(Engine, RestartingARunningSlotReplacesIt) {
  rec_.SetEffect("Fade");
  const int slot = engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_);
  engine_.AnimationTick();
  rec_.SetEffect("Pixel");
  // Starting on a running slot by index replaces its transition and returns the same index.
  EXPECT_EQ(engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_, slot), slot);
  EXPECT_EQ(engine_.Transition(slot)->Proc()->Name, "[ FADE ] - Pixel");
  engine_.StopAnimation(slot, false);
}

TEST_F(Engine, ARunningSlotKeepsItsStartingSettings) {
  rec_.SetEffect("SlideDown");
  rec_.SetTime(100);
  const int slot = engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_);
  // Changes made after the start do not reach the running transition: it still ends after 100 ms,
  // in 5 frames, on the to-picture.
  rec_.SetRotation(TteRotation::krRotate90);
  rec_.SetEffect("[ BITMAP ] - Bitmap Animation");
  rec_.SetTime(9000);
  rec_.SetTileCount(7);
  while (engine_.IsAnimationActive(slot)) engine_.AnimationTick();
  EXPECT_EQ(frames_, 5);
  EXPECT_EQ(last_.Pixels(0, 9), kTo);
}

TEST_F(Engine, RandomSelectionPicksARegisteredEffect) {
  for (int i = 0; i < 30; ++i) {
    // With no effect set the record keeps its random-selection default; each start picks a
    // registered procedure and never the bitmap guide.
    const int slot = engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_);
    ASSERT_TRUE(engine_.IsAnimationActive(slot));
    EXPECT_FALSE(engine_.Transition(slot)->BitmapGuided());
    EXPECT_NE(engine_.Transition(slot)->Proc(), nullptr);
    engine_.StopAnimation(slot, false);
  }
}

TEST_F(Engine, TickRunsExactlyWhileASlotRuns) {
  // Static because the callback is a lambda without captures, which can reach the vector only
  // through static storage.
  static std::vector<bool> calls;
  calls.clear();
  // The old services are kept and restored, so later tests run with the previous tick switch.
  const auto old = SetAnimationServices({[](bool On) { calls.push_back(On); }, nullptr});
  rec_.SetEffect("Fade");
  const int a = engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_);
  const int b = engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_);
  engine_.StopAnimation(a, false);
  engine_.StopAnimation(b, false);
  SetAnimationServices(old);
  // The switch is turned on only by the first running slot and off only when the last one stops,
  // not once per slot.
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(Engine, BitmapGuideRevealsBrightPartsFirst) {
  rec_.SetEffect("[ BITMAP ] - Bitmap Animation");
  auto& guide = dynamic_cast<TteBitmap&>(rec_.Bitmap());
  // A 2 x 1 guide, dark left and bright right, is stretched over the 20 x 10 picture, so columns 2
  // and 17 fall in different halves.
  guide.SetSize(2, 1);
  guide.SetPixels(0, 0, 0xFF000000);
  guide.SetPixels(1, 0, 0xFFFFFFFF);
  rec_.SetTime(100);
  const int slot = engine_.StartAnimation(Counting(), 0, 0, &from_, &to_, rec_);
  engine_.AnimationTick();  // 20: lift -153
  EXPECT_EQ(last_.Pixels(2, 5), kFrom);
  EXPECT_NE(last_.Pixels(17, 5), kFrom);
  // After the first tick the bright half lies between the two pictures while the dark half still
  // shows the from-picture.
  EXPECT_NE(last_.Pixels(17, 5), kTo);
  engine_.AnimationTick();
  engine_.AnimationTick();  // 60: bright part shown
  EXPECT_EQ(last_.Pixels(17, 5), kTo);
  while (engine_.IsAnimationActive(slot)) engine_.AnimationTick();
  // By the end the dark half shows the to-picture too.
  EXPECT_EQ(last_.Pixels(2, 5), kTo);
}

TEST_F(Engine, SlideFrameClipsToTheWorkPicture) {
  TteBitmap smallFrom;
  MakeSolid(smallFrom, 8, 6, kFrom);
  TteBitmap bigTo;
  MakeSolid(bigTo, 30, 25, kTo);
  rec_.SetEffect("Corner");
  const int slot = engine_.StartAnimation(Counting(), 0, 0, &smallFrom, &bigTo, rec_);
  while (engine_.IsAnimationActive(slot)) engine_.AnimationTick();
  // The work picture takes the from-picture's 8 x 6 size, and the larger to-picture is clipped to
  // it.
  EXPECT_EQ(last_.Width(), 8);
  EXPECT_EQ(last_.Pixels(7, 5), kTo);
}

TEST(StretchMaskToAlpha, SpreadsCellsOverTheRectangle) {
  TteBitmap picture;
  MakeSolid(picture, 6, 4, 0xFF123456);
  const std::uint8_t mask[] = {10, 20, 30, 40, 50, 60};  // 3 x 2
  // Each mask cell covers 2 x 2 pixels; only the alpha byte changes, to the cell's value (10 is
  // 0x0A, 60 is 0x3C), and the colour stays.
  StretchMaskToAlpha(picture, Rect(0, 0, 6, 4), mask, 3, 2);
  EXPECT_EQ(picture.Pixels(0, 0), 0x0A123456u);
  EXPECT_EQ(picture.Pixels(1, 1), 0x0A123456u);
  EXPECT_EQ(picture.Pixels(2, 0), 0x14123456u);
  EXPECT_EQ(picture.Pixels(5, 3), 0x3C123456u);
  // partly outside: clipped, the visible part keeps its place in the mask
  // (the start is scaled by 65535, so it lands just short of a cell edge)
  MakeSolid(picture, 6, 4, 0xFF123456);
  StretchMaskToAlpha(picture, Rect(-6, -4, 6, 4), mask, 3, 2);
  // The rectangle spans 12 x 8 pixels from (-6, -4): pixel (0, 0) is 6 of 12 across, in column 1,
  // and exactly 4 of 8 down, which the scaling puts just short of row 1, so it reads row 0's 20.
  EXPECT_EQ(TeAlpha(picture.Pixels(0, 0)), 20);
  EXPECT_EQ(TeAlpha(picture.Pixels(0, 1)), 50);
  EXPECT_EQ(TeAlpha(picture.Pixels(5, 3)), 60);
  MakeSolid(picture, 6, 4, 0xFF123456);
  StretchMaskToAlpha(picture, Rect(10, 10, 20, 20), mask, 3, 2);
  StretchMaskToAlpha(picture, Rect(0, 0, 0, 4), mask, 3, 2);
  // A rectangle off the picture or of zero width leaves every pixel as it was.
  EXPECT_EQ(picture.Pixels(0, 0), 0xFF123456u);
}

TEST(RotateIntoMask, TurnsTheBuffer) {
  const std::uint8_t p[] = {1, 2, 3, 4, 5, 6};  // 3 wide, 2 high
  std::uint8_t mask[6] = {};
  RotateIntoMask(p, mask, 3, 2, TteRotation::krRotate180);
  // A half turn reverses the cell order.
  EXPECT_EQ(std::vector<int>(mask, mask + 6), (std::vector<int>{6, 5, 4, 3, 2, 1}));
  // 90 and 270: P is 2 wide and 3 high
  RotateIntoMask(p, mask, 3, 2, TteRotation::krRotate90);
  EXPECT_EQ(std::vector<int>(mask, mask + 6), (std::vector<int>{2, 4, 6, 1, 3, 5}));
  RotateIntoMask(p, mask, 3, 2, TteRotation::krRotate270);
  EXPECT_EQ(std::vector<int>(mask, mask + 6), (std::vector<int>{5, 3, 1, 6, 4, 2}));
}

TEST(Stopwatch, MeasuresForwardAndZeroWithout) {
  std::unique_ptr<TteTimer> timer;
  // With no timer, stopping gives 0; StartTimer then creates the timer in place.
  EXPECT_EQ(StopTimer(timer), 0.0f);
  StartTimer(timer);
  ASSERT_TRUE(timer);
  EXPECT_GT(timer->Frequency(), 0);
  EXPECT_GE(timer->Overhead(), 0);
  volatile int sink = 0;
  for (int i = 0; i < 100000; ++i) sink = sink ^ i;
  EXPECT_GE(StopTimer(timer), 0.0f);
  // The stop count must not be below the start count.
  EXPECT_GE(timer->StopCount(), timer->StartCount());
}

}  // namespace
}  // namespace kestrune
