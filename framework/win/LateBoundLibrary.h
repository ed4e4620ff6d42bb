#pragma once
// A system library loaded the first time one of its functions is needed.
// Importing rarely used libraries (COM, the imaging component, the shell)
// would load them at every start; a program that never decodes a JPEG or
// starts a program through the shell should not pay for them.
#include <windows.h>

#include "framework/win/Handles.h"

namespace kestrune {

class TLateBoundLibrary {
public:
  explicit TLateBoundLibrary(const char* fileName) : fileName_(fileName) {}
  TLateBoundLibrary(const TLateBoundLibrary&) = delete;
  TLateBoundLibrary& operator=(const TLateBoundLibrary&) = delete;

  // The function, or null when the library or the function is missing.
  template <typename F>
  F* Function(const char* name) {
    if (!triedLoading_) {
      triedLoading_ = true;
      module_.reset(::LoadLibraryA(fileName_));
    }
    if (!module_) return nullptr;
    // Through a plain function pointer type: the platform hands out FARPROC.
    return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(::GetProcAddress(module_.get(), name)));
  }

private:
  const char* fileName_;
  TModuleHandle module_;
  bool triedLoading_ = false;
};

}  // namespace kestrune
