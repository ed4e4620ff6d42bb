// Bytes -> the flat frame's and flat subjects' portable geometry with any
// window, kind, buttons and points: client, caption and button rectangles,
// the hit test, tab edges, menu columns and grip shapes. No undefined
// behaviour (the sanitizers watch) and no inverted client; every client lies
// inside the window it was asked about.
#include <cstddef>
#include <cstdint>

#include "fuzz/GeometryBytes.h"
#include "fuzz/Require.h"
#include "themes/flat/FlatFrame.h"
#include "themes/flat/FlatGeometry.h"
#include "themes/flat/FlatStates.h"

using namespace kestrune;
using fuzz::Inside;
using fuzz::Require;
using fuzz::TBytes;
using fuzz::WellFormed;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  const auto kind = static_cast<TteWindowSubclass>(in.Byte() % 8);
  const auto shown = TteWindowButtons::FromBits(in.Byte() | (in.Byte() << 8));
  const TRect window = in.Rect();

  const TRect client = FlatWindowClientRect(kind, window);
  const TRect caption = FlatWindowCaptionRect(kind, window);
  if (WellFormed(window)) {
    Require(WellFormed(client));
    Require(Inside(client, window));
    Require(WellFormed(caption));
  }
  for (int button = 0; button < kWindowButtonCount; ++button) {
    const auto which = static_cast<TteWindowButton>(button);
    const TRect rect = FlatWindowButtonRect(kind, window, shown, which);
    if (!shown.Contains(which)) Require(rect.IsEmpty());
  }

  const TRect any = in.Rect();
  const std::uint8_t low = in.Byte();
  const std::uint8_t high = in.Byte();
  if (const auto edge = FlatTabOpenEdge(any, low, high); edge && WellFormed(any) && !any.IsEmpty())
    Require(Inside(*edge, any));
  (void)FlatMenuColumn(any, in.Size());
  (void)FlatMenuSeparatorLine(any, in.Size());
  (void)FlatStatusGripShapes(any);
  (void)MovedRect(any, in.Size(), in.Size());
  (void)FlatCheckBoxFill(low & 1, high);
  (void)FlatGridCellFill((low & 2) != 0, high);

  while (in.More()) {
    const TPoint p{in.Size(), in.Size()};
    const TteHitCode code = FlatHitTestWindow(kind, window, shown, p);
    Require(static_cast<int>(code) <= static_cast<int>(TteHitCode::khtSysMenu));
  }
  return 0;
}
