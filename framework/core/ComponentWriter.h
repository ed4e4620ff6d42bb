#pragma once
// Stores components as a description: the published properties of each
// (values equal to their declared default, and those a stored predicate
// turns down, are left out; a property without a default is always written;
// sub-objects as dotted names), the custom values of DefineProperties, then
// the children the component hands out through GetChildren, in order.
// A component that owns its own parts (a frame built from a description of
// its own) is stored "inline" with only what differs from a fresh instance
// of its class, its parts as "inherited" with what differs from the fresh
// instance's parts (parts where nothing differs are left out).
#include "framework/core/Component.h"
#include "framework/core/DescriptionTree.h"
#include "framework/core/Stream.h"

namespace kestrune {

enum class TDescriptionFormat { dfBinary, dfText };

// Throws EWriteError when the component tree nests deeper than a reader
// would accept.
TDescObject WriteComponent(TComponent& root);
void WriteComponentToStream(TStream& stream, TComponent& root,
                            TDescriptionFormat format = TDescriptionFormat::dfBinary);

}  // namespace kestrune
