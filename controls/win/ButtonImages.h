#pragma once
// Where a button's glyph comes from: its own strip (Glyph, NumGlyphs cells)
// when not empty, else the image of an image list at ImageIndex (one cell,
// drawn over magenta). The list is held weakly: the button hears of its
// changes (a repaint) and forgets it when it is freed.
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/win/Graphics.h"
#include "framework/win/ImageList.h"

namespace kestrune {

class TComponent;

class TButtonImages {
public:
  // changed runs when the list changes or goes.
  TButtonImages(TComponent& owner, TNotifyEvent changed);
  ~TButtonImages();
  TButtonImages(const TButtonImages&) = delete;
  TButtonImages& operator=(const TButtonImages&) = delete;

  TCustomImageList* Images() const { return images_; }
  // False when value is the list already.
  bool SetImages(TCustomImageList* value);
  // From the owner's Notification: a freed list is forgotten.
  void Removed(TComponent* component);

  // Whether index names an image of the list.
  bool Valid(int index) const;
  // The size of one image; 0 x 0 for an index that names none.
  TSize ImageSize(int index) const;

private:
  void ListChanged(TObject*) { changed_(nullptr); }

  TComponent& owner_;
  TNotifyEvent changed_;
  TCustomImageList* images_ = nullptr;
  TChangeLink link_;
};

// The strip a paint draws, with its cell count and see-through colour.
struct TButtonGlyphStrip {
  TBitmap* Bitmap = nullptr;  // null: no glyph
  int NumGlyphs = 1;
  TColor SeeThrough = clNone;
};
// glyph (its own see-through colour) when not empty, else the image at index
// drawn into scratch; no strip when neither.
TButtonGlyphStrip ChooseGlyphStrip(TBitmap& glyph, int numGlyphs, const TButtonImages& images, int index,
                                   TBitmap& scratch);
// The cell size a layout reserves for the same choice (0 x 0 for none).
TSize GlyphStripCell(const TBitmap& glyph, int numGlyphs, const TButtonImages& images, int index);

}  // namespace kestrune
