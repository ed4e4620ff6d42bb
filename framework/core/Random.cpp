/*
 * Implements a linear congruential generator and a process-wide instance behind free functions.
 * Each draw first advances the seed through Next and then scales it, so setting the same seed
 * replays the same numbers.
 */
#include "framework/core/Random.h"

#include <chrono>

namespace kestrune {

std::uint32_t TRandomGenerator::Next() {
  seed_ = seed_ * 134775813u + 1u;
  return seed_;
}

void TRandomGenerator::Randomize() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  const auto wide = static_cast<std::uint64_t>(ticks);
  // Folds the clock's high 32 bits into the low ones, so tick counts wider than 32 bits still
  // change the seed.
  seed_ = static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

std::int32_t TRandomGenerator::Random(std::int32_t n) {
  const std::uint32_t seed = Next();
  if (n <= 0) return 0;
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n)) >> 32);
}

double TRandomGenerator::Random() { return static_cast<double>(Next()) / 4294967296.0; }

TRandomGenerator& GlobalRandom() {
  // A local static is initialised once, so the clock seeding happens on first use only.
  static TRandomGenerator generator = [] {
    TRandomGenerator g;
    g.Randomize();
    return g;
  }();
  return generator;
}

std::uint32_t RandSeed() { return GlobalRandom().RandSeed(); }
void SetRandSeed(std::uint32_t seed) { GlobalRandom().SetRandSeed(seed); }
void Randomize() { GlobalRandom().Randomize(); }
std::int32_t Random(std::int32_t n) { return GlobalRandom().Random(n); }
double Random() { return GlobalRandom().Random(); }

}  // namespace kestrune
