#pragma once
// The themed message box's arithmetic: which buttons a box kind shows (with
// their results and captions), which one is the default, which answers
// Escape and the close box, and where text, icon and buttons go.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Geometry.h"

namespace kestrune {

// The platform's message-box flags and results, as numbers.
inline constexpr std::uint32_t kMbTypeMask = 0x0000000F;
inline constexpr std::uint32_t kMbIconMask = 0x000000F0;
inline constexpr std::uint32_t kMbDefaultMask = 0x00000F00;

struct TMessageBoxButton {
  int Result = 0;
  std::u16string Caption;
};

struct TMessageBoxButtons {
  std::vector<TMessageBoxButton> Buttons;
  // Index of the default button (an out-of-range choice falls back to the
  // first).
  int DefaultIndex = 0;
  // What Escape and the close box answer; 0 when the box has no way out but
  // its buttons.
  int CancelResult = 0;
};

// The buttons of the kind in flags' low four bits; an unknown kind shows OK.
TMessageBoxButtons MessageBoxButtons(std::uint32_t flags);

struct TMessageBoxMetrics {
  TSize Text;            // the message measured, wrapped at MaxTextWidth
  bool Icon = false;     // an icon leads the text
  int ButtonCount = 1;
};

struct TMessageBoxGeometry {
  TSize Client;
  TRect Icon;   // empty without one
  TRect Text;
  std::vector<TRect> Buttons;
};

inline constexpr int kMessageMargin = 12;
inline constexpr int kMessageIconSize = 32;
inline constexpr int kMessageButtonWidth = 75;
inline constexpr int kMessageButtonHeight = 23;
inline constexpr int kMessageButtonGap = 6;
inline constexpr int kMessageMaxTextWidth = 400;

// Text beside the icon, buttons centred in a row below; the client is as
// wide as the wider of the two and never narrower than one button.
TMessageBoxGeometry MessageBoxGeometry(const TMessageBoxMetrics& metrics);

}  // namespace kestrune
