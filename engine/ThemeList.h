#pragma once
// Stored themes: a theme list component owns a collection of items, each
// keeping the serialized data of one theme under a display name, stored in
// the window description as the binary value "ThemeStream".
//
// Turning data into a theme object is the theme manager's work: the manager
// installs TteThemeStoreServices, and the items call it to build a theme
// (CreateTheme, and reading the oldest storage version) and to save one. A
// theme travels here as the persistent object it is; CreateTheme<T> hands it
// out as the theme class T (by default the abstract theme).
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Stream.h"

namespace kestrune {

class TteTheme;

// What stored themes need of the theme manager.
class TteThemeStoreServices {
public:
  virtual ~TteThemeStoreServices() = default;
  // The manager's stream loader: a new theme read from the stream at its
  // position, or nullptr when no registered class reads it.
  virtual std::unique_ptr<TPersistent> LoadThemeFromStream(TStream& Stream) = 0;
  // The manager's save: writes the theme when its class can save.
  virtual void SaveThemeToStream(TPersistent& Theme, TStream& Stream) = 0;
  // The theme's display name.
  virtual std::string ThemeName(const TPersistent& Theme) = 0;
};

// Installs the manager's services (nullptr: none) and returns the previous
// ones. Without services no theme is built: CreateTheme answers none and a
// value of the oldest storage version leaves its item empty.
TteThemeStoreServices* SetThemeStoreServices(TteThemeStoreServices* Services);
TteThemeStoreServices* ThemeStoreServices();

class TTeThemeCollection;

class TTeThemeStream : public TCollectionItem {
  KESTRUNE_CLASS(TTeThemeStream, TCollectionItem)
public:
  // Storage versions of the "ThemeStream" value.
  static constexpr std::uint8_t kVersionEmpty = 0;
  static constexpr std::uint8_t kVersionTheme = 1;
  static constexpr std::uint8_t kVersion64 = 2;
  static constexpr std::uint8_t kVersion32 = 3;

  explicit TTeThemeStream(TCollection* Collection);
  ~TTeThemeStream() override;

  // Reads the name; writes are ignored (the name comes from "ThemeStream").
  const std::string& ThemeStore() const { return name_; }
  void SetThemeStore(const std::string&) {}
  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t Value) { tag_ = Value; }
  std::string DisplayName() const override { return name_; }

  // The serialized theme; empty when no theme is stored.
  const TMemoryStream& Data() const { return data_; }
  // Replaces the stored theme (tests and tools; descriptions use ReadData).
  void SetData(const std::string& Name, const std::vector<std::uint8_t>& Bytes);

  // The reader and writer of "ThemeStream". ReadData throws EReadError for a
  // value that ends early or whose lengths do not fit the bytes present; the
  // item keeps its earlier name and data then.
  void ReadData(TStream& Stream);
  void WriteData(TStream& Stream) const;

  // A new theme built from the data by the manager, or nullptr (no data, no
  // class reads it, or it is not a Theme). The caller owns it.
  template <typename Theme = TteTheme>
  std::unique_ptr<Theme> CreateTheme() const {
    std::unique_ptr<TPersistent> object = CreateThemeObject();
    auto* theme = dynamic_cast<Theme*>(object.get());
    if (theme == nullptr) return nullptr;
    object.release();
    return std::unique_ptr<Theme>(theme);
  }
  std::unique_ptr<TPersistent> CreateThemeObject() const;

  // Only while a description of the oldest storage version is read.
  TPersistent* LegacyTheme() const { return legacyTheme_.get(); }
  void FreeLegacyTheme() { legacyTheme_.reset(); }

  void Assign(const TPersistent& Source) override;
  void DefineProperties(TFiler& Filer) override;
  static void DescribeProperties(TPropertyList& List);

private:
  void ReadStoredTheme(TStream& Stream);
  void ReadNamedData(TStream& Stream, std::uint8_t Version);

  std::unique_ptr<TPersistent> legacyTheme_;
  TMemoryStream data_;
  std::string name_ = "(empty)";
  std::int32_t tag_ = 0;
};

class TTeThemeList;

class TTeThemeCollection : public TCollection {
  KESTRUNE_CLASS(TTeThemeCollection, TCollection)
public:
  explicit TTeThemeCollection(TTeThemeList* Owner);

  // nullptr outside 0 .. Count() - 1.
  TTeThemeStream* Items(int Index) const;
  TTeThemeStream* Add();
};

class TTeThemeList : public TComponent {
  KESTRUNE_CLASS(TTeThemeList, TComponent)
public:
  explicit TTeThemeList(TComponent* Owner);

  TTeThemeCollection& Themes() { return themes_; }
  const TTeThemeCollection& Themes() const { return themes_; }
  // Always "7.02"; writes are ignored.
  std::string Version() const { return "7.02"; }
  void SetVersion(const std::string&) {}

  // Frees the legacy theme of every item.
  void Loaded() override;

  static void DescribeProperties(TPropertyList& List);

private:
  TTeThemeCollection themes_;
};

// Makes the list classes known to descriptions by name.
void RegisterThemeListClasses();

}  // namespace kestrune
