/*
 * Reads and writes skin object records (a class name, then a component description in binary or
 * text form) and the "Objects" value, a count word followed by child records. A thread_local state
 * shared by nested reads caps how deep children nest and how many objects get created:
 * TSeObjectReadScope resets it only in the outermost scope, each ReadSkinChildren adds a depth
 * level, and ReadRecord counts every object it creates. Lengths and counts taken from the stream
 * are checked against the bytes remaining before any allocation. Writing a record first checks the
 * same depth and size limits on the whole tree.
 */
#include "themes/skin/SkinObjectStream.h"

#include <algorithm>
#include <vector>

#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune {
namespace {

// The read in progress on this thread.
struct TReadState {
  bool InScope = false;
  int Depth = 0;
  std::int64_t Objects = 0;
};
// thread_local, so reads on different threads keep apart, while the nested reads of one tree,
// which run inside ReadComponentFromStream, share the counters.
thread_local TReadState readState;

// The smallest record: its class name's length word.
constexpr std::int64_t kMinRecordBytes = 4;

class TDepthGuard {
public:
  TDepthGuard() {
    // Decremented before throwing because the destructor does not run when the constructor throws.
    if (++readState.Depth > kMaxSkinObjectDepth) {
      --readState.Depth;
      throw EReadError("Skin objects nest too deeply");
    }
  }
  ~TDepthGuard() { --readState.Depth; }
  TDepthGuard(const TDepthGuard&) = delete;
  TDepthGuard& operator=(const TDepthGuard&) = delete;
};

void CountNewObject() {
  if (++readState.Objects > kMaxSkinObjects) throw EReadError("Skin holds too many objects");
}

// A length read from the stream, checked against what is left, so nothing
// is allocated beyond the bytes that are there.
std::int64_t CheckedLength(TStream& Stream, std::int64_t Length, const char* What) {
  // A length of 1000 with 200 bytes left throws before any buffer is made.
  if (Length < 0 || Length > Stream.Remaining()) throw EReadError(std::string("Invalid ") + What);
  return Length;
}

std::vector<std::uint8_t> ReadBytes(TStream& Stream, std::int64_t Count) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Count));
  if (!bytes.empty()) Stream.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

std::unique_ptr<TSeSkinObject> NewObject(TClass Class) {
  std::unique_ptr<TObject> instance(Class->NewInstance(nullptr));
  auto* object = dynamic_cast<TSeSkinObject*>(instance.get());
  if (object == nullptr) return nullptr;
  instance.release();
  return std::unique_ptr<TSeSkinObject>(object);
}

std::unique_ptr<TSeSkinObject> ReadRecord(TStream& Stream, TSeRecordForm Form) {
  const std::string className = ReadLengthString(Stream, "Skin object class");
  std::vector<std::uint8_t> description;
  if (Form == TSeRecordForm::rfBinary) {
    // A binary record is an int32 length and that many bytes; a text record is one length string.
    description = ReadBytes(Stream, CheckedLength(Stream, ReadInt32(Stream), "skin object length"));
  } else {
    const std::string text = ReadLengthString(Stream, "Skin object description");
    description.assign(text.begin(), text.end());
  }
  const TClass cls = SkinObjectClassForRecord(className);
  // The description has already been read, so a record of an unknown class is skipped with the
  // stream at the next record.
  if (cls == nullptr || !cls->CanCreate()) return nullptr;
  CountNewObject();
  std::unique_ptr<TSeSkinObject> object = NewObject(cls);
  if (object == nullptr) return nullptr;
  TReadOnlyMemoryStream body(description.data(), description.size());
  // Reading the description may read "Objects" and recurse through ReadSkinChildren, under the
  // same counters.
  ReadComponentFromStream(body, *object);
  // Runs after reading and recurses, so it overrides any charset stored in the fonts of the object
  // and its children.
  object->SetCharset(kDefaultCharset);
  return object;
}

void WriteRecord(TStream& Stream, TSeSkinObject& Object, TSeRecordForm Form) {
  WriteLengthString(Stream, Object.ClassName());
  TMemoryStream description;
  WriteComponentToStream(description, Object,
                         Form == TSeRecordForm::rfBinary ? TDescriptionFormat::dfBinary : TDescriptionFormat::dfText);
  const auto& bytes = description.Bytes();
  if (Form == TSeRecordForm::rfBinary) {
    // The size must fit the int32 length word that precedes it.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) throw EWriteError("Skin object too large");
    WriteInt32(Stream, static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty()) Stream.WriteBuffer(bytes.data(), bytes.size());
  } else {
    WriteLengthString(Stream, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
}

void CheckWritable(const TSeSkinObject& Object) {
  if (SkinObjectTreeDepth(Object) > kMaxSkinObjectDepth) throw EWriteError("Skin objects nest too deeply");
  if (SkinObjectTreeSize(Object) > kMaxSkinObjects) throw EWriteError("Skin holds too many objects");
}

}  // namespace

TSeObjectReadScope::TSeObjectReadScope() : outermost_(!readState.InScope) {
  // Only a scope opened when none is active resets the counters, so nested scopes add to the outer
  // totals.
  if (outermost_) readState = TReadState{true, 0, 0};
}

TSeObjectReadScope::~TSeObjectReadScope() {
  if (outermost_) readState = TReadState{};
}

std::int64_t TSeObjectReadScope::ObjectCount() const { return readState.Objects; }

TClass SkinObjectClassForRecord(std::string_view ClassName) {
  if (TClass cls = FindSkinObjectClass(ClassName)) return cls;
  // Names of three characters or fewer are not renamed; otherwise the characters at positions 1
  // and 2 are replaced, so "TXyButton" is tried as "TSeButton", then "TTwButton".
  if (ClassName.size() <= 3) return nullptr;
  for (const char* prefix : {"Se", "Tw"}) {
    std::string renamed(ClassName);
    renamed.replace(1, 2, prefix);
    if (TClass cls = FindSkinObjectClass(renamed)) return cls;
  }
  return nullptr;
}

std::unique_ptr<TSeSkinObject> ReadSkinObjectRecord(TStream& Stream, TSeRecordForm Form) {
  // A record read alone still gets fresh counters.
  TSeObjectReadScope scope;
  return ReadRecord(Stream, Form);
}

void WriteSkinObjectRecord(TStream& Stream, TSeSkinObject& Object, TSeRecordForm Form) {
  CheckWritable(Object);
  WriteRecord(Stream, Object, Form);
}

std::int64_t SkinObjectTreeSize(const TSeSkinObject& Object) {
  // A leaf counts 1; each descendant adds one more.
  std::int64_t size = 1;
  for (std::int32_t i = 0; i < Object.ChildCount(); ++i) size += SkinObjectTreeSize(*Object.Children(i));
  return size;
}

int SkinObjectTreeDepth(const TSeSkinObject& Object) {
  // A leaf has depth 0; a root whose children are all leaves has depth 1.
  int depth = 0;
  for (std::int32_t i = 0; i < Object.ChildCount(); ++i) {
    depth = std::max(depth, 1 + SkinObjectTreeDepth(*Object.Children(i)));
  }
  return depth;
}

void ReadSkinChildren(TStream& Stream, TSeSkinObject& Parent) {
  TSeObjectReadScope scope;
  TDepthGuard depth;
  const auto word = static_cast<std::uint32_t>(ReadInt32(Stream));
  // With the marker bits set the records are binary and the bits are masked off to give the count;
  // without them the whole word is the count and the records are text. Writing always sets the
  // marker (below).
  const bool binary = (word & kSeChildMarker) == kSeChildMarker;
  const std::int64_t count = binary ? (word & ~kSeChildMarker) : word;
  if (count > kMaxSkinObjectCount || count > Stream.Remaining() / kMinRecordBytes) {
    throw EReadError("Invalid skin object count");
  }
  for (std::int64_t i = 0; i < count; ++i) {
    // A null record is not added but still uses up one of the counted records.
    if (auto child = ReadRecord(Stream, binary ? TSeRecordForm::rfBinary : TSeRecordForm::rfText)) {
      Parent.AddChild(std::move(child));
    }
  }
}

void WriteSkinChildren(TStream& Stream, const TSeSkinObject& Parent) {
  if (Parent.ChildCount() > kMaxSkinObjectCount) throw EWriteError("Too many skin objects");
  // Cast through uint32 so the marker bits keep their pattern in the signed word.
  WriteInt32(Stream, static_cast<std::int32_t>(static_cast<std::uint32_t>(Parent.ChildCount()) | kSeChildMarker));
  for (std::int32_t i = 0; i < Parent.ChildCount(); ++i) WriteRecord(Stream, *Parent.Children(i), TSeRecordForm::rfBinary);
}

}  // namespace kestrune
