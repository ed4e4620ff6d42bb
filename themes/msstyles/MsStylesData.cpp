/*
 * Holds a theme read either from a .theme stream or from a module's resources. A .theme stream is
 * a signature followed by a compressed payload: name, ini text, image count, then each image with
 * its name and two flag bytes. Loading reads the whole payload aside before replacing any field,
 * so a failed read leaves the data as it was, and the raw bytes are kept in pristine_ for
 * ReloadPristine. An imported module stays open, is reopened at most once through OpenModule, and
 * supplies its images one at a time through ProvideImage.
 */
#include "themes/msstyles/MsStylesData.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "bitmap/BitmapResourceFormat.h"
#include "bitmap/TteColor.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"
#include "framework/core/StreamValues.h"
#include "framework/core/ZlibStream.h"

namespace kestrune {

// Everything a stream holds, read aside before any of it replaces the data.
struct TMsStylesData::TPayload {
  std::string ThemeName;
  TMemIniFile Ini;
  TteBitmapList Bitmaps;
};

namespace {

constexpr std::size_t kSignatureSize = kMsStylesSignature.size();

// The whole payload, read in chunks as bytes come out of the decompressor and
// never beyond the payload limit, then laid end to end once: no growth copies
// and no zero fill of memory about to be overwritten. Each chunk is as large
// as all before it, so the reads are few and long (the decompressor keeps a
// copy of only the last part of each read for peeking back).
struct TInflatedPayload {
  std::unique_ptr<std::uint8_t[]> Bytes;
  std::size_t Size = 0;
};

struct TPayloadChunk {
  std::unique_ptr<std::uint8_t[]> Bytes;
  std::size_t Capacity = 0;
  std::size_t Filled = 0;
};

std::unique_ptr<std::uint8_t[]> UninitialisedBytes(std::size_t Size) {
  return ReadWithinMemory([Size] { return std::make_unique_for_overwrite<std::uint8_t[]>(Size); });
}

TInflatedPayload InflatePayload(TStream& Source) {
  TDecompressionStream inflater(Source);
  constexpr std::size_t kStep = TDecompressionStream::kChunkSize;
  constexpr auto kLimit = static_cast<std::size_t>(kMaxMsStylesPayload);
  std::vector<TPayloadChunk> chunks;
  std::size_t used = 0;
  while (true) {
    // The limit is checked at the top of the loop, after a read. A payload of exactly kLimit bytes
    // passes, because the final read returning 0 breaks first; kLimit + 1 bytes throws.
    if (used > kLimit) throw EReadError("Theme payload larger than allowed");
    if (chunks.empty() || chunks.back().Filled == chunks.back().Capacity) {
      // Chunk sizes double: with step S they are S, S, 2S, 4S and so on. The cap kLimit + kStep -
      // used lets the total capacity run one step past the limit, so an overrun is read and caught
      // rather than cut off quietly.
      const std::size_t capacity = std::min(std::max(kStep, used), kLimit + kStep - used);
      chunks.push_back({UninitialisedBytes(capacity), capacity, 0});
    }
    TPayloadChunk& chunk = chunks.back();
    // A read may return fewer bytes than asked, so a chunk can fill over several reads before the
    // next one is added.
    const std::size_t got = inflater.Read(chunk.Bytes.get() + chunk.Filled, chunk.Capacity - chunk.Filled);
    // Zero bytes means the decompressed data has ended; the last chunk may then still be empty.
    if (got == 0) break;
    chunk.Filled += got;
    used += got;
  }
  // At least one byte is allocated even for an empty payload, while Size stays 0.
  TInflatedPayload result{UninitialisedBytes(std::max<std::size_t>(used, 1)), used};
  std::size_t at = 0;
  for (const TPayloadChunk& chunk : chunks) {
    if (chunk.Filled > 0) std::memcpy(result.Bytes.get() + at, chunk.Bytes.get(), chunk.Filled);
    at += chunk.Filled;
  }
  return result;
}

// For example, "dir\Foo.msstyles" gives "Foo".
std::string ModuleThemeName(const std::string& FileName) { return ChangeFileExt(ExtractFileName(FileName), ""); }

std::span<const std::uint8_t> RequireResource(const TModuleResources& Module, const TResourceId& Type,
                                              const TResourceId& Name) {
  const auto bytes = Module.Find(Type, Name);
  // The message names the resource's Name when its type is numeric, otherwise the type's name.
  if (!bytes) throw EReadError("Resource " + (Type.IsNumber ? Name.ToString() : Type.Name) + " not found");
  return *bytes;
}

}  // namespace

std::string MsStylesFileFilter() {
  return std::string(kMsStylesFormatName) + " (*.msstyles)|*.msstyles|" + "Theme files (*.theme)|*.theme";
}

bool IsMsStylesThemeFile(std::string_view FileName) { return SameText(ExtractFileExt(FileName), ".theme"); }

TMsStylesData::TMsStylesData() = default;
TMsStylesData::~TMsStylesData() = default;

bool TMsStylesData::CanLoadFromStream(TStream& Stream) {
  // The signature is read from the current position and the stream is left after it; ReadData
  // rewinds on a mismatch.
  char signature[kSignatureSize] = {};
  return Stream.Read(signature, kSignatureSize) == kSignatureSize &&
         std::string_view(signature, kSignatureSize) == kMsStylesSignature;
}

TMsStylesData::TPayload TMsStylesData::ReadPayload(TStream& Stream) {
  const TInflatedPayload bytes = InflatePayload(Stream);
  TReadOnlyMemoryStream payload(bytes.Bytes.get(), bytes.Size);
  TPayload result;
  result.ThemeName = ReadLengthString(payload, "Theme name");
  result.Ini.SetText(ReadLengthString(payload, "Theme text"));
  const std::int32_t count = ReadInt32(payload);
  // A negative image count is rejected before any image is read.
  if (count < 0) throw EReadError("Bad theme image count", payload.Position());
  for (std::int32_t i = 0; i < count; ++i) {
    auto bitmap = ReadWithinMemory([] { return std::make_unique<TteBitmap>(); });
    bitmap->LoadFromStream(payload);
    bitmap->SetName(ReadLengthString(payload, "Theme image name"));
    // Two flag bytes follow each image's name: transparent, then alpha-blend. Any nonzero byte
    // counts as set, while WriteData writes 1.
    std::uint8_t flags[2];
    payload.ReadBuffer(flags, sizeof flags);
    bitmap->SetTransparent(flags[0] != 0);
    bitmap->SetAlphaBlend(flags[1] != 0);
    result.Bitmaps.Add(std::move(bitmap));
  }
  return result;
}

// Runs only once the whole payload has been read, so the name, ini and images change together.
void TMsStylesData::TakePayload(TPayload&& Payload) {
  themeName_ = std::move(Payload.ThemeName);
  ini_ = std::move(Payload.Ini);
  bitmaps_ = std::move(Payload.Bitmaps);
}

bool TMsStylesData::ReadData(TStream& Stream) {
  const std::int64_t start = Stream.Position();
  if (!CanLoadFromStream(Stream)) {
    // Another reader may try the same bytes.
    Stream.SetPosition(start);
    return false;
  }
  // ReadPayload completes before TakePayload runs, so a read that throws leaves the theme name,
  // ini and images unchanged. The stream is not rewound in that case.
  TakePayload(ReadWithinMemory([&] { return ReadPayload(Stream); }));
  return true;
}

void TMsStylesData::WriteData(TStream& Stream) const {
  // The payload is assembled first and compressed in one pass.
  TMemoryStream payload;
  WriteLengthString(payload, themeName_);
  WriteLengthString(payload, ini_.Text());
  // The write order (name, text, count, then per image the bitmap, its name and two flags) is
  // exactly the order ReadPayload expects.
  WriteInt32(payload, bitmaps_.Count());
  for (std::int32_t i = 0; i < bitmaps_.Count(); ++i) {
    const TteBitmap& bitmap = *bitmaps_.Bitmaps(i);
    bitmap.SaveToStream(payload);
    WriteLengthString(payload, bitmap.Name());
    const std::uint8_t flags[2] = {bitmap.Transparent() ? std::uint8_t{1} : std::uint8_t{0},
                                   bitmap.AlphaBlend() ? std::uint8_t{1} : std::uint8_t{0}};
    payload.WriteBuffer(flags, sizeof flags);
  }
  // Only the signature is written uncompressed. Finish must run to complete the compressed data
  // after the single write.
  Stream.WriteBuffer(kMsStylesSignature.data(), kSignatureSize);
  TCompressionStream deflater(TCompressionLevel::clFastest, Stream);
  deflater.WriteBuffer(payload.Memory(), payload.Bytes().size());
  deflater.Finish();
}

bool TMsStylesData::LoadFromStream(TStream& Stream) {
  const std::int64_t start = Stream.Position();
  if (!ReadData(Stream)) return false;
  // Cleared before the copy, so a failed copy leaves no stale bytes.
  pristine_.Clear();
  // The bytes just read are the data as it is before any colour change.
  const std::int64_t end = Stream.Position();
  try {
    Stream.SetPosition(start);
    // The exact range just consumed, signature included, is kept so that ReloadPristine can pass
    // it back to ReadData.
    pristine_.CopyFrom(Stream, end - start);
  } catch (const Exception&) {
    // A failed copy still counts as a successful load, with no pristine copy kept and the stream
    // left after the data.
    pristine_.Clear();
    Stream.SetPosition(end);
  }
  return true;
}

bool TMsStylesData::LoadThemeFile(const std::string& FileName) {
  std::unique_ptr<TFileStream> file;
  try {
    file = std::make_unique<TFileStream>(FileName, TFileMode::fmOpenRead);
  } catch (const EFOpenError&) {
    return false;
  }
  // Only a file that cannot be opened returns false; read errors from LoadFromStream propagate to
  // the caller.
  return LoadFromStream(*file);
}

void TMsStylesData::SaveThemeFile(const std::string& FileName) const {
  TMemoryStream bytes;
  WriteData(bytes);
  bytes.SaveToFile(FileName);
}

bool TMsStylesData::LoadFile(const std::string& FileName) {
  // The extension alone picks the path, compared without case by SameText: .theme loads as a
  // stream, and any other name is imported as a module.
  return IsMsStylesThemeFile(FileName) ? LoadThemeFile(FileName) : ImportModule(FileName);
}

bool TMsStylesData::SaveFile(const std::string& FileName) const {
  // Saving happens only in the .theme format; any other name returns false without writing.
  if (!IsMsStylesThemeFile(FileName)) return false;
  SaveThemeFile(FileName);
  return true;
}

std::string TMsStylesData::CollapseBlanksAroundEquals(std::string_view Text) {
  std::string result;
  result.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size(); ++i) {
    // One space on each side of '=' is removed. "Key = Value" becomes "Key=Value", and "a  =  b"
    // becomes "a = b".
    if (Text.compare(i, 3, " = ") == 0) {
      result += '=';
      i += 2;
    } else {
      result += Text[i];
    }
  }
  return result;
}

bool TMsStylesData::ImportModule(const std::string& FileName) {
  std::unique_ptr<TModuleResources> module;
  try {
    module = std::make_unique<TModuleResources>(TModuleResources::LoadFromFile(FileName));
  } catch (const EFOpenError&) {
    return false;
  } catch (const EReadError&) {
    return false;
  }
  return ImportModule(std::move(module), FileName);
}

bool TMsStylesData::ImportModule(std::unique_ptr<TModuleResources> module, const std::string& FileName) {
  if (!module) return false;
  // All three name lists come from resource number 1 of their type. A missing resource throws
  // EReadError out of this overload rather than returning false.
  const TResourceId first = TResourceId::FromNumber(1);
  const auto list = [&](const char* type) {
    return ReadResourceNameList(RequireResource(*module, TResourceId::FromName(type), first));
  };
  std::vector<std::string> colors = list("COLORNAMES");
  std::vector<std::string> sizes = list("SIZENAMES");
  std::vector<std::string> resources = list("FILERESNAMES");
  if (colors.empty() || sizes.empty() || resources.empty()) return false;
  const std::span<const std::uint8_t> textBytes =
      RequireResource(*module, TResourceId::FromName("TEXTFILE"), TResourceId::Parse(resources.front()));
  TMemIniFile ini;
  ini.SetText(CollapseBlanksAroundEquals(ReadResourceText(textBytes)));

  // Fields are replaced only after every resource has been read. The images are cleared, to be
  // filled on demand by ProvideImage, and no pristine bytes are kept.
  fileName_ = FileName;
  themeName_ = ModuleThemeName(FileName);
  colorNames_ = std::move(colors);
  sizeNames_ = std::move(sizes);
  resourceNames_ = std::move(resources);
  ini_ = std::move(ini);
  bitmaps_.Clear();
  pristine_.Clear();
  module_ = std::move(module);
  // The module is already open, so OpenModule will not load it again.
  moduleTried_ = true;
  return true;
}

void TMsStylesData::ReleaseModule() {
  module_.reset();
  moduleTried_ = false;
}

TModuleResources* TMsStylesData::OpenModule() {
  // Returns the open module, or null when there is no file name or a load was already tried; only
  // one attempt is made until ReleaseModule clears the flag.
  if (module_ || moduleTried_ || fileName_.empty()) return module_.get();
  moduleTried_ = true;
  try {
    module_ = std::make_unique<TModuleResources>(TModuleResources::LoadFromFile(fileName_));
  } catch (const Exception&) {
    module_.reset();
  }
  return module_.get();
}

namespace {

// A module's 32-bit image may carry its shape as an alpha mask alone: every
// pixel fully see-through (alpha 0, black underneath) or fully opaque. Only
// drawing by alpha keeps those holes see-through, so such an image blends
// like one with softer edges. A channel that is zero throughout is unused,
// and the image stays opaque.
void BlendByAlphaMask(TteBitmap& Bitmap) {
  if (Bitmap.Empty() || Bitmap.AlphaBlend()) return;
  const std::size_t count = static_cast<std::size_t>(Bitmap.Width()) * static_cast<std::size_t>(Bitmap.Height());
  const TteColor* pixels = Bitmap.Bits();
  // Alphas {0, 255} give blending, while all 0 or all nonzero leave the image opaque. A partial
  // alpha such as 128 counts as covered.
  const bool seeThrough = std::any_of(pixels, pixels + count, [](TteColor p) { return TeAlpha(p) == 0; });
  const bool covered = std::any_of(pixels, pixels + count, [](TteColor p) { return TeAlpha(p) != 0; });
  Bitmap.SetAlphaBlend(seeThrough && covered);
}

}  // namespace

void TMsStylesData::ProvideImage(std::string_view Name) {
  std::string name = UpperCase(Name);
  // Names are upper-cased before lookup and storage. An image already listed, even an empty one,
  // is not read again.
  if (bitmaps_.GetBitmapByName(name)) return;
  auto bitmap = std::make_unique<TteBitmap>();
  if (const TModuleResources* module = OpenModule()) {
    const auto bytes = module->Find(TResourceId::FromNumber(kResourceTypeBitmap), TResourceId::FromName(name));
    // An image that cannot be read stays empty under its name.
    if (bytes && ReadBitmapResource(*bytes, *bitmap)) BlendByAlphaMask(*bitmap);
  }
  bitmap->SetName(std::move(name));
  // The image is added even when it is empty, so later requests for that name do not search the
  // module again.
  bitmaps_.Add(std::move(bitmap));
}

void TMsStylesData::Assign(const TMsStylesData& Source) {
  if (&Source == this) return;
  TMemoryStream bytes;
  // The copy is a round trip through WriteData and ReadData, which carries only the name, ini and
  // images. The file name and name lists are copied directly after it.
  Source.WriteData(bytes);
  bytes.SetPosition(0);
  ReadData(bytes);
  fileName_ = Source.fileName_;
  colorNames_ = Source.colorNames_;
  sizeNames_ = Source.sizeNames_;
  resourceNames_ = Source.resourceNames_;
  // This object drops its own module and reopens one from the copied file name on demand; the
  // source's pristine bytes are not copied.
  ReleaseModule();
  pristine_.Clear();
}

void TMsStylesData::WritePristine() {
  pristine_.Clear();
  // The current data becomes the pristine copy, so ReloadPristine returns to this point.
  WriteData(pristine_);
}

void TMsStylesData::ReloadPristine() {
  if (!HasPristine()) return;
  // The stream is rewound because it may be left at its end by the copy or the last reload.
  pristine_.SetPosition(0);
  ReadData(pristine_);
}

}  // namespace kestrune
