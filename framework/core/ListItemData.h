#pragma once
// The stored form of a list view's items: what a form description keeps
// under "Items.Data", a binary value, so that items (which are not
// components) survive a description's round trip. Portable, so that the
// reader of these untrusted bytes can be fuzzed natively.
//
// All integers are 32-bit little-endian:
//   Size   the whole block in bytes, this field included
//   Count  the number of items
//   then per item:
//     ImageIndex    -1 for none
//     Flags         bit 0: selected; the other bits are zero
//     SubItemCount
//     Caption       a length, then that many bytes (8-bit text)
//     SubItems      SubItemCount texts stored as the caption is
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kestrune {

struct TListItemData {
  std::string Caption;
  std::vector<std::string> SubItems;
  std::int32_t ImageIndex = -1;
  bool Selected = false;

  bool operator==(const TListItemData&) const = default;
};

// EWriteError when the items do not fit the 32-bit sizes of the form.
std::vector<std::uint8_t> EncodeListItems(const std::vector<TListItemData>& items);
// EReadError naming the fault (with its offset) for anything but a whole,
// well-formed block; nothing is allocated beyond what the bytes hold.
std::vector<TListItemData> DecodeListItems(std::span<const std::uint8_t> bytes);

}  // namespace kestrune
