// The window frame of the skin-file theme: client, caption and button
// rectangles, hit tests, the outline and the drawing of frame, client,
// caption and buttons.
#include <limits>

#include "engine/ThemeFont.h"
#include "engine/WindowFrameLayout.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/SkinTheme.h"

namespace kestrune {
namespace {

// Added to the title's left text margin for one caption draw while a system-menu button is shown
// and the title asks for the shift; DrawWindowCaption puts the margin back afterwards. E.g. a
// margin of 6 is drawn with 26.
constexpr std::int32_t kSysIconShift = 20;

// Searches only below Window's direct children, taken in order; the first client any child's
// FindKind reports wins. FindKind is never called on Window itself, and null comes back when no
// child reports a client.
TSeSkinObject* ClientOf(TSeSkinObject& Window) {
  for (std::int32_t i = 0; i < Window.ChildCount(); ++i) {
    if (TSeSkinObject* found = Window.Children(i)->FindKind(TSeKind::skClient)) return found;
  }
  return nullptr;
}

// A title or caption button on its own (a top-level object) has no parent
// to lay it out: it lays out itself.
void RealignParentOf(TSeSkinObject& Object) {
  if (TSeSkinObject* parent = Object.Parent()) {
    parent->Realign();
  } else {
    Object.Realign();
  }
}

// The object state a window's shown buttons stand for: maximized, minimized
// or rolled up (the later wins).
TSeState WindowState(TteWindowButtons Buttons) {
  TSeState state = kSeStateNormal;
  if (Buttons.Contains(TteWindowButton::kwbRestoreMax)) state = kSeStateMaximized;
  if (Buttons.Contains(TteWindowButton::kwbRestoreMin)) state = kSeStateMinimized;
  // E.g. RestoreMax and Rolldown both shown give kSeStateRolledUp, because the rolldown test runs
  // last and overwrites the maximized state.
  if (Buttons.Contains(TteWindowButton::kwbRolldown)) state = kSeStateRolledUp;
  return state;
}

// Maximize and Restore share one hit code, as do RollUp and RollDown. Every other action gives
// none, so HitTestWindow goes on to its later tests.
std::optional<TteHitCode> HitCodeOfAction(TSeAction Action) {
  switch (Action) {
    case TSeAction::sbaClose: return TteHitCode::khtClose;
    case TSeAction::sbaMinimize: return TteHitCode::khtMinimize;
    case TSeAction::sbaMaximize:
    case TSeAction::sbaRestore: return TteHitCode::khtMaximize;
    case TSeAction::sbaRollUp:
    case TSeAction::sbaRollDown: return TteHitCode::khtRollup;
    case TSeAction::sbaTray: return TteHitCode::khtTray;
    default: return std::nullopt;
  }
}

// The frame parts that answer for themselves only when the form has taken
// the sizing frame away (DisabledNCArea).
std::optional<TteHitCode> HitCodeOfSizingKind(TSeKind Kind) {
  // skTop and the top corners give none here: HitTestWindow answers skTop on its own before this
  // is reached.
  switch (Kind) {
    case TSeKind::skLeft: return TteHitCode::khtLeft;
    case TSeKind::skRight: return TteHitCode::khtRight;
    case TSeKind::skBottom: return TteHitCode::khtBottom;
    case TSeKind::skBottomLeft: return TteHitCode::khtBottomLeft;
    case TSeKind::skBottomRight: return TteHitCode::khtBottomRight;
    default: return std::nullopt;
  }
}

// The two casts are separate checks, and an object of neither class keeps its press unchanged.
void SetPressOf(TSeSkinObject& Button, TSeButtonPress Press) {
  if (auto* system = dynamic_cast<TSeSystemButton*>(&Button)) system->SetPress(Press);
  if (auto* skin = dynamic_cast<TSeSysButtonSkinObject*>(&Button)) skin->SetPress(Press);
}

}  // namespace

// Both restore buttons map to sbaRestore, so FindAction finds the same skin button for either. A
// value outside the listed buttons gives none, which ButtonRectIn and DrawWindowButton treat as no
// button.
std::optional<TSeAction> ActionOfWindowButton(TteWindowButton Button) {
  switch (Button) {
    case TteWindowButton::kwbSysMenu: return TSeAction::sbaSysMenu;
    case TteWindowButton::kwbClose: return TSeAction::sbaClose;
    case TteWindowButton::kwbHelp: return TSeAction::sbaHelp;
    case TteWindowButton::kwbMinimize: return TSeAction::sbaMinimize;
    case TteWindowButton::kwbRestoreMin:
    case TteWindowButton::kwbRestoreMax: return TSeAction::sbaRestore;
    case TteWindowButton::kwbMaximize: return TSeAction::sbaMaximize;
    case TteWindowButton::kwbRollup: return TSeAction::sbaRollUp;
    case TteWindowButton::kwbRolldown: return TSeAction::sbaRollDown;
    case TteWindowButton::kwbTray: return TSeAction::sbaTray;
    default: return std::nullopt;
  }
}

// Normal, dialog, border and borderless windows share the form entry, and only tool windows have
// their own. The pointer is into the theme's own members.
const TSeWindowEntry* TSeSkinThemeCore::WindowEntryOf(TteWindowSubclass Kind) const {
  switch (Kind) {
    case TteWindowSubclass::kwscNormal:
    case TteWindowSubclass::kwscDialog:
    case TteWindowSubclass::kwscBorder:
    case TteWindowSubclass::kwscNone: return &form_;
    case TteWindowSubclass::kwscToolWindow: return &toolWindow_;
  }
  // Reached only for a value that none of the cases names.
  return nullptr;
}

// A skin object found under ObjectName takes priority over the kind's entry. The entry's Object
// may itself be null, which callers treat as no window.
TSeSkinObject* TSeSkinThemeCore::WindowObject(TteWindowSubclass Kind, const std::string& ObjectName) const {
  if (TSeSkinObject* named = Named(ObjectName)) return named;
  const TSeWindowEntry* entry = WindowEntryOf(Kind);
  return entry != nullptr ? entry->Object : nullptr;
}

// Border and borderless kinds answer false here unless ObjectName names an object, although
// WindowEntryOf maps them to the form entry.
bool TSeSkinThemeCore::HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) const {
  if (Named(ObjectName) != nullptr) return true;
  switch (Kind) {
    case TteWindowSubclass::kwscNormal:
    case TteWindowSubclass::kwscDialog: return form_.Object != nullptr;
    case TteWindowSubclass::kwscToolWindow: return toolWindow_.Object != nullptr;
    default: return false;
  }
}

TSeRegion TSeSkinThemeCore::WindowRegion(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) {
  TSeSkinObject* window = WindowObject(Kind, ObjectName);
  if (window == nullptr) return {};
  // The window is laid out at Rect before its region is read, so the region matches the asked
  // size.
  window->SetBounds(Rect);
  TSeRegion region = window->GetRegion();
  // Children of an untrusted skin may reach outside the window object.
  region.Intersect(window->BoundsRect());
  return region;
}

// None comes back when a named object has no client, or when the entry lacks an object or a client
// placeholder; BaseHitTest then uses the base geometry. A named object is fully realigned on each
// call. The entry path only sets bounds before it reads the placeholder.
std::optional<TRect> TSeSkinThemeCore::WindowClientRect(TteWindowSubclass Kind, const TRect& Rect,
                                                        const std::string& ObjectName) {
  if (TSeSkinObject* named = Named(ObjectName)) {
    TSeSkinObject* client = ClientOf(*named);
    // Checked before SetBounds, so a named object without a client is not resized by this call.
    if (client == nullptr) return std::nullopt;
    named->SetBounds(Rect);
    named->RealignAll();
    return client->BoundsRect();
  }
  const TSeWindowEntry* entry = WindowEntryOf(Kind);
  if (entry == nullptr || entry->Object == nullptr || entry->ClientPlaceholder == nullptr) return std::nullopt;
  entry->Object->SetBounds(Rect);
  return entry->ClientPlaceholder->BoundsRect();
}

std::optional<TRect> TSeSkinThemeCore::WindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                                                         const std::string& ObjectName) {
  TSeSkinObject* window = WindowObject(Kind, ObjectName);
  if (window == nullptr) return std::nullopt;
  window->SetActive(Info.Active);
  window->SetBounds(Info.Rect);
  window->RealignAll();
  TSeSkinObject* title = window->FindKind(TSeKind::skTitle);
  // With no title the answer is kNoRect rather than none, so BaseHitTest keeps it and does not
  // fall back to the base caption rectangle.
  if (title == nullptr) return kNoRect;
  title->SetText(Info.Caption);
  // The caption text is set before realigning, so that layout can depend on the text. It is
  // cleared again afterwards so that the shared title keeps no caption between calls.
  RealignParentOf(*title);
  const TRect answer = title->BoundsRect();
  title->SetText({});
  return answer;
}

TSeSkinObject* TSeSkinThemeCore::MeasuringObject(TteWindowSubclass Kind, const TteWindowInfo& Info,
                                                 const std::string& ObjectName) {
  TSeSkinObject* named = Named(ObjectName);
  const TSeWindowEntry* entry = WindowEntryOf(Kind);
  TSeSkinObject* window = named != nullptr ? named : (entry != nullptr ? entry->CopyA.get() : nullptr);
  if (window == nullptr) return nullptr;
  // The key is the object, the state derived from the buttons, the button bits and the rectangle.
  // E.g. two hit tests at the same rectangle and buttons lay CopyA out once, and layoutCount_
  // rises only once.
  const TLayoutKey key{window, WindowState(Info.Buttons), Info.Buttons.Bits(), Info.Rect};
  // Copy A belongs to the theme alone, so its layout holds until the key
  // changes; a named object is shared with drawing and laid out every time.
  if (named == nullptr && measured_ == key) return window;
  window->SetState(key.State);
  window->SetButtons(Info.Buttons);
  window->SetBounds(Info.Rect);
  window->RealignAll();
  ++layoutCount_;
  if (named == nullptr) {
    measured_ = key;
  } else {
    // After a named layout the cache is cleared, so the next unnamed call lays CopyA out again.
    measured_.reset();
  }
  return window;
}

TRect TSeSkinThemeCore::ButtonRectIn(TSeSkinObject& Window, TteWindowButtons Shown, TteWindowButton Button) {
  const std::optional<TSeAction> action = ActionOfWindowButton(Button);
  // kNoRect, not none, for a button that is not shown or has no action. WindowButtonRect passes it
  // on unchanged.
  if (!action || !Shown.Contains(Button)) return kNoRect;
  TSeSkinObject* button = Window.FindAction(*action);
  // A hidden button keeps the bounds of its last layout: it is not there.
  if (button == nullptr || !button->Visible()) return kNoRect;
  // Only the system-menu button has its parent realigned before its bounds are read.
  if (*action == TSeAction::sbaSysMenu) RealignParentOf(*button);
  return button->BoundsRect();
}

std::optional<TRect> TSeSkinThemeCore::WindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                                                        TteWindowButton Button, const std::string& ObjectName) {
  TSeSkinObject* window = MeasuringObject(Kind, Info, ObjectName);
  // None only without a measuring object, so BaseHitTest uses BaseWindowButtonRect only when the
  // skin has no window for this kind.
  if (window == nullptr) return std::nullopt;
  return ButtonRectIn(*window, Info.Buttons, Button);
}

TteHitCode TSeSkinThemeCore::BaseHitTest(TteWindowSubclass Kind, const TteWindowInfo& Info, TPoint P,
                                         const std::string& ObjectName) {
  if (!IsHitTestedWindowKind(Kind)) return TteHitCode::khtNowhere;
  const TRect client = WindowClientRect(Kind, Info.Rect, ObjectName).value_or(BaseWindowClientRect(Info.Rect));
  const TRect caption = WindowCaptionRect(Kind, Info, ObjectName).value_or(BaseWindowCaptionRect(Info.Rect, client));
  // The frame-strip code is computed first, but any button hit below overrides it.
  const TteHitCode code = HitTestFrameStrips(Info.Rect, client, caption, P);
  // Buttons are taken in enum order from 0 to kWindowButtonCount - 1, and the first rectangle
  // holding P answers. Each skin query falls back to the engine's base geometry when it gives
  // none.
  for (int i = 0; i < kWindowButtonCount; ++i) {
    const auto button = static_cast<TteWindowButton>(i);
    const TRect rect = WindowButtonRect(Kind, Info, button, ObjectName)
                           .value_or(BaseWindowButtonRect(Info.Rect, client, Info.Buttons, button));
    if (rect.Contains(P)) return HitCodeOfButton(button);
  }
  return code;
}

TteHitCode TSeSkinThemeCore::HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X,
                                           std::int32_t Y, const std::string& ObjectName) {
  const TPoint point{X, Y};
  TSeSkinObject* window = MeasuringObject(Kind, Info, ObjectName);
  if (window == nullptr) return BaseHitTest(Kind, Info, point, ObjectName);
  // The skin object under the point decides first: caption or title, then the top edge, then a
  // button action. With DisabledNCArea set, a sizing part is tested last. Anything else falls to
  // the base test.
  if (TSeSkinObject* hit = window->ObjectAtPoint(point)) {
    const TSeKind kind = hit->Kind();
    if (kind == TSeKind::skCaption || kind == TSeKind::skTitle) return TteHitCode::khtCaption;
    if (kind == TSeKind::skTop) return TteHitCode::khtTop;
    if (const std::optional<TSeAction> action = hit->ButtonAction()) {
      if (const auto code = HitCodeOfAction(*action)) return *code;
    }
    if (Info.DisabledNCArea) {
      if (const auto code = HitCodeOfSizingKind(kind)) return *code;
    }
  }
  if (!Info.DisabledNCArea) return BaseHitTest(Kind, Info, point, ObjectName);
  // With the frame disabled, the base test runs without buttons, so base button rectangles cannot
  // answer; the skin's own buttons were already tested above. Any code from khtLeft through
  // khtBottom in enum order becomes khtNowhere. E.g. a point the base test puts on the left strip
  // gives khtNowhere.
  TteWindowInfo noButtons = Info;
  noButtons.Buttons = {};
  const TteHitCode code = BaseHitTest(Kind, noButtons, point, ObjectName);
  const bool sizingEdge = code >= TteHitCode::khtLeft && code <= TteHitCode::khtBottom;
  return sizingEdge ? TteHitCode::khtNowhere : code;
}

bool TSeSkinThemeCore::DrawWindow(TteWindowSubclass Kind, TSeCanvas& Canvas, const TteWindowInfo& Info,
                                  const std::string& ObjectName) {
  TSeSkinObject* named = Named(ObjectName);
  TSeSkinObject* window = WindowObject(Kind, ObjectName);
  if (window == nullptr) return false;
  // A named object's client is hidden for the frame paint and its earlier visibility restored
  // afterwards, leaving the client area to DrawWindowClient.
  TSeSkinObject* hiddenClient = named != nullptr ? ClientOf(*named) : nullptr;
  const bool clientWasVisible = hiddenClient != nullptr && hiddenClient->Visible();
  if (hiddenClient != nullptr) hiddenClient->SetVisible(false);
  window->SetActive(Info.Active);
  window->SetBounds(Info.Rect);
  if (window->IsPaintable(Canvas)) window->Paint(Canvas);
  if (hiddenClient != nullptr) hiddenClient->SetVisible(clientWasVisible);
  // True whenever a window object exists, even when IsPaintable refused the paint.
  return true;
}

bool TSeSkinThemeCore::DrawWindowClient(TteWindowSubclass Kind, TSeCanvas& Canvas, const TRect& Rect,
                                        const std::string& ObjectName) {
  TSeSkinObject* client = nullptr;
  if (TSeSkinObject* named = Named(ObjectName)) client = ClientOf(*named);
  // Without a named client, normal, dialog and tool windows use their entry's own Client object.
  // Border and borderless windows get none and answer false.
  if (client == nullptr) {
    if (Kind == TteWindowSubclass::kwscNormal || Kind == TteWindowSubclass::kwscDialog) client = form_.Client.get();
    if (Kind == TteWindowSubclass::kwscToolWindow) client = toolWindow_.Client.get();
  }
  if (client == nullptr) return false;
  DrawObjectIn(*client, Canvas, Rect);
  return true;
}

bool TSeSkinThemeCore::DrawWindowCaption(TteWindowSubclass Kind, TSeCanvas& Canvas, const TRect& Rect,
                                         const TteWindowInfo& Info, const std::string& ObjectName,
                                         const TSeCaptionFonts& Fonts) {
  const bool named = Named(ObjectName) != nullptr;
  TSeSkinObject* window = WindowObject(Kind, ObjectName);
  TSeSkinObject* title = window != nullptr ? window->FindKind(TSeKind::skTitle) : nullptr;
  if (title == nullptr) return false;
  // A named title switches between focused and normal state. The theme's own title instead takes
  // the active or inactive caption font and keeps it after the call. A null font leaves the
  // title's font as it was.
  if (named) {
    title->SetState(Info.Active ? kSeStateFocused : kSeStateNormal);
  } else if (const TteFont* font = Info.Active ? Fonts.Active : Fonts.Inactive) {
    // The font the title writes with now takes the theme's caption font.
    const_cast<TSeFont&>(title->GetFont()).Assign(*font);
  }
  if (title->TextMarginRightStretch()) {
    // The maximum stands for "no button found", so the right margin is left alone when no button
    // qualifies.
    std::int64_t leftmost = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < kWindowButtonCount; ++i) {
      // Buttons are measured with the object name "default", not the caller's ObjectName.
      const TRect button = WindowButtonRect(Kind, Info, static_cast<TteWindowButton>(i), "default").value_or(kNoRect);
      // Buttons whose left edge is at or left of the title's left edge, or at or past Rect's right
      // edge, are skipped. E.g. Rect.Right 300 with buttons at 230 and 260 gives a right margin of
      // 300 - 230 = 70.
      if (button.IsEmpty() || button.Left <= title->Left() || button.Left >= Rect.Right) continue;
      leftmost = std::min<std::int64_t>(leftmost, button.Left);
    }
    if (leftmost != std::numeric_limits<std::int64_t>::max()) {
      title->SetTextMarginRight(SaturateToInt32(std::int64_t{Rect.Right} - leftmost));
    }
  }
  const std::int32_t marginLeft = title->TextMarginLeft();
  const bool shift = Info.Buttons.Contains(TteWindowButton::kwbSysMenu) && title->TextShiftSysIton();
  // The left margin is widened only for this draw. The margin is restored and the text cleared
  // after the paint, so the shared title keeps neither.
  if (shift) title->SetTextMarginLeft(SaturateToInt32(std::int64_t{marginLeft} + kSysIconShift));
  title->SetText(Info.Caption);
  DrawObjectIn(*title, Canvas, Rect);
  title->SetText({});
  title->SetTextMarginLeft(marginLeft);
  return true;
}

bool TSeSkinThemeCore::DrawWindowButton(TteWindowSubclass Kind, TSeCanvas& Canvas, const TteWindowButtonInfo& Info,
                                        const std::string& ObjectName) {
  // An empty rectangle draws nothing and answers false before any object lookup.
  if (Info.Rect.IsEmpty()) return false;
  TSeSkinObject* window = Named(ObjectName);
  if (window == nullptr) {
    const TSeWindowEntry* entry = WindowEntryOf(Kind);
    // Unnamed windows draw from the entry's CopyB, not from the CopyA that MeasuringObject lays
    // out and caches.
    window = entry != nullptr ? entry->CopyB.get() : nullptr;
  }
  const std::optional<TSeAction> action = ActionOfWindowButton(Info.Button);
  TSeSkinObject* button = window != nullptr && action ? window->FindAction(*action) : nullptr;
  if (button == nullptr) return false;
  // State 3 draws the button inactive, 2 pressed down, 1 hot, and any other value with a normal
  // press. E.g. State 3 gives an inactive button with a normal press.
  button->SetActive(Info.State != 3);
  SetPressOf(*button, Info.State == 2 ? kSePressDown : Info.State == 1 ? kSePressHot : kSePressNormal);
  DrawObjectIn(*button, Canvas, Info.Rect);
  return true;
}

}  // namespace kestrune
