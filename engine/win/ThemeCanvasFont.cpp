/*
 * Puts a theme font on a canvas for one scope and puts the canvas's own font back when the scope
 * is destroyed.
 */
#include "engine/win/ThemeCanvasFont.h"

#include "engine/win/ThemeFontConvert.h"

namespace kestrune {

TThemeFontScope::TThemeFontScope(TCanvas& Canvas, const TteFont& Font) : canvas_(Canvas) {
  saved_.Assign(Canvas.Font());
  AssignThemeFont(Canvas.Font(), Font);
}

TThemeFontScope::~TThemeFontScope() { canvas_.Font().Assign(saved_); }

}  // namespace kestrune
