// Effects drawn from the shared generator, re-seeded with W x H on every
// frame so that a frame at a larger progress chooses a superset of the cells
// of a smaller one; and the plasma, drawn from fixed tables.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "effects/CatalogueCommon.h"
#include "effects/EffectCatalogue.h"
#include "framework/core/MathUtils.h"
#include "framework/core/Random.h"

namespace kestrune::effects {

namespace {

// The random positions need W x H below the generator's range.
bool FitsGenerator(const TteMask& Mask) { return Mask.Count() <= std::numeric_limits<std::int32_t>::max(); }

void SeedFromSize(const TteMask& Mask) { SetRandSeed(static_cast<std::uint32_t>(Mask.Count())); }

// Marks Count cells of Cells (W x H) that held 0 with Value, drawing
// positions until each lands on a free one. Never asks for more cells than
// are free, so it always ends.
void MarkRandomCells(std::uint8_t* Cells, std::int64_t Total, std::int64_t Count, std::uint8_t Value) {
  const std::int64_t free = std::count(Cells, Cells + Total, std::uint8_t{0});
  Count = std::min(Count, free);
  for (std::int64_t n = 0; n < Count; ++n) {
    std::int32_t position = 0;
    do {
      position = Random(static_cast<std::int32_t>(Total));
    } while (Cells[position] != 0);
    Cells[position] = Value;
  }
}

void RandomCells(const TteMask& Mask, int P) {
  if (!FitsGenerator(Mask)) return;
  SeedFromSize(Mask);
  MarkRandomCells(Mask.Cells(), Mask.Count(), Round(static_cast<double>(Mask.Count()) * (P / 100.0)), 255);
}

void RandomFadingCells(const TteMask& Mask, int P) {
  if (!FitsGenerator(Mask)) return;
  SeedFromSize(Mask);
  const std::int64_t count = Round(static_cast<double>(Mask.Count() * P) / 100.0);
  MarkRandomCells(Mask.Cells(), Mask.Count(), count, RoundedFadeValue(P));
}

void RandomCellsByColumn(const TteMask& Mask, int P) {
  if (!FitsGenerator(Mask)) return;
  std::vector<std::uint8_t> chosen(static_cast<std::size_t>(Mask.Count()), 0);
  SeedFromSize(Mask);
  MarkRandomCells(chosen.data(), Mask.Count(), Round(static_cast<double>(Mask.Count() * P) / 100.0), 1);
  const double fall = Mask.W() * 0.1 / P;
  const std::int64_t lastColumn = std::min<std::int64_t>(Round(P / 100.0 * (2.0 * Mask.W() - 1)), Mask.W() - 1);
  if (lastColumn < 0) return;
  // The value depends on the column only: worked out once per column, then
  // the marks are visited row by row, in the order they lie in memory.
  std::vector<std::uint8_t> columnValue(static_cast<std::size_t>(lastColumn + 1));
  for (std::int64_t i = 0; i <= lastColumn; ++i) {
    const std::int64_t level = std::max<std::int64_t>(0, Round(2.0 * P - static_cast<double>(i) * fall));
    columnValue[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::min<std::int64_t>(255, Round(level / 100.0 * 255)));
  }
  // Marks are 0 or 1; a select without a branch, since they fall at random.
  for (std::int32_t j = 0; j < Mask.H(); ++j) {
    const std::uint8_t* marks = chosen.data() + std::int64_t{j} * Mask.W();
    std::uint8_t* cells = &Mask.At(0, j);
    for (std::int64_t i = 0; i <= lastColumn; ++i) {
      const auto keep = static_cast<std::uint8_t>(marks[i] - 1u);  // 0xFF where unmarked
      cells[i] = static_cast<std::uint8_t>((cells[i] & keep) | (columnValue[static_cast<std::size_t>(i)] & ~keep));
    }
  }
}

void FallingColumns(const TteMask& Mask, int P) {
  const std::int32_t W = Mask.W();
  const std::int32_t H = Mask.H();
  std::vector<std::int32_t> head(static_cast<std::size_t>(W));
  std::vector<std::int32_t> limit(static_cast<std::size_t>(W), H - 1);
  SeedFromSize(Mask);
  for (auto& h : head) h = -Random(80);
  for (std::int32_t s = 1; s <= 8; ++s) {
    for (std::int32_t k = s; k <= W - s - 1; ++k) head[k] = (head[k - 1] + 2 * head[k] + head[k + 1]) / 4;
  }
  const std::int32_t rounds = MulDiv(H + 79, P, 100) + 1;
  for (std::int32_t round = 0; round < rounds; ++round) {
    for (std::int32_t j = 0; j < W; ++j) {
      if (limit[j] < head[j]) {
        head[j] = 0;
        --limit[j];
      } else {
        if (head[j] >= 0) Mask.At(j, head[j]) = 255;
        ++head[j];
      }
    }
  }
}

// ---- plasma

using TtePlasmaTable = std::array<std::int32_t, 512>;

TtePlasmaTable WaveTable(double (*Wave)(double)) {
  TtePlasmaTable table{};
  for (int k = 0; k < 512; ++k) {
    const auto scaled = static_cast<std::int32_t>(std::trunc(Wave(k * 2 * std::numbers::pi / 512) * 256));
    table[k] = (scaled + 256) & 511;
  }
  return table;
}

std::array<std::uint8_t, 512> PlasmaPalette() {
  static constexpr std::int64_t control[13] = {255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  const std::int64_t step = (12 * 65536) / 511;
  std::array<std::uint8_t, 512> palette{};
  std::int64_t acc = 0;
  std::int64_t next = control[0];
  for (int i = 0; i <= 510; ++i) {
    const std::int64_t c = acc >> 16;
    const std::int64_t cur = control[c];
    next = control[std::min<std::int64_t>(c + 1, 12)];
    const std::int64_t wc = 65536 - (acc & 65535);
    const std::int64_t wn = acc & 65535;
    std::int64_t entry = 0;
    if (2 * wc < step) {
      entry = next;
    } else if (2 * wn < step) {
      entry = cur;
    } else {
      entry = (cur * wc + next * wn) >> 16;
    }
    palette[i] = static_cast<std::uint8_t>(entry);
    acc += step;
  }
  palette[511] = static_cast<std::uint8_t>(next);
  return palette;
}

struct TtePlasmaTables {
  TtePlasmaTable Cos = WaveTable([](double a) { return std::cos(a); });
  TtePlasmaTable Sin = WaveTable([](double a) { return std::sin(a); });
  std::array<std::uint8_t, 512> Palette = PlasmaPalette();
};

const TtePlasmaTables& PlasmaTables() {
  static const TtePlasmaTables tables;
  return tables;
}

void PlasmaThreshold(const TteMask& Mask, int P) {
  const TtePlasmaTables& t = PlasmaTables();
  const std::int32_t level = MulDiv(2 * P, 255, 100);
  for (std::int32_t y = 0; y < Mask.H(); ++y) {
    const std::int32_t shift = t.Sin[y & 511];
    const std::int32_t base = t.Cos[y & 511];
    std::uint8_t* row = &Mask.At(0, y);
    for (std::int32_t x = 0; x < Mask.W(); ++x) {
      const std::int32_t q = (t.Sin[(x + shift) & 511] + base) & 511;
      row[x] = static_cast<std::uint8_t>(std::clamp(level - t.Palette[q], 0, 255));
    }
  }
}

}  // namespace

const TteFadeProc Pixel = Valued<RandomCells>;
const TteFadeProc PixelFade = Valued<RandomFadingCells>;
// At progress 0 nothing is drawn: the column grading divides by the progress.
const TteFadeProc PixelLine = Valued<RandomCellsByColumn>;
const TteFadeProc Stream = ValuedFromZero<FallingColumns>;
const TteFadeProc Plasma = ValuedFromZero<PlasmaThreshold>;

}  // namespace kestrune::effects
