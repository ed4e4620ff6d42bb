/*
 * Checks stream edges: ReadBuffer past the end throws EReadError, writing grows a memory stream,
 * seeks work from the end and the current position, and opening a missing file throws EFOpenError.
 */
#include <gtest/gtest.h>

#include "framework/core/Stream.h"

using namespace kestrune;

TEST(MemoryStream, ReadBufferPastTheEndThrowsAndKeepsTheBytesRead) {
  TMemoryStream stream({1, 2, 3});
  std::uint8_t two[2];
  stream.ReadBuffer(two, 2);
  EXPECT_EQ(two[1], 2);
  std::uint8_t more[2];
  EXPECT_THROW(stream.ReadBuffer(more, 2), EReadError);
}

TEST(MemoryStream, WriteGrowsAndSeekFromEnd) {
  TMemoryStream stream;
  stream.WriteValue<std::uint32_t>(0x04030201u);
  EXPECT_EQ(stream.Size(), 4);
  // Two back from the end of four bytes is index 2, which holds 3 because the value was stored low
  // byte first.
  stream.Seek(-2, TSeekOrigin::soEnd);
  EXPECT_EQ(stream.ReadValue<std::uint8_t>(), 3);
  EXPECT_EQ(stream.Remaining(), 1);
  EXPECT_THROW(stream.Seek(-10, TSeekOrigin::soCurrent), EReadError);
}

TEST(FileStream, MissingFileFailsToOpen) {
  EXPECT_THROW(TFileStream("/nonexistent-folder/none.bin", TFileMode::fmOpenRead), EFOpenError);
  EXPECT_FALSE(FileExists("/nonexistent-folder/none.bin"));
}
