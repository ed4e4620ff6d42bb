#include "framework/core/ComponentWriter.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/BinaryDescription.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Collection.h"
#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/core/TextDescription.h"

namespace kestrune {

namespace {

// Collects the custom values an object defines, under their (prefixed) names.
class TWriteFiler : public TFiler {
public:
  TWriteFiler(const std::string& prefix, std::vector<TDescProperty>& out) : prefix_(prefix), out_(out) {}

  void DefineProperty(std::string_view name, const TReadProc&, const TWriteProc& writeData, bool hasData) override {
    if (!hasData || !writeData) return;
    TDescProperty& property = Add(name);
    TWriterValue writer(property.Value());
    writeData(writer);
  }
  void DefineBinaryProperty(std::string_view name, const TStreamProc&, const TStreamProc& writeData,
                            bool hasData) override {
    if (!hasData || !writeData) return;
    TMemoryStream stream;
    writeData(stream);
    TDescProperty& property = Add(name);
    TWriterValue(property.Value()).WriteBinary(stream.Bytes());
  }

private:
  TDescProperty& Add(std::string_view name) {
    out_.push_back(DescProperty(prefix_ + std::string(name), TDescValue{}));
    return out_.back();
  }

  const std::string& prefix_;
  std::vector<TDescProperty>& out_;
};

class TComponentWriter {
public:
  explicit TComponentWriter(TComponent& root) : root_(root) {}

  TDescObject WriteObject(TComponent& component, int depth) { return WriteObject(component, depth, nullptr, nullptr); }

private:
  // frame: the frame whose parts component and its children may be, and
  // ancestors a fresh instance of it, whose parts hold the values a part is
  // compared with. A part is stored as "inherited" with what differs, an
  // instance of a frame as "inline" with what differs from a fresh one; the
  // root's components placed among the parts are stored whole.
  TDescObject WriteObject(TComponent& component, int depth, TComponent* frame, const TComponent* ancestors) {
    CheckDepth(depth);
    TDescObject object;
    object.ClassName = component.ClassName();
    object.Name = component.Name();
    const TComponent* ancestor = ancestors != nullptr ? AncestorPart(*ancestors, component) : nullptr;
    if (ancestor != nullptr) object.Flags += TFilerFlag::ffInherited;
    std::unique_ptr<TComponent> fresh = &component != &root_ ? FreshInline(component) : nullptr;
    if (fresh) {
      object.Flags += TFilerFlag::ffInline;
      ancestor = fresh.get();
      frame = &component;
      ancestors = fresh.get();
    }
    WriteProperties(component, std::string(), object.Properties, depth, ancestor);
    if (frame != nullptr) {
      component.GetChildren(
          [&](TComponent* child) {
            TDescObject written = WriteObject(*child, depth + 1, frame, ancestors);
            // A part in which nothing differs is not stored at all.
            if (written.Flags.Contains(TFilerFlag::ffInherited) && written.Properties.empty() &&
                written.Children.empty()) {
              return;
            }
            object.Children.push_back(std::move(written));
          },
          frame);
    }
    component.GetChildren(
        [&](TComponent* child) { object.Children.push_back(WriteObject(*child, depth + 1, nullptr, nullptr)); },
        &root_);
    return object;
  }

  // A component that owns its parts is a frame built from a description of
  // its own: a fresh instance of its class has its stored values.
  static std::unique_ptr<TComponent> FreshInline(TComponent& component) {
    if (component.GetChildOwner() != &component || !component.ClassInfo().CanCreate()) return nullptr;
    std::unique_ptr<TObject> made(component.ClassInfo().NewInstance(nullptr));
    auto* fresh = dynamic_cast<TComponent*>(made.get());
    if (fresh == nullptr || fresh->GetChildOwner() != fresh) return nullptr;
    made.release();
    return std::unique_ptr<TComponent>(fresh);
  }

  static const TComponent* AncestorPart(const TComponent& ancestors, const TComponent& part) {
    const TComponent* found = part.Name().empty() ? nullptr : ancestors.FindComponent(part.Name());
    return found != nullptr && found->ClassType() == part.ClassType() ? found : nullptr;
  }

  // Whether a value is what the ancestor holds: references by the name and
  // class of what they name (an instance's parts are not the fresh one's),
  // events by the method they call.
  static bool SameAsAncestor(const TPropertyInfo& info, const TObject& instance, const TObject& ancestor) {
    const TPropertyValue mine = info.GetValue(instance);
    const TPropertyValue theirs = info.GetValue(ancestor);
    if (info.Kind() == TPropertyKind::pkReference) {
      const auto* a = dynamic_cast<const TComponent*>(std::get<TObject*>(mine));
      const auto* b = dynamic_cast<const TComponent*>(std::get<TObject*>(theirs));
      if (a == nullptr || b == nullptr) return a == b;
      return a == b || (a->Name() == b->Name() && a->ClassType() == b->ClassType());
    }
    if (info.Kind() == TPropertyKind::pkEvent) {
      return std::get<TMethodValue>(mine).Code == std::get<TMethodValue>(theirs).Code;
    }
    return mine == theirs;
  }

  static void CheckDepth(int depth) {
    if (depth > kMaxDescriptionDepth) throw EWriteError("Components nest too deeply to be stored");
  }

  // With an ancestor (an object of the same class), what equals the
  // ancestor's value is left out instead of what equals the default.
  void WriteProperties(TObject& instance, const std::string& prefix, std::vector<TDescProperty>& out, int depth,
                       const TObject* ancestor = nullptr) {
    for (const TPropertyInfo& info : instance.ClassInfo().Properties()) {
      if (!info.IsStored(instance)) continue;
      const std::string name = prefix + info.Name();
      switch (info.Kind()) {
        case TPropertyKind::pkObject:
          if (TObject* sub = std::get<TObject*>(info.GetValue(instance))) {
            if (std::count(name.begin(), name.end(), '.') + 1 >= kMaxPropertyPathSegments)
              throw EWriteError("Sub-objects nest too deeply to be stored");
            const TObject* ancestorSub = ancestor != nullptr ? std::get<TObject*>(info.GetValue(*ancestor)) : nullptr;
            if (ancestorSub != nullptr && ancestorSub->ClassType() != sub->ClassType()) ancestorSub = nullptr;
            WriteProperties(*sub, name + ".", out, depth, ancestorSub);
          }
          break;
        case TPropertyKind::pkCollection:
          if (auto* collection = dynamic_cast<TCollection*>(std::get<TObject*>(info.GetValue(instance)))) {
            const TObject* ancestorValue = ancestor != nullptr ? std::get<TObject*>(info.GetValue(*ancestor)) : nullptr;
            const auto* inherited = dynamic_cast<const TCollection*>(ancestorValue);
            // An emptied collection is stored empty where the ancestor has items.
            if (collection->Count() > 0 || (inherited != nullptr && inherited->Count() > 0))
              out.push_back(DescProperty(name, WriteCollection(*collection, depth + 1)));
          }
          break;
        default:
          if (ancestor != nullptr ? SameAsAncestor(info, instance, *ancestor) : info.IsDefault(instance)) break;
          if (auto value = WriteValue(info, info.GetValue(instance))) out.push_back(DescProperty(name, *value));
      }
    }
    if (auto* persistent = dynamic_cast<TPersistent*>(&instance)) {
      TWriteFiler filer(prefix, out);
      persistent->DefineProperties(filer);
    }
  }

  TDescValue WriteCollection(TCollection& collection, int depth) {
    CheckDepth(depth);
    TDescValue value;
    value.Kind = TDescValueKind::dvkCollection;
    for (int i = 0; i < collection.Count(); ++i) {
      TDescCollectionItem& item = value.Items.emplace_back();
      WriteProperties(*collection.Items(i), std::string(), item.Properties, depth);
    }
    return value;
  }

  // None where there is nothing worth storing: an unset reference or event,
  // a component without a name, an enumeration value out of its range.
  std::optional<TDescValue> WriteValue(const TPropertyInfo& info, const TPropertyValue& value) const {
    TDescValue out;
    TWriterValue writer(out);
    switch (info.Kind()) {
      case TPropertyKind::pkInteger:
        writer.WriteInteger(std::get<std::int64_t>(value));
        break;
      case TPropertyKind::pkEnumeration: {
        const std::string& name = info.Enumeration()->Name(std::get<std::int64_t>(value));
        if (name.empty()) return std::nullopt;
        writer.WriteIdent(name);
        break;
      }
      case TPropertyKind::pkSet: {
        auto bits = static_cast<std::uint64_t>(std::get<std::int64_t>(value));
        std::vector<std::string> names;
        for (int i = 0; i < info.Enumeration()->Count() && i < 64; ++i) {
          if (bits & (std::uint64_t{1} << i)) names.push_back(info.Enumeration()->Name(i));
        }
        writer.WriteSet(std::move(names));
        break;
      }
      case TPropertyKind::pkBoolean:
        writer.WriteBoolean(std::get<std::int64_t>(value) != 0);
        break;
      case TPropertyKind::pkFloat:
        writer.WriteFloat(std::get<long double>(value), info.FloatKind());
        break;
      case TPropertyKind::pkString:
        writer.WriteString(std::get<std::string>(value));
        break;
      case TPropertyKind::pkWideString:
        writer.WriteWideString(std::get<std::u16string>(value));
        break;
      case TPropertyKind::pkColor: {
        auto color = static_cast<TColor>(std::get<std::int64_t>(value));
        if (auto ident = ColorToIdent(color)) {
          writer.WriteIdent(*ident);
        } else {
          // System colours go as negative 32-bit numbers, the smallest form.
          writer.WriteInteger(static_cast<std::int32_t>(color));
        }
        break;
      }
      case TPropertyKind::pkCursor: {
        auto cursor = static_cast<TCursor>(std::get<std::int64_t>(value));
        if (auto ident = CursorToIdent(cursor)) {
          writer.WriteIdent(*ident);
        } else {
          writer.WriteInteger(cursor);
        }
        break;
      }
      case TPropertyKind::pkReference: {
        auto name = ReferenceName(dynamic_cast<TComponent*>(std::get<TObject*>(value)));
        if (!name) return std::nullopt;
        writer.WriteIdent(*name);
        break;
      }
      case TPropertyKind::pkEvent: {
        auto name = MethodName(std::get<TMethodValue>(value));
        if (!name) return std::nullopt;
        writer.WriteIdent(*name);
        break;
      }
      default:
        return std::nullopt;
    }
    return out;
  }

  std::optional<std::string> ReferenceName(const TComponent* component) const {
    if (component == nullptr || component->Name().empty()) return std::nullopt;
    const TComponent* owner = component->Owner();
    if (component == &root_ || owner == &root_ || owner == nullptr || owner->Name().empty()) return component->Name();
    return owner->Name() + "." + component->Name();
  }

  // Only methods of the root can be named.
  std::optional<std::string> MethodName(const TMethodValue& method) const {
    if (method.Code == nullptr) return std::nullopt;
    const TMethodTable::TEntry* entry = root_.ClassInfo().Methods().FindCode(method.Code);
    if (entry == nullptr || entry->Receiver(&root_) != method.Receiver) return std::nullopt;
    return entry->Name;
  }

  TComponent& root_;
};

}  // namespace

TDescObject WriteComponent(TComponent& root) { return TComponentWriter(root).WriteObject(root, 1); }

void WriteComponentToStream(TStream& stream, TComponent& root, TDescriptionFormat format) {
  TDescObject description = WriteComponent(root);
  if (format == TDescriptionFormat::dfBinary) {
    WriteBinaryDescription(stream, description);
  } else {
    const std::string text = WriteTextDescription(description);
    stream.WriteBuffer(text.data(), text.size());
  }
}

}  // namespace kestrune
