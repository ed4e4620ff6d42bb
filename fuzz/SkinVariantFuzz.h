#pragma once
// One skin filter's fuzz target: the input is a body, framed as the filter
// stores it (a compressed filter deflates it first), then loaded and
// exercised. The body is what a fuzzer can change meaningfully; framing it
// here keeps inputs from stopping at the zlib checks.
#include <cstddef>
#include <cstdint>

#include "framework/core/Stream.h"
#include "fuzz/SkinSourceExercise.h"

namespace kestrune::fuzz {

inline void FuzzSkinBody(const std::uint8_t* Data, std::size_t Size, const TSeSkinFilter& Filter) {
  TMemoryStream skin;
  Filter.WriteFramed(skin, [&](TStream& Body) { Body.WriteBuffer(Data, Size); });
  skin.SetPosition(0);
  LoadAndExercise(skin, &Filter);
}

}  // namespace kestrune::fuzz
