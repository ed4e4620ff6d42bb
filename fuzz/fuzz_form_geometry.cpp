// Bytes -> the form frame's portable geometry with any sizes, metrics, styles,
// icons, states and points: the plain client area, button places, hit test,
// margins and the shrinking of a window rectangle. No undefined behaviour (the
// sanitizers watch) and no inverted rectangle; every answer lies inside what
// it was asked about.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "forms/FrameGeometry.h"
#include "fuzz/ByteReader.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;
using TBytes = fuzz::TByteReader;

namespace {

bool WellFormed(const TRect& r) { return r.Left <= r.Right && r.Top <= r.Bottom; }

bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  const auto style = static_cast<TTeBorderStyle>(in.Byte() % 5);
  const auto state = static_cast<TTeWindowState>(in.Byte() % 5);
  const TTeBorderIcons icons = TTeBorderIcons::FromBits(in.Byte() | ((in.Byte() & 1u) << 8));
  TPlainFrameMetrics metrics{in.Size(), in.Size(), in.Size(), (in.Byte() & 1) != 0};
  const std::int32_t width = in.Size();
  const std::int32_t height = in.Size();

  const TRect client = PlainClientArea(style, width, height, metrics);
  Require(WellFormed(client));
  const TRect window{0, 0, width > 0 ? width : 0, height > 0 ? height : 0};
  Require(Inside(client, window));

  const TPlainButtonPlaces places = PlainButtonPlaces(style, icons, state, client, metrics);
  for (const TRect& r : places.Rects) Require(WellFormed(r));
  for (int i = 0; i < 9; ++i) {
    const auto icon = static_cast<TTeBorderIcon>(i);
    if (!icons.Contains(icon)) Require(places[icon].IsEmpty());
  }

  const TFrameMargins margins = MarginsOfClient(client, width, height);
  Require(margins.Left >= 0 && margins.Top >= 0 && margins.Right >= 0 && margins.Bottom >= 0);
  // Margins of any rectangle against any size, and any window shrunk by them.
  const TFrameMargins anyMargins = MarginsOfClient(in.Rect(), in.Size(), in.Size());
  Require(anyMargins.Left >= 0 && anyMargins.Top >= 0 && anyMargins.Right >= 0 && anyMargins.Bottom >= 0);
  const TRect anyWindow = in.Rect();
  for (const TFrameMargins& m : {margins, anyMargins}) {
    const TRect shrunk = ShrinkByMargins(anyWindow, m);
    Require(WellFormed(shrunk));
  }

  const std::int32_t caption = PlainCaptionHeight(style, metrics);
  Require(caption >= 0);
  (void)FrameButtonSet(style, icons, state);
  while (in.More()) {
    const TPoint p{in.Size(), in.Size()};
    const TFrameArea area = PlainHitTest(p, width, height, client, caption, places, state);
    Require(static_cast<int>(area) <= static_cast<int>(TFrameArea::kfaNone));
    (void)PlatformHitCode(FrameAreaOfCode(in.Int()), true, (in.Byte() & 1) != 0, state);
  }
  return 0;
}
