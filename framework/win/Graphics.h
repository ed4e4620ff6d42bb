#pragma once
// Platform pictures: the abstract TGraphic, the device-independent TBitmap,
// the multi-image TIcon and TPicture, which holds any one graphic and stores
// it in descriptions as its "Data" value.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/core/BmpFormat.h"
#include "framework/core/Geometry.h"
#include "framework/core/IcoFormat.h"
#include "framework/core/Persistent.h"
#include "framework/core/PictureData.h"
#include "framework/core/Stream.h"
#include "framework/win/Canvas.h"
#include "framework/win/Handles.h"

namespace kestrune {

class TGraphic : public TPersistent {
  KESTRUNE_CLASS(TGraphic, TPersistent)
public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);

  // Draws the whole picture stretched into rect.
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

  // The graphic's own file format (a BMP file, an .ico file, JPEG bytes).
  // Bad bytes throw EReadError and leave the graphic as it was.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // The graphic's part of a picture's stored "Data" value; by default its
  // file format. Graphics whose format does not mark its own end prefix it
  // with a length.
  virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
  virtual void WriteData(TStream& stream) const { SaveToStream(stream); }

  TNotifyEvent OnChange;

  // A graphic published on its own (a form's Icon) is stored as "Data":
  // its ReadData/WriteData value, without a picture's class name.
  void DefineProperties(TFiler& filer) override;

protected:
  void Changed() { OnChange(this); }

private:
  bool transparent_ = false;
};

enum class TPixelFormat { pf24bit, pf32bit };
const TEnumInfo& EnumTypeInfo(TPixelFormat);

// A device-independent section (top-down, 24 or 32 bits per pixel) selected
// into its own memory DC, so pixels can be written directly through ScanLine
// and drawn on through Canvas.
class TBitmap : public TGraphic {
  KESTRUNE_CLASS(TBitmap, TGraphic)
public:
  TBitmap();
  TBitmap(int width, int height, TPixelFormat format = TPixelFormat::pf32bit);
  ~TBitmap() override;

  void Assign(const TPersistent& source) override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Empty() const override { return width_ == 0 || height_ == 0; }
  // Keeps the pixels that stay inside; new pixels are 0. A zero side empties
  // the bitmap. Throws EOutOfResources when the platform refuses the section.
  void SetSize(int width, int height);
  void SetWidth(int value) { SetSize(value, height_); }
  void SetHeight(int value) { SetSize(width_, value); }
  TPixelFormat PixelFormat() const { return format_; }
  // Converts the pixels; 24 to 32 bits makes them opaque (alpha 255).
  void SetPixelFormat(TPixelFormat value);

  // The section; null while empty.
  HBITMAP Handle() const { return section_.get(); }
  // The memory DC with the section selected (made on first use, also for an
  // empty bitmap, so its canvas can measure text).
  HDC DC();
  TCanvas& Canvas();

  // First byte of row y (top row 0); finishes pending platform drawing first.
  // Rows are Stride() bytes apart.
  std::uint8_t* ScanLine(int y);
  const std::uint8_t* ScanLine(int y) const;
  std::size_t Stride() const { return DibStride(width_, BitsPerPixel()); }
  int BitsPerPixel() const { return format_ == TPixelFormat::pf32bit ? 32 : 24; }

  // The colour whose pixels a transparent bitmap leaves out: the bottom-left pixel.
  TColor TransparentColor() const;

  void Draw(TCanvas& canvas, const TRect& rect) override;
  // A BMP file; 24- and 32-bit files, top-down or bottom-up, are read.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // A 4-byte little-endian length, then the BMP file (length 0: empty).
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;

  // The pixels in DIB layout (top-down rows), and back. Used by the file
  // formats and the clipboard.
  TDibPixels Pixels() const;
  void SetPixels(const TDibPixels& pixels);

private:
  class TBitmapCanvas;
  void Reallocate(int width, int height, TPixelFormat format);
  void Rebuild(int width, int height, TPixelFormat format);
  void CopyPixelsFrom(const TBitmap& old);

  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = TPixelFormat::pf32bit;
  std::uint8_t* bits_ = nullptr;
  // Order matters: the canvas lets go of the DC, the section is selected out,
  // then the DC and the section are deleted.
  TBitmapHandle section_;
  TMemoryDC dc_;
  TSelectedObject selection_;
  std::unique_ptr<TCanvas> canvas_;
};

// An icon file with all its images. The images for the window's big and
// small icons are picked by the platform's own size rules from the file's
// directory and made into icon handles on first use.
class TIcon : public TGraphic {
  KESTRUNE_CLASS(TIcon, TGraphic)
public:
  TIcon();
  ~TIcon() override;

  void Assign(const TPersistent& source) override;

  // The size of the image picked for the big icon.
  int Width() const override;
  int Height() const override;
  bool Empty() const override { return data_.empty(); }

  int ImageCount() const { return static_cast<int>(entries_.size()); }
  const std::vector<TIcoEntry>& Images() const { return entries_; }
  // The index of the image the platform would pick for that size, or -1.
  int ImageIndexForSize(int width, int height) const;

  // For WM_SETICON: ICON_BIG (the system's icon size) and ICON_SMALL (the
  // small icon size). Owned by this TIcon; null while empty.
  HICON Handle();
  HICON SmallHandle();
  // A new icon handle for the best image for the size; the caller owns it.
  TIconHandle CreateHandle(int width, int height) const;

  void Draw(TCanvas& canvas, const TRect& rect) override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  const std::vector<std::uint8_t>& Data() const { return data_; }

private:
  std::vector<std::uint8_t> data_;
  std::vector<TIcoEntry> entries_;
  std::vector<std::uint8_t> lookupDirectory_;
  TIconHandle big_;
  TIconHandle small_;
};

// Holds at most one graphic of any registered class.
class TPicture : public TPersistent {
  KESTRUNE_CLASS(TPicture, TPersistent)
public:
  TPicture();
  ~TPicture() override;

  void Assign(const TPersistent& source) override;

  // Null when empty.
  TGraphic* Graphic() const { return graphic_.get(); }
  // Takes a copy of the graphic (or clears the picture for null).
  void SetGraphic(const TGraphic* graphic);
  // The bitmap, replacing any other kind of graphic by an empty bitmap.
  TBitmap& Bitmap();
  TIcon& Icon();

  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  // By extension: .bmp, .ico, .jpg/.jpeg. EReadError for bad bytes or an
  // unknown extension; the picture keeps what it had.
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // The stored "Data" value: the graphic's class name as a short string
  // (a length byte and the characters), then the graphic's own data.
  void DefineProperties(TFiler& filer) override;
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;

  TNotifyEvent OnChange;

private:
  void Changed() { OnChange(this); }
  void GraphicChanged(TObject*) { Changed(); }
  void Adopt(std::unique_ptr<TGraphic> graphic);
  template <typename G>
  G& GraphicAs();

  std::unique_ptr<TGraphic> graphic_;
};

// The graphic classes a picture can hold, by class name (ASCII case ignored);
// nullptr for a name that is not a registered TGraphic.
std::unique_ptr<TGraphic> CreateGraphicByName(std::string_view className);

}  // namespace kestrune
