#pragma once
// The drawing primitives of the mask effects: cells, lines and rings written
// into a byte mask, the three opacity flavours and the inversion of an Out
// shape into its In effect. A cell is only ever overwritten, never combined.
#include <cstdint>

namespace kestrune {

// A W x H row-major byte mask the procedure writes into.
class TteMask {
public:
  TteMask(std::uint8_t* Cells, std::int32_t W, std::int32_t H) : cells_(Cells), w_(W), h_(H) {}

  std::int32_t W() const { return w_; }
  std::int32_t H() const { return h_; }
  std::int64_t Count() const { return std::int64_t{w_} * h_; }
  std::uint8_t* Cells() const { return cells_; }
  std::uint8_t& At(std::int32_t X, std::int32_t Y) const { return cells_[std::int64_t{Y} * w_ + X]; }

  // Writes the cell when it lies inside the mask, else nothing.
  void Plot(std::int64_t X, std::int64_t Y, std::uint8_t Value) const {
    if (X >= 0 && Y >= 0 && X < w_ && Y < h_) cells_[Y * w_ + X] = Value;
  }
  // Every point of the stepped line from (X1, Y1) to (X2, Y2), both ends
  // included; points outside the mask are skipped.
  void Line(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2, std::uint8_t Value) const;
  // The midpoint circle of radius R with a doubled stroke; rings of radii
  // 0..R together cover a disc without holes. Radius 0 is three cells.
  void Ring(std::int64_t CX, std::int64_t CY, std::int64_t R, std::uint8_t Value) const;
  // A whole row, clipped.
  void Row(std::int64_t Y, std::uint8_t Value) const;
  void Fill(std::uint8_t Value) const;

private:
  void HorizontalRun(std::int64_t Y, std::int64_t X1, std::int64_t X2, std::uint8_t Value) const;
  void VerticalRun(std::int64_t X, std::int64_t Y1, std::int64_t Y2, std::uint8_t Value) const;
  void Eight(std::int64_t CX, std::int64_t CY, std::int64_t A, std::int64_t B, std::uint8_t Value) const;

  std::uint8_t* cells_;
  std::int32_t w_;
  std::int32_t h_;
};

// Progress beyond 100 counts as 100.
constexpr int ClampProgress(std::uint8_t Progress) { return Progress > 100 ? 100 : Progress; }

// The Fade flavour's opacity: MulDiv(p, 255, 100).
std::uint8_t FadeValue(int P);
// Round(p / 100 x 255): the whole-mask and random-cell fades.
std::uint8_t RoundedFadeValue(int P);

// The Smooth flavour: n + 1 steps k = 0..n falling from min(255, 2p%) to 0;
// every step is 255 at p = 100.
class TteSmoothRamp {
public:
  TteSmoothRamp(int P, std::int64_t N);
  std::uint8_t Step(std::int64_t K) const;

private:
  int p_;
  double s_;
};

// How an In effect turns the mask its Out shape wrote at 100 - p.
enum class TteInversion {
  Binary,      // written cells 0, the rest 255
  Fade,        // written cells 0, the rest FadeValue(p)
  Complement,  // every cell 255 - value
};
void InvertMask(const TteMask& Mask, TteInversion Rule, int P);

// Square root of W^2 + H^2 from the exact 64-bit sum.
double Diagonal(std::int32_t W, std::int32_t H);
// Round(Diagonal(W, H)).
std::int32_t RoundedDiagonal(std::int32_t W, std::int32_t H);

}  // namespace kestrune
