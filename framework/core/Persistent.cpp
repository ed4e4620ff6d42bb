/*
 * Implements TPersistent's copy protocol and its name paths. Assign hands the work to the source's
 * AssignTo, and the base AssignTo reports failure as EConvertError. Paths are built by walking up
 * the owners.
 */
#include "framework/core/Persistent.h"

#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TPersistent)

void TPersistent::Assign(const TPersistent& source) { source.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& dest) const { dest.AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  const std::string sourceName = source != nullptr ? source->ClassName() : std::string("nil");
  throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}

std::string TPersistent::GetNamePath() const {
  std::string path;
  if (const TPersistent* owner = GetOwner()) {
    path = owner->GetNamePath();
    // The dot only goes after a non-empty owner path, so an object with no owner gets just its
    // class name.
    if (!path.empty()) path += '.';
  }
  return path + ClassName();
}

void TPersistent::DefineProperties(TFiler&) {}

}  // namespace kestrune
