/*
 * Answers the frame questions of a skinned form: which frame area a point or hit code falls in,
 * the platform hit code and sizing cursor for it, which caption buttons show, and the built-in
 * system menu items. For the plain frame the steps chain: PlainClientArea gives the client
 * rectangle, PlainButtonPlaces lays buttons out in the caption band above it, PlainHitTest uses
 * both to name an area, and PlatformHitCode and SizingCursor turn that area into what the platform
 * is told. Coordinates are widened to 64 bits before any sum and narrowed through SaturateToInt32.
 * No function keeps state between calls.
 */
#include "forms/FrameGeometry.h"

#include <algorithm>

namespace kestrune {

namespace {

using std::int64_t;

constexpr TRect kEmpty{};

// A rectangle from a corner and a size; empty unless both sizes are positive.
TRect Place(int64_t left, int64_t top, int64_t width, int64_t height) {
  // Example: Place(10, 5, 4, 8) gives {10, 5, 14, 13}, while Place(10, 5, 0, 8) gives the empty
  // rectangle because the width is 0.
  if (width <= 0 || height <= 0) return kEmpty;
  return {SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(left + width),
          SaturateToInt32(top + height)};
}

// From left/top/right/bottom that may cross: never inverted.
TRect Ordered(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  int32_t l = SaturateToInt32(left);
  int32_t t = SaturateToInt32(top);
  // Right and bottom are raised to at least left and top, so crossed input collapses instead of
  // inverting: Ordered(10, 0, 4, 5) gives {10, 0, 10, 5}.
  return {l, t, std::max(l, SaturateToInt32(right)), std::max(t, SaturateToInt32(bottom))};
}

int64_t NonNegative(int64_t v) { return std::max<int64_t>(v, 0); }

// Only these three styles have a caption; kbsNone and kbsBorder get no buttons, no caption height
// and a client area covering the whole window.
bool HasCaption(TTeBorderStyle style) {
  return style == TTeBorderStyle::kbsStandard || style == TTeBorderStyle::kbsDialog ||
         style == TTeBorderStyle::kbsToolWindow;
}

// Builds a button set from TteWindowButton values given as integers.
TteWindowButtons Kinds(std::initializer_list<int> kinds) {
  TteWindowButtons set;
  for (int k : kinds) set.Include(static_cast<TteWindowButton>(k));
  return set;
}

// Corner, edge or corner by where along the edge a point lies.
TFrameArea EdgeArea(int64_t along, int64_t length, TFrameArea first, TFrameArea middle, TFrameArea last) {
  // The first 20 pixels of an edge (0..19) and the last 20 count as corners. Example: for length
  // 300, along 19 gives first, 20..280 gives middle and 281 or more gives last.
  if (along <= 19) return first;
  if (along > length - 20) return last;
  return middle;
}

}  // namespace

// ---- areas and codes

TFrameArea FrameAreaOfCode(std::int32_t code) {
  // Only the low 7 bits are read, so 0x85 gives the same area as 5; any value above kfaNone's
  // falls back to kfaClient.
  int low = code & 0x7F;
  if (low > static_cast<int>(TFrameArea::kfaNone)) return TFrameArea::kfaClient;
  return static_cast<TFrameArea>(low);
}

TFrameArea FrameAreaOfHitCode(TteHitCode code) { return FrameAreaOfCode(static_cast<std::int32_t>(code)); }

// Tests the numeric value, so it follows TFrameArea's enumerator order: values 1 to 10 count as
// drag areas.
bool IsDragArea(TFrameArea area) {
  auto n = static_cast<int>(area);
  return n >= 1 && n <= 10;
}

// Caption and border drag the window but do not size it.
bool IsSizingArea(TFrameArea area) { return IsDragArea(area) && area != TFrameArea::kfaCaption && area != TFrameArea::kfaBorder; }

// Values 11 to 17 are the caption button areas.
bool IsButtonArea(TFrameArea area) {
  auto n = static_cast<int>(area);
  return n >= 11 && n <= 17;
}

// Edges and corners answer as client when sizing is off or the form is maximized, and the caption
// answers as client when the form is not moveable. Rollup, tray, border and none all answer
// kBorder.
std::int32_t PlatformHitCode(TFrameArea area, bool moveable, bool sizeable, TTeWindowState state) {
  const bool sizes = sizeable && state != TTeWindowState::kwsMaximized;
  switch (area) {
    case TFrameArea::kfaClient:
      return hit_code::kClient;
    case TFrameArea::kfaCaption:
      return moveable ? hit_code::kCaption : hit_code::kClient;
    case TFrameArea::kfaLeft:
      return sizes ? hit_code::kLeft : hit_code::kClient;
    case TFrameArea::kfaTop:
      return sizes ? hit_code::kTop : hit_code::kClient;
    case TFrameArea::kfaRight:
      return sizes ? hit_code::kRight : hit_code::kClient;
    case TFrameArea::kfaBottom:
      return sizes ? hit_code::kBottom : hit_code::kClient;
    case TFrameArea::kfaTopLeft:
      return sizes ? hit_code::kTopLeft : hit_code::kClient;
    case TFrameArea::kfaTopRight:
      return sizes ? hit_code::kTopRight : hit_code::kClient;
    case TFrameArea::kfaBottomLeft:
      return sizes ? hit_code::kBottomLeft : hit_code::kClient;
    case TFrameArea::kfaBottomRight:
      return sizes ? hit_code::kBottomRight : hit_code::kClient;
    case TFrameArea::kfaClose:
      return hit_code::kClose;
    case TFrameArea::kfaHelp:
      return hit_code::kHelp;
    case TFrameArea::kfaMinimize:
      return hit_code::kMinButton;
    case TFrameArea::kfaMaximize:
      return hit_code::kMaxButton;
    case TFrameArea::kfaSysMenu:
      return hit_code::kSysMenu;
    case TFrameArea::kfaBorder:
    case TFrameArea::kfaRollup:
    case TFrameArea::kfaTray:
    case TFrameArea::kfaNone:
      return hit_code::kBorder;
  }
  // Reached only for a value outside TFrameArea's enumerators.
  return hit_code::kClient;
}

// Takes a platform hit code, as PlatformHitCode returns it; opposite corners share one diagonal
// cursor, and any other code, or sizing off, gives crDefault.
TCursor SizingCursor(std::int32_t platformHitCode, bool sizeable) {
  if (!sizeable) return crDefault;
  switch (platformHitCode) {
    case hit_code::kTop:
    case hit_code::kBottom:
      return crSizeNS;
    case hit_code::kTopLeft:
    case hit_code::kBottomRight:
      return crSizeNWSE;
    case hit_code::kTopRight:
    case hit_code::kBottomLeft:
      return crSizeNESW;
    case hit_code::kLeft:
    case hit_code::kRight:
      return crSizeWE;
    default:
      return crDefault;
  }
}

// ---- buttons

TteWindowSubclass WindowKindOfStyle(TTeBorderStyle style) {
  switch (style) {
    case TTeBorderStyle::kbsDialog:
      return TteWindowSubclass::kwscDialog;
    case TTeBorderStyle::kbsBorder:
      return TteWindowSubclass::kwscBorder;
    case TTeBorderStyle::kbsNone:
      return TteWindowSubclass::kwscNone;
    case TTeBorderStyle::kbsToolWindow:
      return TteWindowSubclass::kwscToolWindow;
    case TTeBorderStyle::kbsStandard:
      break;
  }
  // kbsStandard, and any value outside the enumerators, map to kwscNormal.
  return TteWindowSubclass::kwscNormal;
}

// A kind stays only when its icon is among icons and the state does not remove it; kwsTray removes
// none. Example: in kwsNormal with only kbiClose and kbiMinimize, kinds 0..9 leave 1 and 3.
TteWindowButtons FrameButtonSet(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state) {
  if (!HasCaption(style)) return {};
  // Sets the low kWindowButtonCount bits: every button kind to start with.
  TteWindowButtons set = TteWindowButtons::FromBits((std::uint64_t{1} << kWindowButtonCount) - 1);
  struct TIconKinds {
    TTeBorderIcon Icon;
    TteWindowButtons Kinds;
  };
  const TIconKinds byIcon[] = {
      {TTeBorderIcon::kbiSystemMenu, Kinds({0})}, {TTeBorderIcon::kbiClose, Kinds({1})},
      {TTeBorderIcon::kbiMaximize, Kinds({5, 6})}, {TTeBorderIcon::kbiMinimize, Kinds({3, 4})},
      {TTeBorderIcon::kbiTray, Kinds({9})},        {TTeBorderIcon::kbiRollup, Kinds({7, 8})},
      {TTeBorderIcon::kbiHelp, Kinds({2})},
  };
  for (const auto& entry : byIcon) {
    if (!icons.Contains(entry.Icon)) set -= entry.Kinds;
  }
  switch (state) {
    case TTeWindowState::kwsNormal:
      return set - Kinds({4, 6, 8});
    case TTeWindowState::kwsMaximized:
      return set - Kinds({4, 5, 8});
    case TTeWindowState::kwsMinimized:
      return set - Kinds({3, 6, 8});
    case TTeWindowState::kwsRollup:
      return set - Kinds({4, 7});
    case TTeWindowState::kwsTray:
      break;
  }
  return set;
}

// Minimize, maximize and rollup icons switch to their restore or rolldown kind while the form is
// in the matching state; kbiTop and kbiCustom have no button kind.
std::optional<TteWindowButton> ButtonKindOfIcon(TTeBorderIcon icon, TTeWindowState state) {
  using B = TteWindowButton;
  using S = TTeWindowState;
  switch (icon) {
    case TTeBorderIcon::kbiSystemMenu:
      return B::kwbSysMenu;
    case TTeBorderIcon::kbiClose:
      return B::kwbClose;
    case TTeBorderIcon::kbiHelp:
      return B::kwbHelp;
    case TTeBorderIcon::kbiMinimize:
      return state == S::kwsMinimized ? B::kwbRestoreMin : B::kwbMinimize;
    case TTeBorderIcon::kbiMaximize:
      return state == S::kwsMaximized ? B::kwbRestoreMax : B::kwbMaximize;
    case TTeBorderIcon::kbiRollup:
      return state == S::kwsRollup ? B::kwbRolldown : B::kwbRollup;
    case TTeBorderIcon::kbiTray:
      return B::kwbTray;
    case TTeBorderIcon::kbiTop:
    case TTeBorderIcon::kbiCustom:
      break;
  }
  return std::nullopt;
}

// kbiTop and kbiCustom have no area of their own and give kfaNone.
TFrameArea AreaOfIcon(TTeBorderIcon icon) {
  switch (icon) {
    case TTeBorderIcon::kbiSystemMenu:
      return TFrameArea::kfaSysMenu;
    case TTeBorderIcon::kbiClose:
      return TFrameArea::kfaClose;
    case TTeBorderIcon::kbiHelp:
      return TFrameArea::kfaHelp;
    case TTeBorderIcon::kbiMinimize:
      return TFrameArea::kfaMinimize;
    case TTeBorderIcon::kbiMaximize:
      return TFrameArea::kfaMaximize;
    case TTeBorderIcon::kbiRollup:
      return TFrameArea::kfaRollup;
    case TTeBorderIcon::kbiTray:
      return TFrameArea::kfaTray;
    case TTeBorderIcon::kbiTop:
    case TTeBorderIcon::kbiCustom:
      break;
  }
  return TFrameArea::kfaNone;
}

// Checked in this order: an inactive frame wins, pressed needs the left button still held with
// both the press and the hover on this button, and hot is not shown while dragging. Moving off a
// pressed button while holding gives kblNormal.
TFrameButtonLook FrameButtonLook(TFrameArea button, const TFrameMouse& mouse) {
  if (!mouse.FrameActive) return TFrameButtonLook::kblInactive;
  if (mouse.LeftHeld && mouse.Pressed == button && mouse.Hot == button) return TFrameButtonLook::kblPressed;
  if (mouse.Hot == button && !mouse.Dragging) return TFrameButtonLook::kblHot;
  return TFrameButtonLook::kblNormal;
}

// ---- the plain frame

std::int32_t PlainCaptionHeight(TTeBorderStyle style, const TPlainFrameMetrics& metrics) {
  // A negative metric is taken as 0; tool windows use the small caption height.
  if (style == TTeBorderStyle::kbsToolWindow) return std::max(metrics.SmallCaptionHeight, 0);
  if (style == TTeBorderStyle::kbsStandard || style == TTeBorderStyle::kbsDialog) {
    return std::max(metrics.CaptionHeight, 0);
  }
  return 0;
}

TRect PlainClientArea(TTeBorderStyle style, std::int32_t width, std::int32_t height,
                      const TPlainFrameMetrics& metrics) {
  // Example: kbsStandard, 200 by 100, FrameWidth 4, CaptionHeight 20 gives {4, 24, 196, 96}. With
  // a frame wider than the window, Ordered keeps the result from inverting.
  const int64_t w = NonNegative(width);
  const int64_t h = NonNegative(height);
  if (!HasCaption(style)) return Ordered(0, 0, w, h);
  const int64_t frame = NonNegative(metrics.FrameWidth);
  const int64_t left = std::min(frame, w);
  const int64_t top = std::min(frame + PlainCaptionHeight(style, metrics), h);
  return Ordered(left, top, w - frame, h - frame);
}

TPlainButtonPlaces PlainButtonPlaces(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state,
                                     const TRect& client, const TPlainFrameMetrics& metrics) {
  using I = TTeBorderIcon;
  using S = TTeWindowState;
  // Places are kept per icon, and any icon not set here keeps its default place. The caption band
  // runs from one pixel below the frame to client.Top; with no room left, nothing is placed.
  TPlainButtonPlaces places;
  auto set = [&places](I icon, const TRect& r) { places.Rects[static_cast<std::size_t>(icon)] = r; };
  const bool vs = metrics.VisualStyle;
  const bool minimized = state == S::kwsMinimized;
  const int64_t bandTop = NonNegative(metrics.FrameWidth) + 1;
  const int64_t band = int64_t{client.Top} - bandTop;
  if (band <= 0) return places;

  if (icons.Contains(I::kbiSystemMenu)) set(I::kbiSystemMenu, Place(client.Left, bandTop, band, band));

  // Example, classic look: FrameWidth 4 and client {4, 24, 196, 96} give bandTop 5, band 19, w 17,
  // top 7, height 15 and x 177, so Close goes to {177, 7, 194, 22}.
  const int64_t w = vs ? band - 4 : band - 2;
  const int64_t top = vs ? bandTop + 1 : bandTop + 2;
  const int64_t height = band - 4;
  int64_t x = int64_t{client.Right} - w - 2;
  if (style == TTeBorderStyle::kbsToolWindow && vs) x += 2;
  auto button = [&](I icon, int64_t at) { set(icon, Place(at, top, w, height)); };

  if (icons.Contains(I::kbiClose)) {
    button(I::kbiClose, x);
    // Buttons are laid right to left: close, maximize, minimize, rollup, tray, then help.
    // Continuing the example, maximize lands at 158, minimize at 141, rollup at 122, tray at 105
    // and help at 86.
    x -= w + 2;
  }
  // A tool window gets only the system menu and close places.
  if (style == TTeBorderStyle::kbsToolWindow) return places;
  for (I icon : {I::kbiMaximize, I::kbiMinimize}) {
    if (!icons.Contains(icon) || (icon == I::kbiMaximize && minimized)) continue;
    button(icon, x);
    // Classic buttons of this pair touch each other, while a visual style keeps a 2-pixel gap.
    x -= vs ? w + 2 : w;
  }
  if (icons.Contains(I::kbiRollup) && !minimized) {
    // Under a visual style a rollup or tray icon ends the layout here, so neither it nor anything
    // after it gets a place.
    if (vs) return places;
    x -= 2;
    button(I::kbiRollup, x);
    x -= w;
  }
  if (icons.Contains(I::kbiTray) && !minimized) {
    if (vs) return places;
    button(I::kbiTray, x);
    x -= w;
  }
  // Help is left out when rolled up or minimized.
  if (icons.Contains(I::kbiHelp) && state != S::kwsRollup && !minimized) button(I::kbiHelp, x - 2);
  return places;
}

TFrameArea PlainHitTest(TPoint p, std::int32_t width, std::int32_t height, const TRect& client,
                        std::int32_t captionHeight, const TPlainButtonPlaces& buttons, TTeWindowState state) {
  using A = TFrameArea;
  using I = TTeBorderIcon;
  const int64_t x = p.X;
  const int64_t y = p.Y;
  const int64_t w = width;
  const int64_t h = height;
  // Later assignments win: caption, then buttons, then the top, bottom, left and right edges, so
  // an edge beats a button and a side edge decides a corner.
  A area = A::kfaClient;
  if (y < client.Top && x < w) area = A::kfaCaption;
  for (I icon : {I::kbiSystemMenu, I::kbiClose, I::kbiMinimize, I::kbiMaximize, I::kbiHelp, I::kbiRollup, I::kbiTray}) {
    if (buttons[icon].Contains(p)) area = AreaOfIcon(icon);
  }
  // Maximized, minimized and rolled-up forms have no sizing edges.
  if (state == TTeWindowState::kwsMaximized || state == TTeWindowState::kwsMinimized ||
      state == TTeWindowState::kwsRollup) {
    return area;
  }
  // The top edge is the strip above the caption: client.Top 24 with captionHeight 20 makes y 0..3
  // the top edge.
  if (y < int64_t{client.Top} - captionHeight) area = EdgeArea(x, w, A::kfaTopLeft, A::kfaTop, A::kfaTopRight);
  if (y >= client.Bottom && y < h) area = EdgeArea(x, w, A::kfaBottomLeft, A::kfaBottom, A::kfaBottomRight);
  if (x < client.Left) area = EdgeArea(y, h, A::kfaTopLeft, A::kfaLeft, A::kfaBottomLeft);
  if (x >= client.Right && x < w) area = EdgeArea(y, h, A::kfaTopRight, A::kfaRight, A::kfaBottomRight);
  return area;
}

// ---- margins

TFrameMargins MarginsOfClient(const TRect& client, std::int32_t width, std::int32_t height) {
  // Gaps from each window edge to the client, each at least 0. Example: client {4, 24, 196, 96} in
  // a 200 by 100 window gives {4, 24, 4, 4}.
  auto clamp = [](int64_t v) { return SaturateToInt32(NonNegative(v)); };
  return {clamp(client.Left), clamp(client.Top), clamp(int64_t{width} - client.Right),
          clamp(int64_t{height} - client.Bottom)};
}

TRect ShrinkByMargins(const TRect& window, const TFrameMargins& margins) {
  // An inverted window is treated as empty at its left and top.
  const int64_t right = std::max<int64_t>(window.Left, window.Right);
  const int64_t bottom = std::max<int64_t>(window.Top, window.Bottom);
  const int64_t left = std::min(int64_t{window.Left} + NonNegative(margins.Left), right);
  const int64_t top = std::min(int64_t{window.Top} + NonNegative(margins.Top), bottom);
  // Margins wider than the window collapse it instead of inverting it: window {0, 0, 10, 10} with
  // left and right margins of 8 gives {8, 0, 8, 10}.
  return Ordered(left, top, std::max(left, right - NonNegative(margins.Right)),
                 std::max(top, bottom - NonNegative(margins.Bottom)));
}

// ---- the system menu

namespace {

struct TBuiltInItem {
  std::string_view Caption;
  TSystemMenuAction Action;
  std::int32_t Image;
};
// Each item holds its caption with its & mnemonic, its action and its image index.
constexpr TBuiltInItem kRestoreItem{"&Restore", TSystemMenuAction::smaRestore, 3};
constexpr TBuiltInItem kMinimizeItem{"Mi&nimize", TSystemMenuAction::smaMinimize, 1};
constexpr TBuiltInItem kMaximizeItem{"Ma&ximize", TSystemMenuAction::smaMaximize, 2};
constexpr TBuiltInItem kRollupItem{"Ro&llup", TSystemMenuAction::smaRollup, 4};
constexpr TBuiltInItem kTrayItem{"Minimize to &Tray", TSystemMenuAction::smaTray, 5};
constexpr TBuiltInItem kCloseItem{"&Close", TSystemMenuAction::smaClose, 0};
// Only caption lookup walks this list.
constexpr TBuiltInItem kAllItems[] = {kRestoreItem, kMinimizeItem, kMaximizeItem, kRollupItem, kTrayItem, kCloseItem};

TSystemMenuItem ItemOf(const TBuiltInItem& item, std::string_view shortCut = {}) {
  return {item.Caption, shortCut, item.Image, item.Action};
}

}  // namespace

std::vector<TSystemMenuItem> BuiltInSystemMenuItems(TTeBorderIcons icons, TTeWindowState state) {
  using I = TTeBorderIcon;
  using S = TTeWindowState;
  auto in = [state](std::initializer_list<S> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
  };
  std::vector<TSystemMenuItem> items;
  // Restore is offered in every state but kwsNormal, while the other items also need their icon in
  // icons.
  if (in({S::kwsMaximized, S::kwsMinimized, S::kwsRollup, S::kwsTray})) items.push_back(ItemOf(kRestoreItem));
  if (icons.Contains(I::kbiMinimize) && in({S::kwsNormal, S::kwsMaximized, S::kwsRollup})) {
    items.push_back(ItemOf(kMinimizeItem));
  }
  if (icons.Contains(I::kbiMaximize) && in({S::kwsNormal, S::kwsRollup})) items.push_back(ItemOf(kMaximizeItem));
  if (icons.Contains(I::kbiRollup) && in({S::kwsNormal, S::kwsMaximized})) items.push_back(ItemOf(kRollupItem));
  if (icons.Contains(I::kbiTray) && in({S::kwsNormal, S::kwsMaximized, S::kwsRollup})) {
    items.push_back(ItemOf(kTrayItem));
  }
  if (icons.Contains(I::kbiClose)) {
    // A separator, with image -1 and no action, goes before Close only when other items precede
    // it.
    if (!items.empty()) items.push_back({"-", {}, -1, std::nullopt});
    // Close is offered in every state while its icon is set.
    items.push_back(ItemOf(kCloseItem, "Alt+F4"));
  }
  return items;
}

std::optional<TSystemMenuAction> SystemMenuActionOfCaption(std::string_view caption) {
  for (const auto& item : kAllItems) {
    // Captions must match exactly, & included: "Restore" without it names no built-in item.
    if (item.Caption == caption) return item.Action;
  }
  return std::nullopt;
}

std::optional<TSystemMenuAction> SystemMenuActionOfCaption(std::u16string_view caption) {
  // The built-in captions are ASCII: anything wider names no built-in item.
  std::string narrow;
  for (char16_t c : caption) {
    if (c > 0x7F) return std::nullopt;
    // Each code unit up to 0x7F is copied as one char.
    narrow.push_back(static_cast<char>(c));
  }
  return SystemMenuActionOfCaption(std::string_view(narrow));
}

}  // namespace kestrune
