/*
 * Wraps one opened visual-style handle for a window. The constructor opens the handle only when
 * the process binding reports a style active. Each drawing or query call looks its entry point up
 * in the binding again, so it sees the table as it stands at that moment. When the handle or entry
 * point is missing, a call falls back to false, null or the classic colour, and the destructor
 * closes the handle only when one was opened.
 */
#include "platform/StyleParts.h"

#include <uxtheme.h>

#include "platform/PlatformBinding.h"

namespace kestrune {

namespace {

template <typename F>
F* Entry(TStylesEntry entry) {
  // The process's single binding, created on the first call here if it was not made yet.
  return PlatformBinding().StylesEntry<F>(entry);
}

RECT ToRECT(const TRect& r) { return RECT{r.Left, r.Top, r.Right, r.Bottom}; }

}  // namespace

TStyleParts::TStyleParts(HWND window, const wchar_t* classList) {
  // With no active style, data_ stays null and every method below takes its fallback.
  if (!PlatformBinding().StylesActive()) return;
  auto* open = Entry<HTHEME WINAPI(HWND, LPCWSTR)>(TStylesEntry::OpenThemeData);
  if (open) data_ = open(window, classList);
}

TStyleParts::~TStyleParts() {
  if (!data_) return;
  // The handle is closed only if it was opened, and only while the close entry point is still
  // bound.
  if (auto* close = Entry<HRESULT WINAPI(HTHEME)>(TStylesEntry::CloseThemeData)) close(static_cast<HTHEME>(data_));
}

bool TStyleParts::DrawBackground(HDC dc, int part, int state, const TRect& rect) const {
  auto* draw = Entry<HRESULT WINAPI(HTHEME, HDC, int, int, const RECT*, const RECT*)>(
      TStylesEntry::DrawThemeBackground);
  // An empty rectangle is refused before the call, so nothing is drawn and the answer is false.
  if (!data_ || !draw || rect.IsEmpty()) return false;
  const RECT r = ToRECT(rect);
  return SUCCEEDED(draw(static_cast<HTHEME>(data_), dc, part, state, &r, nullptr));
}

HRGN TStyleParts::BackgroundRegion(HDC dc, int part, int state, const TRect& rect) const {
  auto* region = Entry<HRESULT WINAPI(HTHEME, HDC, int, int, const RECT*, HRGN*)>(
      TStylesEntry::GetThemeBackgroundRegion);
  if (!data_ || !region || rect.IsEmpty()) return nullptr;
  const RECT r = ToRECT(rect);
  HRGN result = nullptr;
  // On failure no region is returned, so the caller has nothing to delete.
  if (FAILED(region(static_cast<HTHEME>(data_), dc, part, state, &r, &result))) return nullptr;
  return result;
}

bool TStyleParts::DrawText(HDC dc, int part, int state, const std::u16string& text, DWORD format,
                           const TRect& rect) const {
  auto* draw = Entry<HRESULT WINAPI(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*)>(
      TStylesEntry::DrawThemeText);
  if (!data_ || !draw) return false;
  const RECT r = ToRECT(rect);
  // The length passed is the count of UTF-16 units; unlike the background calls, an empty
  // rectangle is not refused here.
  return SUCCEEDED(draw(static_cast<HTHEME>(data_), dc, part, state, reinterpret_cast<LPCWSTR>(text.c_str()),
                        static_cast<int>(text.size()), format, 0, &r));
}

bool TStyleParts::TrueSize(int part, int state, TSize& size) const {
  auto* partSize = Entry<HRESULT WINAPI(HTHEME, HDC, int, int, const RECT*, THEMESIZE, SIZE*)>(
      TStylesEntry::GetThemePartSize);
  if (!data_ || !partSize) return false;
  SIZE result{};
  // No device context and no bounding rectangle are passed, and TS_TRUE asks for the part's
  // unstretched size; on failure, size is left as it was.
  if (FAILED(partSize(static_cast<HTHEME>(data_), nullptr, part, state, nullptr, TS_TRUE, &result))) return false;
  size = {result.cx, result.cy};
  return true;
}

COLORREF TStyleParts::SysColor(int index) const {
  auto* color = Entry<COLORREF WINAPI(HTHEME, int)>(TStylesEntry::GetThemeSysColor);
  // Without a style, the platform's classic colour for the same COLOR_* index is returned, so
  // callers always get a colour.
  if (data_ && color) return color(static_cast<HTHEME>(data_), index);
  return ::GetSysColor(index);
}

}  // namespace kestrune
