#pragma once
// The form frame's portable rules: the buttons a frame shows, the theme's
// button kind per border icon, the frame areas and the platform hit codes
// they answer, the button looks, the plain frame's geometry from the
// platform's metrics, the non-client margins and the built-in system menu.
// Every rectangle here is well-formed (Right >= Left, Bottom >= Top) for any
// window size, however small, large or negative.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ThemeRecords.h"
#include "forms/FormTypes.h"
#include "framework/core/Cursors.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// What a point of the form hits (the form's HitTest); the numbers are kept
// in the low seven bits of any code passed around.
enum class TFrameArea : std::uint8_t {
  kfaClient = 0,
  kfaCaption = 1,
  kfaLeft = 2,
  kfaTop = 3,
  kfaRight = 4,
  kfaBottom = 5,
  kfaBorder = 6,  // a border that does not size
  kfaTopLeft = 7,
  kfaTopRight = 8,
  kfaBottomLeft = 9,
  kfaBottomRight = 10,
  kfaClose = 11,
  kfaHelp = 12,
  kfaMinimize = 13,
  kfaMaximize = 14,
  kfaRollup = 15,
  kfaTray = 16,
  kfaSysMenu = 17,
  // Nothing: also what every window action leaves as the hot area, so that
  // no button looks hot until the mouse moves.
  kfaNone = 18
};

// The low seven bits of a code; numbers without an area become kfaClient.
TFrameArea FrameAreaOfCode(std::int32_t code);
// A theme's hit answer as a frame area.
TFrameArea FrameAreaOfHitCode(TteHitCode code);
// Caption or one of the edges and corners (1..10): a press there drags.
bool IsDragArea(TFrameArea area);
// The sizing edges and corners (2..5, 7..10).
bool IsSizingArea(TFrameArea area);
// The caption buttons and the window icon (11..17).
bool IsButtonArea(TFrameArea area);

// Platform hit codes, by number (the values of the platform's HT* names).
namespace hit_code {
inline constexpr std::int32_t kClient = 1;
inline constexpr std::int32_t kCaption = 2;
inline constexpr std::int32_t kSysMenu = 3;
inline constexpr std::int32_t kMinButton = 8;
inline constexpr std::int32_t kMaxButton = 9;
inline constexpr std::int32_t kLeft = 10;
inline constexpr std::int32_t kRight = 11;
inline constexpr std::int32_t kTop = 12;
inline constexpr std::int32_t kTopLeft = 13;
inline constexpr std::int32_t kTopRight = 14;
inline constexpr std::int32_t kBottom = 15;
inline constexpr std::int32_t kBottomLeft = 16;
inline constexpr std::int32_t kBottomRight = 17;
inline constexpr std::int32_t kBorder = 18;
inline constexpr std::int32_t kClose = 20;
inline constexpr std::int32_t kHelp = 21;
}  // namespace hit_code

// The platform hit code a frame area answers. The caption moves only when
// moveable; the edges and corners size only when sizeable and not maximized;
// otherwise both answer the client code.
std::int32_t PlatformHitCode(TFrameArea area, bool moveable, bool sizeable, TTeWindowState state);
// The cursor over a sizing hit code when sizeable, else crDefault.
TCursor SizingCursor(std::int32_t platformHitCode, bool sizeable);

// The theme's window kind for a border style.
TteWindowSubclass WindowKindOfStyle(TTeBorderStyle style);
// The 13-bit button set handed to the theme.
TteWindowButtons FrameButtonSet(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state);
// The theme's button for a border icon in a state; none for kbiTop, kbiCustom.
std::optional<TteWindowButton> ButtonKindOfIcon(TTeBorderIcon icon, TTeWindowState state);
// The frame area of a border icon's button; kfaNone for kbiTop, kbiCustom.
TFrameArea AreaOfIcon(TTeBorderIcon icon);

// What the frame holds about the mouse, for the looks of its buttons.
struct TFrameMouse {
  TFrameArea Pressed = TFrameArea::kfaClient;
  TFrameArea Hot = TFrameArea::kfaClient;
  bool LeftHeld = false;
  bool Dragging = false;
  bool FrameActive = true;
};
enum class TFrameButtonLook : std::uint8_t { kblNormal = 0, kblHot = 1, kblPressed = 2, kblInactive = 3 };
TFrameButtonLook FrameButtonLook(TFrameArea button, const TFrameMouse& mouse);

// The platform's metrics the plain frame is measured with.
struct TPlainFrameMetrics {
  std::int32_t CaptionHeight = 0;       // the platform's caption height
  std::int32_t SmallCaptionHeight = 0;  // ... of a tool window
  std::int32_t FrameWidth = 0;          // the sizing frame's width
  bool VisualStyle = false;             // the platform's visual style is in force
};

// The caption height the plain frame uses for a style (0 without caption).
std::int32_t PlainCaptionHeight(TTeBorderStyle style, const TPlainFrameMetrics& metrics);
// The client rectangle in window coordinates of a width x height form.
TRect PlainClientArea(TTeBorderStyle style, std::int32_t width, std::int32_t height,
                      const TPlainFrameMetrics& metrics);

// Where the plain frame puts the buttons of a form, window coordinates.
struct TPlainButtonPlaces {
  // Indexed by TTeBorderIcon; empty for a button not placed.
  std::array<TRect, 9> Rects{};
  const TRect& operator[](TTeBorderIcon icon) const { return Rects[static_cast<std::size_t>(icon)]; }
};
TPlainButtonPlaces PlainButtonPlaces(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state,
                                     const TRect& client, const TPlainFrameMetrics& metrics);

// The plain frame's hit test (without the size-grip tests, which the form
// adds when this gives kfaClient).
TFrameArea PlainHitTest(TPoint p, std::int32_t width, std::int32_t height, const TRect& client,
                        std::int32_t captionHeight, const TPlainButtonPlaces& buttons, TTeWindowState state);

// The frame's margins round a client rectangle in a width x height window.
struct TFrameMargins {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  constexpr bool operator==(const TFrameMargins&) const = default;
};
TFrameMargins MarginsOfClient(const TRect& client, std::int32_t width, std::int32_t height);
// A window rectangle shrunk by margins: never inverted (margins wider than
// the window leave an empty rectangle inside it).
TRect ShrinkByMargins(const TRect& window, const TFrameMargins& margins);

// The built-in system menu.
enum class TSystemMenuAction : std::uint8_t { smaRestore, smaMinimize, smaMaximize, smaRollup, smaTray, smaClose };
struct TSystemMenuItem {
  std::string_view Caption;  // "-" for the separator
  std::string_view ShortCut;
  std::int32_t ImageIndex = -1;
  std::optional<TSystemMenuAction> Action;
};
std::vector<TSystemMenuItem> BuiltInSystemMenuItems(TTeBorderIcons icons, TTeWindowState state);
// The action a chosen built-in item runs, by its caption; none for others.
std::optional<TSystemMenuAction> SystemMenuActionOfCaption(std::u16string_view caption);
std::optional<TSystemMenuAction> SystemMenuActionOfCaption(std::string_view caption);

}  // namespace kestrune
