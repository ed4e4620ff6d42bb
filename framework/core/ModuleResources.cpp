/*
 * Finds the resource directory of a Windows module image held in memory and builds an index of its
 * resources. The constructor parses the headers first, which fills sections_ and resources_; it
 * then walks the three-level directory (type, name, language) into index_ and the key maps. Find,
 * Types and Names only look things up in that index, and Find maps the chosen data entry's address
 * back to bytes of image_. Every read of the image goes through Fits or a section's clamped raw
 * size.
 */
#include "framework/core/ModuleResources.h"

#include <algorithm>
#include <limits>

#include "framework/core/Exceptions.h"
#include "framework/core/LittleEndian.h"
#include "framework/core/StrUtils.h"
#include "framework/core/Stream.h"

namespace kestrune {
namespace {

constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::size_t kDirectoryHeader = 16;
constexpr std::size_t kDirectoryEntry = 8;
constexpr std::size_t kDataEntry = 16;
constexpr std::size_t kSectionHeader = 40;

// Checks at before using it in the subtraction, so size - at cannot wrap; huge at or count values
// simply fail.
bool Fits(std::span<const std::uint8_t> bytes, std::uint64_t at, std::uint64_t count) {
  return at <= bytes.size() && count <= bytes.size() - at;
}

// "#" and the number, built by appending (GCC 12 warns falsely on
// "#" + std::string when it inlines the copy).
std::string NumberText(std::uint16_t number) {
  std::string text(1, '#');
  text += IntToStr(number);
  return text;
}

// Numbered ids become "#n" and names are upper-cased, so keys compare ignoring ASCII case.
std::string ResourceKey(const TResourceId& id) { return id.IsNumber ? NumberText(id.Number) : UpperCase(id.Name); }

// UTF-16LE code units from bytes, an odd last byte dropped.
std::u16string Utf16Units(std::span<const std::uint8_t> bytes) {
  // Five bytes give two units; the fifth byte is never read.
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(static_cast<char16_t>(GetLe16(bytes, i)));
  return units;
}

}  // namespace

// Up to five digits, with or without "#", name a number only when the value fits 16 bits: "#70000"
// stays the name "#70000", and "#" alone becomes the name "#".
TResourceId TResourceId::Parse(std::string_view Text) {
  std::string_view digits = Text;
  if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
  const bool allDigits = !digits.empty() && digits.size() <= 5 &&
                         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (allDigits) {
    const int value = StrToInt(digits);
    if (value <= 0xFFFF) return FromNumber(static_cast<std::uint16_t>(value));
  }
  return FromName(std::string(Text));
}

bool TResourceId::Matches(const TResourceId& Other) const {
  // A number never matches a name, even one spelled "#5".
  if (IsNumber != Other.IsNumber) return false;
  return IsNumber ? Number == Other.Number : SameText(Name, Other.Name);
}

std::string TResourceId::ToString() const { return IsNumber ? NumberText(Number) : Name; }

TModuleResources::TModuleResources(std::vector<std::uint8_t> Image) : image_(std::move(Image)) {
  ParseHeaders();
  IndexResources();
}

TModuleResources TModuleResources::LoadFromFile(const std::string& FileName) {
  TFileStream file(FileName, TFileMode::fmOpenRead);
  const std::int64_t size = file.Size();
  // The size is checked before the buffer is allocated, so an oversized file is refused without
  // reading it.
  if (size < 0 || size > kMaxModuleBytes) throw EReadError("Module file too large: " + FileName);
  std::vector<std::uint8_t> bytes = ReadWithinMemory([&] { return std::vector<std::uint8_t>(static_cast<std::size_t>(size)); });
  file.ReadBuffer(bytes.data(), bytes.size());
  return TModuleResources(std::move(bytes));
}

void TModuleResources::ParseHeaders() {
  const std::span<const std::uint8_t> b(image_);
  // The executable header is read to offset 0x3C, where the little-endian offset of the portable
  // executable signature sits.
  if (!Fits(b, 0, 64) || b[0] != 'M' || b[1] != 'Z') throw EReadError("Not a module: no executable header");
  const std::uint64_t pe = GetLe32(b, 0x3C);
  if (!Fits(b, pe, 24) || b[pe] != 'P' || b[pe + 1] != 'E' || b[pe + 2] != 0 || b[pe + 3] != 0)
    throw EReadError("Not a module: no portable executable header");
  const std::uint64_t coff = pe + 4;
  const std::uint16_t sectionCount = GetLe16(b, coff + 2);
  const std::uint16_t optionalSize = GetLe16(b, coff + 16);
  const std::uint64_t optional = coff + 20;
  // The optional header must lie within the bytes and hold at least its two-byte magic, which
  // picks its layout.
  if (!Fits(b, optional, optionalSize) || optionalSize < 2) throw EReadError("Module optional header cut short");
  const std::uint16_t magic = GetLe16(b, optional);
  std::uint64_t countAt = 0;
  // In PE32 (0x10B) the directory count is at 92, in PE32+ (0x20B) at 108; any other kind is
  // rejected.
  if (magic == 0x10B) {
    countAt = 92;
  } else if (magic == 0x20B) {
    countAt = 108;
  } else {
    throw EReadError("Module optional header of an unknown kind");
  }
  const std::uint64_t sectionsAt = optional + optionalSize;
  if (!Fits(b, sectionsAt, std::uint64_t{sectionCount} * kSectionHeader)) throw EReadError("Module section table cut short");
  for (std::uint16_t i = 0; i < sectionCount; ++i) {
    const std::uint64_t at = sectionsAt + std::uint64_t{i} * kSectionHeader;
    TSection section;
    section.VirtualSize = GetLe32(b, at + 8);
    section.VirtualAddress = GetLe32(b, at + 12);
    section.RawSize = GetLe32(b, at + 16);
    section.RawOffset = GetLe32(b, at + 20);
    // Raw bytes the file does not hold are not there to read.
    if (section.RawOffset >= b.size()) section.RawSize = 0;
    section.RawSize = static_cast<std::uint32_t>(std::min<std::uint64_t>(section.RawSize, b.size() - std::min<std::uint64_t>(section.RawOffset, b.size())));
    sections_.push_back(section);
  }

  // The resource table is data directory 2.
  constexpr std::uint64_t kResourceDirectory = 2;
  // Each data directory entry takes 8 bytes (address, size) after the count. In PE32, the resource
  // entry therefore starts at 96 + 2 * 8 = 112.
  const std::uint64_t directoriesAt = countAt + 4;
  // An optional header too short to hold the count, or a count of two or fewer, means the module
  // has no resource directory. That is no error, and resources_ stays empty.
  if (countAt + 4 > optionalSize) return;
  const std::uint32_t directoryCount = GetLe32(b, optional + countAt);
  const std::uint64_t entryAt = directoriesAt + kResourceDirectory * 8;
  if (directoryCount <= kResourceDirectory || entryAt + 8 > optionalSize) return;
  const std::uint32_t rva = GetLe32(b, optional + entryAt);
  const std::uint32_t size = GetLe32(b, optional + entryAt + 4);
  if (rva == 0 || size == 0) return;
  for (const TSection& section : sections_) {
    const std::uint64_t start = section.VirtualAddress;
    // Only raw bytes count here: an address in a section's virtual tail is passed over.
    if (rva < start || rva - start >= section.RawSize) continue;
    // The directory span runs from its address to the end of the section's raw bytes; offsets
    // inside the directory are relative to it.
    resources_ = b.subspan(section.RawOffset + (rva - start), section.RawSize - (rva - start));
    return;
  }
  throw EReadError("Module resource directory outside its sections");
}

std::optional<std::span<const std::uint8_t>> TModuleResources::MapRva(std::uint32_t Rva, std::uint32_t Size) const {
  for (const TSection& section : sections_) {
    const std::uint64_t start = section.VirtualAddress;
    if (Rva < start) continue;
    const std::uint64_t into = std::uint64_t{Rva} - start;
    // A section claims an address anywhere up to its larger size. A range starting there but
    // running past the raw bytes yields nothing; no later section is tried.
    if (into >= std::max(section.VirtualSize, section.RawSize)) continue;
    if (into + Size > section.RawSize) return std::nullopt;
    return std::span<const std::uint8_t>(image_).subspan(section.RawOffset + into, Size);
  }
  return std::nullopt;
}

TResourceId TModuleResources::ReadName(std::uint32_t Offset, std::int64_t& Budget) const {
  // A name whose length or characters fall outside the directory is read as an empty name rather
  // than failing.
  if (!Fits(resources_, Offset, 2)) return TResourceId::FromName({});
  const std::uint16_t length = GetLe16(resources_, Offset);
  // Each character spends budget even when the name turns out cut short.
  Budget -= length;
  if (!Fits(resources_, std::uint64_t{Offset} + 2, std::uint64_t{length} * 2)) return TResourceId::FromName({});
  return TResourceId::FromName(Utf16ToAnsi(Utf16Units(resources_.subspan(Offset + 2, std::size_t{length} * 2))));
}

std::vector<TModuleResources::TDirEntry> TModuleResources::ReadDirectory(std::uint32_t Offset, std::size_t MaxEntries,
                                                                        std::int64_t& Budget) const {
  std::vector<TDirEntry> entries;
  if (!Fits(resources_, Offset, kDirectoryHeader)) return entries;
  // The header's two counts (named and numbered entries, at 12 and 14) are summed, then capped by
  // MaxEntries.
  const std::size_t count =
      std::min(MaxEntries, std::size_t{GetLe16(resources_, Offset + 12)} + GetLe16(resources_, Offset + 14));
  // Budget is spent before each entry, so reading stops as soon as it reaches zero and any
  // directory cycle ends.
  for (std::size_t i = 0; i < count && --Budget > 0; ++i) {
    const std::uint64_t at = std::uint64_t{Offset} + kDirectoryHeader + i * kDirectoryEntry;
    if (!Fits(resources_, at, kDirectoryEntry)) break;
    const std::uint32_t name = GetLe32(resources_, at);
    const std::uint32_t data = GetLe32(resources_, at + 4);
    TDirEntry entry;
    // The high bit marks a name offset or a subdirectory; the low bits are the offset within
    // resources_.
    entry.Id = (name & kHighBit) ? ReadName(name & ~kHighBit, Budget)
                                 : TResourceId::FromNumber(static_cast<std::uint16_t>(name));
    entry.IsDirectory = (data & kHighBit) != 0;
    entry.Offset = data & ~kHighBit;
    entries.push_back(std::move(entry));
  }
  return entries;
}

void TModuleResources::IndexResources() {
  if (resources_.empty()) return;
  std::int64_t budget = kMaxIndexWork;
  constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  for (const TDirEntry& type : ReadDirectory(0, kAll, budget)) {
    if (!type.IsDirectory) continue;
    for (const TDirEntry& name : ReadDirectory(type.Offset, kAll, budget)) {
      if (index_.size() >= kMaxResources || budget <= 0) return;
      if (!name.IsDirectory) continue;
      // Only the first language entry is read; a language that is itself a directory skips the
      // resource.
      const std::vector<TDirEntry> languages = ReadDirectory(name.Offset, 1, budget);
      if (languages.empty() || languages.front().IsDirectory) continue;
      // With a repeated type and name, try_emplace keeps the first for Find, while byType_ and
      // index_ keep both.
      byKey_.try_emplace(IndexKey(type.Id, name.Id), index_.size());
      std::vector<std::size_t>& ofType = byType_[ResourceKey(type.Id)];
      // A type's first resource is recorded once, which gives Types its directory order without
      // duplicates.
      if (ofType.empty()) typeOrder_.push_back(index_.size());
      ofType.push_back(index_.size());
      index_.push_back({type.Id, name.Id, languages.front().Offset});
    }
  }
}

std::string TModuleResources::IndexKey(const TResourceId& Type, const TResourceId& Name) {
  std::string key = ResourceKey(Type);
  // The newline separates the two parts of the key, so the type and name keys cannot run into each
  // other.
  key += '\n';
  key += ResourceKey(Name);
  return key;
}

std::optional<std::span<const std::uint8_t>> TModuleResources::ReadDataEntry(std::uint32_t Offset) const {
  if (!Fits(resources_, Offset, kDataEntry)) return std::nullopt;
  // The data entry holds the data's address and size; MapRva turns them into bytes of image_.
  return MapRva(GetLe32(resources_, Offset), GetLe32(resources_, Offset + 4));
}

std::vector<TResourceId> TModuleResources::Types() const {
  std::vector<TResourceId> types;
  for (std::size_t first : typeOrder_) types.push_back(index_[first].Type);
  return types;
}

std::vector<TResourceId> TModuleResources::Names(const TResourceId& Type) const {
  std::vector<TResourceId> names;
  const auto found = byType_.find(ResourceKey(Type));
  if (found == byType_.end()) return names;
  for (std::size_t i : found->second) names.push_back(index_[i].Name);
  return names;
}

std::optional<std::span<const std::uint8_t>> TModuleResources::Find(const TResourceId& Type,
                                                                    const TResourceId& Name) const {
  const auto found = byKey_.find(IndexKey(Type, Name));
  if (found == byKey_.end()) return std::nullopt;
  return ReadDataEntry(index_[found->second].DataEntry);
}

std::vector<std::string> ReadResourceNameList(std::span<const std::uint8_t> Bytes) {
  std::vector<std::string> names;
  const std::u16string units = Utf16Units(Bytes);
  std::size_t start = 0;
  while (start < units.size()) {
    std::size_t end = units.find(u'\0', start);
    if (end == std::u16string::npos) end = units.size();
    // An empty string, meaning two NULs in a row, ends the list; so does the end of the bytes
    // without a final NUL.
    if (end == start) break;
    names.push_back(Utf16ToAnsi(std::u16string_view(units).substr(start, end - start)));
    start = end + 1;
  }
  return names;
}

std::string ReadResourceText(std::span<const std::uint8_t> Bytes) {
  std::u16string_view units;
  const std::u16string all = Utf16Units(Bytes);
  units = all;
  if (!units.empty() && units.front() == u'\uFEFF') units.remove_prefix(1);
  // A terminating NUL ends the text.
  units = units.substr(0, units.find(u'\0'));
  return Utf16ToAnsi(units);
}

}  // namespace kestrune
