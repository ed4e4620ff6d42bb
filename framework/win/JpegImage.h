#pragma once
// TJPEGImage: JPEG bytes kept as they were read, decoded by the platform's
// imaging component into a 32-bit bitmap for drawing.
#include <cstdint>
#include <vector>

#include "framework/win/Graphics.h"

namespace kestrune {

class TJPEGImage : public TGraphic {
  KESTRUNE_CLASS(TJPEGImage, TGraphic)
public:
  TJPEGImage();
  ~TJPEGImage() override;

  void Assign(const TPersistent& source) override;

  int Width() const override { return bitmap_.Width(); }
  int Height() const override { return bitmap_.Height(); }
  bool Empty() const override { return data_.empty(); }

  void Draw(TCanvas& canvas, const TRect& rect) override;
  // The rest of the stream is the JPEG file; it is decoded at once, so bytes
  // the decoder refuses throw EReadError and the image keeps what it had.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // A 4-byte little-endian length, then the JPEG bytes.
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;

  // The decoded picture: 32 bits per pixel, opaque.
  const TBitmap& Bitmap() const { return bitmap_; }
  const std::vector<std::uint8_t>& Data() const { return data_; }

private:
  void Load(std::vector<std::uint8_t> data);

  std::vector<std::uint8_t> data_;
  TBitmap bitmap_;
};

// Decodes the first frame of an image file the platform's imaging component
// understands into 32-bit pixels (blue, green, red, alpha). EReadError when
// it cannot.
TDibPixels DecodeImageWithPlatform(std::span<const std::uint8_t> bytes);

}  // namespace kestrune
