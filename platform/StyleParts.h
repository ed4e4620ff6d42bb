#pragma once
// Parts of the platform's visual style drawn through the late-bound binding:
// one class's style data, opened for a window and closed when it goes. Every
// call answers false (or none) when no style is in force or the entry point
// is missing, so callers fall back to their classic drawing.
#include <windows.h>

#include <string>

#include "framework/core/Geometry.h"

namespace kestrune {

class TStyleParts {
public:
  // Opens the class list (e.g. L"Window") for the window; nothing is open
  // when the platform's visual style is not in force.
  TStyleParts(HWND window, const wchar_t* classList);
  ~TStyleParts();
  TStyleParts(const TStyleParts&) = delete;
  TStyleParts& operator=(const TStyleParts&) = delete;

  explicit operator bool() const { return data_ != nullptr; }

  bool DrawBackground(HDC dc, int part, int state, const TRect& rect) const;
  // The part's background shape at rect; the caller owns the region. None
  // when the style gives no shape.
  HRGN BackgroundRegion(HDC dc, int part, int state, const TRect& rect) const;
  bool DrawText(HDC dc, int part, int state, const std::u16string& text, DWORD format, const TRect& rect) const;
  // The part's true size (drawn unstretched); none without a style.
  bool TrueSize(int part, int state, TSize& size) const;
  // The style's system colour (COLOR_* index), else the platform's.
  COLORREF SysColor(int index) const;

private:
  void* data_ = nullptr;
};

}  // namespace kestrune
