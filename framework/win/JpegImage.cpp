/*
 * Decodes image bytes through the platform imaging component (WIC), whose libraries are loaded on
 * the first decode, and keeps a JPEG as its stored bytes plus the decoded bitmap. LoadFromStream
 * and ReadData both end in Load, which calls DecodeImageWithPlatform and fills bitmap_ from the
 * pixels it returns. data_ is replaced only after the decode succeeds, so bytes that throw
 * EReadError leave the image as it was. SaveToStream and WriteData write data_ back unchanged,
 * never re-encoded.
 */
#include "framework/win/JpegImage.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstring>
#include <limits>
#include <utility>

#include "framework/core/ClassInfo.h"
#include "framework/win/LateBoundLibrary.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TJPEGImage)

namespace {

// One reference to a COM object, released when it ends.
template <typename T>
class TComPtr {
public:
  TComPtr() = default;
  ~TComPtr() {
    if (pointer_) pointer_->Release();
  }
  TComPtr(const TComPtr&) = delete;
  TComPtr& operator=(const TComPtr&) = delete;

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  // For the out-parameter of a creating call; the pointer must be empty.
  T** put() { return &pointer_; }
  // For CoCreateInstance, whose out-parameter is a void**.
  void** put_void() { return reinterpret_cast<void**>(&pointer_); }

private:
  T* pointer_ = nullptr;
};

// COM and the imaging component, loaded on the first decode.
struct TImagingLibraries {
  TLateBoundLibrary ole32{"ole32.dll"};
  TLateBoundLibrary codecs{"windowscodecs.dll"};
  // Each pointer is null when its library or export is missing; Available() refuses a decode
  // unless all four were found.
  decltype(&::CoInitializeEx) CoInitializeEx = ole32.Function<decltype(::CoInitializeEx)>("CoInitializeEx");
  decltype(&::CoUninitialize) CoUninitialize = ole32.Function<decltype(::CoUninitialize)>("CoUninitialize");
  decltype(&::CoCreateInstance) CoCreateInstance = ole32.Function<decltype(::CoCreateInstance)>("CoCreateInstance");
  decltype(&::WICConvertBitmapSource) WICConvertBitmapSource =
      codecs.Function<decltype(::WICConvertBitmapSource)>("WICConvertBitmapSource");

  bool Available() const { return CoInitializeEx && CoUninitialize && CoCreateInstance && WICConvertBitmapSource; }
};

TImagingLibraries& Imaging() {
  // A function-local static is built on the first call, so neither library is loaded until a
  // decode first asks for it.
  static TImagingLibraries libraries;
  return libraries;
}

// COM for the calling thread for as long as the decode runs. A thread that
// already has COM in another apartment mode keeps it (and is not uninitialised).
class TComScope {
public:
  // The result is kept so the destructor knows whether this scope owes a CoUninitialize.
  TComScope() : result_(Imaging().CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~TComScope() {
    // S_OK and S_FALSE both succeed and both need a matching CoUninitialize; RPC_E_CHANGED_MODE
    // fails, so nothing is undone.
    if (SUCCEEDED(result_)) Imaging().CoUninitialize();
  }
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;
  bool Usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
  HRESULT result_;
};

// Turns a failing HRESULT into EReadError naming the step that failed.
void Check(HRESULT result, const char* step) {
  if (FAILED(result)) throw EReadError(std::string("Picture could not be decoded: ") + step);
}

}  // namespace

TDibPixels DecodeImageWithPlatform(std::span<const std::uint8_t> bytes) {
  // The size limit follows from InitializeFromMemory, which takes the length as a DWORD.
  if (bytes.empty() || bytes.size() > std::numeric_limits<DWORD>::max()) throw EReadError("Picture data is empty");
  if (!Imaging().Available()) throw EReadError("Picture could not be decoded: no imaging component");
  TComScope com;
  if (!com.Usable()) throw EReadError("Picture could not be decoded: COM is not available");
  // Declared after com, so every interface below is released before the COM scope ends.
  TComPtr<IWICImagingFactory> factory;
  Check(Imaging().CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                           factory.put_void()),
        "no imaging component");
  TComPtr<IWICStream> stream;
  Check(factory->CreateStream(stream.put()), "stream");
  // The stream reads the caller's bytes in place, so they must outlive the decoder.
  Check(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())), "stream");
  TComPtr<IWICBitmapDecoder> decoder;
  // The decoder is chosen from the content, so any format the component knows is accepted here,
  // not only JPEG.
  Check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put()),
        "format");
  TComPtr<IWICBitmapFrameDecode> frame;
  // Only the first frame is decoded; later frames of multi-frame formats are ignored.
  Check(decoder->GetFrame(0, frame.put()), "frame");
  // A few stored bytes may claim any size: refuse it before anything is decoded.
  UINT width = 0;
  UINT height = 0;
  Check(frame->GetSize(&width, &height), "size");
  if (!IsAcceptedPictureSize(width, height)) throw EReadError("Picture could not be decoded: size");
  TComPtr<IWICBitmapSource> converted;
  // Whatever the source pixel format, the result is 32-bit blue, green, red, alpha.
  Check(Imaging().WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.get(), converted.put()), "conversion");
  UINT convertedWidth = 0;
  UINT convertedHeight = 0;
  Check(converted->GetSize(&convertedWidth, &convertedHeight), "size");
  // The converted source must keep the frame's size, because the buffer below is sized from width
  // and height.
  if (convertedWidth != width || convertedHeight != height) throw EReadError("Picture could not be decoded: size");
  TDibPixels pixels;
  pixels.Width = static_cast<std::int32_t>(width);
  pixels.Height = static_cast<std::int32_t>(height);
  pixels.BitCount = 32;
  // Within the limit the product fits 32 bits.
  ReadWithinMemory([&] { pixels.Rows.resize(pixels.Stride() * static_cast<std::size_t>(height)); });
  // A null rectangle copies the whole image; the stride and total size given are those the buffer
  // was built with.
  Check(converted->CopyPixels(nullptr, static_cast<UINT>(pixels.Stride()), static_cast<UINT>(pixels.Rows.size()),
                              pixels.Rows.data()),
        "pixels");
  return pixels;
}

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::Assign(const TPersistent& source) {
  if (&source == this) return;
  // Another JPEG copies its bytes and bitmap directly; any other source goes to the inherited
  // Assign.
  if (const auto* jpeg = dynamic_cast<const TJPEGImage*>(&source)) {
    data_ = jpeg->data_;
    bitmap_.Assign(jpeg->bitmap_);
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TJPEGImage::Load(std::vector<std::uint8_t> data) {
  // Empty bytes clear the image instead of decoding; Empty() then reports true.
  if (data.empty()) {
    data_.clear();
    bitmap_.SetSize(0, 0);
  } else {
    // Decoding first means a throwing decode leaves data_ and bitmap_ untouched.
    TDibPixels pixels = DecodeImageWithPlatform(data);
    bitmap_.SetPixels(pixels);
    data_ = std::move(data);
  }
  Changed();
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) { bitmap_.Draw(canvas, rect); }

void TJPEGImage::LoadFromStream(TStream& stream) {
  const std::int64_t remaining = stream.Remaining();
  if (remaining < 0 || static_cast<std::uint64_t>(remaining) > std::numeric_limits<DWORD>::max() ||
      static_cast<std::uint64_t>(remaining) > std::vector<std::uint8_t>().max_size())
    throw EReadError("Picture data is too large");
  auto data = ReadWithinMemory([&] { return std::vector<std::uint8_t>(static_cast<std::size_t>(remaining)); });
  stream.ReadBuffer(data.data(), data.size());
  // Checked after the read, so a stream at its end yields this error instead of an empty image.
  if (data.empty()) throw EReadError("Picture data is empty");
  Load(std::move(data));
}

// Writes the bytes as they were loaded; the bitmap is not encoded again.
void TJPEGImage::SaveToStream(TStream& stream) const { stream.WriteBuffer(data_.data(), data_.size()); }

void TJPEGImage::ReadData(TStream& stream) { Load(ReadSizedBlock(stream)); }

void TJPEGImage::WriteData(TStream& stream) const { WriteSizedBlock(stream, data_); }

}  // namespace kestrune
