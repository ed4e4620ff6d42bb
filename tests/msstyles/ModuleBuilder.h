#pragma once
// Builds small module images with a resource section, for tests of the
// module reader and of visual-style import.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/ModuleResources.h"

namespace kestrune::test {

class TModuleBuilder {
public:
  void Add(const TResourceId& Type, const TResourceId& Name, std::vector<std::uint8_t> Data);
  std::vector<std::uint8_t> Build() const;

private:
  struct TItem {
    TResourceId Type;
    TResourceId Name;
    std::vector<std::uint8_t> Data;
  };
  std::vector<TItem> items_;
};

// UTF-16LE bytes of Text (ASCII), with a NUL after each of Parts and a final
// empty string, as the name-list resources hold them.
std::vector<std::uint8_t> NameListBytes(const std::vector<std::string>& Parts);
std::vector<std::uint8_t> Utf16Bytes(const std::string& Text);
// A packed 24-bit bottom-up DIB of one colour.
std::vector<std::uint8_t> SolidDib(std::int32_t Width, std::int32_t Height, std::uint32_t Rgb);
// A packed 32-bit bottom-up DIB whose pixels (0xAARRGGBB, rows top to bottom)
// are stored with their alpha.
std::vector<std::uint8_t> ArgbDib(std::int32_t Width, const std::vector<std::uint32_t>& Pixels);

}  // namespace kestrune::test
