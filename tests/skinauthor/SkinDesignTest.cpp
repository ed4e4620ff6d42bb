// The skin generator's promises, checked on the committed sources: every
// object and child the skin-file theme asks for, every object class, tile
// style and text effect in Dusk, a caption button for every action with hot
// and pressed looks, distinct state looks, the key colour only in holes,
// rounded keyed corners, and Pebble's rounded region.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "SkinExpectations.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "tests/skinauthor/SkinAuthorFixtures.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune::skinauthor {
namespace {

// Visits the object before its children, depth first, so a visitor sees every object in the tree
// exactly once.
void Walk(TSeSkinObject& Object, const std::function<void(TSeSkinObject&)>& Visit) {
  Visit(Object);
  for (std::int32_t i = 0; i < Object.ChildCount(); ++i) Walk(*Object.Children(i), Visit);
}

void WalkSkin(const TSeSkinSource& Source, const std::function<void(TSeSkinObject&)>& Visit) {
  for (std::int32_t i = 0; i < Source.ObjectCount(); ++i) Walk(*Source.Objects(i), Visit);
}

// Every enumeration value the objects' properties of that name hold.
std::set<std::string> EnumValues(const TSeSkinSource& Source, const std::set<std::string>& PropertyNames) {
  // Each enumeration property's 64-bit value is turned into its name through the property's
  // enumeration info.
  std::set<std::string> values;
  WalkSkin(Source, [&](TSeSkinObject& object) {
    for (const TPropertyInfo& p : object.ClassInfo().Properties()) {
      if (p.Kind() == TPropertyKind::pkEnumeration && PropertyNames.contains(p.Name())) {
        values.insert(p.Enumeration()->Name(std::get<std::int64_t>(p.GetValue(object))));
      }
    }
  });
  return values;
}

// The bitmap links an object has set, by property name.
std::map<std::string, const TteBitmapLink*> SetLinks(TSeSkinObject& Object) {
  // Only object properties whose value is a bitmap link with a bitmap are kept; keys are property
  // names, so the map iterates in name order.
  std::map<std::string, const TteBitmapLink*> links;
  for (const TPropertyInfo& p : Object.ClassInfo().Properties()) {
    if (p.Kind() != TPropertyKind::pkObject) continue;
    const TPropertyValue value = p.GetValue(Object);
    // std::get throws bad_variant_access if an object property's value does not hold a TObject
    // pointer.
    const auto* link = dynamic_cast<const TteBitmapLink*>(std::get<TObject*>(value));
    if (link != nullptr && link->Bitmap() != nullptr) links[p.Name()] = link;
  }
  return links;
}

// Two links show the same picture when their rectangles have equal size and every row's pixels
// match byte for byte; their positions may differ.
bool SamePicture(const TteBitmapLink& A, const TteBitmapLink& B) {
  const TRect a = A.Rect(), b = B.Rect();
  // Pictures of different sizes never count as the same, so the row loop can use a's width and
  // height for both.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (std::int32_t y = 0; y < a.Height(); ++y) {
    if (std::memcmp(A.Bitmap()->PixelPtr(a.Left, a.Top + y), B.Bitmap()->PixelPtr(b.Left, b.Top + y),
                    sizeof(TteColor) * static_cast<std::size_t>(a.Width())) != 0) {
      return false;
    }
  }
  return true;
}

// Only an exact match with the key colour counts as a hole.
bool IsHole(TteColor Pixel) { return Pixel == kTransparentKey; }

TEST(SkinDesign, DuskHasEveryObjectAndChildTheThemeAsksFor) {
  const auto dusk = LoadReference("Dusk");
  // MissingSkinObjects must return an empty list; a non-empty one prints the missing names in the
  // failure.
  EXPECT_EQ(themetool::MissingSkinObjects(*dusk), std::vector<std::string>{});
  TSeSkinObject* custom = dusk->FindObject("CustomColors");
  ASSERT_NE(custom, nullptr);
  EXPECT_GT(custom->ChildCount(), 0);
  ASSERT_NE(dusk->FindObject("Picture"), nullptr);
  EXPECT_NE(dusk->FindObject("Picture")->FindChild("Bounds"), nullptr);
}

TEST(SkinDesign, DuskUsesEveryClassTileStyleAndTextEffect) {
  const auto dusk = LoadReference("Dusk");
  std::set<std::string> classes;
  WalkSkin(*dusk, [&](TSeSkinObject& object) { classes.insert(std::string(object.ClassName())); });
  // Every registered skin object class has to appear at least once among Dusk's objects and
  // children.
  for (TClass cls : SkinObjectClasses()) EXPECT_TRUE(classes.contains(std::string(cls->ClassName()))) << cls->ClassName();
  const std::set<std::string> tiles = EnumValues(*dusk, {"TileStyle", "BorderTileStyle"});
  // Each tile style name must be used by some TileStyle or BorderTileStyle property.
  for (int i = 0; i < EnumTypeInfo(TscTileStyle{}).Count(); ++i) {
    EXPECT_TRUE(tiles.contains(EnumTypeInfo(TscTileStyle{}).Name(i))) << EnumTypeInfo(TscTileStyle{}).Name(i);
  }
  const std::set<std::string> effects = EnumValues(*dusk, {"TextEffect"});
  // An exact set: Dusk uses no text effect other than these two.
  EXPECT_EQ(effects, (std::set<std::string>{"teNone", "teShadow"}));
}

TEST(SkinDesign, DuskFrameHasATextTitleAndEveryCaptionButtonWithHotAndPressedLooks) {
  const auto dusk = LoadReference("Dusk");
  TSeSkinObject* form = dusk->FindObject("Form");
  ASSERT_NE(form, nullptr);
  TSeSkinObject* title = form->FindKind(TSeKind::skTitle);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Align(), TSeAlign::saText);
  using enum TSeAction;
  // Each caption action needs a button with hot, pressed and active pictures, all three pairwise
  // different.
  for (TSeAction action : {sbaClose, sbaHelp, sbaMinimize, sbaMaximize, sbaRestore, sbaRollUp, sbaRollDown, sbaTray}) {
    SCOPED_TRACE(EnumTypeInfo(action).Name(static_cast<int>(action)));
    auto* button = dynamic_cast<TSeSystemButton*>(form->FindAction(action));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->BitmapHot().Bitmap(), nullptr);
    ASSERT_NE(button->BitmapPressed().Bitmap(), nullptr);
    ASSERT_NE(button->ActiveBitmap().Bitmap(), nullptr);
    EXPECT_FALSE(SamePicture(button->BitmapHot(), button->ActiveBitmap()));
    EXPECT_FALSE(SamePicture(button->BitmapPressed(), button->ActiveBitmap()));
    EXPECT_FALSE(SamePicture(button->BitmapPressed(), button->BitmapHot()));
  }
  // The system menu and the tool window's close only need to exist; they are not checked for
  // looks.
  EXPECT_NE(form->FindAction(sbaSysMenu), nullptr);
  EXPECT_NE(dusk->FindObject("ToolWindow")->FindAction(sbaClose), nullptr);
}

// Every look an object offers for its states differs from its other looks.
TEST(SkinDesign, StateLooksAreDistinct) {
  for (const std::string& skin : SkinNames()) {
    const auto source = LoadReference(skin);
    int checked = 0;
    WalkSkin(*source, [&](TSeSkinObject& object) {
      const auto links = SetLinks(object);
      // Compares every unordered pair of set links once; for n links that is n(n-1)/2 comparisons.
      for (auto a = links.begin(); a != links.end(); ++a) {
        for (auto b = std::next(a); b != links.end(); ++b) {
          ++checked;
          EXPECT_FALSE(SamePicture(*a->second, *b->second))
              << skin << " " << object.Name() << ": " << a->first << " looks like " << b->first;
        }
      }
    });
    // Requires at least one compared pair, so a skin with no links cannot pass without checking
    // anything.
    EXPECT_GT(checked, 0) << skin;
  }
}

// Keying on reading finds nothing to change: the only key pixels are holes,
// and no colour lies near enough to magenta or the key to be keyed.
TEST(SkinDesign, KeyColourOnlyInHoles) {
  for (const std::string& skin : SkinNames()) {
    const auto source = LoadReference(skin);
    for (std::int32_t i = 0; i < source->Bitmaps().Count(); ++i) {
      const TteBitmap& image = *source->Bitmaps().Bitmaps(i);
      TteBitmap keyed;
      // Keying runs on a copy; if the copy's pixels still equal the original's, keying found
      // nothing to change.
      keyed.Assign(image);
      keyed.CheckingTransparent(TeColor(255, 0, 255));
      keyed.CheckingTransparent(kTransparentKey);
      const std::size_t count = static_cast<std::size_t>(image.Width()) * image.Height();
      EXPECT_EQ(std::memcmp(keyed.Bits(), image.Bits(), count * sizeof(TteColor)), 0) << skin << " " << image.Name();
      // Each image must also be marked transparent and not alpha blended.
      EXPECT_TRUE(image.Transparent()) << skin << " " << image.Name();
      EXPECT_FALSE(image.AlphaBlend()) << skin << " " << image.Name();
    }
  }
}

// Dusk's caption and bottom border cut their outer corners with holes, so the
// frame's region is rounded; Pebble rounds its frame with a round mask.
TEST(SkinDesign, FramesHaveRoundedCorners) {
  const auto dusk = LoadReference("Dusk");
  auto* caption = dynamic_cast<TSeBitmapObject*>(dusk->FindObject("Form")->FindKind(TSeKind::skCaption));
  ASSERT_NE(caption, nullptr);
  // Both the normal and active caption pictures must have holes at the top-left and top-right
  // corners and none at the top middle.
  for (const TteBitmapLink* link : {&caption->Bitmap(), &static_cast<TSeActiveBitmap*>(caption)->ActiveBitmap()}) {
    const TRect r = link->Rect();
    EXPECT_TRUE(IsHole(link->Bitmap()->Pixels(r.Left, r.Top)));
    EXPECT_TRUE(IsHole(link->Bitmap()->Pixels(r.Right - 1, r.Top)));
    EXPECT_FALSE(IsHole(link->Bitmap()->Pixels((r.Left + r.Right) / 2, r.Top)));
  }
  TSeSkinObject* form = dusk->FindObject("Form");
  // The region is taken at a fixed 400 by 300 size, so the corner points below are (0, 0) and
  // (399, 299).
  form->SetBounds(TRect{0, 0, 400, 300});
  const TSeRegion duskRegion = form->GetRegion();
  EXPECT_FALSE(duskRegion.Contains({0, 0}));
  EXPECT_FALSE(duskRegion.Contains({399, 299}));
  EXPECT_TRUE(duskRegion.Contains({200, 1}));
  EXPECT_TRUE(duskRegion.Contains({200, 150}));

  const auto pebble = LoadReference("Pebble");
  TSeSkinObject* pebbleForm = pebble->FindObject("Form");
  TSeSkinObject* mask = pebbleForm->FindKind(TSeKind::skRoundMask);
  ASSERT_NE(mask, nullptr);
  // Positive margins on the round mask are what keep its rounding away from the middle of each
  // edge.
  EXPECT_GT(mask->MarginLeft(), 0);
  EXPECT_GT(mask->MarginTop(), 0);
  pebbleForm->SetBounds(TRect{0, 0, 250, 180});
  const TSeRegion pebbleRegion = pebbleForm->GetRegion();
  EXPECT_FALSE(pebbleRegion.Contains({0, 0}));
  EXPECT_FALSE(pebbleRegion.Contains({249, 179}));
  // The top edge's midpoint is inside, while the corners are outside.
  EXPECT_TRUE(pebbleRegion.Contains({125, 0}));
  EXPECT_TRUE(pebbleRegion.Contains({125, 90}));
}

// Pebble's frame is drawn by the bitmap skin classes alone.
TEST(SkinDesign, PebbleFrameUsesTheBitmapSkinClasses) {
  const auto pebble = LoadReference("Pebble");
  int bitmapSkinObjects = 0;
  WalkSkin(*pebble, [&](TSeSkinObject& object) {
    // Any object that is not a bitmap skin object must be the plain base class, and more than five
    // bitmap skin objects are required.
    if (dynamic_cast<TSeBitmapSkinObject*>(&object) != nullptr) {
      ++bitmapSkinObjects;
    } else {
      EXPECT_EQ(std::string(object.ClassName()), "TSeSkinObject") << object.Name();
    }
  });
  EXPECT_GT(bitmapSkinObjects, 5);
}

}  // namespace
}  // namespace kestrune::skinauthor
