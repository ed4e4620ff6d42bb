#include "tests/skinauthor/SkinAuthorFixtures.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "SkinSourceDir.h"

namespace kestrune::skinauthor {

std::unique_ptr<TSeSkinSource> LoadSource(const std::string& Skin) {
  auto source = std::make_unique<TSeSkinSource>();
  themetool::LoadSkinSourceDir(SourceFolder(Skin), *source);
  return source;
}

std::unique_ptr<TSeSkinSource> LoadPacked(const std::string& Skin, const std::string& Extension) {
  auto source = std::make_unique<TSeSkinSource>();
  if (!source->LoadFromFile(PackedFile(Skin, Extension))) throw std::runtime_error("no file " + PackedFile(Skin, Extension));
  return source;
}

TTempFolder::TTempFolder(const std::string& Name) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("kestrune-" + Name + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kestrune::skinauthor
