// Bytes -> a scroll bar's range (as set, reconciled or mirrored from platform
// scroll information) through its setters in any order and with any values,
// then its geometry at any size, border and thumb metric: the range keeps
// Min <= Position <= Max and 0 <= PageSize <= Max - Min + 1; every part lies
// inside the bar and the thumb and page areas inside the track; drag
// positions are in range and never fall as the coordinate grows; steps and
// wheel notches stay in Min..Max. No undefined behaviour (the sanitizers
// watch). A request forwarded to a platform control of any kind moves it
// toward the requested position, by amounts that never overflow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "controls/MirroredScroll.h"
#include "controls/ScrollGeometry.h"
#include "controls/ScrollRange.h"
#include "fuzz/GeometryBytes.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Inside;
using fuzz::Require;
using fuzz::TBytes;
using fuzz::WellFormed;

namespace {

void RequireRangeKept(const TTeScrollRange& r) {
  Require(r.Min() <= r.Max());
  Require(r.PageSize() >= 0 && r.PageSize() <= r.Count());
  Require(r.Position() >= r.Min() && r.Position() <= r.Max());
}

TTeScrollRange ReadRange(TBytes& in) {
  TTeScrollRange range;
  switch (in.Byte() % 3) {
    case 1: range = TTeScrollRange::Reconciled(in.Size(), in.Size(), in.Size(), in.Size()); break;
    case 2: {
      // As mirrored from a platform bar's scroll information.
      const TTePlatformScrollInfo info{in.Size(), in.Size(), static_cast<std::uint32_t>(in.Int()), in.Size()};
      range = MirroredRange(info, in.Bool() ? std::optional<std::int32_t>(in.Size()) : std::nullopt);
      break;
    }
    default: break;
  }
  RequireRangeKept(range);
  for (int operations = in.Byte() % 8; operations > 0; --operations) {
    const std::int32_t value = in.Size();
    switch (in.Byte() % 4) {
      case 0: range.SetMin(value); break;
      case 1: range.SetMax(value); break;
      case 2: range.SetPageSize(value); break;
      default: range.SetPosition(value); break;
    }
    RequireRangeKept(range);
  }
  return range;
}

// A rectangle's start and end along the bar.
std::pair<std::int32_t, std::int32_t> AlongExtent(const TTeScrollGeometry& g, const TRect& r) {
  return {g.Along(r.TopLeft()), g.Along(r.BottomRight())};
}

void RequireGeometryKept(const TTeScrollGeometry& g, const TTeScrollRange& range, const TRect& bar) {
  const TRect track = g.TrackRect();
  Require(WellFormed(track) && Inside(track, bar));
  for (const TRect& r : {g.FirstButtonRect(), g.SecondButtonRect()}) Require(WellFormed(r) && Inside(r, bar));
  for (const TRect& r : {g.ThumbRect(), g.PageBackRect(), g.PageForwardRect()}) {
    Require(WellFormed(r) && Inside(r, track));
  }
  Require(g.ThumbSize() >= 0 && g.ThumbSize() <= AlongExtent(g, track).second - AlongExtent(g, track).first);
  Require(!g.HasThumb() || g.ThumbSize() > 0);
  const std::int64_t lastDrag = std::min<std::int64_t>(range.LastDragPosition(), INT32_MAX);
  for (const std::int64_t c : {INT64_MIN, std::int64_t{0}, INT64_MAX}) {
    const std::int32_t p = g.PositionFor(c);
    Require(p >= range.Min() && p <= lastDrag);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  const TTeScrollRange range = ReadRange(in);
  TTeScrollBarShape shape;
  shape.Orientation = in.Bool() ? TTeScrollOrientation::ksoVertical : TTeScrollOrientation::ksoHorizontal;
  shape.Width = in.Size();
  shape.Height = in.Size();
  shape.BorderWidth = in.Size();
  shape.ThumbMetric = in.Size();
  shape.ShowButtons = in.Bool();
  const TTeScrollGeometry g(shape, range);
  const TRect bar{0, 0, std::max(shape.Width, 0), std::max(shape.Height, 0)};
  RequireGeometryKept(g, range, bar);

  for (int code = 0; code <= 8; ++code) {
    const std::int32_t p = ProposedPosition(range, static_cast<TTeScrollCode>(code), in.Size(), in.Size());
    Require(p >= range.Min() && p <= range.Max());
  }
  for (const bool back : {true, false}) {
    const std::uint32_t lines = in.Bool() ? 0xFFFFFFFFu : static_cast<std::uint32_t>(in.Size());
    const TTeScrollRequest notch = WheelNotch(range, back, lines, in.Size(), in.Size());
    Require(notch.Position >= range.Min() && notch.Position <= range.Max());
    Require(back ? notch.Position <= range.Position() : notch.Position >= range.Position());
  }

  {
    TTeMirroredHost host;
    host.Kind = static_cast<TTeMirroredKind>(in.Byte() % 3);
    host.Layout = static_cast<TTeListViewLayout>(in.Byte() % 4);
    host.Current = in.Size();
    host.RangeMax = in.Size();
    host.ItemHeight = in.Size();
    host.RowHeight = in.Size();
    host.PageSize = in.Size();
    const bool vertical = in.Bool();
    const auto code = static_cast<TTeScrollCode>(in.Byte() % 9);
    const std::int32_t requested = in.Size();
    const TTeForwardAction action = ForwardAction(host, vertical, code, requested);
    const bool line = code == TTeScrollCode::kscLineBack || code == TTeScrollCode::kscLineForward;
    if (!line && action.Kind != TTeForwardAction::TKind::kMessage) {
      const std::int64_t wanted = std::int64_t{requested} - host.Current;
      const std::int64_t moved = std::int64_t{action.Dx} + action.Dy + action.Lines;
      Require((wanted > 0) == (moved > 0) && (wanted < 0) == (moved < 0));
    }
  }

  // Points along the bar: drag positions never fall as the coordinate grows,
  // and a point is on the thumb only where there is one.
  std::int64_t previousCoordinate = INT64_MIN;
  std::int32_t previousPosition = INT32_MIN;
  std::int32_t dragOffset = in.Size();
  while (in.More()) {
    const TPoint point{in.Size(), in.Size()};
    const TTeScrollParts parts = g.PartsAt(point);
    Require(!parts.Contains(TTeScrollPart::kspThumb) || g.HasThumb());
    Require(!parts.Empty() || !g.TrackRect().Contains(point));
    const std::int64_t c = g.DragCoordinate(point, dragOffset);
    const std::int32_t p = g.PositionFor(c);
    if (c >= previousCoordinate) Require(p >= previousPosition);
    if (c <= previousCoordinate) Require(p <= previousPosition);
    previousCoordinate = c;
    previousPosition = p;
    const auto [trackStart, trackEnd] = AlongExtent(g, g.TrackRect());
    const std::int64_t start = g.ThumbStartFor(in.Size());
    Require(start >= trackStart && start + g.ThumbSize() <= trackEnd);
  }
  return 0;
}
