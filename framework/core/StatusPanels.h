#pragma once
// The panels of a status bar: a collection of boxes, each with its text,
// width, alignment, bevel and style. The bar that owns the collection learns
// of every change through the collection's Update (OnUpdate).
#include <string>

#include "framework/core/Alignment.h"
#include "framework/core/Collection.h"

namespace kestrune {

enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };
const TEnumInfo& EnumTypeInfo(TStatusPanelBevel);
enum class TStatusPanelStyle { psText, psOwnerDraw };
const TEnumInfo& EnumTypeInfo(TStatusPanelStyle);

class TStatusPanel : public TCollectionItem {
  KESTRUNE_CLASS(TStatusPanel, TCollectionItem)
public:
  explicit TStatusPanel(TCollection* collection);

  static void DescribeProperties(TPropertyList& list);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  // Pixels; the last panel of a bar takes what is left.
  int Width() const { return width_; }
  void SetWidth(int value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TStatusPanelBevel Bevel() const { return bevel_; }
  void SetBevel(TStatusPanelBevel value);
  TStatusPanelStyle Style() const { return style_; }
  void SetStyle(TStatusPanelStyle value);

  std::string DisplayName() const override;
  void Assign(const TPersistent& source) override;

private:
  template <typename V>
  void Change(V& field, const V& value);

  std::string text_;
  int width_ = 50;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TStatusPanelBevel bevel_ = TStatusPanelBevel::pbLowered;
  TStatusPanelStyle style_ = TStatusPanelStyle::psText;
};

class TStatusPanels : public TCollection {
  KESTRUNE_CLASS(TStatusPanels, TCollection)
public:
  explicit TStatusPanels(TPersistent* owner = nullptr);

  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
  TStatusPanel* Items(int index) const { return static_cast<TStatusPanel*>(TCollection::Items(index)); }
};

}  // namespace kestrune
