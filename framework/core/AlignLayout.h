#pragma once
// Where a parent puts its aligned and anchored children, and the size limits
// a control keeps: the arithmetic of layout, without windows.
//
// Aligned children are placed in the order top, bottom, left, right, client,
// custom; each one takes its strip off the free rectangle. Within one
// alignment, children go by position (top ones by Top, bottom ones by their
// bottom edge from the bottom up, and so on), the one being moved first among
// equals. Anchored children keep their distances to the anchored edges of the
// parent as it changes size; a side anchored on neither edge keeps its centre
// in proportion.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Persistent.h"
#include "framework/core/Set.h"

namespace kestrune {

class TEnumInfo;
class TPropertyList;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
const TEnumInfo& EnumTypeInfo(TAlign);

enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
const TEnumInfo& EnumTypeInfo(TAnchorKind);
using TAnchors = TSet<TAnchorKind>;
inline constexpr TAnchors kDefaultAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};

// Size limits of a control; 0 is "no limit".
struct TSizeLimits {
  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = 0;
  int MaxHeight = 0;
  bool operator==(const TSizeLimits&) const = default;
};
// The size within the limits (a maximum wins over a minimum above it).
TSize ConstrainSize(TSize size, const TSizeLimits& limits);

// The published size limits of a control. Setting a minimum above the
// maximum raises the maximum, and the other way round; negative values are 0.
class TSizeConstraints : public TPersistent {
  KESTRUNE_CLASS(TSizeConstraints, TPersistent)
public:
  TSizeConstraints() = default;
  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  int MaxHeight() const { return limits_.MaxHeight; }
  int MaxWidth() const { return limits_.MaxWidth; }
  int MinHeight() const { return limits_.MinHeight; }
  int MinWidth() const { return limits_.MinWidth; }
  void SetMaxHeight(int value);
  void SetMaxWidth(int value);
  void SetMinHeight(int value);
  void SetMinWidth(int value);
  const TSizeLimits& Limits() const { return limits_; }
  void SetLimits(const TSizeLimits& value);

  TNotifyEvent OnChange;

private:
  void Change(const TSizeLimits& value);
  TSizeLimits limits_;
};

// One child of a parent being aligned: its alignment and where it is now.
struct TAlignEntry {
  TAlign Align = TAlign::alNone;
  TRect Bounds;
};

// What the parent decides while aligning: it moves a child and says where the
// child really went (limits or its own size may refuse what was asked), and
// places the alCustom children.
class TAlignSite {
public:
  virtual ~TAlignSite() = default;
  virtual TRect PlaceControl(std::size_t index, const TRect& requested) = 0;
  // Where an alCustom child goes; bounds starts as its current bounds.
  virtual void CustomAlignPosition(std::size_t index, TRect& bounds, TRect& alignRect) {
    (void)index;
    (void)bounds;
    (void)alignRect;
  }
  // Whether alCustom child first goes before second.
  virtual bool CustomAlignInsertBefore(std::size_t first, std::size_t second) {
    (void)first;
    (void)second;
    return false;
  }
};

// Places every entry that has an alignment inside freeRect, which shrinks
// past the strips they take. moved is the index of the child being moved
// (first among equals), or -1.
void ArrangeAligned(std::span<const TAlignEntry> entries, TRect& freeRect, TAlignSite& site,
                    std::ptrdiff_t moved = -1);

// The order in which the entries of one alignment are placed.
std::vector<std::size_t> AlignOrder(std::span<const TAlignEntry> entries, TAlign align, TAlignSite& site,
                                    std::ptrdiff_t moved = -1);

// What an anchored child keeps, recorded whenever it is placed by hand: per
// axis its width (both edges anchored), its near edge (far edge only) or its
// centre (neither), and the parent's client size at that time. An empty
// ParentSize means there is nothing to keep (the default anchors, or no parent
// size yet).
struct TAnchorRules {
  TPoint Rules;
  TSize ParentSize;
};
TAnchorRules RecordAnchorRules(TAnchors anchors, const TRect& bounds, TSize parentSize);
// Where the child goes in a parent of the new client size.
TRect AnchoredBounds(TAnchors anchors, const TAnchorRules& rules, const TRect& bounds, TSize parentSize);

// The client size that holds the entries: free children by their far edges,
// top and bottom ones stacked, left and right ones side by side; client and
// custom children ask for nothing. Negative positions count as 0.
TSize AutoSizeExtent(std::span<const TAlignEntry> entries);

}  // namespace kestrune
