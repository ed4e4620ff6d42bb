#pragma once
// Skins in every stored variant, older ones included, written from a source
// for the tests and the fuzz seeds: the count words with or without their
// marker bits, images as bitmap records or as bitmap files, children as
// text-form records, and records placed before the skin's own.
#include <cstdint>
#include <vector>

#include "themes/skin/SkinSource.h"

namespace kestrune::skintest {

// What the object count word announces after the objects.
enum class TSkinTail { stAllSets, stColorsAndFonts, stNothing };

struct TSkinVariant {
  // Framing: signature, mark and compression of this filter; the body as the
  // fields below say.
  const TSeSkinFilter* Filter = &TSeSkinFilterMaxCompression::Instance();
  bool WithSignature = true;
  // How the images travel and how the word announces them (text-form
  // filters always write the plain count).
  TSeImageForm Images = TSeImageForm::ifRecordsWithFlags;
  TSkinTail Tail = TSkinTail::stAllSets;
  // Top-level records; children as text-form records (count word without
  // the marker) rather than binary ones.
  TSeRecordForm Records = TSeRecordForm::rfBinary;
  bool TextChildren = false;
  // Raw top-level records written before the source's own, counted in the
  // object count word.
  std::vector<std::vector<std::uint8_t>> LeadingRecords;
};

// The body alone (names, images, objects, sets) as Variant says.
std::vector<std::uint8_t> SkinBody(const TSeSkinSource& Source, const TSkinVariant& Variant);
// A whole stored skin.
std::vector<std::uint8_t> SkinBytes(const TSeSkinSource& Source, const TSkinVariant& Variant);
// Body framed as Filter frames it (signature optional).
std::vector<std::uint8_t> FrameSkinBody(const std::vector<std::uint8_t>& Body, const TSeSkinFilter& Filter,
                                        bool WithSignature = true);
// A record of an unknown class, in Form, that a reader must skip whole.
std::vector<std::uint8_t> UnknownClassRecord(TSeRecordForm Form);
// Inflates the body of a compressed skin (signature and mark skipped).
std::vector<std::uint8_t> InflatedBody(const std::vector<std::uint8_t>& Skin);

}  // namespace kestrune::skintest
