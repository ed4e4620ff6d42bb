#pragma once
// The library's pseudo-random generator. Effects re-seed it with a fixed value
// on every frame and rely on drawing the same numbers again, so the sequence
// is part of the behaviour: seed := seed * 134775813 + 1 (mod 2^32).
#include <cstdint>

namespace kestrune {

class TRandomGenerator {
public:
  explicit TRandomGenerator(std::uint32_t seed = 0) : seed_(seed) {}

  std::uint32_t RandSeed() const { return seed_; }
  void SetRandSeed(std::uint32_t seed) { seed_ = seed; }
  // Seeds from the clock.
  void Randomize();

  // A number in 0..n-1: the high 32 bits of the new seed times n. A range of
  // zero or below has no such number and gives 0 (the seed still advances,
  // so the rest of the sequence stays the same).
  std::int32_t Random(std::int32_t n);
  // A number in [0, 1): the new seed divided by 2^32.
  double Random();

private:
  std::uint32_t Next();
  std::uint32_t seed_;
};

// The process-wide generator, seeded from the clock on first use.
TRandomGenerator& GlobalRandom();

std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);
void Randomize();
std::int32_t Random(std::int32_t n);
double Random();

}  // namespace kestrune
