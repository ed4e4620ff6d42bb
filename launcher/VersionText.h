#pragma once
// The caption's version: the text of "<executable>.ver", read once.
#include <string>
#include <string_view>

namespace kestrune {

class TVersionText {
public:
  // executablePath: the launcher's full path; the version file is that path
  // with ".ver" appended (C:\Suite\launcher.exe.ver).
  explicit TVersionText(std::string executablePath) : executablePath_(std::move(executablePath)) {}

  std::string VersionFileName() const { return executablePath_ + ".ver"; }
  // The file's lines joined by CR LF and trimmed, or empty when there is no
  // file. Cached once read. A file that exists but cannot be read throws,
  // and the next call tries again.
  std::string GetVersionText();
  // Text with every "x.x" (any letter case) replaced by GetVersionText().
  std::string ApplyVersion(std::string_view text);

private:
  std::string executablePath_;
  std::string cache_;
};

}  // namespace kestrune
