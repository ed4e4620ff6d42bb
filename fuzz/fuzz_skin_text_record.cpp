// Bytes -> one text-form skin object record: the first byte picks the
// record's class, the rest is the object's description text. What loaded is
// copied, resolved against a one-picture list and exercised.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"
#include "fuzz/Require.h"
#include "fuzz/SkinExercise.h"
#include "themes/skin/SkinObjectStream.h"
#include "themes/skin/SkinObjects.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& classes = SkinObjectClasses();
  TMemoryStream record;
  WriteLengthString(record, classes[data[0] % classes.size()]->ClassName());
  WriteLengthString(record, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  record.SetPosition(0);

  TteBitmapList bitmaps;
  auto picture = std::make_unique<TteBitmap>();
  picture->SetSize(12, 12);
  picture->Fill(0xFF336699);
  picture->SetName("nine");
  bitmaps.Add(std::move(picture));
  std::unique_ptr<TSeSkinObject> object;
  try {
    object = ReadSkinObjectRecord(record, TSeRecordForm::rfText);
  } catch (const EReadError&) {
    return 0;
  }
  if (object == nullptr) return 0;
  fuzz::Require(SkinObjectTreeDepth(*object) <= kMaxSkinObjectDepth);
  object->SetBitmaps(&bitmaps);
  object->ResolveBitmaps();
  fuzz::ExerciseSkinObject(*object);
  return 0;
}
