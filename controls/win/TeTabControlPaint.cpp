// The tab control's painting: the parent's background, the tabs from the
// farthest row to the nearest, the pane, the selected tab and the scroll
// buttons, through the theme's tab object, the platform's visual style or
// the classic look drawn by code; and the repaint of the tab band alone.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "bitmap/TteBitmap.h"
#include "bitmap/win/CanvasShapes.h"
#include "bitmap/win/CanvasText.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/TabPaintParts.h"
#include "controls/win/ParentBackground.h"
#include "controls/win/TeTabControl.h"
#include "controls/win/TeTabSheet.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Handles.h"
#include "framework/win/ImageList.h"

namespace kestrune {
namespace {

// A negative amount shrinks the rectangle: Inflated((0,0,20,10), -3) gives (3,3,17,7).
TRect Inflated(const TRect& r, int by) { return Rect(r.Left - by, r.Top - by, r.Right + by, r.Bottom + by); }

// A caption turned by a quarter (clockwise reads downwards), centred in rect,
// drawn with the canvas's font turned as a whole; the drawing state comes
// back afterwards.
void DrawTurnedCaption(TCanvas& canvas, const TRect& rect, std::u16string_view text, bool clockwise, TColor color) {
  // An empty rect or text draws nothing, and so does any failure to read or create the font.
  if (rect.IsEmpty() || text.empty()) return;
  const HDC dc = canvas.Handle();
  LOGFONTW font{};
  if (::GetObjectW(canvas.Font().Handle(), sizeof(font), &font) == 0) return;
  // GDI angles are in tenths of a degree: 2700 turns the text to read downwards (right side), 900
  // upwards (left side). Escapement and orientation are both set.
  font.lfEscapement = font.lfOrientation = clockwise ? 2700 : 900;
  // Only outline fonts turn: the dialog face of bitmap origin gives way to
  // the outline face drawn like it.
  font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  if (_wcsicmp(font.lfFaceName, L"MS Sans Serif") == 0) wcscpy_s(font.lfFaceName, L"Tahoma");
  const TFontHandle turned(::CreateFontIndirectW(&font));
  if (!turned) return;
  TSavedDC saved(dc);
  TSelectedObject selected(dc, turned.get());
  SIZE extent{};
  const auto* chars = reinterpret_cast<const wchar_t*>(text.data());
  const int count = static_cast<int>(text.size());
  ::GetTextExtentPoint32W(dc, chars, count, &extent);
  const int centreX = rect.Left + rect.Width() / 2;
  const int centreY = rect.Top + rect.Height() / 2;
  // The text's top edge runs along the turned baseline's left side.
  const int x = clockwise ? centreX + extent.cy / 2 : centreX - extent.cy / 2;
  const int y = clockwise ? centreY - extent.cx / 2 : centreY + extent.cx / 2;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, PlatformColor(color));
  ::SetTextAlign(dc, TA_LEFT | TA_TOP);
  ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  ::ExtTextOutW(dc, x, y, 0, nullptr, chars, static_cast<UINT>(count), nullptr);
}

}  // namespace

// --- Painting.

TTeTabControl::TLook TTeTabControl::CurrentLook() const {
  // The theme's tab object wins, then the platform's visual styles; otherwise the classic look
  // drawn by code.
  if (HasTab(kTabKind, themeObject_, themeLink_)) return TLook::kTheme;
  if (PlatformStylesInForce()) return TLook::kPlatformStyles;
  return TLook::kClassic;
}

std::int32_t TTeTabControl::TabState(std::int32_t index) const {
  return TabThemeState(index == tabIndex_, index == hotTab_, Enabled());
}

// The control's font is set first, so a tab without a theme font, or a link without a theme, falls
// back to it. The theme font is chosen by offsetting the inactive-normal font by the tab's state.
void TTeTabControl::UseTabFont(std::optional<TThemeFontScope>& scope, std::int32_t index) {
  Canvas().SetFont(Font());
  if (!HasTab(kTabKind, themeObject_, themeLink_)) return;
  if (TteTheme* theme = GetTheme(themeLink_)) {
    scope.emplace(Canvas(), theme->Fonts().GetFont(TteThemeFonts::TabTextInactiveNormal + TabState(index), themeObject_));
  }
}

void TTeTabControl::PaintClient() {
  // Chosen anew at each paint; the drawing methods read look_ rather than asking again.
  look_ = CurrentLook();
  const std::shared_ptr<const TTeTabLayout> held = SharedLayout();
  const TTeTabLayout& layout = *held;
  const HDC dc = Canvas().Handle();
  TSavedDC saved(dc);
  // The pages' client area is left out of the clip, so this paint does not draw over the shown
  // page.
  if (usePages_ && !pages_.empty()) {
    const TRect client = layout.ClientRect();
    ::ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
  }
  DrawParentBackground(*this, dc);
  DrawTabsAndPane(layout);
}

void TTeTabControl::DrawTabsAndPane(const TTeTabLayout& layout) {
  // The drawing methods read the layout through painting_. It points into the caller's layout, so
  // it is cleared on every exit, including a throw.
  painting_ = &layout;
  RECT clip{};
  // Without a clip box, a huge box is used so no tab is culled; halving the limits leaves room for
  // DrawTabItem's margin.
  if (::GetClipBox(Canvas().Handle(), &clip) == ERROR) clip = {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  paintClip_ = Rect(clip.left, clip.top, clip.right, clip.bottom);
  try {
    // Unselected tabs are drawn first, then the pane over their bases. The selected tab goes over
    // the pane so it joins the body, and the scroll buttons go over every tab.
    for (const std::int32_t i : layout.UnselectedDrawOrder()) DrawTabItem(i);
    DrawPane();
    if (layout.HasSelection()) DrawTabItem(tabIndex_);
    if (layout.ScrollButtonsShown()) {
      DrawScrollLeft();
      DrawScrollRight();
    }
  } catch (...) {
    painting_ = nullptr;
    throw;
  }
  painting_ = nullptr;
}

void TTeTabControl::RepaintTabs() {
  if (!HandleAllocated()) return;
  // Only an unbuffered, non-design control without ScrollOpposite and with a positive size takes
  // the direct path; every other case falls back to a full Invalidate.
  if (Performance() != TTePerformance::kspNoBuffer || Designing() || scrollOpposite_ || RecordedWidth() <= 0 ||
      RecordedHeight() <= 0) {
    Invalidate();
    return;
  }
  const std::shared_ptr<const TTeTabLayout> held = SharedLayout();
  const TTeTabLayout& layout = *held;
  const TRect band = layout.TabBand();
  const TRect whole = Rect(0, 0, RecordedWidth(), RecordedHeight());
  // The band is cut to the control: band (-2,0,300,24) in a 289x193 control gives (0,0,289,24). An
  // empty result draws nothing.
  const TRect area = Rect(std::max(band.Left, 0), std::max(band.Top, 0), std::min(band.Right, whole.Right),
                          std::min(band.Bottom, whole.Bottom));
  if (area.IsEmpty()) return;
  const TWindowDC window = TWindowDC::Client(Handle());
  TteBitmap buffer;
  // The whole control is drawn off-screen, clipped to area, and only area is copied to the window,
  // so the background never shows there half-painted.
  buffer.SetSize(RecordedWidth(), RecordedHeight());
  HDC bufferDC = static_cast<HDC>(buffer.DC());
  // Where the library's bitmaps have no device context, a platform bitmap
  // like the window's serves.
  TMemoryDC ownDC;
  TBitmapHandle ownBitmap;
  TSelectedObject ownSelected;
  if (!bufferDC) {
    ownDC.reset(::CreateCompatibleDC(window.get()));
    ownBitmap.reset(::CreateCompatibleBitmap(window.get(), RecordedWidth(), RecordedHeight()));
    // If a buffer cannot be made, a normal repaint is requested instead.
    if (!ownDC || !ownBitmap) {
      Invalidate();
      return;
    }
    ownSelected = TSelectedObject(ownDC.get(), ownBitmap.get());
    bufferDC = ownDC.get();
  }
  {
    TCanvasLoan loan(Canvas(), bufferDC);
    Canvas().SetFont(Font());
    // Refreshed because this path does not pass through PaintClient.
    look_ = CurrentLook();
    TSavedDC saved(Canvas().Handle());
    ::IntersectClipRect(Canvas().Handle(), area.Left, area.Top, area.Right, area.Bottom);
    DrawParentBackground(*this, Canvas().Handle());
    DrawTabsAndPane(layout);
  }
  ::BitBlt(window.get(), area.Left, area.Top, area.Width(), area.Height(), bufferDC, area.Left, area.Top, SRCCOPY);
}

void TTeTabControl::DrawTabItem(std::int32_t index) {
  const TTeTabLayout& layout = *painting_;
  const TTeTabPosition side = layout.SideOf(index);
  TRect rect = layout.TabRect(index);
  // Of a thousand wrapped tabs most lie outside the control or the repainted
  // band; only an owner-drawn tab is always handed out. The margin covers a
  // selected tab's growth.
  constexpr int kGrowth = 3;
  // Culls with a 3-pixel margin for a selected tab's growth. 64-bit sums avoid overflow near the
  // huge fallback clip box. Owner-drawn tabs are never culled.
  if (!ownerDraw_ && (std::int64_t{rect.Right} + kGrowth <= paintClip_.Left ||
                      std::int64_t{rect.Left} - kGrowth >= paintClip_.Right ||
                      std::int64_t{rect.Bottom} + kGrowth <= paintClip_.Top ||
                      std::int64_t{rect.Top} - kGrowth >= paintClip_.Bottom)) {
    return;
  }
  std::optional<TThemeFontScope> font;
  UseTabFont(font, index);
  if (ownerDraw_) {
    // The owner gets the tab rect before any raising, the tab font already set, and whether it is
    // the selected tab; no face is drawn.
    OnDrawTab(this, index, rect, index == tabIndex_);
    return;
  }
  DrawTabFace(index, side, rect);
  if (usePages_ && images_) {
    if (TTeTabSheet* page = PageOfTab(index); page && page->ImageIndex() >= 0) {
      DrawTabImage(index, side, rect);
      // The caption area then starts after the image.
      rect = AfterTabImage(rect, side, GetRowHeight());
    }
  }
  const std::int64_t along = IsVerticalSide(side) ? rect.Height64() : rect.Width64();
  // A caption is drawn only when the tab is longer than 8 pixels along its side.
  if (along > 8) DrawTabCaption(index, side, rect);
}

void TTeTabControl::DrawTabFace(std::int32_t index, TTeTabPosition side, const TRect& rect) {
  const bool selected = index == tabIndex_;
  const std::uint8_t state = static_cast<std::uint8_t>(TabState(index));
  if (look_ == TLook::kTheme) {
    std::uint8_t part = ThemeTabPart(side);
    // The ends of a single-line strip on top have parts of their own.
    if (side == TTeTabPosition::kttpTop && !multiLine_) {
      if (index == painting_->FirstVisible()) part = 1;
      else if (index == painting_->LastFitting()) part = 2;
    }
    GetTheme(themeLink_)->DrawTab(kTabKind, Canvas(), TabThemePart(rect, part, state), themeObject_);
    return;
  }
  // The selected tab's face is raised beyond its layout rect; the other tabs use the rect as it
  // is.
  const TRect face = selected ? RaisedTab(rect, side) : rect;
  if (look_ == TLook::kPlatformStyles) {
    const int part = selected && side == TTeTabPosition::kttpTop && index == painting_->FirstVisible() ? 2 : 1;
    // Disabled takes precedence over selected, and selected over hot.
    const int stylesState = !Enabled() ? 4 : selected ? 3 : index == hotTab_ ? 2 : 1;
    // When the platform part cannot be drawn, the classic face below is drawn instead.
    if (DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"Tab", part, stylesState, face)) return;
  }
  // Classic: a raised tab of button face, open towards the body.
  FillRectColor(Canvas(), Rect(face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1), clBtnFace);
  // Fills a 1-pixel line including both end points: line(2,5,2,9) fills Rect(2,5,3,10).
  auto line = [&](int x1, int y1, int x2, int y2, TColor color) {
    FillRectColor(Canvas(), Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1),
                  color);
  };
  // r and b are the last pixels inside the face, not its exclusive edges.
  const int l = face.Left, t = face.Top, r = face.Right - 1, b = face.Bottom - 1;
  switch (side) {
    // Each side leaves its edge towards the body undrawn, and cuts the two far corners by 2 pixels
    // with a single pixel on the diagonal.
    case TTeTabPosition::kttpTop:
      line(l, t + 2, l, b, clBtnHighlight);
      line(l + 2, t, r - 2, t, clBtnHighlight);
      line(l + 1, t + 1, l + 1, t + 1, clBtnHighlight);
      line(r - 1, t + 2, r - 1, b, clBtnShadow);
      line(r, t + 2, r, b, cl3DDkShadow);
      line(r - 1, t + 1, r - 1, t + 1, cl3DDkShadow);
      break;
    case TTeTabPosition::kttpBottom:
      line(l, t, l, b - 2, clBtnHighlight);
      line(l + 2, b, r - 2, b, cl3DDkShadow);
      line(l + 2, b - 1, r - 2, b - 1, clBtnShadow);
      line(r, t, r, b - 2, cl3DDkShadow);
      line(r - 1, t, r - 1, b - 2, clBtnShadow);
      line(r - 1, b - 1, r - 1, b - 1, cl3DDkShadow);
      break;
    case TTeTabPosition::kttpLeft:
      line(l + 2, t, r, t, clBtnHighlight);
      line(l, t + 2, l, b - 2, clBtnHighlight);
      line(l + 1, t + 1, l + 1, t + 1, clBtnHighlight);
      line(l + 2, b, r, b, cl3DDkShadow);
      line(l + 2, b - 1, r, b - 1, clBtnShadow);
      break;
    case TTeTabPosition::kttpRight:
      line(l, t, r - 2, t, clBtnHighlight);
      line(r, t + 2, r, b - 2, cl3DDkShadow);
      line(r - 1, t + 2, r - 1, b - 2, clBtnShadow);
      line(l, b, r - 2, b, cl3DDkShadow);
      line(l, b - 1, r - 2, b - 1, clBtnShadow);
      break;
  }
  if (selected && HasFocus()) {
    // The focus rectangle is drawn 3 pixels inside the selected tab's face, and only when it is
    // not empty.
    const TRect focus = Inflated(face, -3);
    RECT fr{focus.Left, focus.Top, focus.Right, focus.Bottom};
    if (!focus.IsEmpty()) ::DrawFocusRect(Canvas().Handle(), &fr);
  }
}

void TTeTabControl::DrawTabImage(std::int32_t index, TTeTabPosition side, const TRect& rect) {
  TTeTabSheet* page = PageOfTab(index);
  if (!images_ || !page) return;
  // A selected tab's rect is grown by 1 before the 3-pixel inset, following its raised face.
  const TRect cell = Inflated(index == tabIndex_ ? Inflated(rect, 1) : rect, -3);
  const std::int32_t h = GetRowHeight();
  TRect place = cell;
  // The image occupies a square of one row height at the tab's start: the left end on top and
  // bottom, the bottom end on the left, the top end on the right. For example, cell (10,5,80,25)
  // with h 20 gives (10,5,30,25), and a 16x16 image lands at (12,7).
  switch (side) {
    case TTeTabPosition::kttpTop:
    case TTeTabPosition::kttpBottom: place.Right = std::min(cell.Right, cell.Left + h); break;
    case TTeTabPosition::kttpLeft: place.Top = std::max(cell.Top, cell.Bottom - h); break;
    case TTeTabPosition::kttpRight: place.Bottom = std::min(cell.Bottom, cell.Top + h); break;
  }
  const int x = place.Left + (place.Width() - images_->Width()) / 2;
  const int y = place.Top + (place.Height() - images_->Height()) / 2;
  images_->Draw(Canvas(), x, y, page->ImageIndex(), true);
}

void TTeTabControl::DrawTabCaption(std::int32_t index, TTeTabPosition side, const TRect& rect) {
  const std::u16string caption = Utf8ToUtf16(tabs_->Strings(index));
  const bool selected = index == tabIndex_;
  TRect captionRect = TabCaptionRect(rect, side, GetRowHeight());
  // The theme draws the caption centred on one line with the tab's state part and returns.
  if (look_ == TLook::kTheme) {
    TteTextInfo text;
    text.Rect = captionRect;
    text.Text = caption;
    text.Alignment = TteTextAlignment::ktaCenter;
    text.Flags = TteTextFlags{TteTextFlag::ktfSingleLine};
    GetTheme(themeLink_)->DrawTabText(kTabKind, Canvas(), text,
                                      TabThemePart(rect, ThemeTabPart(side), static_cast<std::uint8_t>(TabState(index))),
                                      themeObject_);
    return;
  }
  // In the classic and platform looks the selected caption follows the raised face, and unselected
  // top tabs are shifted down 1 pixel.
  if (selected) {
    captionRect = TabCaptionRect(Inflated(rect, 1), side, GetRowHeight());
    captionRect = Inflated(captionRect, -1);
  } else if (side == TTeTabPosition::kttpTop) {
    captionRect = Rect(captionRect.Left, captionRect.Top + 1, captionRect.Right, captionRect.Bottom + 1);
  }
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
  TColor color = Font().Color();
  if (hotTrack_ && index == hotTab_) color = clHighlight;
  // Disabled gray takes precedence over the hot-track highlight, which takes precedence over the
  // font colour.
  if (!Enabled()) color = clGrayText;
  Canvas().Font().SetColor(color);
  const unsigned flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  // Captions on the right read downwards and those on the left upwards; top and bottom captions
  // stay horizontal.
  if (IsVerticalSide(side)) {
    DrawTurnedCaption(Canvas(), captionRect, caption, side == TTeTabPosition::kttpRight, color);
  } else {
    DrawTextWide(Canvas(), captionRect, caption, flags);
  }
}

void TTeTabControl::DrawPane() {
  const TRect pane = painting_->PaneRect();
  if (look_ == TLook::kTheme) {
    GetTheme(themeLink_)->DrawTabPane(kTabKind, Canvas(), pane, themeObject_);
    return;
  }
  // Both platform parts must succeed; otherwise the classic pane is drawn, over whatever part was
  // already drawn.
  if (look_ == TLook::kPlatformStyles &&
      DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"Tab", 10, 1, Inflated(pane, -2)) &&
      DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"Tab", 9, 1, pane)) {
    return;
  }
  // The classic pane has two nested 3D edges: highlight and dark shadow outside, face and shadow
  // one pixel in.
  FillRectColor(Canvas(), pane, clBtnFace);
  EdgeRect3D(Canvas(), pane, clBtnHighlight, cl3DDkShadow);
  EdgeRect3D(Canvas(), Inflated(pane, -1), clBtnFace, clBtnShadow);
}

void TTeTabControl::DrawScrollLeft() { DrawScrollButton(true); }

void TTeTabControl::DrawScrollRight() { DrawScrollButton(false); }

void TTeTabControl::DrawScrollButton(bool left) {
  const TRect rect = left ? painting_->ScrollLeftRect() : painting_->ScrollRightRect();
  const bool pressed = left ? leftPressed_ : rightPressed_;
  const bool hot = left ? leftHot_ : rightHot_;
  // 0 normal, 1 hot, 2 pressed and hot, 3 disabled.
  const int state = !Enabled() ? 3 : pressed && hot ? 2 : hot ? 1 : 0;
  if (look_ == TLook::kTheme) {
    GetTheme(themeLink_)->DrawTabScrollButton(
        kTabKind, Canvas(), TabThemePart(rect, left ? 1 : 4, static_cast<std::uint8_t>(state)), themeObject_);
    return;
  }
  // Left arrow 9-12, right arrow 13-16: normal, hot, pressed, disabled.
  const int stylesState = (left ? 9 : 13) + state;
  if (look_ == TLook::kPlatformStyles &&
      DrawPlatformPart(HandleIfAllocated(), Canvas().Handle(), L"ScrollBar", 1, stylesState, rect)) {
    return;
  }
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  UINT flags = left ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
  // The pushed look needs the pointer still over the pressed button, matching the timer's rule.
  if (pressed && hot) flags |= DFCS_PUSHED;
  if (!Enabled()) flags |= DFCS_INACTIVE;
  ::DrawFrameControl(Canvas().Handle(), &r, DFC_SCROLL, flags);
}

}  // namespace kestrune
