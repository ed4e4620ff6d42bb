// Whole-bitmap pixel operations: fills, alpha, the flag checks, flipping and
// the brightness and hue shifts by which themes recolour their images.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "bitmap/BitmapRowOps.h"
#include "bitmap/TteBitmap.h"
#include "bitmap/TteColor.h"

namespace kestrune {
namespace {

// Rect cut to the bitmap; empty when nothing of it lies inside.
TRect ClampToBitmap(const TRect& rect, std::int32_t width, std::int32_t height) {
  return {std::clamp(rect.Left, 0, width), std::clamp(rect.Top, 0, height), std::clamp(rect.Right, 0, width),
          std::clamp(rect.Bottom, 0, height)};
}

bool HasPartialAlpha(TteColor pixel) {
  const std::uint8_t alpha = TeAlpha(pixel);
  return alpha != 0 && alpha != 255;
}

// Red, green and blue each within 5 of the colour's.
bool IsNear(TteColor pixel, TteColor color) {
  auto near = [](int a, int b) { return std::abs(a - b) < 6; };
  return near(TeRed(pixel), TeRed(color)) && near(TeGreen(pixel), TeGreen(color)) &&
         near(TeBlue(pixel), TeBlue(color));
}

// Key pixels are holes when the bitmap is drawn in key mode. Recolouring
// must leave them exactly the key, whatever their alpha, or holes would
// turn into visible pixels.
bool KeyMakesHoles(const TteBitmap& bitmap) { return bitmap.Transparent() && !bitmap.AlphaBlend(); }

// Channel value -> channel value plus Delta, clamped.
std::array<std::uint8_t, 256> BrightnessTable(int delta) {
  std::array<std::uint8_t, 256> table{};
  for (int value = 0; value < 256; ++value) {
    // Delta limited first: beyond +-255 every channel clamps anyway.
    table[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(std::clamp(value + std::clamp(delta, -255, 255), 0, 255));
  }
  return table;
}

// Hue turning is float work per colour, and theme images repeat few colours:
// a small direct-mapped cache of results by colour avoids most of it.
class THueCache {
public:
  explicit THueCache(int delta) : delta_(delta), entries_(4096) {}

  TteColor Turn(TteColor pixel) {
    const TteColor rgb = pixel & kRgbMask;
    Entry& entry = entries_[(rgb ^ (rgb >> 11) ^ (rgb >> 19)) % entries_.size()];
    if (!entry.Filled || entry.Rgb != rgb) {
      entry = {rgb, ChangeHueOf(rgb, delta_) & kRgbMask, true};
    }
    return entry.Turned | (pixel & kAlphaMask);
  }

private:
  struct Entry {
    TteColor Rgb = 0;
    TteColor Turned = 0;
    bool Filled = false;
  };
  int delta_;
  std::vector<Entry> entries_;
};

}  // namespace

void TteBitmap::Fill(TteColor Color) {
  if (Empty()) return;
  const TRowRoutines& routines = RowRoutines();
  for (std::int32_t y = 0; y < height_; ++y) routines.FillRow(ScanLine(y), width_, Color);
}

void TteBitmap::FillRect(const TRect& Rect, TteColor Color) {
  if (Empty()) return;
  const TRect area = ClampToBitmap(Rect, width_, height_);
  if (area.IsEmpty()) return;
  const TRowRoutines& routines = RowRoutines();
  const std::int32_t width = area.Width();
  if (alphaBlend_) {
    const std::vector<TteColor> colorRow(static_cast<std::size_t>(width), Color);
    for (std::int32_t y = area.Top; y < area.Bottom; ++y) routines.BlendRow(PixelPtr(area.Left, y), colorRow.data(), width);
  } else {
    for (std::int32_t y = area.Top; y < area.Bottom; ++y) routines.FillRow(PixelPtr(area.Left, y), width, Color);
  }
}

void TteBitmap::SetAlpha(std::uint8_t Alpha) { SetAlpha(Alpha, TRect{0, 0, width_, height_}); }

void TteBitmap::SetAlpha(std::uint8_t Alpha, const TRect& Rect) {
  if (Empty()) return;
  const TRect area = ClampToBitmap(Rect, width_, height_);
  if (area.IsEmpty()) return;
  const TRowRoutines& routines = RowRoutines();
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) routines.SetAlphaRow(PixelPtr(area.Left, y), area.Width(), Alpha);
}

void TteBitmap::CheckingAlphaBlend() {
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  alphaBlend_ = !Empty() && std::any_of(bits_, bits_ + count, HasPartialAlpha);
}

void TteBitmap::CheckingTransparent(TteColor Color) {
  transparent_ = false;
  const std::size_t count = Empty() ? 0 : static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  std::replace_if(bits_, bits_ + count, [Color](TteColor pixel) { return IsNear(pixel, Color); }, kTransparentKey);
  transparent_ = true;
}

void TteBitmap::FlipVert() {
  if (Empty()) return;
  std::vector<TteColor> row(static_cast<std::size_t>(width_));
  const TRowRoutines& routines = RowRoutines();
  for (std::int32_t top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    routines.CopyRow(row.data(), ScanLine(top), width_);
    routines.CopyRow(ScanLine(top), ScanLine(bottom), width_);
    routines.CopyRow(ScanLine(bottom), row.data(), width_);
  }
}

void TteBitmap::ChangeBrightness(int Delta) {
  if (Delta == 0 || Empty()) return;
  const std::array<std::uint8_t, 256> table = BrightnessTable(Delta);
  const bool keepHoles = KeyMakesHoles(*this);
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  for (TteColor* pixel = bits_; pixel != bits_ + count; ++pixel) {
    const TteColor p = *pixel;
    if (TeAlpha(p) == 0 || (keepHoles && IsTransparentKey(p))) continue;
    *pixel = (p & kAlphaMask) | TteColor{table[TeRed(p)]} << 16 | TteColor{table[TeGreen(p)]} << 8 |
             TteColor{table[TeBlue(p)]};
  }
}

void TteBitmap::ChangeHue(int Delta) {
  if (Delta == 0 || Empty()) return;
  THueCache cache(Delta);
  const bool keepHoles = KeyMakesHoles(*this);
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  for (TteColor* pixel = bits_; pixel != bits_ + count; ++pixel) {
    if (TeAlpha(*pixel) == 0 || (keepHoles && IsTransparentKey(*pixel))) continue;
    *pixel = cache.Turn(*pixel);
  }
}

}  // namespace kestrune
