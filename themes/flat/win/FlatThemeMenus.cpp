// Menus of both flat looks: a white popup with a glyph column of
// MenuGlyphWidth pixels in the button colour at its left.
#include <windows.h>

#include "bitmap/RectUtils.h"
#include "bitmap/TteColor.h"
#include "bitmap/win/CanvasShapes.h"
#include "engine/win/ThemePlainLooks.h"
#include "themes/flat/FlatGeometry.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/flat/win/FlatThemeGlyphs.h"

namespace kestrune {
namespace {

using C = TteThemeColors;

// Only popup menus get the white body and glyph column; every other kind is filled plainly in the
// button colour.
bool IsPopup(TteMenuSubclass Kind) { return Kind == TteMenuSubclass::kmscPopupMenu; }

}  // namespace

// Every menu kind and name has a background, and it is opaque, so the host never needs to paint
// beneath it.
bool TTeFlatTheme::HasMenuObject(TteMenuSubclass, const std::string&) { return true; }
bool TTeFlatTheme::IsMenuTransparent(TteMenuSubclass, const std::string&) { return false; }

TRect TTeFlatTheme::GetMenuClientRect(TteMenuSubclass, const TRect& Bounds, const std::string&) {
  // The client area sits 2 pixels inside the bounds on each side, inside the one-pixel grey frame
  // DrawMenu draws.
  return Inset(Bounds, 2, 2);
}

void TTeFlatTheme::DrawMenu(TteMenuSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  if (Rect.IsEmpty()) return;
  if (!IsPopup(Kind)) {
    FillIfAny(Canvas, Rect, PaletteColor(C::ButtonNormal));
    return;
  }
  FillIfAny(Canvas, Rect, clWhite);
  // The menu's column is 2 pixels wider than an item's (MenuGlyphWidth() + 2 against
  // MenuGlyphWidth()), which offsets the 2-pixel client inset so both columns end at the same
  // place.
  FillIfAny(Canvas, FlatMenuColumn(Rect, MenuGlyphWidth() + 2), PaletteColor(C::ButtonNormal));
  // The frame goes last so the fills above cannot cover it.
  FrameIfAny(Canvas, Rect, clGray);
}

void TTeFlatTheme::DrawMenuItem(TteMenuSubclass Kind, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const TRect& rect = Part.Rect;
  if (rect.IsEmpty()) return;
  // Part.High() holds the item state and Part.Low() says which part to draw.
  const std::uint8_t state = Part.High();
  const auto popupBackground = [&] {
    FillIfAny(Canvas, rect, clWhite);
    FillIfAny(Canvas, FlatMenuColumn(rect, MenuGlyphWidth()), PaletteColor(C::ButtonNormal));
  };
  // Part 0 is the item body, 1 a separator line, 3 and 4 up and down arrows, and 7 to 9 the
  // caption symbols; any other value draws nothing.
  switch (Part.Low()) {
    case 0:
      if (!IsPopup(Kind)) {
        // On a non-popup menu, state 1 is filled and framed in the hot colour, while state 2 keeps
        // the button colour with a grey frame.
        if (state == 1) {
          FillAndFrame(Canvas, rect, C::ButtonHot);
        } else {
          FillIfAny(Canvas, rect, PaletteColor(C::ButtonNormal));
          if (state == 2) FrameIfAny(Canvas, rect, clGray);
        }
      } else if (state == 1 || state == 2) {
        FillAndFrame(Canvas, rect, C::ButtonHot);
      } else {
        popupBackground();
      }
      break;
    case 1:
      popupBackground();
      FillIfAny(Canvas, FlatMenuSeparatorLine(rect, MenuGlyphWidth()), clGray);
      break;
    case 3:
    case 4: {
      popupBackground();
      if (state == 1 || state == 2) FrameIfAny(Canvas, rect, clGray);
      // The arrow fills a 14 by 14 square centred in the item: up for part 3 and down for part 4.
      DrawFlatArrow(Canvas, CenterRect({0, 0, 14, 14}, rect), Part.Low() == 3 ? TFlatArrow::Up : TFlatArrow::Down,
                    clGray);
      break;
    }
    // The caption symbols are drawn in black with no background of their own, over whatever is
    // already there.
    case 7: DrawFlatCaptionGlyph(Canvas, rect, TFlatCaptionGlyph::Minimize, clBlack); break;
    case 8: DrawFlatCaptionGlyph(Canvas, rect, TFlatCaptionGlyph::Restore, clBlack); break;
    case 9: DrawFlatCaptionGlyph(Canvas, rect, TFlatCaptionGlyph::Close, clBlack); break;
    default: break;
  }
}

void TTeFlatTheme::DrawMenuItemGlyph(TteMenuSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph,
                                     const TtePartRect& Part, const std::string&) {
  if (Glyph.Rect.IsEmpty()) return;
  switch (Glyph.Mark) {
    case kgmCheck: {
      // The check box is inset 1 pixel and filled hot. The mark is placed from a 16 by 16 square
      // centred in the glyph rectangle, 2 pixels left of and 1 below its centre, in the current
      // font colour.
      FillAndFrame(Canvas, Inset(Glyph.Rect, 1, 1), C::ButtonHot);
      const TRect square = CenterRect({0, 0, 16, 16}, Glyph.Rect);
      DrawCheckMarkAt(Canvas, {(square.Left + square.Right) / 2 - 2, (square.Top + square.Bottom) / 2 + 1},
                      Canvas.Font().Color());
      break;
    }
    case kgmRadio: DrawMenuGlyphMark(Canvas, Glyph); break;
    // Other marks go to the shared mark drawing with the item state, so bitmap marks get the grey
    // shadow in states 1 and 2.
    default: DrawFlatGlyphMark(Canvas, Glyph, Part.High()); break;
  }
}

}  // namespace kestrune
