/*
 * Makes a folder under the system temporary folder, named by the prefix and a random 64-bit tag.
 * Another tag is tried, up to 100 times, while create_directories finds the name taken. The folder
 * is deleted with its contents on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <random>
#include <stdexcept>

namespace kestrune::testing {

TTempFolder::TTempFolder(std::string_view prefix) {
  std::random_device entropy;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::uint64_t tag = (std::uint64_t{entropy()} << 32) ^ entropy();
    folder_ = base / (std::string(prefix) + std::to_string(tag));
    if (std::filesystem::create_directories(folder_)) return;
  }
  throw std::runtime_error("No temporary folder could be made");
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace kestrune::testing
