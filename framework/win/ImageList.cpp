/*
 * TCustomImageList wraps a platform image list that Handle makes on first use. Recreate drops that
 * list when the size or mask kind changes, since both are fixed for the list's life. Every
 * mutation ends in Change, which calls each registered TChangeLink and then OnChange; BeginUpdate
 * and EndUpdate fold a batch of changes into one notice. Links and list point at each other, and
 * each side clears the other's pointer when it is freed. Images are streamed as one bitmap strip
 * that WriteImages builds and ReadImages checks and adds back in a single Add.
 */
#include "framework/win/ImageList.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/win/Canvas.h"
#include "framework/win/CommonControls.h"
#include "framework/win/Graphics.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TCustomImageList)
KESTRUNE_IMPLEMENT_CLASS(TImageList)

const TEnumInfo& EnumTypeInfo(TDrawingStyle) {
  static const TEnumInfo info("TDrawingStyle", {"dsFocus", "dsSelected", "dsNormal", "dsTransparent"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TImageType) {
  static const TEnumInfo info("TImageType", {"itImage", "itMask"});
  return info;
}

namespace {

// The platform list selects the pictures it is given into its own DC; a
// bitmap's section stays selected into the bitmap's DC, so the list gets a
// copy. A mask is copied to one bit per pixel: white is see-through.
TBitmapHandle CopyForList(TBitmap& bitmap, bool monochrome) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  TWindowDC screen = TWindowDC::Client(nullptr);
  TBitmapHandle copy(monochrome ? ::CreateBitmap(width, height, 1, 1, nullptr)
                                : ::CreateCompatibleBitmap(screen.get(), width, height));
  // A failed creation yields an empty handle, which callers treat as a refused picture.
  if (!copy) return copy;
  TMemoryDC dc(::CreateCompatibleDC(screen.get()));
  // The copy is dropped if no DC can be made, so a blank bitmap never reaches the list.
  if (!dc) return {};
  TSelectedObject selected(dc.get(), copy.get());
  ::BitBlt(dc.get(), 0, 0, width, height, bitmap.DC(), 0, 0, SRCCOPY);
  return copy;
}

// clNone has no RGB value; the platform's CLR_NONE means no colour for background and blend.
COLORREF ListColor(TColor color) { return color == clNone ? CLR_NONE : PlatformColor(color); }

}  // namespace

// ---- TChangeLink

TChangeLink::~TChangeLink() {
  // Removes this link from the list's vector so the list holds no dangling pointer.
  if (sender_) sender_->UnRegisterChanges(*this);
}

void TChangeLink::SetSender(TCustomImageList* value) {
  if (value == sender_) return;
  if (sender_) sender_->UnRegisterChanges(*this);
  // RegisterChanges sets sender_; with a null value, UnRegisterChanges has already cleared it.
  if (value) value->RegisterChanges(*this);
}

void TChangeLink::Change() { OnChange(sender_); }

// ---- TCustomImageList

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

TCustomImageList::~TCustomImageList() {
  // Clears each link's back pointer, so a link freed later does not call into this freed list.
  for (TChangeLink* link : links_) link->sender_ = nullptr;
  links_.clear();
}

void TCustomImageList::DescribeProperties(TPropertyList& list) {
  list.Color("BkColor", &TCustomImageList::BkColor, &TCustomImageList::SetBkColor).Default(clNone);
  list.Color("BlendColor", &TCustomImageList::BlendColor, &TCustomImageList::SetBlendColor).Default(clNone);
  list.Enum("DrawingStyle", &TCustomImageList::DrawingStyle, &TCustomImageList::SetDrawingStyle)
      .Default(TDrawingStyle::dsNormal);
  list.Int("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight).Default(16);
  list.Enum("ImageType", &TCustomImageList::ImageType, &TCustomImageList::SetImageType)
      .Default(TImageType::itImage);
  list.Bool("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked).Default(true);
  list.Int("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth).Default(16);
  list.Event("OnChange", &TCustomImageList::OnChange);
}

HIMAGELIST TCustomImageList::Handle() {
  if (!handle_) {
    // masked_, width_ and height_ reach the platform only here, at creation; later changes go
    // through Recreate.
    UINT flags = ILC_COLOR32 | (masked_ ? ILC_MASK : 0);
    handle_.reset(CommonControls().Create(width_, height_, flags, 4, 4));
    if (handle_) CommonControls().SetBkColor(handle_.get(), ListColor(bkColor_));
  }
  return handle_.get();
}

// Does not create the list. With no handle there are no images, so ValidIndex fails for every
// index until something is added.
int TCustomImageList::Count() const { return handle_ ? CommonControls().GetImageCount(handle_.get()) : 0; }

void TCustomImageList::Recreate() {
  // The platform list has one size and one kind of mask for its life.
  bool hadImages = Count() > 0;
  handle_.reset();
  if (hadImages) Change();
}

void TCustomImageList::SetWidth(int value) { SetSize(value, height_); }
void TCustomImageList::SetHeight(int value) { SetSize(width_, value); }

void TCustomImageList::SetSize(int width, int height) {
  // A zero or negative size throws before any state changes; an unchanged size keeps the images.
  if (width <= 0 || height <= 0) throw EInvalidOperation("Invalid image size");
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Recreate();
}

void TCustomImageList::SetMasked(bool value) {
  if (value == masked_) return;
  masked_ = value;
  Recreate();
}

void TCustomImageList::SetBkColor(TColor value) {
  if (value == bkColor_) return;
  bkColor_ = value;
  // Only the colour of the existing list changes; its images stay.
  if (handle_) CommonControls().SetBkColor(handle_.get(), ListColor(value));
  Change();
}

void TCustomImageList::SetDrawingStyle(TDrawingStyle value) {
  if (value == drawingStyle_) return;
  drawingStyle_ = value;
  Change();
}

void TCustomImageList::SetImageType(TImageType value) {
  if (value == imageType_) return;
  imageType_ = value;
  Change();
}

int TCustomImageList::Add(TBitmap& image, TBitmap* mask) {
  // Handle() makes the platform list on the first add.
  if (image.Empty() || !Handle()) return -1;
  TBitmapHandle picture = CopyForList(image, false);
  // An empty or absent mask passes a null mask handle.
  TBitmapHandle maskCopy = mask && !mask->Empty() ? CopyForList(*mask, true) : TBitmapHandle();
  if (!picture) return -1;
  int index = CommonControls().Add(handle_.get(), picture.get(), maskCopy.get());
  if (index >= 0) Change();
  return index;
}

int TCustomImageList::AddMasked(TBitmap& image, TColor maskColor) {
  if (image.Empty() || !Handle()) return -1;
  TBitmapHandle picture = CopyForList(image, false);
  if (!picture) return -1;
  int index = CommonControls().AddMasked(handle_.get(), picture.get(), PlatformColor(maskColor));
  if (index >= 0) Change();
  return index;
}

int TCustomImageList::AddIcon(TIcon& icon) {
  if (!Handle() || !icon.Handle()) return -1;
  // Index -1 makes ReplaceIcon append the icon as a new image.
  int index = CommonControls().ReplaceIcon(handle_.get(), -1, icon.Handle());
  if (index >= 0) Change();
  return index;
}

void TCustomImageList::Replace(int index, TBitmap& image, TBitmap* mask) {
  // An out-of-range index throws, and that includes any index while no list has been made yet. A
  // refused copy or replace changes nothing and sends no notice.
  if (!ValidIndex(index) || image.Empty()) throw EInvalidOperation("Invalid image list index");
  TBitmapHandle picture = CopyForList(image, false);
  TBitmapHandle maskCopy = mask && !mask->Empty() ? CopyForList(*mask, true) : TBitmapHandle();
  if (picture && CommonControls().Replace(handle_.get(), index, picture.get(), maskCopy.get())) Change();
}

void TCustomImageList::Delete(int index) {
  if (!ValidIndex(index)) throw EInvalidOperation("Invalid image list index");
  if (CommonControls().Remove(handle_.get(), index)) Change();
}

void TCustomImageList::Move(int curIndex, int newIndex) {
  if (!ValidIndex(curIndex) || !ValidIndex(newIndex)) throw EInvalidOperation("Invalid image list index");
  if (curIndex == newIndex) return;
  // The platform copies one image over another: shift step by step.
  BeginUpdate();
  const int step = curIndex < newIndex ? 1 : -1;
  for (int i = curIndex; i != newIndex; i += step) {
    CommonControls().Copy(handle_.get(), i + step, handle_.get(), i, ILCF_SWAP);
  }
  // The swaps do not call Change, so the flag is set here for EndUpdate to send the notice.
  changed_ = true;
  EndUpdate();
}

void TCustomImageList::Clear() {
  if (Count() == 0) return;
  // Index -1 removes every image at once.
  CommonControls().Remove(handle_.get(), -1);
  Change();
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
  HDC dc = canvas.Handle();
  if (dc) Draw(dc, x, y, index, enabled);
}

void TCustomImageList::Draw(HDC dc, int x, int y, int index, bool enabled) {
  // A bad index or null DC is ignored quietly, whereas Replace, Delete and Move throw.
  if (!ValidIndex(index) || !dc) return;
  if (!enabled) {
    DrawDisabled(dc, x, y, index);
    return;
  }
  UINT style = imageType_ == TImageType::itMask ? ILD_MASK : ILD_NORMAL;
  // dsNormal adds no flag; the setting holds one value, so at most one of these applies.
  if (drawingStyle_ == TDrawingStyle::dsTransparent) style |= ILD_TRANSPARENT;
  if (drawingStyle_ == TDrawingStyle::dsFocus) style |= ILD_FOCUS;
  if (drawingStyle_ == TDrawingStyle::dsSelected) style |= ILD_SELECTED;
  CommonControls().DrawEx(handle_.get(), index, dc, x, y, 0, 0, ListColor(bkColor_), ListColor(blendColor_), style);
}

void TCustomImageList::DrawDisabled(HDC dc, int x, int y, int index) {
  // The shape of the image in one bit per pixel: drawn on white, every pixel
  // that is not white belongs to it.
  TMemoryDC mono(::CreateCompatibleDC(dc));
  // One bit per pixel, sized to the list's cell, so the image fills it from the origin.
  TBitmapHandle shape(::CreateBitmap(width_, height_, 1, 1, nullptr));
  if (!mono || !shape) return;
  TSelectedObject selectedShape(mono.get(), shape.get());
  ::PatBlt(mono.get(), 0, 0, width_, height_, WHITENESS);
  // With CLR_NONE and ILD_TRANSPARENT only the image's opaque pixels are drawn; the rest stay
  // white.
  CommonControls().DrawEx(handle_.get(), index, mono.get(), 0, 0, 0, 0, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);

  // The raster operation paints the brush where the source is all ones and
  // keeps the target elsewhere; the shape's black bits become ones through
  // the text colour, the white ones zeros through the background colour.
  constexpr DWORD kPaintBrushWhereBlack = 0x00E20746;
  TSavedDC saved(dc);
  ::SetTextColor(dc, RGB(255, 255, 255));
  ::SetBkColor(dc, RGB(0, 0, 0));
  // The highlight goes one pixel down and right first, then the shadow at the image's place on
  // top. The highlight thus shows only along the shape's lower-right edges, giving the embossed
  // look.
  TBrushHandle highlight(::CreateSolidBrush(PlatformColor(clBtnHighlight)));
  TBrushHandle shadow(::CreateSolidBrush(PlatformColor(clBtnShadow)));
  ::SelectObject(dc, highlight.get());
  ::BitBlt(dc, x + 1, y + 1, width_, height_, mono.get(), 0, 0, kPaintBrushWhereBlack);
  ::SelectObject(dc, shadow.get());
  ::BitBlt(dc, x, y, width_, height_, mono.get(), 0, 0, kPaintBrushWhereBlack);
}

bool TCustomImageList::GetBitmap(int index, TBitmap& image) {
  if (!ValidIndex(index)) return false;
  image.SetSize(width_, height_);
  // clNone cannot be painted, so the window colour is used when the list has no background.
  TBrushHandle background(::CreateSolidBrush(PlatformColor(bkColor_ == clNone ? clWindow : bkColor_)));
  RECT r{0, 0, width_, height_};
  ::FillRect(image.DC(), &r, background.get());
  // Drawn with ILD_NORMAL over the fill, so see-through pixels show the fill colour.
  CommonControls().Draw(handle_.get(), index, image.DC(), 0, 0, ILD_NORMAL);
  return true;
}

void TCustomImageList::BeginUpdate() { ++updateCount_; }

void TCustomImageList::EndUpdate() {
  // An unmatched EndUpdate is ignored. The notice goes out only when the outermost pair closes and
  // something changed in between.
  if (updateCount_ > 0 && --updateCount_ == 0 && changed_) {
    changed_ = false;
    Change();
  }
}

void TCustomImageList::Change() {
  // Deferred while updating; EndUpdate sends one notice for the whole batch.
  if (updateCount_ > 0) {
    changed_ = true;
    return;
  }
  // No notices while the component is being destroyed.
  if (ComponentState().Contains(TComponentState::csDestroying)) return;
  // A link's handler may unregister links: walk a copy, skip the gone ones.
  std::vector<TChangeLink*> links = links_;
  for (TChangeLink* link : links) {
    // A link that an earlier handler removed is skipped; one added during the walk waits for the
    // next change.
    if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->Change();
  }
  OnChange(this);
}

void TCustomImageList::RegisterChanges(TChangeLink& link) {
  // A link belongs to at most one list, so it leaves its old list first. Registering with this
  // list again adds no duplicate.
  if (link.sender_ && link.sender_ != this) link.sender_->UnRegisterChanges(link);
  if (std::find(links_.begin(), links_.end(), &link) == links_.end()) links_.push_back(&link);
  link.sender_ = this;
}

void TCustomImageList::UnRegisterChanges(TChangeLink& link) {
  // Erasing a link that is not listed changes nothing; sender_ is cleared only when it points
  // here.
  std::erase(links_, &link);
  if (link.sender_ == this) link.sender_ = nullptr;
}

void TCustomImageList::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  // Reading and writing go through ReadImages and WriteImages; the flag passed says whether the
  // list holds any images.
  filer.DefineBinaryProperty(
      "Bitmap", [this](TStream& stream) { ReadImages(stream); }, [this](TStream& stream) { WriteImages(stream); },
      Count() > 0);
}

void TCustomImageList::WriteImages(TStream& stream) {
  const int count = Count();
  // The strip is count cells wide and two cells high: three 16x16 images give 48x32, images in the
  // top row and masks in the bottom.
  const int width = width_ * count;
  TBitmap strip(width, height_ * 2, TPixelFormat::pf24bit);
  HDC dc = strip.DC();
  // Drawn once on black and once on white: a pixel that shows the
  // background is see-through (the list may keep its mask as alpha).
  ::PatBlt(dc, 0, 0, width, height_, BLACKNESS);
  ::PatBlt(dc, 0, height_, width, height_, WHITENESS);
  for (int i = 0; i < count; ++i) {
    // Each image is drawn over black and over white: opaque pixels match in both, while
    // see-through pixels take the background.
    CommonControls().Draw(handle_.get(), i, dc, i * width_, 0, ILD_NORMAL);
    CommonControls().Draw(handle_.get(), i, dc, i * width_, height_, ILD_NORMAL);
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width; ++x) {
      // Compares the two drawings and overwrites the white row with the mask: white where they
      // differ, black elsewhere. With masked_ false, every mask pixel is black.
      const bool seeThrough = masked_ && ::GetPixel(dc, x, y) != ::GetPixel(dc, x, y + height_);
      ::SetPixelV(dc, x, y + height_, seeThrough ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
  }
  strip.SaveToStream(stream);
}

// The bytes come from a description: a picture of another shape is refused
// before anything changes.
void TCustomImageList::ReadImages(TStream& stream) {
  TBitmap strip;
  strip.LoadFromStream(stream);
  // Checked before Clear, so a bad strip leaves the list as it was. A zero-width strip passes,
  // since 0 divides evenly, and simply empties the list.
  if (strip.Width() % width_ != 0 || strip.Height() != height_ * 2) {
    throw EReadError("The stored images do not fit the image list's size");
  }
  const int width = strip.Width();
  TBitmap images(width, height_, TPixelFormat::pf24bit);
  TBitmap masks(width, height_, TPixelFormat::pf24bit);
  ::BitBlt(images.DC(), 0, 0, width, height_, strip.DC(), 0, 0, SRCCOPY);
  ::BitBlt(masks.DC(), 0, 0, width, height_, strip.DC(), 0, height_, SRCCOPY);
  BeginUpdate();
  // Clear and Add each call Change; inside the update they fold into one notice.
  Clear();
  // A strip wider than one cell adds one image per Width pixels; the mask row is used only by a
  // masked list.
  if (width > 0) Add(images, masked_ ? &masks : nullptr);
  EndUpdate();
}

void TCustomImageList::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCustomImageList*>(&source);
  // Any other source goes to the inherited Assign.
  if (!other) {
    inherited::Assign(source);
    return;
  }
  const TCustomImageList& from = *other;
  BeginUpdate();
  // Fields are copied directly, bypassing the setters' Recreate. The duplicated handle then
  // replaces ours, or none does when the source has no list; either way our own images are
  // dropped.
  width_ = from.width_;
  height_ = from.height_;
  masked_ = from.masked_;
  bkColor_ = from.bkColor_;
  blendColor_ = from.blendColor_;
  drawingStyle_ = from.drawingStyle_;
  imageType_ = from.imageType_;
  handle_.reset(from.handle_ ? CommonControls().Duplicate(from.handle_.get()) : nullptr);
  // Forces one notice from EndUpdate, even when no value differed.
  changed_ = true;
  EndUpdate();
}

}  // namespace kestrune
