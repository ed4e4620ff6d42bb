#include "framework/win/FormResources.h"

#include "framework/core/ComponentReader.h"
#include "framework/win/Form.h"

namespace kestrune {

void ReadForm(TCustomForm& form, TStream& stream) { ReadComponentFromStream(stream, form); }

bool ReadFormResource(TCustomForm& form, HMODULE module) {
  if (!module) module = ::GetModuleHandleA(nullptr);
  HRSRC resource = ::FindResourceA(module, form.ClassName().c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  if (!resource) return false;
  HGLOBAL loaded = ::LoadResource(module, resource);
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  DWORD size = ::SizeofResource(module, resource);
  if (!bytes) return false;
  TReadOnlyMemoryStream stream(bytes, size);
  ReadForm(form, stream);
  return true;
}

void InitForm(TCustomForm& form) {
  ReadFormResource(form);
  form.DoCreate();
  if (form.Visible()) {
    // Visible was stored: show it now that the form is complete.
    form.Hide();
    form.Show();
  }
}

}  // namespace kestrune
