/*
 * Paints the items, scroll buttons and backgrounds of the themed menu views. When the view's theme
 * has its menu object, drawing goes through the theme's menu parts, glyphs and text. Otherwise it
 * uses classic platform colours and GDI. DrawMenuItemOn works out the item's state, and that state
 * picks the theme part, the font and the classic colours. TMenuDCMeasure gives LayoutView text
 * sizes in the same font the themed or classic painting uses.
 */
#include "forms/menus/win/ItemPainter.h"

#include <memory>
#include <optional>

#include "bitmap/TteBitmap.h"
#include "engine/ThemeFonts.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeFontConvert.h"
#include "engine/win/ThemeLookup.h"
#include "engine/win/ThemePlainLooks.h"
#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuBar.h"
#include "forms/menus/win/MenuResources.h"
#include "framework/win/Canvas.h"
#include "framework/win/ImageList.h"
#include "framework/win/Menus.h"

namespace kestrune {

namespace {

// The arrow column at an item's right edge and the gap after the image column.
constexpr int kArrowColumn = 22;
// The arrow column stands this far from the item's right edge.
constexpr int kArrowMargin = 2;
constexpr int kTextGap = 4;

TteMenuSubclass KindOf(const TTeItemView& view) {
  return view.Horizontal() ? TteMenuSubclass::kmscMenuBar : TteMenuSubclass::kmscPopupMenu;
}

// A bar view uses the settings' ThemeObject and a pop-up its PopupThemeObject. Every theme call
// for the view passes the same one.
const std::string& ObjectOf(const TTeItemView& view) {
  return view.Horizontal() ? view.Settings().ThemeObject : view.Settings().PopupThemeObject;
}

// The theme's state of an item: 3 disabled; hot: 2 while its view loops, 1
// while not; 0 otherwise.
std::uint8_t StateOf(const TTeItem& item, bool hot, bool looping) {
  // Disabled wins over hot, so a hot disabled item still paints as disabled.
  if (!item.Enabled()) return 3;
  if (hot) return looping ? 2 : 1;
  return 0;
}

// The theme's text font of a state: normal, hot, selected, disabled.
int FontIndexOf(bool popup, std::uint8_t state) {
  using F = TteThemeFonts;
  // Indexed by state & 3. A hot item outside the loop (state 1) takes the Hot font, and one inside
  // the loop (state 2) the Selected font.
  static constexpr int popupFonts[] = {F::PopupMenuItemTextNormal, F::PopupMenuItemTextHot,
                                       F::PopupMenuItemTextSelected, F::PopupMenuItemTextDisabled};
  static constexpr int barFonts[] = {F::MenuItemTextNormal, F::MenuItemTextHot, F::MenuItemTextSelected,
                                     F::MenuItemTextDisabled};
  return popup ? popupFonts[state & 3] : barFonts[state & 3];
}

// Packs the part into the low byte and the state into the byte above it. Example: part 9 with
// state 2 gives 0x0209.
TtePartRect PartOf(const TRect& rect, std::uint8_t part, std::uint8_t state) {
  return {rect, static_cast<std::uint16_t>(part | (state << 8))};
}

// The part of a menu-bar extra button, 0 for an ordinary item.
std::uint8_t MdiPart(TTeItemKind kind) {
  switch (kind) {
    case TTeItemKind::kikClose: return 9;
    case TTeItemKind::kikRestore: return 8;
    case TTeItemKind::kikMinimize: return 7;
    default: return 0;
  }
}

// ExtTextOutW with ETO_OPAQUE and no text fills the rectangle with the background colour. The DC's
// background colour is left changed, so callers that must keep it save the DC.
void FillSysColor(HDC dc, const TRect& r, int index) {
  const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
  ::SetBkColor(dc, ::GetSysColor(index));
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

// Draws single-line text vertically centred on a transparent background. Empty text draws nothing,
// as happens for an item without a shortcut.
void PlainText(HDC dc, const std::u16string& text, const TRect& r, UINT format, COLORREF color) {
  if (text.empty()) return;
  RECT rect{r.Left, r.Top, r.Right, r.Bottom};
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, color);
  ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &rect,
              format | DT_SINGLELINE | DT_VCENTER);
}

// The check-mark picture in a colour: its black pixels take the colour, its
// white ones leave the item's background.
void DrawCheckMark(HDC dc, const TRect& column, COLORREF color) {
  // The picture is 20 x 20, centred in the image column. For a 22 x 19 column it lands at left + 1
  // and top - 0 after integer division.
  constexpr int kSize = 20;
  HDC source = ::CreateCompatibleDC(dc);
  if (!source) return;
  HGDIOBJ oldBitmap = ::SelectObject(source, MenuCheckMark());
  HBRUSH brush = ::CreateSolidBrush(color);
  HGDIOBJ oldBrush = ::SelectObject(dc, brush);
  // The text and background colours are set to black and white so that the monochrome source's
  // pixels map to them for the raster operation. They are restored afterwards.
  const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF oldBack = ::SetBkColor(dc, RGB(255, 255, 255));
  const int x = column.Left + (column.Width() - kSize) / 2;
  const int y = column.Top + (column.Height() - kSize) / 2;
  // The DC's previous objects and colours are put back, and the brush and memory DC are freed, in
  // the reverse order of selection.
  constexpr DWORD kPatternWhereSourceBlack = 0x00B8074A;
  ::BitBlt(dc, x, y, kSize, kSize, source, 0, 0, kPatternWhereSourceBlack);
  ::SetTextColor(dc, oldText);
  ::SetBkColor(dc, oldBack);
  ::SelectObject(dc, oldBrush);
  ::DeleteObject(brush);
  ::SelectObject(source, oldBitmap);
  ::DeleteDC(source);
}

// The image list an item's image comes from: its own, else the nearest
// parent's (a container gives its list to the root item); nullptr when the
// item shows no image.
TCustomImageList* ImagesOf(const TTeItem& item) {
  // An item with no image index has no list, so the caller falls back to the check mark.
  if (item.ImageIndex() < 0) return nullptr;
  TCustomImageList* images = nullptr;
  const TTeItem* i = &item;
  for (; i && !images; i = i->Parent()) {
    images = dynamic_cast<TCustomImageList*>(i->Images());
    // Only at the root item does the search ask the owner, when that owner is a TWinMenu.
    if (!images && !i->Parent()) {
      if (const auto* menu = dynamic_cast<const TWinMenu*>(i->Owner())) images = menu->Images();
    }
  }
  // An index past the list's count gives nullptr, so such an item draws its check mark instead of
  // a missing image.
  return images && item.ImageIndex() < images->Count() ? images : nullptr;
}

// Example: a 22-wide column with a 16-wide image puts the image at column.Left + 3.
TPoint CentredIn(const TRect& column, int width, int height) {
  return {column.Left + (column.Width() - width) / 2, column.Top + (column.Height() - height) / 2};
}

// A maximized MDI child's icon on the menu bar's window-icon button.
constexpr int kWindowIconSize = 16;

// Only a TTeMenuBar owner supplies an icon. Any other owner, or a bar with no active child icon,
// gives nullptr, and the button then shows no icon.
HICON WindowIconOf(const TTeItemView& view) {
  const auto* bar = dynamic_cast<const TTeMenuBar*>(view.Owner());
  return bar ? bar->ActiveChildIcon() : nullptr;
}

void DrawIconAt(HDC dc, TPoint at, HICON icon) {
  ::DrawIconEx(dc, at.X, at.Y, icon, kWindowIconSize, kWindowIconSize, 0, nullptr, DI_NORMAL);
}

// The icon as a picture the theme draws as a glyph: its see-through pixels
// keyed out.
void DrawThemedWindowIcon(TCanvas& canvas, TteTheme& theme, const TTeItemView& view, const TtePartRect& part,
                          std::uint8_t state, const TRect& r) {
  HICON icon = WindowIconOf(view);
  if (!icon) return;
  TteBitmap picture;
  picture.SetSize(kWindowIconSize, kWindowIconSize);
  // If the bitmap could not be allocated, nothing is drawn.
  if (picture.Empty()) return;
  // The whole picture is filled with the transparent key first. Pixels the icon leaves unpainted
  // keep that key and are keyed out when the theme draws the glyph.
  picture.Fill(kTransparentKey);
  picture.SetAlphaBlend(false);
  picture.SetTransparent(true);
  // The icon is drawn into the bitmap's DC. The GdiFlush after it makes sure GDI has finished
  // writing before the bitmap's pixels are used.
  DrawIconAt(static_cast<HDC>(picture.DC()), {0, 0}, icon);
  ::GdiFlush();
  picture.SetAlpha(255);
  const TPoint at = CentredIn(r, kWindowIconSize, kWindowIconSize);
  const TteGlyphInfo glyph{Rect(at.X, at.Y, at.X + kWindowIconSize, at.Y + kWindowIconSize), &picture, state,
                           kgmBitmap};
  theme.DrawMenuItemGlyph(KindOf(view), canvas, glyph, part, ObjectOf(view));
}

void DrawThemedItem(TCanvas& canvas, TteTheme& theme, const TTeItemView& view, const TTeItem& item,
                    std::uint8_t state, const TRect& r) {
  const TteMenuSubclass kind = KindOf(view);
  const std::string& object = ObjectOf(view);
  const bool popup = !view.Horizontal();
  // Only pop-ups draw separators specially. A bar item with a "-" caption paints as an ordinary
  // item.
  if (popup && item.IsSeparator()) {
    theme.DrawMenuItem(kind, canvas, PartOf(r, 1, 0), object);
    return;
  }
  // Extra MDI buttons are a single theme part carrying the state. No caption, font or glyph is
  // drawn for them.
  if (!popup && item.Kind() != TTeItemKind::kikNormal && item.Kind() != TTeItemKind::kikWindowIcon) {
    theme.DrawMenuItem(kind, canvas, PartOf(r, MdiPart(item.Kind()), state), object);
    return;
  }
  const TtePartRect part = PartOf(r, 0, state);
  // The item's background part is drawn first, and the window icon, image, check mark, text and
  // arrow go on top of it.
  theme.DrawMenuItem(kind, canvas, part, object);
  if (!popup && item.Kind() == TTeItemKind::kikWindowIcon) {
    DrawThemedWindowIcon(canvas, theme, view, part, state, r);
    return;
  }
  // The font is chosen by state and selected only for as long as this scope lasts.
  TThemeFontScope font(canvas, theme.Fonts().GetFont(FontIndexOf(popup, state), object));
  TteTextInfo text;
  text.Flags = {TteTextFlag::ktfSingleLine};
  // On a bar, the caption is centred over the whole item rectangle, with no image column.
  if (!popup) {
    text.Rect = r;
    text.Text = item.Caption();
    text.Alignment = TteTextAlignment::ktaCenter;
    theme.DrawMenuItemText(kind, canvas, text, part, object);
    return;
  }
  // The image column uses the same width as the layout's measure, so the text starts where the
  // measured width allowed for it.
  const int g = ImageColumnWidth(MenuMetricsOf(view));
  const TRect column = Rect(r.Left, r.Top, r.Left + g, r.Bottom);
  // An item with a usable image shows the image and never its check mark. The check mark appears
  // only when there is no image.
  if (TCustomImageList* images = ImagesOf(item)) {
    // The last argument asks for the enabled picture unless the item is disabled. A null picture
    // leaves the column empty.
    if (const TteBitmap* picture = ImageListBitmap(images, item.ImageIndex(), state != 3)) {
      const TPoint at = CentredIn(column, images->Width(), images->Height());
      const TteGlyphInfo glyph{Rect(at.X, at.Y, at.X + images->Width(), at.Y + images->Height()), picture, state,
                               kgmBitmap};
      theme.DrawMenuItemGlyph(kind, canvas, glyph, part, object);
    }
  } else if (item.Checked()) {
    theme.DrawMenuItemGlyph(kind, canvas, TteGlyphInfo{column, nullptr, state, kgmCheck}, part, object);
  }
  // The caption runs from past the image column and the gap to the start of the arrow column. The
  // shortcut is right-aligned in the same rectangle.
  text.Rect = Rect(r.Left + g + kTextGap, r.Top, r.Right - kArrowColumn, r.Bottom);
  text.Text = item.Caption();
  text.Alignment = TteTextAlignment::ktaMiddleLeft;
  theme.DrawMenuItemText(kind, canvas, text, part, object);
  if (!item.ShortCutText().empty()) {
    text.Text = item.ShortCutText();
    text.Alignment = TteTextAlignment::ktaMiddleRight;
    theme.DrawMenuItemText(kind, canvas, text, part, object);
  }
  // Only items with children get the submenu arrow, whether or not those children are visible.
  if (item.Count() > 0) {
    const TRect arrow = Rect(r.Right - kArrowMargin - kArrowColumn, r.Top, r.Right - kArrowMargin, r.Bottom);
    theme.DrawMenuItemGlyph(kind, canvas, TteGlyphInfo{arrow, nullptr, state, kgmSubMenu}, part, object);
  }
}

// Maps the extra MDI buttons to the platform's caption-button glyphs. Any other kind has no glyph.
std::optional<UINT> ClassicCaptionGlyph(TTeItemKind kind) {
  switch (kind) {
    case TTeItemKind::kikClose: return DFCS_CAPTIONCLOSE;
    case TTeItemKind::kikRestore: return DFCS_CAPTIONRESTORE;
    case TTeItemKind::kikMinimize: return DFCS_CAPTIONMIN;
    default: return std::nullopt;
  }
}

void DrawClassicItem(TCanvas& canvas, const TTeItemView& view, const TTeItem& item, std::uint8_t state,
                     const TRect& r) {
  HDC dc = canvas.Handle();
  // The DC is saved so that the menu font and the colours chosen below are restored on every
  // return path.
  const int saved = ::SaveDC(dc);
  ::SelectObject(dc, MenuFont());
  const bool popup = !view.Horizontal();
  // "Lit" means hot in either state, 1 or 2. Disabled items are never lit, because StateOf returns
  // 3 for them first.
  const bool lit = state == 1 || state == 2;
  COLORREF textColor = ::GetSysColor(state == 3 ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
  if (popup && item.IsSeparator()) {
    FillSysColor(dc, r, COLOR_MENU);
    // A 2-pixel band through the middle, inset 2 pixels from each side, carries the etched line.
    RECT line{r.Left + 2, r.Top + r.Height() / 2 - 1, r.Right - 2, r.Top + r.Height() / 2 + 1};
    ::DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    ::RestoreDC(dc, saved);
    return;
  }
  if (popup) {
    FillSysColor(dc, r, lit ? COLOR_HIGHLIGHT : COLOR_MENU);
    // Highlighted pop-up items switch to the highlight text colour. The check mark takes that
    // colour as well.
    if (lit && state != 3) textColor = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    const int g = ImageColumnWidth(MenuMetricsOf(view));
    const TRect column = Rect(r.Left, r.Top, r.Left + g, r.Bottom);
    if (TCustomImageList* images = ImagesOf(item)) {
      const TPoint at = CentredIn(column, images->Width(), images->Height());
      images->Draw(dc, at.X, at.Y, item.ImageIndex(), state != 3);
    } else if (item.Checked()) {
      DrawCheckMark(dc, column, textColor);
    }
    const TRect textRect = Rect(r.Left + g + kTextGap, r.Top, r.Right - kArrowColumn, r.Bottom);
    PlainText(dc, item.Caption(), textRect, DT_LEFT, textColor);
    PlainText(dc, item.ShortCutText(), textRect, DT_RIGHT, textColor);
    if (item.Count() > 0) {
      // The arrow's box is 6 wide and 8 high, vertically centred, and ends 10 pixels from the
      // item's right edge.
      const TRect arrow =
          Rect(r.Right - kArrowMargin - kArrowColumn + 8, r.Top + (r.Height() - 8) / 2, r.Right - kArrowMargin - 8,
               r.Top + (r.Height() - 8) / 2 + 8);
      DrawArrowFigure(canvas, arrow, TteArrowDirection::Right, static_cast<TColor>(textColor));
    }
  } else if (std::optional<UINT> glyph = ClassicCaptionGlyph(item.Kind())) {
    // A maximized MDI child's buttons, as the platform draws caption buttons.
    FillSysColor(dc, r, COLOR_MENU);
    // The frame control is inset by 1 pixel. It shows pushed only while the view loops (state 2).
    RECT button{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    ::DrawFrameControl(dc, &button, DFC_CAPTION, *glyph | (state == 2 ? DFCS_PUSHED : 0));
  } else if (item.Kind() == TTeItemKind::kikWindowIcon) {
    FillSysColor(dc, r, COLOR_MENU);
    if (HICON icon = WindowIconOf(view)) DrawIconAt(dc, CentredIn(r, kWindowIconSize, kWindowIconSize), icon);
  } else {
    FillSysColor(dc, r, COLOR_MENU);
    // A hot bar item gets a raised edge outside the loop and a sunken one inside it.
    if (lit) {
      RECT edge{r.Left, r.Top, r.Right, r.Bottom};
      ::DrawEdge(dc, &edge, state == 2 ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    PlainText(dc, item.Caption(), r, DT_CENTER, textColor);
  }
  ::RestoreDC(dc, saved);
}

}  // namespace

// A theme without the view's menu object counts as no theme. Every public drawing function then
// falls back to classic painting, and the measure uses the platform's menu font.
TteTheme* MenuThemeOf(const TTeItemView& view) {
  TteTheme* theme = GetTheme(view.Settings().ThemeLink);
  return theme && theme->HasMenuObject(KindOf(view), ObjectOf(view)) ? theme : nullptr;
}

// Only the item height is filled in. Images stay 0 x 0, so ImageColumnWidth returns 22 for every
// view painted here.
TMenuMetrics MenuMetricsOf(const TTeItemView&) {
  TMenuMetrics metrics;
  metrics.ItemHeight = MenuItemHeight();
  return metrics;
}

// Measures in a memory DC, using the theme's normal-state text font when a theme applies and the
// platform's menu font otherwise.
TMenuDCMeasure::TMenuDCMeasure(const TTeItemView& view) : dc_(::CreateCompatibleDC(nullptr)) {
  if (TteTheme* theme = MenuThemeOf(view)) {
    const int index = view.Horizontal() ? TteThemeFonts::MenuItemTextNormal : TteThemeFonts::PopupMenuItemTextNormal;
    font_ = std::make_unique<TFont>();
    AssignThemeFont(*font_, theme->Fonts().GetFont(index, ObjectOf(view)));
  }
  // The DC's original font is kept so the destructor can select it back before deleting the DC.
  if (dc_) oldFont_ = ::SelectObject(dc_, font_ ? font_->Handle() : MenuFont());
}

TMenuDCMeasure::~TMenuDCMeasure() {
  if (dc_) {
    ::SelectObject(dc_, oldFont_);
    ::DeleteDC(dc_);
  }
}

TSize TMenuDCMeasure::TextSize(std::u16string_view text) {
  SIZE size{};
  // With no DC, or for empty text, the size stays 0 x 0.
  if (dc_ && !text.empty()) {
    ::GetTextExtentPoint32W(dc_, reinterpret_cast<LPCWSTR>(text.data()), static_cast<int>(text.size()), &size);
  }
  return {size.cx, size.cy};
}

void DrawMenuItemOn(TCanvas& canvas, const TTeItemView& view, const TTeItem& item, bool hot, bool looping,
                    const TRect& rect) {
  // Empty rectangles belong to hidden or scrolled-away items and are skipped.
  if (rect.IsEmpty()) return;
  const std::uint8_t state = StateOf(item, hot, looping);
  if (TteTheme* theme = MenuThemeOf(view)) {
    DrawThemedItem(canvas, *theme, view, item, state, rect);
  } else {
    DrawClassicItem(canvas, view, item, state, rect);
  }
}

void DrawMenuScrollButton(TCanvas& canvas, const TTeItemView& view, bool hot, bool up, bool enabled,
                          const TRect& rect) {
  if (rect.IsEmpty()) return;
  if (TteTheme* theme = MenuThemeOf(view)) {
    // Scroll buttons use only states 3, 2 and 0: a hot button always paints as state 2, unlike a
    // hot item outside the loop.
    const std::uint8_t state = !enabled ? 3 : hot ? 2 : 0;
    theme->DrawMenuItem(KindOf(view), canvas, PartOf(rect, up ? 3 : 4, state), ObjectOf(view));
    return;
  }
  HDC dc = canvas.Handle();
  FillSysColor(dc, rect, COLOR_MENU);
  if (hot) {
    RECT edge{rect.Left, rect.Top, rect.Right, rect.Bottom};
    ::DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
  }
  // A 7-pixel-wide triangle, 3 pixels tall, centred in the button. Up points to the top edge, down
  // to the bottom.
  const int cx = rect.Left + rect.Width() / 2;
  const int top = rect.Top + (rect.Height() - 4) / 2;
  POINT points[3];
  if (up) {
    points[0] = {cx - 3, top + 3};
    points[1] = {cx + 3, top + 3};
    points[2] = {cx, top};
  } else {
    points[0] = {cx - 3, top};
    points[1] = {cx + 3, top};
    points[2] = {cx, top + 3};
  }
  // The brush and pen share the colour, grey when disabled. Both are deleted after the old objects
  // are selected back.
  const COLORREF color = ::GetSysColor(enabled ? COLOR_MENUTEXT : COLOR_GRAYTEXT);
  HBRUSH brush = ::CreateSolidBrush(color);
  HPEN pen = ::CreatePen(PS_SOLID, 1, color);
  HGDIOBJ oldBrush = ::SelectObject(dc, brush);
  HGDIOBJ oldPen = ::SelectObject(dc, pen);
  ::Polygon(dc, points, 3);
  ::SelectObject(dc, oldPen);
  ::SelectObject(dc, oldBrush);
  ::DeleteObject(pen);
  ::DeleteObject(brush);
}

void DrawMenuBackground(TCanvas& canvas, const TTeItemView& view, const TRect& rect) {
  if (rect.IsEmpty()) return;
  if (TteTheme* theme = MenuThemeOf(view)) {
    const TteMenuSubclass kind = KindOf(view);
    if (view.Horizontal()) {
      theme->DrawMenu(kind, canvas, rect, ObjectOf(view));
      return;
    }
    // The menu's own picture, its frame falling outside the client area.
    const TRect frame = Rect(0, 0, 1000, 1000);
    const TRect client = theme->GetMenuClientRect(kind, frame, ObjectOf(view));
    const TRect whole = Rect(rect.Left - client.Left, rect.Top - client.Top, rect.Right + (frame.Right - client.Right),
                             rect.Bottom + (frame.Bottom - client.Bottom));
    HDC dc = canvas.Handle();
    // Clipping to the view's rectangle keeps the grown frame's border from being drawn. The saved
    // DC removes the clip afterwards.
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
    theme->DrawMenu(kind, canvas, whole, ObjectOf(view));
    ::RestoreDC(dc, saved);
    return;
  }
  // Classic painting has no picture of its own, only the platform's menu colour.
  FillSysColor(canvas.Handle(), rect, COLOR_MENU);
}

}  // namespace kestrune
