#include "framework/core/CoreClasses.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Collection.h"
#include "framework/core/Component.h"

namespace kestrune {

void RegisterCoreClasses() { RegisterClasses<TPersistent, TComponent, TCollectionItem, TCollection>(); }

}  // namespace kestrune
