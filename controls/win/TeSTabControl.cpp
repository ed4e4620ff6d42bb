/*
 * Paints the platform tab control and page control through the library's theme while it has a tab
 * object, with one TTeSTabPainter per control that holds the hot tab, the cached close glyph and
 * all the drawing. Each control's Dispatch first offers the message to its theme binding, then
 * lets the painter follow the pointer and take WM_PAINT, and swallows WM_ERASEBKGND while themed;
 * everything else reaches the platform. Sheets and other children get the pane drawn behind them
 * through a background painter that is registered once for both control classes. The page control
 * also widens tab padding for close buttons, draws them after the platform's painting, and hides
 * the sheet whose button is pressed.
 */
#include "controls/win/TeSTabControl.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "bitmap/TteBitmap.h"
#include "bitmap/TteColor.h"
#include "controls/TabCloseButton.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "controls/win/TabPaintParts.h"
#include "engine/ThemeFonts.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Canvas.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSTabControl)
KESTRUNE_IMPLEMENT_CLASS(TTeSPageControl)
KESTRUNE_IMPLEMENT_CLASS(TTeSTabSheet)

namespace {

constexpr TteSubclass kTabKind = 0;
// The platform's horizontal padding of a tab's content.
constexpr int kPlatformTabPadding = 6;

TTeTabPosition SideOf(const TCustomTabControl& control) {
  switch (control.TabPosition()) {
    case TTabPosition::tpBottom: return TTeTabPosition::kttpBottom;
    case TTabPosition::tpLeft: return TTeTabPosition::kttpLeft;
    case TTabPosition::tpRight: return TTeTabPosition::kttpRight;
    default: return TTeTabPosition::kttpTop;
  }
}

// Without a window there are no tabs, so the count is 0; likewise SelectedTabOf answers -1,
// meaning no selection.
int TabCountOf(HWND window) { return window ? static_cast<int>(::SendMessageW(window, TCM_GETITEMCOUNT, 0, 0)) : 0; }

int SelectedTabOf(HWND window) { return window ? static_cast<int>(::SendMessageW(window, TCM_GETCURSEL, 0, 0)) : -1; }

int TabImageOf(HWND window, int tab) {
  TCITEMW item{};
  item.mask = TCIF_IMAGE;
  // -1 when the platform refuses the query, for instance for a tab index out of range.
  if (!::SendMessageW(window, TCM_GETITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item))) return -1;
  return item.iImage;
}

// Captions on a side run along their tabs.
TteTextRotation RotationOf(TTeTabPosition side) {
  switch (side) {
    case TTeTabPosition::kttpLeft: return TteTextRotation::ktrCounterClockwise;
    case TTeTabPosition::kttpRight: return TteTextRotation::ktrClockwise;
    default: return TteTextRotation::ktrNone;
  }
}

std::u16string TabTextOf(HWND window, int tab) {
  // Captions longer than 511 characters are cut short; wcsnlen bounds the length even if the text
  // is not terminated within the buffer.
  wchar_t buffer[512] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = buffer;
  item.cchTextMax = static_cast<int>(std::size(buffer));
  if (!::SendMessageW(window, TCM_GETITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item))) return {};
  // The platform may answer with its own buffer.
  const wchar_t* text = item.pszText ? item.pszText : buffer;
  return std::u16string(reinterpret_cast<const char16_t*>(text), ::wcsnlen(text, std::size(buffer) - 1));
}

// The control's pane painter behind its children (sheets, controls on it).
void PaintTabBodyBehind(TCanvas& canvas, const TteBackgroundRequest& request) {
  // request.Parent is the control whose child is being painted; only these two classes have a pane
  // painter.
  if (auto* tabs = dynamic_cast<TTeSTabControl*>(request.Parent)) {
    tabs->Painter().PaintBody(canvas);
  } else if (auto* pages = dynamic_cast<TTeSPageControl*>(request.Parent)) {
    pages->Painter().PaintBody(canvas);
  }
}

void RegisterTabBodyPainters() {
  // A function-local static is initialised once, so both registrations run on the first
  // construction only; the comma operator makes the value true.
  static const bool registered = (RegisterBackgroundPainter(&TTeSTabControl::StaticClassInfo(), &PaintTabBodyBehind),
                                  RegisterBackgroundPainter(&TTeSPageControl::StaticClassInfo(), &PaintTabBodyBehind),
                                  true);
  (void)registered;
}

}  // namespace

std::unique_ptr<TteBitmap> MakeTabCloseGlyph(TColor color) {
  // Full alpha on the ink lets PaintCloseButtonsOver tell ink pixels from the cleared ones by
  // their top byte.
  const TteColor ink = ColorToTeColor(color, 0xFF);
  auto glyph = std::make_unique<TteBitmap>();
  glyph->SetSize(kTabCloseGlyphSize, kTabCloseGlyphSize);
  glyph->SetAlphaBlend(true);
  for (int y = 0; y < kTabCloseGlyphSize; ++y) {
    // Every pixel is first cleared to 0, fully transparent.
    for (int x = 0; x < kTabCloseGlyphSize; ++x) glyph->SetPixels(x, y, 0);
  }
  // Two strokes, two pixels thick, corner to corner, a pixel in.
  for (int i = 1; i < kTabCloseGlyphSize - 1; ++i) {
    // At size 9, i runs from 1 to 7. At i = 1, j = 7, so (1,1), (2,1), (7,1) and (6,1) are set. At
    // i = 7, j = 1, the min and max clamp the second pixels to (7,7) and (1,7), so both strokes
    // stay inside the one-pixel margin.
    const int j = kTabCloseGlyphSize - 1 - i;
    glyph->SetPixels(i, i, ink);
    glyph->SetPixels(std::min(i + 1, kTabCloseGlyphSize - 2), i, ink);
    glyph->SetPixels(j, i, ink);
    glyph->SetPixels(std::max(j - 1, 1), i, ink);
  }
  return glyph;
}

// ---- TTeSTabPainter

const TteBitmap& TTeSTabPainter::CloseGlyph(TColor ink) {
  // The glyph is rebuilt only when the ink differs from the last one asked for.
  if (!glyph_ || ink != glyphInk_) {
    glyph_ = MakeTabCloseGlyph(ink);
    glyphInk_ = ink;
  }
  return *glyph_;
}

// Evaluated on each call from the current theme object and link, so a theme change takes effect at
// the next message.
bool TTeSTabPainter::Themed() const { return HasTab(kTabKind, theme_.ThemeObject(), theme_.ThemeLink()); }

TRect TTeSTabPainter::TabRect(int tab) const {
  RECT r{};
  HWND window = host_.HandleIfAllocated();
  // An empty rectangle when there is no window or the platform has no such tab.
  if (!window || !::SendMessageW(window, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r))) {
    return TRect{};
  }
  return Rect(r.left, r.top, r.right, r.bottom);
}

TRect TTeSTabPainter::PaneRect() const {
  const TRect client = host_.ClientRect();
  const int count = TabCountOf(host_.HandleIfAllocated());
  if (count == 0) return client;
  // The band is the union of all tab rectangles, which covers several rows when the control is
  // multi-line.
  TRect band = TabRect(0);
  for (int i = 1; i < count; ++i) {
    const TRect r = TabRect(i);
    band = Rect(std::min(band.Left, r.Left), std::min(band.Top, r.Top), std::max(band.Right, r.Right),
                std::max(band.Bottom, r.Bottom));
  }
  TRect pane = client;
  switch (SideOf(host_)) {
    // With tabs on top, a band bottom of 24 and a client area from 0 to 200, the pane runs from 24
    // to 200. The min and max keep the pane inside the client area.
    case TTeTabPosition::kttpTop: pane.Top = std::min(band.Bottom, client.Bottom); break;
    case TTeTabPosition::kttpBottom: pane.Bottom = std::max(band.Top, client.Top); break;
    case TTeTabPosition::kttpLeft: pane.Left = std::min(band.Right, client.Right); break;
    case TTeTabPosition::kttpRight: pane.Right = std::max(band.Left, client.Left); break;
  }
  return pane;
}

int TTeSTabPainter::CloseButtonAt(TPoint p) const {
  HWND window = host_.HandleIfAllocated();
  const int count = TabCountOf(window);
  for (int i = 0; i < count; ++i) {
    // The first tab whose close rectangle holds the point wins.
    if (TabCloseButtonRect(TabRect(i)).Contains(p)) return i;
  }
  return -1;
}

void TTeSTabPainter::TrackHot(const TMessage& message) {
  int hot = hot_;
  // Pointer moves count only while themed; leaving the control clears the hot tab either way.
  if (message.Msg == WM_MOUSEMOVE && Themed()) {
    TCHITTESTINFO hit{};
    // The casts to short keep coordinates left of or above the client area negative.
    hit.pt = {static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
    // TCM_HITTEST answers -1 when the point is on no tab, which matches the no-hot-tab value.
    hot = static_cast<int>(::SendMessageW(host_.Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  } else if (message.Msg == CM_MOUSELEAVE) {
    hot = -1;
  }
  // A repaint is requested only when the hot tab actually changes, not on every move.
  if (hot == hot_) return;
  hot_ = hot;
  host_.Invalidate();
}

bool TTeSTabPainter::Paint(TMessage& message, bool closeButtons) {
  if (!Themed()) return false;
  HWND window = host_.Handle();
  // The control, then its windowless children over it.
  auto paintAll = [&](HDC dc) {
    {
      // The inner scope hands the device context back from the canvas before the windowless
      // children are painted on it.
      TCanvas canvas;
      TCanvasLoan loan(canvas, dc);
      PaintOn(canvas, closeButtons);
    }
    host_.PaintControls(dc);
  };
  // A non-zero WParam is a device context supplied by the sender, which is painted on directly
  // without BeginPaint.
  if (message.WParam) {
    paintAll(reinterpret_cast<HDC>(message.WParam));
  } else {
    PAINTSTRUCT ps{};
    HDC dc = ::BeginPaint(window, &ps);
    try {
      const TRect client = host_.ClientRect();
      // Painting goes to an off-screen surface of the client size, and Present copies it to the
      // window in one step.
      TPaintSurface surface(dc, TTePerformance::kspDoubleBuffer, client.Width(), client.Height());
      paintAll(surface.DC());
      surface.Present();
    } catch (...) {
      ::EndPaint(window, &ps);
      throw;
    }
    ::EndPaint(window, &ps);
  }
  message.Result = 0;
  return true;
}

void TTeSTabPainter::PaintBody(TCanvas& canvas) {
  // What lies behind the control comes first, so any part the pane leaves uncovered shows it.
  DrawParentBackground(host_, canvas.Handle());
  if (TteTheme* theme = theme_.Theme(); theme && Themed()) {
    theme->DrawTabPane(kTabKind, canvas, PaneRect(), theme_.ThemeObject());
    return;
  }
  // Without the theme, the pane is filled with the control's colour; this path is reached through
  // the registered background painter.
  TBrushHandle brush(::CreateSolidBrush(PlatformColor(host_.Color())));
  const TRect pane = PaneRect();
  RECT r{pane.Left, pane.Top, pane.Right, pane.Bottom};
  ::FillRect(canvas.Handle(), &r, brush.get());
}

void TTeSTabPainter::PaintOn(TCanvas& canvas, bool closeButtons) {
  PaintBody(canvas);
  HWND window = host_.HandleIfAllocated();
  const int count = TabCountOf(window);
  const int selected = SelectedTabOf(window);
  // The selected tab last: it stands over its neighbours and the pane.
  for (int i = 0; i < count; ++i) {
    if (i != selected) PaintTab(canvas, i, selected, closeButtons);
  }
  // The check skips a selection of -1 or one past the last tab.
  if (selected >= 0 && selected < count) PaintTab(canvas, selected, selected, closeButtons);
}

std::uint8_t TTeSTabPainter::TabPart(int tab) const {
  const TTeTabPosition side = SideOf(host_);
  // The ends of a single row on top have parts of their own.
  if (side == TTeTabPosition::kttpTop && !host_.MultiLine()) {
    // Only a single row on top gives its first tab part 1 and its last part 2; a lone tab gets
    // part 1 because index 0 is tested first.
    if (tab == 0) return 1;
    if (tab == TabCountOf(host_.HandleIfAllocated()) - 1) return 2;
  }
  return ThemeTabPart(side);
}

void TTeSTabPainter::PaintTab(TCanvas& canvas, int tab, int selected, bool closeButtons) {
  TteTheme* theme = theme_.Theme();
  const std::string& object = theme_.ThemeObject();
  const TRect item = TabRect(tab);
  const bool isSelected = tab == selected;
  // The selected tab is drawn raised; its state combines selection, hot and enabled.
  const TRect face = isSelected ? RaisedTab(item, SideOf(host_)) : item;
  const std::uint8_t state = TabThemeState(isSelected, tab == hot_, host_.Enabled());
  const TtePartRect part = TabThemePart(face, TabPart(tab), state);
  theme->DrawTab(kTabKind, canvas, part, object);
  const TRect close = closeButtons ? TabCloseButtonRect(item) : TRect{};
  // The caption ends where the close button begins, so the two do not overlap.
  TRect captionRect = close.IsEmpty() ? face : Rect(face.Left, face.Top, close.Left, face.Bottom);
  PaintTabImage(canvas, tab, face, captionRect);
  // The caption uses the side's general part, not the end-of-row part the tab face got.
  PaintTabCaption(canvas, tab, captionRect, TabThemePart(face, ThemeTabPart(SideOf(host_)), state));
  if (close.IsEmpty()) return;
  TteGlyphInfo glyph;
  glyph.Rect = close;
  // The themed glyph is always inked clBtnText; the state passed with it carries hot, selected or
  // disabled.
  glyph.Bitmap = &CloseGlyph(clBtnText);
  glyph.State = state;
  theme->DrawTabGlyph(kTabKind, canvas, glyph, part, object);
}

void TTeSTabPainter::PaintTabImage(TCanvas& canvas, int tab, const TRect& face, TRect& captionRect) {
  // The tab's image stands before its caption, as the platform puts it.
  TCustomImageList* images = host_.Images();
  // With no image list, image is -1 and the next test returns before images is used.
  const int image = images ? TabImageOf(host_.Handle(), tab) : -1;
  if (image < 0 || image >= images->Count()) return;
  const int x = face.Left + kPlatformTabPadding;
  // The image is centred vertically: a face 20 high with 16-high images puts it 2 pixels below the
  // face top.
  images->Draw(canvas, x, face.Top + (face.Height() - images->Height()) / 2, image, host_.Enabled());
  // The clamp keeps the caption rectangle from turning inside out on a narrow tab.
  captionRect.Left = std::min(captionRect.Right, x + images->Width());
}

void TTeSTabPainter::PaintTabCaption(TCanvas& canvas, int tab, const TRect& rect, const TtePartRect& part) {
  TteTheme* theme = theme_.Theme();
  const std::string& object = theme_.ThemeObject();
  // The state sits in the part's high byte, and it is added to TabTextInactiveNormal to pick the
  // theme font for that state.
  const std::uint8_t state = part.High();
  // The control's font is set first as the base; the theme font scope lies over it for this
  // caption only.
  canvas.SetFont(host_.Font());
  TThemeFontScope font(canvas, theme->Fonts().GetFont(TteThemeFonts::TabTextInactiveNormal + state, object));
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  TteTextInfo text;
  text.Rect = rect;
  text.Text = TabTextOf(host_.Handle(), tab);
  text.Alignment = TteTextAlignment::ktaCenter;
  text.Flags = TteTextFlags{TteTextFlag::ktfSingleLine};
  text.Rotation = RotationOf(SideOf(host_));
  theme->DrawTabText(kTabKind, canvas, text, part, object);
}

void TTeSTabPainter::PaintCloseButtonsOver(HDC dc) {
  HWND window = host_.HandleIfAllocated();
  if (!window || !dc) return;
  const int count = TabCountOf(window);
  // The ink follows Enabled; CloseGlyph rebuilds the glyph when it changes.
  const TColor ink = host_.Enabled() ? clBtnText : clGrayText;
  const TteBitmap& glyph = CloseGlyph(ink);
  // Pixel by pixel: the glyph is ink or nothing, and blending onto a
  // window's device context is not to be had everywhere.
  const COLORREF color = PlatformColor(ink);
  for (int i = 0; i < count; ++i) {
    const TRect close = TabCloseButtonRect(TabRect(i));
    if (close.IsEmpty()) continue;
    for (int y = 0; y < glyph.Height(); ++y) {
      for (int x = 0; x < glyph.Width(); ++x) {
        // Only pixels with non-zero alpha, the ink strokes, are set.
        if (glyph.Pixels(x, y) >> 24) ::SetPixelV(dc, close.Left + x, close.Top + y, color);
      }
    }
  }
}

// ---- TTeSTabControl

TTeSTabControl::TTeSTabControl(TComponent* owner) : TTabControl(owner), theme_(*this), painter_(*this, theme_) {
  // Registration precedes the subscription, so the pane painter exists before any theme notice can
  // cause a paint.
  RegisterTabBodyPainters();
  theme_.Subscribe();
}

TTeSTabControl::~TTeSTabControl() { theme_.Unsubscribe(); }

void TTeSTabControl::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeSTabControl::ThemeObject, &TTeSTabControl::SetThemeObject)
      .Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeSTabControl::ThemeLink, &TTeSTabControl::SetThemeLink);
}

void TTeSTabControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTeSTabControl::Dispatch(TMessage& message) {
  // Messages the theme binding consumes go no further.
  if (theme_.Dispatch(message)) return;
  painter_.TrackHot(message);
  // A plain tab control never has close buttons.
  if (message.Msg == WM_PAINT && painter_.Paint(message, false)) return;
  if (message.Msg == WM_ERASEBKGND && Themed()) {
    // Reporting the background as erased leaves it to the themed paint, which covers the whole
    // client area.
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
}

// ---- TTeSTabSheet

TTeSTabSheet::TTeSTabSheet(TComponent* owner) : TTabSheet(owner), theme_(*this) { theme_.Subscribe(); }

TTeSTabSheet::~TTeSTabSheet() { theme_.Unsubscribe(); }

void TTeSTabSheet::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeSTabSheet::ThemeObject, &TTeSTabSheet::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeSTabSheet::ThemeLink, &TTeSTabSheet::SetThemeLink);
}

void TTeSTabSheet::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

bool TTeSTabSheet::ShowsThemedPane() const {
  auto* pages = dynamic_cast<TTeSPageControl*>(PageControl());
  // Only a TTeSPageControl can be themed this way; any other page control, or none, leaves the
  // sheet to the platform.
  return pages && pages->Themed();
}

void TTeSTabSheet::Dispatch(TMessage& message) {
  if (theme_.Dispatch(message)) return;
  // On a themed page control the sheet is its pane showing through.
  if (message.Msg == WM_ERASEBKGND && ShowsThemedPane()) {
    // The sheet draws what lies behind it, its page control's pane, onto the erase device context.
    DrawParentBackground(*this, reinterpret_cast<HDC>(message.WParam));
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
}

// ---- TTeSPageControl

TTeSPageControl::TTeSPageControl(TComponent* owner) : TPageControl(owner), theme_(*this), painter_(*this, theme_) {
  RegisterTabBodyPainters();
  theme_.Subscribe();
}

TTeSPageControl::~TTeSPageControl() { theme_.Unsubscribe(); }

void TTeSPageControl::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeSPageControl::ThemeObject, &TTeSPageControl::SetThemeObject)
      .Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeSPageControl::ThemeLink, &TTeSPageControl::SetThemeLink);
  list.Bool("ShowCloseButtons", &TTeSPageControl::ShowCloseButtons, &TTeSPageControl::SetShowCloseButtons)
      .Default(false);
}

void TTeSPageControl::SetShowCloseButtons(bool value) {
  if (showCloseButtons_ == value) return;
  showCloseButtons_ = value;
  // Padding is sent only when the value actually changes.
  SetTabPadding();
}

void TTeSPageControl::SetTabPadding() {
  HWND window = HandleIfAllocated();
  // Without a window nothing is sent; CreateWnd applies the padding once the window exists.
  if (!window) return;
  // The padding stands on both sides of the caption, which stays centred:
  // the far side then holds the button.
  const int padding = kPlatformTabPadding + (showCloseButtons_ ? kTabCloseGlyphSize + kTabCloseMargin : 0);
  ::SendMessageW(window, TCM_SETPADDING, 0, MAKELPARAM(padding, 3));
  // The platform measures its tabs again only when they change.
  UpdateTabs();
  // The current active page is set again once the platform has remeasured its tabs.
  SetActivePage(ActivePage());
  Invalidate();
}

void TTeSPageControl::CreateWnd() {
  inherited::CreateWnd();
  // While buttons are off, the platform's own padding stands, so nothing is sent.
  if (showCloseButtons_) SetTabPadding();
}

void TTeSPageControl::PaintWindow(HDC dc) {
  inherited::PaintWindow(dc);
  // The buttons are drawn over whatever the platform just painted on the same device context.
  if (showCloseButtons_) painter_.PaintCloseButtonsOver(dc);
}

void TTeSPageControl::HideSheet(TTabSheet& page) {
  // Sheets of another control, or sheets already without a tab, are left alone.
  if (page.PageControl() != this || !page.TabVisible()) return;
  const bool shown = &page == ActivePage();
  // The next page is found while the sheet still has its tab, searching forward.
  TTabSheet* next = shown ? FindNextPage(&page, true) : nullptr;
  page.SetTabVisible(false);
  if (!shown) return;
  // FindNextPage returning the sheet itself means no other page has a tab, so none is shown.
  SetActivePage(next == &page ? nullptr : next);
  // OnChange fires only when the shown page changed.
  OnChange(this);
}

void TTeSPageControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTeSPageControl::Dispatch(TMessage& message) {
  if (theme_.Dispatch(message)) return;
  painter_.TrackHot(message);
  switch (message.Msg) {
    case WM_PAINT:
      if (painter_.Paint(message, showCloseButtons_)) return;
      break;
    case WM_ERASEBKGND:
      if (!Themed()) break;
      message.Result = 1;
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!showCloseButtons_) break;
      // Signed coordinates, as in TrackHot.
      const TPoint p{static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
      const int tab = painter_.CloseButtonAt(p);
      if (tab < 0) break;
      for (int i = 0; i < PageCount(); ++i) {
        // Tab indices skip hidden sheets, so the sheet is matched by its TabIndex rather than by
        // its page index.
        if (Pages(i)->TabIndex() == tab) {
          HideSheet(*Pages(i));
          break;
        }
      }
      // The press is consumed here, so the platform never sees it and does not select the tab.
      message.Result = 0;
      return;
    }
    default: break;
  }
  inherited::Dispatch(message);
}

void RegisterSTabControlClasses() { RegisterClasses<TTeSTabControl, TTeSPageControl, TTeSTabSheet>(); }

}  // namespace kestrune
