/*
 * Draws every image of the theme in code and returns them in the order that Strips() lists them.
 * Each entry is a TStrip: a total size, a frame count, a stacking direction, an alpha flag and a
 * TPaint closure built by one of the factories below. DrawImages sizes a bitmap for each strip,
 * cuts it into equal frames with Frame, and calls the closure once per frame index, so each
 * closure turns the index into a look, a mark or a glyph. Opaque strips are then post-processed so
 * that key pixels become holes and all other pixels get full alpha.
 */
#include "resources/themes/RevUdavi/Images.h"

#include <algorithm>
#include <functional>
#include <string>

#include "resources/themes/RevUdavi/Painter.h"
#include "resources/themes/RevUdavi/Palette.h"

namespace kestrune::revudavi {
namespace {

using namespace palette;

// The look of one frame of a control strip.
enum class TLook { Normal, Hot, Pressed, Disabled, Emphasis, HotEmphasis };

// Shapes DrawGlyph can draw; ChevronDown and Chevron are Down and Right with a second copy offset
// by 3 pixels.
enum class TGlyph { None, Close, Maximize, Minimize, Restore, Help, System, Up, Down, Left, Right, Chevron,
                    ChevronDown, Plus, Minus, Pin };

using TPaint = std::function<void(TteBitmap&, const TRect&, int)>;

// One image: a bitmap of Width by Height split into Frames equal cells, each painted by Paint with
// its cell rectangle and zero-based index.
struct TStrip {
  // Base name only; Strips wraps it as DEFAULT_<name>_BMP, so "BUTTON" becomes
  // "DEFAULT_BUTTON_BMP".
  std::string Name;
  // Width and Height are the whole strip, not one frame; Frame divides the stacked dimension by
  // Frames.
  int Width;
  int Height;
  // Must be at least one, since Frame divides by it.
  int Frames;
  bool Vertical;  // frames stacked top to bottom, else side by side
  bool Alpha;     // partial alpha: drawn blended; else opaque with the key for holes
  // Called once per frame, in index order, on the same bitmap, so a closure may draw only inside
  // the rectangle it is given.
  TPaint Paint;
};

// Cell Index of a strip, found by integer division. CLOSEBUTTON is 21 by 168 with 8 vertical
// frames, so each cell is 21 rows and frame 3 is {0, 63, 21, 84}. FRAMELEFT is 8 by 30 with 2
// side-by-side frames, giving 4-pixel columns {0,0,4,30} and {4,0,8,30}. If the size does not
// divide evenly, the leftover rows or columns are never painted.
TRect Frame(const TStrip& Strip, int Index) {
  if (Strip.Vertical) {
    const int h = Strip.Height / Strip.Frames;
    return {0, h * Index, Strip.Width, h * (Index + 1)};
  }
  const int w = Strip.Width / Strip.Frames;
  return {w * Index, 0, w * (Index + 1), Strip.Height};
}

// Centre of a rectangle as a float: for {0, 63, 21, 84}, CX is 10.5 and CY is 73.5, so glyphs in
// odd-sized cells are centred on a pixel centre.
float CX(const TRect& R) { return (R.Left + R.Right) / 2.0f; }
float CY(const TRect& R) { return (R.Top + R.Bottom) / 2.0f; }

// ---- glyphs, centred in R, Size pixels across

void DrawGlyph(TteBitmap& B, const TRect& R, TGlyph Glyph, float Size, TteColor Ink, float Stroke = 1.4f) {
  // h is half the glyph's span, so most shapes fill a 2h square around the centre. For a Close
  // glyph of size 8 in the cell above, the two diagonals run from (6.5, 69.5) to (14.5, 77.5) and
  // from (6.5, 77.5) to (14.5, 69.5).
  const float cx = CX(R), cy = CY(R), h = Size / 2;
  switch (Glyph) {
    case TGlyph::None:
      break;
    case TGlyph::Close:
      Line(B, cx - h, cy - h, cx + h, cy + h, Stroke, Ink);
      Line(B, cx - h, cy + h, cx + h, cy - h, Stroke, Ink);
      break;
    case TGlyph::Maximize:
      StrokeBox(B, {cx - h, cy - h, cx + h, cy + h}, 1.5f, Stroke * 0.9f, Ink);
      // A second, thin line just under the top of the box thickens the top edge into a title bar.
      Line(B, cx - h + 1, cy - h + 1.2f, cx + h - 1, cy - h + 1.2f, 1.0f, Ink);
      break;
    case TGlyph::Minimize:
      Line(B, cx - h, cy + h * 0.6f, cx + h, cy + h * 0.6f, Stroke, Ink);
      break;
    case TGlyph::Restore: {
      // The front window is 1.5h square and sits 2.5 pixels low. The back window is drawn only as
      // its top and right edges, which clear the front box by the 2.5-pixel offset.
      const float s = h * 0.75f;
      StrokeBox(B, {cx - h, cy - h + 2.5f, cx - h + 2 * s, cy - h + 2.5f + 2 * s}, 1.2f, Stroke * 0.9f, Ink);
      Line(B, cx - h + 2.5f, cy - h + 0.5f, cx + h - 0.5f, cy - h + 0.5f, Stroke * 0.9f, Ink);
      Line(B, cx + h - 0.5f, cy - h + 0.5f, cx + h - 0.5f, cy + h - 2.5f, Stroke * 0.9f, Ink);
      break;
    }
    case TGlyph::Help:
      // A question mark as a four-segment hook down to the centre, a short stem, and a dot near
      // the bottom.
      Line(B, cx - h * 0.6f, cy - h * 0.45f, cx - h * 0.3f, cy - h * 0.9f, Stroke, Ink);
      Line(B, cx - h * 0.3f, cy - h * 0.9f, cx + h * 0.3f, cy - h * 0.9f, Stroke, Ink);
      Line(B, cx + h * 0.3f, cy - h * 0.9f, cx + h * 0.6f, cy - h * 0.45f, Stroke, Ink);
      Line(B, cx + h * 0.6f, cy - h * 0.45f, cx, cy + h * 0.1f, Stroke, Ink);
      Line(B, cx, cy + h * 0.1f, cx, cy + h * 0.35f, Stroke, Ink);
      Disc(B, cx, cy + h * 0.85f, Stroke * 0.7f, Ink);
      break;
    case TGlyph::System:
      Line(B, cx, cy - h, cx + h, cy, Stroke, Ink);
      Line(B, cx + h, cy, cx, cy + h, Stroke, Ink);
      Line(B, cx, cy + h, cx - h, cy, Stroke, Ink);
      Line(B, cx - h, cy, cx, cy - h, Stroke, Ink);
      break;
    case TGlyph::Up:
      // Up and Down span 2h across but only h vertically, giving a flat chevron; Left and Right
      // swap these spans.
      Line(B, cx - h, cy + h / 2, cx, cy - h / 2, Stroke, Ink);
      Line(B, cx, cy - h / 2, cx + h, cy + h / 2, Stroke, Ink);
      break;
    case TGlyph::Down:
    case TGlyph::ChevronDown:
      Line(B, cx - h, cy - h / 2, cx, cy + h / 2, Stroke, Ink);
      Line(B, cx, cy + h / 2, cx + h, cy - h / 2, Stroke, Ink);
      if (Glyph == TGlyph::ChevronDown) {
        Line(B, cx - h, cy - h / 2 - 3, cx, cy + h / 2 - 3, Stroke, Ink);
        Line(B, cx, cy + h / 2 - 3, cx + h, cy - h / 2 - 3, Stroke, Ink);
      }
      break;
    case TGlyph::Left:
      Line(B, cx + h / 2, cy - h, cx - h / 2, cy, Stroke, Ink);
      Line(B, cx - h / 2, cy, cx + h / 2, cy + h, Stroke, Ink);
      break;
    case TGlyph::Right:
    case TGlyph::Chevron:
      Line(B, cx - h / 2, cy - h, cx + h / 2, cy, Stroke, Ink);
      Line(B, cx + h / 2, cy, cx - h / 2, cy + h, Stroke, Ink);
      if (Glyph == TGlyph::Chevron) {
        Line(B, cx - h / 2 - 3, cy - h, cx + h / 2 - 3, cy, Stroke, Ink);
        Line(B, cx + h / 2 - 3, cy, cx - h / 2 - 3, cy + h, Stroke, Ink);
      }
      break;
    case TGlyph::Plus:
      Line(B, cx - h, cy, cx + h, cy, Stroke, Ink);
      Line(B, cx, cy - h, cx, cy + h, Stroke, Ink);
      break;
    case TGlyph::Minus:
      Line(B, cx - h, cy, cx + h, cy, Stroke, Ink);
      break;
    case TGlyph::Pin:
      // The head box spans from -h to 0.2h, a crossbar sits at 0.2h, and the needle runs from the
      // crossbar down to +h.
      StrokeBox(B, {cx - h * 0.5f, cy - h, cx + h * 0.5f, cy + h * 0.2f}, 1.0f, Stroke * 0.8f, Ink);
      Line(B, cx - h, cy + h * 0.2f, cx + h, cy + h * 0.2f, Stroke, Ink);
      Line(B, cx, cy + h * 0.2f, cx, cy + h, Stroke, Ink);
      break;
  }
}

// ---- the window frame

struct TFrameColors {
  TteColor Top, Bottom, Edge, Shine, Glyph;
};

TFrameColors FrameColors(bool Active) {
  // Index 0 of every frame strip uses the active set and index 1 the inactive one. Only the active
  // glyph ink is a named palette colour.
  return Active ? TFrameColors{CaptionTop, CaptionBottom, CaptionEdge, CaptionShine, White}
                : TFrameColors{InactiveTop, InactiveBottom, InactiveEdge, InactiveShine, Rgb(0xF2F4F7)};
}

// The caption's body colour at row Y of a band Height rows high.
TteColor CaptionRow(bool Active, int Y, int Height) {
  // Blends from Top at row 0 to Bottom at row Height-1. With Height 29, row 14 is an even mix. The
  // std::max keeps the divisor at one or more, so a band of one or zero rows does not divide by
  // zero.
  const TFrameColors c = FrameColors(Active);
  return Mix(c.Top, c.Bottom, static_cast<float>(Y) / static_cast<float>(std::max(1, Height - 1)));
}

// Caption frames: active then inactive, a rounded top whose outside is the
// key, a one-pixel edge, a faint shine under the edge, and along the bottom
// the accent (active) or the edge colour (inactive).
TPaint Caption(float Radius) {
  // Index 0 is active and index 1 inactive; FRAMECAPTION's 58 rows give two 29-row frames,
  // matching the 25 + 4 noted in Strips.
  return [Radius](TteBitmap& B, const TRect& R, int Index) {
    const bool active = Index == 0;
    const TFrameColors c = FrameColors(active);
    const int height = R.Bottom - R.Top;
    // The outer shape reaches Radius pixels below the frame, so its lower rounded corners fall
    // outside R and only the top corners show rounding.
    const TBox outer{static_cast<float>(R.Left), static_cast<float>(R.Top), static_cast<float>(R.Right),
                     static_cast<float>(R.Bottom) + Radius};
    // The whole cell is painted with the edge colour first; the body, inset by one pixel, leaves
    // that colour as the one-pixel border.
    B.FillRect(R, c.Edge);
    const TBox body{outer.Left + 1, outer.Top + 1, outer.Right - 1, outer.Bottom};
    // The body's radius is one less than the outer shape's, so the inner curve follows the edge at
    // a constant one-pixel width. FillBoxByRow passes absolute rows, so R.Top is subtracted to
    // index the gradient within the frame.
    FillBoxByRow(B, body, Radius - 1, [&](int y) { return CaptionRow(active, y - R.Top, height); });
    // The shine stops Radius short of each side so it stays off the rounded corners.
    Line(B, R.Left + Radius, R.Top + 1.5f, R.Right - Radius, R.Top + 1.5f, 1.0f, Rgb(c.Shine, 150));
    B.FillRect({R.Left + 1, R.Bottom - 1, R.Right - 1, R.Bottom}, active ? Accent : c.Edge);
    // Keying runs last so that none of the fills above repaints the corners outside the rounded
    // top.
    KeyOutside(B, R, outer, Radius);
  };
}

enum class TSide { Left, Right, Bottom };

// The frame's edges: the caption's lowest colour with the one-pixel edge
// outside; the bottom's outer corner pixels are keyed.
TPaint FrameEdge(TSide Side) {
  // Index 0 is active. The fill is the caption's bottom colour so that the sides continue where
  // the caption gradient ends. FRAMELEFT's two frames are 4 by 30 each; FRAMEBOTTOM's are 30 by 4.
  return [Side](TteBitmap& B, const TRect& R, int Index) {
    const TFrameColors c = FrameColors(Index == 0);
    B.FillRect(R, c.Bottom);
    switch (Side) {
      case TSide::Left:
        B.FillRect({R.Left, R.Top, R.Left + 1, R.Bottom}, c.Edge);
        break;
      case TSide::Right:
        B.FillRect({R.Right - 1, R.Top, R.Right, R.Bottom}, c.Edge);
        break;
      case TSide::Bottom:
        B.FillRect({R.Left, R.Top, R.Left + 1, R.Bottom}, c.Edge);
        B.FillRect({R.Right - 1, R.Top, R.Right, R.Bottom}, c.Edge);
        B.FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom}, c.Edge);
        // The two keyed pixels cut the outer bottom corners, which are the only holes in these
        // strips.
        B.SetPixels(R.Left, R.Bottom - 1, kTransparentKey);
        B.SetPixels(R.Right - 1, R.Bottom - 1, kTransparentKey);
        break;
    }
  };
}

// A glyph for a keyed image: drawn aside, then every pixel it covers at
// least half is set to Ink and the rest left as it is. Keyed drawing has no
// partial alpha, so the glyph keeps crisp edges over any caption colour.
void StampGlyph(TteBitmap& B, const TRect& R, TGlyph Glyph, float Size, TteColor Ink, float Stroke) {
  // The mask has the size of R and is drawn at the origin, so mask pixel (x, y) maps to (R.Left +
  // x, R.Top + y). Only the mask's alpha is read, not its colour.
  TteBitmap mask;
  mask.SetSize(R.Right - R.Left, R.Bottom - R.Top);
  DrawGlyph(mask, {0, 0, mask.Width(), mask.Height()}, Glyph, Size, Rgb(0xFFFFFF), Stroke);
  // The threshold of 128 turns anti-aliased coverage into all-or-nothing pixels, which is what a
  // keyed, non-blended strip can show.
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      if (TeAlpha(mask.Pixels(x, y)) >= 128) B.SetPixels(R.Left + x, R.Top + y, Ink);
}

// Caption buttons: normal, hot, pressed, disabled; frames 5-8 repeat them
// for an inactive caption. Normal and disabled frames are the key with a
// glyph, so the caption shows through whether it is active or not; hot and
// pressed are rounded faces (red ones for close) whose corners are keyed.
TPaint CaptionButton(TGlyph Glyph, float GlyphSize) {
  // Index selects caption state and look: 0 to 3 are active and 4 to 7 inactive, and Index % 4
  // gives normal, hot, pressed or disabled. Index 6, for example, is an inactive pressed frame.
  // Each frame is 21 by 21 (168 / 8), or 15 by 15 for the small set.
  return [=](TteBitmap& B, const TRect& R, int Index) {
    const bool active = Index < 4;
    const int look = Index % 4;
    const TFrameColors c = FrameColors(active);
    const bool close = Glyph == TGlyph::Close;
    // The cell starts as all key, so any pixel the face and glyph do not cover becomes a hole in
    // DrawImages.
    B.FillRect(R, kTransparentKey);
    const TBox box = Inset(ToBox(R), 1);
    // Hot and pressed faces are derived from the midpoint of the caption gradient, lightened 22%
    // toward White for hot and mixed 35% toward a fixed colour for pressed. The close button uses
    // the Danger colours instead.
    const TteColor face = Mix(c.Top, c.Bottom, 0.5f);
    if (look == 1) FillBox(B, box, 4, close ? Danger : Mix(face, White, 0.22f));
    if (look == 2) FillBox(B, box, 4, close ? DangerDeep : Mix(face, Rgb(0x000000), 0.35f));
    // Keying after the face fill cuts its rounded corners back to holes. The glyph is stamped
    // after this step so that it is never keyed away.
    if (look == 1 || look == 2) KeyOutside(B, R, box, 4);
    // A disabled glyph is pulled 55% toward the face colour instead of using a separate palette
    // entry.
    const TteColor ink = look == 3 ? Mix(c.Glyph, face, 0.55f) : c.Glyph;
    // A heavier stroke is used only for glyph sizes above 8, which are the 9-pixel Maximize,
    // Minimize, Restore and Help glyphs.
    StampGlyph(B, R, Glyph, GlyphSize, ink, GlyphSize > 8 ? 1.5f : 1.3f);
  };
}

// ---- controls

struct TControlColors {
  TteColor Top, Bottom, Border;
};

TControlColors ControlColors(TLook Look) {
  // Hot and HotEmphasis differ only in how far the bottom leans toward Accent (16% against 20%)
  // and in their border. Emphasis keeps the normal face with the deep accent border.
  switch (Look) {
    case TLook::Normal: return {FaceTop, FaceBottom, Border};
    case TLook::Hot: return {AccentPale, Mix(AccentPale, Accent, 0.16f), Accent};
    case TLook::Pressed: return {Mix(AccentPale, Accent, 0.42f), Mix(AccentPale, Accent, 0.28f), AccentDeep};
    case TLook::Disabled: return {Face, Face, BorderLight};
    case TLook::Emphasis: return {FaceTop, FaceBottom, AccentDeep};
    case TLook::HotEmphasis: return {AccentPale, Mix(AccentPale, Accent, 0.2f), AccentDeep};
  }
  // Reached only for a value outside the enumerators; it gives a flat face with the normal border.
  return {Face, Face, Border};
}

// Pressed glyphs use the deep accent, disabled ones the disabled ink, and every other look the
// normal ink.
TteColor InkFor(TLook Look) { return Look == TLook::Disabled ? InkDisabled : Look == TLook::Pressed ? AccentDeep : Ink; }

// A rounded control face with a one-pixel border; Emphasis adds an inner
// accent ring (the default button, a focused thumb).
void ControlBox(TteBitmap& B, const TBox& Box, float Radius, TLook Look) {
  // The order is fill, then border, then ring, so each stroke lies on top of the gradient.
  const TControlColors c = ControlColors(Look);
  FillBoxGradient(B, Box, Radius, c.Top, c.Bottom);
  StrokeBox(B, Box, Radius, 1, c.Border);
  // Only Emphasis gets the inner ring; HotEmphasis shows its accent only through its colours. The
  // ring is inset one pixel with the radius reduced by one, at alpha 110.
  if (Look == TLook::Emphasis) StrokeBox(B, Inset(Box, 1), Radius - 1, 1, Rgb(Accent, 110));
}

// Frames in the order of Looks, each a control box with an optional glyph.
TPaint Controls(std::vector<TLook> Looks, float Radius, TGlyph Glyph = TGlyph::None, float GlyphSize = 6,
                float Inflate = 0.5f) {
  // The frame index wraps over Looks, so Looks must not be empty. BUTTON has 5 frames of 23 rows
  // and five looks, one per frame. The face is inset by Inflate, but the glyph is centred on the
  // full cell.
  return [=](TteBitmap& B, const TRect& R, int Index) {
    const TLook look = Looks[static_cast<std::size_t>(Index) % Looks.size()];
    ControlBox(B, Inset(ToBox(R), Inflate), Radius, look);
    DrawGlyph(B, R, Glyph, GlyphSize, InkFor(look));
  };
}

// Flat frames that show a face only when hot, pressed or checked (tool
// buttons, drop-down arrows, menu-bar buttons): normal, hot, pressed,
// disabled, checked, hot checked.
TPaint FlatControls(TGlyph Glyph = TGlyph::None, float GlyphSize = 6, float GlyphShift = 0) {
  // Looks by index: normal, hot, pressed, disabled, checked (drawn as Pressed) and hot checked
  // (HotEmphasis). Strips with three frames, such as REBARCHEVRON and HEADERCLOSE, use only the
  // first three.
  return [=](TteBitmap& B, const TRect& R, int Index) {
    static const TLook looks[] = {TLook::Normal, TLook::Hot, TLook::Pressed, TLook::Disabled, TLook::Pressed,
                                  TLook::HotEmphasis};
    const TLook look = looks[Index % 6];
    // Normal and disabled frames get no face at all, which leaves the cell untouched so the
    // blended strip is clear there.
    if (look != TLook::Normal && look != TLook::Disabled) ControlBox(B, Inset(ToBox(R), 0.5f), 3, look);
    TRect g = R;
    // Moving only the left edge shifts the glyph's centre by half of GlyphShift. TOOLBARDROPDOWN
    // is 28 wide with a shift of 9, so its arrow centres at x 18.5 instead of 14.
    g.Left += static_cast<int>(GlyphShift);
    DrawGlyph(B, g, Glyph, GlyphSize, InkFor(look));
  };
}

const std::vector<TLook> kFourLooks{TLook::Normal, TLook::Hot, TLook::Pressed, TLook::Disabled};

// Check boxes and radio buttons: unchecked, checked, mixed, each normal,
// hot, pressed, disabled.
TPaint MarkBoxes(bool Radio) {
  // Index / 4 is the mark (0 unchecked, 1 checked, 2 mixed) and Index % 4 the look, so Index 9 is
  // a mixed box that is hot. The 156-row strips give twelve 13 by 13 frames.
  return [Radio](TteBitmap& B, const TRect& R, int Index) {
    const int mark = Index / 4;
    const TLook look = kFourLooks[static_cast<std::size_t>(Index % 4)];
    const TBox box = Inset(ToBox(R), 0.5f);
    // The inset box is 12 pixels across, so a radius of 6.5 rounds the whole radio face into a
    // circle. Check boxes use a small 2.5 corner radius.
    const float radius = Radio ? 6.5f : 2.5f;
    const TControlColors c = ControlColors(look);
    // Only a checked check box gets an accent fill; a checked radio keeps its light face and gets
    // an inner disc.
    const bool filled = mark == 1 && !Radio;
    TteColor fill = look == TLook::Hot ? AccentPale : look == TLook::Pressed ? c.Top : look == TLook::Disabled ? Face : White;
    TteColor border = c.Border;
    if (filled) {
      fill = look == TLook::Disabled ? BorderLight : look == TLook::Hot ? Mix(Accent, White, 0.18f)
             : look == TLook::Pressed ? AccentDeep : Accent;
      border = look == TLook::Disabled ? BorderLight : AccentDeep;
    }
    FillBox(B, box, radius, fill);
    StrokeBox(B, box, radius, 1, border);
    const float cx = CX(R), cy = CY(R);
    const TteColor markInk = look == TLook::Disabled ? InkDisabled : Radio ? Accent : White;
    if (mark == 1 && !Radio) {
      // The check is two strokes meeting low and left of the centre. It is always White, whatever
      // the look, and is drawn on the accent or light-border fill.
      Line(B, cx - 3.2f, cy + 0.2f, cx - 1.0f, cy + 2.4f, 1.7f, White);
      Line(B, cx - 1.0f, cy + 2.4f, cx + 3.4f, cy - 2.4f, 1.7f, White);
    } else if (mark == 1) {
      // A pressed radio dot uses the deep accent; otherwise it uses markInk, the disabled ink or
      // Accent.
      Disc(B, cx, cy, 3.0f, look == TLook::Pressed ? AccentDeep : markInk);
    } else if (mark == 2) {
      const TteColor ink = look == TLook::Disabled ? InkDisabled : Accent;
      if (Radio) Disc(B, cx, cy, 2.0f, ink);
      else FillBox(B, {cx - 3.5f, cy - 1, cx + 3.5f, cy + 1}, 0.5f, ink);
    }
  };
}

TPaint Outline(TteColor Fill, TteColor Stroke, float Radius) {
  return [=](TteBitmap& B, const TRect& R, int) {
    const TBox box = Inset(ToBox(R), 0);
    // A fill with zero alpha is skipped entirely, so GROUPBOX, which passes 0, gets only its
    // outline and keeps a clear inside.
    if (TeAlpha(Fill) != 0) FillBox(B, box, Radius, Fill);
    StrokeBox(B, box, Radius, 1, Stroke);
  };
}

// Edit-like borders: normal, hot, focused, disabled, read-only.
TPaint FieldBorders() {
  // Five looks indexed by Index % 5. Fills and borders are parallel tables, so the two entries at
  // each position belong to the same look.
  return [](TteBitmap& B, const TRect& R, int Index) {
    static const TteColor borders[] = {Border, Accent, AccentDeep, BorderLight, BorderLight};
    static const TteColor fills[] = {White, White, White, Face, Rgb(0xF6F8FA)};
    const TBox box = ToBox(R);
    FillBox(B, box, 2, fills[Index % 5]);
    StrokeBox(B, box, 2, 1, borders[Index % 5]);
    // A focused field gets an accent line one row above the bottom, inset 2 pixels from each side
    // to clear the rounded corners.
    if (Index % 5 == 2) B.FillRect({R.Left + 2, R.Bottom - 2, R.Right - 2, R.Bottom - 1}, Accent);
  };
}

TPaint Fill(TteColor Top, TteColor Bottom) {
  // Corner radius 0 gives a square gradient that covers the whole cell.
  return [=](TteBitmap& B, const TRect& R, int) { FillBoxGradient(B, ToBox(R), 0, Top, Bottom); };
}

// Scroll-bar arrows: up, down, left, right, each normal, hot, pressed,
// disabled, on the track colour.
TPaint ScrollArrows() {
  // Sixteen 17-row frames: Index / 4 picks up, down, left or right and Index % 4 the look, so
  // Index 6 is a pressed down arrow.
  return [](TteBitmap& B, const TRect& R, int Index) {
    static const TGlyph glyphs[] = {TGlyph::Up, TGlyph::Down, TGlyph::Left, TGlyph::Right};
    const int look = Index % 4;
    // Track is painted under every frame, so normal and disabled arrows sit on the track with no
    // face; hot and pressed add an inset rounded face.
    B.FillRect(R, Track);
    if (look == 1) FillBox(B, Inset(ToBox(R), 1), 3, BorderLight);
    if (look == 2) FillBox(B, Inset(ToBox(R), 1), 3, Border);
    // Pressed arrows use White ink, the only look that contrasts with the darker Border face.
    const TteColor ink = look == 3 ? InkDisabled : look == 2 ? White : InkMuted;
    DrawGlyph(B, R, glyphs[(Index / 4) % 4], 6, ink, 1.5f);
  };
}

// Thumbs and tracks of the scroll bar: a pill on the track colour.
TPaint ScrollThumb(bool Horizontal) {
  // The pill is inset 4 pixels across the bar and 1 along it. SCROLLTHUMBHORZ frames are 18 by 17,
  // giving a 16 by 9 pill whose radius of 4.5 rounds its ends fully; vertical frames are 17 by 18
  // and give a 9 by 16 pill.
  return [Horizontal](TteBitmap& B, const TRect& R, int Index) {
    // The fills follow the frame order normal, hot, pressed and disabled; only pressed uses a
    // palette accent.
    static const TteColor fills[] = {Rgb(0xB8C2CD), Rgb(0x98A6B5), AccentDeep, Rgb(0xD5DBE1)};
    B.FillRect(R, Track);
    TBox pill = ToBox(R);
    if (Horizontal) pill = {pill.Left + 1, pill.Top + 4, pill.Right - 1, pill.Bottom - 4};
    else pill = {pill.Left + 4, pill.Top + 1, pill.Right - 4, pill.Bottom - 1};
    FillBox(B, pill, 4.5f, fills[Index % 4]);
  };
}

TPaint Gripper(bool Horizontal) {
  // Three 1-pixel lines, 2 pixels apart and centred, are inset 2.5 from the ends. Horizontal bars
  // get upright lines. The pressed frame (Index % 4 == 2) is more opaque, at 200 against 150.
  return [Horizontal](TteBitmap& B, const TRect& R, int Index) {
    const TteColor ink = Index % 4 == 2 ? Rgb(0xFFFFFF, 200) : Rgb(0xFFFFFF, 150);
    for (int i = -1; i <= 1; ++i) {
      if (Horizontal) Line(B, CX(R) + 2.0f * i, R.Top + 2.5f, CX(R) + 2.0f * i, R.Bottom - 2.5f, 1.0f, ink);
      else Line(B, R.Left + 2.5f, CY(R) + 2.0f * i, R.Right - 2.5f, CY(R) + 2.0f * i, 1.0f, ink);
    }
  };
}

TPaint Groove(float Radius) {
  return [=](TteBitmap& B, const TRect& R, int) {
    // The fill and the light border share the same radius, so the border traces the rounded edge.
    FillBox(B, ToBox(R), Radius, Track);
    StrokeBox(B, ToBox(R), Radius, 1, BorderLight);
  };
}

// Progress chunks: the accent with a clear gap after each chunk.
TPaint Chunk(bool Horizontal) {
  return [Horizontal](TteBitmap& B, const TRect& R, int) {
    TBox box = ToBox(R);
    // The 2-pixel gap comes off the trailing side of a horizontal chunk and off the top of a
    // vertical one. PROGRESSCHUNK's 9-pixel cell thus leaves a 7-pixel chunk.
    if (Horizontal) box.Right -= 2;
    else box.Top += 2;
    FillBoxGradient(B, box, 1, Mix(Accent, White, 0.15f), AccentDeep);
  };
}

// Track-bar thumbs: normal, hot, pressed, focused, disabled. Pointer is the
// side the thumb points to (None: a plain pill).
enum class TPointer { None, Up, Down, Left, Right };

// Frames come in the order normal, hot, pressed, focused (Emphasis) and disabled. THUMBTOP's 105
// rows give 21-row frames; THUMBVERT's 55 rows give 11-row frames.
TPaint Thumb(TPointer Pointer) {
  return [Pointer](TteBitmap& B, const TRect& R, int Index) {
    static const TLook looks[] = {TLook::Normal, TLook::Hot, TLook::Pressed, TLook::Emphasis, TLook::Disabled};
    const TLook look = looks[Index % 5];
    // A pointer takes 3 pixels from the pill on its side. Its two strokes run from 4 pixels in to
    // a tip 1 pixel from the edge.
    TBox box = Inset(ToBox(R), 0.5f);
    const float cx = CX(R), cy = CY(R);
    const TControlColors c = ControlColors(look);
    // The pointer: a small triangle of the border colour beyond the pill.
    switch (Pointer) {
      case TPointer::None: break;
      case TPointer::Up: box.Top += 3; Line(B, cx - 3, R.Top + 4.0f, cx, R.Top + 1.0f, 1.2f, c.Border); Line(B, cx, R.Top + 1.0f, cx + 3, R.Top + 4.0f, 1.2f, c.Border); break;
      case TPointer::Down: box.Bottom -= 3; Line(B, cx - 3, R.Bottom - 4.0f, cx, R.Bottom - 1.0f, 1.2f, c.Border); Line(B, cx, R.Bottom - 1.0f, cx + 3, R.Bottom - 4.0f, 1.2f, c.Border); break;
      case TPointer::Left: box.Left += 3; Line(B, R.Left + 4.0f, cy - 3, R.Left + 1.0f, cy, 1.2f, c.Border); Line(B, R.Left + 1.0f, cy, R.Left + 4.0f, cy + 3, 1.2f, c.Border); break;
      case TPointer::Right: box.Right -= 3; Line(B, R.Right - 4.0f, cy - 3, R.Right - 1.0f, cy, 1.2f, c.Border); Line(B, R.Right - 1.0f, cy, R.Right - 4.0f, cy + 3, 1.2f, c.Border); break;
    }
    // The face is drawn after the pointer, so it covers the pointer's inner ends where the two
    // meet.
    ControlBox(B, box, 3.5f, look);
  };
}

TPaint Tics(TteColor Ink_) {
  // Fills the whole cell with one colour; TICS is a single 1 by 4 frame.
  return [=](TteBitmap& B, const TRect& R, int) { B.FillRect(R, Ink_); };
}

// Header items: normal, hot, pressed, with a divider on the right.
TPaint HeaderItems(bool DividerRight, bool DividerLeft) {
  return [=](TteBitmap& B, const TRect& R, int Index) {
    static const TLook looks[] = {TLook::Normal, TLook::Hot, TLook::Pressed};
    // Frames are normal, hot and pressed. HEADERBACKGROUND has one frame and so draws only the
    // normal look, with no dividers.
    const TControlColors c = ControlColors(looks[Index % 3]);
    FillBoxGradient(B, ToBox(R), 0, c.Top, c.Bottom);
    // The bottom line is Border when normal and Accent when hot or pressed.
    B.FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom}, Index % 3 == 0 ? Border : Accent);
    // Dividers stop 3 pixels short of the top and bottom.
    if (DividerRight) B.FillRect({R.Right - 1, R.Top + 3, R.Right, R.Bottom - 3}, BorderLight);
    if (DividerLeft) B.FillRect({R.Left, R.Top + 3, R.Left + 1, R.Bottom - 3}, BorderLight);
  };
}

TPaint SortArrows() {
  return [](TteBitmap& B, const TRect& R, int Index) {
    // Frame 0 is the up arrow; every other index draws the down arrow.
    DrawGlyph(B, R, Index == 0 ? TGlyph::Up : TGlyph::Down, 6, InkMuted, 1.3f);
  };
}

TPaint StatusGripper() {
  return [](TteBitmap& B, const TRect& R, int) {
    // Six dots on a 4-pixel grid measured from the bottom-right, with row r holding r + 1 dots. In
    // the 12 by 12 strip, the dots in the right column sit at x 9.5 and y 9.5, 5.5 and 1.5; two
    // more sit at x 5.5 (y 5.5 and 1.5), and one sits at (1.5, 1.5).
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col <= row; ++col)
        Disc(B, R.Right - 2.5f - 4.0f * col, R.Bottom - 2.5f - 4.0f * (2 - row + col) + 0.0f * col, 1.0f, Border);
  };
}

TPaint StatusPane(bool Divider) {
  return [=](TteBitmap& B, const TRect& R, int) {
    B.FillRect(R, Face);
    B.FillRect({R.Left, R.Top, R.Right, R.Top + 1}, BorderLight);
    // The divider is inset 4 pixels at the top and 3 at the bottom, so it does not touch the top
    // line.
    if (Divider) B.FillRect({R.Right - 1, R.Top + 4, R.Right, R.Bottom - 3}, BorderLight);
  };
}

TPaint Dots(bool Vertical) {
  return [=](TteBitmap& B, const TRect& R, int) {
    const int count = 4;
    for (int i = 0; i < count; ++i) {
      // Four dots 4 pixels apart, centred, with offsets of -6, -2, 2 and 6. In REBARGRIPPER (5 by
      // 24) they fall at y 6, 10, 14 and 18.
      const float along = (Vertical ? CY(R) : CX(R)) + (i - (count - 1) / 2.0f) * 4;
      if (Vertical) Disc(B, CX(R), along, 1.0f, Border);
      else Disc(B, along, CY(R), 1.0f, Border);
    }
  };
}

TPaint Separator(bool Vertical) {
  return [=](TteBitmap& B, const TRect& R, int) {
    // The centre is truncated to a whole pixel, so TOOLBARSEPARATOR's 6-wide cell gets its line at
    // x 3, from y 3 to 19. Vertical here draws the horizontal line.
    if (Vertical) B.FillRect({R.Left + 3, static_cast<int>(CY(R)), R.Right - 3, static_cast<int>(CY(R)) + 1}, BorderLight);
    else B.FillRect({static_cast<int>(CX(R)), R.Top + 3, static_cast<int>(CX(R)) + 1, R.Bottom - 3}, BorderLight);
  };
}

// Top tabs: normal, hot, selected, disabled; square at the bottom, rounded
// on top; the selected tab is white with an accent line on top.
TPaint TabItems(bool LeftEdge, bool RightEdge) {
  return [=](TteBitmap& B, const TRect& R, int Index) {
    // Frames are normal, hot, selected and disabled, each 14 by 21 (84 / 4).
    const int look = Index % 4;
    // Unselected tabs start 2 pixels lower, so the selected tab stands taller. The box reaches 4
    // pixels below the cell, which keeps its lower corners out of frame and leaves the bottom
    // square.
    const TBox box{static_cast<float>(R.Left), static_cast<float>(R.Top) + (look == 2 ? 0 : 2),
                   static_cast<float>(R.Right), static_cast<float>(R.Bottom) + 4};
    static const TteColor fills[] = {Face, AccentPale, White, Face};
    FillBox(B, box, 3, fills[look]);
    StrokeBox(B, box, 3, 1, look == 3 ? BorderLight : Border);
    if (look == 2) {
      FillBox(B, {box.Left + 1, box.Top + 1, box.Right - 1, box.Top + 3}, 1, Accent);
      // The selected tab's bottom row is repainted White, covering the border stroke along the
      // bottom edge.
      B.FillRect({R.Left + 1, R.Bottom - 1, R.Right - 1, R.Bottom}, White);
    }
    // Plain tabs end here; only edge variants draw the extra border columns.
    if (!LeftEdge && !RightEdge) return;
    // Edge tabs meet the pane's border without a gap.
    if (LeftEdge) B.FillRect({R.Left, R.Top + 4, R.Left + 1, R.Bottom}, Border);
    if (RightEdge) B.FillRect({R.Right - 1, R.Top + 4, R.Right, R.Bottom}, Border);
  };
}

// Explorer-bar round buttons: normal, hot, pressed.
TPaint RoundButtons(TGlyph Glyph, bool Special) {
  return [=](TteBitmap& B, const TRect& R, int Index) {
    // The 18 by 18 frames (54 / 3) inset by 1.5 give a 15-pixel box, so a radius of 8 makes it
    // round.
    const TBox box = Inset(ToBox(R), 1.5f);
    // Index 0 to 2 are normal, hot and pressed. Special buttons are accent-filled with White
    // glyphs; the others are light with a pressed glyph in the deep accent.
    const TteColor fill = Special ? (Index == 0 ? Accent : Index == 1 ? Mix(Accent, White, 0.2f) : AccentDeep)
                                  : (Index == 0 ? White : Index == 1 ? AccentPale : Mix(AccentPale, Accent, 0.3f));
    FillBox(B, box, 8, fill);
    StrokeBox(B, box, 8, 1, Special ? AccentDeep : Index == 0 ? Border : Accent);
    DrawGlyph(B, R, Glyph, 6, Special ? White : Index == 2 ? AccentDeep : Ink, 1.5f);
  };
}

TPaint GroupHead(bool Special) {
  return [=](TteBitmap& B, const TRect& R, int) {
    // The box reaches 4 pixels below the cell, so only the top corners show their 4-pixel
    // rounding.
    const TBox box{static_cast<float>(R.Left), static_cast<float>(R.Top), static_cast<float>(R.Right),
                   static_cast<float>(R.Bottom) + 4};
    if (Special) FillBoxGradient(B, box, 4, Mix(Accent, White, 0.1f), AccentDeep);
    else FillBoxGradient(B, box, 4, White, Rgb(0xE4EAF0));
  };
}

TPaint TreeGlyphs() {
  return [](TteBitmap& B, const TRect& R, int Index) {
    // The two 9 by 9 frames (9 by 18 strip) are the same white box; frame 0 carries a plus and
    // frame 1 a minus.
    const TBox box = Inset(ToBox(R), 0.5f);
    FillBox(B, box, 1.5f, White);
    StrokeBox(B, box, 1.5f, 1, Border);
    DrawGlyph(B, R, Index == 0 ? TGlyph::Plus : TGlyph::Minus, 4, Ink, 1.0f);
  };
}

// ---- the list

std::vector<TStrip> Strips() {
  // The five button looks add Emphasis after the four shared looks, matching BUTTON's five frames.
  const std::vector<TLook> buttonLooks{TLook::Normal, TLook::Hot, TLook::Pressed, TLook::Disabled, TLook::Emphasis};
  const std::vector<TLook> spinLooks = kFourLooks;
  std::vector<TStrip> s;
  // Appends in call order. DrawImages keeps this order, so the first add yields the first image.
  auto add = [&](std::string name, int w, int h, int frames, bool vertical, bool alpha, TPaint paint) {
    s.push_back({"DEFAULT_" + std::move(name) + "_BMP", w, h, frames, vertical, alpha, std::move(paint)});
  };
  // The window frame (caption 25 + border 4; small caption 17 + border 3).
  add("FRAMECAPTION", 150, 58, 2, true, false, Caption(7));
  // Two side-by-side frames make each border frame 4 pixels wide, or 3 for the small set (6 / 2).
  add("FRAMELEFT", 8, 30, 2, false, false, FrameEdge(TSide::Left));
  add("FRAMERIGHT", 8, 30, 2, false, false, FrameEdge(TSide::Right));
  add("FRAMEBOTTOM", 30, 8, 2, true, false, FrameEdge(TSide::Bottom));
  // Eight 21-row frames: active normal, hot, pressed, disabled, then the same four inactive.
  add("CLOSEBUTTON", 21, 168, 8, true, false, CaptionButton(TGlyph::Close, 8));
  add("MAXBUTTON", 21, 168, 8, true, false, CaptionButton(TGlyph::Maximize, 9));
  add("MINBUTTON", 21, 168, 8, true, false, CaptionButton(TGlyph::Minimize, 9));
  add("RESTOREBUTTON", 21, 168, 8, true, false, CaptionButton(TGlyph::Restore, 9));
  add("HELPBUTTON", 21, 168, 8, true, false, CaptionButton(TGlyph::Help, 9));
  add("SYSBUTTON", 21, 168, 8, true, false, CaptionButton(TGlyph::System, 8));
  add("SMALLFRAMECAPTION", 100, 40, 2, true, false, Caption(5));
  add("SMALLFRAMELEFT", 6, 20, 2, false, false, FrameEdge(TSide::Left));
  add("SMALLFRAMERIGHT", 6, 20, 2, false, false, FrameEdge(TSide::Right));
  add("SMALLFRAMEBOTTOM", 20, 6, 2, true, false, FrameEdge(TSide::Bottom));
  add("SMALLCLOSEBUTTON", 15, 120, 8, true, false, CaptionButton(TGlyph::Close, 6));
  add("SMALLMAXBUTTON", 15, 120, 8, true, false, CaptionButton(TGlyph::Maximize, 7));
  add("SMALLMINBUTTON", 15, 120, 8, true, false, CaptionButton(TGlyph::Minimize, 7));
  add("SMALLRESTOREBUTTON", 15, 120, 8, true, false, CaptionButton(TGlyph::Restore, 7));
  add("SMALLHELPBUTTON", 15, 120, 8, true, false, CaptionButton(TGlyph::Help, 7));
  // MDI buttons reuse the blended control face on four 16 by 16 frames, unlike the keyed caption
  // buttons.
  add("MDIMINBUTTON", 16, 64, 4, true, true, Controls(kFourLooks, 3, TGlyph::Minimize, 7));
  add("MDIRESTOREBUTTON", 16, 64, 4, true, true, Controls(kFourLooks, 3, TGlyph::Restore, 7));
  add("MDICLOSEBUTTON", 16, 64, 4, true, true, Controls(kFourLooks, 3, TGlyph::Close, 6));
  // Buttons.
  add("BUTTON", 19, 115, 5, true, true, Controls(buttonLooks, 3.5f));
  // Twelve 13-row frames: three marks times four looks.
  add("CHECKBOX", 13, 156, 12, true, true, MarkBoxes(false));
  add("RADIOBUTTON", 13, 156, 12, true, true, MarkBoxes(true));
  add("GROUPBOX", 9, 9, 1, true, true, Outline(0, BorderLight, 3));
  add("SPINUP", 15, 44, 4, true, true, Controls(spinLooks, 2, TGlyph::Up, 5));
  add("SPINDOWN", 15, 44, 4, true, true, Controls(spinLooks, 2, TGlyph::Down, 5));
  add("SPINUPHORZ", 11, 60, 4, true, true, Controls(spinLooks, 2, TGlyph::Right, 5));
  add("SPINDOWNHORZ", 11, 60, 4, true, true, Controls(spinLooks, 2, TGlyph::Left, 5));
  // Scroll bars.
  add("SCROLLARROWS", 17, 272, 16, true, false, ScrollArrows());
  add("SCROLLTHUMBHORZ", 18, 68, 4, true, false, ScrollThumb(true));
  add("SCROLLTHUMBVERT", 17, 72, 4, true, false, ScrollThumb(false));
  add("SCROLLGRIPPERHORZ", 8, 32, 4, true, true, Gripper(true));
  add("SCROLLGRIPPERVERT", 8, 32, 4, true, true, Gripper(false));
  add("SCROLLTRACKHORZ", 17, 68, 4, true, false, Fill(Track, Track));
  add("SCROLLTRACKVERT", 17, 68, 4, true, false, Fill(Track, Track));
  // Progress bars.
  add("PROGRESSBAR", 12, 16, 1, true, true, Groove(3));
  add("PROGRESSBARVERT", 16, 12, 1, true, true, Groove(3));
  add("PROGRESSCHUNK", 9, 12, 1, true, true, Chunk(true));
  add("PROGRESSCHUNKVERT", 12, 9, 1, true, true, Chunk(false));
  // Track bars.
  add("TRACK", 12, 5, 1, true, true, Groove(2));
  add("TRACKVERT", 5, 12, 1, true, true, Groove(2));
  add("THUMB", 11, 105, 5, true, true, Thumb(TPointer::None));
  add("THUMBTOP", 11, 105, 5, true, true, Thumb(TPointer::Up));
  add("THUMBBOTTOM", 11, 105, 5, true, true, Thumb(TPointer::Down));
  add("THUMBVERT", 21, 55, 5, true, true, Thumb(TPointer::None));
  add("THUMBLEFT", 21, 55, 5, true, true, Thumb(TPointer::Left));
  add("THUMBRIGHT", 21, 55, 5, true, true, Thumb(TPointer::Right));
  // A single frame of solid muted ink; TICSVERT only swaps the dimensions.
  add("TICS", 1, 4, 1, true, false, Tics(InkMuted));
  add("TICSVERT", 4, 1, 1, true, false, Tics(InkMuted));
  // Edit fields and combo boxes.
  add("EDITBORDER", 9, 45, 5, true, true, FieldBorders());
  // The combo border reuses the edit border's five frames unchanged.
  add("COMBOBORDER", 9, 45, 5, true, true, FieldBorders());
  add("COMBODROPDOWN", 17, 84, 4, true, true, Controls(spinLooks, 2, TGlyph::Down, 6));
  // Headers, status bars, rebars.
  add("HEADERITEM", 16, 66, 3, true, false, HeaderItems(true, false));
  // HEADERITEMLEFT draws the same as HEADERITEM, with the divider on the right.
  add("HEADERITEMLEFT", 16, 66, 3, true, false, HeaderItems(true, false));
  add("HEADERITEMRIGHT", 16, 66, 3, true, false, HeaderItems(false, true));
  add("HEADERSORTARROW", 9, 20, 2, true, true, SortArrows());
  add("HEADERBACKGROUND", 8, 22, 1, true, false, HeaderItems(false, false));
  add("STATUSBACKGROUND", 8, 22, 1, true, false, StatusPane(false));
  add("STATUSPANE", 8, 22, 1, true, false, StatusPane(true));
  add("STATUSGRIPPER", 12, 12, 1, true, true, StatusGripper());
  add("REBARBACKGROUND", 8, 26, 1, true, false, Fill(FaceTop, Face));
  add("REBARBAND", 8, 26, 1, true, false, Fill(FaceTop, FaceBottom));
  add("REBARGRIPPER", 5, 24, 1, true, true, Dots(true));
  add("REBARGRIPPERVERT", 24, 5, 1, true, true, Dots(false));
  // The chevron frames are 12 by 22; the shift of 1 moves the glyph half a pixel right.
  add("REBARCHEVRON", 12, 66, 3, true, true, FlatControls(TGlyph::Chevron, 4, 1));
  add("REBARCHEVRONVERT", 22, 36, 3, true, true, FlatControls(TGlyph::ChevronDown, 5));
  // Tool bars.
  add("TOOLBARBUTTON", 16, 132, 6, true, true, FlatControls());
  // The drop-down arrow is centred in the right part of the 28-wide frame by shifting the glyph
  // box's left edge by 9.
  add("TOOLBARDROPDOWN", 28, 132, 6, true, true, FlatControls(TGlyph::Down, 5, 9));
  add("TOOLBARSPLIT", 16, 132, 6, true, true, FlatControls());
  add("TOOLBARSPLITDROPDOWN", 12, 132, 6, true, true, FlatControls(TGlyph::Down, 5));
  add("TOOLBARSEPARATOR", 6, 22, 1, true, true, Separator(false));
  add("TOOLBARSEPARATORVERT", 22, 6, 1, true, true, Separator(true));
  // Tabs.
  add("TABPANE", 9, 9, 1, true, false, Outline(White, Border, 0));
  add("TABBODY", 9, 9, 1, true, false, Outline(White, White, 0));
  add("TABITEM", 14, 84, 4, true, true, TabItems(false, false));
  add("TABITEMLEFTEDGE", 14, 84, 4, true, true, TabItems(true, false));
  add("TABITEMRIGHTEDGE", 14, 84, 4, true, true, TabItems(false, true));
  add("TABITEMBOTHEDGES", 14, 84, 4, true, true, TabItems(true, true));
  // The explorer bar.
  add("EXPLORERBARBACKGROUND", 8, 8, 1, true, false, Fill(Rgb(0xDCE3EA), Rgb(0xC8D2DC)));
  // The group backgrounds use the outline colour as the border and the fill as the inside.
  add("NORMALGROUPBACKGROUND", 9, 9, 1, true, false, Outline(Rgb(0xF7F9FB), White, 0));
  add("SPECIALGROUPBACKGROUND", 9, 9, 1, true, false, Outline(White, Rgb(0xB9E3DF), 0));
  add("NORMALGROUPHEAD", 30, 25, 1, true, true, GroupHead(false));
  add("SPECIALGROUPHEAD", 30, 25, 1, true, true, GroupHead(true));
  add("NORMALGROUPCOLLAPSE", 18, 54, 3, true, true, RoundButtons(TGlyph::Up, false));
  add("NORMALGROUPEXPAND", 18, 54, 3, true, true, RoundButtons(TGlyph::Down, false));
  add("SPECIALGROUPCOLLAPSE", 18, 54, 3, true, true, RoundButtons(TGlyph::Up, true));
  add("SPECIALGROUPEXPAND", 18, 54, 3, true, true, RoundButtons(TGlyph::Down, true));
  // Three 16-row frames, using FlatControls' first three looks.
  add("HEADERCLOSE", 16, 48, 3, true, true, FlatControls(TGlyph::Close, 6));
  add("HEADERPIN", 16, 48, 3, true, true, FlatControls(TGlyph::Pin, 8));
  // Lists, trees, tool tips.
  add("TREEGLYPH", 9, 18, 2, true, false, TreeGlyphs());
  add("TOOLTIP", 9, 9, 1, true, true, Outline(Rgb(0x2C3A4A), Rgb(0x1C2733), 3));
  add("LISTVIEWBORDER", 9, 9, 1, true, false, Outline(White, Border, 0));
  return s;
}

}  // namespace

// Returns one bitmap per strip, owned by the caller.
std::vector<std::unique_ptr<TteBitmap>> DrawImages() {
  std::vector<std::unique_ptr<TteBitmap>> images;
  for (const TStrip& strip : Strips()) {
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->SetSize(strip.Width, strip.Height);
    // Frames are painted in index order on a freshly sized bitmap. Closures that first paint the
    // whole cell, such as the caption buttons, rely on no other frame sharing their rectangle.
    for (int i = 0; i < strip.Frames; ++i) strip.Paint(*bitmap, Frame(strip, i), i);
    bitmap->SetName(strip.Name);
    // Transparency is cleared first, so blended strips are never keyed and opaque strips are keyed
    // only when the scan finds a key pixel.
    bitmap->SetAlphaBlend(strip.Alpha);
    bitmap->SetTransparent(false);
    if (!strip.Alpha) {
      // Opaque images: full alpha, and keyed where a key pixel was drawn.
      bool keyed = false;
      for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x) {
          TteColor& p = bitmap->PixelPtr(x, y)[0];
          // Any pixel that matches the key is rewritten to the exact key value, so every hole in
          // the bitmap has one uniform value.
          if (IsTransparentKey(p)) {
            keyed = true;
            p = kTransparentKey;
          } else {
            // Any other pixel has its top byte set, which gives it full alpha.
            p |= 0xFF000000u;
          }
        }
      // An opaque strip with no key pixel, such as TICS, stays non-transparent.
      bitmap->SetTransparent(keyed);
    }
    images.push_back(std::move(bitmap));
  }
  return images;
}

}  // namespace kestrune::revudavi
