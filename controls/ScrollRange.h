#pragma once
// A scroll bar's range and position with the rules its setters keep: Min
// never above Max, PageSize at most the range's size, Position inside
// Min..Max; and the position each scroll step proposes. Differences and sums
// are taken in 64 bits, so a bar over the whole 32-bit range works.
#include <cstdint>

namespace kestrune {

// The scroll requests, numbered as the platform numbers them.
enum class TTeScrollCode : int {
  kscLineBack = 0,
  kscLineForward = 1,
  kscPageBack = 2,
  kscPageForward = 3,
  kscThumbPosition = 4,  // final position after a thumb drag
  kscThumbTrack = 5,     // the thumb moving (also when it is pressed)
  kscTop = 6,
  kscBottom = 7,
  kscEndScroll = 8,  // every left-button release
};

// What a setter did: whether the bar must repaint and whether OnChange is
// due (raised whenever a position differing from the current one was passed,
// even when the clamp left it where it was).
struct TTeRangeChange {
  bool Repaint = false;
  bool PositionChanged = false;
  TTeRangeChange& operator+=(const TTeRangeChange& o) {
    Repaint |= o.Repaint;
    PositionChanged |= o.PositionChanged;
    return *this;
  }
  bool operator==(const TTeRangeChange&) const = default;
};

class TTeScrollRange {
public:
  std::int32_t Min() const { return min_; }
  std::int32_t Max() const { return max_; }
  std::int32_t PageSize() const { return pageSize_; }
  std::int32_t Position() const { return position_; }

  TTeRangeChange SetPosition(std::int32_t value);
  TTeRangeChange SetMin(std::int32_t value);
  TTeRangeChange SetMax(std::int32_t value);
  // A negative page is ignored.
  TTeRangeChange SetPageSize(std::int32_t value);

  // The four values as one, as kept while a description was read or a
  // platform bar was mirrored: set one by one from the new bar's 0..100, a
  // stored 200..300 would load as 100..300 (Min 200 meets the old Max).
  // Max below Min meets Min, the page is clamped to the range's size (a
  // negative one is 0) and the position into Min..Max.
  static TTeScrollRange Reconciled(std::int32_t min, std::int32_t max, std::int32_t pageSize,
                                   std::int32_t position);
  // The four values as they stand, unreconciled.
  struct TValues {
    std::int32_t Min = 0, Max = 100, PageSize = 0, Position = 0;
  };
  TValues Values() const { return {min_, max_, pageSize_, position_}; }
  static TTeScrollRange Reconciled(const TValues& v) { return Reconciled(v.Min, v.Max, v.PageSize, v.Position); }

  // Max - Min + 1, which needs 33 bits for the whole 32-bit range.
  std::int64_t Count() const { return std::int64_t{max_} - min_ + 1; }
  // Max - PageSize + 1: the farthest a thumb drag goes.
  std::int64_t LastDragPosition() const { return std::int64_t{max_} - pageSize_ + 1; }
  // Max - Min - PageSize, plus 1 with a page: the positions a thumb can take
  // along its travel; below 1 the range is empty.
  std::int64_t Travel() const;

  std::int32_t Clamped(std::int64_t position) const;

  bool operator==(const TTeScrollRange&) const = default;

private:
  void ClampPageToCount();

  std::int32_t min_ = 0;
  std::int32_t max_ = 100;
  std::int32_t pageSize_ = 0;
  std::int32_t position_ = 0;
};

// SmallChange and LargeChange are stored as given and read in 1..32767.
std::int32_t EffectiveChange(std::int32_t stored);

// The position a step proposes, clamped to Min..Max: line steps by
// smallChange, page steps by the page (by largeChange while PageSize is
// below 1), Top and Bottom to Min and Max. Codes that are not steps
// propose the current position.
std::int32_t ProposedPosition(const TTeScrollRange& range, TTeScrollCode code, std::int32_t smallChange,
                              std::int32_t largeChange);

// A scroll request: the code and the position it proposes.
struct TTeScrollRequest {
  TTeScrollCode Code = TTeScrollCode::kscEndScroll;
  std::int32_t Position = 0;
  bool operator==(const TTeScrollRequest&) const = default;
};

// One wheel notch, back (away from the user) or forward: linesPerNotch line
// steps (above 120 counting as 120, 0 as 1), or with the platform's
// page-scroll setting one page step; clamped to Min..Max.
TTeScrollRequest WheelNotch(const TTeScrollRange& range, bool back, std::uint32_t linesPerNotch,
                            std::int32_t smallChange, std::int32_t largeChange);

}  // namespace kestrune
