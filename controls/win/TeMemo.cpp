/*
 * Gives the platform's multi-line edit a frame drawn by the theme or by the platform's visual
 * style and, with a theme object, the theme's fill behind the text. The frame helper calls
 * FrameLook to learn how to draw. It gets the theme's client rectangle and painter when the theme
 * has a memo object, a style-border painter when visual styles are in force, and otherwise an
 * undrawn look. FrameState turns enabled, read-only, hover and focus into the state both painters
 * use. The fill is sampled from a small off-screen drawing, cached, and handed to the edit when it
 * asks for its colours.
 */
#include "controls/win/TeMemo.h"

#include "controls/win/PaintSurface.h"
#include "controls/win/ParentBackground.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeMemo)

namespace {

// The memo kind passed to each theme call in this file.
constexpr TteSubclass kMemoKind = 0;
// The platform style's edit text part and its states.
constexpr int kStyleEditText = 1;
constexpr int kStyleNormal = 1;
constexpr int kStyleHot = 2;
constexpr int kStyleDisabled = 4;
constexpr int kStyleFocused = 5;
constexpr int kStyleReadOnly = 6;

}  // namespace

// The frame keeps a callback rather than a finished look, so the look follows the present theme
// object and state whenever the frame asks for it.
TTeMemo::TTeMemo(TComponent* owner) : TMemo(owner), theme_(*this), frame_(*this, [this] { return FrameLook(); }) {
  theme_.Subscribe();
}

// The frame is told the window is going first, the same order DestroyWnd uses.
TTeMemo::~TTeMemo() {
  frame_.WindowDestroying();
  theme_.Unsubscribe();
}

void TTeMemo::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeMemo::ThemeObject, &TTeMemo::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeMemo::ThemeLink, &TTeMemo::SetThemeLink);
}

bool TTeMemo::HasThemeObject() const { return HasMemo(kMemoKind, ThemeObject(), ThemeLink()); }

// The order of the tests sets precedence: a disabled read-only memo gives 3, a read-only memo
// under the pointer gives 4, and a focused memo under the pointer gives 1.
std::uint8_t TTeMemo::FrameState() const {
  if (!Enabled()) return 3;
  if (ReadOnly()) return 4;
  if (MouseInControl()) return 1;
  if (Focused()) return 2;
  return 0;
}

void TTeMemo::CreateWnd() {
  // The frame attaches only after the base has made the handle; DestroyWnd detaches it before the
  // base destroys the handle.
  inherited::CreateWnd();
  frame_.WindowCreated();
}

void TTeMemo::DestroyWnd() {
  frame_.WindowDestroying();
  inherited::DestroyWnd();
}

void TTeMemo::SetParent(TWinControl* parent) {
  inherited::SetParent(parent);
  frame_.ParentChanged();
}

TThemedFrameLook TTeMemo::FrameLook() {
  TThemedFrameLook look;
  if (HasThemeObject()) {
    look.Drawn = true;
    // The theme is looked up each time the rectangle is asked for; with no theme at that moment
    // the callback gives no rectangle.
    look.ClientRect = [this](const TRect& whole) -> std::optional<TRect> {
      TteTheme* theme = theme_.Theme();
      if (!theme) return std::nullopt;
      return theme->GetMemoClientRect(kMemoKind, TteStateRect{whole, FrameState()}, ThemeObject());
    };
    look.Paint = [this](TCanvas& canvas, const TRect& whole) { PaintThemeFrame(canvas, whole); };
  } else if (PlatformStylesInForce()) {
    look.Drawn = true;
    look.Paint = [this](TCanvas& canvas, const TRect& whole) { PaintStyleFrame(canvas, whole); };
  }
  return look;
}

void TTeMemo::PaintThemeFrame(TCanvas& canvas, const TRect& whole) {
  TteTheme* theme = theme_.Theme();
  if (!theme) return;
  // The frame's rounded corners let the parent show through.
  DrawParentBackground(*this, canvas.Handle());
  theme->DrawMemo(kMemoKind, canvas, TteStateRect{whole, FrameState()}, ThemeObject());
}

void TTeMemo::PaintStyleFrame(TCanvas& canvas, const TRect& whole) {
  // For example, FrameState 4 (read-only) becomes kStyleReadOnly; state 0 keeps kStyleNormal.
  int state = kStyleNormal;
  switch (FrameState()) {
    case 3: state = kStyleDisabled; break;
    case 4: state = kStyleReadOnly; break;
    case 2: state = kStyleFocused; break;
    case 1: state = kStyleHot; break;
    default: break;
  }
  PaintStyleBorder(HandleIfAllocated(), canvas, whole, L"Edit", kStyleEditText, state);
}

std::optional<TColor> TTeMemo::ThemeFillColor() {
  if (!HasThemeObject()) return std::nullopt;
  TteTheme* theme = theme_.Theme();
  if (!theme) return std::nullopt;
  const std::uint8_t state = FrameState();
  // The cached colour is reused only when the theme pointer, the state and the object name all
  // match; SetThemeObject, SetThemeLink and a theme change clear the cache.
  if (fill_ && fill_->theme == theme && fill_->state == state && fill_->object == ThemeObject()) return fill_->color;
  // The middle of a small frame of the state: the fill, clear of its edges.
  constexpr int kSample = 32;
  // Draws the frame into a 32 by 32 top-down 32-bit bitmap (the negative height) prefilled with
  // the window colour, then reads the pixel at (16, 16), well clear of the edges.
  TMemoryDC dc(::CreateCompatibleDC(nullptr));
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSample, -kSample, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  TBitmapHandle bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // If the DC or the bitmap cannot be made, there is no fill and Dispatch leaves the colour
  // request to the other handlers.
  if (!dc || !bitmap) return std::nullopt;
  TSelectedObject selected(dc.get(), bitmap.get());
  const RECT all{0, 0, kSample, kSample};
  TBrushHandle window(::CreateSolidBrush(::GetSysColor(COLOR_WINDOW)));
  ::FillRect(dc.get(), &all, window.get());
  {
    TCanvas canvas;
    TCanvasLoan loan(canvas, dc.get());
    theme->DrawMemo(kMemoKind, canvas, TteStateRect{Rect(0, 0, kSample, kSample), state}, ThemeObject());
  }
  const COLORREF middle = ::GetPixel(dc.get(), kSample / 2, kSample / 2);
  fill_ = TFillSample{theme, state, ThemeObject(), static_cast<TColor>(middle)};
  return fill_->color;
}

void TTeMemo::ThemeCtlColor(TMessage& message, TColor fill) {
  auto dc = reinterpret_cast<HDC>(message.WParam);
  ::SetTextColor(dc, PlatformColor(Font().Color()));
  ::SetBkColor(dc, static_cast<COLORREF>(fill));
  // The platform uses the returned brush after this method returns, so it is held in fillBrush_
  // until the next colour request replaces it.
  fillBrush_.reset(::CreateSolidBrush(static_cast<COLORREF>(fill)));
  message.Result = reinterpret_cast<std::intptr_t>(fillBrush_.get());
}

// Another object or theme may draw another frame width.
void TTeMemo::SetThemeObject(const std::string& value) {
  theme_.SetThemeObject(value);
  fill_.reset();
  frame_.Refresh();
}

void TTeMemo::SetThemeLink(TteCustomThemeLink* value) {
  theme_.SetThemeLink(value);
  fill_.reset();
  frame_.Refresh();
}

void TTeMemo::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  TteCustomThemeLink* link = ThemeLink();
  theme_.Notification(component, operation);
  if (link != ThemeLink()) frame_.Refresh();
}

void TTeMemo::Dispatch(TMessage& message) {
  // Colour requests reflected back to the memo take the theme's fill when there is one; otherwise
  // they go on down the chain below.
  if ((message.Msg == CN_CTLCOLOREDIT || message.Msg == CN_CTLCOLORSTATIC)) {
    if (const std::optional<TColor> fill = ThemeFillColor()) {
      ThemeCtlColor(message, *fill);
      return;
    }
  }
  // When the theme binding takes a message, the cached fill may belong to an old theme, so it is
  // dropped and the frame redrawn.
  if (theme_.Dispatch(message)) {
    fill_.reset();
    frame_.Refresh();
    return;
  }
  // The frame gets the base dispatch as a callback so it can run the platform's handling inside
  // its own; a true result means nothing more is done.
  if (frame_.Dispatch(message, [this](TMessage& m) { inherited::Dispatch(m); })) return;
  inherited::Dispatch(message);
  // These messages reach here only after the base has handled them, and each one changes an input
  // of FrameState, so the frame is repainted in the new state.
  switch (message.Msg) {
    case CM_THEMECHANGED: frame_.Refresh(); break;
    case CM_ENABLEDCHANGED:
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
    case EM_SETREADONLY:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      frame_.Repaint();
      // The fill of the new state shows behind the text.
      if (HasThemeObject()) Invalidate();
      break;
    default: break;
  }
}

}  // namespace kestrune
