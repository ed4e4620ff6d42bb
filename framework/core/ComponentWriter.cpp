#include "framework/core/ComponentWriter.h"

#include <algorithm>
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

  TDescObject WriteObject(TComponent& component, int depth) {
    CheckDepth(depth);
    TDescObject object;
    object.ClassName = component.ClassName();
    object.Name = component.Name();
    WriteProperties(component, std::string(), object.Properties, depth);
    component.GetChildren([&](TComponent* child) { object.Children.push_back(WriteObject(*child, depth + 1)); },
                          &root_);
    return object;
  }

private:
  static void CheckDepth(int depth) {
    if (depth > kMaxDescriptionDepth) throw EWriteError("Components nest too deeply to be stored");
  }

  void WriteProperties(TObject& instance, const std::string& prefix, std::vector<TDescProperty>& out, int depth) {
    for (const TPropertyInfo& info : instance.ClassInfo().Properties()) {
      if (!info.IsStored(instance)) continue;
      const std::string name = prefix + info.Name();
      switch (info.Kind()) {
        case TPropertyKind::pkObject:
          if (TObject* sub = std::get<TObject*>(info.GetValue(instance))) {
            if (std::count(name.begin(), name.end(), '.') + 1 >= kMaxPropertyPathSegments)
              throw EWriteError("Sub-objects nest too deeply to be stored");
            WriteProperties(*sub, name + ".", out, depth);
          }
          break;
        case TPropertyKind::pkCollection:
          if (auto* collection = dynamic_cast<TCollection*>(std::get<TObject*>(info.GetValue(instance)))) {
            if (collection->Count() > 0) out.push_back(DescProperty(name, WriteCollection(*collection, depth + 1)));
          }
          break;
        default:
          if (info.IsDefault(instance)) break;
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
