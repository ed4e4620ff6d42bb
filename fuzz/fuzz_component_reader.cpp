// Bytes -> ReadComponentFromStream, into a new root and into an existing one,
// over the sample classes (a property of every kind, a child class, a
// collection, custom values) and the control-like sample class, which keeps
// the parent rules of controls and sends colour notices down its parent tree.
// A read either fails with EReadError, leaving the existing root's components
// as they were, or yields components whose description reads back to
// components that write the same description. Any other exception out of a
// read, and any failure to write back what was read, is a fault of the
// reader: it is reported and the run stops.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"
// The sample classes are compiled into this target: the fuzz targets link
// only the libraries.
#include "tests/core/SampleComponents.cpp"

using namespace kestrune;

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "component reader: %s\n", what);
  std::abort();
}

[[noreturn]] void Finding(const char* step, const std::exception& e) {
  std::fprintf(stderr, "component reader: %s threw: %s\n", step, e.what());
  std::abort();
}

void CheckStable(TComponent& component) {
  try {
    const TDescObject written = WriteComponent(component);
    std::unique_ptr<TComponent> again = ReadComponent(written);
    Require(WriteComponent(*again) == written, "what was read does not write back the same");
  } catch (const std::exception& e) {
    Finding("writing back what was read", e);
  }
}

void ReadIntoNewRoot(const std::uint8_t* data, std::size_t size) {
  TReadOnlyMemoryStream stream(data, size);
  std::unique_ptr<TComponent> root;
  try {
    root = ReadComponentFromStream(stream);
  } catch (const EReadError&) {
    return;
  } catch (const std::exception& e) {
    Finding("reading into a new root", e);
  }
  CheckStable(*root);
}

// Into an existing root that already owns a component and a control.
void ReadIntoExistingRoot(const std::uint8_t* data, std::size_t size) {
  sample::TSampleControl root(nullptr);
  auto* premade = new sample::TSampleChild(&root);
  premade->SetName("Premade");
  auto* panel = new sample::TSampleControl(&root);
  panel->SetName("Panel");
  panel->SetParent(&root);
  TReadOnlyMemoryStream stream(data, size);
  try {
    ReadComponentFromStream(stream, root);
  } catch (const EReadError&) {
    Require(root.ComponentCount() == 2 && root.Components(0) == premade && root.Components(1) == panel,
            "a failed read left other components than the root had");
    Require(root.ComponentState().Empty(), "a failed read left the root loading");
    return;
  } catch (const std::exception& e) {
    Finding("reading into an existing root", e);
  }
  CheckStable(root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (sample::RegisterSampleClasses(), true);
  (void)registered;
  ReadIntoNewRoot(data, size);
  ReadIntoExistingRoot(data, size);
  return 0;
}
