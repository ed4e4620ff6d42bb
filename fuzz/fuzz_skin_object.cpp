// Bytes -> skin object records (the first byte picks the form: odd text,
// even binary), read one after another from the rest until the bytes end or
// one is refused; each object read is copied, laid out, drawn, outlined and
// hit-tested over a list holding one picture.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"
#include "fuzz/Require.h"
#include "fuzz/SkinExercise.h"
#include "themes/skin/SkinObjectStream.h"

using namespace kestrune;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TSeRecordForm form = (data[0] & 1) != 0 ? TSeRecordForm::rfText : TSeRecordForm::rfBinary;
  TteBitmapList bitmaps;
  auto picture = std::make_unique<TteBitmap>();
  picture->SetSize(12, 12);
  picture->Fill(0xFF336699);
  picture->SetPixels(0, 0, kTransparentKey);
  picture->SetTransparent(true);
  picture->SetName("nine");
  bitmaps.Add(std::move(picture));

  TReadOnlyMemoryStream stream(data + 1, size - 1);
  TSeObjectReadScope scope;
  for (int records = 0; records < 64 && stream.Remaining() > 0; ++records) {
    std::unique_ptr<TSeSkinObject> object;
    try {
      object = ReadSkinObjectRecord(stream, form);
    } catch (const EReadError&) {
      break;
    }
    Require(scope.ObjectCount() <= kMaxSkinObjects);
    if (object == nullptr) continue;
    Require(SkinObjectTreeDepth(*object) <= kMaxSkinObjectDepth);
    object->SetBitmaps(&bitmaps);
    object->ResolveBitmaps();
    auto copy = object->Clone();
    Require(copy != nullptr && copy->ChildCount() == object->ChildCount());
    fuzz::ExerciseSkinObject(*object);
  }
  return 0;
}
