#pragma once
// TSeSkinObject: a rectangle of a skin with a colour, a font, a text, an
// alignment rule and children. It lays its children out inside its bounds,
// draws itself and them onto a bitmap, gives the outline a window takes
// (regions) and answers which object lies under a point.
//
// Bounds are in the coordinates of the top-level object. Children are owned
// by their parent in a list of their own, not as components: sibling names
// may repeat (searches take the first). Published properties go through the
// framework's descriptions, binary or text; the children travel in the
// binary value "Objects" (SkinObjectStream.h).
//
// Skin geometry comes from files: every layout sum is worked in 64 bits and
// saturated to 32 bits.
//
// Where each part lives:
//   SkinObject.cpp        properties, setters, children, copying, searches, shifts
//   SkinLayout.cpp        SetBounds, Realign
//   SkinDraw.cpp          drawing of the base and text (onto a TSeCanvas,
//                         SkinCanvas.cpp; nine parts in SkinNinePart.cpp)
//   SkinRegion.cpp        TSeRegion, GetRegion, ObjectAtPoint
//   SkinObjects*.cpp      the subclasses
//   SkinObjectStream.cpp  records and the "Objects" value
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/BitmapList.h"
#include "bitmap/TteBitmap.h"
#include "engine/ThemeRecords.h"
#include "framework/core/Colors.h"
#include "framework/core/Component.h"
#include "framework/core/Geometry.h"
#include "themes/skin/SkinCanvas.h"
#include "themes/skin/SkinFont.h"
#include "themes/skin/SkinRegion.h"
#include "themes/skin/SkinText.h"
#include "themes/skin/SkinTypes.h"

namespace kestrune {

class TSeSkinObject : public TComponent {
  KESTRUNE_CLASS(TSeSkinObject, TComponent)
public:
  // Owner is normally null: a parent object or the source owns the object
  // through its list (AddChild).
  explicit TSeSkinObject(TComponent* Owner = nullptr);
  ~TSeSkinObject() override;

  // --- Published properties.
  TSeAlign Align() const { return align_; }
  void SetAlign(TSeAlign Value) { align_ = Value; }
  TSeKind Kind() const { return kind_; }
  void SetKind(TSeKind Value) { kind_ = Value; }
  // Setting one runs SetBounds with the others kept.
  std::int32_t Left() const { return bounds_.Left; }
  std::int32_t Top() const { return bounds_.Top; }
  std::int32_t Width() const { return bounds_.Width(); }
  std::int32_t Height() const { return bounds_.Height(); }
  void SetLeft(std::int32_t Value);
  void SetTop(std::int32_t Value);
  void SetWidth(std::int32_t Value);
  void SetHeight(std::int32_t Value);
  // clNone: no fill.
  TColor Color() const { return color_; }
  void SetColor(TColor Value) { color_ = Value; }
  // The stored font (the one of state 0); GetFont gives the current one.
  TSeFont& Font() { return font_; }
  const TSeFont& Font() const { return font_; }
  void SetFont(const TSeFont& Value) { font_.Assign(Value); }
  bool DrawIfOwner() const { return drawIfOwner_; }
  void SetDrawIfOwner(bool Value) { drawIfOwner_ = Value; }
  bool Masked() const { return masked_; }
  void SetMasked(bool Value) { masked_ = Value; }
  std::int32_t MarginLeft() const { return marginLeft_; }
  void SetMarginLeft(std::int32_t Value) { marginLeft_ = Value; }
  std::int32_t MarginTop() const { return marginTop_; }
  void SetMarginTop(std::int32_t Value) { marginTop_ = Value; }
  std::int32_t MarginRight() const { return marginRight_; }
  void SetMarginRight(std::int32_t Value) { marginRight_ = Value; }
  std::int32_t MarginBottom() const { return marginBottom_; }
  void SetMarginBottom(std::int32_t Value) { marginBottom_ = Value; }
  // The four margins as a rectangle (Left, Top, Right, Bottom widths).
  TRect Margins() const { return {marginLeft_, marginTop_, marginRight_, marginBottom_}; }
  TSeTextAlign TextAlign() const { return textAlign_; }
  void SetTextAlign(TSeTextAlign Value) { textAlign_ = Value; }
  TSeTextEffect TextEffect() const { return textEffect_; }
  void SetTextEffect(TSeTextEffect Value) { textEffect_ = Value; }
  std::int32_t TextMarginLeft() const { return textMarginLeft_; }
  void SetTextMarginLeft(std::int32_t Value) { textMarginLeft_ = Value; }
  std::int32_t TextMarginRight() const { return textMarginRight_; }
  void SetTextMarginRight(std::int32_t Value) { textMarginRight_ = Value; }
  std::int32_t TextMarginTop() const { return textMarginTop_; }
  void SetTextMarginTop(std::int32_t Value) { textMarginTop_ = Value; }
  bool TextMarginRightStretch() const { return textMarginRightStretch_; }
  void SetTextMarginRightStretch(bool Value) { textMarginRightStretch_ = Value; }
  bool TextShiftSysIton() const { return textShiftSysIton_; }
  void SetTextShiftSysIton(bool Value) { textShiftSysIton_ = Value; }

  // --- Run-time state (not stored).
  bool Visible() const { return visible_; }
  void SetVisible(bool Value) { visible_ = Value; }
  bool Active() const { return active_; }
  TSeState State() const { return state_; }
  TteWindowButtons Buttons() const { return buttons_; }
  // These four apply to the object and, recursively, to all its children.
  void SetActive(bool Value);
  virtual void SetState(TSeState Value);
  virtual void SetButtons(TteWindowButtons Value);
  // Every font of the object (state fonts included).
  virtual void SetCharset(TFontCharset Value);
  // "-" draws a separator line.
  const std::u16string& Text() const { return text_; }
  void SetText(std::u16string Value) { text_ = std::move(Value); }

  // --- Geometry and layout (SkinLayout.cpp).
  const TRect& BoundsRect() const { return bounds_; }
  // Bounds before the last change, for children moved with a corner.
  const TRect& OldBoundsRect() const { return oldBounds_; }
  // Nothing when unchanged; else the previous bounds are remembered, R taken
  // (negative sizes become 0), Realign runs and the previous bounds become
  // the new ones.
  void SetBounds(const TRect& R);
  // Lays out the visible children inside the bounds.
  void Realign();
  // Realign of this object and every descendant, parents first.
  void RealignAll();

  // --- Children, owned in order.
  TSeSkinObject* Parent() const { return parent_; }
  std::int32_t ChildCount() const { return static_cast<std::int32_t>(children_.size()); }
  // Null outside 0 .. ChildCount() - 1.
  TSeSkinObject* Children(std::int32_t Index) const;
  // Takes ownership (a component owner of Child gives it up), appends, and
  // points Child (and its children) at this object's bitmaps and text painter.
  TSeSkinObject& AddChild(std::unique_ptr<TSeSkinObject> Child);
  void ClearChildren();
  // Child out of the list, handed to the caller; null when it is none of
  // this object's children.
  std::unique_ptr<TSeSkinObject> TakeChild(TSeSkinObject& Child);

  // --- What the object draws with (not owned; set on the whole tree).
  TteBitmapList* Bitmaps() const { return bitmaps_; }
  void SetBitmaps(TteBitmapList* Value);
  // Null: DefaultTextPainter().
  const TSeTextPainter& TextPainter() const;
  void SetTextPainter(const TSeTextPainter* Value);
  // Every bitmap link re-made from Bitmaps() by name and rectangle (a name
  // the list lacks keeps its link), masked flags computed; children first.
  virtual void ResolveBitmaps();

  // --- Copying. Every published property and the children (same classes,
  // copied recursively); the run-time state, bitmaps and painter too. From
  // itself: nothing.
  void Assign(const TPersistent& Source) override;
  // A new instance of the same class with this one assigned; null when the
  // class cannot be created.
  std::unique_ptr<TSeSkinObject> Clone() const;

  // --- Fonts and colours for the current state.
  // The font drawing uses now (state and Active decide, by class).
  virtual const TSeFont& GetFont() const;
  // The font of state S alone, as a skin without stored fonts derives them.
  virtual const TSeFont& FontForState(TSeState S) const;
  // The fill colour drawing uses now.
  virtual TColor CurrentColor() const;

  // --- Drawing (SkinDraw.cpp): onto Canvas, nothing outside ClipRect unless
  // it is empty (no clipping).
  void Draw(TteBitmap& Canvas, const TRect& ClipRect);
  // The same with the object's coordinates moved by the canvas's offset.
  virtual void Paint(TSeCanvas& Canvas);
  // The fill, the text, then the children: what a plain object draws.
  void PaintPlain(TSeCanvas& Canvas);
  // The text alone (or the separator for "-") in the current font.
  void PaintText(TSeCanvas& Canvas);
  void PaintChildren(TSeCanvas& Canvas);
  // The text rectangle: the bounds with the text margins.
  TRect TextRect() const;
  // Visible, of positive size and meeting the canvas's clip.
  bool IsPaintable(const TSeCanvas& Canvas) const;

  // --- Regions and hit tests (SkinRegion.cpp). Empty: none.
  TSeRegion GetRegion();
  // This object's own outline (not its children's).
  virtual TSeRegion GetOwnRegion();
  TSeSkinObject* ObjectAtPoint(TPoint P);

  // --- Searches, names compared ignoring case; the object itself first,
  // then its children depth first.
  TSeSkinObject* FindChild(std::string_view Name);
  TSeSkinObject* FindKind(TSeKind Value);
  TSeSkinObject* FindAction(TSeAction Value);
  // The action of a caption button; none for other objects.
  virtual std::optional<TSeAction> ButtonAction() const { return std::nullopt; }

  // --- Colour shifts of the colour, every font colour and the state colours;
  // children follow.
  virtual void ChangeHue(int Delta);
  virtual void ChangeBrightness(int Delta);

  // Children are stored in "Objects", not as components of a description.
  void DefineProperties(TFiler& Filer) override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  static void DescribeProperties(TPropertyList& List);

protected:
  // Every font and colour a subclass adds, for SetCharset and the shifts.
  virtual void ForEachFont(const std::function<void(TSeFont&)>& Visit);
  virtual void ForEachColor(const std::function<void(TColor&)>& Visit);
  // Every bitmap link a subclass adds, for ResolveBitmaps.
  virtual void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit);
  // The margins ResolveBitmaps computes masked flags with; none: the flags
  // are left as the list gave them.
  virtual std::optional<TRect> MaskMargins() const { return std::nullopt; }
  // Copies this class's own published values from Source (same class or a
  // descendant); each subclass calls the inherited one first.
  virtual void AssignProperties(const TSeSkinObject& Source);
  // True: the outline is the object's non-key pixels, drawn into a
  // key-coloured bitmap of its size; false: the outline is its bounds.
  virtual bool HasPictureOutline() const { return false; }

private:
  TSeAlign align_ = TSeAlign::saNone;
  TSeKind kind_ = TSeKind::skNone;
  TRect bounds_;
  TRect oldBounds_;
  TColor color_ = clWhite;
  TSeFont font_;
  bool drawIfOwner_ = false;
  bool masked_ = true;
  std::int32_t marginLeft_ = 0;
  std::int32_t marginTop_ = 0;
  std::int32_t marginRight_ = 0;
  std::int32_t marginBottom_ = 0;
  TSeTextAlign textAlign_ = TSeTextAlign::taLeft;
  TSeTextEffect textEffect_ = TSeTextEffect::teNone;
  std::int32_t textMarginLeft_ = 0;
  std::int32_t textMarginRight_ = 0;
  std::int32_t textMarginTop_ = 0;
  bool textMarginRightStretch_ = false;
  bool textShiftSysIton_ = false;

  bool visible_ = true;
  bool active_ = false;
  TSeState state_ = kSeStateNormal;
  TteWindowButtons buttons_;
  std::u16string text_;

  TSeSkinObject* parent_ = nullptr;
  std::vector<std::unique_ptr<TSeSkinObject>> children_;
  TteBitmapList* bitmaps_ = nullptr;
  const TSeTextPainter* textPainter_ = nullptr;
};

}  // namespace kestrune
