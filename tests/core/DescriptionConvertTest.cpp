/*
 * Checks conversion between the binary and text forms of an object description. EveryKind builds
 * one description tree holding each kind of value and object flag, and BinaryOf serialises it with
 * the binary writer. The tests run that tree through ObjectBinaryToText and ObjectTextToBinary in
 * both directions and expect the bytes or text to come back unchanged. Other tests show that a
 * failed conversion leaves the output stream empty, and that IsBinaryDescription judges a byte
 * span, or a stream from its current position, without moving the stream.
 */
#include "framework/core/DescriptionConvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/BinaryDescription.h"
#include "framework/core/TextDescription.h"

namespace kestrune {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every kind of value, in properties, lists and collections, and objects with
// every flag.
TDescObject EveryKind() {
  const TDescValue wide = DescWideString("\xD0\x9F\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80 '\t'");
  const TDescValue set = DescSet({"biSystemMenu", "biMinimize"});
  std::vector<std::uint8_t> bytes;
  // The byte values wrap past 255, so the data is not a simple run; for example, i = 7 gives 259,
  // which is stored as 3.
  for (int i = 0; i < 100; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 37));
  const TDescValue binary = DescBinary(bytes);
  // Puts an empty list, a set and a wide string inside a list, so nested values must survive both
  // directions.
  const TDescValue list = DescList({DescInt(-1), DescString("line\r\nbreak"), DescList({}), set, wide});
  // One item has properties, and the other has index 70000 and no properties.
  const TDescValue collection = DescCollection(
      {DescItem({DescProperty("Caption", DescString("first")), DescProperty("Sub", list)}), DescIndexedItem(70000, {})});
  // A collection inside a collection item, followed by an empty item.
  const TDescValue outer = DescCollection({DescItem({DescProperty("Inner", collection)}), DescItem({})});

  TDescObject root;
  root.ClassName = "TfMain";
  root.Name = "fMain";
  // The four integer values are the minimum or maximum of the signed 8, 16, 32 and 64-bit ranges
  // in turn.
  root.Properties = {
      DescProperty("Int8", DescInt(-128)),
      DescProperty("Int16", DescInt(32767)),
      DescProperty("Int32", DescInt(-2147483648LL)),
      DescProperty("Int64", DescInt(INT64_MAX)),
      DescProperty("Extended", DescFloat(-0.1L, TDescFloatKind::dfkExtended)),
      DescProperty("Single", DescFloat(0.1f, TDescFloatKind::dfkSingle)),
      DescProperty("Double", DescFloat(1e-300, TDescFloatKind::dfkDouble)),
      DescProperty("Date", DescFloat(45000.75, TDescFloatKind::dfkDate)),
      DescProperty("Currency", DescFloat(-12.3456L, TDescFloatKind::dfkCurrency)),
      DescProperty("Short", DescString("It's #1")),
      DescProperty("Long", DescString(std::string(300, 'L') + "\x01\xFF")),
      DescProperty("Wide", wide),
      DescProperty("Color", DescIdent("clBtnFace")),
      DescProperty("OnClick", DescIdent("FormClick")),
      DescProperty("Visible", DescBool(false)),
      DescProperty("Enabled", DescBool(true)),
      DescProperty("PopupMenu", DescNil()),
      DescProperty("BorderIcons", set),
      DescProperty("Empty", DescSet({})),
      DescProperty("Picture.Data", binary),
      DescProperty("Strings", list),
      DescProperty("Themes", outer),
  };
  // The same flagged object appears directly under the root and inside the inline frame, with a
  // negative Position.
  TDescObject inherited;
  inherited.Flags = {TFilerFlag::ffInherited, TFilerFlag::ffChildPos};
  inherited.Position = -3;
  inherited.ClassName = "TButton";
  inherited.Name = "Button1";
  TDescObject frame;
  frame.Flags = {TFilerFlag::ffInline, TFilerFlag::ffInherited};
  frame.ClassName = "TFrame1";
  frame.Children = {inherited};
  root.Children = {inherited, frame};
  return root;
}

Bytes BinaryOf(const TDescObject& root) {
  TMemoryStream out;
  WriteBinaryDescription(out, root);
  return out.Bytes();
}

std::string StreamText(TMemoryStream& s) { return std::string(s.Bytes().begin(), s.Bytes().end()); }

TEST(DescriptionConvert, BinaryToTextToBinaryIsByteForByte) {
  const Bytes binary = BinaryOf(EveryKind());
  TReadOnlyMemoryStream in(binary.data(), binary.size());
  TMemoryStream text;
  ObjectBinaryToText(in, text);
  // Writing left the position at the end, so reading from there would find no input.
  text.SetPosition(0);
  TMemoryStream back;
  ObjectTextToBinary(text, back);
  EXPECT_EQ(back.Bytes(), binary);
}

TEST(DescriptionConvert, TextToBinaryToTextIsStable) {
  const std::string text = WriteTextDescription(EveryKind());
  TReadOnlyMemoryStream in(text.data(), text.size());
  TMemoryStream binary;
  ObjectTextToBinary(in, binary);
  binary.SetPosition(0);
  TMemoryStream back;
  ObjectBinaryToText(binary, back);
  EXPECT_EQ(StreamText(back), text);
  // The parsed text must also equal the tree it was written from, not just convert to the same
  // text.
  EXPECT_EQ(ReadTextDescription(text), EveryKind());
}

TEST(DescriptionConvert, BadInputWritesNothing) {
  const std::string text = "object F: T\n  P = 'unterminated\nend\n";
  TReadOnlyMemoryStream in(text.data(), text.size());
  TMemoryStream out;
  // The same output stream is used for both failures, so its size of 0 shows that neither one
  // wrote part of its output.
  EXPECT_THROW(ObjectTextToBinary(in, out), EReadError);
  EXPECT_EQ(out.Size(), 0);

  Bytes binary = BinaryOf(EveryKind());
  // Dropping only the last byte must still be caught as a read error.
  binary.resize(binary.size() - 1);
  TReadOnlyMemoryStream truncated(binary.data(), binary.size());
  EXPECT_THROW(ObjectBinaryToText(truncated, out), EReadError);
  EXPECT_EQ(out.Size(), 0);
}

TEST(DescriptionConvert, SignatureTellsTheForms) {
  const Bytes binary = BinaryOf(EveryKind());
  EXPECT_TRUE(IsBinaryDescription(binary));
  EXPECT_FALSE(IsBinaryDescription(Bytes{'T', 'P', 'F'}));
  EXPECT_FALSE(IsBinaryDescription(Bytes{'T', 'P', 'F', '1', 0}));
  const std::string text = "object F: T\nend\n";
  EXPECT_FALSE(IsBinaryDescription(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));

  TMemoryStream stream;
  stream.WriteBuffer("xx", 2);
  stream.WriteBuffer(binary.data(), binary.size());
  stream.SetPosition(2);
  // The check starts at the current position, 2, where the description begins, and leaves the
  // position where it found it.
  EXPECT_TRUE(IsBinaryDescription(stream));
  EXPECT_EQ(stream.Position(), 2);
  stream.SetPosition(stream.Size() - 2);
  // Only 2 bytes remain from here, which is too few to match.
  EXPECT_FALSE(IsBinaryDescription(stream));
  EXPECT_EQ(stream.Position(), stream.Size() - 2);
}

}  // namespace
}  // namespace kestrune
