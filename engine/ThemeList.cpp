/*
 * Stores themes as collection items that hold a theme's serialized bytes and name and read and
 * write them as the binary "ThemeStream" value, led by a one-byte version. Building or saving a
 * real theme goes through the installed TteThemeStoreServices, looked up at the moment of use, so
 * without a manager items keep their bytes but build nothing. Reading the oldest version builds a
 * theme at once and keeps it as the legacy theme until the owning list's Loaded frees it.
 */
#include "engine/ThemeList.h"

#include <climits>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/core/StreamValues.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeThemeStream)
KESTRUNE_IMPLEMENT_CLASS(TTeThemeCollection)
KESTRUNE_IMPLEMENT_CLASS(TTeThemeList)

namespace {

// The single slot behind SetThemeStoreServices and ThemeStoreServices; it starts empty.
TteThemeStoreServices*& InstalledServices() {
  static TteThemeStoreServices* services = nullptr;
  return services;
}

constexpr const char* kEmptyName = "(empty)";

}  // namespace

TteThemeStoreServices* SetThemeStoreServices(TteThemeStoreServices* Services) {
  TteThemeStoreServices* previous = InstalledServices();
  InstalledServices() = Services;
  return previous;
}

TteThemeStoreServices* ThemeStoreServices() { return InstalledServices(); }

// ---- TTeThemeStream ----

TTeThemeStream::TTeThemeStream(TCollection* Collection) : TCollectionItem(Collection) {}

TTeThemeStream::~TTeThemeStream() = default;

void TTeThemeStream::SetData(const std::string& Name, const std::vector<std::uint8_t>& Bytes) {
  data_ = TMemoryStream(Bytes);
  name_ = Name;
  Changed(false);
}

void TTeThemeStream::WriteData(TStream& Stream) const {
  // An empty item writes only the version byte, and ReadData's default branch reads that back with
  // nothing after it.
  if (data_.Bytes().empty()) {
    Stream.WriteValue(kVersionEmpty);
    return;
  }
  // The length goes out as a signed 32-bit value, so larger data is refused before anything is
  // written.
  if (data_.Bytes().size() > INT32_MAX) throw EWriteError("Stored theme too large");
  // Writes always use the 32-bit form; the 64-bit and theme versions are only read.
  Stream.WriteValue(kVersion32);
  WriteLengthString(Stream, name_);
  WriteInt32(Stream, static_cast<std::int32_t>(data_.Bytes().size()));
  data_.SaveToStream(Stream);
}

void TTeThemeStream::ReadData(TStream& Stream) {
  const auto version = Stream.ReadValue<std::uint8_t>();
  switch (version) {
    case kVersionTheme:
      ReadStoredTheme(Stream);
      break;
    case kVersion64:
    case kVersion32:
      ReadNamedData(Stream, version);
      break;
    default:
      break;  // an empty item, or a version this program does not know: nothing follows
  }
}

void TTeThemeStream::ReadNamedData(TStream& Stream, std::uint8_t Version) {
  std::string name = ReadLengthString(Stream, "stored theme name");
  // The position before the length is the one a read error reports.
  const std::int64_t at = Stream.Position();
  // A 64-bit length uses its low 32 bits; a 32-bit length is unsigned.
  const std::uint32_t length = Version == kVersion64 ? static_cast<std::uint32_t>(ReadUInt64(Stream))
                                                     : static_cast<std::uint32_t>(ReadInt32(Stream));
  // Checked against the bytes left before allocating. A 32-bit length of -1 reads as 4294967295
  // and throws here instead of asking for that much memory.
  if (length > Stream.Remaining()) throw EReadError("Stored theme data cut short", at);
  std::vector<std::uint8_t> bytes = ReadWithinMemory([&] { return std::vector<std::uint8_t>(length); }, at);
  Stream.ReadBuffer(bytes.data(), bytes.size());
  // Name and data are replaced only after the whole read succeeds.
  data_ = TMemoryStream(std::move(bytes));
  name_ = std::move(name);
}

void TTeThemeStream::ReadStoredTheme(TStream& Stream) {
  // The oldest storage: a theme in one of the registered formats. It is kept
  // as the manager saves it today; one that cannot be built leaves the item empty.
  TteThemeStoreServices* services = ThemeStoreServices();
  // Without services, or when no class reads the stream, theme stays null and the item ends with
  // no data and the name "(empty)".
  std::unique_ptr<TPersistent> theme = services != nullptr ? services->LoadThemeFromStream(Stream) : nullptr;
  // Saved aside first, so that a failing save leaves the item as it was.
  TMemoryStream saved;
  std::string name = kEmptyName;
  if (theme != nullptr) {
    // A theme whose class cannot save writes nothing, so the data stays empty while the name comes
    // from the theme.
    services->SaveThemeToStream(*theme, saved);
    name = services->ThemeName(*theme);
  }
  data_ = TMemoryStream(saved.Bytes());
  name_ = std::move(name);
  // Kept for LegacyTheme until TTeThemeList::Loaded frees it.
  legacyTheme_ = std::move(theme);
}

std::unique_ptr<TPersistent> TTeThemeStream::CreateThemeObject() const {
  TteThemeStoreServices* services = ThemeStoreServices();
  if (data_.Bytes().empty() || services == nullptr) return nullptr;
  // A view of its own: building a theme leaves the item's data and position alone.
  TReadOnlyMemoryStream stream(data_.Memory(), data_.Bytes().size());
  return services->LoadThemeFromStream(stream);
}

void TTeThemeStream::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TTeThemeStream*>(&Source);
  if (other == nullptr) return TCollectionItem::Assign(Source);
  // Assigning an item to itself returns before Changed, so no change is reported.
  if (other == this) return;
  // The legacy theme is not copied.
  data_ = TMemoryStream(other->data_.Bytes());
  name_ = other->name_;
  tag_ = other->tag_;
  Changed(false);
}

void TTeThemeStream::DefineProperties(TFiler& Filer) {
  TCollectionItem::DefineProperties(Filer);
  Filer.DefineBinaryProperty(
      "ThemeStream", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); }, true);
}

void TTeThemeStream::DescribeProperties(TPropertyList& List) {
  List.String("ThemeStore", &TTeThemeStream::ThemeStore, &TTeThemeStream::SetThemeStore);
  List.Int("Tag", &TTeThemeStream::Tag, &TTeThemeStream::SetTag).Default(0);
}

// ---- TTeThemeCollection ----

TTeThemeCollection::TTeThemeCollection(TTeThemeList* Owner)
    : TCollection(&TTeThemeStream::StaticClassInfo(), Owner) {}

TTeThemeStream* TTeThemeCollection::Items(int Index) const {
  // The collection was built with TTeThemeStream's class info, which is what the static cast
  // relies on.
  return static_cast<TTeThemeStream*>(TCollection::Items(Index));
}

TTeThemeStream* TTeThemeCollection::Add() { return static_cast<TTeThemeStream*>(TCollection::Add()); }

// ---- TTeThemeList ----

TTeThemeList::TTeThemeList(TComponent* Owner) : TComponent(Owner), themes_(this) {}

void TTeThemeList::Loaded() {
  TComponent::Loaded();
  // Runs after the whole description is read, so every item's legacy theme is gone once loading
  // ends.
  for (int i = 0; i < themes_.Count(); ++i) themes_.Items(i)->FreeLegacyTheme();
}

void TTeThemeList::DescribeProperties(TPropertyList& List) {
  using TThemesGetter = const TTeThemeCollection& (TTeThemeList::*)() const;
  List.Collection("Themes", static_cast<TThemesGetter>(&TTeThemeList::Themes));
  List.String("Version", &TTeThemeList::Version, &TTeThemeList::SetVersion).Stored(false);
}

void RegisterThemeListClasses() { RegisterClasses<TTeThemeList, TTeThemeStream>(); }

}  // namespace kestrune
