#include "controls/win/TeMemo.h"

#include "controls/win/PaintSurface.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeMemo)

namespace {

constexpr TteSubclass kMemoKind = 0;
// The platform style's edit text part and its states.
constexpr int kStyleEditText = 1;
constexpr int kStyleNormal = 1;
constexpr int kStyleDisabled = 4;
constexpr int kStyleFocused = 5;
constexpr int kStyleReadOnly = 6;

}  // namespace

TTeMemo::TTeMemo(TComponent* owner) : TMemo(owner), theme_(*this) { theme_.Subscribe(); }

TTeMemo::~TTeMemo() {
  bars_.reset();
  theme_.Unsubscribe();
}

void TTeMemo::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeMemo::ThemeObject, &TTeMemo::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeMemo::ThemeLink, &TTeMemo::SetThemeLink);
}

bool TTeMemo::HasThemeObject() const { return HasMemo(kMemoKind, ThemeObject(), ThemeLink()); }

std::uint8_t TTeMemo::FrameState() const {
  if (!Enabled()) return 3;
  if (ReadOnly()) return 4;
  if (Focused()) return 2;
  return 0;
}

void TTeMemo::CreateWnd() {
  inherited::CreateWnd();
  bars_ = std::make_unique<TTeSubScrollBar>(nullptr, Handle());
  RefreshThemedFrame(Handle());
}

void TTeMemo::DestroyWnd() {
  bars_.reset();
  inherited::DestroyWnd();
}

void TTeMemo::SetParent(TWinControl* parent) {
  inherited::SetParent(parent);
  if (bars_) bars_->ParentChanged();
}

TThemedFrameLook TTeMemo::FrameLook() {
  TThemedFrameLook look;
  if (HasThemeObject()) {
    look.Drawn = true;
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
  if (TteTheme* theme = theme_.Theme()) theme->DrawMemo(kMemoKind, canvas, TteStateRect{whole, FrameState()}, ThemeObject());
}

void TTeMemo::PaintStyleFrame(TCanvas& canvas, const TRect& whole) {
  int state = kStyleNormal;
  switch (FrameState()) {
    case 3: state = kStyleDisabled; break;
    case 4: state = kStyleReadOnly; break;
    case 2: state = kStyleFocused; break;
    default: break;
  }
  DrawPlatformPart(HandleIfAllocated(), canvas.Handle(), L"Edit", kStyleEditText, state, whole);
}

void TTeMemo::RepaintFrame() {
  if (HandleAllocated()) ::RedrawWindow(HandleIfAllocated(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void TTeMemo::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTeMemo::Dispatch(TMessage& message) {
  if (theme_.Dispatch(message)) {
    // Another theme may draw another frame width.
    RefreshThemedFrame(HandleIfAllocated());
    return;
  }
  if (IsThemedFrameMessage(message.Msg) &&
      DispatchThemedFrame(HandleIfAllocated(), FrameLook(), message,
                          [this](TMessage& m) { inherited::Dispatch(m); })) {
    return;
  }
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_THEMECHANGED: RefreshThemedFrame(HandleIfAllocated()); break;
    case CM_ENABLEDCHANGED:
    case EM_SETREADONLY:
    case WM_SETFOCUS:
    case WM_KILLFOCUS: RepaintFrame(); break;
    default: break;
  }
}

}  // namespace kestrune
