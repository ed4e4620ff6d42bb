#pragma once
// TTeSpinPartButton: one of a spin button's two speed buttons. It draws as
// a spin part (the theme's spin-up or spin-down button, else the platform's
// "Spin" class, else a push-button face with its arrow glyph) and tells its
// spin button when the left button presses it.
#include "controls/win/TeSpeedButton.h"
#include "framework/win/Graphics.h"

namespace kestrune {

class TTeSpinPartButton : public TTeSpeedButton {
  KESTRUNE_CLASS(TTeSpinPartButton, TTeSpeedButton)
public:
  explicit TTeSpinPartButton(TComponent* owner);
  ~TTeSpinPartButton() override;

  // The caption "up" makes the up part; anything else the down part.
  bool IsUp() const;
  TBitmap& Glyph() { return glyph_; }
  // Nil (an empty bitmap) brings back the library's own arrow.
  void SetGlyph(const TBitmap* value);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);

  void Dispatch(TMessage& message) override;

  // A left press, before the press itself is handled.
  TNotifyEvent OnPress;

protected:
  void PaintControl() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  TTeSpeedLook Look() const;
  void DrawArrowGlyph(TPoint offset);

  TBitmap glyph_;
  int numGlyphs_ = 1;
};

}  // namespace kestrune
