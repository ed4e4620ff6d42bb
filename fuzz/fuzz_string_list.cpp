// Untrusted text into a string list, through SetText or LoadFromStream, with
// the list's settings taken from the first byte (bit 0 case-sensitive, bits
// 1-2 duplicates, bit 3 sorted, bit 4 through a stream).
// The list then holds lines of the text, in order when sorted and without
// equal neighbours unless duplicates are accepted, all of them when nothing
// may be refused; a refused duplicate (dupError) leaves the earlier lines;
// and what the list gives as text reads back to the same lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/core/Stream.h"
#include "framework/core/StringList.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

// Lines end at CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

void Configure(TStringList& list, std::uint8_t settings) {
  list.SetCaseSensitive((settings & 1) != 0);
  list.SetDuplicates(static_cast<TDuplicates>(((settings >> 1) & 3) % 3));
  list.SetSorted((settings & 8) != 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t settings = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  TStringList list;
  Configure(list, settings);
  list.Add("earlier");
  try {
    if (settings & 16) {
      TReadOnlyMemoryStream stream(data + 1, size - 1);
      list.LoadFromStream(stream);
    } else {
      list.SetText(text);
    }
  } catch (const EStringListError&) {
    Require(list.Duplicates() == TDuplicates::dupError && list.Count() == 1 && list.Strings(0) == "earlier");
    return 0;
  }

  const std::vector<std::string> lines = LinesOf(text);
  const std::unordered_set<std::string> known(lines.begin(), lines.end());
  Require(list.Count() <= static_cast<int>(lines.size()));
  for (int i = 0; i < list.Count(); ++i) Require(known.count(list.Strings(i)) == 1);
  if (!list.Sorted() || list.Duplicates() == TDuplicates::dupAccept) Require(list.Count() == static_cast<int>(lines.size()));
  if (!list.Sorted() && list.Count() == static_cast<int>(lines.size())) {
    for (int i = 0; i < list.Count(); ++i) Require(list.Strings(i) == lines[static_cast<std::size_t>(i)]);
  }
  if (list.Sorted()) {
    const bool unique = list.Duplicates() != TDuplicates::dupAccept;
    for (int i = 1; i < list.Count(); ++i) {
      const int order = list.CompareStrings(list.Strings(i - 1), list.Strings(i));
      Require(unique ? order < 0 : order <= 0);
    }
  }

  // Lines a sorted list holds as equal may come back in another order.
  TStringList again;
  Configure(again, settings);
  again.SetText(list.Text());
  Require(again.Count() == list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    Require(list.Sorted() ? list.CompareStrings(again.Strings(i), list.Strings(i)) == 0
                          : again.Strings(i) == list.Strings(i));
  }
  return 0;
}
