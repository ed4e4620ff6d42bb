#pragma once
// Custom stored values. A persistent object that keeps data the published
// properties cannot express overrides DefineProperties and names each value
// there, with a reader, a writer and whether there is anything to write:
//
//   void TTeThemeStream::DefineProperties(TFiler& filer) {
//     inherited::DefineProperties(filer);
//     filer.DefineBinaryProperty("ThemeStream",
//         [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, true);
//   }
//
// Binary values arrive as a stream over their bytes; other values (numbers,
// strings, lists) through TReaderValue and TWriterValue.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/DescriptionTree.h"
#include "framework/core/Stream.h"

namespace kestrune {

// A stored value as a custom reader sees it. Asking for the wrong kind
// throws EReadError, as any malformed description does.
class TReaderValue {
public:
  explicit TReaderValue(const TDescValue& value) : value_(value) {}

  TDescValueKind Kind() const { return value_.Kind; }
  std::int64_t ReadInteger() const;
  long double ReadFloat() const;  // integers are accepted too
  bool ReadBoolean() const;
  std::string ReadString() const;  // 8-bit strings; wide ones narrowed
  std::u16string ReadWideString() const;  // either kind of string
  const std::string& ReadIdent() const;
  const std::vector<std::uint8_t>& ReadBinary() const;
  std::vector<std::string> ReadSet() const;
  bool IsNil() const { return value_.Kind == TDescValueKind::dvkNil; }
  // Lists: ( ... )
  int ListCount() const;
  TReaderValue ListItem(int index) const;
  const TDescValue& Raw() const { return value_; }

private:
  [[noreturn]] void Invalid() const;
  void Expect(TDescValueKind kind) const;
  const TDescValue& value_;
};

// Where a custom writer puts its value.
class TWriterValue {
public:
  explicit TWriterValue(TDescValue& value) : value_(value) {}

  void WriteInteger(std::int64_t v);
  void WriteFloat(long double v, TDescFloatKind kind = TDescFloatKind::dfkExtended);
  void WriteBoolean(bool v);
  void WriteString(std::string v);
  void WriteWideString(std::u16string_view v);
  void WriteIdent(std::string v);
  void WriteBinary(std::vector<std::uint8_t> bytes);
  void WriteSet(std::vector<std::string> names);
  void WriteNil();
  // Makes the value an empty list; AddListItem appends one element and
  // returns a writer for it (valid until the next AddListItem).
  void BeginList();
  TWriterValue AddListItem();
  TDescValue& Raw() { return value_; }

private:
  TDescValue& value_;
};

class TFiler {
public:
  using TReadProc = std::function<void(TReaderValue&)>;
  using TWriteProc = std::function<void(TWriterValue&)>;
  using TStreamProc = std::function<void(TStream&)>;

  virtual ~TFiler() = default;
  virtual void DefineProperty(std::string_view name, const TReadProc& readData, const TWriteProc& writeData,
                              bool hasData) = 0;
  virtual void DefineBinaryProperty(std::string_view name, const TStreamProc& readData,
                                    const TStreamProc& writeData, bool hasData) = 0;
};

}  // namespace kestrune
