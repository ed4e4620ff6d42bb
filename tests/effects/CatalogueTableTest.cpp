// Every effect of the catalogue over a set of sizes, through the frame
// composition: what shows at the start and at the end, where the to-picture's
// key pixels are, and that no procedure writes outside its buffer.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EffectTesting.h"
#include "effects/Transition.h"

namespace kestrune {
namespace {

using namespace testing;

constexpr TteColor kFrom = 0xFF2040A0;
constexpr TteColor kTo = 0xFFE0C010;
constexpr TteColor kKey = 0xFF7F007F;

struct TSize2 {
  int W;
  int H;
};
constexpr TSize2 kSizes[] = {{1, 1}, {7, 5}, {61, 9}, {9, 47}, {744, 504}};

// Effects that draw at progress 0 (the rest show the from-picture alone).
const std::set<std::string> kDrawAtZero = {"CircleSlideOut", "CircleSlideIn", "CircleSlide", "Stream"};
// Effects that may leave cells short of the to-picture at the end.
const std::set<std::string> kPartialAtEnd = {"Pixel line"};

class CatalogueTable : public ::testing::TestWithParam<int> {
protected:
  const TteCatalogueEntry& Effect() const { return BuiltInEffects()[static_cast<std::size_t>(GetParam())]; }

  // The frame at P between a plain from-picture and a to-picture with key
  // pixels on its diagonal.
  void Compose(TSize2 Size, int P, const TteAnimationRec& Rec) {
    MakeSolid(from_, Size.W, Size.H, kFrom);
    MakeSolid(to_, Size.W, Size.H, kTo);
    for (int i = 0; i < std::min(Size.W, Size.H); i += 3) to_.SetPixels(i, i, kKey);
    auto transition = TteTransition::Create(from_, to_, Rec);
    ASSERT_TRUE(transition);
    transition->ComposeFrame(P);
    work_.Assign(transition->Work());
  }

  bool IsKeyPosition(int X, int Y) const { return X == Y && X % 3 == 0; }

  TteBitmap from_;
  TteBitmap to_;
  TteBitmap work_;
};

TEST_P(CatalogueTable, StartShowsTheFromPicture) {
  TteAnimationRec rec(nullptr);
  rec.SetEffect(std::string(Effect().Name));
  for (TSize2 size : kSizes) {
    Compose(size, 0, rec);
    int changed = 0;
    for (int y = 0; y < size.H; ++y)
      for (int x = 0; x < size.W; ++x) {
        const TteColor c = work_.Pixels(x, y);
        EXPECT_TRUE(c == kFrom || c == kTo) << Effect().Name << " " << x << "," << y;
        if (IsKeyPosition(x, y)) EXPECT_EQ(c, kFrom) << Effect().Name;
        changed += c != kFrom;
      }
    if (!kDrawAtZero.contains(std::string(Effect().Name))) EXPECT_EQ(changed, 0) << Effect().Name << " " << size.W << "x" << size.H;
  }
}

TEST_P(CatalogueTable, EndShowsTheToPicture) {
  TteAnimationRec rec(nullptr);
  rec.SetEffect(std::string(Effect().Name));
  for (TSize2 size : kSizes) {
    Compose(size, 100, rec);
    int missing = 0;
    for (int y = 0; y < size.H; ++y)
      for (int x = 0; x < size.W; ++x) {
        const TteColor c = work_.Pixels(x, y);
        if (IsKeyPosition(x, y)) {
          EXPECT_EQ(c, kFrom) << Effect().Name;
        } else {
          missing += c != kTo;
        }
      }
    if (!kPartialAtEnd.contains(std::string(Effect().Name))) EXPECT_EQ(missing, 0) << Effect().Name << " " << size.W << "x" << size.H;
  }
}

TEST_P(CatalogueTable, KeyPixelsNeverShowWhateverTheSettings) {
  TteAnimationRec rec(nullptr);
  rec.SetEffect(std::string(Effect().Name));
  const TteRotation rotations[] = {TteRotation::krNone, TteRotation::krRotate90, TteRotation::krRotate180,
                                   TteRotation::krRotate270};
  int round = 0;
  for (TteRotation rotation : rotations) {
    rec.SetRotation(rotation);
    rec.SetResolution(1 + round % 3);
    rec.SetTileCount(1 + round % 2);
    ++round;
    for (int p : {1, 37, 50, 99}) {
      Compose({23, 14}, p, rec);
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 23; ++x) EXPECT_FALSE(IsTransparentKey(work_.Pixels(x, y))) << Effect().Name << " at " << p;
      // A mask leaves the from-picture wherever the to-picture has a hole.
      if (Effect().Kind != TteProcKind::pkFade) continue;
      for (int i = 0; i < 14; i += 3) EXPECT_EQ(work_.Pixels(i, i), kFrom) << Effect().Name << " at " << p;
    }
  }
}

TEST_P(CatalogueTable, ProceduresStayInsideTheirBuffers) {
  const TteCatalogueEntry& e = Effect();
  const TSize2 sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 2}, {64, 3}, {3, 64}, {33, 31}};
  for (TSize2 size : sizes) {
    for (int p : {0, 1, 2, 33, 50, 66, 99, 100, 101, 255}) {
      if (e.Fade) RunMask(e.Fade, size.W, size.H, p);
      if (e.Slide) RunCells(e.Slide, size.W, size.H, p);
    }
  }
}

std::string EffectName(const ::testing::TestParamInfo<int>& Info) {
  std::string name(BuiltInEffects()[static_cast<std::size_t>(Info.param)].Name);
  std::erase(name, ' ');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Effects, CatalogueTable, ::testing::Range(0, 58), EffectName);

}  // namespace
}  // namespace kestrune
