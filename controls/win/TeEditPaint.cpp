// TTeEdit's measuring, scrolling, caret and painting.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "controls/EditLayout.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/TeEdit.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeFontConvert.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/Messages.h"
#include "framework/win/Handles.h"

namespace kestrune {

namespace {

// Caps how many UTF-16 units a single measurement covers. MeasureSpan clamps to it, RunWidth
// truncates to it, and alignment is computed only for text no longer than this.
constexpr int kMaxRun = 2048;
// The state the theme is asked to draw the selection band in. It is separate from the values
// DrawState returns for the whole box.
constexpr std::uint8_t kSelectionState = 6;
// Used for pkChar when PasswordWideChar is 0, both when CellWidth measures a cell and when
// DrawCells draws it.
constexpr char16_t kDefaultPasswordChar = u'*';

// The Windows wide-character calls take wchar_t, which is 16 bits on this platform, so the model's
// UTF-16 text passes as it is.
const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

// Whether the character's ink lies within its advance and the advance is
// the cell: then drawing a row of them at once clips nothing a cell's own
// clipping would keep. Outline fonts tell by their ABC widths; a raster
// font's ink never leaves its advance unless it is synthesised with an
// overhang.
bool InkStaysInCell(HDC dc, char16_t shown, int cell) {
  // GetCharABCWidthsW succeeds only for TrueType fonts. For example, A=1, B=6, C=1 with a cell of
  // 8 gives true; a negative A (ink left of the origin) gives false.
  ABC abc{};
  if (::GetCharABCWidthsW(dc, shown, shown, &abc)) {
    return abc.abcA >= 0 && abc.abcC >= 0 && abc.abcA + static_cast<int>(abc.abcB) + abc.abcC == cell;
  }
  // With no ABC widths, only a raster font can be trusted: a vector font returns false. A nonzero
  // tmOverhang (synthesised bold or italic) also returns false.
  TEXTMETRICW metrics{};
  INT advance = 0;
  if (!::GetTextMetricsW(dc, &metrics) || !::GetCharWidth32W(dc, shown, shown, &advance)) return false;
  const bool raster = (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) == 0;
  return raster && metrics.tmOverhang == 0 && advance == cell;
}

// Narrows the current clip region. Each caller saves the DC first with TSavedDC.
void Clip(HDC dc, const TRect& rect) { ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom); }

}  // namespace

// A null result sends painting, fonts and the text rectangle down the non-themed path.
TteTheme* TTeEdit::EditTheme() const {
  if (!HasEdit(TteEditSubclass::kescEdit, themeObject_, themeLink_)) return nullptr;
  return GetTheme(themeLink_);
}

// Caret placement, hit testing, scrolling and painting all take the text area from here, so they
// agree on where text starts.
TRect TTeEdit::TextRect() const {
  if (TteTheme* theme = EditTheme()) {
    return theme->GetEditClientRect(TteEditSubclass::kescEdit, Rect(0, 0, RecordedWidth(), RecordedHeight()),
                                    kDefaultThemeObject);
  }
  return GetInnerRect();
}

// The order sets precedence: disabled wins over read-only, read-only over hot, hot over focused. A
// focused edit under the mouse therefore draws hot.
std::uint8_t TTeEdit::DrawState() const {
  if (!Enabled()) return 4;
  if (model_.ReadOnly()) return 5;
  if (MouseInControl()) return 1;
  if (Focused()) return 2;
  return 0;
}

// Read-only has no font of its own here, so a read-only edit uses the normal, hot or focused font.
std::uint8_t TTeEdit::FontIndex() const {
  if (!Enabled()) return TteThemeFonts::EditBoxTextDisabled;
  if (MouseInControl()) return TteThemeFonts::EditBoxTextHot;
  if (Focused()) return TteThemeFonts::EditBoxTextFocused;
  return TteThemeFonts::EditBoxTextNormal;
}

// FontOptions are applied last on both paths, so they override the theme's font or the control's
// Font. Only the non-themed path greys a disabled edit itself.
void TTeEdit::SelectFontInto(TCanvas& canvas, int fontIndex) {
  if (TteTheme* theme = EditTheme()) {
    AssignThemeFont(canvas.Font(), theme->Fonts().GetFont(fontIndex, themeObject_));
    fontOptions_.ApplyTo(canvas.Font());
    return;
  }
  canvas.SetFont(Font());
  fontOptions_.ApplyTo(canvas.Font());
  if (!Enabled()) canvas.Font().SetColor(clBtnShadow);
}

// While painting, the canvas already holds the paint's DC with its font. Otherwise a
// screen-compatible memory DC is borrowed by the canvas while f runs, and the state's font is
// selected and realised, so measurements outside painting match what painting draws.
void TTeEdit::WithTextCanvas(const std::function<void(TCanvas&)>& f) {
  if (Canvas().HandleAllocated()) {
    f(Canvas());
    return;
  }
  TMemoryDC measuring(::CreateCompatibleDC(nullptr));
  TCanvasLoan loan(Canvas(), measuring.get());
  SelectFontInto(Canvas(), FontIndex());
  Canvas().RequireFont();
  f(Canvas());
}

// Shape kinds measure 'W'; pkChar measures its mask character. The minimum of 1 keeps cell
// arithmetic and the cell-stepping loops from collapsing to zero width.
int TTeEdit::CellWidth(HDC dc) {
  SIZE size{};
  const char16_t sample = passwordKind_ == TTePasswordKind::pkChar
                              ? (passwordWideChar_ ? static_cast<char16_t>(passwordWideChar_) : kDefaultPasswordChar)
                              : u'W';
  ::GetTextExtentPoint32W(dc, Wide(&sample), 1, &size);
  return std::max<int>(1, size.cx);
}

// Returns one entry per UTF-16 unit. A low surrogate repeats its pair's end; for example, "a" plus
// a pair with a cell of 8 gives {8,16,16}.
std::vector<int> TTeEdit::RunEnds(HDC dc, int from, int to) {
  std::vector<int> ends;
  if (to <= from) return ends;
  ends.resize(static_cast<std::size_t>(to - from));
  if (Password()) {
    // One cell a character: the low half of a pair takes the pair's cell.
    const int cell = CellWidth(dc);
    int right = 0;
    for (int i = from; i < to; ++i) {
      if (model_.CharStart(i) == i) right += cell;
      ends[static_cast<std::size_t>(i - from)] = right;
    }
    return ends;
  }
  SIZE size{};
  const char16_t* text = model_.Text().data() + from;
  // Partial extents for every unit come from one call. On failure all ends read 0, so callers see
  // no width at all rather than undefined values.
  if (!::GetTextExtentExPointW(dc, Wide(text), to - from, 0, nullptr, ends.data(), &size)) std::fill(ends.begin(), ends.end(), 0);
  return ends;
}

int TTeEdit::RunWidth(HDC dc, int from, int to) {
  // Units more than kMaxRun past from are not counted; for example, from 100 and to 5000 measures
  // only 100..2148.
  to = std::min(to, from + kMaxRun);
  if (to <= from) return 0;
  if (Password()) {
    const int cell = CellWidth(dc);
    int chars = 0;
    // Stepping by NextChar makes a surrogate pair one cell, matching RunEnds.
    for (int i = from; i < to; i = model_.NextChar(i)) ++chars;
    return chars * cell;
  }
  SIZE size{};
  ::GetTextExtentPoint32W(dc, Wide(model_.Text().data() + from), to - from, &size);
  return size.cx;
}

// The end of what shows between x and right (one character more, so that a
// partly shown character is drawn).
int TTeEdit::VisibleEnd(HDC dc, int x, int right) {
  // upper_bound finds the first character whose right edge passes the room. NextChar then includes
  // that partly shown character: with ends {8,16,24} and room 20, past is 2, so the end is
  // first_+3.
  const int limit = std::min(model_.Length(), first_ + MeasureSpan());
  const std::vector<int> ends = RunEnds(dc, first_, limit);
  const auto past = std::upper_bound(ends.begin(), ends.end(), right - x);
  return model_.NextChar(first_ + static_cast<int>(past - ends.begin()));
}

// Every character is at least a pixel wide: no more than the box's width
// in characters can show, so no more is measured.
int TTeEdit::MeasureSpan() const { return std::clamp(TextRect().Width() + 2, 1, kMaxRun); }

// Maps a client x to a character start, measured from the scrolled and aligned text origin.
// CharStart keeps the result off a low surrogate.
int TTeEdit::PositionAt(int x) {
  const TRect area = TextRect();
  const int offset = x - area.Left - textOffset_;
  // Left of the text while dragging: one character back into view.
  if (offset < 0 && first_ > 0) return model_.PrevChar(first_);
  int position = first_;
  WithTextCanvas([&](TCanvas& canvas) {
    const std::vector<int> ends = RunEnds(canvas.Handle(), first_, std::min(model_.Length(), first_ + MeasureSpan()));
    position = first_ + EditBoundaryAt(ends, offset);
  });
  return model_.CharStart(position);
}

// Adjusts first_ so the caret shows, pulls the text back after a deletion, and then recomputes the
// alignment offset.
void TTeEdit::ScrollToCaret() {
  const TRect area = TextRect();
  const int room = area.Width() - 1;  // the caret's own pixel
  const int caret = model_.Caret();
  const int span = MeasureSpan();
  // The text may have shrunk or changed since the last scroll, so first_ is brought back inside it
  // and onto a character start.
  first_ = model_.CharStart(std::min(first_, model_.Length()));
  WithTextCanvas([&](TCanvas& canvas) {
    const HDC dc = canvas.Handle();
    if (caret < first_) {
      first_ = caret;
    } else {
      // Only span units before the caret are measured. If first_ lies further back, those
      // characters (each at least a pixel wide) cannot fit, so from != first_ forces a rescroll.
      // For example, span 202, first_ 0 and caret 500 give from 298.
      const int from = std::max(first_, caret - span);
      const std::vector<int> ends = RunEnds(dc, from, caret);
      if (from != first_ || (!ends.empty() && ends.back() > room)) {
        int start = from + EditFitStart(ends, std::max(room, 0));
        // A start on a low surrogate moves forward to the next whole character.
        if (model_.CharStart(start) != start) start = model_.NextChar(start);
        // Never scrolls past the caret.
        first_ = std::min(start, caret);
      }
    }
    // After a deletion a scrolled text pulls back to fill the box.
    if (first_ > 0 && model_.Length() - first_ <= span) {
      // Only the last span units are measured. The min below only moves first_ left, so the caret
      // stays in view.
      const int from = std::max(0, model_.Length() - span);
      const std::vector<int> tail = RunEnds(dc, from, model_.Length());
      int start = from + EditFitStart(tail, std::max(room, 0));
      if (model_.CharStart(start) != start) start = model_.NextChar(start);
      first_ = std::min(first_, start);
    }
    textOffset_ = 0;
    // Alignment applies only when the text is unscrolled and within the measuring limit; in every
    // other case it draws left-justified from the text rect.
    if (first_ == 0 && model_.Length() <= kMaxRun && textAlignment_ != TAlignment::taLeftJustify) {
      textOffset_ = EditAlignOffset(textAlignment_, RunWidth(dc, 0, model_.Length()), area.Width());
    }
  });
}

// Text left edge plus alignment offset plus the drawn width from first_ to the caret. For example,
// 3 + 0 + 40 gives 43.
int TTeEdit::CaretX() {
  int x = TextRect().Left + textOffset_;
  WithTextCanvas([&](TCanvas& canvas) { x += RunWidth(canvas.Handle(), first_, model_.Caret()); });
  return x;
}

void TTeEdit::PlaceCaret() {
  // With no caret created there is nothing to move.
  if (!caret_.Created()) return;
  caret_.SetPos({CaretX(), TextRect().Top});
}

// Scrolling must come before PlaceCaret, because CaretX reads first_ and textOffset_. Layout is
// skipped without a window, but text notifications go out either way.
void TTeEdit::Changed(bool textChanged) {
  if (HandleAllocated()) {
    ScrollToCaret();
    PlaceCaret();
    Invalidate();
  }
  if (textChanged) {
    Perform(CM_TEXTCHANGED);
    OnChange(this);
  }
}

void TTeEdit::AdjustHeight() {
  // Skipped while loading. Otherwise the height is 'W''s text height plus the frame (recorded
  // height minus inner height): for example, a height of 23 with an inner height of 17 and text of
  // 16 gives 22.
  if (!autoSize_ || ComponentState().Contains(TComponentState::csLoading)) return;
  int textHeight = 0;
  WithTextCanvas([&](TCanvas& canvas) { textHeight = canvas.TextHeight(u"W"); });
  const int frame = RecordedHeight() - GetInnerRect().Height();
  if (textHeight > 0) SetBounds(Left(), Top(), Width(), textHeight + std::max(frame, 0));
}

// --- Painting.

void TTeEdit::PaintBorder() {
  // A theme draws the edit whole, frame included, with the client.
  if (!EditTheme()) inherited::PaintBorder();
}

// A call a cell made a long password's paint cost twice a short one's.
bool TTeEdit::DrawMaskRow(TCanvas& canvas, const TRect& area, int x, int end, char16_t shown) {
  // CellWidth and InkStaysInCell query the DC, so the canvas font must be selected into it first.
  canvas.RequireFont();
  const HDC dc = canvas.Handle();
  const int cell = CellWidth(dc);
  if (!InkStaysInCell(dc, shown, cell)) return false;
  std::u16string masks;
  // One mask per character, with a surrogate pair counting once, as in RunWidth.
  for (int i = first_; i < end; i = model_.NextChar(i)) masks.push_back(shown);
  // The row is count times cell wide, so the masks line up with the widths the selection and caret
  // are measured by.
  TRect row = Rect(x, area.Top, x + static_cast<int>(masks.size()) * cell, area.Bottom);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.DrawText(masks, row, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
  return true;
}

void TTeEdit::DrawCells(TCanvas& canvas, const TRect& area, int x, int end) {
  const HDC dc = canvas.Handle();
  const char16_t shown = passwordWideChar_ ? static_cast<char16_t>(passwordWideChar_) : kDefaultPasswordChar;
  // pkChar first tries the single-call row and falls back to per-cell drawing when the mask's ink
  // leaves its cell.
  if (passwordKind_ == TTePasswordKind::pkChar && DrawMaskRow(canvas, area, x, end, shown)) return;
  const int cell = CellWidth(dc);
  // Shapes are filled and outlined in the current font colour, so the selected colours apply on
  // the selection pass.
  const TColor color = canvas.Font().Color();
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(color);
  canvas.Pen().SetColor(color);
  for (int i = first_; i < end; i = model_.NextChar(i), x += cell) {
    const TRect c = Rect(x, area.Top, x + cell, area.Bottom);
    // The shape box is inset 2 px at each side and 3 px top and bottom; a 10×18 cell gives a 6×12
    // box.
    const TRect r = Rect(c.Left + 2, c.Top + 3, c.Right - 2, c.Bottom - 3);
    const int w = r.Width();
    // Only a square taller than its cell can leave it (the platform's text
    // drawing clips to its rectangle): a clip region a cell costs a paint
    // of many cells dearly.
    std::optional<TSavedDC> saved;
    if (w > c.Height()) {
      saved.emplace(dc);
      Clip(dc, c);
    }
    switch (passwordKind_) {
      case TTePasswordKind::pkChar: {
        TRect box = c;
        canvas.Brush().SetStyle(TBrushStyle::bsClear);
        canvas.DrawText(std::u16string_view(&shown, 1), box, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
        canvas.Brush().SetStyle(TBrushStyle::bsSolid);
        break;
      }
      case TTePasswordKind::pkRect: canvas.FillRect(r); break;
      case TTePasswordKind::pkRoundRect:
        canvas.RequirePen();
        canvas.RequireBrush();
        ::RoundRect(dc, r.Left, r.Top, r.Right, r.Bottom, 2, 2);
        break;
      case TTePasswordKind::pkCircle: {
        // The circle is a w-wide square centred in the cell: a 10×18 cell with w 6 gives a left
        // offset of 2 and a top offset of 6.
        const int left = c.Left + (c.Width() - w) / 2;
        const int top = c.Top + (c.Height() - w) / 2;
        canvas.RequirePen();
        canvas.RequireBrush();
        ::RoundRect(dc, left, top, left + w, top + w, w / 2 + 1, w / 2 + 1);
        break;
      }
      case TTePasswordKind::pkTriangle: {
        // An even base becomes odd, so w 6 gives width 7, with the apex placed from that width.
        const int width = w % 2 == 0 ? w + 1 : w;
        const int left = c.Left + (c.Width() - width) / 2;
        const int top = c.Top + (c.Height() - w) / 2;
        const std::array<TPoint, 3> points{TPoint{left + width / 2 + 1, top}, TPoint{left + width, top + w},
                                           TPoint{left, top + w}};
        canvas.Polygon(points);
        break;
      }
      default: break;
    }
  }
}

void TTeEdit::DrawRun(TCanvas& canvas, const TRect& area, int x, int end) {
  if (Password()) {
    DrawCells(canvas, area, x, end);
    return;
  }
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  // Plain text is centred vertically by the height of 'W', independent of the characters shown.
  const int y = area.Top + (area.Height() - canvas.TextHeight(u"W")) / 2;
  canvas.TextOut(x, y, std::u16string_view(model_.Text()).substr(static_cast<std::size_t>(first_),
                                                                   static_cast<std::size_t>(end - first_)));
}

// Paints the background and frame (by theme or inherited), the visible text clipped to the text
// rect, and then the selection. The selection is drawn by filling its band and redrawing the same
// run clipped to the band in selected colours.
void TTeEdit::PaintClient() {
  TCanvas& canvas = Canvas();
  TteTheme* theme = EditTheme();
  if (theme) {
    theme->DrawEdit(EditKind(), canvas, {Rect(0, 0, RecordedWidth(), RecordedHeight()), DrawState()},
                    kDefaultThemeObject);
  } else {
    inherited::PaintClient();
  }
  const TRect area = TextRect();
  // An empty text area draws no text, selection or masks.
  if (area.Width() <= 0 || area.Height() <= 0) return;
  const HDC dc = canvas.Handle();
  // Restores the clip and selected objects when painting returns, on every exit path.
  TSavedDC saved(dc);
  Clip(dc, area);
  SelectFontInto(canvas, FontIndex());
  // Measuring asks the device context, not the canvas: the font must be in
  // it first, or cells and the visible end come from whatever font it held.
  canvas.RequireFont();
  const int x = area.Left + textOffset_;
  const int end = VisibleEnd(dc, x, area.Right);
  DrawRun(canvas, area, x, end);

  // The selection is hidden when there is none, or when HideSelection is set and the edit is
  // unfocused.
  if (!model_.HasSelection() || (hideSelection_ && !Focused())) return;
  // Intersects the selection with the visible characters, first_..end.
  const int selStart = std::max(model_.SelStart(), first_);
  const int selEnd = std::min(model_.SelStart() + model_.SelLength(), end);
  if (selEnd <= selStart) return;
  const int left = x + RunWidth(dc, first_, selStart);
  const int right = x + RunWidth(dc, first_, selEnd);
  // Kept inside the text area so a partly scrolled selection does not paint over the frame.
  const TRect selection = Rect(std::max(left, area.Left), area.Top, std::min(right, area.Right), area.Bottom);
  if (selection.Width() <= 0) return;
  if (theme) {
    theme->DrawEdit(TteEditSubclass::kescEdit, canvas, {selection, kSelectionState}, kDefaultThemeObject);
    SelectFontInto(canvas, TteThemeFonts::EditBoxTextSelected);
  } else {
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas.Brush().SetColor(clHighlight);
    canvas.FillRect(selection);
    canvas.Font().SetColor(clHighlightText);
  }
  canvas.RequireFont();
  // Restores the narrower clip and its colours.
  TSavedDC selectionClip(dc);
  Clip(dc, selection);
  // Redraws the whole run so glyphs cut by a selection edge show both colours, each inside its own
  // band.
  DrawRun(canvas, area, x, end);
}

}  // namespace kestrune
