// Picks the row routine variant once, by what the processor reports.
#include "bitmap/BitmapRowOps.h"

namespace kestrune {
namespace {

bool ProcessorHasAvx2() {
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

const TRowRoutines* VariantFor(TRowRoutineLevel level) {
  switch (level) {
    case TRowRoutineLevel::Scalar:
      return &ScalarRowRoutines();
    case TRowRoutineLevel::Sse2:
      return Sse2RowRoutines();
    case TRowRoutineLevel::Avx2:
      return ProcessorHasAvx2() ? Avx2RowRoutines() : nullptr;
  }
  return nullptr;
}

}  // namespace

bool RowRoutineLevelSupported(TRowRoutineLevel level) { return VariantFor(level) != nullptr; }

const TRowRoutines& RowRoutinesFor(TRowRoutineLevel level) {
  const TRowRoutines* routines = VariantFor(level);
  return routines != nullptr ? *routines : ScalarRowRoutines();
}

TRowRoutineLevel BestRowRoutineLevel() {
  static const TRowRoutineLevel best = [] {
    for (TRowRoutineLevel level : {TRowRoutineLevel::Avx2, TRowRoutineLevel::Sse2}) {
      if (RowRoutineLevelSupported(level)) return level;
    }
    return TRowRoutineLevel::Scalar;
  }();
  return best;
}

// Chosen on first use, which is thread-safe; drawing happens on the interface
// thread only, so in practice at the first drawing after start-up.
const TRowRoutines& RowRoutines() {
  static const TRowRoutines& chosen = RowRoutinesFor(BestRowRoutineLevel());
  return chosen;
}

}  // namespace kestrune
