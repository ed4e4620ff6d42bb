#include "framework/win/NonClientPaint.h"

#include <string>

namespace kestrune {

namespace {

bool IsActive(HWND window) { return ::GetActiveWindow() == ::GetAncestor(window, GA_ROOT); }

void FillBand(HDC dc, const RECT& r, int cx, int cy, int colorIndex) {
  HBRUSH brush = ::GetSysColorBrush(colorIndex);
  const RECT bands[] = {
      {r.left, r.top, r.right, r.top + cy},
      {r.left, r.bottom - cy, r.right, r.bottom},
      {r.left, r.top + cy, r.left + cx, r.bottom - cy},
      {r.right - cx, r.top + cy, r.right, r.bottom - cy},
  };
  for (const RECT& band : bands) ::FillRect(dc, &band, brush);
}

// The outer frame, narrowing r to what lies inside it.
void PrintFrame(HDC dc, RECT& r, LONG style, LONG exStyle, bool active) {
  const bool thick = (style & WS_THICKFRAME) != 0;
  const bool dialog = (style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0;
  if (thick || dialog) {
    ::DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    const int cx = ::GetSystemMetrics(thick ? SM_CXFRAME : SM_CXDLGFRAME) - ::GetSystemMetrics(SM_CXEDGE);
    const int cy = ::GetSystemMetrics(thick ? SM_CYFRAME : SM_CYDLGFRAME) - ::GetSystemMetrics(SM_CYEDGE);
    FillBand(dc, r, cx, cy, thick ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_BTNFACE);
    ::InflateRect(&r, -cx, -cy);
  } else if (style & WS_BORDER) {
    FillBand(dc, r, 1, 1, COLOR_WINDOWFRAME);
    ::InflateRect(&r, -1, -1);
  }
}

// A caption button whose right edge is `right` (before the platform's gap of
// two pixels) in the bar that starts at `top`.
RECT CaptionButton(int right, int top) {
  return RECT{right - ::GetSystemMetrics(SM_CXSIZE), top + 2, right - 2, top + ::GetSystemMetrics(SM_CYSIZE) - 2};
}

// A tool window's close button is a small square centred in its caption.
RECT ToolCloseButton(int right, int top) {
  constexpr int kGlyph = 11;
  const int caption = ::GetSystemMetrics(SM_CYSMCAPTION);
  const int left = right - (caption + 1 + kGlyph) / 2;
  const int glyphTop = top + (caption - 1 - kGlyph) / 2;
  return RECT{left, glyphTop, left + kGlyph, glyphTop + kGlyph};
}

bool CloseDisabled(HWND window) {
  HMENU menu = ::GetSystemMenu(window, FALSE);
  const UINT state = menu ? ::GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) : static_cast<UINT>(-1);
  return state == static_cast<UINT>(-1) || (state & (MF_DISABLED | MF_GRAYED)) != 0;
}

// The glyph as DrawFrameControl draws it, inside the plain raised edge the
// frame's own buttons show (DrawFrameControl gives them a push button's
// softer edge).
void PrintCaptionButton(HDC dc, RECT button, UINT state) {
  ::DrawFrameControl(dc, &button, DFC_CAPTION, state);
  ::DrawEdge(dc, &button, EDGE_RAISED, BF_RECT);
}

// Close, then maximize and minimize (both or neither), from the right.
void PrintCaptionButtons(HWND window, HDC dc, const RECT& bar, LONG style, LONG exStyle) {
  if (!(style & WS_SYSMENU)) return;
  const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
  const RECT close = tool ? ToolCloseButton(bar.right, bar.top) : CaptionButton(bar.right, bar.top);
  PrintCaptionButton(dc, close, DFCS_CAPTIONCLOSE | (CloseDisabled(window) ? DFCS_INACTIVE : 0));
  if (tool || !(style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX))) return;
  const int size = ::GetSystemMetrics(SM_CXSIZE);
  const RECT maximize = CaptionButton(bar.right - size, bar.top);
  const UINT maximizeGlyph = ::IsZoomed(window) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
  PrintCaptionButton(dc, maximize, maximizeGlyph | ((style & WS_MAXIMIZEBOX) ? 0 : DFCS_INACTIVE));
  const RECT minimize = CaptionButton(bar.right - size - (size - 2), bar.top);
  const UINT minimizeGlyph = ::IsIconic(window) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
  PrintCaptionButton(dc, minimize, minimizeGlyph | ((style & WS_MINIMIZEBOX) ? 0 : DFCS_INACTIVE));
}

// The caption bar at the top of r, with the line below it, narrowing r.
void PrintCaption(HWND window, HDC dc, RECT& r, LONG style, LONG exStyle, bool active) {
  if ((style & WS_CAPTION) != WS_CAPTION) return;
  const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
  const int height = ::GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION);
  RECT bar{r.left, r.top, r.right, r.top + height - 1};
  UINT flags = DC_TEXT | DC_GRADIENT | (active ? DC_ACTIVE : 0);
  if (tool) flags |= DC_SMALLCAP;
  if ((style & WS_SYSMENU) && !tool) flags |= DC_ICON;
  ::DrawCaption(window, dc, &bar, flags);
  PrintCaptionButtons(window, dc, bar, style, exStyle);
  RECT line{r.left, bar.bottom, r.right, r.top + height};
  ::FillRect(dc, &line, ::GetSysColorBrush(COLOR_BTNFACE));
  r.top += height;
}

}  // namespace

void PrintNonClient(HWND window, HDC dc) {
  RECT bounds{};
  if (!::GetWindowRect(window, &bounds)) return;
  RECT r{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
  const LONG style = ::GetWindowLongA(window, GWL_STYLE);
  const LONG exStyle = ::GetWindowLongA(window, GWL_EXSTYLE);
  const bool active = IsActive(window);
  PrintFrame(dc, r, style, exStyle, active);
  PrintCaption(window, dc, r, style, exStyle, active);
  if (exStyle & WS_EX_CLIENTEDGE) {
    ::DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  } else if (exStyle & WS_EX_STATICEDGE) {
    ::DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  }
}

}  // namespace kestrune
