#pragma once
// TTeGraphicControl: the base of every themed control without a window,
// painted by its parent. While its parent's background is being produced for
// it (ParentPainting) it paints nothing of itself, so that it never shows up
// in the background it is about to draw over.
#include "controls/ControlTypes.h"
#include "framework/win/GraphicControl.h"

namespace kestrune {

class TTeGraphicControl : public TGraphicControl {
  KESTRUNE_CLASS(TTeGraphicControl, TGraphicControl)
public:
  explicit TTeGraphicControl(TComponent* owner);
  ~TTeGraphicControl() override;

  static void DescribeProperties(TPropertyList& list);

  // Kept for the description; the base paints the same in every mode.
  TTePerformance Performance() const { return performance_; }
  void SetPerformance(TTePerformance value) { performance_ = value; }
  bool ParentPainting() const { return parentPainting_; }
  const TFont& PrivateFont() const { return privateFont_; }

  void Loaded() override;
  void Dispatch(TMessage& message) override;

protected:
  // Draws the control on Canvas; the base fills the client rectangle with Color.
  virtual void PaintControl();
  void Paint() final;

private:
  TTePerformance performance_ = TTePerformance::kspNoBuffer;
  bool parentPainting_ = false;
  TFont privateFont_;
};

}  // namespace kestrune
