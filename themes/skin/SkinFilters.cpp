/*
 * Skin file filters live as function-local singletons and are chosen among: by the bytes at a
 * stream's current position, by a file name's extension, or as a process-wide default that starts
 * as the compressed filter. The four concrete filters are always tried in one fixed order and the
 * first match wins. The same list yields the pattern string for a file dialog. The running
 * program's folder comes from a provider that can be set, and otherwise from the platform.
 */
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "framework/core/StrUtils.h"
#include "themes/skin/SkinSource.h"

namespace kestrune {
namespace {

// A signature is read as these bytes: up to four characters and then a zero byte.
constexpr std::size_t kSignatureBytes = 5;

TSeSkinFilterClass& DefaultFilterSetting() {
  // Created on first use; SetDefaultSkinFilter replaces the pointer it holds.
  static TSeSkinFilterClass filter = &TSeSkinFilterCompressed::Instance();
  return filter;
}

TSeExecutableFolderProvider& FolderProvider() {
  // Empty until SetSkinExecutableFolderProvider is called; SkinExecutableFolder then uses the
  // platform path.
  static TSeExecutableFolderProvider provider;
  return provider;
}

std::filesystem::path ExecutablePath() {
#ifdef _WIN32
  // The C runtime keeps the program's full path.
  return _pgmptr != nullptr ? std::filesystem::path(_pgmptr) : std::filesystem::path();
#else
  std::error_code error;
  // Resolves the /proc/self/exe link; where that fails, the error gives an empty path.
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
#endif
}

// The folder of the running program, with a trailing separator.
std::string NativeExecutableFolder() {
  const std::filesystem::path exe = ExecutablePath();
  // No known path gives an empty string, with no separator.
  if (exe.empty()) return {};
  std::string folder = exe.parent_path().string();
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  // Example: "/opt/app/run" gives "/opt/app/"; a folder that already ends in the separator is left
  // as it is.
  if (!folder.empty() && folder.back() != separator) folder += separator;
  return folder;
}

}  // namespace

const TSeSkinFilter& TSeSkinFilter::Instance() {
  static const TSeSkinFilter filter;
  return filter;
}

const TSeSkinFilterUncompressed& TSeSkinFilterUncompressed::Instance() {
  static const TSeSkinFilterUncompressed filter;
  return filter;
}

const TSeSkinFilterCompressed& TSeSkinFilterCompressed::Instance() {
  static const TSeSkinFilterCompressed filter;
  return filter;
}

const TSeSkinFilterUltraCompressed& TSeSkinFilterUltraCompressed::Instance() {
  static const TSeSkinFilterUltraCompressed filter;
  return filter;
}

const TSeSkinFilterMaxCompression& TSeSkinFilterMaxCompression::Instance() {
  static const TSeSkinFilterMaxCompression filter;
  return filter;
}

// Fewer than five bytes left fails at once, even for a shorter signature. The position is
// restored, so the stream is not consumed.
bool TSeSkinFilter::SignatureMatches(TStream& Stream) const {
  if (Stream.Remaining() < static_cast<std::int64_t>(kSignatureBytes)) return false;
  const std::int64_t start = Stream.Position();
  std::array<char, kSignatureBytes> bytes{};
  Stream.ReadBuffer(bytes.data(), bytes.size());
  Stream.SetPosition(start);
  const std::string_view signature = Signature();
  // For a three-character signature, bytes 0 to 2 must match and byte 3 must be zero; byte 4 is
  // read but not compared.
  return std::memcmp(bytes.data(), signature.data(), signature.size()) == 0 && bytes[signature.size()] == '\0';
}

// This order decides which filter SkinFilterBySignature and SkinFilterByExtension return first.
std::span<const TSeSkinFilterClass> SkinFilters() {
  static const std::array<TSeSkinFilterClass, 4> filters{
      &TSeSkinFilterUncompressed::Instance(), &TSeSkinFilterCompressed::Instance(),
      &TSeSkinFilterUltraCompressed::Instance(), &TSeSkinFilterMaxCompression::Instance()};
  return filters;
}

TSeSkinFilterClass SkinFilterBySignature(TStream& Stream) {
  for (TSeSkinFilterClass filter : SkinFilters()) {
    if (filter->SignatureMatches(Stream)) return filter;
  }
  return nullptr;
}

TSeSkinFilterClass SkinFilterByExtension(std::string_view FileName) {
  // Lowered before comparing, so "Dark.SKN" gives ".skn"; it matches only a filter whose Extension
  // is lower case and has no dot.
  const std::string extension = LowerCase(ExtractFileExt(FileName));
  for (TSeSkinFilterClass filter : SkinFilters()) {
    if (extension == "." + std::string(filter->Extension())) return filter;
  }
  return nullptr;
}

std::string SkinFilterList() {
  std::string list;
  for (TSeSkinFilterClass filter : SkinFilters()) {
    if (!list.empty()) list += '|';
    const std::string pattern = "*." + std::string(filter->Extension());
    // Each filter adds "Description (*.ext)|*.ext", and the pairs are joined with '|'.
    list += std::string(filter->Description()) + " (" + pattern + ")|" + pattern;
  }
  return list;
}

TSeSkinFilterClass DefaultSkinFilter() { return DefaultFilterSetting(); }

void SetDefaultSkinFilter(TSeSkinFilterClass Filter) {
  // A null filter is ignored and the current default stays.
  if (Filter != nullptr) DefaultFilterSetting() = Filter;
}

void SetSkinExecutableFolderProvider(TSeExecutableFolderProvider Provider) { FolderProvider() = std::move(Provider); }

std::string SkinExecutableFolder() {
  // A provider that is set takes over entirely; even an empty string it returns is used.
  if (FolderProvider()) return FolderProvider()();
  return NativeExecutableFolder();
}

}  // namespace kestrune
