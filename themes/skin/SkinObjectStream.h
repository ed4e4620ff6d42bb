#pragma once
// Skin object records: how an object travels in a skin's body and, for
// children, in its parent's binary value "Objects".
//
//   record, binary form: class name (length string), a 32-bit byte count, the
//                        object's description in binary form ("TPF0" ...)
//   record, text form:   class name, a length string holding the object's
//                        description in text form
//   "Objects":           a 32-bit word, the child count with kSeChildMarker
//                        set, then one binary record per child; without the
//                        marker, that many text-form records
//
// The record's class name decides the class (looked up exactly, then with
// its second and third characters replaced by "Se", then by "Tw"); a record
// of an unknown class is skipped by its length and yields no object. After
// reading, SetCharset(kDefaultCharset) applies to the object and its children.
//
// Limits, checked before anything is allocated: children nest at most
// kMaxSkinObjectDepth deep and one read makes at most kMaxSkinObjects
// objects; a count or length beyond the bytes left is a read error. Writers
// refuse what readers refuse (EWriteError).
#include <cstdint>
#include <memory>

#include "framework/core/Stream.h"
#include "themes/skin/SkinObject.h"

namespace kestrune {

inline constexpr int kMaxSkinObjectDepth = 32;
inline constexpr std::int64_t kMaxSkinObjects = 10000;
// The most children (or top-level objects) a count word can carry.
inline constexpr std::int64_t kMaxSkinObjectCount = 65535;
inline constexpr std::uint32_t kSeChildMarker = 0x000F0000;

enum class TSeRecordForm { rfBinary, rfText };

// One read of a skin: the object budget and the nesting depth shared by every
// record read while it lives (on this thread). Records read outside a scope
// open one of their own.
class TSeObjectReadScope {
public:
  TSeObjectReadScope();
  ~TSeObjectReadScope();
  TSeObjectReadScope(const TSeObjectReadScope&) = delete;
  TSeObjectReadScope& operator=(const TSeObjectReadScope&) = delete;
  // Objects made so far in this read.
  std::int64_t ObjectCount() const;

private:
  bool outermost_;
};

// Null for a record of an unknown class (skipped). Throws EReadError for a
// malformed record, which leaves the stream's position undefined.
std::unique_ptr<TSeSkinObject> ReadSkinObjectRecord(TStream& Stream, TSeRecordForm Form);
void WriteSkinObjectRecord(TStream& Stream, TSeSkinObject& Object, TSeRecordForm Form);

// The class for a record's class name by the lookup above, or null.
TClass SkinObjectClassForRecord(std::string_view ClassName);

// The objects of a tree (the object and all its descendants) and how deep
// its children nest (0 without children).
std::int64_t SkinObjectTreeSize(const TSeSkinObject& Object);
int SkinObjectTreeDepth(const TSeSkinObject& Object);

// "Objects": reads Count records (Form as the count word said) into Parent.
void ReadSkinChildren(TStream& Stream, TSeSkinObject& Parent);
void WriteSkinChildren(TStream& Stream, const TSeSkinObject& Parent);

}  // namespace kestrune
