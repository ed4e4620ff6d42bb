// The stored form of list view items: a round trip keeps every field, and
// every malformed block is refused with a read error, never read in part.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/ListItemData.h"

namespace kestrune {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Le32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Text(Bytes& out, const std::string& s) {
  Le32(out, static_cast<std::uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

// A block with its size field filled in from its length.
Bytes Block(Bytes body) {
  Bytes out;
  Le32(out, static_cast<std::uint32_t>(body.size() + 4));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(ListItemDataTest, ItemsComeBackAsTheyWereStored) {
  const std::vector<TListItemData> items = {
      {"First", {"a", "", "c"}, 2, true},
      {"", {}, -1, false},
      {std::string("nul\0inside\xE9", 11), {std::string(300, 'x')}, 0x7FFFFFFF, false},
  };
  const Bytes stored = EncodeListItems(items);
  EXPECT_EQ(DecodeListItems(stored), items);
  // The layout: size, count, then the first item's fields.
  Bytes expected;
  Le32(expected, static_cast<std::uint32_t>(stored.size()));
  Le32(expected, 3);
  Le32(expected, 2);
  Le32(expected, 1);
  Le32(expected, 3);
  Text(expected, "First");
  ASSERT_GE(stored.size(), expected.size());
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  EXPECT_TRUE(DecodeListItems(EncodeListItems({})).empty());
}

Bytes OneItem(std::uint32_t count, std::uint32_t flags, std::uint32_t subItems, std::uint32_t captionLength) {
  Bytes body;
  Le32(body, count);
  Le32(body, 0);  // image index
  Le32(body, flags);
  Le32(body, subItems);
  Le32(body, captionLength);
  body.insert(body.end(), {'a', 'b'});
  return Block(body);
}

TEST(ListItemDataTest, MalformedBlocksAreReadErrors) {
  Bytes wrongSize = OneItem(1, 0, 0, 2);
  wrongSize[0] += 1;
  Bytes trailing = OneItem(1, 0, 0, 1);  // the second caption byte is left over
  Bytes truncated = OneItem(1, 0, 0, 2);
  truncated.pop_back();
  truncated[0] -= 1;
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"size only", Block({})},
      {"size too large", wrongSize},
      {"count beyond the data", OneItem(0x10000000, 0, 0, 2)},
      {"count of two, one item", OneItem(2, 0, 0, 2)},
      {"unknown flag", OneItem(1, 2, 0, 2)},
      {"sub-item count beyond the data", OneItem(1, 0, 0xFFFFFFFF, 2)},
      {"caption beyond the data", OneItem(1, 0, 0, 3)},
      {"caption length huge", OneItem(1, 0, 0, 0xFFFFFFF0)},
      {"bytes after the items", trailing},
      {"cut inside the caption", truncated},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_THROW(DecodeListItems(bytes), EReadError) << name;
  }
  EXPECT_EQ(DecodeListItems(OneItem(1, 1, 0, 2)), (std::vector<TListItemData>{{"ab", {}, 0, true}}));
}

}  // namespace
}  // namespace kestrune
