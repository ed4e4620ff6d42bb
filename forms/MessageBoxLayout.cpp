/*
 * Turns message-box flags into buttons, and the box's measurements into rectangles.
 * MessageBoxButtons reads the box kind from the low four bits and the default choice from bits 8
 * to 11. MessageBoxGeometry takes the measured text, the icon flag and the button count. It stacks
 * the icon-and-text body above a centred row of buttons, inside fixed margins.
 */
#include "forms/MessageBoxLayout.h"

#include <algorithm>

namespace kestrune {

namespace {

// The platform's result numbers.
constexpr int kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7, kTryAgain = 10,
              kContinue = 11;

// Only the results listed in MessageBoxButtons reach this switch, so the default branch serves
// kContinue alone.
TMessageBoxButton Button(int result) {
  switch (result) {
    case kOk: return {kOk, u"OK"};
    case kCancel: return {kCancel, u"Cancel"};
    case kAbort: return {kAbort, u"&Abort"};
    case kRetry: return {kRetry, u"&Retry"};
    case kIgnore: return {kIgnore, u"&Ignore"};
    case kYes: return {kYes, u"&Yes"};
    case kNo: return {kNo, u"&No"};
    case kTryAgain: return {kTryAgain, u"&Try Again"};
    default: return {kContinue, u"&Continue"};
  }
}

}  // namespace

TMessageBoxButtons MessageBoxButtons(std::uint32_t flags) {
  std::vector<int> results;
  switch (flags & kMbTypeMask) {
    case 1: results = {kOk, kCancel}; break;
    case 2: results = {kAbort, kRetry, kIgnore}; break;
    case 3: results = {kYes, kNo, kCancel}; break;
    case 4: results = {kYes, kNo}; break;
    case 5: results = {kRetry, kCancel}; break;
    case 6: results = {kCancel, kTryAgain, kContinue}; break;
    default: results = {kOk}; break;
  }
  TMessageBoxButtons box;
  for (int result : results) box.Buttons.push_back(Button(result));
  // Example: flags 0x103 give Yes, No, Cancel with chosen 1, so No is the default; flags 0x304
  // give two buttons with chosen 3, which is out of range and falls back to 0.
  const int chosen = static_cast<int>((flags & kMbDefaultMask) >> 8);
  box.DefaultIndex = chosen < static_cast<int>(results.size()) ? chosen : 0;
  // A box with a Cancel button answers Escape with it; a lone OK is its own
  // way out; the others must be answered.
  if (std::find(results.begin(), results.end(), kCancel) != results.end()) {
    box.CancelResult = kCancel;
  } else if (results.size() == 1) {
    box.CancelResult = kOk;
  }
  return box;
}

TMessageBoxGeometry MessageBoxGeometry(const TMessageBoxMetrics& metrics) {
  TMessageBoxGeometry g;
  // A count of zero or less still lays out one button, so the client is never narrower than one
  // button plus margins.
  const int count = std::max(metrics.ButtonCount, 1);
  const int textWidth = std::clamp(metrics.Text.Cx, 0, kMessageMaxTextWidth);
  const int textHeight = std::clamp(metrics.Text.Cy, 0, 4096);
  const int iconSpace = metrics.Icon ? kMessageIconSize + kMessageMargin : 0;
  const int bodyHeight = std::max(textHeight, metrics.Icon ? kMessageIconSize : 0);
  const int rowWidth = count * kMessageButtonWidth + (count - 1) * kMessageButtonGap;
  // Example: text 200x20 with an icon and 2 buttons gives iconSpace 44 and rowWidth 156. Width is
  // then max(244, 156) + 24 = 268.
  const int width = std::max(iconSpace + textWidth, rowWidth) + 2 * kMessageMargin;
  if (metrics.Icon) {
    g.Icon = Rect(kMessageMargin, kMessageMargin, kMessageMargin + kMessageIconSize,
                  kMessageMargin + kMessageIconSize);
  }
  // Text shorter than the icon is centred on it: a height of 20 beside a 32 icon starts at 12 + 6
  // = 18.
  const int textTop = kMessageMargin + (bodyHeight - textHeight) / 2;
  g.Text = Rect(kMessageMargin + iconSpace, textTop, kMessageMargin + iconSpace + textWidth, textTop + textHeight);
  const int buttonTop = kMessageMargin + bodyHeight + kMessageMargin;
  // In the same example the row starts at (268 - 156) / 2 = 56, so buttons sit at 56..131 and
  // 137..212, and the client height is 56 + 23 + 12 = 91.
  int left = (width - rowWidth) / 2;
  for (int i = 0; i < count; ++i) {
    g.Buttons.push_back(Rect(left, buttonTop, left + kMessageButtonWidth, buttonTop + kMessageButtonHeight));
    left += kMessageButtonWidth + kMessageButtonGap;
  }
  g.Client = {width, buttonTop + kMessageButtonHeight + kMessageMargin};
  return g;
}

}  // namespace kestrune
