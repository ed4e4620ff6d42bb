/*
 * Swaps a canvas font for a control or theme font with options applied, and restores the saved
 * font in the destructor.
 */
#include "controls/win/FontOptionsCanvas.h"

#include "engine/win/ThemeFontConvert.h"

namespace kestrune {

TFontOptionsScope::TFontOptionsScope(TCanvas& Canvas, const TFont& Font, const TTeFontOptions& Options)
    : canvas_(Canvas) {
  // The current font is copied before it is overwritten, so the destructor can put it back.
  saved_.Assign(Canvas.Font());
  Canvas.Font().Assign(Font);
  Options.ApplyTo(Canvas.Font());
}

TFontOptionsScope::TFontOptionsScope(TCanvas& Canvas, const TteFont& Font, const TTeFontOptions& Options)
    : canvas_(Canvas) {
  saved_.Assign(Canvas.Font());
  AssignThemeFont(Canvas.Font(), Font);
  Options.ApplyTo(Canvas.Font());
}

// The restore runs on any exit from the scope.
TFontOptionsScope::~TFontOptionsScope() { canvas_.Font().Assign(saved_); }

}  // namespace kestrune
