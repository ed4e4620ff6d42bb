#pragma once
// The text caret of a window: one per thread on the platform, so a TCaret
// owns it from Create until Destroy (or its own end) and gives it back only
// while the window still has it.
#include <windows.h>

#include "framework/core/Geometry.h"

namespace kestrune {

class TCaret {
public:
  TCaret() = default;
  ~TCaret() { Destroy(); }
  TCaret(const TCaret&) = delete;
  TCaret& operator=(const TCaret&) = delete;

  // A solid caret of the size for window (replacing any caret of the
  // thread); hidden until Show. False when the platform refuses.
  bool Create(HWND window, int width, int height);
  void Destroy();
  bool Created() const { return window_ != nullptr; }
  HWND Window() const { return window_; }

  // Show and Hide nest on the platform: each Show undoes one Hide. The
  // caret starts hidden once.
  void Show();
  void Hide();
  bool Visible() const { return hideCount_ == 0 && Created(); }

  // In the window's client coordinates.
  void SetPos(TPoint value);
  TPoint Pos() const;

private:
  HWND window_ = nullptr;
  int hideCount_ = 0;
};

}  // namespace kestrune
