/*
 * Binds the optional platform services at run time through the TModuleLoader given to the
 * constructor. The constructor runs each Bind step in a fixed order, and later steps read what
 * earlier ones found. Modules taken with Load are freed by the destructor and modules only found
 * with Find are not. The visual-styles module is freed only when its reference count drops to
 * zero, and the destructor drops every reference that remains. Each public call checks its entry
 * point and answers false, none or a fallback when the entry point is missing.
 */
#include "platform/PlatformBinding.h"

namespace kestrune {

namespace {

// The names must be in the same order as TStylesEntry, because BindStyles and StylesEntryName
// index this array by the enum's value.
constexpr std::array<const char*, kStylesEntryCount> kStylesEntryNames{
    "OpenThemeData", "CloseThemeData", "DrawThemeBackground", "DrawThemeText", "GetThemeBackgroundContentRect",
    "GetThemePartSize", "GetThemeTextExtent", "GetThemeTextMetrics", "GetThemeBackgroundRegion",
    "HitTestThemeBackground", "DrawThemeEdge", "DrawThemeIcon", "IsThemePartDefined",
    "IsThemeBackgroundPartiallyTransparent", "GetThemeColor", "GetThemeMetric", "GetThemeString", "GetThemeBool",
    "GetThemeInt", "GetThemeEnumValue", "GetThemePosition", "GetThemeFont", "GetThemeRect", "GetThemeMargins",
    "GetThemeIntList", "GetThemePropertyOrigin", "SetWindowTheme", "GetThemeFilename", "GetThemeSysColor",
    "GetThemeSysColorBrush", "GetThemeSysBool", "GetThemeSysSize", "GetThemeSysFont", "GetThemeSysString",
    "GetThemeSysInt", "IsThemeActive", "IsAppThemed", "GetWindowTheme", "EnableThemeDialogTexture",
    "IsThemeDialogTextureEnabled", "GetThemeAppProperties", "SetThemeAppProperties", "GetCurrentThemeName",
    "GetThemeDocumentationProperty", "DrawThemeParentBackground", "EnableTheming"};

constexpr char kUser32[] = "user32.dll";

// The platform marks a bar it has no information about as invisible.
constexpr DWORD kStateInvisible = 0x8000;

TRect RectOf(const RECT& r) { return TRect{r.left, r.top, r.right, r.bottom}; }

}  // namespace

const char* StylesEntryName(TStylesEntry entry) { return kStylesEntryNames[static_cast<std::size_t>(entry)]; }

TPlatformFacts PlatformFactsOf(const std::optional<TPlatformVersion>& version) {
  // Without a version both facts are false, so the platform is treated as neither NT nor version
  // 4.
  if (!version) return {};
  return TPlatformFacts{version->PlatformId == 2, version->MajorVersion == 4};
}

TPlatformBinding::TPlatformBinding(TModuleLoader& loader, TPlatformFacts facts) : loader_(loader), facts_(facts) {
  BindLayered();
  LoadStyles();  // this reference stays until the binding ends
  BindMonitors();
  // LayeredAvailable and StylesLoaded read what BindLayered and LoadStyles found, so those must
  // run first. For example, a non-NT platform that is not version 4 and has neither service gets
  // no msimg32, and version 4 never gets it.
  if (!facts_.IsVersion4 && (facts_.IsNT || LayeredAvailable() || StylesLoaded())) BindTransparentBlt();
  // This module is found rather than loaded, so no reference is taken and the destructor only
  // clears the pointer.
  getScrollBarInfo_ = Entry<std::remove_pointer_t<decltype(getScrollBarInfo_)>>(loader_.Find(kUser32),
                                                                                "GetScrollBarInfo");
  BindComposition();
}

TPlatformBinding::~TPlatformBinding() {
  // The monitor entry points came from a found module, so they are cleared without a free.
  monitorFromRect_ = nullptr;
  monitorFromPoint_ = nullptr;
  monitorFromWindow_ = nullptr;
  getMonitorInfo_ = nullptr;
  if (transparentBltModule_) loader_.Free(transparentBltModule_);
  transparentBlt_ = nullptr;
  getScrollBarInfo_ = nullptr;
  if (compositionModule_) loader_.Free(compositionModule_);
  if (layeredModule_) loader_.Free(layeredModule_);
  while (StylesReferences() > 0) FreeStyles();
}

template <typename F>
F* TPlatformBinding::Entry(HMODULE module, const char* name) const {
  // A missing module gives no entry point without asking the loader; the cast goes through a plain
  // function-pointer type to turn FARPROC into F*.
  if (!module) return nullptr;
  return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(loader_.Entry(module, name)));
}

// ---- layered windows

void TPlatformBinding::BindLayered() {
  // This module is loaded rather than found, so it holds a reference that the destructor frees.
  layeredModule_ = loader_.Load(kUser32);
  setLayeredAttributes_ =
      Entry<std::remove_pointer_t<decltype(setLayeredAttributes_)>>(layeredModule_, "SetLayeredWindowAttributes");
  updateLayered_ = Entry<std::remove_pointer_t<decltype(updateLayered_)>>(layeredModule_, "UpdateLayeredWindow");
}

bool TPlatformBinding::SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) const {
  return setLayeredAttributes_ && setLayeredAttributes_(window, key, alpha, flags);
}

bool TPlatformBinding::UpdateLayeredWindow(HWND window, HDC screen, POINT* position, SIZE* size, HDC source,
                                           POINT* sourcePosition, COLORREF key, BLENDFUNCTION* blend,
                                           DWORD flags) const {
  return updateLayered_ && updateLayered_(window, screen, position, size, source, sourcePosition, key, blend, flags);
}

// ---- visual styles

bool TPlatformBinding::LoadStyles() {
  std::lock_guard lock(stylesLock_);
  // The count rises even when the load fails, so each LoadStyles still needs its FreeStyles; a
  // failed load is tried again on the next call because the module is still null.
  ++stylesReferences_;
  if (!stylesModule_) BindStyles();
  // The flag is recomputed under the lock on every load, so a second user also refreshes it.
  stylesActive_ = QueryStylesActive();
  return stylesModule_ != nullptr;
}

void TPlatformBinding::FreeStyles() {
  std::lock_guard lock(stylesLock_);
  if (stylesReferences_ == 0) return;
  // Only the last release unbinds; a release after a failed load just lowers the count.
  if (--stylesReferences_ == 0 && stylesModule_) UnbindStyles();
}

int TPlatformBinding::StylesReferences() const {
  std::lock_guard lock(stylesLock_);
  return stylesReferences_;
}

bool TPlatformBinding::StylesLoaded() const {
  std::lock_guard lock(stylesLock_);
  return stylesModule_ != nullptr;
}

void TPlatformBinding::RefreshStylesActive() {
  std::lock_guard lock(stylesLock_);
  stylesActive_ = QueryStylesActive();
}

void TPlatformBinding::BindStyles() {
  stylesModule_ = loader_.Load("uxtheme.dll");
  if (!stylesModule_) return;
  // Each slot is filled by index from kStylesEntryNames, and a name the module does not export
  // leaves its slot null.
  for (std::size_t i = 0; i < kStylesEntryCount; ++i) stylesEntries_[i] = loader_.Entry(stylesModule_, kStylesEntryNames[i]);
}

void TPlatformBinding::UnbindStyles() {
  loader_.Free(stylesModule_);
  stylesModule_ = nullptr;
  // Clearing the table makes every StylesEntry null, so style calls made after the last release
  // find no entry point and take their fallback.
  stylesEntries_.fill(nullptr);
  stylesActive_ = false;
}

// Called with stylesLock_ held. IsAppThemed and IsThemeActive must both exist and answer true; if
// either entry point is missing, no style counts as active.
bool TPlatformBinding::QueryStylesActive() const {
  auto* isAppThemed = StylesEntry<BOOL WINAPI()>(TStylesEntry::IsAppThemed);
  auto* isThemeActive = StylesEntry<BOOL WINAPI()>(TStylesEntry::IsThemeActive);
  return stylesModule_ && isAppThemed && isThemeActive && isAppThemed() && isThemeActive();
}

// ---- monitors

void TPlatformBinding::BindMonitors() {
  HMODULE user = loader_.Find(kUser32);
  monitorFromRect_ = Entry<std::remove_pointer_t<decltype(monitorFromRect_)>>(user, "MonitorFromRect");
  monitorFromPoint_ = Entry<std::remove_pointer_t<decltype(monitorFromPoint_)>>(user, "MonitorFromPoint");
  monitorFromWindow_ = Entry<std::remove_pointer_t<decltype(monitorFromWindow_)>>(user, "MonitorFromWindow");
  getMonitorInfo_ = Entry<std::remove_pointer_t<decltype(getMonitorInfo_)>>(user, "GetMonitorInfoA");
}

bool TPlatformBinding::MultiMonitorUsable() const {
  // A monitor count of 0 or 1 counts as single-monitor; for example, a count of 2 with all three
  // queries bound gives true.
  int count = ::GetSystemMetrics(SM_CMONITORS);
  return count != 0 && count != 1 && monitorFromRect_ && monitorFromPoint_ && getMonitorInfo_;
}

std::optional<TRect> TPlatformBinding::MonitorRect(HMONITOR monitor, bool workArea) const {
  // cbSize must be set before the call. A null monitor, a missing query or a failed query gives
  // none, which sends callers to DesktopRect.
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!monitor || !getMonitorInfo_ || !getMonitorInfo_(monitor, &info)) return std::nullopt;
  return RectOf(workArea ? info.rcWork : info.rcMonitor);
}

TRect TPlatformBinding::MonitorRectAtPoint(TPoint point, bool workArea) const {
  if (MultiMonitorUsable()) {
    // MONITOR_DEFAULTTONEAREST maps a point that lies off every monitor to the closest monitor.
    if (auto rect = MonitorRect(monitorFromPoint_(POINT{point.X, point.Y}, MONITOR_DEFAULTTONEAREST), workArea))
      return *rect;
  }
  return DesktopRect(workArea);
}

TRect TPlatformBinding::MonitorRectOfWindow(HWND window, bool workArea) const {
  // The multi-monitor check does not cover the window query.
  if (MultiMonitorUsable() && monitorFromWindow_) {
    if (auto rect = MonitorRect(monitorFromWindow_(window, MONITOR_DEFAULTTONEAREST), workArea)) return *rect;
  }
  return DesktopRect(workArea);
}

TRect DesktopRect(bool workArea) {
  RECT area{};
  // The work area is used only when asked for and when the query succeeds; otherwise the result is
  // the full screen, e.g. {0, 0, 1920, 1080}.
  if (workArea && ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) return RectOf(area);
  return TRect{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

// ---- transparent blit

void TPlatformBinding::BindTransparentBlt() {
  // The module is loaded, so its reference is freed in the destructor; TransparentBltAvailable
  // depends on the module, not on the entry point.
  transparentBltModule_ = loader_.Load("msimg32.dll");
  transparentBlt_ = Entry<std::remove_pointer_t<decltype(transparentBlt_)>>(transparentBltModule_, "TransparentBlt");
}

bool TPlatformBinding::TransparentBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                                      int sourceY, int sourceWidth, int sourceHeight, UINT key) const {
  return transparentBlt_ &&
         transparentBlt_(target, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, key);
}

// ---- scroll bars

bool TPlatformBinding::ScrollBarInfo(HWND window, LONG bar, SCROLLBARINFO& info) const {
  // cbSize is set even when the call is missing, so the caller's record always carries its size.
  info.cbSize = sizeof info;
  if (getScrollBarInfo_) return getScrollBarInfo_(window, bar, &info);
  // Only the invisible bit is added; any other state bits the caller left in rgstate[0] stay.
  info.rgstate[0] |= kStateInvisible;
  return false;
}

// ---- composition

void TPlatformBinding::BindComposition() {
  // When the module is absent, both entry points stay null and the composition calls below answer
  // false.
  compositionModule_ = loader_.Load("dwmapi.dll");
  isCompositionEnabled_ = Entry<TIsCompositionEnabled>(compositionModule_, "DwmIsCompositionEnabled");
  setWindowAttribute_ = Entry<TSetWindowAttribute>(compositionModule_, "DwmSetWindowAttribute");
}

bool TPlatformBinding::CompositionEnabled() const {
  BOOL enabled = FALSE;
  // True only when the call exists, succeeds and reports enabled; enabled starts FALSE in case the
  // call does not write it.
  return isCompositionEnabled_ && SUCCEEDED(isCompositionEnabled_(&enabled)) && enabled;
}

bool TPlatformBinding::SetWindowAttribute(HWND window, DWORD attribute, const void* value, DWORD size) const {
  // A failed HRESULT and a missing entry point both give false.
  return setWindowAttribute_ && SUCCEEDED(setWindowAttribute_(window, attribute, value, size));
}

// ---- the process's binding

TPlatformBinding& PlatformBinding() {
  // The loader is constructed first, so as a static it is destroyed after the binding, which still
  // uses loader_ in its destructor.
  static TSystemModuleLoader loader;
  static TPlatformBinding binding(loader, PlatformFactsOf(QueryPlatformVersion()));
  return binding;
}

}  // namespace kestrune
