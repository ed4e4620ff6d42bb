// Bytes -> a module's resources, then a visual-style import from them and
// objects built for every section, which reads each named image from the
// module. Malformed modules fail with EReadError; nothing reads outside the
// bytes; a resource found lies within the module.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/ModuleResources.h"
#include "framework/core/StringList.h"
#include "fuzz/Require.h"
#include "themes/msstyles/MsStylesData.h"

using namespace kestrune;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<TModuleResources> module;
  try {
    module = std::make_unique<TModuleResources>(std::vector<std::uint8_t>(data, data + size));
  } catch (const EReadError&) {
    return 0;
  }
  const std::span<const std::uint8_t> image = module->Image();
  for (const TResourceId& type : module->Types()) {
    for (const TResourceId& name : module->Names(type)) {
      const auto found = module->Find(type, name);
      if (found && !found->empty())
        Require(found->data() >= image.data() && found->data() + found->size() <= image.data() + image.size());
    }
  }
  TMsStylesData theme;
  try {
    if (!theme.ImportModule(std::move(module), "fuzz.msstyles")) return 0;
  } catch (const EReadError&) {
    return 0;
  }
  TStringList sections;
  theme.Ini().ReadSections(sections);
  for (int i = 0; i < sections.Count() && i < 64; ++i) {
    try {
      TmsuxThemeObject object(theme.Ini(), sections.Strings(i), theme.Bitmaps(), &theme);
    } catch (const EConvertError&) {
    }
  }
  return 0;
}
