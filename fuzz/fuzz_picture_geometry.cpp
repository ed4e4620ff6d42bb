// Bytes -> the divider's and the simple tool bar's rectangles with any
// control sizes, spaces, picture sizes, border widths and skin margins (skin
// files are untrusted): no undefined behaviour (the sanitizers watch), no
// inverted rectangle, a divider's client inside the control, and no
// picture size beyond what a picture may have.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "controls/PictureGeometry.h"
#include "controls/ToolBarGeometry.h"
#include "fuzz/GeometryBytes.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Inside;
using fuzz::Require;
using fuzz::TBytes;
using fuzz::WellFormed;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  const auto orientation = static_cast<TTeDividerOrientation>(in.Byte() % 3);
  const int space = in.Byte();
  const std::int32_t width = in.Size();
  const std::int32_t height = in.Size();

  const TRect client = DividerClientRect(width, height, space, orientation);
  Require(WellFormed(client));
  if (width >= 0 && height >= 0 && !client.IsEmpty()) Require(Inside(client, {0, 0, width, height}));

  const TSize picture{in.Size(), in.Size()};
  if (const std::optional<TSize> made = DividerSize(picture, space, orientation)) {
    Require(IsPictureSize(picture.Cx, picture.Cy));
    Require(made->Cx >= picture.Cx && made->Cy >= picture.Cy);
  }

  const TRect plain = PlainToolBarClientRect(width, height, in.Byte() & 1, in.Size());
  Require(WellFormed(plain));
  const TRect bar = in.Rect();
  const TRect skinned = SkinToolBarClientRect(bar, in.Rect(), in.Size());
  Require(WellFormed(skinned));
  Require(WellFormed(ShrinkToolBarRect(skinned, in.Size())));
  return 0;
}
