#pragma once
// The clipboard: a TBitmap is put there as a packed device-independent
// bitmap (CF_DIB) and read back from one; text goes there as UTF-16
// (CF_UNICODETEXT), from which the platform offers the other text formats.
//
//   Clipboard().Assign(bitmap);   // copy
//   bitmap.Assign(Clipboard());   // paste (EConvertError when there is none)
#include <string>
#include <string_view>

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

  // Replaces what the clipboard holds with the text; EWriteError when the
  // clipboard refuses.
  void SetWideText(std::u16string_view text);
  // Empty when the clipboard holds no text. The text ends at the first null
  // or at the end of the block, whichever comes first.
  std::u16string WideText() const;
  bool HasText() const;
  // 8-bit text in the Western code page, through the UTF-16 text.
  std::string AsText() const;
  void SetAsText(std::string_view text);

protected:
  // Into a TBitmap or a TPicture; EConvertError when there is no bitmap.
  void AssignTo(TPersistent& dest) const override;

private:
  void PutBitmap(const TBitmap& bitmap);
  // Empties the clipboard and puts the bytes there in that format.
  void PutData(UINT format, const void* bytes, std::size_t size);
  HWND Owner() const;

  mutable TWindowHandle owner_;
};

// The process's clipboard object.
TClipboard& Clipboard();

}  // namespace kestrune
