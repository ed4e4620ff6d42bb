#pragma once
// Kestrune's skins as the tests see them: the committed source folders and
// the variants the build packed from them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "themes/skin/SkinSource.h"

namespace kestrune::skinauthor {

inline const std::vector<std::string>& SkinNames() {
  static const std::vector<std::string> names = {"Dusk", "Pebble"};
  return names;
}

inline const std::vector<std::string>& Extensions() {
  static const std::vector<std::string> extensions = {"uskn", "kskn", "xskn", "mskn"};
  return extensions;
}

inline std::string SourceFolder(const std::string& Skin) {
  return std::string(KESTRUNE_SOURCE_DIR) + "/resources/skins/" + Skin;
}

inline std::string PackedFile(const std::string& Skin, const std::string& Extension) {
  return std::string(KESTRUNE_SKINS_DIR) + "/" + Skin + "." + Extension;
}

// Loads the source folder (throws on failure).
std::unique_ptr<TSeSkinSource> LoadSource(const std::string& Skin);
// The skin as authored: the source folder where this build reads PNG, else
// the packed .mskn, which keeps every pixel and flag (the Windows build).
std::unique_ptr<TSeSkinSource> LoadReference(const std::string& Skin);
// Whether this build reads and writes source folders.
bool CanReadSources();
// Loads a packed variant through the source's own file loading.
std::unique_ptr<TSeSkinSource> LoadPacked(const std::string& Skin, const std::string& Extension);

// A folder under the system's temporary folder, removed with this object.
class TTempFolder {
public:
  explicit TTempFolder(const std::string& Name);
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  std::string Path(const std::string& Name = {}) const { return (path_ / Name).string(); }

private:
  std::filesystem::path path_;
};

}  // namespace kestrune::skinauthor
