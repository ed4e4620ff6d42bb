#pragma once
// Thin owners of Win32 handles. Each wraps exactly one handle (plus what the
// matching release call needs), is movable and not copyable, and offers get()
// and release() so that a handle can be handed to the platform or given up.
// Nothing here draws, caches or decides: the wrappers only guarantee that
// every handle taken is given back on every path.
#include <windows.h>
#include <commctrl.h>

#include <utility>

#include "framework/win/CommonControls.h"

namespace kestrune {

// One handle released by a single call. Invalid is the value that means "none"
// (null for most handles, INVALID_HANDLE_VALUE for files).
template <typename H, typename Release>
class TUniqueHandle {
public:
  TUniqueHandle() = default;
  explicit TUniqueHandle(H handle) : handle_(handle) {}
  ~TUniqueHandle() { reset(); }

  TUniqueHandle(TUniqueHandle&& other) noexcept : handle_(other.release()) {}
  TUniqueHandle& operator=(TUniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  TUniqueHandle(const TUniqueHandle&) = delete;
  TUniqueHandle& operator=(const TUniqueHandle&) = delete;

  H get() const { return handle_; }
  explicit operator bool() const { return handle_ != Release::Invalid(); }

  H release() {
    return std::exchange(handle_, Release::Invalid());
  }
  void reset(H handle = Release::Invalid()) {
    H old = std::exchange(handle_, handle);
    if (old != Release::Invalid()) Release::Free(old);
  }

private:
  H handle_ = Release::Invalid();
};

namespace handle_release {
template <typename H>
struct GdiObject {
  static H Invalid() { return nullptr; }
  static void Free(H h) { ::DeleteObject(h); }
};
struct MemoryDC {
  static HDC Invalid() { return nullptr; }
  static void Free(HDC h) { ::DeleteDC(h); }
};
struct Module {
  static HMODULE Invalid() { return nullptr; }
  static void Free(HMODULE h) { ::FreeLibrary(h); }
};
struct File {
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  static void Free(HANDLE h) { ::CloseHandle(h); }
};
struct GlobalMemory {
  static HGLOBAL Invalid() { return nullptr; }
  static void Free(HGLOBAL h) { ::GlobalFree(h); }
};
struct Icon {
  static HICON Invalid() { return nullptr; }
  static void Free(HICON h) { ::DestroyIcon(h); }
};
struct Cursor {
  static HCURSOR Invalid() { return nullptr; }
  static void Free(HCURSOR h) { ::DestroyCursor(h); }
};
struct Window {
  static HWND Invalid() { return nullptr; }
  static void Free(HWND h) { ::DestroyWindow(h); }
};
struct Menu {
  static HMENU Invalid() { return nullptr; }
  static void Free(HMENU h) { ::DestroyMenu(h); }
};
struct ImageList {
  static HIMAGELIST Invalid() { return nullptr; }
  static void Free(HIMAGELIST h) { CommonControls().Destroy(h); }
};
}  // namespace handle_release

using TFontHandle = TUniqueHandle<HFONT, handle_release::GdiObject<HFONT>>;
using TPenHandle = TUniqueHandle<HPEN, handle_release::GdiObject<HPEN>>;
using TBrushHandle = TUniqueHandle<HBRUSH, handle_release::GdiObject<HBRUSH>>;
using TBitmapHandle = TUniqueHandle<HBITMAP, handle_release::GdiObject<HBITMAP>>;
using TRegionHandle = TUniqueHandle<HRGN, handle_release::GdiObject<HRGN>>;
using TPaletteHandle = TUniqueHandle<HPALETTE, handle_release::GdiObject<HPALETTE>>;
// A DC from CreateCompatibleDC or CreateDC.
using TMemoryDC = TUniqueHandle<HDC, handle_release::MemoryDC>;
using TModuleHandle = TUniqueHandle<HMODULE, handle_release::Module>;
using TFileHandle = TUniqueHandle<HANDLE, handle_release::File>;
using TGlobalMemory = TUniqueHandle<HGLOBAL, handle_release::GlobalMemory>;
// Icons and cursors made by CreateIcon*/CopyIcon; never the shared ones from
// LoadIcon/LoadCursor, which must not be destroyed.
using TIconHandle = TUniqueHandle<HICON, handle_release::Icon>;
using TCursorHandle = TUniqueHandle<HCURSOR, handle_release::Cursor>;
// A window this code created and destroys itself (helper and owner windows).
using TWindowHandle = TUniqueHandle<HWND, handle_release::Window>;
// A menu and its sub-menus.
using TMenuHandle = TUniqueHandle<HMENU, handle_release::Menu>;
using TImageListHandle = TUniqueHandle<HIMAGELIST, handle_release::ImageList>;

// A DC from GetDC or GetWindowDC, given back with ReleaseDC to its window.
class TWindowDC {
public:
  TWindowDC() = default;
  // GetDC(window): the client area; a null window gives the screen DC.
  static TWindowDC Client(HWND window) { return TWindowDC(window, ::GetDC(window)); }
  // GetWindowDC(window): the whole window, frame included.
  static TWindowDC Whole(HWND window) { return TWindowDC(window, ::GetWindowDC(window)); }
  ~TWindowDC() { reset(); }

  TWindowDC(TWindowDC&& other) noexcept
      : window_(other.window_), dc_(std::exchange(other.dc_, nullptr)) {}
  TWindowDC& operator=(TWindowDC&& other) noexcept;
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;

  HDC get() const { return dc_; }
  HWND Window() const { return window_; }
  explicit operator bool() const { return dc_ != nullptr; }
  HDC release() { return std::exchange(dc_, nullptr); }
  void reset();

private:
  TWindowDC(HWND window, HDC dc) : window_(window), dc_(dc) {}
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

// BeginPaint ... EndPaint for one WM_PAINT.
class TPaintDC {
public:
  explicit TPaintDC(HWND window);
  ~TPaintDC();
  TPaintDC(const TPaintDC&) = delete;
  TPaintDC& operator=(const TPaintDC&) = delete;

  HDC get() const { return dc_; }
  const PAINTSTRUCT& PaintStruct() const { return paint_; }
  RECT UpdateRect() const { return paint_.rcPaint; }

private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_ = nullptr;
};

// Selects an object into a DC and selects the previous one back when it ends,
// so the object can be deleted afterwards.
class TSelectedObject {
public:
  TSelectedObject() = default;
  TSelectedObject(HDC dc, HGDIOBJ object)
      : dc_(dc), previous_(dc && object ? ::SelectObject(dc, object) : nullptr) {
    if (!previous_ || previous_ == HGDI_ERROR) dc_ = nullptr, previous_ = nullptr;
  }
  ~TSelectedObject() { reset(); }

  TSelectedObject(TSelectedObject&& other) noexcept
      : dc_(std::exchange(other.dc_, nullptr)), previous_(std::exchange(other.previous_, nullptr)) {}
  TSelectedObject& operator=(TSelectedObject&& other) noexcept {
    if (this != &other) {
      reset();
      dc_ = std::exchange(other.dc_, nullptr);
      previous_ = std::exchange(other.previous_, nullptr);
    }
    return *this;
  }
  TSelectedObject(const TSelectedObject&) = delete;
  TSelectedObject& operator=(const TSelectedObject&) = delete;

  // False when the selection failed (nothing will be restored).
  explicit operator bool() const { return dc_ != nullptr; }
  HGDIOBJ get() const { return previous_; }
  // Keeps the object selected and forgets the previous one.
  HGDIOBJ release() {
    dc_ = nullptr;
    return std::exchange(previous_, nullptr);
  }
  void reset() {
    if (dc_) ::SelectObject(dc_, previous_);
    dc_ = nullptr;
    previous_ = nullptr;
  }

private:
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// SaveDC ... RestoreDC: clip, origin, modes and selections come back as they were.
class TSavedDC {
public:
  explicit TSavedDC(HDC dc) : dc_(dc), id_(dc ? ::SaveDC(dc) : 0) {}
  ~TSavedDC() {
    if (id_ != 0) ::RestoreDC(dc_, id_);
  }
  TSavedDC(TSavedDC&& other) noexcept : dc_(other.dc_), id_(std::exchange(other.id_, 0)) {}
  TSavedDC& operator=(TSavedDC&&) = delete;
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;

  int get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

private:
  HDC dc_;
  int id_;
};

// GlobalLock ... GlobalUnlock of a movable global block.
class TGlobalLock {
public:
  explicit TGlobalLock(HGLOBAL memory)
      : memory_(memory), data_(memory ? ::GlobalLock(memory) : nullptr) {}
  ~TGlobalLock() {
    if (data_) ::GlobalUnlock(memory_);
  }
  TGlobalLock(const TGlobalLock&) = delete;
  TGlobalLock& operator=(const TGlobalLock&) = delete;

  void* get() const { return data_; }
  explicit operator bool() const { return data_ != nullptr; }
  // Bytes in the block (at least what was asked for when it was allocated).
  SIZE_T Size() const { return data_ ? ::GlobalSize(memory_) : 0; }

private:
  HGLOBAL memory_;
  void* data_;
};

}  // namespace kestrune
