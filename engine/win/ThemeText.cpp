// Text as every theme draws it: the record's alignment grid, flags and
// rotation turned into the platform's text drawing.
#include <windows.h>

#include "bitmap/win/CanvasText.h"
#include "engine/TextPlacement.h"
#include "engine/win/TextMeasure.h"
#include "engine/win/Theme.h"

namespace kestrune {
namespace {

// The text's platform flags; right-to-left reading also mirrors the
// alignment's left column, which Alignment receives.
UINT PlatformTextFlags(const TteTextInfo& Info, TteTextAlignment& Alignment) {
  UINT flags = 0;
  Alignment = Info.Alignment;
  if (Info.Flags.Contains(TteTextFlag::ktfRightToLeft)) {
    flags |= DT_RTLREADING;
    Alignment = MirrorAlignment(Alignment);
  }
  if (Info.Flags.Contains(TteTextFlag::ktfNoPrefix)) flags |= DT_NOPREFIX;
  if (Info.Flags.Contains(TteTextFlag::ktfWordBreak)) flags |= DT_WORDBREAK;
  if (Info.Flags.Contains(TteTextFlag::ktfSingleLine)) flags |= DT_SINGLELINE;
  return flags;
}

// A single line is placed by the platform itself, in one call: its centre,
// right, middle and bottom alignment move the line exactly as moving the
// measured rectangle would, and without clipping the line may reach out of
// Rect as the moved rectangle does. One exception: the platform keeps a
// centred line that is wider than Rect inside Rect instead of letting it
// spill on both sides, so a centred line goes by the platform only when its
// extent (never narrower than the line drawn) fits.
bool PlatformPlacesSingleLine(TCanvas& Canvas, const TteTextInfo& Info, UINT Flags, TteTextAlignment Alignment) {
  if (!(Flags & DT_SINGLELINE)) return false;
  if (ColumnOf(Alignment) != TteTextColumn::Center) return true;
  Canvas.RequireFont();
  SIZE extent{};
  HDC dc = Canvas.Handle();
  return dc && ::GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(Info.Text.data()),
                                       static_cast<int>(Info.Text.size()), &extent) &&
         extent.cx <= Info.Rect.Width();
}

UINT SingleLinePlacementFlags(TteTextAlignment Alignment) {
  UINT flags = DT_NOCLIP;
  switch (ColumnOf(Alignment)) {
    case TteTextColumn::Center: flags |= DT_CENTER; break;
    case TteTextColumn::Right: flags |= DT_RIGHT; break;
    default: break;
  }
  switch (RowOf(Alignment)) {
    case TteTextRow::Middle: flags |= DT_VCENTER; break;
    case TteTextRow::Bottom: flags |= DT_BOTTOM; break;
    default: break;
  }
  return flags;
}

void DrawRotatedText(TCanvas& Canvas, const TteTextInfo& Info, TteTextAlignment Alignment, UINT Flags) {
  const bool clockwise = Info.Rotation == TteTextRotation::ktrClockwise;
  if (Alignment == TteTextAlignment::ktaTopLeft) {
    DrawVerticalText(Canvas, Info.Rect, Info.Text, clockwise, Flags);
    return;
  }
  const TRect& r = Info.Rect;
  const TRect lying = MeasureText(Canvas, {0, 0, r.Height(), r.Width()}, Info.Text, Flags);
  const TRect standing{0, 0, lying.Height(), lying.Width()};
  TRect placed = PlaceMeasuredText(standing, r, Alignment);
  placed.Top -= 2;
  placed.Bottom += 2;
  DrawVerticalText(Canvas, placed, Info.Text, clockwise, Flags);
}

}  // namespace

void TteTheme::DrawText(TCanvas& Canvas, const TteTextInfo& Info) {
  if (Info.Text.empty()) return;
  TteTextAlignment alignment{};
  const UINT flags = PlatformTextFlags(Info, alignment);
  if (Info.Rotation == TteTextRotation::ktrClockwise || Info.Rotation == TteTextRotation::ktrCounterClockwise) {
    DrawRotatedText(Canvas, Info, alignment, flags);
    return;
  }
  if (alignment == TteTextAlignment::ktaTopLeft) {
    DrawTextWide(Canvas, Info.Rect, Info.Text, flags);
    return;
  }
  if (PlatformPlacesSingleLine(Canvas, Info, flags, alignment)) {
    DrawTextWide(Canvas, Info.Rect, Info.Text, flags | SingleLinePlacementFlags(alignment));
    return;
  }
  const TRect measured = MeasureText(Canvas, Info.Rect, Info.Text, flags);
  DrawTextWide(Canvas, PlaceMeasuredText(measured, Info.Rect, alignment), Info.Text, flags);
}

TteTextInfo BuildTextInfo(const TRect& Rect, std::u16string Text, UINT DrawFlags) {
  TteTextInfo info;
  info.Rect = Rect;
  info.Text = std::move(Text);
  const TteTextColumn column = (DrawFlags & DT_CENTER) ? TteTextColumn::Center
                               : (DrawFlags & DT_RIGHT) ? TteTextColumn::Right
                                                        : TteTextColumn::Left;
  const TteTextRow row = (DrawFlags & DT_VCENTER) ? TteTextRow::Middle
                         : (DrawFlags & DT_BOTTOM) ? TteTextRow::Bottom
                                                   : TteTextRow::Top;
  info.Alignment = AlignmentOf(row, column);
  if (DrawFlags & DT_RTLREADING) info.Flags += TteTextFlag::ktfRightToLeft;
  if (DrawFlags & DT_NOPREFIX) info.Flags += TteTextFlag::ktfNoPrefix;
  if (DrawFlags & DT_SINGLELINE) info.Flags += TteTextFlag::ktfSingleLine;
  if (DrawFlags & DT_WORDBREAK) info.Flags += TteTextFlag::ktfWordBreak;
  info.Rotation = TteTextRotation::ktrNone;
  return info;
}

}  // namespace kestrune
