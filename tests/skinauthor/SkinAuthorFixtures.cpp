/*
 * Loads the test skins from their committed source folders or packed files, and provides temporary
 * folders for tests that write files. LoadReference chooses the source folder when this build
 * reads PNG and the packed .mskn otherwise.
 */
#include "tests/skinauthor/SkinAuthorFixtures.h"

#include <random>
#include <stdexcept>
#include <system_error>

#include "PictureFiles.h"
#include "SkinSourceDir.h"

namespace kestrune::skinauthor {

std::unique_ptr<TSeSkinSource> LoadSource(const std::string& Skin) {
  auto source = std::make_unique<TSeSkinSource>();
  themetool::LoadSkinSourceDir(SourceFolder(Skin), *source);
  return source;
}

std::unique_ptr<TSeSkinSource> LoadPacked(const std::string& Skin, const std::string& Extension) {
  auto source = std::make_unique<TSeSkinSource>();
  // A false result from LoadFromFile becomes an exception, so callers never get a half-loaded
  // source back.
  if (!source->LoadFromFile(PackedFile(Skin, Extension))) throw std::runtime_error("no file " + PackedFile(Skin, Extension));
  return source;
}

bool CanReadSources() { return preview::HavePng(); }

std::unique_ptr<TSeSkinSource> LoadReference(const std::string& Skin) {
  return CanReadSources() ? LoadSource(Skin) : LoadPacked(Skin, "mskn");
}

TTempFolder::TTempFolder(const std::string& Name) {
  std::random_device random;
  // A random suffix is tried up to 100 times; create_directory returns false when the folder
  // already exists, which forces a new name.
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = std::filesystem::temp_directory_path() / ("kestrune-" + Name + "-" + std::to_string(random()));
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  // Removes the folder and everything in it; the error code keeps a failed removal from throwing
  // out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kestrune::skinauthor
