#pragma once
// TTeStatusPanel: one panel of a themed status bar — a text, an image from
// the bar's image list, a frame, or a control placed inside it — with the
// priorities that decide when it gives way and when it stretches.
// TTeStatusPanels: the bar's collection of them.
#include <cstdint>
#include <string>

#include "controls/StatusLayout.h"
#include "framework/core/Alignment.h"
#include "framework/core/Collection.h"

namespace kestrune {

class TControl;
class TTeStatusBar;

enum class TTeStatusPanelstyle { psText, psOwnerDraw };
const TEnumInfo& EnumTypeInfo(TTeStatusPanelstyle);
const TEnumInfo& EnumTypeInfo(TTeStatusGliphLayout);

class TTeStatusPanel : public TCollectionItem {
  KESTRUNE_CLASS(TTeStatusPanel, TCollectionItem)
public:
  explicit TTeStatusPanel(TCollection* collection);
  // A live windowed control it held comes to the front, where the panel
  // no longer hides it.
  ~TTeStatusPanel() override;

  static void DescribeProperties(TPropertyList& list);

  const std::u16string& Text() const { return text_; }
  void SetText(const std::u16string& value);
  // Kept within 0..MaxWidth.
  std::int32_t Width() const { return width_; }
  void SetWidth(std::int32_t value);
  // A smaller MaxWidth also lowers Width.
  std::int32_t MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(std::int32_t value);
  // 0..100; see the layout.
  std::int32_t ViewPriority() const { return viewPriority_; }
  void SetViewPriority(std::int32_t value);
  std::int32_t StretchPriority() const { return stretchPriority_; }
  void SetStretchPriority(std::int32_t value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TTeStatusPanelstyle Style() const { return style_; }
  void SetStyle(TTeStatusPanelstyle value);
  TTeStatusGliphLayout Layout() const { return layout_; }
  void SetLayout(TTeStatusGliphLayout value);
  std::int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(std::int32_t value);
  bool ShowImage() const { return showImage_; }
  void SetShowImage(bool value);
  std::int32_t Margin() const { return margin_; }
  void SetMargin(std::int32_t value);
  std::int32_t Spacing() const { return spacing_; }
  void SetSpacing(std::int32_t value);
  bool Framed() const { return framed_; }
  void SetFramed(bool value);
  // The control placed in the panel. The bar's own parents cannot be
  // placed ("Can't insert own parent"); a control another panel holds
  // moves here; a control elsewhere becomes the bar's child.
  TControl* Control() const { return control_; }
  void SetControl(TControl* value);

  // The bar that owns the collection, if any.
  TTeStatusBar* StatusBar() const;
  // The layout's result for this panel.
  const TTeStatusPanelPlace& Place() const { return place_; }
  void SetPlace(const TTeStatusPanelPlace& place) { place_ = place; }
  TTeStatusPanelSpec Spec() const { return {width_, maxWidth_, viewPriority_, stretchPriority_}; }
  std::int64_t EffectiveWidth() const { return kestrune::EffectiveWidth(Spec(), place_); }
  // ShowImage, the bar has Images and ImageIndex is one of them.
  bool ImageShown() const;

  std::string DisplayName() const override;
  void Assign(const TPersistent& source) override;

private:
  friend class TTeStatusBar;
  // What a change asks of the bar: a repaint, or a layout and a repaint.
  void Repaint();
  void Relayout();
  // Lets go of the control without telling anyone (the bar does).
  void DropControl() { control_ = nullptr; }

  std::u16string text_;
  std::int32_t width_ = 50;
  std::int32_t maxWidth_ = 10000;
  std::int32_t viewPriority_ = 100;
  std::int32_t stretchPriority_ = 0;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TTeStatusPanelstyle style_ = TTeStatusPanelstyle::psText;
  TTeStatusGliphLayout layout_ = TTeStatusGliphLayout::sglGlyphLeft;
  std::int32_t imageIndex_ = -1;
  bool showImage_ = true;
  std::int32_t margin_ = 2;
  std::int32_t spacing_ = 4;
  bool framed_ = true;
  TControl* control_ = nullptr;
  TTeStatusPanelPlace place_;
};

using TTeStatusPanelClass = TClass;

class TTeStatusPanels : public TCollection {
  KESTRUNE_CLASS(TTeStatusPanels, TCollection)
public:
  explicit TTeStatusPanels(TTeStatusBar* bar = nullptr);

  TTeStatusBar* StatusBar() const { return bar_; }
  // A new panel, of the class the bar's OnCreatePanelClass leaves.
  TTeStatusPanel* Add();
  TTeStatusPanel* Items(int index) const { return static_cast<TTeStatusPanel*>(TCollection::Items(index)); }

protected:
  void Update(TCollectionItem* item) override;

private:
  TTeStatusBar* bar_;
};

}  // namespace kestrune
