/*
 * Paints a panel as a solid fill, then an outer bevel, a border gap, an inner bevel and a caption
 * centred in what remains. AdjustClientRect gives child controls the area inside the same insets.
 * Every setter clamps its value, returns on no change, then realigns children and repaints,
 * because each property changes both the inset and the drawing.
 */
#include "framework/win/Panel.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TPanel)

const TEnumInfo& EnumTypeInfo(TPanelBevel) {
  static const TEnumInfo info("TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
  return info;
}

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  // The panel paints every pixel itself: the platform need not erase first.
  SetControlStyle(ControlStyle() + TControlStyleFlag::csOpaque + TControlStyleFlag::csAcceptsControls);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TPanel::DescribeProperties(TPropertyList& list) {
  list.Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(TPanelBevel::bvRaised);
  list.Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner).Default(TPanelBevel::bvNone);
  list.Int("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Default(1);
  list.Int("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth).Default(0);
}

void TPanel::SetBevelOuter(TPanelBevel value) {
  if (bevelOuter_ == value) return;
  bevelOuter_ = value;
  Realign();
  Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel value) {
  if (bevelInner_ == value) return;
  bevelInner_ = value;
  Realign();
  Invalidate();
}

void TPanel::SetBevelWidth(int value) {
  // Values below 1 become 1, so any bevel other than bvNone takes at least one pixel.
  if (value < 1) value = 1;
  if (bevelWidth_ == value) return;
  bevelWidth_ = value;
  Realign();
  Invalidate();
}

void TPanel::SetBorderWidth(int value) {
  if (value < 0) value = 0;
  if (borderWidth_ == value) return;
  borderWidth_ = value;
  Realign();
  Invalidate();
}

void TPanel::AdjustClientRect(TRect& rect) {
  // Example: BorderWidth 2 with both bevels set and BevelWidth 1 gives an inset of 4 on every
  // side, the same area Paint strips off before the caption.
  int inset = borderWidth_;
  if (bevelOuter_ != TPanelBevel::bvNone) inset += bevelWidth_;
  if (bevelInner_ != TPanelBevel::bvNone) inset += bevelWidth_;
  rect = Rect(rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset);
}

void TPanel::Dispatch(TMessage& message) {
  // A caption change repaints the centred text; the message still goes on to the base class.
  if (message.Msg == CM_TEXTCHANGED) Invalidate();
  inherited::Dispatch(message);
}

void TPanel::DrawBevel(TRect& rect, TPanelBevel bevel) {
  if (bevel == TPanelBevel::bvNone) return;
  // bvSpace keeps the face colour on both sides, so it takes up bevel width like the others but
  // shows no relief.
  TColor topLeft = clBtnFace;
  TColor bottomRight = clBtnFace;
  if (bevel == TPanelBevel::bvLowered) {
    topLeft = clBtnShadow;
    bottomRight = clBtnHighlight;
  } else if (bevel == TPanelBevel::bvRaised) {
    topLeft = clBtnHighlight;
    bottomRight = clBtnShadow;
  }
  TCanvas& canvas = Canvas();
  // Each pass draws a one-pixel ring, top and left in one colour and bottom and right in the
  // other, then shrinks rect by one; the loop stops early once rect is empty.
  for (int i = 0; i < bevelWidth_ && !rect.IsEmpty(); ++i) {
    canvas.Brush().SetColor(topLeft);
    canvas.FillRect(Rect(rect.Left, rect.Top, rect.Right, rect.Top + 1));
    canvas.FillRect(Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom));
    canvas.Brush().SetColor(bottomRight);
    canvas.FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom));
    canvas.FillRect(Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom));
    rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
  }
}

void TPanel::Paint() {
  TCanvas& canvas = Canvas();
  TRect rect = ClientRect();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(rect);
  DrawBevel(rect, bevelOuter_);
  rect = Rect(rect.Left + borderWidth_, rect.Top + borderWidth_, rect.Right - borderWidth_,
              rect.Bottom - borderWidth_);
  DrawBevel(rect, bevelInner_);
  std::u16string caption = WideCaption();
  if (caption.empty() || rect.IsEmpty()) return;
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  TSize extent = canvas.TextExtent(caption);
  // Centring uses the measured extent: a rect 100 wide holding text 60 wide starts the text at
  // Left + 20.
  canvas.TextRect(rect, rect.Left + (rect.Width() - extent.Cx) / 2, rect.Top + (rect.Height() - extent.Cy) / 2,
                  caption);
}

}  // namespace kestrune
