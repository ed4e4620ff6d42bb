#pragma once
// The data of a visual-styles theme: its name, the visual-style text, the
// named images, the pristine copy a rebuild starts from, and what an import
// read from a visual-style module. Reads and writes the "KSMSSTL" stream and
// ".theme" files, and imports ".msstyles" modules through the portable module
// reader. The theme class (themes/msstyles/win) owns one of these by pointer,
// so a rebuild can read new data aside and swap it in only when whole.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/BitmapList.h"
#include "framework/core/IniFile.h"
#include "framework/core/ModuleResources.h"
#include "framework/core/Stream.h"
#include "themes/msstyles/ThemeObject.h"

namespace kestrune {

inline constexpr std::string_view kMsStylesSignature = "KSMSSTL";
// The most bytes the compressed payload of one stream may inflate to: the
// largest image the bitmap library accepts and the rest of a theme beside it.
inline constexpr std::int64_t kMaxMsStylesPayload = std::int64_t{288} * 1024 * 1024;

// What the theme tells file dialogs and the theme manager.
inline constexpr std::string_view kMsStylesFormatName = "Microsoft msstyles";
inline constexpr std::string_view kMsStylesDefaultExt = "msstyles";
// The format name, then " (*.msstyles)|*.msstyles|", then the theme files.
std::string MsStylesFileFilter();
// Whether the file name ends in ".theme", ignoring case.
bool IsMsStylesThemeFile(std::string_view FileName);

class TMsStylesData : public TmsuxImageProvider {
public:
  TMsStylesData();
  ~TMsStylesData() override;
  TMsStylesData(const TMsStylesData&) = delete;
  TMsStylesData& operator=(const TMsStylesData&) = delete;

  const std::string& ThemeName() const { return themeName_; }
  void SetThemeName(std::string Value) { themeName_ = std::move(Value); }
  // The module or file last loaded; images missing from the list are read
  // from this module.
  const std::string& FileName() const { return fileName_; }
  TMemIniFile& Ini() { return ini_; }
  const TMemIniFile& Ini() const { return ini_; }
  TteBitmapList& Bitmaps() { return bitmaps_; }
  const TteBitmapList& Bitmaps() const { return bitmaps_; }
  // The names an import read from the module (empty otherwise).
  const std::vector<std::string>& ColorNames() const { return colorNames_; }
  const std::vector<std::string>& SizeNames() const { return sizeNames_; }
  const std::vector<std::string>& ResourceNames() const { return resourceNames_; }

  // Reads 7 bytes and answers whether they are the signature.
  static bool CanLoadFromStream(TStream& Stream);
  // Signature and compressed payload. Without the signature answers false,
  // changes nothing and leaves the stream where it was. A damaged or cut payload, one inflating beyond
  // kMaxMsStylesPayload or an image beyond the bitmap limit throws EReadError
  // and changes nothing; otherwise name, text and images are replaced whole.
  bool ReadData(TStream& Stream);
  // The signature, then the payload compressed at the fastest level.
  void WriteData(TStream& Stream) const;
  // ReadData, and the bytes read (from a stream that can move back) become
  // the pristine copy, so the build that follows need not write it.
  // Objects bound to the earlier images must be rebuilt after any read.
  bool LoadFromStream(TStream& Stream);
  // A ".theme" file: false when it cannot be read or lacks the signature
  // (a damaged payload throws EReadError as ReadData does).
  bool LoadThemeFile(const std::string& FileName);
  // Writes a ".theme" file (EFOpenError when it cannot be created).
  void SaveThemeFile(const std::string& FileName) const;
  // By extension: a ".theme" file through LoadThemeFile, anything else
  // imported as a visual-style module.
  bool LoadFile(const std::string& FileName);
  // Only a ".theme" file is written; any other name answers false and
  // writes nothing.
  bool SaveFile(const std::string& FileName) const;
  // Imports a visual-style module: name from the file name, the three name
  // lists, the first text resource with " = " made "="; images are read
  // later, as the objects bind them. False (nothing changed) when the file
  // is no module or one of the lists is empty; EReadError "Resource %s not
  // found" when a list or the text resource is missing. The module stays
  // open for the build that follows until ReleaseModule.
  bool ImportModule(const std::string& FileName);
  // The same from a module already read; FileName names the theme and is
  // where later images are read from.
  bool ImportModule(std::unique_ptr<TModuleResources> Module, const std::string& FileName);
  void ReleaseModule();
  // A copy of Source's name, file name, text and images (by writing and
  // reading the stream form).
  void Assign(const TMsStylesData& Source);

  // TmsuxImageProvider: if the list lacks an image of the upper-case Name, a
  // bitmap of that name is added, read from the module's bitmap resource of
  // that name (left empty when it cannot be read).
  void ProvideImage(std::string_view Name) override;

  // The pristine copy: the data in stream form before any colour change.
  bool HasPristine() const { return !pristine_.Bytes().empty(); }
  void ClearPristine() { pristine_.Clear(); }
  void WritePristine();
  // Reloads name, text and images from the pristine copy (nothing when empty).
  void ReloadPristine();
  const TMemoryStream& Pristine() const { return pristine_; }

  // Lower-level helpers shared by the readers above and the tests.
  // " = " becomes "=" while copying; every other character stays.
  static std::string CollapseBlanksAroundEquals(std::string_view Text);

private:
  struct TPayload;
  static TPayload ReadPayload(TStream& Stream);
  void TakePayload(TPayload&& Payload);
  TModuleResources* OpenModule();

  std::string themeName_;
  std::string fileName_;
  TMemIniFile ini_;
  TteBitmapList bitmaps_;
  TMemoryStream pristine_;
  std::vector<std::string> colorNames_;
  std::vector<std::string> sizeNames_;
  std::vector<std::string> resourceNames_;
  std::unique_ptr<TModuleResources> module_;
  bool moduleTried_ = false;
};

}  // namespace kestrune
