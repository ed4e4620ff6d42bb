#pragma once
// References from the components of one root (a form) to those of another,
// which a writer stores as "Owner.Name" (or the other root's name alone).
// A read resolves inside its own root first; what names another root goes
// here. It is set at once when a root of that name has been read, else kept
// in one list for the whole process and set when a root of that name is
// read. A kept reference is forgotten when the component holding it goes.
#include <cstddef>
#include <string_view>

#include "framework/core/Component.h"

namespace kestrune {

class TPropertyInfo;

// A reference property of instance (holder itself, or an object holder owns
// for as long as it lives) naming a component outside holder's root.
// Unknown roots and unknown components leave it unset.
void AddCrossRootReference(TComponent& holder, TObject& instance, const TPropertyInfo& property,
                           std::string_view name);
// Sets it now when the named root has been read; false (and nothing kept)
// otherwise. For references whose holding object may go unnoticed.
bool ResolveCrossRootReference(TObject& instance, const TPropertyInfo& property, std::string_view name);
// A root has been read (the component reader calls it last): references
// kept for its name are set, and later reads find it.
void CrossRootLoaded(TComponent& root);
// References kept and waiting for their root.
std::size_t PendingCrossRootReferences();

}  // namespace kestrune
