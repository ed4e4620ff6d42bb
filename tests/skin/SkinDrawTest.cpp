// Golden pixels of skin objects drawn onto bitmaps: nine parts per tile
// style, keys per masked flag, state looks by class, texts, separators and
// clipping. Every part of the fixture picture is its own flat colour, so the
// pixel read back names the part that was drawn.
#include <gtest/gtest.h>

#include <vector>

#include "bitmap/TteColor.h"
#include "tests/skin/SkinFixtures.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune {
namespace {

using namespace skintest;

// One expected pixel: canvas coordinates and the 32-bit value that must be read back there.
struct TProbe {
  std::int32_t X;
  std::int32_t Y;
  std::uint32_t Pixel;
};

// Uses EXPECT rather than ASSERT, so every wrong probe is reported, each tagged with What and its
// coordinates.
void ExpectProbes(const TteBitmap& Canvas, const std::vector<TProbe>& Probes, const std::string& What) {
  for (const TProbe& p : Probes) {
    EXPECT_EQ(Canvas.Pixels(p.X, p.Y), p.Pixel) << What << " at (" << p.X << ", " << p.Y << ")";
  }
}

// Callers pass *MakeLink(...) straight into a setter, and the unique_ptr dies at the end of that
// statement. Those setters must therefore keep no reference to the link they are given.
std::unique_ptr<TteBitmapLink> MakeLink(const char* Name, const TRect& R) {
  auto link = std::make_unique<TteBitmapLink>();
  link->SetName(Name);
  link->SetRect(R);
  return link;
}

// Every test gets a fresh list holding the plain picture and a keyed copy; objects find them by
// name when ResolveBitmaps runs.
class SkinDraw : public ::testing::Test {
protected:
  void SetUp() override {
    // The plain picture is index 0 and the keyed one index 1; the resolving test expects
    // Bitmaps(1) for "keyed", so the order of these Adds matters.
    bitmaps_.Add(NinePartPicture());
    // NinePartPicture names both pictures "nine", so the keyed copy is renamed through the pointer
    // Add returns; without this, both would share one name.
    bitmaps_.Add(NinePartPicture(true))->SetName("keyed");
  }

  // A 20 x 16 bitmap object over the whole picture with margins of 4.
  template <typename T = TSeBitmapObject>
  std::unique_ptr<T> NinePartObject(const char* Picture = "nine", std::int32_t Margin = kCell) {
    // The link covers the whole 12 x 12 picture, and margins of kCell make each corner and edge
    // exactly one cell.
    auto object = MakeObject<T>("frame", Rect(0, 0, 20, 16));
    object->SetMarginLeft(Margin);
    object->SetMarginTop(Margin);
    object->SetMarginRight(Margin);
    object->SetMarginBottom(Margin);
    object->SetBitmap(*MakeLink(Picture, Rect(0, 0, 12, 12)));
    // The list is attached before ResolveBitmaps, because resolving looks up the link's name in
    // it.
    object->SetBitmaps(&bitmaps_);
    object->ResolveBitmaps();
    return object;
  }

  // Objects get only a pointer to this list through SetBitmaps.
  TteBitmapList bitmaps_;
};

// One tile style and the probes it must produce; the test applies the style to both the centre and
// the border.
struct TTileCase {
  TscTileStyle Style;
  std::vector<TProbe> Probes;
};

TEST_F(SkinDraw, NinePartsPerTileStyle) {
  // Worked tsTile case: the centre area runs from x 4 to 15 and its cell is 2 pixels kCenterA then
  // 2 kCenterB, repeated from x 4, so x 4 and 8 are A and x 6 and 11 are B. For tsStretch the
  // 4-pixel cell becomes 12 wide, so x 4-9 are A and x 10-15 are B. The background probes at x 20
  // and y 16 check that nothing is drawn past the 20 x 16 bounds.
  const TTileCase cases[] = {
      {TscTileStyle::tsTile,
       {{0, 0, kTopLeft}, {19, 0, kTopRight}, {0, 15, kBottomLeft}, {19, 15, kBottomRight}, {10, 2, kTopEdge},
        {10, 13, kBottomEdge}, {2, 8, kLeftEdge}, {17, 8, kRightEdge}, {4, 6, kCenterA}, {6, 6, kCenterB},
        {8, 6, kCenterA}, {11, 6, kCenterB}, {20, 0, kBackground}, {0, 16, kBackground}}},
      {TscTileStyle::tsStretch,
       {{0, 0, kTopLeft}, {19, 15, kBottomRight}, {10, 2, kTopEdge}, {2, 8, kLeftEdge}, {4, 6, kCenterA},
        {6, 6, kCenterA}, {9, 6, kCenterA}, {10, 6, kCenterB}, {15, 11, kCenterB}, {20, 0, kBackground}}},
      // The picture's own size centred: figure (4, 2, 16, 14), parts unscaled.
      {TscTileStyle::tsCenter,
       {{0, 0, kBackground}, {3, 2, kBackground}, {4, 2, kTopLeft}, {15, 13, kBottomRight}, {8, 6, kCenterA},
        {10, 6, kCenterB}, {11, 9, kCenterB}, {16, 13, kBackground}}},
      // The picture's width by the object's height, centred across: figure (4, 0, 16, 16).
      {TscTileStyle::tsVertCenterStretch,
       {{3, 0, kBackground}, {4, 0, kTopLeft}, {15, 15, kBottomRight}, {5, 8, kLeftEdge}, {8, 8, kCenterA},
        {10, 8, kCenterB}, {16, 8, kBackground}}},
      {TscTileStyle::tsVertCenterTile,
       {{3, 0, kBackground}, {4, 0, kTopLeft}, {15, 15, kBottomRight}, {8, 11, kCenterA}, {10, 11, kCenterB}}},
      // The object's width by the picture's height, centred: figure (0, 2, 20, 14).
      {TscTileStyle::tsHorzCenterStretch,
       {{0, 1, kBackground}, {0, 2, kTopLeft}, {19, 13, kBottomRight}, {6, 6, kCenterA}, {10, 6, kCenterB},
        {0, 14, kBackground}}},
      {TscTileStyle::tsHorzCenterTile,
       {{0, 1, kBackground}, {0, 2, kTopLeft}, {19, 13, kBottomRight}, {6, 6, kCenterB}, {8, 6, kCenterA},
        {10, 9, kCenterB}}},
  };
  for (const auto& c : cases) {
    // A fresh object and canvas per style, so nothing from the previous case carries over.
    auto object = NinePartObject();
    object->SetTileStyle(c.Style);
    // The centre and the border have separate styles; setting only one would leave the other at
    // its default.
    object->SetBorderTileStyle(c.Style);
    // The canvas is larger than the object, so the probes just outside the bounds can see any
    // spill.
    auto canvas = Canvas(24, 20);
    object->Draw(*canvas, {});
    ExpectProbes(*canvas, c.Probes, EnumName(c.Style));
  }
}

TEST_F(SkinDraw, WithoutMarginsTheWholePictureFollowsTheTileStyleUnlessThereIsNoColour) {
  // With margin 0 there are no corners or edges, so the whole 12 x 12 picture is treated as one
  // part.
  auto object = NinePartObject<TSeBitmapObject>("nine", 0);
  object->SetTileStyle(TscTileStyle::tsStretch);
  auto canvas = Canvas(24, 20);
  object->Draw(*canvas, {});
  // 12 x 12 stretched to 20 x 16: each cell about 6.7 x 5.3 pixels.
  ExpectProbes(*canvas, {{0, 0, kTopLeft}, {19, 15, kBottomRight}, {9, 8, kCenterA}, {10, 8, kCenterB},
                         {20, 0, kBackground}},
               "stretched whole");
  // Under clNone the expectation is that nothing is drawn at all, bitmap included.
  object->SetColor(clNone);
  // A new canvas is needed; the earlier drawing would otherwise still be there and hide whether
  // anything was drawn.
  canvas = Canvas(24, 20);
  object->Draw(*canvas, {});
  ExpectProbes(*canvas, {{0, 0, kBackground}, {10, 8, kBackground}}, "no colour");
}

TEST_F(SkinDraw, KeysAreHonouredAsTheLinksMaskedFlagsSay) {
  auto object = NinePartObject("keyed");
  // These asserts show that resolving flagged only the corner, since the key pixel is at (0, 0),
  // so the draws below test that one flag.
  ASSERT_TRUE(object->Bitmap().MaskedCorner());
  ASSERT_FALSE(object->Bitmap().MaskedCenter());
  ASSERT_FALSE(object->Bitmap().MaskedBorder());
  auto canvas = Canvas(24, 20);
  object->Draw(*canvas, {});
  // The key pixel is skipped and stays background, while its neighbour in the same corner cell is
  // drawn.
  ExpectProbes(*canvas, {{0, 0, kBackground}, {1, 0, kTopLeft}}, "masked corner");

  TteBitmapLink unmasked;
  // A copy of the resolved link with only the corner flag cleared; the key pixel's own colour must
  // then show.
  unmasked.Assign(object->Bitmap());
  unmasked.SetMaskedCorner(false);
  object->SetBitmap(unmasked);
  canvas = Canvas(24, 20);
  object->Draw(*canvas, {});
  ExpectProbes(*canvas, {{0, 0, kTransparentKey}, {1, 0, kTopLeft}}, "corner drawn with its key");

  // A box honours its top-left corner's key by its own Masked.
  auto box = MakeObject<TSeBitmapBoxObject>("box", Rect(0, 0, 20, 16));
  box->SetMarginLeft(kCell);
  box->SetMarginTop(kCell);
  box->SetMarginRight(kCell);
  box->SetMarginBottom(kCell);
  box->SetBitmap(*MakeLink("keyed", Rect(0, 0, 12, 12)));
  box->SetBitmaps(&bitmaps_);
  box->ResolveBitmaps();
  // The same box is drawn with both values, each on a new canvas; the far corner is checked to be
  // drawn either way.
  for (bool masked : {true, false}) {
    box->SetMasked(masked);
    canvas = Canvas(24, 20);
    box->Draw(*canvas, {});
    ExpectProbes(*canvas, {{0, 0, masked ? kBackground : kTransparentKey}, {19, 15, kBottomRight}},
                 masked ? "box masked" : "box not masked");
  }
}

// Each state's bitmap is one cell of the picture.
const TRect kNormalCell = Bounds(0, 0, kCell, kCell);          // kTopLeft
const TRect kHotCell = Bounds(kCell, 0, kCell, kCell);         // kTopEdge
const TRect kPressedCell = Bounds(2 * kCell, 0, kCell, kCell);  // kTopRight
const TRect kFocusedCell = Bounds(0, kCell, kCell, kCell);      // kLeftEdge
// None of these is the centre cell, whose halves differ, so each look is one flat colour at the
// probe.
const TRect kDisabledCell = Bounds(2 * kCell, kCell, kCell, kCell);  // kRightEdge

// Make builds a fresh object for each case, Prepare puts it into the state under test, and Pixel
// is what must appear at (3, 3).
struct TLookCase {
  const char* What;
  std::function<std::unique_ptr<TSeSkinObject>()> Make;
  std::function<void(TSeSkinObject&)> Prepare;
  std::uint32_t Pixel;
};

TEST_F(SkinDraw, StateLooksByClass) {
  // Every object is 8 x 8 on a 10 x 10 canvas, so the probe at (8, 8) checks that nothing spills
  // outside.
  auto button = [] {
    auto b = MakeObject<TSeButtonObject>("b", Rect(0, 0, 8, 8));
    b->SetBitmap(*MakeLink("nine", kNormalCell));
    b->SetBitmapHot(*MakeLink("nine", kHotCell));
    b->SetBitmapPressed(*MakeLink("nine", kPressedCell));
    b->SetBitmapFocused(*MakeLink("nine", kFocusedCell));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto boxButton = [] {
    auto b = MakeObject<TSeButtonBitmapBoxObject>("b", Rect(0, 0, 8, 8));
    b->SetTileStyle(TscTileStyle::tsStretch);
    b->SetBitmap(*MakeLink("nine", kNormalCell));
    b->SetHotBitmap(*MakeLink("nine", kHotCell));
    b->SetPressedBitmap(*MakeLink("nine", kPressedCell));
    b->SetDisabledBitmap(*MakeLink("nine", kDisabledCell));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto activeBitmap = [] {
    auto b = MakeObject<TSeActiveBitmap>("b", Rect(0, 0, 8, 8));
    b->SetBitmap(*MakeLink("nine", kNormalCell));
    b->SetActiveBitmap(*MakeLink("nine", kHotCell));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto systemButton = [] {
    auto b = MakeObject<TSeSystemButton>("b", Rect(0, 0, 8, 8));
    b->SetAction(TSeAction::sbaClose);
    b->SetBitmap(*MakeLink("nine", kNormalCell));
    b->SetActiveBitmap(*MakeLink("nine", kFocusedCell));
    b->SetBitmapHot(*MakeLink("nine", kHotCell));
    b->SetBitmapPressed(*MakeLink("nine", kPressedCell));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto skinButton = [] {
    auto b = MakeObject<TSeSysButtonSkinObject>("b", Rect(0, 0, 8, 8));
    b->SetAction(TSeAction::sbaMinimize);
    b->SetTileStyle(TscTileStyle::tsStretch);
    b->SetBitmap(*MakeLink("nine", kNormalCell));
    b->SetBitmapHover(*MakeLink("nine", kHotCell));
    b->SetBitmapDown(*MakeLink("nine", kPressedCell));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto formBitmap = [] {
    auto b = MakeObject<TSeFormBitmapSkinObject>("b", Rect(0, 0, 8, 8));
    b->SetBitmap(*MakeLink("nine", kNormalCell));
    b->SetInactiveBitmap(*MakeLink("nine", kDisabledCell));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto activeBox = [] {
    auto b = MakeObject<TSeActiveBitmapBoxObject>("b", Rect(0, 0, 8, 8));
    b->SetBitmap(*MakeLink("nine", kNormalCell));
    b->SetFocusedBitmap(*MakeLink("nine", kFocusedCell));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto colorButton = [] {
    auto b = MakeObject<TSeColorButtonObject>("b", Rect(0, 0, 8, 8));
    b->SetColor(AsColor(kTopLeft));
    b->SetHotColor(AsColor(kTopEdge));
    b->SetPressedColor(AsColor(kTopRight));
    b->SetFocusedColor(AsColor(kLeftEdge));
    b->SetDisabledColor(AsColor(kRightEdge));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto activeObject = [] {
    auto b = MakeObject<TSeActiveObject>("b", Rect(0, 0, 8, 8));
    b->SetColor(AsColor(kTopLeft));
    b->SetActiveColor(AsColor(kTopEdge));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  auto activeSkin = [] {
    auto b = MakeObject<TSeActiveSkinObject>("b", Rect(0, 0, 8, 8));
    b->SetColor(AsColor(kTopLeft));
    b->SetActiveColor(AsColor(kTopEdge));
    return std::unique_ptr<TSeSkinObject>(std::move(b));
  };
  // Returns a preparer that sets the state value passed in (0 or one of the kSeState constants).
  auto state = [](TSeState s) { return [s](TSeSkinObject& o) { o.SetState(s); }; };
  // Active is set on any object, but the press only on the two caption-button classes.
  // dynamic_cast yields null for every other class, so the press is ignored there.
  auto press = [](TSeButtonPress p, bool active) {
    return [p, active](TSeSkinObject& o) {
      o.SetActive(active);
      if (auto* b = dynamic_cast<TSeSystemButton*>(&o)) b->SetPress(p);
      if (auto* b = dynamic_cast<TSeSysButtonSkinObject*>(&o)) b->SetPress(p);
    };
  };
  // Cases marked "none set" expect the fallback to the normal look. Inactive caption buttons
  // expect the normal look whatever the press. The pressed active object expects its active
  // colour, and the focused active skin object expects its active colour too.
  const TLookCase cases[] = {
      {"button normal", button, state(0), kTopLeft},
      {"button hot", button, state(kSeStateHot), kTopEdge},
      {"button pressed", button, state(kSeStatePressed), kTopRight},
      {"button focused", button, state(kSeStateFocused), kLeftEdge},
      {"button disabled, none set", button, state(kSeStateDisabled), kTopLeft},
      {"box button hot", boxButton, state(kSeStateHot), kTopEdge},
      {"box button pressed", boxButton, state(kSeStatePressed), kTopRight},
      {"box button disabled", boxButton, state(kSeStateDisabled), kRightEdge},
      {"box button focused, none set", boxButton, state(kSeStateFocused), kTopLeft},
      {"active bitmap inactive", activeBitmap, state(0), kTopLeft},
      {"active bitmap active", activeBitmap, press(0, true), kTopEdge},
      {"active bitmap hot", activeBitmap, state(kSeStateHot), kTopEdge},
      {"active bitmap disabled", activeBitmap, state(kSeStateDisabled), kTopLeft},
      {"caption button inactive", systemButton, press(kSePressHot, false), kTopLeft},
      {"caption button active", systemButton, press(kSePressNormal, true), kLeftEdge},
      {"caption button hot", systemButton, press(kSePressHot, true), kTopEdge},
      {"caption button pressed", systemButton, press(kSePressDown, true), kTopRight},
      {"skin caption button", skinButton, press(kSePressNormal, false), kTopLeft},
      {"skin caption button hover", skinButton, press(kSePressHot, false), kTopEdge},
      {"skin caption button down", skinButton, press(kSePressDown, false), kTopRight},
      {"form bitmap inactive", formBitmap, press(0, false), kRightEdge},
      {"form bitmap active", formBitmap, press(0, true), kTopLeft},
      {"active box normal", activeBox, state(0), kTopLeft},
      {"active box hot", activeBox, state(kSeStateHot), kLeftEdge},
      {"active box pressed", activeBox, state(kSeStatePressed), kTopLeft},
      {"colour button normal", colorButton, state(0), kTopLeft},
      {"colour button hot", colorButton, state(kSeStateHot), kTopEdge},
      {"colour button pressed", colorButton, state(kSeStatePressed), kTopRight},
      {"colour button focused", colorButton, state(kSeStateFocused), kLeftEdge},
      {"colour button disabled", colorButton, state(kSeStateDisabled), kRightEdge},
      {"active object active", activeObject, press(0, true), kTopEdge},
      {"active object pressed", activeObject, state(kSeStatePressed), kTopEdge},
      {"active object normal", activeObject, state(0), kTopLeft},
      {"active skin object focused", activeSkin, state(kSeStateFocused), kTopEdge},
      {"active skin object pressed", activeSkin, state(kSeStatePressed), kTopLeft},
      {"active skin object active", activeSkin, press(0, true), kTopLeft},
  };
  for (const auto& c : cases) {
    auto object = c.Make();
    object->SetBitmaps(&bitmaps_);
    // The bitmaps are resolved before Prepare runs, so the state change only chooses among links
    // that already point at pictures.
    object->ResolveBitmaps();
    c.Prepare(*object);
    auto canvas = Canvas(10, 10);
    object->Draw(*canvas, {});
    ExpectProbes(*canvas, {{3, 3, c.Pixel}, {8, 8, kBackground}}, c.What);
  }
}

TEST_F(SkinDraw, CaptionButtonChildrenTakeThePressStateWhileDrawn) {
  auto button = MakeObject<TSeSystemButton>("close", Rect(0, 0, 8, 8));
  button->SetAction(TSeAction::sbaClose);
  // The glyph is owned by the button; the returned reference stays valid as long as the button
  // does.
  auto& glyph = AddObject<TSeColorButtonObject>(*button, "glyph", Rect(2, 2, 6, 6));
  glyph.SetColor(AsColor(kTopLeft));
  glyph.SetHotColor(AsColor(kTopEdge));
  glyph.SetPressedColor(AsColor(kTopRight));
  glyph.SetDisabledColor(AsColor(kRightEdge));
  // An inactive button is expected to draw its glyph in the disabled colour, even when the press
  // is normal.
  struct {
    bool Active;
    TSeButtonPress Press;
    std::uint32_t Pixel;
  } cases[] = {{true, kSePressNormal, kTopLeft}, {true, kSePressHot, kTopEdge}, {true, kSePressDown, kTopRight},
               {false, kSePressNormal, kRightEdge}};
  for (const auto& c : cases) {
    button->SetActive(c.Active);
    button->SetPress(c.Press);
    auto canvas = Canvas(10, 10);
    button->Draw(*canvas, {});
    EXPECT_EQ(canvas->Pixels(3, 3), c.Pixel) << c.Active << " " << int{c.Press};
    // After each draw the glyph's own state is normal again, so the press state applies only while
    // the button is drawing.
    EXPECT_EQ(glyph.State(), kSeStateNormal);
  }
  // The system-menu button leaves the window icon to the theme.
  button->SetAction(TSeAction::sbaSysMenu);
  auto canvas = Canvas(10, 10);
  button->Draw(*canvas, {});
  EXPECT_EQ(canvas->Pixels(3, 3), kBackground);
}

TEST_F(SkinDraw, TextsAreAlignedShadowedSeparatedAndTitlesShortened) {
  constexpr std::uint32_t kFill = 0xFF204060;
  constexpr std::uint32_t kInk = 0xFFE0C000;
  // The label is 40 x 20 and "ab" is 10 x 10 with characters 5 wide. The centred x is (40 - 10) /
  // 2 = 15 and the right x is 30. The middle y is (20 - 10) / 2 = 5 and the bottom y is 10.
  auto object = MakeObject("label", Rect(0, 0, 40, 20));
  object->SetColor(AsColor(kFill));
  object->Font().SetColor(AsColor(kInk));
  object->Font().SetHeight(-10);  // characters 5 wide, 10 high
  object->SetText(u"ab");
  struct {
    TSeTextAlign Align;
    TPoint TopLeft;  // of the first character
  } aligns[] = {{TSeTextAlign::taTopLeft, {0, 0}},     {TSeTextAlign::taTopCenter, {15, 0}},
                {TSeTextAlign::taTopRight, {30, 0}},   {TSeTextAlign::taLeft, {0, 5}},
                {TSeTextAlign::taCenter, {15, 5}},     {TSeTextAlign::taRight, {30, 5}},
                {TSeTextAlign::taBottomLeft, {0, 10}}, {TSeTextAlign::taBottomCenter, {15, 10}},
                {TSeTextAlign::taBottomRight, {30, 10}}};
  for (const auto& a : aligns) {
    object->SetTextAlign(a.Align);
    auto canvas = Canvas(40, 20);
    object->Draw(*canvas, {});
    const std::int32_t x = a.TopLeft.X;
    const std::int32_t y = a.TopLeft.Y;
    // The probes expect each 5-wide character to ink columns 0-3 and leave column 4 as fill, so x
    // + 4 is the gap and x + 5 starts "b".
    ExpectProbes(*canvas,
                 {{x, y, kInk}, {x + 3, y + 9, kInk}, {x + 4, y, kFill}, {x + 5, y, kInk}, {x + 9, y, kFill}},
                 EnumName(a.Align));
    // The pixel just left of the text must be fill, which pins the start exactly; this is skipped
    // when x is 0.
    if (x > 0) {
      EXPECT_EQ(canvas->Pixels(x - 1, y), kFill) << EnumName(a.Align);
    }
  }

  // Text margins move the rectangle; the shadow lies one pixel right and down.
  object->SetTextAlign(TSeTextAlign::taTopLeft);
  object->SetTextMarginLeft(6);
  object->SetTextMarginTop(2);
  object->SetTextEffect(TSeTextEffect::teShadow);
  auto canvas = Canvas(40, 20);
  object->Draw(*canvas, {});
  // The margins put "a" at (6, 2). Its last ink pixel is (9, 11), and (10, 12) is that pixel's
  // grey shadow, landing in the gap column.
  ExpectProbes(*canvas, {{6, 2, kInk}, {10, 12, 0xFF808080}, {9, 11, kInk}, {5, 2, kFill}}, "shadow");

  // "-" is a separator line across the middle, 3 pixels in from each side.
  object->SetText(u"-");
  canvas = Canvas(40, 20);
  object->Draw(*canvas, {});
  // Worked: 40 wide less 3 on each side gives x 3 to 36, on row 10 of 20. The pixels just beyond
  // each end, and the row above, stay fill.
  ExpectProbes(*canvas, {{3, 10, kInk}, {36, 10, kInk}, {2, 10, kFill}, {37, 10, kFill}, {3, 9, kFill}},
               "separator");

  // A title is shortened with an ellipsis to its width (20: "a" and "...").
  auto title = MakeObject("title", Rect(0, 0, 20, 10));
  title->SetColor(AsColor(kFill));
  title->Font().SetColor(AsColor(kInk));
  title->Font().SetHeight(-10);
  title->SetText(u"a bcdefgh");
  canvas = Canvas(20, 10);
  title->Draw(*canvas, {});
  EXPECT_EQ(canvas->Pixels(6, 5), kFill) << "a plain object clips, leaving the blank";
  title->SetKind(TSeKind::skTitle);
  // Drawn again on the same canvas: the blank had left fill there, so ink at the probe can only
  // come from this draw.
  title->Draw(*canvas, {});
  EXPECT_EQ(canvas->Pixels(6, 5), kInk) << "a title writes a dot where the blank was";
}

TEST_F(SkinDraw, ParentsWithChildrenFillOnlyWithDrawIfOwnerAndClipsAreKept) {
  auto parent = MakeObject("parent", Rect(0, 0, 20, 20));
  parent->SetColor(AsColor(kTopLeft));
  auto& child = AddObject(*parent, "child", Rect(5, 5, 15, 15));
  child.SetColor(AsColor(kCenterA));
  auto& hidden = AddObject(*parent, "hidden", Rect(0, 0, 20, 20));
  hidden.SetColor(AsColor(kCenterB));
  hidden.SetVisible(false);
  auto& maskOnly = AddObject(*parent, "maskOnly", Rect(0, 0, 4, 4));
  maskOnly.SetKind(TSeKind::skMaskOnly);
  maskOnly.SetColor(AsColor(kCenterB));
  auto canvas = Canvas(20, 20);
  // (0, 0) staying background shows that three things were not drawn: the parent's fill, the
  // invisible child covering everything, and the mask-only child in the top-left corner.
  parent->Draw(*canvas, {});
  ExpectProbes(*canvas, {{0, 0, kBackground}, {10, 10, kCenterA}}, "children only");
  parent->SetDrawIfOwner(true);
  // Same canvas: the parent now fills, and the child still shows on top, so the children are drawn
  // after the owner.
  parent->Draw(*canvas, {});
  ExpectProbes(*canvas, {{0, 0, kTopLeft}, {10, 10, kCenterA}}, "owner drawn too");
  canvas = Canvas(20, 20);
  // The clip's right and bottom are exclusive: x 11 is drawn and x 12 is left as background.
  parent->Draw(*canvas, Rect(8, 8, 12, 12));
  ExpectProbes(*canvas, {{7, 10, kBackground}, {8, 8, kCenterA}, {11, 11, kCenterA}, {12, 11, kBackground}},
               "clipped");
  // Objects far outside the canvas and huge ones draw nothing outside it.
  auto huge = NinePartObject();
  // Width and height of this rectangle exceed the int32 range, so this checks that drawing such
  // bounds still touches only the canvas.
  huge->SetBounds(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
  canvas = Canvas(20, 20);
  huge->Draw(*canvas, {});
  // Tiles of 4 counted from INT32_MIN + 4: x 10 is 2 into a tile, the right half.
  EXPECT_EQ(canvas->Pixels(10, 10), kCenterB) << "centre tiled from far away";
  EXPECT_EQ(canvas->Pixels(8, 10), kCenterA) << "centre tiled from far away";
}

TEST(SkinShifts, ColoursAndFontColoursShiftAndNoColourStays) {
  auto object = MakeObject<TSeColorButtonObject>("b", Rect(0, 0, 1, 1));
  // These are TColor values, not the canvas pixels used elsewhere.
  object->SetColor(0x00336699);
  object->SetHotColor(clNone);
  object->SetPressedColor(0x000000FF);
  object->Font().SetColor(0x0080FF00);
  object->HotFont();
  auto& child = AddObject(*object, "c", Rect(0, 0, 1, 1));
  child.SetColor(0x00FF0000);
  // The expected value is built with the same conversions at alpha 255, so only ChangeHue's
  // application is under test.
  auto shifted = [](TColor c, int d) { return TeColorToColor(ChangeHueOf(ColorToTeColor(c, 255), d)); };
  object->ChangeHue(30);
  EXPECT_EQ(object->Color(), shifted(0x00336699, 30));
  // clNone is expected to stay clNone rather than shift.
  EXPECT_EQ(object->HotColor(), clNone);
  EXPECT_EQ(object->PressedColor(), shifted(0x000000FF, 30));
  EXPECT_EQ(object->Font().Color(), shifted(0x0080FF00, 30));
  // The child changes too, so ChangeHue reaches the children.
  EXPECT_EQ(child.Color(), shifted(0x00FF0000, 30));
  // Guards against a shift of 30 leaving this colour unchanged, which would make the equality
  // above prove nothing.
  EXPECT_NE(child.Color(), 0x00FF0000u);
  object->ChangeBrightness(-40);
  // Brightness is applied on top of the hue-shifted colour, so the expectation starts from that
  // colour.
  EXPECT_EQ(child.Color(), TeColorToColor(ChangeBrightnessOf(ColorToTeColor(shifted(0x00FF0000, 30), 255), -40)));
}

TEST_F(SkinDraw, ResolvingTakesTheListsBitmapsKeepsUnknownNamesAndComputesMasks) {
  auto parent = MakeObject("p", Rect(0, 0, 12, 12));
  auto& framed = AddObject<TSeBitmapObject>(*parent, "framed", Rect(0, 0, 12, 12));
  framed.SetMarginLeft(kCell);
  framed.SetMarginTop(kCell);
  framed.SetMarginRight(kCell);
  framed.SetMarginBottom(kCell);
  // The name is upper case, yet it is expected to resolve to the picture named "keyed".
  framed.SetBitmap(*MakeLink("KEYED", Rect(0, 0, 12, 12)));
  auto& plain = AddObject<TSeBitmapSkinObject>(*parent, "plain", Rect(0, 0, 12, 12));
  plain.SetBitmap(*MakeLink("keyed", Rect(0, 0, 12, 12)));
  auto& lost = AddObject<TSeBitmapSkinObject>(*parent, "lost", Rect(0, 0, 12, 12));
  lost.SetBitmap(*MakeLink("missing", Rect(1, 2, 3, 4)));
  parent->SetBitmaps(&bitmaps_);
  parent->ResolveBitmaps();
  EXPECT_EQ(framed.Bitmap().Bitmap(), bitmaps_.Bitmaps(1));
  EXPECT_TRUE(framed.Bitmap().MaskedCorner());
  EXPECT_FALSE(framed.Bitmap().MaskedCenter());
  // Without margins every see-through pixel counts as centre.
  EXPECT_TRUE(plain.Bitmap().MaskedCenter());
  EXPECT_FALSE(plain.Bitmap().MaskedCorner());
  // An unknown name leaves no bitmap, but the link keeps its name and rectangle unchanged.
  EXPECT_EQ(lost.Bitmap().Bitmap(), nullptr);
  EXPECT_EQ(lost.Bitmap().Name(), "missing");
  EXPECT_EQ(lost.Bitmap().Rect(), Rect(1, 2, 3, 4));
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

TEST(SkinLinkPlaceHolder, DrawsOnlyInTheDesignStateAsAFramedWhiteBox) {
  auto link = skintest::MakeObject<TSeLinkSkinObject>("link", Rect(0, 0, 40, 20));
  link->SetLinkControl("Edit1");
  auto canvas = skintest::Canvas(40, 20);
  // In the normal state nothing is drawn.
  link->Draw(*canvas, {});
  EXPECT_EQ(canvas->Pixels(0, 0), skintest::kBackground);
  link->SetState(kSeStateDesign);
  link->Draw(*canvas, {});
  // In the design state the corners are black and the pixel just inside is white, which gives a
  // one-pixel black frame around a white box.
  EXPECT_EQ(canvas->Pixels(0, 0), 0xFF000000u);
  EXPECT_EQ(canvas->Pixels(39, 19), 0xFF000000u);
  EXPECT_EQ(canvas->Pixels(1, 1), 0xFFFFFFFFu);
  // "Edit1" centred in black: 5 characters of the fixed painter's default font.
  EXPECT_EQ(canvas->Pixels(20, 10), 0xFF000000u);
}

TEST(SkinFonts, NewValuesSizesAndThemeFonts) {
  TSeSkinObject object(nullptr);
  EXPECT_EQ(object.Font().Name(), "Tahoma");
  EXPECT_EQ(object.Font().Size(), 8);
  TSeActiveObject active(nullptr);
  EXPECT_EQ(active.ActiveFont().Name(), "MS Sans Serif");
  EXPECT_EQ(active.ActiveFont().Height(), -11);
  EXPECT_EQ(active.ActiveFont().Charset(), kDefaultCharset);
  struct {
    std::int32_t Height;
    std::int32_t Points;
  } sizes[] = {{-11, 8}, {-13, 10}, {-16, 12}, {16, 12}, {0, 0}, {INT32_MIN, 1610612736}};
  for (const auto& s : sizes) {
    TSeFont font;
    font.SetHeight(s.Height);
    EXPECT_EQ(font.Size(), s.Points) << s.Height;
  }
  TSeFont font;
  font.SetSize(10);
  // The reverse also rounds: 10 * 96 / 72 = 13.3, giving -13.
  EXPECT_EQ(font.Height(), -13);
  font.SetName("Verdana");
  font.SetStyle({TFontStyle::fsBold});
  font.SetColor(clRed);
  TteFont themeFont;
  font.AssignToThemeFont(themeFont);
  EXPECT_EQ(themeFont.Name(), "Verdana");
  EXPECT_EQ(themeFont.Size(), 10);
  EXPECT_EQ(themeFont.Color(), clRed);
  TSeFont back;
  back.Assign(themeFont);
  // The round trip through the theme font must reproduce name, size, style and colour exactly.
  EXPECT_EQ(back, font);
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

TEST(SkinCanvasTiles, SmallTilesKeepTheirPatternAndPhaseAndTheClip) {
  // A 3 x 2 tile of six colours inside a larger picture.
  TteBitmap picture;
  picture.SetSize(8, 8);
  picture.Fill(0xFF000000);
  // Each of the six tile positions gets a distinct colour, so both a wrong pattern and a wrong
  // phase show up.
  auto colour = [](int x, int y) { return static_cast<TteColor>(0xFF000000u | ((x + 1) * 40) << 16 | ((y + 1) * 90) << 8); };
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) picture.SetPixels(2 + x, 5 + y, colour(x, y));
  }
  struct {
    TRect Dst;
    TRect Clip;
  } cases[] = {{Rect(5, 7, 95, 58), {}}, {Rect(-13, -4, 70, 61), Rect(10, 10, 40, 30)},
               {Rect(1, 1, 3, 2), {}}};
  for (const auto& c : cases) {
    auto canvas = skintest::Canvas(100, 60);
    TSeCanvas target(*canvas, c.Clip);
    // The source is the 3 x 2 block at (2, 5); the rectangle's right and bottom are exclusive.
    target.Tile(c.Dst, picture, Rect(2, 5, 5, 7), TDrawMode::Copy);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 100; ++x) {
        const bool inDst = c.Dst.Contains({x, y}) && (c.Clip.IsEmpty() || c.Clip.Contains({x, y}));
        // The phase is counted from the destination's top-left, not the canvas origin, and an
        // empty clip means no clipping.
        const TteColor expected = inDst ? colour((x - c.Dst.Left) % 3, (y - c.Dst.Top) % 2) : skintest::kBackground;
        // ASSERT stops at the first wrong pixel instead of reporting thousands.
        ASSERT_EQ(canvas->Pixels(x, y), expected) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace kestrune
