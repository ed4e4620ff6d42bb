#pragma once
// What the skin-source fuzz targets share: a load into a source that already
// holds a skin, checked to be all or nothing, then every loaded object copied,
// laid out, drawn, outlined and hit-tested.
#include <cstdint>
#include <memory>

#include "framework/core/Exceptions.h"
#include "fuzz/Require.h"
#include "fuzz/SkinExercise.h"
#include "themes/skin/SkinSource.h"

namespace kestrune::fuzz {

// The skin a load must leave alone when it fails.
inline void FillEarlierSkin(TSeSkinSource& Source) {
  auto picture = std::make_unique<TteBitmap>();
  picture->SetSize(4, 4);
  picture->Fill(0xFF204060);
  picture->SetName("earlier");
  Source.Bitmaps().Add(std::move(picture));
  auto object = std::make_unique<TSeSkinObject>(nullptr);
  object->SetName("Earlier");
  Source.AddObject(std::move(object));
  Source.SetSkinName("Earlier");
}

inline void ExerciseSkinSource(TSeSkinSource& Source) {
  Require(Source.ObjectCount() <= kMaxSkinObjectCount);
  std::int64_t objects = 0;
  for (std::int32_t i = 0; i < Source.ObjectCount(); ++i) {
    TSeSkinObject& object = *Source.Objects(i);
    Require(object.Bitmaps() == &Source.Bitmaps());
    Require(SkinObjectTreeDepth(object) <= kMaxSkinObjectDepth);
    objects += SkinObjectTreeSize(object);
  }
  Require(objects <= kMaxSkinObjects);
  TSeSkinSource copy;
  copy.Assign(Source);
  Require(copy.ObjectCount() == Source.ObjectCount());
  for (std::int32_t i = 0; i < copy.ObjectCount() && i < 8; ++i) ExerciseSkinObject(*copy.Objects(i));
  (void)Source.FindObject("Form\\Title");
}

// Loads Stream (with Filter, or as LoadFromStream chooses) into a source
// holding an earlier skin: either the load is whole and exercised, or it
// raised EReadError and the earlier skin is untouched.
inline void LoadAndExercise(TStream& Stream, const TSeSkinFilter* Filter) {
  TSeSkinSource source;
  FillEarlierSkin(source);
  TSeSkinObject* earlier = source.Objects(0);
  try {
    if (Filter != nullptr) {
      source.LoadFromStream(Stream, *Filter);
    } else {
      source.LoadFromStream(Stream);
    }
  } catch (const EReadError&) {
    Require(source.ObjectCount() == 1 && source.Objects(0) == earlier && source.SkinName() == "Earlier");
    Require(source.Bitmaps().Count() == 1 && source.Bitmaps().Bitmaps(0)->Name() == "earlier");
    return;
  }
  ExerciseSkinSource(source);
}

}  // namespace kestrune::fuzz
