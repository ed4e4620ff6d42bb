#pragma once
// TPersistent: an object that can be copied into another (Assign) and
// stored in a description (published properties plus DefineProperties).
#include <string>

#include "framework/core/Object.h"

namespace kestrune {

class TFiler;

class TPersistent : public TObject {
  KESTRUNE_CLASS(TPersistent, TObject)
public:
  TPersistent() = default;

  // Copies source into this object. The base asks source to do it
  // (AssignTo); when neither side knows how, EConvertError
  // "Cannot assign a X to a Y".
  virtual void Assign(const TPersistent& source);
  // The object this one belongs to for naming and storing, or nullptr.
  virtual TPersistent* GetOwner() const { return nullptr; }
  // A dotted path naming this object from its root, for messages and tools.
  virtual std::string GetNamePath() const;
  // Names the custom values this object stores beside its properties.
  virtual void DefineProperties(TFiler& filer);

protected:
  virtual void AssignTo(TPersistent& dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};

}  // namespace kestrune
