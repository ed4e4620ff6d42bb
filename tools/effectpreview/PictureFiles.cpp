/*
 * Moves pictures between TteBitmap and files. BMP is written and read through the framework's DIB
 * format, and PNG through libpng only when KESTRUNE_HAVE_PNG is defined. SavePicture picks the
 * writer from the file extension. The 24-bit paths copy pixel by pixel between TteColor and the
 * file's byte order, dropping alpha. The 32-bit PNG pair hands the bitmap's memory straight to
 * libpng's simplified API, keeping alpha. Every failure is thrown as an Exception carrying the
 * file name.
 */
#include "PictureFiles.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/core/BmpFormat.h"
#include "framework/core/StrUtils.h"
#include "framework/core/Stream.h"

#ifdef KESTRUNE_HAVE_PNG
#include <png.h>
#endif

namespace kestrune::preview {

namespace {

// Compares the extension with its dot, as ExtractFileExt returns it.
bool EndsWithPng(const std::string& Name) { return SameText(ExtractFileExt(Name), ".png"); }

// Writes a 24-bit DIB: three bytes per pixel in blue, green, red order, with alpha dropped. Rows
// holds Stride() bytes for each of the Height rows.
void SaveBmp(const std::string& FileName, const TteBitmap& Picture) {
  TDibPixels dib;
  dib.Width = Picture.Width();
  dib.Height = Picture.Height();
  dib.BitCount = 24;
  dib.Rows.resize(dib.Stride() * static_cast<std::size_t>(dib.Height));
  for (std::int32_t y = 0; y < dib.Height; ++y) {
    std::uint8_t* row = dib.Row(y);
    const TteColor* pixel = Picture.ScanLine(y);
    for (std::int32_t x = 0; x < dib.Width; ++x, row += 3) {
      row[0] = TeBlue(pixel[x]);
      row[1] = TeGreen(pixel[x]);
      row[2] = TeRed(pixel[x]);
    }
  }
  TFileStream file(FileName, TFileMode::fmCreate);
  WriteBmpFile(file, dib);
}

#ifdef KESTRUNE_HAVE_PNG
// The file is closed by the unique_ptr's fclose on every way out, including the throws.
void SavePng(const std::string& FileName, const TteBitmap& Picture) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(FileName.c_str(), "wb"), &std::fclose);
  if (!file) throw Exception("Cannot create " + FileName);
  // If creating the write struct fails, info stays null, so both failures take the same throw
  // below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw Exception("Cannot write " + FileName);
  }
  // One RGB row of three bytes per pixel, refilled for each row of the picture.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(Picture.Width()) * 3);
  // libpng reports write errors by jumping back here. The structs are freed and the error becomes
  // an Exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw Exception("Cannot write " + FileName);
  }
  png_init_io(png, file.get());
  // 8 bits per channel, RGB with no alpha, not interlaced.
  png_set_IHDR(png, info, static_cast<png_uint_32>(Picture.Width()), static_cast<png_uint_32>(Picture.Height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (std::int32_t y = 0; y < Picture.Height(); ++y) {
    const TteColor* pixel = Picture.ScanLine(y);
    for (std::int32_t x = 0; x < Picture.Width(); ++x) {
      // PNG wants red first, the reverse of the BMP byte order above.
      row[x * 3 + 0] = TeRed(pixel[x]);
      row[x * 3 + 1] = TeGreen(pixel[x]);
      row[x * 3 + 2] = TeBlue(pixel[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

// The largest picture a PNG may bring in, in pixels.
constexpr std::uint64_t kMaxPngPixels = std::uint64_t{1} << 26;
#endif

}  // namespace

bool HavePng() {
#ifdef KESTRUNE_HAVE_PNG
  return true;
#else
  return false;
#endif
}

// The picture's memory order (blue, green, red, alpha) is libpng's BGRA, so
// rows go through unchanged.
void LoadPng32([[maybe_unused]] const std::string& FileName, [[maybe_unused]] TteBitmap& Picture) {
#ifdef KESTRUNE_HAVE_PNG
  // The simplified API reads the header first. A zero width or height, or more than kMaxPngPixels
  // pixels (1 << 26, for example 8192 × 8192), is rejected before any memory is sized. The product
  // is taken in 64 bits so that it cannot wrap.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, FileName.c_str())) throw Exception("Cannot read " + FileName);
  if (image.width == 0 || image.height == 0 ||
      std::uint64_t{image.width} * std::uint64_t{image.height} > kMaxPngPixels) {
    png_image_free(&image);
    throw Exception("Picture too large: " + FileName);
  }
  // Set between the header read and the finish, so libpng converts whatever the file holds into
  // BGRA.
  image.format = PNG_FORMAT_BGRA;
  TteBitmap read;
  // Read into a temporary bitmap, so Picture is left untouched when the read fails. A row stride
  // of 0 tells libpng the rows are packed at width times 4 bytes.
  read.SetSize(static_cast<std::int32_t>(image.width), static_cast<std::int32_t>(image.height));
  if (!png_image_finish_read(&image, nullptr, read.Bits(), 0, nullptr)) {
    png_image_free(&image);
    throw Exception("Cannot read " + FileName);
  }
  Picture.Assign(read);
#else
  throw Exception("This build reads no PNG");
#endif
}

// Writes Bits() as packed BGRA rows with alpha. Stride 0 means rows are width times 4 bytes.
void SavePng32([[maybe_unused]] const std::string& FileName, [[maybe_unused]] const TteBitmap& Picture) {
#ifdef KESTRUNE_HAVE_PNG
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(Picture.Width());
  image.height = static_cast<png_uint_32>(Picture.Height());
  image.format = PNG_FORMAT_BGRA;
  if (!png_image_write_to_file(&image, FileName.c_str(), 0, Picture.Bits(), 0, nullptr)) {
    throw Exception("Cannot write " + FileName);
  }
#else
  throw Exception("This build writes no PNG");
#endif
}

// Bytes 0, 1 and 2 of each pixel are read as blue, green, red. The step is 3 for a 24-bit file and
// 4 for a 32-bit one. Picture is resized to the file's size first.
void LoadBmp(const std::string& FileName, TteBitmap& Picture) {
  TFileStream file(FileName, TFileMode::fmOpenRead);
  const TDibPixels dib = ReadBmpFile(file);
  Picture.SetSize(dib.Width, dib.Height);
  for (std::int32_t y = 0; y < dib.Height; ++y) {
    const std::uint8_t* row = dib.Row(y);
    TteColor* pixel = Picture.ScanLine(y);
    const int step = dib.BitCount / 8;
    for (std::int32_t x = 0; x < dib.Width; ++x, row += step) pixel[x] = TeColor(row[2], row[1], row[0]);
  }
}

// Returns the name actually written. Without PNG support, for example, "sheet.png" becomes
// "sheet.bmp" through ChangeFileExt.
std::string SavePicture(const std::string& FileName, const TteBitmap& Picture) {
#ifdef KESTRUNE_HAVE_PNG
  if (EndsWithPng(FileName)) {
    SavePng(FileName, Picture);
    return FileName;
  }
  SaveBmp(FileName, Picture);
  return FileName;
#else
  const std::string name = EndsWithPng(FileName) ? ChangeFileExt(FileName, ".bmp") : FileName;
  SaveBmp(name, Picture);
  return name;
#endif
}

}  // namespace kestrune::preview
