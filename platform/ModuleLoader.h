#pragma once
// Where the platform binding gets its modules and entry points from. The
// system loader asks the platform; tests put in a loader that hides a module
// (a platform without visual styles) or counts the loads and frees.
#include <windows.h>

namespace kestrune {

class TModuleLoader {
public:
  virtual ~TModuleLoader() = default;
  // Loads a module the binding then owns (one reference); null when absent.
  virtual HMODULE Load(const char* fileName) = 0;
  // A module the process has loaded already, without taking a reference.
  virtual HMODULE Find(const char* fileName) = 0;
  virtual void Free(HMODULE module) = 0;
  // The entry point, or null when the module does not export it.
  virtual FARPROC Entry(HMODULE module, const char* name) = 0;
};

// The platform's own loader.
class TSystemModuleLoader : public TModuleLoader {
public:
  HMODULE Load(const char* fileName) override { return ::LoadLibraryA(fileName); }
  HMODULE Find(const char* fileName) override { return ::GetModuleHandleA(fileName); }
  void Free(HMODULE module) override { ::FreeLibrary(module); }
  FARPROC Entry(HMODULE module, const char* name) override {
    return module ? ::GetProcAddress(module, name) : nullptr;
  }
};

}  // namespace kestrune
