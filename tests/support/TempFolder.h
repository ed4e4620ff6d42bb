#pragma once
// A folder of one test's own under the temporary folder, removed with the
// object. Tests run as parallel processes and several builds may run side by
// side, so a name made from a counter alone would be shared between them.
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrune::testing {

class TTempFolder {
public:
  explicit TTempFolder(std::string_view prefix);
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  std::string Path(std::string_view name) const { return (folder_ / name).string(); }

private:
  std::filesystem::path folder_;
};

}  // namespace kestrune::testing
