#pragma once
// TSeSkinSource: a skin as a whole (its names, images, top-level objects,
// colours, system colours and fonts) and the filters that store it.
//
// Stored form (integers little-endian, strings a 32-bit length and bytes):
//   signature   5 bytes, the filter's four characters and a zero; optional
//               when reading
//   mark        compressed filters: "KSLZ", then a zlib stream of the body
//   body        names (5 strings), image count word, images, object count
//               word, objects, then (by the object count word) colours,
//               system colours and fonts
//
// Reading is strict about sizes: every count and length is checked against
// the bytes left in the body before anything is allocated; a compressed body
// is inflated at most to kMaxSkinBodyBytes (a larger one is refused without
// inflating the rest). A load reads into a fresh source and is adopted only
// when whole: on failure EReadError is raised and the source is unchanged.
// A file is written to a temporary beside it and renamed over it, so a
// failed save leaves the old file as it was.
//
// Where each part lives:
//   SkinSource.cpp         the container, copying, searches, shifts, files
//   SkinFilters.cpp        the filter classes and their registry
//   SkinSourceFormat.cpp   the body: names, images, objects, sets
//   SkinDefaults.cpp       colours and fonts derived from the objects
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/BitmapList.h"
#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"
#include "framework/core/Component.h"
#include "framework/core/Stream.h"
#include "framework/core/ZlibStream.h"
#include "themes/skin/SkinObject.h"
#include "themes/skin/SkinObjectStream.h"

namespace kestrune {

class TSeSkinSource;

// The most a skin body may hold once inflated.
inline constexpr std::int64_t kMaxSkinBodyBytes = std::int64_t{64} * 1024 * 1024;
// The most images a maximum-filter image count word can carry (12 bits).
inline constexpr std::int64_t kMaxSkinImagesMarked = 4095;
// Count-word markers.
inline constexpr std::uint32_t kSeImageFlagsMarker = 0x00FFF000;  // images with stored flags
inline constexpr std::uint32_t kSeImageRecordMarker = 0x000F0000;  // images as bitmap records
inline constexpr std::uint32_t kSeObjectSetsMarker = 0x00FF0000;   // colours, system colours, fonts follow
inline constexpr std::uint32_t kSeObjectColorsFontsMarker = 0x000F0000;  // colours and fonts follow
// Written after the signature of compressed filters; skipped unread.
inline constexpr std::string_view kSeCompressionMark = "KSLZ";

// How the image count word is written: the filters' two forms, and the
// plain count of the oldest variant (images as named bitmap files).
enum class TSeImageForm { ifBitmapFiles, ifRecords, ifRecordsWithFlags };

// A storage variant. The base class stores plain text-form records without
// compression and is not registered; the four registered ones are
// TSeSkinFilterUncompressed, TSeSkinFilterCompressed,
// TSeSkinFilterUltraCompressed and TSeSkinFilterMaxCompression.
class TSeSkinFilter {
public:
  virtual ~TSeSkinFilter() = default;
  static const TSeSkinFilter& Instance();

  virtual std::string_view ClassName() const { return "TSeSkinFilter"; }
  // Four characters; the stored signature adds a zero byte.
  virtual std::string_view Signature() const { return "0000"; }
  // Lower case, without the dot; empty for the base.
  virtual std::string_view Extension() const { return {}; }
  virtual std::string_view Description() const { return {}; }
  // None: the body is stored as it is.
  virtual std::optional<TCompressionLevel> Compression() const { return std::nullopt; }
  // Top-level records (children always travel in binary form).
  virtual TSeRecordForm RecordForm() const { return TSeRecordForm::rfText; }
  virtual TSeImageForm ImageForm() const { return TSeImageForm::ifRecords; }

  // The signature's five bytes stand at Stream's position (which is kept).
  bool SignatureMatches(TStream& Stream) const;

  // Reads a whole skin into Target (normally a fresh source): optional
  // signature, mark, body. Throws EReadError.
  void Read(TStream& Stream, TSeSkinSource& Target) const;
  // Writes Source whole. Throws EWriteError for a skin the readers would
  // refuse (counts the marker bits cannot hold, too many objects, nesting
  // too deep); what was written by then is not a skin.
  void Write(TStream& Stream, const TSeSkinSource& Source) const;
  // The framing alone: signature, then for compressed filters the mark and
  // a compressing writer that WriteBody writes the body into.
  void WriteFramed(TStream& Stream, const std::function<void(TStream& Body)>& WriteBody) const;

protected:
  TSeSkinFilter() = default;
};

class TSeSkinFilterUncompressed : public TSeSkinFilter {
public:
  static const TSeSkinFilterUncompressed& Instance();
  std::string_view ClassName() const override { return "TSeSkinFilterUncompressed"; }
  std::string_view Signature() const override { return "_UCT"; }
  std::string_view Extension() const override { return "uskn"; }
  std::string_view Description() const override { return "Uncompressed Skin"; }
};

class TSeSkinFilterCompressed : public TSeSkinFilter {
public:
  static const TSeSkinFilterCompressed& Instance();
  std::string_view ClassName() const override { return "TSeSkinFilterCompressed"; }
  std::string_view Signature() const override { return "_DCT"; }
  std::string_view Extension() const override { return "kskn"; }
  std::string_view Description() const override { return "Compressed Skin"; }
  std::optional<TCompressionLevel> Compression() const override { return TCompressionLevel::clFastest; }
};

class TSeSkinFilterUltraCompressed : public TSeSkinFilter {
public:
  static const TSeSkinFilterUltraCompressed& Instance();
  std::string_view ClassName() const override { return "TSeSkinFilterUltraCompressed"; }
  std::string_view Signature() const override { return "_TCT"; }
  std::string_view Extension() const override { return "xskn"; }
  std::string_view Description() const override { return "Ultra Compressed Skin"; }
  std::optional<TCompressionLevel> Compression() const override { return TCompressionLevel::clDefault; }
};

class TSeSkinFilterMaxCompression : public TSeSkinFilterUltraCompressed {
public:
  static const TSeSkinFilterMaxCompression& Instance();
  std::string_view ClassName() const override { return "TSeSkinFilterMaxCompression"; }
  std::string_view Signature() const override { return "_MCT"; }
  std::string_view Extension() const override { return "mskn"; }
  std::string_view Description() const override { return "Maximum Compressed"; }
  TSeRecordForm RecordForm() const override { return TSeRecordForm::rfBinary; }
  TSeImageForm ImageForm() const override { return TSeImageForm::ifRecordsWithFlags; }
};

// A filter class reference.
using TSeSkinFilterClass = const TSeSkinFilter*;

// The registered filters in registry order (uncompressed, compressed, ultra,
// maximum).
std::span<const TSeSkinFilterClass> SkinFilters();
// The first registered filter whose signature stands at Stream's position
// (the position is kept), or null.
TSeSkinFilterClass SkinFilterBySignature(TStream& Stream);
// The first registered filter whose extension equals FileName's, ignoring
// case, or null.
TSeSkinFilterClass SkinFilterByExtension(std::string_view FileName);
// The file-dialog filter of all registered filters:
// "Uncompressed Skin (*.uskn)|*.uskn|Compressed Skin (*.kskn)|*.kskn|...".
std::string SkinFilterList();
// Process-wide, initially the compressed filter.
TSeSkinFilterClass DefaultSkinFilter();
void SetDefaultSkinFilter(TSeSkinFilterClass Filter);

// The folder LoadFromFile retries a relative name in (with a trailing
// separator, or empty for none). Natively the executable's folder; the
// platform side may install its own.
using TSeExecutableFolderProvider = std::function<std::string()>;
void SetSkinExecutableFolderProvider(TSeExecutableFolderProvider Provider);
std::string SkinExecutableFolder();

class TSeSkinSource : public TComponent {
  KESTRUNE_CLASS(TSeSkinSource, TComponent)
public:
  explicit TSeSkinSource(TComponent* Owner = nullptr);
  ~TSeSkinSource() override;

  // --- Published names.
  const std::string& SkinName() const { return skinName_; }
  void SetSkinName(std::string Value) { skinName_ = std::move(Value); }
  const std::string& SkinVersion() const { return skinVersion_; }
  void SetSkinVersion(std::string Value) { skinVersion_ = std::move(Value); }
  const std::string& Author() const { return author_; }
  void SetAuthor(std::string Value) { author_ = std::move(Value); }
  const std::string& AuthorEMail() const { return authorEMail_; }
  void SetAuthorEMail(std::string Value) { authorEMail_ = std::move(Value); }
  const std::string& AuthorURL() const { return authorURL_; }
  void SetAuthorURL(std::string Value) { authorURL_ = std::move(Value); }

  // --- Top-level objects, owned, index 0 first.
  std::int32_t ObjectCount() const { return static_cast<std::int32_t>(objects_.size()); }
  // Null outside 0 .. ObjectCount() - 1.
  TSeSkinObject* Objects(std::int32_t Index) const;
  // Takes ownership, appends, and points the object's tree at Bitmaps().
  TSeSkinObject& AddObject(std::unique_ptr<TSeSkinObject> Object);
  // "Parent\Child" searches the first top-level object named Parent only.
  TSeSkinObject* FindObject(std::string_view Name) const;

  // --- Images, colour and font sets, owned.
  TteBitmapList& Bitmaps() { return bitmaps_; }
  const TteBitmapList& Bitmaps() const { return bitmaps_; }
  TteThemeColors& Colors() { return colors_; }
  const TteThemeColors& Colors() const { return colors_; }
  TteThemeSysColors& SysColors() { return sysColors_; }
  const TteThemeSysColors& SysColors() const { return sysColors_; }
  TteThemeFonts& Fonts() { return fonts_; }
  const TteThemeFonts& Fonts() const { return fonts_; }

  // Frees every object and image; names, colours and fonts stay.
  void Clear();
  // Another source: everything copied (objects by class, resolved against
  // this source's images). From itself: nothing.
  void Assign(const TPersistent& Source) override;
  // Every object's bitmap links re-made from Bitmaps().
  void ResolveBitmaps();

  // Every image and every object.
  void ChangeHue(int Delta);
  void ChangeBrightness(int Delta);

  // --- Storage. Loads raise EReadError and then leave the source as it was.
  // A registered signature at the position, else a body that begins with the
  // compression mark.
  static bool CanLoadFromStream(TStream& Stream);
  // By signature, else the default filter.
  void LoadFromStream(TStream& Stream);
  // With an explicit filter (the signature is still optional).
  void LoadFromStream(TStream& Stream, const TSeSkinFilter& Filter);
  // The default filter.
  void SaveToStream(TStream& Stream) const;
  void SaveToStream(TStream& Stream, const TSeSkinFilter& Filter) const;
  // Empty name, missing file (also beside the executable) or an extension
  // naming no filter: false, nothing read. A registered signature in the
  // file wins over the extension. True once read; EReadError as above.
  bool LoadFromFile(const std::string& FileName);
  // The extension's filter, else the default one; through a temporary
  // renamed over FileName. False (old file kept, no temporary left) when the
  // file cannot be written or the skin cannot be stored.
  bool SaveToFile(const std::string& FileName) const;
  // The filter a file name would be saved with.
  static const TSeSkinFilter& FilterForSave(std::string_view FileName);

  // Colours and fonts for a skin whose body carries none, from well-known
  // objects.
  void DeriveDefaults();

  static void DescribeProperties(TPropertyList& List);

private:
  // Takes everything from Other (a fresh source that was read whole).
  void Adopt(TSeSkinSource& Other);
  // Every top-level object's first client part is not masked.
  void UnmaskClients();
  void AttachObject(TSeSkinObject& Object);

  std::string skinName_ = "Untitled Theme";
  std::string skinVersion_ = "6.0";
  std::string author_ = "Kestrune";
  std::string authorEMail_ = "skins@kestrune.invalid";
  std::string authorURL_ = "https://kestrune.invalid/";
  std::vector<std::unique_ptr<TSeSkinObject>> objects_;
  TteBitmapList bitmaps_;
  TteThemeColors colors_;
  TteThemeSysColors sysColors_;
  TteThemeFonts fonts_;

  friend class TSeSkinFilter;
};

}  // namespace kestrune
