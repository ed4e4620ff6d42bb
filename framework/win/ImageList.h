#pragma once
// Image lists: pictures of one size kept in a platform image list, drawn by
// index (menus, tool bars, tab pages and status panels share one list).
// Users hold a TChangeLink to hear of every change, and lose the list
// safely when it is freed.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "framework/core/Colors.h"
#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/win/Handles.h"

namespace kestrune {

class TBitmap;
class TFiler;
class TStream;
class TCanvas;
class TCustomImageList;
class TIcon;

// A user's link to an image list: OnChange runs (with the list as sender)
// after every change; Sender becomes null when the list is freed.
class TChangeLink {
public:
  TChangeLink() = default;
  virtual ~TChangeLink();
  TChangeLink(const TChangeLink&) = delete;
  TChangeLink& operator=(const TChangeLink&) = delete;

  TCustomImageList* Sender() const { return sender_; }
  void SetSender(TCustomImageList* value);
  virtual void Change();

  TNotifyEvent OnChange;

private:
  friend class TCustomImageList;
  TCustomImageList* sender_ = nullptr;
};

enum class TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
const TEnumInfo& EnumTypeInfo(TDrawingStyle);
enum class TImageType { itImage, itMask };
const TEnumInfo& EnumTypeInfo(TImageType);

class TCustomImageList : public TComponent {
  KESTRUNE_CLASS(TCustomImageList, TComponent)
public:
  explicit TCustomImageList(TComponent* owner);
  ~TCustomImageList() override;

  static void DescribeProperties(TPropertyList& list);

  // Changing the size empties the list.
  int Width() const { return width_; }
  void SetWidth(int value);
  int Height() const { return height_; }
  void SetHeight(int value);
  void SetSize(int width, int height);
  int Count() const;
  // With a mask every image has see-through pixels.
  bool Masked() const { return masked_; }
  void SetMasked(bool value);
  TColor BkColor() const { return bkColor_; }
  void SetBkColor(TColor value);
  TColor BlendColor() const { return blendColor_; }
  void SetBlendColor(TColor value) { blendColor_ = value; }
  TDrawingStyle DrawingStyle() const { return drawingStyle_; }
  void SetDrawingStyle(TDrawingStyle value);
  TImageType ImageType() const { return imageType_; }
  void SetImageType(TImageType value);

  // The platform list, made on first use.
  HIMAGELIST Handle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

  // Each returns the index of the new image, or -1 when the platform
  // refused it; the list is unchanged then. A picture larger than the list's
  // size adds one image per Width pixels across.
  int Add(TBitmap& image, TBitmap* mask = nullptr);
  // Pixels of maskColor become see-through.
  int AddMasked(TBitmap& image, TColor maskColor);
  int AddIcon(TIcon& icon);
  void Replace(int index, TBitmap& image, TBitmap* mask = nullptr);
  void Delete(int index);
  void Move(int curIndex, int newIndex);
  void Clear();

  // Draws image index at (x, y); a disabled image is drawn embossed in the
  // button shadow and highlight colours. Nothing for an index out of range.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);
  void Draw(HDC dc, int x, int y, int index, bool enabled = true);
  // Copies image index into image (sized to the list, on the list's
  // background or the window colour); false for an index out of range.
  bool GetBitmap(int index, TBitmap& image);

  // Folds a series of changes into one notice.
  void BeginUpdate();
  void EndUpdate();

  void RegisterChanges(TChangeLink& link);
  void UnRegisterChanges(TChangeLink& link);

  TNotifyEvent OnChange;

  void Assign(const TPersistent& source) override;
  // The images are stored as the binary value "Bitmap": a BMP of the images
  // side by side over their masks (white: see-through) side by side.
  void DefineProperties(TFiler& filer) override;

protected:
  virtual void Change();

private:
  bool ValidIndex(int index) const { return index >= 0 && index < Count(); }
  void Recreate();
  void DrawDisabled(HDC dc, int x, int y, int index);
  void ReadImages(TStream& stream);
  void WriteImages(TStream& stream);

  int width_ = 16;
  int height_ = 16;
  bool masked_ = true;
  TColor bkColor_ = clNone;
  TColor blendColor_ = clNone;
  TDrawingStyle drawingStyle_ = TDrawingStyle::dsNormal;
  TImageType imageType_ = TImageType::itImage;
  TImageListHandle handle_;
  std::vector<TChangeLink*> links_;
  int updateCount_ = 0;
  bool changed_ = false;
};

class TImageList : public TCustomImageList {
  KESTRUNE_CLASS(TImageList, TCustomImageList)
public:
  explicit TImageList(TComponent* owner) : TCustomImageList(owner) {}
};

}  // namespace kestrune
