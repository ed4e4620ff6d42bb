#include "framework/win/Handles.h"

namespace kestrune {

TWindowDC& TWindowDC::operator=(TWindowDC&& other) noexcept {
  if (this != &other) {
    reset();
    window_ = other.window_;
    dc_ = std::exchange(other.dc_, nullptr);
  }
  return *this;
}

void TWindowDC::reset() {
  if (dc_) ::ReleaseDC(window_, dc_);
  dc_ = nullptr;
}

TPaintDC::TPaintDC(HWND window) : window_(window) { dc_ = ::BeginPaint(window_, &paint_); }

TPaintDC::~TPaintDC() {
  // EndPaint is owed even when BeginPaint gave no DC: it re-shows the caret.
  ::EndPaint(window_, &paint_);
}

}  // namespace kestrune
