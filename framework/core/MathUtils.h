#pragma once
// The two rounding rules of all geometry and effect arithmetic.
#include <cstdint>

namespace kestrune {

// a * b / c with a 64-bit product, rounded to nearest, halves away from zero.
// Like the platform's own, a zero divisor or a quotient outside the 32-bit
// range gives -1, so callers check for -1 as they would with the platform's.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// NaN gives 0; values beyond the 64-bit range saturate instead of being
// undefined behaviour.
std::int64_t Round(double x);

}  // namespace kestrune
