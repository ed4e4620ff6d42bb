#pragma once
// A named collection of bitmaps, as a loaded theme holds them, and links to a
// rectangle of one of them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "framework/core/Geometry.h"
#include "framework/core/Persistent.h"

namespace kestrune {

// A rectangle of a bitmap it does not own: a link must not outlive the list
// that gave it.
class TteBitmapLink : public TPersistent {
  KESTRUNE_CLASS(TteBitmapLink, TPersistent)
public:
  // Left, Top, Right, Bottom and Name are published.
  static void DescribeProperties(TPropertyList& List);
  TteBitmap* Bitmap() const { return bitmap_; }
  void SetBitmap(TteBitmap* Value) { bitmap_ = Value; }
  std::int32_t Left() const { return rect_.Left; }
  std::int32_t Top() const { return rect_.Top; }
  std::int32_t Right() const { return rect_.Right; }
  std::int32_t Bottom() const { return rect_.Bottom; }
  void SetLeft(std::int32_t Value) { rect_.Left = Value; }
  void SetTop(std::int32_t Value) { rect_.Top = Value; }
  void SetRight(std::int32_t Value) { rect_.Right = Value; }
  void SetBottom(std::int32_t Value) { rect_.Bottom = Value; }
  const TRect& Rect() const { return rect_; }
  void SetRect(const TRect& Value) { rect_ = Value; }
  const std::string& Name() const { return name_; }
  void SetName(std::string Value) { name_ = std::move(Value); }

  // Where the rectangle has see-through pixels, as found by CheckingMasked.
  bool MaskedBorder() const { return maskedBorder_; }
  bool MaskedCorner() const { return maskedCorner_; }
  bool MaskedCenter() const { return maskedCenter_; }
  void SetMaskedBorder(bool Value) { maskedBorder_ = Value; }
  void SetMaskedCorner(bool Value) { maskedCorner_ = Value; }
  void SetMaskedCenter(bool Value) { maskedCenter_ = Value; }

  // A bitmap is set and both sides of the rectangle are positive.
  bool IsValid() const;
  // Margins are widths (Left, Top, Right, Bottom) of the corner boxes and edge
  // bands; all zero classifies every see-through pixel as centre. A pixel is
  // see-through when its alpha is below 255, except the exact value
  // 0x33333333; pixels of the rectangle outside the bitmap read as 0 and so
  // count as see-through.
  void CheckingMasked(const TRect& Margins = {});

  // Another link: bitmap, rectangle, name and flags; anything else as the
  // base class does.
  void Assign(const TPersistent& Source) override;

private:
  TteBitmap* bitmap_ = nullptr;
  TRect rect_;
  std::string name_;
  bool maskedBorder_ = false;
  bool maskedCorner_ = false;
  bool maskedCenter_ = false;
};

// Owns its bitmaps; Clear and destruction free them.
class TteBitmapList {
public:
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  // The item, or null when Index is out of range.
  TteBitmap* Bitmaps(std::int32_t Index) const;
  // Takes ownership and answers the added bitmap.
  TteBitmap* Add(std::unique_ptr<TteBitmap> Bitmap);
  void Delete(std::int32_t Index);
  void Clear() { items_.clear(); }

  // The first item whose name equals Name ignoring ASCII case, or null.
  TteBitmap* GetBitmapByName(std::string_view Name) const;
  // A new link to Rect of that bitmap, or null when none has the name.
  std::unique_ptr<TteBitmapLink> GetBitmapLink(std::string_view Name, const TRect& Rect) const;
  // A link to a bitmap already found (of this list), under its name.
  static std::unique_ptr<TteBitmapLink> LinkTo(TteBitmap& Bitmap, const TRect& Rect);

private:
  std::vector<std::unique_ptr<TteBitmap>> items_;
};

}  // namespace kestrune
