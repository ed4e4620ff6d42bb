#pragma once
// TCanvas draws on a device context with a font, a pen and a brush.
//
// The canvas may own its DC or only borrow it (SetHandle): a control's paint DC
// is borrowed, a bitmap's memory DC belongs to the bitmap. Derived canvases
// that obtain their DC on demand override CreateHandle.
//
// Font, pen and brush handles are made lazily and selected only when a drawing
// call needs them. Every object the canvas selects is selected out again when
// the DC is unbound (SetHandle, destruction) and before the object's handle is
// replaced, so that DeleteObject always succeeds and a borrowed DC is handed
// back with its original selections.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/Colors.h"
#include "framework/core/Event.h"
#include "framework/core/FontTypes.h"
#include "framework/core/Geometry.h"
#include "framework/core/IdentMap.h"
#include "framework/core/Persistent.h"
#include "framework/core/Properties.h"
#include "framework/core/Set.h"
#include "framework/win/Handles.h"

namespace kestrune {

class TGraphic;
class TFiler;

using TCharsetName = TIdentMapEntry<TFontCharset>;
// The platform's charset identifiers, for reading and writing descriptions.
std::span<const TCharsetName> CharsetNames();
// False when the name is not a charset identifier.
bool IdentToCharset(std::string_view name, TFontCharset& value);
// The identifier of a charset, or empty when it has none (stored as a number).
std::string_view CharsetToIdent(TFontCharset value);

// Shared by font, pen and brush: a lazily made GDI object that is rebuilt
// after a change. Each keeps its old handle alive until OnChange has run, so a
// canvas listening to OnChange can select it out before it is deleted.
class TGraphicsObject : public TPersistent {
  KESTRUNE_CLASS(TGraphicsObject, TPersistent)
public:
  TNotifyEvent OnChange;

protected:
  // Drops the platform handle (kept alive until OnChange has run) and notifies.
  virtual void Changed() { OnChange(this); }
  // Sets one value; a real change is notified.
  template <typename T>
  void Update(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
};

class TFont : public TGraphicsObject {
  KESTRUNE_CLASS(TFont, TGraphicsObject)
public:
  TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  int Height() const { return height_; }
  void SetHeight(int value);
  const std::string& Name() const { return name_; }
  void SetName(const std::string& value);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch value);
  // Points, from Height and PixelsPerInch (rounded to nearest).
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles value);
  int PixelsPerInch() const { return pixelsPerInch_; }
  // Keeps Size: Height is recomputed for the new resolution.
  void SetPixelsPerInch(int value);

  // Made on first use; replaced after every change.
  HFONT Handle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

  bool operator==(const TFont& other) const;

  // Charset is stored by its identifier (DEFAULT_CHARSET) where it has one.
  void DefineProperties(TFiler& filer) override;

private:
  void Changed() override;

  TFontHandle handle_;

  TFontCharset charset_ = DEFAULT_CHARSET;
  TColor color_ = clWindowText;
  int height_ = -11;
  std::string name_ = "MS Sans Serif";
  TFontPitch pitch_ = TFontPitch::fpDefault;
  TFontStyles style_{};
  int pixelsPerInch_ = 96;
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
const TEnumInfo& EnumTypeInfo(TPenStyle);
enum class TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
                      pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor };
const TEnumInfo& EnumTypeInfo(TPenMode);

class TPen : public TGraphicsObject {
  KESTRUNE_CLASS(TPen, TGraphicsObject)
public:
  TPen() = default;
  TPen(const TPen&) = delete;
  TPen& operator=(const TPen&) = delete;

  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  int Width() const { return width_; }
  void SetWidth(int value);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle value);
  // The raster operation lines are drawn with (not part of the pen handle).
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode value);

  HPEN Handle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

private:
  void Changed() override;

  TPenHandle handle_;

  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = TPenStyle::psSolid;
  TPenMode mode_ = TPenMode::pmCopy;
};

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
                         bsDiagCross };
const TEnumInfo& EnumTypeInfo(TBrushStyle);

class TBrush : public TGraphicsObject {
  KESTRUNE_CLASS(TBrush, TGraphicsObject)
public:
  TBrush() = default;
  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush&) = delete;

  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle value);

  // Null for bsClear: nothing is filled.
  HBRUSH Handle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

private:
  void Changed() override;

  TBrushHandle handle_;

  TColor color_ = clWhite;
  TBrushStyle style_ = TBrushStyle::bsSolid;
};

// A platform colour value (0x00BBGGRR) for a TColor; system colours resolved
// through the core's one lookup (ColorToRGB), so that a theme's colour
// overrides reach every canvas. Until something else is installed the lookup
// asks the platform. clNone and clDefault give black.
COLORREF PlatformColor(TColor color);
// Makes the lookup ask the platform (GetSysColor) again.
void InstallPlatformSysColors();

class TCanvas : public TPersistent {
  KESTRUNE_CLASS(TCanvas, TPersistent)
public:
  TCanvas();
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The DC drawn on; CreateHandle is asked for one when none is bound.
  HDC Handle();
  // Binds a DC the canvas does not own (null unbinds). Whatever the canvas
  // selected into the previous DC is selected out first.
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return dc_ != nullptr; }

  TFont& Font() { return font_; }
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  void SetPen(const TPen& value) { pen_.Assign(value); }
  void SetBrush(const TBrush& value) { brush_.Assign(value); }

  // Raster operation for CopyRect and Draw of bitmaps (SRCCOPY by default).
  DWORD CopyMode() const { return copyMode_; }
  void SetCopyMode(DWORD value) { copyMode_ = value; }
  TPoint PenPos();
  void SetPenPos(TPoint value) { MoveTo(value.X, value.Y); }

  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polygon(std::span<const TPoint> points);
  void Polyline(std::span<const TPoint> points);

  void TextOut(int x, int y, std::string_view text);
  void TextOut(int x, int y, std::u16string_view text);
  // Text at (x, y), clipped to rect; the rect is filled first unless the brush is clear.
  void TextRect(const TRect& rect, int x, int y, std::string_view text);
  void TextRect(const TRect& rect, int x, int y, std::u16string_view text);
  // Text laid out in rect by the platform (DrawTextW with DT_ format flags:
  // alignment, word breaks, ellipsis ...); with DT_CALCRECT rect receives
  // the size the text needs and nothing is drawn. Returns the text's height.
  int DrawText(std::u16string_view text, TRect& rect, UINT format);
  TSize TextExtent(std::string_view text);
  TSize TextExtent(std::u16string_view text);
  int TextWidth(std::string_view text) { return TextExtent(text).Cx; }
  int TextWidth(std::u16string_view text) { return TextExtent(text).Cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).Cy; }
  int TextHeight(std::u16string_view text) { return TextExtent(text).Cy; }

  void Draw(int x, int y, TGraphic& graphic);
  void StretchDraw(const TRect& rect, TGraphic& graphic);
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);

  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor color);

  // Clip rectangle in logical coordinates.
  TRect ClipRect();

  // Selects the font, pen and brush in now (drawing calls do it themselves;
  // code that draws on Handle() directly calls these first).
  void RequireFont();
  void RequirePen();
  void RequireBrush();

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

protected:
  // Called when a DC is needed and none is bound; binds one with SetHandle or
  // leaves the canvas without (drawing is then skipped).
  virtual void CreateHandle() {}
  void Changing();
  void Changed();

private:
  void DeselectAll();
  void FontChanged(TObject*);
  void PenChanged(TObject*);
  void BrushChanged(TObject*);
  void ApplyTextColours();

  HDC dc_ = nullptr;
  TFont font_;
  TPen pen_;
  TBrush brush_;
  // Declared after the objects: destroyed (selected out) before them.
  TSelectedObject fontSelection_;
  TSelectedObject penSelection_;
  TSelectedObject brushSelection_;
  DWORD copyMode_ = SRCCOPY;
};

}  // namespace kestrune
