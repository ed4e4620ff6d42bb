/*
 * Builds stored skin bytes from a skin source in whichever variant a TSkinVariant selects.
 * SkinBody writes the body in a fixed order: five length strings, the image count word and images,
 * the object count word and records, then the sets the tail announces. FrameSkinBody then passes
 * that body through the filter's own framing. Each count word's marker bits must match the data
 * written after it, so WriteImages and WriteObjects choose the marker and the encoding from the
 * same variant fields. InflatedBody strips the framing of a compressed skin again so tests can
 * inspect the body.
 */
#include "tests/skin/SkinVariants.h"

#include <cstring>
#include <string>

#include "framework/core/BinaryDescription.h"
#include "framework/core/BmpFormat.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/StreamValues.h"
#include "framework/core/TextDescription.h"
#include "framework/core/ZlibStream.h"

namespace kestrune::skintest {
namespace {

// Count words are written through the signed 32-bit writer, so marker bits in the high half keep
// their bit pattern.
void WriteWord(TStream& Stream, std::uint32_t Word) { WriteInt32(Stream, static_cast<std::int32_t>(Word)); }

// Encodes one image as a complete 32-bit BMP file in memory, for the variant that stores images as
// files.
std::vector<std::uint8_t> BitmapFile(const TteBitmap& Bitmap) {
  TDibPixels pixels;
  pixels.Width = Bitmap.Width();
  pixels.Height = Bitmap.Height();
  pixels.BitCount = 32;
  // Rows is sized by Stride, which may be wider than Width * 4, so each row below copies only the
  // pixel bytes.
  pixels.Rows.resize(pixels.Stride() * static_cast<std::size_t>(pixels.Height));
  for (std::int32_t y = 0; y < pixels.Height; ++y) {
    std::memcpy(pixels.Row(y), Bitmap.ScanLine(y), static_cast<std::size_t>(pixels.Width) * 4);
  }
  TMemoryStream file;
  WriteBmpFile(file, pixels);
  return file.Bytes();
}

// Writes the image count word followed by each image in the encoding Variant.Images names.
void WriteImages(TStream& Body, const TteBitmapList& Bitmaps, const TSkinVariant& Variant) {
  const auto count = static_cast<std::uint32_t>(Bitmaps.Count());
  // Set only when the filter's own image form carries flags; it decides whether a plain record
  // count still gets the record marker.
  const bool maximum = Variant.Filter->ImageForm() == TSeImageForm::ifRecordsWithFlags;
  switch (Variant.Images) {
    case TSeImageForm::ifRecordsWithFlags: WriteWord(Body, count | kSeImageFlagsMarker); break;
    // Example: 3 bitmaps in record form give 3 | kSeImageRecordMarker under a flags-form filter
    // and a plain 3 under any other filter.
    case TSeImageForm::ifRecords: WriteWord(Body, maximum ? (count | kSeImageRecordMarker) : count); break;
    case TSeImageForm::ifBitmapFiles: WriteWord(Body, count); break;
  }
  for (std::int32_t i = 0; i < Bitmaps.Count(); ++i) {
    const TteBitmap& bitmap = *Bitmaps.Bitmaps(i);
    // File form: name, 32-bit byte length, then the BMP bytes, so a reader can skip or load each
    // file by its length.
    if (Variant.Images == TSeImageForm::ifBitmapFiles) {
      WriteLengthString(Body, bitmap.Name());
      const auto file = BitmapFile(bitmap);
      WriteInt32(Body, static_cast<std::int32_t>(file.size()));
      Body.WriteBuffer(file.data(), file.size());
      continue;
    }
    bitmap.SaveToStream(Body);
    // Only the flags form appends two bytes after each record, transparent then alpha blend, each
    // 0 or 1.
    if (Variant.Images == TSeImageForm::ifRecordsWithFlags) {
      const std::uint8_t flags[2] = {std::uint8_t(bitmap.Transparent() ? 1 : 0), std::uint8_t(bitmap.AlphaBlend() ? 1 : 0)};
      Body.WriteBuffer(flags, sizeof flags);
    }
  }
}

// Binary form gives the binary description stream; text form gives the text's characters with no
// terminator.
std::vector<std::uint8_t> DescriptionBytes(const TDescObject& Description, TSeRecordForm Form) {
  if (Form == TSeRecordForm::rfBinary) {
    TMemoryStream binary;
    WriteBinaryDescription(binary, Description);
    return binary.Bytes();
  }
  const std::string text = WriteTextDescription(Description);
  return {text.begin(), text.end()};
}

// A record is the class name followed by the description: binary as a 32-bit length plus bytes,
// text as one length string.
std::vector<std::uint8_t> Record(std::string_view ClassName, const std::vector<std::uint8_t>& Description,
                                 TSeRecordForm Form) {
  TMemoryStream record;
  WriteLengthString(record, ClassName);
  if (Form == TSeRecordForm::rfBinary) {
    WriteInt32(record, static_cast<std::int32_t>(Description.size()));
    record.WriteBuffer(Description.data(), Description.size());
  } else {
    WriteLengthString(record, std::string_view(reinterpret_cast<const char*>(Description.data()), Description.size()));
  }
  return record.Bytes();
}

// Object's record with its children (and theirs) as text-form records.
std::vector<std::uint8_t> RecordWithTextChildren(TSeSkinObject& Object, TSeRecordForm Form) {
  // The "Objects" property's bytes are replaced below; any other property keeps what
  // WriteComponent produced.
  TDescObject description = WriteComponent(Object);
  for (TDescProperty& property : description.Properties) {
    if (property.Name != "Objects") continue;
    TMemoryStream children;
    // This nested count word is the plain child count, without any marker bits.
    WriteWord(children, static_cast<std::uint32_t>(Object.ChildCount()));
    for (std::int32_t i = 0; i < Object.ChildCount(); ++i) {
      // Children are always written in text form, whatever Form the top record uses, and their own
      // children recurse the same way.
      const auto child = RecordWithTextChildren(*Object.Children(i), TSeRecordForm::rfText);
      children.WriteBuffer(child.data(), child.size());
    }
    property.Value().Bytes = children.Bytes();
  }
  return Record(Object.ClassName(), DescriptionBytes(description, Form), Form);
}

void WriteObjects(TStream& Body, const TSeSkinSource& Source, const TSkinVariant& Variant) {
  // Leading records are counted with the source's objects, then the tail marker is ORed in so a
  // reader knows which sets follow.
  auto count = static_cast<std::uint32_t>(Variant.LeadingRecords.size() + Source.ObjectCount());
  switch (Variant.Tail) {
    case TSkinTail::stAllSets: count |= kSeObjectSetsMarker; break;
    case TSkinTail::stColorsAndFonts: count |= kSeObjectColorsFontsMarker; break;
    case TSkinTail::stNothing: break;
  }
  WriteWord(Body, count);
  // Leading records go out verbatim before the source's own, so their bytes must already be
  // complete records.
  for (const auto& record : Variant.LeadingRecords) Body.WriteBuffer(record.data(), record.size());
  for (std::int32_t i = 0; i < Source.ObjectCount(); ++i) {
    TSeSkinObject& object = *Source.Objects(i);
    if (Variant.TextChildren) {
      const auto record = RecordWithTextChildren(object, Variant.Records);
      Body.WriteBuffer(record.data(), record.size());
    } else {
      WriteSkinObjectRecord(Body, object, Variant.Records);
    }
  }
}

}  // namespace

// Writes skin name, version, author, e-mail and URL in that order, then images, objects and the
// sets.
std::vector<std::uint8_t> SkinBody(const TSeSkinSource& Source, const TSkinVariant& Variant) {
  TMemoryStream body;
  for (const std::string* name : {&Source.SkinName(), &Source.SkinVersion(), &Source.Author(),
                                  &Source.AuthorEMail(), &Source.AuthorURL()}) {
    WriteLengthString(body, *name);
  }
  WriteImages(body, Source.Bitmaps(), Variant);
  WriteObjects(body, Source, Variant);
  // The sets written here must match the marker WriteObjects put into the object count word:
  // system colours appear only for stAllSets.
  if (Variant.Tail != TSkinTail::stNothing) {
    Source.Colors().WriteToStream(body);
    if (Variant.Tail == TSkinTail::stAllSets) Source.SysColors().WriteToStream(body);
    Source.Fonts().WriteToStream(body);
  }
  return body.Bytes();
}

std::vector<std::uint8_t> FrameSkinBody(const std::vector<std::uint8_t>& Body, const TSeSkinFilter& Filter,
                                        bool WithSignature) {
  TMemoryStream skin;
  // The filter writes its signature, mark and any compression around whatever the callback writes
  // into Stored.
  Filter.WriteFramed(skin, [&](TStream& Stored) { Stored.WriteBuffer(Body.data(), Body.size()); });
  // Without its signature the skin begins at the mark (or the body).
  const std::size_t skip = WithSignature ? 0 : Filter.Signature().size() + 1;
  // Example: with a four-character signature, skip is 5, so the copy starts at the byte after the
  // signature bytes.
  return {skin.Bytes().begin() + static_cast<std::ptrdiff_t>(skip), skin.Bytes().end()};
}

std::vector<std::uint8_t> SkinBytes(const TSeSkinSource& Source, const TSkinVariant& Variant) {
  return FrameSkinBody(SkinBody(Source, Variant), *Variant.Filter, Variant.WithSignature);
}

// The record carries its own length (binary) or length string (text), which is what lets a reader
// step over it whole.
std::vector<std::uint8_t> UnknownClassRecord(TSeRecordForm Form) {
  TDescObject description;
  description.ClassName = "TQqStrangeObject";
  description.Name = "Stranger";
  description.Properties.push_back(DescProperty("Width", DescInt(7)));
  return Record("TQqStrangeObject", DescriptionBytes(description, Form), Form);
}

std::vector<std::uint8_t> InflatedBody(const std::vector<std::uint8_t>& Skin) {
  // Five signature bytes and a four-byte mark, as the headers test reads them; Skin must hold at
  // least these nine bytes.
  constexpr std::size_t kFraming = 5 + 4;
  TReadOnlyMemoryStream stored(Skin.data() + kFraming, Skin.size() - kFraming);
  TDecompressionStream inflater(stored);
  std::vector<std::uint8_t> body;
  std::uint8_t chunk[4096];
  while (const std::size_t got = inflater.Read(chunk, sizeof chunk)) body.insert(body.end(), chunk, chunk + got);
  return body;
}

}  // namespace kestrune::skintest
