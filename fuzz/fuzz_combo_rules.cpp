// Bytes -> lists of item texts (any UTF-16 units, lone surrogates too) and a
// sequence of the combo box's window-free questions: assigned indexes, keys,
// wheel notches, drop-down rows and placement against any work area, and
// auto-completion pauses over any text. Every answer is an item of the list
// or -1 (always -1 without items), the rows are at least one and at most
// what was asked, the window is never taller than the work area, and no
// undefined behaviour happens (the sanitizers watch).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ComboRules.h"
#include "fuzz/ByteReader.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

constexpr int kMaxItems = 64;
constexpr int kMaxText = 16;
constexpr int kMaxSteps = 1000;

std::u16string Text(fuzz::TByteReader& in) {
  std::u16string text(in.Byte() % kMaxText, u'\0');
  for (char16_t& c : text) c = static_cast<char16_t>((in.Byte() << 8) | in.Byte());
  return text;
}

bool Answer(int index, int count) { return count == 0 ? index == -1 : index >= -1 && index < count; }

TRect Ordered(TRect r) {
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TByteReader in(data, size);
  std::vector<std::u16string> items(in.Byte() % kMaxItems);
  for (std::u16string& item : items) item = Text(in);
  const int count = static_cast<int>(items.size());
  int index = -1;
  TTeComboAutoComplete complete;
  for (int step = 0; step < kMaxSteps && in.More(); ++step) {
    switch (in.Byte() % 7) {
      case 0: {
        const std::int64_t value = (static_cast<std::int64_t>(in.Int()) << 32) | static_cast<std::uint32_t>(in.Int());
        index = ComboClampIndex(value, count);
        Require(Answer(index, count));
        if (value == -1 || count == 0) Require(index == -1);
        break;
      }
      case 1: {
        const auto key = static_cast<TTeComboKey>(in.Byte() % 6);
        index = ComboKeyIndex(key, index, count, in.Bool());
        Require(Answer(index, count));
        if (count > 0) Require(index >= 0);
        break;
      }
      case 2:
        index = ComboWheelIndex(index, in.Int(), count);
        Require(Answer(index, count));
        break;
      case 3: {
        const int asked = in.Int();
        const int rows = ComboDropDownRows(count, asked);
        Require(rows >= 1 && rows <= std::max(asked, 1));
        break;
      }
      case 4: {
        const TRect combo = Ordered(in.Rect());
        const TRect work = Ordered(in.Rect());
        const TRect bounds = ComboDropDownBounds(combo, in.Size(), work);
        Require(bounds.Height64() >= 0 && bounds.Height64() <= work.Height64());
        Require(bounds.Width64() >= 0);
        break;
      }
      case 5: {
        const std::u16string text = Text(in);
        const auto result = complete.Pause(items, text);
        Require(complete.LastSeen() == text);
        if (result.Completion == TTeComboCompletion::kccMatch) {
          Require(result.Index >= 0 && result.Index < count);
          Require(items[static_cast<std::size_t>(result.Index)].size() >= text.size());
        } else {
          Require(result.Index == -1);
        }
        break;
      }
      default: {
        const int found = ComboNextStartingWith(items, index, static_cast<char16_t>((in.Byte() << 8) | in.Byte()));
        Require(Answer(found, count));
        const int equal = ComboLastEqualTo(items, Text(in));
        Require(Answer(equal, count));
        break;
      }
    }
  }
  return 0;
}
