#pragma once
// A small set of classes with a property of every kind, shared by the
// component tests, the component-reader fuzz target and the description
// benchmark. RegisterSampleClasses() makes them known by name.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/core/Properties.h"

namespace kestrune::sample {

enum class TShape { shCircle, shSquare, shTriangle };
using TShapes = TSet<TShape>;
const TEnumInfo& EnumTypeInfo(TShape);

// Calls worth seeing in order (Loaded, Notification) go here while a test
// points it at its own vector.
extern std::vector<std::string>* CallLog;

class TSampleFont : public TPersistent {
  KESTRUNE_CLASS(TSampleFont, TPersistent)
public:
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

  void Assign(const TPersistent& source) override;
  static void DescribeProperties(TPropertyList& list);

private:
  std::string name_ = "Tahoma";
  int size_ = 8;
  TColor color_ = clWindowText;
};

class TSampleComponent;

class TSampleItem : public TCollectionItem {
  KESTRUNE_CLASS(TSampleItem, TCollectionItem)
public:
  using TCollectionItem::TCollectionItem;

  std::string Caption;
  int Value = 0;
  std::vector<std::uint8_t> Payload;  // stored as the binary value "Payload"
  TSampleComponent* Target = nullptr;

  std::string DisplayName() const override { return Caption.empty() ? TCollectionItem::DisplayName() : Caption; }
  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;
  static void DescribeProperties(TPropertyList& list);
};

class TSampleComponent : public TComponent {
  KESTRUNE_CLASS(TSampleComponent, TComponent)
public:
  explicit TSampleComponent(TComponent* owner);

  std::int8_t Tiny = 0;
  std::int16_t Small = 0;
  std::int64_t Big = 0;
  std::uint32_t Unsigned = 0;
  TShape Shape = TShape::shCircle;
  TShapes Shapes;
  bool Visible = true;
  double Ratio = 0;
  float Scale = 0;
  std::u16string Hint;
  TColor Color = clBtnFace;
  TCursor Cursor = crDefault;
  TSampleFont Font;
  TCollection Items;
  TNotifyEvent OnClick;
  TEvent<TObject*, int> OnChange;
  std::vector<std::string> Lines;     // stored as the list value "Lines"
  std::vector<std::uint8_t> Blob;     // stored as the binary value "Blob"

  int Left() const { return left_; }
  void SetLeft(int left) { left_ = left; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  bool IsCaptionStored() const { return caption_ != "(none)"; }
  TSampleComponent* Link() const { return link_; }
  void SetLink(TSampleComponent* link);

  // Handlers a description can bind events to.
  void Clicked(TObject* sender);
  void OtherClicked(TObject* sender);
  void Changed(TObject* sender, int value);
  int Clicks = 0;
  int LastChange = 0;

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void SetParentComponent(TComponent* parent) override { parent_ = parent; }
  TComponent* GetParentComponent() const override { return parent_; }
  bool HasParent() const override { return parent_ != nullptr; }
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void DefineProperties(TFiler& filer) override;

  static void DescribeProperties(TPropertyList& list);
  static void DescribeMethods(TMethodTable& table);

private:
  int left_ = 0;
  std::string caption_;
  TSampleComponent* link_ = nullptr;
  TComponent* parent_ = nullptr;
};

// A second component class, for children and class checks.
class TSampleChild : public TSampleComponent {
  KESTRUNE_CLASS(TSampleChild, TSampleComponent)
public:
  using TSampleComponent::TSampleComponent;
  int Extra = 0;
  static void DescribeProperties(TPropertyList& list);
};

// A control as far as descriptions see one: a parent that keeps its child
// controls, a colour the children may follow (ParentColor), and the parent
// rules every control keeps (CheckParentChange). A colour change goes down
// the parent tree as it does between windowed controls, and ScreenLeft walks
// up it as a control's screen origin does, so a loop in the tree never ends.
class TSampleControl : public TComponent {
  KESTRUNE_CLASS(TSampleControl, TComponent)
public:
  using TComponent::TComponent;
  ~TSampleControl() override;

  TSampleControl* Parent() const { return parent_; }
  void SetParent(TSampleControl* parent);
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TSampleControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

  int Left() const { return left_; }
  void SetLeft(int left) { left_ = left; }
  int ScreenLeft() const { return left_ + (parent_ != nullptr ? parent_->ScreenLeft() : 0); }
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  bool IsColorStored() const { return !parentColor_; }

  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override { return parent_; }
  bool HasParent() const override { return true; }
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  static void DescribeProperties(TPropertyList& list);

private:
  void ParentColorChanged();
  void ColorChanged();

  TSampleControl* parent_ = nullptr;
  std::vector<TSampleControl*> controls_;
  int left_ = 0;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
};

// A control built from a description of its own (a part "Part" holding a
// part "Inner"), which owns its parts, as a frame does.
class TSampleFrame : public TSampleControl {
  KESTRUNE_CLASS(TSampleFrame, TSampleControl)
public:
  explicit TSampleFrame(TComponent* owner);
  TComponent* GetChildOwner() override { return this; }
};

void RegisterSampleClasses();

}  // namespace kestrune::sample
