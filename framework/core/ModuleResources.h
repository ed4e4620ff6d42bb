#pragma once
// The resources of a Windows module file (a program or library image), read
// from its bytes without the platform's loader: the resource directory, its
// types and names by string or number, and the data entries. A module to be
// read this way may come from anywhere, so every offset, count and size is
// checked against the bytes present; nothing is read outside them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// A resource type or name: a number, or a string (matched ignoring ASCII case,
// as the platform's loader matches them).
struct TResourceId {
  bool IsNumber = false;
  std::uint16_t Number = 0;
  std::string Name;  // 8-bit (code page 1252) form of the stored UTF-16 name

  static TResourceId FromNumber(std::uint16_t Value) { return {true, Value, {}}; }
  static TResourceId FromName(std::string Value) { return {false, 0, std::move(Value)}; }
  // "#123" and plain digits name a number, as the platform's loader takes them.
  static TResourceId Parse(std::string_view Text);
  bool Matches(const TResourceId& Other) const;
  // The number as "#123" or the name as it stands.
  std::string ToString() const;
};

// Well-known resource type numbers.
inline constexpr std::uint16_t kResourceTypeBitmap = 2;
inline constexpr std::uint16_t kResourceTypeString = 6;

class TModuleResources {
public:
  // The largest module file read (the whole file is held in memory).
  static constexpr std::int64_t kMaxModuleBytes = std::int64_t{256} * 1024 * 1024;
  // The most resources indexed; a directory listing more is cut there.
  static constexpr std::size_t kMaxResources = 65536;
  // The most directory entries and name characters read while indexing:
  // directories may point back at each other, so this, not the file's
  // size, bounds the work.
  static constexpr std::int64_t kMaxIndexWork = std::int64_t{1} << 22;

  // Parses the headers of a module image. Throws EReadError when the bytes
  // are no module or its resource directory lies outside them; a module
  // without resources is accepted and has none.
  explicit TModuleResources(std::vector<std::uint8_t> Image);
  // Reads the file (EFOpenError when it cannot be opened, EReadError when it
  // is larger than kMaxModuleBytes or no module).
  static TModuleResources LoadFromFile(const std::string& FileName);

  // The types the module has, in directory order.
  std::vector<TResourceId> Types() const;
  // The names of one type, in directory order; none for an unknown type.
  std::vector<TResourceId> Names(const TResourceId& Type) const;
  // The data of the first language of the resource, or nothing when it is
  // missing or its data entry lies outside the module. The bytes are owned
  // by this object.
  std::optional<std::span<const std::uint8_t>> Find(const TResourceId& Type, const TResourceId& Name) const;

  std::span<const std::uint8_t> Image() const { return image_; }

private:
  struct TSection {
    std::uint32_t VirtualAddress = 0;
    std::uint32_t VirtualSize = 0;
    std::uint32_t RawOffset = 0;
    std::uint32_t RawSize = 0;
  };
  struct TDirEntry {
    TResourceId Id;
    bool IsDirectory = false;
    std::uint32_t Offset = 0;  // from the start of the resource directory
  };
  // One resource: type, name, and its first language's data entry.
  struct TResource {
    TResourceId Type;
    TResourceId Name;
    std::uint32_t DataEntry = 0;
  };

  void ParseHeaders();
  void IndexResources();
  std::optional<std::span<const std::uint8_t>> MapRva(std::uint32_t Rva, std::uint32_t Size) const;
  // At most MaxEntries entries; each entry and each name character spend one
  // unit of Budget, and reading stops when it is spent.
  std::vector<TDirEntry> ReadDirectory(std::uint32_t Offset, std::size_t MaxEntries, std::int64_t& Budget) const;
  std::optional<std::span<const std::uint8_t>> ReadDataEntry(std::uint32_t Offset) const;
  TResourceId ReadName(std::uint32_t Offset, std::int64_t& Budget) const;
  static std::string IndexKey(const TResourceId& Type, const TResourceId& Name);

  std::vector<std::uint8_t> image_;
  std::vector<TSection> sections_;
  std::span<const std::uint8_t> resources_;  // the resource directory to the end of its section
  std::vector<TResource> index_;              // directory order
  std::map<std::string, std::size_t> byKey_;  // first resource of each type and name
  std::map<std::string, std::vector<std::size_t>> byType_;  // the resources of each type
  std::vector<std::size_t> typeOrder_;        // the first resource of each type, in directory order
};

// A resource holding UTF-16LE strings each ended by a NUL, the list ending at
// an empty string or at the end of the bytes (an odd last byte is dropped).
// Each entry converted to 8-bit text.
std::vector<std::string> ReadResourceNameList(std::span<const std::uint8_t> Bytes);
// UTF-16LE text up to a NUL or the end (an odd last byte dropped; a leading
// byte-order mark skipped)
// as 8-bit text in code page 1252.
std::string ReadResourceText(std::span<const std::uint8_t> Bytes);

}  // namespace kestrune
