#pragma once
// The optional platform services, bound at run time: the visual-styles
// library, layered windows, desktop composition, multi-monitor queries,
// transparent blitting and scroll-bar information. Each service has a flag
// and entry points that are present or absent; a flag says that a module was
// loaded, not that every entry point was found, so each entry point is
// checked before it is called.
//
// The visual-styles module is reference-counted: LoadStyles and FreeStyles
// take a lock so that the count and the entry-point table stay consistent
// from any thread. Everything else runs on the user-interface thread.
#include <windows.h>
#include <uxtheme.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>

#include "framework/core/Geometry.h"
#include "platform/ModuleLoader.h"
#include "platform/PlatformVersion.h"

namespace kestrune {

// The visual-styles entry points, in the order they are bound.
enum class TStylesEntry {
  OpenThemeData, CloseThemeData, DrawThemeBackground, DrawThemeText, GetThemeBackgroundContentRect,
  GetThemePartSize, GetThemeTextExtent, GetThemeTextMetrics, GetThemeBackgroundRegion, HitTestThemeBackground,
  DrawThemeEdge, DrawThemeIcon, IsThemePartDefined, IsThemeBackgroundPartiallyTransparent, GetThemeColor,
  GetThemeMetric, GetThemeString, GetThemeBool, GetThemeInt, GetThemeEnumValue, GetThemePosition, GetThemeFont,
  GetThemeRect, GetThemeMargins, GetThemeIntList, GetThemePropertyOrigin, SetWindowTheme, GetThemeFilename,
  GetThemeSysColor, GetThemeSysColorBrush, GetThemeSysBool, GetThemeSysSize, GetThemeSysFont, GetThemeSysString,
  GetThemeSysInt, IsThemeActive, IsAppThemed, GetWindowTheme, EnableThemeDialogTexture,
  IsThemeDialogTextureEnabled, GetThemeAppProperties, SetThemeAppProperties, GetCurrentThemeName,
  GetThemeDocumentationProperty, DrawThemeParentBackground, EnableTheming,
};
inline constexpr std::size_t kStylesEntryCount = static_cast<std::size_t>(TStylesEntry::EnableTheming) + 1;

// The platform's exported name of a visual-styles entry point.
const char* StylesEntryName(TStylesEntry entry);

// The platform facts the binding starts from.
struct TPlatformFacts {
  bool IsNT = false;        // platform id 2
  bool IsVersion4 = false;  // major version 4
};
TPlatformFacts PlatformFactsOf(const std::optional<TPlatformVersion>& version);

class TPlatformBinding {
public:
  // Binds every service in the fixed start-up order. The loader must outlive
  // the binding.
  TPlatformBinding(TModuleLoader& loader, TPlatformFacts facts);
  // Releases what the binding loaded itself; the modules merely looked up
  // are left alone.
  ~TPlatformBinding();
  TPlatformBinding(const TPlatformBinding&) = delete;
  TPlatformBinding& operator=(const TPlatformBinding&) = delete;

  // ---- visual styles
  // Counts one more user; binds the module and its entry points when not
  // bound yet and recomputes StylesActive. True when the module is loaded.
  bool LoadStyles();
  // Counts one user less (never below 0); at 0 frees the module, clears its
  // entry points and StylesActive.
  void FreeStyles();
  int StylesReferences() const;
  // Asks the module again whether a visual style is active for the
  // application (on the platform's theme-changed notice).
  void RefreshStylesActive();
  bool StylesActive() const { return stylesActive_; }
  bool StylesLoaded() const;
  // The entry point with its platform signature, or null when absent.
  template <typename F>
  F* StylesEntry(TStylesEntry entry) const {
    return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(stylesEntries_[static_cast<std::size_t>(entry)]));
  }

  // ---- layered windows
  bool LayeredAvailable() const { return setLayeredAttributes_ != nullptr; }
  // False when the platform lacks the call or it failed.
  bool SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) const;
  bool UpdateLayeredWindow(HWND window, HDC screen, POINT* position, SIZE* size, HDC source, POINT* sourcePosition,
                           COLORREF key, BLENDFUNCTION* blend, DWORD flags) const;

  // ---- transparent blit
  bool TransparentBltAvailable() const { return transparentBltModule_ != nullptr; }
  bool TransparentBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                      int sourceWidth, int sourceHeight, UINT key) const;

  // ---- composition
  bool CompositionAvailable() const { return compositionModule_ != nullptr; }
  // False when the platform lacks composition or it is off.
  bool CompositionEnabled() const;
  bool SetWindowAttribute(HWND window, DWORD attribute, const void* value, DWORD size) const;

  // ---- monitors
  // More than one monitor (a count other than 0 and 1) and the rectangle,
  // point and information queries present.
  bool MultiMonitorUsable() const;
  // The monitor nearest to the point or window: its work area or its full
  // area; the desktop's when there is one monitor or a query fails.
  TRect MonitorRectAtPoint(TPoint point, bool workArea) const;
  TRect MonitorRectOfWindow(HWND window, bool workArea) const;

  // ---- scroll bars
  // The platform's answer; without the call, the bar is marked invisible in
  // info and the answer is false.
  bool ScrollBarInfo(HWND window, LONG bar, SCROLLBARINFO& info) const;

  bool IsNT() const { return facts_.IsNT; }
  bool IsVersion4() const { return facts_.IsVersion4; }

private:
  void BindLayered();
  void BindStyles();
  void UnbindStyles();
  bool QueryStylesActive() const;
  void BindMonitors();
  void BindTransparentBlt();
  void BindComposition();
  template <typename F>
  F* Entry(HMODULE module, const char* name) const;
  std::optional<TRect> MonitorRect(HMONITOR monitor, bool workArea) const;

  TModuleLoader& loader_;
  TPlatformFacts facts_;

  HMODULE layeredModule_ = nullptr;
  decltype(&::SetLayeredWindowAttributes) setLayeredAttributes_ = nullptr;
  decltype(&::UpdateLayeredWindow) updateLayered_ = nullptr;

  mutable std::mutex stylesLock_;
  int stylesReferences_ = 0;
  HMODULE stylesModule_ = nullptr;
  std::array<FARPROC, kStylesEntryCount> stylesEntries_{};
  std::atomic<bool> stylesActive_ = false;

  decltype(&::MonitorFromRect) monitorFromRect_ = nullptr;
  decltype(&::MonitorFromPoint) monitorFromPoint_ = nullptr;
  decltype(&::MonitorFromWindow) monitorFromWindow_ = nullptr;
  decltype(&::GetMonitorInfoA) getMonitorInfo_ = nullptr;

  HMODULE transparentBltModule_ = nullptr;
  decltype(&::TransparentBlt) transparentBlt_ = nullptr;

  decltype(&::GetScrollBarInfo) getScrollBarInfo_ = nullptr;

  HMODULE compositionModule_ = nullptr;
  using TIsCompositionEnabled = HRESULT WINAPI(BOOL*);
  using TSetWindowAttribute = HRESULT WINAPI(HWND, DWORD, LPCVOID, DWORD);
  TIsCompositionEnabled* isCompositionEnabled_ = nullptr;
  TSetWindowAttribute* setWindowAttribute_ = nullptr;
};

// The process's binding over the platform's own loader, made on first use.
TPlatformBinding& PlatformBinding();

// The desktop's area when one monitor or no query answers: its work area
// when asked for and known, else (0, 0, screen width, screen height).
TRect DesktopRect(bool workArea);

}  // namespace kestrune
