#pragma once
// Where the flat window frame puts its client area, caption band and caption
// buttons. The frame is three pixels all round; the caption band 20 pixels
// high on normal windows and dialogs, 16 on tool windows.
#include "engine/ThemeRecords.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// Kinds without a flat frame (no border) keep Window unchanged.
TRect FlatWindowClientRect(TteWindowSubclass Kind, const TRect& Window);
TRect FlatWindowCaptionRect(TteWindowSubclass Kind, const TRect& Window);
// 22 pixels wide from 3 below the window's top to the client top; slots 24
// apart from the client's right. Empty for a button not shown and for the
// extra buttons.
TRect FlatWindowButtonRect(TteWindowSubclass Kind, const TRect& Window, TteWindowButtons Shown,
                           TteWindowButton Button);
// What P hits on the flat frame: caption buttons, then the border strips
// and the caption band; nowhere inside the client and for unframed kinds.
TteHitCode FlatHitTestWindow(TteWindowSubclass Kind, const TRect& Window, TteWindowButtons Shown, TPoint P);
// The left offset of the caption text: past the icon on normal windows and
// dialogs, a small margin on tool windows.
std::int32_t FlatCaptionTextIndent(TteWindowSubclass Kind);

}  // namespace kestrune
