// Bytes -> one effect procedure on a buffer of exactly its size, then a
// whole transition with the settings the bytes give. Procedures never write
// outside their buffer (the sanitizer watches), progress beyond 100 counts
// as 100, and a name that is not registered refuses the start.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "effects/AnimationEngine.h"
#include "effects/EffectCatalogue.h"
#include "effects/EffectRegistry.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

// Reads the input front to back; zeros once it has run out.
class TBytes {
public:
  // Keeps only a pointer into the input, so the input must stay alive while the reader is used.
  TBytes(const std::uint8_t* Data, std::size_t Size) : data_(Data), size_(Size) {}
  // Past the end every read gives zero, so a short input still drives each step, falling to the
  // choices that zero selects.
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Never zero, so no buffer is ever empty; bytes 10 and 200 give 1 + 10 + (200 & 63 = 8) = 19.
  std::int32_t Side() { return 1 + Byte() + (Byte() & 63); }  // 1..319
  // Takes every unread byte, zero bytes included, and moves to the end, so any later Byte()
  // returns zero.
  std::string Rest() {
    std::string rest(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
    pos_ = size_;
    return rest;
  }

private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Runs whichever procedure the entry has, Fade before Slide, on a buffer of exactly W * H cells.
void RunProcedure(const TteCatalogueEntry& Effect, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  // Sides are at most 319, so the count stays at most 101761; widening before the multiply keeps
  // it in size_t.
  const std::size_t count = static_cast<std::size_t>(W) * H;
  if (Effect.Fade) {
    std::vector<std::uint8_t> mask(count, 0);
    Effect.Fade(mask.data(), W, H, Progress);
    // A progress such as 180 must give the very mask that 100 gives.
    if (Progress > 100) {
      std::vector<std::uint8_t> atEnd(count, 0);
      Effect.Fade(atEnd.data(), W, H, 100);
      Require(atEnd == mask);
    }
  } else if (Effect.Slide) {
    std::vector<TteSlideCell> cells(count);
    Effect.Slide(cells.data(), W, H, Progress);
    for (const TteSlideCell& cell : cells) {
      // Only cells with nonzero Alpha are held to source coordinates inside the grid.
      if (cell.Alpha) Require(cell.SrcX >= 0 && cell.SrcX < W && cell.SrcY >= 0 && cell.SrcY < H);
    }
  }
}

void RunTransition(TBytes& Bytes, const TteCatalogueEntry& Effect) {
  TteBitmap from;
  TteBitmap to;
  // Side() / 4 + 1 gives sides of 1 to 80.
  from.SetSize(Bytes.Side() / 4 + 1, Bytes.Side() / 4 + 1);
  to.SetSize(Bytes.Side() / 4 + 1, Bytes.Side() / 4 + 1);
  from.Fill(0xFF102030);
  to.Fill(Bytes.Byte() & 1 ? 0xFF7F007F : 0xFFC0B0A0);
  TteAnimationRec rec(nullptr);
  // The byte promotes to int, so the values go below zero: resolution -1..10 and tile count
  // -2..21.
  rec.SetResolution(Bytes.Byte() % 12 - 1);
  rec.SetTileCount(Bytes.Byte() % 24 - 2);
  rec.SetRotation(static_cast<TteRotation>(Bytes.Byte() % 4));
  rec.SetTime(Bytes.Byte() * 4);
  // Remainders 1, 2 and 3 replace the catalogue name; the other five keep it.
  const std::uint8_t choice = Bytes.Byte();
  std::string name = std::string(Effect.Name);
  if (choice % 8 == 1) name = kBitmapEffectName;
  if (choice % 8 == 2) name = kRandomEffectName;
  if (choice % 8 == 3) name = Bytes.Rest();
  rec.SetEffect(name);
  TteAnimationEngine engine;
  TteBitmap screen;
  screen.SetSize(8, 8);
  // A fresh engine must answer with slot 0, even when the effect name is refused.
  const int slot = engine.StartAnimation(std::make_unique<TteBitmapFrameTarget>(screen), -2, -2, &from, &to, rec);
  Require(slot == 0);
  // Only the two special names or a registered procedure may leave the animation running.
  const bool known = name == kBitmapEffectName || name == kRandomEffectName || ProcList().FindProc(name);
  Require(engine.IsAnimationActive(slot) == known);
  // At most six ticks, so a slow effect cannot hold up the run.
  for (int frames = 0; frames < 6 && engine.IsAnimationActive(slot); ++frames) engine.AnimationTick();
  engine.StopAnimation(slot, true);
  // With its only animation stopped, the engine must have turned its tick off.
  Require(!engine.TickEnabled());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes bytes(data, size);
  const auto effects = BuiltInEffects();
  // The catalogue must not be empty, or this remainder divides by zero.
  const TteCatalogueEntry& effect = effects[bytes.Byte() % effects.size()];
  const std::int32_t w = bytes.Side();
  const std::int32_t h = bytes.Side();
  RunProcedure(effect, w, h, bytes.Byte());
  RunTransition(bytes, effect);
  return 0;
}
