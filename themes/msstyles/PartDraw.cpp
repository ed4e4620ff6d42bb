/*
 * Draws one theme section into a target. DrawThemeObject picks the background by the object's
 * type: a plain fill, a border followed by a fill, or an image link chosen by ChooseBackground and
 * moved onto a strip frame. The frame is laid out either as a nine-grid of bands from SizingBands
 * or centred unscaled. The glyph is drawn afterwards through DrawGlyph. The drawing changes the
 * object itself: each call sets LastImage and may move a link's rect, and the glyph path can leave
 * a bitmap's Transparent flag set. Coordinates are worked in 64 bits and narrowed through
 * MakeRect, so sums near the int32 limits saturate rather than wrap.
 */
#include "themes/msstyles/PartDraw.h"

#include <algorithm>

#include "bitmap/TteColor.h"

namespace kestrune {
namespace {

// Every rectangle edge computed in 64 bits passes through here before it goes back into a 32-bit
// TRect field.
std::int32_t Clamp32(std::int64_t Value) { return SaturateToInt32(Value); }

TRect MakeRect(std::int64_t L, std::int64_t T, std::int64_t R, std::int64_t B) {
  return {Clamp32(L), Clamp32(T), Clamp32(R), Clamp32(B)};
}

// A band of no width grows one pixel into R (rightwards when it can, else
// leftwards); a band of no height grows downwards when it can, else upwards
// while its top is above zero.
void WidenBand(TRect& Band, const TRect& R) {
  // Example: R = {0,0,10,10} with a left margin of 0 gives a Left band {0,ct,0,cb}; it becomes
  // {0,ct,1,cb}, so the band still has a source pixel to stretch or tile.
  if (Band.Width64() <= 0) {
    if (Band.Right < R.Right) {
      Band.Right = Clamp32(std::int64_t{Band.Right} + 1);
    } else if (Band.Left > R.Left) {
      Band.Left = Clamp32(std::int64_t{Band.Left} - 1);
    }
  }
  if (Band.Height64() <= 0) {
    if (Band.Bottom < R.Bottom) {
      Band.Bottom = Clamp32(std::int64_t{Band.Bottom} + 1);
    } else if (Band.Top > 0) {
      Band.Top = Clamp32(std::int64_t{Band.Top} - 1);
    }
  }
}


// The dpi choice: ImageFile1, replaced in turn by ImageFile2 and ImageFile3
// when valid and narrower than the room D leaves inside the content margins.
TteBitmapLink& ChooseBySize(const TmsuxThemeObject& Object, const TRect& D) {
  const TmsuxMargins& cm = Object.ContentMargins();
  // Example: D is 100 wide and the content margins are 5 and 5, so room is 90. An ImageFile2 80
  // wide replaces ImageFile1, and an ImageFile3 95 wide does not. When both later files fit,
  // ImageFile3 wins because it is checked last.
  const std::int64_t room = D.Width64() - cm.Left - cm.Right;
  // ImageFile1 is the fallback even when it is unbound; callers check IsValid on the result.
  TteBitmapLink* choice = &Object.ImageFile1();
  for (TteBitmapLink* next : {&Object.ImageFile2(), &Object.ImageFile3()}) {
    if (next->IsValid() && next->Bitmap()->Width() < room) choice = next;
  }
  return *choice;
}

TteBitmapLink& ChooseBackground(const TmsuxThemeObject& Object, const TRect& D) {
  // The size-based choice applies only to isDpi objects that have no image glyph; every other
  // object draws its background from ImageFile.
  if (Object.ImageSelectType() == TmsuxImageSelectType::isDpi &&
      Object.GlyphType() != TmsuxGlyphType::gtImageGlyph) {
    return ChooseBySize(Object, D);
  }
  return Object.ImageFile();
}

// Moves the link onto the frame Index of its strip.
void SelectFrame(TteBitmapLink& Link, const TmsuxThemeObject& Object, std::int32_t Index) {
  const TteBitmap& bitmap = *Link.Bitmap();
  // SetRect changes the link's rect for good, so the chosen frame stays on the link until another
  // SelectFrame call or a rebind.
  Link.SetRect(StripFrame(bitmap.Width(), bitmap.Height(), Object.ImageCount(), Index, Object.ImageLayout()));
}

// Keeps a bitmap's drawing flags and gives them back when the drawing ends.
class TFlagsKeeper {
public:
  TFlagsKeeper(TteBitmap& Bitmap, bool KeepOwn)
      : bitmap_(Bitmap), transparent_(Bitmap.Transparent()), alphaBlend_(Bitmap.AlphaBlend()) {
    // With KeepOwn false, both flags are cleared so the frame is drawn opaque; the destructor puts
    // back whatever flags the bitmap had when the keeper was made.
    if (!KeepOwn) {
      bitmap_.SetTransparent(false);
      bitmap_.SetAlphaBlend(false);
    }
  }
  ~TFlagsKeeper() {
    bitmap_.SetTransparent(transparent_);
    bitmap_.SetAlphaBlend(alphaBlend_);
  }
  TFlagsKeeper(const TFlagsKeeper&) = delete;
  TFlagsKeeper& operator=(const TFlagsKeeper&) = delete;

private:
  TteBitmap& bitmap_;
  bool transparent_;
  bool alphaBlend_;
};

void DrawPiece(TmsuxDrawTarget& Target, const TteBitmap& Source, const TRect& Dst, const TRect& Src, bool Tiled) {
  if (Tiled) {
    Target.Tile(Source, Dst, Src);
  } else {
    Target.Stretch(Source, Dst, Src);
  }
}

void DrawNineGrid(TmsuxDrawTarget& Target, const TteBitmap& Source, const TRect& F, const TRect& D,
                  const TmsuxMargins& M, TmsuxSizingType Sizing) {
  // stStretch tiles nothing, stTile tiles everything, stBorderTileClientStretch tiles only the
  // edges, and stBorderStretchClientTile tiles only the centre.
  const bool tileCentre =
      Sizing == TmsuxSizingType::stTile || Sizing == TmsuxSizingType::stBorderStretchClientTile;
  const bool tileEdges =
      Sizing == TmsuxSizingType::stTile || Sizing == TmsuxSizingType::stBorderTileClientStretch;
  // The frame F and the destination D are cut by the same margins, so each source band maps onto
  // its matching destination band. Only the centre and edge bands scale; the corners are copied
  // afterwards at their true size.
  const TmsuxBands from = SizingBands(F, M);
  const TmsuxBands to = SizingBands(D, M);
  DrawPiece(Target, Source, to.Centre, from.Centre, tileCentre);
  DrawPiece(Target, Source, to.Top, from.Top, tileEdges);
  DrawPiece(Target, Source, to.Bottom, from.Bottom, tileEdges);
  DrawPiece(Target, Source, to.Left, from.Left, tileEdges);
  DrawPiece(Target, Source, to.Right, from.Right, tileEdges);
  const std::int64_t fl = F.Left, ft = F.Top, fr = F.Right, fb = F.Bottom;
  const std::int64_t dr = D.Right, db = D.Bottom;
  // A corner with a zero margin has an empty source and so draws nothing.
  Target.DrawAt(Source, D.Left, D.Top, MakeRect(fl, ft, fl + M.Left, ft + M.Top));
  // Example: F = {0,0,30,30}, all margins 5, D = {0,0,100,50}. The top-right source {25,0,30,5} is
  // drawn at (95,0), and the bottom-right source {25,25,30,30} at (95,45).
  Target.DrawAt(Source, Clamp32(dr - M.Right), D.Top, MakeRect(fr - M.Right, ft, fr, ft + M.Top));
  Target.DrawAt(Source, D.Left, Clamp32(db - M.Bottom), MakeRect(fl, fb - M.Bottom, fl + M.Left, fb));
  Target.DrawAt(Source, Clamp32(dr - M.Right), Clamp32(db - M.Bottom),
                MakeRect(fr - M.Right, fb - M.Bottom, fr, fb));
}

// F unscaled, centred in D (overhanging it when larger).
void DrawCentred(TmsuxDrawTarget& Target, const TteBitmap& Source, const TRect& F, const TRect& D) {
  // Example: a 16x16 frame in D = {0,0,40,20} lands at x = 12, y = 2. A frame larger than D gives
  // a negative offset; the division truncates toward zero.
  const std::int64_t x = D.Left + (D.Width64() - F.Width64()) / 2;
  const std::int64_t y = D.Top + (D.Height64() - F.Height64()) / 2;
  Target.DrawAt(Source, Clamp32(x), Clamp32(y), F);
}

void DrawImage(TmsuxDrawTarget& Target, TteBitmapLink& Link, const TmsuxThemeObject& Object, const TRect& D) {
  const TteBitmap& source = *Link.Bitmap();
  // The rect the link holds now: the strip frame if SelectFrame ran, otherwise whatever rect the
  // link was left with.
  const TRect frame = Link.Rect();
  switch (Object.SizingType()) {
    case TmsuxSizingType::stStretch:
    case TmsuxSizingType::stTile:
    case TmsuxSizingType::stBorderTileClientStretch:
    case TmsuxSizingType::stBorderStretchClientTile:
      DrawNineGrid(Target, source, frame, D, Object.SizingMargins(), Object.SizingType());
      break;
    case TmsuxSizingType::stTrueSize:
      DrawCentred(Target, source, frame, D);
      break;
    case TmsuxSizingType::stTileVertical:
    case TmsuxSizingType::stTileHorizontal:
      // Accepted by the text, but they give no background.
      break;
  }
}

// Draws frame Index of Link's strip unscaled in the middle of D.
void DrawGlyphFrame(TmsuxDrawTarget& Target, TteBitmapLink& Link, const TmsuxThemeObject& Object, const TRect& D,
                    std::int32_t Index) {
  TteBitmap& bitmap = *Link.Bitmap();
  // Moves the link's rect onto this frame. Transparent is only ever turned on here and is not
  // restored afterwards, so it stays set on the shared bitmap.
  SelectFrame(Link, Object, Index);
  if (Object.GlyphTransparent()) bitmap.SetTransparent(true);
  DrawCentred(Target, bitmap, Link.Rect(), D);
}

void DrawGlyph(TmsuxDrawTarget& Target, const TmsuxThemeObject& Object, const TRect& D, std::int32_t Index) {
  if (Object.GlyphType() != TmsuxGlyphType::gtImageGlyph) return;
  // Index 0 or below, or an ImageCount of 0 or less, means no strip frame is asked for.
  const bool framed = Object.ImageCount() > 0 && Index > 0;
  // The dedicated glyph image is drawn only for a positive frame index.
  if (Object.GlyphImageFile().IsValid() && framed) {
    DrawGlyphFrame(Target, Object.GlyphImageFile(), Object, D, Index);
  }
  const TmsuxImageSelectType select = Object.ImageSelectType();
  // For isDpi and isSize, the size-chosen image is drawn as well, on top of any glyph image
  // already drawn.
  if (select != TmsuxImageSelectType::isDpi && select != TmsuxImageSelectType::isSize) return;
  // isSize needs a frame index; isDpi draws whatever index it is given.
  if (select == TmsuxImageSelectType::isSize && !framed) return;
  TteBitmapLink& chosen = ChooseBySize(Object, D);
  if (chosen.IsValid()) DrawGlyphFrame(Target, chosen, Object, D, Index);
}

// Outlines D BorderSize times, shrinking it each time; stops as soon as
// nothing is left, so a huge BorderSize costs no more than the rectangle.
TRect DrawBorder(TmsuxDrawTarget& Target, TRect D, std::int32_t BorderSize, TColor Color) {
  // Example: D = {0,0,10,10} with BorderSize 2 outlines {0,0,10,10} and then {1,1,9,9}, and
  // returns {2,2,8,8} for the fill.
  for (std::int32_t i = 0; i < BorderSize && !D.IsEmpty(); ++i) {
    Target.FrameRect(D, Color);
    D = MakeRect(std::int64_t{D.Left} + 1, std::int64_t{D.Top} + 1, std::int64_t{D.Right} - 1,
                 std::int64_t{D.Bottom} - 1);
  }
  return D;
}

}  // namespace

TRect StripFrame(std::int32_t Width, std::int32_t Height, std::int32_t Count, std::int32_t Index,
                 TmsuxImageLayout Layout) {
  // With no positive frame count, the whole bitmap is the frame.
  if (Count <= 0) return {0, 0, Width, Height};
  const std::int64_t k = Index;
  if (Layout == TmsuxImageLayout::ilVertical) {
    const std::int64_t step = Height / Count;
    return MakeRect(0, step * (k - 1), Width, step * k);
  }
  // Example: width 100, Count 4, Index 2 gives step 25 and the frame {25,0,50,Height}. With Count
  // 3 the step is 33, so the last pixel column belongs to no frame. Index is not limited here;
  // DrawThemeObject caps it at ImageCount before calling.
  const std::int64_t step = Width / Count;
  return MakeRect(step * (k - 1), 0, step * k, Height);
}

TmsuxBands SizingBands(const TRect& R, const TmsuxMargins& M) {
  // Example: R = {0,0,20,20} with Left 5, Right 5, Top 4, Bottom 4 gives cl 5, ct 4, cr 15, cb 16.
  // Centre is {5,4,15,16} and Top is {5,0,15,4}. The four corners belong to no band.
  const std::int64_t cl = std::int64_t{R.Left} + M.Left, ct = std::int64_t{R.Top} + M.Top;
  const std::int64_t cr = std::int64_t{R.Right} - M.Right, cb = std::int64_t{R.Bottom} - M.Bottom;
  TmsuxBands bands{MakeRect(R.Left, ct, cl, cb), MakeRect(cl, R.Top, cr, ct), MakeRect(cr, ct, R.Right, cb),
                   MakeRect(cl, cb, cr, R.Bottom), MakeRect(cl, ct, cr, cb)};
  for (TRect* band : {&bands.Left, &bands.Top, &bands.Right, &bands.Bottom, &bands.Centre}) WidenBand(*band, R);
  return bands;
}

void DrawThemeObject(TmsuxThemeObject& Object, TmsuxDrawTarget& Target, TRect D, std::int32_t ImageIndex) {
  DrawThemeObject(Object, Target, D, ImageIndex, Object.FillColor());
}

void DrawThemeObject(TmsuxThemeObject& Object, TmsuxDrawTarget& Target, TRect D, std::int32_t ImageIndex,
                     TColor Fill) {
  // btNone returns before the glyph step, so such a section draws nothing at all. btUnset and
  // btBorderFill pass Fill on to the target, where clNone paints nothing.
  switch (Object.BgType()) {
    case TmsuxBgType::btNone:
      Object.SetLastImage(nullptr);
      return;
    case TmsuxBgType::btUnset:
      Object.SetLastImage(nullptr);
      Target.FillRect(D, Fill);
      break;
    case TmsuxBgType::btBorderFill:
      Object.SetLastImage(nullptr);
      D = DrawBorder(Target, D, Object.BorderSize(), Object.BorderColor());
      // The fill covers only what the border rings left, and is skipped when the rings used up the
      // whole rectangle.
      if (!D.IsEmpty()) Target.FillRect(D, Fill);
      break;
    case TmsuxBgType::btImageFile: {
      TteBitmapLink& link = ChooseBackground(Object, D);
      // An unbound image ends the drawing with no glyph, and LastImage keeps its previous value.
      if (!link.IsValid()) return;
      if (Object.ImageCount() > 0 && ImageIndex > 0) {
        // Example: index 7 with ImageCount 5 draws frame 5. The capped value is the one DrawGlyph
        // receives too.
        ImageIndex = std::min(ImageIndex, Object.ImageCount());
        SelectFrame(link, Object, ImageIndex);
      }
      {
        TFlagsKeeper flags(*link.Bitmap(), Object.ImageTransparent());
        DrawImage(Target, link, Object, D);
      }
      Object.SetLastImage(&link);
      break;
    }
  }
  DrawGlyph(Target, Object, D, ImageIndex);
}

void TmsuxBitmapTarget::FillRect(const TRect& Rect, TColor Color) {
  // Colours are converted with alpha 255, so a fill always replaces the pixels beneath it.
  if (Color == clNone) return;
  target_.FillRect(Rect, ColorToTeColor(Color, 255));
}

void TmsuxBitmapTarget::FrameRect(const TRect& Rect, TColor Color) {
  if (Color == clNone || Rect.IsEmpty()) return;
  const std::int64_t l = Rect.Left, t = Rect.Top, r = Rect.Right, b = Rect.Bottom;
  // The top and bottom rows span the full width. The side columns run from t+1 to b-1, so the
  // corner pixels are painted only once.
  FillRect(MakeRect(l, t, r, t + 1), Color);
  FillRect(MakeRect(l, b - 1, r, b), Color);
  FillRect(MakeRect(l, t + 1, l + 1, b - 1), Color);
  FillRect(MakeRect(r - 1, t + 1, r, b - 1), Color);
}

void TmsuxBitmapTarget::Stretch(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) {
  Source.Draw(target_, DstRect, SrcRect);
}

void TmsuxBitmapTarget::Tile(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) {
  Source.Tile(target_, DstRect, SrcRect);
}

void TmsuxBitmapTarget::DrawAt(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect) {
  Source.Draw(target_, X, Y, SrcRect);
}

}  // namespace kestrune
