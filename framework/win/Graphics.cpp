/*
 * Implements the picture classes. TBitmap keeps a top-down DIB section selected into a memory DC
 * made on first use, so the same pixels are reachable through ScanLine and through its canvas;
 * size and format changes build a new section and carry the old pixels over. TIcon keeps the raw
 * icon file bytes, their parsed directory and a lookup directory, and makes icon handles from them
 * on demand. TPicture owns at most one graphic, forwards its OnChange, and creates graphics by
 * registered class name when loading files or stored "Data". Loaders parse or allocate into locals
 * before replacing state.
 */
#include "framework/win/Graphics.h"

#include <algorithm>
#include <cstring>

#include "framework/core/ClassInfo.h"
#include "framework/core/Filer.h"
#include "framework/core/PictureData.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TGraphic)
KESTRUNE_IMPLEMENT_CLASS(TBitmap)
KESTRUNE_IMPLEMENT_CLASS(TIcon)
KESTRUNE_IMPLEMENT_CLASS(TPicture)

const TEnumInfo& EnumTypeInfo(TPixelFormat) {
  // The names follow the enumerators' declaration order, pf24bit then pf32bit.
  static const TEnumInfo info("TPixelFormat", {"pf24bit", "pf32bit"});
  return info;
}

namespace {

// Sections beyond this are refused before the platform is asked: a stored
// size must not make the process reserve gigabytes.
constexpr std::uint64_t kMaxSectionBytes = 256ull * 1024 * 1024;

std::vector<std::uint8_t> ReadRest(TStream& stream) {
  // Sized from Remaining(), so everything from the current position to the end is consumed.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream.Remaining()));
  stream.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

// One row from 24 to 32 bits (opaque) or from 32 to 24 bits.
void ConvertRow(const std::uint8_t* from, int fromBits, std::uint8_t* to, int toBits, int pixels) {
  // Steps are 3 or 4 bytes per pixel; the three colour bytes are always copied. Alpha is copied
  // for 32 to 32, set to 0xFF for 24 to 32, and dropped for 32 to 24: (10, 20, 30) becomes (10,
  // 20, 30, 255).
  const int fromStep = fromBits / 8;
  const int toStep = toBits / 8;
  for (int x = 0; x < pixels; ++x, from += fromStep, to += toStep) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
    if (toStep == 4) to[3] = fromStep == 4 ? from[3] : 0xFF;
  }
}

}  // namespace

// ---- TGraphic ----

void TGraphic::SetTransparent(bool value) {
  // Setting the same value fires no OnChange.
  if (value == transparent_) return;
  transparent_ = value;
  Changed();
}

void TGraphic::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::string& fileName) const {
  // The bytes are built in memory first, so a SaveToStream that throws writes no file here.
  TMemoryStream bytes;
  SaveToStream(bytes);
  bytes.SaveToFile(fileName);
}

// ---- TBitmap ----

class TBitmap::TBitmapCanvas : public TCanvas {
public:
  explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

protected:
  // The canvas's handle is the bitmap's own memory DC, which DC() creates on demand.
  void CreateHandle() override { SetHandle(bitmap_.DC()); }

private:
  TBitmap& bitmap_;
};

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format) : format_(format) { SetSize(width, height); }

TBitmap::~TBitmap() {
  // Detaches the canvas from the memory DC before the member destructors run.
  if (canvas_) canvas_->SetHandle(nullptr);
}

HDC TBitmap::DC() {
  if (!dc_) {
    // A null DC argument makes the DC compatible with the screen; an empty bitmap still gets one,
    // with no section selected.
    dc_.reset(::CreateCompatibleDC(nullptr));
    if (!dc_) throw EOutOfResources("Can't create compatible DC");
    if (section_) selection_ = TSelectedObject(dc_.get(), section_.get());
  }
  return dc_.get();
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
  return *canvas_;
}

void TBitmap::Reallocate(int width, int height, TPixelFormat format) {
  TBitmapHandle section;
  std::uint8_t* bits = nullptr;
  if (width > 0 && height > 0) {
    const int bitCount = format == TPixelFormat::pf32bit ? 32 : 24;
    // Both checks run before anything is touched, so a refusal leaves the bitmap as it was; e.g. a
    // 32768-byte stride with 8193 rows is 268,468,224 bytes, over the limit.
    if (!IsAcceptedPictureSize(width, height) ||
        DibStride(width, bitCount) * static_cast<std::uint64_t>(height) > kMaxSectionBytes)
      throw EOutOfResources("Can't allocate the DIB handle");
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first in memory
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bitCount);
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    section.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
    if (!section || !memory) throw EOutOfResources("Can't allocate the DIB handle");
    bits = static_cast<std::uint8_t*>(memory);
  } else {
    // Any non-positive side empties both, so Reallocate(5, 0) gives a 0 x 0 bitmap.
    width = height = 0;
  }
  // Nothing below can fail: the old section goes only now.
  selection_.reset();
  section_ = std::move(section);
  bits_ = bits;
  width_ = width;
  height_ = height;
  format_ = format;
  // Without a DC yet, DC() selects the section when it makes one.
  if (dc_ && section_) selection_ = TSelectedObject(dc_.get(), section_.get());
}

void TBitmap::CopyPixelsFrom(const TBitmap& old) {
  if (old.Empty() || Empty()) return;
  ::GdiFlush();
  // Only the overlapping top-left block is copied: 100 x 50 into 80 x 60 copies 50 rows of 80
  // pixels.
  const int rows = std::min(height_, old.height_);
  const int columns = std::min(width_, old.width_);
  for (int y = 0; y < rows; ++y)
    ConvertRow(old.ScanLine(y), old.BitsPerPixel(), ScanLine(y), BitsPerPixel(), columns);
}

// A new section of the given size and format with the old pixels carried over
// (converted where the format changes); on failure the bitmap is unchanged.
void TBitmap::Rebuild(int width, int height, TPixelFormat format) {
  // The old section moves into a temporary bitmap so its pixels outlive Reallocate; the temporary
  // has no DC, and it deletes the section when it goes out of scope.
  TBitmap old;
  old.section_ = std::move(section_);
  old.bits_ = bits_;
  old.width_ = width_;
  old.height_ = height_;
  old.format_ = format_;
  try {
    Reallocate(width, height, format);
  } catch (...) {
    // Reallocate throws before changing bits_, sizes or format, so only the moved-out section has
    // to come back.
    section_ = std::move(old.section_);
    throw;
  }
  CopyPixelsFrom(old);
  Changed();
}

void TBitmap::SetSize(int width, int height) {
  // Negative sides clamp to zero; an unchanged size rebuilds nothing and fires no OnChange.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  Rebuild(width, height, format_);
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == format_) return;
  // There are no pixels to convert, so only the format is stored; the next SetSize allocates with
  // it.
  if (Empty()) {
    format_ = value;
    Changed();
    return;
  }
  Rebuild(width_, height_, value);
}

std::uint8_t* TBitmap::ScanLine(int y) {
  // Null for an empty bitmap or a row outside 0..height-1; the const overload goes through here as
  // well, so it flushes too.
  if (!bits_ || y < 0 || y >= height_) return nullptr;
  ::GdiFlush();
  // Because biHeight is negative, row y lies y * Stride() bytes after the start.
  return bits_ + Stride() * static_cast<std::size_t>(y);
}

const std::uint8_t* TBitmap::ScanLine(int y) const { return const_cast<TBitmap*>(this)->ScanLine(y); }

TColor TBitmap::TransparentColor() const {
  // Row height_ - 1, column 0 is the bottom-left pixel; an empty bitmap asks for row -1, gets null
  // and answers clDefault.
  const std::uint8_t* pixel = ScanLine(height_ - 1);
  if (!pixel) return clDefault;
  // Bytes are stored blue, green, red; red goes to the low byte, so bytes 0x10, 0x20, 0x30 give
  // 0x102030.
  return static_cast<TColor>(pixel[2] | (pixel[1] << 8) | (pixel[0] << 16));
}

TDibPixels TBitmap::Pixels() const {
  TDibPixels pixels;
  pixels.Width = width_;
  pixels.Height = height_;
  pixels.BitCount = BitsPerPixel();
  if (!Empty()) {
    const std::uint8_t* first = ScanLine(0);
    // Rows are contiguous, so all Height rows are copied as one block; an empty bitmap keeps its
    // sizes and bit count but no bytes.
    pixels.Rows.assign(first, first + Stride() * static_cast<std::size_t>(height_));
  }
  return pixels;
}

void TBitmap::SetPixels(const TDibPixels& pixels) {
  const bool empty = pixels.Width <= 0 || pixels.Height <= 0;
  // Everything is checked before Reallocate, so bad input throws EReadError with the bitmap
  // unchanged; the row bytes must be exactly Height rows of Stride() each, or none when empty.
  if ((!empty && !IsAcceptedPictureSize(pixels.Width, pixels.Height)) ||
      (pixels.BitCount != 24 && pixels.BitCount != 32) ||
      pixels.Rows.size() != (empty ? 0 : std::uint64_t{pixels.Stride()} * static_cast<std::uint64_t>(pixels.Height)))
    throw EReadError("Bitmap pixels do not match their size");
  Reallocate(pixels.Width, pixels.Height, pixels.BitCount == 32 ? TPixelFormat::pf32bit : TPixelFormat::pf24bit);
  if (!Empty()) std::memcpy(bits_, pixels.Rows.data(), pixels.Rows.size());
  Changed();
}

void TBitmap::Assign(const TPersistent& source) {
  if (&source == this) return;
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) {
    // Pixels and format are copied through the Pixels round trip.
    SetPixels(bitmap->Pixels());
    if (bitmap->Empty()) format_ = bitmap->format_;
    SetTransparent(bitmap->Transparent());
    return;
  }
  if (const auto* picture = dynamic_cast<const TPicture*>(&source)) {
    if (!picture->Graphic()) {
      Reallocate(0, 0, format_);
      Changed();
      return;
    }
    // The picture's graphic is copied as if it had been passed directly.
    return Assign(*picture->Graphic());
  }
  if (const auto* graphic = dynamic_cast<const TGraphic*>(&source)) {
    // Any other graphic is rendered, stretched, onto a new 32-bit section of its size; an empty
    // source gives an empty bitmap and only OnChange.
    Reallocate(graphic->Width(), graphic->Height(), TPixelFormat::pf32bit);
    if (!Empty()) {
      Canvas().StretchDraw(Rect(0, 0, width_, height_), const_cast<TGraphic&>(*graphic));
    }
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
  HDC target = canvas.Handle();
  // Nothing is drawn for an empty bitmap or a canvas without a handle; DC() may create the memory
  // DC on the first draw.
  if (Empty() || !target) return;
  HDC source = DC();
  if (Transparent()) {
    ::GdiTransparentBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, width_, height_,
                        PlatformColor(TransparentColor()));
    return;
  }
  // COLORONCOLOR is used for the stretch and the canvas's copy mode as the raster operation; the
  // DC's previous stretch mode is put back afterwards.
  const int oldMode = ::SetStretchBltMode(target, COLORONCOLOR);
  ::StretchBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, width_, height_,
               canvas.CopyMode());
  ::SetStretchBltMode(target, oldMode);
}

void TBitmap::LoadFromStream(TStream& stream) { SetPixels(ReadBmpFile(stream)); }

void TBitmap::SaveToStream(TStream& stream) const { WriteBmpFile(stream, Pixels()); }

void TBitmap::ReadData(TStream& stream) {
  const std::vector<std::uint8_t> file = ReadSizedBlock(stream);
  // A zero-length block empties the bitmap but keeps its pixel format.
  if (file.empty()) {
    Reallocate(0, 0, format_);
    Changed();
    return;
  }
  // The BMP is parsed from the block's bytes, not the stream, so the reader stays inside the
  // block.
  SetPixels(ReadBmpFile(std::span<const std::uint8_t>(file)));
}

void TBitmap::WriteData(TStream& stream) const {
  TMemoryStream file;
  // An empty bitmap writes an empty block.
  if (!Empty()) SaveToStream(file);
  WriteSizedBlock(stream, file.Bytes());
}

// ---- TIcon ----

TIcon::TIcon() = default;
TIcon::~TIcon() = default;

void TIcon::Assign(const TPersistent& source) {
  if (&source == this) return;
  if (const auto* icon = dynamic_cast<const TIcon*>(&source)) {
    data_ = icon->data_;
    entries_ = icon->entries_;
    lookupDirectory_ = icon->lookupDirectory_;
    // Handles made from the previous data are dropped; Handle and SmallHandle make new ones from
    // the copied data.
    big_.reset();
    small_.reset();
    Changed();
    return;
  }
  inherited::Assign(source);
}

int TIcon::ImageIndexForSize(int width, int height) const {
  // An icon without images answers -1.
  if (entries_.empty()) return -1;
  const int id = ::LookupIconIdFromDirectoryEx(const_cast<BYTE*>(lookupDirectory_.data()), TRUE, width, height,
                                               LR_DEFAULTCOLOR);
  // The returned id is a 1-based image position, so id 3 gives index 2; any id outside 1..count
  // falls back to the first image.
  if (id < 1 || id > static_cast<int>(entries_.size())) return 0;
  return id - 1;
}

int TIcon::Width() const {
  const int index = ImageIndexForSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
  // An icon without images reports 0.
  return index < 0 ? 0 : entries_[static_cast<std::size_t>(index)].Width;
}

int TIcon::Height() const {
  const int index = ImageIndexForSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
  return index < 0 ? 0 : entries_[static_cast<std::size_t>(index)].Height;
}

TIconHandle TIcon::CreateHandle(int width, int height) const {
  const int index = ImageIndexForSize(width, height);
  // No image gives an empty handle.
  if (index < 0) return {};
  const TIcoEntry& image = entries_[static_cast<std::size_t>(index)];
  return TIconHandle(::CreateIconFromResourceEx(const_cast<BYTE*>(data_.data() + image.Offset), image.Size, TRUE,
                                                0x00030000, width, height, LR_DEFAULTCOLOR));
}

HICON TIcon::Handle() {
  // Made once and kept until Assign or LoadFromStream drops it.
  if (!big_) big_ = CreateHandle(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
  return big_.get();
}

HICON TIcon::SmallHandle() {
  if (!small_) small_ = CreateHandle(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  return small_.get();
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) {
  HDC target = canvas.Handle();
  if (Empty() || !target || rect.IsEmpty()) return;
  // A fresh handle for each draw, sized to rect and destroyed when icon goes out of scope.
  const TIconHandle icon = CreateHandle(rect.Width(), rect.Height());
  if (icon) ::DrawIconEx(target, rect.Left, rect.Top, icon.get(), rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

void TIcon::LoadFromStream(TStream& stream) {
  // Bytes and both directories are built into locals first, so a parse that throws leaves the icon
  // as it was.
  std::vector<std::uint8_t> data = ReadRest(stream);
  std::vector<TIcoEntry> entries = ReadIcoDirectory(data);
  std::vector<std::uint8_t> lookup = MakeIconResourceDirectory(data, entries);
  data_ = std::move(data);
  entries_ = std::move(entries);
  lookupDirectory_ = std::move(lookup);
  big_.reset();
  small_.reset();
  Changed();
}

// Writes the file bytes exactly as they were loaded.
void TIcon::SaveToStream(TStream& stream) const { stream.WriteBuffer(data_.data(), data_.size()); }

// ---- TPicture ----

std::unique_ptr<TGraphic> CreateGraphicByName(std::string_view className) {
  TClass cls = GetClass(className);
  // Only registered, creatable TGraphic descendants are made, which makes the static_cast below
  // valid; a stored name can't create any other class.
  if (!cls || !cls->InheritsFrom(&TGraphic::StaticClassInfo()) || !cls->CanCreate()) return nullptr;
  return std::unique_ptr<TGraphic>(static_cast<TGraphic*>(cls->NewInstance()));
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  // Changes made to the held graphic then raise the picture's OnChange; the previous graphic is
  // destroyed by the move, and OnChange fires even when clearing.
  if (graphic) graphic->OnChange = TNotifyEvent::Bind<&TPicture::GraphicChanged>(this);
  graphic_ = std::move(graphic);
  Changed();
}

void TPicture::SetGraphic(const TGraphic* graphic) {
  if (!graphic) return Adopt(nullptr);
  if (graphic == graphic_.get()) return;
  // The copy has the source's own class, filled by its Assign; passing the held graphic itself
  // changes nothing.
  std::unique_ptr<TGraphic> copy(static_cast<TGraphic*>(graphic->ClassType()->NewInstance()));
  copy->Assign(*graphic);
  Adopt(std::move(copy));
}

template <typename G>
G& TPicture::GraphicAs() {
  // A graphic already of type G is kept; anything else is replaced by a new empty G.
  if (auto* existing = dynamic_cast<G*>(graphic_.get())) return *existing;
  auto fresh = std::make_unique<G>();
  G& result = *fresh;
  Adopt(std::move(fresh));
  return result;
}

TBitmap& TPicture::Bitmap() { return GraphicAs<TBitmap>(); }
TIcon& TPicture::Icon() { return GraphicAs<TIcon>(); }

void TPicture::Assign(const TPersistent& source) {
  // Copying an empty picture clears this one.
  if (const auto* picture = dynamic_cast<const TPicture*>(&source)) return SetGraphic(picture->Graphic());
  if (const auto* graphic = dynamic_cast<const TGraphic*>(&source)) return SetGraphic(graphic);
  inherited::Assign(source);
}

void TPicture::LoadFromFile(const std::string& fileName) {
  // The text from the last dot, lowercased; with no dot rfind yields npos, min clamps it to the
  // length and the extension is empty. "Photo.JPEG" gives ".jpeg".
  const std::string extension = LowerCase(fileName.substr(std::min(fileName.rfind('.'), fileName.size())));
  const char* className = extension == ".bmp"                        ? "TBitmap"
                          : extension == ".ico"                      ? "TIcon"
                          : extension == ".jpg" || extension == ".jpeg" ? "TJPEGImage"
                                                                      : nullptr;
  // A class that is not registered also ends in EReadError.
  std::unique_ptr<TGraphic> graphic = className ? CreateGraphicByName(className) : nullptr;
  if (!graphic) throw EReadError("Unknown picture file extension: " + fileName);
  graphic->LoadFromFile(fileName);
  // Adopted only after loading succeeded, so a failed load keeps the old graphic.
  Adopt(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& fileName) const {
  // An empty picture writes no file.
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TGraphic::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  // Both directions go through the virtual ReadData/WriteData, so a bitmap stored here uses its
  // length-prefixed form.
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      !Empty());
}

void TPicture::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      graphic_ != nullptr);
}

void TPicture::ReadData(TStream& stream) {
  const std::string className = ReadGraphicClassName(stream);
  // An empty class name clears the picture.
  if (className.empty()) return Adopt(nullptr);
  std::unique_ptr<TGraphic> graphic = CreateGraphicByName(className);
  if (!graphic) throw EReadError("Unknown picture format: " + className);
  // The new graphic reads its data before adoption, so a failure leaves the picture as it was.
  graphic->ReadData(stream);
  Adopt(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) const {
  // An empty picture writes only an empty class name.
  WriteGraphicClassName(stream, graphic_ ? graphic_->ClassName() : std::string());
  if (graphic_) graphic_->WriteData(stream);
}

}  // namespace kestrune
