/*
 * Implements the part of TSeSkinObject that is not layout, drawing or regions: the property
 * descriptions and the "Objects" value, the single-edge bounds setters, the setters that walk the
 * child tree, child ownership, copying, colour shifts and the three tree searches. Children sit in
 * children_ as unique_ptrs, and AddChild, SetBitmaps and SetTextPainter keep bitmaps_ and
 * textPainter_ the same across a tree once they are set through them. Subclasses join the
 * recursive operations here through ForEachFont, ForEachColor, ForEachBitmapLink, MaskMargins and
 * AssignProperties. Clone runs Assign, which clones each child in turn, so a copy recurses down
 * the whole tree.
 */
#include "themes/skin/SkinObject.h"

#include "bitmap/TteColor.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "themes/skin/SkinObjectStream.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TSeSkinObject)

TSeSkinObject::TSeSkinObject(TComponent* Owner) : TComponent(Owner) { font_.SetName(kSeObjectFontName); font_.SetHeight(kSeObjectFontHeight); }

TSeSkinObject::~TSeSkinObject() = default;

// The defaults given here match the field initialisers in the header (clWhite, Masked true, the
// rest zero, false or none), so the two must be kept in step.
void TSeSkinObject::DescribeProperties(TPropertyList& List) {
  using T = TSeSkinObject;
  List.Enum("Align", &T::Align, &T::SetAlign).Default(TSeAlign::saNone);
  // Always stored: caption buttons start with a kind of their own.
  List.Enum("Kind", &T::Kind, &T::SetKind);
  List.Int("Left", &T::Left, &T::SetLeft).Default(0);
  List.Int("Top", &T::Top, &T::SetTop).Default(0);
  List.Int("Width", &T::Width, &T::SetWidth).Default(0);
  List.Int("Height", &T::Height, &T::SetHeight).Default(0);
  List.Color("Color", &T::Color, &T::SetColor).Default(clWhite);
  // Font has no setter here: its own properties are read into font_ in place.
  List.Object("Font", &T::font_);
  List.Bool("DrawIfOwner", &T::DrawIfOwner, &T::SetDrawIfOwner).Default(false);
  List.Bool("Masked", &T::Masked, &T::SetMasked).Default(true);
  List.Int("MarginLeft", &T::MarginLeft, &T::SetMarginLeft).Default(0);
  List.Int("MarginTop", &T::MarginTop, &T::SetMarginTop).Default(0);
  List.Int("MarginRight", &T::MarginRight, &T::SetMarginRight).Default(0);
  List.Int("MarginBottom", &T::MarginBottom, &T::SetMarginBottom).Default(0);
  List.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(TSeTextAlign::taLeft);
  List.Enum("TextEffect", &T::TextEffect, &T::SetTextEffect).Default(TSeTextEffect::teNone);
  List.Int("TextMarginLeft", &T::TextMarginLeft, &T::SetTextMarginLeft).Default(0);
  List.Int("TextMarginRight", &T::TextMarginRight, &T::SetTextMarginRight).Default(0);
  List.Int("TextMarginTop", &T::TextMarginTop, &T::SetTextMarginTop).Default(0);
  List.Bool("TextMarginRightStretch", &T::TextMarginRightStretch, &T::SetTextMarginRightStretch).Default(false);
  List.Bool("TextShiftSysIton", &T::TextShiftSysIton, &T::SetTextShiftSysIton).Default(false);
}

void TSeSkinObject::DefineProperties(TFiler& Filer) {
  inherited::DefineProperties(Filer);
  // The value is written only when there are children (last argument). Reading appends through
  // AddChild and does not clear the children already present.
  Filer.DefineBinaryProperty(
      "Objects", [this](TStream& Stream) { ReadSkinChildren(Stream, *this); },
      [this](TStream& Stream) { WriteSkinChildren(Stream, *this); }, !children_.empty());
}

// Empty on purpose, so the children are not also written as nested components; they travel only in
// "Objects".
void TSeSkinObject::GetChildren(const TGetChildProc&, TComponent*) {}

// --- Bounds through the single-value setters.

void TSeSkinObject::SetLeft(std::int32_t Value) {
  // The width is kept: Right becomes Value plus the old width, summed in 64 bits and saturated.
  // Left 10, Right 50, SetLeft(20) gives Left 20, Right 60; with Value 2147483600 and width 100,
  // Right stops at 2147483647 and the width shrinks to 47.
  SetBounds({Value, bounds_.Top, SaturateToInt32(std::int64_t{Value} + bounds_.Width64()), bounds_.Bottom});
}

void TSeSkinObject::SetTop(std::int32_t Value) {
  SetBounds({bounds_.Left, Value, bounds_.Right, SaturateToInt32(std::int64_t{Value} + bounds_.Height64())});
}

void TSeSkinObject::SetWidth(std::int32_t Value) {
  // Only Right moves; a negative Value puts Right left of Left, which SetBounds turns into a width
  // of 0.
  SetBounds({bounds_.Left, bounds_.Top, SaturateToInt32(std::int64_t{bounds_.Left} + Value), bounds_.Bottom});
}

void TSeSkinObject::SetHeight(std::int32_t Value) {
  SetBounds({bounds_.Left, bounds_.Top, bounds_.Right, SaturateToInt32(std::int64_t{bounds_.Top} + Value)});
}

// --- Recursive setters.

void TSeSkinObject::SetActive(bool Value) {
  active_ = Value;
  // SetActive is not virtual, but SetState and SetButtons are, so their overrides run on each
  // child as well.
  for (auto& child : children_) child->SetActive(Value);
}

void TSeSkinObject::SetState(TSeState Value) {
  state_ = Value;
  for (auto& child : children_) child->SetState(Value);
}

void TSeSkinObject::SetButtons(TteWindowButtons Value) {
  buttons_ = Value;
  for (auto& child : children_) child->SetButtons(Value);
}

void TSeSkinObject::SetCharset(TFontCharset Value) {
  // Goes through ForEachFont, so the fonts a subclass adds change too, not only font_.
  ForEachFont([Value](TSeFont& Font) { Font.SetCharset(Value); });
  for (auto& child : children_) child->SetCharset(Value);
}

// --- Children.

TSeSkinObject* TSeSkinObject::Children(std::int32_t Index) const {
  if (Index < 0 || Index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(Index)].get();
}

TSeSkinObject& TSeSkinObject::AddChild(std::unique_ptr<TSeSkinObject> Child) {
  // The list owns its children alone: a component owner lets go first.
  if (TComponent* owner = Child->Owner()) owner->RemoveComponent(*Child);
  // Child arrives as a unique_ptr, so it is in no other object's list; moving one from another
  // parent must go through that parent's TakeChild.
  TSeSkinObject& added = *children_.emplace_back(std::move(Child));
  added.parent_ = this;
  // Both calls recurse, overwriting the pointers in the child's whole subtree with this object's.
  added.SetBitmaps(bitmaps_);
  added.SetTextPainter(textPainter_);
  return added;
}

// Destroys every descendant; pointers got from Children or the Find methods dangle afterwards.
void TSeSkinObject::ClearChildren() { children_.clear(); }

std::unique_ptr<TSeSkinObject> TSeSkinObject::TakeChild(TSeSkinObject& Child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    // Compared by address, and only among direct children, not deeper descendants.
    if (it->get() != &Child) continue;
    std::unique_ptr<TSeSkinObject> taken = std::move(*it);
    children_.erase(it);
    // The taken child keeps its bitmaps_ and textPainter_ pointers.
    taken->parent_ = nullptr;
    return taken;
  }
  return nullptr;
}

void TSeSkinObject::SetBitmaps(TteBitmapList* Value) {
  bitmaps_ = Value;
  for (auto& child : children_) child->SetBitmaps(Value);
}

const TSeTextPainter& TSeSkinObject::TextPainter() const {
  return textPainter_ != nullptr ? *textPainter_ : DefaultTextPainter();
}

void TSeSkinObject::SetTextPainter(const TSeTextPainter* Value) {
  textPainter_ = Value;
  for (auto& child : children_) child->SetTextPainter(Value);
}

void TSeSkinObject::ResolveBitmaps() {
  // Children are resolved before the null check, so they are resolved even when this object has no
  // list of its own.
  for (auto& child : children_) child->ResolveBitmaps();
  if (bitmaps_ == nullptr) return;
  const std::optional<TRect> margins = MaskMargins();
  ForEachBitmapLink([&](TteBitmapLink& Link) {
    std::unique_ptr<TteBitmapLink> resolved = bitmaps_->GetBitmapLink(Link.Name(), Link.Rect());
    // A name the list lacks gives null and leaves the link as it was.
    if (resolved == nullptr) return;
    Link.Assign(*resolved);
    if (margins) Link.CheckingMasked(*margins);
  });
}

// --- Copying.

void TSeSkinObject::AssignProperties(const TSeSkinObject& Source) {
  // oldBounds_ and the run-time state are copied too; parent_, children_, bitmaps_ and
  // textPainter_ are left to Assign.
  align_ = Source.align_;
  kind_ = Source.kind_;
  bounds_ = Source.bounds_;
  oldBounds_ = Source.oldBounds_;
  color_ = Source.color_;
  font_.Assign(Source.font_);
  drawIfOwner_ = Source.drawIfOwner_;
  masked_ = Source.masked_;
  marginLeft_ = Source.marginLeft_;
  marginTop_ = Source.marginTop_;
  marginRight_ = Source.marginRight_;
  marginBottom_ = Source.marginBottom_;
  textAlign_ = Source.textAlign_;
  textEffect_ = Source.textEffect_;
  textMarginLeft_ = Source.textMarginLeft_;
  textMarginRight_ = Source.textMarginRight_;
  textMarginTop_ = Source.textMarginTop_;
  textMarginRightStretch_ = Source.textMarginRightStretch_;
  textShiftSysIton_ = Source.textShiftSysIton_;
  visible_ = Source.visible_;
  active_ = Source.active_;
  state_ = Source.state_;
  buttons_ = Source.buttons_;
  text_ = Source.text_;
}

void TSeSkinObject::Assign(const TPersistent& Source) {
  if (&Source == this) return;
  const auto* object = dynamic_cast<const TSeSkinObject*>(&Source);
  // A source that is no skin object goes to the component's own Assign and touches no skin fields.
  if (object == nullptr) return TComponent::Assign(Source);
  // Copies made first, so an object assigned from one of its own descendants
  // copies the tree as it was.
  std::vector<std::unique_ptr<TSeSkinObject>> copies;
  copies.reserve(object->children_.size());
  for (const auto& child : object->children_) {
    // A child whose class cannot be created clones to null and is left out of the copy.
    if (auto copy = child->Clone()) copies.push_back(std::move(copy));
  }
  SetName(object->Name());
  SetTag(object->Tag());
  AssignProperties(*object);
  // Set before AddChild below, which pushes these same pointers down into each copied subtree.
  bitmaps_ = object->bitmaps_;
  textPainter_ = object->textPainter_;
  // When Source is a descendant of this object, this destroys it: object must not be used after
  // this line.
  children_.clear();
  for (auto& copy : copies) AddChild(std::move(copy));
}

std::unique_ptr<TSeSkinObject> TSeSkinObject::Clone() const {
  // NewInstance is given no owner; a class that turns out not to be a skin object is deleted by
  // instance on return, and release runs only after the cast has succeeded.
  if (!ClassInfo().CanCreate()) return nullptr;
  std::unique_ptr<TObject> instance(ClassInfo().NewInstance(nullptr));
  auto* object = dynamic_cast<TSeSkinObject*>(instance.get());
  if (object == nullptr) return nullptr;
  instance.release();
  std::unique_ptr<TSeSkinObject> copy(object);
  copy->Assign(*this);
  return copy;
}

// --- Fonts and colours.

const TSeFont& TSeSkinObject::GetFont() const { return font_; }
// The base has a single font, so the state is ignored.
const TSeFont& TSeSkinObject::FontForState(TSeState) const { return font_; }
TColor TSeSkinObject::CurrentColor() const { return color_; }

void TSeSkinObject::ForEachFont(const std::function<void(TSeFont&)>& Visit) { Visit(font_); }
void TSeSkinObject::ForEachColor(const std::function<void(TColor&)>& Visit) { Visit(color_); }
// The base holds no bitmap links, so ResolveBitmaps has nothing of its own to resolve.
void TSeSkinObject::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>&) {}

namespace {

// A colour through a pixel shift; "no colour" stays.
template <typename Shift>
TColor ShiftedColor(TColor Color, Shift&& Pixel) {
  // clNone passes through untouched, so "no fill" survives a shift.
  if (Color == clNone) return Color;
  return TeColorToColor(Pixel(ColorToTeColor(Color, 255)));
}

}  // namespace

void TSeSkinObject::ChangeHue(int Delta) {
  auto shift = [Delta](TteColor Pixel) { return ChangeHueOf(Pixel, Delta); };
  // Colours come through ForEachColor and ForEachFont, so a subclass's state colours and fonts
  // shift as well; then each child shifts in turn.
  ForEachColor([&](TColor& Color) { Color = ShiftedColor(Color, shift); });
  ForEachFont([&](TSeFont& Font) { Font.SetColor(ShiftedColor(Font.Color(), shift)); });
  for (auto& child : children_) child->ChangeHue(Delta);
}

void TSeSkinObject::ChangeBrightness(int Delta) {
  auto shift = [Delta](TteColor Pixel) { return ChangeBrightnessOf(Pixel, Delta); };
  ForEachColor([&](TColor& Color) { Color = ShiftedColor(Color, shift); });
  ForEachFont([&](TSeFont& Font) { Font.SetColor(ShiftedColor(Font.Color(), shift)); });
  for (auto& child : children_) child->ChangeBrightness(Delta);
}

// --- Searches.

TSeSkinObject* TSeSkinObject::FindChild(std::string_view Name) {
  // The whole Name is matched against this object, but only the text before the first backslash is
  // passed down: for "Caption\Close" every descendant is searched for "Caption". With no
  // backslash, find gives npos and the whole name goes down.
  if (SameText(this->Name(), Name)) return this;
  const std::string_view wanted = Name.substr(0, Name.find('\\'));
  for (auto& child : children_) {
    if (TSeSkinObject* found = child->FindChild(wanted)) return found;
  }
  return nullptr;
}

TSeSkinObject* TSeSkinObject::FindKind(TSeKind Value) {
  // Pre-order, depth first: the first object met wins, and later siblings are not searched.
  if (kind_ == Value) return this;
  for (auto& child : children_) {
    if (TSeSkinObject* found = child->FindKind(Value)) return found;
  }
  return nullptr;
}

TSeSkinObject* TSeSkinObject::FindAction(TSeAction Value) {
  // An empty optional never equals Value, so objects other than caption buttons never match.
  if (ButtonAction() == Value) return this;
  for (auto& child : children_) {
    if (TSeSkinObject* found = child->FindAction(Value)) return found;
  }
  return nullptr;
}

}  // namespace kestrune
