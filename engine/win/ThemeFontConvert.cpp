/*
 * Converts fonts in both directions by copying face, size, character set, colour, style and pitch.
 * Both overloads copy the same attributes in the same order.
 */
#include "engine/win/ThemeFontConvert.h"

namespace kestrune {

void AssignThemeFont(TFont& Target, const TteFont& Source) {
  Target.SetName(Source.Name());
  Target.SetSize(Source.Size());
  Target.SetCharset(Source.Charset());
  Target.SetColor(Source.Color());
  Target.SetStyle(Source.Style());
  Target.SetPitch(Source.Pitch());
}

void AssignThemeFont(TteFont& Target, const TFont& Source) {
  Target.SetName(Source.Name());
  Target.SetSize(Source.Size());
  Target.SetCharset(Source.Charset());
  Target.SetColor(Source.Color());
  Target.SetStyle(Source.Style());
  Target.SetPitch(Source.Pitch());
}

}  // namespace kestrune
