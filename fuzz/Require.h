#pragma once
// What a fuzz target checks beyond "no crash": a broken promise aborts, so
// libFuzzer keeps the input as a finding.
#include <cstdlib>

namespace kestrune::fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace kestrune::fuzz
