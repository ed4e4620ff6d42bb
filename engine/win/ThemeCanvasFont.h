#pragma once
// A canvas drawing with one of a theme's fonts for a while: the canvas's own
// font comes back when the scope ends, also when the drawing fails.
#include "engine/ThemeFont.h"
#include "framework/win/Canvas.h"

namespace kestrune {

class TThemeFontScope {
public:
  TThemeFontScope(TCanvas& Canvas, const TteFont& Font);
  ~TThemeFontScope();
  TThemeFontScope(const TThemeFontScope&) = delete;
  TThemeFontScope& operator=(const TThemeFontScope&) = delete;

private:
  TCanvas& canvas_;
  TFont saved_;
};

}  // namespace kestrune
