#pragma once
// Where a visual-styles theme puts a window's client area, caption and
// caption buttons, and what a point of its frame hits. Normal and dialog
// windows take the large frame, tool windows the small one, other kinds none.
#include <cstdint>

#include "engine/ThemeRecords.h"
#include "framework/core/Geometry.h"
#include "themes/msstyles/MsStylesObjects.h"
#include "themes/msstyles/MsStylesValues.h"

namespace kestrune {

enum class TmsuxFrameKind { fkLarge, fkSmall, fkNone };
TmsuxFrameKind FrameKindOf(TteWindowSubclass Kind);

TRect MsFrameClientRect(TteWindowSubclass Kind, const TRect& Window, const TmsuxFrameMetrics& Metrics);
// CaptionMargins: those of "Window.Caption" (zero when it sets none).
TRect MsFrameCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info, const TmsuxFrameMetrics& Metrics,
                         const TmsuxMargins& CaptionMargins);
// kNoRect for a button not shown and for those the theme gives no place.
TRect MsFrameButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                        const TmsuxFrameMetrics& Metrics);
// Base is what the plain frame answers for (X, Y); on the caption band of a
// framed window a top-border or empty answer becomes the caption.
TteHitCode MsFrameHitTest(TteWindowSubclass Kind, const TteWindowInfo& Info, const TmsuxFrameMetrics& Metrics,
                          std::int32_t X, std::int32_t Y, TteHitCode Base);
// The width the caption text may take on a large frame: the window less both
// borders and a caption height for each kind of button shown; Caption is cut
// to it (its right edge becomes that width) when narrower.
TRect MsFrameCaptionTextRect(TteWindowSubclass Kind, const TteWindowInfo& Info, const TmsuxFrameMetrics& Metrics,
                             TRect Caption);

}  // namespace kestrune
