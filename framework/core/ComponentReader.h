#pragma once
// Builds components from a description.
//
// The root is created by class name through the registry, or an existing
// instance is filled. Properties are set in stream order through the
// property tables while the components are csLoading and csReading (dotted
// names walk sub-objects; names nobody knows are skipped; custom values go to
// DefineProperties); declared defaults are never applied. Children are
// created by class name, owned by the root, with the containing object as
// parent component; a child of an unknown class is skipped with its own
// children, and a child whose name the root already owns (with the same
// class) is read into that component. Inside a component that owns its own
// parts (GetChildOwner, a frame), children stored as "inherited" are its
// parts: looked up and made there, and a reference from a part names its
// siblings first. References and event bindings are
// resolved once the whole root has been read, so forward references work; a
// reference to another root's component ("Form2.Button1") is set when that
// root has been read, now or later (CrossRootReferences.h); a name that
// cannot be found leaves the property unset. Last, the states are
// cleared and Loaded runs on every component in creation order.
//
// Any failure throws EReadError (a value of the wrong kind: "Invalid property
// value"; an unknown root class: "Class X not found") and frees what the read
// created. Properties already set on an existing root keep their new values.
#include <cstddef>
#include <memory>

#include "framework/core/Component.h"
#include "framework/core/DescriptionTree.h"
#include "framework/core/Stream.h"

namespace kestrune {

// The most components one read creates. Every new component is announced to
// all the root already owns, so the cost grows with the square of the count:
// a hostile description could otherwise keep the reader busy for minutes.
inline constexpr std::size_t kMaxDescriptionComponents = 2000;

std::unique_ptr<TComponent> ReadComponent(const TDescObject& description);
void ReadComponent(const TDescObject& description, TComponent& root);

// Binary when the stream starts with the "TPF0" signature, else text.
TDescObject ReadDescription(TStream& stream);
std::unique_ptr<TComponent> ReadComponentFromStream(TStream& stream);
void ReadComponentFromStream(TStream& stream, TComponent& root);

}  // namespace kestrune
