// The form frame's portable rules, as tables: button sets, button kinds,
// frame areas and their hit codes, button looks, the plain frame's places
// and hit grid, margins and the built-in system menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "forms/FrameGeometry.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

using I = TTeBorderIcon;
using S = TTeWindowState;
using A = TFrameArea;

// The launcher set leaves out maximize and help. kAllIcons holds every icon except kbiTop and
// kbiCustom, which have no button kind.
constexpr TTeBorderIcons kLauncherIcons{I::kbiClose, I::kbiSystemMenu, I::kbiMinimize, I::kbiRollup, I::kbiTray};
constexpr TTeBorderIcons kAllIcons{I::kbiClose, I::kbiSystemMenu, I::kbiMinimize, I::kbiMaximize,
                                   I::kbiHelp,  I::kbiRollup,     I::kbiTray};

// Sets one bit per listed index, e.g. Bits({0, 3}) is 9. Indexes must stay below 64 to fit the
// value.
std::uint64_t Bits(std::initializer_list<int> bits) {
  std::uint64_t value = 0;
  for (int b : bits) value |= std::uint64_t{1} << b;
  return value;
}

TEST(FrameGeometryTest, ButtonSets) {
  struct TCase {
    TTeBorderStyle style;
    TTeBorderIcons icons;
    S state;
    std::uint64_t bits;
  };
  // Compared with the normal Standard row, maximized trades bit 5 for bit 6, minimized trades bit
  // 3 for bit 4, and rollup trades bit 7 for bit 8 and adds bit 6; the tray state sets all of bits
  // 0 to 12. A captioned style keeps bits 10 to 12 even with no icons, while None and Border give
  // no buttons at all.
  const TCase cases[] = {
      // The launcher's frame: icon, close, minimize, rollup, tray, and 10-12.
      {TTeBorderStyle::kbsDialog, kLauncherIcons, S::kwsNormal, Bits({0, 1, 3, 7, 9, 10, 11, 12})},
      {TTeBorderStyle::kbsStandard, kAllIcons, S::kwsNormal, Bits({0, 1, 2, 3, 5, 7, 9, 10, 11, 12})},
      {TTeBorderStyle::kbsStandard, kAllIcons, S::kwsMaximized, Bits({0, 1, 2, 3, 6, 7, 9, 10, 11, 12})},
      {TTeBorderStyle::kbsStandard, kAllIcons, S::kwsMinimized, Bits({0, 1, 2, 4, 5, 7, 9, 10, 11, 12})},
      {TTeBorderStyle::kbsStandard, kAllIcons, S::kwsRollup, Bits({0, 1, 2, 3, 5, 6, 8, 9, 10, 11, 12})},
      {TTeBorderStyle::kbsToolWindow, kAllIcons, S::kwsTray, Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
      {TTeBorderStyle::kbsToolWindow, {}, S::kwsTray, Bits({10, 11, 12})},
      {TTeBorderStyle::kbsNone, kAllIcons, S::kwsTray, 0},
      {TTeBorderStyle::kbsBorder, kAllIcons, S::kwsNormal, 0},
  };
  for (const TCase& c : cases) {
    // A failure prints style, icon bits and state as plain numbers.
    EXPECT_EQ(FrameButtonSet(c.style, c.icons, c.state).Bits(), c.bits)
        << static_cast<int>(c.style) << " " << c.icons.Bits() << " " << static_cast<int>(c.state);
  }
}

TEST(FrameGeometryTest, ButtonKindsAndAreasOfIcons) {
  using B = TteWindowButton;
  struct TCase {
    I icon;
    S state;
    std::optional<B> kind;
    A area;
  };
  // An icon's button kind follows the state (a minimized form's minimize icon is a restore, a
  // rolled-up form's rollup icon rolls down), but its frame area does not. kbiTop and kbiCustom
  // have neither.
  const TCase cases[] = {
      {I::kbiSystemMenu, S::kwsNormal, B::kwbSysMenu, A::kfaSysMenu},
      {I::kbiClose, S::kwsMaximized, B::kwbClose, A::kfaClose},
      {I::kbiHelp, S::kwsNormal, B::kwbHelp, A::kfaHelp},
      {I::kbiMinimize, S::kwsNormal, B::kwbMinimize, A::kfaMinimize},
      {I::kbiMinimize, S::kwsMinimized, B::kwbRestoreMin, A::kfaMinimize},
      {I::kbiMaximize, S::kwsNormal, B::kwbMaximize, A::kfaMaximize},
      {I::kbiMaximize, S::kwsMaximized, B::kwbRestoreMax, A::kfaMaximize},
      {I::kbiRollup, S::kwsNormal, B::kwbRollup, A::kfaRollup},
      {I::kbiRollup, S::kwsRollup, B::kwbRolldown, A::kfaRollup},
      {I::kbiTray, S::kwsTray, B::kwbTray, A::kfaTray},
      {I::kbiTop, S::kwsNormal, std::nullopt, A::kfaNone},
      {I::kbiCustom, S::kwsNormal, std::nullopt, A::kfaNone},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ButtonKindOfIcon(c.icon, c.state), c.kind) << static_cast<int>(c.icon);
    EXPECT_EQ(AreaOfIcon(c.icon), c.area) << static_cast<int>(c.icon);
  }
  const std::pair<TTeBorderStyle, TteWindowSubclass> kinds[] = {
      {TTeBorderStyle::kbsStandard, TteWindowSubclass::kwscNormal},
      {TTeBorderStyle::kbsDialog, TteWindowSubclass::kwscDialog},
      {TTeBorderStyle::kbsBorder, TteWindowSubclass::kwscBorder},
      {TTeBorderStyle::kbsNone, TteWindowSubclass::kwscNone},
      {TTeBorderStyle::kbsToolWindow, TteWindowSubclass::kwscToolWindow},
  };
  // Each border style maps to its own window subclass.
  for (auto [style, kind] : kinds) EXPECT_EQ(WindowKindOfStyle(style), kind);
}

TEST(FrameGeometryTest, AreaCodesAnswerPlatformHitCodes) {
  namespace H = hit_code;
  struct TCase {
    std::int32_t code;
    bool moveable, sizeable;
    S state;
    std::int32_t hit;
  };
  // Codes map to areas, and each area maps to a hit code under the flags. A caption that cannot
  // move answers client, a corner that cannot size answers client, and a maximized edge answers
  // client, while a rolled-up top edge still sizes. Codes 6, 15, 16 and 18 all answer border.
  // Worked: -1 keeps low bits 127 and INT32_MIN keeps 0, both client, while 0x80 | 11 keeps 11,
  // the close button.
  const TCase cases[] = {
      {0, true, true, S::kwsNormal, H::kClient},
      {1, true, true, S::kwsNormal, H::kCaption},
      {1, false, true, S::kwsNormal, H::kClient},
      {2, true, true, S::kwsNormal, H::kLeft},
      {3, true, true, S::kwsNormal, H::kTop},
      {4, true, true, S::kwsNormal, H::kRight},
      {5, true, true, S::kwsNormal, H::kBottom},
      {7, true, true, S::kwsNormal, H::kTopLeft},
      {8, true, true, S::kwsNormal, H::kTopRight},
      {9, true, true, S::kwsNormal, H::kBottomLeft},
      {10, true, true, S::kwsNormal, H::kBottomRight},
      {10, true, false, S::kwsNormal, H::kClient},
      {2, true, true, S::kwsMaximized, H::kClient},
      {3, true, true, S::kwsRollup, H::kTop},
      {6, true, true, S::kwsNormal, H::kBorder},
      {11, true, true, S::kwsNormal, H::kClose},
      {12, true, true, S::kwsNormal, H::kHelp},
      {13, true, true, S::kwsNormal, H::kMinButton},
      {14, true, true, S::kwsNormal, H::kMaxButton},
      {15, true, true, S::kwsNormal, H::kBorder},
      {16, true, true, S::kwsNormal, H::kBorder},
      {17, true, true, S::kwsNormal, H::kSysMenu},
      {18, true, true, S::kwsNormal, H::kBorder},
      // Only the low seven bits count; numbers without an area are client.
      {0x80 | 11, true, true, S::kwsNormal, H::kClose},
      {19, true, true, S::kwsNormal, H::kClient},
      {-1, true, true, S::kwsNormal, H::kClient},
      {std::numeric_limits<std::int32_t>::min(), true, true, S::kwsNormal, H::kClient},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PlatformHitCode(FrameAreaOfCode(c.code), c.moveable, c.sizeable, c.state), c.hit) << c.code;
  }
  // With the second argument false, even an edge gets the default cursor. Non-edge codes such as
  // the caption also get it.
  EXPECT_EQ(SizingCursor(H::kTop, true), crSizeNS);
  EXPECT_EQ(SizingCursor(H::kBottomRight, true), crSizeNWSE);
  EXPECT_EQ(SizingCursor(H::kBottomLeft, true), crSizeNESW);
  EXPECT_EQ(SizingCursor(H::kRight, true), crSizeWE);
  EXPECT_EQ(SizingCursor(H::kRight, false), crDefault);
  EXPECT_EQ(SizingCursor(H::kCaption, true), crDefault);
}

TEST(FrameGeometryTest, ButtonLooks) {
  using L = TFrameButtonLook;
  struct TCase {
    TFrameMouse mouse;
    L look;
  };
  // Each row gives the pressed area, the hot area and three flags; per the row notes, the third
  // means still held and the fourth a drag in progress. A button looks pressed only while held
  // over it, and hot when the pointer is over it with no drag. A clear fifth flag gives
  // kblInactive even for a pressed button.
  const TCase cases[] = {
      {{A::kfaClose, A::kfaClose, true, false, true}, L::kblPressed},
      {{A::kfaClose, A::kfaCaption, true, false, true}, L::kblNormal},  // pressed, moved off
      {{A::kfaClient, A::kfaClose, false, false, true}, L::kblHot},
      {{A::kfaClient, A::kfaClose, false, true, true}, L::kblNormal},  // dragging: no hot look
      {{A::kfaClose, A::kfaClose, false, false, true}, L::kblHot},     // released
      {{A::kfaClose, A::kfaClose, true, false, false}, L::kblInactive},
      {{A::kfaNone, A::kfaNone, false, false, true}, L::kblNormal},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(FrameButtonLook(A::kfaClose, c.mouse), c.look)
        << static_cast<int>(c.mouse.Pressed) << " " << static_cast<int>(c.mouse.Hot);
  }
}

// From the client rects below: Top 22 is 4 + 18, and a tool window's 19 is 4 + 15. So 18 and 15
// act as caption heights and 4 as the border width. The last flag selects the styled button
// layout.
constexpr TPlainFrameMetrics kClassic{18, 15, 4, false};
constexpr TPlainFrameMetrics kStyled{18, 15, 4, true};

TEST(FrameGeometryTest, PlainClientAreaNeverInverts) {
  struct TCase {
    TTeBorderStyle style;
    std::int32_t width, height;
    TRect client;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // A 5 x 5 window cannot hold both borders and the caption, so each side stops at its opposite:
  // Left 4 with Right held at 4, and Top held at the height 5. Sizes of zero or below give an
  // empty rect at the origin, and the largest size leaves Right at kMax - 4 without overflowing.
  const TCase cases[] = {
      {TTeBorderStyle::kbsStandard, 300, 200, {4, 22, 296, 196}},
      {TTeBorderStyle::kbsDialog, 300, 200, {4, 22, 296, 196}},
      {TTeBorderStyle::kbsToolWindow, 300, 200, {4, 19, 296, 196}},
      {TTeBorderStyle::kbsNone, 300, 200, {0, 0, 300, 200}},
      {TTeBorderStyle::kbsBorder, 300, 200, {0, 0, 300, 200}},
      {TTeBorderStyle::kbsStandard, 5, 5, {4, 5, 4, 5}},
      {TTeBorderStyle::kbsStandard, 0, 0, {0, 0, 0, 0}},
      {TTeBorderStyle::kbsStandard, -50, -7, {0, 0, 0, 0}},
      {TTeBorderStyle::kbsStandard, kMax, kMax, {4, 22, kMax - 4, kMax - 4}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PlainClientArea(c.style, c.width, c.height, kClassic), c.client) << c.width << "x" << c.height;
  }
}

TEST(FrameGeometryTest, PlainButtonPlaces) {
  const TRect client{4, 22, 296, 196};
  struct TCase {
    const char* name;
    TTeBorderStyle style;
    TTeBorderIcons icons;
    S state;
    TPlainFrameMetrics metrics;
    std::vector<std::pair<I, TRect>> places;  // every other icon: empty
  };
  // Classic buttons are 15 x 13 at y 7, with close ending at 294, 2 px inside the client. Maximize
  // and minimize, and rollup and tray, touch edge to edge, with 2 px gaps between the pairs and
  // before help. Styled buttons are 13 x 13 at y 6 with 2 px gaps, and only close, maximize and
  // minimize are placed. In a minimized form, minimize takes maximize's slot.
  const TCase cases[] = {
      {"classic_all", TTeBorderStyle::kbsStandard, kAllIcons, S::kwsNormal, kClassic,
       {{I::kbiSystemMenu, {4, 5, 21, 22}},
        {I::kbiClose, {279, 7, 294, 20}},
        {I::kbiMaximize, {262, 7, 277, 20}},
        {I::kbiMinimize, {247, 7, 262, 20}},
        {I::kbiRollup, {230, 7, 245, 20}},
        {I::kbiTray, {215, 7, 230, 20}},
        {I::kbiHelp, {198, 7, 213, 20}}}},
      {"styled_all", TTeBorderStyle::kbsStandard, kAllIcons, S::kwsNormal, kStyled,
       {{I::kbiSystemMenu, {4, 5, 21, 22}},
        {I::kbiClose, {281, 6, 294, 19}},
        {I::kbiMaximize, {266, 6, 279, 19}},
        {I::kbiMinimize, {251, 6, 264, 19}}}},
      {"styled_launcher", TTeBorderStyle::kbsDialog, kLauncherIcons, S::kwsNormal, kStyled,
       {{I::kbiSystemMenu, {4, 5, 21, 22}}, {I::kbiClose, {281, 6, 294, 19}}, {I::kbiMinimize, {266, 6, 279, 19}}}},
      {"classic_minimized", TTeBorderStyle::kbsStandard, kAllIcons, S::kwsMinimized, kClassic,
       {{I::kbiSystemMenu, {4, 5, 21, 22}}, {I::kbiClose, {279, 7, 294, 20}}, {I::kbiMinimize, {262, 7, 277, 20}}}},
      {"classic_tool", TTeBorderStyle::kbsToolWindow, kAllIcons, S::kwsNormal, kClassic,
       {{I::kbiSystemMenu, {4, 5, 21, 22}}, {I::kbiClose, {279, 7, 294, 20}}}},
      {"styled_tool", TTeBorderStyle::kbsToolWindow, kAllIcons, S::kwsNormal, kStyled,
       {{I::kbiSystemMenu, {4, 5, 21, 22}}, {I::kbiClose, {283, 6, 296, 19}}}},
      {"no_caption", TTeBorderStyle::kbsNone, kAllIcons, S::kwsNormal, kClassic, {}},
  };
  for (const TCase& c : cases) {
    // With no caption, the whole 300 x 200 window is passed in, and every icon must still come
    // back empty.
    const TRect area = c.style == TTeBorderStyle::kbsNone ? TRect{0, 0, 300, 200} : client;
    const TPlainButtonPlaces places = PlainButtonPlaces(c.style, c.icons, c.state, area, c.metrics);
    // Walks every icon up to kbiCustom, so any icon not listed in the case must get an empty rect.
    for (int i = 0; i <= static_cast<int>(I::kbiCustom); ++i) {
      const auto icon = static_cast<I>(i);
      TRect expected{};
      for (const auto& [placed, rect] : c.places) {
        if (placed == icon) expected = rect;
      }
      EXPECT_EQ(places[icon], expected) << c.name << " icon " << i;
    }
  }
}

TEST(FrameGeometryTest, PlainHitGrid) {
  const TRect client{4, 22, 296, 196};
  const TPlainButtonPlaces buttons =
      PlainButtonPlaces(TTeBorderStyle::kbsStandard, kLauncherIcons, S::kwsNormal, client, kClassic);
  struct TCase {
    TPoint p;
    S state;
    A area;
  };
  // Buttons come from the launcher icons in the classic layout. A point at x 300 is outside and
  // counts as client, while points before the origin count as the top-left corner. The corner
  // zones reach past the 4 px border, since (5, 2) and (2, 195) are corners. A maximized top band
  // is caption, a rolled-up left edge is client, and a minimized form keeps its close button. x
  // 225, past the last button, is caption.
  const TCase cases[] = {
      {{150, 100}, S::kwsNormal, A::kfaClient},      {{150, 10}, S::kwsNormal, A::kfaCaption},
      {{150, 2}, S::kwsNormal, A::kfaTop},           {{5, 2}, S::kwsNormal, A::kfaTopLeft},
      {{2, 100}, S::kwsNormal, A::kfaLeft},          {{2, 195}, S::kwsNormal, A::kfaBottomLeft},
      {{298, 100}, S::kwsNormal, A::kfaRight},       {{298, 10}, S::kwsNormal, A::kfaTopRight},
      {{150, 197}, S::kwsNormal, A::kfaBottom},      {{290, 198}, S::kwsNormal, A::kfaBottomRight},
      {{285, 10}, S::kwsNormal, A::kfaClose},        {{10, 10}, S::kwsNormal, A::kfaSysMenu},
      {{265, 10}, S::kwsNormal, A::kfaMinimize},     {{250, 10}, S::kwsNormal, A::kfaRollup},
      {{235, 10}, S::kwsNormal, A::kfaTray},         {{300, 10}, S::kwsNormal, A::kfaClient},
      {{225, 10}, S::kwsNormal, A::kfaCaption},
      {{150, 2}, S::kwsMaximized, A::kfaCaption},    {{2, 100}, S::kwsRollup, A::kfaClient},
      {{285, 10}, S::kwsMinimized, A::kfaClose},     {{-5, -5}, S::kwsNormal, A::kfaTopLeft},
  };
  for (const TCase& c : cases) {
    // The 18 passed here matches kClassic's caption height.
    EXPECT_EQ(PlainHitTest(c.p, 300, 200, client, 18, buttons, c.state), c.area)
        << c.p.X << "," << c.p.Y << " state " << static_cast<int>(c.state);
  }
}

TEST(FrameGeometryTest, MarginsShrinkWithoutInverting) {
  // Margins are the client's distances to each window side: 4, 22, 300 - 296 and 200 - 196. A
  // client larger than the window gives zero margins, not negative ones.
  const TFrameMargins margins = MarginsOfClient({4, 22, 296, 196}, 300, 200);
  EXPECT_EQ(margins, (TFrameMargins{4, 22, 4, 4}));
  EXPECT_EQ(MarginsOfClient({0, 0, 500, 500}, 300, 200), (TFrameMargins{0, 0, 0, 0}));
  struct TCase {
    TRect window;
    TRect shrunk;
  };
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // {10, 20, 310, 220} shrinks by 4, 22, 4, 4 to {14, 42, 306, 216}. Rects that are too small or
  // inverted collapse, with Right and Bottom held at Left and Top. Near the top of the 32-bit
  // range, Left and Top saturate at kMax instead of wrapping.
  const TCase cases[] = {
      {{10, 20, 310, 220}, {14, 42, 306, 216}},
      {{0, 0, 5, 5}, {4, 5, 4, 5}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{10, 10, 0, 0}, {10, 10, 10, 10}},
      {{kMin, kMin, kMax, kMax}, {kMin + 4, kMin + 22, kMax - 4, kMax - 4}},
      {{kMax - 2, kMax - 2, kMax, kMax}, {kMax, kMax, kMax, kMax}},
  };
  for (const TCase& c : cases) {
    const TRect r = ShrinkByMargins(c.window, margins);
    EXPECT_EQ(r, c.shrunk);
    // Whatever the input, the result is never inverted.
    EXPECT_LE(r.Left, r.Right);
    EXPECT_LE(r.Top, r.Bottom);
  }
}

TEST(FrameGeometryTest, BuiltInSystemMenu) {
  struct TCase {
    TTeBorderIcons icons;
    S state;
    std::vector<std::string> captions;
  };
  // Minimized and tray menus hold only Restore and Close. Otherwise items follow the icons, with
  // Restore only outside the normal state and the item for the current state left out: no Maximize
  // while maximized, no Rollup while rolled up. Help never gets an item, a lone Close has no
  // separator, and no icons give an empty menu.
  const TCase cases[] = {
      {kLauncherIcons, S::kwsNormal, {"Mi&nimize", "Ro&llup", "Minimize to &Tray", "-", "&Close"}},
      {kLauncherIcons, S::kwsTray, {"&Restore", "-", "&Close"}},
      {kAllIcons, S::kwsMaximized, {"&Restore", "Mi&nimize", "Ro&llup", "Minimize to &Tray", "-", "&Close"}},
      {kAllIcons, S::kwsRollup, {"&Restore", "Mi&nimize", "Ma&ximize", "Minimize to &Tray", "-", "&Close"}},
      {kAllIcons, S::kwsMinimized, {"&Restore", "-", "&Close"}},
      {{I::kbiClose}, S::kwsNormal, {"&Close"}},
      {{}, S::kwsNormal, {}},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> captions;
    for (const TSystemMenuItem& item : BuiltInSystemMenuItems(c.icons, c.state)) {
      captions.emplace_back(item.Caption);
      // Close always carries Alt+F4. Separators carry no action, every other item does, and
      // mapping its caption back yields that same action.
      if (item.Caption == "&Close") EXPECT_EQ(item.ShortCut, "Alt+F4");
      EXPECT_EQ(item.Action.has_value(), item.Caption != "-");
      if (item.Action) EXPECT_EQ(SystemMenuActionOfCaption(item.Caption), item.Action);
    }
    EXPECT_EQ(captions, c.captions) << c.icons.Bits() << " " << static_cast<int>(c.state);
  }
  // Expected image indexes for the launcher's menu items, matched by caption.
  const std::pair<std::string_view, int> images[] = {{"&Close", 0}, {"Mi&nimize", 1}, {"Ro&llup", 4},
                                                     {"Minimize to &Tray", 5}};
  for (const TSystemMenuItem& item : BuiltInSystemMenuItems(kLauncherIcons, S::kwsNormal)) {
    for (auto [caption, image] : images) {
      if (item.Caption == caption) EXPECT_EQ(item.ImageIndex, image) << caption;
    }
  }
  // The lookup also accepts UTF-16 captions. It matches the whole caption with its ampersand, so a
  // trailing character or a missing ampersand finds nothing.
  EXPECT_EQ(SystemMenuActionOfCaption(std::u16string_view(u"Ma&ximize")), TSystemMenuAction::smaMaximize);
  EXPECT_EQ(SystemMenuActionOfCaption(std::u16string_view(u"&Close\u00e9")), std::nullopt);
  EXPECT_EQ(SystemMenuActionOfCaption(std::string_view("Close")), std::nullopt);
}

}  // namespace
}  // namespace kestrune
