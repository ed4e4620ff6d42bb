#include "controls/MirroredScroll.h"

#include <algorithm>

#include "framework/core/Geometry.h"

namespace kestrune {

TTeScrollRange MirroredRange(const TTePlatformScrollInfo& info, std::optional<std::int32_t> keepPosition) {
  return TTeScrollRange::Reconciled(info.Min, SaturateToInt32(std::int64_t{info.Max} + 1),
                                    SaturateToInt32(std::int64_t{info.Page}), keepPosition.value_or(info.Position));
}

std::optional<std::int32_t> EditLinesFor(std::int32_t requested, std::int32_t current) {
  if (requested >= 0 && requested <= kMaxMessagePosition) return std::nullopt;
  return SaturateToInt32(std::int64_t{requested} - current);
}

namespace {

std::int32_t Product(std::int64_t a, std::int64_t b) { return SaturateToInt32(a * b); }

TTeForwardAction ListScroll(std::int64_t dx, std::int64_t dy) {
  return {TTeForwardAction::TKind::kListScroll, 0, SaturateToInt32(dx), SaturateToInt32(dy)};
}

TTeForwardAction ListViewAction(const TTeMirroredHost& host, bool vertical, TTeScrollCode code,
                                std::int32_t requested) {
  const bool line = code == TTeScrollCode::kscLineBack || code == TTeScrollCode::kscLineForward;
  const std::int64_t sign = code == TTeScrollCode::kscLineBack ? -1 : 1;
  const bool report = host.Layout == TTeListViewLayout::kReport;
  const bool iconViews = host.Layout == TTeListViewLayout::kIcon || host.Layout == TTeListViewLayout::kSmallIcon;
  if (line && !(iconViews || report)) return {};
  if (line && vertical) return ListScroll(0, sign * std::max(host.ItemHeight, 1));
  if (line && iconViews) return ListScroll(sign * host.PageSize, 0);
  const std::int64_t difference = std::int64_t{requested} - host.Current;
  if (!vertical) return ListScroll(difference, 0);
  // A report view's position counts rows, and the view rounds a pixel
  // scroll to whole rows: the difference goes in rows' heights.
  if (report) return ListScroll(0, Product(difference, std::max(host.RowHeight, 1)));
  return ListScroll(0, difference);
}

}  // namespace

TTeForwardAction ForwardAction(const TTeMirroredHost& host, bool vertical, TTeScrollCode code,
                               std::int32_t requested) {
  if (host.Kind == TTeMirroredKind::kListView) return ListViewAction(host, vertical, code, requested);
  const bool carriesPosition = code == TTeScrollCode::kscThumbPosition || code == TTeScrollCode::kscThumbTrack;
  // An edit's vertical position is its first visible line. A thumb message
  // puts the edit in a tracking state that holds its scroll information back
  // until a final thumb message, which could not carry a position past the
  // word: over such a range the whole drag goes by lines.
  if (host.Kind == TTeMirroredKind::kEdit && vertical && carriesPosition) {
    if (host.RangeMax > kMaxMessagePosition) {
      return {TTeForwardAction::TKind::kEditLines, SaturateToInt32(std::int64_t{requested} - host.Current), 0, 0};
    }
    if (const auto lines = EditLinesFor(requested, host.Current)) {
      return {TTeForwardAction::TKind::kEditLines, *lines, 0, 0};
    }
  }
  return {};
}

}  // namespace kestrune
