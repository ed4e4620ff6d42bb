#pragma once
// TPanel: a windowed container with bevels and a centred caption.
#include "framework/win/CustomControl.h"

namespace kestrune {

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
const TEnumInfo& EnumTypeInfo(TPanelBevel);

class TPanel : public TCustomControl {
  KESTRUNE_CLASS(TPanel, TCustomControl)
public:
  explicit TPanel(TComponent* owner);

  static void DescribeProperties(TPropertyList& list);

  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel value);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel value);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);

  void Dispatch(TMessage& message) override;

protected:
  void Paint() override;
  // Children are aligned inside the border and the bevels.
  void AdjustClientRect(TRect& rect) override;

private:
  // Draws one bevel inside rect and moves rect inwards past it.
  void DrawBevel(TRect& rect, TPanelBevel bevel);

  TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
  TPanelBevel bevelInner_ = TPanelBevel::bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
};

}  // namespace kestrune
