#pragma once
// A canvas drawing with a font adjusted by a control's font options for a
// while (the control's own font, or one of a theme's): the canvas's font
// comes back when the scope ends, also when the drawing fails.
#include "controls/FontOptions.h"
#include "engine/ThemeFont.h"
#include "framework/win/Canvas.h"

namespace kestrune {

class TFontOptionsScope {
public:
  TFontOptionsScope(TCanvas& Canvas, const TFont& Font, const TTeFontOptions& Options);
  TFontOptionsScope(TCanvas& Canvas, const TteFont& Font, const TTeFontOptions& Options);
  ~TFontOptionsScope();
  TFontOptionsScope(const TFontOptionsScope&) = delete;
  TFontOptionsScope& operator=(const TFontOptionsScope&) = delete;

private:
  TCanvas& canvas_;
  TFont saved_;
};

}  // namespace kestrune
