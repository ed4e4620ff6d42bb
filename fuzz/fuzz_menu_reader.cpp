// Bytes -> ReadComponentFromStream over the framework's menu and action
// classes: menu item trees (items inside items, by name, possibly naming an
// item that exists already), actions in action lists, items linked to
// actions. A read either fails with EReadError or yields components whose
// description reads back to components that write the same description.
#include <cstddef>
#include <cstdint>

#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (RegisterCoreClasses(), true);
  (void)registered;
  TReadOnlyMemoryStream stream(data, size);
  try {
    std::unique_ptr<TComponent> root = ReadComponentFromStream(stream);
    const TDescObject written = WriteComponent(*root);
    std::unique_ptr<TComponent> again = ReadComponent(written);
    Require(WriteComponent(*again) == written);
  } catch (const EReadError&) {
  }
  return 0;
}
