/*
 * Implements the sample classes that the core tests describe and read: their property and method
 * tables, stored list and binary values, and the framework hooks. TSampleComponent records Loaded
 * and Notification calls in CallLog. It also drops its link and parent pointers when told those
 * components are being removed. TSampleControl keeps a two-way parent tree, in which each control
 * points at its parent and each parent lists its children; SetParent, the destructor and the
 * colour code keep both sides in step. TSampleFrame fills itself from a built-in text description
 * when constructed.
 */
#include "tests/core/SampleComponents.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Filer.h"
#include "framework/core/TextDescription.h"

namespace kestrune::sample {

// Null unless a test points it at its own vector; while it is null, Log does nothing.
std::vector<std::string>* CallLog = nullptr;

namespace {
void Log(const std::string& entry) {
  if (CallLog != nullptr) CallLog->push_back(entry);
}
}  // namespace

const TEnumInfo& EnumTypeInfo(TShape) {
  // Built once on first use, with names in the enum's order, so shCircle has index 0.
  static const TEnumInfo info("TShape", {"shCircle", "shSquare", "shTriangle"});
  return info;
}

KESTRUNE_IMPLEMENT_CLASS(TSampleFont)
KESTRUNE_IMPLEMENT_CLASS(TSampleItem)
KESTRUNE_IMPLEMENT_CLASS(TSampleComponent)
KESTRUNE_IMPLEMENT_CLASS(TSampleChild)
KESTRUNE_IMPLEMENT_CLASS(TSampleControl)
KESTRUNE_IMPLEMENT_CLASS(TSampleFrame)

void TSampleFont::Assign(const TPersistent& source) {
  // Another sample font copies all three fields; any other source goes to the base class.
  if (const auto* font = dynamic_cast<const TSampleFont*>(&source)) {
    name_ = font->name_;
    size_ = font->size_;
    color_ = font->color_;
    return;
  }
  TPersistent::Assign(source);
}

void TSampleFont::DescribeProperties(TPropertyList& list) {
  // Each default equals the member's initializer in the header, so a freshly made font matches
  // every default.
  list.String("Name", &TSampleFont::Name, &TSampleFont::SetName).Default("Tahoma");
  list.Int("Size", &TSampleFont::Size, &TSampleFont::SetSize).Default(8);
  list.Color("Color", &TSampleFont::Color, &TSampleFont::SetColor).Default(clWindowText);
}

void TSampleItem::Assign(const TPersistent& source) {
  // Copies every field, including the Target pointer itself, so both items then refer to the same
  // component.
  if (const auto* item = dynamic_cast<const TSampleItem*>(&source)) {
    Caption = item->Caption;
    Value = item->Value;
    Payload = item->Payload;
    Target = item->Target;
    return;
  }
  TCollectionItem::Assign(source);
}

void TSampleItem::DefineProperties(TFiler& filer) {
  TCollectionItem::DefineProperties(filer);
  // The last argument writes Payload only when it has bytes.
  filer.DefineBinaryProperty(
      "Payload",
      [this](TStream& stream) {
        // The stream holds exactly the value's bytes, so the buffer is sized to what remains
        // before reading.
        Payload.resize(static_cast<std::size_t>(stream.Remaining()));
        stream.ReadBuffer(Payload.data(), Payload.size());
      },
      [this](TStream& stream) { stream.WriteBuffer(Payload.data(), Payload.size()); }, !Payload.empty());
}

void TSampleItem::DescribeProperties(TPropertyList& list) {
  list.String("Caption", &TSampleItem::Caption);
  list.Int("Value", &TSampleItem::Value).Default(0);
  // The same member serves as both the reading and the writing accessor.
  list.Reference("Target", &TSampleItem::Target, &TSampleItem::Target);
}

// Items is a collection of TSampleItem, with this component passed as its owner.
TSampleComponent::TSampleComponent(TComponent* owner)
    : TComponent(owner), Items(&TSampleItem::StaticClassInfo(), this) {}

void TSampleComponent::SetLink(TSampleComponent* link) {
  // Setting the same link again does nothing. Otherwise the old link stops sending its free
  // notification and the new one starts, so Notification can clear link_ when the linked component
  // goes.
  if (link_ == link) return;
  if (link_ != nullptr) link_->RemoveFreeNotification(this);
  link_ = link;
  if (link_ != nullptr) link_->FreeNotification(this);
}

void TSampleComponent::Clicked(TObject*) { ++Clicks; }
void TSampleComponent::OtherClicked(TObject*) { Clicks += 100; }
void TSampleComponent::Changed(TObject*, int value) { LastChange = value; }

void TSampleComponent::Loaded() {
  // What a Loaded override relies on: states cleared, references resolved.
  const bool stillReading = ComponentState().Contains(TComponentState::csReading) ||
                            ComponentState().Contains(TComponentState::csLoading);
  // The flags are sampled before TComponent::Loaded runs, so the "(reading)" suffix shows whether
  // csReading or csLoading was still set when the override was entered.
  TComponent::Loaded();
  // The link's name is read after the base call, when the description's references are expected to
  // be resolved.
  Log("Loaded " + Name() + (link_ != nullptr ? " -> " + link_->Name() : "") + (stillReading ? " (reading)" : ""));
}

void TSampleComponent::Notification(TComponent* component, TOperation operation) {
  // Base handling comes first; the log entry names the receiver, the operation and the other
  // component.
  TComponent::Notification(component, operation);
  if (CallLog != nullptr) {
    Log(Name() + (operation == TOperation::opInsert ? " insert " : " remove ") + component->Name());
  }
  // Clearing both pointers on removal keeps them from dangling once that component is gone.
  if (operation == TOperation::opRemove && component == link_) link_ = nullptr;
  if (operation == TOperation::opRemove && component == parent_) parent_ = nullptr;
}

namespace {
// The root's components whose parent is container; the root also hands out
// those without a parent.
void ChildrenByParent(const TComponent* container, const TComponent::TGetChildProc& proc, TComponent* root) {
  // Walks every component root owns, in order, and hands over those whose parent component is
  // container. When container is root itself, parentless components are handed over too, so
  // top-level components appear under the root.
  for (int i = 0; i < root->ComponentCount(); ++i) {
    TComponent* component = root->Components(i);
    TComponent* parent = component->GetParentComponent();
    if (parent == container || (container == root && parent == nullptr)) proc(component);
  }
}
}  // namespace

void TSampleComponent::GetChildren(const TGetChildProc& proc, TComponent* root) { ChildrenByParent(this, proc, root); }

void TSampleComponent::DefineProperties(TFiler& filer) {
  // Base properties come first, then the list value Lines and the binary value Blob, each written
  // only when non-empty.
  TComponent::DefineProperties(filer);
  filer.DefineProperty(
      "Lines",
      [this](TReaderValue& value) {
        // Clearing first makes a read replace the lines instead of appending to ones already
        // present.
        Lines.clear();
        for (int i = 0; i < value.ListCount(); ++i) Lines.push_back(value.ListItem(i).ReadString());
      },
      [this](TWriterValue& value) {
        value.BeginList();
        for (const std::string& line : Lines) value.AddListItem().WriteString(line);
      },
      !Lines.empty());
  filer.DefineBinaryProperty(
      "Blob",
      [this](TStream& stream) {
        // Sized to the bytes left in the stream, as Payload is.
        Blob.resize(static_cast<std::size_t>(stream.Remaining()));
        stream.ReadBuffer(Blob.data(), Blob.size());
      },
      [this](TStream& stream) { stream.WriteBuffer(Blob.data(), Blob.size()); }, !Blob.empty());
}

void TSampleComponent::DescribeProperties(TPropertyList& list) {
  using T = TSampleComponent;
  list.Int("Left", &T::Left, &T::SetLeft).Default(0);
  list.Int("Tiny", &T::Tiny).Default(0);
  list.Int("Small", &T::Small).Default(0);
  // Big has no default, which the default checks in the property test rely on.
  list.Int("Big", &T::Big).NoDefault();
  list.Int("Unsigned", &T::Unsigned).Default(0);
  list.Enum("Shape", &T::Shape).Default(TShape::shCircle);
  list.Set("Shapes", &T::Shapes).Default({});
  list.Bool("Visible", &T::Visible).Default(true);
  list.Float("Ratio", &T::Ratio).Default(0.0);
  list.Float("Scale", &T::Scale).Default(0.0f);
  // Caption has no default; whether it is written depends on IsCaptionStored instead.
  list.String("Caption", &T::Caption, &T::SetCaption).StoredIf(&T::IsCaptionStored);
  list.WideString("Hint", &T::Hint).Default(u"");
  // These defaults match the member initializers in the header, so a new component starts at its
  // defaults.
  list.Color("Color", &T::Color).Default(clBtnFace);
  list.Cursor("Cursor", &T::Cursor).Default(crDefault);
  list.Object("Font", &T::Font);
  list.Reference("Link", &T::Link, &T::SetLink);
  list.Event("OnClick", &T::OnClick);
  list.Event("OnChange", &T::OnChange);
  list.Collection("Items", &T::Items);
}

void TSampleComponent::DescribeMethods(TMethodTable& table) {
  // The names a description uses to bind an event to one of these handlers.
  table.Add<&TSampleComponent::Clicked>("Clicked");
  table.Add<&TSampleComponent::OtherClicked>("OtherClicked");
  table.Add<&TSampleComponent::Changed>("Changed");
}

void TSampleChild::DescribeProperties(TPropertyList& list) {
  list.Int("Extra", &TSampleChild::Extra).Default(0);
}

TSampleControl::~TSampleControl() {
  // Children lose their parent pointer so none keeps pointing at this control, and the parent's
  // list loses this control.
  for (TSampleControl* control : controls_) control->parent_ = nullptr;
  if (parent_ != nullptr) std::erase(parent_->controls_, this);
}

void TSampleControl::SetParent(TSampleControl* parent) {
  if (parent == parent_) return;
  // Checked while parent_ still holds the old parent and before either list changes.
  CheckParentChange(*this, parent);
  if (parent_ != nullptr) std::erase(parent_->controls_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->controls_.push_back(this);
  // After the move, a control that follows its parent's colour takes the new parent's colour.
  ParentColorChanged();
}

void TSampleControl::SetParentComponent(TComponent* parent) {
  // A parent that is not a sample control is ignored, leaving the current parent in place.
  if (auto* control = dynamic_cast<TSampleControl*>(parent)) SetParent(control);
}

void TSampleControl::GetChildren(const TGetChildProc& proc, TComponent* root) { ChildrenByParent(this, proc, root); }

void TSampleControl::SetColor(TColor color) {
  color_ = color;
  // An explicit colour stops following the parent, and then reaches the children that follow this
  // control.
  parentColor_ = false;
  ColorChanged();
}

void TSampleControl::SetParentColor(bool value) {
  if (parentColor_ == value) return;
  // Turning ParentColor on copies the parent's colour at once; turning it off keeps the current
  // colour.
  parentColor_ = value;
  ParentColorChanged();
}

void TSampleControl::ParentColorChanged() {
  // Example: A has child B and B has child C, both following. A.SetColor(clRed) calls
  // A.ColorChanged, so B copies clRed and calls its own ColorChanged, and C copies it next.
  if (!parentColor_ || parent_ == nullptr) return;
  color_ = parent_->color_;
  ColorChanged();
}

void TSampleControl::ColorChanged() {
  for (TSampleControl* control : controls_) control->ParentColorChanged();
}

void TSampleControl::DescribeProperties(TPropertyList& list) {
  using T = TSampleControl;
  list.Int("Left", &T::Left, &T::SetLeft).Default(0);
  // The colour is written only when the control does not take it from its parent.
  list.Color("Color", &T::Color, &T::SetColor).Default(clBtnFace).StoredIf(&T::IsColorStored);
  list.Bool("ParentColor", &T::ParentColor, &T::SetParentColor).Default(false);
}

TSampleFrame::TSampleFrame(TComponent* owner) : TSampleControl(owner) {
  static const char* const kOwnDescription =
      "object Stored: TSampleFrame\n"
      "  Left = 5\n"
      "  object Part: TSampleControl\n"
      "    Left = 1\n"
      "    object Inner: TSampleControl\n"
      "      Left = 2\n"
      "    end\n"
      "  end\n"
      "end\n";
  // The text above is parsed and read into this object itself, so every frame starts with Left 5
  // and the parts Part and Inner.
  TDescObject description = ReadTextDescription(kOwnDescription);
  description.Name.clear();  // the instance keeps the name its owner gives it
  ReadComponent(description, *this);
}

void RegisterSampleClasses() {
  // Core classes are registered first, then the samples by name; TSampleItem is not in this list.
  RegisterCoreClasses();
  RegisterClasses<TSampleFont, TSampleComponent, TSampleChild, TSampleControl, TSampleFrame>();
}

}  // namespace kestrune::sample
