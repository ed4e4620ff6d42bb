#pragma once
// The arithmetic of a themed bar laid over a platform control's own scroll
// bar: the range it mirrors from the platform's scroll information, and how a
// requested position reaches a platform control whose scroll message carries
// the position in a 16-bit word.
#include <cstdint>
#include <optional>

#include "controls/ScrollRange.h"

namespace kestrune {

// The platform's scroll information as it reports it.
struct TTePlatformScrollInfo {
  std::int32_t Min = 0;
  std::int32_t Max = 0;
  std::uint32_t Page = 0;
  std::int32_t Position = 0;
};

// Min := the platform minimum, Max := the platform maximum + 1 (in 64 bits,
// saturated), PageSize := the page (saturated), Position := the platform
// position, or keep when a request is on its way to the platform control (its
// answer is not in yet); all four reconciled as one.
TTeScrollRange MirroredRange(const TTePlatformScrollInfo& info, std::optional<std::int32_t> keepPosition);

// The position a platform scroll message can carry in its high word.
inline constexpr std::int64_t kMaxMessagePosition = 0xFFFF;

// A platform edit asked to go to requested while at current: nothing when the
// message's high word carries the position; else the lines to scroll by
// (positive: down), saturated to 32 bits.
std::optional<std::int32_t> EditLinesFor(std::int32_t requested, std::int32_t current);

// What kind of platform control a themed bar mirrors: edits and list views
// are scrolled by rules of their own, anything else by its scroll message.
enum class TTeMirroredKind { kOther, kEdit, kListView };

// A platform list view's view, numbered as its window style numbers it.
enum class TTeListViewLayout { kIcon = 0, kReport = 1, kSmallIcon = 2, kList = 3 };

// The mirrored control as a request finds it.
struct TTeMirroredHost {
  TTeMirroredKind Kind = TTeMirroredKind::kOther;
  TTeListViewLayout Layout = TTeListViewLayout::kIcon;
  // The platform bar's position now, and its maximum.
  std::int32_t Current = 0;
  std::int32_t RangeMax = 0;
  // A list view's top item height (a line step), and the height of its rows
  // in report view (a position there is a row); each 16 when unknown.
  std::int32_t ItemHeight = 16;
  std::int32_t RowHeight = 16;
  // The themed bar's page: a horizontal line step in the icon views.
  std::int32_t PageSize = 0;
};

// How a request reaches the mirrored control.
struct TTeForwardAction {
  enum class TKind {
    kMessage,    // the scroll message: the code, and for codes 2-8 the position in the high word
    kEditLines,  // a platform edit scrolled by Lines
    kListScroll  // a platform list view scrolled by (Dx, Dy) pixels
  };
  TKind Kind = TKind::kMessage;
  std::int32_t Lines = 0;
  std::int32_t Dx = 0;
  std::int32_t Dy = 0;
  bool operator==(const TTeForwardAction&) const = default;
};

// The action for a request of the themed bar (code, requested position) on
// the vertical or horizontal bar of host.
TTeForwardAction ForwardAction(const TTeMirroredHost& host, bool vertical, TTeScrollCode code,
                               std::int32_t requested);

}  // namespace kestrune
