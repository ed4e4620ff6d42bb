// The body of a skin and the filters' framing around it.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <zlib.h>

#include "bitmap/BitmapResourceFormat.h"
#include "bitmap/TteColor.h"
#include "framework/core/Exceptions.h"
#include "framework/core/LittleEndian.h"
#include "framework/core/StreamValues.h"
#include "themes/skin/SkinSource.h"

namespace kestrune {
namespace {

// The four signature characters plus their trailing zero; Read skips exactly this many bytes when
// the signature matches.
constexpr std::size_t kSignatureBytes = 5;
// Pure magenta, the see-through colour of images stored before the key
// colour was settled on.
constexpr TteColor kMagenta = 0xFFFF00FFu;
// The least bytes one stored image takes: a name length, then a width and a
// height (bitmap records) or a byte count (bitmap files).
constexpr std::int64_t kMinImageBytes = 8;
// The least bytes one top-level object record is counted as taking, so CheckCount can cap the
// object count against the bytes left.
constexpr std::int64_t kMinObjectRecordBytes = 8;
// A bitmap file's header before the packed bitmap: "BM", file size, two
// reserved words, pixel offset.
constexpr std::size_t kBitmapFileHeaderBytes = 14;
// Together with the file header this makes 54 bytes, the shortest bitmap file ReadBitmapFileImage
// accepts.
constexpr std::size_t kBitmapInfoHeaderBytes = 40;

// Which sets follow the objects, as told by the object count word: all three, colours and fonts
// without system colours, or none (the defaults are then derived).
enum class TObjectTail { otAllSets, otColorsAndFonts, otNone };

// The image count with its marker bits stripped, and the form the images were stored in.
struct TImageWord {
  std::int64_t Count = 0;
  TSeImageForm Form = TSeImageForm::ifRecords;
};

struct TObjectWord {
  std::int64_t Count = 0;
  TObjectTail Tail = TObjectTail::otAllSets;
};

// The cast to unsigned means a decoded count, widened to 64 bits, is never negative.
std::uint32_t ReadWord(TStream& Stream) { return static_cast<std::uint32_t>(ReadInt32(Stream)); }
void WriteWord(TStream& Stream, std::uint32_t Word) { WriteInt32(Stream, static_cast<std::int32_t>(Word)); }

// Every marker bit must be set, not just some. The record marker's bits lie inside the flags
// marker, and the colours-and-fonts marker's bits inside the sets marker, so the wider marker is
// always tested first.
bool HasBits(std::uint32_t Word, std::uint32_t Bits) { return (Word & Bits) == Bits; }

// Only the maximum filter marks its image word. For the others the word is the plain record count.
// For the maximum filter, 0x00FFF003 gives 3 images with flags, 0x000F0005 gives 5 records, and 7
// gives 7 bitmap files.
TImageWord DecodeImageWord(std::uint32_t Word, const TSeSkinFilter& Filter) {
  if (Filter.ImageForm() != TSeImageForm::ifRecordsWithFlags) return {Word, TSeImageForm::ifRecords};
  if (HasBits(Word, kSeImageFlagsMarker)) return {Word & ~kSeImageFlagsMarker, TSeImageForm::ifRecordsWithFlags};
  if (HasBits(Word, kSeImageRecordMarker)) return {Word & ~kSeImageRecordMarker, TSeImageForm::ifRecords};
  return {Word, TSeImageForm::ifBitmapFiles};
}

// Every filter marks its object word this way. 0x00FF0002 gives 2 objects and all sets, 0x000F0002
// gives 2 objects with colours and fonts, and a plain 2 gives 2 objects with no sets.
TObjectWord DecodeObjectWord(std::uint32_t Word) {
  if (HasBits(Word, kSeObjectSetsMarker)) return {Word & ~kSeObjectSetsMarker, TObjectTail::otAllSets};
  if (HasBits(Word, kSeObjectColorsFontsMarker)) {
    return {Word & ~kSeObjectColorsFontsMarker, TObjectTail::otColorsAndFonts};
  }
  return {Word, TObjectTail::otNone};
}

// The division keeps the test free of overflow. With 100 bytes left and MinBytes 8, at most 12
// items pass. The check runs before anything is allocated for the items.
void CheckCount(TStream& Body, std::int64_t Count, std::int64_t MinBytes, std::int64_t Limit, const char* What) {
  if (Count < 0 || Count > Limit || Count > Body.Remaining() / MinBytes) {
    throw EReadError(std::string("Invalid skin ") + What + " count", Body.Position());
  }
}

// An image stored as a name and a platform bitmap file.
std::unique_ptr<TteBitmap> ReadBitmapFileImage(TStream& Body) {
  // The length is checked against the bytes left before the file's buffer is allocated. The
  // position is kept so that errors point at the length word.
  std::string name = ReadLengthString(Body, "Skin image name");
  const std::int64_t at = Body.Position();
  const std::int32_t length = ReadInt32(Body);
  if (length < 0 || length > Body.Remaining()) throw EReadError("Invalid skin image length", at);
  std::vector<std::uint8_t> file(static_cast<std::size_t>(length));
  if (!file.empty()) Body.ReadBuffer(file.data(), file.size());
  if (file.size() < kBitmapFileHeaderBytes + kBitmapInfoHeaderBytes || file[0] != 'B' || file[1] != 'M') {
    throw EReadError("Skin image is not a bitmap file", at);
  }
  // The pixel offset sits at byte 10 of the file header. It must lie past both headers and inside
  // the file.
  const std::uint32_t pixelOffset = GetLe32(file, 10);
  if (pixelOffset < kBitmapFileHeaderBytes + kBitmapInfoHeaderBytes || pixelOffset > file.size()) {
    throw EReadError("Skin image bitmap file has a bad pixel offset", at);
  }
  auto bitmap = std::make_unique<TteBitmap>();
  // Everything after the 14-byte file header, starting with the info header, is handed to
  // ReadBitmapResource. A false result refuses the image.
  const std::span<const std::uint8_t> packed(file.data() + kBitmapFileHeaderBytes, file.size() - kBitmapFileHeaderBytes);
  if (!ReadBitmapResource(packed, *bitmap)) throw EReadError("Skin image bitmap file is malformed", at);
  bitmap->SetName(std::move(name));
  return bitmap;
}

// Images stored without flags are run through CheckingTransparent and then CheckingAlphaBlend.
// Records also try magenta before the key colour; bitmap files use the key colour only.
void KeyImage(TteBitmap& Bitmap, bool Magenta) {
  if (Magenta) Bitmap.CheckingTransparent(kMagenta);
  Bitmap.CheckingTransparent(kTransparentKey);
  Bitmap.CheckingAlphaBlend();
}

// In the flags form, each bitmap record is followed by two bytes, transparent then alpha blend,
// and any non-zero byte means on. This matches WriteBody.
void ReadImages(TStream& Body, const TImageWord& Word, TteBitmapList& Bitmaps) {
  CheckCount(Body, Word.Count, kMinImageBytes, INT32_MAX, "image");
  for (std::int64_t i = 0; i < Word.Count; ++i) {
    std::unique_ptr<TteBitmap> bitmap;
    if (Word.Form == TSeImageForm::ifBitmapFiles) {
      bitmap = ReadBitmapFileImage(Body);
      KeyImage(*bitmap, false);
    } else {
      bitmap = std::make_unique<TteBitmap>();
      bitmap->LoadFromStream(Body);
      if (Word.Form == TSeImageForm::ifRecordsWithFlags) {
        std::uint8_t flags[2];
        Body.ReadBuffer(flags, sizeof flags);
        bitmap->SetTransparent(flags[0] != 0);
        bitmap->SetAlphaBlend(flags[1] != 0);
      } else {
        KeyImage(*bitmap, true);
      }
    }
    Bitmaps.Add(std::move(bitmap));
  }
}

// The sets are read in the order WriteBody writes them. An EConvertError is rethrown as
// EReadError, so a failed load raises only EReadError.
void ReadSets(TStream& Body, TObjectTail Tail, TSeSkinSource& Target) {
  try {
    Target.Colors().ReadFromStream(Body);
    if (Tail == TObjectTail::otAllSets) Target.SysColors().ReadFromStream(Body);
    Target.Fonts().ReadFromStream(Body);
  } catch (const EConvertError& error) {
    throw EReadError(std::string("Skin colours or fonts: ") + error.what(), Body.Position());
  }
}

// Images are read before objects, and ResolveBitmaps runs only once every object has been added.
// DeriveDefaults works from those objects, so it has to come last.
void ReadBody(TStream& Body, const TSeSkinFilter& Filter, TSeSkinSource& Target) {
  Target.SetSkinName(ReadLengthString(Body, "Skin name"));
  Target.SetSkinVersion(ReadLengthString(Body, "Skin version"));
  Target.SetAuthor(ReadLengthString(Body, "Skin author"));
  Target.SetAuthorEMail(ReadLengthString(Body, "Skin author e-mail"));
  Target.SetAuthorURL(ReadLengthString(Body, "Skin author address"));
  ReadImages(Body, DecodeImageWord(ReadWord(Body), Filter), Target.Bitmaps());

  const TObjectWord objects = DecodeObjectWord(ReadWord(Body));
  CheckCount(Body, objects.Count, kMinObjectRecordBytes, kMaxSkinObjectCount, "object");
  {
    TSeObjectReadScope scope;
    for (std::int64_t i = 0; i < objects.Count; ++i) {
      // A null record is dropped, yet it still counts as one of the records read.
      if (auto object = ReadSkinObjectRecord(Body, Filter.RecordForm())) Target.AddObject(std::move(object));
    }
  }
  Target.ResolveBitmaps();
  if (objects.Tail == TObjectTail::otNone) {
    Target.DeriveDefaults();
  } else {
    ReadSets(Body, objects.Tail, Target);
  }
}

// Frees a zlib inflater on every path.
struct TInflater {
  // inflateEnd runs in the destructor, so the inflater is freed even when InflateBody throws.
  // Copying is deleted so that it is freed only once.
  z_stream Z{};
  TInflater() {
    if (inflateInit(&Z) != Z_OK) throw EReadError("Cannot start decompressing a skin");
  }
  ~TInflater() { inflateEnd(&Z); }
  TInflater(const TInflater&) = delete;
  TInflater& operator=(const TInflater&) = delete;
};

// Bytes inflated so far, in storage that is neither zero-filled nor copied
// more than once per doubling.
class TBodyBuffer {
public:
  // The storage starts uninitialised, and only the first Size() bytes are ever read. Free and
  // FreeBytes hand the unwritten tail to inflate, and Commit records what inflate wrote. Grow
  // copies only the bytes written and needs Capacity of at least Size().
  explicit TBodyBuffer(std::size_t Capacity)
      : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(Capacity)), capacity_(Capacity) {}
  std::uint8_t* Free() { return bytes_.get() + size_; }
  std::size_t FreeBytes() const { return capacity_ - size_; }
  std::size_t Size() const { return size_; }
  const std::uint8_t* Data() const { return bytes_.get(); }
  void Commit(std::size_t Count) { size_ += Count; }
  void Grow(std::size_t Capacity) {
    auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(Capacity);
    std::memcpy(larger.get(), bytes_.get(), size_);
    bytes_ = std::move(larger);
    capacity_ = Capacity;
  }

private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t capacity_;
  std::size_t size_ = 0;
};

// The whole inflated body, refused once it passes the cap: a bomb costs the
// cap in memory and the time to inflate that much, never more. Inflates
// straight into the body (the decompression stream would copy every byte
// through its window). The stream is left just after the compressed data.
TBodyBuffer InflateBody(TStream& Stream) {
  constexpr std::size_t kInputChunk = 64 * 1024;
  // Skin bodies compress about four to one; the first guess is that.
  constexpr std::int64_t kFirstGuessRatio = 4;
  constexpr std::int64_t kSmallestOutput = 64 * 1024;
  // One byte past the cap tells a body of exactly the cap from a larger one.
  constexpr std::int64_t kLargestOutput = kMaxSkinBodyBytes + 1;
  TInflater inflater;
  z_stream& z = inflater.Z;
  std::vector<std::uint8_t> input(kInputChunk);
  // The first capacity is four times the bytes left, with those bytes capped at the body limit
  // before multiplying, then clamped to 64 KiB through the cap plus one. So 1 MiB left gives 4
  // MiB, 10 KiB gives 64 KiB, and 20 MiB gives the cap plus one.
  TBodyBuffer body(static_cast<std::size_t>(std::clamp(
      kFirstGuessRatio * std::min<std::int64_t>(Stream.Remaining(), kMaxSkinBodyBytes), kSmallestOutput,
      kLargestOutput)));
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    // Input is refilled only once inflate has used it all. A stream that runs out before
    // Z_STREAM_END is cut short.
    if (z.avail_in == 0) {
      const std::size_t got = Stream.Read(input.data(), input.size());
      if (got == 0) throw EReadError("Skin body is cut short", Stream.Position());
      z.next_in = input.data();
      z.avail_in = static_cast<uInt>(got);
    }
    // A full buffer doubles, but never past the cap plus one. A full 40 MiB buffer grows to 64 MiB
    // plus one byte.
    if (body.FreeBytes() == 0) {
      if (static_cast<std::int64_t>(body.Size()) >= kLargestOutput) {
        throw EReadError("Skin body is larger than allowed");
      }
      body.Grow(static_cast<std::size_t>(std::min<std::int64_t>(kLargestOutput, 2 * static_cast<std::int64_t>(body.Size()))));
    }
    z.next_out = body.Free();
    z.avail_out = static_cast<uInt>(body.FreeBytes());
    result = inflate(&z, Z_NO_FLUSH);
    // Whatever inflate wrote is the drop in avail_out across the call.
    body.Commit(body.FreeBytes() - z.avail_out);
    if (result != Z_OK && result != Z_STREAM_END) throw EReadError("Skin body is corrupt", Stream.Position());
    // The refusal comes as soon as the cap is passed, so no more than the cap plus one byte is
    // ever inflated, and a body of exactly the cap is accepted.
    if (static_cast<std::int64_t>(body.Size()) > kMaxSkinBodyBytes) throw EReadError("Skin body is larger than allowed");
  }
  // inflate may have taken input past the end of the compressed data. Seeking back by the unused
  // avail_in bytes leaves the stream just after the data, so the stream must be seekable.
  Stream.Seek(-static_cast<std::int64_t>(z.avail_in), TSeekOrigin::soCurrent);
  return body;
}

// These refusals mirror the readers' limits. For example, 4096 images would reach into the
// 0x00FFF000 marker bits and be stripped on reading. The check runs before any byte is written.
void CheckWritable(const TSeSkinSource& Source, const TSeSkinFilter& Filter) {
  const std::int64_t images = Source.Bitmaps().Count();
  if (Filter.ImageForm() == TSeImageForm::ifRecordsWithFlags && images > kMaxSkinImagesMarked) {
    throw EWriteError("Too many skin images for the count word");
  }
  if (Source.ObjectCount() > kMaxSkinObjectCount) throw EWriteError("Too many skin objects for the count word");
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < Source.ObjectCount(); ++i) total += SkinObjectTreeSize(*Source.Objects(i));
  if (total > kMaxSkinObjects) throw EWriteError("Skin holds too many objects");
}

// Fields are written in the order ReadBody reads them. The object word always carries the sets
// marker, so all three sets follow. Images are always written as records, never as bitmap files.
void WriteBody(TStream& Body, const TSeSkinSource& Source, const TSeSkinFilter& Filter) {
  for (const std::string* name : {&Source.SkinName(), &Source.SkinVersion(), &Source.Author(),
                                  &Source.AuthorEMail(), &Source.AuthorURL()}) {
    WriteLengthString(Body, *name);
  }
  const auto images = static_cast<std::uint32_t>(Source.Bitmaps().Count());
  const bool flags = Filter.ImageForm() == TSeImageForm::ifRecordsWithFlags;
  WriteWord(Body, flags ? (images | kSeImageFlagsMarker) : images);
  for (std::int32_t i = 0; i < Source.Bitmaps().Count(); ++i) {
    const TteBitmap& bitmap = *Source.Bitmaps().Bitmaps(i);
    bitmap.SaveToStream(Body);
    if (flags) {
      const std::uint8_t bytes[2] = {bitmap.Transparent() ? std::uint8_t{1} : std::uint8_t{0},
                                     bitmap.AlphaBlend() ? std::uint8_t{1} : std::uint8_t{0}};
      Body.WriteBuffer(bytes, sizeof bytes);
    }
  }
  WriteWord(Body, static_cast<std::uint32_t>(Source.ObjectCount()) | kSeObjectSetsMarker);
  for (std::int32_t i = 0; i < Source.ObjectCount(); ++i) {
    WriteSkinObjectRecord(Body, *Source.Objects(i), Filter.RecordForm());
  }
  Source.Colors().WriteToStream(Body);
  Source.SysColors().WriteToStream(Body);
  Source.Fonts().WriteToStream(Body);
}

}  // namespace

void TSeSkinFilter::Read(TStream& Stream, TSeSkinSource& Target) const {
  // The signature is optional. It is skipped only when it is this filter's own; otherwise the body
  // is read from the current position.
  if (SignatureMatches(Stream)) Stream.Seek(static_cast<std::int64_t>(kSignatureBytes), TSeekOrigin::soCurrent);
  if (!Compression()) {
    ReadBody(Stream, *this, Target);
    return;
  }
  // The four mark bytes are skipped without being compared.
  char mark[4];
  Stream.ReadBuffer(mark, sizeof mark);
  const TBodyBuffer body = InflateBody(Stream);
  // The inflated body is read from memory, so every size check in ReadBody applies to the inflated
  // bytes.
  TReadOnlyMemoryStream bodyStream(body.Data(), body.Size());
  ReadBody(bodyStream, *this, Target);
}

void TSeSkinFilter::WriteFramed(TStream& Stream, const std::function<void(TStream& Body)>& WriteBody) const {
  const std::string_view signature = Signature();
  Stream.WriteBuffer(signature.data(), signature.size());
  const std::uint8_t zero = 0;
  Stream.WriteBuffer(&zero, 1);
  if (const auto level = Compression()) {
    Stream.WriteBuffer(kSeCompressionMark.data(), kSeCompressionMark.size());
    // The body is written through the compressor, and Finish ends the compressed data once
    // WriteBody has returned.
    TCompressionStream compressor(*level, Stream);
    WriteBody(compressor);
    compressor.Finish();
  } else {
    WriteBody(Stream);
  }
}

void TSeSkinFilter::Write(TStream& Stream, const TSeSkinSource& Source) const {
  CheckWritable(Source, *this);
  // CheckWritable throws before anything reaches Stream.
  WriteFramed(Stream, [&](TStream& Body) { WriteBody(Body, Source, *this); });
}

}  // namespace kestrune
