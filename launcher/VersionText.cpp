/*
 * Reads the version file next to the executable once, joins its lines with CR LF and trims the
 * result, then puts that text in place of every "x.x" in a caption.
 */
#include "launcher/VersionText.h"

#include "framework/core/Stream.h"
#include "framework/core/StrUtils.h"
#include "framework/core/StringList.h"

namespace kestrune {

namespace {
// Separators go only between lines: ["1.2", "b"] gives "1.2\r\nb", and zero lines give an empty
// string.
std::string JoinLines(const TStringList& lines) {
  std::string joined;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i > 0) joined += "\r\n";
    joined += lines.Strings(i);
  }
  return joined;
}
}  // namespace

std::string TVersionText::GetVersionText() {
  // An empty cache means "not read yet", so an empty or blank file is read again on each call, and
  // a missing file is looked for again.
  if (!cache_.empty()) return cache_;
  const std::string fileName = VersionFileName();
  if (!FileExists(fileName)) return {};
  TStringList lines;
  lines.LoadFromFile(fileName);
  cache_ = Trim(JoinLines(lines));
  return cache_;
}

std::string TVersionText::ApplyVersion(std::string_view text) {
  return StringReplace(text, "x.x", GetVersionText(), {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase});
}

}  // namespace kestrune
