// Bytes -> the "ThemeStream" value of a stored-theme item that already holds
// a theme. A read either succeeds, and the item then writes a value that
// reads back to the same name and data, or fails with EReadError and leaves
// the item as it was. The oldest storage version goes through a small stand-in
// for the theme manager ("TEST" and a name), so that path is reached too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ThemeList.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

class TNamedTheme : public TPersistent {
public:
  explicit TNamedTheme(std::string name) : Name(std::move(name)) {}
  std::string Name;
};

class TFuzzServices : public TteThemeStoreServices {
public:
  std::unique_ptr<TPersistent> LoadThemeFromStream(TStream& stream) override {
    char signature[4] = {};
    if (stream.Read(signature, 4) != 4 || std::string(signature, 4) != "TEST") return nullptr;
    try {
      return std::make_unique<TNamedTheme>(ReadLengthString(stream, "name"));
    } catch (const EReadError&) {
      return nullptr;
    }
  }
  void SaveThemeToStream(TPersistent& theme, TStream& stream) override {
    stream.WriteBuffer("TEST", 4);
    WriteLengthString(stream, static_cast<TNamedTheme&>(theme).Name);
  }
  std::string ThemeName(const TPersistent& theme) override { return static_cast<const TNamedTheme&>(theme).Name; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TFuzzServices services;
  SetThemeStoreServices(&services);

  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes().Add();
  const std::vector<std::uint8_t> earlier{'T', 'E', 'S', 'T', 0, 0, 0, 0};
  item->SetData("earlier", earlier);

  TReadOnlyMemoryStream stream(data, size);
  try {
    item->ReadData(stream);
  } catch (const EReadError&) {
    Require(item->ThemeStore() == "earlier" && item->Data().Bytes() == earlier);
    return 0;
  }
  Require(stream.Position() <= static_cast<std::int64_t>(size));

  TMemoryStream written;
  item->WriteData(written);
  written.SetPosition(0);
  TTeThemeStream* copy = list.Themes().Add();
  copy->ReadData(written);
  Require(copy->Data().Bytes() == item->Data().Bytes());
  Require(item->Data().Bytes().empty() || copy->ThemeStore() == item->ThemeStore());
  list.Loaded();
  Require(item->LegacyTheme() == nullptr);
  return 0;
}
