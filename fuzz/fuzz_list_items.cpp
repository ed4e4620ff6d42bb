// Untrusted bytes as the stored items of a list view. A block is either
// refused with a read error or read whole; the form has no slack, so what is
// read writes back to the very same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/ListItemData.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::vector<TListItemData> items;
  try {
    items = DecodeListItems(bytes);
  } catch (const EReadError&) {
    return 0;
  }
  const std::vector<std::uint8_t> again = EncodeListItems(items);
  Require(again.size() == size && std::equal(again.begin(), again.end(), data));
  return 0;
}
