/*
 * Builds a small PE image whose one section holds a resource tree, plus helpers that encode the
 * payloads tests store in it. Add only records items in order. Build groups the items by type and
 * writes a three-level tree into one buffer: type, then name, then a single language per item. It
 * then appends the data entries, the name strings and the 4-aligned data, and puts headers in
 * front whose section points at that buffer. The free functions produce UTF-16 text, NUL-ended
 * name lists and packed bottom-up DIBs for the bitmap resources.
 */
#include "tests/msstyles/ModuleBuilder.h"

#include <algorithm>

#include "framework/core/LittleEndian.h"

namespace kestrune::test {
namespace {

// The tree is placed at this virtual address and at this file offset. Data entries hold
// image-relative addresses, so each one is kSectionRva plus the data's offset within the section.
constexpr std::uint32_t kSectionRva = 0x1000;
constexpr std::uint32_t kSectionOffset = 0x200;

// Writes past the end grow the buffer with zeros first; PutLe16 and PutLe32 then store the value
// little-endian.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  if (b.size() < at + 2) b.resize(at + 2);
  PutLe16(b.data() + at, v);
}
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  if (b.size() < at + 4) b.resize(at + 4);
  PutLe32(b.data() + at, v);
}

// A 40-byte info header for bottom-up rows, followed by PixelBytes zeros.
std::vector<std::uint8_t> DibHeader(std::int32_t Width, std::int32_t Height, std::uint16_t BitCount,
                                    std::size_t PixelBytes) {
  // Fields are header size, width, a positive height (rows stored bottom-up), one plane and bits
  // per pixel; compression and the rest stay zero. SolidDib(4, 10, ...) gives 40 + 12 * 10 = 160
  // bytes.
  std::vector<std::uint8_t> dib(40 + PixelBytes, 0);
  Put32(dib, 0, 40);
  Put32(dib, 4, static_cast<std::uint32_t>(Width));
  Put32(dib, 8, static_cast<std::uint32_t>(Height));
  Put16(dib, 12, 1);
  Put16(dib, 14, BitCount);
  return dib;
}

struct TEntryRef {
  const TResourceId* Id;
  std::size_t Child;  // index of a directory, or of a data item
};

}  // namespace

// Items keep their order of adding. Adding the same type and name twice gives two entries; the
// second does not replace the first.
void TModuleBuilder::Add(const TResourceId& Type, const TResourceId& Name, std::vector<std::uint8_t> Data) {
  items_.push_back({Type, Name, std::move(Data)});
}

std::vector<std::uint8_t> TModuleBuilder::Build() const {
  // Group by type, then name, in the order first added.
  std::vector<std::pair<const TResourceId*, std::vector<std::size_t>>> types;
  // Types are merged with Matches, so each type gets one directory. The item indices under a type
  // keep their add order and become that directory's entries in that order.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto found = std::find_if(types.begin(), types.end(), [&](auto& t) { return t.first->Matches(items_[i].Type); });
    if (found == types.end()) {
      types.push_back({&items_[i].Type, {}});
      found = types.end() - 1;
    }
    found->second.push_back(i);
  }
  // Layout: root directory, type directories (one per type), language
  // directories (one per item), data entries, strings, data.
  std::size_t typeDirs = 16 + 8 * types.size();
  std::vector<std::size_t> typeDirAt;
  std::size_t at = typeDirs;
  for (auto& t : types) {
    typeDirAt.push_back(at);
    at += 16 + 8 * t.second.size();
  }
  std::vector<std::size_t> langDirAt(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    langDirAt[i] = at;
    at += 16 + 8;
  }
  std::vector<std::size_t> dataEntryAt(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    dataEntryAt[i] = at;
    at += 16;
  }
  std::vector<std::uint8_t> rsrc(at, 0);
  // A numeric id is stored as is. A string is appended as a 16-bit length followed by its chars
  // widened to 16-bit units, and the entry gets the string's offset with the high bit set.
  const auto putName = [&](const TResourceId& id) -> std::uint32_t {
    if (id.IsNumber) return id.Number;
    const std::size_t where = rsrc.size();
    Put16(rsrc, where, static_cast<std::uint16_t>(id.Name.size()));
    for (std::size_t c = 0; c < id.Name.size(); ++c) Put16(rsrc, where + 2 + 2 * c, static_cast<std::uint8_t>(id.Name[c]));
    return 0x80000000u | static_cast<std::uint32_t>(where);
  };
  // Every entry count goes in the field at offset 14 of its directory's header. Each entry at 16 +
  // 8 * n is a name or id, then an offset whose high bit marks a subdirectory.
  Put16(rsrc, 14, static_cast<std::uint16_t>(types.size()));
  for (std::size_t t = 0; t < types.size(); ++t) {
    Put32(rsrc, 16 + 8 * t, putName(*types[t].first));
    Put32(rsrc, 16 + 8 * t + 4, 0x80000000u | static_cast<std::uint32_t>(typeDirAt[t]));
    Put16(rsrc, typeDirAt[t] + 14, static_cast<std::uint16_t>(types[t].second.size()));
    for (std::size_t n = 0; n < types[t].second.size(); ++n) {
      const std::size_t item = types[t].second[n];
      Put32(rsrc, typeDirAt[t] + 16 + 8 * n, putName(items_[item].Name));
      Put32(rsrc, typeDirAt[t] + 16 + 8 * n + 4, 0x80000000u | static_cast<std::uint32_t>(langDirAt[item]));
    }
  }
  // Each language directory has one entry whose offset lacks the high bit, so it points at a data
  // entry. The data is appended at the next multiple of 4, and the data entry receives its image
  // address and size.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Put16(rsrc, langDirAt[i] + 14, 1);
    Put32(rsrc, langDirAt[i] + 16, 0x409);
    Put32(rsrc, langDirAt[i] + 20, static_cast<std::uint32_t>(dataEntryAt[i]));
    rsrc.resize((rsrc.size() + 3) & ~std::size_t{3});
    const std::size_t where = rsrc.size();
    rsrc.insert(rsrc.end(), items_[i].Data.begin(), items_[i].Data.end());
    Put32(rsrc, dataEntryAt[i], kSectionRva + static_cast<std::uint32_t>(where));
    Put32(rsrc, dataEntryAt[i] + 4, static_cast<std::uint32_t>(items_[i].Data.size()));
  }

  // MZ at 0, the PE header offset at 0x3C, then the PE signature and a file header with one
  // section and a 224-byte optional header. Data directory entry 2 of that optional header, at
  // byte 96 + 16, gets the tree's address and size.
  std::vector<std::uint8_t> image(kSectionOffset, 0);
  image[0] = 'M';
  image[1] = 'Z';
  Put32(image, 0x3C, 0x40);
  image[0x40] = 'P';
  image[0x41] = 'E';
  const std::size_t coff = 0x44;
  Put16(image, coff, 0x14C);
  Put16(image, coff + 2, 1);
  Put16(image, coff + 16, 224);
  const std::size_t optional = coff + 20;
  Put16(image, optional, 0x10B);
  Put32(image, optional + 92, 16);
  Put32(image, optional + 96 + 16, kSectionRva);
  Put32(image, optional + 96 + 20, static_cast<std::uint32_t>(rsrc.size()));
  // The one section header holds the name .rsrc, virtual size, virtual address, raw size and raw
  // file offset, all describing the tree appended at 0x200.
  const std::size_t section = optional + 224;
  const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
  std::copy(name, name + 8, image.begin() + static_cast<std::ptrdiff_t>(section));
  Put32(image, section + 8, static_cast<std::uint32_t>(rsrc.size()));
  Put32(image, section + 12, kSectionRva);
  Put32(image, section + 16, static_cast<std::uint32_t>(rsrc.size()));
  Put32(image, section + 20, kSectionOffset);
  image.resize(kSectionOffset);
  image.insert(image.end(), rsrc.begin(), rsrc.end());
  return image;
}

// Each char becomes its low byte followed by a zero byte, so 0xE9 becomes the unit 0x00E9; no
// terminator is added.
std::vector<std::uint8_t> Utf16Bytes(const std::string& Text) {
  std::vector<std::uint8_t> bytes;
  for (char c : Text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
  }
  return bytes;
}

// For {"A", "Bc"} the bytes are A,0, 0,0, B,0, c,0, 0,0, then the final 0,0. An empty list gives
// only the final two zero bytes.
std::vector<std::uint8_t> NameListBytes(const std::vector<std::string>& Parts) {
  std::vector<std::uint8_t> bytes;
  for (const std::string& part : Parts) {
    const auto units = Utf16Bytes(part);
    bytes.insert(bytes.end(), units.begin(), units.end());
    bytes.push_back(0);
    bytes.push_back(0);
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

std::vector<std::uint8_t> SolidDib(std::int32_t Width, std::int32_t Height, std::uint32_t Rgb) {
  // Rows are padded to 4 bytes: width 4 gives 12, and width 2 gives 6, rounded to 8. Every row is
  // alike, so the bottom-up order needs no flipping.
  const std::size_t stride = (static_cast<std::size_t>(Width) * 3 + 3) & ~std::size_t{3};
  std::vector<std::uint8_t> dib = DibHeader(Width, Height, 24, stride * static_cast<std::size_t>(Height));
  for (std::int32_t y = 0; y < Height; ++y)
    for (std::int32_t x = 0; x < Width; ++x) {
      std::uint8_t* p = dib.data() + 40 + stride * static_cast<std::size_t>(y) + 3 * static_cast<std::size_t>(x);
      p[0] = static_cast<std::uint8_t>(Rgb);        // blue
      p[1] = static_cast<std::uint8_t>(Rgb >> 8);   // green
      p[2] = static_cast<std::uint8_t>(Rgb >> 16);  // red
    }
  return dib;
}

std::vector<std::uint8_t> ArgbDib(std::int32_t Width, const std::vector<std::uint32_t>& Pixels) {
  // Height is the pixel count divided by Width, dropping any partial row. Top row y is stored as
  // row height-1-y. With width 2 and four pixels, pixels 0 and 1 land at bytes 48 and 52, and
  // pixels 2 and 3 at 40 and 44.
  const auto height = static_cast<std::int32_t>(Pixels.size() / static_cast<std::size_t>(Width));
  std::vector<std::uint8_t> dib = DibHeader(Width, height, 32, Pixels.size() * 4);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < Width; ++x) {
      const std::size_t stored = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(Width) +
                                 static_cast<std::size_t>(x);
      Put32(dib, 40 + stored * 4, Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                                         static_cast<std::size_t>(x)]);
    }
  return dib;
}

}  // namespace kestrune::test
