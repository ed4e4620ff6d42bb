#pragma once
// A desktop of chosen system colours for the life of one test: the colour
// lookup is replaced and the previous one comes back at the end.
#include "framework/core/SysColors.h"

namespace kestrune {

class TScopedSysColors {
public:
  explicit TScopedSysColors(TSysColorFunction Function) : previous_(SetSysColorFunction(Function)) {}
  ~TScopedSysColors() { SetSysColorFunction(previous_); }
  TScopedSysColors(const TScopedSysColors&) = delete;
  TScopedSysColors& operator=(const TScopedSysColors&) = delete;

private:
  TSysColorFunction previous_;
};

}  // namespace kestrune
