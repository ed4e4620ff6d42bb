#pragma once
// The plain looks the base theme draws for subjects a class claims without
// drawing them: loud fills and frames, so that a missing override shows.
#include <cstdint>
#include <optional>

#include "engine/ThemeRecords.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

// Rect filled with Fill, then outlined in Frame.
void FillAndFrame(TCanvas& Canvas, const TRect& Rect, TColor Fill, TColor Frame);
// Left + A, Top + B, Right - A, Bottom - B.
TRect Inset(const TRect& Rect, std::int32_t A, std::int32_t B);
// The fill of a list, tree or grid item by its state (0 white, 1 yellow,
// 2 navy, 3 blue, 4 silver); clNone for the other states.
TColor ItemStateColor(std::uint8_t State);
// The fill of a scroll-bar button or track by its state (1 blue, 2 red,
// 3 silver, grey otherwise).
TColor ScrollBarStateColor(std::uint8_t State);
// A filled triangle pointing up, down, left or right, as large as fits in Rect.
enum class TteArrowDirection : std::uint8_t { Up, Down, Left, Right };
void DrawArrowFigure(TCanvas& Canvas, const TRect& Rect, TteArrowDirection Direction, TColor Color);

// The platform's symbol (DFCS_CAPTION...) for a caption button; none for the
// buttons drawn by hand (roll, tray, icon, extras).
std::optional<unsigned> CaptionButtonGlyph(TteWindowButton Button);
// A caption button's symbol in black inside Info.Rect: the platform's glyph
// with GlyphMargin pixels left out along the edges; roll buttons a triangle
// in the rectangle inset by RollInset (1 up and left when pressed); tray a
// 3 x 3 square at the bottom-right inset 3 (1 right and down unless pressed).
void DrawCaptionButtonSymbol(TCanvas& Canvas, const TteWindowButtonInfo& Info, std::int32_t GlyphMargin,
                             TPoint RollInset);
// The two strokes of the check mark through fixed offsets from Origin.
void DrawCheckMarkAt(TCanvas& Canvas, TPoint Origin, TColor Color);
// Glyph marks of menu items and tool buttons (kgm...): check mark, radio
// dot, sub-menu arrow, bitmap; nothing for the plain bitmap mark.
void DrawMenuGlyphMark(TCanvas& Canvas, const TteGlyphInfo& Glyph);
// Marks of check-list items (kcm...): a red box with a black frame, filled
// black inside when checked and grey when mixed; or the bitmap.
void DrawCheckListMark(TCanvas& Canvas, const TteGlyphInfo& Glyph);
// Glyph.Bitmap in a rectangle of its own size centred in Glyph.Rect.
void DrawGlyphBitmapCentred(TCanvas& Canvas, const TteGlyphInfo& Glyph);

}  // namespace kestrune
