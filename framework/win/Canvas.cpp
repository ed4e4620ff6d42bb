/*
 * Wraps fonts, pens and brushes around GDI objects that are created on first use, and provides a
 * canvas that selects them into a device context only when a drawing call needs them. A setter
 * that changes a value calls Changed. For font, pen and brush, Changed moves the handle into a
 * local, fires OnChange (which makes the canvas drop its selection), and the old handle is
 * released only when that local goes out of scope. The canvas's drawing calls first bring in the
 * objects they need with the Require methods, then wrap the platform call in Changing and Changed.
 * The file also maps charsets to and from their names for descriptions and converts TColor values
 * to platform colours.
 */
#include "framework/win/Canvas.h"

#include "framework/core/SysColors.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/core/ClassInfo.h"
#include "framework/core/Filer.h"
#include "framework/win/Graphics.h"
#include "framework/win/WideText.h"

namespace kestrune {

static_assert(kDefaultCharset == DEFAULT_CHARSET, "the portable default charset is the platform's");

namespace {

// Used in both directions: names are read back into numbers and numbers are written as names. A
// charset missing from this table is stored as a plain number.
constexpr TCharsetName kCharsetNames[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {MAC_CHARSET, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},
    {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

// GDI treats a negative height as the character height without internal leading. For example, 8
// points at 96 pixels per inch gives MulDiv(8, 96, 72) = 11 after rounding, so the result is -11,
// which is TFont's default height.
int PointsToHeight(int points, int pixelsPerInch) { return -::MulDiv(points, pixelsPerInch, 72); }

// The final return catches enum values outside the listed cases.
int PenStyleToPlatform(TPenStyle style) {
  switch (style) {
    case TPenStyle::psSolid: return PS_SOLID;
    case TPenStyle::psDash: return PS_DASH;
    case TPenStyle::psDot: return PS_DOT;
    case TPenStyle::psDashDot: return PS_DASHDOT;
    case TPenStyle::psDashDotDot: return PS_DASHDOTDOT;
    case TPenStyle::psClear: return PS_NULL;
    case TPenStyle::psInsideFrame: return PS_INSIDEFRAME;
  }
  return PS_SOLID;
}

// Only hatched styles reach this function, because TBrush::Handle creates a solid brush for
// bsSolid and no brush for bsClear.
int HatchOf(TBrushStyle style) {
  switch (style) {
    case TBrushStyle::bsHorizontal: return HS_HORIZONTAL;
    case TBrushStyle::bsVertical: return HS_VERTICAL;
    case TBrushStyle::bsFDiagonal: return HS_FDIAGONAL;
    case TBrushStyle::bsBDiagonal: return HS_BDIAGONAL;
    case TBrushStyle::bsCross: return HS_CROSS;
    case TBrushStyle::bsDiagCross: return HS_DIAGCROSS;
    default: return HS_CROSS;
  }
}

// R2_BLACK .. R2_WHITE in the order of TPenMode.
int PenModeToRop2(TPenMode mode) {
  // This table is indexed by the ordinal of TPenMode, so its order must stay in step with the enum
  // declaration. For example, pmCopy is ordinal 4, which gives R2_COPYPEN.
  static constexpr int kRop2[] = {R2_BLACK,       R2_WHITE,       R2_NOP,   R2_NOT,     R2_COPYPEN,  R2_NOTCOPYPEN,
                                  R2_MERGEPENNOT, R2_MASKPENNOT,  R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,
                                  R2_NOTMERGEPEN, R2_MASKPEN,     R2_NOTMASKPEN,  R2_XORPEN,     R2_NOTXORPEN};
  return kRop2[static_cast<int>(mode)];
}

RECT ToRECT(const TRect& r) { return RECT{r.Left, r.Top, r.Right, r.Bottom}; }

}  // namespace

std::span<const TCharsetName> CharsetNames() { return kCharsetNames; }

// When the name is not found, value is left untouched.
bool IdentToCharset(std::string_view name, TFontCharset& value) {
  const auto found = IdentToInt<TFontCharset>(name, kCharsetNames);
  if (found) value = *found;
  return found.has_value();
}

// Returns an empty view for a charset that has no entry. The writer in TFont::DefineProperties
// then stores the number instead.
std::string_view CharsetToIdent(TFontCharset value) {
  return IntToIdent<TFontCharset>(value, kCharsetNames).value_or(std::string_view());
}

namespace {
TColor PlatformSysColor(int index) { return ::GetSysColor(index); }
}  // namespace

// Routes the core's system-colour lookup to GetSysColor.
void InstallPlatformSysColors() { SetSysColorFunction(&PlatformSysColor); }

COLORREF PlatformColor(TColor color) {
  // System colours go through the lookup. Every other value is taken as the RGB it holds, with the
  // high byte masked off.
  if (IsSystemColor(color)) {
    // With nothing installed, the platform's own colours rather than the
    // portable core's classic scheme.
    if (SysColorFunction() == &ClassicSysColor) return ::GetSysColor(SystemColorIndex(color));
    // ColorToRGB uses whichever lookup is installed, for example a theme's overrides. The mask
    // keeps only the 0x00BBGGRR bits GDI reads.
    return ColorToRGB(color) & 0x00FFFFFFu;
  }
  if (color == clNone || color == clDefault) return RGB(0, 0, 0);
  return static_cast<std::uint32_t>(color) & 0x00FFFFFFu;
}

KESTRUNE_IMPLEMENT_CLASS(TGraphicsObject)
KESTRUNE_IMPLEMENT_CLASS(TFont)
KESTRUNE_IMPLEMENT_CLASS(TPen)
KESTRUNE_IMPLEMENT_CLASS(TBrush)
KESTRUNE_IMPLEMENT_CLASS(TCanvas)

const TEnumInfo& EnumTypeInfo(TPenStyle) {
  // The names follow the enum's declaration order. Keep the two in step.
  static const TEnumInfo info("TPenStyle",
                              {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
  return info;
}
const TEnumInfo& EnumTypeInfo(TPenMode) {
  static const TEnumInfo info("TPenMode", {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy",
                                           "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen",
                                           "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"});
  return info;
}
const TEnumInfo& EnumTypeInfo(TBrushStyle) {
  static const TEnumInfo info("TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                                              "bsBDiagonal", "bsCross", "bsDiagCross"});
  return info;
}

// ---- TFont ----

TFont::TFont() = default;

// Size is derived from Height and PixelsPerInch, so only Height is written. Size is still
// described so it can be set by points.
void TFont::DescribeProperties(TPropertyList& list) {
  // Charset is a custom value (DefineProperties): it is an integer stored by name.
  list.Color("Color", &TFont::Color, &TFont::SetColor).Default(clWindowText);
  list.Int("Height", &TFont::Height, &TFont::SetHeight);
  list.String("Name", &TFont::Name, &TFont::SetName);
  list.Enum("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(TFontPitch::fpDefault);
  list.Int("Size", &TFont::Size, &TFont::SetSize).Stored(false);
  list.Set("Style", &TFont::Style, &TFont::SetStyle).Default(TFontStyles{});
}

// The reader accepts either a charset identifier or an integer. The writer prefers the identifier.
// The final argument stores the property only when the charset differs from DEFAULT_CHARSET.
void TFont::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "Charset",
      [this](TReaderValue& value) {
        TFontCharset charset = DEFAULT_CHARSET;
        if (value.Kind() == TDescValueKind::dvkIdent) {
          if (!IdentToCharset(value.ReadIdent(), charset)) throw EReadError("Invalid property value: Charset");
        } else {
          const std::int64_t number = value.ReadInteger();
          // Numbers outside 0..255 are rejected, because lfCharSet holds a single byte.
          if (number < 0 || number > 255) throw EReadError("Invalid property value: Charset");
          charset = static_cast<TFontCharset>(number);
        }
        SetCharset(charset);
      },
      [this](TWriterValue& value) {
        const std::string_view ident = CharsetToIdent(charset_);
        if (ident.empty())
          value.WriteInteger(charset_);
        else
          value.WriteIdent(std::string(ident));
      },
      charset_ != DEFAULT_CHARSET);
}

// Moving the handle into old keeps the GDI font alive while OnChange runs. That gives the canvas
// time to select it out of its DC. The font is released when old leaves scope, and Handle builds a
// new one on next use.
void TFont::Changed() {
  TFontHandle old = std::move(handle_);
  TGraphicsObject::Changed();
}

void TFont::Assign(const TPersistent& persistent) {
  const auto* font = dynamic_cast<const TFont*>(&persistent);
  if (!font) return inherited::Assign(persistent);
  const TFont& source = *font;
  if (&source == this) return;
  // Keep the size in points when the two fonts are for different resolutions.
  const int height = source.pixelsPerInch_ == pixelsPerInch_
                         ? source.height_
                         : ::MulDiv(source.height_, pixelsPerInch_, source.pixelsPerInch_);
  // Color is kept out of this test because it is not part of LOGFONT.
  const bool shapeDiffers = charset_ != source.charset_ || height_ != height || name_ != source.name_ ||
                            pitch_ != source.pitch_ || style_ != source.style_;
  const bool colorDiffers = color_ != source.color_;
  // Only a real change is announced, and only a change of shape costs the
  // platform font: painting that sets the same font again makes none.
  if (!shapeDiffers && !colorDiffers) return;
  charset_ = source.charset_;
  color_ = source.color_;
  height_ = height;
  name_ = source.name_;
  pitch_ = source.pitch_;
  style_ = source.style_;
  // A change of shape drops the GDI font. A change of colour alone only notifies, so the existing
  // handle is reused.
  if (shapeDiffers)
    Changed();
  else
    TGraphicsObject::Changed();
}

// Includes pixelsPerInch_, so two fonts with the same size at different resolutions compare
// unequal.
bool TFont::operator==(const TFont& other) const {
  return charset_ == other.charset_ && color_ == other.color_ && height_ == other.height_ && name_ == other.name_ &&
         pitch_ == other.pitch_ && style_ == other.style_ && pixelsPerInch_ == other.pixelsPerInch_;
}

void TFont::SetCharset(TFontCharset value) { Update(charset_, value); }

// Calls the base Changed directly so the font handle survives. The canvas still hears OnChange and
// applies the new text colour on its next RequireFont.
void TFont::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  // The colour is the canvas's text colour, not part of the platform font.
  TGraphicsObject::Changed();
}

void TFont::SetHeight(int value) { Update(height_, value); }

void TFont::SetName(const std::string& value) {
  // An empty name is ignored, so the face name in the LOGFONT is never blank.
  if (!value.empty()) Update(name_, value);
}

void TFont::SetPitch(TFontPitch value) { Update(pitch_, value); }

// For example, the default height -11 at 96 pixels per inch gives -MulDiv(-11, 72, 96) = -(-8) = 8
// points.
int TFont::Size() const { return -::MulDiv(height_, 72, pixelsPerInch_); }

void TFont::SetSize(int points) { SetHeight(PointsToHeight(points, pixelsPerInch_)); }

void TFont::SetStyle(TFontStyles value) { Update(style_, value); }

void TFont::SetPixelsPerInch(int value) {
  // Values of zero or below are ignored, which also keeps the divisor in Size away from zero.
  if (value <= 0 || value == pixelsPerInch_) return;
  const int points = Size();
  pixelsPerInch_ = value;
  // For example, 8 points moved from 96 to 144 pixels per inch becomes a height of -16.
  height_ = PointsToHeight(points, value);
  Changed();
}

HFONT TFont::Handle() {
  if (!handle_) {
    LOGFONTA lf{};
    lf.lfHeight = height_;
    lf.lfWeight = style_.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = style_.Contains(TFontStyle::fsItalic);
    lf.lfUnderline = style_.Contains(TFontStyle::fsUnderline);
    lf.lfStrikeOut = style_.Contains(TFontStyle::fsStrikeOut);
    lf.lfCharSet = charset_;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = pitch_ == TFontPitch::fpFixed      ? FIXED_PITCH
                          : pitch_ == TFontPitch::fpVariable ? VARIABLE_PITCH
                                                             : DEFAULT_PITCH;
    // lf{} zeroes lfFaceName, so copying at most LF_FACESIZE - 1 bytes leaves a terminator. Longer
    // names are truncated.
    const std::size_t length = std::min(name_.size(), std::size_t{LF_FACESIZE - 1});
    std::memcpy(lf.lfFaceName, name_.data(), length);
    handle_.reset(::CreateFontIndirectA(&lf));
  }
  return handle_.get();
}

// ---- TPen ----

void TPen::DescribeProperties(TPropertyList& list) {
  list.Color("Color", &TPen::Color, &TPen::SetColor).Default(clBlack);
  list.Enum("Mode", &TPen::Mode, &TPen::SetMode).Default(TPenMode::pmCopy);
  list.Enum("Style", &TPen::Style, &TPen::SetStyle).Default(TPenStyle::psSolid);
  list.Int("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

// Uses the same hand-off as TFont::Changed: the old pen outlives the OnChange listeners.
void TPen::Changed() {
  TPenHandle old = std::move(handle_);
  TGraphicsObject::Changed();
}

// Copies all four values and always calls Changed, so the handle is rebuilt even when nothing
// differed.
void TPen::Assign(const TPersistent& persistent) {
  const auto* pen = dynamic_cast<const TPen*>(&persistent);
  if (!pen) return inherited::Assign(persistent);
  const TPen& source = *pen;
  if (&source == this) return;
  color_ = source.color_;
  width_ = source.width_;
  style_ = source.style_;
  mode_ = source.mode_;
  Changed();
}

void TPen::SetColor(TColor value) { Update(color_, value); }

void TPen::SetWidth(int value) {
  // Negative widths are ignored. A width of 0 is kept, and GDI draws it one pixel wide.
  if (value >= 0) Update(width_, value);
}

void TPen::SetStyle(TPenStyle value) { Update(style_, value); }

void TPen::SetMode(TPenMode value) { Update(mode_, value); }

HPEN TPen::Handle() {
  // Mode is not part of the pen. RequirePen applies it through SetROP2.
  if (!handle_) handle_.reset(::CreatePen(PenStyleToPlatform(style_), width_, PlatformColor(color_)));
  return handle_.get();
}

// ---- TBrush ----

void TBrush::DescribeProperties(TPropertyList& list) {
  list.Color("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite);
  list.Enum("Style", &TBrush::Style, &TBrush::SetStyle).Default(TBrushStyle::bsSolid);
}

void TBrush::Changed() {
  TBrushHandle old = std::move(handle_);
  TGraphicsObject::Changed();
}

void TBrush::Assign(const TPersistent& persistent) {
  const auto* brush = dynamic_cast<const TBrush*>(&persistent);
  if (!brush) return inherited::Assign(persistent);
  const TBrush& source = *brush;
  if (&source == this) return;
  color_ = source.color_;
  style_ = source.style_;
  Changed();
}

void TBrush::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  // A colour on a clear brush makes it solid again, as one would expect.
  if (style_ == TBrushStyle::bsClear) style_ = TBrushStyle::bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle value) { Update(style_, value); }

// The hatch lines use the brush colour. The gaps between them take the DC's background colour and
// mode, which ApplyTextColours sets.
HBRUSH TBrush::Handle() {
  if (!handle_ && style_ != TBrushStyle::bsClear) {
    const COLORREF rgb = PlatformColor(color_);
    handle_.reset(style_ == TBrushStyle::bsSolid ? ::CreateSolidBrush(rgb) : ::CreateHatchBrush(HatchOf(style_), rgb));
  }
  return handle_.get();
}

// ---- TCanvas ----

TCanvas::TCanvas() {
  // Each change to one of the canvas's own objects drops that object's selection. The object is
  // selected again on the next drawing call that needs it.
  font_.OnChange = TNotifyEvent::Bind<&TCanvas::FontChanged>(this);
  pen_.OnChange = TNotifyEvent::Bind<&TCanvas::PenChanged>(this);
  brush_.OnChange = TNotifyEvent::Bind<&TCanvas::BrushChanged>(this);
}

// Releases the selections so a DC that outlives the canvas no longer holds its objects.
TCanvas::~TCanvas() { DeselectAll(); }

HDC TCanvas::Handle() {
  // CreateHandle may leave dc_ null. Callers treat a null result as "skip drawing".
  if (!dc_) CreateHandle();
  return dc_;
}

void TCanvas::SetHandle(HDC dc) {
  // Rebinding the same DC keeps the current selections.
  if (dc == dc_) return;
  // Must run before dc_ changes, so the selections are released from the DC they were made in.
  DeselectAll();
  dc_ = dc;
}

void TCanvas::DeselectAll() {
  fontSelection_.reset();
  penSelection_.reset();
  brushSelection_.reset();
}

// Runs from OnChange while the old handle is still alive.
void TCanvas::FontChanged(TObject*) { fontSelection_.reset(); }
void TCanvas::PenChanged(TObject*) { penSelection_.reset(); }
void TCanvas::BrushChanged(TObject*) { brushSelection_.reset(); }

void TCanvas::RequireFont() {
  HDC dc = Handle();
  if (!dc) return;
  // Selects only once per handle.
  if (!fontSelection_) fontSelection_ = TSelectedObject(dc, font_.Handle());
  ::SetTextColor(dc, PlatformColor(font_.Color()));
}

void TCanvas::RequirePen() {
  HDC dc = Handle();
  if (!dc) return;
  if (!penSelection_) penSelection_ = TSelectedObject(dc, pen_.Handle());
  ::SetROP2(dc, PenModeToRop2(pen_.Mode()));
}

void TCanvas::RequireBrush() {
  HDC dc = Handle();
  if (!dc) return;
  if (!brushSelection_) {
    HBRUSH brush = brush_.Handle();
    // A clear brush has no handle. The stock NULL_BRUSH is selected instead so shapes are outlined
    // without being filled.
    brushSelection_ = TSelectedObject(dc, brush ? static_cast<HGDIOBJ>(brush) : ::GetStockObject(NULL_BRUSH));
  }
  ApplyTextColours();
}

// Text and hatch backgrounds follow the brush: a clear brush draws no background.
void TCanvas::ApplyTextColours() {
  // Reads dc_ directly. The only caller, RequireBrush, has already returned when there is no DC.
  HDC dc = dc_;
  if (brush_.Style() == TBrushStyle::bsClear) {
    ::SetBkMode(dc, TRANSPARENT);
  } else {
    ::SetBkMode(dc, OPAQUE);
    ::SetBkColor(dc, PlatformColor(brush_.Color()));
  }
}

void TCanvas::Changing() { OnChanging(this); }
void TCanvas::Changed() { OnChange(this); }

// Returns (0, 0) when no DC can be bound.
TPoint TCanvas::PenPos() {
  POINT p{};
  if (HDC dc = Handle()) ::GetCurrentPositionEx(dc, &p);
  return {p.x, p.y};
}

void TCanvas::FillRect(const TRect& rect) {
  HDC dc = Handle();
  // The brush is passed straight to the platform call rather than selected. With a clear brush
  // there is no handle, so nothing is filled.
  HBRUSH brush = brush_.Handle();
  if (!dc || !brush) return;
  Changing();
  const RECT r = ToRECT(rect);
  ::FillRect(dc, &r, brush);
  Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
  HDC dc = Handle();
  HBRUSH brush = brush_.Handle();
  if (!dc || !brush) return;
  Changing();
  const RECT r = ToRECT(rect);
  ::FrameRect(dc, &r, brush);
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // The Require calls may bind dc_ through Handle, so dc_ is checked only after them.
  RequirePen();
  RequireBrush();
  if (!dc_) return;
  Changing();
  ::Rectangle(dc_, x1, y1, x2, y2);
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  RequirePen();
  RequireBrush();
  if (!dc_) return;
  Changing();
  ::Ellipse(dc_, x1, y1, x2, y2);
  Changed();
}

// Draws nothing, so Changing and Changed are not fired.
void TCanvas::MoveTo(int x, int y) {
  if (HDC dc = Handle()) ::MoveToEx(dc, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  RequirePen();
  if (!dc_) return;
  Changing();
  ::LineTo(dc_, x, y);
  Changed();
}

namespace {
// Converts the points to the platform's POINT layout in a temporary array for the single GDI call.
std::vector<POINT> ToPOINTs(std::span<const TPoint> points) {
  std::vector<POINT> result(points.size());
  std::transform(points.begin(), points.end(), result.begin(), [](TPoint p) { return POINT{p.X, p.Y}; });
  return result;
}
}  // namespace

void TCanvas::Polygon(std::span<const TPoint> points) {
  RequirePen();
  RequireBrush();
  // An empty span draws nothing, although the pen and brush have already been selected.
  if (!dc_ || points.empty()) return;
  Changing();
  const std::vector<POINT> p = ToPOINTs(points);
  ::Polygon(dc_, p.data(), static_cast<int>(p.size()));
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  RequirePen();
  if (!dc_ || points.empty()) return;
  Changing();
  const std::vector<POINT> p = ToPOINTs(points);
  ::Polyline(dc_, p.data(), static_cast<int>(p.size()));
  Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  RequireFont();
  // The brush decides whether the text background is opaque and what colour it is.
  RequireBrush();
  if (!dc_) return;
  Changing();
  ::TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
  Changed();
}

void TCanvas::TextOut(int x, int y, std::u16string_view text) {
  RequireFont();
  RequireBrush();
  if (!dc_) return;
  Changing();
  ::TextOutW(dc_, x, y, WideChars(text), static_cast<int>(text.size()));
  Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) {
  RequireFont();
  RequireBrush();
  if (!dc_) return;
  Changing();
  const RECT r = ToRECT(rect);
  // ETO_OPAQUE fills rect with the background colour, which is the brush colour set by
  // ApplyTextColours.
  const UINT options = ETO_CLIPPED | (brush_.Style() != TBrushStyle::bsClear ? ETO_OPAQUE : 0);
  ::ExtTextOutA(dc_, x, y, options, &r, text.data(), static_cast<UINT>(text.size()), nullptr);
  Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::u16string_view text) {
  RequireFont();
  RequireBrush();
  if (!dc_) return;
  Changing();
  const RECT r = ToRECT(rect);
  const UINT options = ETO_CLIPPED | (brush_.Style() != TBrushStyle::bsClear ? ETO_OPAQUE : 0);
  ::ExtTextOutW(dc_, x, y, options, &r, WideChars(text), static_cast<UINT>(text.size()), nullptr);
  Changed();
}

int TCanvas::DrawText(std::u16string_view text, TRect& rect, UINT format) {
  RequireFont();
  RequireBrush();
  if (!dc_) return 0;
  Changing();
  RECT r = ToRECT(rect);
  const int height = ::DrawTextW(dc_, WideChars(text), static_cast<int>(text.size()), &r, format);
  // Copies the rectangle back, which matters for DT_CALCRECT.
  rect = {r.left, r.top, r.right, r.bottom};
  Changed();
  return height;
}

TSize TCanvas::TextExtent(std::string_view text) {
  RequireFont();
  SIZE size{};
  // With no DC the size stays 0 by 0.
  if (dc_) ::GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

TSize TCanvas::TextExtent(std::u16string_view text) {
  RequireFont();
  SIZE size{};
  if (dc_) ::GetTextExtentPoint32W(dc_, WideChars(text), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

void TCanvas::Draw(int x, int y, TGraphic& graphic) {
  if (graphic.Empty()) return;
  // Draws at the graphic's own size, by making a rectangle of that size at (x, y).
  StretchDraw(Bounds(x, y, graphic.Width(), graphic.Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic& graphic) {
  if (graphic.Empty() || !Handle()) return;
  Changing();
  // The graphic draws itself through this canvas.
  graphic.Draw(*this, rect);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  HDC target = Handle();
  HDC from = source.Handle();
  if (!target || !from) return;
  Changing();
  // COLORONCOLOR discards the pixel rows and columns lost in shrinking instead of blending them.
  // The previous mode is restored afterwards so the DC is left as it was found.
  const int oldMode = ::SetStretchBltMode(target, COLORONCOLOR);
  ::StretchBlt(target, dest.Left, dest.Top, dest.Width(), dest.Height(), from, sourceRect.Left, sourceRect.Top,
               sourceRect.Width(), sourceRect.Height(), copyMode_);
  ::SetStretchBltMode(target, oldMode);
  Changed();
}

TColor TCanvas::Pixels(int x, int y) {
  HDC dc = Handle();
  if (!dc) return clNone;
  const COLORREF c = ::GetPixel(dc, x, y);
  // GetPixel returns CLR_INVALID for a point outside the clipping region, and that is reported as
  // clNone.
  return c == CLR_INVALID ? clNone : static_cast<TColor>(c);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  HDC dc = Handle();
  if (!dc) return;
  Changing();
  ::SetPixel(dc, x, y, PlatformColor(color));
  Changed();
}

TRect TCanvas::ClipRect() {
  RECT r{};
  // With no DC an empty rectangle is returned.
  if (HDC dc = Handle()) ::GetClipBox(dc, &r);
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace kestrune
