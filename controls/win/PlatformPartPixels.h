#pragma once
// The pixels the platform's visual-style parts left on the library's
// bitmaps. Drawing a part costs milliseconds on some platforms, and a control
// repaints the same parts over the same pixels paint after paint. A part is
// a pure function of what it is drawn over: the same part and state, over
// the same pixels of the same device rectangle, under the same clip and the
// same style, leaves the same pixels, so those are copied instead of drawn.
#include <windows.h>

#include <functional>
#include <string>

#include "framework/core/Geometry.h"

namespace kestrune {

// Draws part/state of className over rect on dc through draw, or copies
// what an earlier identical drawing left. Only a device context of a
// library bitmap is remembered; any other is drawn on directly.
bool DrawPartRemembered(HDC dc, const wchar_t* className, int part, int state, const TRect& rect,
                        const std::function<bool()>& draw);

// The same for any drawing over rect that is a pure function of key and the
// pixels under it (key names everything else it depends on: sizes, states,
// colours).
bool DrawRemembered(HDC dc, const std::wstring& key, const TRect& rect, const std::function<bool()>& draw);

// Forgets every remembered drawing.
void ForgetPartPixels();

}  // namespace kestrune
