#pragma once
// The clipboard, as far as bitmaps go: a TBitmap is put there as a packed
// device-independent bitmap (CF_DIB) and read back from one.
//
//   Clipboard().Assign(bitmap);   // copy
//   bitmap.Assign(Clipboard());   // paste (EConvertError when there is none)
#include "framework/core/Persistent.h"
#include "framework/win/Handles.h"

namespace kestrune {

class TBitmap;

class TClipboard : public TPersistent {
  KESTRUNE_CLASS(TClipboard, TPersistent)
public:
  TClipboard();
  ~TClipboard() override;

  // Takes a TBitmap, a TPicture holding one or any other TGraphic (drawn
  // into a bitmap first). Throws EWriteError when the clipboard refuses.
  void Assign(const TPersistent& source) override;
  bool HasFormat(UINT format) const;
  // False when the clipboard holds no usable bitmap; the bitmap keeps what it had.
  bool GetBitmap(TBitmap& bitmap) const;
  void Clear();

protected:
  // Into a TBitmap or a TPicture; EConvertError when there is no bitmap.
  void AssignTo(TPersistent& dest) const override;

private:
  void PutBitmap(const TBitmap& bitmap);
  HWND Owner() const;

  mutable TWindowHandle owner_;
};

// The process's clipboard object.
TClipboard& Clipboard();

}  // namespace kestrune
