/*
 * Puts bitmaps and UTF-16 text on the platform clipboard and reads them back. Every access opens
 * the clipboard through TOpenClipboard, a scope guard that retries while another program holds it
 * and closes it on scope exit. The owner it opens with is a message window that Owner creates on
 * first use and keeps in the mutable owner_. Writes go through PutData, which fills a movable
 * global block, empties the clipboard and hands the block over. Reads lock the block the clipboard
 * returns and never look past its size. Assign and AssignTo fit all this into the TPersistent copy
 * calls.
 */
#include "framework/win/Clipboard.h"

#include <cstring>
#include <span>
#include <vector>

#include "framework/core/BmpFormat.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Graphics.h"
#include "framework/win/WindowClass.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TClipboard)

namespace {

constexpr char kOwnerClassName[] = "KestruneClipboardOwner";

// OpenClipboard ... CloseClipboard. Another program may hold the clipboard
// for a moment (the platform itself while it hands the data to other
// programs), so opening is tried for up to a second.
class TOpenClipboard {
public:
  explicit TOpenClipboard(HWND owner) {
    // At most 100 tries 10 ms apart, so about a second. The loop ends at the first success, and a
    // later failure is never retried.
    for (int attempt = 0; attempt < 100 && !open_; ++attempt) {
      open_ = ::OpenClipboard(owner) != FALSE;
      if (!open_) ::Sleep(10);
    }
  }
  ~TOpenClipboard() {
    if (open_) ::CloseClipboard();
  }
  TOpenClipboard(const TOpenClipboard&) = delete;
  TOpenClipboard& operator=(const TOpenClipboard&) = delete;
  // Callers must test this before touching the clipboard. A failed open leaves open_ false, so the
  // destructor closes nothing.
  explicit operator bool() const { return open_; }

private:
  bool open_ = false;
};

}  // namespace

TClipboard::TClipboard() = default;
TClipboard::~TClipboard() = default;

// SetClipboardData needs an owner window: with none, EmptyClipboard leaves the
// clipboard ownerless and the data is refused.
HWND TClipboard::Owner() const {
  // Created once and kept for the object's life. Owner is const, which is why owner_ is mutable.
  if (!owner_) {
    EnsureWindowClass({kOwnerClassName, &::DefWindowProcW});
    owner_.reset(CreateMessageWindow(kOwnerClassName));
  }
  return owner_.get();
}

bool TClipboard::HasFormat(UINT format) const { return ::IsClipboardFormatAvailable(format) != FALSE; }

void TClipboard::Clear() {
  TOpenClipboard open(Owner());
  // When the clipboard stays busy past the retries, Clear changes nothing and reports nothing.
  if (open) ::EmptyClipboard();
}

void TClipboard::PutBitmap(const TBitmap& bitmap) {
  if (bitmap.Empty()) throw EWriteError("An empty bitmap cannot go on the clipboard");
  const std::vector<std::uint8_t> dib = WritePackedDib(bitmap.Pixels());
  PutData(CF_DIB, dib.data(), dib.size());
}

void TClipboard::PutData(UINT format, const void* bytes, std::size_t size) {
  // The block is filled before the clipboard is opened, so the clipboard is held only for the
  // empty and the hand-over.
  TGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) throw EWriteError("Out of memory for the clipboard");
  {
    TGlobalLock lock(memory.get());
    if (!lock) throw EWriteError("Out of memory for the clipboard");
    std::memcpy(lock.get(), bytes, size);
  }
  TOpenClipboard open(Owner());
  if (!open) throw EWriteError("Cannot open the clipboard");
  ::EmptyClipboard();
  // memory.release below is reached only after SetClipboardData succeeds, so on any throw the
  // block still belongs to memory.
  if (!::SetClipboardData(format, memory.get())) throw EWriteError("The clipboard refused the data");
  memory.release();  // the clipboard owns it now
}

void TClipboard::SetWideText(std::u16string_view text) {
  // The copy supplies the terminating null, and the size counts it: "ab" gives 3 char16_t, so 6
  // bytes.
  std::u16string terminated(text);
  PutData(CF_UNICODETEXT, terminated.c_str(), (terminated.size() + 1) * sizeof(char16_t));
}

std::u16string TClipboard::WideText() const {
  TOpenClipboard open(Owner());
  if (!open) return {};
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  if (!data) return {};
  TGlobalLock lock(data);
  if (!lock) return {};
  // Another program wrote the block: its size bounds the text.
  const auto* chars = static_cast<const char16_t*>(lock.get());
  // A 10-byte block holds at most 5 characters. If none of the 5 is null, all 5 are kept.
  const std::size_t capacity = lock.Size() / sizeof(char16_t);
  std::size_t length = 0;
  while (length < capacity && chars[length] != 0) ++length;
  return std::u16string(chars, length);
}

// CF_TEXT alone is enough, since WideText asks for CF_UNICODETEXT and the platform converts
// between the text formats.
bool TClipboard::HasText() const { return HasFormat(CF_UNICODETEXT) || HasFormat(CF_TEXT); }

std::string TClipboard::AsText() const { return Utf16ToAnsi(WideText()); }

void TClipboard::SetAsText(std::string_view text) { SetWideText(AnsiToUtf16(text)); }

void TClipboard::Assign(const TPersistent& source) {
  // A TBitmap goes straight on. A TPicture contributes its Graphic, and any other TGraphic is
  // drawn into a fresh bitmap first. A picture whose Graphic is null falls through to
  // inherited::Assign.
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) return PutBitmap(*bitmap);
  const TGraphic* graphic = dynamic_cast<const TGraphic*>(&source);
  if (const auto* picture = dynamic_cast<const TPicture*>(&source)) graphic = picture->Graphic();
  if (graphic) {
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(graphic)) return PutBitmap(*bitmap);
    TBitmap drawn;
    drawn.Assign(*graphic);
    return PutBitmap(drawn);
  }
  inherited::Assign(source);
}

bool TClipboard::GetBitmap(TBitmap& bitmap) const {
  TOpenClipboard open(Owner());
  if (!open) return false;
  HANDLE data = ::GetClipboardData(CF_DIB);
  if (!data) return false;
  TGlobalLock lock(data);
  if (!lock) return false;
  // SetPixels runs only after ReadPackedDib returned, so malformed data (EReadError) gives false
  // and leaves the bitmap as it was.
  try {
    const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(lock.get()), lock.Size());
    bitmap.SetPixels(ReadPackedDib(bytes));
    return true;
  } catch (const EReadError&) {
    return false;
  }
}

void TClipboard::AssignTo(TPersistent& dest) const {
  TBitmap* target = dynamic_cast<TBitmap*>(&dest);
  // A TPicture is checked before a plain TBitmap. The paste goes into a temporary first, so the
  // picture is touched only after a bitmap was read.
  if (auto* picture = dynamic_cast<TPicture*>(&dest)) {
    TBitmap pasted;
    if (!GetBitmap(pasted)) throw EConvertError("The clipboard holds no bitmap");
    picture->Bitmap().Assign(pasted);
    return;
  }
  if (target) {
    if (!GetBitmap(*target)) throw EConvertError("The clipboard holds no bitmap");
    return;
  }
  inherited::AssignTo(dest);
}

TClipboard& Clipboard() {
  // A function-local static, created on the first call.
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace kestrune
