/*
 * Builds test material in code: one-colour bitmaps and picture controls, popup windows of a class
 * registered with the platform alone, .ico file bytes, hex text for binary values in descriptions,
 * and a guard that fakes modifier keys in the thread's keyboard state. The icon writer builds
 * every image before the header, so each directory entry can give its image's size and offset. The
 * window maker keeps one map for the whole process, so each class is registered only once.
 */
#include "WindowTesting.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace kestrune::testing {

// Filled through the bitmap's own canvas, so every one of the width x height pixels takes the
// colour.
std::unique_ptr<TBitmap> SolidBitmap(int width, int height, TColor color) {
  auto bitmap = std::make_unique<TBitmap>(width, height, TPixelFormat::pf24bit);
  bitmap->Canvas().Brush().SetColor(color);
  bitmap->Canvas().FillRect(Rect(0, 0, width, height));
  return bitmap;
}

TImage* SolidImage(TWinControl& parent, TRect bounds, TColor color) {
  auto* image = new TImage(&parent);
  image->SetBoundsRect(bounds);
  // Stretching makes the 4 x 4 bitmap below fill whatever bounds were given.
  image->SetStretch(true);
  auto bitmap = SolidBitmap(4, 4, color);
  image->Picture().SetGraphic(bitmap.get());
  image->SetParent(&parent);
  return image;
}

HWND MakePlatformWindow(WNDPROC proc, bool unicode) {
  // One class per procedure and character set.
  static std::map<std::pair<WNDPROC, bool>, std::string> classes;
  // The number in the name is the map's size before this insert, so the first pair gets ...0 and
  // the next ...1. A pair seen before keeps its name and gives added false, so its class is
  // registered only once.
  auto [it, added] = classes.try_emplace({proc, unicode}, "KestrunePlatformWindow" + std::to_string(classes.size()));
  const std::string& name = it->second;
  // The name is plain ASCII, so widening it char by char gives the same class name for the wide
  // calls.
  const std::u16string wideName(name.begin(), name.end());
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  if (added && unicode) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = reinterpret_cast<const wchar_t*>(wideName.c_str());
    EXPECT_NE(::RegisterClassW(&wc), 0);
  } else if (added) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = name.c_str();
    EXPECT_NE(::RegisterClassA(&wc), 0);
  }
  return unicode ? ::CreateWindowExW(0, reinterpret_cast<const wchar_t*>(wideName.c_str()), L"", WS_POPUP, 0, 0, 50,
                                     50, nullptr, nullptr, instance, nullptr)
                 : ::CreateWindowExA(0, name.c_str(), "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, instance, nullptr);
}

namespace {
// Writes the low byte first, the byte order the .ico and bitmap headers use.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
}  // namespace

std::vector<std::uint8_t> IconFile(const std::vector<int>& sizes, std::uint32_t argb) {
  std::vector<std::vector<std::uint8_t>> images;
  for (int size : sizes) {
    std::vector<std::uint8_t> image;
    // Bitmap info header: size 40, width, height doubled to cover the colour rows plus the AND
    // mask, one plane, 32 bits, then six zero fields.
    Put32(image, 40);
    Put32(image, static_cast<unsigned>(size));
    Put32(image, static_cast<unsigned>(size * 2));
    Put16(image, 1);
    Put16(image, 32);
    for (int i = 0; i < 6; ++i) Put32(image, 0);
    for (int i = 0; i < size * size; ++i) Put32(image, argb);
    // Mask rows are 1 bit a pixel, padded to 4 bytes. Size 16 gives (16+31)/32*4 = 4 bytes a row
    // and 64 in all. An all-zero AND mask leaves every pixel drawn.
    int maskStride = (size + 31) / 32 * 4;
    image.insert(image.end(), static_cast<std::size_t>(maskStride) * size, 0);
    images.push_back(std::move(image));
  }
  std::vector<std::uint8_t> file;
  // Icon directory header: reserved 0, type 1 for an icon, then the image count.
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<unsigned>(sizes.size()));
  // Images start after the 6-byte header and one 16-byte entry per size. For sizes {32, 16} the
  // first image is at 38 and takes 40 + 4096 + 128 = 4264 bytes, so the second starts at 4302.
  unsigned offset = 6 + 16 * static_cast<unsigned>(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // The width and height bytes hold 0 for a size of 256 or more.
    file.push_back(static_cast<std::uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
    file.push_back(static_cast<std::uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
    file.push_back(0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<unsigned>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<unsigned>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
  return file;
}

std::string HexDigits(const std::vector<std::uint8_t>& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A newline and six spaces go before every 32nd byte, the first one included, so the text
    // always starts on a new line. No bytes give an empty string.
    if (i % 32 == 0) text += "\n      ";
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

// saved_ is read before any change so that the destructor can put back the exact state. 0x80 is
// the high bit that marks a key as down.
TModifiersHeld::TModifiersHeld(bool ctrl, bool shift) {
  ::GetKeyboardState(saved_);
  BYTE state[256];
  ::GetKeyboardState(state);
  state[VK_CONTROL] = ctrl ? 0x80 : 0;
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_MENU] = 0;
  ::SetKeyboardState(state);
}

// Restores every key, not only the three changed, to what it was before construction.
TModifiersHeld::~TModifiersHeld() { ::SetKeyboardState(saved_); }

}  // namespace kestrune::testing
