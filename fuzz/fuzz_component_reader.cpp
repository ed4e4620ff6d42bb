// Bytes -> ReadComponentFromStream, into a new root and into an existing one,
// over the sample classes (a property of every kind, a child class, a
// collection, custom values). A read either fails with EReadError, leaving
// the existing root's components as they were, or yields components whose
// description reads back to components that write the same description.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"
// The sample classes are compiled into this target: the fuzz targets link
// only the libraries.
#include "tests/core/SampleComponents.cpp"

using namespace kestrune;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckStable(TComponent& component) {
  const TDescObject written = WriteComponent(component);
  std::unique_ptr<TComponent> again = ReadComponent(written);
  Require(WriteComponent(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (sample::RegisterSampleClasses(), true);
  (void)registered;

  {
    TReadOnlyMemoryStream stream(data, size);
    try {
      std::unique_ptr<TComponent> root = ReadComponentFromStream(stream);
      CheckStable(*root);
    } catch (const EReadError&) {
    }
  }
  {
    sample::TSampleComponent root(nullptr);
    auto* premade = new sample::TSampleChild(&root);
    premade->SetName("Premade");
    TReadOnlyMemoryStream stream(data, size);
    try {
      ReadComponentFromStream(stream, root);
      CheckStable(root);
    } catch (const EReadError&) {
      Require(root.ComponentCount() == 1 && root.Components(0) == premade);
      Require(root.ComponentState().Empty());
    }
  }
  return 0;
}
