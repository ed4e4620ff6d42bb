/*
 * Keeps one count of nested capture requests, shared by the whole process, and the window that
 * took the mouse. Only the outermost begin and its matching end call the platform capture
 * functions.
 */
#include "framework/win/MouseCapture.h"

namespace kestrune {
namespace {

struct TCaptureState {
  int Depth = 0;
  HWND Window = nullptr;
};

TCaptureState& State() {
  static TCaptureState state;
  return state;
}

}  // namespace

void BeginCapture(HWND Window) {
  TCaptureState& state = State();
  if (state.Depth++ == 0) {
    state.Window = Window;
    ::SetCapture(Window);
  }
}

void EndCapture() {
  TCaptureState& state = State();
  if (state.Depth == 0) return;
  if (--state.Depth == 0) {
    if (state.Window && ::GetCapture() == state.Window) ::ReleaseCapture();
    state.Window = nullptr;
  }
}

void CaptureTakenFrom(HWND Window) {
  TCaptureState& state = State();
  if (state.Depth == 0 || state.Window != Window) return;
  // After this reset, any pending ends fall on the zero-depth guard and release nothing.
  state = {};
}

int CaptureDepth() { return State().Depth; }

}  // namespace kestrune
