/*
 * Adds theming to the platform list view: a theme-drawn frame and header, a last column that can
 * stretch to fill the client width, and hooks for erase and scroll events. The frame helper draws
 * the border and in-place scroll bars from what FrameLook describes. The header window is
 * subclassed once the list's window exists or its columns change, and its messages pass through
 * HeaderMessage, which paints it double-buffered in PaintHeader. Header width notices and WM_SIZE
 * both lead to FitLastColumn, and fitting_ keeps that method from re-entering itself. Theme
 * changes refresh the frame and invalidate the header.
 */
#include "controls/win/TeListView.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>

#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeCanvasFont.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Handles.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeListView)

namespace {

constexpr TteSubclass kListKind = 0;
constexpr TteSubclass kHeaderKind = 0;
// Section parts (low byte) and states (high byte).
constexpr std::uint16_t kFirstSection = 0;
constexpr std::uint16_t kMiddleSection = 1;
constexpr std::uint16_t kLastSection = 2;
constexpr std::uint8_t kSectionNormal = 0;
constexpr std::uint8_t kSectionPressed = 1;
constexpr std::uint8_t kSectionHot = 4;
constexpr std::uint8_t kSectionDisabled = 6;
// Text keeps off the section's dividers.
constexpr int kTextMargin = 6;

// Parts go by visual position, not by index. Position 0 is always first, even when it is also the
// last, so a lone column is drawn as a first section.
std::uint16_t SectionPart(int position, int count) {
  if (position == 0) return kFirstSection;
  return position == count - 1 ? kLastSection : kMiddleSection;
}

// Right wins over centre when both format bits are set; any other format is drawn left-aligned and
// vertically centred.
TteTextAlignment SectionAlignment(int format) {
  if (format & HDF_RIGHT) return TteTextAlignment::ktaMiddleRight;
  if (format & HDF_CENTER) return TteTextAlignment::ktaCenter;
  return TteTextAlignment::ktaMiddleLeft;
}

// Hit-tests in the header's client coordinates and gives -1 unless the platform reports the point
// as on a section.
int SectionAt(HWND header, POINT client) {
  HDHITTESTINFO hit{};
  hit.pt = client;
  const auto index = static_cast<int>(::SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  return (hit.flags & HHT_ONHEADER) ? index : -1;
}

// A width change is either an item-changed notice whose item mask includes the width or the end of
// a divider drag. Both the ANSI and the wide notice codes are taken.
bool IsWidthChange(const NMHDR& notice) {
  switch (notice.code) {
    case HDN_ITEMCHANGEDA:
    case HDN_ITEMCHANGEDW: {
      const auto& change = reinterpret_cast<const NMHEADERW&>(notice);
      // A change notice that carries no item counts as no width change.
      return change.pitem && (change.pitem->mask & HDI_WIDTH);
    }
    case HDN_ENDTRACKA:
    case HDN_ENDTRACKW: return true;
    default: return false;
  }
}

}  // namespace

// The theme helper subscribes at construction and, in the destructor, unsubscribes last, after the
// header subclass and the frame have been taken down.
TTeListView::TTeListView(TComponent* owner)
    : TListView(owner), theme_(*this), frame_(*this, [this] { return FrameLook(); }) {
  theme_.Subscribe();
}

TTeListView::~TTeListView() {
  headerLink_.Remove();
  frame_.WindowDestroying();
  theme_.Unsubscribe();
}

void TTeListView::DescribeProperties(TPropertyList& list) {
  using V = TTeListView;
  list.Bool("AutoSizeColumn", &V::AutoSizeColumn, &V::SetAutoSizeColumn).Default(false);
  list.Bool("DisableEraseBkgnd", &V::DisableEraseBkgnd, &V::SetDisableEraseBkgnd).Default(false);
  list.String("ThemeObject", &V::ThemeObject, &V::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &V::ThemeLink, &V::SetThemeLink);
}

bool TTeListView::HasThemeObject() const { return HasList(kListKind, ThemeObject(), ThemeLink()); }

bool TTeListView::HasHeaderThemeObject() const { return HasHeader(kHeaderKind, ThemeObject(), ThemeLink()); }

void TTeListView::SetAutoSizeColumn(bool value) {
  if (autoSizeColumn_ == value) return;
  autoSizeColumn_ = value;
  FitLastColumn();
}

// Makes the last column fill what the other columns leave of the client width, and only in report
// view, with a window and at least one column. The sum is 64-bit and the result is clamped to
// 0..client width. For example, a client 400 wide with columns of 150 and 100 before the last
// gives 150, while other columns totalling 500 give 0.
void TTeListView::FitLastColumn() {
  HWND window = HandleIfAllocated();
  const int count = Columns().Count();
  // fitting_ keeps the width notice raised by LVM_SETCOLUMNWIDTH from re-entering this method and
  // from being reported as a user resize.
  if (!autoSizeColumn_ || fitting_ || !window || ViewStyle() != TViewStyle::vsReport || count == 0) return;
  RECT client{};
  ::GetClientRect(window, &client);
  std::int64_t others = 0;
  for (int i = 0; i < count - 1; ++i) others += Columns().Items(i)->Width();
  const auto width = static_cast<int>(std::clamp<std::int64_t>(client.right - others, 0, client.right));
  // Straight to the window: the collection's own update puts every column
  // in anew, with the widths it was given rather than the ones dragged.
  fitting_ = true;
  ::SendMessageW(window, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(count - 1), MAKELPARAM(width, 0));
  fitting_ = false;
}

// The order matters. The window is created first, then the frame adopts it and may create in-place
// bars, whose scroll events are forwarded to OnScroll. The header can only be subclassed, and the
// last column fitted, once the window and its header exist.
void TTeListView::CreateWnd() {
  inherited::CreateWnd();
  frame_.WindowCreated();
  if (TTeSubScrollBar* bars = frame_.InplaceBars()) {
    for (TTeInplaceScrollBar* bar : {bars->Vertical(), bars->Horizontal()}) {
      if (bar) bar->OnScroll = TTeScrollEvent::Bind<&TTeListView::BarScrolled>(this);
    }
  }
  AttachHeader();
  FitLastColumn();
}

// The header subclass is removed and the pointer dropped before the window goes, so no message for
// a header being destroyed reaches HeaderMessage.
void TTeListView::DestroyWnd() {
  headerLink_.Remove();
  header_ = nullptr;
  frame_.WindowDestroying();
  inherited::DestroyWnd();
}

void TTeListView::SetParent(TWinControl* parent) {
  inherited::SetParent(parent);
  frame_.ParentChanged();
}

void TTeListView::BarScrolled(TObject*, TTeScrollCode code, std::int32_t& scrollPos) { OnScroll(this, code, scrollPos); }

// Without a list theme, the frame is drawn only while platform styles are in force, using their
// list-view border. With a theme, both the client rect and the border come from the theme, and the
// parent's background is painted first so that it shows through where the theme's frame lets it.
// Both lambdas look the theme up when called and do nothing if it is gone.
TThemedFrameLook TTeListView::FrameLook() {
  TThemedFrameLook look;
  if (!HasThemeObject()) {
    if (PlatformStylesInForce()) {
      look.Drawn = true;
      look.Paint = [this](TCanvas& canvas, const TRect& whole) {
        PaintStyleBorder(HandleIfAllocated(), canvas, whole, L"ListView", 0, 0);
      };
    }
    return look;
  }
  look.Drawn = true;
  look.ClientRect = [this](const TRect& whole) -> std::optional<TRect> {
    TteTheme* theme = theme_.Theme();
    if (!theme) return std::nullopt;
    return theme->GetListClientRect(kListKind, whole, ThemeObject());
  };
  look.Paint = [this](TCanvas& canvas, const TRect& whole) {
    TteTheme* theme = theme_.Theme();
    if (!theme) return;
    DrawParentBackground(*this, canvas.Handle());
    theme->DrawList(kListKind, canvas, whole, ThemeObject());
  };
  return look;
}

void TTeListView::RepaintFrame() {
  frame_.Repaint();
  if (header_) ::InvalidateRect(header_, nullptr, TRUE);
}

// ---- the header

void TTeListView::AttachHeader() {
  // Reattaches only when the header window has changed or the same header has lost its subclass; a
  // window with no header leaves the link cleared.
  HWND window = HandleIfAllocated();
  HWND header = window ? reinterpret_cast<HWND>(::SendMessageW(window, LVM_GETHEADER, 0, 0)) : nullptr;
  if (header == header_ && (headerLink_.Installed() || !header)) return;
  headerLink_.Remove();
  header_ = nullptr;
  if (!header || !::IsWindow(header)) return;
  headerLink_ = TSubclass(header, TWndMethod::Bind<&TTeListView::HeaderMessage>(this));
  header_ = header;
}

// Disabled wins over pressed, and pressed over hot. The hot test asks the header where the cursor
// is now, so each paint gets it right without any tracked state.
std::uint8_t TTeListView::SectionState(int index) const {
  if (!Enabled()) return kSectionDisabled;
  if (index == pressedSection_) return kSectionPressed;
  POINT cursor{};
  if (header_ && ::GetCursorPos(&cursor) && ::ScreenToClient(header_, &cursor) && SectionAt(header_, cursor) == index) {
    return kSectionHot;
  }
  return kSectionNormal;
}

// Draws into an off-screen surface the size of the header and presents it in one step. The canvas
// borrows the surface's DC only inside the inner block, which ends before Present. Sections are
// walked in visual order, each position mapped to its index, so reordered columns still get the
// right first, middle or last part.
void TTeListView::PaintHeader(HWND header, HDC dc) {
  TteTheme* theme = theme_.Theme();
  RECT client{};
  ::GetClientRect(header, &client);
  if (!theme || client.right <= 0 || client.bottom <= 0) return;
  TPaintSurface surface(dc, TTePerformance::kspDoubleBuffer, client.right, client.bottom);
  TCanvas canvas;
  {
    TCanvasLoan loan(canvas, surface.DC());
    theme->DrawHeader(kHeaderKind, canvas, Rect(0, 0, client.right, client.bottom), ThemeObject());
    const auto count = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int position = 0; position < count; ++position) {
      const auto index = static_cast<int>(::SendMessageW(header, HDM_ORDERTOINDEX, position, 0));
      RECT r{};
      // A section whose rect or text cannot be read is skipped, leaving the theme's header
      // background in its place.
      if (!::SendMessageW(header, HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r))) continue;
      const std::uint8_t state = SectionState(index);
      const TtePartRect part{Rect(r.left, r.top, r.right, r.bottom),
                             static_cast<std::uint16_t>(SectionPart(position, count) | (state << 8))};
      theme->DrawHeaderSection(kHeaderKind, canvas, part, ThemeObject());
      std::array<wchar_t, 260> text{};
      HDITEMW item{};
      item.mask = HDI_TEXT | HDI_FORMAT;
      item.pszText = text.data();
      item.cchTextMax = static_cast<int>(text.size());
      if (!::SendMessageW(header, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item))) continue;
      TteTextInfo info;
      info.Rect = Rect(r.left + kTextMargin, r.top, r.right - kTextMargin, r.bottom);
      info.Text = reinterpret_cast<const char16_t*>(text.data());
      info.Alignment = SectionAlignment(item.fmt);
      info.Flags = {TteTextFlag::ktfSingleLine};
      // The text font is chosen by adding the state to the normal section entry, and the scope
      // restores the canvas font at the end of each pass.
      TThemeFontScope font(canvas, theme->Fonts().GetFont(TteThemeFonts::HeaderSectionTextNormal + state, ThemeObject()));
      canvas.Brush().SetStyle(TBrushStyle::bsClear);
      theme->DrawHeaderSectionText(kHeaderKind, canvas, info, part, ThemeObject());
    }
  }
  surface.Present();
}

// Without a header or a header theme, every message goes straight to the previous handler. Paint
// and erase are taken over entirely. The mouse messages only record what the next paint reads and
// invalidate without erasing, then still reach the header so that clicks and drags work as usual.
void TTeListView::HeaderMessage(TMessage& message) {
  HWND header = header_;
  if (!header || !HasHeaderThemeObject()) {
    headerLink_.CallPrevious(message);
    return;
  }
  switch (message.Msg) {
    case WM_ERASEBKGND: message.Result = 1; return;
    case WM_PAINT: {
      TPaintDC paint(header);
      PaintHeader(header, paint.get());
      message.Result = 0;
      return;
    }
    case WM_PRINTCLIENT:
      PaintHeader(header, reinterpret_cast<HDC>(message.WParam));
      message.Result = 0;
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      const POINT at{static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
      // A section counts as pressed only between button down and button up; a release anywhere
      // clears it.
      pressedSection_ = message.Msg == WM_LBUTTONDOWN ? SectionAt(header, at) : -1;
      ::InvalidateRect(header, nullptr, FALSE);
      break;
    }
    case WM_MOUSEMOVE: {
      // The section under the pointer goes back to normal when it leaves.
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, header, 0};
      ::TrackMouseEvent(&track);
      ::InvalidateRect(header, nullptr, FALSE);
      break;
    }
    case WM_MOUSELEAVE: ::InvalidateRect(header, nullptr, FALSE); break;
    default: break;
  }
  headerLink_.CallPrevious(message);
}

// Only width changes from this list's own header count. A user resize is reported to
// OnColumnResized, and the last column is refitted afterwards.
void TTeListView::HeaderNotified(const NMHDR& notice) {
  if (notice.hwndFrom != header_ || !IsWidthChange(notice)) return;
  const auto& change = reinterpret_cast<const NMHEADERW&>(notice);
  if (!fitting_) OnColumnResized(this, change.iItem);
  FitLastColumn();
}

// ---- messages

// Another object or theme may draw another frame width.
void TTeListView::SetThemeObject(const std::string& value) {
  theme_.SetThemeObject(value);
  frame_.Refresh();
}

void TTeListView::SetThemeLink(TteCustomThemeLink* value) {
  theme_.SetThemeLink(value);
  frame_.Refresh();
}

// The link is read before and after the theme helper handles the notice, so the frame is refreshed
// only when the link was cleared or changed.
void TTeListView::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  TteCustomThemeLink* link = ThemeLink();
  theme_.Notification(component, operation);
  if (link != ThemeLink()) frame_.Refresh();
}

// Theme messages come first and refresh the frame and header. Next the frame may consume a
// message, calling the inherited dispatch itself when it needs to. Erasing can be suppressed by
// the handler or by DisableEraseBkgnd. Every other message is run by the platform first, and the
// list then reacts to header notices, resizes and column insertion or deletion; the last of these
// can create the header, so it is reattached and the last column refitted.
void TTeListView::Dispatch(TMessage& message) {
  if (theme_.Dispatch(message)) {
    frame_.Refresh();
    if (header_) ::InvalidateRect(header_, nullptr, TRUE);
    return;
  }
  if (frame_.Dispatch(message, [this](TMessage& m) { inherited::Dispatch(m); })) return;
  if (message.Msg == WM_ERASEBKGND) {
    bool handled = false;
    OnEraseBkgnd(this, reinterpret_cast<HDC>(message.WParam), handled);
    if (handled || disableEraseBkgnd_) {
      message.Result = 1;
      return;
    }
  }
  inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_NOTIFY:
      // A null LParam carries no notice header and is ignored.
      if (message.LParam) HeaderNotified(*reinterpret_cast<const NMHDR*>(message.LParam));
      break;
    case WM_SIZE:
      FitLastColumn();
      break;
    case LVM_INSERTCOLUMNA:
    case LVM_INSERTCOLUMNW:
    case LVM_DELETECOLUMN:
      AttachHeader();
      FitLastColumn();
      break;
    case CM_THEMECHANGED: frame_.Refresh(); break;
    case CM_ENABLEDCHANGED: RepaintFrame(); break;
    default: break;
  }
}

}  // namespace kestrune
