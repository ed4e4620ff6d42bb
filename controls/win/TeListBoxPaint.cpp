// TTeListBox: painting the items of every kind, and filling the font and
// colour kinds' lines.
#include <algorithm>
#include <utility>
#include <set>

#include "controls/ListItemColor.h"
#include "controls/win/TeListBox.h"
#include "controls/win/TeScrollBar.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeFontConvert.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"
#include "framework/win/LateBoundLibrary.h"

namespace kestrune {

namespace {

// Every item kind moves its content this many pixels in from the row's left edge, and the font and
// colour kinds add their own offsets on top of it.
constexpr int kTextIndent = 2;
// The 12-pixel TrueType mark is centred in a cell this wide, so it sits (18 - 12) / 2 = 3 pixels
// into the cell.
constexpr int kFontMarkCell = 18;
// Font names start this far past the text indent, so with kTextIndent 2 a name begins 24 pixels
// into the row, clear of the mark cell.
constexpr int kFontTextOffset = 22;
// A named colour's swatch is 20 wide and 14 tall, and its name starts kColorNameOffset past the
// swatch's left edge, which leaves 4 pixels between swatch and text.
constexpr int kSwatchCell = 20;
constexpr int kSwatchHeight = 14;
constexpr int kColorNameOffset = 24;

// The library's TrueType mark, 12 x 12: two overlapping letters T, the
// back one in grey and the front one in black; '.' is see-through.
constexpr const char* kTrueTypeMark[12] = {
    "GGGGGGG.....",  //
    "G..G..G.....",  //
    "...G........",  //
    "...G........",  //
    "...G.KKKKKKK",  //
    "...G.K..K..K",  //
    "..GGG...K...",  //
    "........K...",  //
    "........K...",  //
    "........K...",  //
    "........K...",  //
    ".......KKK..",  //
};

// Plots the mark pixel by pixel with its top-left corner at (left, top), skipping see-through
// cells so the row's background or highlight stays visible under them.
void DrawTrueTypeMark(HDC dc, int left, int top) {
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const char c = kTrueTypeMark[y][x];
      if (c == '.') continue;
      ::SetPixelV(dc, left + x, top + y, c == 'K' ? RGB(0, 0, 0) : RGB(128, 128, 128));
    }
  }
}

// Shrinks a rectangle by d on every side; callers that inset small rows test the result with
// IsEmpty before drawing.
TRect Inset(const TRect& r, int d) { return Rect(r.Left + d, r.Top + d, r.Right - d, r.Bottom - d); }

// The brush stays solid afterwards, so later text drawing on the canvas would paint a background
// unless it clears the brush style, as DrawItemText does.
void Fill(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(r);
}

// FrameRect paints the one-pixel border with the brush, not the pen, so the brush colour set here
// is the one the border gets.
void Frame(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FrameRect(r);
}

// DrawFocusRect draws by XOR, so drawing it twice removes it. Because it is a raw platform call,
// the brush and font colours are realised on the DC first rather than left pending in the canvas.
void FocusRect(TCanvas& canvas, const TRect& r) {
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(clWhite);
  canvas.Font().SetColor(clBlack);
  canvas.RequireBrush();
  canvas.RequireFont();
  const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
  ::DrawFocusRect(canvas.Handle(), &rect);
}

// Collects the enumeration's results: Type filters the faces, Seen drops repeated family names
// case-insensitively (the platform reports a family once per character set), and Found keeps each
// first name with its font-type bits in enumeration order.
struct TFontFamilies {
  TTeFontType Type;
  std::set<std::string, bool (*)(const std::string&, const std::string&)> Seen{
      [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }};
  std::vector<std::pair<std::string, int>> Found;
};

// Callback for EnumFontFamiliesExW. Returning 1 keeps the enumeration going, so a rejected face is
// skipped rather than ending it.
int CALLBACK CollectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType, LPARAM data) {
  auto& families = *reinterpret_cast<TFontFamilies*>(data);
  // Vertical faces ("@name") are not families of their own.
  if (font->lfFaceName[0] == L'@') return 1;
  // ftTrueType keeps only faces reported with TRUETYPE_FONTTYPE, and ftFixedPitch compares the low
  // two pitch bits of lfPitchAndFamily with FIXED_PITCH.
  if (families.Type == TTeFontType::ftTrueType && !(fontType & TRUETYPE_FONTTYPE)) return 1;
  if (families.Type == TTeFontType::ftFixedPitch && (font->lfPitchAndFamily & 3) != FIXED_PITCH) return 1;
  const std::string name = Utf16ToUtf8(reinterpret_cast<const char16_t*>(font->lfFaceName));
  // The type bits are stored with the name so that DrawFontItem can later decide on the TrueType
  // mark; a repeated name keeps the type from its first report.
  if (families.Seen.insert(name).second) families.Found.emplace_back(name, static_cast<int>(fontType));
  return 1;
}

}  // namespace

// Returns a theme only when the link holds a list for this theme object; null sends every drawing
// path below to platform drawing.
TteTheme* TTeListBox::ListTheme() const {
  if (!HasList(0, themeObject_, themeLink_)) return nullptr;
  return GetTheme(themeLink_);
}

// --- Painting.

void TTeListBox::PaintClient() {
  // Recomputes the visible range before either path draws any rows.
  UpdateVisibleRange();
  // The themed path lets the theme paint the whole recorded window size and then draws rows on top
  // without a clip. The classic path fills the list and clips item drawing to the client rect, and
  // TSavedDC restores the DC's clip region on return.
  if (TteTheme* theme = ListTheme()) {
    theme->DrawList(0, Canvas(), Rect(0, 0, RecordedWidth(), RecordedHeight()), themeObject_);
    DrawItems();
    return;
  }
  DrawBackground();
  const TRect c = ListRect();
  TSavedDC saved(Canvas().Handle());
  ::IntersectClipRect(Canvas().Handle(), c.Left, c.Top, c.Right, c.Bottom);
  DrawItems();
}

void TTeListBox::DrawBackground() { Fill(Canvas(), ListRect(), Color()); }

TRect TTeListBox::OpaqueClientRect() const {
  // The classic background is one solid fill of the list; a theme's may let
  // what lies beneath show through.
  if (ListTheme() || Color() == clNone) return TRect{};
  return ListRect();
}

// Each row's check box is drawn in its own cell before the item. The visitor always returns true,
// so every shown row is considered.
void TTeListBox::DrawItems() {
  const HDC dc = Canvas().Handle();
  ForEachShownRow([&](const TRow& row) {
    // A paint of a few rows uncovered by a scroll leaves the others alone.
    const RECT r{row.Row.Left, row.Row.Top, row.Row.Right, row.Row.Bottom};
    if (!::RectVisible(dc, &r)) return true;
    if (showCheckBoxes_) DrawCheck(row.Index, row.Check);
    DrawItem(Canvas(), row.Index, row.Item);
    return true;
  });
}

// A themed check box gets a mark for checked, grayed or unchecked, and a look in which a disabled
// item or control comes before hot, which comes before normal. Without a theme the platform's
// DrawFrameControl draws the box.
void TTeListBox::DrawCheck(int index, const TRect& rect) {
  const TTeListItemState& state = std::as_const(items_).State(index);
  if (TteTheme* theme = ListTheme()) {
    TteGlyphInfo glyph;
    glyph.Rect = rect;
    glyph.Mark = state.Check == TTeCheckState::kcsChecked ? 0 : state.Check == TTeCheckState::kcsGrayed ? 2 : 1;
    const std::uint8_t look = !state.CheckEnabled || !Enabled() ? 4 : index == hotCheck_ ? 1 : 0;
    theme->DrawListItemCheck(0, Canvas(), glyph, {rect, look}, themeObject_);
    return;
  }
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  // Grayed counts as marked here, so the classic box draws a grayed item ticked.
  const bool marked = state.Check != TTeCheckState::kcsUnchecked;
  UINT platformState = DFCS_BUTTONCHECK | (marked ? DFCS_CHECKED : 0u);
  if (!state.CheckEnabled || !Enabled()) platformState |= DFCS_INACTIVE;
  const bool hotEnabled = index == hotCheck_ && state.CheckEnabled;
  // A non-flat list, or the hot check box of an enabled item, gets the raised box. Otherwise the
  // flat box is drawn and its edge is redrawn with a window-coloured outer frame and a
  // shadow-coloured inner one.
  if (!flat_ || hotEnabled) {
    ::DrawFrameControl(Canvas().Handle(), &r, DFC_BUTTON, platformState);
    return;
  }
  ::DrawFrameControl(Canvas().Handle(), &r, DFC_BUTTON, platformState | DFCS_FLAT);
  Frame(Canvas(), rect, clWindow);
  Frame(Canvas(), Inset(rect, 1), clBtnShadow);
}

// Prepares the row's background and font for its state. The themed path picks one state, in the
// order disabled, focused current row, selected, hot. The classic path fills selected rows with
// clHighlight and gives them highlight text. Only the current row of a focused single-select list
// counts as focused.
void TTeListBox::DrawItemState(TCanvas& canvas, int index, const TRect& rect) {
  const bool selected = std::as_const(items_).State(index).Selected;
  const bool focusedCurrent = index == model_.Current() && HasFocus() && !model_.MultiSelect();
  if (TteTheme* theme = ListTheme()) {
    std::uint8_t state = 0;
    if (!Enabled()) {
      state = 4;
    } else if (focusedCurrent) {
      state = 3;
    } else if (selected) {
      state = 2;
    } else if (index == hot_) {
      state = 1;
    }
    // The state is added to ListItemTextNormal, so the font entries for the five states must
    // follow that entry in the same order.
    AssignThemeFont(canvas.Font(), theme->Fonts().GetFont(TteThemeFonts::ListItemTextNormal + state, themeObject_));
    theme->DrawListItem(0, canvas, {rect, state}, themeObject_);
    return;
  }
  // Resets the canvas font to the control's own before colouring it, so a previous row's font or
  // colour does not carry over.
  canvas.SetFont(PrivateFont());
  if (selected) {
    Fill(canvas, rect, clHighlight);
    canvas.Font().SetColor(clHighlightText);
  }
  if (focusedCurrent) FocusRect(canvas, rect);
  if (selected) canvas.Font().SetColor(clHighlightText);
}

// The brush is cleared so the text leaves the background drawn by DrawItemState alone. Wrapped
// text starts at the top of the rect, single-line text is centred vertically, and DT_NOPREFIX
// shows '&' as it is.
void TTeListBox::DrawItemText(TCanvas& canvas, int index, TRect rect) {
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const std::u16string text = Utf8ToUtf16(items_.Strings(index));
  const UINT format = DT_NOPREFIX | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
  canvas.DrawText(text, rect, format);
}

// Temporarily replaces the item's selected flag and clears the hot item, then restores both, so
// the list's own state is the same afterwards. An index out of range draws nothing.
void TTeListBox::DrawItemFor(TCanvas& canvas, int index, const TRect& rect, bool selected) {
  if (!model_.ValidIndex(index)) return;
  bool& flag = items_.State(index).Selected;
  const bool kept = flag;
  flag = selected;
  const int hot = std::exchange(hot_, -1);
  DrawItem(canvas, index, rect);
  hot_ = hot;
  flag = kept;
}

// Dispatches by style. The owner-draw styles go to OnDrawItem only when a handler is assigned and
// otherwise fall through to standard drawing. The font and colour styles have their own painters.
// In standard drawing a line of "-" is a separator, and any other line gets its state, an optional
// image and its text.
void TTeListBox::DrawItem(TCanvas& canvas, int index, const TRect& rect) {
  TRect text = rect;
  text.Left += kTextIndent;
  switch (listStyle_) {
    case TTeListBoxStyle::lbOwnerDrawFixed:
    case TTeListBoxStyle::lbOwnerDrawVariable:
      if (OnDrawItem.Assigned()) {
        TTeOwnerDrawState flags;
        // Selected and hot exclude each other in the flags: a selected row never reports
        // odHotLight.
        if (std::as_const(items_).State(index).Selected) {
          flags += TTeOwnerDrawFlag::odSelected;
        } else if (index == hot_) {
          flags += TTeOwnerDrawFlag::odHotLight;
        }
        if (index == model_.Current() && HasFocus()) flags += TTeOwnerDrawFlag::odFocused;
        // With DefaultDrawing on, the row's background and font are prepared before the handler
        // runs, so the handler can draw just its content on top.
        if (defaultDrawing_) DrawItemState(canvas, index, rect);
        OnDrawItem(this, canvas, index, rect, flags);
        return;
      }
      break;
    case TTeListBoxStyle::lbFonts:
    case TTeListBoxStyle::lbFontSamples: DrawFontItem(canvas, index, rect); return;
    case TTeListBoxStyle::lbColors:
    case TTeListBoxStyle::lbColorNames: DrawColorItem(canvas, index, rect); return;
    default: break;
  }
  // A separator is a one-pixel line across the middle of the row, 3 pixels in from each side, in
  // the control font's colour; for example, a row from 0 to 16 gets its line at y = 8. It skips
  // the state drawing, so it never looks selected or hot.
  if (items_.Strings(index) == "-") {
    canvas.SetFont(PrivateFont());
    const int y = rect.Top + rect.Height() / 2;
    Fill(canvas, Rect(rect.Left + 3, y, rect.Right - 3, y + 1), canvas.Font().Color());
    return;
  }
  DrawItemState(canvas, index, rect);
  // Images match items by index: item i draws image i, centred vertically, and its text moves
  // right by the image width plus 3. Items past the image count get no image.
  if (images_ && index < images_->Count()) {
    images_->Draw(canvas, text.Left, rect.Top + (rect.Height() - images_->Height()) / 2, index, Enabled());
    text.Left += images_->Width() + 3;
  }
  DrawItemText(canvas, index, text);
  const bool single = !model_.MultiSelect();
  if (index == model_.Current() && HasFocus() && single && !std::as_const(items_).State(index).Selected) FocusRect(canvas, rect);
}

// A font row keeps its type bits in the item's object. A TrueType face gets the mark centred in
// its cell, and with lbFontSamples the name is drawn in its own face.
void TTeListBox::DrawFontItem(TCanvas& canvas, int index, const TRect& rect) {
  DrawItemState(canvas, index, rect);
  const int fontType = items_.ObjectAs<int>(index);
  if (fontType & TRUETYPE_FONTTYPE) {
    DrawTrueTypeMark(canvas.Handle(), rect.Left + kTextIndent + (kFontMarkCell - 12) / 2,
                     rect.Top + (rect.Height() - 12) / 2);
  }
  TRect text = rect;
  text.Left += kTextIndent + kFontTextOffset;
  // Only the font name changes, so the sample keeps the size and colour that DrawItemState set.
  if (listStyle_ == TTeListBoxStyle::lbFontSamples) canvas.Font().SetName(items_.Strings(index));
  DrawItemText(canvas, index, text);
}

// Parses the line's text into a colour and a name. lbColors fills a swatch inset 4 pixels into the
// whole row and draws nothing else; lbColorNames draws a 20 by 14 swatch and then the display
// name. clNone leaves the swatch unfilled, showing only its black frame.
void TTeListBox::DrawColorItem(TCanvas& canvas, int index, const TRect& rect) {
  const TTeListItemColor color = ListItemColor(items_.Strings(index));
  if (listStyle_ == TTeListBoxStyle::lbColors) {
    DrawItemState(canvas, index, rect);
    const TRect swatch = Inset(rect, 4);
    // A row only 8 pixels high has zero height once inset by 4 on each side, so it gets no swatch.
    if (swatch.IsEmpty()) return;
    if (color.Color != clNone) Fill(canvas, swatch, color.Color);
    Frame(canvas, swatch, clBlack);
    return;
  }
  DrawItemState(canvas, index, rect);
  const int left = rect.Left + kTextIndent;
  // Centres the swatch vertically; in a 16-pixel row its top is (16 - 14) / 2 = 1 pixel below the
  // row's top.
  const int top = rect.Top + (rect.Height() - kSwatchHeight) / 2;
  const TRect swatch = Rect(left, top, left + kSwatchCell, top + kSwatchHeight);
  if (color.Color != clNone) Fill(canvas, swatch, color.Color);
  Frame(canvas, swatch, clBlack);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  TRect text = rect;
  text.Left = left + kColorNameOffset;
  canvas.DrawText(Utf8ToUtf16(ColorDisplayName(color.Name)), text, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
}

// --- The font and colour kinds' lines.

namespace {

// The default printer's name. The print spooler is bound at first use: a
// program that never lists printer fonts should not load it at start-up.
bool DefaultPrinterName(char* name, DWORD size) {
  // These function-local statics bind the library on the first call and keep the looked-up
  // function for the rest of the program. If the export is missing, getDefault is null and the
  // answer is false.
  static TLateBoundLibrary spooler("winspool.drv");
  static auto* const getDefault = spooler.Function<decltype(::GetDefaultPrinterA)>("GetDefaultPrinterA");
  // size is passed by address because the platform call takes the buffer length in and gives it
  // back out.
  return getDefault && getDefault(name, &size);
}

}  // namespace

// Rebuilds the lines from the font families of the screen or of the default printer, filtered by
// FontType. The lines are cleared even when no device context could be had, which leaves an empty
// list. Names are sorted case-insensitively and then added, each with its font-type bits as the
// object.
void TTeListBox::FillFontList() {
  TFontFamilies families{fontType_};
  TWindowDC screen;
  HDC dc = nullptr;
  // Both handle holders live to the end of the method, so whichever dc is used stays valid through
  // the enumeration and is released on return.
  TMemoryDC printer;
  if (fontDevice_ == TTeFontDevice::fdPrinter) {
    // The default printer's fonts; none when there is no printer.
    char name[512];
    if (DefaultPrinterName(name, sizeof name)) printer.reset(::CreateDCA(nullptr, name, nullptr, nullptr));
    dc = printer.get();
  } else {
    screen = TWindowDC::Client(nullptr);
    dc = screen.get();
  }
  // The update guard is taken before Clear, so clearing and refilling form one batch of changes.
  TStringsUpdate update(items_);
  items_.Clear();
  if (!dc) return;
  // A zeroed LOGFONTW with DEFAULT_CHARSET and no face name asks for every family in every
  // character set.
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  ::EnumFontFamiliesExW(dc, &query, &CollectFamily, reinterpret_cast<LPARAM>(&families), 0);
  std::sort(families.Found.begin(), families.Found.end(),
            [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
  for (const auto& [name, type] : families.Found) items_.AddObject(name, type);
}

// Sorting is turned off so the colours keep the order in which GetColorValues reports them.
void TTeListBox::FillColorList() {
  TStringsUpdate update(items_);
  items_.SetSorted(false);
  items_.Clear();
  GetColorValues([this](const std::string& name) { items_.Add(name); });
}

}  // namespace kestrune
