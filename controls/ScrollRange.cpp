/*
 * Keeps the four range values consistent through setters that report what changed, and turns
 * scroll codes and wheel notches into proposed positions. Each setter re-establishes Min <= Max,
 * then pulls Position inside and shrinks the page to Count, merging any position change into its
 * result; Reconciled applies the same rules at once without reporting. ProposedPosition and
 * WheelNotch only read a range and return a position.
 */
#include "controls/ScrollRange.h"

#include <algorithm>

#include "framework/core/MouseWheel.h"

namespace kestrune {

namespace {

constexpr std::int32_t kMaxChange = 32767;
constexpr std::uint32_t kMaxWheelLines = 120;

std::int32_t ClampTo(std::int64_t value, std::int64_t low, std::int64_t high) {
  return static_cast<std::int32_t>(std::clamp(value, low, high));
}

}  // namespace

std::int64_t TTeScrollRange::Travel() const {
  // With Min 0 and Max 100, page 10 gives 100 - 10 + 1 = 91 thumb positions; page 0 gives 100.
  return std::int64_t{max_} - min_ - pageSize_ + (pageSize_ != 0 ? 1 : 0);
}

std::int32_t TTeScrollRange::Clamped(std::int64_t position) const { return ClampTo(position, min_, max_); }

void TTeScrollRange::ClampPageToCount() {
  // Count reaches 2^32 for the full 32-bit range, so it is clamped before narrowing; the page is
  // only ever shrunk here, e.g. Min 0, Max 9, page 20 becomes 10.
  if (pageSize_ > Count()) pageSize_ = ClampTo(Count(), 0, INT32_MAX);
}

TTeRangeChange TTeScrollRange::SetPosition(std::int32_t value) {
  if (value == position_) return {};
  position_ = Clamped(value);
  return {.Repaint = true, .PositionChanged = true};
}

TTeRangeChange TTeScrollRange::SetMax(std::int32_t value) {
  if (value == max_) return {};
  max_ = std::max(value, min_);
  TTeRangeChange change{.Repaint = true};
  // Going through SetPosition lets a lowered Max report the position change too; the page is
  // clamped only afterwards, against the new Count.
  if (position_ > max_) change += SetPosition(max_);
  ClampPageToCount();
  return change;
}

TTeRangeChange TTeScrollRange::SetMin(std::int32_t value) {
  if (value == min_) return {};
  min_ = std::min(value, max_);
  TTeRangeChange change{.Repaint = true};
  if (position_ < min_) change += SetPosition(min_);
  ClampPageToCount();
  return change;
}

TTeRangeChange TTeScrollRange::SetPageSize(std::int32_t value) {
  if (value == pageSize_ || value < 0) return {};
  pageSize_ = value;
  ClampPageToCount();
  return {.Repaint = true};
}

TTeScrollRange TTeScrollRange::Reconciled(std::int32_t min, std::int32_t max, std::int32_t pageSize,
                                          std::int32_t position) {
  TTeScrollRange range;
  range.min_ = min;
  // Fields are written directly, so nothing is reported and the order matters: Max against Min
  // first, then the page against that Count, then the position.
  range.max_ = std::max(max, min);
  range.pageSize_ = std::max(pageSize, 0);
  range.ClampPageToCount();
  range.position_ = range.Clamped(position);
  return range;
}

std::int32_t EffectiveChange(std::int32_t stored) { return std::clamp(stored, 1, kMaxChange); }

std::int32_t ProposedPosition(const TTeScrollRange& range, TTeScrollCode code, std::int32_t smallChange,
                              std::int32_t largeChange) {
  // Widened to 64 bits so position - line cannot wrap at INT32_MIN before the clamp.
  const std::int64_t position = range.Position();
  const std::int64_t line = EffectiveChange(smallChange);
  // Position 95, Max 100, page 10: PageForward proposes 105, clamped to 100, which is Max and not
  // LastDragPosition.
  const std::int64_t page = range.PageSize() < 1 ? EffectiveChange(largeChange) : range.PageSize();
  switch (code) {
    case TTeScrollCode::kscLineBack: return range.Clamped(position - line);
    case TTeScrollCode::kscLineForward: return range.Clamped(position + line);
    case TTeScrollCode::kscPageBack: return range.Clamped(position - page);
    case TTeScrollCode::kscPageForward: return range.Clamped(position + page);
    case TTeScrollCode::kscTop: return range.Min();
    case TTeScrollCode::kscBottom: return range.Max();
    default: return range.Position();
  }
}

TTeScrollRequest WheelNotch(const TTeScrollRange& range, bool back, std::uint32_t linesPerNotch,
                            std::int32_t smallChange, std::int32_t largeChange) {
  if (linesPerNotch == kWheelPageScroll) {
    const TTeScrollCode code = back ? TTeScrollCode::kscPageBack : TTeScrollCode::kscPageForward;
    return {code, ProposedPosition(range, code, smallChange, largeChange)};
  }
  // Three lines with SmallChange 5 step 15; even 120 x 32767 fits easily in 64 bits.
  const std::int64_t lines = std::clamp<std::uint32_t>(linesPerNotch, 1, kMaxWheelLines);
  const std::int64_t step = lines * EffectiveChange(smallChange);
  return {back ? TTeScrollCode::kscLineBack : TTeScrollCode::kscLineForward,
          range.Clamped(std::int64_t{range.Position()} + (back ? -step : step))};
}

}  // namespace kestrune
