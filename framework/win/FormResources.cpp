/*
 * Fills a form or component from the description stored for its class as an RCDATA resource, found
 * by the class name. FindDescriptionResource locates the bytes, and each reader wraps them in a
 * read-only memory stream without copying. InitForm is the order CreateForm needs: read first,
 * then DoCreate, then show when Visible.
 */
#include "framework/win/FormResources.h"

#include "framework/core/ComponentReader.h"
#include "framework/win/Form.h"

namespace kestrune {

void ReadForm(TCustomForm& form, TStream& stream) { ReadComponentFromStream(stream, form); }

std::optional<std::span<const std::uint8_t>> FindDescriptionResource(const std::string& className, HMODULE module) {
  if (!module) module = ::GetModuleHandleA(nullptr);
  HRSRC resource = ::FindResourceA(module, className.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  if (!resource) return std::nullopt;
  HGLOBAL loaded = ::LoadResource(module, resource);
  // A failed LoadResource or LockResource both end as no description.
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  // The span points into the module's mapped image and stays valid only while the module stays
  // loaded.
  return std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(bytes), ::SizeofResource(module, resource));
}

bool ReadFormResource(TCustomForm& form, HMODULE module) {
  auto bytes = FindDescriptionResource(form.ClassName(), module);
  if (!bytes) return false;
  TReadOnlyMemoryStream stream(bytes->data(), bytes->size());
  ReadForm(form, stream);
  return true;
}

bool ReadInlineResource(TComponent& component, HMODULE module) {
  auto bytes = FindDescriptionResource(component.ClassName(), module);
  if (!bytes) return false;
  TReadOnlyMemoryStream stream(bytes->data(), bytes->size());
  TDescObject description = ReadDescription(stream);
  description.Name.clear();  // the instance keeps the name its owner gave it
  ReadComponent(description, component);
  return true;
}

void InitForm(TCustomForm& form) {
  // The result is ignored, so a form with no stored description still gets OnCreate and is shown
  // from what code set.
  ReadFormResource(form);
  form.DoCreate();
  if (form.Visible()) {
    // Visible was stored: show it now that the form is complete.
    form.Hide();
    form.Show();
  }
}

}  // namespace kestrune
