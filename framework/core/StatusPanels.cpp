/*
 * Registers the status panel classes and enumeration names, and implements a panel as a collection
 * item whose setters report changes through Changed. The text, alignment, bevel and style setters
 * pass false to Changed only when the value really changes, and the width setter passes true.
 * Assign copies every field at once and reports a single change.
 */
#include "framework/core/StatusPanels.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TStatusPanel)
KESTRUNE_IMPLEMENT_CLASS(TStatusPanels)

const TEnumInfo& EnumTypeInfo(TAlignment) {
  // The names follow declaration order, so each position matches the enumerator's value.
  static const TEnumInfo info("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TStatusPanelBevel) {
  static const TEnumInfo info("TStatusPanelBevel", {"pbNone", "pbLowered", "pbRaised"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TStatusPanelStyle) {
  static const TEnumInfo info("TStatusPanelStyle", {"psText", "psOwnerDraw"});
  return info;
}

TStatusPanel::TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}

void TStatusPanel::DescribeProperties(TPropertyList& list) {
  // Each Default here equals the field's initializer in the header. Width alone is marked
  // NoDefault.
  list.Enum("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment).Default(TAlignment::taLeftJustify);
  list.Enum("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel).Default(TStatusPanelBevel::pbLowered);
  list.Enum("Style", &TStatusPanel::Style, &TStatusPanel::SetStyle).Default(TStatusPanelStyle::psText);
  list.String("Text", &TStatusPanel::Text, &TStatusPanel::SetText).Default(std::string());
  list.Int("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth).NoDefault();
}

// Assigns and notifies only when the value differs, so setting a field to its current value sends
// no change.
template <typename V>
void TStatusPanel::Change(V& field, const V& value) {
  if (field == value) return;
  field = value;
  Changed(false);
}

void TStatusPanel::SetText(const std::string& value) { Change(text_, value); }
// A panel's width changes where every later panel starts.
void TStatusPanel::SetWidth(int value) {
  if (width_ == value) return;
  width_ = value;
  Changed(true);
}
void TStatusPanel::SetAlignment(TAlignment value) { Change(alignment_, value); }
void TStatusPanel::SetBevel(TStatusPanelBevel value) { Change(bevel_, value); }
void TStatusPanel::SetStyle(TStatusPanelStyle value) { Change(style_, value); }

// An empty text falls back to the inherited display name.
std::string TStatusPanel::DisplayName() const { return text_.empty() ? inherited::DisplayName() : text_; }

void TStatusPanel::Assign(const TPersistent& source) {
  const auto* panel = dynamic_cast<const TStatusPanel*>(&source);
  // A source that is not a panel is handed to the inherited Assign.
  if (!panel) {
    inherited::Assign(source);
    return;
  }
  text_ = panel->text_;
  width_ = panel->width_;
  alignment_ = panel->alignment_;
  bevel_ = panel->bevel_;
  style_ = panel->style_;
  // The fields are copied directly, bypassing the setters, so this one Changed(false) covers all
  // five fields, width included.
  Changed(false);
}

// The header's Add and Items cast items to TStatusPanel, which depends on the collection building
// its items from this class info.
TStatusPanels::TStatusPanels(TPersistent* owner) : TCollection(&TStatusPanel::StaticClassInfo(), owner) {}

}  // namespace kestrune
