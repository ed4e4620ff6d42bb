/*
 * Tracks a button's image list through a weak reference and a change link, and picks the glyph
 * strip a paint draws. The same priority is used for the cell size a layout reserves. A non-empty
 * own glyph comes first; otherwise the list image is drawn onto a magenta scratch bitmap.
 */
#include "controls/win/ButtonImages.h"

#include "controls/ButtonLayout.h"
#include "controls/win/GlyphCells.h"
#include "framework/core/Component.h"
#include "framework/core/ComponentReference.h"

namespace kestrune {

TButtonImages::TButtonImages(TComponent& owner, TNotifyEvent changed) : owner_(owner), changed_(changed) {
  // Any change the list reports reaches the owner as changed_ through ListChanged.
  link_.OnChange = TNotifyEvent::Bind<&TButtonImages::ListChanged>(this);
}

// The link is detached from the list before this object is destroyed.
TButtonImages::~TButtonImages() { link_.SetSender(nullptr); }

bool TButtonImages::SetImages(TCustomImageList* value) {
  // ReplaceReference answers false when value is already the list; the link is left alone then.
  if (!ReplaceReference(owner_, images_, value)) return false;
  link_.SetSender(value);
  return true;
}

void TButtonImages::Removed(TComponent* component) {
  // Notifications about any other component are ignored.
  if (!component || component != images_) return;
  images_ = nullptr;
  link_.SetSender(nullptr);
  // The owner hears of the loss so it can repaint without the image.
  changed_(nullptr);
}

bool TButtonImages::Valid(int index) const { return images_ && index >= 0 && index < images_->Count(); }

TSize TButtonImages::ImageSize(int index) const {
  return Valid(index) ? TSize{images_->Width(), images_->Height()} : TSize{};
}

TButtonGlyphStrip ChooseGlyphStrip(TBitmap& glyph, int numGlyphs, const TButtonImages& images, int index,
                                   TBitmap& scratch) {
  if (!glyph.Empty()) return {&glyph, numGlyphs, GlyphSeeThrough(glyph)};
  if (images.Valid(index) && ImageListGlyph(images.Images(), index, scratch)) {
    // A list image always forms a single cell, with magenta as its see-through colour.
    return {&scratch, 1, kImageGlyphGround};
  }
  return {};
}

TSize GlyphStripCell(const TBitmap& glyph, int numGlyphs, const TButtonImages& images, int index) {
  // The same order as ChooseGlyphStrip is followed, so the reserved cell matches what is painted.
  if (!glyph.Empty()) return GlyphCellSize({glyph.Width(), glyph.Height()}, numGlyphs);
  return images.ImageSize(index);
}

}  // namespace kestrune
